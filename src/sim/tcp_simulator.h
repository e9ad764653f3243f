#pragma once
// The simulated meter behind a TCP gateway: listens on 127.0.0.1 and serves one
// connection at a time, in a background thread. A client may disconnect and reconnect as
// often as it likes; when a new client connects while one is still connected, the new
// one takes over (a stale connection never locks the meter away).

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "sim/sim_options.h"

namespace vl3sim {

class MeterResponder;
class StopSignal;

class TcpSimulator {
  public:
    explicit TcpSimulator(SimOptions options);
    ~TcpSimulator();  // stops
    TcpSimulator(const TcpSimulator&) = delete;
    TcpSimulator& operator=(const TcpSimulator&) = delete;

    // Binds 127.0.0.1:port (0 = a free port) and starts serving. False when the port
    // cannot be bound or the simulator already runs.
    bool Start(std::uint16_t port = 0);
    std::uint16_t Port() const { return port_; }
    void Stop();
    int RequestCount() const;

  private:
    void Run();

    std::unique_ptr<MeterResponder> responder_;
    std::unique_ptr<StopSignal> stop_;
    int listen_fd_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace vl3sim
