#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// One undoable change, handed from the controllers to the main window's undo list.
// Action codes: 1 add (a task created), 3 delete, 5 complete or reopen, 7 review date or duration, 8 move one task to
// another parent, 9 move several tasks (values are string lists, one entry per task).
class UndoRedoObject : public QObject
{
    Q_OBJECT
public:
    // The parent precedes the extra value, which only multi-task moves (code 9) set.
    UndoRedoObject(int action, const QString &uid, const QString &field, const QVariant &oldValue,
                   const QVariant &newValue, QObject *parent = nullptr, const QVariant &extraValue = QVariant());

    int action() const;
    QString uid() const;
    QString field() const;
    QVariant oldValue() const;
    QVariant newValue() const;
    QVariant extraValue() const;

private:
    const int m_action;
    const QString m_uid;
    const QString m_field;
    const QVariant m_oldValue;
    const QVariant m_newValue;
    const QVariant m_extraValue;
};
