#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointF>
#include <QQuickItem>

// Small native stand-ins for what each tree-list row would otherwise make as QML objects, which
// rows by the thousand pay for in creation and in every garbage collection of the script heap.

// Repeats every 50 ms while a drag of the row runs, so the list scrolls near its edges.
class TreeRowScrollTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(int interval READ interval CONSTANT)
    Q_PROPERTY(bool repeat READ repeat CONSTANT)
public:
    explicit TreeRowScrollTimer(QObject *parent = nullptr);

    bool isRunning() const { return m_timer.isActive(); }
    int interval() const { return 50; }
    bool repeat() const { return true; }
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void triggered();
    void runningChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
};

// Takes right-button clicks on the row below its controls, for the context menu.
class TreeRowMenuArea : public QQuickItem
{
    Q_OBJECT
public:
    explicit TreeRowMenuArea(QQuickItem *parent = nullptr);

signals:
    // Where the button was let go, in this item.
    void clicked(const QPointF &point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    bool m_pressed = false;
};
