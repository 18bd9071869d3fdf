#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QJSEngine;

// A stand-in for a native object that QML reaches as a context property. Its meta-object is built
// at run time from the real class's: the same signals, slots, invokable methods, properties and
// enums, so QML that calls something the real class lacks fails here exactly as in the program.
// Every slot or invokable call is recorded with its arguments and answers what the test set
// (a value, or a JavaScript function that gets the call's arguments), else the return type's
// default. Properties hold what was written to them. Calling a signal emits it.
class RecordingDouble : public QObject
{
public:
    struct Call
    {
        QString method;
        QVariantList arguments;
    };

    RecordingDouble(const QMetaObject *real, QJSEngine *engine, QObject *parent = nullptr);

    const QMetaObject *realMetaObject() const { return m_real; }
    QList<Call> calls() const { return m_calls; }
    // A plain value or a callable QJSValue (wrapped in the variant).
    void setReturn(const QString &method, const QVariant &value);
    void setPropertyValue(const QString &name, const QVariant &value);
    // Forgets calls, return values and written properties.
    void reset();

    const QMetaObject *metaObject() const override;
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    void invoke(int localIndex, void **arguments);
    void readProperty(int localIndex, void **arguments) const;
    void writeProperty(int localIndex, void **arguments);
    // Keeps a property's value and announces it through the notify signal, if any.
    void store(int localIndex, const QVariant &value);
    // Puts a value of the test into storage of the given meta-type, as moc code would.
    void writeValue(int type, void *target, const QVariant &value, const char *what) const;

    const QMetaObject *m_real;
    const QMetaObject *m_meta;
    QJSEngine *m_engine;
    QList<Call> m_calls;
    QHash<QString, QVariant> m_returns;
    QHash<int, QVariant> m_properties;
};
