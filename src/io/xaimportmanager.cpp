#include "xaimportmanager.h"

#include "logcategories.h"

// The importers themselves come with the import formats; until then nothing is imported.
XAImportManager::XAImportManager(QObject *parent)
    : QObject(parent)
{
}

XAImportManager::~XAImportManager() = default;

QString XAImportManager::startMindManagerMapImport()
{
    qCDebug(lcIo) << "QString XAImportManager::startMindManagerMapImport()";
    return QString();
}

QString XAImportManager::startMindMapImport()
{
    qCDebug(lcIo) << "QString XAImportManager::startMindMapImport()";
    return QString();
}

void XAImportManager::startOmniFocusImport()
{
    qCDebug(lcIo) << "void XAImportManager::startOmniFocusImport()";
}
