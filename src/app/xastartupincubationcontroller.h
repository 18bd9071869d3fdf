#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>

class QQmlEngine;

// Incubates the start's asynchronous loads (the map container) in slices with no pause between
// them: the window's own controller waits a third of a frame after every two, which at the start
// only adds to the time before the window shows. Once nothing is left to incubate, the engine goes
// back to the window's controller, which fits incubation around running animations.
class XAStartupIncubationController : public QObject, public QQmlIncubationController
{
public:
    explicit XAStartupIncubationController(QQmlEngine *engine);

    // Milliseconds of each slice; events are handled between slices.
    static constexpr int kSliceMs = 10;

    // A load that began no incubation by the next turn of the event loop (it was made already,
    // or waits for its compilation) leaves to the window's controller.
    void handOverUnlessStarted();

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void handOver();

    QPointer<QQmlEngine> m_engine;
    int m_timer = 0;
    bool m_started = false;
};
