/*
 * Tests port naming. DevicePathForPort turns a COM number, a bare tty name or an absolute /dev
 * path into a device path, or rejects it. EnumerateComPorts scans a tty class tree and a by-id
 * directory, both given as paths so the test can build fake ones. It returns sorted ports, and a
 * by-id link supplies a stable id where one exists.
 */
#include "core/links/port_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace orteva {
namespace {

namespace fs = std::filesystem;

// COMn maps to /dev/ttyS(n−1), bare names gain /dev/, and paths under /dev are kept.
TEST(PortNames, DevicePathForEveryKindOfName) {
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"},       {"com12", "/dev/ttyS11"},
        {"ttyUSB0", "/dev/ttyUSB0"},  {"/dev/serial/by-id/x", "/dev/serial/by-id/x"},
        {"/dev/pts/3", "/dev/pts/3"},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(DevicePathForPort(name), path) << name;
    // Empty names, COM with no valid number or with 0, and relative or parent paths all yield no
    // path.
    for (const char* bad : {"", "COM", "COMx", "COM0", "../etc/passwd", "a/b", ".."})
        EXPECT_EQ(DevicePathForPort(bad), std::nullopt) << bad;
}

TEST(PortNames, ListsPortsWithADriverSortedAndNamesUsbAdapters) {
    // The pid in the name keeps concurrent test runs from sharing one tree.
    const fs::path root = fs::temp_directory_path() / ("orteva-ports-" + std::to_string(getpid()));
    const fs::path tty = root / "class/tty";
    // Creates a port entry with a device/driver directory and, when type is given, a type file.
    const auto port = [&](const char* name, const char* type) {
        fs::create_directories(tty / name / "device/driver");
        if (type) std::ofstream(tty / name / "type") << type << "\n";
    };
    // ttyUSB0 has no type file and is still listed. ttyS2, whose type is "0", is left out.
    port("ttyUSB0", nullptr);
    port("ttyS1", "4");
    port("ttyS10", "4");
    port("ttyS2", "0");                    // a UART slot without hardware
    // tty1 has no device directory and is not listed.
    fs::create_directories(tty / "tty1");  // a console: no device behind it
    fs::create_directories(root / "by-id");
    // The by-id link points to /dev/ttyUSB0, so ttyUSB0 gets this link's path as its stable id.
    // ttyS1 has no link, so its id stays empty.
    fs::create_symlink("/dev/ttyUSB0", root / "by-id/usb-Maker_Cable_A1-if00-port0");

    const auto ports = EnumerateComPorts(tty.string(), (root / "by-id").string());
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].device, "/dev/ttyS1");
    EXPECT_EQ(ports[1].device, "/dev/ttyS10");  // text order: S10 before S2 and USB0
    EXPECT_EQ(ports[2].device, "/dev/ttyUSB0");
    EXPECT_EQ(ports[2].stableId, (root / "by-id/usb-Maker_Cable_A1-if00-port0").string());
    EXPECT_EQ(ports[0].stableId, "");
    fs::remove_all(root);
}

}  // namespace
}  // namespace orteva
