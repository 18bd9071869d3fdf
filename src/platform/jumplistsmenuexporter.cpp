/*
 * Publishes a menu's actions as actions of the desktop registration and runs one of them when its
 * id arrives over a loopback TCP connection. The exporter flattens the menu into entries with
 * fresh ids and passes them to the engine between beginList() and commitList(). The engine keeps
 * the table from id to entry and updates the registration. A listener thread reads ids from the
 * socket and posts them to the engine's thread, where the table is searched and the menu callback
 * called. sendTaskId() is the sending end of that connection.
 */
#include "jumplistsmenuexporter.h"

#include "logcategories.h"
#include "xadesktopregistration.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>
#include <QUuid>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int kBufferSize = 512;
// A connection's whole time, and how often a wait looks whether the program quits.
const int kConnectionMs = 2000;
const int kStopCheckMs = 50;

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // Bound to the loopback address, the port can be reached only from this machine.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}
}

// ---- listener

JumpListListener::JumpListListener(quint16 port, Receiver receiver)
    : m_port(port)
    , m_receiver(std::move(receiver))
{
}

JumpListListener::~JumpListListener()
{
    stop();
}

bool JumpListListener::listen()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address = loopback(m_port);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 2) != 0) {
        qCInfo(lcPlatform) << "jump-list listener: port" << m_port << "not available";
        ::close(fd);
        return false;
    }
    // With port 0 the system picks a free port at bind(), so the real number is read back into
    // m_port.
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
    m_socket = fd;
    return true;
}

// The flag is set first, so that run() leaves its loops once it wakes; shutting the socket down
// wakes a blocked accept. The exchange with -1 lets a second call, such as the destructor's after
// an explicit stop(), close nothing twice. Waiting comes last, so the thread has ended before the
// members go.
void JumpListListener::stop()
{
    m_stopping = true;
    const int fd = m_socket.exchange(-1);
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
    wait();
}

void JumpListListener::run()
{
    char buffer[kBufferSize];
    while (!m_stopping) {
        const int server = m_socket;
        if (server < 0)
            return;
        const int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR && !m_stopping)
                continue;
            return;
        }
        // A peer has kConnectionMs in all to send its id and close: one that keeps the connection
        // open, trickling a byte now and then, neither holds the listener nor delays quitting.
        const QDeadlineTimer deadline(kConnectionMs);
        int stored = 0;
        bool complete = false;
        while (!m_stopping) {
            const qint64 left = deadline.remainingTime();
            if (left <= 0)
                break;
            pollfd ready { client, POLLIN, 0 };
            // The wait is cut into short steps so that m_stopping is noticed: with 2000 ms left it
            // lasts at most 50 ms, with 30 ms left at most 30.
            const int polled = ::poll(&ready, 1, int(qMin<qint64>(left, kStopCheckMs)));
            if (polled < 0 && errno != EINTR)
                break;
            // Nothing to read yet, or a signal interrupted the wait; the loop checks the flag and
            // the deadline again.
            if (polled <= 0)
                continue;
            char chunk[kBufferSize];
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) {
                // Zero bytes mean the peer closed its side in order, which marks the end of the
                // id; a negative result is an error and drops what was read.
                complete = got == 0;
                break;
            }
            // At most 511 bytes are kept, and the surplus is read and dropped so that the peer's
            // close is still reached. With 500 stored and 100 received, 11 are copied, and none
            // after that.
            const int take = qMin(int(got), kBufferSize - 1 - stored);
            if (take > 0) {
                memcpy(buffer + stored, chunk, size_t(take));
                stored += take;
            }
        }
        ::close(client);
        // Only what a peer sent before closing is an id; a connection cut off at its deadline is not.
        if (complete && m_receiver && !m_stopping)
            m_receiver(QByteArray(buffer, stored));
    }
}

// ---- engine

JumpListTaskEngine::JumpListTaskEngine(quint16 port, QObject *parent)
    : QObject(parent)
    , m_port(port)
{
}

JumpListTaskEngine::~JumpListTaskEngine()
{
    // The listener's destructor stops its thread and waits for it, so no further id is posted from
    // here on.
    delete m_listener;
}

JumpListTaskEngine *JumpListTaskEngine::instance()
{
    // The application object owns the engine. The pointer turns null when that deletes it, and a
    // later call then makes a new engine.
    static QPointer<JumpListTaskEngine> engine;
    if (!engine)
        engine = new JumpListTaskEngine(defaultPort, QCoreApplication::instance());
    return engine;
}

void JumpListTaskEngine::setMenuCallback(std::function<void(QAction *)> callback)
{
    m_menuCallback = std::move(callback);
    // The first call creates the listener; later ones only replace the callback.
    if (m_listener)
        return;
    // The text is looked up on the GUI thread, where the list is rewritten.
    QPointer<JumpListTaskEngine> self(this);
    m_listener = new JumpListListener(m_port, [self](const QByteArray &text) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, text] {
                if (self)
                    self->receiveId(text);
            }, Qt::QueuedConnection);
    });
    if (m_listener->listen())
        m_listener->start();
}

void JumpListTaskEngine::setDesktopRegistration(XADesktopRegistration *registration)
{
    m_registration = registration;
}

void JumpListTaskEngine::beginList()
{
    // Calling this while a list is open keeps the tasks already added to it.
    if (m_listOpen)
        return;
    m_listOpen = true;
    m_building.clear();
}

void JumpListTaskEngine::addTask(const JumpListTaskEntry &entry)
{
    if (!m_listOpen)
        return;
    m_building.append(entry);
}

void JumpListTaskEngine::addSeparator()
{
    // A desktop entry's actions have no separators.
}

// Replaces the whole id table, so ids of the previous list are no longer found, and then publishes
// the titles in the order they were added. Without a registration only the table changes.
void JumpListTaskEngine::commitList()
{
    if (!m_listOpen)
        return;
    m_listOpen = false;
    m_idTable.clear();
    QList<XADesktopRegistration::Action> actions;
    for (const JumpListTaskEntry &entry : qAsConst(m_building)) {
        m_idTable.insert(entry.id, entry);
        actions.append({ entry.title, QString::fromUtf8(entry.id) });
    }
    m_building.clear();
    // An empty list is written only when the registration still has actions to remove; going from
    // empty to empty writes nothing.
    if (m_registration && (!actions.isEmpty() || !m_registration->actions().isEmpty())) {
        m_registration->setActions(actions);
        m_registration->registerNow();
    }
}

void JumpListTaskEngine::deleteList(const QString &applicationId)
{
    Q_UNUSED(applicationId)
    m_idTable.clear();
    if (m_registration && !m_registration->actions().isEmpty()) {
        m_registration->setActions({});
        m_registration->registerNow();
    }
}

void JumpListTaskEngine::receiveId(const QByteArray &text)
{
    // An id can arrive after its list was replaced, for instance from a desktop menu opened
    // earlier, and is then only logged.
    const auto found = m_idTable.constFind(text);
    if (found == m_idTable.constEnd()) {
        qCInfo(lcPlatform) << "jump-list listener: unknown task";
        return;
    }
    if (m_menuCallback && found->action)
        m_menuCallback(found->action);
}

// Closing the connection tells the listener that the id is complete. True means the bytes were
// handed to the system, not that a task was found for them.
bool JumpListTaskEngine::sendTaskId(const QByteArray &id, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address = loopback(port);
    bool sent = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    for (qint64 done = 0; sent && done < id.size();) {
        // One call may take only part of the id: if 20 of 38 bytes go out, the next starts at byte
        // 20 with 18 left. MSG_NOSIGNAL makes a closed peer an error result instead of a SIGPIPE
        // that would end the process.
        const ssize_t written = ::send(fd, id.constData() + done, size_t(id.size() - done), MSG_NOSIGNAL);
        sent = written > 0;
        done += qMax<ssize_t>(written, 0);
    }
    ::close(fd);
    return sent;
}

// ---- exporter

JumpListsMenuExporter::JumpListsMenuExporter(QObject *parent, JumpListTaskEngine *engine)
    : QObject(parent)
    , m_engine(engine ? engine : JumpListTaskEngine::instance())
{
    m_engine->setApplicationId(QCoreApplication::applicationName());
    // The callback captures nothing of the exporter, so the engine can keep it after the exporter
    // is gone.
    m_engine->setMenuCallback([](QAction *action) { action->activate(QAction::Trigger); });
}

JumpListsMenuExporter::~JumpListsMenuExporter()
{
    releaseEntries(m_entries);
}

void JumpListsMenuExporter::setMenu(QMenu *menu)
{
    // The filter comes off the old menu first, otherwise its events would still arrive here after
    // the change.
    if (m_menu)
        m_menu->removeEventFilter(this);
    m_menu = menu;
    if (menu)
        menu->installEventFilter(this);
    rebuild();
}

QMenu *JumpListsMenuExporter::menu() const
{
    return m_menu.data();
}

bool JumpListsMenuExporter::eventFilter(QObject *watched, QEvent *event)
{
    return QObject::eventFilter(watched, event);
}

QList<JumpListTaskEntry> JumpListsMenuExporter::collectEntries(QMenu *menu)
{
    QList<JumpListTaskEntry> entries;
    if (!menu)
        return entries;
    const int iconSize = QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize);
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            // A submenu is replaced by its own entries, in menu order: File (Open, Save) followed
            // by Quit gives Open, Save, Quit.
            entries += collectEntries(action->menu());
            continue;
        }
        if (!action->isVisible() || !action->isEnabled() || action->isCheckable())
            continue;
        JumpListTaskEntry entry;
        // The id is new at each collection, 38 characters with its braces, well within the
        // listener's buffer.
        entry.id = QUuid::createUuid().toString().toUtf8();
        entry.title = action->text();
        entry.description = action->toolTip();
        entry.separator = action->isSeparator();
        entry.action = action;
        const QImage image = action->icon().pixmap(iconSize, iconSize, QIcon::Normal, QIcon::Off).toImage();
        if (!image.isNull()) {
            const QString path = QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0)
                + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".png");
            // The path is recorded only once the file is written, so releaseEntries() removes just
            // the pictures made here.
            if (image.save(path, "PNG"))
                entry.iconPath = path;
        }
        entries.append(entry);
    }
    return entries;
}

void JumpListsMenuExporter::releaseEntries(QList<JumpListTaskEntry> &entries)
{
    for (const JumpListTaskEntry &entry : qAsConst(entries))
        if (!entry.iconPath.isEmpty())
            QFile::remove(entry.iconPath);
    entries.clear();
}

void JumpListsMenuExporter::rebuild()
{
    // Without a menu the list is emptied, so that no released task can be started any more.
    const QList<JumpListTaskEntry> entries = collectEntries(m_menu);
    m_engine->beginList();
    for (const JumpListTaskEntry &entry : entries) {
        if (entry.separator)
            m_engine->addSeparator();
        else
            m_engine->addTask(entry);
    }
    m_engine->commitList();
    // The previous entries' icon files are deleted only after the new list is committed; the new
    // ones stay until the next rebuild or the destructor.
    releaseEntries(m_entries);
    m_entries = entries;
}
