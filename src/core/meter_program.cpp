/*
 * Builds the program's core objects and moves settings between them and an ini file. Members are
 * constructed in declaration order, so settings, links and session exist before the readers that
 * keep references to them. LoadSettings hands the stored address text to the session, and
 * SaveSettings takes the session's current address back.
 */
#include "core/meter_program.h"

#include "core/links/link_settings.h"
#include "core/ui/user_interface.h"

namespace orteva {

MeterProgram::MeterProgram(UserInterface& userInterface, TcpTimings tcpTimings)
    : ui(userInterface),
      links(userInterface, tcpTimings),
      session(links, userInterface),
      configuration(session),
      currentValues(session, configuration),
      totals(session, configuration, settings) {}

void MeterProgram::LoadSettings(const IniFile& ini) {
    settings.Load(ini);
    LinkSettings linkSettings;
    linkSettings.Load(ini);
    links.ApplySettings(linkSettings);
    session.AddressText = settings.AddressText;
    // A non-number leaves both session fields untouched, so both are reset here to keep the text
    // and the number in agreement.
    if (!session.RecomputeNetworkAddress()) {
        ui.ShowMessage("Ошибка!",
                       "Сохраненный сетевой адрес «" + settings.AddressText +
                           "» не является числом. Используется адрес 0.",
                       MessageIcon::Warning);
        session.AddressText = "0";
        session.NetworkAddress = 0;
    }
}

void MeterProgram::SaveSettings(IniFile& ini) const {
    // A copy lets the const method save the session's address, which may differ from the loaded
    // one.
    ProgramSettings toSave = settings;
    toSave.AddressText = session.AddressText;
    toSave.Save(ini);
    links.SettingsToSave().Save(ini);
}

}  // namespace orteva
