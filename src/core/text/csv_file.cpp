/*
 * Converts each UTF-8 line to Windows-1251 and writes it with CR LF, truncating any existing file.
 */
#include "core/text/csv_file.h"

#include <fstream>

#include "core/text/cp1251.h"

namespace orteva {

bool WriteCsvFile(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const std::string& line : lines) out << Utf8ToCp1251(line) << "\r\n";
    out.flush();
    // Checking the stream after the flush also reports write failures as false.
    return static_cast<bool>(out);
}

}  // namespace orteva
