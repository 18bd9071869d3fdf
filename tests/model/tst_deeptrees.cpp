// Chains of 100 000 rows, each below the one before, as an imported file or a sync partner can
// leave them: every walk over tasks, projects and contexts gets through in tree order, and the
// models that hold such trees build and free them.
#include "actionmodel.h"
#include "actionmodelfixture.h"
#include "contextmodel.h"
#include "projectlistmodel.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSqlQuery>

namespace {
// Rows per chain. They are numbered from 0, so the deepest uid ends in 99999, and the expected
// counts below derive from this value.
constexpr int kDepth = 100000;

QString chainUID(const QString &prefix, int i)
{
    return prefix + QString::number(i);
}

// The statement must bind uid, name and parent uid, in that order. top is the parent of row 0:
// empty for a root, or "P" to hang the chain on that project.
bool insertChain(const QString &sql, const QString &prefix, const QString &top)
{
    return Fixture::insertChain(sql, prefix, top, kDepth);
}

// The chain's uids after the first, in order.
QStringList chainBelowTop(const QString &prefix)
{
    QStringList list;
    // Starts at 1 because the sub-item lists leave out the uid they are asked about. Tests whose
    // list includes the top put "t0" in front themselves.
    for (int i = 1; i < kDepth; ++i)
        list << chainUID(prefix, i);
    return list;
}

// The length of the first-child path below parent.
int firstChildDepth(const QAbstractItemModel &model, QModelIndex parent = QModelIndex())
{
    int depth = 0;
    // A loop rather than recursion, so the helper itself needs no stack per level. It follows row
    // 0 only, so siblings go unnoticed; an empty model gives 0.
    while (model.rowCount(parent) > 0) {
        parent = model.index(0, 0, parent);
        ++depth;
    }
    return depth;
}
}

class TestDeepTrees : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function, so no chain or setting carries over from one test to the
        // next.
        QSettings().clear();
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("deep")).isEmpty());
    }

    void cleanup() { TestDatabase::closeMaster(); }

    void taskChain()
    {
        Fixture::project("P", "Deep project");
        // Each row has duration 1 and names P directly, so the sum over t0 and everything below it
        // must equal kDepth.
        QVERIFY(insertChain("insert into aiitems (uid, name, super_uid, aiprojects_uid, duration) values (?, ?, ?, 'P', 1)",
                            "t", QString()));
        const QStringList below = chainBelowTop("t");

        auto model = Fixture::makeModel(Fixture::viewParams("P"));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(firstChildDepth(*model), kDepth);
        QCOMPARE(model->getSubtasksUIDListForTaskUID("t0", QString()), below);
        QCOMPARE(model->getNodeUIDListForModel(), QStringList("t0") + below);
        QCOMPARE(model->getProjectsUIDListForModel(), QStringList("P"));
        QCOMPARE(model->getNotificationListForModel().size(), kDepth);
        QCOMPARE(model->sumDurationForIndex(model->index(0, 0)), kDepth);
        QCOMPARE(ProjectListModel::getTasksUIDListForProjectUID("P").size(), kDepth);
    }

    // Tasks filed under tasks (aiprojects_uid naming a task) are listed through the whole chain.
    void tasksFiledUnderTasks()
    {
        Fixture::project("P", "Deep project");
        // Only t0 names P here; t1 names t0, t2 names t1, and so on. A lookup of direct members of
        // P would find a single task.
        QVERIFY(insertChain("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)", "t", "P"));
        QCOMPARE(ProjectListModel::getTasksUIDListForProjectUID("P"), QStringList("t0") + chainBelowTop("t"));
    }

    void projectChain()
    {
        QVERIFY(insertChain("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)", "p", QString()));
        const QString deepest = chainUID("p", kDepth - 1);
        Fixture::task("deep task", deepest);

        QCOMPARE(ProjectListModel::getSubprojectUIDListForProjectUID("p0"), chainBelowTop("p"));

        ProjectListModel library(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectsModel);
        // Rows the library shows besides the projects. They come after the chain, so project i
        // sits at row i, and they remain when the tree is collapsed.
        const int fixedRows = 3;
        QCOMPARE(library.rowCount(), kDepth + fixedRows);
        // The list is flat and nesting shows only in LevelRole: p0 is at level 0, p99999 at row
        // and level 99999.
        const QModelIndex last = library.index(kDepth - 1, 0);
        QCOMPARE(last.data(ProjectListModel::UIDRole).toString(), deepest);
        QCOMPARE(last.data(ProjectListModel::LevelRole).toInt(), kDepth - 1);
        library.recountItemsForAllProjects();
        // The index is fetched anew, since a QModelIndex is not meant to be kept across model
        // changes.
        QCOMPARE(library.index(kDepth - 1, 0).data(ProjectListModel::CountRole).toString(), QStringLiteral("1"));
        library.projectTreeCollapseAll();
        QCOMPARE(library.rowCount(), 1 + fixedRows);

        // Sub-projects shown in place: one section inside the other, the task in the innermost.
        Fixture::ModelParams inPlace = Fixture::viewParams("p0");
        inPlace.inPlace = 1;
        auto model = Fixture::makeModel(inPlace);
        // p0 is the view itself and gets no section: p1 to p99999 make 99999 levels, and the task
        // adds the last one.
        QCOMPARE(firstChildDepth(*model), kDepth);
        QCOMPARE(model->getNodeUIDListForModel().last(), QStringLiteral("deep task"));
    }

    void contextChain()
    {
        QVERIFY(insertChain("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)", "c", QString()));
        const QString deepest = chainUID("c", kDepth - 1);
        // The task is filed outside the chain and tied to it only by its assignment to the deepest
        // context.
        Fixture::task("deep task", "GLOBAL INBOX");
        Fixture::assign("deep task", deepest);

        ContextModel picker(TestDatabase::master(), "deep task", QString());
        QCOMPARE(picker.rowCount(), kDepth);
        QCOMPARE(picker.index(kDepth - 1, 0).data(ContextModel::LevelRole).toInt(), kDepth - 1);

        ProjectListModel library(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ContextsModel);
        // Unlike the projects library, this one has no fixed rows, so collapsing leaves c0 alone.
        QCOMPARE(library.rowCount(), kDepth);
        QCOMPARE(library.getSubcontextUIDListForContextUID("c0"), chainBelowTop("c"));
        library.contextTreeCollapseAll();
        QCOMPARE(library.rowCount(), 1);

        Fixture::ModelParams inPlace = Fixture::viewParams("c0", ActionModel::LoadByContextUID);
        inPlace.inPlace = 2;
        auto model = Fixture::makeModel(inPlace);
        // Same count as for projects: 99999 sections below c0, plus the task.
        QCOMPARE(firstChildDepth(*model), kDepth);
        QCOMPARE(model->getNodeUIDListForModel().last(), QStringLiteral("deep task"));
    }
};

PLUMDECK_TEST_MAIN(TestDeepTrees)
#include "tst_deeptrees.moc"
