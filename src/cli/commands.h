#pragma once
// The commands of orteva-cli. Each returns the process exit status.

#include <string>

namespace orteva {

class CircuitReader;
class MeterProgram;
class TerminalUi;

// The configuration window's "Чтение", then the 34 rows as "key;value" lines.
int RunConfigCommand(MeterProgram& program, TerminalUi& ui, const std::string& outputPath);
// A measurement window's "Чтение" for a circuit (current values or accumulated totals),
// then the circuit's list as the window's export has it.
int RunCircuitCommand(MeterProgram& program, TerminalUi& ui, CircuitReader& reader, int circuit,
                      const std::string& outputPath);
// The serial ports present, one per line.
int RunPortsCommand();

}  // namespace orteva
