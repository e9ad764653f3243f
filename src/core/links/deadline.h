#pragma once
// Time left until a deadline, for poll() timeouts of the links' reads and writes.

#include <chrono>

namespace orteva {

using SteadyClock = std::chrono::steady_clock;

// Whole milliseconds until `deadline`; 0 once it has passed.
inline int MillisecondsUntil(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now())
            .count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace orteva
