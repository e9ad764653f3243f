#pragma once
// The program's own preferences, kept in the settings file's "setting_view" and "setting"
// sections: the theme, the meter's network address, how archives are read, the switches of
// the configuration writing sequence, and the decimals shown for values.

#include <array>
#include <string>

#include "core/settings/ini_file.h"

namespace orteva {

// The themes offered in the program settings window, in the order of its list; a theme's
// position in this list is what "idCurSkin" stores.
inline const std::array<std::string, 12> ThemeNames = {
    "<нет>",           "MacMetal",        "MacOS", "MacOS2", "Office2003", "Office2007 Black",
    "Office2007 Blue", "Office2010 Blue", "Vista", "XPLuna", "XPSilver",   "iOS4"};

// The theme name that switches theming off.
inline const std::string NoThemeName = "<нет>";

struct ProgramSettings {
    std::string themeName = "Office2010 Blue";  // "curSkin"
    int themeIndex = 7;                         // "idCurSkin": position in ThemeNames
    std::string AddressText = "0";              // "adres": the meter's network address, decimal
    bool readArchivesByMask = false;            // "mask": by record position, not by date
    bool setMeterClock = true;                  // "PC_Sync": writing offers to set the meter clock
    bool changePassword = true;                 // "ChangePass": writing sends the new password
    bool writeDaylightSaving = false;  // "SetDayLight": writing sends the daylight-saving row
    int decimals = 3;                  // "num_digits": digits after the decimal separator

    // Each key missing from the file, or unreadable as its type, keeps its default. Decimals
    // outside 0..9 (the settings window takes one digit) keep the default too.
    void Load(const IniFile& ini);
    // Writes all eight keys, changed or not.
    void Save(IniFile& ini) const;
};

}  // namespace orteva
