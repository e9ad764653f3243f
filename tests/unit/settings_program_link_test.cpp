// The program's preferences and the link settings as they are kept in the settings file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/links/link_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/program_settings.h"

namespace orteva {
namespace {

namespace fs = std::filesystem;

IniFile Parsed(const std::string& bytes) {
    IniFile ini;
    ini.Parse(bytes);
    return ini;
}

// Lists the default value of every ProgramSettings field in one place.
void ExpectProgramDefaults(const ProgramSettings& s) {
    EXPECT_EQ(s.themeName, "Office2010 Blue");
    EXPECT_EQ(s.themeIndex, 7);
    EXPECT_EQ(s.AddressText, "0");
    EXPECT_FALSE(s.readArchivesByMask);
    EXPECT_TRUE(s.setMeterClock);
    EXPECT_TRUE(s.changePassword);
    EXPECT_FALSE(s.writeDaylightSaving);
    EXPECT_EQ(s.decimals, 3);
}

// Lists the default value of every LinkSettings field in one place.
void ExpectLinkDefaults(const LinkSettings& s) {
    EXPECT_EQ(s.numOptoCom, "COM1");
    EXPECT_EQ(s.numCom, "COM1");
    EXPECT_EQ(s.idBaudrate, 2);
    EXPECT_EQ(s.baudrate, 9600);
    EXPECT_EQ(s.PARITY, 0);
    EXPECT_EQ(s.STOPBIT, 0);
    EXPECT_EQ(s.timeout, 2000);
    EXPECT_EQ(s.linkType, 1);
    EXPECT_EQ(s.numModemCom, "COM1");
    EXPECT_EQ(s.idBaudrateModem, 2);
    EXPECT_EQ(s.baudrateModem, 9600);
    EXPECT_EQ(s.typecall, 0);
    EXPECT_EQ(s.timeout_call, 8000);
    EXPECT_EQ(s.phone_number, "");
    EXPECT_EQ(s.sTCPIP, "127.0.0.1");
    EXPECT_EQ(s.sPortSrv, "10001");
}

// Every field differs from its default, so that a key that is not read, or is read from the
// wrong place, shows up.
ProgramSettings ProgramWithNoDefaults() {
    ProgramSettings s;
    // The same text as NoThemeName, which is the first entry of ThemeNames, so themeIndex 0 fits
    // with it.
    s.themeName = "<нет>";
    s.themeIndex = 0;
    s.AddressText = "254";
    s.readArchivesByMask = true;
    s.setMeterClock = false;
    s.changePassword = false;
    s.writeDaylightSaving = true;
    s.decimals = 5;
    return s;
}

LinkSettings LinkWithNoDefaults() {
    LinkSettings s;
    s.numOptoCom = "COM3";
    s.numCom = "/dev/ttyUSB0";
    s.idBaudrate = 3;
    s.baudrate = 19200;
    s.PARITY = 2;
    s.STOPBIT = 1;
    s.timeout = 500;
    s.linkType = 3;
    s.numModemCom = "COM12";
    s.idBaudrateModem = 0;
    s.baudrateModem = 2400;
    s.typecall = 1;
    s.timeout_call = 30000;
    s.phone_number = "8 (495) 123-45-67 доб. 2";
    s.sTCPIP = "10.1.2.3";
    s.sPortSrv = "4001";
    return s;
}

// The theme list has twelve entries. Its first entry is the no-theme name, and the default
// themeIndex must point at the default themeName.
TEST(ProgramSettings, ThemeListAndItsDefault) {
    ASSERT_EQ(ThemeNames.size(), 12u);
    EXPECT_EQ(ThemeNames.front(), NoThemeName);
    EXPECT_EQ(NoThemeName, "<нет>");
    EXPECT_EQ(ThemeNames.back(), "iOS4");
    const ProgramSettings defaults;
    EXPECT_EQ(ThemeNames[static_cast<std::size_t>(defaults.themeIndex)], defaults.themeName);
}

// Loading from an empty IniFile must reset each field to its default rather than keep the old
// value. Starting from values that all differ from the defaults shows this.
TEST(ProgramSettings, MissingFileGivesTheDefaults) {
    IniFile ini;
    EXPECT_FALSE(ini.Load("/nonexistent/orteva.INI"));
    ProgramSettings program = ProgramWithNoDefaults();
    program.Load(ini);
    ExpectProgramDefaults(program);
    LinkSettings link = LinkWithNoDefaults();
    link.Load(ini);
    ExpectLinkDefaults(link);
}

// The exact text fixes every key's spelling, section, order and number format.
TEST(ProgramSettings, DefaultsAreWrittenAsTheseLines) {
    IniFile ini;
    // ProgramSettings is saved first, so its sections come first. Each new section after the first
    // is preceded by a blank line.
    ProgramSettings().Save(ini);
    LinkSettings().Save(ini);
    EXPECT_EQ(ini.Serialize(),
              "[setting_view]\r\n"
              "curSkin=Office2010 Blue\r\n"
              "idCurSkin=7\r\n"
              "\r\n"
              "[setting]\r\n"
              "adres=0\r\n"
              "mask=0\r\n"
              "PC_Sync=1\r\n"
              "ChangePass=1\r\n"
              "SetDayLight=0\r\n"
              "num_digits=3\r\n"
              "\r\n"
              "[setting_opto]\r\n"
              "numOptoCom=COM1\r\n"
              "\r\n"
              "[setting_RS232]\r\n"
              "numCom=COM1\r\n"
              "idBaudrate=2\r\n"
              "baudrate=9600\r\n"
              "PARITY=0\r\n"
              "STOPBIT=0\r\n"
              "timeout=2000\r\n"
              "type_connect=1\r\n"
              "\r\n"
              "[setting_modem]\r\n"
              "numModemCom=COM1\r\n"
              "idBaudrateModem=2\r\n"
              "baudrateModem=9600\r\n"
              "typecall=0\r\n"
              "timeout_call=8000\r\n"
              "phone_number=\r\n"
              "\r\n"
              "[TCPIP]\r\n"
              "sTCPIP=127.0.0.1\r\n"
              "sPortSrv=10001\r\n");
}

TEST(ProgramSettings, FileFromAnotherWriterIsRead) {
    // Names are in other letter cases, with blanks around one '='. mask=5 and setdaylight=-1 read
    // as true because any nonzero number counts as true.
    const IniFile ini = Parsed(
        "[SETTING_VIEW]\r\nCURSKIN = MacOS\r\nidcurskin=2\r\n"
        "[Setting]\r\nADRES=17\r\nmask=5\r\npc_sync=0\r\nchangepass=0\r\nsetdaylight=-1\r\n"
        "num_digits=0\r\n");
    ProgramSettings s;
    s.Load(ini);
    EXPECT_EQ(s.themeName, "MacOS");
    EXPECT_EQ(s.themeIndex, 2);
    EXPECT_EQ(s.AddressText, "17");
    EXPECT_TRUE(s.readArchivesByMask);
    EXPECT_FALSE(s.setMeterClock);
    EXPECT_FALSE(s.changePassword);
    EXPECT_TRUE(s.writeDaylightSaving);
    EXPECT_EQ(s.decimals, 0);
}

TEST(ProgramSettings, DecimalsAreHeldToOneDigit) {
    // Values are held to 0..9: 10 and 2000000000 become 9, and -1 becomes 0. 99999999999 does not
    // fit an int, so ReadInt gives the default 3 before any limit is applied.
    for (const auto& [text, decimals] : {std::pair<const char*, int>{"10", 9},
                                         {"-1", 0},
                                         {"2000000000", 9},
                                         {"99999999999", 3},  // no int at all: the default
                                         {"x", 3}}) {
        ProgramSettings s;
        s.Load(Parsed(std::string("[setting]\r\nnum_digits=") + text + "\r\n"));
        EXPECT_EQ(s.decimals, decimals) << text;
    }
}

TEST(LinkSettings, HangUpInProgressIsSavedAsModem) {
    for (const auto& [linkType, written] :
         {std::pair<int, const char*>{4, "2"}, {2, "2"}, {3, "3"}, {0, "0"}}) {
        LinkSettings s;
        s.linkType = linkType;
        IniFile ini;
        s.Save(ini);
        EXPECT_EQ(ini.ReadString("setting_RS232", "type_connect", ""), written) << linkType;
    }
}

TEST(LinkSettings, NumbersThatAreNotNumbersOrTooLargeGiveTheDefaults) {
    LinkSettings s = LinkWithNoDefaults();
    // Each bad value falls back to its own default, not to the value held before Load. 9600x and
    // the inner space in "8 000" are not numbers, an empty type_connect gives 1, and 99999999999
    // is too large.
    s.Load(
        Parsed("[setting_RS232]\r\nbaudrate=9600x\r\ntimeout=99999999999\r\ntype_connect=\r\n"
               "[setting_modem]\r\ntimeout_call=8 000\r\n"));
    EXPECT_EQ(s.baudrate, 9600);
    EXPECT_EQ(s.timeout, 2000);
    EXPECT_EQ(s.linkType, 1);
    EXPECT_EQ(s.timeout_call, 8000);
}

TEST(LinkSettings, GarbageFileGivesTheDefaults) {
    // The seed is fixed, so the same 100,000 bytes are produced every run.
    std::mt19937 random(7);
    std::string bytes(100'000, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    // After the random bytes come NULs, a line of 500,000 '=' signs, and a lone '[' with no line
    // end.
    bytes += std::string(3, '\0') + "\r\n" + std::string(500'000, '=') + "\n[\n";
    const IniFile ini = Parsed(bytes);
    LinkSettings link = LinkWithNoDefaults();
    link.Load(ini);
    ExpectLinkDefaults(link);
    ProgramSettings program = ProgramWithNoDefaults();
    program.Load(ini);
    ExpectProgramDefaults(program);
}

// Both sets of settings in one real file, beside sections another program keeps there.
TEST(LinkSettings, RoundTripThroughAFileKeepsEverythingElse) {
    std::string folder = (fs::temp_directory_path() / "orteva-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/orteva.INI";
    {
        IniFile ini;
        // The file already has a comment, a [Window] section the settings do not use, and a
        // [TCPIP] section whose value the save must overwrite.
        ini.Parse(
            "; meter reader settings\r\n[Window]\r\nLeft=10\r\n\r\n[TCPIP]\r\nsTCPIP=1.1.1.1\r\n");
        ProgramWithNoDefaults().Save(ini);
        LinkWithNoDefaults().Save(ini);
        ASSERT_TRUE(ini.Save(path));
    }
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    ProgramSettings program;
    program.Load(ini);
    LinkSettings link;
    link.Load(ini);
    // Written again, what was loaded gives the same lines as what was saved.
    IniFile expected, actual;
    ProgramWithNoDefaults().Save(expected);
    LinkWithNoDefaults().Save(expected);
    program.Save(actual);
    link.Save(actual);
    // Saving what was loaded must produce the same lines as saving the values written, so no field
    // is lost or changed on the way through the file.
    EXPECT_EQ(actual.Serialize(), expected.Serialize());
    EXPECT_EQ(ini.ReadInteger("Window", "Left", 0), 10);
    // rfind with position 0 only checks the start of the text. The comment and [Window] stay
    // first, and [TCPIP] keeps its place, with the new address and the added port.
    EXPECT_EQ(
        ini.Serialize().rfind("; meter reader settings\r\n[Window]\r\nLeft=10\r\n\r\n[TCPIP]\r\n"
                              "sTCPIP=10.1.2.3\r\nsPortSrv=4001\r\n",
                              0),
        0u);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace orteva
