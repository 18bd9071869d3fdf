#include "treerowparts.h"

#include <QMouseEvent>
#include <QTimerEvent>

TreeRowScrollTimer::TreeRowScrollTimer(QObject *parent)
    : QObject(parent)
{
}

void TreeRowScrollTimer::start()
{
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
    emit triggered();
}

TreeRowMenuArea::TreeRowMenuArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::RightButton);
}

void TreeRowMenuArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    event->accept();
}

void TreeRowMenuArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    m_pressed = false;
    event->accept();
    if (contains(event->localPos()))
        emit clicked(event->localPos());
}

// A second click in quick succession is another click, as the first was.
void TreeRowMenuArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    event->accept();
}

void TreeRowMenuArea::mouseUngrabEvent()
{
    m_pressed = false;
}
