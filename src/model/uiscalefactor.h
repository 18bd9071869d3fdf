#pragma once

#include <QtGlobal>

// The UI scale factor: every size of the program is a base size times this factor. The settings
// are read once (UiScaleSetting; their writer has them read again after a change) and the primary
// screen on each call, so a change applies to the windows built afterwards.
double uiScaleFactor();

// The rule behind it: source 1 picks the factor by index (0..4); otherwise, and for any other
// index, the screen's logical dots per inch decide.
double uiScaleFactorFor(int source, int index, qreal logicalDpi);

// factor × base, truncated to an integer (window geometry, pixel sizes).
int scaledPixels(double factor, double base);
