#pragma once
// What the front end (window, terminal, test) supplies to the core: message boxes,
// questions, the fixed waits and the main window's "Разъединить" item.

#include <string>

namespace orteva {

enum class MessageIcon { Warning, Information, Error };

class UserInterface {
  public:
    virtual ~UserInterface() = default;

    // A message box with an OK button.
    virtual void ShowMessage(const std::string& caption, const std::string& text,
                             MessageIcon icon) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const std::string& caption, const std::string& text,
                             MessageIcon icon) = 0;
    // The protocol's fixed pauses (100 ms before a TCP request and the like).
    virtual void Sleep(int milliseconds) = 0;
    // Shows or hides the main window's "Разъединить" command.
    virtual void SetDisconnectVisible(bool visible) = 0;
};

}  // namespace orteva
