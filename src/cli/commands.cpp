/*
 * Runs the command-line reads. Each read command points the reader's gauge at the terminal's
 * progress line, runs the window's read, and prints the resulting lines to stdout. When an output
 * path is given, it also writes those lines to a CSV file. The exit status is 1 when the file
 * write fails, otherwise it follows the session's ExchangeFailed flag. The ports command only
 * lists the devices that are found.
 */
#include "cli/commands.h"

#include <functional>
#include <iostream>
#include <vector>

#include "cli/terminal_ui.h"
#include "core/links/port_names.h"
#include "core/measurements/circuit_frames.h"
#include "core/meter_program.h"
#include "core/text/csv_file.h"

namespace orteva {
namespace {

// Runs a read with its gauge shown on the terminal, prints the lines and, when asked, writes
// them to a CSV file; 1 when the read or the file failed.
int ReadAndReport(MeterProgram& program, TerminalUi& ui, GaugeModel& gauge,
                  const std::function<void()>& read,
                  const std::function<std::vector<std::string>()>& lines,
                  const std::string& outputPath) {
    // The callback captures the gauge and the terminal by reference, so it is cleared right after
    // the read and leaves no hook behind once this call returns.
    gauge.onChanged = [&] { ui.ShowProgress(gauge); };
    read();
    gauge.onChanged = nullptr;
    const std::vector<std::string> result = lines();
    for (const std::string& line : result) std::cout << line << "\n";
    std::cout.flush();
    // A failed file write returns 1 even after a good exchange, and the lines already printed stay
    // on stdout.
    if (!outputPath.empty() && !WriteCsvFile(outputPath, result)) {
        ui.ShowMessage("Ошибка!", "Не удалось записать файл «" + outputPath + "».",
                       MessageIcon::Warning);
        return 1;
    }
    return program.session.ExchangeFailed ? 1 : 0;
}

}  // namespace

int RunConfigCommand(MeterProgram& program, TerminalUi& ui, const std::string& outputPath) {
    ConfigurationReader& reader = program.configuration;
    return ReadAndReport(
        program, ui, reader.progress, [&] { reader.ReadAndShow(); },
        [&] { return ExportLines(reader.rows); }, outputPath);
}

int RunCircuitCommand(MeterProgram& program, TerminalUi& ui, CircuitReader& reader, int circuit,
                      const std::string& outputPath) {
    // The circuit is set on the reader before the read, and the same number picks the frame whose
    // list is exported.
    reader.SelectedCircuit = circuit;
    return ReadAndReport(
        program, ui, reader.progress, [&] { reader.ReadAndShow(); },
        [&] { return ExportLines(reader.Frame(circuit)); }, outputPath);
}

int RunPortsCommand() {
    for (const SerialPortInfo& port : EnumerateComPorts()) {
        std::cout << port.device;
        if (!port.stableId.empty()) std::cout << " " << port.stableId;
        std::cout << "\n";
    }
    return 0;
}

}  // namespace orteva
