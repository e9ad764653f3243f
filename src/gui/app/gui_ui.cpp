/*
 * Implements the core's user-interface calls with Qt: modal message boxes without a parent, an
 * OK/Cancel question, a wait that runs a nested event loop, and a pass-through to whatever handler
 * the main window set for the disconnect item.
 */
#include "gui/app/gui_ui.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace orteva {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        // Warning and any other icon value map to the warning icon.
        default:
            return QMessageBox::Warning;
    }
}

}  // namespace

void GuiUserInterface::ShowMessage(const std::string& caption, const std::string& text,
                                   MessageIcon icon) {
    QMessageBox box(IconOf(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
}

bool GuiUserInterface::AskOkCancel(const std::string& caption, const std::string& text,
                                   MessageIcon icon) {
    QMessageBox box(IconOf(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // Only the OK button gives true; Cancel or Escape gives false.
    return box.exec() == QMessageBox::Ok;
}

void GuiUserInterface::Sleep(int milliseconds) {
    // Windows keep painting during the wait; clicks wait until the read is over.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // The nested loop runs timers, painting and network events, and returns when the single-shot
    // timer quits it.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void GuiUserInterface::SetDisconnectVisible(bool visible) {
    // Without a handler, as before the main window exists or after Application's destructor, the
    // call does nothing.
    if (onDisconnectVisible) onDisconnectVisible(visible);
}

}  // namespace orteva
