#pragma once
// A window's status bar whose whole area is the progress gauge of a core read: shown while
// the read runs, as a percentage, repainting the window at every step.

#include <QProgressBar>
#include <QStatusBar>

#include "core/ui/view_models.h"

namespace orteva {

class GaugeBar : public QStatusBar {
    Q_OBJECT
  public:
    // `window` is repainted at each step, so that a read in progress shows.
    GaugeBar(GaugeModel& gauge, QWidget* window);
    ~GaugeBar() override;

    QProgressBar* progress;

  private:
    void Show();

    GaugeModel& gauge_;
    QWidget* window_;
};

}  // namespace orteva
