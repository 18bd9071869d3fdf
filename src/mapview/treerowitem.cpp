/*
 * Keeps one row of the tree in step with its values: the frame, the colour bar, the selection
 * frame, the caret, the drag item and the parts made on demand. The constructor connects the row's
 * signals to handlers, classBegin computes the first derived values, and componentComplete finds
 * the child items by object name, makes the remaining parts and brings them all up to date. From
 * then on a changed value runs its handler, which calls an update function (compares a derived
 * state with the remembered one and signals a difference) or a sync or place function (writes to
 * the items). Many of these return at once until m_complete or m_marksMade is set, so values that
 * arrive while the row is being built are applied together in componentComplete. The remembered
 * m_last and m_shown values must be changed along with the state they mirror, or a later change
 * goes unnoticed.
 */
#include "treerowitem.h"

#include "globaldefaultfont.h"
#include "logcategories.h"
#include "mapnodecontext.h"
#include "quickparts.h"
#include "treerowpainter.h"
#include "treerowparts.h"
#include "xahelper.h"
#include "xaquickitemviewdrag.h"
#include "xatheme.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>

TreeRowItem::TreeRowItem(QQuickItem *parent)
    : MapNodeItem(parent)
{
    // Connected here, before QML assigns any property, so no change is missed. Handlers can
    // therefore run while there is no frame, painter or task line yet, and have to check for what
    // they use.
    follow();
    // To learn whether a press came while only the pictures of the controls showed.
    setFiltersChildMouseEvents(true);

    // The handler is asked for at each trigger and not kept, so a row without one simply scrolls
    // nothing.
    m_scrollTimer = new TreeRowScrollTimer(this, [this] {
        if (QObject *h = handler())
            QMetaObject::invokeMethod(h, "dragScrollTreeTrigger");
    });
    m_scrollTimer->setObjectName(QStringLiteral("dragScrollTimer"));
}

// The row, its marks, the task line's painter and the task line follow the row's values through
// one connection per signal, which does in turn what each of them does on it; rows by the
// thousand would otherwise pay for a connection, and its allocations, per signal and follower.
// The marks follow once made, the painter and the task line while they are there.
void TreeRowItem::follow()
{
    using Row = TreeRowItem;
    // Each signal goes in as the class that declares it has it: its connection looks it up
    // there, not through the row's own signals first.
    const auto on = [this](auto signal, void (*handle)(Row *)) {
        // The handler is a plain function pointer, so the lambdas passed in cannot capture
        // anything and get the row as their argument. With the row as context the connection ends
        // with it.
        connect(this, signal, this, [this, handle] { handle(this); });
    };
    const auto onEach = [&on](void (*handle)(Row *), auto... sources) { (on(sources, handle), ...); };

    // The kind of row, and the frame's colour, which depends on these too: a deleted task with
    // marker 0 is still tinted.
    on(&Row::itemTypeChanged, [](Row *r) {
        // updateKind emits kindChanged within the call, so the derived values and parts already
        // fit the new kind when the colour is chosen. The colour is loaded even when the kind
        // stays the same.
        r->updateKind();
        r->loadBackgroundColor();
    });
    on(&Row::itemUIDChanged, [](Row *r) {
        r->updateKind();
        r->loadBackgroundColor();
    });
    // updateInfoPills signals only when the row starts or stops having pills. The painter is laid
    // out again every time, since a new project name or date can change a pill while the row still
    // has some.
    const auto infoPills = [](Row *r) {
        r->updateInfoPills();
        if (TreeRowPainter *p = r->m_painter.data())
            p->relayoutPills();
    };
    onEach(infoPills, &Row::itemProjectNameChanged, &Row::itemReviewDTSChanged, &Row::itemStartDTSChanged,
           &Row::itemEndDTSChanged);
    // applyScale comes first, as the rest is laid out from the sizes it sets. placeMarks is called
    // although a new size calls it too: a row that does not use its own width and height keeps its
    // size here, yet the offsets of its marks scale.
    on(&Row::pixelScaleFactorChanged, [](Row *r) {
        r->applyScale();
        r->updateDerived();
        if (r->m_marksMade) {
            r->syncShape();
            r->placeMarks();
        }
        if (TreeRowPainter *p = r->m_painter.data())
            p->relayout();
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->rescale();
    });
    on(&Row::itemBackgroundColorChanged, [](Row *r) { r->loadBackgroundColor(); });
    on(&Row::itemDeletedChanged, [](Row *r) {
        r->loadBackgroundColor();
        if (r->m_marksMade)
            r->syncFade();
    });
    on(&Row::mobileDragStyleChanged, [](Row *r) {
        r->updateDerived();
        r->updateControlsLive();
        r->updateParts();
    });
    on(&Row::kindChanged, [](Row *r) {
        r->updateDerived();
        // Until the first colouring, the bar belongs to task rows.
        if (!r->m_markerSet)
            emit r->backgroundLoaded();
        r->updateParts();
        if (r->m_marksMade) {
            r->syncKind();
            r->syncSelectionShown();
        }
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->showTitleArea();
    });
    const auto derived = [](Row *r) { r->updateDerived(); };
    onEach(derived, &Row::itemIsReadOnlyChanged, &Row::showDragOverMarkerChanged,
           &Row::isValidDropTargetChanged, &Row::uiStyleChanged, &Row::accessoryButtonPartiallyVisibleChanged,
           &Row::accessoryButtonFullyVisibleChanged);
    on(&Row::inDragOperationChanged, [](Row *r) {
        r->updateDerived();
        r->updateParts();
    });
    // Several title changes before the event loop runs again lead to one showTitle, which reads
    // the latest title: three changes in a row queue one call. The drag item's label does not wait
    // for it.
    on(&Row::itemTitleChanged, [](Row *r) {
        if (!r->m_titlePending) {
            r->m_titlePending = true;
            QMetaObject::invokeMethod(r, &Row::showTitle, Qt::QueuedConnection);
        }
        r->syncDragItem();
    });
    // A tapped row keeps its controls until the pointer leaves it or it is deselected.
    on(&Row::_hoveredChanged, [](Row *r) {
        // Cleared before updateControlsLive, so that the state it computes no longer counts the
        // tap.
        if (!r->m__hovered)
            r->m_tapped = false;
        r->updateControlsLive();
    });
    on(&Row::isSelectedChanged, [](Row *r) {
        if (!r->m_isSelected)
            r->m_tapped = false;
        r->updateControlsLive();
        if (r->m_marksMade)
            r->syncShape();
    });
    on(&Row::isEditingChanged, [](Row *r) { r->updateControlsLive(); });
    const auto parts = [](Row *r) { r->updateParts(); };
    onEach(parts, &Row::inLongPressOperationChanged, &Row::_dragHandleShownChanged,
           &Row::itemHasChildrenChanged);
    on(&Row::derivedChanged, [](Row *r) {
        r->updateParts();
        r->syncDragItem();
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->place();
    });
    const auto dragItem = [](Row *r) { r->syncDragItem(); };
    onEach(dragItem, &Row::isPartOfMultiselectionChanged, &Row::isDragableChanged,
           &Row::itemIsDragableChanged);
    on(&Row::accessoryButtonVisibleChanged, [](Row *r) {
        r->syncDragItem();
        if (r->m_marksMade)
            r->syncSelectionShown();
    });

    // The frame and its marks.
    on(&Row::backgroundLoaded, [](Row *r) {
        if (r->m_marksMade)
            r->syncColours();
    });
    const auto shape = [](Row *r) {
        if (r->m_marksMade)
            r->syncShape();
    };
    onEach(shape, &Row::backgroundRadiusChanged, &Row::layoutBorderWidthChanged,
           &Row::selectionColorChanged);
    on(&Row::itemCompletedChanged, [](Row *r) {
        if (r->m_marksMade)
            r->syncFade();
        if (TreeRowPainter *p = r->m_painter.data())
            p->repaint();
    });
    // Changes that come before makeMarks are skipped here and caught up with at its end. The line
    // is placed before it is made visible, so it does not appear with an old position or size.
    on(&Row::bottomLineShownChanged, [](Row *r) {
        if (!r->m_marksMade || !r->m_bottomLine)
            return;
        r->followBottomLine();
        r->placeBottomLine();
        r->m_bottomLine->setVisible(r->m_bottomLineShown);
    });

    // What moves the tags, the pills and the title edge between them, and what only changes the
    // picture.
    const auto tags = [](Row *r) {
        if (TreeRowPainter *p = r->m_painter.data())
            p->relayoutTags();
    };
    onEach(tags, &Row::itemAttachmentCountChanged, &Row::itemProgressChanged, &Row::itemDurationChanged,
           &Row::itemHasNoteChanged, &Row::itemAIDTypeChanged, &Row::itemProjectTypeChanged);
    on(&Row::contextPillCountChanged, [](Row *r) {
        if (TreeRowPainter *p = r->m_painter.data())
            p->relayoutPills();
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->place();
    });
    const auto picture = [](Row *r) {
        if (TreeRowPainter *p = r->m_painter.data())
            p->repaint();
    };
    onEach(picture, &Row::itemPriorityChanged, &Row::itemIsFlaggedChanged, &Row::itemCompletedDTSChanged,
           &Row::itemRepeatReviewDTSChanged, &Row::itemRepeatReviewIconChanged,
           &Row::itemReviewDTSIsOverdueChanged, &Row::itemStartDTSIsOverdueChanged,
           &Row::itemEndDTSIsOverdueChanged);

    // The task line's parts.
    const auto place = [](Row *r) {
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->place();
    };
    onEach(place, &Row::isFlatModelChanged, &QQuickItem::heightChanged);
    on(&Row::titleHeightChanged, [](Row *r) {
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->place();
        if (TreeRowCaret *caret = r->m_expandCollapse)
            caret->place();
    });
    on(&Row::layoutExpandedChanged, [](Row *r) {
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->place();
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->updateContent();
    });
    on(&Row::shownTitleChanged, [](Row *r) {
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->showTitle();
    });
    on(&Row::layoutFontChanged, [](Row *r) {
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->showFont();
    });
    on(&Row::_globalFontRenderTypeChanged, [](Row *r) {
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->showRenderType();
    });
    // Runs within the emit, which clickPaintedControl relies on: it looks for the controls right
    // after updateControlsLive.
    on(&Row::controlsLiveChanged, [](Row *r) {
        if (TreeRowTaskLine *t = r->m_taskLine.data())
            t->updateControls();
    });
}

// Runs before QML assigns the row's properties, so the derived values start from the defaults and
// each later assignment is compared with them.
void TreeRowItem::classBegin()
{
    MapNodeItem::classBegin();
    m__globalPillActionEnabled = !m_touchOS;
    // The shared context object gives the project type directly. Only without one is the context
    // property looked up by name, where a missing property reads as 0.
    if (const MapNodeContext *names = MapNodeContext::of(qmlContext(this)))
        m_currentProjectType = names->currentProjectType();
    else if (QQmlContext *context = qmlContext(this))
        m_currentProjectType = context->contextProperty(QStringLiteral("qtCurrentProjectType")).toInt();
    updateKind();
    applyScale();
    updateDerived();
    // Taken over without a signal: the first updateControlsLive then reports a real change only.
    m_lastControlsLive = controlsLive();
}

namespace {

// One writer per part: each remembers the property of its part's type, shared by every row.
QuickParts::PropertyWriter writeLoaderActive { "active" };
QuickParts::PropertyWriter writeFrameColor { "color" };
QuickParts::PropertyWriter writeFrameIndicator { "indicatorColor" };
QuickParts::PropertyWriter writeFrameRadius { "radius" };
QuickParts::PropertyWriter writeMarkerColor { "color" };
QuickParts::PropertyWriter writeSelectionRadius { "radius" };
// The pen writers serve both the frame's and the selection frame's pen, which works because both
// are of the same type. Radius and colour have a writer per item, as a writer must not be given
// targets of different types.
QuickParts::PropertyWriter writePenWidth { "width" };
QuickParts::PropertyWriter writePenColor { "color" };
QuickParts::PropertyWriter writeHandlerEnabled { "enabled" };
QuickParts::PropertyReader readFramePen { "border" };
QuickParts::PropertyReader readSelectionPen { "border" };

// Writes value to target's property when it differs from what was written last, or when all
// are to be written; remembers it either way.
template <typename T>
void writeChanged(QuickParts::PropertyWriter &write, QObject *target, T &last, const T &value, bool all)
{
    if (target && (all || last != value))
        write(target, QVariant::fromValue(value));
    last = value;
}

using QuickParts::fill;

} // namespace

void TreeRowItem::componentComplete()
{
    MapNodeItem::componentComplete();
    // Items are matched by object name, so renaming one in the QML detaches it here. One that is
    // not found stays null, and the code that uses it checks for that.
    const auto children = childItems();
    for (QQuickItem *child : children) {
        const QString name = child->objectName();
        if (name == QLatin1String("widgetFrame"))
            m_frame = child;
        else if (name == QLatin1String("itemColorMarker"))
            m_colorMarker = child;
        else if (name == QLatin1String("selectionMarker"))
            m_selectionMarker = child;
    }
    m_rowHover = findChild<QObject *>(QStringLiteral("rowHover"), Qt::FindDirectChildrenOnly);
    if (m_rowHover) {
        // Found once: each row has a hover handler of its own.
        static ItemSignal hoveredChanged { "hoveredChanged()" };
        // Looked up once for all rows. rowHoverChanged must stay a slot with exactly this
        // signature, as indexOfSlot gives -1 for one it does not find.
        static const int slot = staticMetaObject.indexOfSlot("rowHoverChanged()");
        QMetaObject::connect(m_rowHover, hoveredChanged.of(m_rowHover).methodIndex(), this, slot);
    }
    // The marks come before the frame parts, and both before m_complete, which opens the sync and
    // place functions. syncKind then lets a loader make its item, and updateParts runs last
    // because the touch gesture is handed that item.
    makeMarks();
    makeFrameParts();
    m_complete = true;
    syncKind();
    syncColours();
    syncShape();
    syncFade();
    syncSelectionShown();
    placeMarks();
    updateParts();
}

void TreeRowItem::makeMarks()
{
    if (m_frame) {
        fill(m_frame, this);
        // The border is an object of its own that belongs to the rectangle. Holding on to it lets
        // syncShape write the pen's width and colour without reading the property again.
        m_framePen = readFramePen(m_frame).value<QObject *>();
        m_taskLineLoader = m_frame->findChild<QObject *>(QStringLiteral("taskLineLoader"), Qt::FindDirectChildrenOnly);
        m_projectHeaderLoader = m_frame->findChild<QObject *>(QStringLiteral("projectHeaderLoader"), Qt::FindDirectChildrenOnly);
        // A loader that was not found is null, for which qobject_cast gives null too, so it is
        // passed over.
        for (QObject *loader : { m_taskLineLoader, m_projectHeaderLoader }) {
            if (auto *item = qobject_cast<QQuickItem *>(loader))
                fill(item, m_frame);
        }
        m_bottomLine = m_frame->findChild<QQuickItem *>(QStringLiteral("bottomLine"), Qt::FindDirectChildrenOnly);
        // followBottomLine checks for a missing line itself; placeBottomLine does not, so its
        // callers must.
        followBottomLine();
        if (m_bottomLine)
            placeBottomLine();
    }
    if (m_selectionMarker)
        m_selectionPen = readSelectionPen(m_selectionMarker).value<QObject *>();
    // From here the row's connections (follow()) keep the frame and the marks in step.
    m_marksMade = true;
    // The bottomLineShownChanged handler does nothing before m_marksMade, so a value set earlier
    // takes effect here.
    if (m_bottomLine)
        m_bottomLine->setVisible(m_bottomLineShown);
}

// A task row loads the task line, any other the project header.
void TreeRowItem::syncKind()
{
    // The two loaders are given opposite states. Switching one off discards its item, which is why
    // the handlers in follow() test m_taskLine each time they use it.
    if (m_taskLineLoader)
        writeLoaderActive(m_taskLineLoader, isTaskRow());
    if (m_projectHeaderLoader)
        writeLoaderActive(m_projectHeaderLoader, !isTaskRow());
}

void TreeRowItem::syncColours()
{
    Shown &shown = m_shown;
    // On the first pass the remembered values are mere defaults that no item has received, so
    // everything is written whether or not it seems to differ.
    const bool all = !shown.colours;
    shown.colours = true;
    writeChanged(writeFrameColor, m_frame, shown.frameColour, m_frameColor, all);
    writeChanged(writeFrameIndicator, m_frame, shown.indicator, m_frameIndicatorColor, all);
    writeChanged(writeMarkerColor, m_colorMarker, shown.markerColour, m_markerColor, all);
    if (m_colorMarker) {
        // The bar's visibility is compared on its own: a marker can come or go while the colours
        // stay the same. A bar that appears is placed now, as size changes passed it over while it
        // was hidden.
        const bool barShown = markerShown();
        if (all || shown.bar != barShown) {
            m_colorMarker->setVisible(barShown);
            // A hidden bar is not kept in place.
            if (barShown)
                placeBar();
        }
        shown.bar = barShown;
    }
    if (m_expandCollapse)
        m_expandCollapse->showImage();
}

void TreeRowItem::syncShape()
{
    if (!m_complete)
        return;
    // While the shape is held this only notes that a pass is due, and setNodeStyle makes it after
    // both values are set. A pass that is not held clears the note.
    m_shapePending = m_holdShape;
    if (m_holdShape)
        return;
    // Only what changed is written: each write makes the rectangle update its geometry.
    Shown &shown = m_shown;
    const bool all = !shown.shape;
    shown.shape = true;
    if (all || shown.radius != m_backgroundRadius) {
        shown.radius = m_backgroundRadius;
        if (m_frame) {
            writeFrameRadius(m_frame, m_backgroundRadius);
            // Only rounded corners need smoothing; straight edges are drawn without it.
            m_frame->setAntialiasing(m_backgroundRadius != 0);
        }
        if (m_selectionMarker)
            writeSelectionRadius(m_selectionMarker, m_backgroundRadius);
    }
    writeChanged(writePenWidth, m_framePen, shown.border, m_layoutBorderWidth, all);
    // A selected row gets a frame of 2 scaled pixels, so 4 at a scale factor of 2; any other takes
    // over the row's border width. The item itself is not hidden for an unselected row, its pen
    // just turns transparent.
    writeChanged(writePenWidth, m_selectionPen, shown.selectionWidth,
                 m_isSelected ? 2 * m_pixelScaleFactor : qreal(m_layoutBorderWidth), all);
    writeChanged(writePenColor, m_selectionPen, shown.selectionColour,
                 m_isSelected ? m_selectionColor : QColor(Qt::transparent), all);
}

// A completed or deleted entry shows faded.
void TreeRowItem::syncFade()
{
    if (m_complete && m_frame)
        m_frame->setOpacity(m_itemCompleted || m_itemDeleted ? 0.82 : 1.0);
}

void TreeRowItem::syncSelectionShown()
{
    // Depends on the kind of row and on the accessory button, so the handlers of both call this.
    if (m_complete && m_selectionMarker)
        m_selectionMarker->setVisible(!isRecentlyCompleted() && !m_accessoryButtonVisible);
}

void TreeRowItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    MapNodeItem::geometryChanged(newGeometry, oldGeometry);
    // A mere move needs nothing here, since the marks are child items and travel with the row.
    if (m_complete && newGeometry.size() != oldGeometry.size())
        placeMarks();
    if (m_expandCollapse && newGeometry.width() != oldGeometry.width())
        m_expandCollapse->place();
    // A row moved by a fraction of a pixel puts its controls on other pixels.
    if (m_painter && newGeometry.topLeft() != oldGeometry.topLeft())
        m_painter->update();
}

// The colour bar 3 in from the top left, the selection frame 1 outside the row.
void TreeRowItem::placeMarks()
{
    if (!m_complete)
        return;
    // With a scale factor of 2, a row of 600 by 80 gets its selection frame at (-2, -2) with a
    // size of 604 by 84, and its bar at (6, 6) with 6 by 68.
    const qreal s = m_pixelScaleFactor;
    if (markerShown())
        placeBar();
    if (m_selectionMarker) {
        m_selectionMarker->setPosition(QPointF(-s, -s));
        m_selectionMarker->setSize(QSizeF(width() + 2 * s, height() + 2 * s));
    }
}

void TreeRowItem::placeBar()
{
    // Reached from syncColours as well as from placeMarks, and a row may have no bar item, so both
    // conditions are checked here again.
    if (!m_complete || !m_colorMarker)
        return;
    const qreal s = m_pixelScaleFactor;
    m_colorMarker->setPosition(QPointF(3 * s, 3 * s));
    m_colorMarker->setSize(QSizeF(3 * s, height() - 6 * s));
}

// The line follows the frame's size from the first time it shows: most rows never show it.
void TreeRowItem::followBottomLine()
{
    // The flag makes this a one-time step. Connecting again each time the line is shown would
    // place it several times for one change of size. The connections stay when the line is hidden,
    // and placeBottomLine then returns at once.
    if (m_bottomLineFollowed || !m_bottomLine || !m_bottomLineShown)
        return;
    m_bottomLineFollowed = true;
    connect(m_frame, &QQuickItem::widthChanged, this, &TreeRowItem::placeBottomLine);
    connect(m_frame, &QQuickItem::heightChanged, this, &TreeRowItem::placeBottomLine);
}

// The caller makes sure that the line and the frame exist; only the shown state is checked here.
void TreeRowItem::placeBottomLine()
{
    // Placed while shown only, and when it shows.
    if (!m_bottomLineShown)
        return;
    // One pixel high at any scale factor, unlike the marks, and inside the frame's lower edge.
    m_bottomLine->setPosition(QPointF(0, m_frame->height() - 1));
    m_bottomLine->setSize(QSizeF(m_frame->width(), 1));
}

void TreeRowItem::makeFrameParts()
{
    if (!m_frame)
        return;
    // Taken before the new items join the frame, so it is the lowest item of the frame's own
    // content, or null for an empty frame.
    QQuickItem *first = m_frame->childItems().value(0);
    // Clicks, double clicks and the platform drag of a task row. A read-only task row keeps it
    // for its clicks and only starts no drag from it.
    m_dragItem = new XAQuickItemViewDrag(m_frame);
    m_dragItem->setObjectName(QStringLiteral("xaQuickItemViewDrag"));
    fill(m_dragItem, m_frame);
    m_menuArea = new TreeRowMenuArea(m_frame);
    m_menuArea->setObjectName(QStringLiteral("itemRightMouseArea"));
    fill(m_menuArea, m_frame);
    if (first) {
        // Each is put directly below the first item in turn, which gives the order drag item, menu
        // area, content from bottom to top. The frame's content thus gets a press first, and the
        // drag item only what the others let through.
        m_dragItem->stackBefore(first);
        m_menuArea->stackBefore(first);
    }
    connect(m_menuArea, &TreeRowMenuArea::clicked, this, &TreeRowItem::openContextMenu);
    connect(m_dragItem, &XAQuickItemViewDrag::clicked, this, [this](int modifiers) {
        // Without a pointer over the row first (a touch screen), a press on a control's picture
        // reaches this: the control takes the click.
        if (clickPaintedControl(m_dragItem, m_dragItem->lastPressPosition()))
            return;
        // The row is selected before the inspector may open, so that it opens on this row. Without
        // a handler, or if the call fails, autoshow stays false and the click only selects.
        changeSelectionToMe(modifiers);
        QObject *h = handler();
        bool autoshow = false;
        if (h && QMetaObject::invokeMethod(h, "autoshowTaskInspector", Q_RETURN_ARG(bool, autoshow)) && autoshow)
            QMetaObject::invokeMethod(h, "showTaskInspector");
    });
    connect(m_dragItem, &XAQuickItemViewDrag::doubleClicked, this,
            [this] { QMetaObject::invokeMethod(this, "handleDoubleClickAction"); });
    // Composed only when a drag asks for it, so rows that are not dragged pay nothing, and the
    // data has the values of that moment. It must be set before this handler returns.
    connect(m_dragItem, &XAQuickItemViewDrag::needsMimeDataForDrag, this, [this] {
        m_dragItem->setMimeData(composeDragMimeData());
        m_dragItem->setKeys(composeDragKeys());
    });
    // A row that is not draggable neither scrolls the tree nor enters the drag state. dragFinished
    // has no such check: it stops the timer and clears the flag however the drag began.
    connect(m_dragItem, &XAQuickItemViewDrag::dragStarted, this, [this] {
        if (!m_isDragable)
            return;
        m_scrollTimer->start();
        assign(this, m_inDragOperation, true, &TreeRowItem::inDragOperationChanged);
    });
    connect(m_dragItem, &XAQuickItemViewDrag::dragFinished, this, [this](int dropAction) {
        // The row's own state is settled before the handler reloads, since a reload can change or
        // remove this row.
        m_scrollTimer->stop();
        assign(this, m_inDragOperation, false, &TreeRowItem::inDragOperationChanged);
        // Whoever took the task with a move changed the list, whether or not this row takes
        // drops itself.
        if (dropAction == Qt::MoveAction) {
            if (QObject *h = handler())
                QMetaObject::invokeMethod(h, "reloadAfterDrag");
        }
    });
    syncDragItem();
}

// Called for every value it passes on and once when the item has been made; calls before that
// return at once. It writes all values each time instead of tracking which one changed.
void TreeRowItem::syncDragItem()
{
    if (!m_dragItem)
        return;
    m_dragItem->setVisible(dragItemShown());
    m_dragItem->setLabel(XAHelper::shownText(m_itemTitle));
    m_dragItem->setMultiSelection(m_isPartOfMultiselection);
    // A drag needs both flags, and m_itemIsDragable is derived in updateDerived. With either one
    // off the item stays in place for clicks.
    m_dragItem->setDragEnabled(m_isDragable && m_itemIsDragable);
    m_dragItem->setInSwipeAction(m_accessoryButtonVisible);
}

QVariantMap TreeRowItem::composeDragMimeData()
{
    // In a multiselection the handler answers for all selected rows, so this row's own uid is not
    // added. Without a handler the map stays empty.
    QVariantMap data;
    if (m_isPartOfMultiselection) {
        if (QObject *h = handler())
            QMetaObject::invokeMethod(h, "multiSelectionDragData", Q_RETURN_ARG(QVariantMap, data));
        return data;
    }
    data.insert(QStringLiteral("quillcrest/aiitems_id"), m_itemUID);
    data.insert(QStringLiteral("quillcrest/drag/source/aiprojects_uid"), m_itemProjectUID);
    data.insert(QStringLiteral("quillcrest/drag/source/type"), m_currentProjectType);
    return data;
}

// Must name the same keys as composeDragMimeData inserts, so the two change together. Both leave a
// multiselection to the handler.
QStringList TreeRowItem::composeDragKeys()
{
    QStringList keys;
    if (m_isPartOfMultiselection) {
        if (QObject *h = handler())
            QMetaObject::invokeMethod(h, "multiSelectionDragKeys", Q_RETURN_ARG(QStringList, keys));
        return keys;
    }
    return { QStringLiteral("quillcrest/aiitems_id"), QStringLiteral("quillcrest/drag/source/aiprojects_uid"),
             QStringLiteral("quillcrest/drag/source/type") };
}

// Hovering a draggable row shows its drag handle; the handle keeps itself while pointed at.
void TreeRowItem::rowHoverChanged()
{
    const bool hovered = m_rowHover->property("hovered").toBool();
    assign(this, m__hovered, hovered, &TreeRowItem::_hoveredChanged);
    // The signal runs updateParts, which can make the overlay within this call. On leaving, the
    // overlay is asked whether its handle is in use, and the handle is hidden only if it is not.
    if (hovered)
        assign(this, m__dragHandleShown, true, &TreeRowItem::_dragHandleShownChanged);
    else if (!(m_overlay && m_overlay->property("dragHandleActive").toBool()))
        assign(this, m__dragHandleShown, false, &TreeRowItem::_dragHandleShownChanged);
}

void TreeRowItem::taskLineChanged()
{
    // Called when the loader's item changes and once when the gesture is made. After the loader
    // was switched off the gesture gets null and keeps no pointer to the old task line.
    if (m_touchDrag && m_taskLineLoader)
        m_touchDrag->setProperty("taskLine", m_taskLineLoader->property("item"));
}

void TreeRowItem::updateParts()
{
    if (!m_complete)
        return;
    // Rows that show no task, and rows in mobile style, do not react to hovering. The first call
    // writes the value in any case, as the remembered one was never given to the handler.
    writeChanged(writeHandlerEnabled, m_rowHover, m_shown.hover, !m_mobileDragStyle && isTaskRow(), !m_shown.parts);
    m_shown.parts = true;
    if (m_menuArea) {
        m_menuArea->setVisible(!m_mobileDragStyle);
        m_menuArea->setEnabled(!m_mobileDragStyle);
    }
    bool changed = false;
    // m_touchDrag tells for all three touch parts whether they are there. It is made last because
    // it is given the swipe buttons.
    if (m_mobileDragStyle && !m_touchDrag) {
        // Under the frame; the strips between the colour bar and the selection frame; the
        // gesture above the selection frame.
        const QVariant frame = QVariant::fromValue(m_frame);
        if ((m_swipeButtons = makePart(QStringLiteral("ItemViewTreeSwipeButtons.qml"), { { "frame", frame } }))) {
            if (m_frame)
                m_swipeButtons->stackBefore(m_frame);
        }
        if ((m_quickPickers = makePart(QStringLiteral("ItemViewTreeTouchPickers.qml")))) {
            if (m_colorMarker)
                m_quickPickers->stackAfter(m_colorMarker);
        }
        if ((m_touchDrag = makePart(QStringLiteral("ItemViewTreeTouchDrag.qml"),
                                    { { "frame", frame },
                                      { "scrollTimer", QVariant::fromValue<QObject *>(m_scrollTimer) },
                                      { "swipeButtons", QVariant::fromValue(m_swipeButtons.data()) } }))) {
            if (m_selectionMarker)
                m_touchDrag->stackAfter(m_selectionMarker);
            // The connection outlives the gesture, which can be dropped and made again, so
            // UniqueConnection keeps it from piling up. That flag needs a connection to a slot and
            // does not work with a lambda.
            if (m_taskLineLoader)
                connect(m_taskLineLoader, SIGNAL(itemChanged()), this, SLOT(taskLineChanged()), Qt::UniqueConnection);
            // The loader may have made its item already, in which case no signal will come for it.
            taskLineChanged();
        }
        changed = true;
    } else if (!m_mobileDragStyle && m_touchDrag) {
        // The gesture goes first, as it was handed the swipe buttons.
        dropPart(m_touchDrag);
        dropPart(m_quickPickers);
        dropPart(m_swipeButtons);
        changed = true;
    }
    const bool expand = m_itemHasChildren && !isRecentlyCompleted();
    if (expand && !m_expandCollapse) {
        // A later child lies on top, so a caret made after the overlay has to be put below it. An
        // overlay made after the caret ends up above it by itself.
        m_expandCollapse = new TreeRowCaret(this, m_frame);
        if (m_overlay)
            m_expandCollapse->stackBefore(m_overlay);
    } else if (!expand && m_expandCollapse) {
        // The member is cleared before the caret is dropped, so that nothing that runs meanwhile
        // reaches the old caret through it.
        QPointer<QQuickItem> caret = m_expandCollapse.data();
        m_expandCollapse = nullptr;
        dropPart(caret);
    }
    const bool overlay = overlayWanted();
    if (overlay && !m_overlay) {
        m_overlay = makePart(QStringLiteral("ItemViewTreeOverlay.qml"), { { "frame", QVariant::fromValue(m_frame) } });
        changed = true;
    } else if (!overlay && m_overlay) {
        dropPart(m_overlay);
        changed = true;
    }
    // Sent once, even if both the touch parts and the overlay changed. A caret that came or went
    // does not count.
    if (changed)
        emit partsChanged();
}

void TreeRowItem::updateControlsLive()
{
    const bool live = controlsLive();
    if (live == m_lastControlsLive)
        return;
    // Remembered before the signal, so a call made from one of its handlers finds nothing new and
    // stops there.
    m_lastControlsLive = live;
    emit controlsLiveChanged();
}

namespace {

// Searches the items below root depth first along childItems and returns the first match, or null.
// The root's own name is not tested.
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

} // namespace

// The press reaches the filter before the row's hover handler, which a press without a pointer
// over the row first (a touch) turns on, and which makes the controls then.
bool TreeRowItem::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    // Each press sets this anew, so the answer belongs to the latest press. It has to be taken
    // now: by the time of the click the hover handler may have made the controls live.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        m_pressedOnPictures = !controlsLive();
    return MapNodeItem::childMouseEventFilter(item, event);
}

// Returns true when a control took the click, and the caller then leaves the selection alone. The
// point is in the coordinates of the given item.
bool TreeRowItem::clickPaintedControl(QQuickItem *item, const QPointF &point)
{
    // If the controls were live at the press, they had their chance to take it themselves and
    // nothing is passed on.
    if (!item || !m_pressedOnPictures || !isTaskRow())
        return false;
    m_pressedOnPictures = false;
    // Makes the controls live for a row without a pointer over it. After a control was clicked the
    // flag stays set, so the controls remain until the row's hover or selection ends.
    m_tapped = true;
    // The loader makes the controls while this signal is delivered.
    updateControlsLive();
    // Searched for only now, since updateControlsLive has just had the controls made. If there are
    // none, the tap is taken back and the row treats the click as its own.
    QQuickItem *loader = itemNamed(this, QStringLiteral("controlsLoader"));
    QQuickItem *controls = loader && !loader->childItems().isEmpty() ? loader->childItems().constFirst() : nullptr;
    if (!controls) {
        m_tapped = false;
        updateControlsLive();
        return false;
    }
    // A control: an item with a plain clicked signal.
    const auto isControl = [](const QQuickItem *candidate) { return candidate->metaObject()->indexOfSignal("clicked()") >= 0; };
    // The point is mapped from the drag item to the controls, whose origin may lie elsewhere in
    // the row.
    if (QQuickItem *control = QuickParts::topmostAt(controls, item->mapToItem(controls, point), isControl))
        return QMetaObject::invokeMethod(control, "clicked");
    // No control there: the row takes the click, and the pictures stay.
    m_tapped = false;
    updateControlsLive();
    return false;
}

void TreeRowItem::updateDerived()
{
    // An internal uid ("INTERNAL RECENTLY COMPLETED" among them) is never dragged.
    assign(this, m_itemIsDragable, !m_itemIsReadOnly && !hasInternalUID() && isTaskRow(), &TreeRowItem::itemIsDragableChanged);
    assign(this, m_accessoryButtonVisible, m_accessoryButtonPartiallyVisible || m_accessoryButtonFullyVisible, &TreeRowItem::accessoryButtonVisibleChanged);
    // These four come from functions and have no signals of their own, so they are compared with
    // the last results and share derivedChanged. They are read after the two assignments above and
    // thus see the new flags.
    const bool dragItem = dragItemShown(), handle = handleAllowed(), drop = dropMarkerShown();
    const int indicator = indicatorWidth();
    if (dragItem == m_lastDragItemShown && handle == m_lastHandleAllowed && drop == m_lastDropMarkerShown
        && indicator == m_lastIndicatorWidth)
        return;
    // Stored before the signal, so that a nested call does not report the same change again.
    m_lastDragItemShown = dragItem;
    m_lastHandleAllowed = handle;
    m_lastDropMarkerShown = drop;
    m_lastIndicatorWidth = indicator;
    emit derivedChanged();
    // Tested only after the signal, whose handler runs updateParts and may have made or dropped
    // the caret.
    if (m_expandCollapse)
        m_expandCollapse->place();
}

void TreeRowItem::showTitle()
{
    // Cleared first, so a title change caused by the signal below queues a new call.
    m_titlePending = false;
    // Only what the row can show is laid out, however long the stored title.
    const QString shown = XAHelper::shownText(m_itemTitle);
    // The title may have changed back, or only beyond the part that is shown; either way nothing
    // is laid out again.
    if (m_shownTitle == shown)
        return;
    m_shownTitle = shown;
    emit shownTitleChanged();
}

void TreeRowItem::applyScale()
{
    const qreal s = m_pixelScaleFactor;
    const bool osx = m_os == QLatin1String("osx");
    // Set until the end of the function, so that code run by the signals in between can tell these
    // changes from those made elsewhere.
    m_applyingScale = true;
    // The suffix starts at a factor of exactly 2; 1.5 still goes without it.
    assign(this, m_hidpi, s < 2 ? QString() : QStringLiteral("@2x"), &TreeRowItem::hidpiChanged);
    assign(this, m_buttonFontSize, int((m_touchOS ? 15 : 12) * s), &TreeRowItem::buttonFontSizeChanged);
    // int() cuts off the fraction in all these sizes: 13 at a factor of 1.5 is 19.5 and becomes
    // 19.
    assign(this, m_layoutFontSize, int((m_os == QLatin1String("winrt") ? 25 : 13) * s), &TreeRowItem::layoutFontSizeChanged);
    assign(this, m_layoutPickerButtonFontSize, int((osx ? 12 : 11) * s), &TreeRowItem::layoutPickerButtonFontSizeChanged);
    assign(this, m_layoutTimeFontSize, int((osx ? 10 : 9) * s), &TreeRowItem::layoutTimeFontSizeChanged);
    assign(this, m_layoutDurationFontSize, int((osx ? 10 : 9) * s), &TreeRowItem::layoutDurationFontSizeChanged);
    assign(this, m_longPressInfoFontSize, int(17 * s), &TreeRowItem::longPressInfoFontSizeChanged);
    // The width, the height and the title height are scaled only while their own flag is set;
    // otherwise the present value is kept.
    if (m_ownWidth)
        setWidth(300 * s);
    if (m_ownHeight)
        setHeight(40 * s);
    if (m_ownTitleHeight)
        assign(this, m_titleHeight, int(14 * s), &TreeRowItem::titleHeightChanged);
    applyOwnLayoutFont();
    m_applyingScale = false;
    if (m_expandCollapse)
        m_expandCollapse->place();
}

// Signals only when one of the three answers differs. A row that moves on to another ordinary
// task's uid keeps its kind and sends nothing.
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

// Stores every style, but only style 2 sets heights. For example, at factor 1 without touch the
// title takes 44; an expanded row with a preview font of 12 pixels and two lines adds 12 * 1.2 * 2
// + 8 = 36.8, which makes 80.8, or 85.8 on Windows.
void TreeRowItem::setMapStyle(const QVariant &style)
{
    const int mapStyle = style.toInt();
    assign(this, m_mapStyle, mapStyle, &TreeRowItem::mapStyleChanged);
    if (mapStyle != 2)
        return;
    const qreal s = m_pixelScaleFactor;
    const qreal title = (m_touchOS ? 48 : 44) * s;
    qreal rowHeight = title;
    if (m_layoutExpanded && !m_itemNotePreview.isEmpty()) {
        // A font set in points has no pixel size and reports -1. It is then converted with the
        // screen's resolution, or 96 without a screen: 9 points at 96 dpi are 9 * 96 / 72 = 12
        // pixels.
        qreal pixelSize = m_layoutPreviewFont.pixelSize();
        if (pixelSize <= 0) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            pixelSize = m_layoutPreviewFont.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96) / 72;
        }
        rowHeight += pixelSize * 1.2 * m_layoutDisplayNotePreviewLines + 8 * s;
    }
    rowHeight += platformHeightAdjust();
    // When the height follows the title's, the task line is placed once, by the height.
    m_holdPlacing = rowHeight != height();
    // Both a new title height and a new row height place the task line. The first is held back
    // only if the second will follow: with an unchanged row height setHeight sends no signal, and
    // the title height has to do the placing.
    assign(this, m_titleHeight, int(title), &TreeRowItem::titleHeightChanged);
    m_holdPlacing = false;
    setHeight(rowHeight);
}

qreal TreeRowItem::platformHeightAdjust() const
{
    if (m_os == QLatin1String("windows"))
        return 5 * m_pixelScaleFactor;
    if (m_os == QLatin1String("winrt"))
        return 4 * m_pixelScaleFactor;
    return 0;
}

// Style 0 is white with rounded corners, 1 is transparent with a bottom line, and 2 is white with
// square corners. Another number is stored but leaves the shape and background as they are.
void TreeRowItem::setNodeStyle(const QVariant &style)
{
    const int nodeStyle = style.toInt();
    assign(this, m_nodeStyle, nodeStyle, &TreeRowItem::nodeStyleChanged);
    if (nodeStyle >= 0 && nodeStyle <= 2) {
        // The shape follows both values once.
        m_holdShape = true;
        assign(this, m_backgroundRadius, nodeStyle == 0 ? 3 : 0, &TreeRowItem::backgroundRadiusChanged);
        assign(this, m_layoutBorderWidth, 0, &TreeRowItem::layoutBorderWidthChanged);
        m_holdShape = false;
        // Set only if one of the two signals came while the shape was held, so an unchanged style
        // costs no pass.
        if (m_shapePending)
            syncShape();
        assign(this, m_backgroundColor, QColor(nodeStyle == 1 ? Qt::transparent : Qt::white), &TreeRowItem::backgroundColorChanged);
        if (m_bottomLineShown != (nodeStyle == 1)) {
            m_bottomLineShown = nodeStyle == 1;
            emit bottomLineShownChanged();
        }
    }
    // Comes after the background colour is set, because a task row's frame can take that colour
    // and nothing in follow() reacts to its change.
    loadBackgroundColor();
}

void TreeRowItem::setTitle(const QVariant &title)
{
    assign(this, m_itemTitle, title.toString(), &TreeRowItem::itemTitleChanged);
}

void TreeRowItem::enableEditMode()
{
    assign(this, m_isEditable, true, &TreeRowItem::isEditableChanged);
}

void TreeRowItem::disableDropMode()
{
    assign(this, m_isValidDropTarget, false, &TreeRowItem::isValidDropTargetChanged);
}

void TreeRowItem::loadBackgroundColor()
{
    // Both tables are indexed by marker - 1 and must keep the same seven entries as the range
    // checked below: marker 2 gives a bar of #ff2b36 or a tint of #f4bbbc.
    static const char *const bars[] = { "#ffff9c", "#ff2b36", "#ce9048", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff" };
    static const char *const tints[] = { "#f9f9de", "#f4bbbc", "#dccbb8", "#e0f6bd", "#c3dcf3", "#f4d9f2", "#e9d3f6" };
    // The state before is kept so that the end can compare it with the result and signal once at
    // most, whatever the steps between assign.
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
        // A marker outside 1 to 7, such as 9, counts as none, which also keeps the table index in
        // range.
        const int marker = m_itemBackgroundColor >= 1 && m_itemBackgroundColor <= 7 ? m_itemBackgroundColor : 0;
        // Style 0 tints the whole frame and hides the bar; style 1 keeps the plain background and
        // shows the colour in the bar. Any other style leaves the frame and bar values as they
        // were.
        if (m_colorMarkerStyle == 0) {
            m_markerSet = true;
            m_markerShown = false;
            m_frameColor = marker > 0 ? QColor(QLatin1String(tints[marker - 1])) : m_backgroundColor;
        } else if (m_colorMarkerStyle == 1) {
            m_frameColor = m_backgroundColor;
            m_markerSet = true;
            m_markerShown = marker > 0;
            // Without a marker the old bar colour is kept, since the bar is hidden anyway.
            if (marker > 0)
                m_markerColor = QColor(QLatin1String(bars[marker - 1]));
        }
    }
    // Comes last so that it overrides the colour of every kind and style. The leading 80 is the
    // alpha, so this is a red at about half opacity; the bar is left as chosen above.
    if (m_itemDeleted) {
        m_frameIndicatorColor.clear();
        m_frameColor = QColor(QStringLiteral("#80ff0000"));
    }
    // Compares markerShown() and not the plain flag, because until m_markerSet is true the kind of
    // row decides about the bar.
    if (frameBefore != m_frameColor || indicatorBefore != m_frameIndicatorColor || markerBefore != markerShown()
        || markerColourBefore != m_markerColor)
        emit backgroundLoaded();
}
