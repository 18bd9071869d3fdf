/*
 * Edits and reads the rich text of a note through the QQuickTextDocument passed to each call, and
 * hands notes to an editor item that it drives by method and property name. Edits of a range clamp
 * the given positions, change the document through a QTextCursor and emit formatChanged, which the
 * constructor ties to the refresh of the editor's ribbon. Queries read the format at the end of
 * the selection. Separately, guardImages puts a handler before the document's image handler, so
 * that remote or oversized pictures are not loaded, and splitLongParagraphs breaks long paragraphs
 * at their line separators. setEditorItem has to come before loadComment, which does nothing
 * without an item.
 */
#include "aicommentinspectorhandler.h"

#include "logcategories.h"
#include "userprompt.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextObjectInterface>
#include <QUrl>
#include <QVector>
#include <QVariant>

namespace {

// The most pixels a note's picture is decoded to: more than any camera's photo. A compressed
// picture of a few kilobytes can state tens of thousands of pixels a side, and it is decoded whole
// whatever size the note shows it at.
constexpr qint64 kMaxPicturePixels = qint64(64) * 1024 * 1024;

// The size a local picture states in its header, read without decoding it; invalid when unknown.
QSize statedPictureSize(QTextDocument *doc, const QString &name)
{
    // An inline picture is its own data: in "data:image/png;base64,AAAA" the part before the comma
    // says how the part after it is encoded. Without a comma there is no payload, so the size is
    // unknown.
    if (name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const int comma = name.indexOf(QLatin1Char(','));
        if (comma < 0)
            return QSize();
        const QByteArray payload = name.midRef(comma + 1).toUtf8();
        QByteArray bytes = name.leftRef(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
            ? QByteArray::fromBase64(payload)
            : QByteArray::fromPercentEncoding(payload);
        // The buffer reads from bytes without owning it, so bytes must live until the size has
        // been read.
        QBuffer buffer(&bytes);
        return QImageReader(&buffer).size();
    }
    const QUrl url = doc->baseUrl().resolved(QUrl(name));
    QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    // "C:/pics/a.png" parses as a URL with the scheme "c", which is not a local file URL; the name
    // itself is then the path.
    if (path.isEmpty() && url.scheme().size() == 1)
        path = name;   // a drive letter
    // Only a plain file: a pipe or device would keep the window waiting for its header.
    return path.isEmpty() || !QFileInfo(path).isFile() ? QSize() : QImageReader(path).size();
}

// Whether a note's picture is drawn from its own bytes: a local or inline one that decodes to no
// more than kMaxPicturePixels. Asked at each layout and paint, so the answers are kept a while, by
// a hash of the name: an inline picture's name is the whole picture, not to be held after its note.
bool drawsOwnPicture(QTextDocument *doc, const QString &name)
{
    // Remote names are refused here, before anything tries to read a header.
    if (!AICommentInspectorHandler::isLocalImageUrl(name))
        return false;
    static QHash<quint64, bool> known;
    // Two 32-bit hashes with different seeds make one 64-bit key, so two names would have to
    // collide in both to share an answer.
    const quint64 key = (quint64(qHash(name, 1)) << 32) | qHash(name, 2);
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const QSize size = statedPictureSize(doc, name);
    // The product is taken in 64 bits: 50000 x 50000 is 2,500,000,000, more than an int holds. The
    // limit itself still fits, so 8192 x 8192 passes and 8193 x 8192 does not. A picture with no
    // readable size passes too and is left to the document's own handler.
    const bool fits = !size.isValid() || qint64(size.width()) * size.height() <= kMaxPicturePixels;
    if (!fits)
        qCInfo(lcApp) << "a note's picture of" << size << "is drawn as a frame: it decodes to more than"
                      << kMaxPicturePixels << "pixels";
    // The cache is bounded by dropping it whole at 64 entries; names still in use are simply read
    // and entered again.
    if (known.size() >= 64)
        known.clear();
    known.insert(key, fits);
    return fits;
}

// A remote image of a note, or one too large to decode, gets an empty stand-in in the document's
// own resources, so neither layout nor painting ever asks the engine to fetch or decode it.
void blockRemoteImage(QTextDocument *doc, const QString &name)
{
    if (drawsOwnPicture(doc, name))
        return;
    const QUrl url = doc->baseUrl().resolved(QUrl(name));
    // The image is transparent but valid: a null one would not count as a found resource, and the
    // lookup would go on to load the real picture.
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    doc->addResource(QTextDocument::ImageResource, url, QVariant(blank));
}

void blockRemoteImagesIn(QTextDocument *doc, int from, int length)
{
    const int to = from + qMax(0, length);
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                blockRemoteImage(doc, format.toImageFormat().name());
        }
    }
}

// Stands in for the document's image handler: local images of a bounded size go to the original
// handler, any other image keeps its declared size (or a small box) and is drawn as an empty frame.
class LocalImageHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The original may be null when the layout had no image handler; every picture is then drawn
    // as a frame. The parent is the document, which deletes this handler with itself.
    LocalImageHandler(QTextObjectInterface *original, QObject *parent)
        : QObject(parent)
        , m_original(original)
    {
    }

    // Gives the layout the space to reserve. It makes the same choice as drawObject, so a picture
    // is measured and painted by the same side.
    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override
    {
        const QString name = format.toImageFormat().name();
        if (m_original && drawsOwnPicture(doc, name))
            return m_original->intrinsicSize(doc, posInDocument, format);
        blockRemoteImage(doc, name);
        const QTextImageFormat image = format.toImageFormat();
        // Each side falls back on its own: a picture with a width of 200 and no height takes 200 x
        // 16.
        return QSizeF(image.width() > 0 ? image.width() : 16, image.height() > 0 ? image.height() : 16);
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override
    {
        const QString name = format.toImageFormat().name();
        if (m_original && drawsOwnPicture(doc, name)) {
            m_original->drawObject(painter, rect, doc, posInDocument, format);
            return;
        }
        blockRemoteImage(doc, name);
        painter->save();
        painter->setPen(QColor(0xc0, 0xc0, 0xc0));
        // A one pixel pen draws the right and bottom lines just outside the rectangle's size, so
        // it is shrunk by one to keep the frame within the space laid out.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

private:
    // The document's own handler; the document owns this object, so it outlives it.
    QTextObjectInterface *m_original;
};

// The common entry check of the operations: null means there is nothing to work on, and the
// callers then return without a change or with a default. The operation name serves only the log.
QTextDocument *documentOf(QQuickTextDocument *qqtext, const char *operation)
{
    if (!qqtext || !qqtext->textDocument()) {
        qCDebug(lcApp) << "AICommentInspectorHandler" << operation << "without a document";
        return nullptr;
    }
    return qqtext->textDocument();
}

int clampPosition(QTextDocument *doc, int position)
{
    // A document ends with a paragraph separator that counts as a character but has no cursor
    // position after it. "hello" has a count of 6, so 99 becomes 5 and -3 becomes 0; an empty
    // document allows only 0.
    return qBound(0, position, qMax(0, doc->characterCount() - 1));
}

// The range of an operation: start..end, or the caret's paragraph when widened.
QTextCursor rangeCursor(QTextDocument *doc, int selectionStart, int selectionEnd, bool autoExpand)
{
    QTextCursor cursor(doc);
    const int start = clampPosition(doc, selectionStart);
    const int end = clampPosition(doc, selectionEnd);
    cursor.setPosition(start);
    // Compared after clamping: 50 and 60 in a text of five characters both become 5 and count as a
    // caret. An end before the start is fine, since the cursor orders its selection itself.
    if (end != start) {
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else if (autoExpand) {
        // In an empty paragraph both moves stay at the same place, so the cursor still has no
        // selection and callers that check for one do nothing.
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    return cursor;
}

// A bare caret at the selection's end. QTextCursor::charFormat gives the format of the character
// before the caret, which is the last selected one, or of the character after it at the start of a
// non-empty paragraph.
QTextCursor endCursor(QTextDocument *doc, int selectionEnd)
{
    QTextCursor cursor(doc);
    cursor.setPosition(clampPosition(doc, selectionEnd));
    return cursor;
}

} // namespace

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
    // The list holds "Default", then 8 to 26 in steps of one, then the larger sizes. Only the
    // first entry is not a number; formatSetFontSize takes any size of 0 or less as a request for
    // the default.
    m_fontSizes << tr("Default");
    for (int size = 8; size <= 26; ++size)
        m_fontSizes << QString::number(size);
    for (int size : { 28, 30, 32, 38, 42, 48, 52 })
        m_fontSizes << QString::number(size);
    // The operations need only emit formatChanged; the ribbon follows through this connection.
    connect(this, &AICommentInspectorHandler::formatChanged, this, &AICommentInspectorHandler::updateEditorRibbon);
}

AICommentInspectorHandler::~AICommentInspectorHandler() = default;

void AICommentInspectorHandler::setEditorItem(QObject *editorItem)
{
    m_editorItem = editorItem;
}

void AICommentInspectorHandler::loadComment(QString comment, QString itemUID, int itemType)
{
    qCDebug(lcApp) << "void AICommentInspectorHandler::loadComment(QString comment, QString itemUID, int itemType)"
                   << itemUID << itemType;
    if (!m_editorItem)
        return;
    // The function is found by name at run time and takes a QVariant, the type in which QML
    // functions receive their arguments. The direct call returns only after setComment has run, so
    // itemUID and itemType change after the text.
    QMetaObject::invokeMethod(m_editorItem.data(), "setComment", Qt::DirectConnection,
                              Q_ARG(QVariant, keepPlainSpacing(comment)));
    m_editorItem->setProperty("itemUID", itemUID);
    m_editorItem->setProperty("itemType", itemType);
}

void AICommentInspectorHandler::loadFontList()
{
    m_fontFamilies = QFontDatabase().families();
    // Set apart from the list, so that an empty result also counts as read. A direct call to
    // loadFontList reads the families again.
    m_fontFamiliesRead = true;
}

void AICommentInspectorHandler::updateEditorRibbon()
{
    if (m_editorItem)
        QMetaObject::invokeMethod(m_editorItem.data(), "updateRibbonUIForSelection", Qt::DirectConnection);
}

bool AICommentInspectorHandler::isLocalImageUrl(const QString &name)
{
    const QUrl url(name);
    const QString scheme = url.scheme().toLower();
    // "pics/a.png" has neither scheme nor host and is local. "//host/a.png" also has no scheme but
    // names a host, so it is remote, as is any http address. "C:/a.png" parses with the scheme "c"
    // and is accepted by its colon at index 1.
    return scheme == QLatin1String("qrc") || scheme == QLatin1String("file") || scheme == QLatin1String("data")
        || (scheme.isEmpty() && url.host().isEmpty() && !name.startsWith(QLatin1String("//")))
        || (scheme.size() == 1 && name.size() > 2 && name.at(1) == QLatin1Char(':'));   // a drive letter
}

QString AICommentInspectorHandler::keepPlainSpacing(const QString &note)
{
    // The plain text's conversion leaves no line feed and no tag but its line breaks.
    static const QString lineBreak = QStringLiteral("<br />");
    // A line feed marks a note that is already HTML; it is passed on unchanged, as is an empty
    // one.
    if (note.isEmpty() || note.contains(QLatin1Char('\n')))
        return note;
    // Every "<" has to begin a line break exactly as written above. "a<br />b" passes and is
    // wrapped below, while "a<b>c</b>" stops at its first tag and is returned as it came.
    for (int at = note.indexOf(QLatin1Char('<')); at >= 0; at = note.indexOf(QLatin1Char('<'), at + 1)) {
        if (note.midRef(at, lineBreak.size()) != lineBreak)
            return note;
    }
    QString text = note;
    // Under pre-wrap a carriage return would be kept as text instead of collapsing with other
    // white space.
    text.remove(QLatin1Char('\r'));
    // HTML folds runs of spaces into one; with pre-wrap "a   b" keeps its three.
    return QStringLiteral("<html><body style=\"white-space: pre-wrap;\">") + text + QStringLiteral("</body></html>");
}

bool AICommentInspectorHandler::isOpenableLink(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    // Other schemes can run programs or change data; they are never opened from a note.
    static const QStringList schemes { "http", "https", "mailto" };
    return schemes.contains(scheme);
}

// Puts LocalImageHandler before the document's image handler and keeps watching for new text. It
// belongs before remote pictures can enter the document, though content already present is also
// looked through.
void AICommentInspectorHandler::guardImages(QTextDocument *document)
{
    if (!document || !document->documentLayout())
        return;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    QTextObjectInterface *current = layout->handlerForObject(QTextFormat::ImageObject);
    // Already guarded: a second pass would wrap the guard in another one and connect
    // contentsChange twice.
    if (current && dynamic_cast<LocalImageHandler *>(current))
        return;
    // The document is the handler's parent and also the context of the connection below, so both
    // end with it.
    layout->registerHandler(QTextFormat::ImageObject, new LocalImageHandler(current, document));
    // New text is looked through before it is laid out.
    connect(document, &QTextDocument::contentsChange, document,
            [document](int from, int, int added) { blockRemoteImagesIn(document, from, added); });
    // contentsChange reports only later edits, so what the document already holds is scanned once
    // here.
    blockRemoteImagesIn(document, 0, document->characterCount());
}

// True tells that there was a document, not that the guard was newly installed; repeated calls
// return true as well.
bool AICommentInspectorHandler::guardDocument(QQuickTextDocument *qqtext)
{
    QTextDocument *doc = documentOf(qqtext, "guardDocument");
    guardImages(doc);
    return doc != nullptr;
}

// Turns the line separators inside long paragraphs into real paragraph breaks, keeping the text
// and its outer spacing. It returns how many paragraphs were split, not how many pieces they gave.
int AICommentInspectorHandler::splitLongParagraphs(QTextDocument *document, int minLength)
{
    if (!document)
        return 0;
    // Where the paragraphs start; a split leaves the positions of the text as they are.
    QVector<int> blocks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block's length counts its closing separator, hence the minus one: with minLength 1000
        // a text of 1000 characters stays whole and one of 1001 is split. List items are left out,
        // as each piece would become an item with its own marker.
        if (block.length() - 1 > minLength && !block.textList() && block.text().contains(QChar::LineSeparator))
            blocks.append(block.position());
    }
    if (blocks.isEmpty())
        return 0;
    // One change for the layout, and nothing the user could undo into the stored shape.
    const bool undo = document->isUndoRedoEnabled();
    // Turning undo off also empties the undo history, so this belongs right after a note is loaded
    // rather than in the middle of editing.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const int start : qAsConst(blocks)) {
        const QTextBlock block = document->findBlock(start);
        // A copy taken before the edits, so the break offsets found in it hold through the whole
        // loop.
        const QString text = block.text();
        const QTextBlockFormat whole = block.blockFormat();
        // The outer spacing is shared out so the pieces look like one paragraph. With margins of
        // 12 above and below, the first piece gets 12 and 0, the inner ones 0 and 0, the last 0
        // and 12. Only the first piece keeps the text indent.
        QTextBlockFormat inner = whole;
        inner.setTopMargin(0);
        inner.setBottomMargin(0);
        inner.setTextIndent(0);
        inner.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        QTextBlockFormat first = whole;
        first.setBottomMargin(0);
        // A forced page break before the paragraph stays with its first piece and one after it
        // goes to the last; on both they would also break the page inside the paragraph.
        first.setPageBreakPolicy(whole.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter);
        QTextBlockFormat last = inner;
        last.setBottomMargin(whole.bottomMargin());
        last.setPageBreakPolicy(whole.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
        // The original block becomes the first piece; the others are made by insertBlock below.
        cursor.setPosition(start);
        cursor.setBlockFormat(first);
        const int lastBreak = text.lastIndexOf(QChar::LineSeparator);
        for (int i = text.indexOf(QChar::LineSeparator); i >= 0; i = text.indexOf(QChar::LineSeparator, i + 1)) {
            // A separator takes the place of the line break.
            cursor.setPosition(start + i);
            // insertBlock replaces the selected character. In a paragraph at 20 with a break at
            // offset 2, position 22 is replaced and the text after it still starts at 23, so the
            // offsets of later breaks stay right.
            cursor.setPosition(start + i + 1, QTextCursor::KeepAnchor);
            // The break's own format: an empty line keeps its height.
            const QTextCharFormat format = cursor.charFormat();
            // The block format goes to the piece after the break, so the last break carries the
            // closing margin. With a single break there is no inner piece.
            cursor.insertBlock(i == lastBreak ? last : inner, format);
        }
    }
    cursor.endEditBlock();
    // Restored only after the edit block is closed, so the split itself is never recorded.
    document->setUndoRedoEnabled(undo);
    return blocks.size();
}

int AICommentInspectorHandler::splitLongParagraphs(QQuickTextDocument *qqtext)
{
    // A missing document arrives as null and gives 0.
    return splitLongParagraphs(documentOf(qqtext, "splitLongParagraphs"));
}

// Shared path of the simple character formats. Merging changes only the properties set in format,
// so making a partly italic range bold leaves the italics alone.
void AICommentInspectorHandler::mergeInRange(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                             bool autoExpandSelection, const QTextCharFormat &format,
                                             const char *operation)
{
    QTextDocument *doc = documentOf(qqtext, operation);
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, autoExpandSelection);
    // Nothing to format: the document stays as it is and formatChanged is not emitted.
    if (!cursor.hasSelection())
        return;
    cursor.mergeCharFormat(format);
    emit formatChanged();
}

void AICommentInspectorHandler::formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                              bool enable, bool autoExpandSelection)
{
    QTextCharFormat format;
    // Switching off sets the normal weight explicitly, because a merge can set a property but not
    // remove one.
    format.setFontWeight(enable ? QFont::Bold : QFont::Normal);
    mergeInRange(qqtext, selectionStart, selectionEnd, autoExpandSelection, format, "formatSetBold");
}

void AICommentInspectorHandler::formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                              bool enable)
{
    // Without widening, a bare caret changes nothing.
    formatSetBold(qqtext, selectionStart, selectionEnd, enable, false);
}

void AICommentInspectorHandler::formatSetItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                bool enable)
{
    QTextCharFormat format;
    format.setFontItalic(enable);
    // Italic, like underline, is never widened to the paragraph: it needs a real selection.
    mergeInRange(qqtext, selectionStart, selectionEnd, false, format, "formatSetItalic");
}

void AICommentInspectorHandler::formatSetUnderlined(QQuickTextDocument *qqtext, int selectionStart,
                                                    int selectionEnd, bool enable)
{
    QTextCharFormat format;
    format.setFontUnderline(enable);
    mergeInRange(qqtext, selectionStart, selectionEnd, false, format, "formatSetUnderlined");
}

void AICommentInspectorHandler::formatSetFontFamily(QQuickTextDocument *qqtext, QString family, int selectionStart,
                                                    int selectionEnd, bool autoExpandSelection)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeInRange(qqtext, selectionStart, selectionEnd, autoExpandSelection, format, "formatSetFontFamily");
}

void AICommentInspectorHandler::formatSetFontFamily(QQuickTextDocument *qqtext, QString family, int selectionStart,
                                                    int selectionEnd)
{
    formatSetFontFamily(qqtext, family, selectionStart, selectionEnd, false);
}

void AICommentInspectorHandler::formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart,
                                                  int selectionEnd, bool autoExpandSelection)
{
    QTextDocument *doc = documentOf(qqtext, "formatSetFontSize");
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, autoExpandSelection);
    if (!cursor.hasSelection())
        return;
    // A size can be merged over the range in one go. Removing one cannot be done by a merge, so
    // the other branch walks the fragments, each a run of equal format, and writes each format
    // back without its size.
    if (pointSize > 0) {
        QTextCharFormat format;
        format.setFontPointSize(pointSize);
        cursor.mergeCharFormat(format);
    } else {
        // No valid size: the range takes the document's default size again.
        const int from = cursor.selectionStart();
        const int to = cursor.selectionEnd();
        for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // The overlap of selection and fragment: for a selection of 5 to 12 and a fragment
                // from 8 to 18, only 8 to 12 is changed. Fragments outside the selection give a >=
                // b and are skipped.
                const int a = qMax(from, fragment.position());
                const int b = qMin(to, fragment.position() + fragment.length());
                if (a >= b)
                    continue;
                // setCharFormat replaces the whole format, so it starts from the fragment's own to
                // keep family, weight and colour. Both size properties go, since either would
                // still override the default.
                QTextCharFormat format = fragment.charFormat();
                format.clearProperty(QTextFormat::FontPointSize);
                format.clearProperty(QTextFormat::FontPixelSize);
                QTextCursor part(doc);
                part.setPosition(a);
                part.setPosition(b, QTextCursor::KeepAnchor);
                part.setCharFormat(format);
            }
        }
    }
    emit formatChanged();
}

void AICommentInspectorHandler::formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart,
                                                  int selectionEnd)
{
    formatSetFontSize(qqtext, pointSize, selectionStart, selectionEnd, false);
}

void AICommentInspectorHandler::formatClearFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                  bool autoExpandSelection)
{
    QTextDocument *doc = documentOf(qqtext, "formatClearFormat");
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, autoExpandSelection);
    if (!cursor.hasSelection())
        return;
    // The format is replaced, not merged: weight, italics, colours and links in the range go.
    // Alignment, indent and lists belong to the paragraph and stay. The font is this fixed one,
    // not the document's default font.
    QTextCharFormat plain;
    plain.setFontFamily(QStringLiteral("Open Sans"));
    plain.setFontPointSize(13);
    cursor.setCharFormat(plain);
    emit formatChanged();
}

// Lists belong to paragraphs, so a bare caret is enough here and no selection is asked for.
void AICommentInspectorHandler::setList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                        bool enable, int style)
{
    QTextDocument *doc = documentOf(qqtext, "formatSetList");
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, false);
    if (enable) {
        QTextListFormat format;
        format.setStyle(QTextListFormat::Style(style));
        // The paragraphs touched by the selection join one new list; with a caret only the current
        // one does.
        cursor.createList(format);
    } else {
        QTextBlock last = doc->findBlock(cursor.selectionEnd());
        // Removal comes before the format is read. It takes the paragraph out of the list and adds
        // the list's indent to the paragraph's own, which is why the indent is set to 0
        // afterwards.
        if (QTextList *list = last.textList())
            list->remove(last);
        QTextBlockFormat format = last.blockFormat();
        format.setIndent(0);
        // The whole selection takes the block format of its last paragraph, including alignment
        // and margins.
        cursor.setBlockFormat(format);
    }
    emit formatChanged();
}

void AICommentInspectorHandler::formatSetBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                    bool enable)
{
    // The same style that formatIsBulletList looks for, so the ribbon shows what was set here.
    setList(qqtext, selectionStart, selectionEnd, enable, QTextListFormat::ListDisc);
}

void AICommentInspectorHandler::formatSetNumberedList(QQuickTextDocument *qqtext, int selectionStart,
                                                      int selectionEnd, bool enable)
{
    setList(qqtext, selectionStart, selectionEnd, enable, QTextListFormat::ListDecimal);
}

void AICommentInspectorHandler::formatSetAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                   int alignment)
{
    QTextDocument *doc = documentOf(qqtext, "formatSetAlignment");
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, false);
    QTextBlockFormat format;
    // The number is taken as Qt::Alignment flags, the form formatAlignment returns. Merging leaves
    // indent and list membership alone.
    format.setAlignment(Qt::Alignment(alignment));
    cursor.mergeBlockFormat(format);
    emit formatChanged();
}

void AICommentInspectorHandler::formatIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *doc = documentOf(qqtext, "formatIndent");
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, false);
    QTextBlockFormat format;
    // The new level is counted from the paragraph at the selection's end and given to all selected
    // ones: levels 0 and 2 both become 3.
    format.setIndent(doc->findBlock(cursor.selectionEnd()).blockFormat().indent() + 1);
    cursor.mergeBlockFormat(format);
    emit formatChanged();
}

void AICommentInspectorHandler::formatOutdent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *doc = documentOf(qqtext, "formatOutdent");
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, false);
    QTextBlockFormat format;
    // Counted from the last paragraph as in formatIndent, but never below 0: levels 3 and 1 both
    // become 0.
    format.setIndent(qMax(0, doc->findBlock(cursor.selectionEnd()).blockFormat().indent() - 1));
    cursor.mergeBlockFormat(format);
    emit formatChanged();
}

void AICommentInspectorHandler::formatInsertDate(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *doc = documentOf(qqtext, "formatInsertDate");
    if (!doc)
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, false);
    // Inserting replaces a selection, if there is one. The date is plain text in the default
    // locale's short form and does not update later.
    cursor.insertText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    emit formatChanged();
}

void AICommentInspectorHandler::formatInsertLink(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                 QString link)
{
    QTextDocument *doc = documentOf(qqtext, "formatInsertLink");
    if (!doc || link.isEmpty())
        return;
    QTextCursor cursor = rangeCursor(doc, selectionStart, selectionEnd, false);
    // Typed text: escaped, so it stays one anchor whatever it holds.
    const QString escaped = link.toHtmlEscaped();
    // The typed text is both the address and the visible words. A quote in it becomes &quot; and
    // so cannot end the attribute. The scheme is not checked here but in linkClicked.
    cursor.insertHtml(QStringLiteral("<a href=\"") + escaped + QStringLiteral("\">") + escaped + QStringLiteral("</a>"));
    emit formatChanged();
}

void AICommentInspectorHandler::formatSetDefaultFont(QQuickTextDocument *qqtext, QString family, int size, bool bold)
{
    QTextDocument *doc = documentOf(qqtext, "formatSetDefaultFont");
    if (!doc)
        return;
    QFont font(family);
    if (size > 0)
        font.setPointSize(size);
    font.setBold(bold);
    // Changes only what text without its own font settings falls back to; formats set on
    // characters stay, and formatChanged is not emitted. With a size of 0 or less, the size QFont
    // starts with remains.
    doc->setDefaultFont(font);
}

QString AICommentInspectorHandler::formatFontFamily(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatFontFamily");
    if (!doc)
        return tr("Default");
    const QString family = endCursor(doc, selectionEnd).charFormat().fontFamily();
    // Text without a family of its own is shown in the document's default font, so that name is
    // reported.
    return family.isEmpty() ? doc->defaultFont().family() : family;
}

int AICommentInspectorHandler::formatFontSize(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatFontSize");
    if (!doc)
        return 12;
    const qreal size = endCursor(doc, selectionEnd).charFormat().fontPointSize();
    // 0 means the text sets no point size. Fractions are rounded to match the whole numbers in the
    // size list: 10.5 gives 11.
    return size > 0 ? qRound(size) : doc->defaultFont().pointSize();
}

bool AICommentInspectorHandler::formatIsBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatIsBold");
    // Only the exact bold weight counts; a semi-bold text reads as not bold. Without a document
    // the answer is false.
    return doc && endCursor(doc, selectionEnd).charFormat().fontWeight() == QFont::Bold;
}

bool AICommentInspectorHandler::formatIsItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatIsItalic");
    // In a mixed selection the last character decides, as in the other character queries.
    return doc && endCursor(doc, selectionEnd).charFormat().fontItalic();
}

bool AICommentInspectorHandler::formatIsUnderlined(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatIsUnderlined");
    return doc && endCursor(doc, selectionEnd).charFormat().fontUnderline();
}

bool AICommentInspectorHandler::formatIsBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatIsBulletList");
    if (!doc)
        return false;
    const QTextList *list = endCursor(doc, selectionEnd).block().textList();
    // Only the disc style counts, so a list with circles or squares gives false, as does a
    // paragraph outside any list.
    return list && list->format().style() == QTextListFormat::ListDisc;
}

bool AICommentInspectorHandler::formatIsNumberedList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatIsNumberedList");
    if (!doc)
        return false;
    const QTextList *list = endCursor(doc, selectionEnd).block().textList();
    // Lists counted with letters or Roman numerals are not reported as numbered.
    return list && list->format().style() == QTextListFormat::ListDecimal;
}

int AICommentInspectorHandler::formatAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    Q_UNUSED(selectionStart)
    QTextDocument *doc = documentOf(qqtext, "formatAlignment");
    if (!doc)
        return Qt::AlignLeft;
    // The mask drops vertical flags, so the result can be compared directly with a horizontal
    // alignment such as Qt::AlignLeft.
    return int(endCursor(doc, selectionEnd).block().blockFormat().alignment() & Qt::AlignHorizontal_Mask);
}

QStringList AICommentInspectorHandler::getFontFamilyList()
{
    // Read when first asked for: the handler is made early in the start, while the font database
    // is still read on a thread of its own.
    if (!m_fontFamiliesRead)
        loadFontList();
    return m_fontFamilies;
}

QStringList AICommentInspectorHandler::getFontSizeList()
{
    return m_fontSizes;
}

void AICommentInspectorHandler::linkClicked(QString url)
{
    qCDebug(lcApp) << "void AICommentInspectorHandler::linkClicked(QString url)";
    if (!isOpenableLink(url)) {
        // Only the scheme is logged, so the address from the note stays out of the log.
        qCWarning(lcApp) << "note link not opened: scheme" << QUrl(url).scheme();
        tellLinkNotOpened();
        return;
    }
    // Reached only with a web or mail scheme; the system's own handler for it takes over.
    QDesktopServices::openUrl(QUrl(url));
}

void AICommentInspectorHandler::tellLinkNotOpened()
{
    UserPrompt::tellOnce(tr("The link was not opened."),
                         tr("Only web and mail links are opened: other links could start a program on this computer. "
                            "Copy the address to open it yourself."),
                         tr("OK"));
}

#include "aicommentinspectorhandler.moc"
