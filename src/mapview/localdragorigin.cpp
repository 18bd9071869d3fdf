#include "localdragorigin.h"

#include <QDrag>
#include <QMimeData>
#include <QObject>
#include <QtGui/private/qdnd_p.h>

QSet<QString> LocalDragOrigin::s_uids;

LocalDragOrigin::Scope::Scope(const QMimeData *payload)
    : Scope(taskUIDsOf(payload))
{
}

LocalDragOrigin::Scope::Scope(const QStringList &uids)
    : m_previous(s_uids)
{
    for (const QString &uid : uids)
        s_uids.insert(uid);
}

LocalDragOrigin::Scope::~Scope()
{
    s_uids = m_previous;
}

bool LocalDragOrigin::carries(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    if (s_uids.contains(uid))
        return true;
    // Any drag this process runs (a QML item's own drag too) counts by its payload; a drag of
    // another program has no drag object here.
    QDragManager *manager = QDragManager::self();
    const QDrag *drag = manager ? manager->object().data() : nullptr;
    return drag && taskUIDsOf(drag->mimeData()).contains(uid);
}

bool LocalDragOrigin::carriedBy(const QObject *dragSource, const QString &uid)
{
    return dragSource && !uid.isEmpty() && dragSource->property("myUID").toString() == uid;
}

bool LocalDragOrigin::carriesAll(const QStringList &uids)
{
    for (const QString &uid : uids) {
        if (!carries(uid))
            return false;
    }
    return true;
}

QStringList LocalDragOrigin::taskUIDsOf(const QMimeData *payload)
{
    QStringList uids;
    if (!payload)
        return uids;
    const QString single = QString::fromUtf8(payload->data(QStringLiteral("quillcrest/aiitems_id")));
    if (!single.isEmpty())
        uids << single;
    const int count = QString::fromUtf8(payload->data(QStringLiteral("xa-uidcount"))).toInt();
    for (int i = 0; i < count; ++i) {
        const QString uid = QString::fromUtf8(payload->data(QStringLiteral("xa-uid-%1").arg(i)));
        if (!uid.isEmpty())
            uids << uid;
    }
    return uids;
}
