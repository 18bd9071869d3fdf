// The task list controller: adding tasks from the action bar, the quick-add window, add-URLs, the
// desktop integration, and drops of text, URLs, contexts, calendar entries, task lists and Outlook
// items onto the list.

#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "columnfit.h"
#include "contextmodel.h"
#include "dbtransaction.h"
#include "localdragorigin.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "undoredoobject.h"
#include "xacustomschemehandler.h"
#include "xahelper.h"
#include "xamessagebox.h"
#include "xaoutlookbridge.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

namespace {
// The inbox uid is handed to the model as the project of new tasks, so its text is stored data.
// The view uids below it mainly decide which field a new task is given to suit the view: a date, a
// duration, a flag or a priority.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDurationView = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kFlagged = QStringLiteral("INTERNAL REVIEW FLAGGED");
const QString kPriority = QStringLiteral("INTERNAL REVIEW PRIORITY");
// Compared with the uid of a row in the list, not with the list shown: a drop on that row is
// treated as a drop on no row.
const QString kRecentlyCompleted = QStringLiteral("INTERNAL RECENTLY COMPLETED");

// A note handed over as a local file becomes a file attachment; anything else is kept as a link.
QString attachmentSource(const QString &note)
{
    const QFileInfo file(note);
    // Both tests are needed. A relative path would be resolved against the working directory of
    // the process, so an ordinary note could match a file there by accident. A folder fails
    // isFile() and is returned as it came.
    if (file.isAbsolute() && file.isFile())
        return QUrl::fromLocalFile(file.absoluteFilePath()).toString();
    return note;
}

// The parent and the project of each task, in the tasks' order; false when they could not be read.
bool placesOf(ActionModel *model, const QStringList &uids, QStringList *parents, QStringList *projects)
{
    // In each pair the parent comes first and the project second; the undo record of a drop relies
    // on the same order.
    QHash<QString, QPair<QString, QString>> places;
    if (!model->getParentsAndProjectsForUIDs(uids, &places))
        return false;
    // A uid the model did not return adds two empty strings instead of being skipped. Both lists
    // therefore stay as long as uids, and entry i belongs to task i in all three. The lists are
    // appended to, so callers pass them in empty.
    for (const QString &uid : uids) {
        *parents << places.value(uid).first;
        *projects << places.value(uid).second;
    }
    return true;
}

// The cell for a named field in the row of any of its cells. setData works on one column, so an
// index from indexForUID or the map has to be moved to the field's column before it is written.
QModelIndex cellOf(const QModelIndex &index, const char *field)
{
    return index.sibling(index.row(), ActionModel::getColumnForFieldName(QLatin1String(field)));
}

// Column 2 of a row holds its uid. An invalid index gives an empty string, so callers can compare
// the result without checking the index first.
QString uidOf(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), 2).data(Qt::DisplayRole).toString() : QString();
}

// The note of a task outside the list shown, without reloading the list: one logged write. The
// task stays when its note is refused; the user hears that the note is not there.
bool writeNote(ActionModel *model, const QString &uid, const QString &note, bool html)
{
    // Nothing to store is answered with false but without a message. Callers can thus pass on the
    // uid of a refused append, or an empty note, without testing either.
    if (uid.isEmpty() || note.isEmpty())
        return false;
    bool ok;
    {
        // The inner block ends the life of the transaction object before its depth is asked for
        // further down. Inside the block this function's own transaction could still be counted.
        DBTransaction transaction(model->database());
        ok = transaction.isActive()
            && model->runCommand(QStringLiteral("update aiitems set comment=? where uid=?"), { note, uid });
        // In aiitems, delegatedto is set to 1 for a note that is HTML. A plain note leaves the
        // column untouched, which suits a task just added.
        if (ok && html)
            ok = model->runCommand(QStringLiteral("update aiitems set delegatedto=1 where uid=?"), { uid });
        // The change entry is written in the same transaction as the note, and only when the
        // updates before it succeeded. One failing step skips the rest and the commit, so a note
        // is not stored without its entry.
        ok = ok && model->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid);
        ok = ok && transaction.commit();
    }
    // Only the outermost level speaks to the user. With a depth above zero an enclosing
    // transaction is still open, and its owner learns of the failure from the return value.
    if (!ok && DBTransaction::depth(model->database()) == 0) {
        qCWarning(lcApp) << "the note of a new task was not stored";
        ActionModel::tellWriteFailed();
    }
    return ok;
}

// The note of a new task: through its row when the list shows it, else by uid.
void writeNoteOfNewTask(ActionModel *model, const QString &uid, const QString &note)
{
    if (uid.isEmpty() || note.isEmpty())
        return;
    // Going through the row keeps the list shown in step with the stored note; a write by uid does
    // not touch the row. The second way is for tasks that were added without a row or that the
    // filters keep out. Both treat the note as plain text.
    const QModelIndex index = model->indexForUID(uid, QString());
    if (index.isValid())
        model->setData(cellOf(index, "comment"), note, Qt::EditRole);
    else
        writeNote(model, uid, note, false);
}

// A new row the map shows already is selected there; otherwise the map is built again first.
void selectNewRow(AIActionDockWidget *dock, AIActionMapWidget *map, const QModelIndex &index, bool edit)
{
    // An invalid index takes this way too, for instance when the filters hide the new task, so
    // updateAndSelect has to cope with one.
    if (!index.isValid() || !map->hasNodeForIndex(index)) {
        dock->updateAndSelect(index, edit);
        return;
    }
    // The old selection is cleared first, so the new row ends up as the only one selected and
    // later actions on the selection do not reach earlier rows.
    if (QItemSelectionModel *selection = map->selectionModel())
        selection->clear();
    map->hideContextMenu();
    map->selectIndex(index);
    // Editing starts 100 ms later, from the event loop, and not inside the call that added the
    // row. The map is the timer's context object, so the call is dropped if the map is destroyed
    // before then.
    if (edit)
        QTimer::singleShot(100, map, &AIActionMapWidget::edit);
}

// Every one of the formats must be present; the first one missing ends the test. A drag that
// offers only some of them, such as file contents from another program, goes on to the URL and
// text branches.
bool hasOutlookFormats(const QMimeData *mime)
{
    static const char *const formats[] = { "RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
                                           "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents",
                                           "Object Descriptor" };
    for (const char *format : formats) {
        if (!mime->hasFormat(QLatin1String(format)))
            return false;
    }
    return true;
}
}

// ---------------------------------------------------------------------------------------------
// Where a new task may go

QDateTime AIActionDockWidget::dropDateForCurrentView()
{
    // The test is on the list shown, not on the target of a drop or of the quick-add window. When
    // either names the next-steps view while another list is shown, the result is a null date and
    // the task gets none from here.
    return m_lastSelectionUID == kNextSteps ? m_mapWidget->getDropDateForSidebarSelection() : QDateTime();
}

QString AIActionDockWidget::dropDurationForCurrentView()
{
    // As with the date, only the list shown counts. The string is empty in other lists, and
    // callers take empty as "leave the duration alone".
    return m_lastSelectionUID == kDurationView ? m_mapWidget->getDurationStringForSidebarSelection() : QString();
}

namespace {
// A task added beside or below a row lands in that row's project; without one in the project
// shown. Either must grant write access.
bool mayAddNear(AIActionMapWidget *map, ActionModel *model, const QModelIndex &anchor, int loadFlag,
                const QString &shownList)
{
    // Column 1 holds the row's type, and rows of type "I" are not tasks. For a task row the map
    // answers for that very task; an "I" row goes on to the test of its project, read from column
    // 3.
    if (anchor.isValid() && anchor.sibling(anchor.row(), 1).data().toString() != QLatin1String("I"))
        return map->isTaskWritable(anchor);
    const QString project = anchor.isValid() ? anchor.sibling(anchor.row(), 3).data().toString() : shownList;
    // Without a row to stand beside, a list not loaded by project has no project to ask about, so
    // adding is allowed. In a project list the same case goes on to check the project shown: a
    // read-only project with no current row still refuses.
    if (loadFlag != ActionModel::LoadByProjectUID && loadFlag != ActionModel::LoadBySharedProjectUID && !anchor.isValid())
        return true;
    return !model->isProjectReadOnly(false, project);
}

// As mayAddNear; a refusal is said on screen, for an add button that would otherwise do nothing.
bool mayAddNearOrSay(AIActionMapWidget *map, ActionModel *model, const QModelIndex &anchor, int loadFlag,
                     const QString &shownList)
{
    if (mayAddNear(map, model, anchor, loadFlag, shownList))
        return true;
    // Drops and add-URLs call mayAddNear directly and are refused without this message.
    ActionModel::showReadOnlyAccessMessage();
    return false;
}
}

// ---------------------------------------------------------------------------------------------
// The add buttons

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)
{
    qCDebug(lcApp) << "QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)" << aidType
                   << addAtLevel << autoEdit;
    // The pointer is kept for the whole call, so nothing before the final selection may reload the
    // list, as a reload replaces the model.
    ActionModel *model = m_actionModel;
    if (!model)
        return QString();
    // The library's counts, the Inbox's among them, follow the new task instead of counting again.
    const ProjectListModel::TaskChange change(m_mapWidget ? m_mapWidget->projectModel() : nullptr);

    if (m_lastSelectionUID == kNextSteps) {
        // Always edited at once: the new row is the one the user just asked for. It goes to the
        // inbox, so no project of the list is written.
        const QDateTime date = m_mapWidget->getDropDateForSidebarSelection();
        // The row is added beside the first row of the list, with the inbox given as its project.
        // The date is not part of the append; it is written to the row afterwards.
        const QString uid = model->appendRowAsSibling(-1, model->index(0, 0), aidType, QString(), QString(), QString(),
                                                      kInbox, true);
        if (uid.isEmpty())
            return QString();
        // The row is looked up by uid because the append returns only that. When the list does not
        // show the task, the date and project writes are skipped, and the signals and the undo
        // step still follow.
        QModelIndex index = model->indexForUID(uid, QString());
        if (index.isValid()) {
            model->setData(cellOf(index, "review_dt"), date, Qt::EditRole);
            model->setData(cellOf(index, "aiprojects_uid"), kInbox, Qt::EditRole);
        }
        selectNewRow(this, m_mapWidget, index, true);
        emit itemCountInListChanged(uid, QString());
        emit deactivateFirstRun();
        announceAdded(uid);
        return uid;
    }

    const QModelIndex current = m_mapWidget->currentIndex();
    // A task goes beside or below the current row only in a project's own list. "GLOBAL INBOX",
    // with 12 characters, passes when loaded by project. Uids starting with "INTERNAL", the
    // completed and deleted lists, and uids of 8 characters or fewer take the flat way below, as
    // does any list without a current row.
    const bool intoStructure = current.isValid()
        && (m_loadFlag == ActionModel::LoadByProjectUID || m_loadFlag == ActionModel::LoadBySharedProjectUID)
        && m_lastSelectionUID.size() > 8 && !m_lastSelectionUID.startsWith(QLatin1String("INTERNAL"))
        && m_lastSelectionUID != QLatin1String("GLOBAL COMPLETED") && m_lastSelectionUID != QLatin1String("GLOBAL DELETED");
    QString uid;
    bool moved = false;
    if (intoStructure) {
        if (!mayAddNearOrSay(m_mapWidget, model, current, m_loadFlag, m_lastSelectionUID))
            return QString();
        // A negative level stands for the user's setting, whose default 0 adds a child. A value
        // other than 0, 1 or 2, from the caller or the settings, reaches the default case and adds
        // nothing.
        const int level = addAtLevel < 0
            ? QSettings().value(QStringLiteral("displayTaskListAddTaskBehaviour"), 0).toInt()
            : addAtLevel;
        switch (level) {
        case 0:
            // The project argument stays empty in all three cases: the task belongs to the project
            // of the row it is added to, which is the one mayAddNearOrSay has just checked.
            uid = model->appendRowAsChild(1, current, aidType, QString(), QString(), QString(), QString(), true);
            break;
        case 1:
            uid = model->appendRowAsSibling(-1, current, aidType, QString(), QString(), QString(), QString(), true);
            break;
        case 2:
            // The new task becomes a sibling of the current row's section header, not of the row
            // itself, so it lands on the top level however deep the current row is.
            uid = model->appendRowAsSibling(-1, model->sectionHeaderForIndex(current), aidType, QString(), QString(),
                                            QString(), QString(), true);
            break;
        default:
            return QString();
        }
    } else {
        // Only a context's list has an anchor here, the header of the current row's section. Other
        // lists pass an invalid index, and for a project list without a current row this makes the
        // permission test fall back to the project shown.
        const QModelIndex anchor =
            m_loadFlag == ActionModel::LoadByContextUID ? model->sectionHeaderForIndex(current) : QModelIndex();
        if (!mayAddNearOrSay(m_mapWidget, model, anchor, m_loadFlag, m_lastSelectionUID))
            return QString();
        uid = model->appendRowAsSibling(-1, anchor, aidType, QString(), QString(), QString(), QString(), true);
        const QModelIndex index = model->indexForUID(uid, QString());
        if (index.isValid()) {
            // The new task gets the property its view is about, as otherwise it would not match
            // the list it was added in. The flagged view sets the flag, the priority view sets
            // priority 3, and the duration view sets the duration chosen in the sidebar, if there
            // is one.
            if (m_lastSelectionUID == kFlagged) {
                model->setData(cellOf(index, "flagged"), 1, Qt::EditRole);
            } else if (m_lastSelectionUID == kDurationView) {
                const QString duration = dropDurationForCurrentView();
                if (!duration.isEmpty())
                    model->setData(cellOf(index, "duration"), duration, Qt::EditRole);
            } else if (m_lastSelectionUID == kPriority) {
                model->setData(cellOf(index, "priority"), 3, Qt::EditRole);
            }
            // A flag or priority the list orders by moves the row where the list read again has it.
            moved = model->moveTaskRowToItsPlace(uid);
        }
    }
    // This catches a refused append from either way above, before any count is changed or an undo
    // step is made for a task that does not exist.
    if (uid.isEmpty())
        return QString();
    // The task's own project is counted through its uid; naming it again would count it twice.
    emit itemCountInListChanged(uid, QString());
    emit deactivateFirstRun();
    for (const QString &context : model->getContextUIDListForItemUID(uid, QStringLiteral("ALL")))
        emit itemCountForContextUIDChanged(context);
    announceAdded(uid);
    // The map knows of a row moved only from a build.
    if (moved)
        updateAndSelect(model->indexForUID(uid, QString()), autoEdit);
    else
        selectNewRow(this, m_mapWidget, model->indexForUID(uid, QString()), autoEdit);
    return uid;
}

void AIActionDockWidget::announceAdded(const QString &uid)
{
    // An empty uid makes no undo step, so callers may pass on the result of an append unchecked,
    // as addNewSubitem does. The record names the field deleted_flag with an empty value and "1"
    // as its two states.
    if (!uid.isEmpty())
        emit undoableActionTriggered(new UndoRedoObject(1, uid, QStringLiteral("deleted_flag"), QString(),
                                                        QStringLiteral("1"), this));
}

void AIActionDockWidget::addAndEdit()
{
    addNewItem(-1, -1, true);
}

void AIActionDockWidget::addTopLevelAndEdit()
{
    addNewItem(-1, 2, true);
}

void AIActionDockWidget::addPlain(bool autoEditInInspector)
{
    // The list's own editor is not asked for, because the title is to be edited in the inspector.
    // When nothing was added the inspector is left alone; otherwise it would open the title of
    // whatever task was selected before.
    if (!addNewItem(-1, -1, false).isEmpty() && autoEditInInspector)
        m_mapWidget->editInspectorTitle();
}

void AIActionDockWidget::addNewSubitem()
{
    ActionModel *model = m_actionModel;
    if (!model)
        return;
    const QModelIndex current = m_mapWidget->currentIndex();
    // Without a current row the parent is an invalid index. The permission test then falls back to
    // the list shown, and the task is appended as a child of the root.
    const QModelIndex parent = current.isValid() ? current : QModelIndex();
    if (!mayAddNearOrSay(m_mapWidget, model, parent, m_loadFlag, m_lastSelectionUID))
        return;
    // The type is 0 here and not the -1 the other add buttons pass. The row is neither selected
    // nor opened for editing, so the current row stays where it is.
    const QString uid = model->appendRowAsChild(1, parent, 0, QString(), QString(), QString(), QString(), true);
    announceAdded(uid);
    // Counted through its uid: in Everything or a context's list its project is not the list shown.
    emit itemCountInListChanged(uid, QString());
}

// ---------------------------------------------------------------------------------------------
// The quick-add window

QString AIActionDockWidget::quickTaskTarget(const QString &projectuid)
{
    // Views are no place for a task: what is added there goes to the inbox.
    return projectuid.startsWith(QLatin1String("INTERNAL")) || projectuid.isEmpty() ? kInbox : projectuid;
}

QString AIActionDockWidget::addNewQuickTask(QString projectuid, QString title, QString comment, QString review_dts,
                                            QString start_dts, QString end_dts)
{
    qCDebug(lcApp) << "QString AIActionDockWidget::addNewQuickTask(...)" << projectuid << title.size()
                   << comment.size() << review_dts << start_dts << end_dts;
    if (!m_actionModel)
        return QString();
    // Read from projectuid before it is turned into a target: quickTaskTarget maps the duration
    // view to the inbox, and after that the view could no longer be recognised.
    const QString duration = projectuid == kDurationView ? dropDurationForCurrentView() : QString();
    const QString target = quickTaskTarget(projectuid);
    if (m_actionModel->isProjectReadOnly(false, target))
        return QString();
    // The library's counts, the Inbox's among them, follow the new task instead of counting again.
    const ProjectListModel::TaskChange change(m_mapWidget ? m_mapWidget->projectModel() : nullptr);
    const QString uid = m_actionModel->appendRowToCollection(target, title, QString(), review_dts, start_dts, end_dts,
                                                             comment, QString());
    // The mark on the window works only when this slot runs for a signal. After a direct call
    // sender() is null, nothing is marked, and the empty uid is the only sign of refusal.
    if (uid.isEmpty()) {
        // The model told the user; the window keeps what was typed.
        if (QObject *window = sender())
            window->setProperty(ContextModel::quickAddRefusedProperty(), true);
        return QString();
    }
    // The contexts picked while typing wait under the sending window's placeholder. The task stays
    // when they are not stored; the user hears that it lacks them.
    if (!m_actionModel->transferInheritedContextsToItemUID(ContextModel::placeholderUIDForSender(sender()), uid)) {
        qCWarning(lcApp) << "the contexts picked for a quick task were not stored";
        ActionModel::tellWriteFailed();
    }
    // Written by uid because the task has no row in the list yet; placeAddedRows gives it one
    // further down.
    if (!duration.isEmpty())
        m_actionModel->setValueForUID(uid, QStringLiteral("duration"), duration);
    announceAdded(uid);
    const QStringList contexts = m_actionModel->getContextUIDListForItemUID(uid, QString());
    // Placing comes after the contexts and the duration are stored, so the row is filtered and
    // sorted by its final values. It may also reload the list and so replace the model, which is
    // why the member m_actionModel is used afterwards and not a local copy of the pointer.
    placeAddedRows({ uid });
    // The project the task went to is counted again, not the Inbox it may not be in.
    emit itemCountInListChanged(QString(), m_actionModel->getProjectUIDForUID(uid));
    emit deactivateFirstRun();
    for (const QString &context : contexts)
        emit itemCountForContextUIDChanged(context);
    return uid;
}

void AIActionDockWidget::placeAddedRows(const QStringList &uids)
{
    ActionModel *model = m_actionModel;
    if (!model || uids.isEmpty())
        return;
    // The first task that cannot take its row in place ends the loop. The reload reads every
    // stored task anew, including those not reached yet, and it replaces the model, so the local
    // pointer must not be used after it.
    for (const QString &uid : uids) {
        if (!model->placeTaskRowInPlace(uid)) {
            reloadWithFilterApplied(true, false);
            return;
        }
    }
    // A row placed may bring its project into the scope bar's names.
    if (m_mapWidget && m_mapWidget->model() == model)
        m_mapWidget->initScopeBar();
}

void AIActionDockWidget::selectAddedRow(const QModelIndex &index, bool enableEdit)
{
    selectNewRow(this, m_mapWidget, index, enableEdit);
}

void AIActionDockWidget::addNewQuickList(QString projectuid, QString text)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewQuickList(QString projectuid, QString text)" << projectuid
                   << text.size();
    ActionModel *model = m_actionModel;
    if (text.isEmpty() || !model)
        return;
    static const QStringList inboxViews = { kNextSteps, kDurationView, kFlagged, kPriority,
                                            QStringLiteral("INTERNAL REVIEW EVERYTHING"),
                                            QStringLiteral("INTERNAL REVIEW REPEATING") };
    // Views hold no tasks of their own, so a list typed in one of them is stored in the inbox.
    // projectuid itself stays unchanged, since the loop below still needs it to choose between
    // date, duration, flag and priority.
    const QString collection = inboxViews.contains(projectuid) ? kInbox : projectuid;
    if (model->isProjectReadOnly(false, collection))
        return;
    // At most one of date and duration is set, as projectuid can match only one view. Each also
    // needs that view to be the list shown; otherwise it stays null or empty and the tasks are
    // stored without it.
    const QDateTime date = projectuid == kNextSteps ? dropDateForCurrentView() : QDateTime();
    const QString duration = projectuid == kDurationView ? dropDurationForCurrentView() : QString();
    // The list is one batch: all its tasks with their dates are stored, or none. A line longer
    // than the name's column is cut to it and kept whole as the note.
    QStringList added;
    bool stored = false;
    // One object serves the whole batch, so the user is told about cut lines once at the end and
    // not once for each line.
    ColumnFit fit(model->database());
    {
        DBTransaction transaction(model->database());
        // A transaction that could not be started counts as a failure from the outset: the loop
        // stops before its first append, so no line is written outside a transaction.
        stored = transaction.isActive();
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!stored)
                break;
            // Empty lines make no tasks: "A", an empty line and "B" give two. Text made only of
            // line breaks stores nothing and still counts as a success. Lines are not trimmed, so
            // one holding just a space does become a task.
            if (line.isEmpty())
                continue;
            // Declared anew for each line, so the full text of one cut line cannot end up in the
            // note of the next task.
            QStringList whole;
            const QString name = fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), line, &whole);
            // The note is handed to the append itself, so a cut line and its full text are stored
            // in one step.
            const QString uid = model->appendRowToCollection(collection, name, QString(), QString(), QString(),
                                                             QString(), ColumnFit::noteWith(whole, QString(), true),
                                                             QString());
            stored = !uid.isEmpty();
            if (!stored)
                break;
            if (date.isValid())
                stored = model->setReviewDateForUID(date, uid);
            else if (!duration.isEmpty())
                stored = model->setDurationForUID(duration, uid);
            else if (projectuid == kFlagged)
                stored = model->setFlagForUID(uid, true);
            else if (projectuid == kPriority)
                stored = model->setPriorityForUID(uid, 3);
            added << uid;
        }
        // The commit is tried only when every line was stored. Its own failure turns stored to
        // false as well, so the success branch below can rely on the tasks being in the database.
        stored = stored && transaction.commit();
    }
    // Undo steps, rows and the message about cut names wait for the commit, because a batch that
    // was rolled back leaves no tasks they could refer to. Each line gets its own undo step.
    if (stored) {
        for (const QString &uid : added)
            announceAdded(uid);
        placeAddedRows(added);
        fit.tell();
    }
    emit itemCountInListChanged(QString(), added.isEmpty() ? kInbox : model->getProjectUIDForUID(added.constFirst()));
    if (!stored) {
        qCWarning(lcApp) << "quick list not stored";
        XAMessageBox box;
        box.setText(tr("The list could not be added."));
        box.setInformativeText(tr("The database refused one of its tasks, so none of them was stored."));
        box.setConfirmButtonText(tr("Close"));
        box.exec();
        return;
    }
    emit deactivateFirstRun();
}

// ---------------------------------------------------------------------------------------------
// Add-URLs and the desktop integration

void AIActionDockWidget::addNewItem(QUrl url, QString title)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewItem(QUrl url, QString title)" << url.path() << title.size();
    ActionModel *model = m_actionModel;
    if (!model)
        return;
    const QString s = url.toString();
    const QString scheme = XACustomSchemeHandler::scheme();
    const QString longForm = scheme + QLatin1String(":///");
    const QString shortForm = scheme + QLatin1String("://");
    const bool ofScheme = s.startsWith(shortForm, Qt::CaseInsensitive);
    // Two spellings are accepted: three slashes followed by "add?", or two slashes followed by
    // "add/?". The lengths 5 and 6 demand at least one character after the question mark, so
    // "add?" alone is not an add-URL. The scheme is compared without regard to case, but "add"
    // must be in lower case.
    const bool addForm = (s.size() >= 13 && s.startsWith(longForm, Qt::CaseInsensitive)
                          && s.mid(longForm.size()).size() >= 5 && s.mid(longForm.size()).startsWith(QLatin1String("add?")))
        || (s.size() >= 12 && s.startsWith(shortForm, Qt::CaseInsensitive) && s.mid(shortForm.size()).size() >= 6
            && s.mid(shortForm.size()).startsWith(QLatin1String("add/?")));
    // Any other URL of the program's own scheme is dropped here; without this line it would be
    // stored below as a task with a link to itself.
    if (ofScheme && !addForm)
        return;

    // A name or link longer than its column is cut to it, or for a link left out, and kept whole in the note.
    ColumnFit fit(model->database());
    // Any other URL becomes a task with that URL as its link. The title is its name, or the URL
    // itself when the title is empty.
    if (!addForm) {
        QStringList whole;
        const QString name =
            fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), title.isEmpty() ? s : title, &whole);
        const int linkLimit = fit.limit(QStringLiteral("aiattachments"), QStringLiteral("link"));
        // A limit of zero or less means the length is not restricted. The length is taken with
        // characterCount, the column's measure, and not with QString::size().
        const bool linkFits = linkLimit <= 0 || ColumnFit::characterCount(s) <= linkLimit;
        // The name holds the link already when it was made from it.
        if (!linkFits && !(title.isEmpty() && !whole.isEmpty()))
            fit.fitted(QStringLiteral("aiattachments"), QStringLiteral("link"), s, &whole);
        const QModelIndex current = m_mapWidget->currentIndex();
        const QModelIndex anchor = current.isValid() ? current : QModelIndex();
        if (!mayAddNear(m_mapWidget, model, anchor, m_loadFlag, m_lastSelectionUID))
            return;
        const QString uid =
            model->appendRowAsSibling(-1, anchor, -1, name, linkFits ? s : QString(), QString(), QString(), true);
        if (uid.isEmpty())
            return;
        // The note is written only when something was cut or left out; a URL and title that fit
        // leave the task without one.
        if (!whole.isEmpty())
            writeNoteOfNewTask(model, uid, ColumnFit::noteWith(whole, QString(), false));
        fit.tell();
        emit itemCountInListChanged(QString(), QString());
        // The two flags ask for a single selection and for editing to start, so the user can
        // change the name at once.
        emit itemSelectionChanged(model->indexForUID(uid, QString()), true, true);
        return;
    }

    const QUrlQuery query(url);
    // FullyDecoded turns every percent code into its character, so a name sent as "a%26b%20c" is
    // read as "a&b c". A plus sign stays a plus sign, as QUrlQuery does not treat it as a space.
    const auto item = [&query](const char *key) {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    // The name is the one part an add-URL must have. Without it nothing is added, even when there
    // is a note.
    if (item("name").isEmpty())
        return;
    QStringList whole;
    const QString name = fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), item("name"), &whole);
    // Only the exact value "HTML" counts; any other spelling or a missing type leaves the note as
    // plain text.
    bool html = item("type") == QLatin1String("HTML");
    // A link can come from any page or mail: an HTML note keeps its plain formatting only.
    QString note = item("note");
    if (html && !note.isEmpty())
        note = XACustomSchemeHandler::sanitizedNoteHTML(note);
    // Settled before the full text of a cut name joins the note. When the HTML note is empty, or
    // sanitizing emptied it, the note may end up holding just that plain name, and it must not be
    // marked as HTML.
    html = html && !note.isEmpty();
    note = ColumnFit::noteWith(whole, note, html);

    // With the inbox on screen the task is added as a row beside the current one, selected and
    // opened for editing. With any other list shown it is stored by the lines after this block,
    // and the user's list and selection stay as they are.
    if (m_lastSelectionUID == kInbox) {
        const QModelIndex current = m_mapWidget->currentIndex();
        const QString uid = model->appendRowAsSibling(-1, current.isValid() ? current : QModelIndex(), -1, name,
                                                      QString(), QString(), kInbox, true);
        const QModelIndex index = model->indexForUID(uid, QString());
        if (index.isValid() && !note.isEmpty()) {
            // The note and its HTML mark are written through the row here, the same two columns
            // that writeNote fills by uid for a task without a row.
            model->setData(cellOf(index, "comment"), note, Qt::EditRole);
            if (html)
                model->setData(cellOf(index, "delegatedto"), 1, Qt::EditRole);
        }
        selectNewRow(this, m_mapWidget, index, true);
        emit itemCountInListChanged(QString(), QString());
        emit itemSelectionChanged(model->indexForUID(uid, QString()), true, false);
        if (!uid.isEmpty())
            fit.tell();
        return;
    }

    // Into the inbox without entering the list shown.
    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, name, QString(), QString(), kInbox, false);
    // The task has no row, so the note goes by uid. If the append was refused the uid is empty and
    // writeNote returns at once.
    writeNote(model, uid, note, html);
    emit itemCountInListChanged(QString(), kInbox);
    if (!uid.isEmpty())
        fit.tell();
}

QString AIActionDockWidget::addItemByOSService(QString title, QString note, QString targetUID, int option,
                                               bool parseNoteAsFilepath)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addItemByOSService" << title.size() << note.size() << targetUID
                   << option << parseNoteAsFilepath;
    ActionModel *model = m_actionModel;
    // The target is checked, not the list on screen, because the task may go to a project the user
    // is not looking at.
    if (!model || XAHelper::isProjectReadOnly(model, true, targetUID))
        return QString();
    // A title longer than its column is cut to it, a link too long to attach left out, and each
    // kept whole in the note: the server would refuse the task or its link.
    ColumnFit fit(model->database());
    QStringList whole;
    const QString name = fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), title, &whole);
    // In this mode the note is the thing to attach: a file URL when it names an existing local
    // file, else the text itself, kept as a link. Otherwise the source stays empty and no
    // attachment is made.
    QString source = parseNoteAsFilepath ? attachmentSource(note) : QString();
    // A file's own name is stored, not its path.
    if (!source.isEmpty() && !source.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        const int linkLimit = fit.limit(QStringLiteral("aiattachments"), QStringLiteral("link"));
        // A link over the limit is moved, not lost: fitted puts its full text into whole, which
        // becomes part of the note, and clearing source skips the attachment.
        if (linkLimit > 0 && ColumnFit::characterCount(source) > linkLimit) {
            fit.fitted(QStringLiteral("aiattachments"), QStringLiteral("link"), source, &whole);
            source.clear();
        }
    }
    // With parseNoteAsFilepath the note has already been used as the attachment, so it is not
    // repeated as text. The task's note then holds only what was cut or left out, and is often
    // empty.
    const QString taskNote = ColumnFit::noteWith(whole, parseNoteAsFilepath ? QString() : note, false);
    // Decides whether the append also makes a row in the list. A task for another target must not
    // appear in the list on screen, and there is then nothing to select.
    const bool shown = targetUID == m_lastSelectionUID;
    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, name, QString(), QString(), targetUID, shown);
    if (uid.isEmpty())
        return QString();
    if (!source.isEmpty())
        model->addAttachmentToUID(source, uid);
    // Runs for both cases: a task in the list shown is written through its row, one stored
    // elsewhere by uid. An empty note returns at once.
    writeNoteOfNewTask(model, uid, taskNote);
    fit.tell();
    if (!shown) {
        emit itemCountInListChanged(QString(), model->getProjectUIDForUID(uid));
        return uid;
    }
    const QModelIndex selected = model->indexForUID(uid, QString());
    selectNewRow(this, m_mapWidget, selected, false);
    emit itemSelectionChanged(selected, true, false);
    emit itemCountInListChanged(QString(), targetUID);
    return uid;
}

// ---------------------------------------------------------------------------------------------
// Drops

QList<XAOutlookSelectedItem> AIActionDockWidget::outlookSelection()
{
    if (!m_winSupport)
        return {};
    XAOutlookBridge *bridge = m_outlookBridge;
    // A bridge that was set takes precedence and is not owned here. The platform's own is created
    // at the first drop that needs it and then kept by the unique_ptr, so later drops use the same
    // one.
    if (!bridge) {
        if (!m_platformOutlookBridge)
            m_platformOutlookBridge.reset(XAOutlookBridge::createPlatformBridge());
        bridge = m_platformOutlookBridge.get();
    }
    return bridge->currentSelection();
}

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, QString overrideProject,
                                        QDateTime overrideReview, QString overrideDuration)
{
    ActionModel *model = m_actionModel;
    if (!event || !event->mimeData() || !model)
        return;
    const QMimeData *mime = event->mimeData();
    // key is the list the drop is meant for: the override when one is given, else the list shown.
    // The permission tests below still use the list shown, together with the row under the
    // pointer.
    const QString key = overrideProject.isEmpty() ? m_lastSelectionUID : overrideProject;
    qCDebug(lcApp) << "void AIActionDockWidget::addNewDropItem" << mime->formats() << dropOnTopView << key;

    const QPoint point = event->pos();
    // A drop on the top view has no row beneath it, so its position is not looked up in the map
    // and the target stays invalid.
    QModelIndex target = dropOnTopView ? QModelIndex() : m_mapWidget->indexAt(point);
    if (uidOf(target) == kRecentlyCompleted)
        target = QModelIndex();
    // The map may have no node for a valid row. The segment, which tells the model where on the
    // row the drop fell, is then 0, the same as for a drop on no row.
    QQuickItem *targetNode = target.isValid() ? m_mapWidget->nodeForIndex(target) : nullptr;
    int segment = targetNode ? m_mapWidget->getDropSegmentForNode(targetNode, point.x(), point.y()) : 0;

    // An explicit review date from the caller wins over the view's own. In lists other than the
    // next-steps view the date stays null; the duration below follows the same order.
    QDateTime date;
    if (overrideReview.isValid())
        date = overrideReview;
    else if (key == kNextSteps)
        date = dropDateForCurrentView();
    QString duration;
    if (!overrideDuration.isEmpty())
        duration = overrideDuration;
    else if (key == kDurationView)
        duration = dropDurationForCurrentView();

    // The lambda holds key by reference, so it may be used only during this call. In a context's
    // list it also asks for that context to be counted again, since the new task may belong to it.
    const auto selectResult = [this, &key](const QModelIndex &result) {
        selectAddedRow(result, false);
        if (m_loadFlag == ActionModel::LoadByContextUID)
            emit itemCountForContextUIDChanged(key);
    };

    // Asked before the other formats because a drag from Outlook can carry plain text as well, and
    // the text branch would then take it. The items are not read from the drop data but from
    // Outlook's current selection.
    if (hasOutlookFormats(mime)) {
        if (!m_winSupport || !mayAddNear(m_mapWidget, model, target, m_loadFlag, m_lastSelectionUID))
            return;
        const QList<XAOutlookSelectedItem> items = outlookSelection();
        // The date is turned into its stored text once for all items. Outside the next-steps view
        // it stays empty, and the tasks are added without a review date.
        const QString review = key == kNextSteps ? XAHelper::toStoredDateTimeText(date) : QString();
        for (const XAOutlookSelectedItem &item : items) {
            const QString uid = model->appendRowAsSibling(-1, target, 1, item.subject, QString(), review, QString(), true);
            if (key == kNextSteps || key == kDurationView)
                emit itemCountInListChanged(kInbox, QString());
            writeNoteOfNewTask(model, uid, item.body);
        }
        // The action is set to copy before the drop is accepted, because a source that is told
        // "move" may remove its items afterwards.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        emit itemCountInListChanged(QString(), QString());
        emit deactivateFirstRun();
        emit actionModelInvalidated();
        // The map is built once after the loop, not for every item. An empty selection added no
        // rows, so the map is left as it is.
        if (!items.isEmpty())
            m_mapWidget->reload(true);
        return;
    }

    if (mime->hasFormat(QStringLiteral("quillcrest/aicontexts_uid"))) {
        const QString context = QString::fromUtf8(mime->data(QStringLiteral("quillcrest/aicontexts_uid")));
        const QString task = uidOf(target);
        // A context can be put only on a task, so rows of type "I" and empty space are refused, as
        // is a task the user may not write. The event is then left unaccepted.
        const bool taskRow = target.isValid() && target.sibling(target.row(), 1).data().toString() != QLatin1String("I");
        if (taskRow && m_mapWidget->isTaskWritable(task)) {
            // The comparison is exact: Shift alone gives the type "R", while Shift together with
            // another key gives the empty type.
            const QString type =
                event->keyboardModifiers() == Qt::ShiftModifier ? QStringLiteral("R") : QString();
            // The drop is accepted and the context counted again only after the model has stored
            // the link; a failed write leaves the event unaccepted.
            if (model->addContextToItemUID(context, task, type)) {
                m_mapWidget->update(target);
                event->setDropAction(Qt::CopyAction);
                event->accept();
                emit itemCountForContextUIDChanged(context);
            }
        }
    } else if (mime->hasFormat(QStringLiteral("quillcrest/aiitems_id"))) {
        // Tasks dragged on the map are moved by the map itself.
    } else if (mime->hasFormat(QStringLiteral("quillcrest/aicalendar_entry_notes"))) {
        if (!mayAddNear(m_mapWidget, model, target, m_loadFlag, m_lastSelectionUID))
            return;
        const QModelIndex result = model->processTextDropOnIndex(event, target, segment, key, m_loadFlag, date, duration);
        if (m_lastSelectionUID == kNextSteps && date.isValid())
            model->reloadItems();
        else if (result.isValid())
            selectResult(result);
        else
            m_mapWidget->reload(true);
        emit itemCountInListChanged(QString(), QString());
        emit actionModelInvalidated();
    } else if (mime->hasFormat(QStringLiteral("xa-action")) && mime->hasFormat(QStringLiteral("xa-uidcount"))) {
        const QStringList listed = LocalDragOrigin::listedTaskUIDs(mime);
        // A task listed with its parent moves with the parent.
        QStringList below;
        bool read = true;
        // Collects the subtasks of every listed task. If A and its subtask B are both dragged,
        // below holds B, so only A remains in tasks and B keeps its place under A. Moved on its
        // own, B would be torn out of A.
        for (const QString &uid : qAsConst(listed)) {
            bool subtasksRead = false;
            below += model->getSubtasksUIDListForTaskUID(uid, QString(), &subtasksRead);
            // One failed read spoils the whole set. The flag is never set back to true, so a later
            // successful read cannot hide an earlier failure.
            read = read && subtasksRead;
        }
        // Unread subtasks might hold the target: the drop would make a loop of parents.
        if (!read) {
            qCWarning(lcApp) << "drop refused: the subtasks of the dropped tasks could not be read";
            ActionModel::tellMoveNotRead();
            return;
        }
        QStringList tasks;
        for (const QString &uid : qAsConst(listed)) {
            if (!below.contains(uid))
                tasks << uid;
        }
        if (!tasks.isEmpty()) {
            const QString targetUID = uidOf(target);
            // Dropping A onto its own subtask B would make B the parent of its own parent. Since
            // below holds B, the drop ends here with nothing changed.
            if (!targetUID.isEmpty() && below.contains(targetUID)) {
                qCInfo(lcApp) << "drop onto a task of its own subtree ignored";
                return;
            }
            QStringList oldParents, oldProjects;
            // Without the tasks' old places the move could not be undone: it is not made.
            if (!placesOf(model, tasks, &oldParents, &oldProjects)) {
                qCWarning(lcApp) << "places of the dropped tasks not read";
                ActionModel::tellWriteFailed();
                return;
            }
            // The new places come from the move itself: a stored move always gets its undo step.
            QHash<QString, QPair<QString, QString>> places;
            if (model->moveUIDListToIndex(tasks, target, segment, &places)) {
                event->acceptProposedAction();
                // Filled in the order of tasks, as placesOf filled the old lists, so entry i of
                // the old and new parents and projects belongs to the same task when the move is
                // undone or redone.
                QStringList newParents, newProjects;
                for (const QString &uid : qAsConst(tasks)) {
                    newParents << places.value(uid).first;
                    newProjects << places.value(uid).second;
                }
                // One record covers the whole drop, so a single undo brings all the dragged tasks
                // back, each to its own old parent.
                auto *record = new UndoRedoObject(9, targetUID, QStringLiteral("super_uid"), oldParents, tasks, this,
                                                  newParents);
                // A task from the top of another project has no parent to tell its project by.
                record->setProperty("oldProjectUID", oldProjects);
                record->setProperty("newProjectUID", newProjects);
                emit undoableActionTriggered(record);
                // The projects the tasks left count again, as a drop on a project's library row does.
                const QSet<QString> left(oldProjects.cbegin(), oldProjects.cend());
                for (const QString &project : left)
                    emit itemCountInListChanged(QString(), project);
            }
            if (key.startsWith(QLatin1String("INTERNAL")))
                m_mapWidget->reloadAfterDrag();
        }
        emit itemCountInListChanged(QString(), QString());
        emit actionModelInvalidated();
    } else if (mime->hasUrls()) {
        // Left of a row's indentation the drop counts as one on no row. Each level takes 14 pixels
        // plus a margin of 5: at depth 2 the border is 33, so a drop at x = 30 loses its target
        // and one at x = 34 keeps it.
        if (point.x() <= ActionModel::getIndexDepth(target) * 14 + 5)
            target = QModelIndex();
        // Asked after the target may have been cleared, since the answer depends on it: with a row
        // its task or project decides, without one the list shown.
        if (!mayAddNear(m_mapWidget, model, target, m_loadFlag, m_lastSelectionUID))
            return;
        const QModelIndex result = model->processURLDropOnIndex(event, target, segment, key, m_loadFlag, date, duration);
        // An invalid result leaves no row to select. The map is then built again, and the list the
        // drop was meant for is counted by its own uid.
        if (result.isValid()) {
            selectResult(result);
        } else {
            m_mapWidget->reloadAfterDrag();
            emit itemCountInListChanged(QString(), key);
        }
        emit itemCountInListChanged(QString(), QString());
        emit actionModelInvalidated();
    } else if (mime->hasText()) {
        // Reached only when no format above matched. A dragged link usually carries its address as
        // text too, which is why URLs are asked for first.
        if (!mayAddNear(m_mapWidget, model, target, m_loadFlag, m_lastSelectionUID))
            return;
        const QModelIndex result = model->processTextDropOnIndex(event, target, segment, key, m_loadFlag, date, duration);
        if (result.isValid())
            selectResult(result);
        else
            m_mapWidget->reloadAfterDrag();
        emit itemCountInListChanged(QString(), QString());
        emit actionModelInvalidated();
    }
    // The branches that return early do not get here, so a drop refused for lack of write access
    // does not end the first-run state.
    emit deactivateFirstRun();
}

void AIActionDockWidget::addOutlookItemsDroppedOnProject(QDropEvent *event, QString uid, QString nextReview,
                                                         QString addContextUID)
{
    ActionModel *model = m_actionModel;
    if (!event || !event->mimeData() || !model || !hasOutlookFormats(event->mimeData()) || !m_winSupport)
        return;
    // The project dropped on is checked, not the one shown: the drop lands on an entry that may
    // belong to a different list.
    if (model->isProjectReadOnly(false, uid))
        return;
    // Outlook's selection is read once, when the loop starts, so the items stay the same while
    // tasks are added and the map is rebuilt.
    for (const XAOutlookSelectedItem &item : outlookSelection()) {
        // In the list shown each mail becomes a row and is selected, so the last one ends up
        // selected. For another project the tasks are stored without rows, and the list on screen
        // is not changed.
        if (uid == m_lastSelectionUID) {
            const QString task =
                model->appendRowAsSibling(-1, QModelIndex(), -1, item.subject, QString(), nextReview, uid, true);
            writeNoteOfNewTask(model, task, item.body);
            updateAndSelect(model->indexForUID(task, QString()), false);
        } else {
            const QString task = model->appendRowToCollection(uid, item.subject, QString(), nextReview, QString(),
                                                              QString(), QString(), QString());
            // Written by uid, as the task has no row here. For an item the model refused, the uid
            // is empty, writeNote returns at once and the loop goes on with the next mail.
            writeNote(model, task, item.body, false);
            emit itemCountForContextUIDChanged(uid);
            // The context is linked only to a task that was stored; with an empty uid there is
            // nothing to link it to.
            if (!addContextUID.isEmpty() && !task.isEmpty()) {
                model->addContextToItemUID(addContextUID, task, QString());
                emit itemCountForContextUIDChanged(addContextUID);
            }
        }
    }
}

void AIActionDockWidget::addMacOutlookItemsDroppedOnProject(QDropEvent *event, QString uid, QString nextReview,
                                                            QString addContextUID)
{
    Q_UNUSED(event)
    Q_UNUSED(uid)
    Q_UNUSED(nextReview)
    Q_UNUSED(addContextUID)
}
