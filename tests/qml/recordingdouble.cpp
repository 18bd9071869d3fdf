/*
 * Stands in for a native object by copying the meta-object of its real class and answering the
 * calls made through it. Calls from QML arrive in qt_metacall(), which sends them to invoke(),
 * readProperty() or writeProperty() by local index. Method calls are recorded and answered from
 * m_returns, property values live in m_properties, and both kinds of answer pass through
 * writeValue() to fit the type the caller expects. No code of the real class runs.
 */
#include "recordingdouble.h"

#include <QJSEngine>
#include <QJSValue>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QtCore/private/qmetaobjectbuilder_p.h>

namespace {

// The real class and its bases below QObject, base first.
QList<const QMetaObject *> classChain(const QMetaObject *real)
{
    QList<const QMetaObject *> chain;
    // Stops before QObject because the built meta-object has QObject as its superclass and gets
    // those members from there.
    for (const QMetaObject *meta = real; meta && meta != &QObject::staticMetaObject; meta = meta->superClass())
        chain.prepend(meta);
    return chain;
}

// One built meta-object per real class, alive for the whole run.
const QMetaObject *doubleMetaObject(const QMetaObject *real)
{
    // Keyed by the real class, so doubles of one class share a meta-object.
    static QHash<const QMetaObject *, const QMetaObject *> built;
    if (const QMetaObject *meta = built.value(real))
        return meta;

    QMetaObjectBuilder builder;
    builder.setClassName(real->className());
    // The whole chain is flattened into one level above QObject, so a single offset turns an
    // absolute index into a local one, whichever base declared the member.
    builder.setSuperClass(&QObject::staticMetaObject);
    const QList<const QMetaObject *> chain = classChain(real);
    // Signals first, so a signal's local method index is its local signal index.
    for (const QMetaObject *meta : chain) {
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                builder.addMethod(meta->method(i));
        }
    }
    for (const QMetaObject *meta : chain) {
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() != QMetaMethod::Signal)
                builder.addMethod(meta->method(i));
        }
        for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i)
            builder.addEnumerator(meta->enumerator(i));
    }
    // Properties come last: their notify signals are then among the methods already added, and the
    // signals-first order stays intact.
    for (const QMetaObject *meta : chain) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            builder.addProperty(meta->property(i));
    }
    const QMetaObject *meta = builder.toMetaObject();
    built.insert(real, meta);
    return meta;
}

// Copies a call argument out of the untyped storage. A QVariant argument is copied as it is,
// otherwise it would end up as a variant inside a variant; a type without a value gives an invalid
// variant.
QVariant valueAt(int type, void *data)
{
    if (type == QMetaType::QVariant)
        return *static_cast<QVariant *>(data);
    if (type == QMetaType::UnknownType || type == QMetaType::Void)
        return QVariant();
    return QVariant(type, data);
}

} // namespace

RecordingDouble::RecordingDouble(const QMetaObject *real, QJSEngine *engine, QObject *parent)
    : QObject(parent)
    , m_real(real)
    , m_meta(doubleMetaObject(real))
    , m_engine(engine)
{
}

// Callers find members through this meta-object, so they see the real class's names and
// signatures; qt_metacall() must use the same indexes.
const QMetaObject *RecordingDouble::metaObject() const
{
    return m_meta;
}

// A property name takes precedence over a method name. Answers are kept by name alone, so
// overloads of a method share one answer.
void RecordingDouble::setReturn(const QString &method, const QVariant &value)
{
    if (m_meta->indexOfProperty(method.toLatin1().constData()) >= 0)
        setPropertyValue(method, value);
    else
        m_returns.insert(method, value);
}

// Emits no notify signals; reads after it give each type's default again.
void RecordingDouble::reset()
{
    m_calls.clear();
    m_returns.clear();
    m_properties.clear();
}

// Follows the convention of generated meta-call code: QObject takes its own ids first, then this
// level handles ids below its count and returns the id less that count. With 3 local methods, id 2
// is handled and returns -1, while id 4 returns 1 for a further level.
int RecordingDouble::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0)
        return id;
    const int methods = m_meta->methodCount() - m_meta->methodOffset();
    const int properties = m_meta->propertyCount() - m_meta->propertyOffset();
    switch (call) {
    case QMetaObject::InvokeMetaMethod:
    case QMetaObject::RegisterMethodArgumentMetaType:
        // An argument type query is answered with -1, meaning there is no type to register.
        if (id < methods && call == QMetaObject::InvokeMetaMethod)
            invoke(id, arguments);
        else if (id < methods)
            *static_cast<int *>(arguments[0]) = -1;
        return id - methods;
    case QMetaObject::ReadProperty:
    case QMetaObject::WriteProperty:
        if (id < properties && call == QMetaObject::ReadProperty)
            readProperty(id, arguments);
        else if (id < properties)
            writeProperty(id, arguments);
        return id - properties;
    // Nothing is done for these, but the id is still reduced so that the count stays right.
    case QMetaObject::ResetProperty:
    case QMetaObject::QueryPropertyDesignable:
    case QMetaObject::QueryPropertyScriptable:
    case QMetaObject::QueryPropertyStored:
    case QMetaObject::QueryPropertyEditable:
    case QMetaObject::QueryPropertyUser:
        return id - properties;
    default:
        break;
    }
    return id;
}

void RecordingDouble::invoke(int localIndex, void **arguments)
{
    const QMetaMethod method = m_meta->method(m_meta->methodOffset() + localIndex);
    // A signal emitted from QML also arrives as a method call; it is passed to its connections and
    // not recorded.
    if (method.methodType() == QMetaMethod::Signal) {
        QMetaObject::activate(this, m_meta, localIndex, arguments);
        return;
    }
    // Slot 0 of arguments is the return storage, so parameter i is in slot i + 1.
    Call call{ QString::fromLatin1(method.name()), {} };
    for (int i = 0; i < method.parameterCount(); ++i)
        call.arguments.append(valueAt(method.parameterType(i), arguments[i + 1]));
    // Recorded before the answer is worked out, so an answer function that looks at the calls
    // finds this one too.
    m_calls.append(call);

    QVariant answer = m_returns.value(call.method);
    // A script value is taken as a function and run with the call's arguments, even for a void
    // method. One that returns nothing gives an invalid answer, which becomes the type's default
    // below.
    if (answer.userType() == qMetaTypeId<QJSValue>()) {
        QJSValue function = answer.value<QJSValue>();
        QJSValueList values;
        for (const QVariant &argument : qAsConst(call.arguments))
            values.append(m_engine->toScriptValue(argument));
        const QJSValue result = function.call(values);
        if (result.isError())
            qWarning("%s.%s: the test's answer failed: %s", m_meta->className(), method.name().constData(),
                     qPrintable(result.toString()));
        answer = result.toVariant();
    }
    // The caller's storage is not always initialised: answer the type's default when unset.
    const int type = method.returnType();
    // Slot 0 is null when the caller does not want the result.
    if (!arguments[0] || type == QMetaType::Void || type == QMetaType::UnknownType)
        return;
    writeValue(type, arguments[0], answer.isValid() ? answer : QVariant(type, nullptr), method.name().constData());
}

void RecordingDouble::readProperty(int localIndex, void **arguments) const
{
    const QMetaProperty property = m_meta->property(m_meta->propertyOffset() + localIndex);
    const int type = property.userType();
    if (type == QMetaType::UnknownType)
        return;
    // A property never set reads as its type's default, such as 0 for an int.
    writeValue(type, arguments[0], m_properties.value(localIndex, QVariant(type, nullptr)), property.name());
}

void RecordingDouble::writeProperty(int localIndex, void **arguments)
{
    const QMetaProperty property = m_meta->property(m_meta->propertyOffset() + localIndex);
    store(localIndex, valueAt(property.userType(), arguments[0]));
}

void RecordingDouble::setPropertyValue(const QString &name, const QVariant &value)
{
    const int index = m_meta->indexOfProperty(name.toLatin1().constData());
    // Catches both an unknown name (-1) and QObject's own objectName (index 0, below the offset of
    // 1), neither of which has a place in m_properties.
    if (index < m_meta->propertyOffset()) {
        qWarning("%s has no property %s", m_meta->className(), qPrintable(name));
        return;
    }
    const QMetaProperty property = m_meta->property(index);
    QVariant converted = value;
    // The value is converted on the way in, so the store holds the property's own type; a value
    // that does not convert leaves the old one in place.
    if (property.userType() != QMetaType::QVariant && converted.userType() != property.userType()
        && !converted.convert(property.userType())) {
        qWarning("%s.%s cannot hold %s", m_meta->className(), property.name(), value.typeName());
        return;
    }
    store(index - m_meta->propertyOffset(), converted);
}

void RecordingDouble::store(int localIndex, const QVariant &value)
{
    // Stored before the signal goes out, so a handler that reads the property gets the new value.
    // The signal is emitted even when the value is unchanged.
    m_properties.insert(localIndex, value);
    const QMetaProperty property = m_meta->property(m_meta->propertyOffset() + localIndex);
    if (!property.hasNotifySignal())
        return;
    const QMetaMethod notify = property.notifySignal();
    QVariant argument = m_properties.value(localIndex);
    void *signalArguments[] = { nullptr, nullptr };
    // A signal argument is a pointer to a value of the parameter's type: the variant itself for a
    // QVariant parameter, its content for others.
    if (notify.parameterCount() == 1)
        signalArguments[1] = notify.parameterType(0) == QMetaType::QVariant ? static_cast<void *>(&argument)
                                                                           : argument.data();
    // activate() wants the local signal index, which equals the local method index because signals
    // were added first.
    QMetaObject::activate(this, m_meta, property.notifySignalIndex() - m_meta->methodOffset(), signalArguments);
}

// Puts value into the caller's storage as the given type. The special cases come before the
// general conversion, since they hold values that are wrapped or unpacked rather than converted.
void RecordingDouble::writeValue(int type, void *target, const QVariant &value, const char *what) const
{
    if (type == QMetaType::QVariant) {
        *static_cast<QVariant *>(target) = value;
        return;
    }
    if (type == qMetaTypeId<QJSValue>()) {
        *static_cast<QJSValue *>(target) = value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>()
                                                                                        : m_engine->toScriptValue(value);
        return;
    }
    // The object's class is not compared with the declared one, so a double can be answered where
    // the real class is expected. A value that is no object gives null.
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
        *static_cast<QObject **>(target) = value.value<QObject *>();
        return;
    }
    // Lists of objects, as the controllers hand attachment entries: a script array of objects.
    if (type == qMetaTypeId<QList<QObject *>>() && value.userType() == QMetaType::QVariantList) {
        // An entry that is no object becomes null and keeps its place in the list.
        QList<QObject *> list;
        for (const QVariant &entry : value.toList())
            list.append(entry.value<QObject *>());
        *static_cast<QList<QObject *> *>(target) = list;
        return;
    }
    // Script numbers may come as doubles, so 3.0 for an int is converted to 3. UnknownType is
    // tested by itself because an invalid variant has that type too and would count as a match. On
    // a misfit the target is left as it was.
    QVariant converted = value;
    if (type == QMetaType::UnknownType || (converted.userType() != type && !converted.convert(type))) {
        qWarning("%s.%s: the test's answer %s does not fit %s", m_meta->className(), what, value.typeName(),
                 QMetaType::typeName(type));
        return;
    }
    // The target is treated as a live value of the type: it is destroyed, then the copy is built
    // in its place.
    QMetaType::destruct(type, target);
    QMetaType::construct(type, target, converted.constData());
}
