#include "mapscenebridge.h"

#include <QJSValue>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVarLengthArray>

MapSceneBridge::~MapSceneBridge() = default;

void MapSceneBridge::setScene(QObject *rootObject, QQuickItem *sceneRoot)
{
    m_rootObject = rootObject;
    m_sceneRoot = sceneRoot;
    m_nodeContainer = nullptr;
    m_found.clear();
}

QObject *MapSceneBridge::find(const QString &objectName)
{
    const auto it = m_found.constFind(objectName);
    if (it != m_found.constEnd() && *it)
        return it->data();
    QObject *root = m_sceneRoot ? static_cast<QObject *>(m_sceneRoot.data()) : m_rootObject.data();
    QObject *found = search(root, objectName, true);
    // Only hits are remembered: an item may be loaded later (inspectors, pop-overs).
    if (found)
        m_found.insert(objectName, found);
    return found;
}

QObject *MapSceneBridge::findInRoot(const QString &objectName)
{
    return search(m_rootObject.data(), objectName, true);
}

QObject *MapSceneBridge::findBelow(QObject *root, const QString &objectName)
{
    return search(root, objectName, false);
}

QObject *MapSceneBridge::search(QObject *root, const QString &objectName, bool skipNodes)
{
    if (!root)
        return nullptr;
    ++(skipNodes ? m_counters.searches : m_counters.searchesBelowItems);
    // Breadth first over both trees: items hang below their visual parent, which need not be
    // their QObject parent, and a window's items below its content item.
    QVarLengthArray<QObject *, 64> pending;
    pending.append(root);
    for (int i = 0; i < pending.size(); ++i) {
        QObject *object = pending.at(i);
        if (object != root && object->objectName() == objectName)
            return object;
        if (skipNodes && object == m_nodeContainer.data())
            continue;
        for (QObject *child : object->children())
            pending.append(child);
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems()) {
                if (child->parent() != object)
                    pending.append(child);
            }
        } else if (auto *window = qobject_cast<QQuickWindow *>(object)) {
            if (window->contentItem() && window->contentItem()->parent() != object)
                pending.append(window->contentItem());
        }
    }
    return nullptr;
}

int MapSceneBridge::propertyIndex(const QMetaObject *meta, const char *property) const
{
    return propertySlot(meta, property).index;
}

MapSceneBridge::PropertySlot MapSceneBridge::propertySlot(const QMetaObject *meta, const char *property) const
{
    const MemberKey key { meta->d.data, property, -1 };
    const int count = meta->propertyCount();
    // A remembered answer, also "none", is checked: the data of a type that went may be reused by
    // another, which would hardly have its names at the same place and as many properties.
    auto valid = [meta, count](const PropertySlot &slot) {
        return slot.names == meta->d.stringdata && slot.count == count;
    };
    // The few names a build writes over and over are answered from a small table first.
    RecentProperty &recent
        = m_recentProperties[(quintptr(property) ^ (quintptr(key.type) >> 4)) % kRecentProperties];
    if (recent.type == key.type && recent.name == property && valid(recent.slot))
        return recent.slot;
    const auto it = m_properties.constFind(key);
    if (it != m_properties.constEnd() && valid(*it)) {
        recent = { key.type, property, *it };
        return *it;
    }
    PropertySlot slot;
    slot.names = meta->d.stringdata;
    slot.count = count;
    slot.index = meta->indexOfProperty(property);
    if (slot.index < 0) {
        m_properties.insert(key, slot);
        recent = { key.type, property, slot };
        return slot;
    }
    const QMetaProperty declared = meta->property(slot.index);
    const QMetaObject *owner = declared.enclosingMetaObject();
    // A value of its own type goes straight to the object, as QMetaProperty::write hands it on
    // after its checks (enums and conversions need those checks). That holds for the properties
    // of QML types and of native QObject classes alike; only gadgets are written another way.
    if (owner && declared.isWritable() && !declared.isEnumType())
        slot.directType = declared.userType();
    m_properties.insert(key, slot);
    recent = { key.type, property, slot };
    return slot;
}

QVariant MapSceneBridge::read(const QObject *target, const char *property)
{
    if (!target)
        return QVariant();
    const QMetaObject *meta = target->metaObject();
    const int index = propertyIndex(meta, property);
    if (index < 0)
        return QVariant();
    ++m_counters.reads;
    return meta->property(index).read(target);
}

bool MapSceneBridge::write(QObject *target, const char *property, const QVariant &value)
{
    if (!target)
        return false;
    const QMetaObject *meta = target->metaObject();
    const PropertySlot slot = propertySlot(meta, property);
    // An undeclared name would become a dynamic property nobody reads.
    if (slot.index < 0)
        return false;
    ++m_counters.writes;
    if (slot.directType == QMetaType::UnknownType)
        return meta->property(slot.index).write(target, value);
    if (slot.directType != QMetaType::QVariant && slot.directType != value.userType()) {
        QVariant converted;
        if (!convertPlainly(value, slot.directType, &converted))
            return meta->property(slot.index).write(target, value);
        return writeDirectly(target, slot, converted);
    }
    return writeDirectly(target, slot, value);
}

bool MapSceneBridge::convertPlainly(const QVariant &value, int type, QVariant *converted)
{
    // The conversions a build makes for every row (a flag given as a number, a number as text),
    // with QVariant::convert's results; anything else, and text that is no number, takes its way.
    const int from = value.userType();
    if (type == QMetaType::Bool && from == QMetaType::Int) {
        *converted = QVariant(*static_cast<const int *>(value.constData()) != 0);
        return true;
    }
    if (type == QMetaType::Int && from == QMetaType::Bool) {
        *converted = QVariant(int(*static_cast<const bool *>(value.constData())));
        return true;
    }
    if (type == QMetaType::Int && from == QMetaType::QString) {
        bool ok = false;
        const qlonglong number = static_cast<const QString *>(value.constData())->toLongLong(&ok);
        if (!ok)
            return false;
        *converted = QVariant(int(number));
        return true;
    }
    return false;
}

bool MapSceneBridge::writeDirectly(QObject *target, const PropertySlot &slot, const QVariant &value)
{
    // The arguments QMetaProperty::write passes: the value, the variant, status and flags. A value
    // of the property's own type needs no converted copy; the object only reads it.
    auto *variant = const_cast<QVariant *>(&value);
    int status = -1;
    int flags = 0;
    void *argv[] = { slot.directType == QMetaType::QVariant ? static_cast<void *>(variant)
                                                            : const_cast<void *>(value.constData()),
                     variant, &status, &flags };
    QMetaObject::metacall(target, QMetaObject::WriteProperty, slot.index, argv);
    return status != 0;
}

int MapSceneBridge::methodIndex(const QObject *target, const char *function, int argumentCount) const
{
    return methodSlot(target, function, argumentCount).index;
}

MapSceneBridge::MethodSlot MapSceneBridge::methodSlot(const QObject *target, const char *function,
                                                      int argumentCount) const
{
    const QMetaObject *meta = target->metaObject();
    const MemberKey key { meta->d.data, function, argumentCount };
    const int count = meta->methodCount();
    // A remembered answer is checked as a property's is, without making the method's name.
    const auto it = m_members.constFind(key);
    if (it != m_members.constEnd() && it->names == meta->d.stringdata && it->count == count)
        return *it;
    MethodSlot slot;
    slot.names = meta->d.stringdata;
    slot.count = count;
    slot.index = findMethod(meta, function, argumentCount);
    if (slot.index < 0)
        return slot;
    // A QML function takes and gives variants and is reached through the object's own meta-object;
    // so is a native function of variants (moc's code takes the same arguments).
    const QMetaMethod method = meta->method(slot.index);
    const QMetaObject *owner = method.enclosingMetaObject();
    bool variants = owner && method.methodType() != QMetaMethod::Constructor
        && (method.returnType() == QMetaType::QVariant || method.returnType() == QMetaType::Void);
    for (int i = 0; variants && i < argumentCount; ++i)
        variants = method.parameterType(i) == QMetaType::QVariant;
    if (variants)
        slot.kind = owner->d.static_metacall ? MethodSlot::NativeVariants : MethodSlot::Script;
    m_members.insert(key, slot);
    return slot;
}

int MapSceneBridge::findMethod(const QMetaObject *meta, const char *function, int argumentCount)
{
    // QML functions take QVariant arguments: the exact signature finds them at once.
    QByteArray signature(function);
    signature += '(';
    for (int i = 0; i < argumentCount; ++i)
        signature += i == 0 ? "QVariant" : ",QVariant";
    signature += ')';
    const int index = meta->indexOfMethod(signature.constData());
    if (index >= 0)
        return index;
    // Native doubles declare typed parameters; the most derived method of that name and arity.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.parameterCount() == argumentCount && method.name() == function)
            return i;
    }
    return -1;
}

bool MapSceneBridge::has(const QObject *target, const char *function, int argumentCount) const
{
    return target && methodIndex(target, function, argumentCount) >= 0;
}

bool MapSceneBridge::isScriptFunction(const QObject *target, const char *function, int argumentCount) const
{
    return target && methodSlot(target, function, argumentCount).kind == MethodSlot::Script;
}

QVariant MapSceneBridge::call(QObject *target, const char *function, const QVariantList &arguments)
{
    if (arguments.size() > 10)
        return QVariant();
    const QVariant *values[10];
    for (int i = 0; i < arguments.size(); ++i)
        values[i] = &arguments.at(i);
    return callWith(target, function, values, arguments.size());
}

QVariant MapSceneBridge::call(QObject *target, const char *function, std::initializer_list<QVariant> arguments)
{
    if (arguments.size() > 10)
        return QVariant();
    const QVariant *values[10];
    int count = 0;
    for (const QVariant &value : arguments)
        values[count++] = &value;
    return callWith(target, function, values, count);
}

QVariant MapSceneBridge::callDirectly(QObject *target, int index, const QVariant *const *arguments, int count)
{
    QVariant result;
    void *parameters[11] = { &result };
    for (int i = 0; i < count; ++i)
        parameters[i + 1] = const_cast<QVariant *>(arguments[i]);
    QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, index, parameters);
    return result;
}

QVariant MapSceneBridge::callWith(QObject *target, const char *function, const QVariant *const *arguments, int count)
{
    if (!target)
        return QVariant();
    const MethodSlot slot = methodSlot(target, function, count);
    const int index = slot.index;
    if (index < 0) {
        ++m_counters.missingCalls;
        return QVariant();
    }
    ++m_counters.calls;
    if (slot.kind != MethodSlot::Invoke) {
        // A script value (one value shared by many calls) reaches native code as what it holds.
        if (slot.kind == MethodSlot::NativeVariants) {
            for (int i = 0; i < count; ++i) {
                if (arguments[i]->userType() != qMetaTypeId<QJSValue>())
                    continue;
                QVariant held[10];
                const QVariant *values[10];
                for (int j = 0; j < count; ++j) {
                    values[j] = arguments[j];
                    if (arguments[j]->userType() == qMetaTypeId<QJSValue>()) {
                        held[j] = arguments[j]->value<QJSValue>().toVariant();
                        values[j] = &held[j];
                    }
                }
                return callDirectly(target, index, values, count);
            }
        }
        return callDirectly(target, index, arguments, count);
    }
    const QMetaMethod method = target->metaObject()->method(index);

    QVariant converted[10];
    QGenericArgument argument[10];
    for (int i = 0; i < count; ++i) {
        const int type = method.parameterType(i);
        converted[i] = *arguments[i];
        // A script value (one value shared by many calls) reaches native code as what it holds.
        if (converted[i].userType() == qMetaTypeId<QJSValue>())
            converted[i] = converted[i].value<QJSValue>().toVariant();
        if (type == QMetaType::QVariant) {
            argument[i] = QGenericArgument("QVariant", &converted[i]);
            continue;
        }
        if (!converted[i].convert(type))
            return QVariant();
        argument[i] = QGenericArgument(QMetaType::typeName(type), converted[i].constData());
    }

    QVariant result;
    const int returnType = method.returnType();
    QGenericReturnArgument returned;
    if (returnType == QMetaType::QVariant) {
        returned = QGenericReturnArgument("QVariant", &result);
    } else if (returnType != QMetaType::Void && returnType != QMetaType::UnknownType) {
        result = QVariant(returnType, nullptr);
        returned = QGenericReturnArgument(QMetaType::typeName(returnType), result.data());
    }
    if (!method.invoke(target, Qt::DirectConnection, returned, argument[0], argument[1], argument[2], argument[3],
                       argument[4], argument[5], argument[6], argument[7], argument[8], argument[9]))
        return QVariant();
    return result;
}

QVariant MapSceneBridge::readNamed(const QString &objectName, const char *property)
{
    return read(find(objectName), property);
}

bool MapSceneBridge::writeNamed(const QString &objectName, const char *property, const QVariant &value)
{
    return write(find(objectName), property, value);
}

QVariant MapSceneBridge::callNamed(const QString &objectName, const char *function, const QVariantList &arguments)
{
    return call(find(objectName), function, arguments);
}

void MapSceneBridge::setEngine(QQmlEngine *engine)
{
    if (engine == m_engine.data())
        return;
    // Components belong to their engine.
    m_components.clear();
    m_engine = engine;
}

QQmlEngine *MapSceneBridge::engine() const
{
    return m_engine.data();
}

QQmlComponent *MapSceneBridge::component(const QString &url)
{
    const auto it = m_components.constFind(url);
    if (it != m_components.constEnd() && *it)
        return it->data();
    if (!m_engine)
        return nullptr;
    ++m_counters.componentLoads;
    auto *component = new QQmlComponent(m_engine.data(), QUrl(url), QQmlComponent::PreferSynchronous, m_engine.data());
    m_components.insert(url, component);
    return component;
}

QQuickItem *MapSceneBridge::beginItem(QQmlComponent *component, QQmlContext *context, bool itemOwnsContext)
{
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object) {
            component->completeCreate();
            delete object;
        }
        if (itemOwnsContext)
            delete context;
        return nullptr;
    }
    if (itemOwnsContext)
        context->setParent(item);
    return item;
}
