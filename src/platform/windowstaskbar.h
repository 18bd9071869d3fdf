#pragma once

#include <QDBusConnection>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class JumpListsMenuExporter;
class QMenu;
class XAGlobalHotkey;

// The program's launcher entry and the system-wide quick-add hot key. The count badge, progress
// and attention request go to the desktop's launcher over the session bus (the launcher entry
// API) where a bus is there; the hot key is an X11 key grab where one is possible. It owns the
// jump-list exporter and empties the jump list when the application quits.
class WindowsTaskBar : public QObject
{
    Q_OBJECT
public:
    explicit WindowsTaskBar(QObject *parent = nullptr);
    ~WindowsTaskBar() override;

    // Whether a launcher can be told anything: a session bus is connected.
    virtual bool isUsable() const;
    virtual void setMenu(QMenu *menu);
    virtual void setBadge(int badge);
    // A text badge has no launcher counterpart: shown nowhere.
    virtual void setBadge(const QString &badge);
    // 0 to 100; values below 1 hide the progress.
    virtual void setProgress(int value);
    virtual void alert(bool on);

    void setWindow(QObject *window);
    QObject *window() const { return m_window.data(); }
    int badge() const { return m_badge; }

    bool setGlobalShortcut(const QKeySequence &sequence);
    QKeySequence globalShortcut() const { return m_shortcut; }
    bool isEnabled() const { return m_enabled; }
    JumpListsMenuExporter *jumpListExporter() const { return m_exporter; }

    // The launcher's desktop entry as the launcher entry API names it.
    static QString launcherUri();
    // Tests hand in a bus of their own.
    void setBusConnection(const QDBusConnection &connection) { m_bus = connection; }

public slots:
    void setEnabled(bool enabled = true);
    void setDisabled(bool disabled = true);

signals:
    void activated();
    void badgeChanged(int badge);

private slots:
    void onAboutToQuit();

private:
    void updateLauncher(const QVariantMap &properties);

    QPointer<QObject> m_window;
    XAGlobalHotkey *m_hotkey = nullptr;
    JumpListsMenuExporter *m_exporter = nullptr;
    QKeySequence m_shortcut;
    QDBusConnection m_bus;
    int m_badge = 0;
    bool m_enabled = false;
};
