/*
 * Passes the badge count, progress and attention request on to the desktop's launcher, and the
 * menu and key sequence to the two child objects that handle them. Launcher changes go through
 * updateLauncher(), which sends a D-Bus signal when a bus is connected and otherwise drops the
 * change without queueing it. The badge, shortcut and enabled state are stored here regardless of
 * whether the launcher or the key grab took them. On quit the exporter's engine is told to delete
 * the jump list.
 */
#include "windowstaskbar.h"

#include "jumplistsmenuexporter.h"
#include "logcategories.h"
#include "xadesktopregistration.h"
#include "xaglobalhotkey.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QMenu>

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
    , m_hotkey(new XAGlobalHotkey(this))
    , m_exporter(new JumpListsMenuExporter(this))
    // Without a session bus nothing is started to get one.
    , m_bus(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? QDBusConnection::sessionBus()
                                                                  : QDBusConnection(QString()))
{
    connect(m_hotkey, &XAGlobalHotkey::activated, this, &WindowsTaskBar::activated);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowsTaskBar::onAboutToQuit);
}

WindowsTaskBar::~WindowsTaskBar() = default;

QString WindowsTaskBar::launcherUri()
{
    return QStringLiteral("application://") + XADesktopRegistration::desktopFileName();
}

bool WindowsTaskBar::isUsable() const
{
    return m_bus.isConnected();
}

void WindowsTaskBar::updateLauncher(const QVariantMap &properties)
{
    if (!isUsable())
        return;
    QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/com/brindlewax/plumdeck"),
                                                      QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                      QStringLiteral("Update"));
    // A launcher finds the entry to change by the URI; the map travels as a{sv} and holds just the
    // properties to change.
    message << launcherUri() << properties;
    m_bus.send(message);
}

void WindowsTaskBar::setWindow(QObject *window)
{
    m_window = window;
}

void WindowsTaskBar::setMenu(QMenu *menu)
{
    m_exporter->setMenu(menu);
}

void WindowsTaskBar::setBadge(int badge)
{
    qCDebug(lcPlatform) << "void WindowsTaskBar::setBadge(int badge): " << badge << "m_widget: "
                        << (m_window ? "YES" : "NO");
    m_badge = badge;
    emit badgeChanged(badge);
    // The launcher entry API declares count as a 64-bit integer, so a plain int would go out with
    // the wrong D-Bus type. Zero hides the badge.
    updateLauncher({ { QStringLiteral("count"), qint64(badge) }, { QStringLiteral("count-visible"), badge != 0 } });
}

void WindowsTaskBar::setBadge(const QString &badge)
{
    qCDebug(lcPlatform) << "void WindowsTaskBar::setBadge(const QString &badge): " << badge
                        << "(no text badge on a launcher)";
}

void WindowsTaskBar::setProgress(int value)
{
    // 150 becomes 100 and is sent as 1.0, 37 is sent as 0.37, and -5 becomes 0, which hides the
    // bar.
    value = value > 100 ? 100 : (value < 1 ? 0 : value);
    updateLauncher({ { QStringLiteral("progress"), value / 100.0 }, { QStringLiteral("progress-visible"), value != 0 } });
}

void WindowsTaskBar::alert(bool on)
{
    if (on)
        updateLauncher({ { QStringLiteral("urgent"), true } });
}

bool WindowsTaskBar::setGlobalShortcut(const QKeySequence &sequence)
{
    // Kept even when the grab fails, so globalShortcut() tells what was asked for and the return
    // value whether it works.
    m_shortcut = sequence;
    const bool ok = m_hotkey->setShortcut(sequence);
    if (!ok)
        qCWarning(lcPlatform) << "WindowsTaskBar Global Shortcut failed to register:" << sequence.toString();
    return ok;
}

void WindowsTaskBar::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_hotkey->setEnabled(enabled);
}

void WindowsTaskBar::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void WindowsTaskBar::onAboutToQuit()
{
    // aboutToQuit arrives while the application object, with which the process-wide engine goes,
    // still exists.
    m_exporter->engine()->deleteList();
}
