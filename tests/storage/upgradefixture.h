#pragma once

#include "dbhandler.h"
#include "fakedialogroot.h"
#include "schemadefinition.h"
#include "testdatabase.h"
#include "userprompt.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtTest>

// Databases that older programs, other tools or an interrupted upgrade left between layouts, opened
// again. The same rows run on SQLite and on PostgreSQL: each test opens a fresh database first.
namespace UpgradeFixture {

inline void addRows()
{
    QTest::addColumn<QStringList>("setup");   // run on the fresh database before it is opened again
    QTest::addColumn<QString>("version");     // the schema version afterwards
    QTest::addColumn<bool>("told");           // the user hears that the database is not fully upgraded

    const QString version = QStringLiteral("update aiconfig set value='%1' where ckey='database.tables.version'");
    // Version 4 whose sort table has the type column already, in lower case and with its index, but
    // not the two date columns that come with it.
    QTest::newRow("lower-case column at version 4")
        << QStringList { "drop index aiitemsorting_manualOrder", "drop index aiitemsorting_aitype", "drop index aiitemsorting_item_list",
                         "drop index aiitemsorting_AI_FROM", "drop index aiitemsorting_AI_TILL",
                         "alter table aiitemsorting drop column AITYPE",
                         "alter table aiitemsorting drop column AI_FROM", "alter table aiitemsorting drop column AI_TILL",
                         "alter table aiitemsorting add column aitype char(1) default 'P'",
                         "create index aiitemsorting_aitype on aiitemsorting(aitype)",
                         "create index aiitemsorting_manualOrder on aiitemsorting(aiprojects_uid, super_uid, uid)",
                         "insert into aiitemsorting (uid, itemuid, sorting, aitype) values ('s1', 'i1', 1, 'C')",
                         version.arg(4) }
        << "7" << false;
    // The date repair of version 2 runs into a unique index: the step cannot finish.
    QTest::newRow("failing step")
        << QStringList { "insert into aiitems (uid, name, review_dt) values ('t1', 'Offset', '2013-05-01 10:00:00 +0200')",
                         "insert into aiitems (uid, name, review_dt) values ('t2', 'UTC', '2013-05-01 08:00:00 +0000')",
                         "create unique index refuse_review on aiitems(review_dt)", version.arg(1) }
        << "1" << true;
    QTest::newRow("version that is no number") << QStringList { version.arg("x") } << "7" << false;
    QTest::newRow("newer version") << QStringList { "insert into aiitems (uid, name) values ('t1', 'Kept')", version.arg(9) }
                                   << "9" << false;
}

inline QStringList rowsOf(const QString &sql)
{
    QStringList rows;
    QSqlQuery query(TestDatabase::master());
    if (!query.exec(sql))
        return { QStringLiteral("failed: ") + sql };
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// What must come through any opening unchanged: the number of rows of every table, the stored
// dates of the tasks and the sort rows' types.
inline QStringList snapshot()
{
    QStringList rows;
    for (const TableDefinition &table : SchemaDefinition::tables())
        rows << table.name + QLatin1Char('=') + rowsOf(QStringLiteral("select count(*) from ") + table.name).join(QString());
    return rows + rowsOf(QStringLiteral("select uid, review_dt from aiitems order by uid"))
        + rowsOf(QStringLiteral("select uid, aitype from aiitemsorting order by uid"));
}

// Runs the row on the open fresh database "MASTER".
inline void run()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, version);
    QFETCH(bool, told);
    for (const QString &statement : setup) {
        QSqlQuery query(TestDatabase::master());
        QVERIFY2(query.exec(statement), qPrintable(statement + QStringLiteral(": ") + query.lastError().text()));
    }
    const QStringList before = snapshot();

    FakeDialogRoot root;
    root.install();
    // A second opening in the same run tells nothing more.
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(DBHandler().getConfigValue(TestDatabase::master(), QStringLiteral("database.tables.version")), version);
        QCOMPARE(snapshot(), before);
    }
    root.uninstall();
    QStringList dialogs;
    for (const FakeDialogRoot::Shown &shown : qAsConst(root.shown))
        dialogs << shown.title;
    QStringList expected = told ? QStringList { "Database Not Fully Upgraded" } : QStringList();
    // A newer program's library is opened read-only, and the user told so.
    if (version.toInt() > DBHandler::currentSchemaVersion)
        expected = QStringList { "Database Opened Read-Only" };
    QCOMPARE(dialogs, expected);

    if (version == QLatin1String("7")) {
        DBHandler handler;
        for (const TableDefinition &table : SchemaDefinition::tables()) {
            for (const QString &column : table.columns.split(QStringLiteral(", "))) {
                const QString name = column.section(QLatin1Char(' '), 0, 0);
                QVERIFY2(handler.columnExists(TestDatabase::master(), table.name, name), qPrintable(table.name + '.' + name));
            }
        }
    }
}

}
