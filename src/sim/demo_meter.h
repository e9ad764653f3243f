#pragma once
// The program's demo mode: a simulated meter on a free loopback port, and the link manager's
// Ethernet link pointed at it (in memory only; the settings file is not touched).

#include <memory>

#include "sim/tcp_simulator.h"

namespace orteva {
class LinkManager;
}

namespace vl3sim {

// nullptr when the simulator cannot start; the link settings are then left alone.
std::unique_ptr<TcpSimulator> StartDemoMeter(orteva::LinkManager& links);

}  // namespace vl3sim
