#pragma once
// Everything the main window owns, without a window: the program settings, the link
// manager, the meter session and its readers. The GUI, the command line and the tests
// each make one.

#include "core/links/link_manager.h"
#include "core/measurements/current_values_reader.h"
#include "core/measurements/totals_reader.h"
#include "core/protocol/configuration_reader.h"
#include "core/protocol/meter_session.h"
#include "core/settings/ini_file.h"
#include "core/settings/program_settings.h"

namespace orteva {

class UserInterface;

class MeterProgram {
  public:
    explicit MeterProgram(UserInterface& ui, TcpTimings tcpTimings = {});

    // Program and link settings from the file. A stored network address that is not a
    // number falls back to 0; the user is told once.
    void LoadSettings(const IniFile& ini);
    // Program and link settings into the file (unknown keys there are kept).
    void SaveSettings(IniFile& ini) const;

    UserInterface& ui;
    ProgramSettings settings;
    LinkManager links;
    MeterSession session;
    ConfigurationReader configuration;
    CurrentValuesReader currentValues;
    TotalsReader totals;
};

}  // namespace orteva
