/*
 * Builds the About dialog: the logo and a clickable picture on the left; the name, description
 * lines, version and a clickable author line on the right; a close button below. The picture and
 * the author line share one handler that passes the contact mail address to the desktop. The close
 * button accepts the dialog.
 */
#include "gui/app/about.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/app/main.h"
#include "gui/widgets/pictures.h"

namespace orteva {

TFAbout::TFAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle("О программе Orteva");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    auto* left = new QVBoxLayout;
    auto* logo = new QLabel;
    logo->setPixmap(DrawLogo(96));
    Image2 = new LinkLabel;
    Image2->setPixmap(DrawPicture(Picture::About, 48));
    Image2->setAlignment(Qt::AlignCenter);
    left->addWidget(logo);
    left->addWidget(Image2);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* title = new QLabel("Orteva");
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    // The title is 1.6 times the label's default size; for example, 9 pt becomes 14.4 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);
    right->addWidget(title);
    for (const char* line :
         {"Программа предназначена для чтения ", "параметров теплосчетчика ВЛ-3",
          "а также теплосчетчиков ВЛ-2 и ВЛ-3М", "версия 1.03", "Разработка: команда Orteva"})
        right->addWidget(new QLabel(line));
    authorLabel = new LinkLabel("Написать авторам: orteva@example.org");
    right->addWidget(authorLabel);
    right->addStretch(1);

    auto* panels = new QHBoxLayout;
    panels->addLayout(left);
    panels->addSpacing(12);
    panels->addLayout(right, 1);

    sButton1 = new QPushButton("Закрыть");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(sButton1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // sized to its content

    // Neither click closes the dialog; both only hand kContactMail to the desktop's mail handler.
    const auto writeMail = [] { QDesktopServices::openUrl(kContactMail); };
    connect(Image2, &LinkLabel::clicked, this, writeMail);
    connect(authorLabel, &LinkLabel::clicked, this, writeMail);
    // Closing with this button accepts the dialog; the window's own close button rejects it, and
    // nothing here tells the two apart.
    connect(sButton1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace orteva
