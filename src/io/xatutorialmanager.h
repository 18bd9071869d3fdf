#pragma once

#include "xaprivatecloudsynccontroller.h"

#include <QObject>
#include <QPointer>

// Fills the open database, once, with the example projects, contexts and tasks of the tutorial.
class XATutorialManager : public QObject
{
    Q_OBJECT
public:
    explicit XATutorialManager(QObject *parent = nullptr);
    ~XATutorialManager() override;

    void setSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *syncController() const { return m_syncController.data(); }

    // The once-per-database guard, the entries and the result dialog.
    void createTutorialEntries(int tutorial);
    // Reads the tutorial resource and writes its entries.
    void createTutorial(int tutorial);
    // Opens the tutorial's support page in the browser.
    void showTutorial(int tutorial);

signals:
    void tutorialEntriesCreated();

private:
    QPointer<XAPrivateCloudSyncController> m_syncController;
};
