#include "cloudactivityquery.h"

#include "logcategories.h"
#include "xadbhelper.h"

#include <QSqlQuery>

QVector<CloudActivityQuery::Row> CloudActivityQuery::recentTaskChanges(QSqlDatabase db, int limit, bool *ok)
{
    QVector<Row> rows;
    // "limit n" as both databases take it; the name of a task whose uid appears twice is the
    // first one found, where PostgreSQL would refuse a subquery of several rows. The log is read
    // newest first along the time's index up to the limit, not every task row of it and sorted.
    const QString sql = QStringLiteral(
        "select ais.uid, ais.changetype, ais.tablename, ais.dts, "
        "(select tt.name from aiitems tt where tt.uid = ais.uid limit 1) "
        "from aisynclog ais where ") + XADBHelper::unindexedText(QStringLiteral("ais.tablename"))
        + QStringLiteral(" = ? order by ais.dts desc, ais.id desc limit ?");
    const bool read = XADBHelper::runOnDatabase(db, sql, { QStringLiteral("aiitems"), limit }, [&rows](QSqlQuery &query) {
        while (query.next()) {
            rows.append({ query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toString(), query.value(4).toString() });
        }
    });
    if (!read) {
        qCWarning(lcSync) << "task activity could not be read";
        rows.clear();
    }
    if (ok)
        *ok = read;
    return rows;
}
