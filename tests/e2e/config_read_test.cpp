// The configuration read from the command line against the simulated meter, over TCP,
// over a pseudo-terminal and through a real serial-to-TCP gateway.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "child_process.h"

namespace orteva {
namespace {

// Splits text at each newline with getline, so a final newline adds no empty element and empty
// text gives an empty vector; a CR before a newline stays at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The value of row `row` in the CLI's "key;value" output.
std::string RowValue(const RunResult& r, int row) {
    // The output is split afresh on every call, so checking all 34 rows re-splits it 34 times;
    // that is harmless at this size.
    const auto lines = Lines(r.out);
    // A row past the end gives "<missing>" rather than "", so EXPECT_EQ(RowValue(...), "") fails
    // on a short output instead of passing, while EXPECT_NE(..., "") still passes on it.
    if (row >= static_cast<int>(lines.size())) return "<missing>";
    // Keeps what follows the first ';': "ID устройства;0302" gives "0302". With no ';' find gives
    // npos, npos + 1 wraps to 0, and the whole line comes back.
    return lines[row].substr(lines[row].find(';') + 1);
}

class ConfigRead : public ::testing::Test {
  protected:
    // Starts vl3sim with the given options; returns its readiness line's address part.
    std::string StartSimulator(std::vector<std::string> options) {
        // The executable goes first, so the options become the argument vector ChildProcess
        // starts.
        options.insert(options.begin(), VL3SIM_PATH);
        simulator_ = std::make_unique<ChildProcess>(options);
        // The first line the simulator prints is its readiness line; an empty one means it exited
        // or printed nothing.
        const std::string ready = simulator_->ReadLine();
        EXPECT_FALSE(ready.empty()) << "the simulator did not start";
        // Keeps everything after the first space: the pty path with --pty, or an address ending in
        // ":port" with --tcp. With no space the whole line is returned.
        return ready.substr(ready.find(' ') + 1);
    }
    int StartTcpSimulator(std::vector<std::string> options = {}) {
        // "--tcp 0" goes in front of the caller's options, so the simulator picks the port itself
        // and reports it in its readiness line.
        options.insert(options.begin(), {"--tcp", "0"});
        const std::string address = StartSimulator(options);
        // The digits after the last colon are the port: an address ending in ":40123" gives 40123.
        // std::stoi throws if no number follows.
        return std::stoi(address.substr(address.rfind(':') + 1));
    }
    RunResult Cli(std::vector<std::string> args) {
        // Each run gets a settings file inside this test's temporary folder, so settings one run
        // stores never reach another test.
        args.insert(args.begin(), {ORTEVA_CLI_PATH, "--settings", dir_.Path("orteva.INI")});
        return RunProgram(args);
    }
    RunResult CliOverTcp(int port, std::vector<std::string> args = {}) {
        // The link options come before the caller's options, and "config" is always appended last
        // as the command.
        std::vector<std::string> all = {"--link",    "ethernet",   "--host",
                                        "127.0.0.1", "--tcp-port", std::to_string(port)};
        all.insert(all.end(), args.begin(), args.end());
        all.push_back("config");
        return Cli(all);
    }

    TempDir dir_;
    std::unique_ptr<ChildProcess> simulator_;
};

TEST_F(ConfigRead, FullReadOverTcpWritesTheCsvFile) {
    const int port = StartTcpSimulator();
    const std::string csv = dir_.Path("config.csv");
    // --trace makes the CLI write the exchanged bytes to stderr, which the check at the end of
    // this block searches.
    const RunResult r = CliOverTcp(port, {"--trace"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    // One output line per configuration row, 34 in all. The loop below depends on this assertion
    // to index lines safely.
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], "ID устройства;0302");
    for (int row = 0; row < 34; ++row) {
        if (row == 16) continue;  // the password row is never read
        EXPECT_NE(RowValue(r, row), "") << lines[row];
    }
    // The first request must appear in the trace as bytes sent, marked by the ">>" prefix.
    EXPECT_NE(r.err.find(">> 00 03 00 00 00 00"), std::string::npos) << r.err;

    // A second run, without --trace, writes the same table to the file named by --output.
    const RunResult withFile = Cli({"--link", "ethernet", "--host", "127.0.0.1", "--tcp-port",
                                    std::to_string(port), "config", "--output", csv});
    ASSERT_EQ(withFile.status, 0);
    const std::string bytes = ReadFileBytes(csv);
    // "ID устройства;0302" in Windows-1251, then CR LF.
    EXPECT_EQ(bytes.substr(0, 20), "ID \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0;0302\r\n");
    // Each of the 34 rows ends in CR LF: as many CRs as LFs, so no line ends in a bare LF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 34);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 34);
}

TEST_F(ConfigRead, FullReadOverTheOpticalLinkOnAPseudoTerminal) {
    // The simulator serves a pseudo-terminal at 2400 baud. The returned text is the path the CLI
    // opens as its port.
    const std::string pty = StartSimulator({"--pty", "--baud", "2400"});
    const RunResult r = Cli({"--link", "opto", "--port", pty, "config"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(RowValue(r, 0), "0302");
    EXPECT_NE(RowValue(r, 33), "");  // the last request of the sequence came through
}

TEST_F(ConfigRead, SilentMeterGivesNoAnswerAfterTheTimeout) {
    const std::string pty = StartSimulator({"--pty", "--silent"});
    // --timeout 300 sets the answer limit in milliseconds. The lower bound below adds the 256 ms
    // from the comment above to this limit.
    const RunResult r = Cli({"--link", "rs232", "--port", pty, "--timeout", "300", "config"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ошибка!: Нет ответа от ВЛ!"), std::string::npos) << r.err;
    // One request only: 256 ms for the bytes asked plus the 300 ms limit.
    EXPECT_GE(r.milliseconds, 550);
    // The upper bound shows that no second request or retry followed the first.
    EXPECT_LT(r.milliseconds, 3000);
    // The table is still printed with an empty value in row 0, not "<missing>", even though
    // nothing was read.
    EXPECT_EQ(RowValue(r, 0), "");
}

TEST_F(ConfigRead, CorruptChecksumIsReported) {
    // --bad-crc makes the simulator's answers fail the checksum check.
    const int port = StartTcpSimulator({"--bad-crc"});
    const RunResult r = CliOverTcp(port);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ошибка!: Ошибка контрольной суммы!"), std::string::npos) << r.err;
}

TEST_F(ConfigRead, ExceptionStopsTheSequence) {
    const int port = StartTcpSimulator({"--exception", "8@3"});
    const RunResult r = CliOverTcp(port);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Несуществующая запись архива: Данной записи архива не существует!"),
              std::string::npos)
        << r.err;
    // The rows read before the exception keep their values.
    EXPECT_NE(RowValue(r, 0), "");
    EXPECT_NE(RowValue(r, 1), "");
    // After the sequence stops, every later row stays empty.
    for (int row = 2; row < 34; ++row) EXPECT_EQ(RowValue(r, row), "") << row;
}

TEST_F(ConfigRead, FailedNetworkAddressReadLeavesTheRestEmpty) {
    // Order of requests: 0, 17, 18, 22, 19, 20, then 21 as the seventh.
    const int port = StartTcpSimulator({"--exception", "6@7"});
    const RunResult r = CliOverTcp(port);
    EXPECT_EQ(r.status, 1);
    // These checks are on printed rows, not request numbers. Rows 0 to 5 have values even though
    // the fourth request was for 22.
    for (int row = 0; row <= 5; ++row) EXPECT_NE(RowValue(r, row), "") << row;
    for (int row = 6; row < 34; ++row) EXPECT_EQ(RowValue(r, row), "") << row;
}

TEST_F(ConfigRead, AnswerSplitOverTcpIsGatheredWhole) {
    // --split makes the simulator send each answer in pieces. The CLI must keep reading until the
    // frame is whole before row 0 can read "0302".
    const int port = StartTcpSimulator({"--split", "5:60"});
    const RunResult r = CliOverTcp(port);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(RowValue(r, 0), "0302");
}

TEST_F(ConfigRead, PortThatCannotBeOpenedMeansNoLink) {
    // A device path that does not exist, so opening the port fails.
    const RunResult r = Cli({"--link", "rs232", "--port", "/dev/ttyOrtevaMissing", "config"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ошибка открытия порта, возможно порт отсутствует либо занят другим "
                         "приложением!"),
              std::string::npos);
    // The open failure is followed by the general no-link error for the same run.
    EXPECT_NE(r.err.find("Ошибка!: Нет связи от ВЛ!"), std::string::npos);
}

TEST_F(ConfigRead, PortWithoutPermissionSaysHowToGetIt) {
    // Switching user needs root and setpriv; without either the test is skipped, not failed.
    if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    // A user outside the port's group, as a service engineer not yet in "dialout" is.
    const std::vector<std::string> asNobody = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                               "--clear-groups"};
    // --clear-groups drops every supplementary group, so the pty is refused through its group
    // permissions.
    std::vector<std::string> probe = asNobody;
    probe.insert(probe.end(), {"/usr/bin/test", "-x", ORTEVA_CLI_PATH});
    // The probe proves this user may run the CLI at all, so a failure below comes from the port
    // and not from the build folder.
    if (RunProgram(probe).status != 0) GTEST_SKIP() << "the build folder is closed to others";
    const std::string pty = StartSimulator({"--pty"});
    std::vector<std::string> command = asNobody;
    // The settings path lies in a folder that does not exist, not in the test's temporary folder.
    command.insert(command.end(), {ORTEVA_CLI_PATH, "--settings", "/nonexistent/orteva.INI",
                                   "--link", "rs232", "--port", pty, "config"});
    const RunResult r = RunProgram(command);
    EXPECT_EQ(r.status, 1) << r.err;
    // The refusal message must name the dialout group as the way to get access.
    EXPECT_NE(r.err.find("dialout"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Нет связи от ВЛ!"), std::string::npos);
}

TEST_F(ConfigRead, GatewayThatIsNotThereMeansNoLink) {
    // A loopback port found free has no listener, so connecting to it fails at once.
    const RunResult r = CliOverTcp(FreeLoopbackPort());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ошибка связи!: Не удалось установить соединение с удаленным сервером!"),
              std::string::npos);
    EXPECT_NE(r.err.find("Нет связи от ВЛ!"), std::string::npos);
}

TEST_F(ConfigRead, SilentGatewayTimesOutAfterTwentySeconds) {
    // No --timeout is given, so the 20 s limit checked below is the CLI's own for a TCP link. The
    // upper bound leaves 6 s for start-up and exit.
    const int port = StartTcpSimulator({"--silent"});
    const RunResult r = CliOverTcp(port);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Нет ответа от ВЛ!"), std::string::npos);
    EXPECT_GE(r.milliseconds, 20000);
    EXPECT_LT(r.milliseconds, 26000);
}

TEST_F(ConfigRead, UsageErrorsExitWithTwo) {
    // Each wrong invocation exits with 2: an address of 300, a host name in place of an address,
    // and no command at all. --help alone exits 0.
    EXPECT_EQ(Cli({"--address", "300", "config"}).status, 2);
    EXPECT_EQ(Cli({"--host", "meter.example", "config"}).status, 2);
    EXPECT_EQ(Cli({}).status, 2);
    EXPECT_EQ(Cli({"--help"}).status, 0);
}

// A real serial-to-TCP gateway (ser2net) between the program and the meter's line.
TEST_F(ConfigRead, ThroughASerialToTcpGateway) {
    if (access("/usr/sbin/ser2net", X_OK) != 0) GTEST_SKIP() << "ser2net is not installed";
    // 9600 baud here must match the rate in the ser2net connector line below.
    const std::string pty = StartSimulator({"--pty", "--baud", "9600"});
    const int port = FreeLoopbackPort();
    const std::string yaml = dir_.Path("ser2net.yaml");
    // ser2net accepts TCP on the chosen loopback port and passes the bytes to the pty at 9600
    // baud, no parity, 8 data bits, 1 stop bit.
    std::ofstream(yaml) << "connection: &meter\n"
                        << "  accepter: tcp,127.0.0.1," << port << "\n"
                        << "  connector: serialdev," << pty << ",9600n81,local\n";
    // The pid file goes into the temporary folder with the configuration.
    ChildProcess gateway(
        {"/usr/sbin/ser2net", "-n", "-d", "-u", "-c", yaml, "-P", dir_.Path("ser2net.pid")});
    // ser2net prints nothing when ready: wait until its port accepts a connection.
    bool listening = false;
    // Up to 100 tries 50 ms apart, about 5 s in all.
    for (int i = 0; i < 100 && !listening; ++i) {
        // Each try uses a new socket, closed whether or not the connect succeeded, so no
        // descriptors pile up.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listening = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (!listening) usleep(50000);
    }
    ASSERT_TRUE(listening) << "ser2net did not start";
    // The CLI connects to ser2net's port, so each request crosses TCP and then the serial line.
    const RunResult r = CliOverTcp(port);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(RowValue(r, 0), "0302");
    EXPECT_NE(RowValue(r, 33), "");
}

}  // namespace
}  // namespace orteva
