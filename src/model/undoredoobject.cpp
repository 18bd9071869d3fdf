/*
 * Carries the values of one change to the undo list and hands out copies through plain getters.
 */
#include "undoredoobject.h"

// The fields are const, so this list is the only place that sets them; a different change needs a
// new object.
UndoRedoObject::UndoRedoObject(int action, const QString &uid, const QString &field, const QVariant &oldValue,
                               const QVariant &newValue, QObject *parent, const QVariant &extraValue)
    : QObject(parent),
      m_action(action),
      m_uid(uid),
      m_field(field),
      m_oldValue(oldValue),
      m_newValue(newValue),
      m_extraValue(extraValue)
{
}

int UndoRedoObject::action() const
{
    return m_action;
}

QString UndoRedoObject::uid() const
{
    return m_uid;
}

QString UndoRedoObject::field() const
{
    return m_field;
}

QVariant UndoRedoObject::oldValue() const
{
    return m_oldValue;
}

QVariant UndoRedoObject::newValue() const
{
    return m_newValue;
}

QVariant UndoRedoObject::extraValue() const
{
    return m_extraValue;
}
