#include "cli/commands.h"

#include <iostream>
#include <vector>

#include "cli/terminal_ui.h"
#include "core/links/port_names.h"
#include "core/meter_program.h"
#include "core/text/csv_file.h"

namespace orteva {
namespace {

std::vector<std::string> KeyValueLines(const KeyValueTable& table) {
    std::vector<std::string> lines;
    for (int row = 0; row < table.RowCount(); ++row)
        lines.push_back(table.Key(row) + ";" + table.Value(row));
    return lines;
}

// Prints the lines and, when asked, writes them to a CSV file too; 1 when that fails.
int Report(const std::vector<std::string>& lines, const std::string& outputPath, TerminalUi& ui) {
    for (const std::string& line : lines) std::cout << line << "\n";
    std::cout.flush();
    if (!outputPath.empty() && !WriteCsvFile(outputPath, lines)) {
        ui.ShowMessage("Ошибка!", "Не удалось записать файл «" + outputPath + "».",
                       MessageIcon::Warning);
        return 1;
    }
    return 0;
}

}  // namespace

int RunConfigCommand(MeterProgram& program, TerminalUi& ui, const std::string& outputPath) {
    ConfigurationReader& reader = program.configuration;
    reader.progress.onChanged = [&] { ui.ShowProgress(reader.progress); };
    reader.ReadAndShow();
    const int written = Report(KeyValueLines(reader.rows), outputPath, ui);
    return program.session.ExchangeFailed ? 1 : written;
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
