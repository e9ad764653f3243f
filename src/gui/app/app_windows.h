#pragma once
// The windows the main window opens. A window that does not exist yet (its part of the
// program is still to come) stays nullptr, and the entries that would open it are disabled.

#include <QDialog>

namespace orteva {

struct AppWindows {
    QDialog* FAbout = nullptr;
    QDialog* FCOMsetting = nullptr;
    QDialog* FArj = nullptr;
    QDialog* FArjEv = nullptr;
    QDialog* FConfigVL = nullptr;
    QDialog* FCurData = nullptr;
    QDialog* FSettingPro = nullptr;
    QDialog* FSumAcumData = nullptr;
};

}  // namespace orteva
