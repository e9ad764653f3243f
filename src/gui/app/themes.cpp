/*
 * Switches the whole application between the platform's plain look and eleven named looks, each
 * made of the Fusion style, a palette built from eight colours and, for some looks, a style sheet.
 * The first ApplyTheme call takes a snapshot of the style name, palette and sheet the application
 * had, and that snapshot is what "<нет>" or any unknown name puts back. ApplyTheme always removes
 * the application sheet before it changes style, so that style() reports the style itself, and
 * then sets the palette and the sheet in that order. CurrentName keeps the name last applied,
 * which CurrentThemeName reads back.
 */
#include "gui/app/themes.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <array>

#include "core/settings/program_settings.h"

namespace orteva {
namespace {

// The colours that make a look; the rest of the palette is derived from them.
struct ThemeLook {
    const char* name;
    QRgb window;
    QRgb windowText;
    QRgb base;
    QRgb text;
    QRgb button;
    QRgb buttonText;
    QRgb highlight;
    QRgb highlightedText;
    const char* styleSheet;  // empty when the palette carries the whole look
};

// Each sheet is used only by the kLooks entries that name it, on top of that look's palette.
// Widget classes a sheet does not name keep the palette colours.
const char kBrushedMetal[] =
    "QDialog, QMainWindow { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #e2e2e2, stop:0.5 #c4c4c4, stop:1 #a8a8a8); }";

const char kAquaButtons[] =
    "QPushButton { border: 1px solid #6f7d94; border-radius: 9px; padding: 3px 14px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #dfe8f6,"
    " stop:1 #a9c1e6); }"
    "QPushButton:pressed { background: #7ea4dc; }";

const char kOfficeBlueTitles[] =
    "QGroupBox { color: #15428b; }"
    "QDialog, QMainWindow { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #e3efff, stop:1 #afd2ff); }";

const char kGlassWindows[] =
    "QDialog, QMainWindow { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #ffffff, stop:0.45 #eef3fa, stop:0.55 #dbe6f4, stop:1 #cfdcee); }";

const char kPinstripe[] =
    "QDialog, QMainWindow { background: qlineargradient(spread:repeat, x1:0, y1:0, x2:6, y2:0,"
    " stop:0 #c5ccd4, stop:0.5 #c5ccd4, stop:0.51 #cbd2d9, stop:1 #cbd2d9); }"
    "QPushButton { border: 1px solid #4a5e7a; border-radius: 8px; padding: 3px 14px;"
    " color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8aa4c8,"
    " stop:0.5 #5f7fae, stop:0.51 #4d6fa3, stop:1 #3f6399); }"
    "QPushButton:pressed { background: #2c4b7a; }"
    "QPushButton:disabled { color: #c0c8d4; background: #8796aa; }";

// In the order of the theme list, without "<нет>".
const std::array<ThemeLook, 11> kLooks = {{
    {"MacMetal", 0xc4c4c4, 0x202020, 0xf4f4f4, 0x101010, 0xd6d6d6, 0x202020, 0x6b7c99, 0xffffff,
     kBrushedMetal},
    {"MacOS", 0xececec, 0x1a1a1a, 0xffffff, 0x000000, 0xf6f6f6, 0x1a1a1a, 0x3875d7, 0xffffff,
     kAquaButtons},
    {"MacOS2", 0xe0e0e0, 0x2b2b2b, 0xfafafa, 0x1e1e1e, 0xe9e9e9, 0x2b2b2b, 0x7f8c9d, 0xffffff, ""},
    {"Office2003", 0xd5e4f7, 0x0b2b5c, 0xffffff, 0x000000, 0xc3daf9, 0x0b2b5c, 0xffc36b, 0x000000,
     ""},
    {"Office2007 Black", 0x4d4d4d, 0xf0f0f0, 0xf5f5f5, 0x111111, 0x6a6a6a, 0xffffff, 0xf8ce6e,
     0x000000, ""},
    {"Office2007 Blue", 0xbfdbff, 0x15428b, 0xffffff, 0x000000, 0xd7e6f9, 0x15428b, 0xffd55a,
     0x000000, kOfficeBlueTitles},
    {"Office2010 Blue", 0xcfddee, 0x1e395b, 0xffffff, 0x000000, 0xe6eef8, 0x1e395b, 0xfce38e,
     0x000000, ""},
    {"Vista", 0xe9eef6, 0x1b1b1b, 0xffffff, 0x000000, 0xe5f1fb, 0x1b1b1b, 0x3399ff, 0xffffff,
     kGlassWindows},
    {"XPLuna", 0xece9d8, 0x000000, 0xffffff, 0x000000, 0xf4f3ee, 0x000000, 0x316ac5, 0xffffff, ""},
    {"XPSilver", 0xe0dfe3, 0x000000, 0xffffff, 0x000000, 0xf3f3f7, 0x000000, 0x7e7e9a, 0xffffff,
     ""},
    {"iOS4", 0xc5ccd4, 0x1f2a3a, 0xffffff, 0x000000, 0xdfe5ec, 0x1f2a3a, 0x2f7ce2, 0xffffff,
     kPinstripe},
}};

// The application's look before any theme was applied.
struct PlainLook {
    // Read with any sheet removed, so ApplyTheme can compare it with style()->name() after it has
    // removed the sheet too.
    QString styleName;
    QPalette palette;
    QString styleSheet;
};

// The style's own name; an application style sheet hides it behind a wrapping style.
QString BaseStyleName() {
    const QString sheet = qApp->styleSheet();
    if (sheet.isEmpty()) return QApplication::style()->name();
    // Removing the sheet for a moment is how the name of the style under the wrapper is read. The
    // same sheet is then set back, so callers see no change.
    qApp->setStyleSheet(QString());
    const QString name = QApplication::style()->name();
    qApp->setStyleSheet(sheet);
    return name;
}

PlainLook& Plain() {
    // A function-local static is initialised once, on the first call, which is the first
    // ApplyTheme. It therefore holds the look from before any change, and later calls return that
    // same record.
    static PlainLook plain{BaseStyleName(), QApplication::palette(), qApp->styleSheet()};
    return plain;
}

std::string& CurrentName() {
    // Starts at NoThemeName, so CurrentThemeName gives the plain look's name before any theme is
    // applied.
    static std::string name = NoThemeName;
    return name;
}

// An exact comparison against the eleven names. Any name not in kLooks, NoThemeName among them,
// gives nullptr.
const ThemeLook* FindLook(const std::string& name) {
    for (const ThemeLook& look : kLooks)
        if (name == look.name) return &look;
    return nullptr;
}

// Averages each channel with integer division, and the result is opaque. For example, MacMetal's
// windowText 0x20 and window 0xc4 give (32 + 196) / 2 = 114, so its disabled window text is
// 0x727272.
QColor Blend(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QPalette PaletteOf(const ThemeLook& look) {
    const QColor window(look.window), windowText(look.windowText), base(look.base), text(look.text),
        button(look.button), buttonText(look.buttonText), highlight(look.highlight),
        highlightedText(look.highlightedText);
    QPalette palette(button, window);  // light, mid, dark and shadow follow the button
    // Only the Active and Inactive groups get the eight colours here. The Disabled group keeps the
    // colours the constructor derived, except the five roles set below.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, windowText);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, Blend(base, window));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, buttonText);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedText);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, Blend(text, base));
    }
    // Disabled texts fade towards their background, so they read as disabled on any look.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Blend(windowText, window));
    palette.setColor(QPalette::Disabled, QPalette::Text, Blend(text, base));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Blend(buttonText, button));
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, Blend(highlight, window));
    return palette;
}

void SetStyleByName(const QString& name) {
    // A style with the same name in any letter case is kept, so applying the same kind of look
    // again does not replace the style object.
    if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(name);
}

}  // namespace

void ApplyTheme(const std::string& name) {
    const PlainLook& plain = Plain();  // remembered before the first change
    const ThemeLook* look = FindLook(name);
    // Without a sheet, style() is the style itself rather than the sheet's wrapper.
    qApp->setStyleSheet(QString());
    // An unknown name or NoThemeName restores the snapshot in the same order: style, then palette,
    // then sheet.
    if (!look) {
        SetStyleByName(plain.styleName);
        QApplication::setPalette(plain.palette);
        qApp->setStyleSheet(plain.styleSheet);
        CurrentName() = NoThemeName;
        return;
    }
    // Every named look uses Fusion, which paints with the palette colours. The palette built from
    // the eight colours therefore decides most of the look.
    SetStyleByName(QStringLiteral("Fusion"));
    QApplication::setPalette(PaletteOf(*look));
    qApp->setStyleSheet(QString::fromUtf8(look->styleSheet));
    // Stores the spelling from kLooks, which is identical to the argument because FindLook
    // compares exactly.
    CurrentName() = look->name;
}

std::string CurrentThemeName() { return CurrentName(); }

}  // namespace orteva
