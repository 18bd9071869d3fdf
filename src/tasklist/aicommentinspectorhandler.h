#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class ActionModel;
class QQuickTextDocument;
class QTextCharFormat;
class QTextDocument;

// The rich-text note handler that a note editor's QML reaches as QtCommentHandler. It loads a
// note into the editor item it serves; the formatting commands work on the document the QML
// passes with each call, at the range selectionStart..selectionEnd (widened to the caret's
// paragraph where autoExpandSelection asks for it).
class AICommentInspectorHandler : public QObject
{
    Q_OBJECT
public:
    explicit AICommentInspectorHandler(QObject *parent = nullptr);
    ~AICommentInspectorHandler() override;

    // The QML root of the note editor served; set by the owner once the editor exists.
    void setEditorItem(QObject *editorItem);
    QObject *editorItem() const { return m_editorItem.data(); }
    void setModel(ActionModel *model) { m_model = model; }
    ActionModel *model() const { return m_model; }

    // Images of a note are drawn only from the program's own resources, local files and inline
    // data, and only when they decode to a bounded size: a note never makes the program fetch
    // anything. Idempotent.
    static void guardImages(QTextDocument *document);
    static bool isLocalImageUrl(const QString &name);
    // Turns the line breaks of a paragraph longer than minLength characters into paragraph ends
    // of the same look (no space between the lines, the paragraph's outer margins kept): the
    // editor lays out and draws a whole paragraph again for each change in it, and the quick
    // item slows down with the square of the lines of one paragraph. A plain note comes as one
    // paragraph with a break per line. List items are left as they are. Not undoable; returns
    // the number of paragraphs split.
    static int splitLongParagraphs(QTextDocument *document, int minLength = kLongParagraph);
    static constexpr int kLongParagraph = 10000;
    // Schemes a clicked note link may open with the system's handler.
    static bool isOpenableLink(const QString &url);
    // Tells the user that a clicked link was not opened: the click would otherwise do nothing.
    static void tellLinkNotOpened();
    // A plain note comes as its escaped text with a break per line; the editor would fold its
    // runs of blanks and its tabs, and an edit would store them folded. Such a text is marked to
    // keep its spacing; any other note is returned as it is.
    static QString keepPlainSpacing(const QString &note);

signals:
    void formatChanged();

public slots:
    // Puts a note into the editor: its setComment, then its itemUID and itemType.
    void loadComment(QString comment, QString itemUID, int itemType);
    void loadFontList();

    bool guardDocument(QQuickTextDocument *qqtext);
    // splitLongParagraphs on the editor's document, for a note just loaded.
    int splitLongParagraphs(QQuickTextDocument *qqtext);

    void formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable,
                       bool autoExpandSelection);
    void formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable);
    void formatSetItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable);
    void formatSetUnderlined(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable);
    void formatSetFontFamily(QQuickTextDocument *qqtext, QString family, int selectionStart, int selectionEnd,
                             bool autoExpandSelection);
    void formatSetFontFamily(QQuickTextDocument *qqtext, QString family, int selectionStart, int selectionEnd);
    void formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart, int selectionEnd,
                           bool autoExpandSelection);
    void formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart, int selectionEnd);
    void formatClearFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool autoExpandSelection);
    void formatSetBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable);
    void formatSetNumberedList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable);
    void formatSetAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, int alignment);
    void formatIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    void formatOutdent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    void formatInsertDate(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    void formatInsertLink(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, QString link);
    void formatSetDefaultFont(QQuickTextDocument *qqtext, QString family, int size, bool bold);

    QString formatFontFamily(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    int formatFontSize(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    bool formatIsBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    bool formatIsItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    bool formatIsUnderlined(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    bool formatIsBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    bool formatIsNumberedList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    int formatAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);

    QStringList getFontFamilyList();
    QStringList getFontSizeList();
    void linkClicked(QString url);

private:
    void updateEditorRibbon();
    // Merges format into the characters of the range; an empty range changes nothing.
    void mergeInRange(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool autoExpandSelection,
                      const QTextCharFormat &format, const char *operation);
    void setList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable, int style);

    QPointer<QObject> m_editorItem;
    ActionModel *m_model = nullptr;
    QStringList m_fontFamilies;
    bool m_fontFamiliesRead = false;
    QStringList m_fontSizes;
};
