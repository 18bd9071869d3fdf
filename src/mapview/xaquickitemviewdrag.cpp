/*
 * Turns the mouse events of a row into signals and, once the pointer has moved far enough, into a
 * platform drag. A press records its position and starts the long-press timer; a move or a release
 * stops it. A move past the threshold asks QML for the data, builds the drag and blocks in its
 * loop until the drop; a release without a drag becomes a click or a double click. Slots may
 * delete the row during a signal, so handlers check a QPointer to it before they go on.
 */
#include "xaquickitemviewdrag.h"

#include "globaldefaultfont.h"
#include "localdragorigin.h"
#include "logcategories.h"
#include "uiscalefactor.h"

#include <QCoreApplication>
#include <QDrag>
#include <QFont>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimerEvent>

namespace {
XAQuickItemViewDrag::DragExecutor s_dragExecutor;
const int kLongPressMs = 500;
const int kDoubleClickMs = 400;
const int kDragDistance = 10;
// Raised before use, so the first drag is number 1 and 0 stays free for no drag.
int s_lastDragSerial = 0;
int s_runningDragSerial = 0;
int s_finishingDragSerial = 0;
}

int XAQuickItemViewDrag::runningDragSerial()
{
    return s_runningDragSerial;
}

int XAQuickItemViewDrag::finishingDragSerial()
{
    return s_finishingDragSerial;
}

XAQuickItemViewDrag::XAQuickItemViewDrag(QQuickItem *parent)
    : XAQuickItemRowHandler(parent)
{
}

XAQuickItemViewDrag::~XAQuickItemViewDrag() = default;

void XAQuickItemViewDrag::setInSwipeAction(bool inSwipeAction)
{
    if (m_inSwipeAction == inSwipeAction)
        return;
    m_inSwipeAction = inSwipeAction;
    emit inSwipeActionChanged();
}

void XAQuickItemViewDrag::setDragExecutor(DragExecutor executor)
{
    s_dragExecutor = std::move(executor);
}

void XAQuickItemViewDrag::longPressTriggered()
{
    // A QBasicTimer repeats until stopped; without this a held button would report a long press
    // every 500 ms.
    m_longPressTimer.stop();
    emit longPressDetected();
}

bool XAQuickItemViewDrag::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent *>(event));
        // Touches no member, so it holds even when a slot of pressDetected has deleted the item.
        return true;
    }
    return QQuickItem::event(event);
}

void XAQuickItemViewDrag::resetPressPoint()
{
    // Negative: no press since the last release or drag.
    const double s = uiScaleFactor();
    m_pressPoint = QPointF(-20 * s, -20 * s);
}

void XAQuickItemViewDrag::mousePressEvent(QMouseEvent *event)
{
    m_longPressTimer.stop();
    m_pressPoint = event->localPos();
    m_lastPressPosition = m_pressPoint;
    QPointer<XAQuickItemViewDrag> self(this);
    emit pressDetected(int(event->modifiers()), int(event->localPos().x()), int(event->localPos().y()));
    if (!self)
        return;
    event->accept();
    m_pressTime.start();
    // Started after the signal, so the time its slots take does not count towards the long press.
    m_longPressTimer.start(kLongPressMs, this);
}

void XAQuickItemViewDrag::mouseMoveEvent(QMouseEvent *event)
{
    // Any move ends the wait for a long press, even one far below the drag distance.
    m_longPressTimer.stop();
    QPointer<XAQuickItemViewDrag> self(this);
    emit positionChangeDetected(int(event->modifiers()), int(event->localPos().x()), int(event->localPos().y()));
    if (!self)
        return;

    // m_dragInProgress keeps out moves that arrive while processEvents() or the drag loop below
    // runs, which would start a second drag inside the first.
    if (m_inSwipeAction || !dragEnabled() || !(event->buttons() & Qt::LeftButton) || m_dragInProgress)
        return;
    if (m_pressPoint.x() <= 0)
        return;
    const QPointF delta = event->localPos() - m_pressPoint;
    // Each axis is tested by itself: from (20, 20), a move to (29, 29) starts nothing, one to (30,
    // 20) starts the drag.
    if (qAbs(delta.x()) < kDragDistance && qAbs(delta.y()) < kDragDistance)
        return;

    emit needsMimeDataForDrag();
    if (!self)
        return;

    auto *mime = new QMimeData;
    const QVariantMap data = mimeData();
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        mime->setData(it.key(), it.value().toString().toUtf8());

    const double s = uiScaleFactor();
    auto *drag = new QDrag(this);
    // The drag outlives this item if the QML deletes the row during the drag loop; Qt deletes
    // the drag after its loop.
    drag->setParent(nullptr);
    // The drag owns the data from here on, so deleting the drag on the early returns below frees
    // both.
    drag->setMimeData(mime);
    drag->setPixmap(composeDragIconForLabel(label(), multiSelection() ? 2 : 1));
    // A negative hot spot puts the image to the right of and below the pointer, by 20 and 10
    // pixels at scale 1.
    drag->setHotSpot(QPoint(int(-20 * s), int(-10 * s)));

    m_dragInProgress = true;
    emit dragStarted();
    if (!self) {
        delete drag;
        return;
    }
    // Lets events posted by the slots of dragStarted run before the drag loop blocks; they too may
    // delete the row.
    QCoreApplication::processEvents();
    if (!self) {
        delete drag;
        return;
    }
    Qt::DropAction action;
    const int serial = ++s_lastDragSerial;
    s_runningDragSerial = serial;
    {
        // Our own drop areas take the task uids of this drag while it runs.
        const LocalDragOrigin::Scope origin(mime);
        action = s_dragExecutor ? s_dragExecutor(drag) : drag->exec(Qt::MoveAction);
    }
    s_runningDragSerial = 0;
    if (s_dragExecutor)
        drag->deleteLater();
    // The row may be gone once the drag loop returns: nothing of this item may be touched then.
    if (!self)
        return;

    m_dragInProgress = false;
    // Forgets the press, so that a further move with the button still reported down cannot start
    // another drag from it.
    resetPressPoint();
    event->accept();
    // Set only around the signal, so that its slots can tell which drag has ended. Nothing after
    // the emission touches the item, which a slot may delete.
    s_finishingDragSerial = serial;
    emit dragFinished(int(action));
    s_finishingDragSerial = 0;
}

void XAQuickItemViewDrag::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPressTimer.stop();
    QPointer<XAQuickItemViewDrag> self(this);
    emit longPressReleased();
    if (!self || m_inSwipeAction)
        return;

    resetPressPoint();
    // A row made just now (a rebuild right before the click) has had no release yet: a click.
    const bool click = !m_lastRelease.isValid() || m_lastRelease.elapsed() >= kDoubleClickMs;
    m_lastRelease.restart();
    event->accept();
    if (click)
        emit clicked(int(event->modifiers()));
    else
        emit doubleClicked(int(event->modifiers()));
}

void XAQuickItemViewDrag::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_longPressTimer.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    longPressTriggered();
}

void XAQuickItemViewDrag::dragEnterEvent(QDragEnterEvent *event)
{
    Q_UNUSED(event)
    qCDebug(lcApp) << "void XAQuickItemViewDrag::dragEnterEvent(QDragEnterEvent *event)";
}

QPixmap XAQuickItemViewDrag::composeDragIconForLabel(const QString &label, int numberOfItems)
{
    const double s = uiScaleFactor();
    // At scale 1 and two items the pixmap is 192 x 44: the front card takes 180 x 32, and a strip
    // of 168 x 12 at (12, 32) shows the card behind it.
    const int n = qMax(1, numberOfItems);
    const int o = int(12 * s);
    const int W = int(180 * s);
    const int H = int(32 * s);

    QPixmap pixmap(W + (n - 1) * o, H + (n - 1) * o);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor edge(QStringLiteral("#444444"));

    painter.fillRect(QRect(0, 0, W, H), Qt::white);
    painter.setPen(edge);
    painter.drawLine(0, 0, 0, H - 1);
    painter.drawLine(0, 0, W, 0);
    painter.drawLine(0, H - 1, W, H - 1);

    if (n > 1) {
        painter.fillRect(QRect(o, H, W - o, o), Qt::white);
        painter.drawLine(o, H, o, H + o);
        painter.drawLine(o, H + o - 1, W, H + o - 1);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    const int l = int(6 * s);
    painter.drawRect(QRect(l, l, H - 2 * l, H - 2 * l));

    QFont font(globalDefaultFontFamily());
    font.setPointSize(12);
    painter.setFont(font);
    painter.drawText(QRect(int(H + 2 * s), int(2 * s), int(W - 4 * s), int(H - 4 * s)),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.end();
    qCDebug(lcApp) << "dragIcon Size: " << pixmap.width() << "x" << pixmap.height();
    return pixmap;
}
