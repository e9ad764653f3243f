/*
 * Builds the running program in a set order: the settings path, the locale, the settings loaded
 * into the core, the optional demo meter, the theme, then the main window and the other windows.
 * Each window is recorded in the shared AppWindows table as soon as it is made. The main window
 * gets SaveSettings as its close handler, and the core's requests to show the disconnect item
 * reach it through the ui callback. In demo mode the link settings from before the simulator
 * started are written after the core's own.
 */
#include "gui/app/application.h"

#include <clocale>

#include "core/settings/settings_location.h"
#include "gui/app/about.h"
#include "gui/app/main.h"
#include "gui/app/settingpro.h"
#include "gui/app/themes.h"
#include "gui/links/comsetting.h"
#include "gui/measurements/curdata.h"
#include "gui/measurements/sumacumdata.h"
#include "gui/protocol/configvl.h"
#include "sim/demo_meter.h"

namespace orteva {

Application::Application(const StartOptions& options)
    : settingsPath_(options.settingsPath.empty() ? DefaultSettingsPath(RunningExecutablePath())
                                                 : options.settingsPath) {
    // The main window first: it switches to the user's locale and loads the settings.
    std::setlocale(LC_ALL, "");
    IniFile ini;
    ini.Load(settingsPath_);
    program.LoadSettings(ini);
    if (options.demo) StartDemoMeter();
    ApplyTheme(program.settings.themeName);

    FMain = std::make_unique<TFMain>(program, windows, [this] { SaveSettings(); });
    // Set right after FMain exists; a disconnect request from the core before this line finds no
    // callback and does nothing.
    ui.onDisconnectVisible = [this](bool visible) { FMain->SetDisconnectVisible(visible); };

    // Then the other windows, in their fixed order.
    FAbout = std::make_unique<TFAbout>();
    windows.FAbout = FAbout.get();
    FCOMsetting = std::make_unique<TFCOMsetting>(program);
    windows.FCOMsetting = FCOMsetting.get();
    FConfigVL = std::make_unique<TFConfigVL>(program);
    windows.FConfigVL = FConfigVL.get();
    FCurData = std::make_unique<TFCurData>(program);
    windows.FCurData = FCurData.get();
    FSettingPro = std::make_unique<TFSettingPro>(program);
    windows.FSettingPro = FSettingPro.get();
    FSumAcumData = std::make_unique<TFSumAcumData>(program);
    windows.FSumAcumData = FSumAcumData.get();
    // FArj and FArjEv are never created here, so their entries stay disabled.
    FMain->WindowsCreated();
}

// Members are destroyed in reverse order, FMain before program; clearing the callback keeps a call
// during program's teardown from reaching a destroyed main window.
Application::~Application() { ui.onDisconnectVisible = nullptr; }

void Application::StartDemoMeter() {
    // Copied before the simulator starts, since starting it works on program.links; the copy is
    // kept only on success, so after a failed start the links are saved as they are.
    const LinkSettings stored = program.links.SettingsToSave();
    demoMeter_ = vl3sim::StartDemoMeter(program.links);
    if (!demoMeter_) {
        ui.ShowMessage("Ошибка!", "Не удалось запустить имитатор ВЛ-3.", MessageIcon::Warning);
        return;
    }
    storedLinkSettings_ = stored;
}

void Application::SaveSettings() {
    IniFile ini;
    ini.Load(settingsPath_);  // keep what other programs or versions wrote there
    program.SaveSettings(ini);
    if (storedLinkSettings_) storedLinkSettings_->Save(ini);
    // A failed write is reported once; the settings in memory are unchanged and are written again
    // on the next call.
    if (!ini.Save(settingsPath_))
        ui.ShowMessage("Ошибка!", "Не удалось сохранить настройки в файл «" + settingsPath_ + "».",
                       MessageIcon::Warning);
}

}  // namespace orteva
