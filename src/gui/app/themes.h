#pragma once
// The program's named looks. "<нет>" is the plain look of the platform; every other name of
// the theme list is the Fusion style with a palette (and a style sheet where the palette
// alone cannot carry the look) of its own.

#include <string>

namespace orteva {

// Applies a look to the whole application. "<нет>", and any name without a look of its own,
// give back the style, palette and style sheet the application had before the first call.
void ApplyTheme(const std::string& name);

// The name of the look in use: one of the theme list, "<нет>" for the plain look.
std::string CurrentThemeName();

}  // namespace orteva
