/*
 * Links the program's desktop requests to two helpers: file types and URL schemes go to the
 * desktop registration, while tasks and the current selection come from an Outlook bridge. A
 * registration request stores its details and schedules one run for the next pass of the event
 * loop, or waits for releaseRegistration() while registration is held. The bridge is obtained on
 * first use and shared by the Outlook methods.
 */
#include "xawinsupport.h"

#include "calendaritem.h"
#include "logcategories.h"
#include "xadesktopregistration.h"
#include "xaoutlookbridge.h"
#include "xaoutlookrecords.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

XAWinSupport::XAWinSupport(QObject *parent)
    : QObject(parent)
    , m_executableBaseName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
    , m_registration(new XADesktopRegistration(this))
{
}

XAWinSupport::~XAWinSupport()
{
    // Only the bridge created in outlookBridge() is deleted here, not the one in m_outlookBridge.
    delete m_platformBridge;
}

QString XAWinSupport::mimeTypeForClass(const QString &className)
{
    // Only the part before the first dot counts, in lower case: "Plum.Document.1" gives
    // "application/x-plum-database". Class names that share this part therefore share a MIME type.
    return QStringLiteral("application/x-") + className.section(QLatin1Char('.'), 0, 0).toLower()
        + QStringLiteral("-database");
}

void XAWinSupport::scheduleRegistration()
{
    // One flag stands for all requests made while held, so the release registers once.
    if (m_registrationHeld) {
        m_registrationPending = true;
        return;
    }
    if (m_registrationScheduled)
        return;
    m_registrationScheduled = true;
    // Runs when control returns to the event loop, so several requests in a row end in a single
    // registerNow(). With this object as context, the call is dropped if the object is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        // Reset before registering, so a request made during registerNow() schedules a new run.
        m_registrationScheduled = false;
        m_registration->registerNow();
    });
}

void XAWinSupport::releaseRegistration()
{
    m_registrationHeld = false;
    if (!m_registrationPending)
        return;
    m_registrationPending = false;
    // Registers at once, not through the timer, so the work is done when this method returns.
    m_registration->registerNow();
}

void XAWinSupport::registerFileType(const QString &className, const QString &description, const QString &extension,
                                    int iconIndex, bool useDde, int commands)
{
    qCDebug(lcPlatform) << "registerFileType" << className << description << extension << iconIndex << useDde
                        << commands;
    // Only opening has a desktop counterpart; new and print commands and DDE have none.
    if (!(commands & OpenCommand))
        return;
    // The details must be stored before the run is scheduled, because registerNow() receives no
    // arguments.
    m_registration->setDocumentType(mimeTypeForClass(className), description, extension);
    scheduleRegistration();
}

void XAWinSupport::registerUrlScheme(const QString &scheme, const QString &description, int iconIndex, bool useDde,
                                     int commands)
{
    qCDebug(lcPlatform) << "registerUrlScheme" << scheme << description << iconIndex << useDde << commands;
    if (!(commands & OpenCommand))
        return;
    m_registration->setUrlScheme(scheme);
    scheduleRegistration();
}

void XAWinSupport::registerDdeAtoms()
{
    if (m_ddeAtomsRegistered)
        return;
    m_ddeAtomsRegistered = true;
    qCDebug(lcPlatform) << "registerDdeAtoms (no DDE on this desktop)";
}

void XAWinSupport::registerEventStoreChangeHandler(bool enabled)
{
    qCDebug(lcPlatform) << "void XAWinSupport::registerEventStoreChangeHandler()" << (enabled ? "YES" : "NO");
    // With enabled false the test stops early and no bridge is created.
    if (enabled && !outlookBridge()->isAvailable())
        qCInfo(lcPlatform) << "NO Outlook ActiveX Control found.";
}

void XAWinSupport::eventStoreHasChanged()
{
    qCDebug(lcPlatform) << "void XAWinSupport::eventStoreHasChanged()";
    emit eventStoreDidChange();
}

XAOutlookBridge *XAWinSupport::outlookBridge()
{
    // A bridge in m_outlookBridge takes precedence; the platform's own is created only when there
    // is none, and then reused.
    if (m_outlookBridge)
        return m_outlookBridge;
    if (!m_platformBridge)
        m_platformBridge = XAOutlookBridge::createPlatformBridge();
    return m_platformBridge;
}

QList<QStringList> XAWinSupport::outlookTasksStoreList(bool enableManualFolderSelection)
{
    qCDebug(lcPlatform) << "QList<QStringList> XAWinSupport::outlookTasksStoreList(bool)" << enableManualFolderSelection;
    QList<QStringList> entries;
    for (const XAOutlookFolder &folder : outlookBridge()->taskFolders(enableManualFolderSelection))
        entries.append({ folder.name, folder.entryId });
    return entries;
}

QList<CalendarItem *> XAWinSupport::outlookTaskListFromFolderId(const QString &folderId)
{
    qCDebug(lcPlatform) << "QList<CalendarItem *>outlookTaskListFromFolderId(QString folderId)" << folderId;
    QList<CalendarItem *> items;
    // taskRecord() sets the column order in which the item gets its values. No pointer to the new
    // items is kept here, so their release falls to the caller.
    for (const XAOutlookTask &task : outlookBridge()->tasksInFolder(folderId))
        items.append(new CalendarItem(XAOutlookRecords::taskRecord(task), nullptr));
    return items;
}

void XAWinSupport::dumpOutlookSelection()
{
    // Writes to the debug log only; the text of the items is left out.
    const QList<XAOutlookSelectedItem> selection = outlookBridge()->currentSelection();
    for (const XAOutlookSelectedItem &item : selection)
        qCDebug(lcPlatform) << "Outlook selection:" << item.entryId << item.subject;
}
