#pragma once
// Texts are UTF-8 inside the program; the meter, CSV files and the settings file speak
// Windows-1251. These convert at those byte boundaries.

#include <string>

namespace orteva {

// Every Windows-1251 byte has a UTF-8 form, except 0x98, which becomes U+FFFD.
std::string Cp1251ToUtf8(const std::string& bytes);

// Characters without a Windows-1251 byte become '?'; malformed UTF-8 bytes become '?' too.
std::string Utf8ToCp1251(const std::string& text);

// Number of characters (code points) in a UTF-8 text.
std::size_t Utf8Length(const std::string& text);

}  // namespace orteva
