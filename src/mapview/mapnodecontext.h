#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QString>
#include <QVariant>

#include <memory>

// The names a map node's QML reads from its context, held by one object that is the context's
// context object. QML and QQmlContext::contextProperty find them as they find context properties,
// while making one costs a small allocation instead of a name table filled entry by entry.
// Everything is fixed when the node is made.
class MapNodeContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *xaGlobalsHandler READ globalsHandler CONSTANT)
    Q_PROPERTY(QObject *QtHandler READ handler CONSTANT)
    Q_PROPERTY(QObject *QtWindow READ window CONSTANT)
    Q_PROPERTY(bool qtLayoutExpanded READ layoutExpanded CONSTANT)
    Q_PROPERTY(int qtLayoutDisplayNotePreviewLines READ previewLines CONSTANT)
    Q_PROPERTY(QString qtPlatformID READ platformID CONSTANT)
    Q_PROPERTY(int qtCurrentProjectType READ currentProjectType CONSTANT)
    Q_PROPERTY(QString qtItemType READ itemType CONSTANT)
    Q_PROPERTY(QString qtItemUID READ itemUID CONSTANT)
    Q_PROPERTY(QString qtItemProjectUID READ itemProjectUID CONSTANT)
    Q_PROPERTY(QVariant qtInputDisplayDateSetting READ displayDateSetting CONSTANT)
    Q_PROPERTY(QObject *mapContainer READ mapContainer CONSTANT)

public:
    // What every node of one build shares.
    struct Shared
    {
        QPointer<QObject> globalsHandler;
        QPointer<QObject> handler;
        QPointer<QObject> window;
        int previewLines = 0;
        QString platformID;
        int currentProjectType = 0;
        QVariant displayDateSetting;
        QPointer<QObject> mapContainer;
    };

    MapNodeContext(std::shared_ptr<const Shared> shared, const QString &itemType, const QString &itemUID,
                   const QString &itemProjectUID, QObject *parent = nullptr)
        : QObject(parent)
        , m_shared(std::move(shared))
        , m_itemType(itemType)
        , m_itemUID(itemUID)
        , m_itemProjectUID(itemProjectUID)
    {
    }

    QObject *globalsHandler() const { return m_shared->globalsHandler.data(); }
    QObject *handler() const { return m_shared->handler.data(); }
    QObject *window() const { return m_shared->window.data(); }
    bool layoutExpanded() const { return m_shared->previewLines > 0; }
    int previewLines() const { return m_shared->previewLines; }
    QString platformID() const { return m_shared->platformID; }
    int currentProjectType() const { return m_shared->currentProjectType; }
    QString itemType() const { return m_itemType; }
    QString itemUID() const { return m_itemUID; }
    QString itemProjectUID() const { return m_itemProjectUID; }
    QVariant displayDateSetting() const { return m_shared->displayDateSetting; }
    QObject *mapContainer() const { return m_shared->mapContainer.data(); }

    // The names of the nearest context made for a node, read natively. Asked by name, a context
    // gets a name table of its own, which the engine keeps in one set of all such tables: thousands
    // of nodes then pay for registering and unregistering it.
    static const MapNodeContext *of(const QQmlContext *context)
    {
        for (; context; context = context->parentContext()) {
            if (const auto *names = qobject_cast<const MapNodeContext *>(context->contextObject()))
                return names;
        }
        return nullptr;
    }

private:
    const std::shared_ptr<const Shared> m_shared;
    const QString m_itemType;
    const QString m_itemUID;
    const QString m_itemProjectUID;
};

// The one name a context pill's QML reads from its context, held the same way.
class MapPillContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *xaGlobalsHandler READ globalsHandler CONSTANT)

public:
    MapPillContext(QObject *globalsHandler, QObject *parent)
        : QObject(parent)
        , m_globalsHandler(globalsHandler)
    {
    }

    QObject *globalsHandler() const { return m_globalsHandler.data(); }

private:
    const QPointer<QObject> m_globalsHandler;
};
