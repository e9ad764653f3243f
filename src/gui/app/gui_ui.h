#pragma once
// The core's front-end interface in the windows: system-style message boxes without an
// owner, OK/Cancel questions, waits that keep windows painted, and the main window's
// "Разъединить" item.

#include <functional>

#include "core/ui/user_interface.h"

namespace orteva {

class GuiUserInterface : public UserInterface {
  public:
    void ShowMessage(const std::string& caption, const std::string& text,
                     MessageIcon icon) override;
    bool AskOkCancel(const std::string& caption, const std::string& text,
                     MessageIcon icon) override;
    void Sleep(int milliseconds) override;
    void SetDisconnectVisible(bool visible) override;

    // Set by the main window once it exists.
    std::function<void(bool)> onDisconnectVisible;
};

}  // namespace orteva
