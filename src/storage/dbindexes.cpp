#include "dbindexes.h"

#include "logcategories.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
struct IndexDefinition
{
    const char *name;
    const char *table;
    const char *columns;
    bool sqliteOnly = false;
};

// Names and columns are fixed here; nothing from outside reaches these statements.
const IndexDefinition kIndexes[] = {
    { "aiitems_super_uid", "aiitems", "super_uid" },
    { "aiitems_aiprojects_uid", "aiitems", "aiprojects_uid" },
    { "aiitems_repeat_super_uid", "aiitems", "repeat_super_uid, repeat_dt" },
    { "aiitems_repeat_dt", "aiitems", "repeat_dt" },
    // The date views: one range per date, and the repeating tasks without reading every task.
    { "aiitems_start_dt", "aiitems", "start_dt" },
    { "aiitems_end_dt", "aiitems", "end_dt" },
    { "aiitems_repeat", "aiitems", "repeat" },
    { "aiitemsorting_itemuid", "aiitemsorting", "itemuid" },
    // A row's manual position by its own uid: led by the list, each row's lookup would walk every
    // position kept for that list (a hand-sorted list of thousands loaded in seconds).
    { "aiitemsorting_item_list", "aiitemsorting", "itemuid, aitype, aiprojects_uid" },
    // The library's own order of projects and contexts, read by its key's prefix ("PSORT ...")
    // with LIKE: only an index of LIKE's collation serves it, and without one every task position
    // of every list was read. PostgreSQL has no such collation (and its LIKE keeps case).
    { "aiitemsorting_list_nocase", "aiitemsorting", "aiprojects_uid collate nocase", true },
    { "aiitemcontext_itemuid", "aiitemcontext", "itemuid" },
    { "aiitemcontext_contextuid", "aiitemcontext", "contextuid" },
    { "aiprojectcontext_projectuid", "aiprojectcontext", "projectuid" },
    { "aiprojectcontext_contextuid", "aiprojectcontext", "contextuid" },
    { "aiprojects_super_uid", "aiprojects", "super_uid" },
    { "aicontexts_super_uid", "aicontexts", "super_uid" },
};
}

bool DBIndexes::ensure(QSqlDatabase db)
{
    if (!db.isOpen())
        return false;
    bool ok = true;
    const bool postgres = db.driverName() == QLatin1String("QPSQL");
    for (const IndexDefinition &index : kIndexes) {
        if (index.sqliteOnly && postgres)
            continue;
        const QString sql = QStringLiteral("create index if not exists %1 on %2(%3)")
                                .arg(QLatin1String(index.name), QLatin1String(index.table), QLatin1String(index.columns));
        QSqlQuery query(db);
        if (!query.exec(sql)) {
            qCWarning(lcStorage) << "could not create index" << index.name << query.lastError().text();
            ok = false;
        }
    }
    return ok;
}
