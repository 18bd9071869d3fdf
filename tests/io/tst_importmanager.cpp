/*
 * Imports MindManager archives, mind maps and OmniFocus CSV exports into a fresh SQLite database
 * and checks the rows that come out. A typical test writes its bytes to a file in the temporary
 * folder, counts the rows of the tables an import touches, hands the path to XAImportManager and
 * then queries the database. Successful imports are checked field by field. Refused or failed ones
 * must leave the counts as they were and show exactly one error through the fake dialog root,
 * which has to be installed before the import runs.
 */
#include "dbtransaction.h"
#include "fakedialogroot.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xaimportmanager.h"
#include "xaprivatecloudsynccontroller.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtGui/private/qzipwriter_p.h>
#include <QtTest>

namespace {
// Builds an archive with one entry in memory. The buffer is declared before the writer because the
// writer keeps a pointer to it, and close comes before the data is read because it writes the
// archive's directory, without which no reader finds the entry.
QByteArray zipped(const QString &entry, const QByteArray &data,
                  QZipWriter::CompressionPolicy policy = QZipWriter::AlwaysCompress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter writer(&buffer);
        writer.setCompressionPolicy(policy);
        writer.addFile(entry, data);
        writer.close();
    }
    return buffer.data();
}

// One project with three tasks: Alpha, its child and Beta. The quotation marks in the name and the
// link would break SQL put together from text. Alpha carries both a plain preview and an HTML
// note, its child a preview only. failedStatementRollsBack_data replaces the Beta attribute by its
// exact text, so keep that spelling.
const QByteArray kMindManagerDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ap:Map xmlns:ap=\"http://example.org/ns/map\">\n"
    " <ap:OneTopic>\n"
    "  <ap:Topic>\n"
    "   <ap:Text PlainText=\"Plan 'Q'\"/>\n"
    "   <ap:Hyperlink Url=\"http://example.org/central\"/>\n"
    "   <ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"central note\"/></ap:NotesGroup>\n"
    "   <ap:SubTopics>\n"
    "    <ap:Topic>\n"
    "     <ap:Text PlainText=\"Alpha\"/>\n"
    "     <ap:Hyperlink Url=\"http://example.org/a?x=1&amp;y='2'\"/>\n"
    "     <ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"alpha plain\"><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p><b>Bold</b> alpha</p></body></html></ap:NotesXhtmlData></ap:NotesGroup>\n"
    "     <ap:SubTopics>\n"
    "      <ap:Topic><ap:Text PlainText=\"Alpha child\"/><ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"child plain\"/></ap:NotesGroup></ap:Topic>\n"
    "     </ap:SubTopics>\n"
    "    </ap:Topic>\n"
    "    <ap:Topic><ap:Text PlainText=\"Beta\"/></ap:Topic>\n"
    "   </ap:SubTopics>\n"
    "  </ap:Topic>\n"
    " </ap:OneTopic>\n"
    "</ap:Map>\n";

// The same tree as the MindManager document, so that mindMapBecomesProject can check both with the
// same queries. The differences are in Alpha child, which has an icon here and no note. The Beta
// attribute is replaced by its exact text in failedStatementRollsBack_data.
const QByteArray kMindMap =
    "<map version=\"1.0.1\">\n"
    "<node TEXT=\"Plan 'Q'\" LINK=\"http://example.org/central\">\n"
    "<richcontent TYPE=\"NOTE\"><html><body><p>central note</p></body></html></richcontent>\n"
    "<node TEXT=\"Alpha\" LINK=\"http://example.org/a?x=1&amp;y='2'\">\n"
    "<richcontent TYPE=\"NOTE\"><html><body><p><b>Bold</b> alpha</p></body></html></richcontent>\n"
    "<node TEXT=\"Alpha child\"><icon BUILTIN=\"yes\"/></node>\n"
    "</node>\n"
    "<node TEXT=\"Beta\"/>\n"
    "</node>\n"
    "</map>\n";

// Eleven columns, ended by CR LF. Rows are appended directly behind it, and each needs ten commas
// outside quotation marks to fill the columns.
const QByteArray kOmniFocusHeader =
    "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\r\n";

// All the opening tags, then all the closing ones: a depth of 2 gives open open close close. The
// result is well formed at any depth as long as close matches open.
QByteArray nested(const QByteArray &open, const QByteArray &close, int depth)
{
    return open.repeated(depth) + close.repeated(depth);
}

// Both NULL and an empty string come back as an empty text. Where the difference matters, the
// tests ask TestDatabase::value for isNull instead.
QString text(const QString &sql, const QVariantList &binds)
{
    return TestDatabase::value(sql, binds).toString();
}

// Finds the task by name, so the name must be unique in the database. The column is pasted into
// the statement because SQL can bind values but not identifiers.
QString taskField(const QString &column, const QString &name)
{
    // column is one of this test's literals.
    return text(QStringLiteral("select %1 from aiitems where name=?").arg(column), { name });
}

// The names of a project's tasks in the order they were written.
QStringList taskNamesOf(const QString &projectUID)
{
    // A failed query returns a name that no fixture uses. An empty list could pass for a project
    // that has no tasks.
    QStringList names;
    QSqlQuery query(TestDatabase::master());
    if (!query.prepare(QStringLiteral("select name from aiitems where aiprojects_uid=? order by id")))
        return { QStringLiteral("<not read>") };
    query.addBindValue(projectUID);
    if (!query.exec())
        return { QStringLiteral("<not read>") };
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Row counts of every table an import writes.
QList<int> tableCounts()
{
    // The tests pick counts by position: 0 projects, 1 contexts, 2 tasks, 3 context links, 4
    // attachments, 5 change log, 6 cloud queue. Add a new table at the end, or those indexes point
    // at the wrong one.
    QList<int> counts;
    for (const char *table : { "aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments", "aisynclog",
                               "aisyncdispatch" })
        counts << TestDatabase::count(QLatin1String(table));
    return counts;
}

// The suffix is compared with its case and anything that is not a map goes to the CSV import. A
// name ending in .mmap does not end in .mm, so the order of the two checks does not matter.
QString importFile(XAImportManager &manager, const QString &path)
{
    if (path.endsWith(QLatin1String(".mmap")))
        return manager.processMindManagerMapFile(path);
    if (path.endsWith(QLatin1String(".mm")))
        return manager.processMindMapFile(path);
    return manager.processOmniFocusFile(path);
}

// Change-log rows that have no queued row for the cloud.
int unqueuedLogRows()
{
    // A log row counts as queued when action, table and uid all match a queue row. The fresh
    // database may have unqueued rows of its own, so callers compare the number before and after
    // an import.
    return TestDatabase::value(QStringLiteral("select count(*) from aisynclog l where not exists (select 1 from "
                                              "aisyncdispatch d where d.action=l.changetype and "
                                              "d.tablename=l.tablename and d.uid=l.uid)"))
        .toInt();
}
}

// Each test function, and each row of a data-driven one, gets its own database from init. The
// folder lives as long as the object, so files of the same name are overwritten from row to row.
class TestImportManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // An empty path stands for a file that was not opened or not written in full, so callers that
    // depend on the file can check the result.
    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QString();
        return path;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("import")).isEmpty());
    }

    // Runs after a failed check too, which returns from the test early. The factory is cleared
    // here because the dialog root a test installs is a local object and is gone by now.
    void cleanup()
    {
        UserPrompt::setFactory(nullptr);
        TestDatabase::closeMaster();
    }

    // Central topic = project, its sub-topics top-level tasks, deeper topics sub-tasks; HTML notes
    // win over plain previews; links become web attachments; the central topic's link and notes are
    // dropped. Everything is change-logged; without a sync controller nothing is queued for the cloud.
    void mindMapBecomesProject_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("childNote");
        QTest::addColumn<int>("logRows");
        // The 5 log rows are one for the project, three for the tasks and one for Alpha's link.
        // The .mm map is expected to log one row more.
        QTest::newRow("mmap") << "plan.mmap" << zipped("Document.xml", kMindManagerDocument) << "child plain" << 5;
        // An archive may hold its entry deflated or stored as it is, and both have to be read.
        QTest::newRow("mmap stored uncompressed")
            << "plan.mmap" << zipped("Document.xml", kMindManagerDocument, QZipWriter::NeverCompress) << "child plain" << 5;
        QTest::newRow("mm") << "plan.mm" << kMindMap << "" << 6;
    }

    void mindMapBecomesProject()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, childNote);
        QFETCH(int, logRows);
        const QString path = write(fileName, content);
        const QList<int> before = tableCounts();

        // No sync controller is set on this manager, which is why the queue count at the end of
        // the test must not have moved.
        XAImportManager manager;
        const QString projectUID = fileName.endsWith(".mmap") ? manager.processMindManagerMapFile(path)
                                                               : manager.processMindMapFile(path);
        QVERIFY(!projectUID.isEmpty());
        // Counts are compared with those taken before the import, so the test does not depend on
        // what a fresh database already contains.
        QCOMPARE(TestDatabase::count("aiprojects"), before.at(0) + 1);
        QCOMPARE(text("select name from aiprojects where uid=?", { projectUID }), QStringLiteral("Plan 'Q'"));
        QCOMPARE(TestDatabase::count("aiitems"), before.at(2) + 3);
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid=?", { projectUID }), 3);

        const QString alphaUID = taskField("uid", "Alpha");
        // Top-level tasks store NULL as their parent, not an empty string, and only the QVariant
        // shows which of the two it is.
        QVERIFY(TestDatabase::value("select super_uid from aiitems where name=?", { "Alpha" }).isNull());
        QVERIFY(TestDatabase::value("select super_uid from aiitems where name=?", { "Beta" }).isNull());
        QCOMPARE(taskField("super_uid", "Alpha child"), alphaUID);

        // The column is 1 for the task whose note is HTML and, further down, NULL for Alpha child,
        // whose note is plain text or missing.
        QCOMPARE(taskField("delegatedto", "Alpha"), QStringLiteral("1"));
        const QString alphaNote = taskField("comment", "Alpha");
        // The markup inside the body is kept and the html element around it is not, so the stored
        // note is a fragment.
        QVERIFY2(alphaNote.contains("<b>Bold</b> alpha") && !alphaNote.contains("<html"), qPrintable(alphaNote));
        QCOMPARE(taskField("comment", "Alpha child"), childNote);
        QVERIFY(TestDatabase::value("select delegatedto from aiitems where name=?", { "Alpha child" }).isNull());

        // One attachment for the whole map: Alpha's. A second one would mean that the central
        // topic's link had been kept.
        QCOMPARE(TestDatabase::count("aiattachments"), before.at(4) + 1);
        // The &amp; of the file is stored as a plain ampersand, and the quotation marks arrive
        // unchanged.
        QCOMPARE(text("select link from aiattachments where itemuid=?", { alphaUID }),
                 QStringLiteral("http://example.org/a?x=1&y='2'"));
        QCOMPARE(text("select att_type from aiattachments where itemuid=?", { alphaUID }), QStringLiteral("URL"));

        QCOMPARE(TestDatabase::count("aisynclog"), before.at(5) + logRows);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiprojects' and changetype='INSERT' and uid=?", { projectUID }), 1);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), before.at(6));
    }

    // A title of several lines (a line break in the node's text) is stored on one line: the lists
    // and the inspector show a title's first line only, its editor joins the lines without a blank.
    void mindMapTitlesOnOneLine_data()
    {
        // The breaks are written as character references on purpose. An XML parser turns a literal
        // line break in an attribute into a blank by itself, so only a reference brings a real one
        // to the import.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("mm") << "lines.mm"
                            << QByteArray("<map><node TEXT=\"Plan&#10;2027\"><node TEXT=\"first line&#13;&#10;second line\"/>"
                                          "<node TEXT=\"one&#10;two&#10;three\"/></node></map>");
        QTest::newRow("mmap") << "lines.mmap"
                              << zipped("Document.xml",
                                        "<ap:Map><ap:OneTopic><ap:Topic><ap:Text PlainText=\"Plan&#10;2027\"/><ap:SubTopics>"
                                        "<ap:Topic><ap:Text PlainText=\"first line&#13;&#10;second line\"/></ap:Topic>"
                                        "<ap:Topic><ap:Text PlainText=\"one&#10;two&#10;three\"/></ap:Topic>"
                                        "</ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>");
    }

    void mindMapTitlesOnOneLine()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        XAImportManager manager;
        const QString projectUID = importFile(manager, write(fileName, content));
        QVERIFY(!projectUID.isEmpty());
        QCOMPARE(text("select name from aiprojects where uid=?", { projectUID }), QStringLiteral("Plan 2027"));
        // CR LF must give one blank, not two, and every break in a title is replaced, not just the
        // first.
        QCOMPARE(taskNamesOf(projectUID), QStringList({ "first line second line", "one two three" }));
    }

    // Other programs write formatted titles as rich content of type NODE: its plain text names the
    // task (or the project), and a note beside it stays the note.
    void mindMapRichTitles()
    {
        // ID_1 and ID_3 have a title only as rich content, ID_4 has a rich title and a note side
        // by side, and ID_5 has a TEXT attribute with rich content of a third type. ID_3 is also
        // indented, so blanks between its tags must not end up in the title.
        const QByteArray map =
            "<map version=\"freeplane 1.9.13\">\n"
            "<node ID=\"ID_1\"><richcontent TYPE=\"NODE\"><html><head></head><body><p>Central <b>plan</b></p></body></html></richcontent>\n"
            " <node ID=\"ID_2\" TEXT=\"Plain\"/>\n"
            " <node ID=\"ID_3\"><richcontent TYPE=\"NODE\">\n  <html>\n   <body>\n    <p>Rich <i>only</i></p>\n"
            "    <p>second line</p>\n   </body>\n  </html>\n </richcontent></node>\n"
            " <node ID=\"ID_4\"><richcontent TYPE=\"NODE\"><html><body><p>Rich with note</p></body></html></richcontent>\n"
            "  <richcontent TYPE=\"NOTE\"><html><body><p>The note</p></body></html></richcontent></node>\n"
            " <node ID=\"ID_5\" TEXT=\"Text with details\"><richcontent TYPE=\"DETAILS\"><html><body><p>Details</p></body></html></richcontent></node>\n"
            "</node>\n</map>\n";
        const QString projectUID = XAImportManager().processMindMapFile(write("rich.mm", map));
        QVERIFY(!projectUID.isEmpty());
        QCOMPARE(text("select name from aiprojects where uid=?", { projectUID }), QStringLiteral("Central plan"));
        // The two paragraphs of ID_3 are joined by one blank, and the inline markup leaves no
        // trace. The list also shows that file order is kept.
        QCOMPARE(taskNamesOf(projectUID), QStringList({ "Plain", "Rich only second line", "Rich with note", "Text with details" }));

        // The rich title must be used up as the title. Stored as the comment as well, it would
        // show twice.
        QVERIFY(TestDatabase::value("select comment from aiitems where name=?", { "Rich only second line" }).isNull());
        const QString note = taskField("comment", "Rich with note");
        QVERIFY2(note.contains("The note") && !note.contains("Rich with note"), qPrintable(note));
        QCOMPARE(taskField("delegatedto", "Rich with note"), QStringLiteral("1"));
        // Rich content of type DETAILS ends up in the comment, while the TEXT attribute stays the
        // title.
        QVERIFY(taskField("comment", "Text with details").contains("Details"));
    }

    // Notes pass the note allow-list; only web and mail links become attachments.
    void mindMapHostileContent_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        // One sample each of what a note must lose: an event handler, a script element, a link
        // that runs script and a remote image. The bold word has to survive.
        const QByteArray html =
            "<html><body><p onclick=\"steal()\">Hi <b>you</b><script>steal()</script>"
            "<a href=\"javascript:steal()\">x</a><img src=\"http://example.org/track.png\"/></p></body></html>";
        QTest::newRow("mm") << "h.mm"
                            << "<map><node TEXT=\"P\">"
                               "<node TEXT=\"js\" LINK=\"javascript:steal()\"><richcontent TYPE=\"NOTE\">" + html + "</richcontent></node>"
                               "<node TEXT=\"file\" LINK=\"file:///etc/passwd\"/>"
                               "<node TEXT=\"mail\" LINK=\"MAILTO:a@example.org\"/>"
                               "</node></map>";
        QTest::newRow("mmap") << "h.mmap"
                              << zipped("Document.xml",
                                        "<ap:Map><ap:OneTopic><ap:Topic><ap:Text PlainText=\"P\"/><ap:SubTopics>"
                                        "<ap:Topic><ap:Text PlainText=\"js\"/><ap:Hyperlink Url=\"javascript:steal()\"/>"
                                        "<ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"Hi\">" + html + "</ap:NotesXhtmlData></ap:NotesGroup></ap:Topic>"
                                        "<ap:Topic><ap:Text PlainText=\"file\"/><ap:Hyperlink Url=\"file:///etc/passwd\"/></ap:Topic>"
                                        "<ap:Topic><ap:Text PlainText=\"mail\"/><ap:Hyperlink Url=\"MAILTO:a@example.org\"/></ap:Topic>"
                                        "</ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>");
    }

    void mindMapHostileContent()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        const QString path = write(fileName, content);
        XAImportManager manager;
        const QString projectUID = fileName.endsWith(".mmap") ? manager.processMindManagerMapFile(path)
                                                               : manager.processMindMapFile(path);
        QVERIFY(!projectUID.isEmpty());
        // A refused link costs only the attachment. The task that carried it is still imported, so
        // all three are there.
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid=?", { projectUID }), 3);
        const QString note = taskField("comment", "js");
        QVERIFY2(note.contains("<b>you</b>"), qPrintable(note));
        // The text inside the script element has to go along with its tags, which is why "steal"
        // is looked for separately.
        for (const char *refused : { "script", "steal", "onclick", "javascript", "track.png" })
            QVERIFY2(!note.contains(QLatin1String(refused)), qPrintable(note));
        // Only the mail link is left. The javascript: and file: links of the other two tasks are
        // dropped without refusing the map.
        QCOMPARE(TestDatabase::count("aiattachments", "itemuid in (select uid from aiitems where aiprojects_uid=?)",
                                     { projectUID }),
                 1);
        // The link is accepted although its scheme is in capitals, and it is stored the way the
        // file spells it.
        QCOMPARE(text("select link from aiattachments where itemuid=?", { taskField("uid", "mail") }),
                 QStringLiteral("MAILTO:a@example.org"));
    }

    // Broken or hostile files import nothing, do not crash and say so on screen; a deep but sane map
    // imports whole. A document type that declares anything (entities that expand a few bytes to
    // gigabytes or read other files, notations) is refused whole before a reference is read: no map
    // file declares any.
    void mindMapFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("tasks"); // -1: nothing imported, no map; -2: nothing imported, declarations;
                                         // -3: nothing imported, no topic; -4: nothing imported, a text too long

        const QByteArray deepNodes = "<map>" + nested("<node TEXT=\"n\">", "</node>", 100000) + "</map>";
        const QByteArray deepTopics = "<ap:Map><ap:OneTopic>"
            + nested("<ap:Topic><ap:Text PlainText=\"t\"/><ap:SubTopics>", "</ap:SubTopics></ap:Topic>", 50000)
            + "</ap:OneTopic></ap:Map>";
        QTest::newRow("mm not xml") << "a.mm" << QByteArray("just some words") << -1;
        QTest::newRow("mm empty") << "a.mm" << QByteArray() << -1;
        QTest::newRow("mm wrong root") << "a.mm" << QByteArray("<mindmap><node TEXT=\"x\"><node TEXT=\"y\"/></node></mindmap>") << -1;
        QTest::newRow("mm truncated") << "a.mm" << QByteArray("<map><node TEXT=\"a\"><node TEXT=\"b\">") << -1;
        QTest::newRow("mm nested too deep") << "a.mm" << deepNodes << -1;
        // The length is passed because the data starts with a zero byte: taken as a C string, it
        // would be empty and only repeat the row before last but three.
        QTest::newRow("mm binary") << "a.mm" << QByteArray("\x00\xff\xfe<map>\x01", 9) << -1;
        // Perfectly good XML, but not in an archive: a file named .mmap is not tried as bare XML.
        QTest::newRow("mmap not a zip") << "a.mmap" << kMindManagerDocument << -1;
        QTest::newRow("mmap without Document.xml") << "a.mmap" << zipped("Other.xml", kMindManagerDocument) << -1;
        QTest::newRow("mmap empty Document.xml") << "a.mmap" << zipped("Document.xml", QByteArray()) << -1;
        QTest::newRow("mmap truncated xml") << "a.mmap" << zipped("Document.xml", "<ap:Map><ap:OneTopic><ap:Topic>") << -1;
        // The elements are recognised with their ap: prefix only, so the same structure without it
        // counts as no map.
        QTest::newRow("mmap root without prefix")
            << "a.mmap" << zipped("Document.xml", "<Map><OneTopic><Topic><Text PlainText=\"x\"/></Topic></OneTopic></Map>") << -1;
        QTest::newRow("mmap nested too deep") << "a.mmap" << zipped("Document.xml", deepTopics) << -1;
        QTest::newRow("mm without node") << "a.mm" << QByteArray("<map version=\"1.0.1\"><icon BUILTIN=\"yes\"/></map>") << -3;
        QTest::newRow("mmap without topic")
            << "a.mmap" << zipped("Document.xml", "<ap:Map><ap:OneTopic><ap:Other/></ap:OneTopic></ap:Map>") << -3;
        // The outermost node becomes the project, so 100 nested nodes leave 99 tasks.
        QTest::newRow("mm 100 levels") << "a.mm" << "<map>" + nested("<node TEXT=\"n\">", "</node>", 100) + "</map>" << 99;
        // A text longer than an import takes refuses the whole map, wherever it stands: cut, it would
        // pass for the file's.
        const QByteArray huge(1024 * 1024 + 1, 'w');
        // The harmless task "a" stands before the long one, so a task already read must not be
        // kept either.
        QTest::newRow("mm long title") << "a.mm" << "<map><node TEXT=\"P\"><node TEXT=\"a\"/><node TEXT=\"" + huge + "\"/></node></map>" << -4;
        QTest::newRow("mm long link") << "a.mm" << "<map><node TEXT=\"P\"><node TEXT=\"a\" LINK=\"http://" + huge + "\"/></node></map>" << -4;
        QTest::newRow("mmap long plain note")
            << "a.mmap"
            << zipped("Document.xml", "<ap:Map><ap:OneTopic><ap:Topic><ap:Text PlainText=\"P\"/><ap:SubTopics><ap:Topic>"
                                      "<ap:Text PlainText=\"a\"/><ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"" + huge
                                          + "\"/></ap:NotesGroup></ap:Topic></ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>")
            << -4;
        // An HTML note counts as it is stored: its markup read and its references decoded.
        QTest::newRow("mm long HTML note")
            << "a.mm"
            << "<map><node TEXT=\"P\"><node TEXT=\"a\"><richcontent TYPE=\"NOTE\"><html><body><p>" + huge
                   + "</p></body></html></richcontent></node></node></map>"
            << -4;
        QTest::newRow("mmap long HTML note")
            << "a.mmap"
            << zipped("Document.xml", "<ap:Map><ap:OneTopic><ap:Topic><ap:Text PlainText=\"P\"/><ap:SubTopics><ap:Topic>"
                                      "<ap:Text PlainText=\"a\"/><ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"a\">"
                                      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>" + huge
                                          + "</p></body></html></ap:NotesXhtmlData></ap:NotesGroup></ap:Topic></ap:SubTopics>"
                                            "</ap:Topic></ap:OneTopic></ap:Map>")
            << -4;
        // 200000 references of 7 bytes are 1400000 bytes in the file, above the limit, but only
        // 200000 characters once decoded. The note is accepted, so the length must be taken after
        // decoding.
        QTest::newRow("mm HTML note within once decoded")
            << "a.mm"
            << "<map><node TEXT=\"P\"><node TEXT=\"a\"><richcontent TYPE=\"NOTE\"><html><body><p>"
                   + QByteArray("&#9786;").repeated(200000) + "</p></body></html></richcontent></node></node></map>"
            << 1;
        // Exactly 1048576 characters, which is still accepted: the limit is inclusive.
        QTest::newRow("mm long text just within") << "a.mm" << "<map><node TEXT=\"P\"><node TEXT=\"" + huge.chopped(1) + "\"/></node></map>" << 1;
        // A document type that only names the root element is accepted. It is the bracketed part
        // with declarations that refuses a file.
        QTest::newRow("mm bare document type") << "a.mm" << QByteArray("<!DOCTYPE map><map><node TEXT=\"P\"><node TEXT=\"a\"/></node></map>") << 1;

        QByteArray laughs = "<!ENTITY l0 \"lol\">";
        // Each entity repeats the one below it ten times, so l9 stands for 10^9 copies of "lol",
        // three billion characters from well under a kilobyte of text. A parser that expanded it
        // would run out of memory.
        for (int level = 1; level < 10; ++level)
            laughs += QStringLiteral("<!ENTITY l%1 \"%2\">").arg(level).arg(QStringLiteral("&l%1;").arg(level - 1).repeated(10)).toLatin1();
        const QByteArray map = "<map><node TEXT=\"&x;\"><node TEXT=\"a\"/></node></map>";
        QTest::newRow("mm billion laughs") << "a.mm" << "<!DOCTYPE map [" + laughs + "<!ENTITY x \"&l9;\">]>" + map << -2;
        QTest::newRow("mm external entity") << "a.mm" << "<!DOCTYPE map [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>" + map << -2;
        // The entity is declared but never used. The declaration alone is enough for the refusal.
        QTest::newRow("mm parameter entity")
            << "a.mm" << QByteArray("<!DOCTYPE map [<!ENTITY % p \"x\">]><map><node TEXT=\"P\"/></map>") << -2;
        QTest::newRow("mm notation") << "a.mm" << QByteArray("<!DOCTYPE map [<!NOTATION n SYSTEM \"n\">]><map><node TEXT=\"P\"/></map>") << -2;
        // The brackets hold no declaration at all, yet the file is refused like the others: their
        // mere presence decides.
        QTest::newRow("mm empty internal subset") << "a.mm" << QByteArray("<!DOCTYPE map [ ]><map><node TEXT=\"P\"/></map>") << -2;
        QTest::newRow("mmap internal entity")
            << "a.mmap"
            << zipped("Document.xml", "<!DOCTYPE ap:Map [<!ENTITY x \"P\">]><ap:Map><ap:OneTopic><ap:Topic><ap:Text PlainText=\"&x;\"/>"
                                      "</ap:Topic></ap:OneTopic></ap:Map>")
            << -2;
    }

    void mindMapFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(int, tasks);
        const QString path = write(fileName, content);
        const QList<int> before = tableCounts();
        // The root has to be installed before the import, since it records the dialogs that the
        // refusal opens.
        FakeDialogRoot root;
        root.install();

        XAImportManager manager;
        const QString projectUID = fileName.endsWith(".mmap") ? manager.processMindManagerMapFile(path)
                                                               : manager.processMindMapFile(path);
        if (tasks < 0) {
            QVERIFY(projectUID.isEmpty());
            QCOMPARE(tableCounts(), before);
            QCOMPARE(root.shown.size(), 1);
            QCOMPARE(root.shown.first().title, QStringLiteral("Error"));
            // Every text still contains %1 when it is chosen, and the arg at the end fills in the
            // file name. The -4 text has a second place, so its own arg puts "%1" back for the
            // first one and the formatted number in the second. The number follows the default
            // locale, as the program's message does.
            QCOMPARE(root.shown.first().informativeText,
                     (tasks == -2   ? QStringLiteral("\"%1\" was not imported: it declares entities in its document type, "
                                                     "which no map file does.")
                          : tasks == -3 ? QStringLiteral("\"%1\" was not imported: the map holds no topic.")
                          : tasks == -4 ? QStringLiteral("\"%1\" was not imported: a topic holds a text of more than %2 "
                                                         "characters.")
                                              .arg("%1", QLocale().toString(1024 * 1024))
                                        : QStringLiteral("\"%1\" was not imported: it is no map file this program reads, or "
                                                         "it is damaged."))
                         .arg(fileName));
            return;
        }
        QCOMPARE(root.shown.size(), 0);
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid=?", { projectUID }), tasks);
        // The accepted maps hang below a single top-level task, so in the row with 100 levels the
        // other 98 tasks must each have a parent.
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid=? and super_uid is null", { projectUID }), 1);
    }

    void unreadableMindMapIsReported()
    {
        FakeDialogRoot root;
        root.answers = { 1 };
        root.install();
        const QList<int> before = tableCounts();

        XAImportManager manager;
        QVERIFY(manager.processMindMapFile(m_dir.filePath("missing.mm")).isEmpty());
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown.first().title, QStringLiteral("Error"));
        // The text is the system's own error for the file and differs between platforms, so the
        // test asks only that there is one.
        QVERIFY(!root.shown.first().informativeText.isEmpty());
        QCOMPARE(root.shown.first().confirm, QStringLiteral("Close"));
        QCOMPARE(tableCounts(), before);
    }

    // The dialogs' texts, the start folder, and that only a chosen file with the right suffix
    // (any case) is imported.
    void fileDialogs_data()
    {
        // Cancelling is an empty answer. The suffix rows differ in case from the filter because a
        // file system may hand out PLAN.MMAP for a filter of *.mmap.
        QTest::addColumn<int>("kind"); // 0 MindManager, 1 mind map, 2 CSV
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("imported");
        QTest::newRow("mmap cancelled") << 0 << "" << false;
        QTest::newRow("mmap other suffix") << 0 << "plan.zip" << false;
        QTest::newRow("mmap chosen") << 0 << "PLAN.MMAP" << true;
        QTest::newRow("mm cancelled") << 1 << "" << false;
        QTest::newRow("mm other suffix") << 1 << "plan.xml" << false;
        QTest::newRow("mm chosen") << 1 << "plan.MM" << true;
        QTest::newRow("csv cancelled") << 2 << "" << false;
        QTest::newRow("csv other suffix") << 2 << "tasks.txt" << false;
        QTest::newRow("csv chosen") << 2 << "tasks.CSV" << true;
    }

    void fileDialogs()
    {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(bool, imported);
        const QByteArray archive = zipped("Document.xml", kMindManagerDocument);
        // Eleven fields and no line break at the end, so the last row of a file must count without
        // one.
        const QByteArray csv = kOmniFocusHeader + "1,Action,Task,,,,,,,,";
        // The refused and the accepted file of each pair hold the same importable bytes. Whatever
        // difference the test sees therefore comes from the suffix, not from the content.
        QVERIFY(!write("plan.zip", archive).isEmpty() && !write("PLAN.MMAP", archive).isEmpty());
        QVERIFY(!write("plan.xml", kMindMap).isEmpty() && !write("plan.MM", kMindMap).isEmpty());
        QVERIFY(!write("tasks.txt", csv).isEmpty() && !write("tasks.CSV", csv).isEmpty());
        const QList<int> before = tableCounts();

        XAImportManager manager;
        // The test learns of a finished CSV import from this signal, while the two map imports
        // return the new project's uid.
        QSignalSpy completed(&manager, &XAImportManager::importCompleted);
        QStringList asked;
        // Stands in for the native dialog, which would wait for a user. It notes the three
        // arguments of each call, so a dialog opened twice would also fail the comparison with the
        // expected list.
        manager.setFileDialogFunction([&](const QString &caption, const QString &directory, const QString &filter) {
            asked << caption << directory << filter;
            return answer.isEmpty() ? QString() : m_dir.filePath(answer);
        });
        QString result;
        if (kind == 0)
            result = manager.startMindManagerMapImport();
        else if (kind == 1)
            result = manager.startMindMapImport();
        else
            manager.startOmniFocusImport();

        const QString documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
        // Indexed by kind, so the order has to stay MindManager, mind map, CSV. Each entry lists
        // caption, start folder and filter in the order the dialog function records them.
        const QStringList expected[] = {
            { "Select MindMap (*.mmap)", documents, "MindMap (*.mmap)" },
            { "Select MindMap (*.mm)", documents, "MindMap (*.mm)" },
            { "Import", documents + "/Plumdeck Task List.pdf", "OmniFocus CSV Export (*.csv)" },
        };
        QCOMPARE(asked, expected[kind]);
        QCOMPARE(TestDatabase::count("aiprojects") > before.at(0), imported);
        if (kind == 2)
            QCOMPARE(completed.count(), imported ? 1 : 0);
        else
            QCOMPARE(!result.isEmpty(), imported);
        if (!imported)
            QCOMPARE(tableCounts(), before);
    }

    void parseCSVRecord_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("fields");
        // The position after the record, where the next one starts. In "a,b,c\nnext" the line feed
        // is at 5, so the end is 6.
        QTest::addColumn<int>("end");
        QTest::newRow("plain") << "a,b,c\nnext" << 0 << QStringList { "a", "b", "c" } << 6;
        // Inside quotation marks a comma and a line feed are ordinary text. The record ends at the
        // second line feed, at 9, and the position moves to 10.
        QTest::newRow("quoted comma and line break") << "\"x,y\nz\",w\n" << 0 << QStringList { "x,y\nz", "w" } << 10;
        QTest::newRow("doubled quote inside quotes") << "\"say \"\"hi\"\"\",2" << 0 << QStringList { "say \"hi\"", "2" } << 14;
        QTest::newRow("empty quoted field") << "a,\"\",b" << 0 << QStringList { "a", "", "b" } << 6;
        // Only the line feed ends the record, so the carriage return of a CR LF pair stays on the
        // last field. Whoever reads that field has to expect it.
        QTest::newRow("carriage return stays") << "a,b\r\nc" << 0 << QStringList { "a", "b\r" } << 5;
        // A line feed directly after the one that ends the record is skipped with it. The position
        // goes from 1 past both to 3, and an empty line gives no record of its own.
        QTest::newRow("second line feed swallowed") << "a\n\nb" << 0 << QStringList { "a" } << 3;
        QTest::newRow("form feed ends record") << "a\fb" << 0 << QStringList { "a" } << 2;
        // The end of the text closes a record as well, and the position then equals the text's
        // length.
        QTest::newRow("end of text") << "a,b" << 0 << QStringList { "a", "b" } << 3;
        QTest::newRow("from the middle") << "a\nb,c" << 2 << QStringList { "b", "c" } << 5;
    }

    void parseCSVRecord()
    {
        QFETCH(QString, input);
        QFETCH(int, start);
        QFETCH(QStringList, fields);
        QFETCH(int, end);
        // Passed by reference: it goes in as the record's start and comes back as its end, so a
        // caller can loop over a text with the one variable.
        int position = start;
        QCOMPARE(XAImportManager::parseCSVRecord(input, position), fields);
        QCOMPARE(position, end);
    }

    void omniFocusImport()
    {
        // Six rows that give three projects, four contexts and four tasks. The dots in an id say
        // what a row hangs below: 1.1.1 belongs to 1.1, and 1.1 to row 1, which is a project. The
        // rows also mix empty fields, a quoted note with a line break, a lower-case type and a
        // last row without a line end.
        const QByteArray csv = kOmniFocusHeader
            + "1,Project,Garden,Garden,,,,,,0,\r\n"
              "1.1,Action,Dig 'beds',Garden,Outside,2024-03-01 08:00:00 +0000,2024-03-05,,90m,1,"
              "\"  Note, with comma\r\nsecond \"\"line\"\"  \"\r\n"
              "1.1.1,Action,Buy seeds,Garden,Shop,,,2024-03-02,m,0,\r\n"
              "2,action,Loose end,,Outside,,,,,text,\"\"\r\n"
              "3,Project,Empty,Empty,Phone,,,,,,\r\n"
              "4,Action,Last one,Garden,,,,,99999999m,2,last note";
        const QString path = write("tasks.csv", csv);
        const QList<int> before = tableCounts();

        XAImportManager manager;
        QSignalSpy completed(&manager, &XAImportManager::importCompleted);
        const QString rootUID = manager.processOmniFocusFile(path);
        QVERIFY(!rootUID.isEmpty());
        QCOMPARE(completed.count(), 1);

        const QString importName = QStringLiteral("CSV Import - tasks.csv");
        QCOMPARE(text("select name from aiprojects where uid=?", { rootUID }), importName);
        QVERIFY(TestDatabase::value("select super_uid from aiprojects where uid=?", { rootUID }).isNull());
        // One project for the import itself, plus Garden and Empty below it. Garden is named by
        // several rows and must still be created once.
        QCOMPARE(TestDatabase::count("aiprojects"), before.at(0) + 3);
        const QString gardenUID = text("select uid from aiprojects where name='Garden' and super_uid=?", { rootUID });
        QVERIFY(!gardenUID.isEmpty());
        QCOMPARE(TestDatabase::count("aiprojects", "name='Empty' and super_uid=?", { rootUID }), 1);

        const QString rootContextUID = text("select uid from aicontexts where subject=?", { importName });
        QVERIFY(!rootContextUID.isEmpty());
        // One context for the import as a whole, with Outside, Shop and Phone below it. Outside is
        // used by two tasks but stored once.
        QCOMPARE(TestDatabase::count("aicontexts"), before.at(1) + 4);
        QCOMPARE(TestDatabase::count("aicontexts", "super_uid=?", { rootContextUID }), 3); // Phone only on a project row

        QCOMPARE(TestDatabase::count("aiitems"), before.at(2) + 4);
        QCOMPARE(taskField("aiprojects_uid", "Dig 'beds'"), gardenUID);
        // Dates are stored as the text in the file, with or without a time and zone.
        QCOMPARE(taskField("start_dt", "Dig 'beds'"), QStringLiteral("2024-03-01 08:00:00 +0000"));
        QCOMPARE(taskField("end_dt", "Dig 'beds'"), QStringLiteral("2024-03-05"));
        QVERIFY(TestDatabase::value("select completed_dt from aiitems where name=?", { "Dig 'beds'" }).isNull());
        // The flag is read as a number and anything but zero sets it: 1 and 2 give 1, while 0 and
        // the word "text" give 0.
        QCOMPARE(taskField("flagged", "Dig 'beds'"), QStringLiteral("1"));
        QCOMPARE(taskField("duration", "Dig 'beds'").toInt(), 90);
        // Blanks around the note are trimmed, the line break inside it is kept as CR LF, and
        // doubled quotation marks become single ones.
        QCOMPARE(taskField("comment", "Dig 'beds'"), QStringLiteral("Note, with comma\r\nsecond \"line\""));
        // Its parent id, 1, belongs to a project row. The task is filed in that project and has no
        // parent task.
        QVERIFY(TestDatabase::value("select super_uid from aiitems where name=?", { "Dig 'beds'" }).isNull());

        QCOMPARE(taskField("super_uid", "Buy seeds"), taskField("uid", "Dig 'beds'"));
        QCOMPARE(taskField("completed_dt", "Buy seeds"), QStringLiteral("2024-03-02"));
        // The field holds the unit "m" without a number, which is stored as no duration at all,
        // not as zero.
        QVERIFY(TestDatabase::value("select duration from aiitems where name=?", { "Buy seeds" }).isNull());
        QCOMPARE(taskField("flagged", "Buy seeds"), QStringLiteral("0"));

        // A row that names no project falls to the project that stands for the import.
        QCOMPARE(taskField("aiprojects_uid", "Loose end"), rootUID);
        QCOMPARE(taskField("flagged", "Loose end"), QStringLiteral("0"));
        // The quoted field is present but empty, and an empty note is stored as NULL.
        QVERIFY(TestDatabase::value("select comment from aiitems where name=?", { "Loose end" }).isNull());

        QCOMPARE(taskField("flagged", "Last one"), QStringLiteral("1"));
        QCOMPARE(taskField("comment", "Last one"), QStringLiteral("last note"));
        // More minutes than the column holds: no duration.
        QVERIFY(TestDatabase::value("select duration from aiitems where name=?", { "Last one" }).isNull());
        QVERIFY(TestDatabase::value("select super_uid from aiitems where name=?", { "Last one" }).isNull());

        // Three links for four tasks: Outside is linked twice and Shop once. The last task has no
        // context, and a project row's context is created but not linked.
        QCOMPARE(TestDatabase::count("aiitemcontext"), before.at(3) + 3);
        QCOMPARE(text("select c.subject from aiitemcontext l join aicontexts c on c.uid=l.contextuid "
                      "join aiitems i on i.uid=l.itemuid where i.name=?",
                      { "Buy seeds" }),
                 QStringLiteral("Shop"));
        QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid=?", { taskField("uid", "Last one") }), 0);
        // Projects, contexts, tasks and context links in this order, 14 log rows in all.
        QCOMPARE(TestDatabase::count("aisynclog"), before.at(5) + 3 + 4 + 4 + 3);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), before.at(6));
    }

    // Durations are stored as whole minutes.
    void omniFocusDurations_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("minutes"); // empty: no duration
        QTest::newRow("bare number") << "90" << "90";
        QTest::newRow("minutes") << "90m" << "90";
        QTest::newRow("hours") << "2h" << "120";
        QTest::newRow("fraction of hours") << "1.5h" << "90";
        // A day counts as 24 hours, 1440 minutes, not as a working day.
        QTest::newRow("days") << "1d" << "1440";
        QTest::newRow("unit alone") << "m" << "";
        QTest::newRow("text") << "soon" << "";
        QTest::newRow("unknown unit") << "3w" << "";
        // Zero minutes are stored as no duration, the same as a field that cannot be read.
        QTest::newRow("zero") << "0m" << "";
        QTest::newRow("beyond the column") << "99999999m" << "";
    }

    void omniFocusDurations()
    {
        QFETCH(QString, field);
        QFETCH(QString, minutes);
        // Six commas after the task name leave project, context and the three dates empty and put
        // the field in the ninth column, Duration.
        const QString path = write("d.csv", kOmniFocusHeader + "1,Action,Timed,,,,,," + field.toUtf8() + ",,\r\n");
        QVERIFY(!XAImportManager().processOmniFocusFile(path).isEmpty());
        QCOMPARE(taskField("duration", "Timed"), minutes);
        // A duration of NULL and one stored as an empty text look alike to taskField, so the NULL
        // is checked separately.
        QCOMPARE(TestDatabase::value("select duration from aiitems where name='Timed'").isNull(), minutes.isEmpty());
    }

    // Text without a byte order mark is UTF-8 whatever the locale's codec; a mark still decides.
    void filesReadAsUtf8_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        // Spelled as UTF-8 bytes, so the expected name does not depend on how a compiler reads
        // this source.
        const QString name = QString::fromUtf8("Caf\xc3\xa9 \xe2\x98\x95");
        QTest::newRow("csv") << "u.csv" << kOmniFocusHeader + "1,Action," + name.toUtf8() + ",,,,,,,,\r\n";
        QTest::newRow("mm") << "u.mm" << "<map><node TEXT=\"P\"><node TEXT=\"" + name.toUtf8() + "\"/></node></map>";
        QByteArray utf16("\xff\xfe", 2);
        const QString map = "<map><node TEXT=\"P\"><node TEXT=\"" + name + "\"/></node></map>";
        // The units are appended as raw memory, two bytes each, hence twice the size. The mark
        // before them is what tells the import that this is not UTF-8.
        utf16.append(reinterpret_cast<const char *>(map.utf16()), map.size() * 2);
        QTest::newRow("mm UTF-16 with mark") << "w.mm" << utf16;
    }

    void filesReadAsUtf8()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QTextCodec *before = QTextCodec::codecForLocale();
        // Under this codec each byte becomes one letter, so a reader that fell back on the locale
        // would give two letters for the é and fail the count.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        const QString path = write(fileName, content);
        XAImportManager manager;
        const QString uid = fileName.endsWith(".csv") ? manager.processOmniFocusFile(path) : manager.processMindMapFile(path);
        // The codec belongs to the whole process, so it is put back before the first check that
        // could return early.
        QTextCodec::setCodecForLocale(before);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(TestDatabase::count("aiitems", "name=?", { QString::fromUtf8("Caf\xc3\xa9 \xe2\x98\x95") }), 1);
    }

    // A CSV export that is not UTF-8 comes from Windows: it is read whole in Windows-1252, never
    // with replacement characters and never half in one encoding and half in the other.
    void omniFocusFileEncodings_data()
    {
        QTest::addColumn<QByteArray>("fields"); // task, project, six empty fields, note
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("note");
        const QString task = QString::fromUtf8("M\xc3\xbcller 5 \xe2\x82\xac");
        const QString project = QString::fromUtf8("B\xc3\xbcro");
        const QString note = QString::fromUtf8("caf\xc3\xa9 \xe2\x80\x9cok\xe2\x80\x9d");
        // The seven commas between project and note leave six empty fields. Together with the id
        // and type put in front, that makes eleven columns.
        const QByteArray utf8 = task.toUtf8() + ',' + project.toUtf8() + ",,,,,,," + note.toUtf8();
        QTest::newRow("UTF-8") << utf8 << false << task << project << note;
        QTest::newRow("UTF-8 with mark") << utf8 << true << task << project << note;
        // The bytes 0x80, 0x93 and 0x94 are the euro sign and curly quotation marks in
        // Windows-1252 but control characters in ISO-8859-1, so this row tells the two code pages
        // apart.
        QTest::newRow("Windows-1252") << QByteArray("M\xfcller 5 \x80,B\xfcro,,,,,,,caf\xe9 \x93ok\x94") << false
                                      << task << project << note;
        QTest::newRow("ASCII") << QByteArray("Miller,Office,,,,,,,cafe") << false << "Miller" << "Office" << "cafe";
        // One stray byte: the whole file is read in the code page, its UTF-8 letters as their bytes.
        QTest::newRow("UTF-8 but one byte")
            << task.toUtf8() + ',' + project.toUtf8() + ",,,,,,,caf\xe9" << false
            << QString::fromUtf8("M\xc3\x83\xc2\xbcller 5 \xc3\xa2\xe2\x80\x9a\xc2\xac")
            << QString::fromUtf8("B\xc3\x83\xc2\xbcro") << QString::fromUtf8("caf\xc3\xa9");
    }

    void omniFocusFileEncodings()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, mark);
        QFETCH(QString, task);
        QFETCH(QString, project);
        QFETCH(QString, note);
        // The mark stands directly before "Task ID". It must be taken off before the header is
        // compared, or the first column's name would not match.
        const QByteArray content =
            (mark ? QByteArray("\xef\xbb\xbf") : QByteArray()) + kOmniFocusHeader + "1,Action," + fields + "\r\n";
        const QString rootUID = XAImportManager().processOmniFocusFile(write("e.csv", content));
        QVERIFY(!rootUID.isEmpty());
        QCOMPARE(text("select name from aiprojects where super_uid=?", { rootUID }), project);
        // Asked without a condition, so this needs a database in which the imported task is the
        // only one.
        QCOMPARE(text("select name from aiitems", {}), task);
        QCOMPARE(text("select comment from aiitems", {}), note);
    }

    // A map file is read in the encoding its declaration names; bytes that are not valid in the
    // file's encoding (UTF-8 when it names none) refuse the file rather than store replaced letters.
    void mapFilesInTheirEncoding_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("task"); // empty: refused, nothing stored

        // The literal is split because e is a hexadecimal digit: written in one piece, the escape
        // would run on and take the letter in.
        const QString umlauts = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e \xc3\x84rger");
        const QByteArray latin1 = umlauts.toLatin1();
        // Holds raw Latin-1 bytes and names no encoding. The same bytes are accepted behind a
        // declaration that names ISO-8859-1 and refused without one, where they are invalid UTF-8.
        const QByteArray map = "<map><node TEXT=\"P\"><node TEXT=\"" + latin1 + "\"/></node></map>";
        QTest::newRow("mm ISO-8859-1") << "a.mm" << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + map << umlauts;
        // In this code page 0x80 is the euro sign. The declaration also uses single quotation
        // marks, which XML allows.
        QTest::newRow("mm windows-1252")
            << "a.mm"
            << QByteArray("<?xml version='1.0' encoding='windows-1252'?><map><node TEXT=\"P\"><node TEXT=\"5 \x80\"/>"
                          "</node></map>")
            << QString::fromUtf8("5 \xe2\x82\xac");
        QTest::newRow("mmap ISO-8859-1")
            << "a.mmap"
            << zipped("Document.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ap:Map><ap:OneTopic><ap:Topic>"
                                      "<ap:Text PlainText=\"P\"/><ap:SubTopics><ap:Topic><ap:Text PlainText=\"" + latin1
                                          + "\"/></ap:Topic></ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>")
            << umlauts;
        QTest::newRow("mm Latin-1 bytes without declaration") << "a.mm" << map << QString();
        QTest::newRow("mmap Latin-1 bytes without declaration")
            << "a.mmap"
            << zipped("Document.xml", "<ap:Map><ap:OneTopic><ap:Topic><ap:Text PlainText=\"" + latin1
                                          + "\"/></ap:Topic></ap:OneTopic></ap:Map>")
            << QString();
        // An encoding that is not known refuses the file. There is no fallback to UTF-8 or
        // Latin-1.
        QTest::newRow("mm unknown encoding") << "a.mm" << "<?xml version=\"1.0\" encoding=\"x-nothing\"?>" + map << QString();
    }

    void mapFilesInTheirEncoding()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, task);
        const QString path = write(fileName, content);
        const QList<int> before = tableCounts();
        FakeDialogRoot root;
        root.install();

        XAImportManager manager;
        const QString projectUID = importFile(manager, path);
        // An empty expectation means a refusal, and the message is the one for a damaged file: it
        // does not mention the encoding.
        if (task.isEmpty()) {
            QVERIFY(projectUID.isEmpty());
            QCOMPARE(tableCounts(), before);
            QCOMPARE(root.shown.size(), 1);
            QCOMPARE(root.shown.first().informativeText,
                     QStringLiteral("\"%1\" was not imported: it is no map file this program reads, or it is damaged.")
                         .arg(fileName));
            return;
        }
        QCOMPARE(root.shown.size(), 0);
        QCOMPARE(taskNamesOf(projectUID), QStringList { task });
    }

    // Refused files import nothing and say why on screen. A quotation mark never closed would take
    // the rest of the file into one field, and a field longer than any task's text is no export's:
    // the file is refused whole, never taken in part.
    void omniFocusFileRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why"); // empty: the file's own error
        // A complete, valid row, so that in the first three cases only the header can be the
        // reason for the refusal.
        const QByteArray row = "1,Action,Task,Home,Desk,,,,,,\n";
        const QString notOmniFocus = QStringLiteral("\"refused.csv\" was not imported: it is no OmniFocus CSV export.");
        QTest::newRow("third column Name")
            << "Task ID,Type,Name,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\n" + row
            << notOmniFocus;
        QTest::newRow("ten fields")
            << "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged\n" + row
            << notOmniFocus;
        // The column names are compared with their case, unlike the type column, where
        // omniFocusImport accepts "action".
        QTest::newRow("header case")
            << "task id,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\n" + row
            << notOmniFocus;
        QTest::newRow("empty file") << QByteArray() << notOmniFocus;
        QTest::newRow("no file") << QByteArray("-") << QString();
        QTest::newRow("quote never closed")
            << kOmniFocusHeader + row + "2,Action,\"Open,Home,Desk,,,,,,\n3,Action,Later,Home,Desk,,,,,,\n"
            << QStringLiteral("\"refused.csv\" was not imported: a quoted field in the row on line 3 is never closed.");
        // One character more than the 1048576 an import takes in a field.
        QTest::newRow("field too long")
            << kOmniFocusHeader + row + "2,Action,Long,Home,Desk,,,,,," + QByteArray(1024 * 1024 + 1, 'n') + "\n"
            << QStringLiteral("\"refused.csv\" was not imported: a field in the row on line 3 holds more than %1 "
                              "characters.")
                   .arg(QLocale().toString(1024 * 1024));
    }

    void omniFocusFileRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        // A content of "-" stands for a file that does not exist. Nothing is written then and the
        // path leads nowhere.
        const QString path = content == "-" ? m_dir.filePath("missing.csv") : write("refused.csv", content);
        const QList<int> before = tableCounts();
        FakeDialogRoot root;
        root.install();
        XAImportManager manager;
        QSignalSpy completed(&manager, &XAImportManager::importCompleted);
        QVERIFY(manager.processOmniFocusFile(path).isEmpty());
        // The signal announces imports that succeeded, so a refusal must not send it.
        QCOMPARE(completed.count(), 0);
        QCOMPARE(tableCounts(), before);
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown.first().title, QStringLiteral("Error"));
        if (why.isEmpty())
            QVERIFY(!root.shown.first().informativeText.isEmpty());
        else
            QCOMPARE(root.shown.first().informativeText, why);
    }

    // A statement that fails late in an import takes back every row written before it.
    void failedStatementRollsBack_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QByteArray archive = kMindManagerDocument;
        // Beta is the last topic of the map, so the project, Alpha and its child come before the
        // task the trigger refuses. Were the text not found, replace would do nothing and the
        // import would succeed.
        archive.replace("PlainText=\"Beta\"", "PlainText=\"boom\"");
        QByteArray map = kMindMap;
        map.replace("TEXT=\"Beta\"", "TEXT=\"boom\"");
        QTest::newRow("mmap") << "f.mmap" << zipped("Document.xml", archive);
        QTest::newRow("mm") << "f.mm" << map;
        QTest::newRow("csv") << "f.csv"
                             << kOmniFocusHeader + "1,Action,First,Home,Desk,,,,,,\r\n2,Action,boom,Home,Desk,,,,,,\r\n";
    }

    void failedStatementRollsBack()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QSqlQuery trigger(TestDatabase::master());
        // The trigger makes SQLite refuse the one task named boom. An abort takes back only the
        // failing statement and leaves the transaction open with the earlier rows in it, so the
        // import has to roll back itself.
        QVERIFY(trigger.exec("create trigger refuse_boom before insert on aiitems when new.name='boom' "
                             "begin select raise(abort, 'refused'); end"));
        const QString path = write(fileName, content);
        const QList<int> before = tableCounts();
        FakeDialogRoot root;
        root.install();

        XAImportManager manager;
        QSignalSpy completed(&manager, &XAImportManager::importCompleted);
        QString result;
        if (fileName.endsWith(".mmap"))
            result = manager.processMindManagerMapFile(path);
        else if (fileName.endsWith(".mm"))
            result = manager.processMindMapFile(path);
        else
            result = manager.processOmniFocusFile(path);
        QVERIFY(result.isEmpty());
        QCOMPARE(completed.count(), 0);
        QCOMPARE(tableCounts(), before);
        // No transaction may stay open on the shared connection, or later writes would fall into
        // it and be lost or held back.
        QCOMPARE(DBTransaction::depth(TestDatabase::master()), 0);
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown.first().informativeText, QStringLiteral("The tasks could not be stored. Nothing was imported."));
    }

    void importIsQueuedForTheCloud_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusedTable");
        const QByteArray archive = zipped("Document.xml", kMindManagerDocument);
        // The second row is a sub-task without a context, so the queue gets a project, contexts,
        // tasks and one context link.
        const QByteArray csv = kOmniFocusHeader + "1,Action,First,Home,Desk,,,,,,\r\n1.1,Action,Second,Home,,,,,,,\r\n";
        QTest::newRow("mmap") << "q.mmap" << archive << QString();
        QTest::newRow("mm") << "q.mm" << kMindMap << QString();
        QTest::newRow("csv") << "q.csv" << csv << QString();
        // The last three rows each name the table whose queue row is refused. Each takes a
        // different one, so a failure to queue must be noticed for tasks, attachments and context
        // links alike.
        QTest::newRow("mmap, task refused") << "q.mmap" << archive << "aiitems";
        QTest::newRow("mm, link refused") << "q.mm" << kMindMap << "aiattachments";
        QTest::newRow("csv, context refused") << "q.csv" << csv << "aiitemcontext";
    }

    // With a sync controller every row an import writes is queued for the cloud with its log row,
    // in the import's transaction; a queue that refuses a row takes the whole import back and says so.
    void importIsQueuedForTheCloud()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusedTable);
        // The refusal sits on the queue table, not on the table itself: the row and its log entry
        // could be stored, and only queueing them fails. The name is pasted in because SQLite
        // allows no bound values in a trigger.
        if (!refusedTable.isEmpty())
            QVERIFY(TestDatabase::run(QStringLiteral("create trigger refuse_queue before insert on aisyncdispatch when "
                                                     "new.tablename='%1' begin select raise(abort, 'refused'); end")
                                          .arg(refusedTable)));
        const QString path = write(fileName, content);
        const QList<int> before = tableCounts();
        const int unqueued = unqueuedLogRows();
        FakeDialogRoot root;
        root.install();
        // Declared before the manager, so it is destroyed after it and the pointer the manager was
        // given stays valid for the manager's whole life.
        XAPrivateCloudSyncController sync;
        XAImportManager manager;
        manager.setSyncController(&sync);

        const QString projectUID = importFile(manager, path);
        // The import succeeds exactly when no table is refused.
        QCOMPARE(projectUID.isEmpty(), !refusedTable.isEmpty());
        QCOMPARE(DBTransaction::depth(TestDatabase::master()), 0);
        if (refusedTable.isEmpty()) {
            QVERIFY(TestDatabase::count("aisynclog") > before.at(5));
            // Queue and log must grow by the same number. The next check matches them row by row,
            // because equal numbers could also hide one row queued twice and another left out.
            QCOMPARE(TestDatabase::count("aisyncdispatch") - before.at(6), TestDatabase::count("aisynclog") - before.at(5));
            QCOMPARE(unqueuedLogRows(), unqueued);
            QCOMPARE(TestDatabase::count("aisyncdispatch", "action='INSERT' and tablename='aiprojects' and uid=?", { projectUID }), 1);
            QVERIFY(root.shown.isEmpty());
            return;
        }
        // The counts include the log and the queue, so rows that were queued before the refused
        // one have to be gone as well.
        QCOMPARE(tableCounts(), before);
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown.first().informativeText, QStringLiteral("The tasks could not be stored. Nothing was imported."));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
PLUMDECK_TEST_MAIN(TestImportManager)
#include "tst_importmanager.moc"
