#include "globaldefaultfont.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

QString globalDefaultFontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase().families();
        // A family counts as present when it is installed or mapped to an installed one (the
        // substitution table keeps names in lower case).
        const auto available = [&installed](const QString &name) {
            if (installed.contains(name))
                return true;
            const QStringList substitutes = QFont::substitutes(name);
            for (const QString &substitute : substitutes) {
                if (installed.contains(substitute, Qt::CaseInsensitive))
                    return true;
            }
            return false;
        };
        if (available(QStringLiteral("Segoe UI")))
            return QStringLiteral("Segoe UI");
        if (available(QStringLiteral("Calibri")))
            return QStringLiteral("Calibri");
        return QStringLiteral("Arial");
    }();
    return family;
}
