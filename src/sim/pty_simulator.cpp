#include "sim/pty_simulator.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "sim/meter_responder.h"
#include "sim/request_loop.h"
#include "sim/stop_signal.h"

namespace vl3sim {

PtySimulator::PtySimulator(SimOptions options)
    : responder_(std::make_unique<MeterResponder>(std::move(options))),
      stop_(std::make_unique<StopSignal>()) {}

PtySimulator::~PtySimulator() { Stop(); }

bool PtySimulator::Start() {
    if (thread_.joinable() || !stop_->Valid()) return false;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) return false;
    char name[128];
    if (grantpt(master) != 0 || unlockpt(master) != 0 ||
        ptsname_r(master, name, sizeof name) != 0) {
        close(master);
        return false;
    }
    const int slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (slave < 0 || tcgetattr(slave, &raw) != 0) {
        if (slave >= 0) close(slave);
        close(master);
        return false;
    }
    // Raw from the start: an echoing slave would send every answer straight back to us.
    cfmakeraw(&raw);
    if (tcsetattr(slave, TCSANOW, &raw) != 0 ||
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK) != 0) {
        close(slave);
        close(master);
        return false;
    }
    master_fd_ = master;
    slave_fd_ = slave;
    slave_path_ = name;
    thread_ = std::thread(&PtySimulator::Run, this);
    return true;
}

void PtySimulator::Stop() {
    if (thread_.joinable()) {
        stop_->Raise();
        thread_.join();
    }
    if (master_fd_ >= 0) {
        close(master_fd_);
        master_fd_ = -1;
    }
    if (slave_fd_ >= 0) {
        close(slave_fd_);
        slave_fd_ = -1;
    }
}

int PtySimulator::RequestCount() const { return responder_->RequestCount(); }

void PtySimulator::Run() {
    RequestLoop loop(*responder_, *stop_);
    // With our own slave descriptor open the master never sees a hang-up, so the loop
    // ends only when told to stop or on a real error of the device.
    loop.Serve(master_fd_);
}

}  // namespace vl3sim
