#pragma once

#include <QDateTime>
#include <QHash>
#include <QIdentityProxyModel>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ActionModel;

// The My Day task list: the rows of a task model with two more roles, "hasOpenSubtasks" and
// "occurrenceCompleted" (a repeating row's occurrence of the day is stored completed), each read for
// all rows in one statement when the list is built instead of one query per row. Owns its source.
class XAMyDayTaskModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum { HasOpenSubtasksRole = Qt::UserRole + 100, OccurrenceCompletedRole };

    explicit XAMyDayTaskModel(ActionModel *source, QObject *parent = nullptr);

    ActionModel *taskModel() const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The uids of the top-level rows, the ones the list shows.
    QStringList rowUIDs() const;
    bool hasOpenSubtasks(const QString &uid) const { return m_openParents.contains(uid); }
    bool isOccurrenceCompleted(const QString &uid) const { return m_completedOccurrences.contains(uid); }

    // The occurrence a repeating task's row stands for: its first one from dayStart on, stored or
    // not (stored date-time text); empty for a task that does not repeat or repeats no more.
    static QString dayOccurrenceOfRow(const QModelIndex &sourceRow, const QDateTime &dayStart);

    // Which of the uids have a subtask that is neither completed nor deleted.
    static QSet<QString> openSubtaskParents(QSqlDatabase db, const QStringList &uids);
    // Which of the repeating tasks (uid -> occurrence) have that occurrence stored completed.
    static QSet<QString> completedOccurrences(QSqlDatabase db, const QHash<QString, QString> &occurrences);

private:
    // The source's layout changes reach the view, but for the ones sent with a row changed in place.
    void passLayoutChangesButInPlace(ActionModel *source);

    QSet<QString> m_openParents;
    QSet<QString> m_completedOccurrences;
};
