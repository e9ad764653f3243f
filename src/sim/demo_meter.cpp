/*
 * Starts a default simulator on loopback and, only if it started, points the link manager's
 * Ethernet settings at its port.
 */
#include "sim/demo_meter.h"

#include <string>

#include "core/links/link_manager.h"

namespace vl3sim {

std::unique_ptr<TcpSimulator> StartDemoMeter(orteva::LinkManager& links) {
    auto meter = std::make_unique<TcpSimulator>(SimOptions{});
    if (!meter->Start()) return nullptr;
    links.LinkType = orteva::ltEthernet;
    links.settings.sTCPIP = "127.0.0.1";
    links.settings.sPortSrv = std::to_string(meter->Port());
    return meter;
}

}  // namespace vl3sim
