/*
 * Feeds texts just under, at and just over a column's limit through the import paths of the
 * program and reads the PostgreSQL tables back to see what was kept. A data row names the path,
 * bringIn() builds the input for it and hands it to the importer, the dock or the template
 * handler, and the test then queries tasks, notes, attachments and the sync log. One main window
 * serves the whole run and is started after the fresh database is opened. init() empties the rows
 * and the recorded notices before each data row, so that each counts only its own.
 */
#include "headlessmainwindow.h"
#include "noticerecorder.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include "aiactiondockwidget.h"
#include "dbhandler.h"
#include "mainwindowqmlintegrated.h"
#include "schemadefinition.h"
#include "xadbhelper.h"
#include "xaimportmanager.h"
#include "xaqmlhelper.h"

#include <QBuffer>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QSqlQuery>
#include <QUrlQuery>
#include <QtGui/private/qzipwriter_p.h>
#include <QtTest>

namespace {
using TestDatabase::run;

// Compared word for word with the recorded explanation, so a change of the program's wording has
// to be made here too.
const QString kShortened = QStringLiteral("A text was longer than the database takes and was shortened to fit. A "
                                          "shortened name or link is kept whole at the start of its note.");

// False if the file cannot be opened or takes fewer bytes than given. The local QFile closes on
// return, so an importer called next reads the complete content.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The archive's directory is written by close(), so the buffer is a readable zip only after it.
QByteArray zipped(const QString &entry, const QByteArray &data)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter writer(&buffer);
    writer.addFile(entry, data);
    writer.close();
    return buffer.data();
}

// A template file of one project with one task named name.
bool writeTemplate(const QString &path, const QString &name)
{
    // Each step runs only while ok still holds, so one failure carries through to the result. The
    // inner block destroys the connection handle and its queries before removeDatabase(), which
    // needs a connection that nothing uses any more; the same connection name is then free for the
    // next template row.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("longtemplate"));
        db.setDatabaseName(path);
        ok = db.open();
        for (const char *table : { "aiprojects", "aiitems" }) {
            for (const QString &statement : SchemaDefinition::createStatements(*SchemaDefinition::table(table), false))
                ok = ok && QSqlQuery(db).exec(statement);
        }
        QSqlQuery project(db);
        ok = ok && project.exec("insert into aiprojects (uid, name, super_uid) values ('TP', 'Template', '')");
        QSqlQuery task(db);
        // SQLite does not enforce a declared column length, so the file holds even the overlong
        // name whole and the shortening is left to the import into PostgreSQL.
        ok = ok && task.prepare("insert into aiitems (uid, name, aiprojects_uid, super_uid) values ('TT', ?, 'TP', '')");
        task.addBindValue(name);
        ok = ok && task.exec();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("longtemplate"));
    return ok;
}
}

// Outside texts written into the columns of a library on the PostgreSQL server (started by
// scripts/test), which holds each column to its declared length: a text up to the limit is stored
// whole, a longer one is cut to it at a character and kept whole in its task's note, and the
// user is told once; the rest of the batch is stored as it comes.
class TestPostgresLongTexts : public QObject
{
    Q_OBJECT

    AIActionDockWidget *dock() const { return m_controller->findChild<AIActionDockWidget *>(); }

    MainWindowQMLIntegrated *m_controller = nullptr;
    QString m_folder;

    // The event only borrows mime, which the callers keep on their stack until this returns.
    void drop(QMimeData *mime)
    {
        QDropEvent event(QPointF(200, 200), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        dock()->addNewDropItem(&event, true);
    }

    // Brings text into the library as a task's name by the path, with a task named Short beside it
    // where the path takes more than one.
    void bringIn(const QString &path, const QString &text)
    {
        // The names compared here must match the path column of
        // namesUpToTheirColumnAndBeyond_data(). A name without a branch brings nothing in, and the
        // test then finds no task.
        XAImportManager imports;
        if (path == "mind map") {
            const QString file = m_folder + "/long.mm";
            writeFile(file, "<map><node TEXT=\"Plan\"><node TEXT=\"" + text.toHtmlEscaped().toUtf8()
                                + "\"/><node TEXT=\"Short\"/></node></map>");
            imports.processMindMapFile(file);
        } else if (path == "MindManager map") {
            const QString file = m_folder + "/long.mmap";
            writeFile(file, zipped("Document.xml",
                                   "<ap:Map xmlns:ap=\"x\"><ap:OneTopic><ap:Topic><ap:Text PlainText=\"Plan\"/>"
                                   "<ap:SubTopics><ap:Topic><ap:Text PlainText=\""
                                       + text.toHtmlEscaped().toUtf8()
                                       + "\"/></ap:Topic><ap:Topic><ap:Text PlainText=\"Short\"/></ap:Topic>"
                                         "</ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>"));
            imports.processMindManagerMapFile(file);
        } else if (path == "CSV export") {
            const QString file = m_folder + "/long.csv";
            // Quotes inside the text are not doubled, so it must not contain any. Rows 1.1 and 1.2
            // are the tasks, both naming the project Plan of row 1.
            writeFile(file, "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,"
                            "Notes\n1,PROJECT,Plan,Plan,,,,,,,\n1.1,ACTION,\""
                                + text.toUtf8() + "\",Plan,,,,,,,\n1.2,ACTION,Short,Plan,,,,,,,\n");
            imports.processOmniFocusFile(file);
        } else if (path == "quick-add list") {
            // One task per line, so the text itself must have no line break.
            dock()->addNewQuickList("PROJECT-ONE", text + "\nShort");
        } else if (path == "add link") {
            QUrlQuery query;
            // Encoded before it enters the query, so that a character such as & could not end the
            // value early; the emoji travels as %F0%9F%98%80.
            query.addQueryItem("name", QString::fromLatin1(QUrl::toPercentEncoding(text)));
            dock()->addNewItem(QUrl("plumdeck:///add?" + query.toString(QUrl::FullyEncoded)), QString());
        } else if (path == "dropped text") {
            QMimeData mime;
            mime.setText(text);
            drop(&mime);
        } else if (path == "dropped mail") {
            const QString file = m_folder + "/long.eml";
            // The text already starts with the six characters "MAIL: " expected in the stored
            // name, and mid(6) takes them off because the import adds them itself. A text of 256
            // characters thus makes a subject of 250.
            writeFile(file, "From: someone@example.org\r\nSubject: " + text.mid(6).toUtf8()
                                + "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nThe body.\r\n");
            QMimeData mime;
            mime.setUrls({ QUrl::fromLocalFile(file) });
            drop(&mime);
        } else if (path == "OS service") {
            // This task brings a note of its own, yet an overlong name must still stand whole at
            // the start of the stored note.
            dock()->addItemByOSService(text, "The note", "GLOBAL INBOX", 0, false);
        } else if (path == "template") {
            const QString file = m_folder + "/long.pltb";
            // A file left by the previous template row already has the tables, and creating them
            // again would fail.
            QFile::remove(file);
            QVERIFY(writeTemplate(file, text));
            DBHandler().importProjectFromTemplateFile(nullptr, QString(), file);
        }
    }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        m_folder = TestEnvironment::home() + "/long";
        QDir().mkpath(m_folder);
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QSettings settings;
        // Written out before the main window starts, so that the start already finds both values.
        settings.setValue("updateCheckFrequency", 0);
        settings.setValue("enableWiFiServer", 0);
        settings.sync();
        // Answers with Cancel at once, since no user is there to close a dialog.
        XAQMLHelper::setNativeDialogFunction([](const XAQMLHelper::DialogTexts &) { return int(XAQMLHelper::CancelButton); });
        m_controller = HeadlessMainWindow::start();
        QVERIFY(dock());
        QVERIFY(run("insert into aiprojects (uid, name, deleted_flag) values ('PROJECT-ONE', 'Project', 0)"));
    }

    void cleanupTestCase()
    {
        UserPrompt::setFactory(nullptr);
        XAQMLHelper::setNativeDialogFunction(nullptr);
    }

    void init()
    {
        QVERIFY(run("delete from aiitems"));
        QVERIFY(run("delete from aiattachments"));
        // PROJECT-ONE is created only once, in initTestCase(), and "GLOBAL INBOX" is the target of
        // the service calls, so both have to outlive the clearing.
        QVERIFY(run("delete from aiprojects where uid <> 'PROJECT-ONE' and uid not like 'GLOBAL%' and uid not like 'INTERNAL%'"));
        m_controller->projectSelectionChanged("P", "PROJECT-ONE", QString());
        UserPrompt::setFactory([] { return std::make_unique<ExplainedNotices>(); });
        // A notice still due from the start is shown first.
        QTest::qWait(0);
        // Cleared only after the wait, so that a late notice from the start is not counted against
        // this row.
        ExplainedNotices::s_notices.clear();
        ExplainedNotices::s_explanations.clear();
    }

    void namesUpToTheirColumnAndBeyond_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("extra");   // characters beyond the 255 of the name's column
        for (const char *path : { "mind map", "MindManager map", "CSV export", "quick-add list", "add link",
                                  "dropped text", "dropped mail", "template", "OS service" }) {
            // Three rows for each of the nine paths make 27. The test uses only the sign of extra:
            // -1 gives a text of 254 characters, 0 one of 255 and 1 one of 256.
            QTest::newRow(qPrintable(QString("%1, under").arg(path))) << path << -1;
            QTest::newRow(qPrintable(QString("%1, at").arg(path))) << path << 0;
            QTest::newRow(qPrintable(QString("%1, over").arg(path))) << path << 1;
        }
    }

    void namesUpToTheirColumnAndBeyond()
    {
        QFETCH(QString, path);
        QFETCH(int, extra);
        const QString prefix = path == "dropped mail" ? "MAIL: " : "";
        // The limit counts characters: a pair of UTF-16 halves is one, and is never cut apart.
        const QString fits = prefix + QString(254 - prefix.size(), QLatin1Char('a'));
        // The emoji is the 255th character but takes two UTF-16 units, so a text at the limit has
        // a QString size of 256 and would be cut wrongly by code that counts units. The text over
        // the limit adds a "b" as character 256, and the cut must drop just that; the stored name
        // is therefore the same for "at" and "over".
        const QString stored = extra < 0 ? fits : fits + QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString text = extra > 0 ? stored + "b" : stored;
        bringIn(path, text);
        // A QVERIFY that fails inside bringIn() leaves only that function, so the failure has to
        // be asked for here.
        if (QTest::currentTestFailed())
            return;

        // Searched by its first letters rather than the full name, so a task cut at the wrong
        // place is still found and the comparison shows the difference. "Short" does not match the
        // pattern.
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.prepare("select uid, name, comment, delegatedto from aiitems where name like ?"));
        query.addBindValue(prefix + "aaa%");
        QVERIFY(query.exec());
        QVERIFY2(query.next(), "the task was not stored");
        const QString uid = query.value(0).toString();
        QCOMPARE(query.value(1).toString(), stored);
        const QString note = XADBHelper::notePlainText(query.value(2).toString(), query.value(3), false);
        // A second match would mean that the text had been stored twice.
        QVERIFY(!query.next());
        // The rest of the batch is there too, and every row goes to the other devices as stored.
        if (path == "mind map" || path == "MindManager map" || path == "CSV export" || path == "quick-add list")
            QCOMPARE(TestDatabase::count("aiitems", "name='Short'"), 1);
        QVERIFY(TestDatabase::count("aisynclog", "uid=? and tablename='aiitems'", { uid }) > 0);
        if (extra > 0) {
            QVERIFY2(note.startsWith(text), qPrintable(note.left(20)));
            // The notice may come later than the import, hence the retries. The list must hold
            // exactly one entry, so repeated notices fail as well.
            QTRY_COMPARE(ExplainedNotices::s_explanations, QStringList { kShortened });
        } else {
            QVERIFY2(!note.contains(QLatin1String("aaa")), qPrintable(note.left(20)));
            // A retrying comparison would pass at once on the empty list; the wait gives a delayed
            // notice time to show up first.
            QTest::qWait(20);
            QCOMPARE(ExplainedNotices::s_notices, QStringList());
        }
    }

    void serviceLinkUpToItsColumnAndBeyond_data()
    {
        QTest::addColumn<int>("extra"); // characters beyond the 1024 of the link's column
        QTest::newRow("under") << -1;
        QTest::newRow("at") << 0;
        QTest::newRow("over") << 1;
    }

    // A link handed over by the desktop's service is attached; one longer than its column is kept
    // whole as the task's note instead, which a cut link would lead elsewhere.
    void serviceLinkUpToItsColumnAndBeyond()
    {
        QFETCH(int, extra);
        const QString head = QStringLiteral("https://example.org/");
        // The head has 20 characters, so the rows get 1003, 1004 and 1005 letters for links of
        // 1023, 1024 and 1025 characters.
        const QString link = head + QString(1024 - head.size() + extra, QLatin1Char('a'));
        QVERIFY(!dock()->addItemByOSService("Shared", link, "GLOBAL INBOX", 0, true).isEmpty());
        const QString uid = TestDatabase::value("select uid from aiitems where name = 'Shared'").toString();
        QVERIFY(!uid.isEmpty());
        const QString note = TestDatabase::value("select comment from aiitems where uid = ?", { uid }).toString();
        if (extra > 0) {
            // No attachment may remain, not even one with a shortened link, and the note must be
            // the link and nothing else.
            QCOMPARE(TestDatabase::count("aiattachments", "itemuid = ?", { uid }), 0);
            QCOMPARE(note, link);
            QTRY_COMPARE(ExplainedNotices::s_explanations, QStringList { kShortened });
        } else {
            QCOMPARE(TestDatabase::value("select link from aiattachments where itemuid = ?", { uid }).toString(), link);
            // QString() compares equal to an empty text as well as to a null one, so either form
            // of a missing note passes.
            QCOMPARE(note, QString());
            QTest::qWait(20);
            QCOMPARE(ExplainedNotices::s_notices, QStringList());
        }
    }
};

PLUMDECK_TEST_MAIN(TestPostgresLongTexts)
#include "tst_postgreslongtexts.moc"
