#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <functional>

// Drags a frameless window by its QML title bar. The bar reports the press point and every pointer
// position in its own coordinates; the window moves by the difference, so the grabbed point stays
// under the pointer. Where a client cannot place its own window (Wayland ignores position writes)
// the first movement of a press hands the drag to the compositor instead.
class XAWindowMover
{
public:
    // Asks the window system to take over the drag; true when it did.
    using SystemMove = std::function<bool(QWindow *)>;

    explicit XAWindowMover(QWindow *window = nullptr);

    void setWindow(QWindow *window) { m_window = window; }
    QWindow *window() const { return m_window; }

    void start(int x, int y);
    void move(int x, int y);

    // Tests replace what hands a drag to the window system.
    void setSystemMove(SystemMove systemMove) { m_systemMove = std::move(systemMove); }
    static bool platformNeedsSystemMove(const QString &platformName);

private:
    QPointer<QWindow> m_window;
    QPoint m_press;
    SystemMove m_systemMove;
    bool m_systemMoveAsked = false;
    bool m_systemMoving = false;
};
