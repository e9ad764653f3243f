/*
 * Holds the settings file as a list of lines, each keeping its exact file bytes next to its parsed
 * kind, name and value. Load and Parse build the list, the Read methods search it, the Write
 * methods edit a line or insert a new one, and Serialize joins the stored bytes with CR LF. Names
 * and values are converted to UTF-8 once, when a line is parsed, so every search and comparison
 * works on UTF-8.
 */
#include "core/settings/ini_file.h"

#include <climits>

#include "core/settings/file_io.h"
#include "core/text/cp1251.h"
#include "core/text/number_text.h"

namespace orteva {
namespace {

// The blanks that the initialisation-file reader strips around names and values.
constexpr const char* Blanks = " \t\r\v\f";

// A text of blanks only gives an empty string; for example "  a b \r" becomes "a b".
std::string Trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(Blanks);
    if (begin == std::string::npos) return std::string();
    const std::size_t end = text.find_last_not_of(Blanks);
    return text.substr(begin, end - begin + 1);
}

// Only ASCII A to Z are folded, so Cyrillic names in UTF-8 must match byte for byte.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A written text must stay on its own line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return text;
}

}  // namespace

// Reads one line of file bytes (without its line end) the way the Windows reader does:
// "[name]" opens a section, "key=value" is an entry, anything else is kept but means nothing.
IniFile::Line IniFile::MakeLine(const std::string& bytes) {
    Line result;
    result.bytes = bytes;
    const std::string line = Trim(bytes);
    if (line.empty() || line[0] == ';') return result;
    if (line[0] == '[') {
        // The first ']' ends the name and anything after it is ignored, so "[a]x" names section
        // "a"; a '[' without any ']' leaves the line as Other.
        const std::size_t close = line.find(']');
        if (close == std::string::npos) return result;
        result.kind = LineKind::Section;
        result.name = Cp1251ToUtf8(Trim(line.substr(1, close - 1)));
        return result;
    }
    // The first '=' splits the line, so a value may contain '=': "a=b=c" gives key "a" and value
    // "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return result;
    const std::string key = Trim(line.substr(0, equals));
    if (key.empty()) return result;
    result.kind = LineKind::Entry;
    result.name = Cp1251ToUtf8(key);
    result.value = Cp1251ToUtf8(Trim(line.substr(equals + 1)));
    return result;
}

bool IniFile::Load(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    // A missing file parses as empty text, so the list is cleared either way.
    Parse(bytes.value_or(std::string()));
    return bytes.has_value();
}

void IniFile::Parse(const std::string& cp1251Bytes) {
    lines_.clear();
    std::size_t pos = 0;
    while (pos < cp1251Bytes.size()) {
        const std::size_t newline = cp1251Bytes.find('\n', pos);
        // A CR is stripped only just before a LF or at the end of the text. Because the loop stops
        // once pos reaches the size, a final line end adds no empty line: "a\r\nb\n" gives the
        // lines "a" and "b".
        std::size_t end = newline == std::string::npos ? cp1251Bytes.size() : newline;
        const std::size_t next = newline == std::string::npos ? end : newline + 1;
        if (end > pos && cp1251Bytes[end - 1] == '\r') --end;
        lines_.push_back(MakeLine(cp1251Bytes.substr(pos, end - pos)));
        pos = next;
    }
}

std::string IniFile::Serialize() const {
    std::string out;
    for (const Line& line : lines_) {
        // Every line gets CR LF, including the last, so a file that ended without a line end gains
        // one on save.
        out += line.bytes;
        out += "\r\n";
    }
    return out;
}

bool IniFile::Save(const std::string& path) const {
    return ReplaceFileAtomically(path, Serialize());
}

long IniFile::FindEntry(const std::string& section, const std::string& key) const {
    // The flag is set again at every header, so a section that appears twice is searched in both
    // places; entries before the first header are never found.
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == LineKind::Section)
            inSection = SameName(line.name, section);
        else if (inSection && line.kind == LineKind::Entry && SameName(line.name, key))
            return static_cast<long>(i);
    }
    return -1;
}

long IniFile::FindSection(const std::string& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == LineKind::Section && SameName(lines_[i].name, section))
            return static_cast<long>(i);
    return -1;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const long index = FindEntry(section, key);
    return index < 0 ? def : lines_[static_cast<std::size_t>(index)].value;
}

long IniFile::ReadInteger(const std::string& section, const std::string& key, long def) const {
    const long index = FindEntry(section, key);
    if (index < 0) return def;
    // Text that is not a whole decimal number falls back to `def`, the same as a missing key.
    return ParseDecimal(lines_[static_cast<std::size_t>(index)].value).value_or(def);
}

int IniFile::ReadInt(const std::string& section, const std::string& key, int def) const {
    const long value = ReadInteger(section, key, def);
    // Converting directly would cut off out-of-range values, so such values give `def` instead.
    return value < INT_MIN || value > INT_MAX ? def : static_cast<int>(value);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    // `def` goes in as 1 or 0 so that a missing or non-numeric value gives `def` back; any other
    // number, such as "2", reads as true.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
    return FindEntry(section, key) >= 0;
}

void IniFile::WriteString(const std::string& rawSection, const std::string& rawKey,
                          const std::string& rawValue) {
    const std::string section = OneLine(rawSection);
    const std::string key = OneLine(rawKey);
    const std::string value = OneLine(rawValue);

    const long existing = FindEntry(section, key);
    if (existing >= 0) {
        Line& line = lines_[static_cast<std::size_t>(existing)];
        // Rewriting the line only when the value changes keeps untouched lines byte for byte.
        Line updated = MakeLine(Utf8ToCp1251(line.name) + "=" + Utf8ToCp1251(value));
        if (updated.value != line.value) line = updated;
        return;
    }

    const Line entry = MakeLine(Utf8ToCp1251(key) + "=" + Utf8ToCp1251(value));
    const long header = FindSection(section);
    if (header < 0) {
        // A new section goes at the end, after a blank line like the sections before it.
        if (!lines_.empty() && !Trim(lines_.back().bytes).empty())
            lines_.push_back(MakeLine(std::string()));
        lines_.push_back(MakeLine("[" + Utf8ToCp1251(section) + "]"));
        lines_.push_back(entry);
        return;
    }
    // A new key goes after the last entry of its section, before any blank lines or comments
    // that lead to the next section.
    std::size_t insertAt = static_cast<std::size_t>(header) + 1;
    // The scan stops at the next header. Example: with a header at 2, an entry at 3, a blank at 4
    // and the next header at 5, the new entry goes in at 4. A section with no entries gets the new
    // entry right after its header.
    for (std::size_t i = insertAt; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i)
        if (lines_[i].kind == LineKind::Entry) insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, long value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    // "1" and "0" read back through ReadBool as true and false.
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace orteva
