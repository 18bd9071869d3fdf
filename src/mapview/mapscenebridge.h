#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>

class QQmlComponent;
class QQmlContext;
class QQmlEngine;

// The map controller's one way into its QML: finding items by object name, reading and writing
// their properties and calling their functions. A missing item, property or function makes the
// access do nothing (reads and calls answer an invalid value), without a warning: the QML side
// decides which of them exist. Items that stay for the life of the scene are remembered, and the
// searches never walk the node container, so a lookup does not grow with the map.
class MapSceneBridge
{
public:
    // What went through the bridge; tests read these to see that a build does not grow by row.
    struct Counters
    {
        int searches = 0;        // walks of the scene
        int searchesBelowItems = 0; // walks inside one item (a node's own rows)
        int reads = 0;
        int writes = 0;
        int calls = 0;           // functions found and called
        int missingCalls = 0;    // functions the target lacks
        int componentLoads = 0;  // components compiled (one per URL for the engine's life)
    };

    MapSceneBridge() = default;
    MapSceneBridge(const MapSceneBridge &) = delete;
    MapSceneBridge &operator=(const MapSceneBridge &) = delete;
    ~MapSceneBridge();

    // The main window's root object and the map scene's root item below it; a new scene forgets
    // every remembered item.
    void setScene(QObject *rootObject, QQuickItem *sceneRoot);
    QObject *rootObject() const { return m_rootObject.data(); }
    QQuickItem *sceneRoot() const { return m_sceneRoot.data(); }
    // The item that holds the nodes; searches below the scene root skip what it holds.
    void setNodeContainer(QQuickItem *container) { m_nodeContainer = container; }

    // The first object of that name below the scene root (or below the root object when there is
    // no scene root); null when there is none.
    QObject *find(const QString &objectName);
    QQuickItem *findItem(const QString &objectName) { return qobject_cast<QQuickItem *>(find(objectName)); }
    // The same below the main window's root object.
    QObject *findInRoot(const QString &objectName);
    // An uncached search below any object (a node's own rows, a panel's content).
    QObject *findBelow(QObject *root, const QString &objectName);

    QVariant read(const QObject *target, const char *property);
    // Writes only properties the target declares.
    bool write(QObject *target, const char *property, const QVariant &value);
    bool has(const QObject *target, const char *function, int argumentCount) const;
    // Whether the target's function of that name is a QML function: it takes script values as they
    // are, where a native function gets what they hold.
    bool isScriptFunction(const QObject *target, const char *function, int argumentCount) const;
    QVariant call(QObject *target, const char *function, const QVariantList &arguments = QVariantList());
    // The same for values listed in place ({ a, b }), without making a list of them on the heap.
    QVariant call(QObject *target, const char *function, std::initializer_list<QVariant> arguments);

    // The same on the item of that name below the scene root.
    QVariant readNamed(const QString &objectName, const char *property);
    bool writeNamed(const QString &objectName, const char *property, const QVariant &value);
    QVariant callNamed(const QString &objectName, const char *function, const QVariantList &arguments = QVariantList());

    // One component per URL for the engine's life.
    void setEngine(QQmlEngine *engine);
    QQmlEngine *engine() const;
    QQmlComponent *component(const QString &url);
    // Starts an item of a ready component in context, for properties to be set before
    // QQmlComponent::completeCreate. When no item comes of it, nothing is left behind (with
    // itemOwnsContext the context goes too); otherwise such a context lives as long as the item.
    QQuickItem *beginItem(QQmlComponent *component, QQmlContext *context, bool itemOwnsContext);

    const Counters &counters() const { return m_counters; }
    void resetCounters() { m_counters = Counters(); }

private:
    // A property (arguments -1) or function of one QML type; the type's meta-object data is
    // shared by all its items, so a lookup is made once per type, not once per item.
    struct MemberKey
    {
        const void *type;
        const char *name;
        int arguments;
        bool operator==(const MemberKey &other) const
        {
            return type == other.type && name == other.name && arguments == other.arguments;
        }
    };
    friend uint qHash(const MemberKey &key, uint seed)
    {
        return ::qHash(quintptr(key.type), seed) ^ ::qHash(quintptr(key.name), seed) ^ uint(key.arguments);
    }

    // A property of one QML type, and the type a value must have to be written without conversion.
    struct PropertySlot
    {
        int index = -1;
        int directType = 0;
        // What identifies the type it was found in, besides its data.
        const void *names = nullptr;
        int count = 0;
    };

    QObject *search(QObject *root, const QString &objectName, bool skipNodes);
    static bool convertPlainly(const QVariant &value, int type, QVariant *converted);
    static bool writeDirectly(QObject *target, const PropertySlot &slot, const QVariant &value);
    int propertyIndex(const QMetaObject *meta, const char *property) const;
    PropertySlot propertySlot(const QMetaObject *meta, const char *property) const;
    // A function of one type, and how it is called: a QML function, or a native one that takes
    // variants only, is called straight through the meta-object, as QMetaMethod::invoke reaches
    // it after its checks; anything else goes through QMetaMethod::invoke.
    struct MethodSlot
    {
        enum Kind { Invoke, Script, NativeVariants };
        int index = -1;
        Kind kind = Invoke;
        // What identifies the type it was found in, besides its data (as for properties).
        const void *names = nullptr;
        int count = 0;
    };
    QVariant callWith(QObject *target, const char *function, const QVariant *const *arguments, int count);
    static QVariant callDirectly(QObject *target, int index, const QVariant *const *arguments, int count);
    int methodIndex(const QObject *target, const char *function, int argumentCount) const;
    MethodSlot methodSlot(const QObject *target, const char *function, int argumentCount) const;
    static int findMethod(const QMetaObject *meta, const char *function, int argumentCount);

    QPointer<QObject> m_rootObject;
    QPointer<QQuickItem> m_sceneRoot;
    QPointer<QQuickItem> m_nodeContainer;
    QHash<QString, QPointer<QObject>> m_found;
    QPointer<QQmlEngine> m_engine;
    QHash<QString, QPointer<QQmlComponent>> m_components;
    mutable QHash<MemberKey, MethodSlot> m_members;
    mutable QHash<MemberKey, PropertySlot> m_properties;
    // The last answers by name and type, in front of m_properties.
    struct RecentProperty
    {
        const void *type = nullptr;
        const char *name = nullptr;
        PropertySlot slot;
    };
    static constexpr int kRecentProperties = 128;
    mutable RecentProperty m_recentProperties[kRecentProperties];
    Counters m_counters;
};
