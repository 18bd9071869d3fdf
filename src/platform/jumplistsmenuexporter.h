#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class QAction;
class QMenu;
class XADesktopRegistration;

// One task of the jump list: an action of the menu handed to the exporter.
struct JumpListTaskEntry
{
    QByteArray id; // a fresh UUID with braces
    QString title;
    QString description;
    QString iconPath; // empty without icon
    bool separator = false;
    QPointer<QAction> action;
};

// The loopback listener: binds 127.0.0.1 only, takes one connection at a time, reads what the peer
// sends until it closes (at most 511 bytes are kept, within 2 s of connecting, else nothing) and
// hands the text on. Its own thread; stop() returns within a twentieth of a second, whatever a
// peer does.
class JumpListListener : public QThread
{
public:
    using Receiver = std::function<void(const QByteArray &text)>;
    JumpListListener(quint16 port, Receiver receiver);
    ~JumpListListener() override;

    // Binds and listens (backlog 2); false when the port is taken. Then start() accepts.
    bool listen();
    quint16 port() const { return m_port; }
    void stop();

protected:
    void run() override;

private:
    quint16 m_port;
    Receiver m_receiver;
    std::atomic<int> m_socket { -1 };
    std::atomic<bool> m_stopping { false };
};

// The program's jump list: the tasks of the current list by id, their place in the desktop entry's
// actions, and the listener through which a started task reports its id. A received id is looked up
// and its action triggered on the GUI thread; an id not in the list does nothing.
class JumpListTaskEngine : public QObject
{
    Q_OBJECT
public:
    static const quint16 defaultPort = 42042;

    explicit JumpListTaskEngine(quint16 port = defaultPort, QObject *parent = nullptr);
    ~JumpListTaskEngine() override;
    // The process-wide engine, made on first use, gone with the application object.
    static JumpListTaskEngine *instance();

    void setApplicationId(const QString &id) { m_applicationId = id; }
    QString applicationId() const { return m_applicationId; }
    // The first callback set starts the listener.
    void setMenuCallback(std::function<void(QAction *)> callback);
    // Where the list shows: the actions of the program's desktop entry.
    void setDesktopRegistration(XADesktopRegistration *registration);

    void beginList();
    void addTask(const JumpListTaskEntry &entry);
    void addSeparator();
    void commitList();
    void deleteList(const QString &applicationId = QString());
    // On the GUI thread: triggers the task whose id is exactly the text.
    void receiveId(const QByteArray &text);

    QList<QByteArray> taskIds() const { return m_idTable.keys(); }
    JumpListListener *listener() const { return m_listener; }

    // What a started jump-list task does: sends its id to the running program and returns whether
    // it was delivered.
    static bool sendTaskId(const QByteArray &id, quint16 port = defaultPort);

private:
    quint16 m_port;
    QString m_applicationId;
    std::function<void(QAction *)> m_menuCallback;
    QPointer<XADesktopRegistration> m_registration;
    bool m_listOpen = false;
    QList<JumpListTaskEntry> m_building;
    QHash<QByteArray, JumpListTaskEntry> m_idTable;
    JumpListListener *m_listener = nullptr;
};

// Turns the actions of a menu into jump-list tasks: visible, enabled, not checkable actions and
// those of submenus, in menu order.
class JumpListsMenuExporter : public QObject
{
    Q_OBJECT
public:
    explicit JumpListsMenuExporter(QObject *parent = nullptr, JumpListTaskEngine *engine = nullptr);
    ~JumpListsMenuExporter() override;

    void setMenu(QMenu *menu);
    QMenu *menu() const;
    QList<JumpListTaskEntry> entries() const { return m_entries; }
    JumpListTaskEngine *engine() const { return m_engine; }

    static QList<JumpListTaskEntry> collectEntries(QMenu *menu);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    static void releaseEntries(QList<JumpListTaskEntry> &entries);

    JumpListTaskEngine *m_engine;
    QPointer<QMenu> m_menu;
    QList<JumpListTaskEntry> m_entries;
};
