#pragma once
// Export files: Windows-1251 text, CR LF after every line, no byte-order mark.

#include <string>
#include <vector>

namespace orteva {

// Replaces the file with the lines; false when it cannot be written.
bool WriteCsvFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace orteva
