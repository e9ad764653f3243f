/*
 * Opens one serial device exclusively in raw, non-blocking mode, then moves bytes with poll loops
 * bounded by deadlines. The constructor runs its setup in order (open, lock, read settings, apply
 * speed, framing and raw flags, raise DTR and RTS, check timeouts) and stops at the first failure
 * through Fail, which records the stage code and errno and clears IsOpen. Write and Read do
 * nothing while IsOpen is false. Write drops unread input before sending, and Read ends an answer
 * on silence after its first byte.
 */
#include "core/links/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/links/deadline.h"

namespace orteva {
namespace {

// Maps a numeric rate to its termios constant. Any rate not listed, e.g. 250000, gives B0, which
// the constructor treats as refused settings (code 3).
speed_t SpeedConstant(std::uint32_t baud) {
    switch (baud) {
        case 50:
            return B50;
        case 75:
            return B75;
        case 110:
            return B110;
        case 134:
            return B134;
        case 150:
            return B150;
        case 200:
            return B200;
        case 300:
            return B300;
        case 600:
            return B600;
        case 1200:
            return B1200;
        case 1800:
            return B1800;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        case 230400:
            return B230400;
        default:
            return B0;
    }
}

// Any width other than 5, 6 or 7, including 0 or 9, falls back to eight data bits.
tcflag_t DataBitsFlag(std::uint8_t bits) {
    switch (bits) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        default:
            return CS8;
    }
}

}  // namespace

bool IsPseudoTerminal(const std::string& device) {
    struct stat st {};
    if (stat(device.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    // Unix98 pseudo-terminal slaves use character majors 136 to 143.
    const unsigned majorNumber = major(st.st_rdev);
    return majorNumber >= 136 && majorNumber <= 143;
}

MSerial::MSerial(const TPortParams& params) : params_(params) {
    // IsOpen starts true so each later failure only has to call Fail. After an early return fd_
    // may still be open, and the destructor closes it.
    IsOpen = true;
    // O_NONBLOCK makes read and write return at once, so all waiting is done with poll. O_NOCTTY
    // keeps the port from becoming the controlling terminal.
    fd_ = open(params.device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        Fail(1, errno);
        return;
    }
    // Exclusive use: another program holding the port makes the open fail.
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK from a non-blocking lock means another holder, so it is reported as EBUSY.
        Fail(1, errno == EWOULDBLOCK ? EBUSY : errno);
        return;
    }
    ioctl(fd_, TIOCEXCL);

    termios tio{};
    if (tcgetattr(fd_, &tio) != 0) {
        Fail(2, errno);
        return;
    }

    const speed_t speed = SpeedConstant(params.baudRate);
    if (speed == B0) {
        Fail(3, EINVAL);
        return;
    }
    tio.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= DataBitsFlag(params.dataBits) | CLOCAL | CREAD;
    if (params.parity == kOddParity) tio.c_cflag |= PARENB | PARODD;
    if (params.parity == kEvenParity) tio.c_cflag |= PARENB;
    if (params.stopBits == kTwoStopBits) tio.c_cflag |= CSTOPB;
    // With VMIN and VTIME at zero, read returns whatever is buffered without waiting. The timing
    // comes from readInterval and readTotal in Read instead.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    if (tcsetattr(fd_, TCSANOW, &tio) != 0) {
        // A pseudo-terminal drops parity and then refuses the request to keep it; that is
        // expected there and harmless. A real port that refuses its settings fails.
        if (!(errno == EINVAL && IsPseudoTerminal(params.device))) {
            Fail(3, errno);
            return;
        }
    }

    // DTR and RTS on while the port is open, where the device has modem lines.
    const int lines = TIOCM_DTR | TIOCM_RTS;
    // ENOTTY and EINVAL mean the device has no modem lines, which is accepted. Other errors fail
    // with code 3.
    if (ioctl(fd_, TIOCMBIS, &lines) != 0 && errno != ENOTTY && errno != EINVAL) {
        Fail(3, errno);
        return;
    }

    // Both limits at zero are refused with code 4, after all line settings have already been
    // applied.
    if (params.readInterval == 0 && params.readTotal == 0) {
        Fail(4, EINVAL);
        return;
    }
}

MSerial::~MSerial() {
    if (fd_ >= 0) close(fd_);
}

void MSerial::Fail(int code, int error) {
    IsOpen = false;
    ErrorCode = code;
    SystemError = error;
    ErrorText = std::strerror(error);
}

// Bytes already waiting are flushed first. The deadline allows 11 bit times per byte plus one
// second: 40 bytes at 9600 baud give 1000 + 440000 / 9600 = 1045 ms. A zero baud rate is treated
// as 1 to avoid dividing by zero. Returns the bytes written so far, which may be fewer than
// length.
int MSerial::Write(const std::uint8_t* data, int length) {
    if (!IsOpen || length <= 0) return 0;
    int waiting = 0;
    if (ioctl(fd_, FIONREAD, &waiting) == 0 && waiting > 0) PurgeInput();

    // A frame is a few dozen bytes; allow its wire time plus a second for the driver.
    const auto deadline = SteadyClock::now() +
                          std::chrono::milliseconds(
                              1000 + length * 11000 / std::max<std::uint32_t>(params_.baudRate, 1));
    int written = 0;
    while (written < length) {
        const ssize_t r = write(fd_, data + written, length - written);
        if (r > 0) {
            written += static_cast<int>(r);
            continue;
        }
        if (r < 0 && errno != EAGAIN && errno != EINTR) break;
        pollfd p{fd_, POLLOUT, 0};
        const int wait = MillisecondsUntil(deadline);
        // Stops once the deadline has passed or poll times out or fails.
        if (wait == 0 || poll(&p, 1, wait) <= 0) break;
    }
    return written;
}

// The overall limit is maximum + readTotal ms, e.g. 256 + 2000 = 2256 ms. Before the first byte
// the whole remaining time is allowed. After it, each wait is cut to readInterval, so a 100 ms gap
// ends the answer.
int MSerial::Read(std::uint8_t* buffer, int maximum) {
    if (!IsOpen || maximum <= 0) return 0;
    const auto deadline = SteadyClock::now() +
                          std::chrono::milliseconds(maximum + static_cast<int>(params_.readTotal));
    int got = 0;
    while (got < maximum) {
        int wait = MillisecondsUntil(deadline);
        if (got > 0 && static_cast<int>(params_.readInterval) < wait)
            wait = static_cast<int>(params_.readInterval);
        if (wait == 0) break;
        pollfd p{fd_, POLLIN, 0};
        const int ready = poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;  // silence for the interval, the total limit, or an error
        const ssize_t r = read(fd_, buffer + got, maximum - got);
        if (r > 0) {
            got += static_cast<int>(r);
        } else if (r < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        } else {
            break;  // the device went away (hang-up) or failed
        }
    }
    return got;
}

void MSerial::PurgeInput() {
    if (IsOpen) tcflush(fd_, TCIFLUSH);
}

}  // namespace orteva
