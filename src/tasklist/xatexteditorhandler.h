/*
 * Offers QML a set of bindable properties over one text item and one document, both held by weak
 * pointers. Cursor position and selection bounds are plain integers kept here, apart from any
 * QTextCursor, and the private cursor helpers hand out cursor objects by value. Properties such as
 * bold or font size have no field of their own, so their getters have to work the value out when
 * asked. Each property names a change signal, and QML bindings refresh only when that signal is
 * emitted.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QUrl>

#include <QTextDocument>

// A rich-text editing object offered to QML: attached to a QML text item, it exposes and applies
// the formatting at the item's cursor or selection. Font sizes count points throughout.
class XATextEditorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int indent READ indent WRITE setIndent NOTIFY indentChanged)
    Q_PROPERTY(bool bulletListStyle READ bulletListStyle WRITE setBulletListStyle NOTIFY bulletListStyleChanged)
    Q_PROPERTY(bool numberedListStyle READ numberedListStyle WRITE setNumberedListStyle NOTIFY numberedListStyleChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QStringList defaultFontSizes READ defaultFontSizes NOTIFY defaultFontSizesChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString documentTitle READ documentTitle WRITE setDocumentTitle NOTIFY documentTitleChanged)

public:
    // A parent, if given, owns the handler and deletes it through the usual QObject tree.
    explicit XATextEditorHandler(QObject *parent = nullptr);
    ~XATextEditorHandler() override;

    // Gives null once the item has been destroyed, because m_target is a QPointer.
    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    // The attached document; also settable directly (a document not shown by a QML item).
    QTextDocument *document() const { return m_document.data(); }
    void setDocument(QTextDocument *document);

    int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);
    int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int position) { m_selectionStart = position; }
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position) { m_selectionEnd = position; }

    // No field stores the formatting values read here, so a result can differ between two calls
    // without any setter having run, for example after the cursor has moved.
    QColor textColor() const;
    QString fontFamily() const;
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    int indent() const;
    void setIndent(int indent);
    bool bulletListStyle() const;
    void setBulletListStyle(bool enable);
    bool numberedListStyle() const;
    void setNumberedListStyle(bool enable);
    bool bold() const;
    bool italic() const;
    bool underline() const;
    bool readonly() const { return m_readonly; }
    int fontSize() const;
    QStringList defaultFontSizes() const;
    QUrl fileUrl() const { return m_fileUrl; }
    QString text() const;
    QString documentTitle() const { return m_documentTitle; }

    // Invokable methods carry no change signal, so a QML binding that calls one is not
    // re-evaluated when its result would change.
    Q_INVOKABLE QStringList fontFamilies();
    Q_INVOKABLE bool hasText();

public slots:
    void contentsChanged();
    void insertDate();
    void linkClicked(QUrl url);
    void insertLink(QString link);
    // The setters from here on are both slots and the WRITE accessors of their properties, so a
    // QML assignment and a connected signal run the same code.
    void setBold(bool arg);
    void setItalic(bool arg);
    void setUnderline(bool arg);
    void setReadonly(bool arg);
    void setFontSize(int arg);
    void setTextColor(QColor arg);
    void setFontFamily(QString arg);
    void setFileUrl(QUrl arg);
    void setText(QString arg);
    void setDocumentTitle(QString arg);

signals:
    // These are the NOTIFY signals of the properties above. Code that alters a value by some other
    // route has to emit the matching signal, or bound controls keep showing the old state.
    void targetChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void textColorChanged();
    void fontFamilyChanged();
    void alignmentChanged();
    void indentChanged();
    void bulletListStyleChanged();
    void numberedListStyleChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void readonlyChanged();
    void fontSizeChanged();
    void defaultFontSizesChanged();
    void fileUrlChanged();
    void textChanged();
    void documentTitleChanged();
    // Belongs to no property, so no binding listens to it; a receiver has to connect to it
    // explicitly.
    void editorTextChanged();

private:
    void reset();
    // Returned by value: moving the returned cursor leaves m_cursorPosition and the selection
    // fields as they are.
    QTextCursor textCursor() const;
    QTextCursor rangeCursor() const;
    QTextCharFormat charFormatAtCursor() const;
    // A QTextCharFormat records only the properties set on it, so a format with just the weight
    // set describes a change of weight and nothing else.
    void mergeFormatOnSelection(const QTextCharFormat &format);
    void setListStyle(bool enable, int style);
    bool paragraphListStyleIs(int style) const;
    int settingsDefaultFontSize() const;
    QString settingsDefaultFontFamily() const;

    // QPointer does not own its object and turns null when that object is deleted, so test both
    // pointers before each use.
    QPointer<QQuickItem> m_target;
    QPointer<QTextDocument> m_document;
    // Document positions start at 0, so -1 marks that no position has been set yet.
    int m_cursorPosition = -1;
    // Start and end are equal at first, which denotes an empty selection.
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    QUrl m_fileUrl;
    QString m_text;
    QString m_documentTitle;
    bool m_readonly = false;
};
