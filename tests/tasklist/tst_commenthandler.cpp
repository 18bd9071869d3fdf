// The note handler's formatting on a real text document, and the note editor's text area: no
// image of a note is fetched from outside.
#include "aicommentinspectorhandler.h"
#include "noticerecorder.h"
#include "userprompt.h"
#include "xatexteditorhandler.h"
#include "xadbhelper.h"
#include "xastartup.h"
#include "testenvironment.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <memory>

// The formatting cases share one rich-text TextEdit and one handler, because the handler's format
// functions take the QQuickTextDocument that a live TextEdit exposes. init() puts the three plain
// paragraphs back before each case and each data row, so every case counts positions from the same
// text. Cases about pictures, plain spacing and splitting use a local QTextDocument with the
// handler's static functions, and the remote image case makes its own engine and window.
class TestCommentHandler : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after the engine so that it is destroyed before it: members go in reverse order,
    // and a QML object must not outlive the engine that made it.
    std::unique_ptr<QObject> m_edit;
    AICommentInspectorHandler m_handler;

    // The wrapper belongs to the TextEdit and is only borrowed here. It needs m_edit, so it may be
    // called only once initTestCase() has succeeded.
    QQuickTextDocument *qqdoc() const
    {
        return m_edit->property("textDocument").value<QQuickTextDocument *>();
    }
    QTextDocument *doc() const { return qqdoc()->textDocument(); }

    // Paragraphs "one two", "three", "four"; positions: "one" 0-3, "two" 4-7, "three" 8-13, "four" 14-18.
    void setPlain()
    {
        // clear() also empties the undo history. insertText() starts a new block at each "\n", so
        // the paragraphs are blocks 0, 1 and 2.
        doc()->clear();
        QTextCursor(doc()).insertText(QStringLiteral("one two\nthree\nfour"));
    }

    // Reads through a cursor without a selection, which reports the character before it, or the
    // first character of the paragraph when it stands at the start of one. To look at the "t" of
    // "two" at 4, ask for 5.
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor cursor(doc());
        cursor.setPosition(position);
        return cursor.charFormat();
    }

    // The block number counts from 0. A number past the last block gives an invalid block, whose
    // format has indent 0, so a 0 alone does not prove that the paragraph exists.
    int indentOf(int block) const { return doc()->findBlockByNumber(block).blockFormat().indent(); }
    QTextList *listOf(int block) const { return doc()->findBlockByNumber(block).textList(); }

    // Links that reached QDesktopServices, in order. openURL() appends to it, and clickedLinks()
    // empties it before each row.
    QList<QUrl> m_opened;

public slots:
    // QDesktopServices calls this by name through the meta-object, so it must stay a slot taking
    // one QUrl. It is public because QtTest runs the private slots as test cases.
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        // The resources and the QML types are registered before the first engine exists, since QML
        // resolves imports and type names when a component is compiled.
        Q_INIT_RESOURCE(plumdeckart);
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        // The source is given inline, so no file is read. If it does not compile, create() returns
        // null and the check below prints the reason.
        component.setData("import QtQuick 2.8\nTextEdit { textFormat: TextEdit.RichText }\n", QUrl());
        m_edit.reset(component.create());
        QVERIFY2(m_edit, qPrintable(component.errorString()));
    }

    void init() { setPlain(); }

    // The last two columns hold positions for formatAt(): those that must show the new format and
    // those that must not. The unchanged ones lie just outside the range, to catch a format that
    // spreads by one character. Only the bold rows use "expand".
    void characterFormats_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<QList<int>>("changed");
        QTest::addColumn<QList<int>>("unchanged");
        // Positions are read before the character: position p+1 shows character p.
        QTest::newRow("bold, selection only") << "bold" << 4 << 7 << false << QList<int>{ 5, 7 } << QList<int>{ 1, 4, 9 };
        QTest::newRow("bold, caret changes nothing") << "bold" << 5 << 5 << false << QList<int>{} << QList<int>{ 1, 5, 7 };
        // Caret 5 stands in "one two", so widening covers 0 to 7: positions 1 and 7 turn bold,
        // while 9, the first letter of "three", stays as it was.
        QTest::newRow("bold, caret widened to paragraph") << "bold" << 5 << 5 << true << QList<int>{ 1, 7 } << QList<int>{ 9 };
        QTest::newRow("italic, selection only") << "italic" << 0 << 3 << false << QList<int>{ 1, 3 } << QList<int>{ 5 };
        // The range covers exactly "three": 9 shows its first letter and 13 its last. 7 and 15
        // show the nearest letters of the paragraphs on either side.
        QTest::newRow("underline, selection only") << "underline" << 8 << 13 << false << QList<int>{ 9, 13 } << QList<int>{ 7, 15 };
        QTest::newRow("family, selection only") << "family" << 4 << 7 << false << QList<int>{ 5 } << QList<int>{ 1, 9 };
        QTest::newRow("size, selection only") << "size" << 4 << 7 << false << QList<int>{ 5 } << QList<int>{ 1, 9 };
        QTest::newRow("selection given end first") << "bold" << 7 << 4 << false << QList<int>{ 5, 7 } << QList<int>{ 1, 9 };
        // The text has 18 characters, so 18 is the last position a cursor can take. An end of 500
        // must act like 18 and still format "four", rather than fail and leave it plain.
        QTest::newRow("positions past the end are clamped") << "bold" << 14 << 500 << false << QList<int>{ 15, 18 } << QList<int>{ 13 };
    }

    void characterFormats()
    {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, expand);
        QFETCH(QList<int>, changed);
        QFETCH(QList<int>, unchanged);
        // Tells whether one position shows the format that the row sets. Whatever is not named
        // above the last line is taken as "size", and the calls below fall through in the same
        // way, so a new operation needs a branch in both places.
        auto check = [&](int position) {
            const QTextCharFormat f = formatAt(position);
            if (operation == "bold")
                return f.fontWeight() == QFont::Bold;
            if (operation == "italic")
                return f.fontItalic();
            if (operation == "underline")
                return f.fontUnderline();
            if (operation == "family")
                return f.fontFamily() == QLatin1String("Lucida Console");
            // Compares with the 21 that is set below. Text without a size of its own reports 0,
            // which does not match, so unchanged positions fail the check as they should.
            return qFuzzyCompare(f.fontPointSize(), 21.0);
        };
        if (operation == "bold")
            m_handler.formatSetBold(qqdoc(), start, end, true, expand);
        else if (operation == "italic")
            m_handler.formatSetItalic(qqdoc(), start, end, true);
        else if (operation == "underline")
            m_handler.formatSetUnderlined(qqdoc(), start, end, true);
        else if (operation == "family")
            m_handler.formatSetFontFamily(qqdoc(), QStringLiteral("Lucida Console"), start, end);
        else
            m_handler.formatSetFontSize(qqdoc(), 21, start, end);
        // The position goes into the failure message, as the row name alone would not tell which
        // character was wrong.
        for (int position : changed)
            QVERIFY2(check(position), qPrintable(QString::number(position)));
        for (int position : unchanged)
            QVERIFY2(!check(position), qPrintable(QString::number(position)));
    }

    // Sets a format and asks the handler for it over a range. Turning bold off has to be visible
    // to the query as well, so the same range is asked again after the second call.
    void queriesReadTheFormatAtTheEnd()
    {
        m_handler.formatSetBold(qqdoc(), 4, 7, true);
        QVERIFY(m_handler.formatIsBold(qqdoc(), 4, 7));
        QVERIFY(!m_handler.formatIsBold(qqdoc(), 0, 2));
        m_handler.formatSetBold(qqdoc(), 4, 7, false);
        QVERIFY(!m_handler.formatIsBold(qqdoc(), 4, 7));
        m_handler.formatSetFontSize(qqdoc(), 18, 8, 13);
        QCOMPARE(m_handler.formatFontSize(qqdoc(), 8, 13), 18);
        // "Default" arrives as 0: the text takes the document's size again.
        m_handler.formatSetFontSize(qqdoc(), 0, 8, 13);
        // The property has to be gone, not stored as 0, for the text to follow the document's
        // font. The query then answers with the default font's size.
        QVERIFY(!formatAt(10).hasProperty(QTextFormat::FontPointSize));
        QCOMPARE(m_handler.formatFontSize(qqdoc(), 8, 13), doc()->defaultFont().pointSize());
    }

    // The caret call at 10 reaches all of "three": the italic goes at its first letter (9), and
    // the new family and size appear at its last (13). "one two" gets no family, so the call stays
    // within its paragraph.
    void quickFormatClearsFirst()
    {
        m_handler.formatSetItalic(qqdoc(), 8, 13, true);
        m_handler.formatClearFormat(qqdoc(), 10, 10, true);
        QVERIFY(!formatAt(9).fontItalic());
        QCOMPARE(formatAt(13).fontFamily(), QStringLiteral("Open Sans"));
        QCOMPARE(formatAt(13).fontPointSize(), 13.0);
        QCOMPARE(formatAt(5).fontFamily(), QString());
    }

    void lists()
    {
        // A list made from a selection takes every paragraph of it.
        m_handler.formatSetBulletList(qqdoc(), 2, 10, true);
        // Comparing the pointers shows that both paragraphs belong to one list. Two separate lists
        // would each begin again at their first item. The selection 2 to 10 ends in "three", so
        // "four" at 14 stays outside.
        QVERIFY(listOf(0) && listOf(0) == listOf(1));
        QVERIFY(!listOf(2));
        QVERIFY(m_handler.formatIsBulletList(qqdoc(), 10, 10));
        QVERIFY(!m_handler.formatIsNumberedList(qqdoc(), 10, 10));
        // Toggled off at a caret: only that paragraph leaves, with indent 0.
        m_handler.formatSetBulletList(qqdoc(), 10, 10, false);
        // Paragraph 0 keeps its bullet: leaving the list at caret 10 must not break it up for the
        // others.
        QVERIFY(listOf(0));
        QVERIFY(!listOf(1));
        QCOMPARE(indentOf(1), 0);
        // Numbered at a caret in a bulleted paragraph: a new numbered list for it.
        m_handler.formatSetNumberedList(qqdoc(), 2, 2, true);
        QVERIFY(m_handler.formatIsNumberedList(qqdoc(), 2, 2));
        QVERIFY(!m_handler.formatIsBulletList(qqdoc(), 2, 2));
    }

    // Position 9 lies in block 1 and 15 in block 2. The steps build on each other, so their order
    // matters.
    void indentAndAlignment()
    {
        m_handler.formatIndent(qqdoc(), 9, 9);
        m_handler.formatIndent(qqdoc(), 9, 9);
        QCOMPARE(indentOf(1), 2);
        // Every paragraph of the range takes the last one's indent less one.
        m_handler.formatOutdent(qqdoc(), 0, 10);
        QCOMPARE(indentOf(0), 1);
        QCOMPARE(indentOf(1), 1);
        // Two more outdents take the indent from 1 to 0 and then hold it there: it must not become
        // -1. Block 2 lies outside the range throughout.
        m_handler.formatOutdent(qqdoc(), 0, 10);
        m_handler.formatOutdent(qqdoc(), 0, 10);
        QCOMPARE(indentOf(0), 0);
        QCOMPARE(indentOf(2), 0);

        QCOMPARE(m_handler.formatAlignment(qqdoc(), 15, 15), int(Qt::AlignLeft));
        m_handler.formatSetAlignment(qqdoc(), 15, 15, Qt::AlignRight);
        QCOMPARE(m_handler.formatAlignment(qqdoc(), 15, 15), int(Qt::AlignRight));
        // The alignment belongs to the paragraph, so "three" must still be left-aligned after
        // "four" was moved to the right.
        QCOMPARE(m_handler.formatAlignment(qqdoc(), 9, 9), int(Qt::AlignLeft));
        m_handler.formatSetAlignment(qqdoc(), 15, 15, Qt::AlignJustify);
        const int justified = m_handler.formatAlignment(qqdoc(), 15, 15);
        // Checks the bits instead of one value: justified text must not report left, centre or
        // right as well.
        QCOMPARE(justified & (Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight), 0);
    }

    // The links hold characters that mean something in HTML. Unescaped, the quote in the second
    // row would end the href after "x" and turn the rest into an attribute of its own.
    void linkIsOneEscapedAnchor_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("markup and quotes") << QStringLiteral("a\"<b>&c");
        QTest::newRow("attribute break-out") << QStringLiteral("x\" onclick=\"y");
        QTest::newRow("plain web link") << QStringLiteral("https://example.org/a?b=1&c=2");
    }

    // The link replaces "two" (4 to 7) and serves as both text and target. Plain text, fragment
    // text and href must each equal the input character for character, which fails if it is
    // escaped too little or twice.
    void linkIsOneEscapedAnchor()
    {
        QFETCH(QString, link);
        QSignalSpy changed(&m_handler, &AICommentInspectorHandler::formatChanged);
        m_handler.formatInsertLink(qqdoc(), 4, 7, link);
        // One insertion announces itself once, although it both removes the selected text and
        // inserts new text.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(doc()->toPlainText(), QStringLiteral("one ") + link + QStringLiteral("\nthree\nfour"));
        int anchors = 0;
        // Walks the fragments of the first paragraph. A fragment is a run of text with one format,
        // so a link broken into several formats would count as more than one anchor.
        for (auto it = doc()->begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor()) {
                ++anchors;
                QCOMPARE(it.fragment().text(), link);
                QCOMPARE(f.anchorHref(), link);
            }
        }
        QCOMPARE(anchors, 1);
    }

    void emptyLinkAndMissingDocumentDoNothing()
    {
        QSignalSpy changed(&m_handler, &AICommentInspectorHandler::formatChanged);
        // The range covers "two". An empty link must not replace it with nothing, which the text
        // comparison below would show.
        m_handler.formatInsertLink(qqdoc(), 4, 7, QString());
        m_handler.formatSetBold(nullptr, 0, 3, true);
        m_handler.formatIndent(nullptr, 0, 3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(doc()->toPlainText(), QStringLiteral("one two\nthree\nfour"));
        // Without a document the queries answer with fixed values: the word "Default", size 12 and
        // left alignment.
        QCOMPARE(m_handler.formatFontFamily(nullptr, 0, 0), AICommentInspectorHandler::tr("Default"));
        QCOMPARE(m_handler.formatFontSize(nullptr, 0, 0), 12);
        QCOMPARE(m_handler.formatAlignment(nullptr, 0, 0), int(Qt::AlignLeft));
    }

    // Entry 0 is a translated word, so the sizes start at index 1. The total of 27 catches an
    // entry dropped or doubled in the middle, which the checks on both ends would miss.
    void fontSizeList()
    {
        const QStringList sizes = m_handler.getFontSizeList();
        QCOMPARE(sizes.first(), AICommentInspectorHandler::tr("Default"));
        QCOMPARE(sizes.mid(1, 3), (QStringList{ "8", "9", "10" }));
        QCOMPARE(sizes.last(), QStringLiteral("52"));
        QCOMPARE(sizes.size(), 1 + 19 + 7);
    }

    // Covers the decision alone; nothing is opened. A text without a scheme is refused just like a
    // local file, and so is the plumdeck scheme.
    void linkSchemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.org" << true;
        QTest::newRow("mailto") << "mailto:a@b.c" << true;
        QTest::newRow("local file") << "file:///tmp/run.sh" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "run.sh" << false;
        QTest::newRow("own add link") << "plumdeck:///add?name=x" << false;
    }

    void linkSchemes()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        QCOMPARE(AICommentInspectorHandler::isOpenableLink(url), opens);
    }

    // Three links for each of the two handlers, six rows in all, because both editors have to
    // treat a clicked link alike.
    void clickedLinks_data()
    {
        QTest::addColumn<bool>("inspector");   // the note inspector's handler, else the text editor's
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        for (const bool inspector : { true, false }) {
            const QString editor = inspector ? QStringLiteral("note inspector: ") : QStringLiteral("text editor: ");
            QTest::newRow(qPrintable(editor + "web link")) << inspector << "https://example.org" << true;
            QTest::newRow(qPrintable(editor + "local file")) << inspector << "file:///tmp/run.sh" << false;
            QTest::newRow(qPrintable(editor + "script")) << inspector << "javascript:alert(1)" << false;
        }
    }

    // A clicked link that is not opened is no click that does nothing: the user is told why.
    void clickedLinks()
    {
        QFETCH(bool, inspector);
        QFETCH(QString, url);
        QFETCH(bool, opens);
        // Notices go to a recorder instead of a dialog, which would wait for a user. The
        // recorder's list is static and shared by the rows, so it is emptied before each.
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        NoticeRecorder::s_notices.clear();
        m_opened.clear();
        // A failing comparison returns from the function at once. The guard still takes back the
        // prompt factory and the URL handlers, so a failed row does not affect the ones after it.
        const auto restore = qScopeGuard([] {
            UserPrompt::setFactory(nullptr);
            for (const char *scheme : { "https", "file", "javascript" })
                QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        });
        // The refused schemes get a handler too. Should one be let through by mistake, it lands in
        // m_opened and fails the row instead of starting a program on the machine.
        for (const char *scheme : { "https", "file", "javascript" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openURL");
        XATextEditorHandler editor;
        if (inspector)
            m_handler.linkClicked(url);
        else
            editor.linkClicked(QUrl(url));
        QCOMPARE(m_opened, opens ? QList<QUrl> { QUrl(url) } : QList<QUrl>());
        const QStringList told = opens ? QStringList() : QStringList { QStringLiteral("The link was not opened.") };
        // Runs the event loop once before comparing. For an opened link the expected list is
        // empty, and QTRY_COMPARE would accept that at once, before a wrongly queued notice could
        // arrive.
        QTest::qWait(0);
        QTRY_COMPARE(NoticeRecorder::s_notices, told);
    }

    // The real editor on a window: a note's remote image makes no request, whether the note
    // arrives when the editor is made or later.
    void remoteImagesAreNeverFetched_data()
    {
        QTest::addColumn<bool>("atCreation");
        QTest::newRow("set later") << false;
        QTest::newRow("set at creation") << true;
    }

    // A server on the loopback address stands in for the remote host. A fetch would show up as a
    // connection to it, so the case passes only if none arrives.
    void remoteImagesAreNeverFetched()
    {
        QFETCH(bool, atCreation);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The note names the server twice: once with a scheme and once as "//host", which takes
        // its scheme from the base URL. arg() fills the port into both places.
        const QString note = QStringLiteral("<p>before <img src=\"http://127.0.0.1:%1/x.png\" width=\"20\" height=\"20\"> "
                                            "<img src=\"//127.0.0.1:%1/y.png\"> after</p>")
                                 .arg(server.serverPort());
        QQmlEngine engine;
        AICommentInspectorHandler handler;
        // The context does not own the handler. The handler is declared before the window and so
        // outlives it, and the editor's bindings never see it deleted.
        engine.rootContext()->setContextProperty(QStringLiteral("QtCommentHandler"), &handler);
        QQmlComponent component(&engine);
        // The alias lets the case reach the inner editor from the window object. The "note"
        // property feeds the editor's text through a binding, which is how the note gets in at
        // creation.
        component.setData("import QtQuick 2.8\nimport QtQuick.Window 2.2\nimport \"qrc:/QMLUI/Map\"\n"
                          "Window { width: 400; height: 300; visible: true\n"
                          "    property alias editor: editor\n"
                          "    property string note: \"\"\n"
                          "    HTMLEditorItem { id: editor; text: note } }\n",
                          QUrl(QStringLiteral("qrc:/notes.qml")));
        QVariantMap initial;
        if (atCreation)
            initial.insert(QStringLiteral("note"), note);
        // Initial properties are set while the object is being created, so the editor starts with
        // the note in it. Setting the property afterwards would only repeat the other row.
        std::unique_ptr<QObject> window(component.createWithInitialProperties(initial));
        QVERIFY2(window, qPrintable(component.errorString()));
        QObject *editor = window->property("editor").value<QObject *>();
        if (!atCreation)
            editor->setProperty("text", note);
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(window.get())));
        // Shows that the note was loaded. With an empty editor, the lack of requests below would
        // prove nothing.
        QVERIFY(editor->property("text").toString().contains(QLatin1String("after")));
        // Gives a request time to start and reach the server while the event loop runs. The last
        // check then waits another 100 ms for a late one.
        QTest::qWait(400);
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(!server.waitForNewConnection(100));
    }

    void largePicturesAreDrawnAsFrames_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("inFile");
        QTest::addColumn<bool>("decoded");
        // 4000 x 3000 is 12 million pixels and has to be decoded, while 9000 x 9000 is 81 million
        // and must not be. Inline data and files are both covered, as either can carry a large
        // picture.
        QTest::newRow("inline, a phone photo's size") << QSize(4000, 3000) << false << true;
        QTest::newRow("inline, 81 megapixels") << QSize(9000, 9000) << false << false;
        QTest::newRow("file, small") << QSize(40, 30) << true << true;
        QTest::newRow("file, 81 megapixels") << QSize(9000, 9000) << true << false;
    }

    // A note's picture is decoded whole, whatever size it is shown at, and a PNG of kilobytes can
    // state gigabytes of pixels: one past a photo's size is drawn as an empty frame, undecoded,
    // and the note keeps it as it is.
    void largePicturesAreDrawnAsFrames()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, inFile);
        QFETCH(bool, decoded);
        // One bit per pixel keeps the test's own image small: 81 million pixels take about 10 MB
        // here instead of over 300 MB at 32 bits. The even fill lets the PNG shrink to almost
        // nothing.
        QImage image(picture, QImage::Format_Mono);
        image.fill(0);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        // Confirms that even the largest picture is a small file, so its byte count could not give
        // its size away.
        QVERIFY(png.size() < 64 * 1024);
        QTemporaryDir dir;
        QString name = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        if (inFile) {
            QFile file(dir.filePath(QStringLiteral("picture.png")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
            file.close();
            name = QUrl::fromLocalFile(file.fileName()).toString();
        }
        QTextDocument document;
        // The guard has to be in place before the HTML is set, since the document loads its
        // pictures from then on.
        AICommentInspectorHandler::guardImages(&document);
        document.setHtml(QStringLiteral("<p>before <img src=\"%1\"> after</p>").arg(name));
        document.setTextWidth(400);
        // Asking for the size forces the layout, and with it the loading of the picture. Without
        // this there might be nothing to look up below.
        QVERIFY(document.size().height() > 0);
        const QVariant held = document.resource(QTextDocument::ImageResource, QUrl(name));
        // The document may hold the picture as an image or as a pixmap, so both are read. A
        // picture that was never loaded gives neither 1 x 1 nor the real size, and fails in every
        // row.
        const QSize size = held.userType() == QMetaType::QImage ? held.value<QImage>().size() : held.value<QPixmap>().size();
        QCOMPARE(size, decoded ? picture : QSize(1, 1));
        // The HTML still names the original source, so saving the note does not replace the
        // picture with the frame.
        QVERIFY(document.toHtml().contains(name));
    }

    void plainNoteKeepsItsSpacing_data()
    {
        QTest::addColumn<QString>("plain");
        // HTML folds runs of blanks and drops leading ones, so these rows would lose text without
        // special care. In the second row the tags and "&amp;" must stay visible as typed.
        QTest::newRow("tabs, indents and runs of blanks") << QStringLiteral("Col1\tCol2\n    indented\na     b ");
        QTest::newRow("markup typed as text") << QStringLiteral("<b>not bold</b>  &amp; <br /> x");
        QTest::newRow("line ends of another system") << QStringLiteral("one\r\ntwo");
    }

    // A plain note shows in the editor as it was typed, and the editor's HTML of it keeps it so.
    void plainNoteKeepsItsSpacing()
    {
        QFETCH(QString, plain);
        QTextDocument shown;
        shown.setHtml(AICommentInspectorHandler::keepPlainSpacing(XADBHelper::textToHTML(plain)));
        QString expected = plain;
        // Only the carriage return may disappear: "one\r\ntwo" is expected back as "one\ntwo".
        expected.remove(QLatin1Char('\r'));
        QCOMPARE(shown.toPlainText(), expected);
        // A second pass through toHtml() and setHtml() copies what saving and reloading does,
        // since spacing can look right once and still be lost in the HTML written out.
        QTextDocument stored;
        stored.setHtml(shown.toHtml());
        QCOMPARE(stored.toPlainText(), expected);
    }

    void richNoteIsLoadedAsItIs_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("empty") << QString();
        QTest::newRow("fragment") << QStringLiteral("<p>a  b</p>");
        QTest::newRow("document of the editor") << QTextDocument(QStringLiteral("x")).toHtml();
    }

    // The counterpart to the plain notes: HTML that did not come from plain text must come back
    // identical, including the two blanks in "a  b".
    void richNoteIsLoadedAsItIs()
    {
        QFETCH(QString, note);
        QCOMPARE(AICommentInspectorHandler::keepPlainSpacing(note), note);
    }

    void longParagraphsSplitAtTheirBreaks_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("minLength");
        QTest::addColumn<int>("split");
        QTest::addColumn<QStringList>("paragraphs");
        const QString margins = QStringLiteral("<p style=\"margin-top:20px; margin-bottom:30px; text-indent:15px\">");
        QTest::newRow("breaks become paragraphs") << margins + "one<br />two<br /><br />four</p>" << 5 << 1
                                                  << QStringList{ "one", "two", "", "four" };
        // "one", the break and "two" make 7 characters. With a minimum of 7 the paragraph stays
        // whole, so only a longer one is split. The list item is just as long against a minimum of
        // 1 and stays only because it is in a list.
        QTest::newRow("a paragraph up to the length stays") << margins + "one<br />two</p>" << 7 << 0
                                                            << QStringList{ QStringLiteral("one\u2028two") };
        QTest::newRow("a list item stays") << "<ul><li>one<br />two</li></ul>" << 1 << 0
                                           << QStringList{ QStringLiteral("one\u2028two") };
    }

    // A paragraph split at its breaks keeps its look: its top margin and first-line indent on its
    // first line, its bottom margin on its last, nothing between the lines; nothing to undo.
    void longParagraphsSplitAtTheirBreaks()
    {
        QFETCH(QString, html);
        QFETCH(int, minLength);
        QFETCH(int, split);
        QFETCH(QStringList, paragraphs);
        QTextDocument document;
        document.setHtml(html);
        // The result counts the paragraphs that were split, not the pieces: the first row gives 1
        // although four paragraphs come out of it.
        QCOMPARE(AICommentInspectorHandler::splitLongParagraphs(&document, minLength), split);
        QStringList texts;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            texts << block.text().replace(QChar::LineSeparator, QStringLiteral("\u2028"));
        QCOMPARE(texts, paragraphs);
        QVERIFY(!document.isUndoAvailable());
        if (split == 0)
            return;
        const int last = paragraphs.size() - 1;
        for (int i = 0; i <= last; ++i) {
            // For the four paragraphs the top margins are 20, 0, 0, 0, the bottom margins 0, 0, 0,
            // 30 and the first-line indents 15, 0, 0, 0. The empty third one must carry none of
            // them, or a gap would open there.
            const QTextBlockFormat format = document.findBlockByNumber(i).blockFormat();
            QCOMPARE(format.topMargin(), i == 0 ? 20.0 : 0.0);
            QCOMPARE(format.bottomMargin(), i == last ? 30.0 : 0.0);
            QCOMPARE(format.textIndent(), i == 0 ? 15.0 : 0.0);
        }
    }
};

// The include after this line is needed because the Q_OBJECT class is declared in a .cpp file, so
// the code moc makes for it has to be compiled in here.
PLUMDECK_TEST_MAIN(TestCommentHandler)
#include "tst_commenthandler.moc"
