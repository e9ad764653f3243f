// vl3sim's options: command-line texts and the data file into SimOptions.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "sim/sim_command_line.h"

namespace vl3sim {
namespace {

// Each option takes its value from the next argument, except --bad-crc, which stands alone.
// --address sets data.network_address and, as checked below, leaves answer_any_address false;
// --answer-address fills the separate answer_address field.
TEST(SimOptionsParse, CommandLineValues) {
    std::string error;
    const auto o = ParseSimOptions({"--address",
                                    "12",
                                    "--id",
                                    "0x0201",
                                    "--circuit-types",
                                    "0x0521",
                                    "--type-text",
                                    "ВЛ-3 учебный",
                                    "--serial",
                                    "12345678",
                                    "--clock",
                                    "2024-02-29 23:59:58",
                                    "--units",
                                    "2:5,3,0,2,0,2,0,3,1,3,0,2,2,0,1,3",
                                    "--exception",
                                    "4@1",
                                    "--exception",
                                    "7@3",
                                    "--split",
                                    "3:150",
                                    "--delay",
                                    "40",
                                    "--answer-address",
                                    "99",
                                    "--baud",
                                    "2400",
                                    "--faults",
                                    "0x000A",
                                    "--bad-crc"},
                                   error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(o->data.network_address, 12);
    EXPECT_FALSE(o->answer_any_address);
    EXPECT_EQ(o->data.device_id, 0x0201);
    EXPECT_EQ(o->data.circuit_types, 0x0521);
    EXPECT_EQ(o->data.type_text, "ВЛ-3 учебный");
    EXPECT_EQ(o->data.serial_number, "12345678");
    EXPECT_EQ(o->data.clock_start, (CalendarTime{2024, 2, 29, 23, 59, 58}));
    // "--units 2:..." lands in units[1], so the circuit before the colon counts from 1 while the
    // array index counts from 0.
    EXPECT_EQ(o->data.units[1],
              (CircuitUnitsBlock{5, 3, 0, 2, 0, 2, 0, 3, 1, 3, 0, 2, 2, 0, 1, 3}));
    // Exceptions keep command-line order; in "7@3" the number before @ is the code and the one
    // after is the request number.
    ASSERT_EQ(o->exceptions.size(), 2u);
    EXPECT_EQ(o->exceptions[1].code, 7);
    EXPECT_EQ(o->exceptions[1].request_number, 3);
    ASSERT_TRUE(o->split.has_value());
    EXPECT_EQ(o->split->bytes, 3);
    EXPECT_EQ(o->split->pause_ms, 150);
    EXPECT_EQ(o->delay_ms, 40);
    EXPECT_EQ(o->answer_address, 99);
    EXPECT_EQ(o->baud, 2400);
    EXPECT_EQ(o->data.fault_word, 0x000A);
    EXPECT_TRUE(o->bad_crc);
    EXPECT_FALSE(o->silent);
}

// Each inner vector is a whole argument list that must fail on its own and leave a non-empty
// error. The lists test address limits, an id above 0xFFFF, a 9-character serial, text that cannot
// be encoded, February 30, a year before 2000, a date without leading zeros, units for circuit 5,
// units with only 3 values, exception request 0, an exception without @, a split without a colon
// and an unknown option.
TEST(SimOptionsParse, RejectsBadValues) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--address", "256"},
             {"--address", "-1"},
             {"--id", "0x10000"},
             {"--serial", "123456789"},  // 9 characters
             {"--type-text", "日本"},    // no Windows-1251 bytes for these
             {"--clock", "2024-02-30 10:00:00"},
             {"--clock", "1999-12-31 23:59:59"},  // the meter counts years from 2000
             {"--clock", "2024-1-5 10:00:00"},
             {"--units", "5:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
             {"--units", "1:0,0,0"},
             {"--exception", "4@0"},
             {"--exception", "4"},
             {"--split", "3"},
             {"--no-such-option"}}) {
        std::string error;
        EXPECT_FALSE(ParseSimOptions(args, error).has_value()) << args[0] << " " << args.back();
        EXPECT_FALSE(error.empty());
    }
}

// "010" must read as ten; a parse that detects the base from a leading zero would give eight.
TEST(SimOptionsParse, LeadingZeroIsNotOctal) {
    std::string error;
    const auto o = ParseSimOptions({"--address", "010"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(o->data.network_address, 10);
}

// mkstemp replaces the XXXXXX in place, so the template must be a writable array. The descriptor
// is closed at once because Write reopens the file by path.
class SimDataFile : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/vl3sim_data_XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
    }
    void TearDown() override { std::remove(path.c_str()); }
    // Truncates the file on each call, so a second Write replaces the first text instead of
    // appending to it.
    void Write(const std::string& text) { std::ofstream(path) << text; }

    std::string path;
};

// Keys are option names without dashes. Lines starting with # and blank lines are skipped, and
// spaces around = and the value are trimmed, but a # inside a value is kept. Each units line fills
// its own circuit. The command-line --delay wins over the file's delay even though --data comes
// first.
TEST_F(SimDataFile, KeysAreOptionNamesAndCommandLineWins) {
    Write(
        "# training meter\n"
        "type-text = Учебный ВЛ-3 #2\n"
        "serial=  00000042  \n"
        "\n"
        "clock = 2020-01-01 00:00:00\n"
        "units = 1:0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1\n"
        "units = 3:5,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0\n"
        "silent = true\n"
        "delay = 10\n");
    std::string error;
    const auto o = ParseSimOptions({"--data", path, "--delay", "25"}, error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_EQ(o->data.type_text, "Учебный ВЛ-3 #2");
    EXPECT_EQ(o->data.serial_number, "00000042");
    EXPECT_EQ(o->data.clock_start, (CalendarTime{2020, 1, 1, 0, 0, 0}));
    EXPECT_EQ(o->data.units[0][1], 1);
    EXPECT_EQ(o->data.units[2][0], 5);
    EXPECT_TRUE(o->silent);
    EXPECT_EQ(o->delay_ms, 25);
}

// Three separate failures are checked: one unknown key spoils an otherwise valid file, a line
// without = fails, and so does a path that cannot be opened.
TEST_F(SimDataFile, UnknownKeyOrBadLineIsAnError) {
    std::string error;
    Write("serial = 1\nno-such-key = 3\n");
    EXPECT_FALSE(ParseSimOptions({"--data", path}, error).has_value());
    Write("serial 1\n");
    EXPECT_FALSE(ParseSimOptions({"--data", path}, error).has_value());
    EXPECT_FALSE(ParseSimOptions({"--data", path + ".missing"}, error).has_value());
}

}  // namespace
}  // namespace vl3sim
