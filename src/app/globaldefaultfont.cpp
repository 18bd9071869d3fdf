/*
 * Picks Segoe UI if installed, else Calibri, else Arial without checking for it, and keeps the
 * first call's answer for the rest of the run.
 */
#include "globaldefaultfont.h"

#include <QFontDatabase>
#include <QStringList>

QString globalDefaultFontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase().families();
        if (installed.contains(QStringLiteral("Segoe UI")))
            return QStringLiteral("Segoe UI");
        if (installed.contains(QStringLiteral("Calibri")))
            return QStringLiteral("Calibri");
        return QStringLiteral("Arial");
    }();
    return family;
}
