/*
 * Turns mouse events on a row into press, long-press, click and double-click signals. A press arms
 * one single-shot timer, and a move or release stops it. The release is judged by the time since
 * the release before it, not by how long the button was held, so a long press still ends in a
 * click signal.
 */
#include "xaquickitemswipehandler.h"

#include "uiscalefactor.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSGNode>
#include <QTimer>

namespace {
const int kLongPressMs = 500;
const int kDoubleClickMs = 400;
}

XAQuickItemSwipeHandler::XAQuickItemSwipeHandler(QQuickItem *parent)
    : XAQuickItemRowHandler(parent)
    , m_longPressTimer(new QTimer(this))
{
    // Started here so that the first release has a valid time to measure from.
    m_lastRelease.start();
    m_longPressTimer->setSingleShot(true);
    connect(m_longPressTimer, &QTimer::timeout, this, &XAQuickItemSwipeHandler::longPressTriggered);
}

XAQuickItemSwipeHandler::~XAQuickItemSwipeHandler() = default;

void XAQuickItemSwipeHandler::longPressTriggered()
{
    m_longPressTimer->stop();
    emit longPressDetected();
}

void XAQuickItemSwipeHandler::mousePressEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    QQuickItem::mousePressEvent(event);
    m_pressPoint = event->localPos();
    QPointer<XAQuickItemSwipeHandler> self(this);
    emit pressed(int(event->modifiers()));
    if (!self)
        return;
    // The base handler ignores the event, so accepting must follow it; an ignored press would
    // bring no release here.
    event->accept();
    m_pressTime.start();
    m_longPressTimer->start(kLongPressMs);
}

void XAQuickItemSwipeHandler::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_longPressTimer->stop();
}

void XAQuickItemSwipeHandler::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    QPointer<XAQuickItemSwipeHandler> self(this);
    emit longPressReleased();
    // The QML may remove the row from its handler: nothing of this item may be touched then.
    if (!self)
        return;
    const double s = uiScaleFactor();
    m_pressPoint = QPointF(-20 * s, -20 * s);
    // Since each release restarts the clock, releases at 0, 300 and 600 ms after a pause give one
    // click, then two double clicks.
    const bool click = m_lastRelease.elapsed() >= kDoubleClickMs;
    m_lastRelease.restart();
    if (click) {
        QQuickItem::mouseReleaseEvent(event);
        emit clicked(int(event->modifiers()));
    } else {
        emit doubleClicked(int(event->modifiers()));
    }
}

QSGNode *XAQuickItemSwipeHandler::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    delete oldNode;
    return nullptr;
}
