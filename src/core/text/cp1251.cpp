#include "core/text/cp1251.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace orteva {
namespace {

// Converts with glibc's iconv; an unconvertible or malformed input byte sequence is
// replaced by `replacement` and skipped (one input byte at a time), never aborting.
std::string Convert(const char* to, const char* from, const std::string& input,
                    const std::string& replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return input;
    std::string out;
    std::vector<char> buffer(input.size() * 4 + 16);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        const size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        out.append(buffer.data(), dst);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip one byte of the input, or, for UTF-8 input, the
            // whole character when its lead byte says how long it is.
            size_t skip = 1;
            if (std::string(from) == "UTF-8") {
                const unsigned char lead = static_cast<unsigned char>(*in);
                const size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                bool wellFormed = len <= inLeft;
                for (size_t i = 1; wellFormed && i < len; ++i)
                    wellFormed = (static_cast<unsigned char>(in[i]) & 0xC0) == 0x80;
                if (wellFormed) skip = len;
            }
            out += replacement;
            in += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Cp1251ToUtf8(const std::string& bytes) {
    return Convert("UTF-8", "CP1251", bytes, "\xEF\xBF\xBD");
}

std::string Utf8ToCp1251(const std::string& text) { return Convert("CP1251", "UTF-8", text, "?"); }

std::size_t Utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace orteva
