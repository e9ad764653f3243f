#pragma once
// TCP client for a network gateway in front of the meter: frames travel unchanged.

#include <string>

#include "core/links/transport.h"

namespace orteva {

struct TcpTimings {
    int connectMs = 20000;  // give up connecting after this
    int receiveMs = 20000;  // give up when nothing at all has come
    int silenceMs = 100;    // an answer has ended when nothing follows for this long
};

class TcpClient : public Transport {
  public:
    explicit TcpClient(TcpTimings timings = {});
    ~TcpClient() override;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // host: dotted-decimal IPv4 only, no name lookup. True when connected.
    bool Connect(const std::string& host, int port);
    void Disconnect();
    bool IsConnected() const { return fd_ >= 0; }

    // Sends the whole frame after throwing away anything unread.
    int Write(const std::uint8_t* data, int length) override;
    // Gathers an answer that may come in several segments. Stops as soon as the bytes so
    // far form an intact frame, after the silence following the last byte, at `maximum`
    // bytes, when the gateway closes, or when nothing comes within the receive limit.
    int Read(std::uint8_t* buffer, int maximum) override;
    void PurgeInput() override;

  private:
    TcpTimings timings_;
    int fd_ = -1;
};

}  // namespace orteva
