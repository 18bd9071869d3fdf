#pragma once

#include "actionitem.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class QSqlQuery;
class SyncDispatcher;

// The tasks of one view as a tree model over aiitems. A view builds one model for one selection key
// and load flag; its filters are fixed at construction and it loads at once.
class ActionModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum LoadFlag {
        LoadByProjectUID = 0,
        LoadByContextUID = 1,
        LoadByInternalUID = 2,
        LoadBySharedProjectUID = 4,
    };
    Q_ENUM(LoadFlag)

    ActionModel(QSqlDatabase db, const QString &selectedProjectUID, int loadflag, const QString &searchstring,
                const QDateTime &fromDate, const QDateTime &tillDate, int aidflag, int completedflag,
                int showTaskStructureFlag, const QString &scopebarProjectUID, const QString &scopebarContextUID,
                int sortOrder, int authenticationLevel, int inPlaceSubfolders, int reviewScope, int durationMin,
                int durationMax, int showRepeatTemplates, bool showRecentlyCompleted, QObject *parent = nullptr);
    ~ActionModel() override;

    // ==== core, view queries, loading, counts (actionmodel.cpp) ====
    // Node columns (see getFieldNameForColumn) and the section key words of column 2.
    enum { ColumnCount = 27 };
    // Rows read from aiitems also hold their stored created_dt text at this value index, behind the
    // columns (ActionItem::data); rows made otherwise (sections, new tasks) have no such value.
    enum { CreatedDateValue = ColumnCount };
    static const char *sectionHeaderKey() { return "INTERNAL SECTION HEADER"; }
    static const char *repeatingTasksKey() { return "INTERNAL REPEATING TASKS"; }
    static const char *recentlyCompletedKey() { return "INTERNAL RECENTLY COMPLETED"; }

    // A statement with its bound values, "?" placeholders in order.
    struct SQLStatement
    {
        QString sql;
        QVariantList binds;
    };

    // A read of a list's rows: its statement and how many result columns follow the node columns.
    struct RowRead
    {
        SQLStatement statement;
        int extraColumns = 0;
        bool operator==(const RowRead &other) const
        {
            return extraColumns == other.extraColumns && statement.sql == other.statement.sql
                && statement.binds == other.statement.binds;
        }
    };
    // The reads of the list a start shows first, kept for the next start: while recording, every
    // read of rows through the main connection is noted; recordedStartReads() hands them over.
    static void recordStartReads(bool on);
    static QVector<RowRead> recordedStartReads();
    // Reads these on a second connection of the library, apart from the main thread, while the
    // start makes its windows. A model's read that is one of them takes those rows, as long as
    // nothing was written to the library since this call; any other read runs as always.
    static void readStartReadsAhead(const QSqlDatabase &db, const QVector<RowRead> &reads);
    // Lets go of what was read ahead and not taken (waiting for the read still running).
    static void dropStartReads();
    // Reads taken from the read ahead so far.
    static int startReadsTaken();

    // View parameters, fixed at construction.
    QSqlDatabase database() const { return m_db; }
    QString selectedProjectUID() const { return m_selectedProjectUID; }
    QString currentProjectUID() const { return m_currentProjectUID; }
    int currentLoadflag() const { return m_loadflag; }
    QDateTime fromDate() const { return m_fromDate; }
    QDateTime tillDate() const { return m_tillDate; }
    int aidflag() const { return m_aidflag; }
    int completedflag() const { return m_completedflag; }
    int showTaskStructureFlag() const { return m_showTaskStructureFlag; }
    int sortOrder() const { return m_sortOrder; }
    int authenticationLevel() const { return m_authenticationLevel; }
    int inPlaceSubfolders() const { return m_inPlaceSubfolders; }
    int reviewScope() const { return m_reviewScope; }
    int durationMin() const { return m_durationMin; }
    int durationMax() const { return m_durationMax; }
    int showRepeatTemplates() const { return m_showRepeatTemplates; }
    bool showRecentlyCompleted() const { return m_showRecentlyCompleted; }
    int options() const { return m_options; }
    bool isFlatModel() const { return m_isFlat; }

    void setPrivateCloudSyncController(SyncDispatcher *controller);
    SyncDispatcher *privateCloudSyncController() const;

    // A new model with this one's parameters, loaded at once; the caller owns it.
    ActionModel *duplicateModel(bool showRecentlyCompleted) const;

    // Item model.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Writes one field of the row's task with its change log; section rows are not written.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Soft-deletes the rows' tasks and takes the rows out.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Tree.
    ActionItem *rootItem() const { return m_rootItem; }
    // The node of an index; the root for an invalid index.
    ActionItem *itemForIndex(const QModelIndex &index) const;
    QModelIndex indexForItem(ActionItem *item, int column = 0) const;
    // Takes one row out of the view only; the database is not touched.
    bool removeRowFromView(int row, const QModelIndex &parent);
    // First row with the uid, depth first, a task's own row before its repeat occurrences; a section
    // row ("INTERNAL SECTION HEADER") must also show projectuid.
    QModelIndex indexForUID(const QString &uid, const QString &projectuid = QString()) const;
    // Every row of the tree with the uid (sections, occurrences and copies included), in no order.
    QVector<const ActionItem *> rowsWithUID(const QString &uid) const;
    QModelIndex sectionHeaderForIndex(const QModelIndex &index) const;
    int sumDurationForIndex(const QModelIndex &index) const;
    int sumProgressForIndex(const QModelIndex &index) const;
    // The whole list's duration and progress without the recently completed sections, which the
    // maps do not draw.
    int sumDurationWithoutRecentlyCompleted() const;
    int sumProgressWithoutRecentlyCompleted() const;
    void updateVisibleInstances(ActionItem *node, const QString &uid, int column, const QString &value);

    // SQL. Values always go in bound; runCommand writes no change log.
    static QString escapeSQLString(const QString &text);
    bool runCommand(const QString &sql, const QVariantList &binds = QVariantList());
    // One aisynclog row on the model's connection plus the hand-over to the cloud sync controller,
    // in one transaction (joining the caller's, if one is open). True for an empty uid (nothing to log).
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);
    // The same for many records of one table at once: a statement per table, not per record.
    bool addChangesOnTableForUIDs(const QString &changetype, const QString &table, const QStringList &uids);

    // View statements.
    SQLStatement composeModelSQL(bool justCount, const QString &super_uid, const QString &selectedProjectUID,
                                 int loadflag, int options, const QString &searchstring, const QDateTime &fromDate,
                                 const QDateTime &tillDate, int aidflag, int completedflag, int showTaskStructureFlag,
                                 const QString &scopebarProjectUID, const QString &scopebarContextUID,
                                 int authenticationLevel, int durationMin, int durationMax) const;
    // The 27 columns (uid first), or uid and repeat_super_uid when counting; with the manual order
    // column its values are appended to binds.
    QString composeSQLColumns(bool justCount, const QString &prefix, bool includeManualOrderColumn = false,
                              QVariantList *binds = nullptr) const;
    // The columns the model's rows are read with: the 27 and created_dt after them.
    QString composeRowColumns(const QString &prefix, bool includeManualOrderColumn = false,
                              QVariantList *binds = nullptr) const;
    static QString composeSQLAidFilter(int aidflag, const QString &prefix, QVariantList &binds);
    // field is one of review_dt, start_dt, end_dt.
    static QString composeSQLDateFilter(const QString &field, const QDateTime &fromDate, const QDateTime &tillDate,
                                        int completedflag, QVariantList &binds);
    static QString composeSQLSearchFilter(const QString &searchstring, QVariantList &binds, bool postgres = false);
    static QDateTime getStartDateForReviewView(const QString &key);
    static QDateTime getEndDateForReviewView(const QString &key);

    // Loading.
    void reloadItems();
    // Thread CPU time the last whole load of this model took (its reads and rows): what opening a
    // list costs beyond its load is told apart by it.
    qint64 lastLoadCpuNanoseconds() const { return m_lastLoadCpuNanoseconds; }
    // Reads of rows that failed so far (a statement not run, or stopped before its last row): a
    // caller compares the figure before and after its reads.
    int readFailures() const { return m_readFailures; }
    void reloadItemAtIndex(const QModelIndex &index);
    void reloadIndex(const QModelIndex &index);
    // Re-reads every row of the uid; when the view has none and reloadAllIfNotFound is set, reloads all.
    void reloadItemWithUID(const QString &uid, bool reloadAllIfNotFound = false);
    QVariantList loadItemByUID(const QString &uid);
    // A deleted task's row leaves the list in place, and a restored one comes back where it left,
    // read again; both false when the list cannot follow in place and has to be read again (the
    // task shows more than once or with rows below it, its section would be left empty, its row
    // or its neighbours are gone).
    bool dropTaskRowInPlace(const QString &uid);
    bool restoreTaskRowInPlace(const QString &uid);
    // Within the two above, a new task's row or a copy put in place, or a row added to the shown
    // tree: from the row's removal or insertion to the layout change sent with it.
    bool rowChangingInPlace() const { return m_rowInPlace; }
    // A task the list does not show takes its row where a fresh read of the list would show it, or
    // stays out when the list's own statement leaves it out; false when the list has to be read
    // again instead (sections of subfolders, subtasks, a repeating or completed task, occurrence
    // rows, a search, manual order, or a place the database does not confirm).
    bool placeTaskRowInPlace(const QString &uid);
    // Whether tasks written elsewhere leave the list as a fresh read would show it: none has a row
    // in it or would have one by the list's own statement (open or completed, where the list shows
    // recently completed rows), none repeats or is
    // an occurrence, or stands below a row of the list. False when unsure (a failed
    // read, many tasks, a search, folders below the list's own).
    bool writtenTasksLeaveListAlone(const QStringList &uids);
    // Tasks written elsewhere that the list does not show leave it as a fresh read would show it:
    // those its own statement reads now (opened again, restored, dated into it) take their rows
    // where that read puts them, ties by the order the tasks were stored. False when the list has
    // to be read again instead (as above, and a returning task that is completed, has subtasks or
    // comes into a list that orders its rows otherwise); rows may have come in already then.
    bool placeWrittenTaskRows(const QStringList &uids);
    // The rows of tasks written elsewhere that the list shows follow what is stored, as a fresh read
    // of the list shows them: the list's own statement reads the tasks again (one for all of them),
    // and each row takes its new values and moves to its place, or leaves the list. False when the
    // list has to be read again instead (a task shown more than once, with rows below it or below a
    // row of the list, repeating, a section, an order kept by hand, a failed read); rows may have
    // followed already then.
    bool followWrittenTaskRows(const QStringList &uids);
    // A task row moves among its siblings to where a fresh read of the list shows it, after its values
    // changed; false when it stands there already or the list does not follow its order in place.
    bool moveTaskRowToItsPlace(const QString &uid);
    // A task placed by hand in a hand-sorted list, its places stored, moves to its new row among
    // the rows of its level: before or after anchorUID's row (InjectBefore, InjectAfter), or first
    // or last below anchorUID (the top of the list without one). False when the list has to be read
    // again instead (the task shows more than once or under a section, rows of another kind lie on
    // the way, a search, a list with occurrence rows or an order of its own, or a place the
    // database does not confirm).
    bool moveTaskRowInPlace(const QString &uid, const QString &anchorUID, int position);
    QModelIndexList flatListOfAllIndexes(const QModelIndex &index) const;
    QModelIndexList listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const;
    int firstSectionHeaderRow(const QModelIndex &index, bool ofOwnNode) const;
    QStringList projectUIDListForItem(ActionItem *node) const;

    // The rows of the "next steps" list of from..till (open tasks of every type, this model's review
    // scope and protection level) in the loader's order, a repeating task's occurrences in place of
    // its own row, without a tree, repeat templates or completed rows; only those of the given tasks
    // when uids is not empty. The badge and the reminders of the day are counted and read from them.
    QVector<QVector<QVariant>> nextStepsRows(const QDateTime &from, const QDateTime &till,
                                             const QStringList &uids = QStringList());

    // Number of rows the view would show (see the loader), without building it.
    int getCountForModel(const QString &super_uid, const QString &selectedProjectUID, int loadflag, int options,
                         const QString &searchstring, const QDateTime &fromDate, const QDateTime &tillDate,
                         int aidflag, int completedflag, int showTaskStructureFlag,
                         const QString &scopebarProjectUID, const QString &scopebarContextUID, int durationMin,
                         int durationMax);

    // While one lives, the dashboard's date panels made on this thread share one read of the
    // repeating tasks instead of a read each. Made around a build of the dashboard: nothing is
    // written meanwhile.
    class RepeatingTasksShared
    {
    public:
        RepeatingTasksShared();
        ~RepeatingTasksShared();
        RepeatingTasksShared(const RepeatingTasksShared &) = delete;
        RepeatingTasksShared &operator=(const RepeatingTasksShared &) = delete;

    private:
        friend class ActionModel;
        struct Row
        {
            ActionItemValues values;
            qlonglong id = 0;
            QVector<bool> inWindow; // per panel
        };
        RepeatingTasksShared *m_outer = nullptr;
        QString m_key; // connection, statement and bound values of the read
        QVector<Row> m_rows;
    };

    // "Now" of the review windows; tests set a fixed clock (an invalid value restores the real one).
    static QDateTime currentDateTime();
    static void setCurrentDateTimeForTesting(const QDateTime &now);

signals:
    void repeatPatternChanged();
    void reviewDateChanged();

public:
    // ==== end core ====

    // ==== fields by uid, completion, contexts, reminders, read-only check (actionmodelfields.cpp) ====
public:
    // One due reminder of a task row (see getNotificationListForModel).
    struct NotificationEvent
    {
        QString uid;
        QString name;
        QString projectUID;
        QString projectName;
        QString comment;
        QDateTime reviewDate;
        QDateTime startDate;
        QDateTime endDate;
        QDateTime repeatDate;
        bool flag = false;
    };

    // Field names of the 27 node columns; -1 / empty text for anything else.
    static int getColumnForFieldName(const QString &fieldName);
    static QString getFieldNameForColumn(int column);

    // Single task fields by uid; empty text when the task has no row. ok (when given) tells whether
    // the field was read: an empty field and one not read differ.
    QString getCreatedDTSForUID(const QString &uid);
    QString getDueDateForUID(const QString &uid);
    QString getDurationForUID(const QString &uid, bool *ok = nullptr);
    QString getNameForUID(const QString &uid);
    QString getReviewDateForUID(const QString &uid, bool *ok = nullptr);
    QString getSuperUIDForUID(const QString &uid, bool *ok = nullptr);
    // The parent and the project of each task that has a row, by one statement; false when it failed.
    bool getParentsAndProjectsForUIDs(const QStringList &uids, QHash<QString, QPair<QString, QString>> *places);
    // ok (when given) tells whether the note was read: an empty note and one not read differ.
    QString getHTMLCommentForUID(const QString &uid, bool *ok = nullptr);
    // First column of the first row; invalid without a row. Values go in as bound parameters.
    QVariant getValueForSQL(const QString &sql, const QVariantList &binds = QVariantList(), bool *ok = nullptr);

    // Subtasks (deleted and completed ones count unless the name says otherwise) and ancestors.
    bool hasSubtasks(const QString &uid);
    bool hasUndeletedSubtasks(const QString &uid, bool *ok = nullptr);
    bool hasOpenSubtasks(const QString &uid, bool *ok = nullptr);
    QStringList getSubtasksUIDListForTaskUID(const QString &uid, const QString &projectuid, bool *ok = nullptr);
    // True when dropUID is dropTargetUID or one of its parents; also when a parent could not be read (told).
    bool isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID);

    // Uids (column 2) and project uids (column 3) of every node of the tree, depth first, once each.
    QStringList getNodeUIDListForModel() const;
    QStringList getProjectsUIDListForModel() const;
    QString getScopebarProjectUID() const;
    QString getScopebarContextUID() const;
    QString searchstring() const;

    // Task setters. Each refuses a task of a read-only shared project, writes its row and its
    // change-log row in one transaction, and returns false (writing nothing) when either fails.
    // Date texts are read with their offset and stored as UTC; an empty date stores NULL.
    bool setCommentForUID(const QString &uid, const QString &comment);
    // A note from a note editor: the rich text with its HTML mark, as one change. Only the
    // task's rows are read again, so a view on the model keeps its rows and its selection.
    // taskGone (when given) tells a task removed for good meanwhile, of which the user is told.
    bool setRichTextNoteForUID(const QString &uid, const QString &note, bool *taskGone = nullptr);
    bool setDurationForUID(const QString &duration, const QString &uid);
    bool setDurationForUIDList(const QString &duration, const QStringList &uids);
    bool setEndDateForUID(const QString &date, const QString &uid);
    bool setEndDateForUID(const QDateTime &date, const QString &uid);
    bool setStartDateForUID(const QString &date, const QString &uid);
    bool setStartDateForUID(const QDateTime &date, const QString &uid);
    bool setReviewDateForUID(const QString &date, const QString &uid);
    bool setReviewDateForUID(const QDateTime &date, const QString &uid);
    bool setReviewDateForUIDList(const QDateTime &date, const QStringList &uids);
    bool setFlagForUID(const QString &uid, bool flag);
    bool setPriorityForUID(const QString &uid, int priority);
    bool setInformOnProgressForUID(const QString &informOnProgress, const QString &uid);
    bool setProjectUIDForUID(const QString &uid, const QString &projectuid, bool resetInformOnProgress);
    bool setSuperUIDForUID(const QString &super_uid, const QString &uid, const QString &projectuid,
                           bool disableReload);
    // field must be one of the writable aiitems columns; any other name returns false.
    bool setValueForUID(const QString &uid, const QString &field, const QVariant &value);

    // Project fields by uid. View keys ("INTERNAL ...", "GLOBAL ...") get fixed answers where noted.
    QString getProjectNameForProjectUID(const QString &uid, bool shorttext);
    // The project's own name (or a fixed list's), whatever filter the list is under.
    QString projectDisplayName(const QString &uid, bool shorttext);
    // The names projectDisplayName() gives, of many projects read together.
    QHash<QString, QString> projectDisplayNames(const QSet<QString> &uids, bool shorttext);
    // The translated name of a fixed project or view key; a null text for any other uid.
    static QString fixedProjectDisplayName(const QString &uid, bool shorttext);
    QString getProjectCommentForProjectUID(const QString &uid, bool *ok = nullptr);
    QString getProjectCreatedDTSForProjectUID(const QString &uid);
    QString getProjectModifiedDTSForProjectUID(const QString &uid);
    QString getProjectReviewDTSForProjectUID(const QString &uid);
    QString getProjectStartDTSForProjectUID(const QString &uid);
    QString getProjectEndDTSForProjectUID(const QString &uid);
    QString getProjectCategoryForProjectUID(const QString &uid);
    QString getProjectFlaggedForProjectUID(const QString &uid);
    QString getProjectUIDForUID(const QString &uid, bool *ok = nullptr);
    int getProjectRunstatusForProjectUID(const QString &uid);
    int getProjectStatusForProjectUID(const QString &uid);
    int getProjectViewSettingsForProjectUID(const QString &uid);
    int getProjectDefaultsBehaviourForProjectUID(const QString &uid);
    QString getDefaultTaskPriorityForProjectUID(const QString &uid);
    QString getDefaultTaskProtectionLevelForProjectUID(const QString &uid);
    QString getDefaultTaskTypeForProjectUID(const QString &uid);
    int getProjectPublishFlagForProjectUID(const QString &uid);
    QString getProjectShareAccessTypeForProjectUID(const QString &uid);
    QString getProjectTypeForProjectUID(const QString &uid);
    bool projectExists(const QString &uid);
    QStringList getSubProjectUIDListForProjectUID(const QString &uid, bool directChildrenOnly);
    // The fields the project settings panel shows, as the getters above give them, in one read.
    struct ProjectSettings
    {
        QString flagged, category, comment, reviewDTS, startDTS, endDTS, createdDTS, modifiedDTS;
        QString taskPriority, taskType;
        int runstatus = 0, status = 0, viewsettings = 0, defaultsBehaviour = 0;
    };
    ProjectSettings getProjectSettingsForProjectUID(const QString &uid);

    bool setDefaultTaskPriorityForProjectUID(const QString &uid, int priority);
    bool setDefaultTaskTypeForProjectUID(const QString &uid, int taskType);
    bool setFlagForProjectUID(const QString &uid, bool flag);
    bool setProjectCategoryForProjectUID(const QString &uid, int category);
    // projectGone (when given) tells a project removed for good meanwhile, of which the user is told.
    bool setProjectCommentForProjectUID(const QString &uid, const QString &comment, bool *projectGone = nullptr);
    bool setProjectDefaultsBehaviourForProjectUID(const QString &uid, int behaviour);
    bool setProjectRunStatusForProjectUID(const QString &uid, int runstatus);
    bool setProjectStatusForProjectUID(const QString &uid, int status);
    bool setProjectViewSettingsForProjectUID(const QString &uid, int viewsettings);
    bool setProjectReviewDTSForProjectUID(const QString &uid, const QString &date);
    bool setProjectStartDTSForProjectUID(const QString &uid, const QString &date);
    bool setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date);
    bool setProjectEndDTSForProjectUID(const QString &uid, const QString &date);
    bool setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date);
    // Refused for an empty uid and for view keys, which keep their names.
    bool setProjectNameForProjectUID(const QString &uid, const QString &name);
    bool setProjectTitleForProjectUID(const QString &title, const QString &uid, bool invalidatesModel);
    void setProjectHighViewSettingsForProjectUID(const QString &uid, int value);

    // Completion, deletion and repeat instances; false when refused or when nothing was written.
    // Completed at completedAt (a stored date text) when given, else now.
    bool checkAndMarkAsCompleted(const QString &uid, const QString &completedAt = QString());
    bool checkAndMarkAsDeleted(const QString &uid);
    bool completeItem(const QString &uid, const QString &completionDate);
    bool uncompleteItem(const QString &uid);
    bool undeleteItem(const QString &uid);
    bool createRepeatPatternInstance(const QModelIndex &index);
    // Stores the occurrence (stored date-time text) of a repeating task as a task of its own;
    // returns the new uid (instanceUID when given), empty when nothing was stored.
    QString storeRepeatInstance(const QString &templateUID, const QString &occurrence,
                                const QString &instanceUID = QString());
    // Takes a stored occurrence away again with its contexts, so that its repeating task stands for
    // it once more; false when refused, when uid is no stored occurrence, or when the user changed
    // it or gave it more (subtasks, attachments, progress) since it was stored.
    bool removeRepeatInstance(const QString &uid);
    // The occurrence a repeating task's own row stands for: its first one from the start of today
    // on that has no stored instance yet; empty when there is none.
    QString currentOpenOccurrenceForUID(const QString &uid);
    // The first occurrence of a rule from the given moment on that is not among skipped (stored
    // date-time texts); empty when there is none.
    static QString firstOccurrenceFrom(const QString &start, const QString &review, const QString &due,
                                       const QString &rule, const QDateTime &from,
                                       const QSet<QString> &skipped = QSet<QString>());

    // The date a repeat rule follows and the date that ends it (invalid: open).
    struct RepeatBasis
    {
        QDateTime anchor;
        QDateTime end;
        bool followsReview = false;
    };
    static RepeatBasis repeatBasis(const QString &start, const QString &review, const QString &due);

    // Context assignments. A type is a letter, empty text (plain) or "ALL". The transfers copy all
    // assignments or none.
    bool addContextToItemUID(const QString &contextuid, const QString &itemuid, const QString &type);
    bool transferProjectContextsToItemUID(const QString &projectuid, const QString &itemuid);
    bool transferInheritedContextsToItemUID(const QString &templatetaskuid, const QString &itemuid);
    bool transferTypedContextsToItemUID(const QString &fromUID, const QString &toUID, const QString &type);
    bool removeContextFromTaskUID(const QString &contextuid, const QString &itemuid, const QString &type);
    bool removeContextFromProjectUID(const QString &contextuid, const QString &projectuid, const QString &type);
    QList<QStringList> getContextRACIUIDListForItemUID(const QString &itemuid, const QString &contextType);
    QList<QStringList> getContextRACIUIDListForProjectUID(const QString &projectuid, const QString &contextType);
    // Every live assignment of the project in one read, by stored type ("" for plain ones), each
    // list as getContextRACIUIDListForProjectUID gives it for that type.
    QHash<QString, QList<QStringList>> getContextRACIListsForProjectUID(const QString &projectuid);
    QStringList getContextUIDListForItemUID(const QString &itemuid, const QString &contextType, bool *ok = nullptr);
    QStringList getContextsUIDListForModel(bool allTypes);
    QStringList getSubContextUIDListForContextUID(const QString &contextuid, bool directOnly);

    // Context fields; the text-field operations take only the address and location columns.
    QString getContextNameForContextUID(const QString &uid);
    QString getContextCommentForContextUID(const QString &uid, bool *ok = nullptr);
    QString getContextCreatedDTSForContextUID(const QString &uid);
    QString getContextModifiedDTSForContextUID(const QString &uid);
    QString getContextFlaggedForContextUID(const QString &uid);
    int getContextStatusForContextUID(const QString &uid);
    int getContextTypeForContextUID(const QString &uid);
    int getContextViewSettingsForContextUID(const QString &uid);
    QString getContextTextFieldForContextUID(const QString &uid, const QString &field);
    bool setContextNameForContextUID(const QString &uid, const QString &name);
    // contextGone (when given) tells a context removed for good meanwhile, of which the user is told.
    bool setContextCommentForContextUID(const QString &uid, const QString &comment, bool *contextGone = nullptr);
    bool setContextTextFieldForContextUID(const QString &uid, const QString &field, const QString &value);
    bool setContextStatusForContextUID(const QString &uid, int status);
    bool setContextTypeForContextUID(const QString &uid, int contexttype);
    bool setContextViewSettingsForContextUID(const QString &uid, int viewsettings);
    bool setFlagForContextUID(const QString &uid, bool flagged);

    // One reminder event per row of the tree, in tree order.
    QList<NotificationEvent> getNotificationListForModel();
    // One reminder event per row of node values (see nextStepsRows).
    QList<NotificationEvent> notificationEventsForRows(const QVector<QVector<QVariant>> &rows);

    // Shared projects: read-only when shared with the user without write access, or when the
    // project cannot be read (optionally warning the user). A task is read-only when its project is,
    // or when its project has no row while the task carries the share mark (informonprogress).
    bool isProjectReadOnly(bool displayWarningDialog, const QString &projectUID);
    bool isTaskReadOnly(const QString &uid);
    // Tells the user that a project shared for reading only takes no changes (a dialog).
    static void showReadOnlyAccessMessage();
    // Tells the user that a change was not saved (a dialog, soon after; once for the failures of
    // one turn of the event loop).
    static void tellWriteFailed();
    static void tellTextTooLong(int limit);
    // The same for a tick held back because the task's open subtasks could not be read.
    static void tellSubtasksNotRead();
    // The same for a new task the database did not take.
    static void tellTaskNotAdded();
    // The same for a new task whose parent went to the Trash or was removed meanwhile.
    static void tellParentGone();
    // The same for a note whose task, project or context was removed for good.
    enum NoteOwner { NoteOfTask, NoteOfProject, NoteOfContext };
    static void tellNoteNotSaved(NoteOwner owner = NoteOfTask);
    // The same for a list whose rows could not all be read.
    static void tellReadFailed();
    // The same for a move whose places could not be read.
    static void tellMoveNotRead();
    // Opens a new mail with the task's title and note.
    static void sendItemByEmail(const QModelIndex &item);

private:
    enum class ProjectAccess { Writable, ReadOnly, Missing, Unreadable };
    ProjectAccess projectAccessForProjectUID(const QString &projectUID);
    bool refuseReadOnlyTasks(const QStringList &uids);
    bool refuseReadOnlyTarget(const QString &projectUID);
    // ok (when given) is false when the statement failed, which an empty result does not tell.
    QString lastTextForSQL(const QString &sql, const QVariantList &binds, bool *ok = nullptr);
    QStringList textListForSQL(const QString &sql, const QVariantList &binds, bool *ok = nullptr);
    // Soft-deletes every live assignment row of the context and type; table and column are fixed names.
    bool removeAssignmentRows(const QString &table, const char *ownerColumn, const QString &ownerUID,
                              const QString &contextuid, const QString &type);
    QStringList descendantUIDs(const QString &uidAndParentSQL, const QString &root, bool directOnly);
    // rowGone (when given) asks for a changed row: a statement that changes none (the row was
    // removed for good meanwhile) writes no change-log row, sets it true and tells nothing.
    bool runLoggedWrite(const QString &sql, const QVariantList &binds, const QString &changetype,
                        const QString &table, const QStringList &uids, bool *rowGone = nullptr);
    bool setTaskDateForUIDs(const QString &column, const QString &date, const QStringList &uids);
    // Whether the parent of a new task is still stored outside the Trash; gone tells one that is not.
    bool parentTakesNewTask(const QString &parentUID, bool *gone);
    bool setProjectFieldForProjectUID(const QString &uid, const QString &column, const QVariant &value,
                                      bool *rowGone = nullptr);
    bool setContextFieldForContextUID(const QString &uid, const QString &column, const QVariant &value,
                                      bool *rowGone = nullptr);
    bool setProjectDateForProjectUID(const QString &uid, const QString &column, const QString &date);
    void reloadRowForUID(const QString &uid);
    void collectNotificationEvents(const QModelIndex &parent, QList<NotificationEvent> &events);
    // ==== end fields ====

    // ==== creating, attachments, manual order, progress, drops (actionmodelwriting.cpp) ====
public:
    // Where a dropped or moved task goes relative to the row it was dropped on.
    enum DroppedOnNodeSegment {
        DroppedOnNodeSegmentOnTop = 0,   // next sibling
        DroppedOnNodeSegmentAbove = 1,   // previous sibling
        DroppedOnNodeSegmentBelow = 2,   // first child
    };
    Q_ENUM(DroppedOnNodeSegment)

    // Manual order injection places.
    enum InjectPosition { InjectBefore = 0, InjectAfter = 1, InjectFirst = 2, InjectLast = 3 };

    // New tasks and projects. Each returns the new uid, or empty text when nothing was stored:
    // the row, its change-log rows, contexts and link commit together or not at all. A new task
    // never gets a view key or an empty project: it goes to "GLOBAL INBOX" instead.
    // aidType < 0: no type given. Dates are stored as given (stored date-time text).
    QString appendRowAsChild(int row, const QModelIndex &parent, int aidType, const QString &tag, const QString &url,
                             const QString &nextReview, const QString &addToProject, bool addToCurrentView);
    // insertBeforeRow -1 lets the model choose (above the first section row).
    QString appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType, const QString &tag,
                               const QString &url, const QString &nextReview, const QString &addToProject,
                               bool addToCurrentView);
    // A copy of the task placed after index's row (the duplicate command); attachments are not copied.
    QString appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, const QString &templateUID);
    // Leaves the tree alone; callers reload. completeddts: a task that arrives completed.
    QString appendRowToCollection(const QString &collectionUID, const QString &tag, const QString &url,
                                  const QString &nextReview, const QString &startdts, const QString &enddts,
                                  const QString &comment, const QString &superuid,
                                  const QString &completeddts = QString());
    QString createProjectWithUID(const QString &name);
    // The task becomes a project of its name holding its subtasks; the task is soft-deleted.
    // Empty text when refused (read-only shared task) or when a statement failed.
    QString convertUIDToProject(const QString &uid);

    // Attachments: files are kept in the database (Base64), links as text.
    // source: a file URL of a local file, or any other text stored as a link.
    bool addAttachmentToUID(const QString &source, const QString &uid);
    int getAttachmentCountForUID(const QString &uid);
    QString getAttachmentLinkForUID(const QString &uid);
    // The task an attachment belongs to; empty when there is no such attachment.
    QString getItemUIDForAttachmentUID(const QString &uid);
    QStringList getAttachmentListForUID(const QString &uid, bool filesOnly, bool *ok = nullptr);
    // Parentless objects: the receiver owns them.
    QList<class DataObject *> getAttachmentNameListForUID(const QString &uid);
    void removeAttachment(const QString &uid);
    // Writes into folder under a name made from the stored link (reduced to a base name) and never
    // over an existing file. The path written, or empty.
    QString saveAttachmentToFolderForUID(const QString &uid, const QString &folder, bool createTempFile);
    // path is the user's own choice (a save dialog): written as given. A failed write leaves a
    // file that was there unchanged; false then.
    bool saveAttachmentToPathForUID(const QString &uid, const QString &path);
    QString saveAttachmentToTempForUID(const QString &uid);
    // Largest file that can be stored (its Base64 text must fit one database value).
    static qint64 maxAttachmentFileSize();

    // Manual sort order per scope (kind, key, window, parent task).
    void saveManualSortOrderIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                               const QString &ai_till, const QString &super_uid, const QString &uid, int sorting);
    // Renumbers the children of the parent row around the injected tasks, in one transaction.
    void saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                       const QString &ai_till, const QStringList &inject_uid_list,
                                       const QString &inject_relative_to_uid, int inject_position);
    void removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                       const QString &ai_till, const QString &super_uid, const QString &itemUID);
    void removeManualSortingForProjectUID(const QString &key);
    // The stored places a drop wrote for a level of the list, as the list shows that level: the
    // level's row, a key of the scope they were stored for and the highest row id of the stored
    // places then. Forgotten once the list's rows change in any other way than a row moved in place.
    void rememberStoredPlaces(const ActionItem *level, const QString &scope, qlonglong highestRowID);
    bool remembersStoredPlaces(const ActionItem *level, const QString &scope, qlonglong highestRowID) const;
    void removeManualSortingForAll();

    // One progress report; the task's own percentage follows when the view shows the task.
    bool addProgressEntryForUID(const QString &uid, const QString &processedby, const QString &results,
                                const QString &nextsteps, int progress);

    // What a dropped text or file gives its new task: the title, for a mail file the note, and the
    // local file it names when that exists. The readers of outside files sit above the model and set
    // themselves here; without one the text is the title.
    struct DroppedText
    {
        QString title;
        QString note;
        QString existingFile;
    };
    using DroppedTextReader = std::function<DroppedText(const QString &text)>;
    static void setDroppedTextReader(DroppedTextReader reader);

    // Drops. lastSelectionUID is the shown view's key (or the project a drop onto a project entry
    // names), loadflag its load flag. Nothing is made in, or moved into or out of, a read-only
    // shared project.
    QString addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, const QString &lastSelectionUID,
                                  int loadflag, const QString &title, const QString &urlstring,
                                  const QDateTime &reviewDropDate);
    // Index of the new task (of the last one for URLs); invalid when none was made.
    QModelIndex processTextDropOnIndex(class QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                       const QString &lastSelectionUID, int loadflag, const QDateTime &reviewDropDate,
                                       const QString &reviewDuration);
    QModelIndex processURLDropOnIndex(class QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                      const QString &lastSelectionUID, int loadflag, const QDateTime &reviewDropDate,
                                      const QString &reviewDuration);
    // False, with nothing written, when the move is refused (read-only shared project, a task that
    // would become its own ancestor) or a statement failed. places (when given) gets the parent and
    // project of each task of uidlist as the move stored them: read before it commits, so that a
    // stored move always has them.
    bool moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                            QHash<QString, QPair<QString, QString>> *places = nullptr);
    // The uids moved, each task followed by its subtasks; empty when refused.
    QStringList moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                     bool resetInformOnProgress);
    static int getIndexDepth(const QModelIndex &index);
    // True when ancestorUID is uid itself or one of its parents, whatever their state; also when
    // the parents could not be read, which is told.
    bool isUIDAncestorOrSelf(const QString &ancestorUID, const QString &uid);

private:
    struct SortScope
    {
        QString type, key, from, till;
    };
    enum class DropResult { Made, Nothing, Refused };
    SortScope manualSortScopeForView(const QString &targetProject) const;
    QString projectForNewTask(const QString &addToProject, const QString &derivedProject) const;
    QString derivedProjectFromSelectionKey() const;
    ActionItem *insertNewNode(ActionItem *parentNode, int position, const QVector<QVariant> &values);
    // The place of a new task's row among the rows above position (-1: all), by the list's order
    // where the list follows it in place; else position.
    int orderedPosition(const ActionItem *parentNode, int position, const QString &uid, const QVector<QVariant> &values);
    // The row among the first end children of parent (skip left out) where a task row of these values
    // stands in a fresh read of the list, the database confirming it beside its neighbours; -1 where
    // the list's order is not followed in place (order by hand, a search, occurrence rows, ...).
    int orderedRowFor(const ActionItem *parent, int end, const QString &uid, const ActionItemValues &values,
                      const ActionItem *skip);
    void placeNewTask(bool stored, const char *caller, QString &uid, bool addToCurrentView, ActionItem *parentNode,
                      int position, const QVector<QVariant> &values);
    bool writeSortOrderForTasks(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                const QString &ai_till, const QStringList &inject_uid_list,
                                const QString &inject_relative_to_uid, int inject_position);
    bool removeSortingForTasks(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                               const QString &ai_till, const QString &super_uid, const QString &itemUID);
    // Removes the scope's rows of the parent and the tasks' rows elsewhere in the scope, then
    // renumbers: one transaction.
    bool writeRenumberedSortOrder(const SortScope &scope, const QString &parentUID, const QStringList &uids,
                                  const QString &relativeUID, int position);
    using SortingRows = QVector<QPair<qlonglong, QString>>;   // row id, uid
    SortingRows sortingRowsForSQL(const QString &sql, const QVariantList &binds, bool *read);
    bool deleteSortingRows(const SortingRows &rows);
    // The rows the statement selects, deleted; false (told on its own) when they could not be read.
    bool deleteSortingRowsOf(const QString &sql, const QVariantList &binds);
    QString newDropItem(const QModelIndex &index, int dropInSegment, const QString &lastSelectionUID, int loadflag,
                        const QString &title, const QString &urlstring, const QDateTime &reviewDropDate,
                        DropResult *result);
    QString newDropItemOnEmptySpace(const QString &lastSelectionUID, int loadflag, const QString &title,
                                    const QString &link, const QString &note, const QDateTime &reviewDropDate,
                                    const QString &reviewDuration, bool urlDrop, const QString &localFile,
                                    DropResult *result);
    bool moveTasksToParent(const QStringList &uids, const QString &parentUID, const QString &targetProject,
                           QStringList *moved, bool resetInformOnProgress);
    // ==== end writing ====

private:
    // ---- core (actionmodel.cpp) ----
    struct ViewParams;
    struct RepeatExpansion;
    struct LoadState;
    struct LoadedRow;
    ViewParams storedViewParams() const;
    static ViewParams viewParamsFor(const QString &super_uid, const QString &selectedProjectUID, int loadflag,
                                    int options, const QString &searchstring, const QDateTime &fromDate,
                                    const QDateTime &tillDate, int aidflag, int completedflag,
                                    int showTaskStructureFlag, const QString &scopebarProjectUID,
                                    const QString &scopebarContextUID, int authenticationLevel, int durationMin,
                                    int durationMax);
    SQLStatement composeViewSQL(const ViewParams &p, bool justCount, bool descendants = false) const;
    // The list's own statement narrowed to a handful of tasks written elsewhere that it does not
    // show; false where the list is read again instead (a burst, a task it shows, a search, folders
    // below it, an occurrence, a row above a written task).
    bool statementForUnshownTasks(const QStringList &uids, ViewParams *params, SQLStatement *own);
    // A top-level row put in at its place with the other rows standing as they were: the layout
    // change that follows tells the main window's list, and My Day's model passes it over.
    void insertTopRowInPlace(int at, ActionItemValues values);
    // Whether the list's own statement, narrowed to these rows, reads them in this order.
    bool listReadsInOrder(ViewParams p, const QStringList &uids);
    // The row a top-level task row with these values stands at by the list's order, searched among
    // the rows but the one at `skip` (its own, or -1 for a task the list does not show) and counted
    // among all of them; -1 when unsure (rows of another kind, a place not confirmed).
    int sortedRowOf(const QString &uid, const ActionItemValues &values, int skip, const ViewParams &p);
    // Whether the list's top-level rows stand in its statement's order alone, so that a row can
    // take its place among them: no folders below it, no nesting, sections or occurrence rows,
    // no order kept by hand, no search.
    bool rowsFollowStatementOrder(const ViewParams &p) const;
    // Whether a task above any of these (its parent, theirs, up to the top) has a row here; also
    // when that cannot be read.
    bool rowAboveTasksShown(const QStringList &uids);
    void setupModelDataFromDatabase(ActionItem *parent);
    void loadKey(LoadState &state, ActionItem *parent, const ViewParams &p, bool top);
    void appendRows(ActionItem *parent, QVector<LoadedRow> rows, bool nest,
                    const QSet<QString> &completedParents = QSet<QString>());
    // The completed tasks, at this protection level, that the rows name as their parent.
    QSet<QString> completedParentsOf(const QVector<const QVector<LoadedRow> *> &groups, int level);
    // With topRowsWanted, only the tasks that give the first rows of the view's top, enough of them
    // for that many rows; filled tells whether they did.
    QVector<RepeatExpansion> expandRepeatingTasks(const ViewParams &p, const QDateTime &from,
                                                  const QDateTime &till, int topRowsWanted = 0,
                                                  bool *filled = nullptr);
    bool repeatWindowForView(const ViewParams &p, QDateTime *from, QDateTime *till) const;
    void placeRepeatingTasks(LoadState &state, ActionItem *parent, const ViewParams &p);
    void addRecentlyCompletedSection(LoadState &state, ActionItem *parent, const ViewParams &p);
    // The rows of a statement whose first columns are composeRowColumns', as node values; further
    // result columns go to LoadedRow::extra.
    QVector<LoadedRow> rowsForSQL(const SQLStatement &statement, int extraColumns = 0);
    static QVector<LoadedRow> readRows(const QSqlDatabase &db, const SQLStatement &statement, int extraColumns,
                                       bool *failed);
    struct StartReads;
    static StartReads &startReads();
    QString composeColumns(bool justCount, bool withCreated, const QString &prefix, bool includeManualOrderColumn,
                           QVariantList *binds) const;
    ActionItem *makeSectionItem(const QString &title, const QString &key, const QString &uid,
                                ActionItem *parent) const;
    ActionItem *firstOwnRowForUID(const QString &uid, const QString &projectuid = QString()) const;
    // Duration and progress minutes of a subtree.
    ActionItemSums totalsBelow(const ActionItem *start) const;
    ActionItemSums totalsWithoutRecentlyCompleted() const;
    void clearTree();
    void takeNodeOutOfTree(ActionItem *node);
    void isFlatModelCheck();
    bool prepareAndExec(QSqlQuery &query, const SQLStatement &statement);

    QSqlDatabase m_db;
    QString m_selectedProjectUID;
    QString m_currentProjectUID;
    int m_loadflag;
    QString m_searchstring;
    QDateTime m_fromDate;
    QDateTime m_tillDate;
    int m_aidflag;
    int m_completedflag;
    int m_showTaskStructureFlag;
    QString m_scopebarProjectUID;
    QString m_scopebarContextUID;
    int m_sortOrder;
    int m_authenticationLevel;
    int m_inPlaceSubfolders;
    int m_reviewScope;
    int m_durationMin;
    int m_durationMax;
    int m_showRepeatTemplates;
    bool m_showRecentlyCompleted;

    ActionItem *m_rootItem = nullptr;
    ActionItemUIDIndex m_uidIndex;
    // Where rows dropped in place stood: the rows from the top down to their parent with the uids
    // found there (section headers share theirs), and the uid of the row before them (empty: the first).
    struct DroppedRow
    {
        QVector<int> parentRows;
        QStringList parentUIDs;
        QString previousUID;
    };
    QHash<QString, DroppedRow> m_droppedRows;
    bool m_rowInPlace = false;
    struct StoredPlaces
    {
        const ActionItem *level = nullptr;
        QString scope;
        qlonglong highestRowID = -1;
    };
    StoredPlaces m_storedPlaces;
    ActionItem *soleNodeOf(const QString &uid) const;
    QPointer<SyncDispatcher> m_privateCloudSyncController;
    QString m_superUID;
    int m_options = 0;
    bool m_isFlat = true;
    qint64 m_lastLoadCpuNanoseconds = 0;
    int m_readFailures = 0;
};
