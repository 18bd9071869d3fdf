#pragma once

#include <QString>

// The interface font family, chosen once from the installed families on first use.
// Needs the application object (it asks the font database) and the theme's font mapping.
QString globalDefaultFontFamily();
