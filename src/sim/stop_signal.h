#pragma once
// Wakes a serving thread out of poll() and out of its pacing waits when it must stop.

#include <chrono>

namespace vl3sim {

class StopSignal {
  public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    bool Valid() const { return fd_ >= 0; }
    void Raise();
    bool Raised() const;
    // A descriptor that turns readable once the signal is raised; for poll().
    int Fd() const { return fd_; }

    // Sleeps until `deadline`; false when the signal was raised meanwhile.
    bool SleepUntil(std::chrono::steady_clock::time_point deadline) const;

  private:
    int fd_ = -1;
};

}  // namespace vl3sim
