// How close the configuration read comes to what the line allows: the meter is simulated on
// a pseudo-terminal that paces its answers at 2400 baud, read over the optical link.
// The protocol's minimum per exchange is the answer's wire time (11 bits a byte) plus the
// 100 ms of silence that ends an answer. Target: measured / minimum <= 1.05.

#include <chrono>
#include <cstdio>

#include "core/meter_program.h"
#include "core/ui/user_interface.h"
#include "sim/pty_simulator.h"

namespace {

class BenchUi : public orteva::UserInterface {
  public:
    void ShowMessage(const std::string& caption, const std::string& text,
                     orteva::MessageIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    bool AskOkCancel(const std::string&, const std::string&, orteva::MessageIcon) override {
        return true;
    }
    void Sleep(int) override {}
    void SetDisconnectVisible(bool) override {}
};

constexpr int kBaud = 2400;

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    vl3sim::SimOptions options;
    options.baud = kBaud;
    vl3sim::PtySimulator meter(options);
    if (!meter.Start()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    BenchUi ui;
    orteva::MeterProgram program(ui);
    program.links.LinkType = orteva::ltOpto;
    program.links.settings.numOptoCom = meter.SlavePath();

    double minimumMs = 0;
    int exchanges = 0;
    program.session.traceFrame = [&](orteva::FrameDirection d, const orteva::Bytes& frame) {
        if (d != orteva::FrameDirection::Received) return;
        ++exchanges;
        minimumMs += frame.size() * 11 * 1000.0 / kBaud + 100;
    };

    double measuredMs = 0;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        program.configuration.ReadAndShow();
        measuredMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (program.session.ExchangeFailed) return 1;
    }
    std::printf("rounds %d, exchanges %d\n", rounds, exchanges);
    std::printf("measured %.1f ms, protocol minimum %.1f ms, ratio %.3f (target <= 1.05)\n",
                measuredMs, minimumMs, measuredMs / minimumMs);
    return 0;
}
