#include "xatutorialmanager.h"

#include "logcategories.h"
#include "xaprivatecloudsynccontroller.h"

// The entries and their resource come with the tutorial commands.
XATutorialManager::XATutorialManager(QObject *parent)
    : QObject(parent)
{
}

XATutorialManager::~XATutorialManager() = default;

void XATutorialManager::setSyncController(XAPrivateCloudSyncController *controller)
{
    m_syncController = controller;
}

void XATutorialManager::createTutorialEntries(int tutorial)
{
    qCDebug(lcIo) << "void XATutorialManager::createTutorialEntries(int tutorial)" << tutorial;
}

void XATutorialManager::createTutorial(int tutorial)
{
    qCDebug(lcIo) << "void XATutorialManager::createTutorial(int tutorial)" << tutorial;
}

void XATutorialManager::showTutorial(int tutorial)
{
    qCDebug(lcIo) << "void XATutorialManager::showTutorial(int tutorial)" << tutorial;
}
