#pragma once
// The running program: the core, the windows created once each in their fixed order, the
// settings file read at start and written when the main window closes, and in demo mode
// the simulated meter the program talks to.

#include <memory>
#include <optional>
#include <string>

#include "core/links/link_settings.h"
#include "core/meter_program.h"
#include "gui/app/app_windows.h"
#include "gui/app/gui_ui.h"

namespace vl3sim {
class TcpSimulator;
}

namespace orteva {

class TFMain;
class TFAbout;
class TFCOMsetting;
class TFConfigVL;
class TFSettingPro;
class TFCurData;
class TFSumAcumData;

struct StartOptions {
    std::string settingsPath;  // empty: the default place
    bool demo = false;         // talk to a simulated meter on a loopback port
};

class Application {
  public:
    explicit Application(const StartOptions& options);
    ~Application();

    // Writes the program and link settings; in demo mode the stored link settings stay.
    void SaveSettings();
    const std::string& SettingsPath() const { return settingsPath_; }

    GuiUserInterface ui;
    MeterProgram program{ui};
    AppWindows windows;

    std::unique_ptr<TFMain> FMain;
    std::unique_ptr<TFAbout> FAbout;
    std::unique_ptr<TFCOMsetting> FCOMsetting;
    std::unique_ptr<TFConfigVL> FConfigVL;
    std::unique_ptr<TFCurData> FCurData;
    std::unique_ptr<TFSettingPro> FSettingPro;
    std::unique_ptr<TFSumAcumData> FSumAcumData;

  private:
    void StartDemoMeter();

    std::string settingsPath_;
    std::unique_ptr<vl3sim::TcpSimulator> demoMeter_;
    std::optional<LinkSettings> storedLinkSettings_;  // kept aside in demo mode
};

}  // namespace orteva
