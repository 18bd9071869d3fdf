#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// One Outlook task as the import needs it. Dates are UTC; an unset date is invalid.
struct XAOutlookTask
{
    QString subject;
    QString folderName;
    QString entryId;
    QString body; // plain text
    bool complete = false;
    QDateTime startDate;
    QDateTime dueDate;
    QDateTime completionDate;
    bool reminderSet = false;
};

// One item selected in Outlook's active explorer (a mail, appointment, task, note or contact).
struct XAOutlookSelectedItem
{
    QString entryId;
    QString subject;
    QString body; // plain text
};

// One Outlook folder whose items are tasks.
struct XAOutlookFolder
{
    QString name;
    QString entryId;
};

// Access to Outlook's task folders. The platform bridge talks to Outlook where Outlook exists; tests
// give the import a double of their own.
class XAOutlookBridge
{
public:
    virtual ~XAOutlookBridge() = default;

    virtual bool isAvailable() const = 0;
    // The root task folder (Outlook's default one, or the one the user picks in Outlook when
    // manualFolderSelection is set) followed by all its task subfolders at any depth, each folder before
    // its own subfolders. Empty when Outlook or the folder is not available.
    virtual QList<XAOutlookFolder> taskFolders(bool manualFolderSelection) = 0;
    // The task items of one folder; empty when it cannot be opened or holds none.
    virtual QList<XAOutlookTask> tasksInFolder(const QString &folderEntryId) = 0;
    // The items selected in Outlook's active explorer, as a drop from Outlook carries them; empty
    // when Outlook cannot be reached.
    virtual QList<XAOutlookSelectedItem> currentSelection();

    // The bridge of this platform; the caller owns it.
    static XAOutlookBridge *createPlatformBridge();
    // Makes the bridges createPlatformBridge returns instead (tests); empty restores the platform's.
    using Factory = std::function<XAOutlookBridge *()>;
    static void setPlatformBridgeFactory(Factory factory);
};

// This desktop has no Outlook: every request answers "not available".
class XAUnavailableOutlookBridge : public XAOutlookBridge
{
public:
    bool isAvailable() const override;
    QList<XAOutlookFolder> taskFolders(bool manualFolderSelection) override;
    QList<XAOutlookTask> tasksInFolder(const QString &folderEntryId) override;
};
