// orteva-cli current and totals against the simulated meter over TCP.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "child_process.h"
#include "core/text/cp1251.h"

namespace orteva {
namespace {

// Each test gets its own simulator over TCP and its own temporary folder.
class MeasurementsCli : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fault setting given here is what the current-values test expects to see printed as
        // "F1; F3; ".
        simulator_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{VL3SIM_PATH, "--tcp", "0", "--faults", "0x000A"});
        const std::string ready = simulator_->ReadLine();
        ASSERT_FALSE(ready.empty());
        // The port is the text after the last colon of the readiness line. It is kept as a string
        // because it is only passed on as an argument.
        port_ = ready.substr(ready.rfind(':') + 1);
    }
    RunResult Cli(const std::vector<std::string>& command) {
        // Every command runs over Ethernet to this fixture's simulator, with a settings file
        // inside the temporary folder.
        std::vector<std::string> args = {ORTEVA_CLI_PATH, "--settings", dir_.Path("o.INI"),
                                         "--link",        "ethernet",   "--host",
                                         "127.0.0.1",     "--tcp-port", port_};
        args.insert(args.end(), command.begin(), command.end());
        return RunProgram(args);
    }
    // What the file must hold: the printed lines in Windows-1251, each ended by CR LF.
    static std::string AsExportFile(const std::string& printed) {
        std::istringstream in(printed);
        std::string bytes;
        // getline drops each '\n', so every line gets CR LF appended after conversion. A last line
        // without a newline gets one too.
        for (std::string line; std::getline(in, line);) bytes += Utf8ToCp1251(line) + "\r\n";
        return bytes;
    }

    TempDir dir_;
    std::unique_ptr<ChildProcess> simulator_;
    std::string port_;
};

TEST_F(MeasurementsCli, CurrentValuesOfAnOpenSystemCircuit) {
    const std::string csv = dir_.Path("current.csv");
    const RunResult r = Cli({"current", "--circuit", "1", "--output", csv});
    ASSERT_EQ(r.status, 0) << r.err;
    // 24 lines, the title line included.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 24);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Параметры контура 1;Значения");
    EXPECT_NE(r.out.find("Тип контура;открытая система\n"), std::string::npos);
    // Each fault name is followed by "; ", the last one too, before the newline.
    EXPECT_NE(r.out.find("Текущие неисправности;F1; F3; \n"), std::string::npos);
    const std::string bytes = ReadFileBytes(csv);
    // The file must equal the printed text byte for byte, converted to Windows-1251 with CR LF
    // endings.
    EXPECT_EQ(bytes, AsExportFile(r.out));
    // The title line in Windows-1251: "Параметры контура 1;Значения", then CR LF.
    EXPECT_EQ(bytes.substr(0, 30),
              "\xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB \xEA\xEE\xED\xF2\xF3\xF0\xE0"
              " 1;\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF\r\n");
}

TEST_F(MeasurementsCli, TotalsOfAOneFlowCircuit) {
    const std::string csv = dir_.Path("totals.csv");
    const RunResult r = Cli({"totals", "--circuit", "2", "--output", csv});
    ASSERT_EQ(r.status, 0) << r.err;
    // The totals table has 31 lines, the title included.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 31);
    EXPECT_NE(r.out.find("Тип контура;тупиковая ГВС\n"), std::string::npos);
    // On this circuit type Q2 has no value and prints as "-".
    EXPECT_NE(r.out.find("Энергия Q2;-\n"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(csv), AsExportFile(r.out));
}

TEST_F(MeasurementsCli, CurrentValuesOverTheOpticalLink) {
    // This test needs its own simulator on a pseudo-terminal, because the fixture's simulator
    // listens only on TCP.
    ChildProcess meter({VL3SIM_PATH, "--pty", "--baud", "2400"});
    const std::string ready = meter.ReadLine();
    ASSERT_FALSE(ready.empty());
    const RunResult r = RunProgram({ORTEVA_CLI_PATH, "--settings", dir_.Path("o.INI"), "--link",
                                    "opto", "--port", ready.substr(ready.find(' ') + 1),
                                    "current", "--circuit", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Тип контура;измерение объема\n"), std::string::npos) << r.out;
}

TEST_F(MeasurementsCli, CircuitOutsideOneToFourIsAUsageError) {
    // Circuits 1 to 4 are accepted, so 5 is a usage error and exits with 2.
    EXPECT_EQ(Cli({"current", "--circuit", "5"}).status, 2);
}

}  // namespace
}  // namespace orteva
