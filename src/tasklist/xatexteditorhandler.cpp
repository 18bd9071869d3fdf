/*
 * Connects a QML text item with the formatting of its QTextDocument. setTarget fetches the
 * document, and reads and writes then go through cursors built afresh from the stored caret and
 * selection positions. Character formats are merged into the selection only, while paragraph
 * formats also work with nothing selected. Setters and caret moves emit change signals so that
 * bound controls read the values again. Text can also come from a string or a file, and clicked
 * links are opened only if AICommentInspectorHandler accepts them.
 */
#include "xatexteditorhandler.h"

#include "aicommentinspectorhandler.h"
#include "logcategories.h"
#include "xahelper.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextList>

XATextEditorHandler::XATextEditorHandler(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("XATextEditorHandler"));
}

XATextEditorHandler::~XATextEditorHandler() = default;

// The old document is let go first, so a target without a usable textDocument property leaves the
// handler with no document instead of the previous one.
void XATextEditorHandler::setTarget(QQuickItem *target)
{
    setDocument(nullptr);
    m_target = target;
    if (!target)
        return;
    const QVariant property = target->property("textDocument");
    if (auto *quickDocument = property.value<QQuickTextDocument *>())
        setDocument(quickDocument->textDocument());
    emit targetChanged();
}

// Disconnecting first keeps edits in the old document from being reported here, and keeps a
// document that is set twice from being reported twice.
void XATextEditorHandler::setDocument(QTextDocument *document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (document)
        connect(document, &QTextDocument::contentsChanged, this, &XATextEditorHandler::contentsChanged);
}

// Each real move announces all the format properties through reset(), because the text at the new
// place may look different. A repeated position stops early and spares the controls that work.
void XATextEditorHandler::setCursorPosition(int position)
{
    if (position == m_cursorPosition)
        return;
    m_cursorPosition = position;
    reset();
}

// ---------------------------------------------------------------------------------------------
// Cursors

QTextCursor XATextEditorHandler::textCursor() const
{
    if (!m_document)
        return QTextCursor();
    QTextCursor cursor(m_document);
    // characterCount() includes the final paragraph separator, so the last valid position is one
    // less: a document holding abc counts 4 and ends at 3. Stored positions may lie beyond a text
    // that has since become shorter, hence the clamping.
    const int last = qMax(0, m_document->characterCount() - 1);
    // A selection takes precedence over the caret position. The cursor ends up at m_selectionEnd,
    // and a format read there is that of the character before it: for 2 to 5, the character at
    // index 4.
    if (m_selectionStart != m_selectionEnd) {
        cursor.setPosition(qBound(0, m_selectionStart, last));
        cursor.setPosition(qBound(0, m_selectionEnd, last), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(qBound(0, m_cursorPosition, last));
    }
    return cursor;
}

// Unlike textCursor, this ignores m_cursorPosition: with nothing selected, the cursor stands at
// m_selectionStart. That suffices for paragraph formats, which apply to the paragraph around a
// cursor even without a selection.
QTextCursor XATextEditorHandler::rangeCursor() const
{
    if (!m_document)
        return QTextCursor();
    QTextCursor cursor(m_document);
    const int last = qMax(0, m_document->characterCount() - 1);
    cursor.setPosition(qBound(0, m_selectionStart, last));
    cursor.setPosition(qBound(0, m_selectionEnd, last), QTextCursor::KeepAnchor);
    return cursor;
}

QTextCharFormat XATextEditorHandler::charFormatAtCursor() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? QTextCharFormat() : cursor.charFormat();
}

// Merging touches only the properties set in format and keeps the others. With an empty selection
// nothing changes, not even the format for text typed next.
void XATextEditorHandler::mergeFormatOnSelection(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    if (!cursor.isNull() && cursor.hasSelection())
        cursor.mergeCharFormat(format);
}

// ---------------------------------------------------------------------------------------------
// Reads

QColor XATextEditorHandler::textColor() const
{
    if (!m_document)
        return QColor(Qt::black);
    // Text without a colour of its own has an empty brush, whose colour is black, the same answer
    // as without a document.
    return charFormatAtCursor().foreground().color();
}

QString XATextEditorHandler::fontFamily() const
{
    if (!m_document)
        return QString();
    return charFormatAtCursor().font().family();
}

Qt::Alignment XATextEditorHandler::alignment() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? Qt::AlignLeft : cursor.blockFormat().alignment();
}

int XATextEditorHandler::indent() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? 0 : cursor.blockFormat().indent();
}

// Only the paragraph at the cursor's position is looked at, so for a selection over several
// paragraphs the one at its end decides.
bool XATextEditorHandler::paragraphListStyleIs(int style) const
{
    const QTextCursor cursor = textCursor();
    if (cursor.isNull() || !cursor.currentList())
        return false;
    return cursor.currentList()->format().style() == style;
}

bool XATextEditorHandler::bulletListStyle() const
{
    return paragraphListStyleIs(QTextListFormat::ListDisc);
}

bool XATextEditorHandler::numberedListStyle() const
{
    return paragraphListStyleIs(QTextListFormat::ListDecimal);
}

bool XATextEditorHandler::bold() const
{
    if (!m_document)
        return false;
    const QTextCharFormat format = charFormatAtCursor();
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : QFont::Normal;
    // Only the exact Bold weight counts; lighter or heavier weights such as DemiBold and Black
    // read as not bold.
    return weight == QFont::Bold;
}

bool XATextEditorHandler::italic() const
{
    return m_document && charFormatAtCursor().fontItalic();
}

bool XATextEditorHandler::underline() const
{
    return m_document && charFormatAtCursor().fontUnderline();
}

int XATextEditorHandler::fontSize() const
{
    if (!m_document)
        return 0;
    const QFont font = charFormatAtCursor().font();
    // pointSizeF() is -1 for a font sized in pixels, which then falls through to the conversion:
    // 16 pixels give 12 points.
    if (font.pointSizeF() > 0)
        return qRound(font.pointSizeF());
    // A size given in pixels, at 96 pixels per inch.
    return font.pixelSize() > 0 ? qRound(font.pixelSize() * 0.75) : 0;
}

QStringList XATextEditorHandler::defaultFontSizes() const
{
    QStringList sizes;
    for (int size : QFontDatabase::standardSizes())
        sizes << QString::number(size);
    return sizes;
}

// Writes the document out anew as complete HTML, so the result usually differs from the string
// last given to setText.
QString XATextEditorHandler::text() const
{
    return m_document ? m_document->toHtml() : QString();
}

// The first entry is a translated label and not a family name; the installed families start at
// index 1.
QStringList XATextEditorHandler::fontFamilies()
{
    QStringList families = QFontDatabase().families();
    families.prepend(tr("Default"));
    return families;
}

// Spaces and empty lines alone don't count as text.
bool XATextEditorHandler::hasText()
{
    return m_document && !m_document->toPlainText().trimmed().isEmpty();
}

// ---------------------------------------------------------------------------------------------
// Writes

void XATextEditorHandler::setBold(bool arg)
{
    // The new format holds a single property, so the merge leaves size, colour and the rest alone.
    // The signal is sent even if nothing was selected, which lets a bound button return to the
    // real state.
    QTextCharFormat format;
    format.setFontWeight(arg ? QFont::Bold : QFont::Normal);
    mergeFormatOnSelection(format);
    emit boldChanged();
}

void XATextEditorHandler::setItalic(bool arg)
{
    QTextCharFormat format;
    format.setFontItalic(arg);
    mergeFormatOnSelection(format);
    emit italicChanged();
}

void XATextEditorHandler::setUnderline(bool arg)
{
    QTextCharFormat format;
    // underline() recognises just the single style, so this is the one to set for it to read back
    // as true.
    format.setUnderlineStyle(arg ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormatOnSelection(format);
    emit underlineChanged();
}

void XATextEditorHandler::setReadonly(bool arg)
{
    m_readonly = arg;
}

void XATextEditorHandler::setFontSize(int arg)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    // Sizes below 6 points are raised to 6, zero and negative ones included; 14 stays 14.
    format.setFontPointSize(qreal(qMax(arg, 6)));
    mergeFormatOnSelection(format);
    emit fontSizeChanged();
}

void XATextEditorHandler::setTextColor(QColor arg)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(arg));
    mergeFormatOnSelection(format);
    emit textColorChanged();
}

void XATextEditorHandler::setFontFamily(QString arg)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    format.setFontFamily(arg);
    mergeFormatOnSelection(format);
    emit fontFamilyChanged();
}

// Reaches each paragraph the range touches, even partly, or the cursor's paragraph if the range is
// empty.
void XATextEditorHandler::setAlignment(Qt::Alignment alignment)
{
    QTextCursor cursor = rangeCursor();
    if (!cursor.isNull()) {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        cursor.mergeBlockFormat(format);
    }
    emit alignmentChanged();
}

void XATextEditorHandler::setIndent(int indent)
{
    QTextCursor cursor = rangeCursor();
    if (!cursor.isNull()) {
        QTextBlockFormat format;
        // Counted in levels, not pixels: the document multiplies it by its indent width.
        format.setIndent(indent);
        cursor.mergeBlockFormat(format);
    }
    emit indentChanged();
}

void XATextEditorHandler::setListStyle(bool enable, int style)
{
    QTextCursor cursor = rangeCursor();
    if (!cursor.isNull()) {
        if (enable) {
            // Makes a new list on each call, so numbering starts again at 1 even right after
            // another numbered list.
            cursor.createList(QTextListFormat::Style(style));
        } else {
            // Only the caret's paragraph leaves its list; every paragraph of the range loses its indent.
            if (QTextList *list = cursor.currentList())
                list->remove(cursor.block());
            QTextBlockFormat format = cursor.blockFormat();
            // Removing a paragraph from a list passes the list's indent on to the paragraph;
            // without this reset the text would stay shifted.
            format.setIndent(0);
            format.setObjectIndex(-1);
            cursor.setBlockFormat(format);
        }
    }
    // Both signals are needed whichever style was asked for, since turning on numbers may have
    // replaced bullets and the reverse.
    emit bulletListStyleChanged();
    emit numberedListStyleChanged();
}

void XATextEditorHandler::setBulletListStyle(bool enable)
{
    setListStyle(enable, QTextListFormat::ListDisc);
}

void XATextEditorHandler::setNumberedListStyle(bool enable)
{
    setListStyle(enable, QTextListFormat::ListDecimal);
}

void XATextEditorHandler::contentsChanged()
{
    emit editorTextChanged();
}

// A selection is replaced by the date, as insertText removes selected text first.
void XATextEditorHandler::insertDate()
{
    QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    cursor.insertText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    emit editorTextChanged();
}

void XATextEditorHandler::insertLink(QString link)
{
    QTextCursor cursor = textCursor();
    if (cursor.isNull() || link.isEmpty())
        return;
    // Typed text: escaped, so it stays one anchor whatever it holds.
    const QString escaped = link.toHtmlEscaped();
    // The link serves as both address and visible text. Unescaped, a double quote in it would end
    // the href early.
    cursor.insertHtml(QStringLiteral("<a href=\"") + escaped + QStringLiteral("\">") + escaped + QStringLiteral("</a>"));
    emit editorTextChanged();
}

void XATextEditorHandler::linkClicked(QUrl url)
{
    if (!AICommentInspectorHandler::isOpenableLink(url.toString())) {
        // Only the scheme goes to the log, not the address itself.
        qCWarning(lcApp) << "editor link not opened: scheme" << url.scheme();
        AICommentInspectorHandler::tellLinkNotOpened();
        return;
    }
    QDesktopServices::openUrl(url);
}

void XATextEditorHandler::setText(QString arg)
{
    // Setting HTML rebuilds the document and clears its undo history, so this is skipped when the
    // content is already the same.
    if (m_document && m_document->toHtml() != arg)
        m_document->setHtml(arg);
    // The document is compared before m_text: loading the same string again after an edit restores
    // the content, but skips the fonts and the signal.
    if (arg == m_text)
        return;
    m_text = arg;
    // Both setters act on the selection only, so text outside it keeps the fonts from its HTML.
    setFontFamily(settingsDefaultFontFamily());
    setFontSize(settingsDefaultFontSize());
    emit textChanged();
}

void XATextEditorHandler::setFileUrl(QUrl arg)
{
    if (arg == m_fileUrl)
        return;
    m_fileUrl = arg;
    // A resource address such as qrc:/a/b.html becomes :/a/b.html, the form QFile understands. An
    // address that is neither a resource nor a local file gives an empty path, and nothing is
    // read.
    const QString path = arg.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + arg.path() : arg.toLocalFile();
    QFile file(path);
    if (!path.isEmpty() && file.exists() && file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        // The encoding is taken from a byte order mark or the charset named in the HTML. The
        // fallback, ISO-8859-1, maps each byte to a character, so undeclared files still decode.
        QTextCodec *codec = QTextCodec::codecForHtml(data, QTextCodec::codecForName("ISO-8859-1"));
        setText(codec->toUnicode(data));
        // Has to follow setText, since loading would otherwise count as an unsaved change.
        if (m_document)
            m_document->setModified(false);
        m_documentTitle = QFileInfo(path).fileName();
        emit textChanged();
        emit documentTitleChanged();
        reset();
    }
    // Sent even if the file could not be read; text and title then remain those from before.
    emit fileUrlChanged();
}

void XATextEditorHandler::setDocumentTitle(QString arg)
{
    if (arg == m_documentTitle)
        return;
    m_documentTitle = arg;
    emit documentTitleChanged();
}

// Changes no text and no stored value; it only makes bound controls read the format properties
// again.
void XATextEditorHandler::reset()
{
    emit fontFamilyChanged();
    emit alignmentChanged();
    emit boldChanged();
    emit italicChanged();
    emit underlineChanged();
    emit fontSizeChanged();
    emit textColorChanged();
    emit bulletListStyleChanged();
    emit numberedListStyleChanged();
}

// pointSize() is -1 for a font set in pixels, which is then converted: 20 pixels give 15 points.
int XATextEditorHandler::settingsDefaultFontSize() const
{
    const QFont font = XAHelper::notesFontWithSettings(-1);
    // Points, like every size of this editor.
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 0.75);
}

// Takes the family from the same settings font as the size, so the two defaults belong together.
QString XATextEditorHandler::settingsDefaultFontFamily() const
{
    return XAHelper::notesFontWithSettings(-1).family();
}
