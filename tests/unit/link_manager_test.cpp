/*
 * Tests LinkManager: how EnsureLinkOpen chooses port parameters from the link type and speed, and
 * which settings it refuses and with what messages. It also tests how links behave across
 * requests. Serial links run against a pseudo-terminal or a simulated meter, and TCP runs against
 * a simulator on loopback. RecordingUi captures the messages, the pauses and whether the
 * disconnect control is visible.
 */
#include "core/links/link_manager.h"

#include <gtest/gtest.h>

#include "core/meter_program.h"
#include "pseudo_terminal.h"
#include "recording_ui.h"
#include "sim/pty_simulator.h"
#include "sim/tcp_simulator.h"

namespace orteva {
namespace {

// The pseudo-terminal supplies a real device path, so serial opens succeed without hardware.
class Links : public ::testing::Test {
  protected:
    RecordingUi ui;
    MeterProgram program{ui};
    // A reference into the program, so the settings changed here are the ones the program's own
    // requests use.
    LinkManager& links = program.links;
    PseudoTerminal pty;
};

// A line speed and the read timeouts, in milliseconds, that opening at that speed must produce.
struct SpeedCase {
    long baud;
    std::uint32_t interval;
    std::uint32_t total;
};

class SlowLine : public Links, public ::testing::WithParamInterface<SpeedCase> {};

// At 9600 and 1200 baud the configured 5000 ms becomes the total limit, with a 100 ms interval.
// Below 1200 both values follow the speed: the interval is 32 ms at 600 baud, 64 at 300 and 96 at
// 200.
TEST_P(SlowLine, TimeoutsFollowTheSpeed) {
    links.LinkType = ltRS232;
    links.settings.numCom = pty.SlavePath();
    links.settings.baudrate = static_cast<int>(GetParam().baud);
    links.settings.timeout = 5000;  // ignored below 1200 baud
    // On failure the recorded captions show which refusal was given.
    ASSERT_TRUE(links.EnsureLinkOpen()) << ui.Captions();
    EXPECT_EQ(links.PortParams.readInterval, GetParam().interval);
    EXPECT_EQ(links.PortParams.readTotal, GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SlowLine,
                         ::testing::Values(SpeedCase{9600, 100, 5000}, SpeedCase{1200, 100, 5000},
                                           SpeedCase{600, 32, 2320}, SpeedCase{300, 64, 2640},
                                           SpeedCase{200, 96, 4960}));

// The optical link opens at 2400 baud, even parity, one stop bit and 100/2000 ms, whatever speed,
// parity and timeout the settings hold.
TEST_F(Links, OpticalLinkKeepsItsOwnLineSettings) {
    links.LinkType = ltOpto;
    links.settings.numOptoCom = pty.SlavePath();
    links.settings.baudrate = 19200;
    links.settings.PARITY = kOddParity;
    links.settings.STOPBIT = 1;
    links.settings.timeout = 9000;
    ASSERT_TRUE(links.EnsureLinkOpen());
    EXPECT_EQ(links.PortParams.baudRate, 2400u);
    EXPECT_EQ(links.PortParams.parity, kEvenParity);
    EXPECT_EQ(links.PortParams.stopBits, kOneStopBit);
    EXPECT_EQ(links.PortParams.readInterval, 100u);
    EXPECT_EQ(links.PortParams.readTotal, 2000u);
    // Open already: nothing is touched.
    MSerial* held = links.Serial.get();
    EXPECT_TRUE(links.EnsureLinkOpen());
    EXPECT_EQ(links.Serial.get(), held);
}

// A zero speed is refused before any port is made, with one message that names "0 бит/с".
TEST_F(Links, ZeroSpeedIsRefusedWithAMessage) {
    links.LinkType = ltRS232;
    links.settings.numCom = pty.SlavePath();
    links.settings.baudrate = 0;
    EXPECT_FALSE(links.EnsureLinkOpen());
    EXPECT_EQ(links.Serial, nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("0 бит/с"), std::string::npos);
}

// Hang-up refuses silently. The modem, a non-numeric TCP port and an unknown port name also
// refuse, and these three together leave three messages.
TEST_F(Links, LinksThatCannotOpen) {
    links.LinkType = ltHangUp;
    EXPECT_FALSE(links.EnsureLinkOpen());
    EXPECT_TRUE(ui.messages.empty());

    links.LinkType = ltModem;
    EXPECT_FALSE(links.EnsureLinkOpen());
    EXPECT_EQ(links.Serial, nullptr);

    links.LinkType = ltEthernet;
    links.settings.sPortSrv = "10001x";
    EXPECT_FALSE(links.EnsureLinkOpen());

    links.LinkType = ltRS232;
    links.settings.numCom = "COMx";
    EXPECT_FALSE(links.EnsureLinkOpen());
    EXPECT_EQ(ui.messages.size(), 3u) << ui.Captions();
}

// The meter is simulated on a pseudo-terminal. After each request the optical link is closed
// again: Connected is false, Serial is null and the disconnect control stays hidden. The second
// request opens it anew, and the simulator counts both requests.
TEST_F(Links, SerialLinksOpenAndCloseForEveryRequest) {
    vl3sim::PtySimulator meter{vl3sim::SimOptions{}};
    ASSERT_TRUE(meter.Start());
    links.LinkType = ltOpto;
    links.settings.numOptoCom = meter.SlavePath();
    program.configuration.RequestCircuitTypes();
    EXPECT_FALSE(program.session.ExchangeFailed) << ui.Captions();
    EXPECT_FALSE(links.Connected);
    EXPECT_EQ(links.Serial, nullptr);
    EXPECT_FALSE(ui.disconnectVisible);
    program.configuration.RequestDeviceId();
    EXPECT_FALSE(program.session.ExchangeFailed);
    EXPECT_EQ(meter.RequestCount(), 2);
}

// A TCP link stays connected after a request and shows the disconnect control. The single request
// recorded exactly one 100 ms pause.
TEST_F(Links, TcpLinkStaysOpenAndShowsDisconnect) {
    vl3sim::TcpSimulator meter{vl3sim::SimOptions{}};
    ASSERT_TRUE(meter.Start());
    links.LinkType = ltEthernet;
    links.settings.sPortSrv = std::to_string(meter.Port());
    program.configuration.RequestDeviceId();
    EXPECT_FALSE(program.session.ExchangeFailed) << ui.Captions();
    EXPECT_TRUE(links.Connected);
    EXPECT_TRUE(ui.disconnectVisible);
    EXPECT_EQ(ui.sleeps, std::vector<int>{100});  // the pause before each TCP request

    // After CloseLink the control is hidden, and the next request connects again and shows it.
    links.CloseLink();
    EXPECT_FALSE(links.Connected);
    EXPECT_FALSE(ui.disconnectVisible);
    program.configuration.RequestDeviceId();  // connects again
    EXPECT_FALSE(program.session.ExchangeFailed);
    EXPECT_TRUE(ui.disconnectVisible);
}

// The connection to port 1 fails. The request fails, the disconnect control never appears and the
// last message is the no-link message.
TEST_F(Links, FailedOpenLeavesDisconnectHidden) {
    links.LinkType = ltEthernet;
    links.settings.sPortSrv = "1";  // nothing listens there
    program.configuration.RequestDeviceId();
    EXPECT_TRUE(program.session.ExchangeFailed);
    EXPECT_FALSE(ui.disconnectVisible);
    EXPECT_EQ(ui.messages.back().text, "Нет связи от ВЛ!");
}

// The saved settings record the modem link type in place of hang-up.
TEST_F(Links, HangUpIsSavedAsTheModemLink) {
    links.LinkType = ltHangUp;
    EXPECT_EQ(links.SettingsToSave().linkType, ltModem);
}

}  // namespace
}  // namespace orteva
