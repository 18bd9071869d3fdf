#pragma once

#include <QIdentityProxyModel>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ActionModel;

// The My Day task list: the rows of a task model with one more role, "hasOpenSubtasks", read for
// all rows in one statement when the list is built instead of one query per row. Owns its source.
class XAMyDayTaskModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum { HasOpenSubtasksRole = Qt::UserRole + 100 };

    explicit XAMyDayTaskModel(ActionModel *source, QObject *parent = nullptr);

    ActionModel *taskModel() const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The uids of the top-level rows, the ones the list shows.
    QStringList rowUIDs() const;
    bool hasOpenSubtasks(const QString &uid) const { return m_openParents.contains(uid); }

    // Which of the uids have a subtask that is neither completed nor deleted.
    static QSet<QString> openSubtaskParents(QSqlDatabase db, const QStringList &uids);

private:
    QSet<QString> m_openParents;
};
