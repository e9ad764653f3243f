#pragma once
// The commands of orteva-cli. Each returns the process exit status.

#include <string>

namespace orteva {

class MeterProgram;
class TerminalUi;

// The configuration window's "Чтение", then the 34 rows as "key;value" lines.
int RunConfigCommand(MeterProgram& program, TerminalUi& ui, const std::string& outputPath);
// The serial ports present, one per line.
int RunPortsCommand();

}  // namespace orteva
