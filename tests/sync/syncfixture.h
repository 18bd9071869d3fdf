#pragma once

// What the WiFi sync tests share: a database holding only a case's own rows, and a sync document
// read back with Qt's DOM parser (not the program's reader), its INSERT_UPDATE values decoded.

#include "testdatabase.h"

#include <QByteArray>
#include <QDomDocument>
#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>

namespace SyncFixture {

using Record = QMap<QString, QString>;

struct ReadDocument
{
    bool ok = false;
    QStringList order;                     // "SECTION/element" of every table element, in order
    QMap<QString, QVector<Record>> records; // by "SECTION/element"

    QVector<Record> of(const QString &key) const { return records.value(key); }
    // The uids of a section's records, in order.
    QStringList uids(const QString &key) const
    {
        QStringList list;
        for (const Record &record : records.value(key))
            list << record.value(QStringLiteral("uid"));
        return list;
    }
};

inline ReadDocument read(const QByteArray &text)
{
    ReadDocument document;
    QDomDocument dom;
    if (!dom.setContent(text) || dom.documentElement().tagName() != QLatin1String("SYNC"))
        return document;
    document.ok = true;
    for (QDomElement section = dom.documentElement().firstChildElement(); !section.isNull();
         section = section.nextSiblingElement()) {
        const bool encoded = section.tagName() == QLatin1String("INSERT_UPDATE");
        for (QDomElement table = section.firstChildElement(); !table.isNull(); table = table.nextSiblingElement()) {
            const QString key = section.tagName() + QLatin1Char('/') + table.tagName();
            document.order << key;
            QVector<Record> &records = document.records[key];
            for (QDomElement row = table.firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
                Record record;
                const QDomNamedNodeMap attributes = row.attributes();
                for (int i = 0; i < attributes.count(); ++i) {
                    const QDomAttr attribute = attributes.item(i).toAttr();
                    record.insert(attribute.name(), encoded ? QString::fromUtf8(QByteArray::fromBase64(
                                                                  attribute.value().toLatin1()))
                                                            : attribute.value());
                }
                records << record;
            }
        }
    }
    return document;
}

// Leaves the tables of the sync, the change log and the sync book empty (a new database has fixed
// projects).
inline void clearSyncedTables()
{
    for (const char *table : { "aicontexts", "aiprojects", "aiitems", "aiprojectcontext", "aiitemcontext",
                               "aiitemprogress", "aiattachments", "aisynclog", "aisync" })
        TestDatabase::run(QStringLiteral("delete from ") + QLatin1String(table));
}

inline void logChange(const QString &type, const QString &table, const QString &uid, const QString &dts)
{
    TestDatabase::run(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"),
                      { type, table, uid, dts });
}

inline void recordSync(const QString &partner, const QString &lastsync)
{
    TestDatabase::run(QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, 'YES')"),
                      { partner, lastsync });
}

// "uid|name|review_dt|comment" of every task, by uid; NULL shows as "<null>".
inline QStringList tasks()
{
    QStringList rows;
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select uid, name, review_dt, comment from aiitems order by uid"));
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < 4; ++i)
            values << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

}
