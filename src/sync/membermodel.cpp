#include "membermodel.h"

#include "dbtransaction.h"
#include "logcategories.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString kTable = QStringLiteral("aisyncmembers");
// The longest name or address a row keeps.
const int kMaxShownText = 200;

QString kindOf(bool context)
{
    return context ? QStringLiteral("CONTEXT") : QStringLiteral("PROJECT");
}
}

MemberModel::MemberModel(QSqlDatabase db, const QString &selectedItemUID, int options, QObject *parent)
    : CloudListModel({ QStringLiteral("AccessType"), QStringLiteral("AccessUID"), QStringLiteral("UID"),
                       QStringLiteral("Name"), QStringLiteral("Email"), QStringLiteral("Status"),
                       QStringLiteral("MemberType") },
                     { { 17, "uid", UIDColumn },
                       { 18, "name", NameColumn },
                       { 19, "email", EmailColumn },
                       { 20, "accesstype", AccessTypeColumn },
                       { 21, "accessuid", AccessUIDColumn },
                       { 22, "status", StatusColumn },
                       { 23, "membertype", MemberTypeColumn } },
                     NameColumn, parent)
    , m_db(db)
{
    setupModelDataFromDatabase(db, rootItem(), selectedItemUID, options == ProjectMembers ? ProjectMembers : ContextMembers);
}

void MemberModel::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_controller = controller;
}

void MemberModel::setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &selectedItemUID,
                                             MemberOptions options)
{
    m_selectedItemUID = selectedItemUID;
    m_options = options;
    const QString sql = QStringLiteral("select uid, accesstype, accessuid, name, email, status from aisyncmembers "
                                       "where accesstype like ? and accessuid=? and (deleted_flag=0 or deleted_flag is null) "
                                       "order by name");
    bool rowsRead = true;
    const bool ok = XADBHelper::runOnDatabase(
        db, sql, { QString(kindOf(options == ContextMembers) + QLatin1Char('%')), selectedItemUID }, [parent, &rowsRead](QSqlQuery &query) {
            while (query.next()) {
                // "PROJECT;1", also "PROJECT" alone or "PROJECT;1;more": the type is what stands
                // between the first and a second ";".
                const QStringList access = query.value(1).toString().split(QLatin1Char(';'));
                // Name and address come from the service; a row shows one line of each.
                parent->appendChild(new ProjectItem({ access.value(0), query.value(2).toString(),
                                                      query.value(0).toString(), query.value(3).toString().left(kMaxShownText),
                                                      query.value(4).toString().left(kMaxShownText),
                                                      query.value(5).toString(), access.value(1) },
                                                    parent));
            }
            // A step that failed ends the rows early.
            rowsRead = !query.lastError().isValid();
        });
    m_read = ok && rowsRead;
    if (!m_read)
        qCWarning(lcSync) << "the members of a shared list could not be read";
    qCDebug(lcSync) << "MemberModel::setupModelDataFromDatabase done." << parent->childCount();
}

bool MemberModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    if (uid.isEmpty())
        return true;
    DBTransaction transaction(m_db, DBTransaction::JoinOpen);
    if (!XADBHelper::writeChangeLogRow(m_db, changetype, table, uid))
        return false;
    if (m_controller && !m_controller->dispatchSyncRequest(changetype, table, uid))
        return false;
    return transaction.isActive() ? transaction.commit() : true;
}

bool MemberModel::writeMemberChange(const QString &sql, const QVariantList &binds, const QString &uid)
{
    DBTransaction transaction(m_db);
    if (!XADBHelper::runOnDatabase(m_db, sql, binds)
        || !addChangeOnTableForUID(QStringLiteral("UPDATE"), kTable, uid) || !transaction.commit()) {
        qCWarning(lcSync) << "a member change could not be written";
        return false;
    }
    return true;
}

QString MemberModel::appendRowAsSibling(const QModelIndex &index, const QString &accessUID, const QString &name,
                                        const QString &email, bool context, int memberType)
{
    const QModelIndex parentIndex = index.isValid() && index.parent().isValid() ? index.parent() : QModelIndex();
    ProjectItem *parent = itemForIndex(parentIndex);
    const QString uid = XAHelper::createUID();
    const QString kind = kindOf(context);
    const QString type = QString::number(memberType);

    DBTransaction transaction(m_db);
    const bool written = XADBHelper::runOnDatabase(
                             m_db,
                             QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid, name, email, status) "
                                            "values (?, ?, ?, ?, ?, 'UNVERIFIED')"),
                             { uid, QString(kind + QLatin1Char(';') + type), accessUID, name, email })
        && addChangeOnTableForUID(QStringLiteral("INSERT"), kTable, uid) && transaction.commit();
    if (!written) {
        qCWarning(lcSync) << "an invitation could not be written";
        return QString();
    }
    // Shaped as a loaded row: the kind alone and the type as text.
    const int row = parent->childCount();
    beginInsertRows(parentIndex, row, row);
    parent->appendChild(new ProjectItem({ kind, accessUID, uid, name, email, QStringLiteral("UNVERIFIED"), type }, parent));
    endInsertRows();
    return uid;
}

bool MemberModel::removeRow(const QString &uid)
{
    qCDebug(lcSync) << "bool MemberModel::removeRow(QString uid)" << uid;
    return writeMemberChange(QStringLiteral("update aisyncmembers set deleted_flag=1 where uid=?"), { uid }, uid);
}

bool MemberModel::isProjectSharedForMember(const QString &accessUID, const QString &email, bool *read)
{
    QString found;
    bool stepped = true;
    const bool ok = XADBHelper::runOnDatabase(
        m_db,
        QStringLiteral("select uid from aisyncmembers where accessuid=? and lower(?) = lower(email) "
                       "and (deleted_flag=0 or deleted_flag is null) and accesstype like 'PROJECT%'"),
        { accessUID, email }, [&found, &stepped](QSqlQuery &query) {
            if (query.next())
                found = query.value(0).toString();
            else
                stepped = !query.lastError().isValid();
        });
    if (read)
        *read = ok && stepped;
    if (!ok || !stepped)
        qCWarning(lcSync) << "whether a project is shared with a member could not be read";
    return !found.isEmpty();
}

bool MemberModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    if (!index.isValid() || !value.isValid())
        return false;
    ProjectItem *item = itemForIndex(index);
    const QString uid = item->data(UIDColumn).toString();
    QString sql;
    QVariant stored = value.toString();
    switch (index.column()) {
    case NameColumn:
        sql = QStringLiteral("update aisyncmembers set name=? where uid=?");
        break;
    case EmailColumn:
        sql = QStringLiteral("update aisyncmembers set email=? where uid=?");
        break;
    case MemberTypeColumn:
        sql = QStringLiteral("update aisyncmembers set accesstype=? where uid=?");
        stored = QString(item->data(AccessTypeColumn).toString() + QLatin1Char(';') + value.toString());
        break;
    default:
        return false;
    }
    if (!writeMemberChange(sql, { stored, uid }, uid))
        return false;
    item->setData(index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

bool MemberModel::removeRows(int row, int count, const QModelIndex &parent)
{
    ProjectItem *parentItem = itemForIndex(parent);
    if (count < 1 || row < 0 || row + count > parentItem->childCount())
        return false;
    DBTransaction transaction(m_db);
    for (int r = row; r < row + count; ++r) {
        const QString uid = parentItem->child(r)->data(UIDColumn).toString();
        qCDebug(lcSync) << "MemberModel::removeRows: delete uid " << uid << "from parent " << parent.row() << parent.column();
        if (!writeMemberChange(QStringLiteral("update aisyncmembers set deleted_flag=1 where uid=?"), { uid }, uid))
            return false;
    }
    if (!transaction.commit())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int r = row + count - 1; r >= row; --r) {
        ProjectItem *child = parentItem->child(r);
        parentItem->removeChild(child);
        delete child;
    }
    endRemoveRows();
    return true;
}
