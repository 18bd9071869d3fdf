#include "actionmodelfixture.h"
#include "logcapture.h"
#include "testenvironment.h"

#include <QRegularExpression>

using namespace Fixture;

// What SQLite makes of every statement a view runs (its load and its count) on a file that was
// never analysed, as a user's file is: the rows come through the index that narrows the view, and no
// statement walks an index of a column that nearly every row shares (deleted_flag, completed_dt).
class TestViewPlans : public QObject
{
    Q_OBJECT

    // The plan lines of a statement; unbound parameters plan as any value would.
    static QStringList planOf(const QString &sql)
    {
        QSqlQuery query(TestDatabase::master());
        if (!query.prepare(QStringLiteral("explain query plan ") + sql))
            return { QStringLiteral("not planned: ") + query.lastError().text() };
        for (int i = 0; i < sql.count(QLatin1Char('?')); ++i)
            query.bindValue(i, QVariant());
        if (!query.exec())
            return { QStringLiteral("not planned: ") + query.lastError().text() };
        QStringList details;
        while (query.next())
            details << query.value(3).toString();
        return details;
    }

    static QStringList statementsOfView(const ModelParams &s)
    {
        LogCapture log;
        auto model = makeModel(s);
        countFor(*model, s);
        QStringList statements;
        for (const QString &line : qAsConst(log.lines)) {
            if (line.startsWith(QLatin1String("SQL: select")) || line.startsWith(QLatin1String("SQL: with")))
                statements << line.mid(5);
        }
        return statements;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        buildProjectFixture();
        QCOMPARE(TestDatabase::count("sqlite_master", "name like 'sqlite_stat%'"), 0);
    }

    void viewsUseTheirIndex_data()
    {
        QTest::addColumn<int>("which");
        const auto cases = planViewCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }

    void viewsUseTheirIndex()
    {
        QFETCH(int, which);
        const PlanCase c = planViewCases().at(which);
        const QStringList statements = statementsOfView(c.viewParams);
        QVERIFY(!statements.isEmpty());
        // Looking up live or open rows by index reads most of the table.
        static const QRegularExpression broadIndex(
            QStringLiteral("INDEX (\\w+_deleted_flag|aiitems_completed_dt) \\((deleted_flag|completed_dt)="));
        static const QRegularExpression scanOfTasks(QStringLiteral("^SCAN (ai|aiitems)( |$)"));
        bool indexUsed = c.index.isEmpty();
        for (const QString &sql : statements) {
            const QStringList plan = planOf(sql);
            const QString text = plan.join(QLatin1String(" | "));
            QVERIFY2(!text.startsWith(QLatin1String("not planned")), qPrintable(text + QStringLiteral("\n") + sql));
            const QRegularExpressionMatch broad = broadIndex.match(text);
            QVERIFY2(!broad.hasMatch() || broad.captured(1) == c.index, qPrintable(text + QStringLiteral("\n") + sql));
            if (!c.index.isEmpty() && sql.contains(QLatin1String("aiitems"))) {
                for (const QString &line : plan)
                    QVERIFY2(!scanOfTasks.match(line).hasMatch(), qPrintable(text + QStringLiteral("\n") + sql));
            }
            if (text.contains(QStringLiteral("INDEX ") + c.index + QLatin1Char(' ')))
                indexUsed = true;
            // A row's manual position is found by the row's uid, not among every position of its list.
            for (const QString &line : plan) {
                if (line.contains(QLatin1String(" aso ")))
                    QVERIFY2(line.contains(QLatin1String("(itemuid=?")), qPrintable(text + QStringLiteral("\n") + sql));
            }
        }
        QVERIFY2(indexUsed, qPrintable(statements.join(QLatin1Char('\n'))));
    }

    // The inspector's assignment rows of one task or project, each type asked apart: they come
    // through the owner's index, not through the type's, which holds that type's assignments of
    // the whole library.
    void assignmentsComeThroughTheirOwner_data()
    {
        QTest::addColumn<bool>("task");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("index");
        for (const char *type : { "R", "I", "", "ALL" }) {
            QTest::addRow("task, type '%s'", type) << true << type << "aiitemcontext_itemuid";
            QTest::addRow("project, type '%s'", type) << false << type << "aiprojectcontext_projectuid";
        }
    }

    void assignmentsComeThroughTheirOwner()
    {
        QFETCH(bool, task);
        QFETCH(QString, type);
        QFETCH(QString, index);
        auto model = makeModel(viewParams("P1"));
        QStringList statements;
        {
            LogCapture log;
            if (task)
                model->getContextRACIUIDListForItemUID(QStringLiteral("t1"), type);
            else
                model->getContextRACIUIDListForProjectUID(QStringLiteral("P1"), type);
            for (const QString &line : qAsConst(log.lines)) {
                if (line.startsWith(QLatin1String("SQL: select")))
                    statements << line.mid(5);
            }
        }
        QCOMPARE(statements.size(), 1);
        const QString plan = planOf(statements.constFirst()).join(QLatin1String(" | "));
        QVERIFY2(plan.contains(QStringLiteral("INDEX ") + index + QLatin1Char(' ')), qPrintable(plan));
    }
};

PLUMDECK_TEST_MAIN(TestViewPlans)
#include "tst_viewplans.moc"
