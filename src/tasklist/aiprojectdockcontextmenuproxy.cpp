#include "aiprojectdockcontextmenuproxy.h"

// The menu itself and the row writers come with the library's context menu.
AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

AIProjectDockContextMenuProxy::~AIProjectDockContextMenuProxy() = default;
