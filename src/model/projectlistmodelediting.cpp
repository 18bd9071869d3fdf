// Writing side of the library model: adding, editing, removing, re-parenting, bulk task changes
// and the manual order. Each change, its change-log rows and its rows in the cloud sync queue
// share one transaction: a change the queue refused is not kept, or no other device would hear of it.
#include "projectlistmodel.h"

#include "dbtransaction.h"
#include "logcategories.h"
#include "projectitem.h"
#include "syncdispatcher.h"
#include "treewalk.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString kProjects = QStringLiteral("aiprojects");
const QString kContexts = QStringLiteral("aicontexts");
const QString kItems = QStringLiteral("aiitems");
const QString kSorting = QStringLiteral("aiitemsorting");
const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");
const QString kDelete = QStringLiteral("DELETE");

// Runs sql once per group of up to 100 rows: %1 takes the rows' groups of placeholders, an
// optional %2 the first value of each row again (the ids of a "where id in"). Values are bound.
bool writeInChunks(QSqlDatabase db, const QString &sql, const QString &group, int width, const QVariantList &values)
{
    // At most 25 rows go into one statement, so 60 rows make three: 25, 25 and 10. The widest
    // group used here has four values, which keeps a statement at 100 bound values. An empty list
    // makes no statement and counts as success.
    const int rowsPerStatement = 25;
    // The values lie flat, width per row, so their number must be a multiple of width. Six values
    // at width 2 are three rows.
    const int rows = values.size() / width;
    // The branches of a case expression stand side by side, whereas value groups and ids are
    // separated by commas. The group's first word tells which kind it is.
    const QString separator = group.startsWith(QLatin1String("when")) ? QStringLiteral(" ") : QStringLiteral(", ");
    for (int first = 0; first < rows; first += rowsPerStatement) {
        const int count = qMin(rowsPerStatement, rows - first);
        QStringList groups;
        QStringList marks;
        // Cuts out the flat values of this chunk. With width 2, the second chunk of 35 rows starts
        // at value 50 and takes 20 values.
        QVariantList binds = values.mid(first * width, count * width);
        for (int i = 0; i < count; ++i) {
            groups << group;
            marks << QStringLiteral("?");
        }
        // arg() fills the lowest numbered marker, so this call replaces %1 and leaves %2, if there
        // is one, for the next call.
        QString text = sql.arg(groups.join(separator));
        if (text.contains(QLatin1String("%2"))) {
            text = text.arg(marks.join(QStringLiteral(", ")));
            // The ids are bound a second time after all the groups, because %2 has to stand behind
            // %1 in the statement. The first value of a row must therefore be its id.
            for (int i = 0; i < count; ++i)
                binds << values.at((first + i) * width);
        }
        QSqlQuery query(db);
        if (!query.prepare(text)) {
            qCWarning(lcModel) << "sort order:" << query.lastError().text();
            return false;
        }
        // Binding is by position, so the order built up in binds has to match the order of the
        // question marks in the finished text.
        for (int i = 0; i < binds.size(); ++i)
            query.bindValue(i, binds.at(i));
        if (!query.exec()) {
            qCWarning(lcModel) << "sort order:" << query.lastError().text();
            return false;
        }
    }
    return true;
}

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

QVariant textOrNull(const QString &value)
{
    // An empty text becomes a typed null, so a row added or moved to the top level has a null
    // super_uid and not an empty string.
    return value.isEmpty() ? QVariant(QVariant::String) : QVariant(value);
}
}

// ---------------------------------------------------------------- change log

bool ProjectListModel::writeChanges(const QVector<Change> &changes)
{
    // Writes one aisynclog row per change and then hands the same list to the sync queue. It opens
    // no transaction itself: the caller must hold one and drop it when this returns false, as
    // earlier rows of the list may already be written.
    QSqlQuery query(m_db);
    // The statement is prepared at the first change that has a uid, so a list that is empty or
    // holds blank uids costs no statement and still succeeds.
    bool prepared = false;
    // The time is taken once, so all rows of one command carry the same dts.
    const QString dts = XAHelper::currentStoredDateTimeText();
    for (const Change &change : changes) {
        if (change.uid.isEmpty())
            continue;
        if (!prepared) {
            prepared = query.prepare(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"));
            if (!prepared) {
                qCWarning(lcModel) << "change log:" << query.lastError().text();
                return false;
            }
        }
        query.bindValue(0, change.changetype);
        query.bindValue(1, change.table);
        query.bindValue(2, change.uid);
        query.bindValue(3, dts);
        if (!query.exec()) {
            qCWarning(lcModel) << "change log:" << query.lastError().text();
            return false;
        }
    }
    // The queue comes after the log rows, and its answer is the result. A refusal there makes the
    // caller give up the log rows and the change itself.
    return queueChanges(changes);
}

void ProjectListModel::tellWriteFailed()
{
    // One notice for the writes of one command.
    UserPrompt::tellOnce(tr("The change could not be saved."),
                         tr("The database did not take it, so the library keeps what was stored before. Check that the database "
                            "file can be written and that the disk has room."),
                         tr("OK"));
}

void ProjectListModel::tellMoveNotRead()
{
    UserPrompt::tellOnce(tr("The move was not made."),
                         tr("Where it would go could not be read from the database, so it stays where it was. Check "
                            "that the database file can be read, then try again."),
                         tr("OK"));
}

// Common exit for a failed write. It returns false in both cases, so callers can return its result
// directly. With an outer transaction open it stays silent and leaves the notice to the caller
// that began the command.
bool ProjectListModel::refused(bool outermost)
{
    if (outermost)
        tellWriteFailed();
    return false;
}

bool ProjectListModel::queueChanges(const QVector<Change> &changes)
{
    // Without a controller the change is still in aisynclog and counts as saved. Returning false
    // here would undo each edit made while sync is off.
    if (!m_syncController) {
        qCDebug(lcModel) << "ADDING CHANGE TO TABLE w/o CLOUD SYNC DISPATCH";
        return true;
    }
    // Runs of the same change go in one hand-over, which prepares its statement once for all
    // the tasks of a bulk command.
    for (int first = 0; first < changes.size();) {
        // The head of a run sets its change type and table. The inner loop starts at the head
        // itself, which matches, so next moves on by at least one and the outer loop ends.
        const Change &head = changes.at(first);
        QStringList uids;
        int next = first;
        for (; next < changes.size() && changes.at(next).changetype == head.changetype
             && changes.at(next).table == head.table;
             ++next) {
            // Blank uids are left out but do not break the run.
            if (!changes.at(next).uid.isEmpty())
                uids << changes.at(next).uid;
        }
        // Just neighbours are grouped. Three updates of aiitemcontext followed by two of
        // aiprojectcontext make two calls, with three and two uids; alternating types would make
        // one call per change.
        if (!uids.isEmpty() && !m_syncController->dispatchSyncRequests(head.changetype, head.table, uids)) {
            qCWarning(lcModel) << "sync queue: a change could not be queued";
            return false;
        }
        first = next;
    }
    return true;
}

bool ProjectListModel::addChangeOnTableForUID(const QString &changetype, const QString &tablename, const QString &uid)
{
    // No uid means there is nothing to log, which is a success and not an error.
    if (uid.isEmpty())
        return true;
    // Inside the caller's transaction a failure makes the caller roll back its whole change.
    DBTransaction transaction(m_db, DBTransaction::JoinOpen);
    if (!writeChanges({ { changetype, tablename, uid } }))
        return false;
    return transaction.isActive() ? transaction.commit() : true;
}

bool ProjectListModel::runCommand(const QString &sql, const QVariantList &binds)
{
    qCDebug(lcModel).noquote() << "void ProjectListModel::runCommand(QString sql): " + sql;
    QSqlQuery query(m_db);
    // The query is local, so rows a select would return are gone when this ends. The caller learns
    // just whether the statement ran.
    return exec(query, sql, binds);
}

// Doubles single quotes for text placed inside a quoted SQL literal: it's becomes it''s. The
// surrounding quotes are left to the caller; the statements in this file bind their values
// instead.
QString ProjectListModel::escapeSQLString(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return escaped;
}

// Runs one prepared statement per uid and notes an update for each in changes. It neither opens a
// transaction nor writes the log: the caller does both, and passes changes to writeChanges before
// it commits. The statement must take the leading values first and the uid as its last
// placeholder.
bool ProjectListModel::updateRowsWithLog(const QString &sql, const QStringList &uids, const QVariantList &leadingBinds,
                                         const QString &table, QVector<Change> &changes)
{
    if (uids.isEmpty())
        return true;
    QSqlQuery query(m_db);
    qCDebug(lcSql).noquote() << "SQL: " + sql;
    if (!query.prepare(sql)) {
        qCWarning(lcModel) << sql << query.lastError().text();
        return false;
    }
    for (const QString &uid : uids) {
        if (uid.isEmpty())
            continue;
        // Positions restart for each uid. With one leading value, such as the date in
        // moveAllOverdueToToday, that value goes to 0 and the uid to 1.
        int position = 0;
        for (const QVariant &value : leadingBinds)
            query.bindValue(position++, value);
        query.bindValue(position, uid);
        if (!query.exec()) {
            qCWarning(lcModel) << sql << query.lastError().text();
            // Earlier uids are already updated and noted in changes at this point, so the caller
            // must drop the transaction and not log what was gathered.
            return false;
        }
        // The change is noted whether or not a row matched, so the uids should come from a read
        // made in the same transaction.
        changes.append({ kUpdate, table, uid });
    }
    return true;
}

// Updates one row and logs it in one transaction. False has two meanings: the write failed, which
// is reported through refused, or no row had this uid, which passes without a notice. Callers
// change the tree in memory after true alone.
bool ProjectListModel::updateRowLogged(const QString &sql, const QVariantList &binds, const QString &table,
                                       const QString &uid)
{
    const QVector<Change> changes { { kUpdate, table, uid } };
    // Asked before the transaction below is opened, because afterwards the depth could no longer
    // tell whether a caller had one open. The other writers here keep the same order.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    QSqlQuery query(m_db);
    // If no row was affected, the log and the commit are both skipped: nothing changed, so no
    // other device needs to hear of it.
    if (!exec(query, sql, binds)
        || (query.numRowsAffected() > 0 && (!writeChanges(changes) || !transaction.commit())))
        return refused(outermost);
    return query.numRowsAffected() > 0;
}

// ---------------------------------------------------------------- adding

QString ProjectListModel::insertRow(const QString &table, const QString &name, const QString &superUID, int category,
                                    bool withCategory, const QString &viewSettings)
{
    // The uid is made here and not by the database, since the same value is needed for the row,
    // its log entry and the caller.
    const QString uid = XAHelper::createUID();
    QString sql;
    // The order follows the column lists below: uid, name, parent, and for the long project form
    // also category and view settings.
    QVariantList binds { uid, name, textOrNull(superUID) };
    // Contexts keep their name in subject and take neither category nor view settings here, so
    // those arguments are ignored for them.
    if (table == kContexts) {
        sql = QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)");
    } else if (withCategory) {
        sql = QStringLiteral("insert into aiprojects (uid, name, super_uid, category, viewsettings) values (?, ?, ?, ?, ?)");
        binds << category << textOrNull(viewSettings);
    } else {
        sql = QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)");
    }
    // Built before the transaction, as the table and uid are already known. The row, its log entry
    // and its queue entry then stand or fall together.
    const QVector<Change> changes { { kInsert, table, uid } };
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    QSqlQuery query(m_db);
    if (!exec(query, sql, binds) || !writeChanges(changes) || !transaction.commit()) {
        refused(outermost);
        // An empty uid is the sign of failure for the callers, which then leave the tree as it is.
        return QString();
    }
    // The tree in memory was read before this row existed, so the next reload must not reuse it.
    m_loadedStale = true;
    // A new row holds no task: the counts stay as they are.
    keepCountsThroughTurn();
    return uid;
}

QString ProjectListModel::appendProject(const QString &tag, const QString &super_uid)
{
    // Writes to the database alone. Unlike appendRowAsChildReturningUID it announces no new row to
    // the views, so the project shows up after a reload.
    return insertRow(kProjects, tag, super_uid, 0, false);
}

QString ProjectListModel::appendContext(const QString &tag, const QString &super_uid)
{
    return insertRow(kContexts, tag, super_uid, 0, false);
}

QString ProjectListModel::appendRowAsChildReturningUID(int row, const QModelIndex &parent, const QString &name,
                                                       const QString &text, const QString &type, int category,
                                                       int viewSettings)
{
    Q_UNUSED(row)
    Q_UNUSED(text)
    qCDebug(lcModel) << "QString ProjectListModel::appendRowAsChildReturningUID";
    // These defaults serve an invalid parent: the row goes to the end of the root, at level 0, and
    // has the type the caller passed.
    ProjectItem *parentNode = m_root;
    QString parentUID;
    QString newType = type;
    int level = 0;
    if (parent.isValid()) {
        parentNode = nodeForIndex(parent);
        // The parameter named text hides the helper of the same name, so the helper has to be
        // called with the leading colons.
        parentUID = ::text(parentNode->data(UIDColumn));
        // A valid parent decides the type, and the type argument is overridden. A project's child
        // is a project and a context's child a context.
        newType = ::text(parentNode->data(TypeColumn));
        level = parentNode->data(LevelColumn).toInt() + 1;
        // The reserved uids begin with a word of eight letters, so a shorter uid needs no
        // comparison.
        if (parentUID.size() > 6) {
            if (parentUID == QLatin1String("INTERNAL PROJECTS"))
                newType = QStringLiteral("P");
            else if (parentUID == QLatin1String("INTERNAL CONTEXTS"))
                newType = QStringLiteral("C");
            // A section header is no stored row, so its uid must not be saved as a parent. A row
            // added below a header is stored at the top level, though it stands under the header
            // in the tree.
            if (parentUID.startsWith(QLatin1String("INTERNAL")))
                parentUID.clear();
        }
        qCDebug(lcModel) << "TreeModel::appendRowAsChildReturningUID with valid index append at: " << parentNode->childCount()
                         << "with super_uid:" << parentUID << "with type:" << newType;
    } else {
        qCDebug(lcModel) << "TreeModel::appendRowAsChildReturningUID with invalid index append at: " << m_root->childCount()
                         << "without super_uid.";
    }
    // Any type but P and C is turned away before something is written.
    if (newType != QLatin1String("P") && newType != QLatin1String("C"))
        return QString();

    const bool project = newType == QLatin1String("P");
    // A negative viewSettings means none was given: the empty text is stored as null, and the tree
    // row below shows 0 instead. Contexts get no view settings here.
    const QString view = project && viewSettings >= 0 ? QString::number(viewSettings) : QString();
    // Stored before the tree is touched. If the database refuses, no row has been announced to the
    // views and there is nothing to take back.
    const QString uid = insertRow(project ? kProjects : kContexts, name, parentUID, category, project, view);
    if (uid.isEmpty())
        return QString();
    const QString zero = QStringLiteral("0");
    // Children hang below column 0 in this model, so a parent index from another column is first
    // brought back to column 0 of its row.
    const QModelIndex parentIndex = parent.isValid() ? parent.sibling(parent.row(), 0) : QModelIndex();
    // The new row goes last: with three children already there, both first and last are 3. The
    // count must be read before the append, and the append must happen between begin and end.
    beginInsertRows(parentIndex, parentNode->childCount(), parentNode->childCount());
    parentNode->appendChild(new ProjectItem({ name, newType, uid, zero, QString::number(category), zero, zero, zero, zero,
                                              zero, view.isEmpty() ? zero : view, QString(), QString(), QString(), level,
                                              parentUID, false, false }));
    endInsertRows();
    // A row added below a folded one would be stored but never shown, nor opened for renaming.
    if (!parentUID.isEmpty()) {
        // Unfolding follows the insertion, because the new row must be in the tree when its parent
        // opens. Rows added under a section header skip this, their parent uid being empty.
        if (project)
            expandProject(parentUID);
        else
            expandContext(parentUID);
    }
    return uid;
}

bool ProjectListModel::appendRowAsSibling(int row, const QModelIndex &index, const QString &name, const QString &text,
                                          const QString &type, int category)
{
    Q_UNUSED(row)
    Q_UNUSED(text)
    ProjectItem *holder = m_root;
    QModelIndex holderIndex;
    QString parentUID;
    QString newType = type;
    int level = 0;
    // Without a valid index the row becomes the last one of the root.
    int insertAt = m_root->childCount();
    if (index.isValid()) {
        // The new row shares the given row's parent, type and depth, and follows its subtree.
        ProjectItem *given = nodeForIndex(index);
        // Falls back to the root when the given row has no parent item, so holder can be used
        // below without a check.
        holder = given->parentItem() ? given->parentItem() : m_root;
        holderIndex = index.parent();
        parentUID = ::text(given->data(SuperUIDColumn));
        newType = ::text(given->data(TypeColumn));
        level = given->data(LevelColumn).toInt();
        // The parent may be a section header; the sibling is then stored at the top level, just
        // like the given row's other neighbours.
        if (parentUID.startsWith(QLatin1String("INTERNAL")))
            parentUID.clear();
        // Deeper rows can follow in the same child list, so they are stepped over. With the given
        // row at 2 on level 1, rows 3 and 4 on level 2 and row 5 on level 1, insertAt runs from 3
        // to 5 and the new row lands before the old row 5.
        insertAt = given->row() + 1;
        while (insertAt < holder->childCount() && holder->child(insertAt)->data(LevelColumn).toInt() > level)
            ++insertAt;
        qCDebug(lcModel) << "TreeModel::appendRowAsSibling with valid index append at: " << insertAt
                         << "with super_uid:" << parentUID << "with type:" << newType;
    } else {
        qCDebug(lcModel) << "TreeModel::appendRowAsSibling with invalid index append at: " << insertAt << "without super_uid";
    }
    if (newType != QLatin1String("P") && newType != QLatin1String("C"))
        return false;

    const bool project = newType == QLatin1String("P");
    // No view settings are passed, so the default of the declaration applies. An empty uid means
    // the row was not stored, and the tree stays unchanged.
    const QString uid = insertRow(project ? kProjects : kContexts, name, parentUID, category, project);
    if (uid.isEmpty())
        return false;
    const QString zero = QStringLiteral("0");
    // insertAt was worked out from the tree as it stands and nothing here has changed that tree
    // since, so the announced position is the one used for the insertion.
    beginInsertRows(holderIndex, insertAt, insertAt);
    holder->insertChild(insertAt, new ProjectItem({ name, newType, uid, zero, QString::number(category), zero, zero, zero,
                                                    zero, zero, zero, QString(), QString(), QString(), level, parentUID,
                                                    false, false }));
    endInsertRows();
    return true;
}

// ---------------------------------------------------------------- editing

bool ProjectListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    if (!index.isValid())
        return false;
    ProjectItem *item = nodeForIndex(index);
    qCDebug(lcModel) << "TreeModel::setData:" << value << " oldValue:" << item->data(index.column());
    // The uid is read before the item changes. If the uid column itself is edited, the row must
    // still be found in the database by its old uid.
    const QString uid = text(item->data(UIDColumn));
    const QString type = text(item->data(TypeColumn));
    QString table;
    QString field;
    if (type == QLatin1String("P")) {
        // Only columns that are fields of the table can be written.
        static const QStringList writable = { QStringLiteral("name"),          QStringLiteral("type"),
                                              QStringLiteral("uid"),           QStringLiteral("category"),
                                              QStringLiteral("flagged"),       QStringLiteral("status"),
                                              QStringLiteral("runstatus"),     QStringLiteral("task_priority"),
                                              QStringLiteral("task_type"),     QStringLiteral("viewsettings"),
                                              QStringLiteral("informonprogress"), QStringLiteral("publish_flag"),
                                              QStringLiteral("super_uid") };
        table = kProjects;
        // The field name becomes part of the SQL text, where it cannot be bound, so it must pass
        // the list above. Columns that the tree computes, such as the level, are refused.
        field = columnNameForIndex(index.column());
        if (!writable.contains(field))
            return false;
    } else if (type == QLatin1String("C")) {
        table = kContexts;
        // A context has just these two writable fields: the view settings column goes to
        // viewsettings and any other column to subject.
        field = index.column() == ViewSettingsColumn ? QStringLiteral("viewsettings") : QStringLiteral("subject");
    } else {
        return false;
    }
    const QString valueText = value.toString();
    // A row must not be put below itself or one of its own descendants. An empty value means top
    // level, which cannot form a loop and needs no check.
    if (field == QLatin1String("super_uid") && !valueText.isEmpty() && isAncestorOrSelf(table, uid, valueText))
        return false;
    // The name and the parent of a project joined as a team member are not changed from here; its
    // other fields can still be written.
    if ((field == QLatin1String("name") || field == QLatin1String("super_uid")) && table == kProjects
        && joinedAsTeamMember(uid))
        return false;

    if (!updateRowLogged(QStringLiteral("update ") + table + QStringLiteral(" set ") + field
                             + QStringLiteral("=? where uid=?"),
                         { valueText, uid }, table, uid))
        return false;

    // The item changes after the database took the value, so a refused edit leaves the old text on
    // screen.
    item->setData(index.column(), value);
    // The lookup from uid to row still holds the old uid and has to be built again.
    if (index.column() == UIDColumn)
        forgetRowsByUID();
    // The loaded entries are a second copy beside the tree. Without this a rebuild from them would
    // bring the old value back. An entry may have fewer columns than the model, hence the size
    // check.
    if (Entry *entry = loadedEntryForUID(type == QLatin1String("P") ? m_projects : m_contexts, uid)) {
        if (index.column() < entry->columns.size())
            entry->columns[index.column()] = value;
    }
    // The loaded tree keeps the order it was read in: a reload that reused it would leave a renamed
    // or re-parented row where it was.
    static const QStringList ordering = { QStringLiteral("name"),     QStringLiteral("subject"),
                                          QStringLiteral("flagged"),  QStringLiteral("category"),
                                          QStringLiteral("runstatus"), QStringLiteral("status"),
                                          QStringLiteral("super_uid") };
    // Fields that decide order or place force a fresh read at the next reload. An edit of
    // viewsettings does not, as the entry updated above is enough.
    if (ordering.contains(field))
        m_loadedStale = true;
    // The edited cell is announced first. For an edit outside column 0 the row is announced again
    // from column 0 on, because what other columns show can depend on the changed one.
    emit dataChanged(index, index);
    if (index.column() != 0)
        emit dataChanged(this->index(index.row(), 0, index.parent()), this->index(index.row(), ViewSettingsColumn, index.parent()));
    return true;
}

// ---------------------------------------------------------------- removing

bool ProjectListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    qCDebug(lcModel) << "bool ProjectListModel::removeRows(int row, int count, const QModelIndex &parent)";
    // Top-level rows of the tree have an invalid parent and cannot be removed this way.
    if (!parent.isValid())
        return false;
    ProjectItem *parentNode = nodeForIndex(parent);
    ProjectItem *item = parentNode->child(row);
    if (!item)
        return false;
    const QString uid = text(item->data(UIDColumn));
    const QString type = text(item->data(TypeColumn));
    QString table;
    if (type == QLatin1String("P"))
        table = kProjects;
    else if (type == QLatin1String("C"))
        table = kContexts;
    else
        return false;
    qCDebug(lcModel) << "TreeModel::removeRows (" << type << "): delete uid " << uid << "from parent " << parent.row()
                     << parent.column();

    // The row stays in the table with deleted_flag=1, so the log records an update and not a
    // delete. The database is written first; if it refuses, the tree still shows the row.
    if (!updateRowLogged(QStringLiteral("update ") + table + QStringLiteral(" set deleted_flag=1 where uid=?"), { uid },
                         table, uid))
        return false;
    // The view is told before the item leaves the tree, and again after it is gone. Inside this
    // pair the item is first detached and then freed, so it must not be used afterwards.
    beginRemoveRows(parent.sibling(parent.row(), 0), row, row);
    parentNode->removeChild(item);
    delete item;
    endRemoveRows();
    // The loaded entries still contain the removed row, and a reload that reused them would bring
    // it back.
    m_loadedStale = true;
    return true;
}

bool ProjectListModel::removeProject(const QString &uid)
{
    qCDebug(lcModel) << "bool ProjectListModel::removeProject(QString uid)" << uid;
    return removeLibraryRow(kProjects, uid);
}

bool ProjectListModel::removeContext(const QString &uid)
{
    qCDebug(lcModel) << "bool ProjectListModel::removeContext(QString uid)" << uid;
    return removeLibraryRow(kContexts, uid);
}

bool ProjectListModel::removeLibraryRow(const QString &table, const QString &uid)
{
    // Kept for the end of the method, where it decides whether to reload. A batch that deletes ten
    // rows in its own transaction then causes no reload here instead of ten.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    // Same soft delete as removeRows, but found by uid and without touching the tree. The reload
    // below takes the row off the screen.
    if (!updateRowLogged(QStringLiteral("update ") + table + QStringLiteral(" set deleted_flag=1 where uid=?"), { uid },
                         table, uid))
        return false;
    // Only the row goes (tasks deleted here beforehand have the counts read again).
    keepCountsThroughTurn();
    // Within a caller's batch (a tree deleted row by row) the caller shows the tree once at its end.
    if (outermost)
        fullReloadFromDB();
    return true;
}

bool ProjectListModel::removeAssignmentsForContext(const QString &uid)
{
    QVector<Change> changes;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    // Opened before the reads, so the lists of assignments and the updates made from them belong
    // to the same transaction.
    DBTransaction transaction(m_db);
    // An empty list can mean no assignments or a failed read. These flags tell the two apart: the
    // first is fine, the second must stop the removal.
    bool taskRead = false;
    bool projectRead = false;
    const QStringList taskAssignments =
        stringList(QStringLiteral("select uid from aiitemcontext where contextuid=? order by id"), { uid }, &taskRead);
    const QStringList projectAssignments =
        stringList(QStringLiteral("select uid from aiprojectcontext where contextuid=? order by id"), { uid }, &projectRead);
    // Unread assignments would stay stored on a context that is gone.
    if (!taskRead || !projectRead
        || !updateRowsWithLog(QStringLiteral("update aiitemcontext set deleted_flag=1 where uid=?"), taskAssignments, {},
                              QStringLiteral("aiitemcontext"), changes)
        || !updateRowsWithLog(QStringLiteral("update aiprojectcontext set deleted_flag=1 where uid=?"), projectAssignments, {},
                              QStringLiteral("aiprojectcontext"), changes)
        || !writeChanges(changes) || !transaction.commit())
        return refused(outermost);
    // The updates of both tables gather in one list, which is logged once at the end. Having got
    // this far, the stored assignments differ from what was loaded.
    m_loadedStale = true;
    return true;
}

bool ProjectListModel::checkAndMarkItemAsDeleted(const QString &uid)
{
    qCDebug(lcModel) << "void ProjectListModel::checkAndMarkItemAsDeleted(QString uid)" << uid;
    const QVector<Change> changes { { kUpdate, kItems, uid } };
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    QSqlQuery query(m_db);
    // The condition in the update itself: a task already deleted is neither touched nor logged.
    if (!exec(query, QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=? and "
                                    "(deleted_flag is null or deleted_flag = 0)"),
              { XAHelper::currentStoredDateTimeText(), uid })
        || (query.numRowsAffected() > 0 && (!writeChanges(changes) || !transaction.commit())))
        return refused(outermost);
    // The task was already deleted or does not exist. The caller gets false as after a failed
    // write, but no notice is shown.
    if (query.numRowsAffected() <= 0)
        return false;
    m_loadedStale = true;
    // A task has left its projects and contexts, so unlike in the removal of a library row the
    // counts must be read again.
    m_countsStale = true;
    return true;
}

// ---------------------------------------------------------------- re-parenting

bool ProjectListModel::isAncestorOrSelf(const QString &table, const QString &uid, const QString &candidate) const
{
    // Settled without a query: a row can never be its own parent.
    if (candidate == uid)
        return true;
    // Walk up from the candidate; UNION stops at a loop of parents.
    bool read = false;
    // Collects the candidate and all rows above it. With C below B and B below A, moving A under C
    // reads C, B and A, finds A and refuses. Moving C under A reads A alone and is allowed.
    const QStringList ancestors = stringList(QStringLiteral("with recursive up(uid, super_uid) as (select uid, super_uid from ")
                                                 + table + QStringLiteral(" where uid=? union select t.uid, t.super_uid from ")
                                                 + table + QStringLiteral(" t join up on t.uid = up.super_uid) select uid from up"),
                                             { candidate }, &read);
    // Unread ancestors may hold uid: the move would make a loop of parents that hides the branch.
    if (!read) {
        qCWarning(lcModel) << "move refused: the new parent's ancestors could not be read";
        tellMoveNotRead();
        // True makes the callers refuse the move, which is the careful answer when the ancestors
        // are not known.
        return true;
    }
    return ancestors.contains(uid);
}

// Stores a new parent without checking for loops, so callers ask isAncestorOrSelf first. An empty
// newParent puts the row at the top level.
bool ProjectListModel::writeParent(const QString &table, const QString &uid, const QString &newParent)
{
    const QVector<Change> changes { { kUpdate, table, uid } };
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    QSqlQuery query(m_db);
    if (!exec(query, QStringLiteral("update ") + table + QStringLiteral(" set super_uid=? where uid=?"),
              { textOrNull(newParent), uid })
        || (query.numRowsAffected() > 0 && (!writeChanges(changes) || !transaction.commit())))
        return refused(outermost);
    // No row has this uid. There is no notice, but callers treat it like a failure and read the
    // tree again.
    if (query.numRowsAffected() <= 0)
        return false;
    m_loadedStale = true;
    return true;
}

bool ProjectListModel::joinedAsTeamMember(const QString &projectUID) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A project that is not found counts as not joined.
    if (!exec(query, QStringLiteral("select informonprogress, publish_flag from aiprojects where uid=?"), { projectUID })
        || !query.next())
        return false;
    // publish_flag is a char(4), which PostgreSQL pads with blanks.
    return !query.value(0).toString().isEmpty() && query.value(1).toString().trimmed() != QLatin1String("1");
}

bool ProjectListModel::moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid)
{
    qCDebug(lcModel) << "bool ProjectListModel::moveAIProjectUIDToAIProjectUID" << droptargetUID << projectuid;
    if (joinedAsTeamMember(projectuid))
        return false;
    // Dropping a project on the section header or on itself moves it to the top level. An empty
    // target has the same effect.
    const QString newParent =
        (droptargetUID == QLatin1String("INTERNAL PROJECTS") || droptargetUID == projectuid) ? QString() : droptargetUID;
    // Checked before writeParent, which would accept a loop. The top level needs no check.
    if (!newParent.isEmpty() && isAncestorOrSelf(kProjects, projectuid, newParent)) {
        // Put the dragged row back.
        fullReloadFromDB();
        emit projectListDidReload();
        return false;
    }
    if (!writeParent(kProjects, projectuid, newParent)) {
        // The list moved the dragged row itself: read again, it stands where the library has it.
        fullReloadFromDB();
        emit projectListDidReload();
        return false;
    }
    // Another parent holds the same tasks: the counts stay as they are.
    keepCountsThroughTurn();
    // The write succeeded and marked the loaded tree as stale, so this reads the projects in their
    // new places.
    reloadProjects();
    return true;
}

bool ProjectListModel::moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid)
{
    qCDebug(lcModel) << "bool ProjectListModel::moveAIContextUIDToAIContextUID" << droptargetUID << contextuid;
    // Same rule as for projects: the header, the context itself or an empty target all mean the
    // top level. Contexts have no team membership to check.
    const QString newParent =
        (droptargetUID == QLatin1String("INTERNAL CONTEXTS") || droptargetUID == contextuid) ? QString() : droptargetUID;
    if (!newParent.isEmpty() && isAncestorOrSelf(kContexts, contextuid, newParent)) {
        fullReloadFromDB();
        emit projectListDidReload();
        return false;
    }
    if (!writeParent(kContexts, contextuid, newParent)) {
        fullReloadFromDB();
        emit projectListDidReload();
        return false;
    }
    // Another parent holds the same assignments: the counts stay as they are.
    keepCountsThroughTurn();
    reloadContexts();
    printModel();
    return true;
}

bool ProjectListModel::transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID)
{
    qCDebug(lcModel) << "bool ProjectListModel::transferAIProjectSuperUID" << targetProjectUID << sourceProjectUID;
    // The target is the row that moves; the source merely names the row whose parent it gets. So
    // the membership check is made on the target.
    if (targetProjectUID.isEmpty() || joinedAsTeamMember(targetProjectUID))
        return false;
    return moveBeside(kProjects, targetProjectUID, sourceProjectUID);
}

bool ProjectListModel::transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID)
{
    qCDebug(lcModel) << "bool ProjectListModel::transferAIContextSuperUID" << targetContextUID << sourceContextUID;
    if (targetContextUID.isEmpty())
        return false;
    // As with projects, the target context moves and takes the parent of the source context.
    return moveBeside(kContexts, targetContextUID, sourceContextUID);
}

bool ProjectListModel::moveBeside(const QString &table, const QString &uid, const QString &besideUID)
{
    QString newParent;
    // Starts as true because an empty besideUID needs no read: the row then goes to the top level.
    // A row beside that has a null super_uid gives the same result.
    bool read = true;
    if (!besideUID.isEmpty())
        newParent = text(valueForQuery(QStringLiteral("select super_uid from ") + table + QStringLiteral(" where uid=?"),
                                       { besideUID }, &read));
    // An unread parent is no top level.
    if (!read) {
        qCWarning(lcModel) << "move refused: the parent of the row beside could not be read";
        tellMoveNotRead();
    }
    // The order of the conditions matters: an unread parent or a loop ends the chain before
    // writeParent is reached.
    const bool ok = read && !(!newParent.isEmpty() && isAncestorOrSelf(table, uid, newParent))
        && writeParent(table, uid, newParent);
    // Read again after success and failure alike. The first shows the row in its new place, the
    // second puts it back where the database has it.
    fullReloadFromDB();
    emit projectListDidReload();
    return ok;
}

// ---------------------------------------------------------------- bulk task changes

bool ProjectListModel::emptyTrash()
{
    QVector<Change> changes;
    {
        // The inner block closes the transaction before the compacting further down, which asks
        // for the depth again.
        const bool outermost = DBTransaction::depth(m_db) == 0;
        DBTransaction transaction(m_db);
        // Tasks that could not be read are no empty trash: nothing is purged, and the user hears it.
        bool read = false;
        const QStringList uids = itemsInTrash(&read);
        qCDebug(lcModel) << "DELETE V4 for aiitems:" << uids.size();
        QSqlQuery query(m_db);
        // Emptied tasks keep their rows and get deleted_flag=2, so they are logged as updates. The
        // delete therefore takes just the attachments whose task has no row left in aiitems. Any
        // failing step gives up the whole command.
        if (!read || !updateRowsWithLog(QStringLiteral("update aiitems set deleted_flag=2 where uid=?"), uids, {}, kItems, changes)
            || !exec(query, QStringLiteral("delete from aiattachments where itemuid is not null and not exists "
                                           "(select 1 from aiitems ai where ai.uid = aiattachments.itemuid)"))
            || !writeChanges(changes) || !transaction.commit())
            return refused(outermost);
    }
    m_loadedStale = true;
    m_countsStale = true;
    // Compacting cannot run inside a transaction.
    if (DBTransaction::depth(m_db) == 0) {
        // PostgreSQL compacts the two tables touched (all would include catalogs we may not own).
        const bool postgres = m_db.driverName() == QLatin1String("QPSQL");
        // Compacting is an extra: its result is not looked at, since the trash is already emptied
        // and committed. Inside a caller's transaction it is left out.
        QSqlQuery vacuum(m_db);
        exec(vacuum, postgres ? QStringLiteral("vacuum aiitems, aiattachments") : QStringLiteral("vacuum"));
    }
    return true;
}

bool ProjectListModel::moveAllCompletedToTrash()
{
    QVector<Change> changes;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    bool read = false;
    // The list is read inside the transaction that changes it. An empty list passes through all
    // steps and returns true.
    const QStringList uids = itemsCompleted(&read);
    qCDebug(lcModel) << "Moving Node to Trash:" << uids.size();
    if (!read || !updateRowsWithLog(QStringLiteral("update aiitems set deleted_flag=1 where uid=?"), uids, {}, kItems, changes)
        || !writeChanges(changes) || !transaction.commit())
        return refused(outermost);
    // Trashed tasks change both what the lists hold and how many tasks they count.
    m_loadedStale = true;
    m_countsStale = true;
    return true;
}

bool ProjectListModel::moveAllOverdueToToday()
{
    qCDebug(lcModel) << "void ProjectListModel::moveAllOverdueToToday()";
    QVector<Change> changes;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    bool read = false;
    const QStringList uids = itemsOverdue(&read);
    // Taken once before the loop, so all tasks moved together get the same review date.
    const QString now = XAHelper::currentStoredDateTimeText();
    qCDebug(lcModel) << "Moving Node to Today:" << uids.size();
    // The date is the leading value for the first placeholder, and each uid fills the second.
    if (!read || !updateRowsWithLog(QStringLiteral("update aiitems set review_dt=? where uid=?"), uids, { now }, kItems, changes)
        || !writeChanges(changes) || !transaction.commit())
        return refused(outermost);
    m_loadedStale = true;
    m_countsStale = true;
    return true;
}

// ---------------------------------------------------------------- setters

void ProjectListModel::setDatabase(QSqlDatabase db, bool reload)
{
    m_db = db;
    // Both marks are set before the optional reload, so that it reads the new database and does
    // not reuse rows of the previous one. Without a reload they wait for the next one.
    m_loadedStale = true;
    m_countsStale = true;
    if (reload)
        fullReloadFromDB();
}

void ProjectListModel::setSyncController(SyncDispatcher *controller)
{
    // Null is allowed and turns queueing off: queueChanges then succeeds and changes are kept in
    // the log table alone.
    m_syncController = controller;
}

// Announces the whole tree for a redraw without reading anything. A single dataChanged covers just
// rows under one parent, so one signal goes out for each item that has children.
void ProjectListModel::announceAllRowsChanged()
{
    using Level = QPair<ProjectItem *, QModelIndex>;
    TreeWalk::from(
        Level { m_root, QModelIndex() },
        [this](const Level &level) {
            // Pairs each child with its index, because the signal for the next level down needs
            // that index as parent.
            QVector<Level> children;
            for (int row = 0; row < level.first->childCount(); ++row)
                children.append({ level.first->child(row), index(row, 0, level.second) });
            return children;
        },
        [this](const Level &level) {
            const int rows = level.first->childCount();
            if (rows == 0)
                return false;
            // Covers the full block of children: three children give rows 0 to 2 over all columns.
            // An item without children has returned above, as its last row would be -1.
            emit dataChanged(index(0, 0, level.second), index(rows - 1, ColumnCount - 1, level.second));
            return true;
        });
}

void ProjectListModel::setCompactLayout(bool whiteIconSet)
{
    m_whiteIconSet = whiteIconSet;
    // The setting affects drawing, so a redraw is enough and the loaded data stays valid.
    announceAllRowsChanged();
}

void ProjectListModel::setUIStyle(int style)
{
    m_uiStyle = style;
    announceAllRowsChanged();
}

void ProjectListModel::setProjectLoadOptions(bool showOnHold, bool showCancelled, bool showCompleted)
{
    // Compared before the new values are stored, or no difference would be seen. Calling this with
    // unchanged options keeps the current rows usable; in neither case does it reload.
    if (showOnHold != m_showOnHold || showCancelled != m_showCancelled || showCompleted != m_showCompleted)
        m_rowsFollowTree = false;
    m_showOnHold = showOnHold;
    m_showCancelled = showCancelled;
    m_showCompleted = showCompleted;
}

// ---------------------------------------------------------------- manual order

bool ProjectListModel::removeSortRows(const QString &keyword, QVector<Change> &changes)
{
    bool read = false;
    // The uids are read first because each deleted row needs its own log entry, which a single
    // delete by keyword could not supply.
    const QStringList uids = stringList(QStringLiteral("select uid from aiitemsorting where aiprojects_uid like ? order by id"),
                                        { QString(keyword + QLatin1Char('%')) }, &read);
    // Rows not read are no rows to remove.
    if (!read)
        return false;
    QSqlQuery query(m_db);
    // An empty list skips the prepare and the loop and counts as success.
    if (!uids.isEmpty() && !query.prepare(QStringLiteral("delete from aiitemsorting where uid=?")))
        return false;
    for (const QString &uid : uids) {
        query.bindValue(0, uid);
        if (!query.exec()) {
            qCWarning(lcModel) << "sort order:" << query.lastError().text();
            return false;
        }
        // Sort rows really leave the table, so they are logged as deletes. The uid is that of the
        // sort row, not of the project or context it places.
        changes.append({ kDelete, kSorting, uid });
    }
    return true;
}

// Adds one position without looking for an existing one. The key joins keyword and uid with a
// blank: PSORT and abc give "PSORT abc". The change is noted in changes, and the caller writes the
// log and commits.
bool ProjectListModel::insertSortRow(const QString &keyword, const QString &uid, int sorting, QVector<Change> &changes)
{
    const QString rowUID = XAHelper::createUID();
    // A reorder inserts a row per entry: the statement stays prepared between them.
    if (!XADBHelper::runOnDatabase(m_db, QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)"),
                                   { rowUID, QString(keyword + QLatin1Char(' ') + uid), sorting })) {
        qCWarning(lcModel) << "sort order: a row was not written";
        return false;
    }
    changes.append({ kInsert, kSorting, rowUID });
    return true;
}

void ProjectListModel::saveProjectSortOrder(const QString &aiprojects_uid, int sorting)
{
    QVector<Change> changes;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    // Another call for the same project adds a second row, so a full rewrite through this method
    // has to start with removeProjectSortOrder. rewriteSortOrder needs no such start.
    if (insertSortRow(QStringLiteral("PSORT"), aiprojects_uid, sorting, changes) && writeChanges(changes)
        && transaction.commit()) {
        m_loadedStale = true;
        return;
    }
    refused(outermost);
}

void ProjectListModel::saveContextSortOrder(const QString &aicontexts_uid, int sorting)
{
    QVector<Change> changes;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    // Works like the project version, with its own keyword so that both orders can share one
    // table.
    if (insertSortRow(QStringLiteral("CSORT"), aicontexts_uid, sorting, changes) && writeChanges(changes)
        && transaction.commit()) {
        m_loadedStale = true;
        return;
    }
    refused(outermost);
}

void ProjectListModel::removeProjectSortOrder()
{
    QVector<Change> changes;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    // Clears the whole project order in one transaction. If one row cannot be deleted or logged,
    // all of them stay.
    if (removeSortRows(QStringLiteral("PSORT"), changes) && writeChanges(changes) && transaction.commit()) {
        m_loadedStale = true;
        return;
    }
    refused(outermost);
}

void ProjectListModel::removeContextSortOrder()
{
    QVector<Change> changes;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    DBTransaction transaction(m_db);
    // The other keyword keeps the project order untouched.
    if (removeSortRows(QStringLiteral("CSORT"), changes) && writeChanges(changes) && transaction.commit()) {
        m_loadedStale = true;
        return;
    }
    refused(outermost);
}

// Brings the stored order in line with uids by comparing first and writing just the differences.
// It reads the stored rows, sorts the differences into deletes, updates and inserts, and then
// writes these with their log and queue entries in one transaction.
bool ProjectListModel::rewriteSortOrder(const QString &keyword, const QStringList &uids)
{
    // Rows of uids not listed (hidden below a collapsed row) keep their positions, and a row
    // already at its place is not written, so a move of one row writes only the rows it shifts.
    const QString prefix = keyword + QLatin1Char(' ');
    // One stored sort row: id addresses it in the statements, rowUID names it in the change log,
    // and sorting stays a QVariant so that a null can be told from 0.
    struct Stored
    {
        QVariant id;
        QString rowUID;
        QVariant sorting;
    };
    // The row with the lowest id is kept for each uid, as the read is ordered by id. Later rows of
    // the same uid go to duplicates.
    QHash<QString, Stored> stored;
    QHash<QString, QVector<Stored>> duplicates;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    {
        // The block ends the reading query before the writes to the same table begin.
        QSqlQuery read(m_db);
        read.setForwardOnly(true);
        // Unread, the rows snap back to the stored order when the list is read again: the user hears why.
        if (!exec(read, QStringLiteral("select id, uid, aiprojects_uid, sorting from aiitemsorting where aiprojects_uid like ? "
                                       "order by id"),
                  { QString(prefix + QLatin1Char('%')) }))
            return refused(outermost);
        while (read.next()) {
            // Takes the keyword and blank off the key: "PSORT abc" loses six characters and leaves
            // abc.
            const QString key = read.value(2).toString().mid(prefix.size());
            const Stored row { read.value(0), read.value(1).toString(), read.value(3) };
            if (!stored.contains(key))
                stored.insert(key, row);
            else
                duplicates[key].append(row);
        }
    }

    QVector<Change> changes;
    QVariantList moves;    // id, position pairs
    QVariantList removals; // ids
    QVariantList inserts;  // uid, key, position triples
    QSet<QString> seen;
    // The position is the index in the full list, and skipped entries leave gaps. For a header, a,
    // b the positions of a and b are 1 and 2. If a is stored at 1 and b at 5, a is left alone and
    // b is updated to 2.
    for (int position = 0; position < uids.size(); ++position) {
        const QString &uid = uids.at(position);
        // View keys and section headers are no stored rows.
        if (uid.isEmpty() || uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"))
            || seen.contains(uid))
            continue;
        // A uid listed twice keeps its first position; without this a new one would be inserted
        // twice.
        seen.insert(uid);
        // A second row of one uid would keep its old place through the smallest position.
        for (const Stored &row : duplicates.value(uid)) {
            removals << row.id;
            changes.append({ kDelete, kSorting, row.rowUID });
        }
        const auto found = stored.constFind(uid);
        if (found != stored.constEnd()) {
            bool numeric = false;
            // A null or unreadable sorting converts to 0 and would pass for position 0, so numeric
            // must hold too. The conversion sets numeric and therefore has to stand on the left.
            if (found->sorting.toInt(&numeric) == position && numeric)
                continue;
            // The pair order matches the when and then of the update below, and the id comes first
            // because writeInChunks repeats the first value for the where part.
            moves << found->id << position;
            changes.append({ kUpdate, kSorting, found->rowUID });
            continue;
        }
        const QString rowUID = XAHelper::createUID();
        // The row goes in under its prefixed key, the same form that the read above cuts apart.
        inserts << rowUID << QString(prefix + uid) << position;
        changes.append({ kInsert, kSorting, rowUID });
    }
    // The order is already stored: no transaction is opened, nothing is logged, and the loaded
    // tree stays valid.
    if (changes.isEmpty())
        return true;

    // The log rows are gathered here for writing in chunks, where writeChanges would run one
    // insert per change. Blank uids are skipped as they are there.
    QVariantList logRows;
    const QString dts = XAHelper::currentStoredDateTimeText();
    for (const Change &change : qAsConst(changes)) {
        if (!change.uid.isEmpty())
            logRows << change.changetype << change.table << change.uid << dts;
    }
    DBTransaction transaction(m_db);
    // For two moves the update has two when branches and two ids, bound as id1, pos1, id2, pos2,
    // id1, id2. The where part is needed: the case has no else, so a row outside the list would
    // get a null sorting. queueChanges is called directly because the log rows are already
    // written.
    if (!writeInChunks(m_db, QStringLiteral("delete from aiitemsorting where id in (%1)"), QStringLiteral("?"), 1, removals)
        || !writeInChunks(m_db, QStringLiteral("update aiitemsorting set sorting = case id %1 end where id in (%2)"),
                          QStringLiteral("when ? then cast(? as integer)"), 2, moves)
        || !writeInChunks(m_db, QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values %1"),
                          QStringLiteral("(?, ?, ?)"), 3, inserts)
        || !writeInChunks(m_db, QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values %1"),
                          QStringLiteral("(?, ?, ?, ?)"), 4, logRows)
        || !queueChanges(changes) || !transaction.commit())
        return refused(outermost);
    // The tree in memory has the old order. No reload is started here; the next one will read the
    // new positions.
    m_loadedStale = true;
    return true;
}

bool ProjectListModel::rewriteProjectSortOrder(const QStringList &uids)
{
    // The keyword must be the one that saveProjectSortOrder writes, or the existing rows would not
    // be found and a second set would be inserted.
    return rewriteSortOrder(QStringLiteral("PSORT"), uids);
}

bool ProjectListModel::rewriteContextSortOrder(const QStringList &uids)
{
    // Uses the keyword of saveContextSortOrder for the same reason.
    return rewriteSortOrder(QStringLiteral("CSORT"), uids);
}
