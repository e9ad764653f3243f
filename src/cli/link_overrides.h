#pragma once
// Link options of the command line: they replace the stored link settings for this run
// only and are never saved.

#include <optional>
#include <string>

namespace orteva {

class MeterProgram;

struct LinkOverrides {
    std::optional<std::string> link;  // opto, rs232, modem, ethernet
    std::optional<std::string> port;  // port of the chosen serial link
    std::optional<long> baud;
    std::optional<std::string> parity;  // none, odd, even
    std::optional<int> stopBits;        // 1 or 2
    std::optional<long> timeoutMs;
    std::optional<std::string> host;
    std::optional<int> tcpPort;
    std::optional<int> address;
};

void ApplyLinkOverrides(const LinkOverrides& overrides, MeterProgram& program);

}  // namespace orteva
