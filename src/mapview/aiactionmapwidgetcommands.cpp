// The task commands of the map, the task inspector binding, the date and duration picker models,
// navigation and view filters, and the state of the bars and the ribbon.

#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "calendarbarlist.h"
#include "calendarbarobject.h"
#include "contextmodel.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "treewalk.h"
#include "uiscalefactor.h"
#include "undoredoobject.h"
#include "userprompt.h"
#include "xacalendarmodel.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"
#include "xasettingdefaults.h"
#include "xaupdatemanager.h"

#include <QItemSelectionModel>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// These texts are stored keys, not labels to translate: the current list's uid is compared with
// them, and other places test only the prefix GLOBAL or INTERNAL to tell a built-in list from a
// project of the user. A changed spelling would break both kinds of test.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kCompleted = QStringLiteral("GLOBAL COMPLETED");
const QString kDeleted = QStringLiteral("GLOBAL DELETED");
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kToday = QStringLiteral("INTERNAL REVIEW TODAY");
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");
const QString kDurationView = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
// Names under which the bridge looks up the task panel and the top bar in the scene. They must
// match the names given there, otherwise a lookup finds nothing and the writes go nowhere.
const QString kInspector = QStringLiteral("mapExtInspector");
const QString kTopBar = QStringLiteral("mapExtTopBar");
const QString kAll = QStringLiteral("ALL");

// The task assignment a task panel's context picker is writing, from just before the write until
// the next turn: the picker reports it (contextAssignmentChanged) in the same turn, and the
// contexts' counts then move by what was written instead of counting the contexts' tasks again.
std::unique_ptr<ProjectListModel::TaskChange> s_pickedAssignment;

// Starts following one task's assignment. The object has to exist before the write so that it can
// compare the state before with the state after, which is why it is made from the picker's
// announcement and not from its report.
void followPickedAssignment(const ProjectListModel *library, const QString &task)
{
    // A change already being followed is kept: a second write in the same turn must not replace
    // the state recorded before the first one.
    if (s_pickedAssignment)
        return;
    s_pickedAssignment = std::make_unique<ProjectListModel::TaskChange>(library, task);
    // No context object: the change ends even when the map goes first.
    QTimer::singleShot(0, [] { s_pickedAssignment.reset(); });
}

// Gives the cell of a field in the same row. The column is looked up by the field's name, so the
// code here does not depend on the order of the model's columns, apart from the few places that
// name a column number.
QModelIndex cellOf(const QModelIndex &index, const char *field)
{
    return index.sibling(index.row(), ActionModel::getColumnForFieldName(QLatin1String(field)));
}

// Reads the value as it is edited, not as it is displayed. The comparisons made before a write
// need this form, since the display text may be formatted.
QVariant valueOf(const QModelIndex &index, const char *field)
{
    return cellOf(index, field).data(Qt::EditRole);
}

// The uid stands in column 2. An invalid index gives an empty text, which isTaskWritable accepts,
// so a caller has to test the index itself before it relies on the uid.
QString uidOf(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), 2).data(Qt::DisplayRole).toString() : QString();
}

// A null text: the model stores NULL.
QVariant nullText()
{
    // A typed QVariant without a value: isNull() is true for it, unlike for one holding an empty
    // string. Clearing a date, a repeat rule or a parent depends on that difference.
    return QVariant(QVariant::String);
}

// Asks through the dialog bridge; only the confirm button (1) goes on.
bool confirmed(const QString &title, const QString &informativeText, const QString &confirmLabel)
{
    // The question may run an event loop of its own, in which the list or even the model can be
    // replaced. Callers therefore test m_model again after a yes and work with uids, not with rows
    // found before.
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    return dialog->execDialogForApplication(title, title, informativeText, QString(), QString(),
                                           AIActionMapWidget::tr("Cancel"), confirmLabel)
        == 1;
}

// The width of two is a minimum: 5 becomes "05", while 120 stays "120". The day list of the
// duration picker relies on this for its three-digit entries.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Both ends are included: from 0 to 55 by 5 gives twelve entries, "00" to "55". The step has to be
// greater than zero or the loop would not end; a start beyond the end gives an empty list.
QStringList numberList(int from, int to, int step)
{
    QStringList list;
    for (int value = from; value <= to; value += step)
        list << twoDigits(value);
    return list;
}
}

// ---------------------------------------------------------------------------------------------
// The write guard

bool AIActionMapWidget::isTaskWritable(const QString &uid)
{
    // Without a model nothing is writable. Callers such as _deleteItem and
    // removeContextForTypeFromItem rely on this and use m_model right after a positive answer
    // without testing it again.
    if (!m_model)
        return false;
    // An empty uid names no stored task that could be read-only, so it passes. Commands that need
    // a task reject the empty uid on their own, before they ask here.
    if (uid.isEmpty())
        return true;
    if (m_model->isTaskReadOnly(uid)) {
        qCInfo(lcMap) << "refused: task of a read-only shared project" << uid;
        return false;
    }
    return true;
}

bool AIActionMapWidget::isTaskWritable(const QModelIndex &index)
{
    return isTaskWritable(uidOf(index));
}

// ---------------------------------------------------------------------------------------------
// Inspector side bar

void AIActionMapWidget::initInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::initInspector()";
    QSettings settings;
    // The values 0 and 1 force the side bar closed or open at the start. With another value the
    // visibility last saved by inspectorStatusChanged is used, and a side bar never saved starts
    // closed.
    const int onStartup = XASettingDefaults::readInt(QStringLiteral("itemUIShowInspectorOnStartup"));
    // Set only when it changes: an unchanged setting would still rewrite the file at every start.
    const QString key = QStringLiteral("SideBarInspectorVisible");
    // The test for the key is needed besides the comparison: a missing value reads as 0, so for a
    // setting of 0 it would look as if it were stored already.
    if ((onStartup == 0 || onStartup == 1) && !(settings.contains(key) && settings.value(key).toInt() == onStartup))
        settings.setValue(key, onStartup);
    XADBHelper::syncSettings(settings);
    loadInspectorUIBackgroundStyle();
    loadInspectorUIStyle();
    // Read after the write above, so a forced value and a remembered one take the same path into
    // the scene.
    const bool visible = settings.value(QStringLiteral("SideBarInspectorVisible"), false).toBool();
    m_bridge.call(m_sceneRoot, "initSideBarRight", { visible });
}

void AIActionMapWidget::showTaskInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::showTaskInspector()";
    // A running edit is ended before the side bar changes, here and in the hide and toggle
    // commands, so that the edit is not still open while the panel beside it appears or goes.
    endEdit(true);
    m_bridge.call(m_sceneRoot, "showSideBarRight");
}

void AIActionMapWidget::hideTaskInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::hideTaskInspector()";
    endEdit(true);
    m_bridge.call(m_sceneRoot, "hideSideBarRight");
}

void AIActionMapWidget::toggleTaskInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleTaskInspector()";
    endEdit(true);
    m_bridge.call(m_sceneRoot, "toggleSideBarRight");
}

bool AIActionMapWidget::isInspectorExpanded()
{
    // Without a scene the side bar counts as collapsed, and the bridge is not asked.
    return m_sceneRoot && m_bridge.call(m_sceneRoot, "isSideBarRightVisible").toBool();
}

void AIActionMapWidget::inspectorStatusChanged(bool display)
{
    // Remembers the state the user left the side bar in. initInspector reads the same key at the
    // next start, unless the startup setting forces a state.
    QSettings settings;
    settings.setValue(QStringLiteral("SideBarInspectorVisible"), display);
    XADBHelper::syncSettings(settings);
}

int AIActionMapWidget::onStartupShowTaskInspectorStyle()
{
    return XASettingDefaults::readInt(QStringLiteral("itemUIShowInspectorOnStartup"));
}

bool AIActionMapWidget::autoshowTaskInspector()
{
    return XASettingDefaults::readInt(QStringLiteral("itemUIAutoshowInspector")) != 0;
}

bool AIActionMapWidget::autohideTaskInspector()
{
    return XASettingDefaults::readInt(QStringLiteral("itemUIAutohideInspector")) != 0;
}

bool AIActionMapWidget::featureCheckInPlacePickerEnabled()
{
    return XASettingDefaults::readInt(QStringLiteral("itemValueSelectionUIStyle")) == 1;
}

void AIActionMapWidget::loadValueSelectionStyle()
{
    // Runs at each fill of the inspector, so a changed picker setting takes effect with the next
    // task loaded. Without an inspector there is nothing to tell, and the next fill brings the
    // value.
    if (QQuickItem *inspector = m_bridge.findItem(kInspector))
        m_bridge.write(inspector, "useInPlacePickers", featureCheckInPlacePickerEnabled());
}

void AIActionMapWidget::loadInspectorValues()
{
    // Fills the task panel in a fixed order: the side bar is told to load, the inspector is looked
    // up, its picker style is set, and its values are written last. Each step that finds nothing
    // ends the method and leaves the panel as it was.
    if (!m_sceneRoot)
        return;
    // A reload of a selected row asks too: with several rows or a read-only list the side bar
    // keeps its message, and the inspector filled for an earlier selection stays hidden.
    const QModelIndex index = singleSelectedTask();
    if (!index.isValid())
        return;
    // Called before the lookup below, so that the lookup sees the inspector in the state this call
    // leaves the scene in.
    m_bridge.call(m_sceneRoot, "loadInspector");
    QQuickItem *inspector = m_bridge.findItem(kInspector);
    if (!inspector)
        return;
    loadValueSelectionStyle();
    loadValuesInNode(inspector, QString(), index, true);
}

QModelIndex AIActionMapWidget::singleSelectedTask()
{
    // The one task the inspector may show and edit. A read-only list gives none, the dashboard
    // goes by its current row, and elsewhere exactly one row has to be selected: with no row or
    // with two the result is invalid.
    if (m_readOnly || !m_selectionModel)
        return QModelIndex();
    if (m_currentProjectUID == kDashboard)
        return m_selectionModel->currentIndex();
    const QModelIndexList rows = m_selectionModel->selectedRows(0);
    return rows.size() == 1 ? rows.first() : QModelIndex();
}

QModelIndex AIActionMapWidget::inspectorTask()
{
    // Keeps an inspector edit from landing on another task. If the panel was filled for task A and
    // the selection has moved to B by the time a field reports its value, the uids differ and the
    // edit is refused instead of being written to B.
    const QModelIndex index = singleSelectedTask();
    // Without a scene nothing was filled: the selected task is the one edited.
    if (!index.isValid() || (!m_inspectorUID.isEmpty() && uidOf(index) != m_inspectorUID)) {
        qCInfo(lcMap) << "refused: the inspector's task is no longer the only selected one";
        return QModelIndex();
    }
    return index;
}

void AIActionMapWidget::loadInspectorUIStyle()
{
    // While the startup preparation runs the scene is left alone, so a call made then, from
    // initInspector for instance, has no effect and the style needs a later call.
    if (m_startupPrepIsRunning)
        return;
    // The setting combines colour and background. The values 1, 3 and 4 are light, 2 and 5 are
    // dark, and any other value follows the filter bar, where style 1 means dark.
    // loadInspectorUIBackgroundStyle takes the background from the same number.
    const int style = XASettingDefaults::readInt(QStringLiteral("itemInspectorUIStyle"));
    bool dark;
    switch (style) {
    case 1:
    case 3:
    case 4:
        dark = false;
        break;
    case 2:
    case 5:
        dark = true;
        break;
    default:
        dark = m_filterBarUIStyle == 1;
        break;
    }
    // The root gets the value as well as the inspector, so it is there even when no inspector
    // exists at the moment; the second write then reports false and leaves only a debug line.
    m_bridge.write(m_sceneRoot, "inspectorDarkUIStyle", dark);
    if (!m_bridge.writeNamed(kInspector, "inspectorDarkUIStyle", dark))
        qCDebug(lcMap) << "no task inspector to style";
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle()
{
    // The tiny screen comes first and overrides the setting. Otherwise style 3 gives background 2,
    // styles 4 and 5 give 1, styles 1 and 2 give 0, and any other style keeps the value held in
    // the member. Style 5, for example, is dark with background 1.
    const int style = XASettingDefaults::readInt(QStringLiteral("itemInspectorUIStyle"));
    int background;
    if (m_runsOnTinyScreen)
        background = 1;
    else if (style == 3)
        background = 2;
    else if (style == 4 || style == 5)
        background = 1;
    else if (style == 1 || style == 2)
        background = 0;
    else
        background = m_inspectorUIBackgroundStyle;
    m_bridge.write(m_sceneRoot, "inspectorSolidBackgroundColor_", background);
}

int AIActionMapWidget::inspectorUiStyle()
{
    return m_inspectorUIStyle;
}

int AIActionMapWidget::inspectorUiBackgroundStyle()
{
    return m_inspectorUIBackgroundStyle;
}

// ---------------------------------------------------------------------------------------------
// Fields of the current task

void AIActionMapWidget::dataChangedByIndex(QModelIndex index, QString itemType, QString field, QString newValue)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dataChangedByIndex" << index << itemType << field;
    if (!index.isValid() || !m_model)
        return;
    // A note still waiting is written before anything else changes the task. It belongs to the row
    // as it is now, and the steps below may store an occurrence under a new uid.
    saveCachedUpdate();
    if (!makeEditable(index))
        return;
    // An empty type is a task row and "I" is a section header; any other type changes nothing. For
    // a task the field name picks the column, while for a header the text is taken as the
    // project's new title whatever the field is.
    if (itemType.isEmpty()) {
        if (m_readOnly)
            return;
        // A project changes only by a move, which carries the subtasks and checks the target.
        const int column = ActionModel::getColumnForFieldName(field);
        if (column < 0 || field == QLatin1String("aiprojects_uid"))
            return;
        const QModelIndex cell = index.sibling(index.row(), column);
        // An unchanged text is not written, so leaving a field without typing causes no write and
        // none of the refreshing that follows one.
        if (cell.data(Qt::EditRole).toString() != newValue)
            m_model->setData(cell, newValue, Qt::EditRole);
    } else if (itemType == QLatin1String("I")) {
        // A section header stands for its project; its uid is the header's key.
        const QString project = index.sibling(index.row(), 3).data(Qt::DisplayRole).toString();
        // Headers of built-in lists have no project behind them that could be renamed, and neither
        // has an empty key.
        if (project.isEmpty() || project.startsWith(QLatin1String("INTERNAL"))
            || project.startsWith(QLatin1String("GLOBAL")))
            return;
        if (m_model->isProjectReadOnly(false, project))
            return;
        m_model->setProjectTitleForProjectUID(newValue, project, true);
        emit projectInvalidated(project);
    }
}

QString AIActionMapWidget::commitTitle(QModelIndex index, QString uid, QString itemType, QString title)
{
    // An editor may outlive its row's index, for instance when the list was read again while it
    // was open. The task is then found by its uid; a header has no such second way.
    if (!index.isValid() && itemType.isEmpty() && !uid.isEmpty() && m_model)
        index = m_model->indexForUID(uid, QString());
    // The write can move or remove the row. A persistent index follows it, so the title read back
    // below is that of the same task; if the row is gone, the typed title is returned.
    const QPersistentModelIndex task(index);
    dataChangedByIndex(index, itemType, QStringLiteral("name"), title);
    // A title the database or a read-only list refused leaves the stored one: the row shows that,
    // not what was typed.
    if (!itemType.isEmpty() || !task.isValid())
        return title;
    return task.sibling(task.row(), ActionModel::getColumnForFieldName(QStringLiteral("name"))).data(Qt::EditRole).toString();
}

void AIActionMapWidget::dateChanged(QString field, QString sqldts, bool updateProject)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dateChanged" << field << sqldts << updateProject;
    // While the map is being built its controls take their first values and report them as
    // changes. Those are no edits and must not be stored.
    if (m_building || !m_model)
        return;
    saveCachedUpdate();
    // The same signal serves two panels: with updateProject the date belongs to the project shown,
    // otherwise to the inspector's task. The project branch returns in every case and never
    // reaches the task code.
    if (updateProject) {
        const QString project = m_currentProjectUID;
        if (m_model->isProjectReadOnly(false, project))
            return;
        // The pickers hand over local time with its offset; projects are stored in UTC like tasks.
        const QDateTime local = sqldts.isEmpty() ? QDateTime() : XAHelper::sqlStringToDateTime(sqldts);
        const QString stored = XAHelper::toStoredDateTimeText(local);
        if (field == QLatin1String("review_dt"))
            m_model->setProjectReviewDTSForProjectUID(project, stored);
        else if (field == QLatin1String("start_dt"))
            m_model->setProjectStartDTSForProjectUID(project, stored);
        else if (field == QLatin1String("end_dt"))
            m_model->setProjectEndDTSForProjectUID(project, stored);
        else
            return;
        reloadValuesForProjectSettingsInspector();
        return;
    }
    // The task is taken from the inspector's guard and not from the current row, so a late report
    // of a date picker cannot change a task selected since.
    QModelIndex index = inspectorTask();
    const int column = ActionModel::getColumnForFieldName(field);
    if (!index.isValid() || column < 0 || !makeEditable(index))
        return;
    const QModelIndex cell = index.sibling(index.row(), column);
    // Compares texts and stops when nothing changes. This also ends the call early, without reload
    // or signal, when the calendar pickers have already written the same value by uid.
    if (cell.data(Qt::EditRole).toString() == sqldts)
        return;
    const QDateTime date = sqldts.isEmpty() ? QDateTime() : XAHelper::sqlStringToDateTime(sqldts);
    // An empty text and one that cannot be read as a date both end as NULL. There is no third
    // result: the cell gets a valid date or none.
    m_model->setData(cell, date.isValid() ? QVariant(date) : nullText(), Qt::EditRole);
    reloadNode(index);
    emit itemDateChanged();
}

void AIActionMapWidget::repeatStringChanged(QString repeatString)
{
    if (m_building || !m_model)
        return;
    // The repeat rule decides whether a row is a template: completing and deleting ask a different
    // question when this field is not empty. An empty rule is therefore stored as NULL, which
    // turns the task back into a plain one.
    const QModelIndex index = inspectorTask();
    if (!index.isValid() || !makeEditable(index))
        return;
    const QModelIndex cell = cellOf(index, "repeat");
    if (cell.data(Qt::EditRole).toString() == repeatString)
        return;
    m_model->setData(cell, repeatString.isEmpty() ? nullText() : QVariant(repeatString), Qt::EditRole);
    reloadNode(index);
}

void AIActionMapWidget::selectionSetFieldToValue(QString field, QVariant value)
{
    // The common way for the inspector's number fields. A field name without a column is refused
    // before the task is looked up. Unlike the date fields, the value is written without comparing
    // it with the stored one.
    const int column = ActionModel::getColumnForFieldName(field);
    if (!m_model || column < 0)
        return;
    QModelIndex index = inspectorTask();
    if (!index.isValid() || !makeEditable(index))
        return;
    m_model->setData(index.sibling(index.row(), column), value, Qt::EditRole);
    update(index);
}

void AIActionMapWidget::selectedItemAIDChanged(int aid)
{
    // The number arrives as aid but is stored in the column task_type; a search for the one name
    // will not find the other.
    selectionSetFieldToValue(QStringLiteral("task_type"), aid);
}

void AIActionMapWidget::selectedItemDurationChanged(int minutes)
{
    selectionSetFieldToValue(QStringLiteral("duration"), minutes);
}

void AIActionMapWidget::selectedItemPriorityChanged(int priority)
{
    selectionSetFieldToValue(QStringLiteral("priority"), priority);
}

void AIActionMapWidget::selectedItemProgressChanged(int progress)
{
    selectionSetFieldToValue(QStringLiteral("progresspercent"), progress);
}

void AIActionMapWidget::selectedItemProtectionLevelChanged(int level)
{
    selectionSetFieldToValue(QStringLiteral("protectionlevel"), level);
}

void AIActionMapWidget::setFlaggedForItem(QModelIndex updateIndex, bool flagged)
{
    if (m_readOnly || !updateIndex.isValid() || !m_model || !makeEditable(updateIndex))
        return;
    const QModelIndex cell = cellOf(updateIndex, "flagged");
    // Only the lowest bit is the flag, and the other bits are kept: a stored 6 becomes 7 when
    // flagged and 6 again when the flag is taken off.
    const int value = cell.data(Qt::DisplayRole).toInt();
    m_model->setData(cell, flagged ? (value | 1) : (value & ~1), Qt::EditRole);
}

bool AIActionMapWidget::addProgress(QString uid, int percent, QString results)
{
    qCDebug(lcMap) << "bool AIActionMapWidget::addProgress(QString uid, int percent, QString results)" << uid << percent;
    if (m_readOnly || !m_model || !isTaskWritable(uid))
        return false;
    // The entry is signed with the address in the settings, which is an empty text when none was
    // entered.
    const QString author = QSettings().value(QStringLiteral("prefPrivateCloudEmail")).toString();
    if (!m_model->addProgressEntryForUID(uid, author, results, QString(), percent))
        return false;
    m_model->reloadItemWithUID(uid);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Cached notes and note windows

void AIActionMapWidget::cachedCommentChangedByIndex(QModelIndex index, QString newValue)
{
    // Typing only fills the cache; saveCachedUpdate writes it later. makeEditable runs at this
    // point already, so that the remembered cell belongs to the task the note will be stored in.
    if (m_building || !index.isValid() || m_readOnly || !makeEditable(index))
        return;
    const QModelIndex cell = cellOf(index, "comment");
    if (cell.data(Qt::EditRole).toString() == newValue)
        return;
    // There is one place for a waiting task note. A note for another task replaces it, so
    // saveCachedUpdate has to run before the editing moves on.
    m_cachedCommentIndex = cell;
    m_cachedComment = newValue;
    m_cachedCommentPending = true;
}

void AIActionMapWidget::saveCachedUpdate()
{
    // Writes the waiting notes: first the one of a task, then the one of a project or context.
    // Commands that change or clear a task call this first. While the map is being built the notes
    // stay in the cache.
    if ((!m_cachedCommentPending && !m_cachedCollectionCommentPending) || m_building || !m_model)
        return;
    if (m_cachedCommentPending && m_cachedCommentIndex.isValid()) {
        const QModelIndex cell = m_cachedCommentIndex;
        // The model is taken from the cell and not from m_model, since the index can only be used
        // with the model that made it. The cast is needed because an index hands out its model as
        // const.
        auto *model = const_cast<QAbstractItemModel *>(cell.model());
        if (cell.data(Qt::EditRole).toString() != m_cachedComment) {
            // Cleared first: the write refreshes the node, which saves pending notes again.
            m_cachedCommentPending = false;
            // The task may have become read-only since the note was typed, so it is asked again.
            // The column delegatedto is set to 1 only once the text is stored, as the clearing of
            // a comment does too.
            if (isTaskWritable(uidOf(cell)) && model->setData(cell, m_cachedComment, Qt::EditRole))
                model->setData(cellOf(cell, "delegatedto"), QStringLiteral("1"), Qt::EditRole);
        }
    }
    // Projects and contexts share one cached note, and the flag tells which of the two the uid
    // means. Only a project is asked whether it is read-only; a note for a read-only one is
    // dropped, since the flag is already cleared.
    if (m_cachedCollectionCommentPending) {
        m_cachedCollectionCommentPending = false;
        const QString uid = m_cachedCollectionCommentUID;
        if (m_cachedCollectionCommentIsContext)
            m_model->setContextCommentForContextUID(uid, m_cachedCollectionComment);
        else if (!m_model->isProjectReadOnly(false, uid))
            m_model->setProjectCommentForProjectUID(uid, m_cachedCollectionComment);
    }
}

void AIActionMapWidget::clearCommentForItem(QString uid)
{
    // The work starts a millisecond later, once the scene's handler that asked for it has
    // returned, because it closes pickers and opens a dialog. A second request before that
    // replaces the uid.
    m_pendingClearCommentUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForItem);
}

void AIActionMapWidget::_clearCommentForItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_clearCommentForItem()";
    const QString uid = m_pendingClearCommentUID;
    closeAllPickers(nullptr, false);
    if (uid.isEmpty() || !m_model)
        return;
    QModelIndex index = m_model->indexForUID(uid, QString());
    // With no row or several rows selected, the task is selected first, so the question and the
    // panel speak of the same task.
    if (selectionCount() != 1 && index.isValid())
        changeSelectionByIndex(QString(), index, 0);
    // Nobody is asked to confirm a clear that would be refused.
    if (!isTaskWritable(uid))
        return;
    // The index is handed over so that it can be kept up while the dialog is open. It may be
    // invalid afterwards, which is why it is tested together with the answer.
    const int answer = execDialogKeepingIndex(
        index, tr("Clear comment"),
        tr("Do you really want to clear the comment field for this task? This action cannot be undone."), tr("Cancel"),
        tr("Clear comment"));
    if (answer != 1 || !index.isValid())
        return;
    // A waiting note has to be stored before the clearing. Left in the cache it would be written
    // later and bring the text back.
    saveCachedUpdate();
    if (!makeEditable(index))
        return;
    if (m_model->setData(cellOf(index, "comment"), QString(), Qt::EditRole))
        m_model->setData(cellOf(index, "delegatedto"), QStringLiteral("1"), Qt::EditRole);
}

void AIActionMapWidget::showCommentInspectorForItem(QString uid)
{
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    // The selection changes at once, but the request goes out a millisecond later, so that the
    // window opened for the note meets the new selection.
    if (selectionCount() != 1 && m_model)
        changeSelectionByIndex(QString(), m_model->indexForUID(uid, QString()), 0);
    m_pendingCommentInspectorUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showCommentInspectorForItem);
}

void AIActionMapWidget::_showCommentInspectorForItem()
{
    emit showCommentInspectorRequested(m_pendingCommentInspectorUID);
}

void AIActionMapWidget::showCommentInspectorForProject(QString uid)
{
    closeAllPickers(nullptr, false);
    if (!uid.isEmpty())
        emit showCommentInspectorForProjectRequested(uid);
}

void AIActionMapWidget::showCommentInspectorForContext(QString uid)
{
    closeAllPickers(nullptr, false);
    if (!uid.isEmpty())
        emit showCommentInspectorForContextRequested(uid);
}

// ---------------------------------------------------------------------------------------------
// Context pills and the pickers' models

void AIActionMapWidget::removeContextForTypeFromItem(QString pillUID, QString pillType, QString itemUID)
{
    // This test also rules out a missing model, which the lines below use without asking.
    if (!isTaskWritable(itemUID))
        return;
    // Lives until the end of the method and so encloses both the removal and the signal about it;
    // the library can then adjust its counts by the difference. It must be made before the
    // removal.
    const ProjectListModel::TaskChange change(m_projectModel, itemUID);
    m_model->removeContextFromTaskUID(pillUID, itemUID, pillType);
    // A row without an item takes its pills when it is made.
    if (QQuickItem *node = existingItem(nodePosition(itemUID))) {
        // The node's pills are rebuilt and their number is handed to it. The empty place of the
        // removed pill would otherwise still be counted.
        const int count = reloadContextsForNode(node, itemUID, QStringLiteral("contextPillRect"), kAll, true, false);
        m_bridge.write(node, "contextPillCount", count);
    }
    reloadInspectorPills(itemUID);
    emit itemCountForContextUIDChanged(pillUID);
}

void AIActionMapWidget::reloadInspectorPills(const QString &itemUID)
{
    QQuickItem *inspector = m_bridge.findItem(kInspector);
    // The inspector is refreshed only when it shows this very task; another task's pills are left
    // alone. initUIFromValues comes last, as it works with the counts written just before.
    if (inspector && !itemUID.isEmpty() && m_bridge.read(inspector, "itemUID").toString() == itemUID) {
        fillInspectorPillRows(inspector, itemUID);
        m_bridge.call(inspector, "initUIFromValues");
    }
}

void AIActionMapWidget::fillInspectorPillRows(QQuickItem *inspector, const QString &itemUID)
{
    // One entry for each row of pills: the item that holds them, the role whose contexts it shows,
    // and the property that takes their number. The first entry has an empty role and stands for
    // the plain contexts. A further role needs an entry here and the matching item and property in
    // the scene.
    const struct
    {
        const char *row, *role, *count;
    } rows[] = {
        { "extInspectorContextPillRect", "", "contextPillCount" },
        { "extInspectorRACI_R_PillRect", "R", "raci_R_PillCount" },
        { "extInspectorRACI_A_PillRect", "A", "raci_A_PillCount" },
        { "extInspectorRACI_C_PillRect", "C", "raci_C_PillCount" },
        { "extInspectorRACI_I_PillRect", "I", "raci_I_PillCount" },
    };
    for (const auto &pills : rows) {
        const int count = reloadContextsForNode(inspector, itemUID, QLatin1String(pills.row), QLatin1String(pills.role),
                                                true, true);
        m_bridge.write(inspector, pills.count, count);
    }
}

void AIActionMapWidget::contextAssignmentChanged(QString uid)
{
    // The task the picker edited: the one the task panel shows, whose pills show the change.
    const QString task = m_bridge.readNamed(kInspector, "itemUID").toString();
    // The map's row is read again first, then the panel's pills, and the signal for the counts
    // comes last, still in the turn in which followPickedAssignment keeps its record. A task
    // without a row here skips only the first step.
    const QModelIndex index = m_model && !task.isEmpty() ? m_model->indexForUID(task, QString()) : QModelIndex();
    if (index.isValid())
        m_model->reloadIndex(index);
    reloadInspectorPills(task);
    emit itemCountForContextUIDChanged(uid);
}

void AIActionMapWidget::contextAssignmentForCurrentProjectChanged(QString contextType)
{
    Q_UNUSED(contextType)
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::projectAssignmentChanged(QString uid)
{
    emit itemCountInListChanged(QString(), uid);
}

namespace {
// A picker gets a model of its own; the one it had before goes once QML has let go of it.
void handPickerModel(MapSceneBridge &bridge, QObject *picker, const char *property, QObject *model)
{
    // The old model is read before the property is overwritten, since afterwards nothing would
    // lead to it any more.
    const QVariant previous = bridge.read(picker, property);
    bridge.write(picker, property, QVariant::fromValue(model));
    QObject *old = previous.value<QObject *>();
    // Only a model parented to this picker was made for it and may be deleted. One that belongs to
    // somebody else is merely replaced. deleteLater leaves the scene's bindings time to move to
    // the new model.
    if (old && old != model && old->parent() == picker)
        old->deleteLater();
}
}

void AIActionMapWidget::resetContextModelForSelector(QString selector, QString contextType, QString filter,
                                                     bool displayForTask)
{
    QObject *picker = m_bridge.find(selector);
    if (!picker)
        return;
    // A task's pickers sit in the task panel: they edit the task it shows, whatever the list's
    // current row is meanwhile (none, after a reload).
    const QString uid = displayForTask ? m_bridge.readNamed(kInspector, "itemUID").toString() : m_currentProjectUID;
    // Only the project's assignments are locked here. The project needs both a model and
    // permission to change, so without a model the list is shown but cannot be toggled.
    const bool readOnly = !displayForTask && (!m_model || !shownProjectWritable());
    const int projectFlag = displayForTask ? 0 : 1;
    // The list the picker shows already: read again in place, so its rows stay.
    auto *shown = qobject_cast<ContextModel *>(m_bridge.read(picker, "contextModel").value<QObject *>());
    // The model is reused only when the task or project, the context type, the flag and the search
    // text all agree. Each further letter typed into the picker's filter changes the search text
    // and so leads to a new model.
    if (shown && shown->QObject::parent() == picker && shown->selectedItemUID() == uid && shown->contextType() == contextType
        && shown->projectFlag() == projectFlag && shown->searchString() == filter) {
        shown->setReadOnly(readOnly);
        if (m_model)
            shown->setPrivateCloudSyncController(m_model->privateCloudSyncController());
        shown->reload();
        return;
    }
    // The picker is the parent: the model goes with it, and handPickerModel recognises it as the
    // picker's own when the next one arrives.
    auto *model = new ContextModel(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName())), uid,
                                   contextType, picker, projectFlag, filter);
    model->setIsDarkCheckBoxStyle(true);
    if (displayForTask) {
        connect(model, &ContextModel::taskAssignmentAboutToChange, this,
                [this](const QString &task) { followPickedAssignment(m_projectModel, task); });
    }
    // A project the user may not edit is listed with its assignments and toggles none.
    model->setReadOnly(readOnly);
    if (m_model)
        model->setPrivateCloudSyncController(m_model->privateCloudSyncController());
    handPickerModel(m_bridge, picker, "contextModel", model);
    // Asked for last, when the controller and the read-only state are set and the picker already
    // has the model.
    model->setNeedsRefresh();
}

void AIActionMapWidget::resetProjectModelForSelector(QString selector, QString filter)
{
    QObject *picker = m_bridge.find(selector);
    if (!picker)
        return;
    // Made anew at each call, without the reuse the context picker has. The picker is again the
    // parent, so handPickerModel removes the one before.
    auto *model = new ProjectListModel(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName())),
                                       m_currentProjectUID, filter, 0, 0, ProjectListModel::ProjectPickerModel, picker);
    model->setSyncController(m_syncController.data());
    handPickerModel(m_bridge, picker, "projectModel", model);
}

// ---------------------------------------------------------------------------------------------
// Top bar totals, action bar checks, the prepared context menu

void AIActionMapWidget::setDuration(QString duration)
{
    // Kept in a member as well, because initTopBar writes the value again whenever the bar is
    // filled for another list.
    m_projectDuration = duration;
    m_bridge.writeNamed(kTopBar, "projectDuration", duration.isEmpty() ? QString() : tr("Duration: ") + duration);
}

void AIActionMapWidget::setProgress(int progresspercent)
{
    // Remembered like the duration. Zero or less shows no text at all, while 40 shows "Progress:
    // 40 %".
    m_projectProgress = progresspercent;
    m_bridge.writeNamed(kTopBar, "projectProgress",
                        progresspercent > 0 ? tr("Progress: ") + QString::number(progresspercent) + QStringLiteral(" %")
                                            : QString());
}

void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    if (actionBarCarries(button))
        m_bridge.writeNamed(objectNameForActionBarButton(button), "checked", checked);
}

// Only these two buttons are items of the bar. A name nothing carries is never found, so it is
// never remembered either: each write would walk the whole scene, at every open of a list.
bool AIActionMapWidget::actionBarCarries(AIActionBarButton button)
{
    return button == AIActionBarButtonAuthorize || button == AIActionBarButtonUIStylePicker;
}

QString AIActionMapWidget::objectNameForActionBarButton(int button)
{
    static const char *const names[] = {
        "addButton", "quickAddButton", "deleteButton", "showCompletedToggleButton", "authorizeButton",
        "uiStylePickerButton",
    };
    // The position in the array is the button's number, so the order must follow the enumeration:
    // 4 gives "authorizeButton". Numbers outside 0 to 5 give an empty name. A new button needs its
    // name and a higher limit.
    return button >= 0 && button < 6 ? QLatin1String(names[button]) : QString();
}

// The menus are widgets, outside the scale the interface draws itself at: their text (and that of
// their submenus) is scaled to match.
void AIActionMapWidget::scaleContextMenu(QMenu *menu)
{
    const double scale = uiScaleFactor();
    // The property marks a menu that is scaled already. The font is calculated from the current
    // one, so at a scale of 1.5 a menu shown twice would go from 12 pixels to 18 and then to 27.
    if (!menu || scale == 1.0 || menu->property("plumdeckScaled").toBool())
        return;
    // A font has its size either in pixels or in points, and pixelSize() is -1 for the latter. The
    // branch keeps the unit the font came with.
    QFont font = menu->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    menu->setAttribute(Qt::WA_WindowPropagation);
    menu->setFont(font);
    menu->setProperty("plumdeckScaled", true);
}

void AIActionMapWidget::_showContextMenu()
{
    // The menu may have been deleted between the request and this deferred call; the guarded
    // pointer is then null and nothing is shown.
    QPointer<QMenu> menu = m_contextMenu;
    if (!menu)
        return;
    QPoint global = m_contextMenuPosition;
    // The place is chosen in three steps: the remembered position as it is without a window, the
    // same position mapped to the screen with one, and the pointer's position when it lies inside
    // the window.
    if (QWindow *window = m_sceneRoot ? m_sceneRoot->window() : nullptr) {
        global = window->mapToGlobal(m_contextMenuPosition);
        // A menu opened by a press opens where the pointer is.
        const QPoint pointer = QCursor::pos();
        if (window->geometry().contains(pointer))
            global = pointer;
    }
    scaleContextMenu(menu);
    // The menu's actions may replace or delete it while it runs: not touched afterwards.
    menu->exec(global);
}

void AIActionMapWidget::_showLibraryContextMenu()
{
    _showContextMenu();
}

// ---------------------------------------------------------------------------------------------
// Task commands

QStringList AIActionMapWidget::_completeItemAtIndex(QModelIndex itemindex, bool autoCompleteSubs,
                                                    const QStringList &storedOccurrence)
{
    // Completes the row and, if asked, everything below it, with one undo record for each task
    // stored. The contexts of the tasks completed are returned for the caller to count again in
    // one go; a context used by several tasks appears several times.
    QStringList contexts;
    const QDateTime now = QDateTime::currentDateTime();
    const QString first = uidOf(itemindex);
    const auto rowsBelow = [this](const QModelIndex &row) { return TreeWalk::rowsOf(*m_model, row); };
    // The walk starts in column 0 of the row. The function called for each row answers whether its
    // subtasks are visited, so a refused write or autoCompleteSubs being false ends that branch.
    TreeWalk::from(itemindex.sibling(itemindex.row(), 0), rowsBelow, [&](const QModelIndex &row) {
        const QString uid = uidOf(row);
        // A task whose completion was not stored offers no undo, and its subtasks stay as they are.
        if (!m_model->setData(cellOf(row, "completed_dt"), now, Qt::EditRole))
            return false;
        contexts += m_model->getContextUIDListForItemUID(uid, kAll);
        auto *record = new UndoRedoObject(5, uid, QStringLiteral("completed_dt"), QString(), now, this);
        if (uid == first && storedOccurrence.size() == 2) {
            // As for an occurrence completed from its repeating task's row: the undo takes it away.
            record->setProperty("repeatTemplateUID", storedOccurrence.at(0));
            record->setProperty("repeatOccurrence", storedOccurrence.at(1));
        }
        // Sent from inside the walk, so a parent's record goes out before those of its subtasks.
        emit undoableActionTriggered(record);
        return autoCompleteSubs;
    });
    return contexts;
}

QStringList AIActionMapWidget::completeOccurrence(const QString &templateUID, const QString &occurrence)
{
    const QString now = XAHelper::currentStoredDateTimeText();
    // Asked before the transaction below is opened, which would count itself. Inside a caller's
    // transaction the failure is left for that caller to report.
    const bool outermost = DBTransaction::depth(m_model->database()) == 0;
    QString instance;
    bool stored;
    {
        // Stored completed, or not at all: an open copy would stand for the occurrence as still to do.
        DBTransaction transaction(m_model->database());
        instance = m_model->storeRepeatInstance(templateUID, occurrence);
        // Each step runs only if the one before succeeded, and the commit is the last of them. A
        // failed completion therefore leaves no stored copy behind.
        stored = !instance.isEmpty() && m_model->completeItem(instance, now) && transaction.commit();
    }
    if (!stored) {
        // The writes inside the transaction leave the telling to it (a read-only task is no refusal).
        if (outermost && !m_model->isTaskReadOnly(templateUID))
            ActionModel::tellWriteFailed();
        // An empty list means that no context needs a new count; it does not tell the caller why.
        return {};
    }
    auto *record = new UndoRedoObject(5, instance, QStringLiteral("completed_dt"), QString(), now, this);
    // Its undo takes the stored occurrence away again, and its redo stores it once more.
    record->setProperty("repeatTemplateUID", templateUID);
    record->setProperty("repeatOccurrence", occurrence);
    emit undoableActionTriggered(record);
    emit itemListNeedsReload();
    return m_model->getContextUIDListForItemUID(instance, kAll);
}

bool AIActionMapWidget::makeEditable(const QModelIndex &index, QStringList *storedOccurrence)
{
    // Uid and occurrence are read before the row is made editable, because storing the occurrence
    // gives the row another uid.
    const QString shownUID = uidOf(index);
    // A row with no repeat_super_uid but with a repeat_dt is a computed occurrence. If it shows
    // the uid T and is stored as N, the list receives T and the occurrence; for a row that keeps
    // its uid the list is empty. The later undo records use it to take the stored copy away again.
    const QString shownOccurrence = valueOf(index, "repeat_super_uid").toString().isEmpty()
        ? valueOf(index, "repeat_dt").toString()
        : QString();
    if (!makeEditable(index))
        return false;
    *storedOccurrence = !shownOccurrence.isEmpty() && uidOf(index) != shownUID
        ? QStringList { shownUID, shownOccurrence }
        : QStringList();
    return true;
}

void AIActionMapWidget::completeItemAtIndex(QModelIndex itemindex, bool autoCompleteSubs)
{
    qCDebug(lcMap) << "void AIActionMapWidget::completeItemAtIndex" << itemindex << autoCompleteSubs;
    if (!itemindex.isValid() || m_readOnly || !m_model)
        return;
    // A shown occurrence of a repeating task is stored as a task of its own before it is completed.
    QStringList storedOccurrence;
    if (!makeEditable(itemindex, &storedOccurrence))
        return;
    QStringList contexts;
    // A filled repeat field marks a template, whose completion means more than one task. Every
    // other row, an occurrence just stored included, is completed without a question.
    if (!valueOf(itemindex, "repeat").toString().isEmpty()) {
        const QString uid = uidOf(itemindex);
        // With an open occurrence the user chooses between it and the whole series. Without one
        // only the series is left, and the question has two buttons instead of three.
        const QString occurrence = m_model->currentOpenOccurrenceForUID(uid);
        if (occurrence.isEmpty()) {
            const int answer = execDialogKeepingIndex(
                itemindex, tr("You are completing a template"),
                tr("This is a repeat template. By completing this entry all occurences will be marked as completed."),
                tr("Cancel"), tr("Complete"));
            if (answer == 1 && itemindex.isValid())
                contexts = _completeItemAtIndex(itemindex, autoCompleteSubs);
        } else {
            // The row of a repeating task stands for its open occurrence, as it does in a review list.
            const QDateTime when = XAHelper::sqlStringToDateTime(occurrence).toLocalTime();
            // The language chosen in the settings, as every other date of the lists.
            const QLocale locale;
            const int answer = execDialogKeepingIndex(
                itemindex, tr("You are completing a template"),
                tr("This is a repeat template. Complete its occurrence of %1, or the template and with it all "
                   "occurrences?")
                    .arg(locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                         + XAHelper::shortTimeText(when.time(), locale)),
                tr("Cancel"), tr("Complete Occurrence"), tr("Complete All"));
            // The occurrence is completed by uid and text, so it needs no valid row after the
            // dialog. Completing the template goes through the row and therefore tests the index
            // again. Cancel leaves the list of contexts empty.
            if (answer == UserPrompt::ConfirmButton)
                contexts = completeOccurrence(uid, occurrence);
            else if (answer == UserPrompt::InfoButton && itemindex.isValid())
                contexts = _completeItemAtIndex(itemindex, autoCompleteSubs);
        }
    } else {
        contexts = _completeItemAtIndex(itemindex, autoCompleteSubs, storedOccurrence);
    }
    // One recount for all contexts together, after the writes. After a cancelled question the list
    // is empty.
    reloadContextCountForContextUIDList(contexts);
}

void AIActionMapWidget::uncompleteItemAtIndex(QModelIndex itemindex)
{
    if (!itemindex.isValid() || m_readOnly || !m_model || !makeEditable(itemindex))
        return;
    const QVariant completed = valueOf(itemindex, "completed_dt");
    // A completion has a time as well as a date, so its text is longer than the ten characters of
    // yyyy-MM-dd. A shorter text counts as not completed, here and in _toggleCompletedForIndex.
    if (completed.isNull() || completed.toString().size() <= 10)
        return;
    const QString uid = uidOf(itemindex);
    if (!m_model->setData(cellOf(itemindex, "completed_dt"), nullText(), Qt::EditRole))
        return;
    emit undoableActionTriggered(
        new UndoRedoObject(5, uid, QStringLiteral("completed_dt"), completed.toString(), QString(), this));
    // The reload waits a millisecond, since the item that was clicked may still be handling the
    // event that led here.
    m_pendingCompletionIndex = itemindex;
    QTimer::singleShot(1, this, [this]() { reloadNode(QModelIndex(m_pendingCompletionIndex)); });
}

void AIActionMapWidget::toggleCompletedForIndex(QModelIndex itemindex)
{
    // Row and uid are both kept: the row is exact, even for one of several occurrences with the
    // same uid, and the uid is what remains when the row is lost.
    m_pendingCompletionIndex = itemindex;
    m_pendingCompletionUID = uidOf(itemindex);
    QTimer::singleShot(1, this, &AIActionMapWidget::_toggleCompletedForIndex);
}

void AIActionMapWidget::_toggleCompletedForIndex()
{
    QModelIndex index = m_pendingCompletionIndex;
    // A reload asked for earlier may have read the list again meanwhile, into a new model or the
    // same one: the row clicked is then found again by its task.
    if ((!index.isValid() || index.model() != m_model) && m_model && !m_pendingCompletionUID.isEmpty())
        index = m_model->indexForUID(m_pendingCompletionUID, QString());
    if (m_readOnly || !m_model || !index.isValid() || !makeEditable(index))
        return;
    const QVariant completed = valueOf(index, "completed_dt");
    const QString uid = uidOf(index);
    // Made before the first write and kept through all the branches, so that the library's counts
    // follow whichever of them changes the task.
    const ProjectListModel::TaskChange change(m_projectModel, uid);
    const bool open = completed.isNull() || completed.toString().size() <= 10;
    // A repeating task's stored occurrences are its subtasks: its own question comes instead.
    const bool repeating = !valueOf(index, "repeat").toString().isEmpty();
    const auto reloadNodeSoon = [this](const QModelIndex &row) {
        m_pendingCompletionIndex = row;
        QTimer::singleShot(1, this, [this]() { reloadNode(QModelIndex(m_pendingCompletionIndex)); });
    };
    // Starts as true because the subtasks are not looked up for a completed or a repeating task:
    // the && below stops before the call, and read must then not count as a failure.
    bool read = true;
    const bool withOpenSubtasks = open && !repeating && m_model->hasOpenSubtasks(uid, &read);
    // Unread subtasks are no missing ones: the task is not completed past the question.
    if (!read) {
        qCWarning(lcMap) << "task not completed: its open subtasks could not be read";
        ActionModel::tellSubtasksNotRead();
        reloadNodeSoon(index);
        return;
    }
    if (withOpenSubtasks) {
        const int answer = execDialogKeepingIndex(
            index, tr("Open subtasks found"),
            tr("There are still open subtasks for the task you want to complete.\n\nClick 'Auto-Complete' to "
               "automatically mark all open subtasks as completed. This action cannot be undone."),
            tr("Cancel"), tr("Auto-Complete"));
        if (answer == 1 && m_model) {
            bool listed = false;
            // Read after the question, so subtasks added or completed while it was open are taken
            // as they are now. The task itself is put at the end, behind its subtasks.
            const QStringList done = m_model->getSubtasksUIDListForTaskUID(uid, QString(), &listed) << uid;
            if (!listed) {
                qCWarning(lcMap) << "task not completed: its open subtasks could not be read";
                ActionModel::tellSubtasksNotRead();
                // The box on the map may already show the click. Reading the row again puts it
                // back to what is stored, here and after a refusal or a cancel.
                reloadNodeSoon(index);
            } else if (completeTogether(done)) {
                QStringList contexts;
                // No undo records are made for this group, in line with what the question has just
                // told the user.
                for (const QString &task : done) {
                    contexts += m_model->getContextUIDListForItemUID(task, kAll);
                    // The rows on the map show what was written.
                    m_model->reloadItemWithUID(task);
                }
                reloadContextCountForContextUIDList(contexts);
            } else {
                reloadNodeSoon(index);
            }
        } else {
            reloadNodeSoon(index);
        }
    } else if (open) {
        // Reached for an open task without open subtasks and for a repeating one;
        // completeItemAtIndex then asks the repeating task's own question. False keeps it from
        // going below the row.
        completeItemAtIndex(index, false);
    } else if (m_model->setData(cellOf(index, "completed_dt"), nullText(), Qt::EditRole)) {
        emit undoableActionTriggered(
            new UndoRedoObject(5, uid, QStringLiteral("completed_dt"), completed.toString(), QString(), this));
        reloadNodeSoon(index);
        reloadContextCountForContextUIDList(m_model->getContextUIDListForItemUID(uid, kAll));
    }
    // Sent after each outcome except unread subtasks, even after a cancel: listeners count again,
    // which changes nothing if nothing was written.
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), kCompleted);
}

void AIActionMapWidget::deleteItem(QString uid)
{
    // Deferred like the other commands that may open a dialog. The uid is kept rather than a row,
    // as the list may be read again before the timer fires.
    m_pendingDeleteUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_deleteItem);
}

void AIActionMapWidget::_deleteItem()
{
    const QString uid = m_pendingDeleteUID;
    if (uid.isEmpty() || !isTaskWritable(uid))
        return;
    const ProjectListModel::TaskChange change(m_projectModel, uid);
    // Starts as false and has to be confirmed by the lookup. Only a proven absence of subtasks
    // leads to the plain deletion at the end.
    bool read = false;
    const bool withSubtasks = m_model->hasUndeletedSubtasks(uid, &read);
    // Unread subtasks are no missing ones: they would stay live below a task in the trash.
    if (!read) {
        qCWarning(lcMap) << "task not deleted: its subtasks could not be read";
        tellDeletionUnread(tr("The task could not be deleted."));
        return;
    }
    if (withSubtasks) {
        // Nobody is asked to confirm a delete that would take hidden subtasks along.
        if (refuseHiddenSubtasks({ uid }, nullptr, true))
            return;
        if (!confirmed(tr("Undeleted subtasks found"),
                       tr("There are still undeleted subtasks for the task you want to delete.\n\nClick "
                          "'Auto-Delete' to automatically delete all open subtasks. This action cannot be undone."),
                       tr("Auto-Delete"))
            || !m_model)
            return;
        // The list is read only after the question, so it holds the subtasks as they are when the
        // deletion begins. The task itself comes last.
        const QStringList gone = m_model->getSubtasksUIDListForTaskUID(uid, QString(), &read) << uid;
        if (!read) {
            qCWarning(lcMap) << "task not deleted: its subtasks could not be read";
            tellDeletionUnread(tr("The task could not be deleted."));
            return;
        }
        // One transaction for the whole group: on failure none of it is deleted, the message has
        // been given, and no counts are sent.
        if (!trashTogether(gone))
            return;
        QStringList contexts;
        for (const QString &task : gone)
            contexts += m_model->getContextUIDListForItemUID(task, kAll);
        reloadContextCountForContextUIDList(contexts);
        emit itemListNeedsReload();
        emit itemCountInListChanged(uid, QString());
        emit itemCountInListChanged(QString(), kDeleted);
        return;
    }
    // Only a task without subtasks gets here. It goes through its row, because that path records
    // the undo step which the group above does not have.
    deleteItemAtIndex(m_model->indexForUID(uid, QString()));
}

void AIActionMapWidget::deleteItemAtIndex(QModelIndex itemindex)
{
    if (!itemindex.isValid() || m_readOnly || !m_model)
        return;
    // A shown occurrence is stored as a task of its own before it goes; the undo takes it away again.
    QStringList storedOccurrence;
    if (!makeEditable(itemindex, &storedOccurrence))
        return;
    QStringList contexts;
    const QString uid = uidOf(itemindex);
    // Deleting a template takes all its occurrences along, so it needs a question of its own and a
    // fresh read of the list, in which other rows may show the same series.
    if (!valueOf(itemindex, "repeat").toString().isEmpty()) {
        const int answer = execDialogKeepingIndex(
            itemindex, tr("You are deleting a repeat template"),
            tr("This is a repeat template. By deleting this entry all occurences will be marked as deleted."),
            tr("Cancel"), tr("Delete Template"));
        if (answer == 1 && itemindex.isValid()) {
            contexts = _deleteItemAtIndex(itemindex);
            emit itemListNeedsReload();
            emit itemCountInListChanged(uid, QString());
        }
    } else {
        contexts = _deleteItemAtIndex(itemindex, storedOccurrence);
    }
    emit itemCountInListChanged(QString(), kDeleted);
    reloadContextCountForContextUIDList(contexts);
}

QStringList AIActionMapWidget::_deleteItemAtIndex(QModelIndex itemindex, const QStringList &storedOccurrence)
{
    const QString uid = uidOf(itemindex);
    if (!itemindex.isValid() || !isTaskWritable(uid))
        return QStringList();
    // Deletes one task in the cheapest way that works. It is marked in the database and its row is
    // dropped in place; where that is not possible the model removes the row and the list is asked
    // to reload. The contexts are collected first, while the task is still untouched.
    const QStringList contexts = m_model->getContextUIDListForItemUID(uid, kAll);
    // A task shown once leaves the list in place; otherwise the list is read again.
    bool inPlace = m_currentProjectUID != kDeleted && m_model->checkAndMarkAsDeleted(uid);
    // A deletion the database refused (the model told it) keeps the row and offers no undo.
    if (!inPlace && m_currentProjectUID != kDeleted
        && m_model->getValueForSQL(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid=?"), { uid })
                   .toInt()
            == 0)
        return QStringList();
    if (inPlace)
        inPlace = dropTaskRowFollowed(uid);
    // The way for a row in the trash list, where marking is not tried, and for a row that could
    // not be dropped in place.
    if (!inPlace)
        m_model->removeRows(itemindex.row(), 1, itemindex.parent());
    auto *record = new UndoRedoObject(3, uid, QStringLiteral("deleted_flag"), QStringLiteral("0"), QStringLiteral("1"), this);
    if (storedOccurrence.size() == 2) {
        record->setProperty("repeatTemplateUID", storedOccurrence.at(0));
        record->setProperty("repeatOccurrence", storedOccurrence.at(1));
    }
    emit undoableActionTriggered(record);
    // The reload comes after the undo record and only if the row is not gone already; a task
    // dropped in place keeps the rest of the map and its scroll position undisturbed by a rebuild.
    if (!inPlace)
        emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    return contexts;
}

bool AIActionMapWidget::dropTaskRowFollowed(const QString &uid)
{
    if (!m_model)
        return false;
    // The counter tells whether the map's own handler followed the removal. It is compared with
    // its value from before: unchanged means that nobody took the item off the map, and a full
    // reload has to do it.
    const quint64 followed = m_rowsFollowedOut;
    // The flag is set only around this one call, so that rows removed for other reasons are not
    // handled in this way.
    m_followRemoval = true;
    const bool inPlace = m_model->dropTaskRowInPlace(uid);
    m_followRemoval = false;
    if (!inPlace)
        return false;
    // The map follows now, not a moment later: a later rebuild would clear a selection made meanwhile
    // (a key pressed right after, or the undo's row).
    if (m_rowsFollowedOut == followed)
        reload();
    else
        initScopeBar(); // the projects and contexts of the rows left, as a rebuild lists them
    return true;
}

void AIActionMapWidget::delSelectedItem()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::_delSelectedItem()
{
    const QString current = currentUID();
    if (current.isEmpty() || m_readOnly || !m_model || !m_selectionModel)
        return;
    // One row and several rows take different ways: a single row keeps its undo step or the
    // question about its subtasks, while a group is confirmed once and stored in one transaction.
    const QModelIndexList rows = m_selectionModel->selectedRows(0);
    if (rows.size() == 1) {
        // A shown occurrence goes as itself: by its uid, the repeating task's first row and its
        // subtasks would.
        const QModelIndex row = rows.first();
        if (valueOf(row, "repeat_super_uid").toString().isEmpty() && !valueOf(row, "repeat_dt").toString().isEmpty()) {
            const ProjectListModel::TaskChange change(m_projectModel, current);
            deleteItemAtIndex(row);
        } else {
            deleteItem(current);
        }
        return;
    }
    // By uid: the question's nested loop may rebuild the list. A shown occurrence row carries its
    // repeating task's uid; it goes as that occurrence alone, not as the whole series.
    QStringList uids;
    // Runs in step with uids: entry i holds the occurrence of row i, or an empty text for a whole
    // task. With an occurrence of T and a plain task A selected, uids is T and A, while series has
    // A alone.
    QStringList occurrences;
    QStringList series;
    for (const QModelIndex &row : rows) {
        uids << uidOf(row);
        occurrences << (valueOf(row, "repeat_super_uid").toString().isEmpty() ? valueOf(row, "repeat_dt").toString()
                                                                              : QString());
        if (occurrences.constLast().isEmpty())
            series << uids.constLast();
    }
    // Only whole tasks take subtasks along, so only they are checked. This happens before the
    // question, which would be pointless for a refused deletion.
    if (refuseHiddenSubtasks(series, nullptr, true))
        return;
    if (!confirmed(tr("Delete multiple items"),
                   tr("There are multiple items selected for deletion.\n\nClick 'Auto-Delete' to automatically "
                      "delete all selected tasks and open subtasks. This action cannot be undone."),
                   tr("Auto-Delete"))
        || !m_model)
        return;
    QStringList writable;
    QStringList gone;
    QSqlDatabase db = m_model->database();
    const bool outermost = DBTransaction::depth(db) == 0;
    bool stored;
    {
        // Stored as tasks of their own and deleted, so that their series skip them, all or none.
        DBTransaction transaction(db);
        // If the transaction could not be started, the loop does not run and nothing is written
        // outside one.
        stored = transaction.isActive();
        for (int i = 0; stored && i < uids.size(); ++i) {
            // A read-only task is passed over and does not make the whole deletion fail; the other
            // tasks still go.
            if (!isTaskWritable(uids.at(i)))
                continue;
            const QString uid =
                occurrences.at(i).isEmpty() ? uids.at(i) : m_model->storeRepeatInstance(uids.at(i), occurrences.at(i));
            // An occurrence that could not be stored gives an empty uid. That ends the loop, and
            // without a commit the copies stored before it do not stay.
            stored = !uid.isEmpty();
            writable << uid;
            // With a parent P and its subtask C both selected, C is listed twice. This does no
            // harm, as writeTogether accepts a task that is already written.
            if (occurrences.at(i).isEmpty())
                gone += m_model->getSubtasksUIDListForTaskUID(uid, QString());
            gone << uid;
        }
        // trashTogether opens its transaction inside this one and is therefore silent when it
        // fails; the message comes once, from below.
        stored = stored && trashTogether(gone) && transaction.commit();
    }
    if (!stored) {
        if (outermost)
            ActionModel::tellWriteFailed();
        return;
    }
    // Counts and lists are told only after the commit, so no listener reads a state that might
    // still be taken back.
    QStringList contexts;
    for (const QString &task : qAsConst(gone))
        contexts += m_model->getContextUIDListForItemUID(task, kAll);
    for (const QString &uid : qAsConst(writable))
        emit itemCountInListChanged(uid, QString());
    reloadContextCountForContextUIDList(contexts);
    emit itemListNeedsReload();
    emit itemCountInListChanged(QString(), kDeleted);
}

bool AIActionMapWidget::writeTogether(const QStringList &tasks, const std::function<bool(const QString &)> &write,
                                      const QString &stillToWrite)
{
    QSqlDatabase db = m_model->database();
    // Has to be asked before the transaction opens. Only the outermost level reports a failure, so
    // nested writes do not produce one message each.
    const bool outermost = DBTransaction::depth(db) == 0;
    bool stored;
    {
        DBTransaction transaction(db);
        stored = transaction.isActive();
        // stillToWrite becomes part of the statement's text, so it must be a fixed condition such
        // as the two callers pass; the uid is bound as a value. The count is compared as text with
        // "0", because an empty answer would also turn into the number 0 and pass for a task with
        // nothing left to write.
        for (int i = 0; stored && i < tasks.size(); ++i) {
            // A task written so already, or no longer stored, has nothing to write.
            stored = write(tasks.at(i))
                || m_model
                           ->getValueForSQL(QStringLiteral("select count(*) from aiitems where uid=? and ") + stillToWrite,
                                            { tasks.at(i) })
                           .toString()
                    == QLatin1String("0");
        }
        stored = stored && transaction.commit();
    }
    // The writes left the telling to this transaction.
    if (!stored && outermost)
        ActionModel::tellWriteFailed();
    return stored;
}

bool AIActionMapWidget::completeTogether(const QStringList &tasks)
{
    // The condition has to describe exactly the tasks that the write would change. A completed
    // task no longer matches it, and its refused write then counts as done instead of failing the
    // group.
    return writeTogether(tasks, [this](const QString &uid) { return m_model->checkAndMarkAsCompleted(uid); },
                         QStringLiteral("completed_dt is null"));
}

bool AIActionMapWidget::trashTogether(const QStringList &tasks)
{
    // The flag may be NULL or 0 for a task that is not deleted, so both forms are named. A task
    // already in the trash does not match and does not stop the others.
    return writeTogether(tasks, [this](const QString &uid) { return m_model->checkAndMarkAsDeleted(uid); },
                         QStringLiteral("(deleted_flag is null or deleted_flag = 0)"));
}

void AIActionMapWidget::undeleteItem(QString uid)
{
    m_pendingUndeleteUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_undeleteItem);
}

void AIActionMapWidget::_undeleteItem()
{
    const QString uid = m_pendingUndeleteUID;
    if (uid.isEmpty() || !isTaskWritable(uid))
        return;
    const QModelIndex index = m_model->indexForUID(uid, QString());
    // A restored task leaves its parent, which may still be in the trash; its undo puts it back under it.
    const QString oldParent = m_model->getSuperUIDForUID(uid);
    // Under a project in the trash, or gone, the task would stand in no list: it comes to the Inbox.
    const QString project = m_model->getProjectUIDForUID(uid);
    // A missing project and one in the trash both give a count of 0. The GLOBAL lists are left out
    // of the lookup because their keys are not those of ordinary projects.
    const bool projectGone = !project.startsWith(QLatin1String("GLOBAL"))
        && m_model->getValueForSQL(QStringLiteral("select count(*) from aiprojects where uid=? and coalesce(deleted_flag, 0)=0"),
                                   { project })
                   .toInt()
            == 0;
    QSqlDatabase db = m_model->database();
    const bool outermost = DBTransaction::depth(db) == 0;
    bool restored;
    {
        // Restored whole or not at all, with its change-log rows.
        DBTransaction transaction(db);
        restored = transaction.isActive();
        // A task with a row is restored through the model's cells so that the map follows; without
        // a row the same two changes are made by uid. In both ways the parent is only cleared when
        // there is one.
        if (restored && index.isValid()) {
            restored = m_model->setData(cellOf(index, "deleted_flag"), QStringLiteral("0"), Qt::EditRole)
                && (valueOf(index, "super_uid").toString().isEmpty()
                    || m_model->setData(cellOf(index, "super_uid"), nullText(), Qt::EditRole));
        } else if (restored) {
            // Not shown here: restored by uid all the same, so that the record tells the truth.
            restored = m_model->undeleteItem(uid)
                && (oldParent.isEmpty() || m_model->setSuperUIDForUID(QString(), uid, QString(), true));
        }
        // Done after the parent is cleared, so the task arrives in the Inbox at the top level.
        if (restored && projectGone)
            restored = m_model->setSuperUIDForUID(QString(), uid, kInbox, true);
        restored = restored && transaction.commit();
    }
    if (!restored) {
        // The list shows what is stored; no undo for a restore that did not happen.
        if (outermost)
            ActionModel::tellWriteFailed();
        emit itemListNeedsReload();
        return;
    }
    const QStringList contexts = m_model->getContextUIDListForItemUID(uid, kAll);
    // The record stands for the step from deleted to not deleted and carries the former parent as
    // a property, since the restored task no longer knows it.
    auto *record = new UndoRedoObject(3, uid, QStringLiteral("deleted_flag"), QStringLiteral("1"), QString(), this);
    record->setProperty("oldParentUID", oldParent);
    emit undoableActionTriggered(record);
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    reloadContextCountForContextUIDList(contexts);
}

void AIActionMapWidget::moveAIItemToAIProject(QString rowuid, QString projectuid, QString oldprojectuid)
{
    m_pendingMoveTaskUID = rowuid;
    m_pendingMoveProjectUID = projectuid;
    m_pendingMoveOldProjectUID = oldprojectuid;
    // The move begins 50 milliseconds later, when the drop or menu that caused it is over. The
    // values are kept in members, and a second move before then replaces them.
    deferStep(50, [this]() { _moveAIItemToAIProject(); });
}

void AIActionMapWidget::_moveAIItemToAIProject()
{
    const QString uid = m_pendingMoveTaskUID;
    const QString destination = m_pendingMoveProjectUID;
    // Both ends are checked: the task must be writable, and the destination must not be a
    // read-only project.
    if (uid.isEmpty() || destination.isEmpty() || !isTaskWritable(uid)
        || m_model->isProjectReadOnly(false, destination))
        return;
    // The caller's old project can be stale (an undo moved the task meanwhile): the stored one counts.
    // Unread, the old project or parent would pass for none: the undo would leave the task where it went.
    bool projectRead = false;
    bool parentRead = false;
    const QString source = m_model->getProjectUIDForUID(uid, &projectRead);
    // The parent is asked for only when the project was read, and otherwise parentRead stays
    // false. The one test below therefore covers both lookups.
    const QString oldParent = projectRead ? m_model->getSuperUIDForUID(uid, &parentRead) : QString();
    if (!parentRead) {
        placeNotRead();
        return;
    }
    // Moving a task to the project it is already in does nothing, not even an undo step. Hidden
    // subtasks stop the move, because they would go along unseen.
    if (source == destination || refuseHiddenSubtasks({ uid }, nullptr))
        return;

    // The library's counts and the Inbox's follow the move (one moving with subtasks is counted again).
    const ProjectListModel::TaskChange change(m_projectModel, uid);
    // The task and its subtasks move together or not at all.
    const QStringList moved = m_model->moveUIDListToProject({ uid }, destination, false);
    if (moved.isEmpty()) {
        ActionModel::tellWriteFailed();
        return;
    }
    // The new parent is read again after the move, which may have changed it; old and new together
    // let the step be undone and redone.
    auto *record = new UndoRedoObject(8, uid, QStringLiteral("super_uid"), oldParent, m_model->getSuperUIDForUID(uid), this);
    // Without them an undo of a top-level task's move would leave it in the new project.
    record->setProperty("oldProjectUID", source);
    record->setProperty("newProjectUID", destination);
    emit undoableActionTriggered(record);

    // The old parent's row is refreshed along with the moved ones, since it has lost a subtask. If
    // the map cannot follow row by row, the counts are still sent first and the whole list is
    // rebuilt after them.
    const bool fullRebuild = !moveRowsFollowed(moved + QStringList { oldParent }, { source, destination });
    emit itemCountInListChanged(QString(), source);
    emit itemCountInListChanged(QString(), destination);
    if (fullRebuild) {
        m_model->reloadItems();
        hideContextMenu();
        reloadFromModel(m_model, true);
    }
}

bool AIActionMapWidget::moveRowsFollowed(const QStringList &tasks, const QStringList &projects)
{
    if (!m_model)
        return false;
    // In a review list without a project filter the rows do not depend on the project, so a moved
    // task keeps its row and refreshing it is enough. In any other list the move can add or remove
    // rows.
    const bool byProject = !m_model->selectedProjectUID().startsWith(QLatin1String("INTERNAL"))
        || !m_model->getScopebarProjectUID().isEmpty();
    if (byProject) {
        // If source or destination has rows in the list, tasks may have to appear, go or change
        // their section. That is left to the full rebuild, which false asks for.
        const QStringList shown = m_model->getProjectsUIDListForModel();
        for (const QString &project : projects) {
            if (shown.contains(project))
                return false;
        }
        // The list's own project that no row names any more (it was emptied): a task moved into it
        // takes its row where the list read again shows it.
        const QString selected = m_model->selectedProjectUID();
        const QString scope = m_model->getScopebarProjectUID();
        // True when the destination or the source is the list itself or the project it is narrowed
        // to. The empty text has to be excluded, as it would match an empty scope.
        const bool intoOwn = std::any_of(projects.cbegin(), projects.cend(), [&](const QString &project) {
            return !project.isEmpty() && (project == selected || project == scope);
        });
        for (int i = 0; intoOwn && i < tasks.size(); ++i) {
            const QString &task = tasks.at(i);
            if (!task.isEmpty() && !m_model->indexForUID(task, QString()).isValid()
                && !m_model->placeTaskRowInPlace(task))
                return false;
        }
    }
    // Reached only when no row is missing any more. Empty uids occur because the caller adds the
    // old parent, which a top-level task does not have.
    for (const QString &task : tasks) {
        if (!task.isEmpty())
            reloadTask(task);
    }
    return true;
}

void AIActionMapWidget::duplicateCurrentItem(bool autoEdit)
{
    closeAllPickers(nullptr, false);
    if (autoEdit)
        emit requestDuplicate();
    else
        emit requestDuplicatePlain();
}

void AIActionMapWidget::qmlAddButtonPressed(bool autoEdit)
{
    // The edit is ended and the pickers are closed first; the signal follows 100 milliseconds
    // later. The new row is therefore not created while an editor or a picker still holds the
    // focus. The other delayed button commands wait in the same way.
    endEdit(true);
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this,
                       autoEdit ? &AIActionMapWidget::_qmlAddAndEditButtonPressed
                                : &AIActionMapWidget::_qmlAddPlainButtonPressed);
}

void AIActionMapWidget::qmlAddTopLevelButtonPressed()
{
    endEdit(true);
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlAddTopLevelButtonPressed);
}

void AIActionMapWidget::qmlDeleteButtonPressed()
{
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlDeleteButtonPressed);
}

void AIActionMapWidget::_qmlAddAndEditButtonPressed()
{
    emit addAndEditButtonPressed();
}

void AIActionMapWidget::_qmlAddPlainButtonPressed()
{
    emit addPlainButtonPressed();
}

void AIActionMapWidget::_qmlAddTopLevelButtonPressed()
{
    emit addTopLevelButtonPressed();
}

void AIActionMapWidget::_qmlDeleteButtonPressed()
{
    emit deleteButtonPressed();
}

void AIActionMapWidget::_qmlShowCompletedToggleButtonPressed()
{
    emit showCompletedToggleButtonPressed();
}

void AIActionMapWidget::moveAllCompletedToTrash()
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveAllCompletedToTrash()";
    if (!m_projectModel)
        return;
    // The task library does the work for the whole database and not just for the shown list. The
    // counts of both lists are therefore sent every time, while the map is read again only if it
    // shows one of the two.
    m_projectModel->moveAllCompletedToTrash();
    emit itemCountInListChanged(QString(), kDeleted);
    emit itemCountInListChanged(QString(), kCompleted);
    if ((m_currentProjectUID == kCompleted || m_currentProjectUID == kDeleted) && m_model) {
        m_model->reloadItems();
        reload(false);
    }
}

void AIActionMapWidget::emptyTrash()
{
    qCDebug(lcMap) << "void AIActionMapWidget::emptyTrash()";
    if (!m_projectModel)
        return;
    m_projectModel->emptyTrash();
    emit itemCountInListChanged(QString(), kDeleted);
    // Completed is included besides the trash, as a deleted task may have been completed too.
    if ((m_currentProjectUID == kCompleted || m_currentProjectUID == kDeleted) && m_model) {
        m_model->reloadItems();
        reload(false);
    }
}

void AIActionMapWidget::moveAllOverdueToToday()
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveAllOverdueToToday()";
    if (!m_projectModel)
        return;
    m_projectModel->moveAllOverdueToToday();
    // These two lists are reloaded through the signal; another list goes through
    // projectSelectionChanged, which selects the current project afresh.
    if (m_currentProjectUID == kNextSteps || m_currentProjectUID == kToday)
        emit itemListNeedsReload();
    else
        projectSelectionChanged(QStringLiteral("P"), true);
}

void AIActionMapWidget::clearSortingForAll()
{
    if (!m_model)
        return;
    m_model->removeManualSortingForAll();
    reloadAfterDrag();
}

void AIActionMapWidget::clearSortingForCurrentProject()
{
    if (!m_model)
        return;
    m_model->removeManualSortingForProjectUID(m_currentProjectUID);
    reloadAfterDrag();
}

// ---------------------------------------------------------------------------------------------
// Date, time and duration picker models

int AIActionMapWidget::dayPickerMaxDelta()
{
    // The index of today in dayPickerModel. reviewDatePickerTumblerSetDate subtracts it to turn a
    // position into a day, so this number and the bounds of that list have to change together.
    return 700;
}

QStringList AIActionMapWidget::dayPickerModel()
{
    const QDate today = QDate::currentDate();
    const QLocale locale;
    const QString pattern = tr("ddd d. MMM");
    QStringList days;
    days.reserve(1400);
    // 1400 entries, from 700 days back to 699 days ahead. Index 700 is delta 0 and reads Today,
    // and index 701 is tomorrow.
    for (int delta = -700; delta < 700; ++delta)
        days << (delta == 0 ? tr("Today") : locale.toString(today.addDays(delta), pattern));
    return days;
}

QStringList AIActionMapWidget::dayPickerModel_Days(int year, int month)
{
    // The month counts from 1 here, unlike in monthHRForCode. A year and month that name no real
    // month give the full 31 days, so the picker is never left empty.
    const QDate first(year, month, 1);
    return numberList(1, first.isValid() ? first.daysInMonth() : 31, 1);
}

QStringList AIActionMapWidget::dayPickerModel_Months()
{
    QStringList months;
    for (int code = 0; code < 12; ++code)
        months << monthHRForCode(code);
    return months;
}

QStringList AIActionMapWidget::dayPickerModel_Years(int yearmin, int yearmax)
{
    QStringList years;
    // Both years are included, each padded to four digits. If the first is later than the last the
    // list is empty.
    for (int year = yearmin; year <= yearmax; ++year)
        years << QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return years;
}

bool AIActionMapWidget::dayPickerModel_HasAMPM()
{
    // Qt writes AP into its time format where the language uses a 12-hour clock. The hour list
    // asks this method, so both pickers agree on the kind of clock.
    return QLocale().timeFormat(QLocale::LongFormat).contains(QLatin1String("AP"));
}

QStringList AIActionMapWidget::dayPickerModel_Hours()
{
    // With a 12-hour clock the list runs from 01 to 12 and needs the AM/PM list beside it;
    // otherwise it runs from 00 to 23.
    return dayPickerModel_HasAMPM() ? numberList(1, 12, 1) : numberList(0, 23, 1);
}

QStringList AIActionMapWidget::dayPickerModel_Minutes()
{
    return numberList(0, 55, 5);
}

QStringList AIActionMapWidget::dayPickerModel_AMPM()
{
    return { tr("AM"), tr("PM") };
}

QStringList AIActionMapWidget::durationPickerModel_Days()
{
    // 421 entries, from 00 to 420; the last ones have three digits.
    return numberList(0, 420, 1);
}

QStringList AIActionMapWidget::durationPickerModel_Hours()
{
    return numberList(0, 23, 1);
}

QStringList AIActionMapWidget::durationPickerModel_Minutes()
{
    return numberList(0, 55, 5);
}

QString AIActionMapWidget::monthHRForCode(int code)
{
    // Months count from 0 here, as the calendar pickers report them: 4 is May. A code outside 0 to
    // 11 gives an empty text.
    switch (code) {
    case 0: return tr("January");
    case 1: return tr("February");
    case 2: return tr("March");
    case 3: return tr("April");
    case 4: return tr("May");
    case 5: return tr("June");
    case 6: return tr("July");
    case 7: return tr("August");
    case 8: return tr("September");
    case 9: return tr("October");
    case 10: return tr("November");
    case 11: return tr("December");
    default: return QString();
    }
}

QString AIActionMapWidget::weekdayHRForCode(int code)
{
    // The week starts with Sunday as 0. QDate counts from Monday as 1 to Sunday as 7, so its
    // numbers cannot be passed in directly.
    switch (code) {
    case 0: return tr("Sunday");
    case 1: return tr("Monday");
    case 2: return tr("Tuesday");
    case 3: return tr("Wednesday");
    case 4: return tr("Thursday");
    case 5: return tr("Friday");
    case 6: return tr("Saturday");
    default: return QString();
    }
}

QString AIActionMapWidget::editableCurrentUID()
{
    // A shown occurrence of a repeating task becomes a task of its own before its dates change.
    const QModelIndex index = inspectorTask();
    if (!index.isValid() || !makeEditable(index))
        return QString();
    // An occurrence made a task of its own keeps its row, under a new uid.
    const QString uid = uidOf(singleSelectedTask());
    // An empty answer means that nothing may be edited. isTaskWritable is false without a model,
    // so a caller that got a uid may use m_model at once.
    return isTaskWritable(uid) ? uid : QString();
}

void AIActionMapWidget::calendarPickerSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay)
{
    const QString uid = editableCurrentUID();
    if (uid.isEmpty())
        return;
    // The calendar counts months from 0 and QDate from 1, so 4 becomes May. A date picked without
    // a time is set to 9:00 local time.
    const QDateTime date(QDate(dateYear, dateMonth + 1, dateDay), QTime(9, 0));
    if (fieldIndex == QLatin1String("start_dt"))
        m_model->setStartDateForUID(date, uid);
    else if (fieldIndex == QLatin1String("end_dt"))
        m_model->setEndDateForUID(date, uid);
    // The setters above store the value by uid; dateChanged then handles the same value through
    // the inspector's row, which also covers a field that neither branch knows.
    dateChanged(fieldIndex, XAHelper::toStoredDateTimeText(date), false);
    // Sent here as well, because dateChanged returns before its own signal when the cell already
    // holds the new text.
    emit itemDateChanged();
}

void AIActionMapWidget::calendarPickerClearDate(QString fieldIndex)
{
    const QString uid = editableCurrentUID();
    if (uid.isEmpty())
        return;
    if (fieldIndex == QLatin1String("start_dt"))
        m_model->setStartDateForUID(QString(), uid);
    else if (fieldIndex == QLatin1String("end_dt"))
        m_model->setEndDateForUID(QString(), uid);
    // The same two steps as for setting a date, with the empty text standing for no date.
    dateChanged(fieldIndex, QString(), false);
    emit itemDateChanged();
}

bool AIActionMapWidget::projectRecordWritable(const QString &uid) const
{
    return libraryRecordWritable(uid) && !m_model->isProjectReadOnly(false, uid);
}

void AIActionMapWidget::calendarPickerProjectSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay)
{
    qCDebug(lcMap) << "void AIActionMapWidget::calendarPickerProjectSetDate(QString fieldIndex, int dateYear, int "
                      "dateMonth, int dateDay)"
                   << fieldIndex << dateYear << dateMonth << dateDay;
    if (!shownProjectWritable())
        return;
    // The same conversion as for a task's date: the month is raised by one and the time is 9:00.
    // The project panel is filled again afterwards, so it shows what is stored and not what was
    // picked.
    const QDateTime date(QDate(dateYear, dateMonth + 1, dateDay), QTime(9, 0));
    if (fieldIndex == QLatin1String("start_dt"))
        m_model->setProjectStartDTSForProjectUID(m_currentProjectUID, date);
    else if (fieldIndex == QLatin1String("end_dt"))
        m_model->setProjectEndDTSForProjectUID(m_currentProjectUID, date);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::calendarPickerProjectClearDate(QString fieldIndex)
{
    qCDebug(lcMap) << "void AIActionMapWidget::calendarPickerProjectClearDate(QString fieldIndex)" << fieldIndex;
    if (!shownProjectWritable())
        return;
    if (fieldIndex == QLatin1String("start_dt"))
        m_model->setProjectStartDTSForProjectUID(m_currentProjectUID, QString());
    else if (fieldIndex == QLatin1String("end_dt"))
        m_model->setProjectEndDTSForProjectUID(m_currentProjectUID, QString());
    // The values are read again: the panel shows the date gone.
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setReviewDateOfCurrentTask(const QDateTime &date)
{
    // Values that name no moment change nothing: only Clear removes a review date.
    if (!date.isValid()) {
        qCDebug(lcMap) << "no such date and time, the review date stays";
        return;
    }
    storeReviewDateOfCurrentTask(XAHelper::toStoredDateTimeText(date));
}

void AIActionMapWidget::storeReviewDateOfCurrentTask(const QString &stored)
{
    const QString uid = editableCurrentUID();
    if (uid.isEmpty())
        return;
    bool read = false;
    // The old date is needed for the undo step. If it cannot be read nothing is changed, because
    // an undo would then put back an empty date in place of the real one.
    const QString old = m_model->getReviewDateForUID(uid, &read);
    if (!read) {
        oldValuesNotRead();
        return;
    }
    // An undo step as the list's menu records for the same date.
    if (m_model->setReviewDateForUID(stored, uid))
        emit undoableActionTriggered(new UndoRedoObject(7, uid, QStringLiteral("review_dt"), old, stored, this));
    // Called whether or not the write by uid succeeded. The record above exists only for a stored
    // change, so no undo is offered for one that did not happen.
    dateChanged(QStringLiteral("review_dt"), stored, false);
    emit itemDateChanged();
}

void AIActionMapWidget::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
{
    // The month counts from 1 here, in contrast to the calendar pickers. Parts that form no valid
    // date or time end in setReviewDateOfCurrentTask, which leaves the old date alone.
    setReviewDateOfCurrentTask(XAHelper::localDateTime(QDate(year, month, day), QTime(hour, minutes)));
}

void AIActionMapWidget::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    // Position 700 is today and position 705 is five days later. The day is counted from the date
    // at the moment of picking, not from when the list was filled.
    const QDate day = QDate::currentDate().addDays(dateIndex - dayPickerMaxDelta());
    setReviewDateOfCurrentTask(XAHelper::localDateTime(day, QTime(hourIndex, minuteIndex)));
}

void AIActionMapWidget::reviewDatePickerClearDate()
{
    // Goes past setReviewDateOfCurrentTask on purpose of its rule: that method refuses an invalid
    // date, whereas the empty text here is the order to remove it.
    storeReviewDateOfCurrentTask(QString());
}

void AIActionMapWidget::reviewDatePickerGoToToday()
{
}

// ---------------------------------------------------------------------------------------------
// Navigation and view filters

void AIActionMapWidget::goToProject(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToProject(QString uid)" << uid;
    // Leaving the current list rebuilds the map, so the jump waits 50 milliseconds until the click
    // that asked for it is finished. The last uid asked for wins.
    m_pendingGoToProjectUID = uid;
    QTimer::singleShot(50, this, &AIActionMapWidget::_goToProject);
}

void AIActionMapWidget::goToContext(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToContext(QString uid)" << uid;
    m_pendingGoToContextUID = uid;
    QTimer::singleShot(50, this, &AIActionMapWidget::_goToContext);
}

void AIActionMapWidget::goToReviewNextStepsForDate(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToReviewNextStepsForDate(QString uid)" << uid;
    // The list takes the local day from the first ten characters: a stored text with an offset is
    // turned into local time first, or a date early in the day east of UTC opens the day before.
    if (uid.size() > 19) {
        // Nineteen characters hold a date and a time without an offset, so a longer text carries
        // more than that and is converted. Half past ten in the evening in UTC, for example, is
        // already the next day two hours further east. If the conversion gives nothing, the text
        // stays as it was.
        const QString local = XAHelper::sqlDateToLocalSQLDate(uid);
        if (!local.isEmpty())
            uid = local;
    }
    m_pendingGoToDate = uid;
    QTimer::singleShot(50, this, &AIActionMapWidget::_goToReviewNextStepsForDate);
}

void AIActionMapWidget::goToPrevInHistory()
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToPrevInHistory()";
    emit reloadPrevFromHistory();
}

void AIActionMapWidget::goToNextInHistory()
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToNextInHistory()";
    emit reloadNextFromHistory();
}

void AIActionMapWidget::setPrevHistoryCount(int count)
{
    m_bridge.writeNamed(kTopBar, "historyCount", count);
}

void AIActionMapWidget::setNextHistoryCount(int count)
{
    m_bridge.writeNamed(kTopBar, "forwardHistoryCount", count);
}

const QStringList &AIActionMapWidget::fillScopeProjectLists()
{
    // Names and uids are two lists with the same positions: the scene reports an index, and the
    // filter looks up the uid under it. Position 0 is the entry for all projects. Whatever is
    // added to one list must be added to the other.
    m_scopeProjectNames = QStringList { tr("All") };
    m_scopeProjectUIDs = QStringList { QStringLiteral("INTERNAL DISPLAY ALL") };
    if (m_model) {
        const ScopeNameLists::Entries &projects = m_scopeNameLists.projects(m_model);
        qCDebug(lcMap) << "Adding Filter Items: " << projects.uids.size();
        m_scopeProjectNames += projects.names;
        m_scopeProjectUIDs += projects.uids;
    }
    return m_scopeProjectNames;
}

const QStringList &AIActionMapWidget::fillScopeProjectRow()
{
    // Fills the same two members as fillScopeProjectLists, but only with as many names as the row
    // can show. A position found in the shorter lists is also right in the full ones, as both
    // begin alike. One place is taken by the entry for all, hence count - 1.
    const int count = scopeRowNameCount();
    m_scopeProjectNames = QStringList { tr("All") };
    m_scopeProjectUIDs = QStringList { QStringLiteral("INTERNAL DISPLAY ALL") };
    if (m_model) {
        const ScopeNameLists::Entries &projects = m_scopeNameLists.leadingProjects(m_model, count - 1);
        m_scopeProjectNames += projects.names.mid(0, count - 1);
        m_scopeProjectUIDs += projects.uids.mid(0, count - 1);
    }
    return m_scopeProjectNames;
}

int AIActionMapWidget::scopeRowNameCount()
{
    // The row clips the names that do not fit and shows its expand arrow when they overflow it.
    // Each name's button is at least its padding wide (16 px at the bar's scale): this many
    // overflow a row as wide as the desktop (at least a small laptop's, for a screen not known
    // yet), so no name past them is ever seen in the row.
    QObject *bar = m_bridge.find(QStringLiteral("mapExtScopeBar"));
    // A bar that answers with no usable scale gives 0; the lower limit of 0.5 in the result keeps
    // that from dividing by zero.
    const double scale = bar ? m_bridge.read(bar, "pixelScaleFactor").toDouble() : 1.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    double widest = screen ? screen->virtualGeometry().width() : 0;
    if (m_scopeRow)
        widest = std::max(widest, m_bridge.read(m_scopeRow, "width").toDouble());
    // For a desktop of 1920 pixels at scale 1 this gives 1920 / 16 = 120, plus 2, so 122 names.
    // The smallest width counted gives 1366 / 16 = 85.4, rounded up to 86, plus 2, so 88.
    return int(std::ceil(std::max(widest, 1366.0) / (16.0 * std::max(scale, 0.5)))) + 2;
}

const QStringList &AIActionMapWidget::fillScopeContextLists()
{
    // Contexts have two fixed entries before the real ones, so their first name stands at position
    // 2, where a project's stands at 1. The second entry is a filter of its own and not the
    // absence of one.
    m_scopeContextNames = QStringList { tr("All"), tr("None") };
    m_scopeContextUIDs = QStringList { QStringLiteral("INTERNAL DISPLAY ALL"), QStringLiteral("INTERNAL DISPLAY NONE") };
    if (m_model) {
        const ScopeNameLists::Entries &contexts = m_scopeNameLists.contexts(m_model);
        qCDebug(lcMap) << "Adding Context Items: " << contexts.uids.size();
        m_scopeContextNames += contexts.names;
        m_scopeContextUIDs += contexts.uids;
    }
    return m_scopeContextNames;
}

QStringList AIActionMapWidget::currentViewProjectNameList()
{
    return fillScopeProjectRow();
}

QStringList AIActionMapWidget::currentViewContextNameList()
{
    return fillScopeContextLists();
}

namespace {
// The few edits that turn the names shown into the new ones: [0, at] takes the name at `at`, [1,
// at, name] puts one in, [2, from, to] moves one. A task changed in place moves, adds or takes
// one name; false when more changed (the row is read anew).
bool scopeRowEdits(QStringList now, const QStringList &names, QVariantList *edits)
{
    // More than eight edits make reading the row anew the better choice. The edits collected up to
    // then are of no use, and the caller discards them when the answer is false.
    constexpr int kMostEdits = 8;
    // Each edit is also carried out on the copy in now, so its positions hold for the row as the
    // edits before it have left it. They must be applied in this order. After each turn the places
    // up to i agree with the new names.
    for (int i = 0; i < names.size(); ++i) {
        if (i < now.size() && now.at(i) == names.at(i))
            continue;
        if (edits->size() >= kMostEdits)
            return false;
        // from is where the wanted name stands further on in the row, and to is where the name now
        // at this place belongs further on in the new list. Either is -1 when there is no such
        // place.
        const int from = now.indexOf(names.at(i), i + 1);
        const int to = i < now.size() ? names.indexOf(now.at(i), i + 1) : -1;
        if (i < now.size() && to < 0 && !names.contains(now.at(i))) {
            // The name shown there left the list.
            edits->append(QVariant(QVariantList { 0, i }));
            now.removeAt(i);
            // The place is looked at again, because after a removal another name stands there. The
            // move to a later place below steps back for the same reason.
            --i;
        } else if (from < 0) {
            // The wanted name is not in the rest of the row, so it is new and is put in here.
            edits->append(QVariant(QVariantList { 1, i, names.at(i) }));
            now.insert(i, names.at(i));
        } else if (from == i + 1 && to > i + 1) {
            // The name shown there moved further on.
            const int later = std::min(to, int(now.size()) - 1);
            // With A B C D shown and B C D A wanted, one move of A to the end is enough; fetching
            // B, C and D forward one by one would take three. The target is limited to the last
            // place, since the row can still be shorter than the new list.
            edits->append(QVariant(QVariantList { 2, i, later }));
            now.move(i, later);
            --i;
        } else {
            // The usual case of a name moving forward: with A B C D shown and D A B C wanted, D
            // moves from 3 to 0 and the rest fits.
            edits->append(QVariant(QVariantList { 2, from, i }));
            now.move(from, i);
        }
    }
    // Names left over behind the new list are removed from the end, so the positions of those
    // still to be removed do not shift.
    for (int i = now.size() - 1; i >= names.size(); --i) {
        if (edits->size() >= kMostEdits)
            return false;
        edits->append(QVariant(QVariantList { 0, i }));
    }
    return true;
}
} // namespace

void AIActionMapWidget::refreshScopeRow()
{
    // The row tells which scope's names it shows; a change of one task edits a few of them, where
    // handing it every project's name again would cost the script engine a string each.
    QObject *frame = m_bridge.find(QStringLiteral("scopeFieldFrame"));
    // The bar's own row: pickers elsewhere carry rows of the same name.
    if (frame != m_scopeRowFrame || !m_scopeRow) {
        // A new frame, after the scene was loaded again for instance, needs its row looked up
        // anew. The revision -1 makes sure that the names remembered for the old row are not used
        // for the new one.
        m_scopeRowFrame = frame;
        m_scopeRow = frame ? m_bridge.findBelow(frame, QStringLiteral("scopeFieldSelectionRow")) : nullptr;
        m_scopeRowRevision = -1;
    }
    QObject *row = m_scopeRow;
    // The scope is 0 for projects and 1 for contexts. The edits are used only when the row shows
    // one of the two and it is also the selected one; in any other state the row is filled from
    // the start.
    const QVariant shownScope = m_bridge.read(row, "scope");
    const int scope = shownScope.isValid() ? shownScope.toInt() : -1;
    if (frame && (scope == 0 || scope == 1) && m_bridge.read(row, "selectedScope").toInt() == scope) {
        // The row's revision tells whether somebody else has changed its names since. Only then
        // are they read back from the scene; otherwise the list remembered here is still what the
        // row shows.
        const int revision = m_bridge.read(row, "namesRevision").toInt();
        if (revision != m_scopeRowRevision || scope != m_scopeRowScope)
            m_scopeRowNames = m_bridge.read(row, "names").toStringList();
        const QStringList names = scope == 1 ? fillScopeContextLists() : fillScopeProjectRow();
        QVariantList edits;
        if (scopeRowEdits(m_scopeRowNames, names, &edits)) {
            m_bridge.call(frame, "editSelectionOptions", { QVariant(edits) });
            m_scopeRowNames = names;
            // Read after the edits, which may raise the revision themselves. With the older number
            // the next refresh would take its own edits for somebody else's.
            m_scopeRowRevision = m_bridge.read(row, "namesRevision").toInt();
            m_scopeRowScope = scope;
            return;
        }
    }
    // The full reload replaces the names without going through this method, so the remembered ones
    // are marked as unknown and are read from the row next time.
    m_scopeRowRevision = -1;
    m_bridge.callNamed(QStringLiteral("scopeFieldFrame"), "reloadSelectionOptions");
}

void AIActionMapWidget::filterProjectByNameList(int index)
{
    qCDebug(lcMap) << "filter by project" << m_scopeProjectNames;
    if (index < 0 || index >= m_scopeProjectUIDs.size())
        return;
    qCDebug(lcMap) << "chosen" << m_scopeProjectNames.value(index) << m_scopeProjectUIDs.at(index);
    m_currentFilterSelector = 0;
    m_currentFilterIndex = index;
    // Position 0 is the entry for all and removes the filter: scope -1 and no uid. Position 3 sets
    // scope 0 and the uid at that place. The uid is kept because positions change whenever the
    // names do.
    m_filterScope = index > 0 ? 0 : -1;
    m_filterUID = index > 0 ? m_scopeProjectUIDs.at(index) : QString();
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::filterContextByNameList(int index)
{
    qCDebug(lcMap) << "filter by context" << m_scopeContextNames;
    if (index < 0 || index >= m_scopeContextUIDs.size())
        return;
    qCDebug(lcMap) << "chosen" << m_scopeContextNames.value(index) << m_scopeContextUIDs.at(index);
    m_currentFilterSelector = 1;
    m_currentFilterIndex = index;
    // As for projects, but with scope 1. Position 1, the entry for tasks without a context, is a
    // real filter and passes its own key on.
    m_filterScope = index > 0 ? 1 : -1;
    m_filterUID = index > 0 ? m_scopeContextUIDs.at(index) : QString();
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

QString AIActionMapWidget::projectFilterUID(int index)
{
    // value() gives an empty text for a position outside the list, so the scene may ask with an
    // index that is no longer valid.
    return m_scopeProjectUIDs.value(index);
}

QString AIActionMapWidget::contextFilterUID(int index)
{
    return m_scopeContextUIDs.value(index);
}

QString AIActionMapWidget::scopeFilterUID(int scope) const
{
    // Only one scope is narrowed at a time. The other one gets an empty text, and so do both when
    // the stored scope is -1.
    return scope == m_filterScope ? m_filterUID : QString();
}

void AIActionMapWidget::filterDisplayContentBy(QString selector, QString contextType, QString text,
                                               bool displayForTask)
{
    qCDebug(lcMap) << "void AIActionMapWidget::filterDisplayContentBy(QString text)" << text;
    resetContextModelForSelector(selector, contextType, text, displayForTask);
}

// ---------------------------------------------------------------------------------------------
// Filter bar

void AIActionMapWidget::initPickerBarList()
{
    // The old lists are remembered before the members are overwritten. The first argument of the
    // new lists picks the kind: 0 for dates and 1 for durations.
    CalendarBarList *previousDates = m_dateBarList;
    CalendarBarList *previousDurations = m_durationBarList;
    m_dateBarList = new CalendarBarList(0, this);
    m_durationBarList = new CalendarBarList(1, this);
    if (m_engine) {
        QQmlContext *context = m_engine->rootContext();
        context->setContextProperty(QStringLiteral("sideBarFilterCalendarButtonModel"), m_dateBarList);
        context->setContextProperty(QStringLiteral("sideBarFilterDurationButtonModel"), m_durationBarList);
    }
    // QML moved to the new lists above; the old ones go once its bindings have run.
    if (previousDates)
        previousDates->deleteLater();
    if (previousDurations)
        previousDurations->deleteLater();
}

void AIActionMapWidget::reloadCalendarBar()
{
    CalendarBarList *previous = m_dateBarList;
    m_dateBarList = new CalendarBarList(0, this);
    if (m_engine)
        m_engine->rootContext()->setContextProperty(QStringLiteral("sideBarFilterCalendarButtonModel"), m_dateBarList);
    if (previous)
        previous->deleteLater();
}

void AIActionMapWidget::pickerbarSelectionChanged(QString action, int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::pickerbarSelectionChanged" << action << index;
    // A day picked in the calendar takes precedence over the bar's buckets, so it has to be
    // forgotten when a bucket is chosen, or the new choice would have no effect.
    m_filterBarDateText.clear();
    const QString key = m_model ? m_model->selectedProjectUID() : m_currentProjectUID;
    // One bar serves both kinds of list, and the key of the list decides whether the position
    // means a duration or a date. In any other list the choice is not stored and nothing reloads.
    if (key == kDurationView) {
        m_reviewDurationSelection = index;
        emit reloadByDurationBarSelection();
    } else if (key == kNextSteps || key == kSomeday) {
        m_reviewDateSelection = index;
        emit reloadByDateBarSelection();
    }
}

void AIActionMapWidget::pickerbarCalendarSelectionChanged(QString dts)
{
    // The bucket chosen before is kept. It counts again as soon as this text is cleared.
    m_filterBarDateText = dts;
    emit reloadByDateBarSelection();
}

void AIActionMapWidget::setPickerbarSelection(int selection)
{
    // Both positions are set, as the bar has only one selection to show. Setting it from outside
    // also ends a choice made in the calendar.
    m_reviewDateSelection = selection;
    m_reviewDurationSelection = selection;
    m_filterBarDateText.clear();
    m_bridge.callNamed(QStringLiteral("mapSideBarLeft"), "setSideBarPickerSelection", { selection });
}

void AIActionMapWidget::setPickerBarSelectionByDate(QDateTime startfilter, QDateTime endfilter)
{
    // The result stays -1 unless a bucket has exactly this start and this end. The bar then shows
    // no bucket as chosen, for example for a single day from the calendar.
    int position = -1;
    if (m_dateBarList) {
        const QList<CalendarBarObject *> &buckets = m_dateBarList->buckets();
        for (int i = 0; i < buckets.size(); ++i) {
            if (buckets.at(i)->start() == startfilter && buckets.at(i)->end() == endfilter) {
                position = i;
                break;
            }
        }
    }
    setPickerbarSelection(position);
}

void AIActionMapWidget::setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter)
{
    // Works like the search by date: both limits must match one bucket, and otherwise -1 takes the
    // selection away.
    int position = -1;
    if (m_durationBarList) {
        const QList<CalendarBarObject *> &buckets = m_durationBarList->buckets();
        for (int i = 0; i < buckets.size(); ++i) {
            if (buckets.at(i)->duration() == durationstartfilter && buckets.at(i)->durationEnd() == durationendfilter) {
                position = i;
                break;
            }
        }
    }
    setPickerbarSelection(position);
}

void AIActionMapWidget::reloadCalendar()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadCalendar()";
    if (!m_calendarModel)
        return;
    // The entries are fetched from the calendar store first; reload then shows them. In the other
    // order the view would still have the old ones.
    m_calendarModel->setupModelDataFromCalendarStore();
    m_calendarModel->reload();
}

namespace {
// The bucket the filter bar shows as chosen; without a bar (no scene) the one last chosen here.
int filterBarSelection(MapSceneBridge &bridge, int stored)
{
    // The scene's answer comes first, since it is what the user sees. The stored position is used
    // when there is no bar or when the call gives no value.
    QObject *bar = bridge.find(QStringLiteral("mapSideBarLeft"));
    const QVariant answer = bar ? bridge.call(bar, "sideBarPickerSelection") : QVariant();
    return answer.isValid() ? answer.toInt() : stored;
}

CalendarBarObject *bucketAt(CalendarBarList *list, int index)
{
    // Gives null for a missing list, for -1 and for a position past the end. The callers turn that
    // into an invalid date or a duration of 0.
    return list && index >= 0 && index < list->buckets().size() ? list->buckets().at(index) : nullptr;
}
}

QDateTime AIActionMapWidget::getStartDateForSidebarSelection()
{
    // More than nine characters means that at least yyyy-MM-dd is there, and the first ten are
    // taken as the day. Only these two lists use a day from the calendar. startOfDay() also copes
    // with a day on which the clocks skip midnight.
    if ((m_currentProjectUID == kNextSteps || m_currentProjectUID == kSomeday) && m_filterBarDateText.size() > 9)
        return QDate::fromString(m_filterBarDateText.left(10), QStringLiteral("yyyy-MM-dd")).startOfDay();
    CalendarBarObject *bucket = bucketAt(m_dateBarList, filterBarSelection(m_bridge, m_reviewDateSelection));
    return bucket ? bucket->start() : QDateTime();
}

QDateTime AIActionMapWidget::getEndDateForSidebarSelection()
{
    // The end that goes with the start above: the same day at 23:59, so the range covers the
    // picked day.
    if ((m_currentProjectUID == kNextSteps || m_currentProjectUID == kSomeday) && m_filterBarDateText.size() > 9)
        return QDateTime(QDate::fromString(m_filterBarDateText.left(10), QStringLiteral("yyyy-MM-dd")), QTime(23, 59));
    CalendarBarObject *bucket = bucketAt(m_dateBarList, filterBarSelection(m_bridge, m_reviewDateSelection));
    return bucket ? bucket->end() : QDateTime();
}

QDateTime AIActionMapWidget::getDropDateForSidebarSelection()
{
    // A task dropped on the bar gets the last day of the range, at the 9:00 that the date pickers
    // use as well. Without a range the date stays invalid.
    QDateTime date = getEndDateForSidebarSelection();
    if (date.isValid())
        date.setTime(QTime(9, 0));
    return date;
}

int AIActionMapWidget::getStartDurationForSidebarSelection()
{
    // 0 stands for no chosen bucket, and the end value does the same. A caller cannot tell it from
    // a bucket that starts at 0.
    CalendarBarObject *bucket = bucketAt(m_durationBarList, filterBarSelection(m_bridge, m_reviewDurationSelection));
    return bucket ? bucket->duration() : 0;
}

int AIActionMapWidget::getEndDurationForSidebarSelection()
{
    CalendarBarObject *bucket = bucketAt(m_durationBarList, filterBarSelection(m_bridge, m_reviewDurationSelection));
    return bucket ? bucket->durationEnd() : 0;
}

QString AIActionMapWidget::getDurationStringForSidebarSelection()
{
    return QString::number(getEndDurationForSidebarSelection());
}

// ---------------------------------------------------------------------------------------------
// Scope bar and top bar

void AIActionMapWidget::initScopeBar()
{
    // The names are those of the current model, read again only when it changed.
    refreshScopeRow();
    // The row must have its names before one of them is marked, since the mark is a position in
    // them. True marks even an unchanged position, as the row may have just been filled anew.
    markScopeFilter(true);
    if (m_model)
        setSearchText(m_model->searchstring());
}

// Marks the name of the list's narrowing in the names the bar shows, found by its uid: a change
// of tasks or the other scope's tab moves it, or takes it out of the names shown. The kept lists
// belong to this model; read from the cache, they cost no statement.
void AIActionMapWidget::markScopeFilter(bool always)
{
    const QString project = m_model ? m_model->getScopebarProjectUID() : QString();
    const QString context = m_model ? m_model->getScopebarContextUID() : QString();
    int index = -1;
    if (m_currentFilterSelector == 1 && !context.isEmpty()) {
        // Filled again in full before the search: the lists may still hold only the leading names
        // of the row, in which a later one would be missed.
        fillScopeContextLists();
        index = m_scopeContextUIDs.lastIndexOf(context);
    } else if (m_currentFilterSelector == 0 && !project.isEmpty()) {
        fillScopeProjectLists();
        index = m_scopeProjectUIDs.lastIndexOf(project);
    }
    // The last real position is kept when the filter is not among the names, whereas the mark
    // itself is then taken off by passing -1 on.
    if (index > 0)
        m_currentFilterIndex = index;
    if (!always && index == m_markedFilterIndex)
        return;
    m_markedFilterIndex = index;
    setCurrentScopeFilter(m_currentFilterSelector, index);
}

void AIActionMapWidget::reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadScopeBarAfterChanges" << projectsChanged << contextsChanged;
    // The caches have to be dropped first, or the row would be compared with the old names and no
    // edit would be found.
    m_scopeNameLists.invalidate(projectsChanged, contextsChanged);
    refreshScopeRow();
    markScopeFilter(false);
}

void AIActionMapWidget::setCurrentScopeFilter(int selector, int index)
{
    m_bridge.callNamed(QStringLiteral("scopeFieldFrame"), "setCurrentScopeFilter", { selector, index });
}

void AIActionMapWidget::setCurrentFilterSelector(int index)
{
    m_currentFilterSelector = index;
    // The other tab brings other names, so the mark is set even if its position happens to be the
    // same number.
    markScopeFilter(true);
}

int AIActionMapWidget::currentFilterSelector()
{
    return m_currentFilterSelector;
}

int AIActionMapWidget::currentFilterIndex()
{
    return m_currentFilterIndex;
}

void AIActionMapWidget::initTopBar()
{
    QObject *bar = m_bridge.find(kTopBar);
    if (!bar || !m_model)
        return;
    const QString key = m_currentProjectUID;
    const int flag = m_currentProjectType;
    // Whether a project is the source of the list is decided by how it was loaded, not by its key,
    // since context lists and views carry keys too.
    const bool projectList = flag == ActionModel::LoadByProjectUID || flag == ActionModel::LoadBySharedProjectUID;
    QString title;
    // Search results are titled as such whatever list they were started from.
    if (projectList || listIsSearch())
        title = m_model->getProjectNameForProjectUID(key, false);
    else if (flag == ActionModel::LoadByContextUID)
        title = m_model->getContextNameForContextUID(key);

    // Built-in lists cannot choose their view style. The Inbox is the exception among the GLOBAL
    // keys and behaves like a project here.
    const bool viewKey = (key.startsWith(QLatin1String("GLOBAL")) && key != kInbox)
        || key.startsWith(QLatin1String("INTERNAL"));
    m_bridge.write(bar, "viewStyleSelectionEnabled", !viewKey && projectList);

    // One answer sets three properties, at most one of them true: "2" for a project shared by the
    // user, "0" for one joined as a member and "1" for one joined as a manager. Any other answer
    // leaves all three false.
    const QString access = m_model->getProjectShareAccessTypeForProjectUID(key);
    m_bridge.write(bar, "projectIsSharedByMe", access == QLatin1String("2"));
    m_bridge.write(bar, "projectIsReadOnly", m_readOnly);
    m_bridge.write(bar, "joinedProjectAsTeamMember", access == QLatin1String("0"));
    m_bridge.write(bar, "joinedProjectAsManager", access == QLatin1String("1"));
    m_bridge.write(bar, "projectUID", key);
    m_bridge.write(bar, "projectTitle", title);
    // Duration and progress are written from the remembered values, because the bar may be a new
    // one that has never been told them.
    setDuration(m_projectDuration);
    setProgress(m_projectProgress);

    QString type;
    // The letter tells the bar what it shows: R for a built-in view, P for a project, C for a
    // context, and empty for anything else. The GLOBAL lists count as P, since only the INTERNAL
    // prefix is tested.
    if (flag == ActionModel::LoadByProjectUID)
        type = key.startsWith(QLatin1String("INTERNAL")) ? QStringLiteral("R") : QStringLiteral("P");
    else if (flag == ActionModel::LoadBySharedProjectUID)
        type = QStringLiteral("P");
    else if (flag == ActionModel::LoadByContextUID)
        type = QStringLiteral("C");
    m_bridge.write(bar, "projectType", type);
    const bool context = type == QLatin1String("C");
    // The same property carries two things: for a context its type as a number in text form, and
    // otherwise the project's category.
    m_bridge.write(bar, "projectCategory", context ? QString::number(m_model->getContextTypeForContextUID(key))
                                                   : m_model->getProjectCategoryForProjectUID(key));
    m_bridge.write(bar, "projectFlagged", context ? QString() : m_model->getProjectFlaggedForProjectUID(key));
}

// ---------------------------------------------------------------------------------------------
// Ribbon

void AIActionMapWidget::initRibbonUIFromSettings()
{
    // Without an update server to ask, Check for Updates could not answer: it is not offered.
    m_bridge.writeNamed(QStringLiteral("mapExtRibbonBar"), "updateCheckAvailable",
                        !XAUpdateManager::versionCheckUrl().isEmpty());
    QSettings settings;
    // 0 hides the ribbon at the start, 1 shows it, and 2 restores the state saved by
    // setQMLRibbonUIVisible, which is visible if nothing was saved yet. With any other value the
    // scene's own default stays.
    switch (XASettingDefaults::readInt(QStringLiteral("displayRibbonUIShowOnStartup"))) {
    case 0:
        m_bridge.write(m_sceneRoot, "ribbonBarVisible", false);
        break;
    case 1:
        m_bridge.write(m_sceneRoot, "ribbonBarVisible", true);
        break;
    case 2:
        m_bridge.write(m_sceneRoot, "ribbonBarVisible",
                       settings.value(QStringLiteral("RibbonBarVisible"), true).toBool());
        break;
    default:
        break;
    }
}

void AIActionMapWidget::setQMLRibbonUIVisible(bool visible)
{
    if (!m_sceneRoot)
        return;
    // The scene is changed first and the choice is then saved for the next start. Without a scene
    // nothing is saved either, so a call made too early cannot overwrite the user's state.
    m_bridge.write(m_sceneRoot, "ribbonBarVisible", visible);
    QSettings settings;
    settings.setValue(QStringLiteral("RibbonBarVisible"), visible);
    XADBHelper::syncSettings(settings);
}

void AIActionMapWidget::setQMLRibbonUIShowExpanded(bool visible)
{
    if (!m_sceneRoot)
        return;
    m_bridge.write(m_sceneRoot, "ribbonBarShowExpanded", visible);
    QSettings settings;
    settings.setValue(QStringLiteral("RibbonBarShowExpanded"), visible);
    XADBHelper::syncSettings(settings);
}

bool AIActionMapWidget::qmlRibbonUIVisible()
{
    return m_sceneRoot && m_bridge.read(m_sceneRoot, "ribbonBarVisible").toBool();
}

bool AIActionMapWidget::qmlRibbonUIExpanded()
{
    return m_sceneRoot && m_bridge.read(m_sceneRoot, "ribbonBarShowExpanded").toBool();
}

void AIActionMapWidget::qmlPerspectiveButtonPressed(int perspective)
{
    // Two perspectives exist: 0 shows the calendar and the project dock, and 1 hides both. Other
    // numbers are ignored and do not count as 1.
    if (perspective != 0 && perspective != 1)
        return;
    setCalendarDockVisible(perspective == 0);
    setProjectDockVisible(perspective == 0);
}

int AIActionMapWidget::qmlPerspectiveButtonState()
{
    return m_bridge.readNamed(QStringLiteral("mapExtRibbonBar"), "currentPerspective").toInt();
}

void AIActionMapWidget::updateQMLPerspectiveButtonState(int perspective)
{
    QObject *ribbon = m_bridge.find(QStringLiteral("mapExtRibbonBar"));
    if (!ribbon)
        return;
    const bool calendar = m_bridge.read(m_sceneRoot, "calendarDockVisible").toBool();
    // -1 asks for the perspective to be worked out from the docks: 0 only when both are visible,
    // and 1 as soon as one is hidden. Any other number is passed on as given. The calendar's own
    // button follows its dock in both cases.
    if (perspective == -1)
        perspective = calendar && m_bridge.read(m_sceneRoot, "projectDockVisible").toBool() ? 0 : 1;
    m_bridge.write(ribbon, "calendarSidebarVisible", calendar);
    m_bridge.write(ribbon, "currentPerspective", perspective);
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    m_bridge.writeNamed(QStringLiteral("ribbonButtonAIDFilter"), "currentSelectionIconId", taskFilterPickerSelection());
}

void AIActionMapWidget::setRibbonReportEnabled(bool enabled)
{
    // The ribbon keeps it for its Share panel, which is made only once that tab is shown.
    m_bridge.writeNamed(QStringLiteral("mapExtRibbonBar"), "reportEnabled", enabled);
}

void AIActionMapWidget::updateRibbonTaskStyleIcon()
{
    // Tasks with at least one preview line have icon 1, and tasks without have icon 0.
    m_bridge.writeNamed(QStringLiteral("ribbonButtonTaskStyle"), "currentSelectionIconId",
                        m_numberOfPreviewLines > 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Ribbon, backstage and action bar commands

void AIActionMapWidget::qmlExitButtonPressed()
{
    // An open picker would stay in front of whatever the signal opens, so it is closed before the
    // signal is sent; the other commands in this group that open a dialog or change the list do
    // the same.
    closeAllPickers(nullptr, false);
    emit exitButtonPressed();
}

void AIActionMapWidget::qmlPrintButtonPressed()
{
    closeAllPickers(nullptr, false);
    emit printButtonPressed();
}

void AIActionMapWidget::qmlQuickAddButtonPressed()
{
    closeAllPickers(nullptr, false);
    emit quickAddButtonPressed();
}

void AIActionMapWidget::qmlShowCompletedToggleButtonPressed()
{
    closeAllPickers(nullptr, false);
    QTimer::singleShot(100, this, &AIActionMapWidget::_qmlShowCompletedToggleButtonPressed);
}

void AIActionMapWidget::_requestFullReload()
{
    // Open pickers still show the data from before the import and are closed before everything is
    // read again.
    closeAllPickers(nullptr, false);
    emit reloadAfterImportRequested();
}

void AIActionMapWidget::qmlShareButtonPressed()
{
    emit shareButtonPressed();
}

void AIActionMapWidget::qmlExportAsReportButtonPressed()
{
    emit exportAsReportButtonPressed();
}

void AIActionMapWidget::qmlSendListByMailButtonPressed()
{
    emit sendListByMailButtonPressed();
}

void AIActionMapWidget::qmlShareCurrentTaskButtonPressed()
{
    emit sendCurrentTaskByMailButtonPressed();
}

void AIActionMapWidget::qmlShowOnlineManualButtonPressed()
{
    emit showOnlineManualButtonPressed();
}

void AIActionMapWidget::qmlShowOnlineSupportButtonPressed()
{
    emit showOnlineSupportButtonPressed();
}

void AIActionMapWidget::qmlCheckForUpdatesButtonPressed()
{
    emit checkForUpdatesButtonPressed();
}

void AIActionMapWidget::qmlShowWelcomeAssistantButtonPressed()
{
    showStartHerePicker();
}

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    // Limited to the buttons the bar really has, for the same reason as setChecked: other names
    // would be searched for in vain at each call.
    if (actionBarCarries(button))
        m_bridge.writeNamed(objectNameForActionBarButton(button), "enabled", enabled);
}
