/*
 * A thin Qt object over XATutorialEntries, which does the reading, the writing and the opening of
 * the support page. Two of its commands emit tutorialEntriesCreated once entries exist; the third
 * changes no data here. The tutorial number is only logged and selects nothing.
 */
#include "xatutorialmanager.h"

#include "logcategories.h"
#include "userprompt.h"
#include "xaprivatecloudsynccontroller.h"
#include "xatutorialentries.h"

XATutorialManager::XATutorialManager(QObject *parent)
    : QObject(parent)
{
}

XATutorialManager::~XATutorialManager() = default;

// The controller is not owned: the QPointer turns null when it is destroyed, and the create
// commands then pass null on.
void XATutorialManager::setSyncController(XAPrivateCloudSyncController *controller)
{
    m_syncController = controller;
}

void XATutorialManager::createTutorialEntries(int tutorial)
{
    qCDebug(lcIo) << "void XATutorialManager::createTutorialEntries(int tutorial)" << tutorial;
    XATutorialEntries::runTutorialCommand(m_syncController.data(), [this] { emit tutorialEntriesCreated(); });
}

void XATutorialManager::createTutorial(int tutorial)
{
    qCDebug(lcIo) << "void XATutorialManager::createTutorial(int tutorial)" << tutorial;
    // This calls create() directly, so the once-per-database guard of runTutorialCommand is not
    // part of this path.
    const XATutorialEntries::Result result =
        XATutorialEntries::create(XATutorialEntries::resourcePath(), m_syncController.data());
    if (result.status == XATutorialEntries::Status::Created) {
        emit tutorialEntriesCreated();
        return;
    }
    // An unreadable resource is reported, never announced as created.
    UserPrompt::create()->quickInfoDialog(tr("Error"), result.errorText, tr("Close"));
}

void XATutorialManager::showTutorial(int tutorial)
{
    qCDebug(lcIo) << "void XATutorialManager::showTutorial(int tutorial)" << tutorial;
    XATutorialEntries::openSupportPage();
}
