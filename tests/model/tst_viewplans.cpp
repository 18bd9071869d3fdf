#include "actionmodelfixture.h"
#include "logcapture.h"
#include "projectlistmodel.h"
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
    // A value given for every parameter plans as the statement runs with it (a LIKE pattern's
    // prefix, for one); the others plan as any value would.
    static QStringList planOf(const QString &sql, const QVariant &everyValue = QVariant())
    {
        QSqlQuery query(TestDatabase::master());
        if (!query.prepare(QStringLiteral("explain query plan ") + sql))
            return { QStringLiteral("not planned: ") + query.lastError().text() };
        for (int i = 0; i < sql.count(QLatin1Char('?')); ++i)
            query.bindValue(i, everyValue);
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

    void libraryOrderReadThroughItsKey_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("projects") << int(ProjectListModel::ProjectsModel) << "PSORT";
        QTest::newRow("contexts") << int(ProjectListModel::ContextsModel) << "CSORT";
    }

    // The library's own order of projects and contexts shares its table with every task's place in
    // its list: its list load, its reorder and its removal find its rows by their key, not by
    // reading every row of the table.
    void libraryOrderReadThroughItsKey()
    {
        QFETCH(int, modelType);
        QFETCH(QString, keyword);
        QStringList statements;
        {
            LogCapture log;
            ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 3, modelType);
            const QStringList order { QStringLiteral("P1"), QStringLiteral("P2") };
            QVERIFY(modelType == ProjectListModel::ProjectsModel ? model.rewriteProjectSortOrder(order)
                                                                 : model.rewriteContextSortOrder(order));
            if (modelType == ProjectListModel::ProjectsModel)
                model.removeProjectSortOrder();
            else
                model.removeContextSortOrder();
            for (const QString &line : qAsConst(log.lines)) {
                if (line.startsWith(QLatin1String("SQL: select")) && line.contains(QLatin1String("from aiitemsorting")))
                    statements << line.mid(5);
            }
        }
        QCOMPARE(statements.size(), 3);
        for (const QString &sql : qAsConst(statements)) {
            const QString plan = planOf(sql, QString(keyword + QStringLiteral(" %"))).join(QLatin1String(" | "));
            QVERIFY2(plan.contains(QLatin1String("INDEX aiitemsorting_list_nocase ")) && !plan.contains(QLatin1String("SCAN aiitemsorting")),
                     qPrintable(plan + QStringLiteral("\n") + sql));
        }
    }
};

PLUMDECK_TEST_MAIN(TestViewPlans)
#include "tst_viewplans.moc"
