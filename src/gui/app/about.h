#pragma once
// The About box: the program's name, purpose, version and a way to write to its authors.

#include <QDialog>
#include <QPushButton>

#include "gui/widgets/link_label.h"

namespace orteva {

class TFAbout : public QDialog {
    Q_OBJECT
  public:
    explicit TFAbout(QWidget* parent = nullptr);

    LinkLabel* Image2;       // the picture; opens a new mail to the authors
    LinkLabel* authorLabel;  // the author line; the same
    QPushButton* sButton1;   // "Закрыть"
};

}  // namespace orteva
