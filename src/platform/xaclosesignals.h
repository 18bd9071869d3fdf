#pragma once

#include <QObject>

class QSocketNotifier;

// The signals by which this desktop asks a program to end (SIGTERM at log-out or from a service
// manager, SIGINT from Ctrl+C in the terminal that started it, SIGHUP when that terminal closes),
// delivered on the GUI thread, so the program closes the way its window's close button closes it.
// One object at a time; the signals' previous handling returns when it is destroyed.
class XACloseSignals : public QObject
{
    Q_OBJECT
public:
    explicit XACloseSignals(QObject *parent = nullptr);
    ~XACloseSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void closeRequested(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};
