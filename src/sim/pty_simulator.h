#pragma once
// The simulated meter on a serial line: a pseudo-terminal whose slave side the program
// opens as its port. The simulator keeps a slave descriptor of its own open, so the
// program may open and close the port for every request without the line ever hanging
// up; the slave starts raw (no echo, no line editing) and the program sets its own line
// parameters on it.

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "sim/sim_options.h"

namespace vl3sim {

class MeterResponder;
class StopSignal;

class PtySimulator {
  public:
    explicit PtySimulator(SimOptions options);
    ~PtySimulator();  // stops
    PtySimulator(const PtySimulator&) = delete;
    PtySimulator& operator=(const PtySimulator&) = delete;

    // Opens the pseudo-terminal and starts serving it. False when that fails or the
    // simulator already runs.
    bool Start();
    std::string SlavePath() const { return slave_path_; }
    void Stop();
    int RequestCount() const;

  private:
    void Run();

    std::unique_ptr<MeterResponder> responder_;
    std::unique_ptr<StopSignal> stop_;
    int master_fd_ = -1;
    int slave_fd_ = -1;
    std::string slave_path_;
    std::thread thread_;
};

}  // namespace vl3sim
