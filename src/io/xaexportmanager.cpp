#include "xaexportmanager.h"

#include "logcategories.h"

XAExportManager::XAExportManager(QObject *parent)
    : QObject(parent)
{
}

XAExportManager::~XAExportManager() = default;

void XAExportManager::reloadTemplateList(int viewMode)
{
    qCDebug(lcIo) << "void XAExportManager::reloadTemplateList(int viewMode)" << viewMode;
}

void XAExportManager::show()
{
    m_shown = true;
}
