#include "xaoutlookimport.h"

#include "actionmodel.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaoutlookbridge.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char kImportProjectKey[] = "outlookImportProject";
}

XAOutlookImport::XAOutlookImport(XAOutlookBridge *bridge, ActionModel *model, ProjectCreator createProject)
    : m_bridge(bridge)
    , m_model(model)
    , m_createProject(std::move(createProject))
{
}

QString XAOutlookImport::importProjectName()
{
    return QCoreApplication::translate("MainWindowQMLIntegrated", "Outlook Tasks Import");
}

int XAOutlookImport::askForFolderChoice()
{
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        tr("Import Outlook Tasks"), tr("Import Outlook Tasks"),
        tr("Click 'Import Default' to import from the Outlook default tasks folder. If you created your own task "
           "folders, click 'Select Folder' and switch to Outlook to select your top level task folder. All subfolders "
           "are automatically imported."),
        QString(), tr("Select Folder"), tr("Cancel"), tr("Import Default"));
    qCDebug(lcIo) << "DIALOG RETURN VALUE: " << answer;
    return answer;
}

XAOutlookImport::Result XAOutlookImport::askAndRun(int *answer)
{
    if (m_bridge && !m_bridge->isAvailable()) {
        // Asking for folders would lead to an import that ends without a word.
        qCInfo(lcIo) << "Outlook import: Outlook is not available";
        if (answer)
            *answer = UserPrompt::CancelButton;
        UserPrompt::create()->quickInfoDialog(
            tr("Outlook is not available"),
            tr("Outlook tasks are imported from Microsoft Outlook on this computer, and Outlook could not be reached "
               "here. Nothing was imported."),
            tr("Close"));
        return Result();
    }
    const int choice = askForFolderChoice();
    if (answer)
        *answer = choice;
    if (choice == UserPrompt::CancelButton)
        return Result();
    const Result result = run(choice == UserPrompt::InfoButton);
    if (result.storeFailed) {
        UserPrompt::create()->quickInfoDialog(tr("Outlook tasks not imported"),
                                              tr("The tasks could not be stored. Nothing was imported."), tr("Close"));
    } else if (result.tasksNotStored > 0) {
        UserPrompt::create()->quickInfoDialog(
            tr("Not every Outlook task was imported"),
            tr("Outlook tasks that could not be stored: %1. The other tasks were imported.").arg(result.tasksNotStored),
            tr("Close"));
    }
    return result;
}

// Entry ids are long; the key holds their digest so it always fits the column.
QString XAOutlookImport::keyFor(const char *kind, const QString &entryId)
{
    return QLatin1String(kind)
        + QString::fromLatin1(QCryptographicHash::hash(entryId.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString XAOutlookImport::mappedValue(const QString &key, bool *ok)
{
    QSqlQuery query(m_model->database());
    if (!XADBHelper::execQuery(query, QStringLiteral("select value from aiconfig where ckey=?"), { key })) {
        *ok = false;
        return QString();
    }
    if (query.next())
        return query.value(0).toString();
    if (query.lastError().isValid())
        *ok = false;
    return QString();
}

bool XAOutlookImport::storeMapping(const QString &key, const QString &value)
{
    QSqlQuery query(m_model->database());
    if (!XADBHelper::execQuery(query, QStringLiteral("delete from aiconfig where ckey=?"), { key }))
        return false;
    return XADBHelper::execQuery(query, QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"), { key, value });
}

// A project made by an earlier import, as long as it is still there and not deleted.
QString XAOutlookImport::reusableProject(const QString &key, bool *ok)
{
    const QString uid = mappedValue(key, ok);
    if (uid.isEmpty())
        return QString();
    QSqlQuery query(m_model->database());
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select uid from aiprojects where uid=? and (deleted_flag is null or deleted_flag=0)"),
                               { uid })) {
        *ok = false;
        return QString();
    }
    if (query.next())
        return uid;
    if (query.lastError().isValid())
        *ok = false;
    return QString();
}

// Keys of the Outlook tasks imported before whose task is still there in any state (completed, in
// the trash, moved elsewhere): the user already has them. One query for the whole import.
QSet<QString> XAOutlookImport::importedTaskKeys(bool *ok)
{
    QSet<QString> keys;
    QSqlQuery query(m_model->database());
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select c.ckey from aiconfig c join aiitems i on i.uid = c.value "
                                              "where c.ckey like ?"),
                               { QStringLiteral("outlookTask:%") })) {
        *ok = false;
        return keys;
    }
    while (query.next())
        keys.insert(query.value(0).toString());
    if (query.lastError().isValid())
        *ok = false;
    return keys;
}

// What earlier imports made could not be read: taken for nothing, it would add every task and
// project of those imports a second time.
XAOutlookImport::Result XAOutlookImport::earlierImportNotRead()
{
    qCWarning(lcIo) << "Outlook import not stored: what earlier imports made could not be read";
    Result nothing;
    nothing.storeFailed = true;
    return nothing;
}

// Which project the import or a folder became could not be written: the import is not stored at
// all (its transaction rolls back), as a second run would otherwise add that project again.
XAOutlookImport::Result XAOutlookImport::mappingNotStored()
{
    qCWarning(lcIo) << "Outlook import not stored: which project a folder became could not be recorded";
    Result nothing;
    nothing.storeFailed = true;
    return nothing;
}

XAOutlookImport::Result XAOutlookImport::run(bool manualFolderSelection)
{
    Result result;
    if (!m_bridge || !m_model || !m_createProject)
        return result;

    const QList<XAOutlookFolder> folders = m_bridge->taskFolders(manualFolderSelection);
    qCDebug(lcIo) << "STORES: " << folders.size();
    if (folders.isEmpty())
        return result;

    // The whole import is one transaction; each task has a savepoint of its own, so a task that
    // cannot be stored is skipped without taking the others with it.
    DBTransaction batch(m_model->database());
    if (!batch.isActive()) {
        result.storeFailed = true;
        return result;
    }
    bool read = true;
    const QSet<QString> alreadyImported = importedTaskKeys(&read);
    QString importProject = reusableProject(QLatin1String(kImportProjectKey), &read);
    if (!read)
        return earlierImportNotRead();
    if (importProject.isEmpty()) {
        importProject = m_createProject(QStringLiteral("INTERNAL PROJECTS"), importProjectName());
        if (importProject.isEmpty()) {
            qCWarning(lcIo) << "Outlook import: import project not created";
            result.storeFailed = true;
            return result;
        }
        // Without its mapping the next import would make a second import project.
        if (!storeMapping(QLatin1String(kImportProjectKey), importProject))
            return mappingNotStored();
    }
    result.importProjectUID = importProject;

    for (const XAOutlookFolder &folder : folders) {
        qCDebug(lcIo) << "FOUND STORE: " << folder.name;
        const QString folderKey = keyFor("outlookFolder:", folder.entryId);
        QString folderProject = folder.entryId.isEmpty() ? QString() : reusableProject(folderKey, &read);
        if (!read)
            return earlierImportNotRead();
        if (folderProject.isEmpty()) {
            folderProject = m_createProject(importProject, folder.name);
            if (folderProject.isEmpty()) {
                // Its tasks have nowhere to go: they are told as not stored, as refused tasks are.
                qCWarning(lcIo) << "Outlook import: a folder's project not created; its tasks are left out";
                for (const XAOutlookTask &task : m_bridge->tasksInFolder(folder.entryId)) {
                    if (!task.entryId.isEmpty() && alreadyImported.contains(keyFor("outlookTask:", task.entryId)))
                        ++result.tasksAlreadyImported;
                    else
                        ++result.tasksNotStored;
                }
                continue;
            }
            if (!folder.entryId.isEmpty() && !storeMapping(folderKey, folderProject))
                return mappingNotStored();
        }
        result.folderProjectUIDs << folderProject;

        const QList<XAOutlookTask> tasks = m_bridge->tasksInFolder(folder.entryId);
        qCDebug(lcIo) << "REMINDERS: " << tasks.size();
        for (const XAOutlookTask &task : tasks) {
            const QString taskKey = keyFor("outlookTask:", task.entryId);
            if (!task.entryId.isEmpty() && alreadyImported.contains(taskKey)) {
                ++result.tasksAlreadyImported;
                continue;
            }

            // The task, its completion and the record of its origin are stored together or not at all.
            DBTransaction transaction(m_model->database());
            if (!transaction.isActive()) {
                ++result.tasksNotStored;
                continue;
            }
            const QString body = task.body.isEmpty() ? QString() : XADBHelper::textToHTML(task.body);
            const QString uid = m_model->appendRowToCollection(
                folderProject, task.subject, QString(), QString(),
                task.startDate.isValid() ? XAHelper::toStoredDateTimeText(task.startDate) : QString(),
                task.dueDate.isValid() ? XAHelper::toStoredDateTimeText(task.dueDate) : QString(), body, QString());
            const bool stored = !uid.isEmpty()
                && (!task.complete
                    || m_model->completeItem(uid, task.completionDate.isValid()
                                                      ? XAHelper::toStoredDateTimeText(task.completionDate)
                                                      : QString()))
                && (task.entryId.isEmpty() || storeMapping(taskKey, uid)) && transaction.commit();
            if (stored)
                ++result.tasksAdded;
            else
                ++result.tasksNotStored;
        }
    }
    if (!batch.commit()) {
        qCWarning(lcIo) << "Outlook import could not be stored";
        Result nothing;
        nothing.storeFailed = true;
        return nothing;
    }
    return result;
}
