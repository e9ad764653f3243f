#pragma once
// The program's pictures, drawn at run time: a rounded badge with a symbol per entry of the
// main window, and the program's logo.

#include <QPixmap>
#include <QString>

namespace orteva {

enum class Picture {
    Configuration,
    CurrentValues,
    Archives,
    Totals,
    Events,
    Link,
    Settings,
    Support,
    About,
    Modem
};

QPixmap DrawPicture(Picture picture, int size);
QPixmap DrawLogo(int size);

}  // namespace orteva
