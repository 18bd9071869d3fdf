#include "aiactiondockcontextmenuproxy.h"

// The menu itself and the entries' slots come with the map's context menus.
AIActionDockContextMenuProxy::AIActionDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

AIActionDockContextMenuProxy::~AIActionDockContextMenuProxy() = default;
