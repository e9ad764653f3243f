/*
 * Maps port names to device paths and lists the serial devices present. DevicePathForPort turns
 * COMn into /dev/ttyS(n-1) and keeps bare names inside /dev. EnumerateComPorts walks the tty class
 * directory and skips entries with no driver or with UART type 0. It attaches the matching by-id
 * link when one points at the device, and sorts the result.
 */
#include "core/links/port_names.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/text/number_text.h"

namespace orteva {

namespace fs = std::filesystem;

std::optional<std::string> DevicePathForPort(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.size() >= 3 && strncasecmp(name.c_str(), "COM", 3) == 0 &&
        name.find('/') == std::string::npos) {
        const auto number = ParseDecimal(name.substr(3));
        // Example: COM1 gives /dev/ttyS0 and COM12 gives /dev/ttyS11, while COM0 and a bare COM
        // give nullopt.
        if (!number || *number < 1 || name.size() == 3) return std::nullopt;
        return "/dev/ttyS" + std::to_string(*number - 1);
    }
    if (name[0] == '/') return name;
    if (name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
    return "/dev/" + name;
}

std::vector<SerialPortInfo> EnumerateComPorts(const std::string& sysClassTty,
                                              const std::string& byIdDir) {
    std::error_code ec;
    // Stable names of USB adapters: by-id links point at the device.
    std::map<std::string, std::string> stable;
    // A missing by-id directory makes this loop run zero times, so no port gets a stable id.
    for (const auto& entry : fs::directory_iterator(byIdDir, ec)) {
        std::error_code linkError;
        fs::path target = fs::read_symlink(entry.path(), linkError);
        if (linkError) continue;
        if (target.is_relative()) target = entry.path().parent_path() / target;  // "../../ttyUSB0"
        stable[target.lexically_normal().string()] = entry.path().string();
    }

    std::vector<SerialPortInfo> ports;
    for (const auto& entry : fs::directory_iterator(sysClassTty, ec)) {
        // Only ttys backed by a device with a driver are serial ports (not consoles, ptys).
        if (!fs::exists(entry.path() / "device" / "driver", ec)) continue;
        const std::string name = entry.path().filename().string();
        // Legacy UART slots without hardware report port type 0.
        std::ifstream typeFile(entry.path() / "type");
        int type = -1;
        // A type file that is missing or unreadable keeps the port.
        if (typeFile >> type && type == 0) continue;
        const std::string device = "/dev/" + name;
        const auto found = stable.find(device);
        ports.push_back({device, found == stable.end() ? std::string() : found->second});
    }
    std::sort(ports.begin(), ports.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
        return strcasecmp(a.device.c_str(), b.device.c_str()) < 0;
    });
    return ports;
}

}  // namespace orteva
