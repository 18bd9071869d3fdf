// New tasks and projects, attachments, manual sort order, progress entries, drops and moves.
#include "actionmodel.h"

#include "actionitem.h"
#include "columnfit.h"
#include "dataobject.h"
#include "wholefile.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

namespace {

// A date text as the pickers hand it over (local time with its offset), in the stored UTC form;
// empty for a text that reads as no date.
QString storedUTCText(const QString &text)
{
    // An empty text is the ordinary case of a date not given and passes quietly; a text that
    // cannot be read is logged as well. Both come back as a null string, and appendRowToCollection
    // then leaves the date column out of its insert.
    const QDateTime dateTime = XAHelper::sqlStringToDateTime(text);
    if (!text.isEmpty() && !dateTime.isValid())
        qCWarning(lcModel) << "not a date-time, left out:" << text;
    return dateTime.isValid() ? XAHelper::toStoredDateTimeText(dateTime) : QString();
}

// Positions in a node's values, and equally in the list loadItemByUID returns, since
// appendRowAsSiblingUsingTemplate indexes both with them. The numbers must follow the order of the
// loaded columns; the gaps are columns that have no name here.
enum Column {
    ColName = 0,
    ColUID = 2,
    ColProject = 3,
    ColPriority = 4,
    ColCompleted = 7,
    ColFlagged = 8,
    ColTaskType = 10,
    ColReview = 15,
    ColDuration = 21,
    ColLevel = 23,
    ColProgress = 24,
};

// The inbox key is stored in task rows like a real project uid, while the keys starting with
// INTERNAL name views or section rows. That prefix is tested as text in isStorableProject and
// manualSortScopeForView, so a new view key has to keep it.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kSectionHeader = QStringLiteral("INTERNAL SECTION HEADER");
const QString kRecentlyCompleted = QStringLiteral("INTERNAL RECENTLY COMPLETED");
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDuration = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kFlagged = QStringLiteral("INTERNAL REVIEW FLAGGED");
const QString kPriority = QStringLiteral("INTERNAL REVIEW PRIORITY");
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
const QString kRepeating = QStringLiteral("INTERNAL REVIEW REPEATING");
const QString kRepeatPlaceholder = QStringLiteral("REPEAT????");
const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");
const QString kDelete = QStringLiteral("DELETE");

// Largest value SQLite takes by default (SQLITE_MAX_LENGTH); PostgreSQL's bytea allows about as much.
const qint64 kMaxValueBytes = 1000000000;

// Tells the rows that only group tasks from the tasks themselves. They stand in the same tree and
// answer text(ColUID) like a task, so code that takes a uid from a row as a parent has to ask here
// first, or a section key would end up in super_uid. An empty uid is no section.
bool isSectionKey(const QString &uid)
{
    return uid == kSectionHeader || uid == QLatin1String(ActionModel::repeatingTasksKey()) || uid == kRecentlyCompleted;
}

// The columns of a new task's node, as its row was just stored, with its creation time as a row read
// holds it for the list's order.
QVector<QVariant> newTaskNodeValues(const QString &tag, const QString &uid, const QString &project, int priority,
                                    int flagged, int taskType, int level, const QString &nextReview,
                                    const QString &created)
{
    // The list reaches up to CreatedDateValue, so that value can sit behind the columns, and what
    // is not set below reads as empty text. Numbers are kept as text because nodes are read with
    // text(...).toInt(): priority 3 is held as "3".
    QVector<QVariant> values(ActionModel::CreatedDateValue + 1, QString());
    values[ActionModel::CreatedDateValue] = created;
    values[ColName] = tag;
    values[ColUID] = uid;
    values[ColProject] = project;
    values[ColPriority] = QString::number(priority);
    values[ColFlagged] = QString::number(flagged);
    values[ColTaskType] = QString::number(taskType);
    values[ColLevel] = QString::number(level);
    values[ColReview] = nextReview;
    return values;
}

// Whether a key may be stored as a task's project: view keys name views, never rows.
bool isStorableProject(const QString &uid)
{
    // GLOBAL INBOX passes, since only the INTERNAL prefix and the one date view are shut out. An
    // empty key fails too, which is how callers recognise that no project is known.
    return !uid.isEmpty() && !uid.startsWith(QLatin1String("INTERNAL"))
        && uid != QLatin1String("GLOBAL REVIEW BY DATE");
}

// A typed null makes the driver bind SQL NULL, so columns such as super_uid hold NULL and not an
// empty text when there is nothing to store.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

// Qt binds a null QString as SQL NULL. This turns it into an empty but non-null string for the
// columns that are to hold '' instead; it is the counterpart of textOrNull.
QString nonNull(const QString &text)
{
    return text.isNull() ? QString::fromLatin1("") : text;
}

// The insert of a task added in the list: the review date only when one is given.
ActionModel::SQLStatement newListTaskInsert(const QString &uid, const QString &project, const QString &tag,
                                            const QString &superUID, int taskType, int flagged, int priority,
                                            int level, const QString &url, const QString &informOnProgress,
                                            const QString &nextReview, const QString &created)
{
    // The column text and the binds have to grow together, because the placeholders are counted
    // from the binds at the end. Without a review date there are 11 of each, with one there are
    // 12.
    ActionModel::SQLStatement insert;
    insert.sql = QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, super_uid, task_type, flagged, "
                                "priority, protectionlevel, url, informonprogress, created_dt");
    // The order must match the column names above. Name and url are stored as '' when missing,
    // parent and share mark as NULL.
    insert.binds = { uid, project, nonNull(tag), textOrNull(superUID), taskType, flagged, priority, level,
                     nonNull(url), textOrNull(informOnProgress), created };
    if (!nextReview.isEmpty()) {
        insert.sql += QStringLiteral(", review_dt");
        insert.binds << nextReview;
    }
    insert.sql += QStringLiteral(") values (") + XADBHelper::placeholders(insert.binds.size()) + QLatin1Char(')');
    return insert;
}

// Row of the first section row among the node's children; -1 when there is none. Sections come
// after a node's task rows, so the walk goes back from the end over them only.
int firstSectionRow(const ActionItem *node)
{
    if (!node)
        return -1;
    // With the children T1, T2, S1, S2, where S1 and S2 are sections, the walk starts at 4 and
    // stops at 2, the row to insert at so that a task lands above the sections. Without sections
    // the row stays at the child count and -1 comes back, which insertNewNode takes as "append".
    int row = node->childCount();
    while (row > 0 && isSectionKey(node->child(row - 1)->text(ColUID)))
        --row;
    return row < node->childCount() ? row : -1;
}

// Answering with a copy makes the program the drag came from keep its data; with a move it could
// delete the original after the drop.
void acceptDrop(QDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Pieces of a text split at every line feed with one following non-word character.
QStringList dropLines(const QString &text)
{
    // The optional non-word character swallows list marks and the second of two line feeds:
    // "A\n-B" gives "A" and "B", and "A\n\nB" gives the same. Empty pieces are skipped, so an
    // empty text gives an empty list, which callers must check before they take the first piece.
    static const QRegularExpression separator(QStringLiteral("\n\\W?"));
    return text.split(separator, Qt::SkipEmptyParts);
}

// The escapes that links dragged from other programs carry.
QString undoLinkEscapes(QString link)
{
    // The order of the replacements decides what doubly escaped text becomes: "%2520" turns into
    // "%20" in the second step and into a space in the last, while "%2522" stops at "%22" because
    // that step has already run.
    link.replace(QLatin1String("%22"), QLatin1String("\""));
    link.replace(QLatin1String("%25"), QLatin1String("%"));
    link.replace(QLatin1String("%7C"), QLatin1String("|"), Qt::CaseInsensitive);
    link.replace(QLatin1String("%3E"), QLatin1String(">"), Qt::CaseInsensitive);
    link.replace(QLatin1String("%3C"), QLatin1String("<"), Qt::CaseInsensitive);
    link.replace(QLatin1String("%20"), QLatin1String(" "));
    return link;
}

// A name from stored or synced data, usable as a file name inside a folder: its last path
// element, and nothing that leaves the folder or is empty.
bool isPlainFileName(const QString &name)
{
    // Both slash kinds are refused on every platform, since the name may have been stored on
    // another one. A zero character is refused because file system calls would end the name there.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Base name and extension of an attachment written into a folder.
void attachmentFileName(const QString &link, const QString &attType, const QString &stamp, QString *base,
                        QString *extension)
{
    if (attType == QLatin1String("PictureMemo")) {
        *base = QStringLiteral("Picture_") + stamp;
        *extension = QStringLiteral(".png");
    } else if (attType == QLatin1String("VoiceMemo")) {
        *base = QStringLiteral("Voice_") + stamp;
        *extension = QStringLiteral(".caf");
    } else if (attType == QLatin1String("URL")) {
        *base = QStringLiteral("URL_") + stamp;
        *extension = QStringLiteral(".webloc");
    } else if (attType == QLatin1String("FILE")) {
        // A FILE link can be a file URL, a path of either slash kind or a bare name. The URL is
        // turned into a path first, so that one split at both separators covers the first two.
        QString name = link;
        if (name.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
            name = QUrl(name, QUrl::TolerantMode).toLocalFile();
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        const QStringList parts = name.split(separators);
        // Two or more parts mean there was a separator, so the last part is a real file name. A
        // single part is the bare name that addAttachmentToUID stores.
        if (parts.size() >= 2) {
            const QString last = parts.last();
            if (isPlainFileName(last)) {
                // The split is at the last dot: "C:\docs\plan.v2.pdf" gives the base "plan.v2" and
                // the extension ".pdf". A name without a dot gets no extension at all, not a lone
                // dot.
                const QFileInfo info(last);
                *base = info.completeBaseName();
                *extension = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
            } else {
                *base = QStringLiteral("AI_") + stamp;
                // Reached when the link ends in a separator or its last element is "." or "..":
                // the name is then made from the stamp alone and has no extension.
                extension->clear();
            }
        } else {
            // A bare file name: its extension only, the name is made.
            *base = QStringLiteral("AI_") + stamp;
            // "report.pdf" leaves "pdf", so the file becomes AI_, the stamp and ".pdf". A link
            // without a dot is taken whole as the suffix, and a suffix that could not stand in a
            // file name is dropped.
            const int dot = link.lastIndexOf(QLatin1Char('.'));
            QString suffix = dot < 0 ? link : link.mid(dot + 1);
            if (!isPlainFileName(suffix))
                suffix.clear();
            *extension = QStringLiteral(".") + suffix;
        }
    } else {
        *base = QStringLiteral("AI_") + stamp;
        *extension = QStringLiteral(".txt");
    }
    // A colon names a drive or a second stream of the file on some systems.
    base->replace(QLatin1Char(':'), QLatin1Char('_'));
    extension->replace(QLatin1Char(':'), QLatin1Char('_'));
}

// Builds a small property list that holds the link. Spaces are escaped for the URL first, then the
// markup characters for the XML: "a?x=1&y=2" is written as "a?x=1&amp;y=2", because a bare
// ampersand would make the document invalid.
QByteArray webLocation(const QString &link)
{
    QString url = link;
    url.replace(QLatin1Char(' '), QLatin1String("%20"));
    url = url.toHtmlEscaped();
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                        "<plist version=\"1.0\">\n"
                                        "<dict>\n"
                                        "\t<key>URL</key>\n"
                                        "\t<string>")
        + url + QStringLiteral("</string>\n</dict>\n</plist>\n\n");
    return text.toUtf8();
}

QByteArray attachmentBytes(const QString &attType, const QString &link, const QByteArray &stored)
{
    // A URL attachment has no stored bytes, so its file is made from the link. The other types
    // hold base64 text, as addAttachmentToUID writes it, and are decoded here; both save methods
    // rely on this one place for the content.
    if (attType == QLatin1String("URL"))
        return webLocation(link);
    return QByteArray::fromBase64(stored);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creating tasks and projects

QString ActionModel::derivedProjectFromSelectionKey() const
{
    // Only project views name a project; a context uid is no project.
    if (m_loadflag == LoadByProjectUID || m_loadflag == LoadBySharedProjectUID)
        return m_currentProjectUID;
    // The empty result makes projectForNewTask fall back to the inbox, unless the caller names a
    // project itself.
    return QString();
}

// A project the caller names wins over the one derived from the view, even when it then proves not
// storable: with a view key as addToProject the task goes to the inbox and not to the derived
// project. The result is never empty, so the insert always has a project.
QString ActionModel::projectForNewTask(const QString &addToProject, const QString &derivedProject) const
{
    const QString project = !addToProject.isEmpty() ? addToProject : derivedProject;
    return isStorableProject(project) ? project : kInbox;
}

// Finds the row where the list's own order wants the new task, looking no further than the given
// position, which keeps it above the sections that follow. A negative or too large position stands
// for the end of the children. When the order has no answer, the position comes back as it was
// given.
int ActionModel::orderedPosition(const ActionItem *parentNode, int position, const QString &uid,
                                 const QVector<QVariant> &values)
{
    if (!parentNode)
        return position;
    const int end = position < 0 || position > parentNode->childCount() ? parentNode->childCount() : position;
    const int row = orderedRowFor(parentNode, end, uid, ActionItemValues(values), nullptr);
    return row < 0 ? position : row;
}

// Precondition: parentNode is not null. The row is brought into range before beginInsertRows,
// because the announced row and the row handed to insertChild must be the same, or attached views
// lose track of the model. The node must not be inserted outside the begin and end pair.
ActionItem *ActionModel::insertNewNode(ActionItem *parentNode, int position, const QVector<QVariant> &values)
{
    const int count = parentNode->childCount();
    const int row = position < 0 || position > count ? count : position;
    beginInsertRows(indexForItem(parentNode), row, row);
    auto *node = new ActionItem(values, parentNode);
    parentNode->insertChild(row, node);
    endInsertRows();
    return node;
}

// A stored task goes into the shown tree; one that was not stored loses its uid.
void ActionModel::placeNewTask(bool stored, const char *caller, QString &uid, bool addToCurrentView,
                               ActionItem *parentNode, int position, const QVector<QVariant> &values)
{
    // The uid goes in as the new task's and comes out empty when the store failed, so the append
    // methods can return it as their result. Nothing is put into the tree in that case, since the
    // row would show a task the database does not have.
    if (!stored) {
        qCWarning(lcModel) << caller << ": task not stored";
        uid.clear();
        // Inside a caller's transaction the caller answers for it.
        if (DBTransaction::depth(m_db) == 0)
            tellTaskNotAdded();
    } else if (addToCurrentView && parentNode) {
        // One row comes in where it stands; the layout signal after it moves no other row.
        m_rowInPlace = true;
        // The position is used as it comes; callers that want the list's order have asked
        // orderedPosition before.
        insertNewNode(parentNode, position, values);
    }
    if (addToCurrentView) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    // Cleared only after both signals, so that whatever runs during them still finds the flag set.
    // Left on, it would also cover later changes that do move rows.
    m_rowInPlace = false;
}

// The list may show a parent that was trashed or removed elsewhere (another window, a sync) since it
// was read: a task stored below it would be hidden with it.
bool ActionModel::parentTakesNewTask(const QString &parentUID, bool *gone)
{
    // There are three outcomes. An open row gives true. No open row gives false and sets *gone,
    // and the caller then tells about the parent. A failed read gives false with *gone left false,
    // so that the general "not added" message appears and the parent is not blamed.
    bool read = false;
    const int open = getValueForSQL(QStringLiteral("select count(*) from aiitems where uid=? and "
                                                   "(deleted_flag=0 or deleted_flag is null)"),
                                    { parentUID }, &read)
                         .toInt();
    *gone = read && open == 0;
    if (*gone)
        qCInfo(lcModel) << "new task refused: its parent is in the Trash or removed" << parentUID;
    return read && open > 0;
}

QString ActionModel::appendRowAsChild(int row, const QModelIndex &parent, int aidType, const QString &tag,
                                      const QString &url, const QString &nextReview, const QString &addToProject,
                                      bool addToCurrentView)
{
    // The row is not used: the place comes from firstSectionRow and then from orderedPosition.
    // Without addToCurrentView the task gets no parent task and nothing is inserted into the tree;
    // its project is then addToProject or the inbox.
    Q_UNUSED(row)
    qCDebug(lcModel) << "ActionModel::appendRowAsChild" << parent << aidType << addToProject << addToCurrentView;
    ActionItem *parentNode = nullptr;
    QString superUID;
    QString derived;
    bool parentCompleted = false;
    int position = -1;
    if (addToCurrentView) {
        if (parent.isValid()) {
            parentNode = itemForIndex(parent);
            // The uid may be that of a section row at this point; it is sorted out below, before
            // it can reach the insert.
            superUID = parentNode->text(ColUID);
            derived = parentNode->text(ColProject);
            parentCompleted = !parentNode->text(ColCompleted).isEmpty();
        } else {
            // Without a parent index the task becomes a top-level row, and its project is the one
            // the view stands for, if any.
            parentNode = m_rootItem;
            derived = derivedProjectFromSelectionKey();
        }
    }
    if (isSectionKey(superUID)) {
        // Into the section, above its nested sections. A context view's section names a context.
        if (m_loadflag == LoadByContextUID)
            derived.clear();
        superUID.clear();
        position = firstSectionRow(parentNode);
    }
    QString project = projectForNewTask(addToProject, derived);
    // A completed task takes no new subtask. The task moves to the top level above the sections
    // and into the view's own project, and addToProject no longer counts here. The row's own uid
    // is tested because superUID may already have been emptied for a section.
    if (parentCompleted && !isSectionKey(parentNode->text(ColUID))) {
        parentNode = m_rootItem;
        superUID.clear();
        project = projectForNewTask(QString(), derivedProjectFromSelectionKey());
        position = firstSectionRow(m_rootItem);
    }
    // Unread, the share mark would be missing from a task of a shared project: it is not stored.
    bool markRead = false;
    // markRead separates a project without a mark from a failed query, which would both look
    // empty. It is only checked inside the transaction, so an unread mark ends in the same failure
    // path as a refused insert.
    const QString informOnProgress =
        lastTextForSQL(QStringLiteral("select informonprogress from aiprojects where uid=?"), { project }, &markRead);

    // The project decides where the first values come from: 1 copies them from the parent row, 2
    // takes the project's defaults, and with other values they stay 0. The contexts further down
    // follow the same choice.
    const int behaviour = getProjectDefaultsBehaviourForProjectUID(project);
    int taskType = 0;
    int flagged = 0;
    int priority = 0;
    int level = 0;
    if (behaviour == 1) {
        // Inherit; without a parent row the values stay 0 as with "None".
        if (parent.isValid()) {
            // Read from the index the caller gave and not from parentNode, so a task that was
            // moved to the top level because its parent is completed still takes over that
            // parent's values.
            const ActionItem *source = itemForIndex(parent);
            taskType = source->text(ColTaskType).toInt();
            priority = source->text(ColPriority).toInt();
            level = source->text(ColLevel).toInt();
            flagged = source->text(ColFlagged).toInt();
        }
    } else if (behaviour == 2) {
        // A type of 0 or more from the caller beats the project's default; -1 means that none was
        // chosen. This applies in this branch only, as inherited values ignore aidType.
        taskType = aidType >= 0 ? aidType : getDefaultTaskTypeForProjectUID(project).toInt();
        priority = getDefaultTaskPriorityForProjectUID(project).toInt();
        level = getDefaultTaskProtectionLevelForProjectUID(project).toInt();
    }

    QString uid = XAHelper::createUID();
    const QString created = XAHelper::currentStoredDateTimeText();
    const ActionModel::SQLStatement insert = newListTaskInsert(uid, project, tag, superUID, taskType, flagged, priority,
                                                               level, url, informOnProgress, nextReview, created);

    // Declared outside the block so that the transaction object is gone before the tree changes or
    // a message appears. The depth that placeNewTask then asks for counts the caller's
    // transactions only.
    bool ok;
    bool parentGone = false;
    {
        DBTransaction transaction(m_db);
        // The conditions stop at the first that fails, so nothing is written with an unread mark
        // or without a transaction. The parent is checked in the same transaction as the insert,
        // and the change-log entry follows the row it describes.
        ok = markRead && transaction.isActive() && (superUID.isEmpty() || parentTakesNewTask(superUID, &parentGone))
            && XADBHelper::runOnDatabase(m_db, insert.sql, insert.binds)
            && addChangeOnTableForUID(kInsert, QStringLiteral("aiitems"), uid);
        // Contexts come from the same source as the values above: the project or the parent task.
        // With inheritance but no parent task, as in a section, there is nothing to copy and the
        // task is stored without them.
        if (ok && behaviour == 2)
            ok = transferProjectContextsToItemUID(project, uid);
        else if (ok && behaviour == 1 && !superUID.isEmpty())
            ok = transferInheritedContextsToItemUID(superUID, uid);
        // A link that cannot be attached (a missing file) does not undo the task.
        if (ok && !url.isEmpty() && !addAttachmentToUID(url, uid))
            qCInfo(lcModel) << "appendRowAsChild: link not attached";
        ok = ok && transaction.commit();
    }
    // This comes before placeNewTask, which would tell the general failure as well. The user gets
    // one message with the actual reason, and the caller gets an empty uid.
    if (parentGone) {
        tellParentGone();
        return QString();
    }
    const QVector<QVariant> values =
        newTaskNodeValues(tag, uid, project, priority, flagged, taskType, level, nextReview, created);
    // Asked only for a stored task, since the order is needed just for the row about to be
    // inserted.
    if (ok && addToCurrentView)
        position = orderedPosition(parentNode, position, uid, values);
    placeNewTask(ok, "appendRowAsChild", uid, addToCurrentView, parentNode, position, values);
    isFlatModelCheck();
    return uid;
}

QString ActionModel::appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType, const QString &tag,
                                        const QString &url, const QString &nextReview, const QString &addToProject,
                                        bool addToCurrentView)
{
    qCDebug(lcModel) << "ActionModel::appendRowAsSibling" << insertBeforeRow << index << aidType << addToProject
                     << addToCurrentView;
    ActionItem *parentNode = nullptr;
    QString superUID;
    QString derived;
    // A value of 0 or more is a row among the children of the target's parent and is kept as
    // given. -1 leaves the place to the model, which looks for the first section row and then for
    // the list's order.
    int position = insertBeforeRow;
    if (addToCurrentView) {
        if (index.isValid()) {
            ActionItem *node = itemForIndex(index);
            // On a section header the task goes into the section and not beside it. In a context
            // view the header's project column holds a context uid, so it is not taken as a
            // project and the task falls back to addToProject or the inbox.
            if (node->text(ColUID) == kSectionHeader) {
                parentNode = node;
                if (m_loadflag != LoadByContextUID)
                    derived = node->text(ColProject);
            } else {
                derived = node->text(ColProject);
                ActionItem *up = node->parentItem();
                parentNode = up ? up : m_rootItem;
                // The parent found this way can itself be a section row; that uid is emptied
                // before the insert is built.
                if (parentNode != m_rootItem)
                    superUID = parentNode->text(ColUID);
            }
        } else {
            parentNode = m_rootItem;
            derived = derivedProjectFromSelectionKey();
        }
        if (insertBeforeRow == -1)
            position = firstSectionRow(parentNode);
    }
    const QString project = projectForNewTask(addToProject, derived);
    // Unread, the share mark would be missing from a task of a shared project: it is not stored.
    bool markRead = false;
    const QString informOnProgress =
        lastTextForSQL(QStringLiteral("select informonprogress from aiprojects where uid=?"), { project }, &markRead);
    // A section row is no parent task.
    if (isSectionKey(superUID))
        superUID.clear();

    // Unlike appendRowAsChild, the project's defaults are used here whatever its default behaviour
    // says, because there is no parent whose values could be inherited. A type of 0 or more from
    // the caller still goes first.
    const int taskType = aidType >= 0 ? aidType : getDefaultTaskTypeForProjectUID(project).toInt();
    const int priority = getDefaultTaskPriorityForProjectUID(project).toInt();
    const int level = getDefaultTaskProtectionLevelForProjectUID(project).toInt();
    const int flagged = 0;

    QString uid = XAHelper::createUID();
    const QString created = XAHelper::currentStoredDateTimeText();
    const ActionModel::SQLStatement insert = newListTaskInsert(uid, project, tag, superUID, taskType, flagged, priority,
                                                               level, url, informOnProgress, nextReview, created);

    bool ok;
    bool parentGone = false;
    {
        DBTransaction transaction(m_db);
        ok = markRead && transaction.isActive() && (superUID.isEmpty() || parentTakesNewTask(superUID, &parentGone))
            && XADBHelper::runOnDatabase(m_db, insert.sql, insert.binds)
            && addChangeOnTableForUID(kInsert, QStringLiteral("aiitems"), uid);
        // In a context view the task needs a context, or it would not belong to the list it was
        // added to. Under a section header that is the context the header names, otherwise the
        // context of the view. A failure here fails the whole insert.
        if (ok && m_loadflag == LoadByContextUID) {
            const QModelIndex header = sectionHeaderForIndex(index);
            const QString contextUID = header.isValid() && itemForIndex(header)->text(ColUID) == kSectionHeader
                ? itemForIndex(header)->text(ColProject)
                : m_selectedProjectUID;
            ok = addContextToItemUID(contextUID, uid, QString());
        }
        // Runs after the view's own context has been added, and for each project, as the values
        // above also come from the project.
        ok = ok && transferProjectContextsToItemUID(project, uid);
        if (ok && !url.isEmpty() && !addAttachmentToUID(url, uid))
            qCInfo(lcModel) << "appendRowAsSibling: link not attached";
        ok = ok && transaction.commit();
    }
    if (parentGone) {
        tellParentGone();
        return QString();
    }
    const QVector<QVariant> values =
        newTaskNodeValues(tag, uid, project, priority, flagged, taskType, level, nextReview, created);
    // A place left to the model follows the list's order.
    if (ok && addToCurrentView && insertBeforeRow == -1)
        position = orderedPosition(parentNode, position, uid, values);
    placeNewTask(ok, "appendRowAsSibling", uid, addToCurrentView, parentNode, position, values);
    return uid;
}

QString ActionModel::appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, const QString &templateUID)
{
    Q_UNUSED(row)
    qCDebug(lcModel) << "ActionModel::appendRowAsSiblingUsingTemplate" << index << templateUID;
    if (templateUID.isEmpty())
        return QString();
    // A list of any other length means that the task was not loaded. The length also guards the
    // index accesses below, which run up to ColumnCount - 1.
    const QVariantList loaded = loadItemByUID(templateUID);
    if (loaded.size() != ColumnCount) {
        // The task shown cannot be read: no copy is made, and the command does not pass in silence.
        if (DBTransaction::depth(m_db) == 0)
            tellTaskNotAdded();
        return QString();
    }

    ActionItem *parentNode = m_rootItem;
    int position = -1;
    if (index.isValid()) {
        ActionItem *node = itemForIndex(index);
        parentNode = node->parentItem() ? node->parentItem() : m_rootItem;
        // The copy goes directly below the row it was asked for, at the same level. Without an
        // index the position stays -1 and the copy is appended to the top level.
        position = node->row() + 1;
    }
    QString uid = XAHelper::createUID();
    // The whole loaded row is the starting point and only the uid is replaced, so the copy keeps
    // its source's project, parent, dates and state.
    QVector<QVariant> values = loaded.toVector();
    values[ColUID] = uid;

    // Column list: uid, name, type, then columns 3 to 26; empty values are stored as NULL.
    QVariantList binds;
    // The uid is column 2 in the loaded row but comes first in the statement, so columns 0 and 1
    // follow it and the loop goes on from 3. This order has to stay in step with
    // composeSQLColumns, or values would land in the wrong columns without an error.
    binds << uid << textOrNull(values.at(ColName).toString()) << textOrNull(values.at(1).toString());
    for (int column = 3; column < ColumnCount; ++column)
        binds << textOrNull(values.at(column).toString());
    // Bound last, for the created_dt added behind the composed columns. The copy gets its own
    // creation time and not that of its source.
    binds << XAHelper::currentStoredDateTimeText();
    const QString sql = QStringLiteral("insert into aiitems (") + composeSQLColumns(false, QString())
        + QStringLiteral(", created_dt) values (") + XADBHelper::placeholders(binds.size()) + QStringLiteral(")");

    bool ok;
    {
        DBTransaction transaction(m_db);
        ok = transaction.isActive() && XADBHelper::runOnDatabase(m_db, sql, binds)
            && addChangeOnTableForUID(kInsert, QStringLiteral("aiitems"), uid);
        // Contexts are stored by type and are copied one type at a time, the empty one being the
        // plain contexts. After a failure the remaining types are skipped and the copy is not
        // committed.
        for (const char *type : { "", "R", "A", "C", "I" }) {
            if (ok)
                ok = transferTypedContextsToItemUID(templateUID, uid, QString::fromLatin1(type));
        }
        ok = ok && transaction.commit();
    }
    if (!ok) {
        qCWarning(lcModel) << "appendRowAsSiblingUsingTemplate: copy not stored";
        uid.clear();
        if (DBTransaction::depth(m_db) == 0)
            tellTaskNotAdded();
    } else {
        // Beside its task the copy comes in where it stands, no other row moving; appended at the
        // end its place is only the model's own.
        m_rowInPlace = index.isValid();
        insertNewNode(parentNode, position, values);
    }
    if (index.isValid()) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    m_rowInPlace = false;
    return uid;
}

QString ActionModel::appendRowToCollection(const QString &collectionUID, const QString &tag, const QString &url,
                                           const QString &nextReview, const QString &startdts, const QString &enddts,
                                           const QString &comment, const QString &superuid,
                                           const QString &completeddts)
{
    qCDebug(lcModel) << "ActionModel::appendRowToCollection" << collectionUID << superuid;
    // A view key cannot hold tasks, so such a collection turns into the inbox and the task is not
    // refused. This method only stores: the tree is not touched, and a caller that shows the list
    // has to see to it itself.
    const QString project = isStorableProject(collectionUID) ? collectionUID : kInbox;
    const int taskType = getDefaultTaskTypeForProjectUID(project).toInt();
    const int priority = getDefaultTaskPriorityForProjectUID(project).toInt();
    const int level = getDefaultTaskProtectionLevelForProjectUID(project).toInt();

    QString uid = XAHelper::createUID();
    QString sql = QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, url, task_type, priority, protectionlevel, "
                                 "created_dt");
    QVariantList binds { uid, project, nonNull(tag), nonNull(url), taskType, priority, level,
                         XAHelper::currentStoredDateTimeText() };
    // Adds a column and its value in one step, so the two lists cannot drift apart. Empty values
    // add nothing, and the column then keeps the default of the table.
    const auto optional = [&](const QString &value, const QString &columns) {
        if (value.isEmpty())
            return;
        sql += columns;
        binds << value;
    };
    // The order of these calls is free, since each adds its own name and value. A date that cannot
    // be read becomes an empty text and costs only its column, not the task.
    optional(storedUTCText(nextReview), QStringLiteral(", review_dt"));
    optional(storedUTCText(startdts), QStringLiteral(", start_dt"));
    optional(storedUTCText(enddts), QStringLiteral(", end_dt"));
    optional(storedUTCText(completeddts), QStringLiteral(", completed_dt"));
    if (!comment.isEmpty()) {
        // The note is HTML.
        sql += QStringLiteral(", comment, delegatedto");
        // The second value belongs to delegatedto and goes in whenever a note does; the two
        // columns are written together or not at all.
        binds << comment << QStringLiteral("1");
    }
    optional(superuid, QStringLiteral(", super_uid"));
    sql += QStringLiteral(") values (") + XADBHelper::placeholders(binds.size()) + QStringLiteral(")");

    bool ok;
    {
        DBTransaction transaction(m_db);
        ok = transaction.isActive() && XADBHelper::runOnDatabase(m_db, sql, binds)
            && addChangeOnTableForUID(kInsert, QStringLiteral("aiitems"), uid);
        // A link or file that cannot be attached is logged and the task is still stored, while
        // failing contexts in the next step do undo it.
        if (ok && !url.isEmpty() && !addAttachmentToUID(url, uid))
            qCInfo(lcModel) << "appendRowToCollection: link not attached";
        ok = ok && transferProjectContextsToItemUID(project, uid);
        ok = ok && transaction.commit();
    }
    if (!ok) {
        qCWarning(lcModel) << "appendRowToCollection: task not stored";
        uid.clear();
        if (DBTransaction::depth(m_db) == 0)
            tellTaskNotAdded();
    }
    return uid;
}

QString ActionModel::createProjectWithUID(const QString &name)
{
    qCDebug(lcModel) << "ActionModel::createProjectWithUID";
    // The uid is made here so that the row and its change-log entry can name it before anything is
    // read back. An empty result means that nothing was stored; convertUIDToProject depends on
    // that to stop.
    const QString uid = XAHelper::createUID();
    if (!runLoggedWrite(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), { uid, nonNull(name) }, kInsert,
                        QStringLiteral("aiprojects"), { uid }))
        return QString();
    return uid;
}

QString ActionModel::convertUIDToProject(const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::convertUIDToProject" << uid;
    bool read = false;
    // Read before any write, because the direct subtasks lose their parent further down and the
    // branch could not be followed from the task after that.
    const QStringList descendants = getSubtasksUIDListForTaskUID(uid, QString(), &read);
    // Unread subtasks would stay below the task deleted here.
    if (!read) {
        if (DBTransaction::depth(m_db) == 0)
            tellWriteFailed();
        return QString();
    }
    // The whole branch is checked, not only the task, as the subtasks change their project too.
    if (refuseReadOnlyTasks(QStringList(uid) + descendants))
        return QString();

    // The project, the task's values and its subtasks are stored together; on its own the
    // conversion tells a refusal.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    // Every failure simply returns an empty text, which leaves the transaction without its commit.
    // The message is shown by the caller of the lambda, when the transaction object is gone, so
    // that no dialog waits while it is open.
    const auto store = [&]() -> QString {
        QString projectUID;
        QSqlQuery query(m_db);
        DBTransaction transaction(m_db);
        if (!transaction.isActive())
            return QString();
        projectUID = createProjectWithUID(getNameForUID(uid));
        if (projectUID.isEmpty())
            return QString();
        if (!XADBHelper::execQuery(query,
                                   QStringLiteral("select task_type, priority, protectionlevel, flagged, consulted, "
                                                  "comment, start_dt, end_dt from aiitems where uid=?"),
                                   { uid }))
            return QString();
        // When the task has no row, the project is still made, only without values taken over.
        if (query.next()) {
            // PostgreSQL reads a NULL integer as 0: keep it NULL.
            const auto number = [&](int column) {
                // The value is trimmed before the test, so a field that holds only blanks becomes
                // NULL as well.
                return query.value(column).isNull() ? QVariant(QVariant::String)
                                                    : textOrNull(query.value(column).toString().trimmed());
            };
            // The order follows the columns of the update below and not their names: the task's
            // consulted text becomes the project's viewsettings, and priority and protectionlevel
            // go into the project's task defaults.
            const QVariantList binds { number(0),
                                       number(1),
                                       number(2),
                                       number(3),
                                       nonNull(query.value(4).toString()),
                                       nonNull(query.value(5).toString()),
                                       textOrNull(query.value(6).toString()),
                                       textOrNull(query.value(7).toString()),
                                       projectUID };
            // Ends the select before the next statements write on the same connection; an open
            // cursor can hold a lock. The second call further down covers the case without a row.
            query.finish();
            if (!runLoggedWrite(QStringLiteral("update aiprojects set task_type=?, task_priority=?, task_protectionlevel=?, "
                                               "flagged=?, viewsettings=?, comment=?, start_dt=?, end_dt=? where uid=?"),
                                binds, kUpdate, QStringLiteral("aiprojects"), { projectUID }))
                return QString();
        }
        query.finish();
        // Subtasks of all levels get the new project, each with its own change-log entry.
        for (const QString &descendant : descendants) {
            if (!runLoggedWrite(QStringLiteral("update aiitems set aiprojects_uid=? where uid=?"), { projectUID, descendant },
                                kUpdate, QStringLiteral("aiitems"), { descendant }))
                return QString();
        }
        // Only direct subtasks become top-level tasks of the project. With task T, its subtask A
        // and A's subtask B, A loses its parent while B stays below A. The change needs no log
        // entry of its own, because the loop above has logged an update for each descendant, these
        // included.
        if (!descendants.isEmpty()
            && !runCommand(QStringLiteral("update aiitems set super_uid=NULL where super_uid=?"), { uid }))
            return QString();
        // A missing task row has nothing to delete.
        if (!lastTextForSQL(QStringLiteral("select uid from aiitems where uid=?"), { uid }).isEmpty()
            && !checkAndMarkAsDeleted(uid))
            return QString();
        if (!transaction.commit())
            return QString();
        return projectUID;
    };
    const QString projectUID = store();
    if (projectUID.isEmpty()) {
        if (outermost)
            tellWriteFailed();
        return QString();
    }
    // Without subtasks no row has moved to another place, so the reload is left out. The view is
    // read again only after the commit, which is when it can see the stored state.
    if (!descendants.isEmpty())
        reloadItems();
    return projectUID;
}

// ---------------------------------------------------------------------------------------------
// Attachments

qint64 ActionModel::maxAttachmentFileSize()
{
    // Base64 takes four bytes for every three.
    return kMaxValueBytes / 4 * 3;
}

bool ActionModel::addAttachmentToUID(const QString &source, const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::addAttachmentToUID" << uid;
    // Whatever is not a file URL is stored as a link of type URL, with no check of its form. The
    // calling methods pass the dropped or typed text on unchanged.
    if (!source.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        const QString newUID = XAHelper::createUID();
        return runLoggedWrite(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, 'URL')"),
                              { newUID, uid, source }, kInsert, QStringLiteral("aiattachments"), { newUID });
    }

    const QString path = QUrl(source, QUrl::TolerantMode).toLocalFile();
    const QFileInfo info(path);
    // The dialog waits in an event loop: never while a transaction of this connection is open.
    const auto tell = [this](const QString &text, const QString &detail) {
        // Text and detail are captured by value, because with the timer the dialog appears after
        // this method has returned. A delay of 0 means the next turn of the event loop, when the
        // transaction of the running call is over.
        const auto show = [text, detail] { UserPrompt::create()->quickInfoDialog(text, detail, tr("OK")); };
        if (DBTransaction::depth(m_db) > 0)
            QTimer::singleShot(0, show);
        else
            show();
    };
    // Folders, missing files and empty files are refused here. An empty path, from a file URL that
    // names no local file, is refused without a message, as there is no name to show.
    if (path.isEmpty() || !info.isFile() || info.size() <= 0) {
        qCInfo(lcModel) << "addAttachmentToUID: no file or an empty file";
        if (!path.isEmpty())
            tell(info.isFile() ? tr("\"%1\" was not attached: it is empty.").arg(info.fileName())
                               : tr("\"%1\" was not attached: it cannot be read.").arg(info.fileName()),
                 QString());
        return false;
    }
    // The limit is 750,000,000 bytes, which base64 turns into exactly 1,000,000,000 characters,
    // the largest value the database takes. The message counts in units of 1024 * 1024 and rounds
    // down, so it names 715 MB.
    if (info.size() > maxAttachmentFileSize()) {
        const QString size = QString::number(info.size() / (1024 * 1024));
        const QString limit = QString::number(maxAttachmentFileSize() / (1024 * 1024));
        qCWarning(lcModel) << "addAttachmentToUID: file too large to store:" << info.size() << "bytes, limit"
                           << maxAttachmentFileSize();
        tell(tr("The file is too large to attach."),
             tr("\"%1\" has %2 MB; an attachment can hold at most %3 MB.").arg(info.fileName(), size, limit));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcModel) << "addAttachmentToUID: cannot open file:" << file.errorString();
        tell(tr("\"%1\" was not attached: it cannot be read.").arg(info.fileName()), file.errorString());
        return false;
    }
    // The file is read whole and held in memory, first raw and then as base64, which is a third
    // larger. attachmentBytes undoes this encoding when the attachment is saved again.
    const QByteArray data = file.readAll().toBase64();
    file.close();
    const QString newUID = XAHelper::createUID();
    // Only the file name is stored as the link, not the path, so the attachment no longer depends
    // on where the file was. This is why attachmentFileName has a branch for bare names.
    return runLoggedWrite(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                                         "values (?, ?, ?, 'FILE', ?)"),
                          { newUID, uid, info.fileName(), data }, kInsert, QStringLiteral("aiattachments"), { newUID });
}

int ActionModel::getAttachmentCountForUID(const QString &uid)
{
    return getValueForSQL(QStringLiteral("select count(*) from aiattachments where itemuid=?"), { uid }).toInt();
}

QString ActionModel::getAttachmentLinkForUID(const QString &uid)
{
    // A uid names one attachment, so the last text is the only one; an empty result stands for no
    // row as well as for no link.
    return lastTextForSQL(QStringLiteral("select link from aiattachments where uid=? order by link"), { uid });
}

QString ActionModel::getItemUIDForAttachmentUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select itemuid from aiattachments where uid=?"), { uid });
}

// With filesOnly everything but links is listed, so picture and voice memos are included. A row
// whose type is NULL is left out as well, since a comparison with NULL is not true in SQL. Through
// ok the caller can tell a failed read from a task without attachments.
QStringList ActionModel::getAttachmentListForUID(const QString &uid, bool filesOnly, bool *ok)
{
    QString sql = QStringLiteral("select uid from aiattachments where itemuid=?");
    if (filesOnly)
        sql += QStringLiteral(" and att_type <> 'URL'");
    return textListForSQL(sql, { uid }, ok);
}

// Makes one display object for each attachment, sorted by link. The objects are created without a
// parent, so whoever takes the list owns them. A failed query gives an empty list, the same as no
// attachments.
QList<DataObject *> ActionModel::getAttachmentNameListForUID(const QString &uid)
{
    QList<DataObject *> list;
    QSqlQuery query(m_db);
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select uid, link, rating, comment, att_type from aiattachments "
                                              "where itemuid=? order by link"),
                               { uid }))
        return list;
    const QString suffix = (XAHelper::uiScaleFactor() >= 2 ? QStringLiteral("@2x") : QString()) + QStringLiteral(".png");
    const QString image = QStringLiteral("qrc:/QMLUI/Map/pics/1191-file-type-image");
    const QString sound = QStringLiteral("qrc:/QMLUI/Map/pics/1194-file-type-sound-recording");
    const QString html = QStringLiteral("qrc:/QMLUI/Map/pics/1195-file-type-html");
    const QString envelope = QStringLiteral("qrc:/QMLUI/Map/pics/730-envelope20px");
    const QString clip = QStringLiteral("qrc:/QMLUI/Map/pics/770-paperclip20px");
    while (query.next()) {
        const QString attUID = query.value(0).toString();
        const QString link = query.value(1).toString();
        // Trimmed so that blanks padding the stored type do not send the row into the last branch,
        // which is meant for unknown types.
        const QString type = query.value(4).toString().trimmed();
        QString label;
        QString icon;
        if (type == QLatin1String("PictureMemo")) {
            label = tr("Image");
            icon = image;
        } else if (type == QLatin1String("VoiceMemo")) {
            label = tr("Audio");
            icon = sound;
        } else if (type == QLatin1String("URL")) {
            // The icon is the same for all links and only the label depends on the scheme. The
            // colon is part of each test, so "http:" does not match an address that begins with
            // "https:".
            icon = html;
            if (link.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
                label = tr("Web Link");
            else if (link.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
                label = tr("SSL Link");
            else if (link.startsWith(QLatin1String("message:"), Qt::CaseInsensitive))
                label = tr("Mail Link");
            else if (link.startsWith(QLatin1String("ical:"), Qt::CaseInsensitive))
                label = tr("iCal Link");
            else
                label = tr("URL");
        } else if (type == QLatin1String("FILE")) {
            // Without a dot the whole link counts as the extension, so a file named "png" is shown
            // as an image. attachmentFileName reads a bare name in the same way.
            const int dot = link.lastIndexOf(QLatin1Char('.'));
            const QString extension = dot < 0 ? link : link.mid(dot + 1);
            if (extension == QLatin1String("jpg") || extension == QLatin1String("png") || extension == QLatin1String("gif")
                || extension == QLatin1String("jpeg")) {
                label = tr("Image");
                icon = image;
            } else if (extension == QLatin1String("eml")) {
                label = tr("Mail");
                icon = envelope;
            } else {
                label = tr("File");
                icon = clip;
            }
        } else {
            label = tr("Attachment");
            icon = clip;
        }
        list.append(new DataObject(label, link, icon + suffix, attUID, type));
    }
    return list;
}

void ActionModel::removeAttachment(const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::removeAttachment" << uid;
    // The log entry carries the uid of the removed attachment, so the removal can be passed on
    // after the row itself is gone.
    runLoggedWrite(QStringLiteral("delete from aiattachments where uid=?"), { uid }, kDelete, QStringLiteral("aiattachments"),
                   { uid });
}

QString ActionModel::saveAttachmentToFolderForUID(const QString &uid, const QString &folder, bool createTempFile)
{
    Q_UNUSED(createTempFile)
    qCDebug(lcModel) << "ActionModel::saveAttachmentToFolderForUID" << uid;
    QSqlQuery query(m_db);
    if (!XADBHelper::execQuery(query, QStringLiteral("select attachment, link, att_type from aiattachments where uid=?"),
                               { uid }))
        return QString();
    const QDir dir(folder);
    // Cleaned and absolute, because the candidate's folder is compared with this text below; a
    // leftover ".." or a doubled slash would make each name look as if it lay outside.
    const QString folderPath = QDir::cleanPath(dir.absolutePath());
    QString written;
    bool failed = false;
    while (query.next()) {
        const QByteArray stored = query.value(0).toByteArray();
        const QString link = query.value(1).toString();
        const QString type = query.value(2).toString().trimmed();
        // UTC down to the millisecond, written without colons so that it can stand in a file name
        // on all systems. It is taken anew for each row.
        const QString stamp = XABaseHelper::invariantText(QDateTime::currentDateTimeUtc(), QStringLiteral("yyyyMMdd-HHmmsszzz"));
        QString base;
        QString extension;
        attachmentFileName(link, type, stamp, &base, &extension);

        // A new file under a free name, inside the folder; an existing file is never replaced, and
        // the file takes its name only once it is whole: a crash halfway leaves no cut-off file that
        // would pass for the attachment.
        const QByteArray bytes = attachmentBytes(type, link, stored);
        QString saved;
        QString error;
        // -1 stands for the plain name, after which a number is added: "plan.pdf", "plan (0).pdf",
        // "plan (1).pdf" and so on up to 9999. When all are taken, the row counts as not written.
        for (int n = -1; n < 10000 && saved.isEmpty(); ++n) {
            const QString name = n < 0 ? QString(base + extension) : QString(base + QStringLiteral(" (%1)").arg(n) + extension);
            const QString candidate = folderPath + QLatin1Char('/') + name;
            // The finished name is checked again although its parts were checked while they were
            // made, because it is the joined text that reaches the disk. The folder comparison is
            // a second, independent barrier against leaving the folder.
            if (!isPlainFileName(name) || QFileInfo(candidate).absolutePath() != folderPath) {
                qCWarning(lcModel) << "saveAttachmentToFolderForUID: refused file name outside the folder";
                break;
            }
            // Set by writeNew when the name exists already, which is the one failure worth another
            // try with the next number. Clash and write are a single step, so a file that appears
            // in between is not overwritten.
            bool taken = false;
            if (WholeFile::writeNew(candidate, bytes, &error, &taken))
                saved = candidate;
            else if (!taken)
                break;   // not a name clash: the folder or the disk refused the file
        }
        // One row that could not be written makes the result empty, even if another row was.
        // Callers therefore never get a path while part of the work is missing.
        if (saved.isEmpty()) {
            qCWarning(lcModel) << "ERROR: COULD NOT WRITE OUTPUT FILE" << error;
            failed = true;
            continue;
        }
        written = QDir::toNativeSeparators(saved);
    }
    return failed ? QString() : written;
}

bool ActionModel::saveAttachmentToPathForUID(const QString &uid, const QString &path)
{
    qCDebug(lcModel) << "ActionModel::saveAttachmentToPathForUID" << uid;
    QSqlQuery query(m_db);
    if (!XADBHelper::execQuery(query, QStringLiteral("select attachment, link, att_type from aiattachments where uid=?"),
                               { uid })
        || !query.next())
        return false;
    // The target is exactly the path the caller chose, so no name is made and no free one is
    // looked for, unlike in saveAttachmentToFolderForUID. The content is built in the same way.
    const QByteArray bytes = attachmentBytes(query.value(2).toString().trimmed(), query.value(1).toString(),
                                             query.value(0).toByteArray());
    QString error;
    if (!WholeFile::write(path, bytes, &error)) {
        qCWarning(lcModel) << "ERROR: COULD NOT WRITE OUTPUT FILE" << error;
        return false;
    }
    return true;
}

QString ActionModel::saveAttachmentToTempForUID(const QString &uid)
{
    return saveAttachmentToFolderForUID(uid, QDir::tempPath(), true);
}

// ---------------------------------------------------------------------------------------------
// Manual sort order

ActionModel::SortScope ActionModel::manualSortScopeForView(const QString &targetProject) const
{
    SortScope scope;
    // Type, key and the two bounds together name one stored order. Reading, removing and writing
    // must use the same four values, or an order would be stored that the view never finds. Review
    // views are settled first, by their key, whatever the load flag is.
    const QString key = m_selectedProjectUID;
    if (key.startsWith(QLatin1String("INTERNAL"))) {
        scope.type = QStringLiteral("I");
        scope.key = key;
        if (key == kNextSteps) {
            // The bounds are part of the order's identity, as local calendar days in text form: 5
            // March 2024 is "20240305". A date that is not set leaves its bound empty, which is
            // stored as NULL.
            if (m_fromDate.isValid())
                scope.from = XABaseHelper::invariantText(m_fromDate.toLocalTime(), QStringLiteral("yyyyMMdd"));
            if (m_tillDate.isValid())
                scope.till = XABaseHelper::invariantText(m_tillDate.toLocalTime(), QStringLiteral("yyyyMMdd"));
        } else if (key == kDuration) {
            // A duration of 0 or less means that this side is open, and its bound stays empty.
            if (m_durationMin > 0)
                scope.from = QString::number(m_durationMin);
            if (m_durationMax > 0)
                scope.till = QString::number(m_durationMax);
        }
        return scope;
    }
    // A context has one order for the whole view, so the target's project plays no part there.
    // Shared and plain projects have one for each project, which lets a view showing several keep
    // them apart.
    switch (m_loadflag) {
    case LoadByContextUID:
        scope.type = QStringLiteral("C");
        scope.key = key;
        break;
    case LoadBySharedProjectUID:
        scope.type = QStringLiteral("S");
        scope.key = targetProject;
        break;
    default:
        // Project views, and dashboard panels, whose view query reads the project kind.
        scope.type = QStringLiteral("P");
        scope.key = targetProject;
        break;
    }
    return scope;
}

void ActionModel::saveManualSortOrderIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                        const QString &ai_till, const QString &super_uid, const QString &uid,
                                        int sorting)
{
    // Writes a single row and leaves existing rows for the same task alone. To replace an order,
    // its rows have to be removed first, as writeRenumberedSortOrder does.
    const QString rowUID = XAHelper::createUID();
    runLoggedWrite(QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, AI_FROM, AI_TILL, super_uid, "
                                  "itemuid, sorting) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                   { rowUID, nonNull(aitype), nonNull(aitype_uid), textOrNull(ai_from), textOrNull(ai_till),
                     nonNull(super_uid), nonNull(uid), sorting },
                   kInsert, QStringLiteral("aiitemsorting"), { rowUID });
}

void ActionModel::saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                                const QString &ai_till, const QStringList &inject_uid_list,
                                                const QString &inject_relative_to_uid, int inject_position)
{
    qCDebug(lcModel) << "ActionModel::saveManualSortOrderForTasksIn" << aitype << inject_uid_list.size()
                     << inject_position;
    writeSortOrderForTasks(aitype, aitype_uid, ai_from, ai_till, inject_uid_list, inject_relative_to_uid,
                           inject_position);
}

bool ActionModel::writeSortOrderForTasks(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                         const QString &ai_till, const QStringList &inject_uid_list,
                                         const QString &inject_relative_to_uid, int inject_position)
{
    if (inject_uid_list.isEmpty())
        return true;
    // Without a task to relate to, "before" and "after" have no meaning, so only InjectFirst is
    // kept and all else becomes InjectLast.
    int position = InjectLast;
    if (!inject_relative_to_uid.isEmpty() || inject_position == InjectFirst)
        position = inject_position;
    // This range check depends on InjectBefore being the lowest value of the enum and InjectLast
    // the highest.
    if (position < InjectBefore || position > InjectLast)
        position = InjectLast;

    const ActionItem *parentRow = m_rootItem;
    QString parentUID = QString::fromLatin1("");
    // The reference uid has two meanings. For before and after it is a sibling, and its parent's
    // children are numbered; for first and last it is the parent itself, and its own children are
    // numbered.
    if (position == InjectBefore || position == InjectAfter) {
        const ActionItem *relative = itemForIndex(indexForUID(inject_relative_to_uid, QString()));
        // itemForIndex answers an invalid index with the root, which is how a uid without a row
        // shows here. Nothing is written then, and the call still counts as done.
        if (relative == m_rootItem)
            return true;   // not in the loaded tree: the list stays as it is
        parentRow = relative->parentItem() ? relative->parentItem() : m_rootItem;
        // Only project orders are kept for each parent. In the other views the parent stays '', in
        // line with the byParent test in removeSortingForTasks.
        if (aitype == QLatin1String("P") || aitype == QLatin1String("S"))
            parentUID = nonNull(getSuperUIDForUID(inject_relative_to_uid));
    } else if (!inject_relative_to_uid.isEmpty()) {
        parentRow = itemForIndex(indexForUID(inject_relative_to_uid, QString()));
        parentUID = inject_relative_to_uid;
    }

    // The tasks being placed may still stand at their old row in the loaded tree. The walk skips
    // them by this set, or they would get a second number there.
    const QSet<QString> injected(inject_uid_list.cbegin(), inject_uid_list.cend());
    const QString sql = QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, AI_FROM, AI_TILL, "
                                       "super_uid, itemuid, sorting) values (?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery query(m_db);
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    bool ok = query.prepare(sql);
    // Their change-log rows go in one go at the end.
    QStringList written;
    // The statement is prepared once and bound anew for each row, in the order of its
    // placeholders. After the first failure ok stays false and later calls do nothing, so the walk
    // can run to its end without checks of its own.
    const auto write = [&](const QString &itemUID, int n) {
        if (!ok)
            return;
        const QString rowUID = XAHelper::createUID();
        query.addBindValue(rowUID);
        query.addBindValue(nonNull(aitype));
        query.addBindValue(nonNull(aitype_uid));
        query.addBindValue(textOrNull(ai_from));
        query.addBindValue(textOrNull(ai_till));
        query.addBindValue(parentUID);
        query.addBindValue(itemUID);
        query.addBindValue(n);
        ok = query.exec();
        written << rowUID;
        if (!ok)
            qCWarning(lcModel) << "saveManualSortOrderForTasksIn: SQL NOT VALID" << query.lastError().text();
    };
    // All placed tasks get the same number, so they stand together between their neighbours, and
    // the number moves on by one for the whole group.
    const auto writeInjected = [&](int n) {
        for (const QString &uid : inject_uid_list)
            write(uid, n);
    };

    int n = 0;
    if (position == InjectFirst) {
        // A level without children has nothing to come before, so no order is needed. Nothing has
        // been written in the transaction at this point.
        if (parentRow->childCount() == 0)
            return true;
        writeInjected(n++);
    }
    // Renumbers the level from 0 as it is shown. With A, B, C and X placed after B the numbers are
    // A 0, B 1, X 2, C 3; placed before B they are A 0, X 1, B 2, C 3. Sections get no number, and
    // the walk ends at the recently completed ones.
    for (const ActionItem *child : parentRow->children()) {
        const QString uid = child->text(ColUID);
        if (uid == kRecentlyCompleted)
            break;
        if (uid.isEmpty() || child->isSection() || isSectionKey(uid))
            continue;
        const bool isRelative = uid == inject_relative_to_uid;
        if (isRelative && position == InjectBefore)
            writeInjected(n++);
        // The test comes between the two placements, so the reference row takes its number after a
        // group placed before it and ahead of one placed after it.
        if (!injected.contains(uid))
            write(uid, n++);
        if (isRelative && position == InjectAfter)
            writeInjected(n++);
    }
    if (position == InjectLast)
        writeInjected(n);
    // The log entries are written in the same transaction as the rows, so neither is kept without
    // the other.
    return ok && addChangesOnTableForUIDs(kInsert, QStringLiteral("aiitemsorting"), written) && transaction.commit();
}

ActionModel::SortingRows ActionModel::sortingRowsForSQL(const QString &sql, const QVariantList &binds, bool *read)
{
    SortingRows rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    *read = XADBHelper::execQuery(query, sql, binds);
    if (!*read)
        return rows;
    // Each statement passed in must select the row id first and the uid second. A row without a
    // uid is left out, since its removal could not be logged. next() also ends the loop when
    // fetching breaks off, so the error is looked at afterwards and a partial list is not reported
    // as read.
    while (query.next()) {
        const QString uid = query.value(1).toString();
        if (!uid.isEmpty())
            rows.append({ query.value(0).toLongLong(), uid });
    }
    *read = !query.lastError().isValid();
    return rows;
}

bool ActionModel::deleteSortingRowsOf(const QString &sql, const QVariantList &binds)
{
    bool read = false;
    const SortingRows rows = sortingRowsForSQL(sql, binds, &read);
    // Rows not read are no rows to remove: the order would stay while the command passed for done.
    if (!read) {
        qCWarning(lcModel) << "stored order not removed: its rows could not be read";
        if (DBTransaction::depth(m_db) == 0)
            tellWriteFailed();
        return false;
    }
    return deleteSortingRows(rows);
}

// By row id (the uid column has no index of its own), each with its change-log row.
bool ActionModel::deleteSortingRows(const SortingRows &rows)
{
    // Nothing to remove counts as success, so callers can go on to write a first order.
    if (rows.isEmpty())
        return true;
    // Taken before the transaction below is opened, which would otherwise be counted and silence
    // the message.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool deleted;
    {
        QSqlQuery query(m_db);
        DBTransaction transaction(m_db);
        deleted = transaction.isActive() && query.prepare(QStringLiteral("delete from aiitemsorting where id=?"));
        // Stops at the first row that cannot be deleted or logged. The rows already deleted come
        // back then, as the commit is not reached.
        for (int i = 0; deleted && i < rows.size(); ++i) {
            query.addBindValue(rows.at(i).first);
            deleted = query.exec();
            if (!deleted)
                qCWarning(lcModel) << "deleteSortingRows: SQL NOT VALID" << query.lastError().text();
            deleted = deleted && addChangeOnTableForUID(kDelete, QStringLiteral("aiitemsorting"), rows.at(i).second);
        }
        deleted = deleted && transaction.commit();
    }
    // Inside a caller's transaction the caller answers for a failure.
    if (!deleted && outermost)
        tellWriteFailed();
    return deleted;
}

void ActionModel::removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                                const QString &ai_till, const QString &super_uid, const QString &itemUID)
{
    removeSortingForTasks(aitype, aitype_uid, ai_from, ai_till, super_uid, itemUID);
}

bool ActionModel::removeSortingForTasks(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                        const QString &ai_till, const QString &super_uid, const QString &itemUID)
{
    // The bracket opened here holds the scope's conditions together, so that the alternative for a
    // single task can be added behind it with "or".
    QString sql = QStringLiteral("select id, uid from aiitemsorting where (AITYPE=? and aiprojects_uid=?");
    QVariantList binds { nonNull(aitype), nonNull(aitype_uid) };
    // An empty bound is not compared at all, so rows with any lower bound match; the same goes for
    // the upper bound below.
    if (!ai_from.isEmpty()) {
        sql += QStringLiteral(" and AI_FROM=?");
        binds << ai_from;
    }
    if (!ai_till.isEmpty()) {
        sql += QStringLiteral(" and AI_TILL=?");
        binds << ai_till;
    }
    const bool byParent = aitype == QLatin1String("P") || aitype == QLatin1String("S");
    if (byParent) {
        if (!super_uid.isEmpty()) {
            sql += QStringLiteral(" and super_uid=?");
            binds << super_uid;
        } else {
            // Top-level rows may hold either form: writeSortOrderForTasks stores '' for them, and
            // rows with NULL are covered too.
            sql += QStringLiteral(" and (super_uid is null or super_uid = '')");
        }
    }
    sql += QStringLiteral(")");
    // For a given task its rows in this project or context go as well, under whatever parent they
    // were stored, because the conditions above reach only one level. For projects, rows with an
    // empty type count as project rows.
    if (!itemUID.isEmpty()) {
        if (aitype == QLatin1String("P")) {
            sql += QStringLiteral(" or ((AITYPE=? or AITYPE='') and aiprojects_uid=? and itemuid=?)");
            binds << aitype << nonNull(aitype_uid) << itemUID;
        } else if (aitype == QLatin1String("C")) {
            sql += QStringLiteral(" or (AITYPE=? and aiprojects_uid=? and itemuid=?)");
            binds << aitype << nonNull(aitype_uid) << itemUID;
        }
    }
    return deleteSortingRowsOf(sql, binds);
}

void ActionModel::removeManualSortingForProjectUID(const QString &key)
{
    // Matches by key alone, so orders of each type stored under this key are removed, with all
    // their parents and bounds.
    deleteSortingRowsOf(QStringLiteral("select id, uid from aiitemsorting where aiprojects_uid=?"), { key });
}

void ActionModel::rememberStoredPlaces(const ActionItem *level, const QString &scope, qlonglong highestRowID)
{
    // Notes for which level and scope the stored places were last taken, and how far the table
    // went then. Nothing is copied here but the address, the scope text and the row id.
    m_storedPlaces = { level, scope, highestRowID };
}

bool ActionModel::remembersStoredPlaces(const ActionItem *level, const QString &scope, qlonglong highestRowID) const
{
    // All three have to agree: a new row in the sorting table raises the highest id and makes the
    // note out of date. The level is compared by address only and not read through the pointer. A
    // missing level or a negative id never matches.
    return level && highestRowID >= 0 && m_storedPlaces.level == level && m_storedPlaces.scope == scope
        && m_storedPlaces.highestRowID == highestRowID;
}

void ActionModel::removeManualSortingForAll()
{
    deleteSortingRowsOf(QStringLiteral("select id, uid from aiitemsorting"), {});
}

bool ActionModel::writeRenumberedSortOrder(const SortScope &scope, const QString &parentUID, const QStringList &uids,
                                           const QString &relativeUID, int position)
{
    // Wraps the removal and the new rows in one transaction, so a failure leaves the previous
    // order as it was. The calls inside find it open and show no message; telling the user is left
    // to the caller.
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // Clears the level first, because the writing below only inserts and would leave two numbers
    // for a task.
    if (!removeSortingForTasks(scope.type, scope.key, scope.from, scope.till, parentUID, QString()))
        return false;
    // Rows the placed tasks still have under another parent of the scope would win over the new ones.
    SortingRows stale;
    for (const QString &uid : uids) {
        QString sql = QStringLiteral("select id, uid from aiitemsorting where AITYPE=? and aiprojects_uid=? and itemuid=?");
        QVariantList binds { scope.type, scope.key, uid };
        if (!scope.from.isEmpty()) {
            sql += QStringLiteral(" and AI_FROM=?");
            binds << scope.from;
        }
        if (!scope.till.isEmpty()) {
            sql += QStringLiteral(" and AI_TILL=?");
            binds << scope.till;
        }
        // An unread list would look like no old rows, so the whole renumbering is given up
        // instead.
        bool read = false;
        stale += sortingRowsForSQL(sql, binds, &read);
        if (!read)
            return false;
    }
    return deleteSortingRows(stale)
        && writeSortOrderForTasks(scope.type, scope.key, scope.from, scope.till, uids, relativeUID, position)
        && transaction.commit();
}

// ---------------------------------------------------------------------------------------------
// Progress entries

bool ActionModel::addProgressEntryForUID(const QString &uid, const QString &processedby, const QString &results,
                                         const QString &nextsteps, int progress)
{
    qCDebug(lcModel) << "ActionModel::addProgressEntryForUID" << uid << progress;
    const QString entryUID = XAHelper::createUID();
    // The entry and the task's progress are stored together or not at all, whether or not the
    // view shows the task: a report left the percentage of a task outside the view behind it.
    const bool shown = indexForUID(uid, QString()).isValid();
    // Has to be read before the transaction starts, or the depth would include it and the message
    // would never come.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool written;
    {
        DBTransaction transaction(m_db);
        // Entry first, then the task's percentage, then the commit; the chain stops at the first
        // failure and neither change is kept.
        written = transaction.isActive()
            && runLoggedWrite(QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, nextsteps, "
                                             "progresspercent, entrydts) values (?, ?, ?, ?, ?, ?, ?)"),
                              { entryUID, uid, nonNull(processedby), nonNull(results), nonNull(nextsteps), progress,
                                XAHelper::currentStoredDateTimeText() },
                              kInsert, QStringLiteral("aiitemprogress"), { entryUID })
            && runLoggedWrite(QStringLiteral("update aiitems set progresspercent=? where uid=?"),
                              { QString::number(progress), uid }, kUpdate, QStringLiteral("aiitems"), { uid })
            && transaction.commit();
    }
    if (!written) {
        if (outermost)
            tellWriteFailed();
        return false;
    }
    // Only after the commit, so that the row is read with the stored percentage. A task that the
    // view does not show has no row to refresh.
    if (shown)
        reloadRowForUID(uid);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drops and moves

bool ActionModel::isUIDAncestorOrSelf(const QString &ancestorUID, const QString &uid)
{
    // An empty uid stands for the top level, which is nobody's descendant here.
    if (ancestorUID.isEmpty() || uid.isEmpty())
        return false;
    // Every parent, whatever its state, and every row of a uid that is stored twice.
    QSet<QString> seen;
    // Walks up from uid, with the parents still to visit as a list, because a uid stored twice can
    // have two. With A above B above C, the question whether A is an ancestor of C visits C, B and
    // A and gives true, so A cannot be moved below C.
    QStringList pending { uid };
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        // The empty text marks the end of a branch. The set of visited uids makes the walk end
        // even when stored parents already form a loop.
        if (current.isEmpty() || seen.contains(current))
            continue;
        if (current == ancestorUID)
            return true;
        seen.insert(current);
        bool read = false;
        pending += textListForSQL(QStringLiteral("select super_uid from aiitems where uid=?"), { current }, &read);
        // An unread parent might be ancestorUID: the move would make a loop of parents that hides the branch.
        if (!read) {
            qCWarning(lcModel) << "move refused: the parents of the target could not be read";
            tellMoveNotRead();
            return true;
        }
    }
    return false;
}

int ActionModel::getIndexDepth(const QModelIndex &index)
{
    int depth = 0;
    // A top-level row has depth 0, its child 1, and so on. An invalid index gives 0 as well.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ++depth;
    return depth;
}

QString ActionModel::newDropItem(const QModelIndex &index, int dropInSegment, const QString &lastSelectionUID,
                                 int loadflag, const QString &title, const QString &urlstring,
                                 const QDateTime &reviewDropDate, DropResult *result)
{
    *result = DropResult::Nothing;
    const QString review = reviewDropDate.isValid() ? XAHelper::toStoredDateTimeText(reviewDropDate) : QString();
    QString uid;
    // In a context view the segment has no effect: the task goes into the inbox at the place the
    // model finds, since the list is not ordered by parents from one project.
    if (loadflag == LoadByContextUID) {
        uid = appendRowAsSibling(-1, index, -1, title, urlstring, review, kInbox, true);
        // The task is already stored here, so a context that cannot be added is logged and the
        // drop still counts as made.
        if (!uid.isEmpty() && !addContextToItemUID(lastSelectionUID, uid, QString()))
            qCWarning(lcModel) << "drop: context not assigned";
    } else if (loadflag == LoadByProjectUID || loadflag == LoadBySharedProjectUID) {
        const QString targetUID = index.isValid() ? itemForIndex(index)->text(ColUID) : QString();
        // The target task itself is checked only when it would become the parent. Beside it, the
        // project's own state decides.
        if (isProjectReadOnly(false, lastSelectionUID)
            || (dropInSegment == DroppedOnNodeSegmentBelow && index.isValid() && isTaskReadOnly(targetUID))) {
            qCInfo(lcModel) << "drop refused: read-only shared project";
            *result = DropResult::Refused;
            return QString();
        }
        // Below means as a child. With the target at row 3, above inserts at row 3 and on top at
        // row 4, directly after it; without a target the task goes to row 0.
        if (dropInSegment == DroppedOnNodeSegmentBelow)
            uid = appendRowAsChild(0, index, -1, title, urlstring, review, lastSelectionUID, true);
        else if (dropInSegment == DroppedOnNodeSegmentAbove)
            uid = appendRowAsSibling(index.row(), index, -1, title, urlstring, review, lastSelectionUID, true);
        else
            uid = appendRowAsSibling(index.isValid() ? index.row() + 1 : 0, index, -1, title, urlstring, review,
                                     lastSelectionUID, true);
        // Only sort order 5 uses stored places. Section rows and an empty space have no task to
        // place the new one beside.
        if (!uid.isEmpty() && index.isValid() && m_sortOrder == 5 && !targetUID.isEmpty() && !isSectionKey(targetUID)) {
            // Read back from the database, because the task may have ended in another project than
            // the one asked for, such as the inbox, and the order is kept for each project.
            const QString project = getProjectUIDForUID(uid);
            if (!project.isEmpty()) {
                // The place has to match the row chosen above. For a child targetUID names the
                // parent, which is how InjectFirst reads its reference.
                const int position = dropInSegment == DroppedOnNodeSegmentAbove ? InjectBefore
                    : dropInSegment == DroppedOnNodeSegmentOnTop                ? InjectAfter
                                                                                : InjectFirst;
                // The task stays where the list puts it; the user hears that its place was not kept.
                if (!writeRenumberedSortOrder(manualSortScopeForView(project), getSuperUIDForUID(uid), { uid }, targetUID,
                                              position)
                    && DBTransaction::depth(m_db) == 0) {
                    qCWarning(lcModel) << "drop: the new task's place in the list was not stored";
                    tellWriteFailed();
                }
            }
        }
    }
    if (!uid.isEmpty())
        *result = DropResult::Made;
    return uid;
}

namespace {
ActionModel::DroppedTextReader &droppedTextReader()
{
    // Made on first use, so it does not depend on the order in which other static objects are set
    // up. It is shared by all models of the process and is empty until setDroppedTextReader is
    // called; users have to test it before calling it.
    static ActionModel::DroppedTextReader reader;
    return reader;
}
} // namespace

void ActionModel::setDroppedTextReader(DroppedTextReader reader)
{
    droppedTextReader() = std::move(reader);
}

QString ActionModel::addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, const QString &lastSelectionUID,
                                           int loadflag, const QString &title, const QString &urlstring,
                                           const QDateTime &reviewDropDate)
{
    // The outcome is dropped, so a caller of this method sees an empty uid both for a refusal and
    // for a failed store.
    DropResult result;
    return newDropItem(index, dropInSegment, lastSelectionUID, loadflag, title, urlstring, reviewDropDate, &result);
}

QString ActionModel::newDropItemOnEmptySpace(const QString &lastSelectionUID, int loadflag, const QString &title,
                                             const QString &link, const QString &note, const QDateTime &reviewDropDate,
                                             const QString &reviewDuration, bool urlDrop, const QString &localFile,
                                             DropResult *result)
{
    *result = DropResult::Nothing;
    // Looks the row up by uid each time, because earlier steps may have changed rows. The value
    // goes through setData, the same way as an edit in the list. When the task is not shown,
    // nothing is set.
    const auto setField = [this](const QString &uid, int column, const QVariant &value) {
        const QModelIndex row = indexForUID(uid, QString());
        if (row.isValid())
            setData(index(row.row(), column, row.parent()), value, Qt::EditRole);
    };
    const bool special = lastSelectionUID == kNextSteps || lastSelectionUID == kDuration || lastSelectionUID == kFlagged
        || lastSelectionUID == kPriority || lastSelectionUID == kEverything || lastSelectionUID == kRepeating;
    QString uid;
    if (special) {
        // Text gets a review date only in Next Steps; URLs always.
        const bool withDate = urlDrop || lastSelectionUID == kNextSteps;
        // A text dropped on the flagged view, for example, gets no date even if one was passed,
        // while a URL dropped there does.
        const QString review = withDate && reviewDropDate.isValid() ? XAHelper::toStoredDateTimeText(reviewDropDate)
                                                                    : QString();
        uid = appendRowAsSibling(-1, QModelIndex(), -1, title, link, review, kInbox, true);
        if (uid.isEmpty())
            return uid;
        *result = DropResult::Made;
        // The view dropped on gives the new task one more thing: a file in Next Steps, the
        // duration, the flag, or priority 3. The remaining review views add nothing.
        if (lastSelectionUID == kNextSteps && urlDrop && !localFile.isEmpty())
            addAttachmentToUID(localFile, uid);
        else if (lastSelectionUID == kDuration && !reviewDuration.isEmpty())
            setField(uid, ColDuration, reviewDuration);
        else if (lastSelectionUID == kFlagged)
            setField(uid, ColFlagged, 1);
        else if (lastSelectionUID == kPriority)
            setField(uid, ColPriority, 3);
    } else if (loadflag == LoadByProjectUID || loadflag == LoadByContextUID
               || (urlDrop && loadflag == LoadBySharedProjectUID)) {
        // The empty space has no row, so an invalid index goes in; with the on-top segment a
        // project view puts the task at row 0. A text drop in a shared project does not come this
        // way and is refused below.
        uid = newDropItem(QModelIndex(), DroppedOnNodeSegmentOnTop, lastSelectionUID, loadflag, title, link,
                          reviewDropDate, result);
        if (uid.isEmpty())
            return uid;
        if (urlDrop && !reviewDuration.isEmpty())
            setField(uid, ColDuration, reviewDuration);
    } else {
        *result = DropResult::Refused;
        return QString();
    }
    // Written last and for both ways of making the task; an empty note leaves the comment alone.
    if (!note.isEmpty())
        setCommentForUID(uid, note);
    return uid;
}

QModelIndex ActionModel::processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                                const QString &lastSelectionUID, int loadflag,
                                                const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    qCDebug(lcModel) << "ActionModel::processTextDropOnIndex" << droptargetIndex << dropInSegment << loadflag;
    // Without data there is nothing to decide, and the event is left as it was.
    if (!event || !event->mimeData())
        return QModelIndex();
    // The dropped text is the title: one line, cut to its column and then kept whole as the note.
    const QString dropped = XAHelper::singleLineText(event->mimeData()->text());
    ColumnFit fit(m_db);
    QStringList whole;
    const QString text = fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), dropped, &whole);
    const QString note = ColumnFit::noteWith(whole, QString(), false);
    QString uid;
    DropResult result = DropResult::Nothing;
    if (droptargetIndex.isValid()) {
        const QString targetUID = itemForIndex(droptargetIndex)->text(ColUID);
        // The placeholder row stands for no stored task, so nothing is made beside or below it.
        if (targetUID == kRepeatPlaceholder)
            return QModelIndex();
        // A limit of 0 or less means that the column has none. The text is measured in the
        // characters the column counts, not by the length of the QString.
        const int linkLimit = fit.limit(QStringLiteral("aiattachments"), QStringLiteral("link"));
        const bool linkFits = linkLimit <= 0 || ColumnFit::characterCount(dropped) <= linkLimit;
        // On a section header the text is also kept as a link, provided it fits whole, as a cut
        // link would lead nowhere. On other rows no link is made.
        const QString link = targetUID == kSectionHeader && linkFits ? dropped : QString();
        uid = newDropItem(droptargetIndex, dropInSegment, lastSelectionUID, loadflag, text, link, QDateTime(), &result);
        // newDropItem takes no note, so it is added here; on an empty space
        // newDropItemOnEmptySpace has done it already.
        if (!uid.isEmpty() && !note.isEmpty())
            setCommentForUID(uid, note);
    } else {
        uid = newDropItemOnEmptySpace(lastSelectionUID, loadflag, text, QString(), note, reviewDropDate,
                                      reviewDuration, false, QString(), &result);
    }
    // Accepted only for a task that was stored: the drop's confirmation follows it.
    if (result != DropResult::Made) {
        event->ignore();
        return QModelIndex();
    }
    // Tells about shortened texts only now that the task exists, since for a refused drop the
    // message would describe something that was not stored.
    fit.tell();
    acceptDrop(event);
    return indexForUID(uid, QString());
}

QModelIndex ActionModel::processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                               const QString &lastSelectionUID, int loadflag,
                                               const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    qCDebug(lcModel) << "ActionModel::processURLDropOnIndex" << droptargetIndex << dropInSegment << loadflag;
    if (!event || !event->mimeData())
        return QModelIndex();
    const QMimeData *mime = event->mimeData();
    const QList<QUrl> urls = mime->urls();
    // Only text the drop carries itself (Qt would otherwise offer the URL list as text).
    const QString plain = mime->hasFormat(QStringLiteral("text/plain")) ? mime->text() : QString();
    // Taken before the loop, while the index still fits the tree; the insertions below can shift
    // rows.
    const QString targetUID = droptargetIndex.isValid() ? itemForIndex(droptargetIndex)->text(ColUID) : QString();

    // All tasks of one drop commit together; each task is still all or nothing on its own. A title
    // or link longer than its column is cut, a link left out, and kept whole in the note.
    ColumnFit fit(m_db);
    const int linkLimit = fit.limit(QStringLiteral("aiattachments"), QStringLiteral("link"));
    DBTransaction transaction(m_db);
    QString lastUID;
    bool accepted = false;
    bool refused = false;
    bool notStored = false;
    for (const QUrl &url : urls) {
        // Qt's own text of a local file URL converts back to the same path (escapes, non-ASCII).
        const QString textForm = url.toString();
        QString tag = textForm;
        // The first line of the carried text becomes the title of each URL in the drop. Without
        // such text the URL itself is the title.
        const QStringList plainLines = dropLines(plain);
        if (!plainLines.isEmpty()) {
            tag = plainLines.first();
            if (textForm.startsWith(QLatin1String("message:"), Qt::CaseInsensitive))
                tag = QStringLiteral("MAIL: ") + tag;
        }
        // A local file URL is kept as one piece with its escapes, as addAttachmentToUID turns it
        // into a path itself. Other URLs may carry several links on separate lines, and each line
        // becomes a task.
        const QStringList lines = url.isLocalFile() ? QStringList(textForm) : dropLines(textForm);
        for (const QString &line : lines) {
            const QString wholeLink = url.isLocalFile() ? line : undoLinkEscapes(line);
            // The reader can turn the raw text into a title, a note and an existing file. When
            // none is set, the text is the title and the other two stay empty.
            const DroppedText dropped = droppedTextReader() ? droppedTextReader()(tag) : DroppedText { tag, QString(), QString() };
            QStringList whole;
            const QString title = fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), dropped.title, &whole);
            const bool linkFits = linkLimit <= 0 || ColumnFit::characterCount(wholeLink) <= linkLimit;
            // A title made of the link holds it whole already.
            if (!linkFits && !(whole.size() == 1 && whole.first().contains(wholeLink)))
                fit.fitted(QStringLiteral("aiattachments"), QStringLiteral("link"), wholeLink, &whole);
            const QString link = linkFits ? wholeLink : QString();
            // For a text clipping the carried text is the content that matters, so it goes before
            // the reader's note. Texts that were cut are then joined to whichever was chosen.
            QString note;
            if (wholeLink.endsWith(QLatin1String(".textClipping")))
                note = plain;
            else if (!dropped.note.isEmpty())
                note = dropped.note;
            note = ColumnFit::noteWith(whole, note, false);

            DropResult result = DropResult::Nothing;
            QString uid;
            if (droptargetIndex.isValid()) {
                if (targetUID == kRepeatPlaceholder)
                    continue;
                uid = newDropItem(droptargetIndex, dropInSegment, lastSelectionUID, loadflag, title, link, reviewDropDate,
                                  &result);
                if (!uid.isEmpty() && !note.isEmpty())
                    setCommentForUID(uid, note);
                // A drop on a section header is left out here and judged after each URL, because
                // it is accepted only while no task has been refused or failed.
                if (!uid.isEmpty() && targetUID != kSectionHeader)
                    accepted = true;
                else if (uid.isEmpty() && result == DropResult::Nothing
                         && (loadflag == LoadByContextUID || loadflag == LoadByProjectUID
                             || loadflag == LoadBySharedProjectUID))
                    notStored = true;
            } else {
                uid = newDropItemOnEmptySpace(lastSelectionUID, loadflag, title, link, note, reviewDropDate,
                                              reviewDuration, true,
                                              dropped.existingFile, &result);
                if (result == DropResult::Made)
                    accepted = true;
                else if (result == DropResult::Nothing)
                    notStored = true;
            }
            if (result == DropResult::Refused)
                refused = true;
            // Keeps the last task made, whose index is the result for the whole drop.
            if (!uid.isEmpty())
                lastUID = uid;
        }
        if (droptargetIndex.isValid() && targetUID == kSectionHeader && !refused && !notStored)
            accepted = true;
    }
    // The rows were put into the tree task by task, before this commit. If it fails, the list is
    // read again, the result is emptied and the drop is not accepted.
    if (transaction.isActive() && !transaction.commit()) {
        // The tree may show rows that were not stored.
        reloadItems();
        lastUID.clear();
        accepted = false;
        notStored = true;
    }
    // The writes inside the drop's transaction leave the telling to it; a caller's transaction to the caller.
    if (notStored && DBTransaction::depth(m_db) == 0)
        tellTaskNotAdded();
    if (!lastUID.isEmpty())
        fit.tell();
    // When the drop was neither accepted nor refused, the event stays as the caller passed it.
    if (accepted)
        acceptDrop(event);
    else if (refused)
        event->ignore();
    // Looked up by uid at the end, since an index from an earlier insertion or from before a
    // reload may no longer fit.
    return lastUID.isEmpty() ? QModelIndex() : indexForUID(lastUID, QString());
}

bool ActionModel::moveTasksToParent(const QStringList &uids, const QString &parentUID, const QString &targetProject,
                                    QStringList *moved, bool resetInformOnProgress)
{
    // Read once before the loop, as all tasks go to the same project and share its mark.
    QString informOnProgress;
    if (resetInformOnProgress) {
        bool read = false;
        informOnProgress = getValueForSQL(QStringLiteral("select informonprogress from aiprojects where uid=?"),
                                          { targetProject }, &read)
                               .toString();
        // Unread, the project's share mark would be blanked on every task moved.
        if (!read)
            return false;
    }
    for (const QString &uid : uids) {
        // Read before the task is moved, because the call below overwrites the project and the
        // comparison would then always find it unchanged.
        const QString oldProject = getProjectUIDForUID(uid);
        // Runs inside the caller's transaction. On false some tasks may already be moved and
        // listed in *moved, so the caller must not commit and must ignore that list.
        if (!setSuperUIDForUID(parentUID, uid, targetProject, true))
            return false;
        if (resetInformOnProgress && !setInformOnProgressForUID(informOnProgress, uid))
            return false;
        *moved << uid;
        // Without a change of project the subtasks need no write: they hang on the task and come
        // along with it.
        if (targetProject.isEmpty() || oldProject == targetProject)
            continue;
        // Subtasks follow into the project and keep their parents; unread, they would stay behind.
        bool read = false;
        const QStringList subtasks = getSubtasksUIDListForTaskUID(uid, QString(), &read);
        if (!read)
            return false;
        for (const QString &sub : subtasks) {
            // Only the project changes. Each subtask is logged for itself, and it is listed in
            // *moved together with the tasks asked for.
            if (!runLoggedWrite(QStringLiteral("update aiitems set aiprojects_uid=? where uid=?"), { targetProject, sub },
                                kUpdate, QStringLiteral("aiitems"), { sub }))
                return false;
            if (resetInformOnProgress && !setInformOnProgressForUID(informOnProgress, sub))
                return false;
            *moved << sub;
        }
    }
    return true;
}

bool ActionModel::moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                     QHash<QString, QPair<QString, QString>> *places)
{
    qCDebug(lcModel) << "ActionModel::moveUIDListToIndex" << uidlist.size() << droptargetIndex << dropInSegment;
    QString parentUID;
    QString targetProject;
    QString targetUID;
    const ActionItem *target = droptargetIndex.isValid() ? itemForIndex(droptargetIndex) : nullptr;
    if (target) {
        targetUID = target->text(ColUID);
        // Below makes the target the new parent. The other segments put the tasks beside it, so
        // they get the target's own parent, or none at the top level.
        if (dropInSegment == DroppedOnNodeSegmentBelow) {
            parentUID = targetUID;
        } else {
            const ActionItem *up = target->parentItem();
            if (up && up != m_rootItem)
                parentUID = up->text(ColUID);
        }
        targetProject = target->text(ColProject);
        // A context view's section names a context, not a project.
        if (target->isSection() && m_loadflag == LoadByContextUID)
            targetProject.clear();
    } else if (m_loadflag == LoadByProjectUID || m_loadflag == LoadBySharedProjectUID) {
        targetProject = m_selectedProjectUID;
    }
    if (isSectionKey(parentUID))
        parentUID.clear();
    // Without a real project the tasks keep their own.
    if (!isStorableProject(targetProject))
        targetProject.clear();

    // The new parent cannot be moved below itself and a uid listed twice would be moved twice, so
    // both are left out here.
    QStringList tasks;
    for (const QString &uid : uidlist) {
        if (!uid.isEmpty() && uid != parentUID && !tasks.contains(uid))
            tasks << uid;
    }
    // Nothing left to move is a success, but a caller that asked for the places still gets them
    // for the whole list it passed.
    if (tasks.isEmpty()) {
        if (!places || getParentsAndProjectsForUIDs(uidlist, places))
            return true;
        tellMoveNotRead();
        return false;
    }

    // Refusals, before anything is written.
    if (!targetProject.isEmpty() && refuseReadOnlyTarget(targetProject))
        return false;
    if (!parentUID.isEmpty() && refuseReadOnlyTasks({ parentUID }))
        return false;
    // The subtasks count as well, since they follow their task into another project; one read-only
    // task among them refuses the whole move.
    QStringList affected = tasks;
    for (const QString &uid : tasks)
        affected += getSubtasksUIDListForTaskUID(uid, QString());
    if (refuseReadOnlyTasks(affected))
        return false;
    for (const QString &uid : tasks) {
        // Checked against the stored parents and not the tree, as the branch may not be fully
        // shown. Moving A below its own descendant would cut the branch off from the top level.
        if (!parentUID.isEmpty() && isUIDAncestorOrSelf(uid, parentUID)) {
            qCInfo(lcModel) << "move refused: a task would become its own ancestor";
            return false;
        }
    }

    // The writes below leave the telling to this transaction; inside a caller's the caller answers.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    // Always returns false, so each failure below can tell the user and leave in a single
    // statement.
    const auto notStored = [this, outermost]() {
        if (outermost)
            tellWriteFailed();
        return false;
    };
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return notStored();
    QStringList moved;
    if (!moveTasksToParent(tasks, parentUID, targetProject, &moved, false))
        return notStored();
    // Runs after the tasks have their new parent. Only sort order 5 keeps places, and a section
    // row or a row without a project gives no order to store into.
    if (target && m_sortOrder == 5 && !target->text(ColProject).isEmpty() && !isSectionKey(targetUID)) {
        const SortScope scope = manualSortScopeForView(target->text(ColProject));
        QString listParent;
        int position;
        if (dropInSegment == DroppedOnNodeSegmentOnTop || dropInSegment == DroppedOnNodeSegmentAbove) {
            // Dropped on top of or above a task, the tasks join the list the target is in, so the
            // parent is the target's. Dropped below, they go first in the target's own list, and
            // the target is both parent and reference.
            listParent = getSuperUIDForUID(targetUID);
            position = dropInSegment == DroppedOnNodeSegmentOnTop ? InjectAfter : InjectBefore;
        } else {
            listParent = targetUID;
            position = InjectFirst;
        }
        if (!writeRenumberedSortOrder(scope, listParent, tasks, targetUID, position))
            return notStored();
    }
    // Unread, the move could not be undone: it is not kept.
    if (places && !getParentsAndProjectsForUIDs(uidlist, places)) {
        qCWarning(lcModel) << "move not kept: the new places of the tasks could not be read";
        return notStored();
    }
    // A failed commit takes the same path as the other failures: the message if this is the
    // outermost transaction, and false.
    return transaction.commit() || notStored();
}

QStringList ActionModel::moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                              bool resetInformOnProgress)
{
    qCDebug(lcModel) << "ActionModel::moveUIDListToProject" << taskuidlist.size() << projectuid;
    // The result is an empty list for a refusal as well as for a failure, so callers cannot tell
    // the two apart by it. The target is checked before the tasks.
    if (!isStorableProject(projectuid) || refuseReadOnlyTarget(projectuid))
        return QStringList();
    QStringList affected = taskuidlist;
    for (const QString &uid : taskuidlist)
        affected += getSubtasksUIDListForTaskUID(uid, QString());
    if (refuseReadOnlyTasks(affected))
        return QStringList();
    DBTransaction transaction(m_db);
    QStringList moved;
    // The empty parent makes the tasks top-level tasks of the project, while their subtasks stay
    // below them. The list is handed out only after the commit, so a partial one from a broken
    // move never reaches the caller.
    if (!transaction.isActive() || !moveTasksToParent(taskuidlist, QString(), projectuid, &moved, resetInformOnProgress)
        || !transaction.commit())
        return QStringList();
    // Holds the moved tasks and, where the project changed, their subtasks as well, so it can be
    // longer than the list passed in.
    return moved;
}
