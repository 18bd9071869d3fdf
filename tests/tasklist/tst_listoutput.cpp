/*
 * Checks what the task list sends out of the program: the HTML report, the mails and the picture
 * or PDF of the list. init() stores the same few tasks before a test runs, show() loads a list,
 * and the dock then composes or exports from the list shown. Handlers set in initTestCase() send
 * opened URLs to openURL(), so m_opened tells what would have gone to a browser or mail program.
 * Message boxes end up in m_asked or in an answerer that a test installs. Answerers, save
 * functions and size limits are static settings, so a test that changes one sets it back itself.
 */
#include "../common/controllerfixture.h"
#include "filesizelimit.h"
#include "pdftools.h"
#include "reportmanagerrun.h"
#include "testenvironment.h"

#include "xaexportmanager.h"
#include "xamessagebox.h"
#include "xasendmessage.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrlQuery>

using namespace Fixture;

namespace {
// The part between REPEAT-START and REPEAT-END is written once per open task. The brackets and
// bars give a row fixed borders, so a test can look for an exact row such as "[Dig|Low|Action|".
// The add link stands last, so the text before it is what a reader sees. The paragraph "skipped"
// lies between the section title and the repeated part and must not reach the report.
const char kTemplate[] = "<html><head><title>##TITLE##</title></head><body><h1>##TITLE##</h1>"
                         "##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##<p>skipped</p>"
                         "##REPEAT-START##<div class=\"task\">[##ACTIONTITLE##|##ACTIONPRIORITY##|##ACTIONAIDTAG##|"
                         "##ACTIONFLAGTAG##|##ACTIONPROJECT##|##ACTIONRACIPILLS##|##ACTIONCOMMENT##|##ADDITEMHREF##]"
                         "</div>##REPEAT-END##</body></html>";
}

// The list written out: the report from a template, the mails of the list and of one task, and
// the picture of the list.
class TestListOutput : public QObject, ControllerFixture
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name through the meta-object, so it must stay a slot and
    // keep the name given to setUrlHandler().
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void reportFillsTheTemplate();
    void reportEscapesAndSanitises_data();
    void reportEscapesAndSanitises();
    void reportRowValues_data();
    void reportRowValues();
    void reportOfASearchNamesTheProjects();
    void reportFileStaysInItsFolder_data();
    void reportFileStaysInItsFolder();
    void unwritableReportFolderOpensNothing();
    void reportCutShortIsReportedNotOpened();
    void reportBeyondItsLimitIsRefused_data();
    void reportBeyondItsLimitIsRefused();
    void reportManagerHandsItsRequestOn();
    void listMail_data();
    void listMail();
    void taskMail();
    void reportAndMailOfADeepChain();
    void failedImageExportIsReportedNotOpened();
    void listImageCutShortIsNotWritten_data();
    void listImageCutShortIsNotWritten();

private:
    void setTitle(const QString &title);
    // One row selected, or none for an empty uid.
    void select(const QString &uid) { ControllerFixture::select(uid.isEmpty() ? QStringList() : QStringList { uid }); }

    // Declared before m_topBar, so it is destroyed after it: members go in reverse order, and the
    // item was created by this engine.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_topBar;
    // The URLs in the order they were opened. init() empties it, and a test that checks a second
    // export empties it again in between.
    QList<QUrl> m_opened;
};

void TestListOutput::initTestCase()
{
    // Lets pointers to the model travel through queued signals and QVariant.
    qRegisterMetaType<ActionModel *>();
    prepareController("listoutput");
    m_answer = XAQMLHelper::ConfirmButton;
    // The handlers stand before the controller starts, so a URL opened during the start is caught
    // too. Reports go out as file URLs and mails as mailto.
    for (const char *scheme : { "file", "mailto", "http", "https" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openURL");
    startController();
    // A failed check inside a helper leaves that helper but not this function. Asking here stops
    // the set-up before it uses a controller that did not start.
    if (QTest::currentTestFailed())
        return;
    // The top bar whose title the report and its file name carry.
    QQmlComponent component(&m_engine);
    // create() gives null when this source does not compile, which the check below turns into a
    // failure.
    component.setData("import QtQuick 2.15\nItem { objectName: \"mapExtTopBar\"; property string projectTitle }", QUrl());
    m_topBar.reset(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY(m_topBar);
    // This is the QObject parent, not the visual one: the bar joins the root's object tree, where
    // it can be found by its object name, but it is not drawn.
    m_topBar->setParent(m_controller->rootObject());
}

// The save function and the URL handlers belong to the process, not to this object. The handlers
// point to this object, so they have to go before it is destroyed.
void TestListOutput::cleanupTestCase()
{
    releaseQuestions();
    AIActionDockWidget::setSaveFileFunction(nullptr);
    for (const char *scheme : { "file", "mailto", "http", "https" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// Qt Test runs this before each data row as well, so a row may change or delete tasks freely. T2a
// lies below T2, which gives the report and the mail one nested level to show. The title is set
// last and by hand, since report and file name take it from the top bar.
void TestListOutput::init()
{
    m_asked.clear();
    m_opened.clear();
    QVERIFY(emptyTables({ "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aiitemprogress" }));
    project("P1", "Garden");
    task("T1", "P1", { { "name", "Buy milk & eggs" }, { "comment", "a < b" }, { "priority", 3 } });
    task("T2", "P1", { { "name", "Plant" }, { "priority", 0 }, { "task_type", 1 }, { "flagged", 1 } });
    task("T2a", "P1", { { "name", "Dig" }, { "super_uid", "T2" }, { "priority", 4 }, { "task_type", 0 } });
    // Completed a minute ago, the task still appears in the list of P1, in the section for recent
    // ones. The report leaves it out while the mail of the list includes it.
    task("T3", "P1", { { "name", "Done already" },
                       { "completed_dt", stored(QDateTime::currentDateTimeUtc().addSecs(-60)) } });
    context("C1", "Team");
    // The letter comes out in front of the name in the report, as "R Team".
    assign("T2", "C1", "R");
    setTitle("Garden");
}

void TestListOutput::setTitle(const QString &title)
{
    m_topBar->setProperty("projectTitle", title);
}

void TestListOutput::reportFillsTheTemplate()
{
    ActionModel *model = show("P1");
    QVERIFY(model);
    // The recently completed task stands in its own section after the open ones.
    QVERIFY(model->indexForUID("T3", QString()).isValid());
    const QString report = dock()->composeHTMLFromTemplate(kTemplate);
    // The template has neither of these tags: composing puts them directly after the opening head
    // tag, ahead of anything the template brings.
    QVERIFY(report.startsWith("<html><head><meta charset=\"utf-8\"><meta http-equiv=\"Content-Security-Policy\""));
    QVERIFY(report.contains("<title>Garden</title></head><body><h1>Garden</h1>"));
    // T1, T2 and T2a make three rows. T3 is in the model, as checked above, yet gets no row.
    QCOMPARE(report.count("<div class=\"task\">"), 3);
    QVERIFY(report.indexOf("[Plant|") < report.indexOf("[Dig|"));
    QVERIFY(!report.contains("Done already"));
    QVERIFY(!report.contains("skipped"));
    // The markers of the section title and of the repeated part have to vanish too, not just the
    // placeholders that stand for a value.
    QVERIFY(!report.contains("##"));
    QVERIFY(report.endsWith("</body></html>"));
}

// "html" sets the stored mark that a note is markup. "present" is looked for in the whole report,
// "absent" just in the part before the add link. The name is plain text in each row, so its markup
// must come out escaped, while a note may keep formatting.
void TestListOutput::reportEscapesAndSanitises_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("html");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("plain note with markup") << "<b>Title</b>" << "a < b\nnext" << 0
                                            << QStringList { "[&lt;b&gt;Title&lt;/b&gt;|", "|a &lt; b<br/>next|" }
                                            << QStringList { "<b>Title" };
    // The note is not copied through: bold comes back as a span with a font-weight, which shows
    // that it was read as rich text and written anew.
    QTest::newRow("html note keeps its formatting") << "T" << "<p><b>bold</b> text</p>" << 1
                                                    << QStringList { "font-weight", "bold</span> text" }
                                                    << QStringList();
    // Stored by an import or another program without the mark: still the markup it is.
    QTest::newRow("unmarked html note keeps its formatting")
        << "T" << "<p><b>bold</b> text</p>" << 0 << QStringList { "font-weight", "bold</span> text", "type=HTML" }
        << QStringList { "&lt;p&gt;", "&lt;b&gt;" };
    QTest::newRow("scripts and handlers go")
        << "T" << "<p onclick=\"steal()\">hi<script>steal()</script></p><iframe src=\"https://evil.example\"></iframe>"
        << 1 << QStringList { "hi" } << QStringList { "steal", "onclick", "<script", "<iframe", "evil.example" };
    // A link with a refused target loses the target but keeps its text, so "bad" is still there to
    // read.
    QTest::newRow("remote pictures and script links go")
        << "T" << "<p><img src=\"https://tracker.example/p.png\">x <a href=\"javascript:alert(1)\">bad</a> "
                  "<a href=\"https://example.org/\">good</a></p>"
        << 1 << QStringList { "https://example.org/", "bad", "good" }
        << QStringList { "tracker.example", "javascript" };
    // A wide cell span would make a table of a million cells: the cells' text comes without it.
    QTest::newRow("wide table")
        << "T" << "<table><tr><td colspan=\"1000000\">wide</td></tr><tr><td>row</td></tr></table>" << 1
        << QStringList { "wide", "row" } << QStringList { "<table", "<td" };
}

void TestListOutput::reportEscapesAndSanitises()
{
    QFETCH(QString, name);
    QFETCH(QString, comment);
    QFETCH(int, html);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // With the tasks of init() gone the report has a single row, so the first add link found below
    // is the one of H1.
    QVERIFY(runSQL("delete from aiitems"));
    // A "1" in delegatedto marks the comment as HTML; an empty value leaves it unmarked.
    task("H1", "P1", { { "name", name }, { "comment", comment }, { "delegatedto", html ? "1" : "" } });
    QVERIFY(show("P1"));
    // The list's load writes its own title into the top bar.
    setTitle("<script>x</script>");
    const QString report = dock()->composeHTMLFromTemplate(kTemplate);
    QVERIFY(report.contains("<title>&lt;script&gt;x&lt;/script&gt;</title>"));
    for (const QString &text : present)
        QVERIFY2(report.contains(text), qPrintable(text + " in " + report));
    // The add link carries the stored note, percent-encoded; the shown note is checked.
    const QString shown = report.left(report.indexOf("|plumdeck:///"));
    // Without an add link, indexOf() gives -1 and left(-1) returns the whole report, so the check
    // becomes stricter instead of passing on nothing.
    for (const QString &text : absent)
        QVERIFY2(!shown.contains(text), qPrintable(text + " in " + shown));
}

// The rows follow the field order of kTemplate. Priority 3 reads High, while 0 and 4 both read
// Low; an empty field becomes a non-breaking space. In the add link an ampersand within a value is
// %26, and one between two parameters is &amp; because the link stands in HTML. Tasks without a
// comment get a link with the name alone.
void TestListOutput::reportRowValues_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("row");
    QTest::newRow("high action, plain note")
        << "T1"
        << "[Buy milk &amp; eggs|High|Action|&nbsp;|Garden|&nbsp;|a &lt; b|"
           "plumdeck:///add?name=Buy%20milk%20%26%20eggs&amp;note=a%20%3C%20b&amp;type=TEXT]";
    QTest::newRow("flagged information with a pill")
        << "T2"
        << "[Plant|Low|Information|Flagged|Garden|<span style=\"padding-left:6px; padding-right:6px; border: none; "
           "-webkit-border-radius: 6px; -moz-border-radius: 6px; border-radius: 6px; background-color:#d8dde6; "
           "color: black;\"><span style=\"color:#7c9be4;\">R </span>Team</span>|&nbsp;|plumdeck:///add?name=Plant]";
    QTest::newRow("subtask") << "T2a" << "[Dig|Low|Action|&nbsp;|Garden|&nbsp;|&nbsp;|plumdeck:///add?name=Dig]";
}

void TestListOutput::reportRowValues()
{
    QFETCH(QString, uid);
    QFETCH(QString, row);
    QVERIFY(show("P1"));
    const QString report = dock()->composeHTMLFromTemplate(kTemplate);
    QVERIFY2(report.contains(row), qPrintable(report));
}

// A search's list is titled "Search Results"; its rows still name the project each task is in.
void TestListOutput::reportOfASearchNamesTheProjects()
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick 2.15\nItem { objectName: \"searchFieldInput\"; property string text }", QUrl());
    std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY(field);
    field->setParent(m_controller->rootObject());
    // Set before show(), so that the list is loaded with the search already in force.
    map()->setSearchText(QStringLiteral("Plant"));
    ActionModel *model = show("P1");
    QVERIFY(model);
    // Asking the model for the name of P1 yields the title of the search here. A row that took its
    // project from this call would show "Search Results" instead of "Garden".
    QCOMPARE(model->getProjectNameForProjectUID(QStringLiteral("P1"), true), QStringLiteral("Search Results"));
    const QString report = dock()->composeHTMLFromTemplate(kTemplate);
    // Removed ahead of the checks, so the root object has no search field left when the next test
    // loads its list.
    field.reset();
    QVERIFY2(report.contains("[Plant|Low|Information|Flagged|Garden|"), qPrintable(report));
    QVERIFY2(!report.contains("|Search Results|"), qPrintable(report));
}

// Slashes and reserved characters turn into underscores and leading dots are dropped:
// "../../etc/passwd" becomes "_.._etc_passwd". In "a:b*c?..." the question mark and the quote
// after it give two underscores in a row. A dot inside the title must not be taken for the start
// of a file extension, so "v2.0 plans" still ends in ".html".
void TestListOutput::reportFileStaysInItsFolder_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("plain") << "Garden" << "_export_Garden.html";
    QTest::newRow("a dot still gets .html") << "v2.0 plans" << "_export_v2.0 plans.html";
    QTest::newRow("folders are cut") << "../../etc/passwd" << "_export__.._etc_passwd.html";
    QTest::newRow("reserved characters") << "a:b*c?\"d<e>f|g\\h" << "_export_a_b_c__d_e_f_g_h.html";
}

void TestListOutput::reportFileStaysInItsFolder()
{
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    QTemporaryDir folder;
    QVERIFY(show("P1"));
    setTitle(title);
    dock()->exportWithTemplateRequested(kTemplate, folder.path());
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    // A title that led out of the folder would leave it empty, so the count also proves where the
    // file went.
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(suffix), qPrintable(files.first()));
    QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(folder.filePath(files.first())) });
    QFile file(folder.filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The three bytes are the UTF-8 byte order mark, which tells a reader of the file its
    // encoding.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<html>"));
    QVERIFY(bytes.contains("[Plant|"));
}

void TestListOutput::unwritableReportFolderOpensNothing()
{
    QVERIFY(show("P1"));
    QTemporaryDir folder;
    QStringList shown;
    XAMessageBox::setAnswerer([&shown](XAMessageBox *box) {
        // The informative text as its label shows it.
        QString text = box->informativeText();
        for (QLabel *label : box->findChildren<QLabel *>()) {
            // A label that takes its text as rich text would swallow "<b>" in a folder name.
            // Turning the text into what such a label displays makes the check on the name fail
            // unless the name was escaped.
            if (label->text() == text && label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
        }
        shown << box->text() << text;
        return int(XAMessageBox::Confirmed);
    });
    // A folder not there yet is made; one that cannot be made gets nothing, opens nothing and is
    // reported with its reason, the report manager staying open for another folder.
    dock()->exportWithTemplateRequested(kTemplate, folder.filePath("reports"));
    QCOMPARE(QDir(folder.filePath("reports")).entryList(QDir::Files).size(), 1);
    QVERIFY(shown.isEmpty());
    m_opened.clear();
    // A plain file where a folder is needed stops the folder from being made whatever rights the
    // user has, which a write-protected folder would not do for an administrator.
    QFile blocker(folder.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dock()->exportWithManager();
    // A QPointer turns null once the manager is deleted, so a later look at it does not touch
    // freed memory.
    QPointer<XAExportManager> manager = dock()->exportManager();
    QVERIFY(ReportManagerRun::isOpen(manager));
    // A folder named like markup is named as it is.
    manager->setExportPath(folder.filePath("file/<b>reports</b>"));
    manager->exportList();
    // The answerer holds a reference to the local list, so it must be gone before this function
    // returns.
    XAMessageBox::setAnswerer(nullptr);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!QFileInfo::exists(folder.filePath("file/<b>reports</b>")));
    // One box adds two entries, its text and its informative text; two entries therefore mean one
    // message for the failed export and none for the one that worked.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), QStringLiteral("The report could not be saved."));
    QVERIFY2(shown.last().contains(QStringLiteral("could not be made")), qPrintable(shown.last()));
    QVERIFY2(shown.last().contains(QStringLiteral("file/<b>reports</b>")), qPrintable(shown.last()));
    QVERIFY(ReportManagerRun::isOpen(manager));
    // Closes the manager that the failure left open, so it does not stand in the next test.
    manager->reject();
}

// A report cut short by a full disk is reported, opens nothing and leaves no part of itself that
// would pass for the report.
void TestListOutput::reportCutShortIsReportedNotOpened()
{
    QVERIFY(show("P1"));
    QTemporaryDir folder;
    QStringList shown;
    XAMessageBox::setAnswerer([&shown](XAMessageBox *box) {
        shown << box->text() << box->informativeText();
        return int(XAMessageBox::Confirmed);
    });
    // A long style part makes the report far larger than the limit.
    const QString styled = QString::fromLatin1(kTemplate).replace(
        "</head>", "<style>" + QString(".task { color: black; }\n").repeated(2000) + "</style></head>");
    m_opened.clear();
    {
        // The limit lasts as long as this object. The block ends it right after the export, before
        // other files are written.
        const FileSizeLimit fullDisk(4096);
        // If the limit could not be set, the report would be written whole and the checks below
        // would fail for the wrong reason.
        QVERIFY(fullDisk.active());
        dock()->exportWithTemplateRequested(styled, folder.path());
    }
    XAMessageBox::setAnswerer(nullptr);
    // The style part alone is 2000 lines of 24 characters, 48,000 bytes against the 4096 allowed,
    // so the write must break off in the middle.
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), QStringLiteral("The report could not be saved."));
    QVERIFY2(shown.last().contains(QStringLiteral("could not be written completely")), qPrintable(shown.last()));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// The rows are measured against the 64 KB, or 65,536 characters, that the test sets. They grow in
// different places: in the fixed text of the repeated part, in a value within it, and in the
// header outside it.
void TestListOutput::reportBeyondItsLimitIsRefused_data()
{
    // Each template is far below the limit; what it grows to is not.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("fits");
    const QString repeated = QString::fromLatin1(kTemplate);
    QTest::newRow("within the limit") << repeated << "Garden" << true;
    // Three tasks with 30,000 characters each make 90,000, while the template holds the piece
    // once.
    QTest::newRow("a long piece per task")
        << QString(repeated).replace("##REPEAT-END##", QString(30000, 'x') + "##REPEAT-END##") << "Garden" << false;
    // The pill of T2 is 227 characters long, so 300 of them make 68,100 in a single row, out of a
    // placeholder of 19 characters.
    QTest::newRow("a placeholder repeated in a task")
        << QString(repeated).replace("##REPEAT-END##", QString("##ACTIONRACIPILLS##").repeated(300) + "##REPEAT-END##")
        << "Garden" << false;
    // A hundred further titles of 2000 characters make 200,000, before a task is written.
    QTest::newRow("the title repeated in the header")
        << QString(repeated).replace("</h1>", QString("##TITLE##").repeated(100) + "</h1>") << QString(2000, 'g') << false;
}

void TestListOutput::reportBeyondItsLimitIsRefused()
{
    QFETCH(QString, html);
    QFETCH(QString, title);
    QFETCH(bool, fits);
    QVERIFY(show("P1"));
    setTitle(title);
    QStringList shown;
    XAMessageBox::setAnswerer([&shown](XAMessageBox *box) {
        shown << box->text() << box->informativeText();
        return int(XAMessageBox::Confirmed);
    });
    QTemporaryDir folder;
    m_opened.clear();
    // Applies to the whole process, so the default is put back before the first check: a failing
    // check returns at once and would leave the small limit to later tests.
    AIActionDockWidget::setReportSizeLimit(64 * 1024);
    // Composed once directly and once through the export. The direct call shows what a caller
    // gets, and the two calls together may bring up just one message.
    const QString report = dock()->composeHTMLFromTemplate(html);
    dock()->exportWithTemplateRequested(html, folder.path());
    AIActionDockWidget::setReportSizeLimit(AIActionDockWidget::kDefaultReportSizeLimit);
    XAMessageBox::setAnswerer(nullptr);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    if (fits) {
        QVERIFY(report.contains("[Plant|"));
        QVERIFY(shown.isEmpty());
        QCOMPARE(files.size(), 1);
        QCOMPARE(m_opened.size(), 1);
        return;
    }
    // A refused report is a null string, not merely an empty one, which lets a caller tell the two
    // apart.
    QVERIFY(report.isNull());
    QVERIFY(files.isEmpty());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), QStringLiteral("The report could not be saved."));
    QVERIFY2(shown.last().contains(QStringLiteral("larger than 1 MB")), qPrintable(shown.last()));
}

// The report manager's Create Report writes the report of the list shown with the first included
// template, the user's texts escaped.
void TestListOutput::reportManagerHandsItsRequestOn()
{
    QVERIFY(show("P1"));
    dock()->exportWithManager();
    QPointer<XAExportManager> manager = dock()->exportManager();
    QVERIFY(ReportManagerRun::isOpen(manager));
    QTemporaryDir folder;
    QString path;
    // Also fills in the path of the file written, which is compared with the opened URL below.
    const QString html = ReportManagerRun::create(manager, folder.path(), &path);
    QVERIFY(html.contains("<h1>Garden</h1>"));
    QVERIFY(html.contains("Buy milk &amp; eggs"));
    QVERIFY(html.contains("a &lt; b"));
    QVERIFY(!html.contains("a < b"));
    QVERIFY(html.contains("Plant") && html.contains("Dig"));
    QVERIFY(!html.contains("##"));
    QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(path) });
    // The manager may be deleted some time after the report is made, so this runs the event loop
    // until the QPointer turns null.
    QTRY_VERIFY(!manager);
}

// The flag tells what the key is: 0 a project, 1 a context, 2 one of the built-in lists. For the
// first two the subject carries the stored name; the built-in ones have fixed wording.
void TestListOutput::listMail_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("subject");
    QTest::newRow("project") << "P1" << 0 << "Your tasks for Garden";
    QTest::newRow("context") << "C1" << 1 << "Your tasks for Team";
    QTest::newRow("inbox") << "GLOBAL INBOX" << 2 << "Your Inbox tasks";
    QTest::newRow("flagged") << "INTERNAL REVIEW FLAGGED" << 2 << "Your flagged Tasks";
    QTest::newRow("everything") << "INTERNAL REVIEW EVERYTHING" << 2 << "All your open tasks";
}

void TestListOutput::listMail()
{
    QFETCH(QString, key);
    QFETCH(int, loadflag);
    QFETCH(QString, subject);
    QVERIFY(show(key, loadflag));
    QCOMPARE(dock()->listMailSubject(), subject);
    if (key == "P1") {
        const QString body = dock()->listMailBody();
        // Sub-tasks one hyphen deeper; the recently completed section is listed too.
        QVERIFY2(body.contains("- Plant\n-- Dig\n"), qPrintable(body));
        QVERIFY(body.contains("- Done already\n"));
        QVERIFY(body.contains("\n\n\nTasks forwarded from Brindlewax\nGet it from https://"));
    }
    dock()->sendCurrentListByEmail();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().scheme(), QString("mailto"));
    // The subject is read back from the link and decoded, so the check covers the encoding as well
    // as the wording.
    const QUrlQuery query(m_opened.first());
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), subject);
}

void TestListOutput::taskMail()
{
    // T1 gets a review date but no due date, so the timeline must hold a Review line and no Due
    // line. The comment is marked as HTML and has to arrive in the mail as plain text, "Call &
    // ask".
    QVERIFY(runSQL("update aiitems set review_dt=?, comment=?, delegatedto='1' where uid='T1'",
                   { stored(QDateTime(QDate(2031, 3, 4), QTime(10, 0))), "<p>Call &amp; ask</p>" }));
    insert("aiitemprogress", { { "uid", "PR1" }, { "itemuid", "T1" }, { "progresspercent", 40 },
                               { "results", "half & half" }, { "entrydts", "2031-03-01 08:00:00" } });
    QVERIFY(show("P1"));
    // With no row selected there is no task to send, and the call must open nothing.
    select(QString());
    dock()->sendCurrentTaskByEmail();
    QVERIFY(m_opened.isEmpty());

    select("T1");
    const QString body = dock()->taskMailBody("T1");
    QVERIFY2(body.startsWith("\n\n---- TIMELINE\nReview: "), qPrintable(body));
    QVERIFY(!body.contains("Due: "));
    QVERIFY(body.contains("---- COMMENT\nCall & ask\n"));
    // A progress entry is a line with percentage and date, then its results, then a line of four
    // hyphens.
    QVERIFY(body.contains("---- PROGRESS\n40% on "));
    QVERIFY(body.contains("\nhalf & half\n----\n"));
    QVERIFY(body.endsWith("\n\nTask forwarded from Brindlewax\nGet it from https://www.brindlewax.com/plumdeck/\n"));
    dock()->sendCurrentTaskByEmail();
    QCOMPARE(m_opened.size(), 1);
    const QUrlQuery query(m_opened.first());
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QString("Buy milk & eggs"));
    // An ampersand left bare in the link would end the body at "Call ". Equality with the composed
    // body shows that it was encoded and nothing was cut off.
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), body);
}

// 100 000 subtasks, each below the one before: every row in the report and the mail, the mail's
// hyphens stop growing at a limit.
void TestListOutput::reportAndMailOfADeepChain()
{
    // At this depth a walk that makes one nested call per level could run out of stack, so the
    // test covers how the tree is walked as well as what is written.
    const int depth = 100000;
    QVERIFY(insertChain("insert into aiitems (uid, name, super_uid, aiprojects_uid) values (?, ?, ?, 'P1')", "deep",
                        "T1", depth));
    QVERIFY(show("P1"));
    const QString report = dock()->composeHTMLFromTemplate(kTemplate);
    // The three open tasks of init() and the chain: 100,003 rows.
    QCOMPARE(report.count("<div class=\"task\">"), 3 + depth);
    QVERIFY(report.indexOf("[deep99998|") < report.indexOf("[deep99999|"));
    const QString body = dock()->listMailBody();
    // T1 has one hyphen, deep0 two and deep1 three, so a task of the chain has its number plus
    // two. That gives deep63 65 hyphens; deep64 would have 66 but stays at 65, as does the last
    // one.
    QVERIFY(body.contains("- Buy milk & eggs\n-- deep0\n--- deep1\n"));
    QVERIFY(body.contains(QString(64, '-') + "- deep63\n" + QString(64, '-') + "- deep64\n"));
    QVERIFY(body.contains(QString(64, '-') + "- deep99999\n"));
}

void TestListOutput::failedImageExportIsReportedNotOpened()
{
    QVERIFY(show("P1"));
    QTemporaryDir folder;
    QStringList asked;
    // Takes the place of the file dialog. It answers with a name without an extension, and the
    // message has to name "list.png", so the export must add the extension itself.
    AIActionDockWidget::setSaveFileFunction([&](const QString &caption, const QString &path, const QString &filter) {
        asked << caption + "|" + QFileInfo(path).fileName() + "|" + filter;
        return folder.filePath("list");
    });
    // Without a shown map there is no picture to write.
    dock()->exportCurrentListAsImage();
    // The argument 1 asks for a PDF; the call without an argument makes a PNG.
    dock()->exportCurrentListAsImage(1);
    AIActionDockWidget::setSaveFileFunction(nullptr);
    QCOMPARE(asked, (QStringList { "Export as Image|Plumdeck Task List.png|PNG (*.png)",
                                   "Export as PDF|Plumdeck Task List.pdf|PDF (*.pdf *.pdf)" }));
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_asked.size(), 2);
    QCOMPARE(m_asked.first().title, QString("Export failed"));
    QVERIFY(m_asked.first().informativeText.endsWith("list.png"));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// A picture of the list cut short by a full disk is no written file, and a file of the chosen
// name keeps what it held.
void TestListOutput::listImageCutShortIsNotWritten_data()
{
    // An empty "before" means that no file of that name exists when the export starts.
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("png, new file") << false << QByteArray();
    QTest::newRow("png, file replaced") << false << QByteArray("the picture of last week");
    QTest::newRow("pdf, new file") << true << QByteArray();
    QTest::newRow("pdf, file replaced") << true << QByteArray("the page of last week");
}

void TestListOutput::listImageCutShortIsNotWritten()
{
    QFETCH(bool, pdf);
    QFETCH(QByteArray, before);
    // Noise does not compress: the file is far larger than the limit.
    QImage image(300, 300, QImage::Format_RGB32);
    // A fixed seed makes the same picture in each run. The unsigned product wraps at 32 bits,
    // which the language defines, so the series needs no guard against overflow.
    quint32 seed = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The shift leaves the upper 24 bits as the colour, since the low bits of such a
            // series repeat quickly. The first pixel: seed 1 becomes 1015568748, and shifted by 8
            // that is 3967065.
            image.setPixel(x, y, seed >> 8);
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(pdf ? "list.pdf" : "list.png");
    if (!before.isEmpty()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
    }
    // Starts as true, so only a false returned by writeListImage() satisfies the check below.
    bool written = true;
    {
        const FileSizeLimit fullDisk(4096);
        QVERIFY(fullDisk.active());
        written = AIActionDockWidget::writeListImage(image, path, pdf);
    }
    QVERIFY(!written);
    if (before.isEmpty()) {
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    } else {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old bytes must be there unchanged: a write that emptied the file first and then
        // failed would lose them.
        QCOMPARE(old.readAll(), before);
    }
    // Without the limit the same picture is written.
    QVERIFY(AIActionDockWidget::writeListImage(image, path, pdf));
    // PNG loses nothing, so the picture read back must equal the one written. A PDF cannot be
    // compared that way and is checked for its single page.
    if (pdf)
        QCOMPARE(PdfTools::pageCount(path), 1);
    else
        QCOMPARE(QImage(path), image);
}

PLUMDECK_TEST_MAIN(TestListOutput)
#include "tst_listoutput.moc"
