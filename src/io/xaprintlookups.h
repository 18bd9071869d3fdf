#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ActionModel;

// What the printed rows look up besides their own columns (context assignments, attachment counts,
// project names), read for the whole list at once: a query per kind for each part of up to 200
// printed rows, whatever the size of the library.
class XAPrintLookups
{
public:
    explicit XAPrintLookups(ActionModel *model);

    // (context uid, RACI type, subject) of the task, by type descending, then subject.
    QList<QStringList> contexts(const QString &taskUID) const { return m_contexts.value(taskUID); }
    int attachmentCount(const QString &taskUID) const { return m_attachments.value(taskUID); }
    // The short project label the task model gives for a row of this list.
    QString projectName(const QString &projectUID) const;
    // False when one of the lookups could not be read: the rows print without what it holds.
    bool complete() const { return m_complete; }

private:
    ActionModel *m_model = nullptr;
    QHash<QString, QList<QStringList>> m_contexts;
    QHash<QString, int> m_attachments;
    QHash<QString, QString> m_projectNames;
    // Searches and scope filters label every row alike.
    QString m_listLabel;
    bool m_labelForAll = false;
    bool m_complete = true;
};
