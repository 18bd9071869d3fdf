/*
 * Drives XATextEditorHandler against a QTextDocument and checks both sides of it: the formats and
 * text that end up in the document, and the values and signals the handler gives back. Each test
 * builds its own handler, places the selection and cursor, starts its signal spies, then writes
 * and compares counts, so the spies see only what follows their creation. Two tests depart from
 * this: one gives the handler no document, the other lets it take the document from a QML
 * TextEdit. The list of opened links is the only state held in the test object.
 */
#include "testenvironment.h"

#include "xatexteditorhandler.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

// The property-based editor object on a real text document: what its reads report at the cursor
// and what its writes change.
class TestTextEditorHandler : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it has to be a slot. Qt Test runs private slots
    // as tests, which is why this one is public.
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void characterWrites_data();
    void characterWrites();
    void paragraphWrites();
    void lists();
    void textAndLinks();
    void cursorAndText();
    void files();
    void withoutDocument();
    void attachesToAQmlTextItem();

private:
    QList<QUrl> m_opened;
};

// QTextCursor reports the format of the character before its position, so position 1 gives the
// format of the first character.
static QTextCharFormat formatAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    return cursor.charFormat();
}

// Ranges are given as start and end, and the backwards row has start 5 after end 0. changesText
// says whether the character at position 3 should carry the value afterwards; it is false for the
// empty range 2 to 2.
void TestTextEditorHandler::characterWrites_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("changesText");
    QTest::newRow("bold") << "bold" << QVariant(true) << 0 << 5 << true;
    QTest::newRow("bold backwards") << "bold" << QVariant(true) << 5 << 0 << true;
    QTest::newRow("bold without selection") << "bold" << QVariant(true) << 2 << 2 << false;
    QTest::newRow("italic") << "italic" << QVariant(true) << 0 << 5 << true;
    QTest::newRow("underline") << "underline" << QVariant(true) << 0 << 5 << true;
    QTest::newRow("size") << "fontSize" << QVariant(14) << 0 << 5 << true;
    QTest::newRow("family") << "fontFamily" << QVariant("Open Sans") << 0 << 5 << true;
}

void TestTextEditorHandler::characterWrites()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, changesText);
    QTextDocument document(QStringLiteral("hello world"));
    XATextEditorHandler handler;
    handler.setDocument(&document);
    handler.setSelectionStart(start);
    handler.setSelectionEnd(end);
    handler.setCursorPosition(end);
    // The leading "2" is the code the SIGNAL() macro puts before a signature, so "bold" becomes
    // "2boldChanged()". Each property in the table therefore needs a change signal named after it.
    QSignalSpy changed(&handler, qPrintable("2" + property + "Changed()"));
    // setProperty returns false for an undeclared property, so a misspelt name in the table fails
    // here. One signal is expected even in the row without a selection.
    QVERIFY(handler.setProperty(qPrintable(property), value));
    QCOMPARE(changed.count(), 1);
    // Read back at a character inside the range.
    handler.setSelectionStart(3);
    handler.setSelectionEnd(3);
    handler.setCursorPosition(3);
    QCOMPARE(handler.property(qPrintable(property)) == value, changesText);
    // Beyond the range nothing changed.
    handler.setCursorPosition(9);
    // Only the cursor moved; the selection is still at 3, inside the written range. The read must
    // therefore follow the cursor, not the selection start.
    QVERIFY(handler.property(qPrintable(property)) != value);
}

void TestTextEditorHandler::paragraphWrites()
{
    // The blocks start at positions 0, 4 and 8, so a selection ending at 5 takes in just one
    // character of "two". Paragraph formats must still apply to that whole block.
    QTextDocument document(QStringLiteral("one\ntwo\nthree"));
    XATextEditorHandler handler;
    handler.setDocument(&document);
    handler.setSelectionStart(0);
    handler.setSelectionEnd(5); // "one" and the start of "two"
    QSignalSpy aligned(&handler, &XATextEditorHandler::alignmentChanged);
    handler.setAlignment(Qt::AlignHCenter);
    handler.setIndent(2);
    // Two paragraphs were aligned by one call, which gives one signal, not one per block.
    QCOMPARE(aligned.count(), 1);
    QCOMPARE(document.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(document.findBlockByNumber(1).blockFormat().indent(), 2);
    QCOMPARE(document.findBlockByNumber(2).blockFormat().indent(), 0);
    handler.setCursorPosition(9);
    handler.setSelectionStart(9);
    handler.setSelectionEnd(9);
    QCOMPARE(handler.indent(), 0);
    handler.setCursorPosition(1);
    handler.setSelectionStart(1);
    handler.setSelectionEnd(1);
    QCOMPARE(handler.indent(), 2);
    QCOMPARE(handler.alignment(), Qt::AlignHCenter);
}

void TestTextEditorHandler::lists()
{
    QTextDocument document(QStringLiteral("one\ntwo"));
    XATextEditorHandler handler;
    handler.setDocument(&document);
    handler.setSelectionStart(0);
    handler.setSelectionEnd(5);
    handler.setCursorPosition(5);
    QSignalSpy bullets(&handler, &XATextEditorHandler::bulletListStyleChanged);
    QSignalSpy numbers(&handler, &XATextEditorHandler::numberedListStyleChanged);
    handler.setBulletListStyle(true);
    QVERIFY(document.findBlockByNumber(0).textList());
    QCOMPARE(document.findBlockByNumber(1).textList()->format().style(), QTextListFormat::ListDisc);
    // Shrinks the selection to 5 to 5, so the next write touches only the second paragraph.
    handler.setSelectionStart(5);
    QVERIFY(handler.bulletListStyle());
    QVERIFY(!handler.numberedListStyle());
    // Switching off numbering on a bulleted paragraph takes it out of its list too, and its indent
    // goes back to 0.
    handler.setNumberedListStyle(false);
    QVERIFY(!document.findBlockByNumber(1).textList());
    QCOMPARE(document.findBlockByNumber(1).blockFormat().indent(), 0);
    // Both signals end up with the same count although each setter was called once, because a
    // write to one list style also affects what the other reads.
    QCOMPARE(bullets.count(), 2);
    QCOMPARE(numbers.count(), 2);
}

void TestTextEditorHandler::textAndLinks()
{
    QTextDocument document;
    XATextEditorHandler handler;
    handler.setDocument(&document);
    QSignalSpy edited(&handler, &XATextEditorHandler::editorTextChanged);
    handler.setCursorPosition(0);
    // The address holds &, quotes and angle brackets, which mean something in HTML. Both the link
    // target and the visible text must keep them character for character.
    handler.insertLink(QStringLiteral("https://example.org/?a=1&b=\"x\"><script>"));
    QVERIFY(edited.count() >= 1);
    QTextCursor cursor(&document);
    cursor.setPosition(3);
    QCOMPARE(cursor.charFormat().anchorHref(), QString("https://example.org/?a=1&b=\"x\"><script>"));
    QCOMPARE(document.toPlainText(), QString("https://example.org/?a=1&b=\"x\"><script>"));
    QVERIFY(handler.hasText());
    const int before = edited.count();
    handler.insertLink(QString());
    QCOMPARE(edited.count(), before);

    // Sends these schemes to openURL instead of the desktop. "file" is registered as well, so that
    // a local link being opened would show up in m_opened.
    QDesktopServices::setUrlHandler("https", this, "openURL");
    QDesktopServices::setUrlHandler("file", this, "openURL");
    handler.linkClicked(QUrl("https://example.org"));
    handler.linkClicked(QUrl("file:///tmp/run.sh"));
    // URL handlers are global to the process and would otherwise keep pointing at this object.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(m_opened, QList<QUrl> { QUrl("https://example.org") });

    // Spaces and line breaks alone do not count as text.
    document.setPlainText(QStringLiteral("  \n \n"));
    QVERIFY(!handler.hasText());
    QCOMPARE(handler.fontFamilies().first(), XATextEditorHandler::tr("Default"));
}

void TestTextEditorHandler::cursorAndText()
{
    QTextDocument document;
    XATextEditorHandler handler;
    handler.setDocument(&document);
    QSignalSpy resets(&handler, &XATextEditorHandler::numberedListStyleChanged);
    // The first call counts as a move even though it goes to the start; the repeat is ignored. The
    // list signal stands in here for the updates a cursor move sends out.
    handler.setCursorPosition(0);
    handler.setCursorPosition(0);
    QCOMPARE(resets.count(), 1);
    QSignalSpy text(&handler, &XATextEditorHandler::textChanged);
    handler.setText(QStringLiteral("<p>Hi <b>there</b></p>"));
    handler.setText(QStringLiteral("<p>Hi <b>there</b></p>"));
    QCOMPARE(text.count(), 1);
    QCOMPARE(document.toPlainText(), QString("Hi there"));
    QVERIFY(handler.text().contains("there"));
    // Sizes are points, at least 6.
    handler.setSelectionStart(0);
    handler.setSelectionEnd(2);
    handler.setFontSize(3);
    QCOMPARE(formatAt(document, 1).fontPointSize(), 6.0);
    handler.setFontSize(14);
    QCOMPARE(formatAt(document, 1).fontPointSize(), 14.0);
    handler.setCursorPosition(1);
    QCOMPARE(handler.fontSize(), 14);
    handler.setTextColor(QColor("#ff0000"));
    QCOMPARE(handler.textColor(), QColor("#ff0000"));
    // The selection is still 0 to 2, so "Hi" is what the date should displace. Only the start of
    // the text is checked, since the date differs from day to day.
    handler.insertDate();
    QVERIFY(!document.toPlainText().startsWith("Hi"));
}

void TestTextEditorHandler::files()
{
    QTemporaryDir folder;
    QFile file(folder.filePath("note.html"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The literal is split before "e" because e is a hex digit and would be read as part of the
    // \x9f escape. The escapes are the UTF-8 bytes of "üß".
    file.write("<html><head><meta charset=\"utf-8\"></head><body><p>Gr\xc3\xbc\xc3\x9f" "e</p></body></html>");
    file.close();
    QTextDocument document;
    XATextEditorHandler handler;
    handler.setDocument(&document);
    QSignalSpy url(&handler, &XATextEditorHandler::fileUrlChanged);
    QSignalSpy title(&handler, &XATextEditorHandler::documentTitleChanged);
    handler.setFileUrl(QUrl::fromLocalFile(file.fileName()));
    QCOMPARE(document.toPlainText(), QString::fromUtf8("Grüße"));
    QCOMPARE(handler.documentTitle(), QString("note.html"));
    // Loading must not count as an edit.
    QVERIFY(!document.isModified());
    QCOMPARE(url.count(), 1);
    QCOMPARE(title.count(), 1);
    handler.setFileUrl(QUrl::fromLocalFile(file.fileName()));
    QCOMPARE(url.count(), 1);
    // A missing file changes nothing but the URL.
    QSignalSpy text(&handler, &XATextEditorHandler::textChanged);
    handler.setFileUrl(QUrl::fromLocalFile(folder.filePath("missing.html")));
    QCOMPARE(url.count(), 2);
    QCOMPARE(text.count(), 0);
    // The title keeps the name of the last file that loaded, while the URL has already moved on.
    QCOMPARE(handler.documentTitle(), QString("note.html"));
}

void TestTextEditorHandler::withoutDocument()
{
    XATextEditorHandler handler;
    QSignalSpy bold(&handler, &XATextEditorHandler::boldChanged);
    QSignalSpy size(&handler, &XATextEditorHandler::fontSizeChanged);
    QSignalSpy text(&handler, &XATextEditorHandler::textChanged);
    handler.setBold(true);
    handler.setFontSize(12);
    handler.setText(QStringLiteral("x"));
    // Without a document, setBold and setText still emit their signals but setFontSize stays
    // silent. The reads below fall back to fixed defaults, and the "x" passed to setText is not
    // kept.
    QCOMPARE(bold.count(), 1);
    QCOMPARE(size.count(), 0);
    QCOMPARE(text.count(), 1);
    QCOMPARE(handler.textColor(), QColor(Qt::black));
    QCOMPARE(handler.alignment(), Qt::AlignLeft);
    QCOMPARE(handler.fontSize(), 0);
    QVERIFY(handler.fontFamily().isEmpty());
    QVERIFY(!handler.hasText());
    QVERIFY(handler.text().isEmpty());
}

void TestTextEditorHandler::attachesToAQmlTextItem()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nTextEdit { textFormat: TextEdit.RichText; text: \"abc\" }", QUrl());
    // create() hands ownership to the caller. The handler is declared later, so it is destroyed
    // before the item it targets.
    std::unique_ptr<QQuickItem> edit(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY(edit);
    XATextEditorHandler handler;
    QSignalSpy target(&handler, &XATextEditorHandler::targetChanged);
    handler.setTarget(edit.get());
    QCOMPARE(target.count(), 1);
    QVERIFY(handler.document());
    QSignalSpy edited(&handler, &XATextEditorHandler::editorTextChanged);
    // The change is made on the QML item, not through the handler, so the signal shows that the
    // handler listens to the item's own document.
    edit->setProperty("text", "changed");
    QVERIFY(edited.count() >= 1);
    // Clearing the target drops the document but emits no second targetChanged.
    handler.setTarget(nullptr);
    QCOMPARE(target.count(), 1);
    QVERIFY(!handler.document());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
PLUMDECK_TEST_MAIN(TestTextEditorHandler)
#include "tst_texteditorhandler.moc"
