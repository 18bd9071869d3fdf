/*
 * Chooses the UI scale factor from the manual setting or else from the primary screen's dpi, with
 * 96 assumed when there is no screen.
 */
#include "uiscalefactor.h"

#include "uiscalesetting.h"

#include <QGuiApplication>
#include <QScreen>

double uiScaleFactorFor(int source, int index, qreal logicalDpi)
{
    if (source == 1) {
        static const double manual[] = { 1.0, 1.5, 2.0, 3.0, 4.0 };
        if (index >= 0 && index < int(sizeof(manual) / sizeof(manual[0])))
            return manual[index];
    }
    // The limits are exclusive: 148 dpi still gives 1.5, 149 gives 2.0.
    if (logicalDpi > 248)
        return 3.0;
    if (logicalDpi > 148)
        return 2.0;
    if (logicalDpi > 100)
        return 1.5;
    return 1.0;
}

double uiScaleFactor()
{
    const int source = UiScaleSetting::source();
    const int index = UiScaleSetting::index();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return uiScaleFactorFor(source, index, dpi);
}

int scaledPixels(double factor, double base)
{
    // 1.5 × 21 = 31.5 becomes 31.
    return int(factor * base);
}
