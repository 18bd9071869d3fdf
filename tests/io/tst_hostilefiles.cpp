// Files that nobody wrote for this program, generated here: chains far deeper than the call stack
// allows, an archive that unpacks to far more than it weighs, files past the size an import reads
// (or without end), repeated uids. Each import leaves a sound database holding either what the file
// describes or nothing new at all, and a refused file is said on screen.
#include "dbhandler.h"
#include "fakedialogroot.h"
#include "templatemodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QBuffer>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtGui/private/qzipwriter_p.h>
#include <QtTest>

#include <functional>

namespace {
constexpr int kDepth = 100000;

enum Fixture {
    DeepCSVChain,
    DeepTemplateProjectChain,
    DeepTemplateTaskChain,
    TemplateWithRepeatedUIDs,
    ZipBomb,
    ZipBombWithLyingSize,
    LargeMindMap,
    LargeCSV,
    EndlessMindMap,
    EndlessCSV,
    DeepPlist,
};

constexpr int kPastTheBound = 65 * 1024 * 1024;

struct Counts
{
    int projects;
    int tasks;
    int logRows;
    bool operator==(const Counts &other) const
    {
        return projects == other.projects && tasks == other.tasks && logRows == other.logRows;
    }
};

Counts counts()
{
    return { TestDatabase::count("aiprojects"), TestDatabase::count("aiitems"), TestDatabase::count("aisynclog") };
}

char *toString(const Counts &c)
{
    return QTest::toString(QStringLiteral("%1 projects, %2 tasks, %3 log rows").arg(c.projects).arg(c.tasks).arg(c.logRows));
}

QString integrity()
{
    return TestDatabase::value("pragma integrity_check").toString();
}

// A template file laid out as the program lays them out, filled by fill in one transaction.
bool writeTemplate(const QString &path, const std::function<bool(QSqlQuery &, QSqlQuery &)> &fill)
{
    const QString name = QStringLiteral("FIXTURE");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open() && DBHandler().createSQLiteTablesOnConnection(db) && db.transaction()) {
            QSqlQuery project(db);
            QSqlQuery task(db);
            ok = project.prepare("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)")
                && task.prepare("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)")
                && fill(project, task) && db.commit();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool row(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return query.exec();
}

QString chainUID(const char *prefix, int i)
{
    return QLatin1String(prefix) + QString::number(i);
}

// A map whose central topic is named by a text of size bytes: were the archive read whole, that
// name would become a project.
QByteArray zipBomb(int size, bool lyingSize)
{
    const QByteArray document = "<ap:Map><ap:OneTopic><ap:Topic><ap:Text PlainText=\"" + QByteArray(size, 'x')
        + "\"/></ap:Topic></ap:OneTopic></ap:Map>";
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter writer(&buffer);
        writer.addFile(QStringLiteral("Document.xml"), document);
        writer.close();
    }
    QByteArray archive = buffer.data();
    if (lyingSize) {
        // The uncompressed size in the local header and in the directory entry (the archive has
        // one entry and no comment, so the end record is the last 22 bytes).
        const auto setSize = [&archive](int at) { qToLittleEndian<quint32>(100, archive.data() + at); };
        setSize(22);
        setSize(qFromLittleEndian<quint32>(archive.constData() + archive.size() - 22 + 16) + 24);
    }
    return archive;
}
}

class TestHostileFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &data)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QString();
        return file.fileName();
    }

    // Makes the fixture and imports it; the new project's uid, empty when nothing was imported.
    QString import(Fixture fixture)
    {
        switch (fixture) {
        case DeepCSVChain: {
            // An id without a dot names itself as parent: each row hangs below the one before.
            QByteArray csv = "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\n";
            for (int i = 0; i < kDepth; ++i)
                csv += "abcd,Action,Task " + QByteArray::number(i) + ",Deep,,,,,,,\n";
            return XAImportManager().processOmniFocusFile(write("deep.csv", csv));
        }
        case DeepTemplateProjectChain:
        case DeepTemplateTaskChain:
        case TemplateWithRepeatedUIDs: {
            const QString path = m_dir.filePath(QStringLiteral("template%1.pltb").arg(int(fixture)));
            const bool written = writeTemplate(path, [fixture](QSqlQuery &project, QSqlQuery &task) {
                bool ok = true;
                if (fixture == DeepTemplateProjectChain) {
                    for (int i = 0; ok && i < kDepth; ++i)
                        ok = row(project, { chainUID("p", i), chainUID("Project ", i), i == 0 ? QString("") : chainUID("p", i - 1) });
                    return ok && row(task, { "t", "Deepest task", chainUID("p", kDepth - 1), "" });
                }
                if (fixture == DeepTemplateTaskChain) {
                    // Tasks filed under tasks, through aiprojects_uid.
                    ok = row(project, { "p", "Project", "" });
                    for (int i = 0; ok && i < kDepth; ++i)
                        ok = row(task, { chainUID("t", i), chainUID("Task ", i), i == 0 ? QString("p") : chainUID("t", i - 1), "" });
                    return ok;
                }
                return row(project, { "pTop", "Top", "" }) && row(project, { "pA", "Sub", "pTop" })
                    && row(project, { "pA", "Sub again", "pTop" }) && row(task, { "t1", "First", "pTop", "" })
                    && row(task, { "t1", "First again", "pTop", "" }) && row(task, { "t2", "Second", "pA", "" })
                    && row(task, { "t2", "Second elsewhere", "pTop", "" }) && row(task, { "t3", "Child", "pTop", "t1" });
            });
            if (!written)
                return QStringLiteral("fixture not written");
            if (!DBHandler().importProjectFromTemplateFile(nullptr, QString(), path))
                return QString();
            return TestDatabase::value("select uid from aiprojects where super_uid='' order by id desc").toString();
        }
        case ZipBomb:
        case ZipBombWithLyingSize:
            return XAImportManager().processMindManagerMapFile(
                write("bomb.mmap", zipBomb(kPastTheBound, fixture == ZipBombWithLyingSize)));
        // Sound files, one large note or name beyond the bound: read whole, they would import.
        case LargeMindMap:
            return XAImportManager().processMindMapFile(
                write("large.mm", "<map><node TEXT=\"P\"><node TEXT=\"" + QByteArray(kPastTheBound, 'x') + "\"/></node></map>"));
        case LargeCSV:
            return XAImportManager().processOmniFocusFile(write(
                "large.csv", "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\n"
                             "1,Action,Large,,,,,,,," + QByteArray(kPastTheBound, 'x') + "\n"));
        // A device states no size and never ends.
        case EndlessMindMap:
            return XAImportManager().processMindMapFile(QStringLiteral("/dev/zero"));
        case EndlessCSV:
            return XAImportManager().processOmniFocusFile(QStringLiteral("/dev/zero"));
        case DeepPlist: {
            const QString plist = "<plist version=\"1.0\"><array>" + QString("<dict>").repeated(50000)
                + QString("</dict>").repeated(50000) + "</array></plist>";
            return TemplateModel(plist, "qrc:/").rowCount() > 0 ? QStringLiteral("listed") : QString();
        }
        }
        return QString();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("hostile")).isEmpty());
    }

    void cleanup() { TestDatabase::closeMaster(); }

    void hostileFile_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<int>("projects"); // new rows; -1: refused, nothing written
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("refusal"); // what a refused import says on screen
        const QString unpacks = QStringLiteral("\"bomb.mmap\" was not imported: its map unpacks to more than 64 MB, "
                                               "the most an import reads.");
        const QString larger = QStringLiteral("\"%1\" was not imported: it is larger than 64 MB, the most an import reads.");
        QTest::addRow("deep CSV chain") << int(DeepCSVChain) << 2 << kDepth << QString();
        QTest::addRow("deep template project chain") << int(DeepTemplateProjectChain) << kDepth << 1 << QString();
        QTest::addRow("deep template task chain") << int(DeepTemplateTaskChain) << 1 << kDepth << QString();
        QTest::addRow("template with repeated uids") << int(TemplateWithRepeatedUIDs) << 2 << 3 << QString();
        QTest::addRow("zip bomb") << int(ZipBomb) << -1 << -1 << unpacks;
        QTest::addRow("zip bomb with a lying size") << int(ZipBombWithLyingSize) << -1 << -1 << unpacks;
        QTest::addRow("large mind map") << int(LargeMindMap) << -1 << -1 << larger.arg("large.mm");
        QTest::addRow("large CSV") << int(LargeCSV) << -1 << -1 << larger.arg("large.csv");
        QTest::addRow("endless mind map") << int(EndlessMindMap) << -1 << -1 << larger.arg("zero");
        QTest::addRow("endless CSV") << int(EndlessCSV) << -1 << -1 << larger.arg("zero");
        QTest::addRow("deep plist") << int(DeepPlist) << -1 << -1 << QString();
    }

    void hostileFile()
    {
        QFETCH(int, fixture);
        QFETCH(int, projects);
        QFETCH(int, tasks);
        QFETCH(QString, refusal);
        FakeDialogRoot root;
        root.install();
        const Counts before = counts();
        const QString chainTable = fixture == DeepCSVChain ? "aiitems" : "aiprojects";
        const QString linked = QStringLiteral("super_uid is not null and super_uid <> ''");
        const int linkedBefore = TestDatabase::count(chainTable, linked);

        const QString projectUID = import(Fixture(fixture));
        QCOMPARE(integrity(), QStringLiteral("ok"));
        if (projects < 0) {
            QVERIFY(projectUID.isEmpty());
            QCOMPARE(counts(), before);
            if (!refusal.isEmpty()) {
                QCOMPARE(root.shown.size(), 1);
                QCOMPARE(root.shown.first().informativeText, refusal);
            }
            return;
        }
        QVERIFY(!projectUID.isEmpty());
        const Counts after = counts();
        QCOMPARE(after.projects - before.projects, projects);
        QCOMPARE(after.tasks - before.tasks, tasks);
        QCOMPARE(after.logRows - before.logRows, projects + tasks + (fixture == DeepCSVChain ? 1 : 0));
        // One row per uid; every link names a row of the database.
        QCOMPARE(TestDatabase::value("select count(distinct uid) from aiprojects").toInt(), after.projects);
        QCOMPARE(TestDatabase::value("select count(distinct uid) from aiitems").toInt(), after.tasks);
        QCOMPARE(TestDatabase::count("aiprojects", "super_uid <> '' and super_uid not in (select uid from aiprojects)"), 0);
        QCOMPARE(TestDatabase::count("aiitems", "super_uid <> '' and super_uid not in (select uid from aiitems)"), 0);
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid not in (select uid from aiprojects)"), 0);

        if (fixture == DeepCSVChain || fixture == DeepTemplateProjectChain) {
            // The chain is whole: every new row but the first hangs below another.
            QCOMPARE(TestDatabase::count(chainTable, linked) - linkedBefore, kDepth - 1);
        }
        if (fixture == TemplateWithRepeatedUIDs) {
            QCOMPARE(TestDatabase::count("aiprojects", "name in ('Top', 'Sub')"), 2);
            QCOMPARE(TestDatabase::count("aiitems", "name in ('First', 'Child')"), 2);
            QCOMPARE(TestDatabase::value("select p.name from aiitems c join aiitems p on c.super_uid = p.uid where c.name='Child'")
                         .toString(),
                     QStringLiteral("First"));
        }
    }
};

PLUMDECK_TEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
