#include "xastartupincubationcontroller.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

XAStartupIncubationController::XAStartupIncubationController(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
    engine->setIncubationController(this);
}

void XAStartupIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0) {
        m_started = true;
        if (!m_timer)
            m_timer = startTimer(0);
    } else if (m_started) {
        // Not from inside the incubation that just ended: the engine is changed on the next turn.
        QTimer::singleShot(0, this, &XAStartupIncubationController::handOver);
    }
}

void XAStartupIncubationController::timerEvent(QTimerEvent *)
{
    if (incubatingObjectCount() > 0)
        incubateFor(kSliceMs);
    if (incubatingObjectCount() == 0 && m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
}

void XAStartupIncubationController::handOverUnlessStarted()
{
    QTimer::singleShot(0, this, [this]() {
        if (!m_started)
            handOver();
    });
}

void XAStartupIncubationController::handOver()
{
    // Each end of an incubation posts a hand-over: a later one finds the engine handed over already
    // (this controller no longer set, which its engine() could not even be asked then).
    if (!m_engine || m_engine->incubationController() != this || incubatingObjectCount() > 0)
        return;
    QQuickWindow *window = nullptr;
    if (auto *application = qobject_cast<QQmlApplicationEngine *>(m_engine.data())) {
        const QList<QObject *> roots = application->rootObjects();
        window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    }
    // Without a window this controller stays: an engine without one would never finish a load.
    QQmlIncubationController *next = window ? window->incubationController() : nullptr;
    if (!next)
        return;
    m_engine->setIncubationController(next);
    deleteLater();
}
