#include "../model/actionmodelfixture.h"
#include "noticerecorder.h"
#include "refusedread.h"
#include "testenvironment.h"

#include "aicommentinspector.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xastartup.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextOption>

using namespace Fixture;

// The floating note window: what it loads, when it writes a pending edit (before a reload, when
// it loses the focus, when it closes) and how it is moved, sized and pinned.
class TestCommentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void showsTheNoteInItsEditor();
    void projectNoteIsTitledWithTheProject();
    void pendingEditIsWrittenBeforeAReload_data();
    void pendingEditIsWrittenBeforeAReload();
    void unwritableEditStaysAcrossAReloadOfItsItem();
    void noteIsEditedAsWhatItIs_data();
    void noteIsEditedAsWhatItIs();
    void longNoteOpensAParagraphPerLineAndSavesWhole_data();
    void longNoteOpensAParagraphPerLineAndSavesWhole();
    void losingTheFocusWritesAndAnnounces_data();
    void losingTheFocusWritesAndAnnounces();
    void closingWithNothingPendingWritesNothing();
    void closingByTheSystemWritesTheTyping();
    void noteOfAnItemRemovedForGoodIsNotTakenForSaved_data();
    void noteOfAnItemRemovedForGoodIsNotTakenForSaved();
    void noteTheDatabaseRefusesStaysOnScreen_data();
    void noteTheDatabaseRefusesStaysOnScreen();
    void noteDeletedWholeIsNoNote_data();
    void noteDeletedWholeIsNoNote();
    void noteWithOversizedTablesIsOnlyShown_data();
    void noteWithOversizedTablesIsOnlyShown();
    void unreadNoteIsOnlyShown_data();
    void unreadNoteIsOnlyShown();
    void editsOfTheEditorReachTheWindow();
    void resizeStopsAtItsMinimumAndPinRestoresTheSize();

private:
    // Types at the end of the note in the window's editor; the editor's pause outlasts the test,
    // so only the window's own steps send the typing on.
    static void typeAtTheEnd(AICommentInspector &window, const QByteArray &keys)
    {
        QQuickItem *root = window.view()->rootObject();
        auto *editor = root->findChild<QQuickItem *>(QStringLiteral("commentInput"));
        auto *area = root->findChild<QQuickItem *>(QStringLiteral("textArea"));
        QVERIFY(editor && area);
        editor->setProperty("reportDelay", 600000);
        area->forceActiveFocus();
        QTRY_VERIFY(area->hasActiveFocus());
        area->setProperty("cursorPosition", area->property("length"));
        for (const char key : keys)
            QTest::keyClick(window.view(), key);
    }
    static QString shownText(AICommentInspector &window)
    {
        return XADBHelper::extractPlainTextFromHTML(window.view()->rootObject()->property("itemComment").toString(), true);
    }
    static QTextDocument *editorDocument(AICommentInspector &window)
    {
        auto *area = window.view()->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        auto *text = area ? area->property("textDocument").value<QQuickTextDocument *>() : nullptr;
        return text ? text->textDocument() : nullptr;
    }
    // The window closed by its close button, or by the system (bySystem).
    static void closeWindow(AICommentInspector &window, bool bySystem)
    {
        if (bySystem)
            window.view()->close();
        else
            window.CloseButtonClicked();
    }
    // The table of notes of the kind (0 task, 1 project, 2 context).
    static const char *noteTable(int type) { return type == 0 ? "aiitems" : type == 1 ? "aiprojects" : "aicontexts"; }
    // Stores the note of the item and opens it in the window.
    void openWithNote(AICommentInspector &window, int type, const QString &uid, const QString &note)
    {
        QVERIFY(runSQL(QStringLiteral("update ") + QLatin1String(noteTable(type)) + " set comment=? where uid=?", { note, uid }));
        m_model->reloadItems();
        window.setModel(m_model.get());
        showByType(window, type, uid);
    }
    static void showByType(AICommentInspector &window, int type, const QString &uid)
    {
        if (type == 0)
            window.showForTask(uid, true);
        else if (type == 1)
            window.showForProject(uid, true);
        else
            window.showForContext(uid, true);
    }
    static QString stored(const QString &uid, const char *field)
    {
        return TestDatabase::value(QStringLiteral("select ") + QLatin1String(field)
                                   + QStringLiteral(" from aiitems where uid=?"), { uid }).toString();
    }
    std::unique_ptr<ActionModel> m_model;
};

void TestCommentWindow::initTestCase()
{
    QVERIFY(!TestDatabase::openFreshSQLite("commentwindow").isEmpty());
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
}

void TestCommentWindow::init()
{
    for (const char *table : { "aiitems", "aiprojects", "aicontexts" })
        QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
    project("P1", "Garden");
    task("T1", "P1", { { "name", "Dig" }, { "comment", "<p>old</p>" }, { "delegatedto", "1" } });
    context("C1", "Team");
    ModelParams view;
    view.key = "P1";
    m_model = makeModel(view);
}

void TestCommentWindow::showsTheNoteInItsEditor()
{
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    QVERIFY(window.view());
    QQuickItem *root = window.view()->rootObject();
    QVERIFY(root);
    QCOMPARE(root->property("windowTitle").toString(), QString("Dig"));
    QCOMPARE(root->property("itemUID").toString(), QString("T1"));
    QCOMPARE(root->property("itemType").toInt(), 0);
    QCOMPARE(root->property("displayInplace").toBool(), false);
    // At most the screen's room, inside it.
    const QRect available = window.view()->screen()->availableGeometry();
    QCOMPARE(window.view()->size(), AICommentInspector::defaultSize().boundedTo(available.size()));
    QVERIFY(available.contains(window.view()->geometry()));
    QVERIFY(window.view()->flags() & Qt::FramelessWindowHint);
    QVERIFY(!window.hasPendingEdit());
    // With a grab folder the window's look is saved for a person to see.
    const QString grabs = qEnvironmentVariable("PLUMDECK_QML_GRABS");
    if (!grabs.isEmpty()) {
        QTest::qWait(200);
        window.view()->grabWindow().save(grabs + QStringLiteral("/AICommentInspector-window.png"));
    }
}

// A project's note opened while the list shows a search (or a scope filter) names the project,
// not the list's "Search Results".
void TestCommentWindow::projectNoteIsTitledWithTheProject()
{
    ModelParams view;
    view.key = "P1";
    view.search = "Dig";
    view.scopeProject = "P1";
    std::unique_ptr<ActionModel> searching = makeModel(view);
    AICommentInspector window;
    window.setModel(searching.get());
    window.showForProject("P1", true);
    QVERIFY(window.view() && window.view()->rootObject());
    QCOMPARE(window.view()->rootObject()->property("windowTitle").toString(), QString("Garden"));
}

void TestCommentWindow::pendingEditIsWrittenBeforeAReload_data()
{
    QTest::addColumn<QString>("reload");
    QTest::addColumn<bool>("typed");
    for (const bool typed : { false, true }) {
        // Typed: still in the editor, waiting for the pause after which the editor reports it.
        const char *edit = typed ? ", typed in the editor" : ", reported by the editor";
        QTest::newRow(qPrintable(QStringLiteral("the row changed") + edit)) << "row" << typed;
        QTest::newRow(qPrintable(QStringLiteral("shown again") + edit)) << "show" << typed;
        QTest::newRow(qPrintable(QStringLiteral("another item shown") + edit)) << "other" << typed;
    }
}

void TestCommentWindow::pendingEditIsWrittenBeforeAReload()
{
    QFETCH(QString, reload);
    QFETCH(bool, typed);
    task("T2", "P1", { { "name", "Sow" } });
    m_model->reloadItems();
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    if (typed) {
        typeAtTheEnd(window, " typed");
        QCOMPARE(shownText(window), QString("old typed"));
        QVERIFY(!window.hasPendingEdit());
    } else {
        window.cachedCommentChanged("T1", "<p>typed</p>");
        QVERIFY(window.hasPendingEdit());
    }
    if (reload == "row") {
        const QModelIndex row = m_model->indexForUID("T1", QString());
        QVERIFY(m_model->setData(row.sibling(row.row(), 0), "Dig deeper", Qt::EditRole));
    } else if (reload == "show") {
        window.showForTask("T1", false);
    } else {
        window.showForTask("T2", true);
    }
    const QString expected = typed ? QString("old typed") : QString("typed");
    QTRY_COMPARE(XADBHelper::extractPlainTextFromHTML(stored("T1", "comment"), true), expected);
    if (!typed)
        QCOMPARE(stored("T1", "comment"), QString("<p>typed</p>"));
    if (!typed && reload != "other")
        QCOMPARE(window.comment(), QString("<p>typed</p>"));
    QCOMPARE(stored("T1", "delegatedto"), QString("1"));
    QVERIFY(!window.hasPendingEdit());
    // The editor shows what is stored, the edit included.
    QCOMPARE(shownText(window), reload == "other" ? QString() : expected);
}

void TestCommentWindow::unwritableEditStaysAcrossAReloadOfItsItem()
{
    AICommentInspector window;
    window.showForTask("T1", false);
    window.cachedCommentChanged("T1", "<p>typed</p>");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no model to write the note of"));
    window.showForTask("T1", false);
    QVERIFY(window.hasPendingEdit());
    QCOMPARE(window.comment(), QString("<p>typed</p>"));
    // Once a model is there the edit reaches it.
    window.setModel(m_model.get());
    QVERIFY(window.saveCachedUpdate());
    QCOMPARE(stored("T1", "comment"), QString("<p>typed</p>"));
}

void TestCommentWindow::noteIsEditedAsWhatItIs_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QVariant>("mark");
    QTest::addColumn<QString>("shown");
    QTest::newRow("markup without a mark") << "<p>Buy <b>milk</b></p>" << QVariant() << "Buy milk";
    QTest::newRow("markup marked 0") << "<p>Buy <b>milk</b></p>" << QVariant("0") << "Buy milk";
    QTest::newRow("plain text") << "a <b> c" << QVariant("0") << "a <b> c";
}

// A note is shown in the editor as the previews show it, and what the editor stores after a
// keystroke and its Done command is that same note as markup, never its tags as text.
void TestCommentWindow::noteIsEditedAsWhatItIs()
{
    QFETCH(QString, note);
    QFETCH(QVariant, mark);
    QFETCH(QString, shown);
    QVERIFY(runSQL("update aiitems set comment=?, delegatedto=? where uid='T1'", { note, mark }));
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    QCOMPARE(shownText(window), shown);
    typeAtTheEnd(window, "X");
    auto *editor = window.view()->rootObject()->findChild<QObject *>(QStringLiteral("commentField"));
    QVERIFY(editor);
    QVERIFY(QMetaObject::invokeMethod(editor, "_saveAndClose"));
    QVERIFY(!window.isVisible());
    const QString written = stored("T1", "comment");
    QCOMPARE(stored("T1", "delegatedto"), QString("1"));
    QVERIFY2(XADBHelper::noteIsRichText(written, QVariant()), qPrintable(written));
    QCOMPARE(XADBHelper::extractPlainTextFromHTML(written, true), shown + "X");
    if (note.contains("<b>milk"))
        QVERIFY2(written.contains(QRegularExpression("font-weight:[67]00;\">milk")), qPrintable(written));
}

void TestCommentWindow::longNoteOpensAParagraphPerLineAndSavesWhole_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QVariant>("mark");
    QTest::addColumn<int>("paragraphs");
    QStringList lines;
    for (int i = 1; i <= 2000; ++i)
        lines << (i % 7 == 0 ? QString() : QStringLiteral("Line %1: call the supplier & check <the> invoice").arg(i));
    const QString plain = lines.join(QLatin1Char('\n'));
    QTest::newRow("plain note") << plain << QVariant("0") << lines.size();
    // As the imports store a plain text: one paragraph of breaks, with its margins.
    QTest::newRow("one rich paragraph of breaks") << "<p>" + XADBHelper::textToHTML(plain) + "</p>" << QVariant("1")
                                                  << lines.size();
    QTest::newRow("short plain note stays as it is") << "one\ntwo\n\nfour" << QVariant("0") << 1;
}

// A note of a paragraph of many line breaks (every plain note) is laid out a paragraph per line
// of the same look; opened and closed it stays as stored, and an edit stores every line.
void TestCommentWindow::longNoteOpensAParagraphPerLineAndSavesWhole()
{
    QFETCH(QString, note);
    QFETCH(QVariant, mark);
    QFETCH(int, paragraphs);
    QVERIFY(runSQL("update aiitems set comment=?, delegatedto=? where uid='T1'", { note, mark }));
    QTextDocument stored0;
    stored0.setHtml(XADBHelper::noteAsHTML(note, mark));
    {
        AICommentInspector window;
        window.setModel(m_model.get());
        window.showForTask("T1", true);
        QTextDocument *shown = editorDocument(window);
        QVERIFY(shown);
        QCOMPARE(shown->blockCount(), paragraphs);
        QCOMPARE(shown->toPlainText(), stored0.toPlainText());
        // The same height as the one paragraph: no room between the lines, the ends' margins kept.
        stored0.setDefaultFont(shown->defaultFont());
        stored0.setDefaultTextOption(shown->defaultTextOption());
        stored0.setDocumentMargin(shown->documentMargin());
        stored0.setTextWidth(shown->textWidth());
        QCOMPARE(qRound(shown->size().height()), qRound(stored0.size().height()));
        // Nothing to undo into the stored shape.
        QVERIFY(!shown->isUndoAvailable());
        window.hideCommentInspector();
    }
    QCOMPARE(stored("T1", "comment"), note);
    QCOMPARE(stored("T1", "delegatedto"), mark.toString());
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    typeAtTheEnd(window, "X");
    window.hideCommentInspector();
    QCOMPARE(stored("T1", "delegatedto"), QString("1"));
    QTextDocument written;
    written.setHtml(stored("T1", "comment"));
    QCOMPARE(written.toPlainText(), stored0.toPlainText() + "X");
}

void TestCommentWindow::losingTheFocusWritesAndAnnounces_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::newRow("task") << 0 << "T1";
    QTest::newRow("project") << 1 << "P1";
    QTest::newRow("context") << 2 << "C1";
}

void TestCommentWindow::losingTheFocusWritesAndAnnounces()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    AICommentInspector window;
    window.setModel(m_model.get());
    QSignalSpy projects(&window, &AICommentInspector::projectCommentUpdated);
    QSignalSpy contexts(&window, &AICommentInspector::contextCommentUpdated);
    showByType(window, type, uid);
    if (type == 0)
        window.cachedCommentChanged(uid, "<p>new</p>");
    else if (type == 1)
        window.cachedProjectCommentChanged(uid, "<p>new</p>");
    else
        window.cachedContextCommentChanged(uid, "<p>new</p>");
    // An edit reported for another item is not this window's.
    window.cachedContextCommentChanged("other", "<p>no</p>");
    QVERIFY(window.hasPendingEdit());
    window.windowActivationChanged(); // the offscreen window is not active
    QVERIFY(!window.hasPendingEdit());
    const char *table = type == 0 ? "aiitems" : type == 1 ? "aiprojects" : "aicontexts";
    QCOMPARE(TestDatabase::value(QStringLiteral("select comment from ") + QLatin1String(table) + " where uid=?", { uid })
                 .toString(),
             QString("<p>new</p>"));
    QCOMPARE(projects.count(), type == 1 ? 1 : 0);
    QCOMPARE(contexts.count(), type == 2 ? 1 : 0);
    if (type == 2)
        QCOMPARE(contexts.first().first().toString(), QString("C1"));
    QCOMPARE(window.view()->rootObject()->property("windowGotFocus").toBool(), false);
}

void TestCommentWindow::closingWithNothingPendingWritesNothing()
{
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    QSignalSpy closed(&window, &AICommentInspector::closeRequested);
    QSignalSpy rows(m_model.get(), &QAbstractItemModel::dataChanged);
    window.hideCommentInspector();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(rows.count(), 0);
    QVERIFY(!window.isVisible());
    QCOMPARE(stored("T1", "comment"), QString("<p>old</p>"));
}

void TestCommentWindow::closingByTheSystemWritesTheTyping()
{
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    QSignalSpy closed(&window, &AICommentInspector::closeRequested);
    typeAtTheEnd(window, "X");
    window.view()->close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().first().toString(), QString("T1"));
    QTextDocument written;
    written.setHtml(stored("T1", "comment"));
    QCOMPARE(written.toPlainText(), QString("oldX"));
    QCOMPARE(stored("T1", "delegatedto"), QString("1"));
}

void TestCommentWindow::noteOfAnItemRemovedForGoodIsNotTakenForSaved_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("bySystem");
    QTest::addColumn<QString>("explanation");
    const QString why = " no longer exists: it was removed for good, here or on another device. The note stays open "
                        "with its text, so that it can be copied; closing it again lets the text go.";
    QTest::newRow("task, close button") << 0 << "T1" << false << "Its task" + why;
    QTest::newRow("task, the system's close") << 0 << "T1" << true << "Its task" + why;
    QTest::newRow("project, close button") << 1 << "P1" << false << "Its project" + why;
    QTest::newRow("project, the system's close") << 1 << "P1" << true << "Its project" + why;
    QTest::newRow("context, close button") << 2 << "C1" << false << "Its context" + why;
    QTest::newRow("context, the system's close") << 2 << "C1" << true << "Its context" + why;
}

// The item went for good (Empty Trash, a sync) while its note was open: the write changed no row.
// The user is told, the window stays with the text once, and the next close lets it go.
void TestCommentWindow::noteOfAnItemRemovedForGoodIsNotTakenForSaved()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    QFETCH(bool, bySystem);
    QFETCH(QString, explanation);
    NoticeRecorder::s_notices.clear();
    ExplainedNotices::s_explanations.clear();
    UserPrompt::setFactory([] { return std::make_unique<ExplainedNotices>(); });
    const auto restore = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
    AICommentInspector window;
    window.setModel(m_model.get());
    showByType(window, type, uid);
    QSignalSpy closed(&window, &AICommentInspector::closeRequested);
    window.cachedCommentChanged("<p>typed</p>");
    QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(noteTable(type)) + " where uid=?", { uid }));
    const int logBefore = TestDatabase::count("aisynclog", QStringLiteral("uid='%1'").arg(uid));
    const auto close = [&] { closeWindow(window, bySystem); };

    close();
    QCOMPARE(closed.count(), 0);
    QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The note was not saved." });
    QCOMPARE(ExplainedNotices::s_explanations, QStringList { explanation });
    QTRY_VERIFY(window.view()->isVisible());
    QVERIFY(window.hasPendingEdit());
    QCOMPARE(window.comment(), QString("<p>typed</p>"));
    QCOMPARE(TestDatabase::count("aisynclog", QStringLiteral("uid='%1'").arg(uid)), logBefore);

    close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window.hasPendingEdit());
    QCoreApplication::processEvents();
    QCOMPARE(NoticeRecorder::s_notices.size(), 1);
}

void TestCommentWindow::noteTheDatabaseRefusesStaysOnScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("bySystem");
    QTest::addColumn<bool>("takenLater");
    QTest::newRow("task, taken at the next close") << 0 << "T1" << false << true;
    QTest::newRow("task, the system's close, refused again") << 0 << "T1" << true << false;
    QTest::newRow("project, taken at the next close") << 1 << "P1" << true << true;
    QTest::newRow("project, refused again") << 1 << "P1" << false << false;
    QTest::newRow("context, taken at the next close") << 2 << "C1" << false << true;
    QTest::newRow("context, the system's close, refused again") << 2 << "C1" << true << false;
}

// The database does not take the note (locked by another program, a full disk): the user is told,
// and the window stays with the text instead of closing over it. The next close tries again and
// closes, the text saved or, refused again and told again, let go.
void TestCommentWindow::noteTheDatabaseRefusesStaysOnScreen()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    QFETCH(bool, bySystem);
    QFETCH(bool, takenLater);
    NoticeRecorder::s_notices.clear();
    UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
    const auto restore = qScopeGuard([] {
        UserPrompt::setFactory(nullptr);
        runSQL("drop trigger if exists refuse");
    });
    const QString table = QLatin1String(noteTable(type));
    const QString select = "select comment from " + table + " where uid=?";
    const QString before = TestDatabase::value(select, { uid }).toString();
    AICommentInspector window;
    window.setModel(m_model.get());
    showByType(window, type, uid);
    QSignalSpy closed(&window, &AICommentInspector::closeRequested);
    window.cachedCommentChanged("<p>typed</p>");
    QVERIFY(runSQL("create trigger refuse before update on " + table + " begin select raise(abort, 'refused'); end"));
    const auto close = [&] { closeWindow(window, bySystem); };

    close();
    QCOMPARE(closed.count(), 0);
    QTRY_COMPARE(NoticeRecorder::s_notices.size(), 1);
    QTRY_VERIFY(window.view()->isVisible());
    QVERIFY(window.hasPendingEdit());
    QCOMPARE(window.comment(), QString("<p>typed</p>"));
    QCOMPARE(TestDatabase::value(select, { uid }).toString(), before);

    if (takenLater)
        QVERIFY(runSQL("drop trigger refuse"));
    close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window.hasPendingEdit());
    QCoreApplication::processEvents();
    QCOMPARE(NoticeRecorder::s_notices.size(), takenLater ? 1 : 2);
    QCOMPARE(TestDatabase::value(select, { uid }).toString(), takenLater ? QString("<p>typed</p>") : before);
}

void TestCommentWindow::noteDeletedWholeIsNoNote_data()
{
    losingTheFocusWritesAndAnnounces_data();
}

// The editor holds markup of its own when all its text is gone: stored, it counted as a note, and
// the list kept the task's note marker.
void TestCommentWindow::noteDeletedWholeIsNoNote()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    const char *table = noteTable(type);
    AICommentInspector window;
    openWithNote(window, type, uid, "<p>old</p>");
    typeAtTheEnd(window, "");
    QTest::keyClick(window.view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.view(), Qt::Key_Backspace);
    QCOMPARE(shownText(window), QString());
    window.hideCommentInspector();
    QVERIFY(!window.hasPendingEdit());
    const QString comment =
        TestDatabase::value(QStringLiteral("select comment from ") + QLatin1String(table) + " where uid=?", { uid }).toString();
    QCOMPARE(comment, QString());
    if (type == 0) {
        const QModelIndex row = m_model->indexForUID(uid, QString());
        QVERIFY(row.isValid());
        QCOMPARE(m_model->data(row.sibling(row.row(), m_model->getColumnForFieldName("comment")), Qt::EditRole).toString(),
                 QString());
    }
}

void TestCommentWindow::noteWithOversizedTablesIsOnlyShown_data()
{
    losingTheFocusWritesAndAnnounces_data();
}

// A few KB of synced markup whose tables make more cells than a sane table has froze the editor
// while it laid them out: the note is shown without its tables, only shown, and says so; the
// stored note stays as it was.
void TestCommentWindow::noteWithOversizedTablesIsOnlyShown()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    const QString note = "<table><tr><td colspan=\"2000\">wide</td></tr>" + QString("<tr><td>row</td></tr>").repeated(40)
        + "</table>";
    NoticeRecorder::s_notices.clear();
    UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
    const auto restore = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
    AICommentInspector window;
    openWithNote(window, type, uid, note);
    QCOMPARE(NoticeRecorder::s_notices, QStringList { "This note is shown without its tables." });
    QVERIFY(window.view()->rootObject()->property("itemIsReadOnly").toBool());
    QTextDocument *document = editorDocument(window);
    QVERIFY(document);
    QVERIFY2(document->toPlainText().contains("wide"), qPrintable(document->toPlainText().left(200)));
    QVERIFY(!document->toHtml().contains("<table"));
    typeAtTheEnd(window, "X");
    window.hideCommentInspector();
    QVERIFY(!window.hasPendingEdit());
    QCOMPARE(TestDatabase::value(QStringLiteral("select comment from ") + QLatin1String(noteTable(type)) + " where uid=?",
                                 { uid })
                 .toString(),
             note);
}

void TestCommentWindow::unreadNoteIsOnlyShown_data()
{
    losingTheFocusWritesAndAnnounces_data();
}

// A note the database would not give was shown empty and editable, and the typing was written over
// the stored note: it is shown read-only, nothing is written, and the user is told once.
void TestCommentWindow::unreadNoteIsOnlyShown()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    const QString note = "<p>kept</p>";
    const QString select = QStringLiteral("select comment from ") + QLatin1String(noteTable(type)) + " where uid=?";
    QVERIFY(runSQL(QStringLiteral("update ") + QLatin1String(noteTable(type)) + " set comment=? where uid=?", { note, uid }));
    m_model->reloadItems();
    NoticeRecorder::s_notices.clear();
    UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
    const auto restore = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
    AICommentInspector window;
    window.setModel(m_model.get());
    {
        RefusedRead refused(noteTable(type), "comment");
        showByType(window, type, uid);
        QVERIFY(window.isReadOnly());
        QVERIFY(window.view()->rootObject()->property("itemIsReadOnly").toBool());
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The note could not be read." });
        typeAtTheEnd(window, "X");
        window.cachedCommentChanged("<p>new</p>");
        window.hideCommentInspector();
        QVERIFY(!window.hasPendingEdit());
        // Opened again while it still cannot be read: no second notice.
        showByType(window, type, uid);
        QVERIFY(window.isReadOnly());
        QCoreApplication::processEvents();
    }
    QCOMPARE(NoticeRecorder::s_notices.size(), 1);
    QCOMPARE(TestDatabase::value(select, { uid }).toString(), note);
}

void TestCommentWindow::editsOfTheEditorReachTheWindow()
{
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    QQuickItem *root = window.view()->rootObject();
    // The stored note is in the editor, and loading it was no edit.
    QVERIFY(root->property("itemComment").toString().contains("old"));
    QVERIFY(QMetaObject::invokeMethod(root, "setComment", Q_ARG(QVariant, QVariant("<p>loaded</p>"))));
    QVERIFY(QMetaObject::invokeMethod(root, "flushPendingEdit"));
    QVERIFY(!window.hasPendingEdit());
    // What the editor reports for its item is kept; a report for another item is not.
    window.cachedCommentChanged("T1", "<p>typed</p>");
    window.cachedCommentChanged("T9", "<p>other</p>");
    QVERIFY(window.hasPendingEdit());
    QCOMPARE(window.comment(), QString("<p>typed</p>"));
}

void TestCommentWindow::resizeStopsAtItsMinimumAndPinRestoresTheSize()
{
    AICommentInspector window;
    window.setModel(m_model.get());
    window.showForTask("T1", true);
    QQuickView *view = window.view();
    const double s = uiScaleFactor();
    window.startResizeTrigger(10, 10);
    window.resizeTrigger(-2000, 10);
    QCOMPARE(view->size(), QSize(scaledPixels(s, 425),
                                 std::min(AICommentInspector::defaultSize().height(), view->screen()->availableGeometry().height())));
    window.resizeTrigger(10, -2000);
    QCOMPARE(view->height(), scaledPixels(s, 180));
    // A vertical-only drag of the title bar moves the window vertically.
    const QPoint before = view->position();
    window.startMoveTrigger(30, 5);
    window.moveTrigger(30, 45);
    QCOMPARE(view->position(), before + QPoint(0, 40));
    window.pinWindow();
    QVERIFY(window.isWindowPinned());
    QVERIFY(view->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(view->size(), AICommentInspector::defaultSize().boundedTo(view->screen()->availableGeometry().size()));
    // Where it was moved to, as far as the screen has room.
    QCOMPARE(view->x(), before.x());
    QVERIFY(view->screen()->availableGeometry().contains(view->geometry()));
    window.unpinWindow();
    QVERIFY(!window.isWindowPinned());
    QVERIFY(!(view->flags() & Qt::WindowStaysOnTopHint));
}

PLUMDECK_TEST_MAIN(TestCommentWindow)
#include "tst_commentwindow.moc"
