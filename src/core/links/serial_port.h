#pragma once
// MSerial: one serial port opened exclusively, raw 8-bit, read by inter-byte and total timeouts.

#include <string>

#include "core/links/port_params.h"
#include "core/links/transport.h"

namespace orteva {

class MSerial : public Transport {
  public:
    // Opens and configures the port; never throws. The outcome is IsOpen and ErrorCode:
    // 0 none, 1 open failed, 2 reading line settings failed, 3 settings refused, 4 timeouts
    // refused.
    explicit MSerial(const TPortParams& params);
    ~MSerial() override;
    MSerial(const MSerial&) = delete;
    MSerial& operator=(const MSerial&) = delete;

    int Write(const std::uint8_t* data, int length) override;
    // Ends when `maximum` bytes came, when the line is quiet for the interval after a byte,
    // or when maximum + readTotal ms have passed since the read began.
    int Read(std::uint8_t* buffer, int maximum) override;
    void PurgeInput() override;

    bool IsOpen = false;
    int ErrorCode = 0;
    int SystemError = 0;    // errno of the failure
    std::string ErrorText;  // the system's text for it, for the user

  private:
    void Fail(int code, int error);
    TPortParams params_;
    int fd_ = -1;
};

// True when the path names the slave side of a pseudo-terminal.
bool IsPseudoTerminal(const std::string& device);

}  // namespace orteva
