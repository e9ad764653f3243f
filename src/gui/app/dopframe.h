#pragma once
// The frame under the main window's "Разное" item.

#include "gui/app/main_frame.h"

namespace orteva {

class TFrame2 : public LabelFrame {
    Q_OBJECT
  public:
    using LabelFrame::LabelFrame;
};

}  // namespace orteva
