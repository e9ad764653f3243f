#pragma once
// A pseudo-terminal pair made by the test: the test plays the meter on the master side,
// the program opens the slave path as its serial port.

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "core/protocol/bytes.h"

namespace orteva {

class PseudoTerminal {
  public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master_);
        unlockpt(master_);
        slavePath_ = ptsname(master_);
        // Keep a slave open so the master never sees a hang-up between the program's opens,
        // and make it raw so nothing is echoed back.
        keeper_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
        termios tio{};
        tcgetattr(keeper_, &tio);
        cfmakeraw(&tio);
        tcsetattr(keeper_, TCSANOW, &tio);
    }
    ~PseudoTerminal() {
        close(keeper_);
        close(master_);
    }

    const std::string& SlavePath() const { return slavePath_; }
    void Send(const Bytes& bytes) const {
        if (write(master_, bytes.data(), bytes.size()) < 0) return;
    }
    // Whatever the program has written so far (waits up to `ms` for the first byte).
    Bytes Receive(int ms = 500) const {
        Bytes got;
        fd_set set;
        timeval tv{ms / 1000, (ms % 1000) * 1000};
        FD_ZERO(&set);
        FD_SET(master_, &set);
        while (select(master_ + 1, &set, nullptr, nullptr, &tv) > 0) {
            std::uint8_t buffer[256];
            const ssize_t r = read(master_, buffer, sizeof buffer);
            if (r <= 0) break;
            got.insert(got.end(), buffer, buffer + r);
            tv = {0, 50000};
            FD_ZERO(&set);
            FD_SET(master_, &set);
        }
        return got;
    }

  private:
    int master_ = -1;
    int keeper_ = -1;
    std::string slavePath_;
};

}  // namespace orteva
