#pragma once
// The frame under the main window's "Основные " item: labels that open the meter windows.
// TFrame2 (dopframe.h) is its sibling under "Разное".

#include <QFrame>
#include <functional>
#include <vector>

#include "gui/widgets/link_label.h"

namespace orteva {

// One entry of a frame: its caption and what it does (no action: shown disabled).
struct FrameEntry {
    QString caption;
    std::function<void()> action;
};

// A column of clickable labels; shared by both frames of the main window's bar.
class LabelFrame : public QFrame {
    Q_OBJECT
  public:
    LabelFrame(const std::vector<FrameEntry>& entries, QWidget* parent = nullptr);
    std::vector<LinkLabel*> labels;
};

class TMainFrame : public LabelFrame {
    Q_OBJECT
  public:
    using LabelFrame::LabelFrame;
};

}  // namespace orteva
