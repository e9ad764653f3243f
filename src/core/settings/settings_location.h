#pragma once
// Where the settings file lives when no --settings option names one.

#include <string>

namespace orteva {

// The settings file for a program started from `executablePath`:
// - `<executable path without its extension>.INI` when that file already exists (a portable
//   install keeps its settings beside the program);
// - otherwise `$XDG_CONFIG_HOME/orteva/orteva.INI`, or `$HOME/.config/orteva/orteva.INI` when
//   XDG_CONFIG_HOME is unset or not an absolute path.
std::string DefaultSettingsPath(const std::string& executablePath);

// The settings file path beside the executable: its extension, if any, replaced by ".INI".
std::string SettingsPathBesideExecutable(const std::string& executablePath);

// The full path of the running program, from /proc/self/exe; empty when it cannot be found.
std::string RunningExecutablePath();

}  // namespace orteva
