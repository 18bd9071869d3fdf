#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QMimeData;
class QObject;

// The task uids that a drag started by this process carries, for as long as that drag runs. Task
// formats are plain text any other program can write: drops of task uids are honoured only when
// a drag of ours carries them.
class LocalDragOrigin
{
public:
    // Registers the task uids of a payload ("quillcrest/aiitems_id", "xa-uid-N") until it ends; a
    // drag run through QDrag counts by itself while it runs.
    class Scope
    {
    public:
        explicit Scope(const QMimeData *payload);
        explicit Scope(const QStringList &uids);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        QSet<QString> m_previous;
    };

    static bool carries(const QString &uid);
    // A drag source item exists only for a drag inside this process: a drop that has one is ours
    // when the source names the task.
    static bool carriedBy(const QObject *dragSource, const QString &uid);
    static bool carriesAll(const QStringList &uids);
    static QStringList taskUIDsOf(const QMimeData *payload);
    // The values of a payload's "xa-uid-N" formats with N below its "xa-uidcount", in the order of N.
    // Only the formats the payload holds are read: the count is anyone's word, up to two billion.
    static QStringList listedTaskUIDs(const QMimeData *payload);

private:
    static QSet<QString> s_uids;
};
