#pragma once
// The commands of orteva-cli. Each returns the process exit status.

#include <string>

namespace orteva {

class MeterProgram;
class TerminalUi;

// The configuration window's "Чтение", then the 34 rows as "key;value" lines.
int RunConfigCommand(MeterProgram& program, TerminalUi& ui, const std::string& outputPath);
// The current-values window's "Чтение" for a circuit, then its frame as the export has it.
int RunCurrentCommand(MeterProgram& program, TerminalUi& ui, int circuit,
                      const std::string& outputPath);
// The same for the accumulated totals.
int RunTotalsCommand(MeterProgram& program, TerminalUi& ui, int circuit,
                     const std::string& outputPath);
// The serial ports present, one per line.
int RunPortsCommand();

}  // namespace orteva
