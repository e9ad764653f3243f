/*
 * Copies the command-line link options over the link settings already loaded into a MeterProgram,
 * and an absent option leaves its setting as loaded. The link type is applied first because it
 * decides which port, speed and timeout fields the shared options land in.
 */
#include "cli/link_overrides.h"

#include "core/meter_program.h"

namespace orteva {
namespace {

int LinkTypeByName(const std::string& name) {
    if (name == "opto") return ltOpto;
    if (name == "modem") return ltModem;
    if (name == "ethernet") return ltEthernet;
    // Any other name falls back to RS-232.
    return ltRS232;
}

int ParityByName(const std::string& name) {
    if (name == "odd") return kOddParity;
    if (name == "even") return kEvenParity;
    return kNoParity;
}

}  // namespace

void ApplyLinkOverrides(const LinkOverrides& o, MeterProgram& program) {
    LinkManager& links = program.links;
    LinkSettings& s = links.settings;
    if (o.link) links.LinkType = LinkTypeByName(*o.link);
    const bool modem = links.LinkType == ltModem;
    if (o.port) {
        if (links.LinkType == ltOpto)
            s.numOptoCom = *o.port;
        else if (modem)
            s.numModemCom = *o.port;
        else
            s.numCom = *o.port;
    }
    if (o.baud) (modem ? s.baudrateModem : s.baudrate) = static_cast<int>(*o.baud);
    if (o.timeoutMs) (modem ? s.timeout_call : s.timeout) = static_cast<int>(*o.timeoutMs);
    if (o.parity) s.PARITY = ParityByName(*o.parity);
    // The settings keep stop bits as an index: a count of 2 becomes 1, and any other count becomes
    // 0.
    if (o.stopBits) s.STOPBIT = *o.stopBits == 2 ? 1 : 0;
    if (o.host) s.sTCPIP = *o.host;
    if (o.tcpPort) s.sPortSrv = std::to_string(*o.tcpPort);
    if (o.address) {
        program.session.AddressText = std::to_string(*o.address);
        program.session.RecomputeNetworkAddress();
    }
}

}  // namespace orteva
