/*
 * Reads projects, contexts or shared projects from the database and shows them as one flat list,
 * in which a level column stands for the tree. A load fills entries in memory, and buildRows walks
 * them to make the rows, leaving out what is folded or filtered. Folding first changes the list of
 * collapsed uids, then inserts or removes rows in place or, where that cannot be done, rebuilds
 * from the entries already loaded. Rows and entries are given the same values, so that a rebuild
 * without a read still shows the current state.
 */
#include "projectlistmodel.h"

#include "logcategories.h"
#include "projectitem.h"
#include "treewalk.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSettings>
#include <QSize>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace {
// Uids of the rows that buildRows adds by itself. The project statements leave out uids that begin
// with GLOBAL, so a stored project of that kind does not show up next to the fixed row.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kCompleted = QStringLiteral("GLOBAL COMPLETED");
const QString kDeleted = QStringLiteral("GLOBAL DELETED");
const QString kArchives = QStringLiteral("INTERNAL ARCHIVES");
const QString kJoined = QStringLiteral("INTERNAL JOINED PROJECTS");

// NULL and a null variant both end as a null string. Rows loaded and rows read again pass through
// here, so the two can be compared as strings.
QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// publish_flag is a char(4), which PostgreSQL pads with blanks.
QString publishFlag(const QVariant &value)
{
    return text(value).trimmed();
}

// A row of a loaded project or context tree on its way into the list; position -1 is the start.
struct TreeRow
{
    // Index into the entries of the loaded tree.
    int position;
    // Becomes the level column of the row.
    int depth;
};

// Finds the children by uid, not by position: the start row has no entry of its own, so startUID
// stands in for it, and an empty startUID gives the rows without a parent. The start is passed
// with depth - 1, because each child gets one more than its parent; a start depth of -1 puts the
// first rows on level 0.
template <typename Tree>
QVector<TreeRow> childRows(const Tree &tree, const TreeRow &row, const QString &startUID)
{
    QVector<TreeRow> rows;
    const QString uid = row.position < 0 ? startUID : tree.entries.at(row.position).uid;
    for (int position : tree.children.value(uid))
        rows.append({ position, row.depth + 1 });
    return rows;
}

// NULLs sort as SQLite sorts them (first ascending, last descending) on both databases.
QString ascending(const QString &column)
{
    // Gives two sort terms. The first is false for NULL, and false sorts before true, so NULL, b,
    // a comes out as NULL, a, b. Without it PostgreSQL would put NULL last.
    return QStringLiteral("(") + column + QStringLiteral(" is not null), ") + column;
}

// Here the first term is true for NULL, so NULL, a, b comes out as b, a, NULL.
QString descending(const QString &column)
{
    return QStringLiteral("(") + column + QStringLiteral(" is null), ") + column + QStringLiteral(" desc");
}

// Joins the stored manual positions, whose key is the keyword, a blank and the uid: for keyword
// PSORT and uid X it is 'PSORT X'. Grouping with min() gives one row for each key, so a key stored
// twice cannot double a project in the list. The left join keeps rows that have no stored
// position. Keyword and alias become part of the SQL text, so they have to be fixed words, not
// input.
QString manualOrderJoin(const QString &keyword, const QString &alias)
{
    return QStringLiteral(" left join (select aiprojects_uid as sortkey, min(sorting) as manualorder from aiitemsorting"
                          " where aiprojects_uid like '")
        + keyword + QStringLiteral(" %' group by aiprojects_uid) aso on aso.sortkey = ('") + keyword
        + QStringLiteral(" ' || ") + alias + QStringLiteral(".uid)");
}

// Rows without a stored position go to the end. The term names the alias aso, so a statement that
// sorts by it must also contain manualOrderJoin.
const QString kManualOrder = QStringLiteral("coalesce(aso.manualorder, 999999999) asc");

// Gives the sort terms for the alias p; the caller adds p.id as the last one, so that equal rows
// keep a fixed order. Code 1 and codes not listed sort by name without regard to case. Code 0
// needs the join with the manual positions.
QString projectOrder(int code)
{
    switch (code) {
    case 0:
        return kManualOrder;
    case 2:
        return ascending(QStringLiteral("p.runstatus")) + QStringLiteral(", ") + ascending(QStringLiteral("p.name"));
    case 3:
        return descending(QStringLiteral("p.start_dt")) + QStringLiteral(", ") + descending(QStringLiteral("p.flagged"))
            + QStringLiteral(", ") + ascending(QStringLiteral("p.name"));
    case 4:
        return descending(QStringLiteral("p.end_dt")) + QStringLiteral(", ") + descending(QStringLiteral("p.flagged"))
            + QStringLiteral(", ") + ascending(QStringLiteral("p.name"));
    case 5:
        return descending(QStringLiteral("p.flagged")) + QStringLiteral(", ") + ascending(QStringLiteral("p.category"))
            + QStringLiteral(", ") + ascending(QStringLiteral("p.runstatus")) + QStringLiteral(", ")
            + descending(QStringLiteral("p.status")) + QStringLiteral(", ") + ascending(QStringLiteral("p.name"));
    default:
        return ascending(QStringLiteral("upper(p.name)")) + QStringLiteral(", ") + descending(QStringLiteral("p.flagged"))
            + QStringLiteral(", ") + ascending(QStringLiteral("p.category")) + QStringLiteral(", ")
            + ascending(QStringLiteral("p.runstatus")) + QStringLiteral(", ") + descending(QStringLiteral("p.status"));
    }
}

// The codes differ from those of projectOrder: run status is 1 here and 2 there. Code 0 falls to
// the default and does not ask for the manual order, since the statement for shared projects has
// no join for it.
QString sharedProjectOrder(int code)
{
    switch (code) {
    case 1:
        return ascending(QStringLiteral("p.runstatus")) + QStringLiteral(", ") + ascending(QStringLiteral("p.name"));
    case 2:
        return ascending(QStringLiteral("p.colorder")) + QStringLiteral(", ") + ascending(QStringLiteral("p.name"));
    case 3:
    case 4:
        return projectOrder(code);
    default:
        return projectOrder(5);
    }
}

// Works like projectOrder, for the alias c. Code 0 again needs manualOrderJoin in the statement.
QString contextOrder(int code)
{
    switch (code) {
    case 0:
        return kManualOrder;
    case 7:
        return ascending(QStringLiteral("c.adr_acronym")) + QStringLiteral(", ") + ascending(QStringLiteral("c.subject"));
    case 8:
        return ascending(QStringLiteral("c.location_name")) + QStringLiteral(", ") + ascending(QStringLiteral("c.subject"));
    default:
        return ascending(QStringLiteral("upper(c.subject)"));
    }
}
}

// The one sort order passed in starts both the project and the context order; modelType decides
// which of them a load uses. Without loadNow the model stays empty until the first reload.
ProjectListModel::ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring,
                                   int sortOrder, int authenticationLevel, int modelType, QObject *parent, bool loadNow)
    : QAbstractItemModel(parent)
    , m_db(db)
    , m_selectedProjectUID(selectedProjectUID)
    , m_searchString(searchstring)
    , m_authenticationLevel(authenticationLevel)
    , m_projectSortOrder(sortOrder)
    , m_contextSortOrder(sortOrder)
    , m_modelType(modelType)
{
    // The root's own columns are the header titles that headerData returns, and its column count
    // is that of the top level. Their order has to match the column numbers used for the rows.
    m_root = new ProjectItem({ QStringLiteral("Project"), QStringLiteral("Type"), QStringLiteral("ID"),
                               QStringLiteral("count"), QStringLiteral("category"), QStringLiteral("flagged"),
                               QStringLiteral("status"), QStringLiteral("runstatus"), QStringLiteral("task_priority"),
                               QStringLiteral("task_type"), QStringLiteral("viewsettings"),
                               QStringLiteral("informonprogress"), QStringLiteral("publish_flag"),
                               QStringLiteral("i_shared_it"), QStringLiteral("LEVEL"), QStringLiteral("super_uid"),
                               QStringLiteral("hasChildren"), QStringLiteral("isOpened") });
    // Rows go only with these signals (before they are deleted); the lookup by uid is made again after.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &ProjectListModel::forgetRowsByUID);
    connect(this, &QAbstractItemModel::modelReset, this, &ProjectListModel::forgetRowsByUID);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ProjectListModel::forgetRowsByUID);
    connect(this, &QAbstractItemModel::rowsInserted, this, &ProjectListModel::forgetRowsByUID);
    connect(this, &QAbstractItemModel::rowsMoved, this, &ProjectListModel::forgetRowsByUID);
    connect(this, &QAbstractItemModel::layoutChanged, this, &ProjectListModel::forgetRowsByUID);
    if (loadNow)
        fullReloadFromDB();
    // The saved state shows from the next reload on; pickers never fold.
    if (m_modelType == ProjectsModel)
        loadProjectTreeCollapsedState(false);
    else if (m_modelType == ContextsModel)
        loadContextTreeCollapsedState(false);
}

ProjectListModel::~ProjectListModel()
{
    delete m_root;
}

// ---------------------------------------------------------------- item model

ProjectItem *ProjectListModel::nodeForIndex(const QModelIndex &index) const
{
    // The invalid index stands for the root, as Qt models use it. A valid one must come from this
    // model, since its pointer is taken as a ProjectItem without a check.
    if (!index.isValid())
        return m_root;
    return static_cast<ProjectItem *>(index.internalPointer());
}

QModelIndex ProjectListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_root || !hasIndex(row, column, parent))
        return QModelIndex();
    ProjectItem *child = nodeForIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ProjectListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ProjectItem *parentNode = nodeForIndex(index)->parentItem();
    // Rows at the top report an invalid parent. buildRows and foldInPlace put their rows straight
    // under the root, so nesting is read from the level column and not from here.
    if (!parentNode || parentNode == m_root)
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

int ProjectListModel::rowCount(const QModelIndex &parent) const
{
    // Following the Qt convention, just the first column can have children.
    if (parent.column() > 0 || !m_root)
        return 0;
    return nodeForIndex(parent)->childCount();
}

int ProjectListModel::columnCount(const QModelIndex &parent) const
{
    return m_root ? nodeForIndex(parent)->columnCount() : 0;
}

QVariant ProjectListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index still answers the font role, with a bold 11 point font.
    if (!index.isValid()) {
        if (role == Qt::FontRole) {
            QFont font(QStringLiteral("Open Sans"), 11);
            font.setWeight(QFont::Bold);
            return font;
        }
        return QVariant();
    }
    const ProjectItem *item = nodeForIndex(index);
    const bool topLevel = item->parentItem() == m_root;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::DecorationRole:
        return QIcon();
    case Qt::FontRole: {
        // Indexed by style and then by size variant. A top row in style 1 with variant 2 gets 10
        // points, a nested row there 12.
        static const int topSizes[2][3] = { { 10, 11, 12 }, { 8, 9, 10 } };
        static const int nestedSizes[2][3] = { { 10, 11, 12 }, { 9, 10, 12 } };
        // A variant outside 0 to 2 would read past the tables, so it gets the default font here
        // and an empty size below.
        if (m_sizeVariant < 0 || m_sizeVariant > 2)
            return QFont();
        // Style 0 uses the first line of the tables, any other style the second.
        const int style = m_uiStyle == 0 ? 0 : 1;
        QFont font(QStringLiteral("Open Sans"));
        if (topLevel) {
            font.setPointSize(topSizes[style][m_sizeVariant]);
            font.setWeight(style == 0 ? QFont::Bold : 99);
        } else {
            font.setPointSize(nestedSizes[style][m_sizeVariant]);
            font.setWeight(QFont::Normal);
        }
        return font;
    }
    case Qt::ForegroundRole:
        return QColor(topLevel ? Qt::darkGray : Qt::black);
    case Qt::SizeHintRole: {
        static const int topHeights[3] = { 26, 28, 30 };
        static const int nestedHeights[3] = { 20, 21, 24 };
        if (m_sizeVariant < 0 || m_sizeVariant > 2)
            return QSize();
        // The width of -1 leaves the width open; the row sets its height alone.
        return QSize(-1, topLevel ? topHeights[m_sizeVariant] : nestedHeights[m_sizeVariant]);
    }
    case SubjectRole:
        // The picker's rows show a line of the name; the library and its rename read the whole one.
        return XAHelper::shownText(item->data(NameColumn).toString());
    case NameRole:
        return item->data(NameColumn);
    case SubtitleRole:
        return QString();
    case LevelRole:
        return item->data(LevelColumn).toInt();
    case IsOpenedRole:
        return item->data(IsOpenedColumn).toBool();
    case HasChildrenRole:
        return item->data(HasChildrenColumn).toBool();
    case UIDRole:
        return item->data(UIDColumn);
    case SuperUIDRole:
        return item->data(SuperUIDColumn);
    case CountRole:
        return item->data(CountColumn);
    case IconPathRole:
    case IconPathSelectedRole:
        // The last argument is true for the selected icon whatever the setting, and for the plain
        // icon when m_whiteIconSet is set.
        return XAHelper::qmlIconPathForItem(text(item->data(UIDColumn)), text(item->data(TypeColumn)),
                                            text(item->data(CategoryColumn)), text(item->data(FlaggedColumn)), false,
                                            role == IconPathSelectedRole || m_whiteIconSet);
    case StatusRole:
        return item->data(StatusColumn);
    case RunStatusRole:
        return item->data(RunStatusColumn);
    case ViewSettingsRole:
        // The column holds text as read from the database; an empty one becomes 0.
        return item->data(ViewSettingsColumn).toInt();
    case InformOnProgressRole:
        return item->data(InformOnProgressColumn);
    case PublishFlagRole:
        return item->data(PublishFlagColumn);
    case SharedItRole:
        return item->data(SharedItColumn);
    case ModelTypeRole:
        // The picker reports the same letter as the project list.
        switch (m_modelType) {
        case FocusModel:
            return QStringLiteral("F");
        case ProjectsModel:
        case ProjectPickerModel:
            return QStringLiteral("P");
        case ContextsModel:
            return QStringLiteral("C");
        default:
            return QString();
        }
    default:
        return QVariant();
    }
}

QVariant ProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_root)
        return m_root->data(section);
    return QVariant();
}

Qt::ItemFlags ProjectListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// QML delegates reach the roles by these names, so renaming one here breaks the bindings that use
// it.
QHash<int, QByteArray> ProjectListModel::roleNames() const
{
    return {
        { SubjectRole, "subject" },
        { NameRole, "name" },
        { SubtitleRole, "subtitle" },
        { LevelRole, "level" },
        { IsOpenedRole, "isOpened" },
        { HasChildrenRole, "hasChildren" },
        { UIDRole, "uid" },
        { SuperUIDRole, "super_uid" },
        { CountRole, "count" },
        { IconPathRole, "iconpath" },
        { IconPathSelectedRole, "iconpathSelected" },
        { StatusRole, "status" },
        { RunStatusRole, "runstatus" },
        { ViewSettingsRole, "viewsettings" },
        { InformOnProgressRole, "informonprogress" },
        { PublishFlagRole, "publish_flag" },
        { SharedItRole, "i_shared_it" },
        { ModelTypeRole, "modeltype" },
    };
}

QString ProjectListModel::columnNameForIndex(int column)
{
    // Must follow the order of the column numbers, as the column is used directly as the index.
    // The array size is ColumnCount, so a name too many does not compile, while a missing one
    // leaves a null pointer at the end.
    static const char *const names[ColumnCount] = { "name",         "type",          "uid",           "COUNT",
                                                    "category",     "flagged",       "status",        "runstatus",
                                                    "task_priority", "task_type",    "viewsettings",  "informonprogress",
                                                    "publish_flag", "i_shared_it",   "LEVEL",         "super_uid",
                                                    "hasChildren",  "isOpened" };
    if (column < 0 || column >= ColumnCount)
        return QString();
    return QString::fromLatin1(names[column]);
}

// ---------------------------------------------------------------- loading

void ProjectListModel::fullReloadFromDB()
{
    rebuild(true);
}

void ProjectListModel::reloadAfterProjectsTrashed(bool countsWereCurrent)
{
    // Counts can be carried over if they were right before the projects went and were read with
    // success. Otherwise the full reload counts anew.
    if (!countsWereCurrent || m_modelType != ProjectsModel || !m_projectCounts.ok) {
        fullReloadFromDB();
        return;
    }
    // The other projects' tasks stayed where they were.
    m_countsStale = false;
    // The flag for stale counts has to be cleared and the keeping switched on before the reload,
    // because countsKeptThroughLoad tests both while loading. The archives are recounted
    // afterwards, when their rows exist again.
    keepCountsThroughTurn();
    fullReloadFromDB();
    recountItemsForAllArchives();
}

void ProjectListModel::reloadContexts()
{
    qCDebug(lcModel) << "void ProjectListModel::reloadContexts()";
    // The rebuild already sends projectListDidReload once, while the reset is still open. The
    // signal after it reaches listeners when the reset has ended.
    fullReloadFromDB();
    emit projectListDidReload();
}

void ProjectListModel::reloadProjects()
{
    qCDebug(lcModel) << "void ProjectListModel::reloadProjects()";
    fullReloadFromDB();
    emit projectListDidReload();
}

void ProjectListModel::reloadSharedProjects()
{
    qCDebug(lcModel) << "void ProjectListModel::reloadSharedProjects()";
    // A sync joins and leaves shared projects: the focus list shows them as they are now.
    fullReloadFromDB();
}

void ProjectListModel::reloadItems(QSqlDatabase db)
{
    qCDebug(lcModel) << "ProjectListModel::reloadItems()";
    m_db = db;
    // Counts from the earlier connection or state must not be carried over, so this makes the load
    // read them again, even in a turn that keeps counts.
    m_countsStale = true;
    fullReloadFromDB();
}

void ProjectListModel::setAuthenticationLevel(int level, bool reload)
{
    // Without reload the rows stay as they are, but loadedTreeUsable now sees a different level,
    // so the next rebuild reads from the database even if it was not asked to.
    m_authenticationLevel = level;
    if (reload)
        fullReloadFromDB();
}

// The loaded entries carry the sort order of the statement and counts for one authentication
// level. A change of either setting, or a changed sort key noted in m_loadedStale, makes them
// unfit for a rebuild.
bool ProjectListModel::loadedTreeUsable() const
{
    return m_loaded && !m_loadedStale && m_loadedProjectSortOrder == m_projectSortOrder
        && m_loadedContextSortOrder == m_contextSortOrder && m_loadedAuthenticationLevel == m_authenticationLevel;
}

void ProjectListModel::rebuild(bool fromDatabase)
{
    qCDebug(lcModel) << "void ProjectListModel::fullReloadFromDB()" << this << "type" << m_modelType;
    beginResetModel();
    // These point at rows that deleteChildren is about to delete, so they are cleared first.
    // buildRows sets them again if the rows are made.
    m_joinedProjectsRow = m_completedRow = m_deletedRow = nullptr;
    m_root->deleteChildren();
    // Folding passes false and reuses the entries in memory. They are still read again when they
    // no longer fit the settings.
    if (fromDatabase || !loadedTreeUsable())
        loadFromDatabase();
    buildRows();
    // From here on the rows match the loaded tree and the list of collapsed uids, which
    // foldInPlace needs before it changes single rows.
    m_rowsFollowTree = true;
    qCDebug(lcModel) << "ProjectListModel::setupModelDataFromDatabase done.";
    // Sent before endResetModel, so listeners run while the views still wait for the end of the
    // reset. The new rows are in place by then.
    emit projectListDidReload();
    endResetModel();
}

void ProjectListModel::keepCountsThroughTurn()
{
    m_keepCounts = true;
    // The timer fires when control is back in the event loop, so reloads made in the same turn
    // share the counts and later ones do not. With this as its context the call is dropped if the
    // model goes first.
    QTimer::singleShot(0, this, [this]() { m_keepCounts = false; });
}

bool ProjectListModel::countsKeptThroughLoad() const
{
    // Counts are kept if they are complete and still true: not stale, not waiting to be read, not
    // about to be deferred, and made for the same authentication level. A model without an earlier
    // load has none to keep.
    if (!m_keepCounts || m_countsStale || !m_loaded || m_countsPending || m_deferCounts
        || m_loadedAuthenticationLevel != m_authenticationLevel)
        return false;
    return (m_modelType == ProjectsModel && m_projectCounts.ok) || (m_modelType == ContextsModel && m_contextCounts.ok);
}

void ProjectListModel::loadFromDatabase()
{
    // The counts shown, each row's as last counted, go over to the rows read again.
    const bool keep = countsKeptThroughLoad();
    // Copied before the clearing below empties the members.
    Counts kept = m_modelType == ContextsModel ? m_contextCounts : m_projectCounts;
    if (keep) {
        // A single row may have been counted again since the last full count, and then its entry
        // is newer than the map. The entry's text therefore replaces the map's value for that uid.
        for (const Entry &entry : qAsConst(m_modelType == ContextsModel ? m_contexts.entries : m_projects.entries))
            kept.perUID.insert(entry.uid, text(entry.columns.value(CountColumn)));
    }
    m_superUID.clear();
    m_options = 0;
    m_projects.clear();
    m_contexts.clear();
    m_sharedProjects.clear();
    m_projectCounts = Counts();
    m_contextCounts = Counts();
    if (!keep) {
        m_completedCount.clear();
        m_deletedCount.clear();
    }
    // Deferring holds for one load: the wish is turned into the pending state and then reset, so
    // the next load reads its counts at once unless asked again.
    m_countsPending = m_deferCounts;
    m_deferCounts = false;
    // A read of the counts carries the generation it was started for, so one begun before this
    // load can be told from a current one.
    ++m_countsGeneration;
    switch (m_modelType) {
    case FocusModel:
        loadSharedProjects();
        break;
    case ProjectsModel:
        // A search does not show the rows for completed and trashed tasks, so their counts are not
        // taken over then.
        loadProjects(keep ? &kept : nullptr, m_searchString.isEmpty());
        break;
    case ContextsModel:
        loadContexts(keep ? &kept : nullptr);
        break;
    case ProjectPickerModel:
        loadProjects();
        break;
    default:
        break;
    }
    // Pending counts have not been read yet, and the focus list may skip them, so in both cases
    // the stale mark stays.
    if (!m_countsPending && m_modelType != FocusModel)
        m_countsStale = false;
    m_loaded = true;
    m_loadedStale = false;
    // loadedTreeUsable compares these with the settings at the next rebuild.
    m_loadedProjectSortOrder = m_projectSortOrder;
    m_loadedContextSortOrder = m_contextSortOrder;
    m_loadedAuthenticationLevel = m_authenticationLevel;
}

// Fills m_projects and then the count and sharing columns. With kept given, the counts come from
// there and are not read again; a pending count goes before both and leaves the counts empty for
// now.
void ProjectListModel::loadProjects(const Counts *kept, bool withFixedCounts)
{
    qCDebug(lcModel) << "ProjectListModel::setupModelDataFromDatabase with superUID=" << m_superUID
                     << " and selectedProjectUID=" << m_selectedProjectUID;
    m_selectedProjectUID.clear();
    // Every undeleted project in one statement; run status, sharing and parents are applied in
    // memory so that folding and the load options need no second read.
    QString sql = QStringLiteral("select p.uid, p.name, p.type, p.viewsettings, p.category, p.flagged, p.status, "
                                 "p.runstatus, p.task_priority, p.task_type, p.informonprogress, p.publish_flag, "
                                 "p.super_uid");
    QVariantList binds;
    // The search does not narrow the statement but adds a column that says whether the name
    // matches. It is appended after the 13 fixed columns and so is read as value 13 below. Its
    // placeholders come first in the statement, and binds has to be filled in the same order.
    if (XAHelper::searchNeedsLiteralMatch(m_searchString)) {
        sql += QStringLiteral(", case when ")
            + XAHelper::literalSearchCondition({ QStringLiteral("p.name") }, m_searchString,
                                               m_db.driverName() == QLatin1String("QPSQL"), binds)
            + QStringLiteral(" then 1 else 0 end");
    } else if (!m_searchString.isEmpty()) {
        // Lower case on both sides makes the match ignore case; the pattern from
        // likeAnywherePattern is read with ! as the escape sign.
        sql += QStringLiteral(", case when lower(p.name) like lower(?) escape '!' then 1 else 0 end");
        binds << XAHelper::likeAnywherePattern(m_searchString);
    }
    sql += QStringLiteral(" from aiprojects p");
    // Needed for sort order 0 alone, whose sort term refers to the joined table.
    if (m_projectSortOrder == 0)
        sql += manualOrderJoin(QStringLiteral("PSORT"), QStringLiteral("p"));
    // Nearly every project is live: read in the table's order, not along the deleted flag's index.
    sql += QStringLiteral(" where p.uid not like 'GLOBAL%' and ") + XADBHelper::liveCondition(QStringLiteral("p"))
        + QStringLiteral(" order by ") + projectOrder(m_projectSortOrder) + QStringLiteral(", p.id");

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (exec(query, sql, binds)) {
        while (query.next()) {
            Entry entry;
            entry.uid = text(query.value(0));
            entry.superUID = text(query.value(12));
            entry.runstatus = text(query.value(7));
            // Any text in informonprogress marks a project as shared. Such projects are loaded
            // here but left out of the rows; the focus list shows them.
            entry.shared = !text(query.value(10)).isEmpty();
            // Without a search there is no value 13, so the first test must stand before the read.
            entry.matchesSearch = m_searchString.isEmpty() || query.value(13).toInt() == 1;
            // Sixteen values in the order of the column numbers, up to super_uid. Count and
            // sharing are filled in below and the level when a row is made; the two fold columns
            // are appended at that point too.
            entry.columns = { text(query.value(1)), QStringLiteral("P"), entry.uid, QVariant(),
                              text(query.value(4)), text(query.value(5)), text(query.value(6)), entry.runstatus,
                              text(query.value(8)), text(query.value(9)), text(query.value(3)),
                              text(query.value(10)), publishFlag(query.value(11)), QVariant(), QVariant(), entry.superUID };
            m_projects.append(entry);
        }
    }
    qCDebug(lcModel) << query.lastError().text() << "ProjectListModel::setupModelDataForProjectsFromDatabase done.";
    m_projects.loaded = true;

    if (m_countsPending) {
        m_projectCounts = Counts();
    } else if (kept) {
        m_projectCounts = *kept;
    } else {
        const DeferredCounts read = loadCounts(ProjectsModel);
        m_projectCounts = countsOf(read);
        if (withFixedCounts)
            takeFixedCounts(read);
    }
    // Read once for the whole list, so that the loop does not need a query for each project.
    const QHash<QString, QString> accessTypes = loadShareCodes();
    for (Entry &entry : m_projects.entries) {
        entry.columns[CountColumn] = m_projectCounts.textFor(entry.uid);
        entry.columns[SharedItColumn] = shareCode(accessTypes.value(entry.uid), text(entry.columns[InformOnProgressColumn]));
    }
}

// Works like loadProjects, with one source of counts chosen out of three. The columns have to line
// up with those of projects, since both kinds share the same roles.
void ProjectListModel::loadContexts(const Counts *kept)
{
    qCDebug(lcModel) << "ProjectListModel::setupModelDataForContextsFromDatabase with super_uid=" << m_superUID
                     << " and selectedProjectUID=" << m_selectedProjectUID;
    m_selectedProjectUID.clear();
    QString sql = QStringLiteral("select c.uid, c.subject, c.type, c.viewsettings, c.flagged, c.status, c.super_uid "
                                 "from aicontexts c");
    if (m_contextSortOrder == 0)
        sql += manualOrderJoin(QStringLiteral("CSORT"), QStringLiteral("c"));
    sql += QStringLiteral(" where (c.deleted_flag=0 or c.deleted_flag is null) order by ") + contextOrder(m_contextSortOrder)
        + QStringLiteral(", c.id");

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (exec(query, sql)) {
        while (query.next()) {
            Entry entry;
            entry.uid = text(query.value(0));
            entry.superUID = text(query.value(6));
            // Contexts have no run status, priority or task type here; -1 fills those places so
            // that the later columns keep their numbers. The context's type goes into the category
            // column.
            entry.columns = { text(query.value(1)), QStringLiteral("C"), entry.uid, QVariant(),
                              text(query.value(2)), text(query.value(4)), text(query.value(5)),
                              QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"),
                              text(query.value(3)), QString(), QString(), QString(), QVariant(), entry.superUID };
            m_contexts.append(entry);
        }
    }
    qCDebug(lcModel) << query.lastError().text() << "ProjectListModel::setupModelDataForContextsFromDatabase done.";
    m_contexts.loaded = true;

    // Read from left to right: pending counts win over kept ones, and a new count is made if
    // neither applies.
    m_contextCounts = m_countsPending ? Counts() : kept ? *kept : countsOf(loadCounts(ContextsModel));
    for (Entry &entry : m_contexts.entries)
        entry.columns[CountColumn] = m_contextCounts.textFor(entry.uid);
}

// Takes the projects that loadProjects marks as shared, that is those with text in
// informonprogress. The result is a plain list without parents, so it fills m_sharedProjects and
// not a tree.
void ProjectListModel::loadSharedProjects()
{
    qCDebug(lcModel) << "ProjectListModel::setupModelDataForSharedProjectsFromDatabase with superUID=" << m_superUID
                     << " and selectedProjectUID=" << m_selectedProjectUID;
    m_selectedProjectUID.clear();
    const QString sql = QStringLiteral("select p.uid, p.name, p.type, p.viewsettings, p.category, p.flagged, p.status, "
                                       "p.runstatus, p.task_priority, p.task_type, p.informonprogress, p.publish_flag "
                                       "from aiprojects p where p.uid not like 'GLOBAL%' and ")
        + XADBHelper::liveCondition(QStringLiteral("p"))
        + QStringLiteral(" and (p.informonprogress is not null and p.informonprogress <> '') order by ")
        + sharedProjectOrder(m_projectSortOrder) + QStringLiteral(", p.id");
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (exec(query, sql)) {
        while (query.next()) {
            Entry entry;
            entry.uid = text(query.value(0));
            entry.shared = true;
            // Stops at the sharing column: these rows carry no level, parent or fold state.
            entry.columns = { text(query.value(1)), QStringLiteral("S"), entry.uid, QVariant(),
                              text(query.value(4)), text(query.value(5)), text(query.value(6)),
                              text(query.value(7)), text(query.value(8)), text(query.value(9)),
                              text(query.value(3)), text(query.value(10)), publishFlag(query.value(11)), QString() };
            m_sharedProjects.append(entry);
        }
    }
    qCDebug(lcModel) << query.lastError().text() << "ProjectListModel::setupModelDataForSharedProjectsFromDatabase done.";
    // With nothing to show, the reading of the counts is saved.
    if (m_sharedProjects.isEmpty())
        return;
    m_projectCounts = m_countsPending ? Counts() : countsOf(loadCounts(ProjectsModel));
    for (Entry &entry : m_sharedProjects)
        entry.columns[CountColumn] = m_projectCounts.textFor(entry.uid);
}

// Reads the counts at once by passing a list of one request to readDeferredCounts, which fills it
// in place. The request carries the current authentication level and generation.
ProjectListModel::DeferredCounts ProjectListModel::loadCounts(int modelType) const
{
    ++s_countReads;
    QVector<DeferredCounts> read { { modelType, m_authenticationLevel, m_countsGeneration, {}, false, {}, {} } };
    readDeferredCounts(read, m_db);
    return read.first();
}

void ProjectListModel::takeFixedCounts(const DeferredCounts &read)
{
    // After a failed read the earlier numbers stay.
    if (!read.ok)
        return;
    m_completedTasks = read.completed;
    m_completedCount = m_completedTasks.countText();
    m_deletedCount = read.deleted;
}

QHash<QString, QString> ProjectListModel::loadShareCodes() const
{
    QHash<QString, QString> accessTypes;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (exec(query, QStringLiteral("select accessuid, accesstype from aisyncmembers "
                                   "where (deleted_flag=0 or deleted_flag is null) order by id"))) {
        while (query.next()) {
            const QString uid = text(query.value(0));
            // A uid may occur in several rows. The rows come in the order of their id, so the one
            // with the lowest id decides and later ones are passed over.
            if (!accessTypes.contains(uid))
                accessTypes.insert(uid, text(query.value(1)));
        }
    }
    return accessTypes;
}

// Turns the stored access type into a short code. No access type gives an empty code, and one
// without informonprogress gives 2. With both set, a type longer than 7 characters gives its last
// one, so abcdefg3 becomes 3, and a shorter type gives 1.
QString ProjectListModel::shareCode(const QString &accessType, const QString &informOnProgress)
{
    if (accessType.isEmpty())
        return QString();
    if (informOnProgress.isEmpty())
        return QStringLiteral("2");
    if (accessType.size() > 7)
        return accessType.right(1);
    return QStringLiteral("1");
}

// ---------------------------------------------------------------- building the list

ProjectItem *ProjectListModel::appendFixedRow(const QString &uid, const QString &title, const QString &type,
                                              const QString &count, const QVariant &level, const QVariant &hasChildren,
                                              const QVariant &isOpened)
{
    const QString zero = QStringLiteral("0");
    // Fills the same 18 columns as a row from the database, so the roles work on fixed rows as
    // well. The texts and counts come from the caller.
    auto *item = new ProjectItem({ title, type, uid, count, zero, zero, zero, zero, zero, zero, zero, QString(),
                                   QString(), QString(), level, QString(), hasChildren, isOpened });
    // The item is also returned, so that the caller can keep a pointer to it and change the row
    // later. That pointer ends with the next rebuild.
    m_root->appendChild(item);
    return item;
}

// Makes the rows from what is loaded and reads nothing. The root must be empty and a reset open
// when it is called, as it sends no signals for the rows it adds.
void ProjectListModel::buildRows()
{
    QSet<int> visited;
    QVector<ProjectItem *> rows;
    switch (m_modelType) {
    case FocusModel:
        // Without shared projects the heading is left out as well.
        if (m_sharedProjects.isEmpty())
            break;
        m_joinedProjectsRow = appendFixedRow(kJoined, tr("JOINED PROJECTS"), QStringLiteral("I"), QStringLiteral("-1"),
                                             QStringLiteral("-2"), QStringLiteral("0"), QStringLiteral("0"));
        for (const Entry &entry : qAsConst(m_sharedProjects))
            m_root->appendChild(new ProjectItem(entry.columns));
        break;
    case ProjectsModel:
        // The walk collects the rows in a list and does not touch the model. foldInPlace uses the
        // same walk and has to know the number of rows before it announces them.
        appendProjectRows(QString(), 0, visited, rows);
        for (ProjectItem *row : qAsConst(rows))
            m_root->appendChild(row);
        // The fixed rows are left out of search results.
        if (m_searchString.isEmpty()) {
            appendFixedRow(kArchives, tr("ARCHIVES"), QStringLiteral("I"), QStringLiteral("-1"), QStringLiteral("-2"),
                           false, false);
            m_completedRow = appendFixedRow(kCompleted, tr("COMPLETED"), QStringLiteral("F"), m_completedCount,
                                            QStringLiteral("0"), false, false);
            m_deletedRow = appendFixedRow(kDeleted, tr("TRASH"), QStringLiteral("F"), m_deletedCount,
                                          QStringLiteral("0"), false, false);
        }
        break;
    case ContextsModel:
        appendContextRows(QString(), 0, visited, rows);
        for (ProjectItem *row : qAsConst(rows))
            m_root->appendChild(row);
        break;
    case ProjectPickerModel:
        // The picker puts the inbox before the projects and has no rows for archives, completed
        // tasks or trash.
        appendFixedRow(kInbox, tr("Inbox"), QStringLiteral("I"), QStringLiteral("-1"), QStringLiteral("0"), false, false);
        appendProjectRows(QString(), 0, visited, rows);
        for (ProjectItem *row : qAsConst(rows))
            m_root->appendChild(row);
        break;
    default:
        break;
    }
}

// Makes rows for the projects below superUID, the first of them on level depth. A folded project
// gets its row but nothing below it. One that is hidden takes its whole subtree with it, because
// the walk does not go on from there.
void ProjectListModel::appendProjectRows(const QString &superUID, int depth, QSet<int> &visited,
                                         QVector<ProjectItem *> &rows)
{
    // Shared projects belong to the focus list. Run status 1, 2 and 3 each have their own switch,
    // and other values are shown.
    auto shown = [this](const Entry &entry) {
        if (entry.shared)
            return false;
        if (entry.runstatus == QLatin1String("1"))
            return m_showOnHold;
        if (entry.runstatus == QLatin1String("2"))
            return m_showCancelled;
        if (entry.runstatus == QLatin1String("3"))
            return m_showCompleted;
        return true;
    };
    auto makeRow = [this, &rows](const Entry &entry, int level) {
        // A copy, so that the entry keeps its 16 columns and can be used for the next rebuild. The
        // two values appended are numbers 16 and 17, whether there are children and whether the
        // row is open. Children count even if the load options hide them.
        QVector<QVariant> columns = entry.columns;
        columns[LevelColumn] = level;
        columns.append(!m_projects.children.value(entry.uid).isEmpty());
        columns.append(!m_collapsedProjects.contains(entry.uid));
        rows.append(new ProjectItem(columns));
    };

    if (!m_searchString.isEmpty()) {
        // A search lists every match flat, whatever its parent.
        for (const Entry &entry : qAsConst(m_projects.entries)) {
            if (shown(entry) && entry.matchesSearch)
                makeRow(entry, 0);
        }
        return;
    }
    // Each row is placed once, so a loop of parents from outside cannot go on for ever.
    TreeWalk::below(
        TreeRow { -1, depth - 1 }, [&](const TreeRow &row) { return childRows(m_projects, row, superUID); },
        [&](const TreeRow &row) {
            if (visited.contains(row.position))
                return false;
            const Entry &entry = m_projects.entries.at(row.position);
            if (!shown(entry))
                return false;
            // Marked before the walk goes on to the children, so that a child naming this project
            // as its own child meets the mark.
            visited.insert(row.position);
            makeRow(entry, row.depth);
            // The answer tells the walk whether to go below this row.
            return !m_collapsedProjects.contains(entry.uid);
        });
}

// The same walk for contexts, which have no run status or sharing to filter by.
void ProjectListModel::appendContextRows(const QString &superUID, int depth, QSet<int> &visited,
                                         QVector<ProjectItem *> &rows)
{
    TreeWalk::below(
        TreeRow { -1, depth - 1 }, [&](const TreeRow &row) { return childRows(m_contexts, row, superUID); },
        [&](const TreeRow &row) {
            if (visited.contains(row.position))
                return false;
            visited.insert(row.position);
            const Entry &entry = m_contexts.entries.at(row.position);
            QVector<QVariant> columns = entry.columns;
            columns[LevelColumn] = row.depth;
            columns.append(!m_contexts.children.value(entry.uid).isEmpty());
            columns.append(!m_collapsedContexts.contains(entry.uid));
            rows.append(new ProjectItem(columns));
            // While a search string is set the walk stays on the first level.
            return m_searchString.isEmpty() && !m_collapsedContexts.contains(entry.uid);
        });
}

// Returns null for a uid that is not in the tree. The pointer leads into the entries themselves,
// so it must not be kept beyond the next load.
ProjectListModel::Entry *ProjectListModel::loadedEntryForUID(LoadedTree &tree, const QString &uid)
{
    const int position = tree.positions.value(uid, -1);
    return position < 0 ? nullptr : &tree.entries[position];
}

// ---------------------------------------------------------------- rows

void ProjectListModel::forgetRowsByUID()
{
    // The lookup holds bare pointers to rows, so it is dropped as a whole and indexForUID fills it
    // again when asked.
    m_rowsByUIDValid = false;
    m_rowsByUID.clear();
}

QModelIndex ProjectListModel::indexForUID(const QString &uid) const
{
    if (!m_root)
        return QModelIndex();
    // Filled on the first question after a change, so a series of changes costs one pass at most.
    if (!m_rowsByUIDValid) {
        m_rowsByUID.clear();
        QVector<ProjectItem *> stack;
        // Pushed from last to first, because the stack hands out the last one first. The rows are
        // so visited from top to bottom, and if a uid occurs twice the upper row is found.
        for (int i = m_root->childCount() - 1; i >= 0; --i)
            stack.append(m_root->child(i));
        while (!stack.isEmpty()) {
            ProjectItem *item = stack.takeLast();
            const QString key = item->data(UIDColumn).toString();
            if (!m_rowsByUID.contains(key))
                m_rowsByUID.insert(key, item);
            for (int i = item->childCount() - 1; i >= 0; --i)
                stack.append(item->child(i));
        }
        m_rowsByUIDValid = true;
    }
    ProjectItem *item = m_rowsByUID.value(uid);
    // The row number is asked for now and not stored, so it is right even if rows above have come
    // or gone. An unknown uid gives an invalid index.
    return item ? createIndex(item->row(), 0, item) : QModelIndex();
}

void ProjectListModel::reloadProjectFromDatabaseForUID(const QString &uid)
{
    // The lambda names the column for each value read. It counts the tasks of this one project and
    // leaves the other counts alone. It holds uid by reference, which is fine because it runs
    // before this call returns.
    reloadRowFromDatabase(uid, m_projects,
                          QStringLiteral("select uid, name, type, viewsettings, category, flagged, status, runstatus, "
                                         "task_priority, task_type, informonprogress, publish_flag, super_uid "
                                         "from aiprojects where uid=?"),
                          true, [this, &uid](const QSqlQuery &query) -> QList<QPair<int, QVariant>> {
                              return {
                                  { NameColumn, text(query.value(1)) },
                                  { CountColumn, countItemsForProject(uid, m_authenticationLevel) },
                                  { CategoryColumn, text(query.value(4)) },
                                  { FlaggedColumn, text(query.value(5)) },
                                  { StatusColumn, text(query.value(6)) },
                                  { RunStatusColumn, text(query.value(7)) },
                                  { ViewSettingsColumn, text(query.value(3)) },
                                  { InformOnProgressColumn, text(query.value(10)) },
                                  { PublishFlagColumn, publishFlag(query.value(11)) },
                                  { SharedItColumn, sharedAccessTypeForUID(uid) },
                              };
                          });
}

// A context's own settings leave its tasks as they were: the row keeps the count it shows, which
// follows the tasks' changes, instead of counting the context's tasks again.
void ProjectListModel::reloadContextFromDatabaseForUID(const QString &uid)
{
    reloadRowFromDatabase(uid, m_contexts,
                          QStringLiteral("select uid, subject, type, viewsettings, flagged, status, super_uid from "
                                         "aicontexts where uid=?"),
                          false, [](const QSqlQuery &query) -> QList<QPair<int, QVariant>> {
                              return {
                                  { NameColumn, text(query.value(1)) },
                                  { CategoryColumn, text(query.value(2)) },
                                  { FlaggedColumn, text(query.value(4)) },
                                  { StatusColumn, text(query.value(5)) },
                                  { ViewSettingsColumn, text(query.value(3)) },
                              };
                          });
}

// Reads one row again and puts the values into the node and its loaded entry. The caller's lambda
// turns the query row into pairs of column and value. A uid without a row in the list ends the
// call before any read.
void ProjectListModel::reloadRowFromDatabase(const QString &uid, LoadedTree &tree, const QString &sql, bool readsCount,
                                             const std::function<QList<QPair<int, QVariant>>(const QSqlQuery &)> &values)
{
    const QModelIndex index = indexForUID(uid);
    if (!index.isValid())
        return;
    // The row's count is read again with it.
    if (readsCount)
        ++m_countsGeneration;
    QSqlQuery query(m_db);
    if (!exec(query, sql, { uid }))
        return;
    ProjectItem *item = nodeForIndex(index);
    // Null for rows of the focus list, which are not kept in a tree; then the node alone is
    // changed.
    Entry *entry = loadedEntryForUID(tree, uid);
    while (query.next()) {
        const QList<QPair<int, QVariant>> read = values(query);
        // A changed sort key leaves the loaded tree out of order: the next rebuild reads it anew.
        for (const auto &value : read) {
            if ((value.first == NameColumn || value.first == CategoryColumn || value.first == FlaggedColumn
                 || value.first == StatusColumn || value.first == RunStatusColumn || value.first == SuperUIDColumn)
                && item->data(value.first) != value.second)
                m_loadedStale = true;
        }
        // Must come after the comparison above, which needs the node's old values.
        setNodeColumns(item, entry, read);
        qCDebug(lcModel) << "RELOAD FOR " << item->data(NameColumn) << item->data(CountColumn);
    }
    reloadIndex(index);
}

// The node and its loaded entry keep the same values, so a later rebuild shows what the node shows.
void ProjectListModel::setNodeColumns(ProjectItem *item, Entry *entry, const QList<QPair<int, QVariant>> &values)
{
    // The column numbers index both the node and the entry. The entry ends at super_uid, so the
    // two fold columns must not be passed in here.
    for (const auto &value : values) {
        item->setData(value.first, value.second);
        if (entry)
            entry->columns[value.first] = value.second;
    }
}

void ProjectListModel::reloadIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    qCDebug(lcModel) << "void ProjectListModel::reloadIndex(const QModelIndex &index)"
                     << "NAME " << nodeForIndex(index)->data(NameColumn);
    // The empty list of roles tells the views that any role may have changed. The range ends at
    // super_uid, so the two fold columns are not part of it.
    emit dataChanged(this->index(index.row(), 0, index.parent()), this->index(index.row(), SuperUIDColumn, index.parent()),
                     {});
}

void ProjectListModel::printModel() const
{
    qCDebug(lcModel) << "ProjectListModel::printModel()";
    TreeWalk::below(
        static_cast<const ProjectItem *>(m_root), [](const ProjectItem *item) { return item->children(); },
        [](const ProjectItem *child) {
            // Puts one plus sign for each level before the name: a project on level 2 called Home
            // prints as ++Home.
            qCDebug(lcModel).noquote() << QString(child->data(LevelColumn).toInt(), QLatin1Char('+'))
                    + child->data(NameColumn).toString();
            return true;
        });
}

bool ProjectListModel::contextHasSubcontexts(const QString &uid) const
{
    return hasLiveChildren("aicontexts", uid);
}

bool ProjectListModel::projectHasSubprojects(const QString &uid) const
{
    return hasLiveChildren("aiprojects", uid);
}

// The table name becomes part of the statement, since a placeholder cannot stand for one; the uid
// is bound. If the query gives no value, the answer is that there are no children.
bool ProjectListModel::hasLiveChildren(const char *table, const QString &uid) const
{
    const QString count = valueForQuery(QStringLiteral("select count(*) from ") + QLatin1String(table)
                                            + QStringLiteral(" where super_uid=? and (deleted_flag=0 or deleted_flag is null)"),
                                        { uid })
                              .toString();
    return !count.isEmpty() && count != QLatin1String("0");
}

// ---------------------------------------------------------------- collapsed state

void ProjectListModel::collapseTail(bool projects)
{
    qCDebug(lcModel).noquote() << (projects ? "void ProjectListModel::reloadProjects()"
                                            : "void ProjectListModel::reloadContexts()");
    // The folding has changed but the data has not, so the rows are made from the loaded entries
    // if these still fit.
    rebuild(false);
    emit projectListDidReload();
    if (projects)
        saveProjectTreeCollapsedState();
    else
        saveContextTreeCollapsedState();
}

// Replaces the whole list of collapsed uids, so folding or opening everything costs one rebuild
// and one save.
void ProjectListModel::setCollapsed(bool projects, const QStringList &list)
{
    if (projects)
        m_collapsedProjects = list;
    else
        m_collapsedContexts = list;
    collapseTail(projects);
}

// Opens or closes one row without a reset, so the views keep their other rows. Returns false if
// this cannot be done, and the caller then rebuilds. True means that the rows are right, which
// includes the case of a row that is not shown. The list of collapsed uids must already be
// changed.
bool ProjectListModel::foldInPlace(bool projects, const QString &uid, bool open)
{
    const LoadedTree &tree = projects ? m_projects : m_contexts;
    // Rows can be changed singly if they are the outcome of the tree in memory and the present
    // folding. A search shows a different selection, and with duplicate uids the uid would not
    // tell which row is meant.
    if (m_modelType != (projects ? ProjectsModel : ContextsModel) || !m_searchString.isEmpty() || !m_rowsFollowTree
        || !loadedTreeUsable() || !tree.loaded || tree.duplicateUIDs)
        return false;
    int row = -1;
    for (int i = 0; i < m_root->childCount() && row < 0; ++i) {
        if (m_root->child(i)->data(UIDColumn).toString() == uid)
            row = i;
    }
    // A row not shown (below a folded one, hidden by the load options) keeps its state for later.
    if (row < 0)
        return true;
    ProjectItem *item = m_root->child(row);
    const int level = item->data(LevelColumn).toInt();
    int end = row + 1;
    // The rows below a project are those that follow it with a higher level. With levels 0, 1, 2,
    // 1, 0 and row 0, end stops at 4. The fixed rows at the bottom have level 0 or less and so end
    // the last project.
    while (end < m_root->childCount() && m_root->child(end)->data(LevelColumn).toInt() > level)
        ++end;
    if (open) {
        // A closed row should have nothing below it. If it has, the rows do not match the state
        // and a rebuild has to put them right.
        if (end != row + 1)
            return false;
        // The row itself counts as visited, so a loop of parents cannot place it again among its
        // own children.
        QSet<int> visited { tree.positions.value(uid, -1) };
        QVector<ProjectItem *> rows;
        if (projects)
            appendProjectRows(uid, level + 1, visited, rows);
        else
            appendContextRows(uid, level + 1, visited, rows);
        // Qt needs a range of at least one row. With row 4 and three new rows the range is 5 to 7.
        if (!rows.isEmpty()) {
            beginInsertRows(QModelIndex(), row + 1, row + rows.size());
            for (int i = 0; i < rows.size(); ++i)
                m_root->insertChild(row + 1 + i, rows.at(i));
            endInsertRows();
        }
    } else if (end > row + 1) {
        beginRemoveRows(QModelIndex(), row + 1, end - 1);
        // Taken as a list of its own, because removeChild changes the root's children during the
        // loop. For row 0 and end 4 these are the three rows 1 to 3.
        const QVector<ProjectItem *> gone = m_root->children().mid(row + 1, end - row - 1);
        for (ProjectItem *child : gone) {
            m_root->removeChild(child);
            delete child;
        }
        endRemoveRows();
    }
    // The state goes into the node alone; the entry does not hold it, and makeRow works it out
    // from the collapsed uids.
    item->setData(IsOpenedColumn, open);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1), { IsOpenedRole, Qt::DisplayRole, Qt::EditRole });
    return true;
}

// Changes the list first, because both the change in place and the rebuild read it. Both ways end
// with saving the state: collapseTail does it for the rebuild, the lines at the end for the change
// in place.
void ProjectListModel::foldOne(bool projects, const QString &uid, bool open)
{
    QStringList &list = projects ? m_collapsedProjects : m_collapsedContexts;
    if (open)
        list.removeAll(uid);
    else
        list.append(uid);
    if (!foldInPlace(projects, uid, open)) {
        collapseTail(projects);
        return;
    }
    if (projects)
        saveProjectTreeCollapsedState();
    else
        saveContextTreeCollapsedState();
}

void ProjectListModel::collapseProject(const QString &uid)
{
    // Keeps a uid from being entered twice and saves the work if the row is already folded.
    if (m_collapsedProjects.contains(uid))
        return;
    foldOne(true, uid, false);
}

void ProjectListModel::collapseContext(const QString &uid)
{
    if (m_collapsedContexts.contains(uid))
        return;
    foldOne(false, uid, false);
}

void ProjectListModel::projectTreeCollapseAll()
{
    setCollapsed(true, getSubprojectUIDListForProjectUID(QString(), m_db));
}

void ProjectListModel::contextTreeCollapseAll()
{
    setCollapsed(false, getSubcontextUIDListForContextUID(QString()));
}

void ProjectListModel::projectTreeExpandAll()
{
    setCollapsed(true, QStringList());
}

void ProjectListModel::contextTreeExpandAll()
{
    setCollapsed(false, QStringList());
}

void ProjectListModel::projectTreeExpandActive()
{
    // The uids returned become the collapsed ones, so any other project ends up open.
    setCollapsed(true, getInactiveProjectUIDList());
}

void ProjectListModel::expandProject(const QString &uid)
{
    if (!m_collapsedProjects.contains(uid))
        return;
    foldOne(true, uid, true);
}

void ProjectListModel::expandContext(const QString &uid)
{
    if (!m_collapsedContexts.contains(uid))
        return;
    foldOne(false, uid, true);
}

QStringList ProjectListModel::readCollapsedList(const QString &countKey, const QString &arrayKey, const QString &valueKey)
{
    QStringList list;
    QSettings settings;
    // No count key means that nothing was saved yet, and then nothing is folded. The key serves as
    // this mark; the length comes from the array itself.
    if (!settings.contains(countKey))
        return list;
    const int size = settings.beginReadArray(arrayKey);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        list.append(settings.value(valueKey).toString());
    }
    settings.endArray();
    return list;
}

void ProjectListModel::writeCollapsedList(const QStringList &list, const QString &countKey, const QString &arrayKey,
                                          const QString &valueKey)
{
    QSettings settings;
    // Without this a shorter list would leave old entries behind: after five uids and then two,
    // three of the old ones would remain in the settings.
    settings.remove(arrayKey);
    settings.beginWriteArray(arrayKey);
    for (int i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(valueKey, list.at(i));
    }
    settings.endArray();
    settings.setValue(countKey, list.size());
}

void ProjectListModel::loadProjectTreeCollapsedState(bool reload)
{
    qCDebug(lcModel) << "void ProjectListModel::loadProjectTreeCollapsedState(bool reload)";
    m_collapsedProjects = readCollapsedList(QStringLiteral("projectsCollapsedCount"), QStringLiteral("projectsCollapsed"),
                                            QStringLiteral("collapsedProject"));
    // The rows on show still follow the old folding, so foldInPlace has to refuse until the next
    // rebuild. With reload that rebuild follows at once.
    m_rowsFollowTree = false;
    if (reload) {
        qCDebug(lcModel) << "void ProjectListModel::reloadProjects()";
        rebuild(false);
        emit projectListDidReload();
    }
}

void ProjectListModel::loadContextTreeCollapsedState(bool reload)
{
    qCDebug(lcModel) << "void ProjectListModel::loadContextTreeCollapsedState(bool reload)";
    // These three keys must be the same as in saveContextTreeCollapsedState, and differ from those
    // for projects so that the two states do not overwrite each other.
    m_collapsedContexts = readCollapsedList(QStringLiteral("contextsCollapsedCount"), QStringLiteral("contextsCollapsed"),
                                            QStringLiteral("collapsedContext"));
    m_rowsFollowTree = false;
    if (reload) {
        qCDebug(lcModel) << "void ProjectListModel::reloadContexts()";
        rebuild(false);
        emit projectListDidReload();
    }
}

void ProjectListModel::saveProjectTreeCollapsedState()
{
    qCDebug(lcModel) << "void ProjectListModel::saveProjectTreeCollapsedState()";
    // Writes the uids whether or not their rows are shown, so a fold below a closed project is
    // still there after a restart.
    writeCollapsedList(m_collapsedProjects, QStringLiteral("projectsCollapsedCount"), QStringLiteral("projectsCollapsed"),
                       QStringLiteral("collapsedProject"));
}

void ProjectListModel::saveContextTreeCollapsedState()
{
    qCDebug(lcModel) << "void ProjectListModel::saveContextTreeCollapsedState()";
    writeCollapsedList(m_collapsedContexts, QStringLiteral("contextsCollapsedCount"), QStringLiteral("contextsCollapsed"),
                       QStringLiteral("collapsedContext"));
}
