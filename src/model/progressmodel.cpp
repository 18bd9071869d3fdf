/*
 * Holds the progress rows of one task as a list and serves them to views by role. The constructor
 * reads the rows through readRows and hangs them under the root; reload reads them again and
 * compares them with the rows held, so that new ones can go in at the top without a reset. Both
 * paths rely on readRows giving the same seven string columns in the same order, which is also the
 * order of the role numbers.
 */
#include "progressmodel.h"

#include "logcategories.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QSqlError>
#include <QSqlQuery>

ProgressModel::ProgressModel(QSqlDatabase db, const QString &itemUID, QObject *parent)
    : ProjectItemListModel({ QStringLiteral("UID"), QStringLiteral("ITEMUID"), QStringLiteral("processedby"),
                             QStringLiteral("results"), QStringLiteral("nextsteps"), QStringLiteral("progresspercent"),
                             QStringLiteral("entrydts") },
                           parent)
    , m_db(db)
{
    setupModelDataFromDatabase(db, rootItem(), itemUID);
}

void ProgressModel::setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &itemUID)
{
    m_itemUID = itemUID;
    for (const QVector<QVariant> &values : readRows(db, itemUID))
        parent->appendChild(new ProjectItem(values, parent));
}

QVector<QVector<QVariant>> ProgressModel::readRows(QSqlDatabase db, const QString &itemUID) const
{
    QVector<QVector<QVariant>> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The id breaks ties between entries with the same entrydts, which keeps the order fixed from
    // one read to the next; the comparison in reload needs that.
    if (XADBHelper::execQuery(query,
                              QStringLiteral("select uid, itemuid, processedby, results, nextsteps, progresspercent, entrydts "
                                             "from aiitemprogress where itemuid=? order by entrydts desc, id desc"),
                              { itemUID })) {
        while (query.next()) {
            QVector<QVariant> values;
            values.reserve(7);
            // NULL becomes an empty string, so reload compares strings with strings.
            for (int column = 0; column < 7; ++column)
                values.append(query.value(column).isNull() ? QString() : query.value(column).toString());
            rows.append(values);
        }
    }
    qCDebug(lcModel) << query.lastError().text() << "ProgressModel::setupModelDataFromDatabase done.";
    return rows;
}

void ProgressModel::reload()
{
    const QVector<QVector<QVariant>> rows = readRows(m_db, m_itemUID);
    ProjectItem *root = rootItem();
    const int known = root->childCount();
    // With 3 rows held and 5 read, added is 2 and the rows read at 2 to 4 must equal the held rows
    // 0 to 2. Fewer rows than held gives a negative number, which leads to the reset.
    const int added = rows.size() - known;
    // Rows read now from `offset` on match the ones held?
    const auto tailMatches = [&](int offset) {
        for (int row = 0; row < known; ++row) {
            for (int column = 0; column < 7; ++column) {
                if (rows.at(offset + row).at(column) != root->child(row)->data(column))
                    return false;
            }
        }
        return true;
    };
    if (added >= 0 && tailMatches(added)) {
        if (added == 0)
            return;
        // New reports come first: inserted, so the views keep the rows they have drawn.
        beginInsertRows(QModelIndex(), 0, added - 1);
        // Going backwards keeps the order read: of two new rows, row 1 goes in at the top first
        // and row 0 then lands above it.
        for (int row = added - 1; row >= 0; --row)
            root->insertChild(0, new ProjectItem(rows.at(row), root));
        endInsertRows();
        return;
    }
    beginResetModel();
    root->deleteChildren();
    for (const QVector<QVariant> &values : rows)
        root->appendChild(new ProjectItem(values, root));
    endResetModel();
}

QVariant ProgressModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ProjectItem *item = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
        return item->data(0);
    case Qt::EditRole:
        return item->data(index.column());
    case UIDRole:
    case ItemUIDRole:
    case ProcessedByRole:
    case ResultsRole:
    case NextStepsRole:
    case ProgressPercentRole:
        // The roles are numbered in column order, so the difference is the column:
        // ProgressPercentRole less UIDRole is 5.
        return item->data(role - UIDRole);
    case EntryDTSRole:
        return XAHelper::sqlDateToLocaleString(item->data(6).toString());
    default:
        return QVariant();
    }
}

Qt::ItemFlags ProgressModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool ProgressModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(row)
    Q_UNUSED(count)
    Q_UNUSED(parent)
    return false;
}

QHash<int, QByteArray> ProgressModel::roleNames() const
{
    return { { UIDRole, "uid" },
             { ItemUIDRole, "itemUID" },
             { ProcessedByRole, "processedBy" },
             { ResultsRole, "results" },
             { NextStepsRole, "nextSteps" },
             { ProgressPercentRole, "progressPercent" },
             { EntryDTSRole, "entryDTS" } };
}

void ProgressModel::setNeedsRefresh()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    const int rows = rowCount();
    // An empty list has no last row to make an index for.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0));
}
