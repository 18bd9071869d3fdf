#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class ActionModel;
class XAOutlookBridge;

// Imports Outlook's task folders into one project tree: the import project at the top level of the
// library with one subproject per folder (subfolders flattened), each holding its folder's tasks.
// A task keeps its due date as end date and its start date as start date; a completed task keeps
// Outlook's completion date (the time of the import when Outlook has none). Which Outlook item became
// which task is remembered in aiconfig, so importing again adds only what is new.
class XAOutlookImport
{
    // Its texts belong to the main window, whose commands start it.
    Q_DECLARE_TR_FUNCTIONS(MainWindowQMLIntegrated)

public:
    // Creates a project below parentUID ("INTERNAL PROJECTS" for the top level) and returns its uid,
    // empty when nothing was created. The main window passes the library's own creation, so the
    // library shows the new rows.
    using ProjectCreator = std::function<QString(const QString &parentUID, const QString &name)>;

    struct Result
    {
        QString importProjectUID;      // empty when nothing was imported (no Outlook, no folder)
        QStringList folderProjectUIDs; // one per folder that got a subproject, in folder order
        int tasksAdded = 0;
        int tasksAlreadyImported = 0;
        int tasksNotStored = 0;        // refused by the database; the others are kept
        bool storeFailed = false;      // the import as a whole could not be stored: nothing was kept,
                                       // projects it had created included
    };

    XAOutlookImport(XAOutlookBridge *bridge, ActionModel *model, ProjectCreator createProject);

    // manualFolderSelection: the user picks the top folder in Outlook ("Select Folder"); otherwise
    // Outlook's default tasks folder ("Import Default").
    Result run(bool manualFolderSelection);
    // Asks which folders to import ("Import Default", "Select Folder" or "Cancel") and runs the import
    // unless cancelled; tasks that could not be stored are told. *answer (optional) receives the
    // dialog's button code.
    Result askAndRun(int *answer = nullptr);
    // The question alone: 0 cancel, 1 Outlook's default tasks folder, 2 a folder picked in Outlook.
    static int askForFolderChoice();

    static QString importProjectName();

private:
    // Each clears *ok when its read fails: what an earlier import made is then not known.
    QString reusableProject(const QString &key, bool *ok);
    QString mappedValue(const QString &key, bool *ok);
    bool storeMapping(const QString &key, const QString &value);
    static Result mappingNotStored();
    static Result earlierImportNotRead();
    QSet<QString> importedTaskKeys(bool *ok);
    static QString keyFor(const char *kind, const QString &entryId);

    XAOutlookBridge *m_bridge;
    QPointer<ActionModel> m_model;
    ProjectCreator m_createProject;
};
