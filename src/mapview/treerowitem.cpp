#include "treerowitem.h"

#include "xastartup.h"
#include "xatheme.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <QQmlEngine>

TreeRowItem::TreeRowItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &TreeRowItem::itemTypeChanged, this, &TreeRowItem::updateKind);
    connect(this, &TreeRowItem::itemUIDChanged, this, &TreeRowItem::updateKind);
    for (auto signal : { &TreeRowItem::itemProjectNameChanged, &TreeRowItem::itemReviewDTSChanged,
                         &TreeRowItem::itemStartDTSChanged, &TreeRowItem::itemEndDTSChanged })
        connect(this, signal, this, &TreeRowItem::updateInfoPills);
    connect(this, &TreeRowItem::pixelScaleFactorChanged, this, &TreeRowItem::applyScale);
    // The frame's colour depends on these too: a deleted task with marker 0 is still tinted.
    for (auto signal : { &TreeRowItem::itemBackgroundColorChanged, &TreeRowItem::itemDeletedChanged,
                         &TreeRowItem::itemTypeChanged, &TreeRowItem::itemUIDChanged })
        connect(this, signal, this, &TreeRowItem::loadBackgroundColor);
    for (auto signal : { &TreeRowItem::mobileDragStyleChanged, &TreeRowItem::kindChanged,
                         &TreeRowItem::itemIsReadOnlyChanged, &TreeRowItem::showDragOverMarkerChanged,
                         &TreeRowItem::isValidDropTargetChanged, &TreeRowItem::inDragOperationChanged,
                         &TreeRowItem::uiStyleChanged, &TreeRowItem::pixelScaleFactorChanged,
                         &TreeRowItem::accessoryButtonPartiallyVisibleChanged,
                         &TreeRowItem::accessoryButtonFullyVisibleChanged })
        connect(this, signal, this, &TreeRowItem::updateDerived);
    // Until the first colouring, the bar belongs to task rows.
    connect(this, &TreeRowItem::kindChanged, this, [this] {
        if (!m_markerSet)
            emit backgroundLoaded();
    });
    connect(this, &TreeRowItem::itemTitleChanged, this, [this] {
        if (m_titlePending)
            return;
        m_titlePending = true;
        QMetaObject::invokeMethod(this, &TreeRowItem::showTitle, Qt::QueuedConnection);
    });
    // To learn whether a press came while only the pictures of the controls showed.
    setFiltersChildMouseEvents(true);
    // A tapped row keeps its controls until the pointer leaves it or it is deselected.
    connect(this, &TreeRowItem::_hoveredChanged, this, [this] {
        if (!m__hovered)
            m_tapped = false;
        updateControlsLive();
    });
    connect(this, &TreeRowItem::isSelectedChanged, this, [this] {
        if (!m_isSelected)
            m_tapped = false;
        updateControlsLive();
    });
    connect(this, &TreeRowItem::mobileDragStyleChanged, this, &TreeRowItem::updateControlsLive);
    connect(this, &TreeRowItem::isEditingChanged, this, &TreeRowItem::updateControlsLive);
    // A size or title height from outside replaces the scaled default for good.
    connect(this, &QQuickItem::widthChanged, this, [this] {
        if (!m_applyingScale)
            m_ownWidth = false;
    });
    connect(this, &QQuickItem::heightChanged, this, [this] {
        if (!m_applyingScale)
            m_ownHeight = false;
    });
    connect(this, &TreeRowItem::titleHeightChanged, this, [this] {
        if (!m_applyingScale)
            m_ownTitleHeight = false;
    });
    // A title font from outside replaces the theme's for good.
    connect(this, &TreeRowItem::layoutFontChanged, this, [this] {
        if (!m_applyingScale)
            m_ownLayoutFont = false;
    });
}

// The row's context and platform are fixed for its life: read once here instead of by a binding
// in each of thousands of rows.
XATheme *TreeRowItem::themeFor(const QObject *item)
{
    XATheme *theme = nullptr;
    if (QQmlEngine *engine = qmlEngine(item))
        theme = engine->singletonInstance<XATheme *>(qmlTypeId("com.brindlewax.XATheme", 1, 0, "XATheme"));
    return theme ? theme : globalXATheme();
}

void TreeRowItem::classBegin()
{
    QQuickItem::classBegin();
    XATheme *theme = themeFor(this);
    m_os = theme ? theme->platformOS() : QString();
    m__globalFontRenderType = theme ? theme->uiFeatureRenderStyle() : 0;
    m_touchOS = m_os == QLatin1String("ios") || m_os == QLatin1String("android");
    m__globalPillActionEnabled = !m_touchOS;
    m_specialColor = QColor(m_os == QLatin1String("ios") ? QStringLiteral("#161616") : QStringLiteral("#393a39"));
    if (QQmlContext *context = qmlContext(this)) {
        m_platform = context->contextProperty(QStringLiteral("qtPlatformID")).toString();
        m_currentProjectType = context->contextProperty(QStringLiteral("qtCurrentProjectType")).toInt();
        m_layoutExpanded = context->contextProperty(QStringLiteral("qtLayoutExpanded")).toBool();
        m_layoutDisplayNotePreviewLines = context->contextProperty(QStringLiteral("qtLayoutDisplayNotePreviewLines")).toInt();
        m_itemUID = context->contextProperty(QStringLiteral("qtItemUID")).toString();
        m_itemType = context->contextProperty(QStringLiteral("qtItemType")).toString();
        bool mobile = false;
        if (QObject *handler = context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>())
            QMetaObject::invokeMethod(handler, "uiFeatureMobileDrag", Q_RETURN_ARG(bool, mobile));
        m_mobileDragStyle = mobile;
    }
    updateKind();
    applyScale();
    updateDerived();
    m_lastControlsLive = controlsLive();
}

void TreeRowItem::updateControlsLive()
{
    const bool live = controlsLive();
    if (live == m_lastControlsLive)
        return;
    m_lastControlsLive = live;
    emit controlsLiveChanged();
}

namespace {

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

// The topmost shown, enabled item under point (in root) with a plain clicked signal: a control.
QQuickItem *controlAt(QQuickItem *root, const QPointF &point)
{
    const auto children = root->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *child = *it;
        if (!child->isVisible() || !child->isEnabled())
            continue;
        const QPointF at = root->mapToItem(child, point);
        if (child->clip() && !child->contains(at))
            continue;
        if (QQuickItem *found = controlAt(child, at))
            return found;
    }
    if (root->contains(point) && root->metaObject()->indexOfSignal("clicked()") >= 0)
        return root;
    return nullptr;
}

} // namespace

// The press reaches the filter before the row's hover handler, which a press without a pointer
// over the row first (a touch) turns on, and which makes the controls then.
bool TreeRowItem::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        m_pressedOnPictures = !controlsLive();
    return QQuickItem::childMouseEventFilter(item, event);
}

bool TreeRowItem::clickPaintedControl(QQuickItem *item, const QPointF &point)
{
    if (!item || !m_pressedOnPictures || !isTaskRow())
        return false;
    m_pressedOnPictures = false;
    m_tapped = true;
    // The loader makes the controls while this signal is delivered.
    updateControlsLive();
    QQuickItem *loader = itemNamed(this, QStringLiteral("controlsLoader"));
    QQuickItem *controls = loader && !loader->childItems().isEmpty() ? loader->childItems().constFirst() : nullptr;
    if (!controls) {
        m_tapped = false;
        updateControlsLive();
        return false;
    }
    if (QQuickItem *control = controlAt(controls, item->mapToItem(controls, point)))
        return QMetaObject::invokeMethod(control, "clicked");
    // No control there: the row takes the click, and the pictures stay.
    m_tapped = false;
    updateControlsLive();
    return false;
}

void TreeRowItem::updateDerived()
{
    // An internal uid ("INTERNAL RECENTLY COMPLETED" among them) is never dragged.
    setProperty("itemIsDragable", !m_itemIsReadOnly && !hasInternalUID() && isTaskRow());
    setProperty("accessoryButtonVisible", m_accessoryButtonPartiallyVisible || m_accessoryButtonFullyVisible);
    const bool dragItem = dragItemShown(), handle = handleAllowed(), drop = dropMarkerShown();
    const int indicator = indicatorWidth();
    if (dragItem == m_lastDragItemShown && handle == m_lastHandleAllowed && drop == m_lastDropMarkerShown
        && indicator == m_lastIndicatorWidth)
        return;
    m_lastDragItemShown = dragItem;
    m_lastHandleAllowed = handle;
    m_lastDropMarkerShown = drop;
    m_lastIndicatorWidth = indicator;
    emit derivedChanged();
}

void TreeRowItem::showTitle()
{
    m_titlePending = false;
    if (m_shownTitle == m_itemTitle)
        return;
    m_shownTitle = m_itemTitle;
    emit shownTitleChanged();
}

void TreeRowItem::applyScale()
{
    const qreal s = m_pixelScaleFactor;
    const bool osx = m_os == QLatin1String("osx");
    m_applyingScale = true;
    setProperty("hidpi", s < 2 ? QString() : QStringLiteral("@2x"));
    setProperty("buttonFontSize", int((m_touchOS ? 15 : 12) * s));
    setProperty("layoutFontSize", int((m_os == QLatin1String("winrt") ? 25 : 13) * s));
    setProperty("layoutPickerButtonFontSize", int((osx ? 12 : 11) * s));
    setProperty("layoutTimeFontSize", int((osx ? 10 : 9) * s));
    setProperty("layoutDurationFontSize", int((osx ? 10 : 9) * s));
    setProperty("longPressInfoFontSize", int(17 * s));
    if (m_ownWidth)
        setWidth(300 * s);
    if (m_ownHeight)
        setHeight(40 * s);
    if (m_ownTitleHeight)
        setProperty("titleHeight", int(14 * s));
    if (m_ownLayoutFont) {
        if (XATheme *theme = themeFor(this))
            setProperty("layoutFont", theme->lightFont(m_layoutFontSize));
    }
    m_applyingScale = false;
}

void TreeRowItem::updateKind()
{
    const bool task = isTaskRow();
    const bool recent = isRecentlyCompleted();
    const bool internal = hasInternalUID();
    if (task == m_lastTaskRow && recent == m_lastRecentlyCompleted && internal == m_lastInternalUID)
        return;
    m_lastTaskRow = task;
    m_lastRecentlyCompleted = recent;
    m_lastInternalUID = internal;
    emit kindChanged();
}

void TreeRowItem::updateInfoPills()
{
    const bool shown = hasInfoPills();
    if (shown == m_lastInfoPills)
        return;
    m_lastInfoPills = shown;
    emit infoPillsChanged();
}

void TreeRowItem::setMapStyle(const QVariant &style)
{
    const int mapStyle = style.toInt();
    setProperty("mapStyle", mapStyle);
    if (mapStyle != 2)
        return;
    const qreal s = m_pixelScaleFactor;
    const qreal title = (m_touchOS ? 48 : 44) * s;
    setProperty("titleHeight", int(title));
    qreal rowHeight = title;
    if (m_layoutExpanded && !m_itemNotePreview.isEmpty()) {
        qreal pixelSize = m_layoutPreviewFont.pixelSize();
        if (pixelSize <= 0) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            pixelSize = m_layoutPreviewFont.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96) / 72;
        }
        rowHeight += pixelSize * 1.2 * m_layoutDisplayNotePreviewLines + 8 * s;
    }
    setHeight(rowHeight + platformHeightAdjust());
}

qreal TreeRowItem::platformHeightAdjust() const
{
    if (m_os == QLatin1String("windows"))
        return 5 * m_pixelScaleFactor;
    if (m_os == QLatin1String("winrt"))
        return 4 * m_pixelScaleFactor;
    return 0;
}

void TreeRowItem::setNodeStyle(const QVariant &style)
{
    const int nodeStyle = style.toInt();
    setProperty("nodeStyle", nodeStyle);
    if (nodeStyle >= 0 && nodeStyle <= 2) {
        setProperty("backgroundRadius", nodeStyle == 0 ? 3 : 0);
        setProperty("layoutBorderWidth", 0);
        setProperty("backgroundColor", QColor(nodeStyle == 1 ? Qt::transparent : Qt::white));
        if (m_bottomLineShown != (nodeStyle == 1)) {
            m_bottomLineShown = nodeStyle == 1;
            emit bottomLineShownChanged();
        }
    }
    loadBackgroundColor();
}

void TreeRowItem::setColorMarkerStyle(const QVariant &style)
{
    setProperty("colorMarkerStyle", style.toInt());
    loadBackgroundColor();
}

void TreeRowItem::setCollapsedIndicatorStyle(const QVariant &style)
{
    setProperty("layoutCollapsedIndicatorStyle", style.toInt());
}

void TreeRowItem::setTitle(const QVariant &title)
{
    setProperty("itemTitle", title.toString());
}

void TreeRowItem::setStatus(const QVariant &status)
{
    setProperty("itemStatus", status.toInt());
}

void TreeRowItem::setRunstatus(const QVariant &runstatus)
{
    setProperty("itemRunstatus", runstatus.toInt());
}

void TreeRowItem::enableEditMode()
{
    setProperty("isEditable", true);
}

void TreeRowItem::disableEditMode()
{
    setProperty("isEditable", false);
}

void TreeRowItem::disableDragMode()
{
    setProperty("isDragable", false);
}

void TreeRowItem::disableDropMode()
{
    setProperty("isValidDropTarget", false);
}

void TreeRowItem::select(const QVariant &multi)
{
    setProperty("isPartOfMultiselection", multi.toBool());
    setProperty("isSelected", true);
}

void TreeRowItem::setNodeLabelFont(const QVariant &nodefont)
{
    setProperty("layoutFont", nodefont);
}

void TreeRowItem::setNodePreviewFont(const QVariant &previewfont)
{
    setProperty("layoutPreviewFont", previewfont);
    setMapStyle(m_mapStyle);
}

void TreeRowItem::loadBackgroundColor()
{
    static const char *const bars[] = { "#ffff9c", "#ff2b36", "#ce9048", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff" };
    static const char *const tints[] = { "#f9f9de", "#f4bbbc", "#dccbb8", "#e0f6bd", "#c3dcf3", "#f4d9f2", "#e9d3f6" };
    const QColor frameBefore = m_frameColor;
    const QString indicatorBefore = m_frameIndicatorColor;
    const bool markerBefore = markerShown();
    const QColor markerColourBefore = m_markerColor;
    if (!isTaskRow()) {
        m_frameIndicatorColor = QStringLiteral("White");
        m_frameColor = isRecentlyCompleted() ? QColor(Qt::transparent) : m_specialColor;
        m_markerSet = true;
        m_markerShown = false;
    } else {
        m_frameIndicatorColor.clear();
        const int marker = m_itemBackgroundColor >= 1 && m_itemBackgroundColor <= 7 ? m_itemBackgroundColor : 0;
        if (m_colorMarkerStyle == 0) {
            m_markerSet = true;
            m_markerShown = false;
            m_frameColor = marker > 0 ? QColor(QLatin1String(tints[marker - 1])) : m_backgroundColor;
        } else if (m_colorMarkerStyle == 1) {
            m_frameColor = m_backgroundColor;
            m_markerSet = true;
            m_markerShown = marker > 0;
            if (marker > 0)
                m_markerColor = QColor(QLatin1String(bars[marker - 1]));
        }
    }
    if (m_itemDeleted) {
        m_frameIndicatorColor.clear();
        m_frameColor = QColor(QStringLiteral("#80ff0000"));
    }
    if (frameBefore != m_frameColor || indicatorBefore != m_frameIndicatorColor || markerBefore != markerShown()
        || markerColourBefore != m_markerColor)
        emit backgroundLoaded();
}
