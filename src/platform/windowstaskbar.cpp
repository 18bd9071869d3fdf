#include "windowstaskbar.h"

#include "logcategories.h"
#include "xaglobalhotkey.h"

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
    , m_hotkey(new XAGlobalHotkey(this))
{
    connect(m_hotkey, &XAGlobalHotkey::activated, this, &WindowsTaskBar::activated);
}

void WindowsTaskBar::setWindow(QObject *window)
{
    m_window = window;
}

void WindowsTaskBar::setBadge(int badge)
{
    qCDebug(lcPlatform) << "task-bar badge" << badge << "(no task-bar overlay on this desktop)";
    m_badge = badge;
    emit badgeChanged(badge);
}

bool WindowsTaskBar::setGlobalShortcut(const QKeySequence &sequence)
{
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
