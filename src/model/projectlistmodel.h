#pragma once

#include <functional>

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

#include "changelogcursor.h"
#include "syncdispatcher.h"
#include "writemark.h"

class ProjectItem;
class QSqlQuery;

// The library lists: focus (0, shared projects), projects (1), contexts (2) and the project picker
// (3), each a flat list of rows that carry their depth, whether they have children and whether
// they are open. A load reads each table once, takes the counts from one walk of the tasks (and of
// their assignments, for the contexts) and builds the tree in memory; folding or unfolding one row
// inserts or removes only the rows below it.
class ProjectListModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum ModelType { FocusModel = 0, ProjectsModel = 1, ContextsModel = 2, ProjectPickerModel = 3 };

    enum Column {
        NameColumn = 0,
        TypeColumn,
        UIDColumn,
        CountColumn,
        CategoryColumn,
        FlaggedColumn,
        StatusColumn,
        RunStatusColumn,
        TaskPriorityColumn,
        TaskTypeColumn,
        ViewSettingsColumn,
        InformOnProgressColumn,
        PublishFlagColumn,
        SharedItColumn,
        LevelColumn,
        SuperUIDColumn,
        HasChildrenColumn,
        IsOpenedColumn,
        ColumnCount
    };

    enum Roles {
        SubjectRole = Qt::UserRole + 1,
        NameRole = Qt::UserRole + 4,
        SubtitleRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UIDRole,
        SuperUIDRole,
        CountRole,
        IconPathRole,
        IconPathSelectedRole,
        StatusRole,
        RunStatusRole,
        ViewSettingsRole,
        InformOnProgressRole,
        PublishFlagRole,
        SharedItRole,
        ModelTypeRole
    };

    // Without loadNow the model stays empty until its first reload (the library's models at start-up,
    // whose view options are applied just after).
    ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring, int sortOrder,
                     int authenticationLevel, int modelType, QObject *parent = nullptr, bool loadNow = true);
    ~ProjectListModel() override;

    // ---- item model ----
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int modelType() const { return m_modelType; }
    int authenticationLevel() const { return m_authenticationLevel; }
    int projectSortOrder() const { return m_projectSortOrder; }
    int contextSortOrder() const { return m_contextSortOrder; }
    QSqlDatabase database() const { return m_db; }

    // ---- loading and rows ----
    Q_INVOKABLE void reloadContexts();
    Q_INVOKABLE void reloadProjects();
    Q_INVOKABLE void reloadSharedProjects();
    Q_INVOKABLE QModelIndex indexForUID(const QString &uid) const;
    void reloadItems(QSqlDatabase db);
    void setAuthenticationLevel(int level, bool reload);
    void reloadContextFromDatabaseForUID(const QString &uid);
    void reloadProjectFromDatabaseForUID(const QString &uid);
    void reloadIndex(const QModelIndex &index);
    void printModel() const;
    static QString columnNameForIndex(int column);
    bool contextHasSubcontexts(const QString &uid) const;
    bool projectHasSubprojects(const QString &uid) const;

    // ---- collapsed state ----
    void collapseProject(const QString &uid);
    void collapseContext(const QString &uid);
    void projectTreeCollapseAll();
    void contextTreeCollapseAll();
    void loadProjectTreeCollapsedState(bool reload);
    void loadContextTreeCollapsedState(bool reload);
    QStringList collapsedProjectList() const { return m_collapsedProjects; }
    QStringList collapsedContextList() const { return m_collapsedContexts; }
    void saveProjectTreeCollapsedState();
    void saveContextTreeCollapsedState();
    void projectTreeExpandAll();
    void contextTreeExpandAll();
    void projectTreeExpandActive();
    void expandProject(const QString &uid);
    void expandContext(const QString &uid);

    // ---- counts and queries ----
    // Open undeleted tasks of one row, on "MASTER", within the protection level; empty text when
    // the statement fails.
    static QString countItemsForContext(const QString &uid, int authenticationLevel);
    static QString countItemsForProject(const QString &uid, int authenticationLevel);
    void updateCountForIndex(const QModelIndex &index);
    // While one lives, the counts follow one task's change by the rows it left and entered (a
    // delete of an open task: its project, its contexts -1, the Trash +1) instead of each row
    // asked for being counted again; a row no change of the task reaches keeps its count. Anything
    // else written meanwhile (another task, a batch), a count read whole or counts not shown yet
    // and the rows are counted as before. Lives on the stack of the code making the change, from
    // before its first write; one at a time (an inner one does nothing).
    class TaskChange
    {
    public:
        TaskChange(const ProjectListModel *model, const QString &uid);
        // A task about to be made, whose uid is made with it: learned from the change log.
        explicit TaskChange(const ProjectListModel *model);
        ~TaskChange();
        TaskChange(const TaskChange &) = delete;
        TaskChange &operator=(const TaskChange &) = delete;

        // The rows of one task's count: its project (or "") and contexts while it is an open
        // task, and the Trash while it lies there.
        struct Places
        {
            bool ok = false;
            bool open = false;
            bool trash = false;
            QString project;
            QStringList contexts;
        };
        static Places placesOf(const QSqlDatabase &db, const QString &uid, int authenticationLevel);

        // A count of one project kept outside the models (the Inbox, no row of theirs), read at
        // countedAt on the change's database: whether the change under way can carry it, and then
        // what it adds and the mark the count is current at. False: the count is read again.
        static bool followKeptCount(const QString &uid, const WriteMark &countedAt, int authenticationLevel,
                                    int *delta, WriteMark *current);

    private:
        friend class ProjectListModel;
        // Whether model's rows are current once followed; follows them the first time.
        bool follow(ProjectListModel *model);
        bool settle();
        static TaskChange *s_current;
        void begin(const ProjectListModel *model);
        bool m_active = false;
        bool m_newTask = false;
        bool m_settled = false;
        bool m_ok = false;
        QSqlDatabase m_db;
        QString m_uid;
        int m_authenticationLevel = 0;
        Places m_before;
        qlonglong m_logBefore = -1;
        qlonglong m_logAfter = -1;
        WriteMark m_markBefore;
        WriteMark m_markAfter;
        quint64 m_countReads = 0;
        QHash<QString, int> m_projectDelta;
        QHash<QString, int> m_contextDelta;
        QVector<QPointer<ProjectListModel>> m_followed;
    };
    // The next load leaves the task counts out (no badge shows) and recountDeferred() fills them
    // in: the start-up shows the window before the counting statements of a large library run.
    void deferCountsOfNextLoad() { m_deferCounts = true; }
    void recountDeferred();
    bool countsPending() const { return m_countsPending; }
    // Whether the counts shown are as read or followed, none left stale by a change since.
    bool countsCurrent() const { return m_loaded && !m_countsStale && !m_countsPending && !m_deferCounts; }
    // Projects went to the Trash with their tasks: the rows left keep the counts they had when
    // those were current beforehand, and only the Trash and Completed rows are counted again; a
    // count of every project walks the library.
    void reloadAfterProjectsTrashed(bool countsWereCurrent);
    // The next load leaves its counts out: a list not loaded yet shows none meanwhile either.
    bool countsOfNextLoadDeferred() const { return m_deferCounts; }
    // recountDeferred() in two halves, so a large library is counted off the model's thread: what
    // to read, read on a connection of any thread, then shown here. Counts read before the model
    // was loaded, recounted or counted a row again are not shown: it counts anew itself.
    // The completed tasks the Completed row counts, a key of each uid, and the place in the change
    // log they were read at: a recount reads again only the tasks written since.
    struct CompletedTasks
    {
        QSet<quint64> keys;
        ChangeLogCursor cursor;
        int authenticationLevel = 0;
        bool ok = false;
        QString countText() const { return ok ? QString::number(keys.size()) : QString(); }
    };
    struct DeferredCounts
    {
        int modelType = 0;
        int authenticationLevel = 0;
        quint64 generation = 0;
        QHash<QString, QString> perUID;
        bool ok = false;
        CompletedTasks completed;
        QString deleted;
        // The counted connection when the read was asked for: the counts hold while it is unchanged.
        WriteMark before;
    };
    DeferredCounts deferredCountsToRead() const { return { m_modelType, m_authenticationLevel, m_countsGeneration, {}, false, {}, {}, {} }; }
    static void readDeferredCounts(DeferredCounts &counts, const QSqlDatabase &db);
    // Several models' counts from one read of the library.
    static void readDeferredCounts(QVector<DeferredCounts> &requests, const QSqlDatabase &db);
    // Walks of the whole library read for counts so far, on any thread.
    static quint64 libraryWalks();
    void applyDeferredCounts(const DeferredCounts &counts);
    // The open tasks of the project uid as the latest counts read apart found them, while nothing
    // was written since the read was asked for; false otherwise (count it then).
    bool openCountAsRead(const QString &uid, int authenticationLevel, int *count) const;
    QString sharedAccessTypeForUID(const QString &uid) const;
    int countSharedProjects() const;
    // Dashboard statistics; like the views they leave out tasks above the authentication level.
    int countOpenTasks(const QDateTime &startdts, const QDateTime &enddts) const;
    int countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                      bool onlyCountActions) const;
    int countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts, bool onlyCountActions) const;
    int countDeletedTasks() const;
    // Open, completed and deleted tasks of the whole library, as the counts above give them.
    struct LibraryTotals
    {
        bool read = false;
        int open = 0;
        int completed = 0;
        int deleted = 0;
    };
    LibraryTotals countLibraryTotals() const;

    // Every undeleted project below uid at any depth, each followed by its own descendants. Runs on
    // db, or on "MASTER" when db is not valid; needs no model.
    static QStringList getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase(),
                                                         bool *ok = nullptr);
    QStringList getSubcontextUIDListForContextUID(const QString &uid, bool *ok = nullptr) const;
    // Tasks filed under uid, and the tasks filed under those, deleted ones included.
    static QStringList getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase());
    static QStringList getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db = QSqlDatabase(), bool *ok = nullptr);
    QStringList getUndeletedTasksForProjectUID(const QString &uid, bool *ok = nullptr) const;
    QStringList getInactiveProjectUIDList() const;
    // The tasks a bulk command changes; ok (when given) is false when they could not be read.
    QStringList itemsOverdue(bool *ok = nullptr) const;
    QStringList itemsCompleted(bool *ok = nullptr) const;
    QStringList itemsInTrash(bool *ok = nullptr) const;
    QString nameForUID(const QString &uid) const;
    // ok (when given) is false when the statement failed: an invalid value alone may mean no row.
    QVariant valueForQuery(const QString &statement, const QVariantList &binds = QVariantList(), bool *ok = nullptr) const;

    // ---- editing ----
    // A library write the database refused: told once per turn of the event loop. The writes below
    // tell it themselves unless a caller's transaction holds them; such a caller tells it.
    static void tellWriteFailed();
    // A move not made because the places it depends on could not be read.
    static void tellMoveNotRead();
    // The change-log row and the sync queue's row of one change, in the caller's transaction if any.
    bool addChangeOnTableForUID(const QString &changetype, const QString &tablename, const QString &uid);
    bool runCommand(const QString &sql, const QVariantList &binds = QVariantList());
    static QString escapeSQLString(const QString &text);
    // The appends return the new uid, or empty text when nothing was inserted.
    Q_INVOKABLE QString appendProject(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendContext(const QString &tag, const QString &super_uid = QString());
    // A project's view settings (none when negative) are stored with its row.
    QString appendRowAsChildReturningUID(int row, const QModelIndex &parent, const QString &name, const QString &text,
                                         const QString &type, int category, int viewSettings = -1);
    bool appendRowAsSibling(int row, const QModelIndex &index, const QString &name, const QString &text,
                            const QString &type, int category);
    bool removeProject(const QString &uid);
    bool removeContext(const QString &uid);
    bool removeAssignmentsForContext(const QString &uid);
    bool checkAndMarkItemAsDeleted(const QString &uid);
    // Re-parenting; refused (false) when the new parent is the row itself or lies below it.
    Q_INVOKABLE bool moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid);
    Q_INVOKABLE bool moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid);
    Q_INVOKABLE bool transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID);
    Q_INVOKABLE bool transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID);
    // Bulk task changes, each in one transaction with one change-log row per task.
    bool emptyTrash();
    bool moveAllCompletedToTrash();
    bool moveAllOverdueToToday();
    void setDatabase(QSqlDatabase db, bool reload);
    void setSyncController(SyncDispatcher *controller);
    SyncDispatcher *syncController() const { return m_syncController.data(); }
    void setCompactLayout(bool whiteIconSet);
    void setUIStyle(int style);
    void setProjectLoadOptions(bool showOnHold, bool showCancelled, bool showCompleted);

    // ---- sort order ----
    void setProjectSortOrder(int code) { m_projectSortOrder = code; }
    void setContextSortOrder(int code) { m_contextSortOrder = code; }

signals:
    void projectListDidReload();

public slots:
    void fullReloadFromDB();
    void recountItemsForAllProjects();
    void recountItemsForAllContexts();
    // The contexts of these tasks counted again, after the tasks left or joined their counts
    // together (a project's tasks moved to the Trash); a count of every context walks the library.
    void recountContextsOfTasks(const QStringList &tasks);
    void recountItemsForAllArchives();
    void saveProjectSortOrder(const QString &aiprojects_uid, int sorting);
    void saveContextSortOrder(const QString &aicontexts_uid, int sorting);
    void removeProjectSortOrder();
    void removeContextSortOrder();
    // A whole manual order at once (remove the stored rows, then one row per uid in this order).
    bool rewriteProjectSortOrder(const QStringList &uids);
    bool rewriteContextSortOrder(const QStringList &uids);

private:
    struct Change
    {
        QString changetype, table, uid;
    };

    // One loaded table: the rows in the database's order and the children of every parent uid.
    struct Entry
    {
        QVector<QVariant> columns; // columns 0..15; depth, hasChildren and isOpened are set per build
        QString uid;
        QString superUID;
        QString runstatus;
        bool shared = false;
        bool matchesSearch = true;
    };
    struct LoadedTree
    {
        QVector<Entry> entries;
        QHash<QString, QVector<int>> children; // super_uid -> entry positions, in order
        QHash<QString, int> positions;         // uid -> position of its first entry
        bool loaded = false;
        bool duplicateUIDs = false; // a uid read twice (a sync's leftover): its rows depend on the whole walk
        void append(const Entry &entry)
        {
            children[entry.superUID].append(entries.size());
            if (!positions.contains(entry.uid))
                positions.insert(entry.uid, entries.size());
            else
                duplicateUIDs = true;
            entries.append(entry);
        }
        void clear()
        {
            entries.clear();
            children.clear();
            positions.clear();
            loaded = false;
            duplicateUIDs = false;
        }
    };
    struct Counts
    {
        QHash<QString, QString> perUID;
        bool ok = false;
        QString textFor(const QString &uid) const { return ok ? perUID.value(uid, QStringLiteral("0")) : QString(); }
    };

    void rebuild(bool fromDatabase);
    bool loadedTreeUsable() const;
    void loadFromDatabase();
    // kept: the counts to show instead of counting them; withFixedCounts: the Completed and Trash
    // rows' counts from the same read.
    void loadProjects(const Counts *kept = nullptr, bool withFixedCounts = false);
    void loadContexts(const Counts *kept = nullptr);
    void loadSharedProjects();
    // The counts of the projects' rows, or of the contexts', read whole on this model's connection;
    // the projects' also carry the Completed and Trash rows'.
    DeferredCounts loadCounts(int modelType) const;
    static Counts countsOf(const DeferredCounts &read) { return { read.perUID, read.ok }; }
    // The Completed and Trash rows' counts of a read that has them.
    void takeFixedCounts(const DeferredCounts &read);
    static QString trashCountStatement();
    static bool readCompletedTasks(const QSqlDatabase &db, int authenticationLevel, CompletedTasks *completed);
    // The Completed row's count after the tasks written since it was read; read whole when they
    // cannot be told apart.
    void followCompletedCount();
    // Counts read from here on are current, and loads within this turn of the event loop keep
    // them: this model's own change left every task as it was.
    void keepCountsThroughTurn();
    bool countsKeptThroughLoad() const;
    void showProjectCounts();
    void showContextCounts();
    QHash<QString, QString> loadShareCodes() const;
    void buildRows();
    // The rows of the tree below superUID, as the list shows them, appended to rows.
    void appendProjectRows(const QString &superUID, int depth, QSet<int> &visited, QVector<ProjectItem *> &rows);
    void appendContextRows(const QString &superUID, int depth, QSet<int> &visited, QVector<ProjectItem *> &rows);
    // One row folded or unfolded (its state already stored): the rows below it leave or enter the
    // list and the others stay as they are. False when the list has to be built anew instead.
    bool foldInPlace(bool projects, const QString &uid, bool open);
    void foldOne(bool projects, const QString &uid, bool open);
    ProjectItem *appendFixedRow(const QString &uid, const QString &title, const QString &type, const QString &count,
                                const QVariant &level, const QVariant &hasChildren, const QVariant &isOpened);
    Entry *loadedEntryForUID(LoadedTree &tree, const QString &uid);
    void setNodeColumns(ProjectItem *item, Entry *entry, const QList<QPair<int, QVariant>> &values);
    // Reads the row of uid with sql (one bound uid) into its node and loaded entry.
    void reloadRowFromDatabase(const QString &uid, LoadedTree &tree, const QString &sql, bool readsCount,
                               const std::function<QList<QPair<int, QVariant>>(const QSqlQuery &)> &values);
    void updateCountsInTree(const std::function<void(ProjectItem *)> &update);
    // Adds each row's change to its count; a row without a count it can add to is counted again.
    void addToCounts(const QHash<QString, int> &projectDelta, const QHash<QString, int> &contextDelta);
    void countRow(const QModelIndex &index, const QString &uid, const QString &type);
    // Counts read whole anywhere (a load, a recount): a task change followed across one is counted again.
    static quint64 s_countReads;
    static QString shareCode(const QString &accessType, const QString &informOnProgress);

    bool exec(QSqlQuery &query, const QString &sql, const QVariantList &binds = QVariantList()) const;
    QStringList stringList(const QString &sql, const QVariantList &binds = QVariantList(), bool *ok = nullptr) const;
    bool hasLiveChildren(const char *table, const QString &uid) const;
    static QString protectionFilter(const QString &alias);
    // The change-log rows and the sync queue's rows of changes, inside the change's transaction:
    // false when either was refused, so the caller rolls the change back.
    bool writeChanges(const QVector<Change> &changes);
    // False, after telling the refusal when no caller's transaction held the write (outermost).
    static bool refused(bool outermost);
    // Hands the changes to the sync controller, if one is set; false when it could not queue them.
    bool queueChanges(const QVector<Change> &changes);
    // Runs sql, an update of the row uid of table, and logs it, in one transaction: false when no row
    // changed, or when the write was refused (told when no caller's transaction held it).
    bool updateRowLogged(const QString &sql, const QVariantList &binds, const QString &table, const QString &uid);
    // Soft-deletes a project or context row; the tree is read again unless a caller's batch holds it.
    bool removeLibraryRow(const QString &table, const QString &uid);
    // Runs sql (its last "?" the uid) once per uid inside the caller's transaction; one change per row.
    bool updateRowsWithLog(const QString &sql, const QStringList &uids, const QVariantList &leadingBinds,
                           const QString &table, QVector<Change> &changes);
    QString insertRow(const QString &table, const QString &name, const QString &superUID, int category, bool withCategory,
                      const QString &viewSettings = QString());
    // A project shared with the user as team member: its title and place are the owner's.
    bool joinedAsTeamMember(const QString &projectUID) const;
    // True when candidate is uid itself or lies below it (walking up from candidate); also when the
    // walk could not be read, which is told.
    bool isAncestorOrSelf(const QString &table, const QString &uid, const QString &candidate) const;
    bool writeParent(const QString &table, const QString &uid, const QString &newParent);
    // uid goes below the parent of besideUID, in table (aiprojects or aicontexts); the list is read again.
    bool moveBeside(const QString &table, const QString &uid, const QString &besideUID);
    bool removeSortRows(const QString &keyword, QVector<Change> &changes);
    bool insertSortRow(const QString &keyword, const QString &uid, int sorting, QVector<Change> &changes);
    bool rewriteSortOrder(const QString &keyword, const QStringList &uids);
    void announceAllRowsChanged();
    void collapseTail(bool projects);
    void setCollapsed(bool projects, const QStringList &list);
    static QStringList readCollapsedList(const QString &countKey, const QString &arrayKey, const QString &valueKey);
    static void writeCollapsedList(const QStringList &list, const QString &countKey, const QString &arrayKey,
                                   const QString &valueKey);
    ProjectItem *nodeForIndex(const QModelIndex &index) const;

    QSqlDatabase m_db;
    ProjectItem *m_root = nullptr;
    QString m_superUID;
    QString m_selectedProjectUID;
    QString m_searchString;
    int m_options = 0;
    QStringList m_collapsedProjects;
    QStringList m_collapsedContexts;
    int m_authenticationLevel = 0;
    bool m_showOnHold = true;
    bool m_showCancelled = true;
    bool m_showCompleted = true;
    int m_projectSortOrder = 0;
    int m_contextSortOrder = 0;
    int m_modelType = 0;
    int m_uiStyle = 0;
    int m_sizeVariant = 1;
    bool m_whiteIconSet = true;
    ProjectItem *m_joinedProjectsRow = nullptr;
    ProjectItem *m_completedRow = nullptr;
    ProjectItem *m_deletedRow = nullptr;
    QPointer<SyncDispatcher> m_syncController;

    // What the last load read; the list is built from it.
    LoadedTree m_projects;
    LoadedTree m_contexts;
    QVector<Entry> m_sharedProjects;
    Counts m_projectCounts;
    // Where the connection stood when the project counts shown were asked to be read apart.
    WriteMark m_projectCountsAsked;
    Counts m_contextCounts;
    QString m_completedCount;
    QString m_deletedCount;
    CompletedTasks m_completedTasks;
    // Loads keep the counts shown (set by this model's changes to projects and contexts alone).
    bool m_keepCounts = false;
    // A task was written here since the counts were read: the next load reads them.
    bool m_countsStale = false;
    bool m_deferCounts = false;
    bool m_countsPending = false;
    // Changes whenever counts are loaded or written, so counts read elsewhere meanwhile are known stale.
    quint64 m_countsGeneration = 0;
    bool m_loaded = false;
    bool m_loadedStale = false;
    // The rows are what a build from the loaded tree would make now (cleared when the load options
    // or the collapsed state change without a build).
    bool m_rowsFollowTree = false;
    int m_loadedProjectSortOrder = -1;
    int m_loadedContextSortOrder = -1;
    int m_loadedAuthenticationLevel = 0;
    // The rows by uid (the first in tree order), made at the first lookup after the rows changed: a
    // change's counts look up their rows several times, each a walk of the whole library before.
    mutable QHash<QString, ProjectItem *> m_rowsByUID;
    mutable bool m_rowsByUIDValid = false;
    void forgetRowsByUID();
};
