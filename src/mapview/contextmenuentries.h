#pragma once

#include "xahelper.h"

#include <QAction>
#include <QMenu>
#include <QObject>

// What the task and library context menus build alike.
namespace ContextMenuEntries {

inline QAction *addEntry(QMenu *menu, const QString &text, QObject *receiver, const char *slot, bool checkable = false,
                         bool checked = false)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(checkable);
    action->setChecked(checked);
    QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    return action;
}

// The eight colour markers with their icons, the current one framed (none for -1).
inline void addColorMarkers(QMenu *menu, int current)
{
    for (int i = 0; i < 8; ++i) {
        QAction *entry = menu->addAction(XAHelper::createColorIcon(XAHelper::htmlColorForIndex(i), i == current),
                                         XAHelper::colorNameForIndex(i));
        entry->setIconVisibleInMenu(true);
    }
}

// The marker an entry text names; 0 for any other text.
inline int colorMarkerForText(const QString &text)
{
    for (int i = 1; i < 8; ++i) {
        if (XAHelper::colorNameForIndex(i) == text)
            return i;
    }
    return 0;
}

} // namespace ContextMenuEntries
