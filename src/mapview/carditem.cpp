#include "carditem.h"

#include "cardtitlerow.h"
#include "controlpictures.h"
#include "mapnodecontext.h"
#include "quickparts.h"
#include "treerowparts.h"
#include "xatheme.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStyleHints>

#include <cmath>

CardItem::CardItem(QQuickItem *parent)
    : MapNodeItem(parent)
{
    setFlag(ItemIsFocusScope);
    m_backgroundColor = QColor(Qt::white);
    connect(this, &MapNodeItem::itemTypeChanged, this, &CardItem::updateKind);
    connect(this, &MapNodeItem::itemBackgroundColorChanged, this, &CardItem::loadBackgroundColor);
    connect(this, &MapNodeItem::pixelScaleFactorChanged, this, &CardItem::applyScale);
    connect(this, &MapNodeItem::layoutExpandedChanged, this, [this] {
        updateHeaderFontSize();
        syncLoaders();
    });
    connect(this, &MapNodeItem::isSelectedChanged, this, [this] {
        // The focus follows the selection, so that a selected card takes the keys.
        setFocus(m_isSelected);
        syncShape();
        syncSelection();
    });
    connect(this, &MapNodeItem::inDragOperationChanged, this, &CardItem::dragOperationChanged);
    connect(this, &MapNodeItem::showDragOverMarkerChanged, this, &CardItem::syncDropMarker);
    connect(this, &MapNodeItem::showDragOverMarkerInSegmentChanged, this, &CardItem::syncDropMarker);
    connect(this, &MapNodeItem::backgroundRadiusChanged, this, &CardItem::syncShape);
    connect(this, &MapNodeItem::layoutBorderWidthChanged, this, &CardItem::syncShape);
    connect(this, &MapNodeItem::itemCompletedChanged, this, [this] {
        if (m_background)
            m_background->setOpacity(m_itemCompleted ? 0.7 : 1.0);
    });
    connect(this, &MapNodeItem::titleHeightChanged, this, &CardItem::place);
    connect(this, &MapNodeItem::isDragableChanged, this, &CardItem::syncPointer);
    connect(this, &MapNodeItem::mobileDragStyleChanged, this, &CardItem::syncPointer);
    connect(this, &MapNodeItem::itemHasChildrenChanged, this, &CardItem::updateIndicator);
    connect(this, &MapNodeItem::layoutCollapsedIndicatorStyleChanged, this, &CardItem::placeIndicator);
}

void CardItem::classBegin()
{
    MapNodeItem::classBegin();
    // A node's own context is read natively and never asked by name (see MapNodeContext::of); the
    // scale is asked of the context above it, which all nodes share.
    QQmlContext *context = qmlContext(this);
    QQmlContext *shared = context;
    for (QQmlContext *c = context; c; c = c->parentContext()) {
        if (const auto *names = qobject_cast<const MapNodeContext *>(c->contextObject())) {
            m_itemProjectUID = names->itemProjectUID();
            shared = c->parentContext();
            break;
        }
    }
    if (shared == context && context)
        m_itemProjectUID = context->contextProperty(QStringLiteral("qtItemProjectUID")).toString();
    if (shared) {
        const QVariant scale = shared->contextProperty(QStringLiteral("qtPixelScaleFactor"));
        if (scale.isValid())
            m_pixelScaleFactor = scale.toReal();
    }
    m_lastTaskCard = isTaskCard();
    applyScale();
}

using QuickParts::childNamed;

namespace {

// The card's rectangles and their borders are written by the thousand.
QuickParts::PropertyWriter writeRadius { "radius" };
QuickParts::PropertyWriter writePenWidth { "width" };
QuickParts::PropertyWriter writePenColor { "color" };
QuickParts::PropertyWriter writeColor { "color" };
QuickParts::PropertyWriter writeActive { "active" };
QuickParts::PropertyReader readItem { "item" };

// A rectangle's border, made by the rectangle as a child when first asked for: found among the
// children when the card's QML has set it, as reading the property by name costs a type lookup.
QObject *penOf(QQuickItem *rectangle)
{
    if (!rectangle)
        return nullptr;
    const auto children = rectangle->children();
    for (QObject *child : children) {
        if (child->inherits("QQuickPen"))
            return child;
    }
    return rectangle->property("border").value<QObject *>();
}

} // namespace

void CardItem::componentComplete()
{
    MapNodeItem::componentComplete();
    m_dragFrame = childNamed(this, QStringLiteral("itemViewDragFrame"));
    m_background = childNamed(this, QStringLiteral("background"));
    m_dropMarker = childNamed(this, QStringLiteral("dragOverMarkerFrame"));
    m_selectionMarker = childNamed(this, QStringLiteral("selectionMarker"));
    m_dragFramePen = penOf(m_dragFrame);
    m_backgroundPen = penOf(m_background);
    m_dropMarkerPen = penOf(m_dropMarker);
    m_selectionPen = penOf(m_selectionMarker);
    if (m_background) {
        QQuickItem *first = m_background->childItems().value(0);
        if (m_mobileDragStyle) {
            m_mouseArea = makePart(QStringLiteral("ItemViewBasicTouchArea.qml"), {}, m_background);
        } else {
            m_mouseArea = m_pointerArea = new CardPointerArea(this, m_background);
            m_pointerArea->setObjectName(QStringLiteral("itemMouseArea"));
        }
        if (m_mouseArea && first)
            m_mouseArea->stackBefore(first);
        m_headerTitleLoader = childNamed(m_background, QStringLiteral("headerTitleLoader"));
        m_taskTitleLoader = childNamed(m_background, QStringLiteral("taskTitleLoader"));
        m_separator = childNamed(m_background, QStringLiteral("titleToContentSeparatorLine_"));
        m_contentLoader = childNamed(m_background, QStringLiteral("contentLoader"));
        m_bottomLine = childNamed(m_background, QStringLiteral("bottomLine"));
        // Right clicks on the card below its title row, for the context menu.
        m_menuArea = new TreeRowMenuArea(m_background);
        m_menuArea->setObjectName(QStringLiteral("itemRightMouseArea"));
        if (m_mouseArea)
            m_menuArea->stackAfter(m_mouseArea);
        connect(m_menuArea, &TreeRowMenuArea::clicked, this, &CardItem::openContextMenu);
        m_background->setOpacity(m_itemCompleted ? 0.7 : 1.0);
    }
    m_complete = true;
    updateIndicator();
    place();
    syncBackground();
    syncShape();
    syncSelection();
    syncDropMarker();
    syncPointer();
    syncLoaders();
}

void CardItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    MapNodeItem::geometryChanged(newGeometry, oldGeometry);
    if (m_complete && newGeometry.size() != oldGeometry.size())
        place();
}

void CardItem::applyScale()
{
    const qreal s = m_pixelScaleFactor;
    const bool osx = m_os == QLatin1String("osx");
    m_applyingScale = true;
    assign(this, m_hidpi, s < 2 ? QString() : QStringLiteral("@2x"), &CardItem::hidpiChanged);
    if (m_ownWidth)
        setWidth(std::ceil(300 * s));
    if (m_ownHeight)
        setHeight(std::ceil(40 * s));
    if (m_ownTitleHeight)
        assign(this, m_titleHeight, int(28 * s), &CardItem::titleHeightChanged);
    if (m_ownBorderWidth)
        assign(this, m_layoutBorderWidth, int(1 * s), &CardItem::layoutBorderWidthChanged);
    if (m_ownRadius)
        assign(this, m_backgroundRadius, osx ? int(2 * s) : m_os == QLatin1String("ios") ? int(3 * s) : 0,
               &CardItem::backgroundRadiusChanged);
    assign(this, m_layoutFontSize, int((m_os == QLatin1String("winrt") ? 15 : 13) * s), &CardItem::layoutFontSizeChanged);
    setFontSize(DurationFont, m_layoutDurationFontSize, int((osx ? 10 : 7) * s), &CardItem::layoutDurationFontSizeChanged,
                &CardItem::layoutDurationFontChanged);
    setFontSize(FooterFont, m_layoutFooterFontSize, int((m_platform == QLatin1String("WIN") ? 10 : 11) * s),
                &CardItem::layoutFooterFontSizeChanged, &CardItem::layoutFooterFontChanged);
    setFontSize(LongPressFont, m_longPressInfoFontSize, int(17 * s), &CardItem::longPressInfoFontSizeChanged,
                &CardItem::longPressInfoFontChanged);
    updateHeaderFontSize();
    applyOwnLayoutFont();
    m_applyingScale = false;
    if (m_complete) {
        place();
        syncShape();
        syncSelection();
        syncDropMarker();
    }
}

// The header title is larger in the expanded layout.
void CardItem::updateHeaderFontSize()
{
    setFontSize(HeaderFont, m_headerFontSize,
                m_layoutExpanded ? int((m_os == QLatin1String("winrt") ? 17 : 15) * m_pixelScaleFactor) : m_layoutFontSize,
                &CardItem::headerFontSizeChanged, &CardItem::headerFontChanged);
}

// A font not written from outside follows its size.
void CardItem::setFontSize(Font which, int &size, int value, void (CardItem::*sizeChanged)(), void (CardItem::*fontChanged)())
{
    if (value == size)
        return;
    size = value;
    emit(this->*sizeChanged)();
    if (!m_fonts[which].set)
        emit(this->*fontChanged)();
}

QFont CardItem::themeFont(bool thin, int pixelSize) const
{
    XATheme *theme = m_theme ? m_theme : themeFor(this);
    if (!theme)
        return QFont();
    return thin ? theme->thinFont(pixelSize) : theme->lightFont(pixelSize);
}

QFont CardItem::fontOf(Font which, int pixelSize) const
{
    const OwnFont &own = m_fonts[which];
    return own.set ? own.font : themeFont(which == HeaderFont, pixelSize);
}

void CardItem::setFontOf(Font which, const QFont &font, void (CardItem::*changed)())
{
    m_fonts[which] = { font, true };
    emit(this->*changed)();
}

void CardItem::updateKind()
{
    if (isTaskCard() != m_lastTaskCard) {
        m_lastTaskCard = isTaskCard();
        emit isTaskCardChanged();
        syncPointer();
        syncLoaders();
    }
    // Header and task cards take different colours.
    loadBackgroundColor();
}

void CardItem::setMapStyle(const QVariant &style)
{
    assign(this, m_mapStyle, style.toInt(), &CardItem::mapStyleChanged);
    const qreal s = m_pixelScaleFactor;
    qreal cardHeight;
    if (m_layoutExpanded) {
        m_ownTitleHeight = false;
        assign(this, m_titleHeight, int(28 * s), &CardItem::titleHeightChanged);
        // A preview font given in points has no pixel size (-1), as the script read it.
        cardHeight = std::floor(m_titleHeight + 40 * s + 1.2 * m_layoutPreviewFont.pixelSize() * m_layoutDisplayNotePreviewLines);
        if (m_platform == QLatin1String("WIN"))
            cardHeight += 5 * s;
    } else {
        cardHeight = m_titleHeight;
    }
    if (cardHeight < 28 * s)
        cardHeight = 28 * s;
    m_ownHeight = false;
    setHeight(cardHeight);
}

void CardItem::setNodeStyle(const QVariant &style)
{
    const int nodeStyle = style.toInt();
    assign(this, m_nodeStyle, nodeStyle, &CardItem::nodeStyleChanged);
    if (nodeStyle == 0 || nodeStyle == 1) {
        m_ownRadius = false;
        m_ownBorderWidth = false;
        // The shape follows both values once.
        m_holdShape = true;
        assign(this, m_backgroundRadius, nodeStyle == 0 ? 3 : 0, &CardItem::backgroundRadiusChanged);
        assign(this, m_layoutBorderWidth, 0, &CardItem::layoutBorderWidthChanged);
        m_holdShape = false;
        if (m_shapePending)
            syncShape();
        assign(this, m_backgroundColor, QColor(nodeStyle == 0 ? Qt::white : Qt::transparent), &CardItem::backgroundColorChanged);
        if (m_bottomLine)
            m_bottomLine->setVisible(nodeStyle == 1);
    }
    loadBackgroundColor();
}

void CardItem::loadBackgroundColor()
{
    if (!isTaskCard()) {
        m_cardColor = m_specialColor;
    } else {
        const QColor *markers[] = { &m_backgroundColorCC1, &m_backgroundColorCC2, &m_backgroundColorCC3, &m_backgroundColorCC4,
                                    &m_backgroundColorCC5, &m_backgroundColorCC6, &m_backgroundColorCC7 };
        m_cardColor = m_itemBackgroundColor >= 1 && m_itemBackgroundColor <= 7 ? *markers[m_itemBackgroundColor - 1]
                                                                               : m_backgroundColor;
    }
    syncBackground();
}

void CardItem::setTitle(const QVariant &title)
{
    const QString text = title.toString();
    // The editor of the task title row, if made (the card's itemTitleInput, without the script
    // property read).
    auto *row = m_taskTitleLoader ? qobject_cast<CardTitleRow *>(readItem(m_taskTitleLoader).value<QObject *>()) : nullptr;
    if (QObject *input = row ? row->titleInput() : nullptr)
        input->setProperty("defaultText", text);
    assign(this, m__storedTitle, text, &CardItem::_storedTitleChanged);
    assign(this, m_itemTitle, text, &CardItem::itemTitleChanged);
}

void CardItem::cancelDrag()
{
    assign(this, m_inDragOperation, false, &CardItem::inDragOperationChanged);
}

void CardItem::dragOperationChanged()
{
    syncDropMarker();
    if (!m_dragFrame)
        return;
    if (m_inDragOperation) {
        m_dragFrame->setParentItem(parentItem());
        m_dragFrame->setPosition(position());
        m_dragFrame->setZ(100);
        m_dragFrame->setVisible(true);
        if (!m_dragLabel)
            m_dragLabel = makePart(QStringLiteral("ItemViewBasicDragLabel.qml"), {}, m_dragFrame);
        if (QObject *h = handler())
            QMetaObject::invokeMethod(h, "initMapDragSource", Q_ARG(QQuickItem *, this));
        if (!m_scrollTimer) {
            m_scrollTimer = new TreeRowScrollTimer(this);
            m_scrollTimer->setObjectName(QStringLiteral("dragScrollTimer"));
            connect(m_scrollTimer, &TreeRowScrollTimer::triggered, this, &CardItem::scrollTick);
        }
        m_scrollTimer->start();
    } else {
        if (m_scrollTimer)
            m_scrollTimer->stop();
        m_dragFrame->setVisible(false);
        dropPart(m_dragLabel);
        m_dragFrame->setZ(0);
        m_dragFrame->setParentItem(this);
        m_dragFrame->setPosition(QPointF(0, 0));
    }
}

// Lets the map scroll while the frame is near its edges.
void CardItem::scrollTick()
{
    if (!m_dragFrame)
        return;
    const QPointF at = m_dragFrame->mapToItem(parentItem(), QPointF(0, 0));
    if (QObject *h = handler())
        QMetaObject::invokeMethod(h, "dragScrollTrigger", Q_ARG(QQuickItem *, this), Q_ARG(int, int(at.x())),
                                  Q_ARG(int, int(at.y())), Q_ARG(QQuickItem *, m_dragFrame));
    m_dragFrame->update();
}

void CardItem::syncBackground()
{
    if (!m_complete)
        return;
    if (m_background)
        writeColor(m_background, m_cardColor);
    // The separator of an inbox, project or context header card vanishes in its colour.
    if (m_separator) {
        const bool header = m_itemType == QLatin1String("I") || m_itemType == QLatin1String("P")
            || m_itemType == QLatin1String("C");
        writeColor(m_separator, header ? m_cardColor : QColor(Qt::black));
    }
}

void CardItem::syncShape()
{
    if (!m_complete)
        return;
    m_shapePending = m_holdShape;
    if (m_holdShape)
        return;
    const qreal s = m_pixelScaleFactor;
    for (QQuickItem *rectangle : { m_background, m_dragFrame, m_selectionMarker })
        if (rectangle)
            writeRadius(rectangle, m_backgroundRadius);
    if (m_backgroundPen)
        writePenWidth(m_backgroundPen, m_isSelected ? 0 : m_layoutBorderWidth);
    if (m_dragFramePen)
        writePenWidth(m_dragFramePen, 2 * s);
    if (m_dropMarker) {
        writeRadius(m_dropMarker, m_backgroundRadius);
        m_dropMarker->setAntialiasing(m_backgroundRadius != 0);
    }
}

void CardItem::syncSelection()
{
    if (!m_complete || !m_selectionMarker)
        return;
    if (m_selectionPen)
        writePenWidth(m_selectionPen, m_isSelected ? 2 * m_pixelScaleFactor : 0);
    m_selectionMarker->setVisible(m_isSelected);
}

// Only the first segment of a card marks a drop on it; the dragged card never marks itself.
void CardItem::syncDropMarker()
{
    if (!m_complete || !m_dropMarker)
        return;
    if (m_dropMarkerPen) {
        writePenWidth(m_dropMarkerPen, m_showDragOverMarker ? 2 * m_pixelScaleFactor : 0);
        writePenColor(m_dropMarkerPen, m_showDragOverMarker ? QColor(QStringLiteral("#0354bd")) : QColor(Qt::transparent));
    }
    m_dropMarker->setVisible(m_showDragOverMarker && !m_inDragOperation && m_showDragOverMarkerInSegment == 0);
}

// Only task cards take the pointer; the frame follows a drag unless the touch style drags.
void CardItem::syncPointer()
{
    if (!m_complete)
        return;
    const bool task = isTaskCard();
    if (m_mouseArea) {
        m_mouseArea->setVisible(task);
        m_mouseArea->setEnabled(task);
    }
    if (m_pointerArea)
        m_pointerArea->setDragTarget(task && m_isDragable ? m_dragFrame : nullptr);
    if (m_menuArea) {
        m_menuArea->setVisible(task);
        m_menuArea->setEnabled(task);
    }
}

void CardItem::syncLoaders()
{
    if (!m_complete)
        return;
    if (m_headerTitleLoader)
        writeActive(m_headerTitleLoader, !isTaskCard());
    if (m_taskTitleLoader)
        writeActive(m_taskTitleLoader, isTaskCard());
    if (m_separator)
        m_separator->setVisible(m_layoutExpanded);
    if (m_contentLoader)
        writeActive(m_contentLoader, m_layoutExpanded);
}

// The background fills the card; the title row takes its top, the separator lies 2 units above
// the title row's bottom and the content fills what is below it. The marks lie on the card, the
// drop marker one unit outside it.
void CardItem::place()
{
    if (!m_complete)
        return;
    const qreal s = m_pixelScaleFactor;
    const qreal w = width(), h = height();
    for (QQuickItem *item : { m_background, m_selectionMarker }) {
        if (item) {
            item->setPosition(QPointF(0, 0));
            item->setSize(QSizeF(w, h));
        }
    }
    if (m_dragFrame)
        m_dragFrame->setSize(QSizeF(w, h));
    if (m_dropMarker) {
        m_dropMarker->setPosition(QPointF(-s, -s));
        m_dropMarker->setSize(QSizeF(w + 2 * s, h + 2 * s));
    }
    for (QQuickItem *item : { m_mouseArea, static_cast<QQuickItem *>(m_menuArea) }) {
        if (item) {
            item->setPosition(QPointF(0, 0));
            item->setSize(QSizeF(w, h));
        }
    }
    for (QQuickItem *loader : { m_headerTitleLoader, m_taskTitleLoader }) {
        if (loader) {
            loader->setPosition(QPointF(0, 0));
            loader->setSize(QSizeF(w, m_titleHeight));
        }
    }
    qreal contentTop = 0;
    if (m_separator) {
        const bool win = m_platform == QLatin1String("WIN");
        const qreal left = win ? 0 : 1, right = win ? 0 : 1 * s;
        m_separator->setPosition(QPointF(left, m_titleHeight - 2 * s));
        m_separator->setSize(QSizeF(w - left - right, 1 * s));
        contentTop = m_separator->y() + m_separator->height();
    }
    if (m_contentLoader) {
        m_contentLoader->setPosition(QPointF(0, contentTop));
        m_contentLoader->setSize(QSizeF(w, h - contentTop));
    }
    if (m_bottomLine) {
        m_bottomLine->setPosition(QPointF(0, h - 1));
        m_bottomLine->setSize(QSizeF(w, 1));
    }
    placeIndicator();
}

// Left of the card: beside its middle in style 0, over its top left corner otherwise.
void CardItem::placeIndicator()
{
    if (!m_complete || !m_indicator)
        return;
    const qreal s = m_pixelScaleFactor;
    const qreal size = 14 * s;
    const bool beside = m_layoutCollapsedIndicatorStyle == 0;
    const qreal rightMargin = beside ? 2 * s : -7 * s;
    m_indicator->setSize(QSizeF(size, size));
    m_indicator->setPosition(QPointF(-rightMargin - size, beside ? (height() - size) / 2 : -7 * s));
}

// Made while the card has children.
void CardItem::updateIndicator()
{
    if (!m_complete)
        return;
    if (m_itemHasChildren && !m_indicator) {
        auto *indicator = new CardExpandIndicator(this);
        m_indicator = indicator;
        indicator->sync();
        placeIndicator();
    } else if (!m_itemHasChildren && m_indicator) {
        dropPart(m_indicator);
    }
}

void CardItem::pointerPressed(const QPointF &point)
{
    if (QObject *h = handler())
        QMetaObject::invokeMethod(h, "initDropTargetMarker", Q_ARG(int, int(point.x())), Q_ARG(int, int(point.y())),
                                  Q_ARG(QQuickItem *, this));
}

// While the card is dragged, the controller marks where it would drop, in the map's coordinates.
void CardItem::pointerMoved(const QPointF &point)
{
    if (!m_inDragOperation)
        return;
    const QPointF at = mapToItem(parentItem(), point);
    if (QObject *h = handler())
        QMetaObject::invokeMethod(h, "updateMapDropTargetMarker", Q_ARG(int, int(at.x())), Q_ARG(int, int(at.y())),
                                  Q_ARG(QQuickItem *, this));
}

void CardItem::pointerReleased(const QPointF &point)
{
    QObject *h = handler();
    if (!h)
        return;
    QMetaObject::invokeMethod(h, "removeMapDropTargetMarker");
    if (m_inDragOperation)
        QMetaObject::invokeMethod(h, "dropNodeAt", Q_ARG(QQuickItem *, this), Q_ARG(int, int(point.x())),
                                  Q_ARG(int, int(point.y())));
}

void CardItem::pointerClicked(Qt::KeyboardModifiers modifiers)
{
    changeSelectionToMe(int(modifiers));
}

void CardItem::pointerDoubleClicked()
{
    QMetaObject::invokeMethod(this, "handleDoubleClickAction");
}


CardPicture::CardPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void CardPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
    // The few arrow files are checked once each.
    static QHash<QString, bool> readable;
    auto known = readable.constFind(m_path);
    if (known == readable.constEnd())
        known = readable.insert(m_path, QImageReader(m_path).canRead());
    m_status = source.isEmpty() ? Null : *known ? Ready : Error;
    update();
    emit sourceChanged();
}

// As an image stretched over its item: the file itself as the texture, filtered when scaled.
QSGNode *CardPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    if (m_status != Ready) {
        delete oldNode;
        return nullptr;
    }
    const QString path = m_path;
    return ControlPictures::imageNode(this, oldNode, QStringLiteral("image|") + path, [path] { return QImage(path); });
}

CardExpandIndicator::CardExpandIndicator(CardItem *card)
    : ClickableItem(Qt::LeftButton, card)
    , m_card(card)
    , m_image(new CardPicture(this))
{
    setObjectName(QStringLiteral("expandCollapseIndicator"));
    m_image->setObjectName(QStringLiteral("expandCollapseImage"));
    setFlag(ItemHasContents, true);
    // Only cards with children pay for following these.
    connect(card, &MapNodeItem::itemIsCollapsedChanged, this, &CardExpandIndicator::sync);
    connect(card, &MapNodeItem::hidpiChanged, this, &CardExpandIndicator::sync);
}

void CardExpandIndicator::sync()
{
    m_image->setSource(QUrl(QStringLiteral("qrc:/QMLUI/Map/pics/")
                            + (m_card->m_itemIsCollapsed ? QStringLiteral("TreeExpand14px") : QStringLiteral("TreeCollapse14px"))
                            + m_card->m_hidpi + QStringLiteral(".png")));
}

void CardExpandIndicator::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    m_image->setSize(newGeometry.size());
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// A grey rounded square, antialiased as a rectangle with a radius is.
QSGNode *CardExpandIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    const QSizeF size = this->size();
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QString key = QStringLiteral("expandCollapse|%1x%2|%3").arg(size.width()).arg(size.height()).arg(dpr);
    return ControlPictures::imageNode(this, oldNode, key, [size, dpr, this] {
        QImage image = ControlPictures::canvas(size, dpr);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(QStringLiteral("#707070")));
        p.drawRoundedRect(QRectF(QPointF(0, 0), size), radius(), radius());
        return image;
    });
}

// A double click is two clicks, as no double click is handled.
void CardExpandIndicator::click(const QPointF &point)
{
    Q_UNUSED(point)
    if (QObject *h = m_card->handler())
        QMetaObject::invokeMethod(h, m_card->m_itemIsCollapsed ? "expandItem" : "collapseItem",
                                  Q_ARG(QString, m_card->m_itemUID), Q_ARG(QString, m_card->m_itemProjectUID));
}

CardPointerArea::CardPointerArea(CardItem *card, QQuickItem *parent)
    : QQuickItem(parent)
    , m_card(card)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void CardPointerArea::mousePressEvent(QMouseEvent *event)
{
    m_moved = false;
    m_overThreshold = false;
    if (event->button() != Qt::LeftButton) {
        QQuickItem::mousePressEvent(event);
        return;
    }
    m_longPress = false;
    m_lastPos = event->localPos();
    m_modifiers = event->modifiers();
    setDragActive(false);
    m_hovered = true;
    m_startScene = event->windowPos();
    m_holdTimer.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
    setKeepMouseGrab(false);
    m_pressed = true;
    event->accept();
    // As a mouse area, no press is reported while a double click is in hand.
    if (!m_doubleClick)
        m_card->pointerPressed(m_lastPos);
}

void CardPointerArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QQuickItem::mouseMoveEvent(event);
        return;
    }
    // Whether the pointer is still on the area goes by the point before this one.
    m_hovered = contains(m_lastPos);
    m_lastPos = event->localPos();
    m_modifiers = event->modifiers();
    if (m_target)
        moveTarget(event->windowPos());
    m_card->pointerMoved(m_lastPos);
}

// The target follows the pointer from where it lay, in whatever item holds it meanwhile; the drag
// starts at the move after the one that passes the drag distance, from that point on.
void CardPointerArea::moveTarget(const QPointF &scenePos)
{
    QQuickItem *holder = m_target->parentItem();
    const auto fromScene = [&holder](const QPointF &point) { return holder ? holder->mapFromScene(point) : point; };
    if (!m_moved)
        m_targetStartScene = holder ? holder->mapToScene(m_target->position()) : m_target->position();
    const QPointF startLocal = fromScene(m_startScene);
    const QPointF currentLocal = fromScene(scenePos);
    if (keepMouseGrab() && m_overThreshold && !m_dragActive)
        setDragActive(true);
    if (!m_target)
        return;
    holder = m_target->parentItem();
    const QPointF startPos = fromScene(m_targetStartScene);
    const QPointF dragPos = startPos + currentLocal - startLocal;
    const QPointF targetPos = m_target->position();
    if (m_dragActive)
        m_target->setPosition(dragPos);
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    const bool overX = qAbs(dragPos.x() - startPos.x()) > distance;
    const bool overY = qAbs(dragPos.y() - startPos.y()) > distance;
    if (!m_overThreshold && ((targetPos.x() != dragPos.x() && overX) || (targetPos.y() != dragPos.y() && overY))) {
        m_overThreshold = true;
        m_startScene = scenePos;
    }
    if (!keepMouseGrab() && m_overThreshold)
        setKeepMouseGrab(true);
    m_moved = true;
}

void CardPointerArea::mouseReleaseEvent(QMouseEvent *event)
{
    m_overThreshold = false;
    if (!m_pressed || event->button() != Qt::LeftButton) {
        QQuickItem::mouseReleaseEvent(event);
        m_doubleClick = false;
        return;
    }
    m_lastPos = event->localPos();
    m_modifiers = event->modifiers();
    m_pressed = false;
    m_holdTimer.stop();
    const bool click = !m_dragActive && m_hovered && !m_longPress && !m_doubleClick;
    m_card->pointerReleased(m_lastPos);
    if (click)
        m_card->pointerClicked(m_modifiers);
    setDragActive(false);
    m_hovered = false;
    if (window() && window()->mouseGrabberItem() == this)
        ungrabMouse();
    setKeepMouseGrab(false);
    m_doubleClick = false;
}

void CardPointerArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QQuickItem::mouseDoubleClickEvent(event);
        return;
    }
    m_lastPos = event->localPos();
    m_modifiers = event->modifiers();
    m_doubleClick = true;
    event->accept();
    m_card->pointerDoubleClicked();
}

// Another item took the pointer: the drag ends without a drop.
void CardPointerArea::mouseUngrabEvent()
{
    m_doubleClick = false;
    m_overThreshold = false;
    setKeepMouseGrab(false);
    setDragActive(false);
    m_pressed = false;
    m_holdTimer.stop();
    m_hovered = false;
}

// A long press on the spot is no click.
void CardPointerArea::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_holdTimer.timerId())
        return QQuickItem::timerEvent(event);
    m_holdTimer.stop();
    if (m_pressed && !m_dragActive && m_hovered)
        m_longPress = true;
}

void CardPointerArea::setDragActive(bool active)
{
    if (active == m_dragActive)
        return;
    m_dragActive = active;
    m_card->setProperty("inDragOperation", active);
}
