/*
 * Mirrors a core gauge model into a progress bar that starts hidden: the model's change callback
 * copies the range, position and visibility and repaints the given window, and the destructor
 * clears that callback.
 */
#include "gui/widgets/gauge_bar.h"

namespace orteva {

GaugeBar::GaugeBar(GaugeModel& gauge, QWidget* window) : gauge_(gauge), window_(window) {
    setSizeGripEnabled(false);
    progress = new QProgressBar;
    progress->setFormat("%p%");
    progress->hide();
    addWidget(progress, 1);
    gauge_.onChanged = [this] { Show(); };
}

GaugeBar::~GaugeBar() { gauge_.onChanged = nullptr; }

void GaugeBar::Show() {
    progress->setRange(gauge_.Minimum(), gauge_.Maximum());
    progress->setValue(gauge_.Position());
    progress->setVisible(gauge_.Visible());
    window_->repaint();
}

}  // namespace orteva
