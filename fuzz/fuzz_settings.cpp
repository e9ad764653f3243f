// Arbitrary text through the settings file reader, the settings built on it, and back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/links/link_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/program_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orteva::IniFile ini;
    ini.Parse(std::string(reinterpret_cast<const char*>(data), size));
    orteva::ProgramSettings program;
    program.Load(ini);
    orteva::LinkSettings links;
    links.Load(ini);
    program.Save(ini);
    links.Save(ini);
    orteva::IniFile again;
    again.Parse(ini.Serialize());
    orteva::ProgramSettings reloaded;
    reloaded.Load(again);
    // Numbers that were saved must read back the same.
    if (reloaded.decimals != program.decimals || reloaded.themeIndex != program.themeIndex)
        __builtin_trap();
    return 0;
}
