/*
 * Decides whether a task uid found in dropped data comes from a drag of this process. A Scope adds
 * its uids to one shared static set and puts the former set back when it ends. carries looks in
 * that set first, then in the payload of the QDrag the drag manager holds. Both readings of a
 * payload go through taskUIDsOf, which joins the single uid with the numbered ones.
 */
#include "localdragorigin.h"

#include <QDrag>
#include <QMap>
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
    // Puts back the whole set saved at construction, so scopes must end in the reverse order of
    // their start.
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
    // An empty list gives true, as no uid fails.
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
    for (const QString &uid : listedTaskUIDs(payload)) {
        if (!uid.isEmpty())
            uids << uid;
    }
    return uids;
}

QStringList LocalDragOrigin::listedTaskUIDs(const QMimeData *payload)
{
    if (!payload)
        return QStringList();
    // A missing or non-numeric count becomes 0, and then no index passes the test below.
    const int count = QString::fromUtf8(payload->data(QStringLiteral("xa-uidcount"))).toInt();
    const QString prefix = QStringLiteral("xa-uid-");
    QMap<int, QString> listed;
    const QStringList formats = payload->formats();
    for (const QString &format : formats) {
        if (!format.startsWith(prefix))
            continue;
        bool number = false;
        const int index = format.midRef(prefix.size()).toInt(&number);
        // Only the name the count's loop would have asked for: "xa-uid-01" is none.
        if (number && index >= 0 && index < count && format == prefix + QString::number(index))
            listed.insert(index, QString::fromUtf8(payload->data(format)));
    }
    // QMap sorts by number, so 2 comes before 10 whatever order the formats had.
    return listed.values();
}
