// The settings file's text: reading and writing sections and keys in memory.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/settings/ini_file.h"

namespace orteva {
namespace {

// A string literal with its NULs.
template <std::size_t N>
std::string Raw(const char (&text)[N]) {
    // The length comes from the array size, not from strlen, so embedded NULs are kept. N - 1
    // drops only the NUL that the literal adds at its end.
    return std::string(text, N - 1);
}

IniFile Parsed(const std::string& bytes) {
    IniFile ini;
    ini.Parse(bytes);
    return ini;
}

TEST(IniFile, CyrillicValueIsWindows1251OnDiskAndUtf8Inside) {
    IniFile ini;
    ini.WriteString("setting_modem", "phone_number", "Иванов");
    EXPECT_EQ(ini.Serialize(), "[setting_modem]\r\nphone_number=\xC8\xE2\xE0\xED\xEE\xE2\r\n");
    // Serializing and then parsing must give back the UTF-8 text that was written.
    EXPECT_EQ(Parsed(ini.Serialize()).ReadString("setting_modem", "phone_number", ""), "Иванов");
}

// name becomes the suffix of the test name, so it may contain only identifier characters.
struct LineEndCase {
    const char* name;
    std::string bytes;
};

class IniLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(IniLineEnds, AreReadAndWrittenBackAsCrLf) {
    const IniFile ini = Parsed(GetParam().bytes);
    EXPECT_EQ(ini.ReadString("s", "a", "?"), "1");
    EXPECT_EQ(ini.ReadString("s", "b", "?"), "2");
    // The output always uses CRLF, including after the last line, even when the input's last line
    // had no line end at all.
    EXPECT_EQ(ini.Serialize(), "[s]\r\na=1\r\nb=2\r\n");
}

INSTANTIATE_TEST_SUITE_P(Files, IniLineEnds,
                         ::testing::Values(LineEndCase{"CrLf", "[s]\r\na=1\r\nb=2\r\n"},
                                           LineEndCase{"LfOnly", "[s]\na=1\nb=2\n"},
                                           LineEndCase{"Mixed", "[s]\r\na=1\nb=2\r\n"},
                                           LineEndCase{"NoFinalLineEnd", "[s]\r\na=1\r\nb=2"}),
                         [](const ::testing::TestParamInfo<LineEndCase>& info) {
                             // Without this generator the cases would be numbered 0 to 3 and not
                             // named.
                             return info.param.name;
                         });

TEST(IniFile, NamesMatchInAnyCaseAndKeepTheirSpelling) {
    IniFile ini = Parsed("[SETTING]\r\nAdres=5\r\n");
    EXPECT_EQ(ini.ReadString("setting", "adres", ""), "5");
    EXPECT_TRUE(ini.HasKey("Setting", "ADRES"));
    ini.WriteString("setting", "adres", "17");
    ini.WriteString("setting", "MASK", "1");
    // Lookups ignore case, but a key that is rewritten keeps the section and key spelling already
    // in the file (SETTING, Adres). A new key takes the caller's spelling (MASK).
    EXPECT_EQ(ini.Serialize(), "[SETTING]\r\nAdres=17\r\nMASK=1\r\n");
}

TEST(IniFile, BlanksAroundNamesAndValuesAreIgnored) {
    const IniFile ini =
        Parsed("  [ setting ]  \r\n \t num_digits \t=  4 \t\r\nname = two  words \r\n");
    EXPECT_EQ(ini.ReadString("setting", "num_digits", ""), "4");
    EXPECT_EQ(ini.ReadInteger("setting", "num_digits", 0), 4);
    // Spaces and tabs are trimmed around section names, keys and values. Blanks inside a value,
    // like the double space here, are kept.
    EXPECT_EQ(ini.ReadString("setting", "name", ""), "two  words");
}

TEST(IniFile, EmptyValueIsNotAMissingKey) {
    const IniFile ini = Parsed("[setting_modem]\r\nphone_number=\r\n");
    EXPECT_EQ(ini.ReadString("setting_modem", "phone_number", "default"), "");
    // A key that is present with an empty value gives "" instead of the string default. The
    // integer default still applies, because "" is not a number.
    EXPECT_EQ(ini.ReadInteger("setting_modem", "phone_number", 7), 7);
}

TEST(IniFile, KeepsWhatItDoesNotKnowInItsPlace) {
    IniFile ini = Parsed(
        "; written by an older version\r\n"
        "stray=before any section\r\n"
        "[Other]\r\n"
        "foo = bar baz\r\n"
        "a line without equals\r\n"
        "[setting]\r\n"
        "adres=5\r\n"
        "\r\n"
        "mask=0\r\n"
        "; end of the program's settings\r\n"
        "[setting_view]\r\n"
        "curSkin=MacOS\r\n");
    // The existing line is changed in place. The blank line after it and the comments around it
    // stay where they are.
    ini.WriteString("setting", "adres", "17");
    // A new key in an existing section goes right after that section's last key line, so it comes
    // before the trailing comment.
    ini.WriteString("setting", "num_digits", "4");
    ini.WriteString("other", "foo", "bar baz");  // same value: the line stays as it was
    // A section that does not exist yet is added at the end of the file, after a blank line.
    ini.WriteString("TCPIP", "sTCPIP", "10.0.0.1");
    EXPECT_EQ(ini.Serialize(),
              "; written by an older version\r\n"
              "stray=before any section\r\n"
              "[Other]\r\n"
              "foo = bar baz\r\n"
              "a line without equals\r\n"
              "[setting]\r\n"
              "adres=17\r\n"
              "\r\n"
              "mask=0\r\n"
              "num_digits=4\r\n"
              "; end of the program's settings\r\n"
              "[setting_view]\r\n"
              "curSkin=MacOS\r\n"
              "\r\n"
              "[TCPIP]\r\n"
              "sTCPIP=10.0.0.1\r\n");
    // Lines before the first section cannot be reached through an empty section name.
    EXPECT_FALSE(ini.HasKey("", "stray"));
}

TEST(IniFile, FirstOfRepeatedKeysAndSectionsIsTheOneUsed) {
    IniFile ini = Parsed("[s]\r\nk=1\r\nk=2\r\n[t]\r\n[S]\r\nj=3\r\n");
    // With two k lines in the same section, reads take the first one.
    EXPECT_EQ(ini.ReadString("s", "k", ""), "1");
    // j lies in a later section, spelled S, that repeats s. Reads find it, so lookup covers every
    // section with a matching name.
    EXPECT_EQ(ini.ReadString("s", "j", ""), "3");
    ini.WriteString("s", "k", "9");
    ini.WriteString("s", "new", "x");
    // Only the first k changes. The new key goes into the first [s], after its last key line, and
    // the later k=2 and [S] are left as they were.
    EXPECT_EQ(ini.Serialize(), "[s]\r\nk=9\r\nk=2\r\nnew=x\r\n[t]\r\n[S]\r\nj=3\r\n");
}

TEST(IniFile, AValueCannotAddLinesToTheFile) {
    IniFile ini;
    // Raw keeps the NUL inside the value.
    ini.WriteString("setting_modem", "phone_number", Raw("123\r\n[TCPIP]\r\nsTCPIP=6.6.6.6\n\0x"));
    ini.WriteString("TCPIP", "sPortSrv", "10001");
    const IniFile reloaded = Parsed(ini.Serialize());
    EXPECT_FALSE(reloaded.HasKey("TCPIP", "sTCPIP"));
    // Each CR, LF and NUL in the value is written as one space. This is why "\r\n" becomes two
    // spaces and "\n\0" becomes two spaces before x, and why the injected [TCPIP] line never
    // becomes a section.
    EXPECT_EQ(reloaded.ReadString("setting_modem", "phone_number", ""),
              "123  [TCPIP]  sTCPIP=6.6.6.6  x");
}

struct NumberCase {
    std::string text;
    long integer;  // with default -99
    bool boolean;  // with default false
};

class IniNumbers : public ::testing::TestWithParam<NumberCase> {};

// ReadInteger accepts only an optional sign and decimal digits, with blanks around them. Anything
// else, or a value that does not fit, gives the default. ReadBool is true for any nonzero number,
// false for 0, and the default otherwise.
TEST_P(IniNumbers, AreWholeDecimalNumbersOrTheDefault) {
    const IniFile ini = Parsed("[s]\r\nk=" + GetParam().text + "\r\n");
    EXPECT_EQ(ini.ReadInteger("s", "k", -99), GetParam().integer);
    EXPECT_EQ(ini.ReadBool("s", "k", false), GetParam().boolean);
}

// The last case has 20 digits, which is more than any long can hold, so it falls back to the
// defaults like the text cases do.
INSTANTIATE_TEST_SUITE_P(
    Values, IniNumbers,
    ::testing::Values(NumberCase{"12", 12, true}, NumberCase{" -5 ", -5, true},
                      NumberCase{"+7", 7, true}, NumberCase{"0", 0, false},
                      NumberCase{"2", 2, true}, NumberCase{"12abc", -99, false},
                      NumberCase{"0x10", -99, false}, NumberCase{"1.5", -99, false},
                      NumberCase{"true", -99, false}, NumberCase{"", -99, false},
                      NumberCase{"99999999999999999999", -99, false}));

TEST(IniFile, BoolDefaultAppliesOnlyWhenTheValueIsNotANumber) {
    const IniFile ini = Parsed("[s]\r\nzero=0\r\nword=yes\r\n");
    EXPECT_FALSE(ini.ReadBool("s", "zero", true));
    // "yes" is not a number, so the default true is returned. The zero above gives false even
    // though its default is true.
    EXPECT_TRUE(ini.ReadBool("s", "word", true));
    EXPECT_TRUE(ini.ReadBool("s", "missing", true));
}

TEST(IniFile, IntOutsideItsRangeGivesTheDefault) {
    const IniFile ini = Parsed("[s]\r\nbig=4294967296\r\nsmall=-2147483648\r\n");
    // 4294967296 needs more than 32 bits. It fits in the long that ReadInteger returns, but
    // ReadInt rejects it and returns the default.
    EXPECT_EQ(ini.ReadInteger("s", "big", 0), 4294967296L);
    EXPECT_EQ(ini.ReadInt("s", "big", 9600), 9600);
    // The expected value is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in an int. The smallest int itself is accepted.
    EXPECT_EQ(ini.ReadInt("s", "small", 0), -2147483647 - 1);
}

TEST(IniFile, NumbersAndBooleansAreWrittenInDecimal) {
    IniFile ini;
    ini.WriteInteger("s", "n", -2000);
    ini.WriteBool("s", "on", true);
    ini.WriteBool("s", "off", false);
    // true and false are written as 1 and 0, not as words.
    EXPECT_EQ(ini.Serialize(), "[s]\r\nn=-2000\r\non=1\r\noff=0\r\n");
}

// Whatever the bytes, reading never fails, and writing what was read is stable.
TEST(IniFile, GarbageIsReadWithoutHarmAndWrittenBackStably) {
    // A fixed seed gives the same bytes on every run, so a failing round can be reproduced.
    std::mt19937 random(20240611);
    // The alphabet mixes the characters that carry meaning in the file with NUL and bytes above
    // 0x7F.
    const std::string alphabet = Raw("[]=;\r\n \t\0ab\xC8\x98");
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        // Each round uses between 0 and 399 bytes, so the empty input is covered as well.
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i)
            bytes += (random() % 2) ? alphabet[random() % alphabet.size()]
                                    : static_cast<char>(random() % 256);
        IniFile ini = Parsed(bytes);
        const std::string once = ini.Serialize();
        // The first Serialize may normalize the text, but parsing and serializing it again must
        // change nothing.
        EXPECT_EQ(Parsed(once).Serialize(), once) << "round " << round;
        ini.WriteString("setting", "adres", "17");
        // Even after garbage, a written key must read back after a round trip.
        EXPECT_EQ(Parsed(ini.Serialize()).ReadString("setting", "adres", ""), "17");
    }
}

TEST(IniFile, OddLinesAreKeptButMeanNothing) {
    // A line two million bytes long checks that line length has no limit.
    const std::string longLine(2'000'000, 'x');
    const std::string bytes = "[\r\n]\r\n=value\r\n[unclosed\r\nk=1\r\n" + longLine + "\r\n" +
                              Raw("[s]\0\0=\0\r\n") + "[s]\r\nk=" + longLine + "\r\n";
    const IniFile ini = Parsed(bytes);
    // "[unclosed" is not a section header, so k=1 below it is not reachable under that name.
    EXPECT_FALSE(ini.HasKey("unclosed", "k"));
    EXPECT_FALSE(ini.HasKey("", ""));
    EXPECT_EQ(ini.ReadString("s", "k", ""), longLine);
    // The input already ends every line with CRLF, and nothing was written, so the output must
    // equal the input byte for byte, odd lines included.
    EXPECT_EQ(ini.Serialize(), bytes);
}

}  // namespace
}  // namespace orteva
