#include "core/settings/program_settings.h"

#include <algorithm>

namespace orteva {
namespace {

const char* const ViewSection = "setting_view";
const char* const Section = "setting";

}  // namespace

void ProgramSettings::Load(const IniFile& ini) {
    const ProgramSettings defaults;
    themeName = ini.ReadString(ViewSection, "curSkin", defaults.themeName);
    themeIndex = ini.ReadInt(ViewSection, "idCurSkin", defaults.themeIndex);
    AddressText = ini.ReadString(Section, "adres", defaults.AddressText);
    readArchivesByMask = ini.ReadBool(Section, "mask", defaults.readArchivesByMask);
    setMeterClock = ini.ReadBool(Section, "PC_Sync", defaults.setMeterClock);
    changePassword = ini.ReadBool(Section, "ChangePass", defaults.changePassword);
    writeDaylightSaving = ini.ReadBool(Section, "SetDayLight", defaults.writeDaylightSaving);
    decimals = ini.ReadInt(Section, "num_digits", defaults.decimals);
    // The value is a printf precision: an edited file must not ask for millions of digits.
    // The settings window takes one digit; an edited file is held to the same range.
    decimals = std::clamp(decimals, 0, 9);
}

void ProgramSettings::Save(IniFile& ini) const {
    ini.WriteString(ViewSection, "curSkin", themeName);
    ini.WriteInteger(ViewSection, "idCurSkin", themeIndex);
    ini.WriteString(Section, "adres", AddressText);
    ini.WriteBool(Section, "mask", readArchivesByMask);
    ini.WriteBool(Section, "PC_Sync", setMeterClock);
    ini.WriteBool(Section, "ChangePass", changePassword);
    ini.WriteBool(Section, "SetDayLight", writeDaylightSaving);
    ini.WriteInteger(Section, "num_digits", decimals);
}

}  // namespace orteva
