#pragma once
// Serial port names as the user and the settings file give them, and the ports present.

#include <optional>
#include <string>
#include <vector>

namespace orteva {

// The device path for a port name: a path is taken as it is, a bare name lives under /dev
// ("ttyUSB0" is /dev/ttyUSB0), and "COMn" from an old settings file is /dev/ttyS(n-1).
// nullopt for an empty name, "COM" without a number, or a name that climbs out of /dev.
std::optional<std::string> DevicePathForPort(const std::string& name);

struct SerialPortInfo {
    std::string device;    // /dev/ttyUSB0
    std::string stableId;  // /dev/serial/by-id/... for a USB adapter, when the system has one
};

// Serial devices that have a driver, sorted as text without regard to case.
std::vector<SerialPortInfo> EnumerateComPorts(const std::string& sysClassTty = "/sys/class/tty",
                                              const std::string& byIdDir = "/dev/serial/by-id");

}  // namespace orteva
