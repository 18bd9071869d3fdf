#pragma once

#include "clickableitem.h"
#include "mapnodeitem.h"

#include <QBasicTimer>
#include <QUrl>

class CardItem;
class TreeRowMenuArea;
class TreeRowScrollTimer;

// Takes the left button on a task card, as a mouse area with a drag target would: press, click,
// double click, long press, and once the pointer has moved past the drag distance, the drag of
// the target with the pointer. Native, as cards come by the thousand.
class CardPointerArea : public QQuickItem
{
    Q_OBJECT
public:
    CardPointerArea(CardItem *card, QQuickItem *parent);

    // What a drag moves; none: the pointer only clicks.
    void setDragTarget(QQuickItem *target) { m_target = target; }
    bool isDragActive() const { return m_dragActive; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void timerEvent(QTimerEvent *event) override;

private:
    void setDragActive(bool active);
    void moveTarget(const QPointF &scenePos);

    CardItem *m_card;
    QPointer<QQuickItem> m_target;
    QBasicTimer m_holdTimer;
    QPointF m_lastPos;
    QPointF m_startScene;
    QPointF m_targetStartScene;
    Qt::KeyboardModifiers m_modifiers;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_moved = false;
    bool m_overThreshold = false;
    bool m_dragActive = false;
    bool m_longPress = false;
    bool m_doubleClick = false;
};

// A picture file stretched over the item, drawn from a texture that every item showing the same
// file at the same size shares; source and status read as an image's.
class CardPicture : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(int status READ status NOTIFY sourceChanged)
public:
    // As an image's status.
    enum Status { Null, Ready, Loading, Error };

    explicit CardPicture(QQuickItem *parent);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    int status() const { return m_status; }

signals:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QUrl m_source;
    QString m_path;
    int m_status = Null;
};

// The button beside a card with children that folds and unfolds them: a grey rounded square with
// the arrow for what a click does. Native and drawn from shared pictures, as a map shows hundreds;
// a left click asks the controller as a mouse area with only a click handler would.
class CardExpandIndicator : public ClickableItem
{
    Q_OBJECT
    Q_PROPERTY(qreal radius READ radius CONSTANT)
public:
    explicit CardExpandIndicator(CardItem *card);

    qreal radius() const { return 7; }
    // Shows the arrow for the card's collapsed state at its scale.
    void sync();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void click(const QPointF &point) override;

private:
    CardItem *m_card;
    CardPicture *m_image;
};

// The root of a card of the mind map and the work-breakdown structure: its values, sizes, fonts,
// colours and the controller's calls natively, and its frame, marks and loaders placed and
// coloured from here instead of by a binding each. A card is a focus scope whose focus follows
// its selection. The card's QML declares the items by name and sets their fixed values.
class CardItem : public MapNodeItem
{
    Q_OBJECT
    Q_PROPERTY(bool isTaskCard READ isTaskCard NOTIFY isTaskCardChanged)
    Q_PROPERTY(QQuickItem *dragViewReference READ dragViewReference NOTIFY dragViewReferenceChanged)
    Q_PROPERTY(QColor backgroundColorCC1 MEMBER m_backgroundColorCC1 NOTIFY markerColoursChanged)
    Q_PROPERTY(QColor backgroundColorCC2 MEMBER m_backgroundColorCC2 NOTIFY markerColoursChanged)
    Q_PROPERTY(QColor backgroundColorCC3 MEMBER m_backgroundColorCC3 NOTIFY markerColoursChanged)
    Q_PROPERTY(QColor backgroundColorCC4 MEMBER m_backgroundColorCC4 NOTIFY markerColoursChanged)
    Q_PROPERTY(QColor backgroundColorCC5 MEMBER m_backgroundColorCC5 NOTIFY markerColoursChanged)
    Q_PROPERTY(QColor backgroundColorCC6 MEMBER m_backgroundColorCC6 NOTIFY markerColoursChanged)
    Q_PROPERTY(QColor backgroundColorCC7 MEMBER m_backgroundColorCC7 NOTIFY markerColoursChanged)
    Q_PROPERTY(int headerFontSize MEMBER m_headerFontSize NOTIFY headerFontSizeChanged)
    Q_PROPERTY(int layoutFooterFontSize MEMBER m_layoutFooterFontSize NOTIFY layoutFooterFontSizeChanged)
    // The theme's fonts at the sizes above, looked up when first read.
    Q_PROPERTY(QFont headerFont READ headerFont WRITE setHeaderFont NOTIFY headerFontChanged)
    Q_PROPERTY(QFont layoutDurationFont READ layoutDurationFont WRITE setLayoutDurationFont NOTIFY layoutDurationFontChanged)
    Q_PROPERTY(QFont layoutFooterFont READ layoutFooterFont WRITE setLayoutFooterFont NOTIFY layoutFooterFontChanged)
    Q_PROPERTY(QFont longPressInfoFont READ longPressInfoFont WRITE setLongPressInfoFont NOTIFY longPressInfoFontChanged)
    // The title of the last setTitle, for an editor made after it.
    Q_PROPERTY(QString _storedTitle MEMBER m__storedTitle NOTIFY _storedTitleChanged)
public:
    explicit CardItem(QQuickItem *parent = nullptr);

    void setMapStyle(const QVariant &style) override;
    void setNodeStyle(const QVariant &style) override;
    // A header card takes the special colour, a task card its marker's or the background colour.
    void loadBackgroundColor() override;
    Q_INVOKABLE void setTitle(const QVariant &title);
    Q_INVOKABLE void cancelDrag();

    bool isTaskCard() const { return m_itemType.isEmpty(); }
    QQuickItem *dragViewReference() const { return m_dragFrame; }
    QFont headerFont() const { return fontOf(HeaderFont, m_headerFontSize); }
    void setHeaderFont(const QFont &font) { setFontOf(HeaderFont, font, &CardItem::headerFontChanged); }
    QFont layoutDurationFont() const { return fontOf(DurationFont, m_layoutDurationFontSize); }
    void setLayoutDurationFont(const QFont &font) { setFontOf(DurationFont, font, &CardItem::layoutDurationFontChanged); }
    QFont layoutFooterFont() const { return fontOf(FooterFont, m_layoutFooterFontSize); }
    void setLayoutFooterFont(const QFont &font) { setFontOf(FooterFont, font, &CardItem::layoutFooterFontChanged); }
    QFont longPressInfoFont() const { return fontOf(LongPressFont, m_longPressInfoFontSize); }
    void setLongPressInfoFont(const QFont &font) { setFontOf(LongPressFont, font, &CardItem::longPressInfoFontChanged); }

signals:
    void isTaskCardChanged();
    void dragViewReferenceChanged();
    void markerColoursChanged();
    void headerFontSizeChanged();
    void layoutFooterFontSizeChanged();
    void headerFontChanged();
    void layoutDurationFontChanged();
    void layoutFooterFontChanged();
    void longPressInfoFontChanged();
    void _storedTitleChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    friend class CardPointerArea;
    friend class CardExpandIndicator;
    // What the left button does on a task card; points are in the card.
    void pointerPressed(const QPointF &point);
    void pointerMoved(const QPointF &point);
    void pointerReleased(const QPointF &point);
    void pointerClicked(Qt::KeyboardModifiers modifiers);
    void pointerDoubleClicked();
    // What follows the scale: image suffix, sizes, font sizes and the fonts not set from outside.
    void applyScale();
    void updateHeaderFontSize();
    void updateKind();
    // While dragged, the frame lies over every card of the map at this card's place; afterwards
    // it goes back hidden into the card.
    void dragOperationChanged();
    void scrollTick();
    // The items below follow the card's values from here.
    void syncBackground();
    void syncShape();
    void syncSelection();
    void syncDropMarker();
    void syncPointer();
    void syncLoaders();
    void place();
    void placeIndicator();
    QFont themeFont(bool thin, int pixelSize) const;
    // The header font is the theme's thin one, the others its light one.
    enum Font { HeaderFont, DurationFont, FooterFont, LongPressFont, FontCount };
    QFont fontOf(Font which, int pixelSize) const;
    void setFontOf(Font which, const QFont &font, void (CardItem::*changed)());
    void setFontSize(Font which, int &size, int value, void (CardItem::*sizeChanged)(), void (CardItem::*fontChanged)());
    // A font written from outside replaces the theme's for good.
    struct OwnFont
    {
        QFont font;
        bool set = false;
    };
    OwnFont m_fonts[FontCount];

    bool m_complete = false;
    bool m_lastTaskCard = true;
    QColor m_cardColor { Qt::transparent };
    QQuickItem *m_dragFrame = nullptr;
    QObject *m_dragFramePen = nullptr;
    QPointer<QQuickItem> m_dragLabel;
    QQuickItem *m_background = nullptr;
    QObject *m_backgroundPen = nullptr;
    // The native area, or in the touch style the script one that starts the drag on a long press.
    QQuickItem *m_mouseArea = nullptr;
    CardPointerArea *m_pointerArea = nullptr;
    TreeRowMenuArea *m_menuArea = nullptr;
    QQuickItem *m_headerTitleLoader = nullptr;
    QQuickItem *m_taskTitleLoader = nullptr;
    QQuickItem *m_separator = nullptr;
    QQuickItem *m_contentLoader = nullptr;
    QQuickItem *m_bottomLine = nullptr;
    QQuickItem *m_dropMarker = nullptr;
    QObject *m_dropMarkerPen = nullptr;
    QQuickItem *m_selectionMarker = nullptr;
    QObject *m_selectionPen = nullptr;
    QPointer<QQuickItem> m_indicator;
    void updateIndicator();
    TreeRowScrollTimer *m_scrollTimer = nullptr;

    QColor m_backgroundColorCC1 { QStringLiteral("#dfdf7c") };
    QColor m_backgroundColorCC2 { QStringLiteral("#df0b16") };
    QColor m_backgroundColorCC3 { QStringLiteral("#af7129") };
    QColor m_backgroundColorCC4 { QStringLiteral("#92df13") };
    QColor m_backgroundColorCC5 { QStringLiteral("#3691df") };
    QColor m_backgroundColorCC6 { QStringLiteral("#de81d7") };
    QColor m_backgroundColorCC7 { QStringLiteral("#b35fdf") };
    int m_headerFontSize = 13;
    int m_layoutFooterFontSize = 10;
    bool m_ownBorderWidth = true;
    bool m_ownRadius = true;
    bool m_holdShape = false;
    bool m_shapePending = false;
    QString m__storedTitle;
};
