/*
 * Feeds the context pickers from the database and writes their check marks, renames and removals
 * back. Loading joins the live contexts with the assignments of one task or project; each row
 * keeps the uid of its assignment, and a non-empty uid is what makes it checked. The rows are a
 * flat list under a hidden root, with sub-contexts shown by a level number instead of by nesting.
 * Writes go to the database first, together with their change-log row, and the nodes and views
 * follow after the commit. A quick-add window works on a placeholder item, whose assignments skip
 * the log.
 */
#include "contextmodel.h"

#include "actionmodel.h"
#include "contextitem.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "syncdispatcher.h"
#include "treewalk.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QSqlQuery>

namespace {
const QString kLive = XADBHelper::liveCondition();

// NULL becomes the empty text, so a context with a NULL parent and one with an empty parent both
// land in the top level when the tree is built.
QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// The empty text as a value, not NULL: plain assignments are stored with type ''.
QString emptyText()
{
    return QString(QLatin1String(""));
}
}

ContextModel::ContextModel(QSqlDatabase db, const QString &selectedItemUID, const QString &contextType, QObject *parent,
                           int projectFlag, const QString &searchString)
    : QAbstractItemModel(parent)
    , m_db(db)
    , m_searchString(searchString)
{
    // The root must exist before loading, which appends the rows to it. If a read fails the model
    // simply has no rows.
    m_rootItem = new ContextItem(headerRow());
    setupModelDataFromDatabase(selectedItemUID, contextType, projectFlag, searchString);
}

QVector<QVariant> ContextModel::headerRow()
{
    // The order is that of the column constants and of the values put together while loading; a
    // new column has to be added in all three places.
    return { QStringLiteral("Tag"),   QStringLiteral("Type"),       QStringLiteral("UID"),
             QStringLiteral("Level"), QStringLiteral("isSelected"), QStringLiteral("viewsettings") };
}

ContextModel::~ContextModel()
{
    delete m_rootItem;
}

QString ContextModel::placeholderUIDForSender(const QObject *sender)
{
    // A sender can carry its own placeholder in a dynamic property, which keeps several quick-add
    // windows apart; without a sender or the property the common placeholder is used.
    const QVariant own = sender ? sender->property("placeholderUID") : QVariant();
    return own.isValid() ? own.toString() : QString::fromLatin1(quickAddPlaceholderUID());
}

void ContextModel::setPrivateCloudSyncController(SyncDispatcher *controller)
{
    m_syncController = controller;
}

bool ContextModel::isQuickAdd() const
{
    // Each quick-add window has its own placeholder: "QUICK ADD TEMP", "QUICK ADD TEMP 2", ...
    return m_selectedItemUID.startsWith(QLatin1String(quickAddPlaceholderUID()));
}

QString ContextModel::assignmentTable() const
{
    // Goes in a pair with assignmentOwnerColumn(): both follow m_projectFlag, so a statement that
    // takes one must take the other.
    return m_projectFlag ? QStringLiteral("aiprojectcontext") : QStringLiteral("aiitemcontext");
}

QString ContextModel::assignmentOwnerColumn() const
{
    return m_projectFlag ? QStringLiteral("projectuid") : QStringLiteral("itemuid");
}

QString ContextModel::typeCondition(QVariantList &binds) const
{
    // With no type, rows with an empty and with a NULL type both match, and no value is bound.
    if (m_contextType.isEmpty())
        return QStringLiteral(" and (type='' or type is null)");
    // Appended at the end, so the caller must already have put in the values for the placeholders
    // that come before this fragment.
    binds << m_contextType;
    // The owner's index leads: a type's assignments are spread over the whole library.
    return QStringLiteral(" and ") + XADBHelper::unindexedText(QStringLiteral("type")) + QStringLiteral("=?");
}

bool ContextModel::exec(const QString &sql, const QVariantList &binds)
{
    return XADBHelper::runOnDatabase(m_db, sql, binds);
}

// ---------------------------------------------------------------------------------------------
// Loading

bool ContextModel::setupModelDataFromDatabase(const QString &selectedItemUID, const QString &contextType,
                                              int projectFlag, const QString &searchString)
{
    qCDebug(lcModel) << "void ContextModel::setupModelDataFromDatabase" << selectedItemUID << contextType << projectFlag;
    // Kept so that reload() can repeat the same read and the later writes reach the same owner,
    // table and type.
    m_selectedItemUID = selectedItemUID;
    m_contextType = contextType;
    m_projectFlag = projectFlag;

    // The selected item's live assignments (the oldest one per context counts), then every live
    // context: two reads whatever the number of contexts, each planned through its own index.
    QHash<QString, QString> assignments;
    {
        QVariantList binds { selectedItemUID };
        const QString sql = QStringLiteral("select contextuid, uid from ") + assignmentTable() + QStringLiteral(" where ")
            + assignmentOwnerColumn() + QStringLiteral("=? and ") + kLive + typeCondition(binds)
            + QStringLiteral(" order by id");
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!XADBHelper::execQuery(query, sql, binds))
            return false;
        while (query.next()) {
            const QString contextUID = text(query.value(0));
            // Rows come by ascending id, so the first one stays: with assignments 3 and 7 of the
            // same context, the uid of row 3 is kept and row 7 is skipped here. removeAssignment()
            // takes off both.
            if (!assignments.contains(contextUID))
                assignments.insert(contextUID, text(query.value(1)));
        }
    }

    QVariantList binds;
    QString sql = QStringLiteral("select uid, super_uid, subject, type, viewsettings from aicontexts where ") + kLive;
    // Two ways to match the subject: a literal condition built by the helper, or a LIKE with both
    // sides in upper case and '!' as its escape character. Either way the values are bound in the
    // order of their placeholders.
    if (XAHelper::searchNeedsLiteralMatch(searchString)) {
        sql += QStringLiteral(" and ")
            + XAHelper::literalSearchCondition({ QStringLiteral("subject") }, searchString,
                                               m_db.driverName() == QLatin1String("QPSQL"), binds);
    } else if (!searchString.isEmpty()) {
        sql += QStringLiteral(" and upper(subject) like upper(?) escape '!'");
        binds << XAHelper::likeAnywherePattern(searchString);
    }
    sql += QStringLiteral(" order by subject, id");

    struct Row
    {
        QString uid, superUID;
        QVector<QVariant> values;
    };
    QVector<Row> rows;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!XADBHelper::execQuery(query, sql, binds))
            return false;
        while (query.next()) {
            const QString uid = text(query.value(0));
            // The 0 is the level, replaced below when the tree is built. A context without an
            // assignment gets an empty text from the hash and so shows as unchecked.
            rows.append({ uid, text(query.value(1)),
                          { text(query.value(2)), text(query.value(3)), uid, 0, assignments.value(uid), text(query.value(4)) } });
        }
    }

    // Search hits stay a flat list at level 0, since a hit's parent need not be among the hits.
    if (!searchString.isEmpty()) {
        for (const Row &row : qAsConst(rows))
            m_rootItem->appendChild(new ContextItem(row.values, m_rootItem));
        return true;
    }

    // Tree order: each context directly followed by its sub-contexts, siblings by subject. The
    // visited set keeps a loop of parents (sync can bring one in) from repeating rows forever.
    QHash<QString, QVector<int>> children;
    // Row numbers are added in query order, which keeps siblings sorted by subject. A context
    // whose parent is not among the live rows hangs under a key that the walk does not reach, so
    // it gets no row.
    for (int i = 0; i < rows.size(); ++i)
        children[rows.at(i).superUID].append(i);
    QSet<QString> visited;
    // (row, level); row -1 stands for the top.
    using Placed = QPair<int, int>;
    // The top counts as level -1, so its contexts get 0, their sub-contexts 1 and so on.
    TreeWalk::below(
        Placed { -1, -1 },
        [&](const Placed &parent) {
            QVector<Placed> list;
            for (int i : children.value(parent.first < 0 ? QString() : rows.at(parent.first).uid))
                list.append({ i, parent.second + 1 });
            return list;
        },
        [&](const Placed &placed) {
            const Row &row = rows.at(placed.first);
            // An empty uid is also the key of the top level, so going below such a row would lead
            // back to the top rows.
            if (row.uid.isEmpty() || visited.contains(row.uid))
                return false;
            visited.insert(row.uid);
            QVector<QVariant> values = row.values;
            values[LevelColumn] = placed.second;
            m_rootItem->appendChild(new ContextItem(values, m_rootItem));
            return true;
        });
    return true;
}

void ContextModel::reload()
{
    // Loading fills whatever m_rootItem points to, so a new root stands in for the read and the
    // shown one is put back before anything is compared. The views go on with the old nodes until
    // a signal tells them otherwise.
    ContextItem *shown = m_rootItem;
    m_rootItem = new ContextItem(headerRow());
    const bool read = setupModelDataFromDatabase(m_selectedItemUID, m_contextType, m_projectFlag, m_searchString);
    ContextItem *fresh = m_rootItem;
    m_rootItem = shown;
    // After a failed read the shown rows stay as they are.
    if (!read) {
        delete fresh;
        return;
    }
    // The same contexts in the same order can be updated in place, which spares the views a reset.
    // A, B, C turned into A, C, B counts as different and resets. The loop runs only when the
    // counts match, so child() finds a node on both sides.
    bool sameRows = fresh->childCount() == shown->childCount();
    for (int row = 0; sameRows && row < shown->childCount(); ++row)
        sameRows = fresh->child(row)->data(UIDColumn) == shown->child(row)->data(UIDColumn);
    if (!sameRows) {
        beginResetModel();
        m_rootItem = fresh;
        endResetModel();
        // Deleted after the reset, since the indexes from before it point into these nodes.
        delete shown;
        return;
    }
    for (int row = 0; row < shown->childCount(); ++row) {
        ContextItem *item = shown->child(row);
        const ContextItem *now = fresh->child(row);
        bool changed = false;
        // Compares every column, so a changed assignment, level or name is taken over alike; rows
        // without a difference send no signal.
        for (int column = 0; column < ColumnCount; ++column) {
            if (item->data(column) != now->data(column)) {
                item->setData(column, now->data(column));
                changed = true;
            }
        }
        if (changed)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    delete fresh;
}

// ---------------------------------------------------------------------------------------------
// Item model

ContextItem *ContextModel::itemForIndex(const QModelIndex &index) const
{
    // An invalid index stands for the root, which lets index() and rowCount() treat the top level
    // like any other parent.
    if (index.isValid()) {
        if (auto *item = static_cast<ContextItem *>(index.internalPointer()))
            return item;
    }
    return m_rootItem;
}

QModelIndex ContextModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    ContextItem *child = itemForIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ContextModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ContextItem *parentItem = itemForIndex(index)->parentItem();
    // The root is never given out as an index: its children report an invalid parent, as Qt
    // expects of top-level rows.
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int ContextModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only the first column has children.
    if (parent.column() > 0)
        return 0;
    return itemForIndex(parent)->childCount();
}

int ContextModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant ContextModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ContextItem *item = itemForIndex(index);
    // The column holds the uid of the assignment, not a flag, so any text in it means checked.
    const bool selected = !item->data(IsSelectedColumn).toString().isEmpty();
    switch (role) {
    case SubjectRole:
        // The pickers' rows show a line of the name; renaming reads the whole one.
        return XAHelper::shownText(item->data(SubjectColumn).toString());
    case Qt::DisplayRole:
    case NameRole:
        return item->data(SubjectColumn);
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::DecorationRole: {
        // Loaded at the first request and shared by all rows after that; a QPixmap needs the GUI
        // application to be running.
        static const QPixmap pixmap(QStringLiteral(":images/FocusActivityLevel-2-12.png"));
        return pixmap;
    }
    case IsSelectedRole:
        return selected;
    case IsSelectedImagePathRole: {
        // The file name is put together from style, state and scale: dark, checked and a scale
        // factor of 1 give CheckBox2DarkChecked16px.png, any other factor adds @2x before the
        // extension.
        const QString style = m_darkCheckBoxStyle ? QStringLiteral("Dark") : QStringLiteral("White");
        const QString state = selected ? QStringLiteral("Checked") : QStringLiteral("Unchecked");
        const QString scale = uiScaleFactor() != 1.0 ? QStringLiteral("@2x") : QString();
        return QString(QStringLiteral("qrc:/QMLUI/Map/pics/CheckBox2") + style + state + QStringLiteral("16px") + scale
                       + QStringLiteral(".png"));
    }
    case LevelRole:
        return item->data(LevelColumn);
    case IsOpenedRole:
        return false;
    case HasChildrenRole:
        // Loading puts every row directly under the root, so a context with sub-contexts also
        // answers false here; its place in the tree shows in the level.
        return item->childCount() > 0;
    case UIDRole:
        return item->data(UIDColumn);
    case ViewSettingsRole:
        return item->data(ViewSettingsColumn);
    default:
        return QVariant();
    }
}

QVariant ContextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The root's own values are the header titles; a section out of range gives an empty value.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return QVariant();
}

Qt::ItemFlags ContextModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> ContextModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks the views that use it.
    return { { SubjectRole, "subject" }, { IsSelectedRole, "isSelected" }, { IsSelectedImagePathRole, "isSelectedImagePath" },
             { NameRole, "name" },       { LevelRole, "level" },           { IsOpenedRole, "isOpened" },
             { HasChildrenRole, "hasChildren" }, { UIDRole, "uid" },       { ViewSettingsRole, "viewsettings" } };
}

// ---------------------------------------------------------------------------------------------
// Changes

bool ContextModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    qCDebug(lcModel) << "ContextModel::addChangeOnTableForUID" << changetype << table << uid;
    // Without a uid there is nothing to log, which counts as success so that the caller's
    // transaction can go on.
    if (uid.isEmpty())
        return true;
    if (!XADBHelper::writeChangeLogRow(m_db, changetype, table, uid))
        return false;
    // The log row comes first and the sync request second; without a controller the log row alone
    // is enough. A false from here makes the callers leave before their commit.
    return !m_syncController || m_syncController->dispatchSyncRequest(changetype, table, uid);
}

bool ContextModel::ownerExists() const
{
    if (m_selectedItemUID.isEmpty())
        return false;
    // The placeholder counts as present without a look at the tables.
    if (isQuickAdd())
        return true;
    QSqlQuery query(m_db);
    const QString sql = m_projectFlag ? QStringLiteral("select count(*) from aiprojects where uid=?")
                                      : QStringLiteral("select count(*) from aiitems where uid=?");
    return XADBHelper::execQuery(query, sql, { m_selectedItemUID }) && query.next() && query.value(0).toInt() > 0;
}

bool ContextModel::insertAssignment(const QString &contextuid, const QString &uid)
{
    // An assignment belongs to a task or project that is there: one for nobody is never stored.
    if (!ownerExists()) {
        qCWarning(lcModel) << "ContextModel: no assignment of" << contextuid << "to the missing item" << m_selectedItemUID;
        return false;
    }
    const QString table = assignmentTable();
    const QString sql = QStringLiteral("insert into ") + table + QStringLiteral(" (") + assignmentOwnerColumn()
        + QStringLiteral(", contextuid, uid, type) values (?, ?, ?, ?)");
    // The order follows the column list above: owner, context, uid, type.
    const QVariantList binds { m_selectedItemUID, contextuid, uid, m_contextType.isEmpty() ? emptyText() : m_contextType };
    if (isQuickAdd())
        return exec(sql, binds);   // the placeholder is never synced
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // The assignment and its log row share one transaction, and a failure in either skips the
    // commit, so no assignment is stored that sync does not hear of.
    return exec(sql, binds) && addChangeOnTableForUID(QStringLiteral("INSERT"), table, uid) && transaction.commit();
}

// Takes the context off the selected item: the given assignment and any live duplicate of it, so
// that no check mark comes back in the next picker.
bool ContextModel::removeAssignment(const QString &contextuid, const QString &assignmentuid)
{
    const QString table = assignmentTable();
    // Owner and context come first; typeCondition() appends the type, if there is one, behind them
    // to match the statement.
    QVariantList binds { m_selectedItemUID, contextuid };
    const QString select = QStringLiteral("select uid from ") + table + QStringLiteral(" where ") + assignmentOwnerColumn()
        + QStringLiteral("=? and ") + XADBHelper::unindexedText(QStringLiteral("contextuid")) + QStringLiteral("=? and ")
        + kLive + typeCondition(binds) + QStringLiteral(" order by id");
    // Starts with the assignment the row knows, so it is removed even if the select does not
    // return it. Given A and a select that finds A and B, the list becomes A, B.
    QStringList uids { assignmentuid };
    {
        QSqlQuery query(m_db);
        if (!XADBHelper::execQuery(query, select, binds))
            return false;
        while (query.next()) {
            const QString uid = text(query.value(0));
            if (!uid.isEmpty() && !uids.contains(uid))
                uids << uid;
        }
    }
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // One transaction covers the whole list: a failure at the second uid leaves before the commit,
    // and the caller keeps the row checked.
    for (const QString &uid : qAsConst(uids)) {
        if (isQuickAdd()) {
            // Placeholder rows are deleted outright.
            if (!exec(QStringLiteral("delete from aiitemcontext where uid=?"), { uid }))
                return false;
        } else if (!exec(QStringLiteral("update ") + table + QStringLiteral(" set deleted_flag = 1 where uid=?"), { uid })
                   || !addChangeOnTableForUID(QStringLiteral("UPDATE"), table, uid)) {
            return false;
        }
    }
    return transaction.commit();
}

void ContextModel::switchSelectionOnItem(int numIndex)
{
    qCDebug(lcModel) << "void ContextModel::switchSelectionOnItem(int numIndex)" << numIndex;
    // Rows are direct children of the root, so the number is the position in the shown list.
    if (numIndex < 0 || numIndex >= m_rootItem->childCount())
        return;
    ContextItem *item = m_rootItem->child(numIndex);
    const QString contextUID = item->data(UIDColumn).toString();
    const QString assignment = item->data(IsSelectedColumn).toString();
    qCDebug(lcModel) << "toggling" << item->data(SubjectColumn).toString() << contextUID << assignment;

    // The placeholder of the quick-add window has task assignments only.
    if (!m_readOnly && !(isQuickAdd() && m_projectFlag)) {
        // Sent before the write, while the database still holds the old assignments, for listeners
        // that need the state from before.
        announceTaskAssignment();
        // Read before the write opens a transaction of its own. Inside an outer transaction no
        // message is shown here.
        const bool outermost = DBTransaction::depth(m_db) == 0;
        bool written;
        if (assignment.isEmpty()) {
            const QString uid = XAHelper::createUID();
            // The node takes the new uid only after a successful write. The next toggle needs this
            // uid to find the assignment it has to remove.
            written = insertAssignment(contextUID, uid);
            if (written)
                item->setData(IsSelectedColumn, uid);
        } else {
            written = removeAssignment(contextUID, assignment);
            if (written)
                item->setData(IsSelectedColumn, QString());
        }
        // Refused by the database, not for an item gone meanwhile: told, since the box flips back.
        if (!written && outermost && (!assignment.isEmpty() || ownerExists())) {
            if (m_projectFlag)
                ProjectListModel::tellWriteFailed();
            else
                ActionModel::tellWriteFailed();
        }
    }
    // Also after a failure: a check box that the view flipped on its own is set back.
    emit dataChanged(index(numIndex, 0), index(numIndex, ColumnCount - 1));
}

void ContextModel::switchSelectionOnIndex(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void ContextModel::setNeedsRefresh()
{
    // Nothing is re-read; the views only draw every row again.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    // An empty model has no last row to name, so the signal is left out.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0));
}

QString ContextModel::appendContext(const QString &tag, const QString &super_uid)
{
    qCDebug(lcModel) << "QString ContextModel::appendContext(QString tag, QString super_uid)" << super_uid;
    const QString uid = XAHelper::createUID();
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return QString();
    // An empty parent is stored as NULL, which makes it a top-level context. The result is the new
    // uid, or an empty text when the insert, the log row or the commit failed. The model's own
    // rows do not change; the context shows after reload().
    const bool ok = exec(QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)"),
                         { uid, tag, super_uid.isEmpty() ? QVariant() : QVariant(super_uid) })
        && addChangeOnTableForUID(QStringLiteral("INSERT"), QStringLiteral("aicontexts"), uid) && transaction.commit();
    return ok ? uid : QString();
}

QString ContextModel::appendContext(const QString &tag)
{
    return appendContext(tag, QString());
}

QString ContextModel::appendContext()
{
    return appendContext(tr("untitled"), QString());
}

bool ContextModel::assignContextToSelectedTask(const QString &contextuid)
{
    qCDebug(lcModel) << "void ContextModel::assignContextToSelectedTask(QString contextuid)" << contextuid;
    if (m_readOnly || (isQuickAdd() && m_projectFlag))
        return false;
    announceTaskAssignment();
    // Only writes to the database: the row's check mark follows with reload(). It does not look
    // for an existing assignment, so a second call adds a duplicate, which loading passes over and
    // unchecking removes.
    return insertAssignment(contextuid, XAHelper::createUID());
}

void ContextModel::announceTaskAssignment()
{
    // Project assignments, placeholders and a model without an item touch no stored task, so
    // nobody is told.
    if (!m_projectFlag && !isQuickAdd() && !m_selectedItemUID.isEmpty())
        emit taskAssignmentAboutToChange(m_selectedItemUID);
}

bool ContextModel::removeQuickAddTemps()
{
    // A quick-add model clears the rows of its own window's placeholder; any other model clears
    // those of the common one.
    const QString placeholder = isQuickAdd() ? m_selectedItemUID : QString::fromLatin1(quickAddPlaceholderUID());
    return exec(QStringLiteral("delete from aiitemcontext where itemuid=?"), { placeholder });
}

bool ContextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    if (!index.isValid())
        return false;
    ContextItem *item = itemForIndex(index);
    const QString uid = item->data(UIDColumn).toString();
    const QString subject = value.toString();
    qCDebug(lcModel) << "bool ContextModel::setData" << uid;
    {
        // The inner block ends the transaction before the node changes and the signal goes out, so
        // slots run outside it and see the committed name.
        DBTransaction transaction(m_db);
        if (!transaction.isActive()
            || !exec(QStringLiteral("update aicontexts set subject=? where uid=?"), { subject, uid })
            || !addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aicontexts"), uid) || !transaction.commit())
            return false;
    }
    // The statement renames the context, so the node's subject changes whatever column was edited.
    item->setData(SubjectColumn, subject);
    // Starts at the subject's column, since that is what changed, and reaches to the edited one:
    // an edit in column 2 reports columns 0 to 2.
    emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), qMax(0, index.column())));
    return true;
}

bool ContextModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Only top-level rows can go, and the range must fit whole: of 5 rows, row 3 with count 2 is
    // accepted and with count 3 refused, with nothing removed.
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_rootItem->childCount())
        return false;
    QStringList uids;
    for (int i = row; i < row + count; ++i)
        uids << m_rootItem->child(i)->data(UIDColumn).toString();
    qCDebug(lcModel) << "bool ContextModel::removeRows" << uids;
    {
        DBTransaction transaction(m_db);
        if (!transaction.isActive())
            return false;
        // Contexts are marked as deleted, not erased, and each gets its log row. All of them share
        // one transaction, so a failure midway leaves the shown rows untouched.
        for (const QString &uid : qAsConst(uids)) {
            if (!exec(QStringLiteral("update aicontexts set deleted_flag=1 where uid=?"), { uid })
                || !addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aicontexts"), uid))
                return false;
        }
        if (!transaction.commit())
            return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    // The list closes up after each take, so the same row number is used every time: removing rows
    // 2 to 4 takes row 2 three times. takeChild() has to come before the delete, because a node
    // does not remove itself from its parent's list.
    for (int i = 0; i < count; ++i)
        delete m_rootItem->takeChild(row);
    endRemoveRows();
    return true;
}
