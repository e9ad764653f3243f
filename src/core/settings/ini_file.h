#pragma once
// The settings file: a Windows initialisation file ("[section]" lines, "key=value" lines)
// in Windows-1251 with CR LF line ends. Texts are UTF-8 on this side of the class.
//
// Sections and keys match without regard to ASCII case, and an existing section or key
// keeps its spelling when it is written. Everything the program does not know (other
// sections and keys, ';' comments, blank lines, lines it cannot make sense of) is kept in
// its place, so that a file shared with other versions of the program survives a save.

#include <string>
#include <vector>

namespace orteva {

class IniFile {
  public:
    // Reads the file; false when it is missing, unreadable or not a regular file, and the
    // contents are then empty.
    bool Load(const std::string& path);
    // Replaces the contents with the given file bytes; any bytes are accepted.
    void Parse(const std::string& cp1251Bytes);
    // The file bytes: Windows-1251, every line ended by CR LF.
    std::string Serialize() const;
    // Writes the file atomically (a temporary file in the same folder, flushed to disk, then
    // renamed over the old one) and creates missing folders. On failure returns false and the
    // old file is left as it was.
    bool Save(const std::string& path) const;

    // The value with surrounding blanks removed, or `def` when the key is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // A decimal integer; a missing key or text that is not a whole decimal number gives `def`.
    long ReadInteger(const std::string& section, const std::string& key, long def) const;
    // As ReadInteger, but a value outside the range of int gives `def` too.
    int ReadInt(const std::string& section, const std::string& key, int def) const;
    // True for any non-zero integer; a missing key or non-numeric text gives `def`.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    bool HasKey(const std::string& section, const std::string& key) const;

    // Line breaks and NULs in the arguments become spaces, so a value can never start a line of
    // its own. Section and key names are the program's fixed words: no '=', ']' or leading ';'.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, long value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

  private:
    enum class LineKind { Other, Section, Entry };

    struct Line {
        LineKind kind = LineKind::Other;
        std::string name;   // section name or key, UTF-8, trimmed
        std::string value;  // entry value, UTF-8, trimmed
        std::string bytes;  // the line as it is written to the file, without its line end
    };

    static Line MakeLine(const std::string& bytes);
    // Index of the first entry `key` in a section named `section`, or -1.
    long FindEntry(const std::string& section, const std::string& key) const;
    // Index of the first header of section `section`, or -1.
    long FindSection(const std::string& section) const;

    std::vector<Line> lines_;
};

}  // namespace orteva
