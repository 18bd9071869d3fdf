/*
 * Turns pointer positions into window moves: start() stores the press point and clears what the
 * last drag left, and move() measures against it. Each press needs start() first, or the old press
 * point and flags still apply.
 */
#include "xawindowmover.h"

#include "logcategories.h"

#include <QGuiApplication>

XAWindowMover::XAWindowMover(QWindow *window)
    : m_window(window)
{
    if (platformNeedsSystemMove(QGuiApplication::platformName()))
        m_systemMove = [](QWindow *target) { return target->startSystemMove(); };
}

bool XAWindowMover::platformNeedsSystemMove(const QString &platformName)
{
    return platformName.startsWith(QLatin1String("wayland"));
}

void XAWindowMover::start(int x, int y)
{
    m_press = QPoint(x, y);
    m_systemMoveAsked = false;
    m_systemMoving = false;
}

void XAWindowMover::move(int x, int y)
{
    qCDebug(lcApp) << "moveTrigger fired - x:" << x << " y:" << y;
    if (QPoint(x, y) == m_press || !m_window)
        return;
    if (m_systemMove && !m_systemMoveAsked) {
        // Set before asking, so a refusal is not asked again during this press and the moves go on
        // to setPosition.
        m_systemMoveAsked = true;
        m_systemMoving = m_systemMove(m_window);
    }
    // The compositor follows the pointer until the button is released.
    if (m_systemMoving)
        return;
    // Pressed at x 10 and now at 14, a window at 100 goes to 104.
    m_window->setPosition(m_window->x() + x - m_press.x(), m_window->y() + y - m_press.y());
}
