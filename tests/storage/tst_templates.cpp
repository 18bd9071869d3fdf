/*
 * Exercises the export of a project tree into a template database file and its import back into
 * the master database, along with the included templates, template folders and template text
 * files. Most tests fill the master with a sample, export "pTop", open a fresh master and import
 * the file there, then compare rows, change log and sync queue. Before each test function and data
 * row, init() clears the settings and opens a fresh master, so tests share only the folders made
 * in initTestCase() and the files left in them. Failure tests compare row counts taken before and
 * after the refused call. One further function writes the included templates themselves when an
 * environment variable names the output folder.
 */
#include "dbhandler.h"
#include "fakedialogroot.h"
#include "includedtemplatecontent.h"
#include "refusedread.h"
#include "templatefixture.h"
#include "templatemodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

using namespace TemplateFixture;

namespace {
// A second connection on a file, for looking into templates.
class FileDatabase
{
public:
    // Each instance gets its own connection name from the counter, CHECK1, CHECK2 and so on, so
    // several can be open at once without replacing one another in Qt's connection registry. The
    // result of open() is not kept; a file that could not be opened shows up as failing queries
    // later.
    explicit FileDatabase(const QString &path)
        : m_name(QStringLiteral("CHECK%1").arg(++s_counter))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // The connection is closed through a temporary handle that is gone before removeDatabase()
    // runs, because Qt warns and breaks queries when a connection is removed while in use. Callers
    // that hold a QSqlQuery on db() therefore declare it after the FileDatabase, so that it is
    // destroyed first.
    ~FileDatabase()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Passing false keeps the lookup from reopening the connection as a side effect.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Returns the first column of each row in query order. NULL is turned into the visible text
    // <NULL>, so a test can tell it from empty text. A query that fails gives an empty list, the
    // same as one without rows.
    QStringList column(const QString &sql) const
    {
        QStringList values;
        QSqlQuery query(db());
        if (query.exec(sql)) {
            while (query.next())
                values << (query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString());
        }
        return values;
    }
    // First row of the column; when there is none, value(0) on the empty list gives an empty
    // string instead of going out of range.
    QString value(const QString &sql) const { return column(sql).value(0); }

private:
    // Shared by all instances and only counted up, so the name of a closed connection is not used
    // again.
    static int s_counter;
    QString m_name;
};
int FileDatabase::s_counter = 0;

// Counts plain files matching a wildcard such as "dbout*.pltb". Tests call it before and after an
// operation and compare the two numbers, which shows scratch files left behind without having to
// know their names.
int countFiles(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({ pattern }, QDir::Files).size();
}

// Row counts that an import must not touch when it fails.
QList<int> masterCounts()
{
    // The two sync tables are counted with the data tables, so a change logged or queued for a row
    // that was then rolled back shows up as well. The order is fixed because callers compare whole
    // lists.
    return { TestDatabase::count("aiprojects"), TestDatabase::count("aiitems"), TestDatabase::count("aisynclog"),
             TestDatabase::count("aisyncdispatch") };
}

// Fills "MASTER" with one included template (fixed uids, no host names) and returns its top uid.
QString fillIncludedTemplate(const IncludedTemplates::Project &top)
{
    // Both counters start over on each call, so the same content gets the same uids every time. A
    // second call on the same database would repeat them, which is why the caller opens a fresh
    // one first.
    int projects = 0;
    int tasks = 0;
    bool ok = true;
    // Held in a std::function because a lambda needs a name to call itself by. A task is written
    // before its subtasks, so the numbers follow a depth-first walk: a task with two subtasks gets
    // 1, its subtasks 2 and 3, and the next task 4.
    std::function<void(const IncludedTemplates::Task &, const QString &, const QString &)> addTask =
        [&](const IncludedTemplates::Task &task, const QString &project, const QString &parent) {
            const QString uid = QStringLiteral("template-task-%1").arg(++tasks);
            QVariantMap row { { "uid", uid }, { "name", task.name }, { "aiprojects_uid", project }, { "task_type", task.taskType } };
            // Columns without content are left out of the row, so they take the table's default.
            // The same goes for the duration and comment below.
            if (!parent.isEmpty())
                row.insert("super_uid", parent);
            if (task.duration > 0)
                row.insert("duration", task.duration);
            if (!task.comment.isEmpty())
                row.insert("comment", task.comment);
            // The insert stands before the && so that it runs even after an earlier row has
            // failed; ok only remembers that something went wrong.
            ok = insertRow("aiitems", row) && ok;
            for (const IncludedTemplates::Task &sub : task.subtasks)
                addTask(sub, project, uid);
        };
    // A project's own tasks are written before its sub-projects, and siblings follow the order of
    // the content. The comparison after an import relies on that sibling order, since it reads
    // rows by id.
    std::function<QString(const IncludedTemplates::Project &, const QString &)> addProject =
        [&](const IncludedTemplates::Project &project, const QString &parent) {
            const QString uid = QStringLiteral("template-project-%1").arg(++projects);
            QVariantMap row { { "uid", uid }, { "name", project.name }, { "category", 0 }, { "status", 0 }, { "runstatus", 0 } };
            if (!parent.isEmpty())
                row.insert("super_uid", parent);
            ok = insertRow("aiprojects", row) && ok;
            for (const IncludedTemplates::Task &task : project.tasks)
                addTask(task, uid, QString());
            for (const IncludedTemplates::Project &sub : project.subprojects)
                addProject(sub, uid);
            return uid;
        };
    const QString uid = addProject(top, QString());
    // A single failed insert gives an empty uid, so a half-filled database is not exported as a
    // template.
    return ok ? uid : QString();
}

// The imported tree below a project, in the order the rows were written, against the content.
void compareWithContent(const QString &projectUID, const IncludedTemplates::Project &expected)
{
    // A failing QCOMPARE returns only from the function or lambda it stands in, so the walk above
    // it goes on. Callers have to ask QTest::currentTestFailed() after this function to stop the
    // test itself.
    QCOMPARE(TestDatabase::value("select name from aiprojects where uid=?", { projectUID }).toString(), expected.name);
    std::function<void(const QString &, const QString &, const std::vector<IncludedTemplates::Task> &)> compareTasks =
        [&](const QString &project, const QString &parent, const std::vector<IncludedTemplates::Task> &tasks) {
            QSqlQuery query(TestDatabase::master());
            // Top-level tasks need a query of their own: a null QString would be bound as NULL,
            // and "super_uid = NULL" matches no row. The literal '' also demands that the import
            // stores empty text there, since a NULL parent would not be found.
            query.prepare(parent.isEmpty()
                              ? QStringLiteral("select uid, name, task_type, duration, comment from aiitems where aiprojects_uid=? "
                                               "and super_uid='' order by id")
                              : QStringLiteral("select uid, name, task_type, duration, comment from aiitems where aiprojects_uid=? "
                                               "and super_uid=? order by id"));
            query.addBindValue(project);
            if (!parent.isEmpty())
                query.addBindValue(parent);
            QVERIFY(query.exec());
            // The rows are copied out before the recursion starts. A NULL duration becomes an
            // empty string while an empty text in that column would read as "0", so a task without
            // a duration must really hold NULL to match.
            QList<QStringList> rows;
            while (query.next())
                rows << QStringList { query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                      query.value(3).isNull() ? QString() : QString::number(query.value(3).toInt()),
                                      query.value(4).toString() };
            // The size check also guards the loop: on a mismatch the lambda returns here, so
            // tasks.at(i) is not asked for an index the content lacks.
            QCOMPARE(rows.size(), int(tasks.size()));
            for (int i = 0; i < rows.size(); ++i) {
                const IncludedTemplates::Task &task = tasks.at(i);
                QCOMPARE(rows[i][1], task.name);
                QCOMPARE(rows[i][2], QString::number(task.taskType));
                // The content uses 0 for no duration, which must come back as NULL: 30 is compared
                // as "30", 0 as the empty string.
                QCOMPARE(rows[i][3], task.duration > 0 ? QString::number(task.duration) : QString());
                QCOMPARE(rows[i][4], task.comment);
                // Goes down by the uid found in the database, because the copy has uids of its own
                // and those of the template would not match.
                compareTasks(project, rows[i][0], task.subtasks);
            }
        };
    compareTasks(projectUID, QString(), expected.tasks);
    // Sub-projects are paired with the content by position, so the id order of the imported rows
    // has to follow the order in the content. The size comparison below protects the at(i) in the
    // loop.
    QStringList subprojects = XADBHelper::getStringListFromSQL("select uid from aiprojects where super_uid=? order by id", { projectUID });
    QCOMPARE(subprojects.size(), int(expected.subprojects.size()));
    for (int i = 0; i < subprojects.size(); ++i)
        compareWithContent(subprojects.at(i), expected.subprojects.at(i));
}

// Builds the property list that names the included templates of one language, one dict per
// template in the order given. The image entry is the same base name for each of them; the size
// suffix and .png are not part of it.
QString plistText(const std::vector<IncludedTemplates::Template> &templates)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n");
    for (const IncludedTemplates::Template &entry : templates) {
        const QList<QPair<QString, QString>> fields { { "uid", entry.uid },
                                                      { "title", entry.title },
                                                      { "comment", QString() },
                                                      { "image", "ProjectTemplate" },
                                                      { "template", entry.file } };
        text += QStringLiteral("\t<dict>\n");
        // Titles are escaped because an & or < would break the XML. The two-argument form of arg()
        // replaces both markers in one pass, so a title that itself contains "%2" stays as it is.
        for (const auto &field : fields)
            text += QStringLiteral("\t\t<key>%1</key>\n\t\t<string>%2</string>\n").arg(field.first, field.second.toHtmlEscaped());
        text += QStringLiteral("\t</dict>\n");
    }
    return text + QStringLiteral("</array>\n</plist>\n");
}

// The browser's picture of a template: a page with a title bar and three ticked rows.
QImage templatePicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the area around the page has to be cleared before
    // drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // All measures are given on a grid of 24 units, which keeps the proportions equal at each
    // size. At 96 pixels a unit is 4, so the page starts at (12, 6) and measures 72 by 84.
    const qreal u = size / 24.0;
    const QRectF page(3 * u, 1.5 * u, 18 * u, 21 * u);
    painter.setPen(QPen(QColor(0x5f, 0x6b, 0x7a), 1.2 * u));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(page, 1.5 * u, 1.5 * u);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2f, 0x7d, 0xc1));
    painter.drawRect(QRectF(page.left() + 0.6 * u, page.top() + 0.6 * u, page.width() - 1.2 * u, 3.4 * u));
    for (int row = 0; row < 3; ++row) {
        // At 96 pixels the rows start at 32, 50.4 and 68.8. The last box ends at 79.2, inside the
        // page, whose lower edge is at 90.
        const qreal y = page.top() + 6.5 * u + row * 4.6 * u;
        painter.setPen(QPen(QColor(0x5f, 0x6b, 0x7a), 0.9 * u));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(page.left() + 2 * u, y, 2.6 * u, 2.6 * u));
        painter.setPen(QPen(QColor(0x3a, 0xa5, 0x5d), 0.9 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({ QPointF(page.left() + 2.5 * u, y + 1.3 * u), QPointF(page.left() + 3.2 * u, y + 2.1 * u),
                                         QPointF(page.left() + 4.5 * u, y + 0.4 * u) }));
        painter.setPen(QPen(QColor(0xa0, 0xa8, 0xb3), 1.0 * u, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(page.left() + 6.2 * u, y + 1.3 * u), QPointF(page.right() - 2 * u, y + 1.3 * u));
    }
    // The painter is ended before the image is handed out, since a QImage should not be copied or
    // returned while a painter is still active on it.
    painter.end();
    return image;
}
}

// Project template files: export, import, included templates, folders and text files.
class TestTemplates : public QObject
{
    Q_OBJECT

    QString m_folder;

    // Exports the sample's top project from the current master, so buildSample() must have run on
    // it. An empty result means the export failed. Tests using the default name write the same
    // file again and again and rely on the export replacing it.
    QString exportSample(const QString &name = QStringLiteral("sample.pltb"))
    {
        const QString path = m_folder + QLatin1Char('/') + name;
        if (!DBHandler().exportProjectToTemplateFile(nullptr, "pTop", path))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        m_folder = TestEnvironment::home() + QStringLiteral("/templates");
        QDir().mkpath(m_folder);
        // A temporary folder of this process: the scratch file counts below see no other run's files.
        const QString temp = TestEnvironment::home() + QStringLiteral("/tmp");
        // The folder has to exist before TMPDIR points to it, as scratch files are created there
        // but the folder itself is not.
        QDir().mkpath(temp);
        qputenv("TMPDIR", QFile::encodeName(temp));
        // QDir::tempPath() follows TMPDIR on Unix-like systems. Where it did not, the scratch file
        // counts would look into a folder shared with other programs, so the run stops here.
        QCOMPARE(QDir::tempPath(), temp);
    }

    void init()
    {
        // Removes the appLanguage a previous test may have set. Qt Test calls init() before each
        // data row too, so rows do not inherit settings or database rows from one another.
        QSettings().clear();
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
    }

    // ---------------------------------------------------------------- export

    void exportWritesTheTemplateFormat()
    {
        QVERIFY(buildSample());
        // Taken after the sample is built, so the comparison covers the export alone.
        const QList<int> before = masterCounts();
        const QString path = exportSample();
        QVERIFY(!path.isEmpty());
        QCOMPARE(masterCounts(), before);   // nothing logged or queued for an export

        // The expected order comes from the program's own task list, project by project in the
        // order the projects are written. Since both sides could then share a mistake, a few uids
        // are also checked by name further down.
        QStringList expectedTasks;
        for (const QString &project : { "pA", "pA1", "pB", "pTop" })
            expectedTasks << ProjectListModel::getTasksUIDListForProjectUID(project);

        FileDatabase file(path);
        // Sub-projects first, each followed by its own, the top project last without a parent;
        // the deleted sub-project and the project around the top stay out.
        QCOMPARE(file.column("select name from aiprojects order by id"), QStringList({ "Sub A", "Sub A1", "Sub B", "Top" }));
        QCOMPARE(file.column("select uid from aiprojects order by id"), QStringList({ "pA", "pA1", "pB", "pTop" }));
        // The top project's parent must be empty text: NULL would read as <NULL> here. Sub A and
        // its child stand before Top, so a reader of the file cannot count on a parent's row
        // coming first.
        QCOMPARE(file.column("select super_uid from aiprojects order by id"), QStringList({ "pTop", "pA", "pTop", "" }));
        QCOMPARE(file.column("select uid from aiitems order by id"), expectedTasks);
        // A task from the trash belongs in the file, and so does a nested one; leaving out trashed
        // tasks is left to the import.
        QVERIFY(expectedTasks.contains("tDeleted") && expectedTasks.contains("tNested") && !expectedTasks.contains("tD"));
        QCOMPARE(file.value("select name from aiitems where uid='tHostile'"), kHostileName);
        QCOMPARE(file.value("select deleted_flag from aiitems where uid='tDeleted'"), QStringLiteral("1"));
        // NULL becomes the empty text; numbers stay numbers through the column types.
        QCOMPARE(file.value("select count(*) from aiitems where review_dt is null or task_owner is null or duration is null"),
                 QStringLiteral("0"));
        // In SQL a NULL operand makes the whole concatenation NULL, so the result "text ." shows
        // both the type and that the text is empty. The closing dot makes the end of the value
        // visible.
        QCOMPARE(file.value("select typeof(review_dt) || ' ' || review_dt || '.' from aiitems where uid='tBare'"), QStringLiteral("text ."));
        QCOMPARE(file.value("select typeof(priority) || ' ' || typeof(duration) from aiitems where uid='tFull'"),
                 QStringLiteral("integer integer"));
        // A fraction must survive the column's type: 1.5 may not turn into 1 or 2.
        QCOMPARE(file.value("select duration from aiitems where uid='tA'"), QStringLiteral("1.5"));
        // These two columns are the counterpart to the ones above: they stay NULL in the file and
        // do not become empty text.
        QCOMPARE(file.value("select count(*) from aiitems where created_dt is not null"), QStringLiteral("0"));
        QCOMPARE(file.value("select count(*) from aiprojects where comment is not null"), QStringLiteral("0"));
        for (const QString &table : tablesLeftOut())
            QVERIFY2(file.value("select count(*) from " + table) == "0", qPrintable(table));
        QCOMPARE(file.value("select value from aiconfig where ckey='database.tables.version'"), QStringLiteral("7"));
    }

    void exportReplacesAnExistingFile()
    {
        QVERIFY(buildSample());
        // The existing file is closed at the end of the inner block, so its bytes are on disk
        // before the export replaces it. They are no database, so rows can only be read later if
        // the old content is gone.
        const QString path = m_folder + QStringLiteral("/existing.pltb");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file that the user agreed to replace");
        }
        const int scratchBefore = countFiles(QDir::tempPath(), "dbout*.pltb");
        // Listed with the old file already in place. An equal list afterwards means that the
        // export left no partial file or backup next to its target.
        const QStringList folderBefore = QDir(m_folder).entryList(QDir::Files);
        QVERIFY(DBHandler().exportProjectToTemplateFile(nullptr, "pTop", path));
        FileDatabase file(path);
        QCOMPARE(file.value("select count(*) from aiprojects"), QStringLiteral("4"));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), folderBefore);
        QCOMPARE(countFiles(QDir::tempPath(), "dbout*.pltb"), scratchBefore);
    }

    void exportFailures_data()
    {
        // Each row uses a target name no other test exports to, because the check is that no file
        // exists there afterwards.
        QTest::addColumn<QString>("projectuid");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("masterOpen");
        QTest::newRow("unknown project") << "nosuch" << "unknown.pltb" << true;
        QTest::newRow("empty project uid") << "" << "empty.pltb" << true;
        QTest::newRow("folder does not exist") << "pTop" << "missing/folder/x.pltb" << true;
        QTest::newRow("no database") << "pTop" << "closed.pltb" << false;
    }
    void exportFailures()
    {
        QFETCH(QString, projectuid);
        QFETCH(QString, target);
        QFETCH(bool, masterOpen);
        QVERIFY(buildSample());
        // Closing the master here does not harm later tests, as init() opens a fresh one for each.
        if (!masterOpen)
            TestDatabase::closeMaster();
        const QString path = m_folder + QLatin1Char('/') + target;
        QVERIFY(!DBHandler().exportProjectToTemplateFile(nullptr, projectuid, path));
        QVERIFY(!QFile::exists(path));
    }

    void exportRefusedOnAFailedTreeRead_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("sub-projects") << "aiprojects";
        QTest::newRow("tasks") << "aiitems";
    }
    // The tree reads of an export read the id; the rows' own reads do not. A failed tree read was
    // taken for a project without sub-projects or tasks, and the template saved without them.
    void exportRefusedOnAFailedTreeRead()
    {
        QFETCH(QString, table);
        QVERIFY(buildSample());
        // The data tag keeps the rows apart: the first one ends with a successful export, and a
        // shared name would make the second find that file.
        const QString path = m_folder + QStringLiteral("/unread-%1.pltb").arg(QTest::currentDataTag());
        const int scratchBefore = countFiles(QDir::tempPath(), "dbout*.pltb");
        // Kept in a variable so that the pointer given to RefusedRead stays valid for as long as
        // that object lives.
        const QByteArray name = table.toLatin1();
        {
            // The refusal lasts until the block closes. The export after it has to succeed with
            // the same arguments, which rules out that something else made the first one fail.
            RefusedRead refused(name.constData(), "id");
            QVERIFY(!DBHandler().exportProjectToTemplateFile(nullptr, "pTop", path));
        }
        QVERIFY(!QFile::exists(path));
        QCOMPARE(countFiles(QDir::tempPath(), "dbout*.pltb"), scratchBefore);
        // The refusal was all that stood in the way.
        QVERIFY(DBHandler().exportProjectToTemplateFile(nullptr, "pTop", path));
    }

    // ---------------------------------------------------------------- import

    void roundTrip()
    {
        QVERIFY(buildSample());
        // Read before the master is replaced, since the source rows are gone once the fresh
        // database is open.
        const Snapshot source = snapshot("pTop");
        QCOMPARE(source.projects.size(), 4);
        QCOMPARE(source.tasks.size(), 13);
        const QString path = exportSample();
        QVERIFY(!path.isEmpty());

        QVERIFY(!TestDatabase::openFreshSQLite("target").isEmpty());
        // Read before the import starts, so a time stamped by the import cannot lie before it.
        const QString start = XAHelper::currentStoredDateTimeText();
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        const QString top = projectUIDNamed("Top");
        QVERIFY(!top.isEmpty());
        // The comparison reports failures from inside its own function, which does not end this
        // test; the next line does.
        compareCopy(source, snapshot(top), QString(), start);
        QVERIFY(!QTest::currentTestFailed());

        // One change-log row and one queued change per row; contexts, attachments and the rest
        // are not part of a template.
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiprojects'"), 4);
        // The task in the trash stays out.
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiitems'"), 12);
        QCOMPARE(TestDatabase::count("aisynclog"), 16);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "action='INSERT'"), 16);
        // The same sixteen again, this time counting only queued uids that belong to a row in the
        // master, so a change queued under a uid of the file would be noticed.
        QCOMPARE(TestDatabase::count("aisyncdispatch", "uid in (select uid from aiitems union select uid from aiprojects)"), 16);
        for (const QString &table : tablesLeftOut())
            QVERIFY2(TestDatabase::count(table) == 0, qPrintable(table));
    }

    // The template file keeps what the project had in its trash, but a project made from it
    // starts without those tasks and their subtasks; a task only below a completed one comes.
    void trashedTasksStayOut()
    {
        QVERIFY(buildSample());
        // Neither of these two tasks is marked as deleted, the second even says so with a 0. They
        // can be left out only by following their parents up to tDeleted, two levels in the second
        // case.
        QVERIFY(insertRow("aiitems", { { "uid", "tTrashSub" }, { "name", "Below the deleted" }, { "aiprojects_uid", "pTop" },
                                       { "super_uid", "tDeleted" } }));
        QVERIFY(insertRow("aiitems", { { "uid", "tTrashSubSub" }, { "name", "Further below" }, { "aiprojects_uid", "pTop" },
                                       { "super_uid", "tTrashSub" }, { "deleted_flag", 0 } }));
        QVERIFY(insertRow("aiitems", { { "uid", "tUnderDone" }, { "name", "Below the done" }, { "aiprojects_uid", "pTop" },
                                       { "super_uid", "tDone" } }));
        const QString path = exportSample();
        QVERIFY(!path.isEmpty());
        // All three reach the file: the deleted task and the two below it. The temporary
        // FileDatabase closes its connection at the end of the statement, before the file is
        // imported.
        QCOMPARE(FileDatabase(path).value("select count(*) from aiitems where uid like 'tTrash%' or uid='tDeleted'"),
                 QStringLiteral("3"));
        QVERIFY(!TestDatabase::openFreshSQLite("trashed").isEmpty());
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        QCOMPARE(TestDatabase::count("aiitems", "name in ('Deleted task', 'Below the deleted', 'Further below')"), 0);
        QCOMPARE(TestDatabase::count("aiitems", "name in ('Done task', 'Below the done', 'Bare task')"), 3);
        // Each imported task has one log row, so the tasks left out were not logged either.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitems'"), TestDatabase::count("aiitems"));
    }

    // A hand-made file whose tasks are each other's parents: the task closing the loop comes at the
    // top level, the rest stays below it, so every task is in the project's list.
    void loopedParentsComeAtTheTopLevel_data()
    {
        // A link is written "task>parent". The expected top is the task whose link leads back to
        // one already passed when parents are followed from the first link's task. In the ring of
        // three, Loop A leads to Loop C, that to Loop B, and Loop B back to Loop A, so Loop B is
        // the one.
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("top");
        QTest::newRow("two tasks") << QStringList { "Loop A>Loop B", "Loop B>Loop A" } << "Loop B";
        QTest::newRow("its own parent") << QStringList { "Loop A>Loop A" } << "Loop A";
        QTest::newRow("a ring of three with a subtask")
            << QStringList { "Loop A>Loop C", "Loop B>Loop A", "Loop C>Loop B", "Loop D>Loop B" } << "Loop B";
        // Here the walk starts outside the ring: Loop D, Loop A, Loop B, and from there back to
        // Loop A. Loop B comes to the top, and Loop D keeps its parent.
        QTest::newRow("below a ring") << QStringList { "Loop D>Loop A", "Loop A>Loop B", "Loop B>Loop A" } << "Loop B";
    }
    void loopedParentsComeAtTheTopLevel()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, top);
        QVERIFY(buildSample());
        for (const QString &link : links) {
            // The name also serves as the uid, so a link can name a parent that is inserted later
            // in the loop.
            const QString name = link.section('>', 0, 0);
            QVERIFY(insertRow("aiitems", { { "uid", name }, { "name", name }, { "aiprojects_uid", "pA" },
                                           { "super_uid", link.section('>', 1) } }));
        }
        const QString path = exportSample();
        QVERIFY(!path.isEmpty());
        QVERIFY(!TestDatabase::openFreshSQLite("loops").isEmpty());
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        QCOMPARE(TestDatabase::count("aiitems", "name like 'Loop %'"), links.size());
        // Collects what can be reached from the top level downwards. "union" drops uids already
        // found, so the query ends even if a loop were left. Tasks in an unbroken ring would not
        // be reached, and the count would fall short.
        const QString shown = TestDatabase::value(
            "with recursive shown(uid) as (select uid from aiitems where super_uid='' or super_uid is null "
            "union select i.uid from aiitems i join shown on i.super_uid = shown.uid) "
            "select count(*) from aiitems where name like 'Loop %' and uid in (select uid from shown)").toString();
        QCOMPARE(shown, QString::number(links.size()));
        // group_concat joins all top-level names, so a second task placed there would give "Loop
        // A,Loop B" and fail, not just a wrong one.
        QCOMPARE(TestDatabase::value("select group_concat(name) from aiitems where name like 'Loop %' and "
                                     "(super_uid='' or super_uid is null)").toString(),
                 top);
        // The other links stay, each in the copy.
        QCOMPARE(TestDatabase::count("aiitems s join aiitems p on s.super_uid = p.uid",
                                     "s.name like 'Loop %' and s.aiprojects_uid = p.aiprojects_uid"),
                 links.size() - 1);
    }

    void importTwiceMakesTwoIndependentCopies()
    {
        QVERIFY(buildSample());
        const QString path = exportSample();
        QVERIFY(!TestDatabase::openFreshSQLite("twice").isEmpty());
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        QCOMPARE(TestDatabase::count("aiprojects", "name='Top' and super_uid=''"), 2);
        // Twelve tasks per copy. The distinct uids below must come to the same number, so the
        // second import may not reuse uids of the first.
        QCOMPARE(TestDatabase::count("aiitems"), 24);
        QCOMPARE(TestDatabase::value("select count(distinct uid) from aiitems").toInt(), 24);
        QCOMPARE(TestDatabase::value("select count(distinct uid) from aiprojects").toInt(), TestDatabase::count("aiprojects"));
        // The uids of the file must not appear in the master. Otherwise a template could not be
        // imported next to its own source.
        QCOMPARE(TestDatabase::count("aiitems", "uid in ('tFull', 'tSub', 'tBare')"), 0);
        // Each copy's subtasks point into their own copy.
        QCOMPARE(TestDatabase::count("aiitems s join aiitems p on s.super_uid = p.uid",
                                     "s.aiprojects_uid <> p.aiprojects_uid"),
                 0);
        // Three subtasks in each copy keep a parent, so the check above cannot pass merely because
        // the links were dropped.
        QCOMPARE(TestDatabase::count("aiitems", "super_uid <> ''"), 6);
    }

    void importPlacement_data()
    {
        // The parent counts only if it is a project that is there and not deleted. With every
        // other value the import still succeeds and puts the template at the top level.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("below");
        QTest::newRow("a live project") << "pHome" << true;
        QTest::newRow("no project") << "" << false;
        QTest::newRow("the inbox") << "GLOBAL INBOX" << false;
        QTest::newRow("a view key") << "INTERNAL REVIEW TODAY" << false;
        QTest::newRow("unknown uid") << "nosuch" << false;
        QTest::newRow("a deleted project") << "pGone" << false;
        // Pasted into the SQL text, this value would turn the condition into one that is true for
        // any row; bound as a value it is simply an unknown uid.
        QTest::newRow("quotes in the uid") << "x' or '1'='1" << false;
    }
    void importPlacement()
    {
        QFETCH(QString, parent);
        QFETCH(bool, below);
        QVERIFY(buildSample());
        const QString path = exportSample();
        QVERIFY(!TestDatabase::openFreshSQLite("placement").isEmpty());
        QVERIFY(insertRow("aiprojects", { { "uid", "pHome" }, { "name", "Home" } }));
        QVERIFY(insertRow("aiprojects", { { "uid", "pGone" }, { "name", "Gone" }, { "deleted_flag", 1 } }));
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, parent, path));
        // toString() turns both NULL and empty text into an empty string, so either counts as no
        // parent here.
        QCOMPARE(TestDatabase::value("select super_uid from aiprojects where name='Top'").toString(), below ? parent : QString());
        // Wherever the top project lands, its sub-project has to hang below the new Top.
        QCOMPARE(TestDatabase::value("select count(*) from aiprojects a join aiprojects p on a.super_uid = p.uid "
                                     "where a.name='Sub A' and p.name='Top'")
                     .toInt(),
                 1);
    }

    // Whether the project to put the template below is there could not be read: the template is
    // not put at the top of the library instead, and the database is named as the cause.
    void importBelowAnUnreadProjectIsRefused()
    {
        QVERIFY(buildSample());
        const QString path = exportSample();
        QVERIFY(!TestDatabase::openFreshSQLite("unreadparent").isEmpty());
        QVERIFY(insertRow("aiprojects", { { "uid", "pHome" }, { "name", "Home" } }));
        const QList<int> before = masterCounts();
        // Made outside the block, so the handler can be asked for the cause once the refusal has
        // ended.
        DBHandler handler;
        {
            const RefusedRead refused("aiprojects", "deleted_flag");
            QVERIFY(!handler.importProjectFromTemplateFile(nullptr, "pHome", path));
        }
        QCOMPARE(masterCounts(), before);
        QVERIFY(handler.templateRowsRefused());
    }

    void importOfNonTemplatesFails_data()
    {
        // Each kind is turned into a file, folder or argument by the test below. "missing" needs
        // no branch there, because the path has just been removed.
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("text file") << "text";
        QTest::newRow("folder") << "folder";
        QTest::newRow("database without the tables") << "other database";
        QTest::newRow("layout without a project") << "no project";
        QTest::newRow("file URL of a missing file") << "url";
        QTest::newRow("empty name") << "";
    }
    void importOfNonTemplatesFails()
    {
        QFETCH(QString, kind);
        // Spaces become dashes, which gives each kind its own path: "other database" uses
        // not-a-template-other-database.pltb.
        const QString path = m_folder + QStringLiteral("/not-a-template-") + QString(kind).replace(' ', '-') + ".pltb";
        QFile::remove(path);
        QString argument = path;
        if (kind == "empty" || kind == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == "text")
                file.write("SQLite format 3? no, just some text\n");
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "other database" || kind == "no project") {
            // SQLite creates the file when the connection opens it and writes a table. The
            // connection closes at the end of the branch, before the import opens the same file.
            FileDatabase file(path);
            if (kind == "other database")
                QVERIFY(QSqlQuery(file.db()).exec("create table notes (id integer, text varchar(20))"));
            else
                QVERIFY(DBHandler().createSQLiteTablesOnConnection(file.db()));
        } else if (kind == "url") {
            // The path behind this URL does not exist, so a URL has to fail in the same way as a
            // plain path does.
            argument = QUrl::fromLocalFile(path).toString();
        } else if (kind.isEmpty()) {
            argument.clear();
        }
        const QList<int> before = masterCounts();
        QVERIFY(!DBHandler().importProjectFromTemplateFile(nullptr, QString(), argument));
        QCOMPARE(masterCounts(), before);
        // The import's own connection must be gone after a failure as well; left registered, it
        // would keep the file in use.
        QVERIFY(!QSqlDatabase::contains("IMPORT"));
    }

    void interruptedImportLeavesNothing()
    {
        QVERIFY(buildSample());
        // The failing row comes late: projects and tasks before it are already written.
        QVERIFY(insertRow("aiitems", { { "uid", "tBoom" }, { "name", "boom" }, { "aiprojects_uid", "pTop" } }));
        const QString path = exportSample("boom.pltb");
        QVERIFY(!path.isEmpty());
        QVERIFY(!TestDatabase::openFreshSQLite("interrupted").isEmpty());
        // The trigger is made after the source database was replaced, so it affects only the
        // import. raise(abort) undoes just the failing statement and leaves the transaction open,
        // so the rows written before it disappear only if the import itself rolls back.
        QVERIFY(XADBHelper::runSQLNoLog("create trigger refuse_boom before insert on aiitems when new.name = 'boom' "
                                        "begin select raise(abort, 'refused'); end"));
        const QList<int> before = masterCounts();
        QVERIFY(!DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        QCOMPARE(masterCounts(), before);
        // The connection is usable afterwards: no transaction was left open.
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values (?, ?)", "INSERT", "aiitems", "after",
                                                { "after", "after" }));
    }

    // A template whose task list would not be read made the project without its tasks. The file
    // here names a collation this program lacks: its rows read, a lookup by project fails.
    void importRefusedOnAFailedTaskRead()
    {
        QVERIFY(buildSample());
        const QString path = exportSample("unreadtasks.pltb");
        QVERIFY(!path.isEmpty());
        {
            // The query is declared after the file and so is destroyed before the connection is
            // removed. Closing matters here too: the changed table definition is read by the next
            // connection that opens the file.
            FileDatabase file(path);
            QSqlQuery query(file.db());
            // SQLite refuses updates of sqlite_master unless this is switched on for the
            // connection.
            QVERIFY(query.exec("pragma writable_schema = 1"));
            QVERIFY(query.prepare("update sqlite_master set sql = replace(sql, ?, ?) where type = ? and name = ?"));
            // Bound in the order of the markers: text to look for, replacement, then the type and
            // name that pick the one table definition to change.
            for (const char *value : { "aiprojects_uid varchar(200)", "aiprojects_uid varchar(200) collate unknown", "table",
                                       "aiitems" })
                query.addBindValue(QString::fromLatin1(value));
            QVERIFY(query.exec());
            QCOMPARE(query.numRowsAffected(), 1);
        }
        QVERIFY(!TestDatabase::openFreshSQLite("unreadtasks").isEmpty());
        const QList<int> before = masterCounts();
        DBHandler handler;
        QVERIFY(!handler.importProjectFromTemplateFile(nullptr, QString(), path));
        QCOMPARE(masterCounts(), before);
        // The file, not the database, failed.
        QVERIFY(!handler.templateRowsRefused());
    }

    // A template's file and its texts are bounded as the imports bound theirs: past the bound the
    // whole template stays out and the reason is there to be shown; cut, a text would pass for the
    // file's. A text counts as it would be stored: a blob as the text it decodes to.
    void oversizedTemplatesAreRefused_data()
    {
        QTest::addColumn<QString>("change"); // run on the exported sample with value bound; empty: the file grows
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("refusal"); // empty: imported whole
        // 1,048,576 characters. The bound itself is still accepted, so the rows below try one
        // character more and exactly as many.
        const int bound = 1024 * 1024;
        // The number is formatted by the locale, so the expected message has to use the same
        // QLocale and not a fixed text.
        const QString tooLong = QStringLiteral("\"oversized.pltb\" was not used: a project or task in it holds a text of "
                                               "more than %1 characters.")
                                    .arg(QLocale().toString(bound));
        QTest::newRow("long project name") << "update aiprojects set name=? where uid='pA'" << QVariant(QString(bound + 1, 'n'))
                                           << tooLong;
        QTest::newRow("long note") << "update aiitems set comment=? where uid='tFull'" << QVariant(QString(bound + 1, 'c'))
                                   << tooLong;
        QTest::newRow("long name as a blob") << "update aiitems set name=? where uid='tBare'"
                                             << QVariant(QByteArray(bound + 1, 'b')) << tooLong;
        // SQLite column types are only preferences, so a number column can hold a long text, and
        // the bound has to apply there as well.
        QTest::newRow("long text in a number column") << "update aiitems set duration=? where uid='tBare'"
                                                      << QVariant(QString(bound + 1, 'x')) << tooLong;
        QTest::newRow("note just within") << "update aiitems set comment=? where uid='tFull'" << QVariant(QString(bound, 'c'))
                                          << "";
        // Two bytes make one character here: 524,289 repeats are 1,048,578 bytes, over the bound,
        // but only 524,289 characters once decoded. Counting bytes would refuse this template.
        QTest::newRow("blob within once decoded") << "update aiitems set name=? where uid='tBare'"
                                                  << QVariant(QByteArray("\xc3\xa9").repeated(bound / 2 + 1)) << "";
        QTest::newRow("file larger than a template may be")
            << "" << QVariant() << "\"oversized.pltb\" was not used: it is larger than 64 MB, the most a template may have.";
    }
    void oversizedTemplatesAreRefused()
    {
        QFETCH(QString, change);
        QFETCH(QVariant, value);
        QFETCH(QString, refusal);
        QVERIFY(buildSample());
        const QString path = exportSample("oversized.pltb");
        QVERIFY(!path.isEmpty());
        if (change.isEmpty()) {
            QFile file(path);
            // One byte past 64 MB. Growing the file leaves the exported content at its start, so
            // its size is the only thing that changed.
            QVERIFY(file.resize(64 * 1024 * 1024 + 1));
        } else {
            FileDatabase file(path);
            QSqlQuery query(file.db());
            QVERIFY(query.prepare(change));
            query.addBindValue(value);
            QVERIFY(query.exec());
            // Without a matching row the update would still succeed, and the test would go on with
            // an unchanged template.
            QCOMPARE(query.numRowsAffected(), 1);
        }
        const QList<int> before = masterCounts();
        DBHandler handler;
        // The result is kept so that the refusal text is compared in both cases: it must be empty
        // after a successful import.
        const bool imported = handler.importProjectFromTemplateFile(nullptr, QString(), path);
        QCOMPARE(handler.templateRefusal(), refusal);
        QCOMPARE(imported, refusal.isEmpty());
        if (!imported) {
            QCOMPARE(masterCounts(), before);
            // The cause lies in the file, so the master database must not be reported as having
            // refused rows.
            QVERIFY(!handler.templateRowsRefused());
            QVERIFY(!QSqlDatabase::contains("IMPORT"));
            return;
        }
        // The import went into the master that still holds the sample, hence two projects named
        // Top.
        QCOMPARE(TestDatabase::count("aiprojects", "name='Top'"), 2);
        // The full length has to arrive, 1,048,576 for the note or 524,289 for the decoded name; a
        // shortened text would not be counted.
        QCOMPARE(TestDatabase::count("aiitems", "length(comment) = ? or length(name) = ?", { 1024 * 1024, 1024 * 512 + 1 }), 1);
    }

    void importTakesPathsAndFileURLs_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("form");
        QTest::newRow("plain path") << "plain.pltb" << "path";
        // The # and % of this name have a meaning in URLs and are escaped in the argument, so the
        // path is found only if the URL is decoded.
        QTest::newRow("URL with escapes and non-ASCII") << "Vorlage ä #1 50%.pltb" << "url";
        QTest::newRow("file:// before a plain path") << "prefixed.pltb" << "prefix";
    }
    void importTakesPathsAndFileURLs()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, form);
        QVERIFY(buildSample());
        const QString path = exportSample(fileName);
        QVERIFY(!path.isEmpty());
        const QString argument = form == "url" ? QUrl::fromLocalFile(path).toString()
            : form == "prefix"                 ? "file://" + path
                                               : path;
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), argument));
        // One Top from the sample and one from the import, since the master is not replaced here.
        QCOMPARE(TestDatabase::count("aiprojects", "name='Top'"), 2);
    }

    // ---------------------------------------------------------------- included templates

    void includedTemplates_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << 1 << "en";
        QTest::newRow("de") << 2 << "de";
        QTest::newRow("fr") << 3 << "fr";
    }
    void includedTemplates()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, language);
        // Set before the model is built, because the model's rows are expected in this language.
        QSettings().setValue("appLanguage", appLanguage);
        QStringList missing;
        const std::vector<IncludedTemplates::Template> expected = IncludedTemplates::templatesFor(language, &missing);
        QCOMPARE(missing, QStringList());

        TemplateModel model;
        QCOMPARE(model.rowCount(), int(expected.size()));
        // Importing an included template may put a copy of it in the temporary folder. The count
        // must be the same again after the loop, so no copy stays behind.
        const int copiesBefore = countFiles(QDir::tempPath(), "template*.pltb");
        for (int i = 0; i < model.rowCount(); ++i) {
            const QModelIndex row = model.index(i, 0);
            const IncludedTemplates::Template &entry = expected.at(i);
            QCOMPARE(row.data(TemplateModel::UIDRole).toString(), entry.uid);
            QCOMPARE(row.data(TemplateModel::TitleRole).toString(), entry.title);
            QCOMPARE(row.data(TemplateModel::TemplateRole).toString(), entry.file);
            const QString image = row.data(TemplateModel::ImageRole).toString();
            QCOMPARE(image, "qrc:/QMLUI/Templates/" + language + "/Projects/ProjectTemplate");
            // Dropping the first three characters turns "qrc:/QMLUI" into ":/QMLUI", the form in
            // which QImage can open a resource. Each of the three sizes has to load.
            for (const QString &suffix : { ".png", "48px.png", "36px.png" })
                QVERIFY(!QImage(image.mid(3) + suffix).isNull());

            // A fresh master for each template, so that the project found by name can only come
            // from this import.
            QVERIFY(!TestDatabase::openFreshSQLite("included").isEmpty());
            QVERIFY2(DBHandler().importProjectFromIncludedTemplateFile(nullptr, QString(), entry.file), qPrintable(entry.file));
            const QString top = projectUIDNamed(entry.project.name);
            QVERIFY2(!top.isEmpty(), qPrintable(entry.project.name));
            // Failures inside this recursive comparison do not end the loop by themselves; the
            // check after it does.
            compareWithContent(top, entry.project);
            QVERIFY(!QTest::currentTestFailed());
        }
        QCOMPARE(countFiles(QDir::tempPath(), "template*.pltb"), copiesBefore);
    }

    // Links planted under the scratch names that a known-name scheme would pick (a link to nowhere
    // counts as no file) neither stop an export or import nor get written through.
    void scratchFilesAreNewAndPrivate()
    {
        QVERIFY(buildSample());
        const QString temp = QDir::tempPath();
        const QString target = m_folder + QStringLiteral("/planted");
        for (const QString &name : { "dbout.pltb", "template.pltb", "dbout0.pltb", "template0.pltb" })
            QVERIFY(QFile::link(target + name, temp + QLatin1Char('/') + name));
        // QDir::System is needed because links to nowhere are left out of a listing of plain
        // files.
        const QStringList planted = QDir(temp).entryList(QDir::Files | QDir::System);
        // The links go away even if a check below returns early. Otherwise they would stay in the
        // temporary folder that later tests use.
        const auto removePlanted = qScopeGuard([&] {
            for (const QString &name : planted)
                QFile::remove(temp + QLatin1Char('/') + name);
        });

        QVERIFY(!exportSample().isEmpty());
        QSettings().setValue("appLanguage", 1);
        QVERIFY(DBHandler().importProjectFromIncludedTemplateFile(nullptr, QString(), "Moving_2013-08-26_13-56-19.pltb"));
        QVERIFY(!projectUIDNamed("Moving").isEmpty());

        // An unchanged list says two things: the export and import removed their own scratch
        // files, and they left the links in place.
        QCOMPARE(QDir(temp).entryList(QDir::Files | QDir::System), planted);
        QCOMPARE(QDir(m_folder).entryList({ "planted*" }, QDir::Files), QStringList());
    }

    void includedTemplateNamesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        // From the English Projects folder this path would lead to an existing German template.
        // With the language set to English it must not be found.
        QTest::newRow("other language's file") << "../../de/Projects/Umzug_2013-08-23_10-35-50.pltb";
        QTest::newRow("backslashes") << "..\\..\\de\\Projects\\Umzug_2013-08-23_10-35-50.pltb";
        QTest::newRow("parent folder") << "..";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "nosuch.pltb";
    }
    void includedTemplateNamesStayInTheirFolder()
    {
        QFETCH(QString, name);
        QSettings().setValue("appLanguage", 1);
        const QList<int> before = masterCounts();
        QVERIFY(!DBHandler().importProjectFromIncludedTemplateFile(nullptr, QString(), name));
        QCOMPARE(masterCounts(), before);
        // The same name inside the folder is found.
        QVERIFY(DBHandler().importProjectFromIncludedTemplateFile(nullptr, QString(), "../x/Moving_2013-08-26_13-56-19.pltb"));
    }

    // Writes the included templates with the program's own export (scripts/make-templates).
    void generateIncludedTemplates()
    {
        // Acts only when the variable is set, because it writes into the folder it names; in an
        // ordinary test run it is skipped.
        const QString out = qEnvironmentVariable("PLUMDECK_WRITE_TEMPLATES");
        if (out.isEmpty())
            QSKIP("set PLUMDECK_WRITE_TEMPLATES to the resources folder (scripts/make-templates)");
        const QString root = out + QStringLiteral("/QMLUI/Templates");
        for (const QString &language : IncludedTemplates::languages()) {
            QStringList missing;
            const std::vector<IncludedTemplates::Template> templates = IncludedTemplates::templatesFor(language, &missing);
            QCOMPARE(missing, QStringList());
            const QString folder = root + QLatin1Char('/') + language + QStringLiteral("/Projects");
            QVERIFY(QDir().mkpath(folder));
            for (const IncludedTemplates::Template &entry : templates) {
                // fillIncludedTemplate() numbers its uids from 1 on each call, so every template
                // needs an empty master. Those fixed uids also keep them equal from one run to the
                // next.
                QVERIFY(!TestDatabase::openFreshSQLite("generate").isEmpty());
                const QString top = fillIncludedTemplate(entry.project);
                QVERIFY(!top.isEmpty());
                QVERIFY(DBHandler().exportProjectToTemplateFile(nullptr, top, folder + QLatin1Char('/') + entry.file));
            }
            // Written after all templates of the language were exported, so a failed export ends
            // the function before the list is touched.
            QFile plist(folder + QStringLiteral("/Templates.plist"));
            QVERIFY(plist.open(QIODevice::WriteOnly | QIODevice::Truncate));
            plist.write(plistText(templates).toUtf8());
        }
        // The three sizes match the suffixes that the test of the included templates loads: none,
        // 48px and 36px.
        QVERIFY(templatePicture(96).save(root + QStringLiteral("/ProjectTemplate.png")));
        QVERIFY(templatePicture(48).save(root + QStringLiteral("/ProjectTemplate48px.png")));
        QVERIFY(templatePicture(36).save(root + QStringLiteral("/ProjectTemplate36px.png")));
    }

    // ---------------------------------------------------------------- folders and text files

    void templateDestinationPath()
    {
        const QString name = QStringLiteral("tst-dest-%1").arg(QCoreApplication::applicationPid());
        const QString base = QDir::tempPath() + QLatin1Char('/') + name;
        // As long as the name is free it is used without a number. Asking for a path creates no
        // file, which is why the test makes the files itself.
        QCOMPARE(DBHandler::getTemplateDestinationPath(name), base + ".pltb");
        QStringList made;
        // An empty file is enough, as only its existence matters. Each path is remembered so it
        // can be removed later.
        const auto make = [&](const QString &path) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            made << path;
        };
        make(base + ".pltb");
        make(base + "0.pltb");
        // With the plain name and number 0 taken, the next free one is 1.
        QCOMPARE(DBHandler::getTemplateDestinationPath(name), base + "1.pltb");
        for (int n = 1; n < 5000; ++n)
            make(base + QString::number(n) + ".pltb");
        // Numbers 0 to 4999 and the plain name are now all taken. The search is bounded and
        // answers with an empty path, which callers must treat as a failure.
        QCOMPARE(DBHandler::getTemplateDestinationPath(name), QString());
        for (const QString &path : qAsConst(made))
            QFile::remove(path);
        // Names from outside keep to the temporary folder.
        QCOMPARE(DBHandler::getTemplateDestinationPath("../../" + name), base + ".pltb");
        QCOMPARE(DBHandler::getTemplateDestinationPath(".."), QString());
    }

    void templatePaths_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("base");
        QTest::newRow("French") << 3 << "x.pltb" << "fr" << "x.pltb";
        QTest::newRow("German") << 2 << "Templates.plist" << "de" << "Templates.plist";
        QTest::newRow("English whatever the system") << 1 << "a b.pltb" << "en" << "a b.pltb";
        // A number outside the known settings falls back to English.
        QTest::newRow("unknown setting") << 7 << "x" << "en" << "x";
        QTest::newRow("parent folders") << 3 << "../../../etc/passwd" << "fr" << "passwd";
        QTest::newRow("backslashes") << 3 << "..\\..\\secret.txt" << "fr" << "secret.txt";
        // Nothing is left of "..", so the result is the folder itself with its closing slash.
        QTest::newRow("dot dot alone") << 3 << ".." << "fr" << "";
    }
    void templatePaths()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(QString, base);
        QSettings().setValue("appLanguage", appLanguage);
        QCOMPARE(XADBHelper::currentTemplateLanguage(), language);
        const QString root = ":/QMLUI/Templates/" + language;
        QCOMPARE(XADBHelper::getURLFromProjectTemplateQRC(file, false), root + "/Projects/" + base);
        // The second argument chooses between the form for files, ":/QMLUI/...", and the URL form,
        // "qrc:/QMLUI/...".
        QCOMPARE(XADBHelper::getURLFromProjectTemplateQRC(file, true), "qrc" + root + "/Projects/" + base);
        QCOMPARE(XADBHelper::getPathFromExportTemplateFolder(file), root + "/Export/" + base);
        QCOMPARE(XADBHelper::getPathFromImportTemplateFolder(file), root + "/Import/" + base);
    }

    void userTemplateFolder()
    {
        const QString path = XADBHelper::getUDFTemplatePath();
        QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Brindlewax/Templates");
        QVERIFY(path.startsWith(TestEnvironment::home()));
        // Asking for the path must not create the folder.
        QVERIFY(!QFileInfo::exists(path));
    }

    void readingTemplateTextFiles()
    {
        QSettings().setValue("appLanguage", 2);
        QVERIFY(XADBHelper::getFileFromProjectTemplateFolder("Templates.plist").contains(QString::fromUtf8("Einführung neuer Mitarbeiter")));

        const QString bom = m_folder + "/bom.html";
        {
            QFile file(bom);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\xef\xbb\xbf<p>caf\xc3\xa9</p>");
        }
        // The byte order mark is not part of the text, and the bytes c3 a9 have to be read as
        // UTF-8 to become one é.
        QCOMPARE(XADBHelper::getFileFromPath(bom), QString::fromUtf8("<p>café</p>"));
        const QString utf16 = m_folder + "/utf16.html";
        {
            QFile file(utf16);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length is given because the data contains zero bytes, at which a plain C string
            // would end. The 8 bytes are the little-endian mark and three characters of two bytes
            // each.
            file.write(QByteArray("\xff\xfe<\0p\0>\0", 8));
        }
        QCOMPARE(XADBHelper::getFileFromPath(utf16), QStringLiteral("<p>"));

        FakeDialogRoot root;
        root.install();
        // One answer for each of the three failing reads below, since each is expected to show one
        // message.
        root.answers = { 1, 1, 1 };
        QCOMPARE(XADBHelper::getFileFromProjectTemplateFolder("nosuch.plist"), QString());
        QCOMPARE(XADBHelper::getFileFromExportTemplateFolder("nosuch.html"), QString());
        QCOMPARE(XADBHelper::getFileFromPath(m_folder + "/nosuch.html"), QString());
        // Reset before the checks, so a failing one cannot leave prompts going to the local root
        // after it is destroyed.
        UserPrompt::setFactory(nullptr);
        QCOMPARE(root.shown.size(), 3);
        for (const FakeDialogRoot::Shown &shown : qAsConst(root.shown)) {
            QCOMPARE(shown.title, QStringLiteral("Error"));
            QCOMPARE(shown.text, QStringLiteral("Error"));
            QCOMPARE(shown.confirm, QStringLiteral("Close"));
            QVERIFY(shown.cancel.isEmpty() && shown.info.isEmpty());
        }
        // The messages are in the order of the calls: project folder, export folder, plain path.
        // Each names its failure in its own way, so they are checked one by one.
        QVERIFY(root.shown[0].informativeText.endsWith(" for nosuch.plist"));
        QVERIFY(!root.shown[1].informativeText.isEmpty());
        QVERIFY(root.shown[2].informativeText.startsWith("OPEN TEMPLATE FILE: "));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it
// for the program to link.
PLUMDECK_TEST_MAIN(TestTemplates)
#include "tst_templates.moc"
