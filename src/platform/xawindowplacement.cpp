/*
 * Computes window rectangles that lie inside a screen's available area and applies them to
 * windows. One function does the arithmetic; the others choose the screen, make room for the
 * window frame or set the result. A window that is not yet shown has no known frame, so its
 * margins are either borrowed from visible windows or dealt with at its first exposure by an event
 * filter that then deletes itself.
 */
#include "xawindowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

QRect XAWindowPlacement::fitted(const QRect &wanted, const QRect &available)
{
    // Fitting into an empty area would leave nothing of the window, so the wish is returned
    // unchanged.
    if (available.isEmpty())
        return wanted;
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    // The size is limited first, so the upper bound cannot fall below the lower one, as std::clamp
    // requires. For a width of 800 in an area from 0 with width 1000, x = 900 becomes 200 and x =
    // -50 becomes 0.
    const int x = std::clamp(wanted.x(), available.left(), available.left() + available.width() - width);
    const int y = std::clamp(wanted.y(), available.top(), available.top() + available.height() - height);
    return QRect(x, y, width, height);
}

QRect XAWindowPlacement::availableGeometryAt(const QWindow *window, const QPoint &point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins XAWindowPlacement::visibleFrame()
{
    QMargins frame;
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        const QMargins margins = window->frameMargins();
        // Each side keeps its largest margin, so the result has room for any of the visible
        // frames.
        frame = QMargins(std::max(frame.left(), margins.left()), std::max(frame.top(), margins.top()),
                         std::max(frame.right(), margins.right()), std::max(frame.bottom(), margins.bottom()));
    }
    return frame;
}

QRect XAWindowPlacement::fittedOnScreen(const QRect &wanted)
{
    // A window not yet shown has no frame yet: it gets the one the others got.
    return fitted(wanted, availableGeometryAt(nullptr, wanted.center()).marginsRemoved(visibleFrame()));
}

void XAWindowPlacement::fitIntoScreen(QWindow *window, const QRect &wanted)
{
    const QRect place = fitted(wanted, availableGeometryAt(window, wanted.center()));
    // A minimum larger than the place would keep the window from it.
    window->setMinimumSize(window->minimumSize().boundedTo(place.size()));
    window->setGeometry(place);
}

void XAWindowPlacement::centreOnScreen(QWindow *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect wanted(QPoint(0, 0), window->size());
    wanted.moveCenter(available.center());
    fitIntoScreen(window, wanted);
}

QRect XAWindowPlacement::fittedWithFrame(const QRect &wanted, const QMargins &frame, const QRect &available)
{
    // The outer rectangle is fitted and the frame taken off again. An 800x600 window at (0, 0)
    // with a top margin of 30, in an area of 1000x700 at (0, 0), has its outer top at -30; that
    // moves to 0 and the window itself to y = 30.
    return fitted(wanted.marginsAdded(frame), available).marginsRemoved(frame);
}

namespace {

// Waits for the window's first exposure: by then the window manager has put its frame around it.
class FrameKeeper : public QObject
{
public:
    // The window is the parent, so a keeper whose window is never exposed is deleted with it.
    explicit FrameKeeper(QWindow *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            // Removed first, because the geometry set below can cause further expose events and
            // the correction is meant to happen once.
            m_window->removeEventFilter(this);
            const QRect place = XAWindowPlacement::fittedWithFrame(
                m_window->geometry(), m_window->frameMargins(),
                XAWindowPlacement::availableGeometryAt(m_window, m_window->frameGeometry().center()));
            if (place != m_window->geometry()) {
                m_window->setMinimumSize(m_window->minimumSize().boundedTo(place.size()));
                m_window->setGeometry(place);
            }
            // Deferred, since the object is still inside its own event filter.
            deleteLater();
        }
        // The event is only watched and still reaches the window.
        return false;
    }

private:
    QPointer<QWindow> m_window;
};

} // namespace

void XAWindowPlacement::keepFrameOnScreenWhenShown(QWindow *window)
{
    if (window && !window->isExposed())
        new FrameKeeper(window);
}
