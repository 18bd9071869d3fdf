#include "xaoutlookbridge.h"

#include "logcategories.h"

namespace {
XAOutlookBridge::Factory &platformFactory()
{
    static XAOutlookBridge::Factory factory;
    return factory;
}
}

XAOutlookBridge *XAOutlookBridge::createPlatformBridge()
{
    // Asked on every call, so a new factory affects later bridges only.
    if (platformFactory())
        return platformFactory()();
    return new XAUnavailableOutlookBridge;
}

void XAOutlookBridge::setPlatformBridgeFactory(Factory factory)
{
    platformFactory() = std::move(factory);
}

// The default for bridges that do not override it, XAUnavailableOutlookBridge among them.
QList<XAOutlookSelectedItem> XAOutlookBridge::currentSelection()
{
    qCInfo(lcPlatform) << "NO Outlook ActiveX Control found.";
    return {};
}

bool XAUnavailableOutlookBridge::isAvailable() const
{
    return false;
}

QList<XAOutlookFolder> XAUnavailableOutlookBridge::taskFolders(bool manualFolderSelection)
{
    Q_UNUSED(manualFolderSelection)
    qCInfo(lcPlatform) << "NO Outlook ActiveX Control found.";
    return {};
}

QList<XAOutlookTask> XAUnavailableOutlookBridge::tasksInFolder(const QString &folderEntryId)
{
    Q_UNUSED(folderEntryId)
    qCInfo(lcPlatform) << "NO Outlook ActiveX Control found.";
    return {};
}
