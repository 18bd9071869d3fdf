#include "windowstaskbar.h"

#include "logcategories.h"

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
{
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
    qCDebug(lcPlatform) << "global shortcut" << sequence.toString() << "(not registered on this desktop yet)";
    m_shortcut = sequence;
    return false;
}

void WindowsTaskBar::setEnabled(bool enabled)
{
    m_enabled = enabled;
}
