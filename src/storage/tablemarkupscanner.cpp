/*
 * Answers from fixed lists whether a tag name belongs to a table; names must already be in lower
 * case, as next() delivers them, because the comparison is exact.
 */
#include "tablemarkupscanner.h"

#include <QSet>

bool TableMarkupScanner::isCellTag(const QString &name)
{
    return name == QLatin1String("td") || name == QLatin1String("th");
}

bool TableMarkupScanner::isTableTag(const QString &name)
{
    static const QSet<QString> names { QStringLiteral("table"), QStringLiteral("tr"),      QStringLiteral("td"),
                                       QStringLiteral("th"),    QStringLiteral("thead"),   QStringLiteral("tbody"),
                                       QStringLiteral("tfoot"), QStringLiteral("caption"), QStringLiteral("col"),
                                       QStringLiteral("colgroup") };
    return names.contains(name);
}
