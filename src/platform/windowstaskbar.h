#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

class XAGlobalHotkey;

// The task-bar button of the main window: badge overlay, progress and the system-wide quick-add
// hot key. This desktop has no task-bar badge: those calls do nothing visible; the hot key is an
// X11 key grab where one is possible.
class WindowsTaskBar : public QObject
{
    Q_OBJECT
public:
    explicit WindowsTaskBar(QObject *parent = nullptr);

    void setWindow(QObject *window);
    QObject *window() const { return m_window.data(); }

    void setBadge(int badge);
    int badge() const { return m_badge; }

    bool setGlobalShortcut(const QKeySequence &sequence);
    QKeySequence globalShortcut() const { return m_shortcut; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

signals:
    void activated();
    void badgeChanged(int badge);

private:
    QPointer<QObject> m_window;
    XAGlobalHotkey *m_hotkey = nullptr;
    QKeySequence m_shortcut;
    int m_badge = 0;
    bool m_enabled = false;
};
