/*
 * Small interactive parts of a tree row: a timer that drives a callback, an area for right clicks,
 * and the caret that folds and unfolds a row. The caret keeps no fold state of its own: it reads
 * the row's fields directly, and the row's signals send it back to place() for geometry or
 * showImage() for the picture. Hovering sets a tint that updatePaintNode() draws, and a click
 * passes the request to the row's handler.
 */
#include "treerowparts.h"

#include "carditem.h"
#include "controlpictures.h"
#include "quickparts.h"
#include "treerowitem.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QTimerEvent>
#include <QUrl>

TreeRowScrollTimer::TreeRowScrollTimer(QObject *parent, std::function<void()> tick)
    : QObject(parent)
    , m_tick(std::move(tick))
{
}

void TreeRowScrollTimer::start()
{
    // Read before the timer starts, so that restarting a running one begins the interval anew
    // without announcing a change.
    const bool was = isRunning();
    m_timer.start(interval(), this);
    if (!was)
        emit runningChanged();
}

void TreeRowScrollTimer::stop()
{
    if (!isRunning())
        return;
    m_timer.stop();
    emit runningChanged();
}

void TreeRowScrollTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    // Signal listeners run before the callback. The callback is tested because calling an empty
    // std::function throws.
    emit triggered();
    if (m_tick)
        m_tick();
}

TreeRowMenuArea::TreeRowMenuArea(QQuickItem *parent)
    : ClickableItem(Qt::RightButton, parent)
{
}

TreeRowCaret::TreeRowCaret(TreeRowItem *row, QQuickItem *frame)
    : ClickableItem(Qt::LeftButton, row)
    , m_row(row)
{
    setObjectName(QStringLiteral("expandCollapseIndicator"));
    // Without this flag the scene graph never calls updatePaintNode(), and the tint would not
    // show.
    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(true);
    m_image = new CardPicture(this);
    m_image->setObjectName(QStringLiteral("expandCollapseImage"));
    // The row itself tells of a new width, scale, title height, indicator width and colouring,
    // which it follows anyway.
    connect(row, &TreeRowItem::layoutCollapsedIndicatorStyleChanged, this, &TreeRowCaret::place);
    connect(row, &TreeRowItem::itemIsCollapsedChanged, this, &TreeRowCaret::showImage);
    connect(row, &TreeRowItem::hidpiChanged, this, &TreeRowCaret::showImage);
    // The frame moves aside for the swipe buttons; the caret keeps to its right edge. Signal and
    // slot are found once: rows with children make one caret each.
    static ItemSignal rightMarginChanged { "rightMarginChanged()" };
    // Looked up by its text, so renaming place() or no longer declaring it as a slot breaks this
    // connection at run time, not at compile time.
    static const int placeSlot = staticMetaObject.indexOfSlot("place()");
    if (frame) {
        m_frameAnchors = QuickParts::anchorsOf(frame);
        if (m_frameAnchors)
            QMetaObject::connect(m_frameAnchors, rightMarginChanged.of(m_frameAnchors).methodIndex(), this, placeSlot);
    }
    // The connections report later changes only, so the first geometry and picture are set here.
    place();
    showImage();
}

void TreeRowCaret::place()
{
    TreeRowItem *row = m_row;
    if (!row)
        return;
    const qreal s = row->m_pixelScaleFactor;
    static QuickParts::PropertyReader readRightMargin { "rightMargin" };
    const qreal frameMargin = m_frameAnchors ? readRightMargin(m_frameAnchors).toReal() : 0;
    // The 7 scales with the row, while the frame's margin is added as it is. At scale 1 with a
    // non-zero style, no frame margin, a row 300 wide and an indicator 20 wide, the caret starts
    // at 300 - 7 - 20 = 273.
    const qreal margin = (row->m_layoutCollapsedIndicatorStyle != 0 ? 7 : 0) * s + frameMargin;
    const QSizeF size(row->indicatorWidth(), row->m_titleHeight + row->platformHeightAdjust());
    setSize(size);
    setPosition(QPointF(row->width() - margin - size.width(), 0));
    const qreal side = 16 * s;
    m_image->setSize(QSizeF(side, side));
    m_image->setPosition(QPointF(ControlPictures::centredTop(size.width(), side), ControlPictures::centredTop(size.height(), side)));
}

void TreeRowCaret::showImage()
{
    TreeRowItem *row = m_row;
    if (!row)
        return;
    auto source = [row] {
        return QUrl(QStringLiteral("qrc:/icons3/UI2/carret") + QLatin1String(row->m_itemIsCollapsed ? "Down" : "Up")
                    + row->m_frameIndicatorColor + row->m_hidpi + QStringLiteral(".png"));
    };
    // The few pictures a row shows, by fold, tint and pixel density: each made into a URL once.
    const bool white = row->m_frameIndicatorColor == QLatin1String("White");
    const bool dense = row->m_hidpi == QLatin1String("@2x");
    // A tint or density outside the table's two values each has no slot there, so its URL is built
    // on every call.
    if ((!white && !row->m_frameIndicatorColor.isEmpty()) || (!dense && !row->m_hidpi.isEmpty())) {
        m_image->setSource(source());
        return;
    }
    static QUrl sources[2][2][2];
    QUrl &known = sources[row->m_itemIsCollapsed][white][dense];
    if (known.isEmpty())
        known = source();
    m_image->setSource(known);
}

void TreeRowCaret::setColor(const QColor &color)
{
    // An unchanged colour causes neither a repaint nor a signal.
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

QSGNode *TreeRowCaret::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QQuickWindow *win = window();
    // A fully transparent caret keeps no node. The old one is deleted here because returning null
    // does not free it.
    if (!win || m_color.alpha() == 0 || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    // On whole pixels of the window, as a plain rectangle item fills it at any scale; the tint
    // shows only under the pointer, which repaints it.
    const QPointF origin = mapToScene(QPointF());
    // The rectangle is in item coordinates, so it is shifted by the rounding difference: a scene x
    // of 10.4 gives -0.4, which lands on 10.
    const QRectF pixels(QPointF(qRound(origin.x()) - origin.x(), qRound(origin.y()) - origin.y()),
                        QSizeF(qRound(width()), qRound(height())));
    auto *node = static_cast<QSGSimpleRectNode *>(oldNode);
    if (!node)
        node = new QSGSimpleRectNode;
    node->setRect(pixels);
    node->setColor(m_color);
    return node;
}

void TreeRowCaret::hoverEnterEvent(QHoverEvent *event)
{
    event->accept();
    if (!m_row)
        return;
    // Black or white at alpha 48 of 255, by style; any other style leaves the colour as it was.
    if (m_row->m_uiStyle == 0)
        setColor(QColor(0, 0, 0, 0x30));
    else if (m_row->m_uiStyle == 1)
        setColor(QColor(255, 255, 255, 0x30));
}

void TreeRowCaret::hoverLeaveEvent(QHoverEvent *event)
{
    event->accept();
    setColor(Qt::transparent);
}

void TreeRowCaret::click(const QPointF &point)
{
    Q_UNUSED(point)
    TreeRowItem *row = m_row;
    if (!row)
        return;
    setColor(Qt::transparent);
    // Called by name, so the handler's methods must be invokable with two QString arguments. The
    // picture turns only once the row reports its new fold state.
    if (QObject *h = row->handler())
        QMetaObject::invokeMethod(h, row->m_itemIsCollapsed ? "expandItem" : "collapseItem",
                                  Q_ARG(QString, row->m_itemUID), Q_ARG(QString, row->m_itemProjectUID));
}
