/*
 * Chooses the settings file path. An existing regular file named after the executable is used
 * first; otherwise the path is built from XDG_CONFIG_HOME or the home folder. The executable path
 * itself is read from /proc/self/exe.
 */
#include "core/settings/settings_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace orteva {
namespace {

const char* const FolderName = "orteva";
const char* const FileName = "orteva.INI";

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    // The password database is used only when HOME is empty; when it also fails, the configuration
    // folder becomes "/.config".
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : std::string();
}

// The user's configuration folder; a relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
std::string ConfigFolder() {
    const std::string xdg = Environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg[0] == '/') return xdg;
    return HomeFolder() + "/.config";
}

}  // namespace

std::string SettingsPathBesideExecutable(const std::string& executablePath) {
    const std::size_t nameStart = executablePath.find_last_of('/') + 1;  // npos + 1 == 0
    const std::size_t dot = executablePath.find_last_of('.');
    // The dot must come after the start of the name: "/opt/a.b/prog" gives "/opt/a.b/prog.INI",
    // "/x/prog.exe" gives "/x/prog.INI", and ".prog" gives ".prog.INI".
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? executablePath.substr(0, dot) : executablePath) + ".INI";
}

std::string DefaultSettingsPath(const std::string& executablePath) {
    if (!executablePath.empty()) {
        const std::string beside = SettingsPathBesideExecutable(executablePath);
        if (IsRegularFile(beside)) return beside;
    }
    return ConfigFolder() + "/" + FolderName + "/" + FileName;
}

std::string RunningExecutablePath() {
    std::vector<char> buffer(256);
    for (;;) {
        // readlink adds no NUL and cuts long paths off silently. A result that fills the buffer
        // may be cut off, so the buffer doubles and the call is repeated.
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace orteva
