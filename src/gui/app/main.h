#pragma once
// The main window: the hub from which every window opens, with its frame bar on the left
// and two pages of clickable groups on the right.

#include <QMainWindow>
#include <QTabWidget>
#include <QUrl>
#include <functional>

#include "gui/app/app_windows.h"
#include "gui/widgets/frame_bar.h"
#include "gui/widgets/link_label.h"
#include "gui/widgets/pictures.h"

namespace orteva {

class MeterProgram;
class TMainFrame;
class TFrame2;

// The addresses opened through the desktop's handlers.
extern const QUrl kSupportSite;
extern const QUrl kContactMail;

class TFMain : public QMainWindow {
    Q_OBJECT
  public:
    // `onClose` writes the settings; it runs after an open link has been closed.
    TFMain(MeterProgram& program, AppWindows& windows, std::function<void()> onClose,
           QWidget* parent = nullptr);

    // Enables the entries whose windows exist; called once all windows are created.
    void WindowsCreated();
    void SetDisconnectVisible(bool visible);

    FrameBar* sFrameBar1;
    QTabWidget* sPageControl1;
    QWidget* sTabSheet1;
    QWidget* sTabSheet3;

    // Title label of each group on the pages, by its text.
    LinkLabel* TitleLabel(const QString& text) const;
    TMainFrame* MainFrame() const;
    TFrame2* Frame2() const;

    static constexpr int kDisconnectItem = 3;

  public slots:
    void DisconnectClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Group {
        QString caption;
        QString title;
        Picture picture;
        QDialog* AppWindows::*window;  // nullptr member: not a window (the web site)
        QStringList lines;
    };
    QWidget* BuildPage(const std::vector<Group>& groups);
    void Open(QDialog* AppWindows::*window);
    void UpdateEntries();

    MeterProgram& program_;
    AppWindows& windows_;
    std::function<void()> onClose_;
    std::vector<std::pair<QWidget*, QDialog * AppWindows::*>> entries_;  // clickable → window
};

}  // namespace orteva
