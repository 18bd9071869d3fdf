// The task commands of the map, the task inspector binding, the date and duration picker models,
// navigation and view filters, and the state of the bars and the ribbon. Bodies that only log are
// still to be built.

#include "aiactionmapwidget.h"

#include "calendarbarlist.h"
#include "logcategories.h"
#include "xadbhelper.h"

#include <QSettings>

// ---------------------------------------------------------------------------------------------
// Inspector side bar

void AIActionMapWidget::initInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::initInspector()";
    QSettings settings;
    const int onStartup = settings.value(QStringLiteral("itemUIShowInspectorOnStartup"), 1).toInt();
    if (onStartup == 0)
        settings.setValue(QStringLiteral("SideBarInspectorVisible"), 0);
    else if (onStartup == 1)
        settings.setValue(QStringLiteral("SideBarInspectorVisible"), 1);
    XADBHelper::syncSettings(settings);
    const bool visible = settings.value(QStringLiteral("SideBarInspectorVisible"), false).toBool();
    m_bridge.call(m_sceneRoot, "initSideBarRight", { visible });
}

void AIActionMapWidget::hideTaskInspector()
{
    endEdit(true);
    m_bridge.call(m_sceneRoot, "hideSideBarRight");
}

bool AIActionMapWidget::isInspectorExpanded()
{
    return m_sceneRoot && m_bridge.call(m_sceneRoot, "isSideBarRightVisible").toBool();
}

bool AIActionMapWidget::autohideTaskInspector()
{
    return QSettings().value(QStringLiteral("itemUIAutohideInspector"), false).toBool();
}

QString AIActionMapWidget::objectNameForActionBarButton(int button)
{
    static const char *const names[] = {
        "addButton", "quickAddButton", "deleteButton", "showCompletedToggleButton", "authorizeButton",
        "uiStylePickerButton",
    };
    return button >= 0 && button < 6 ? QLatin1String(names[button]) : QString();
}

// ---------------------------------------------------------------------------------------------
// Filter bar and ribbon state

void AIActionMapWidget::initPickerBarList()
{
    // Earlier lists may still be referenced by QML; they go with the controller.
    m_dateBarList = new CalendarBarList(0, this);
    m_durationBarList = new CalendarBarList(1, this);
}

void AIActionMapWidget::updateRibbonTaskStyleIcon()
{
    m_bridge.writeNamed(QStringLiteral("ribbonButtonTaskStyle"), "currentSelectionIconId",
                        m_numberOfPreviewLines > 0 ? 1 : 0);
}

void AIActionMapWidget::setQMLRibbonUIVisible(bool visible)
{
    m_ribbonVisible = visible;
}

bool AIActionMapWidget::qmlRibbonUIVisible()
{
    return m_ribbonVisible;
}

void AIActionMapWidget::qmlPerspectiveButtonPressed(int perspective)
{
    m_perspectiveState = perspective;
}

int AIActionMapWidget::qmlPerspectiveButtonState()
{
    return m_perspectiveState;
}

// ---------------------------------------------------------------------------------------------
// Task commands

void AIActionMapWidget::completeItemAtIndex(QModelIndex itemindex, bool autoCompleteSubs)
{
    qCDebug(lcMap) << "void AIActionMapWidget::completeItemAtIndex(QModelIndex itemindex, bool autoCompleteSubs)"
                   << itemindex << autoCompleteSubs;
}

void AIActionMapWidget::uncompleteItemAtIndex(QModelIndex itemindex)
{
    qCDebug(lcMap) << "void AIActionMapWidget::uncompleteItemAtIndex(QModelIndex itemindex)" << itemindex;
}

void AIActionMapWidget::toggleCompletedForIndex(QModelIndex itemindex)
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleCompletedForIndex(QModelIndex itemindex)" << itemindex;
}

void AIActionMapWidget::_toggleCompletedForIndex()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_toggleCompletedForIndex()";
}

void AIActionMapWidget::deleteItem(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::deleteItem(QString uid)" << uid;
}

void AIActionMapWidget::_deleteItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_deleteItem()";
}

void AIActionMapWidget::deleteItemAtIndex(QModelIndex itemindex)
{
    qCDebug(lcMap) << "void AIActionMapWidget::deleteItemAtIndex(QModelIndex itemindex)" << itemindex;
}

QStringList AIActionMapWidget::_deleteItemAtIndex(QModelIndex itemindex)
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::_deleteItemAtIndex(QModelIndex itemindex)" << itemindex;
    return QStringList();
}

void AIActionMapWidget::delSelectedItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::delSelectedItem()";
}

void AIActionMapWidget::_delSelectedItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_delSelectedItem()";
}

void AIActionMapWidget::undeleteItem(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::undeleteItem(QString uid)" << uid;
}

void AIActionMapWidget::_undeleteItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_undeleteItem()";
}

void AIActionMapWidget::moveAIItemToAIProject(QString rowuid, QString projectuid, QString oldprojectuid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveAIItemToAIProject(QString rowuid, QString projectuid, QString oldprojectuid)"
                   << rowuid << projectuid << oldprojectuid;
}

void AIActionMapWidget::_moveAIItemToAIProject()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_moveAIItemToAIProject()";
}

void AIActionMapWidget::duplicateCurrentItem(bool autoEdit)
{
    qCDebug(lcMap) << "void AIActionMapWidget::duplicateCurrentItem(bool autoEdit)" << autoEdit;
}

void AIActionMapWidget::qmlAddButtonPressed(bool autoEdit)
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlAddButtonPressed(bool autoEdit)" << autoEdit;
}

void AIActionMapWidget::qmlAddTopLevelButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlAddTopLevelButtonPressed()";
}

void AIActionMapWidget::qmlDeleteButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlDeleteButtonPressed()";
}

void AIActionMapWidget::_qmlAddAndEditButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_qmlAddAndEditButtonPressed()";
}

void AIActionMapWidget::_qmlAddPlainButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_qmlAddPlainButtonPressed()";
}

void AIActionMapWidget::_qmlAddTopLevelButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_qmlAddTopLevelButtonPressed()";
}

void AIActionMapWidget::_qmlDeleteButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_qmlDeleteButtonPressed()";
}

void AIActionMapWidget::_qmlShowCompletedToggleButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_qmlShowCompletedToggleButtonPressed()";
}

void AIActionMapWidget::moveAllCompletedToTrash()
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveAllCompletedToTrash()";
}

void AIActionMapWidget::moveAllOverdueToToday()
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveAllOverdueToToday()";
}

void AIActionMapWidget::emptyTrash()
{
    qCDebug(lcMap) << "void AIActionMapWidget::emptyTrash()";
}

void AIActionMapWidget::clearSortingForAll()
{
    qCDebug(lcMap) << "void AIActionMapWidget::clearSortingForAll()";
}

void AIActionMapWidget::clearSortingForCurrentProject()
{
    qCDebug(lcMap) << "void AIActionMapWidget::clearSortingForCurrentProject()";
}

// ---------------------------------------------------------------------------------------------
// Task inspector binding

void AIActionMapWidget::showTaskInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::showTaskInspector()";
}

void AIActionMapWidget::toggleTaskInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleTaskInspector()";
}

void AIActionMapWidget::inspectorStatusChanged(bool display)
{
    qCDebug(lcMap) << "void AIActionMapWidget::inspectorStatusChanged(bool display)" << display;
}

int AIActionMapWidget::onStartupShowTaskInspectorStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::onStartupShowTaskInspectorStyle()";
    return 0;
}

bool AIActionMapWidget::autoshowTaskInspector()
{
    qCDebug(lcMap) << "bool AIActionMapWidget::autoshowTaskInspector()";
    return false;
}

bool AIActionMapWidget::featureCheckInPlacePickerEnabled()
{
    qCDebug(lcMap) << "bool AIActionMapWidget::featureCheckInPlacePickerEnabled()";
    return false;
}

void AIActionMapWidget::loadInspectorValues()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadInspectorValues()";
}

void AIActionMapWidget::loadInspectorUIStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadInspectorUIStyle()";
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadInspectorUIBackgroundStyle()";
}

int AIActionMapWidget::inspectorUiStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::inspectorUiStyle()";
    return 0;
}

int AIActionMapWidget::inspectorUiBackgroundStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::inspectorUiBackgroundStyle()";
    return 0;
}

void AIActionMapWidget::dataChangedByIndex(QModelIndex index, QString itemType, QString field, QString newValue)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dataChangedByIndex(QModelIndex index, QString itemType, QString field, QString newValue)"
                   << index << itemType << field << newValue;
}

void AIActionMapWidget::dateChanged(QString field, QString sqldts, bool updateProject)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dateChanged(QString field, QString sqldts, bool updateProject)"
                   << field << sqldts << updateProject;
}

void AIActionMapWidget::repeatStringChanged(QString repeatString)
{
    qCDebug(lcMap) << "void AIActionMapWidget::repeatStringChanged(QString repeatString)" << repeatString;
}

void AIActionMapWidget::selectionSetFieldToValue(QString field, QVariant value)
{
    qCDebug(lcMap) << "void AIActionMapWidget::selectionSetFieldToValue(QString field, QVariant value)"
                   << field << value;
}

void AIActionMapWidget::selectedItemAIDChanged(int aid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::selectedItemAIDChanged(int aid)" << aid;
}

void AIActionMapWidget::selectedItemDurationChanged(int minutes)
{
    qCDebug(lcMap) << "void AIActionMapWidget::selectedItemDurationChanged(int minutes)" << minutes;
}

void AIActionMapWidget::selectedItemPriorityChanged(int priority)
{
    qCDebug(lcMap) << "void AIActionMapWidget::selectedItemPriorityChanged(int priority)" << priority;
}

void AIActionMapWidget::selectedItemProgressChanged(int progress)
{
    qCDebug(lcMap) << "void AIActionMapWidget::selectedItemProgressChanged(int progress)" << progress;
}

void AIActionMapWidget::selectedItemProtectionLevelChanged(int level)
{
    qCDebug(lcMap) << "void AIActionMapWidget::selectedItemProtectionLevelChanged(int level)" << level;
}

void AIActionMapWidget::setFlaggedForItem(QModelIndex updateIndex, bool flagged)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setFlaggedForItem(QModelIndex updateIndex, bool flagged)"
                   << updateIndex << flagged;
}

void AIActionMapWidget::addProgress(QString uid, int percent, QString results)
{
    qCDebug(lcMap) << "void AIActionMapWidget::addProgress(QString uid, int percent, QString results)"
                   << uid << percent << results;
}

void AIActionMapWidget::cachedCommentChangedByIndex(QModelIndex index, QString newValue)
{
    qCDebug(lcMap) << "void AIActionMapWidget::cachedCommentChangedByIndex(QModelIndex index, QString newValue)"
                   << index << newValue;
}

void AIActionMapWidget::saveCachedUpdate()
{
    qCDebug(lcMap) << "void AIActionMapWidget::saveCachedUpdate()";
}

void AIActionMapWidget::clearCommentForItem(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::clearCommentForItem(QString uid)" << uid;
}

void AIActionMapWidget::showCommentInspectorForItem(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showCommentInspectorForItem(QString uid)" << uid;
}

void AIActionMapWidget::_showCommentInspectorForItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_showCommentInspectorForItem()";
}

void AIActionMapWidget::showCommentInspectorForProject(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showCommentInspectorForProject(QString uid)" << uid;
}

void AIActionMapWidget::showCommentInspectorForContext(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showCommentInspectorForContext(QString uid)" << uid;
}

void AIActionMapWidget::removeContextForTypeFromItem(QString pillUID, QString pillType, QString itemUID)
{
    qCDebug(lcMap) << "void AIActionMapWidget::removeContextForTypeFromItem(QString pillUID, QString pillType, QString itemUID)"
                   << pillUID << pillType << itemUID;
}

void AIActionMapWidget::contextAssignmentChanged(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::contextAssignmentChanged(QString uid)" << uid;
}

void AIActionMapWidget::contextAssignmentForCurrentProjectChanged(QString contextType)
{
    qCDebug(lcMap) << "void AIActionMapWidget::contextAssignmentForCurrentProjectChanged(QString contextType)"
                   << contextType;
}

void AIActionMapWidget::projectAssignmentChanged(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::projectAssignmentChanged(QString uid)" << uid;
}

void AIActionMapWidget::resetContextModelForSelector(QString selector, QString contextType, QString filter,
                                                     bool displayForTask)
{
    qCDebug(lcMap) << "void AIActionMapWidget::resetContextModelForSelector(QString selector, QString contextType, QString filter, bool displayForTask)"
                   << selector << contextType << filter << displayForTask;
}

void AIActionMapWidget::resetProjectModelForSelector(QString selector, QString filter)
{
    qCDebug(lcMap) << "void AIActionMapWidget::resetProjectModelForSelector(QString selector, QString filter)"
                   << selector << filter;
}

void AIActionMapWidget::setDuration(QString duration)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setDuration(QString duration)" << duration;
}

void AIActionMapWidget::setProgress(int progresspercent)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setProgress(int progresspercent)" << progresspercent;
}

void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)"
                   << button << checked;
}

void AIActionMapWidget::_showContextMenu()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_showContextMenu()";
}

void AIActionMapWidget::_showLibraryContextMenu()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_showLibraryContextMenu()";
}

// ---------------------------------------------------------------------------------------------
// Date, time and duration picker models

int AIActionMapWidget::dayPickerMaxDelta()
{
    qCDebug(lcMap) << "int AIActionMapWidget::dayPickerMaxDelta()";
    return 0;
}

QStringList AIActionMapWidget::dayPickerModel()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::dayPickerModel()";
    return QStringList();
}

QStringList AIActionMapWidget::dayPickerModel_Days(int year, int month)
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::dayPickerModel_Days(int year, int month)" << year << month;
    return QStringList();
}

QStringList AIActionMapWidget::dayPickerModel_Months()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::dayPickerModel_Months()";
    return QStringList();
}

QStringList AIActionMapWidget::dayPickerModel_Years(int yearmin, int yearmax)
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::dayPickerModel_Years(int yearmin, int yearmax)"
                   << yearmin << yearmax;
    return QStringList();
}

bool AIActionMapWidget::dayPickerModel_HasAMPM()
{
    qCDebug(lcMap) << "bool AIActionMapWidget::dayPickerModel_HasAMPM()";
    return false;
}

QStringList AIActionMapWidget::dayPickerModel_Hours()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::dayPickerModel_Hours()";
    return QStringList();
}

QStringList AIActionMapWidget::dayPickerModel_Minutes()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::dayPickerModel_Minutes()";
    return QStringList();
}

QStringList AIActionMapWidget::dayPickerModel_AMPM()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::dayPickerModel_AMPM()";
    return QStringList();
}

QStringList AIActionMapWidget::durationPickerModel_Days()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::durationPickerModel_Days()";
    return QStringList();
}

QStringList AIActionMapWidget::durationPickerModel_Hours()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::durationPickerModel_Hours()";
    return QStringList();
}

QStringList AIActionMapWidget::durationPickerModel_Minutes()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::durationPickerModel_Minutes()";
    return QStringList();
}

QString AIActionMapWidget::monthHRForCode(int code)
{
    qCDebug(lcMap) << "QString AIActionMapWidget::monthHRForCode(int code)" << code;
    return QString();
}

QString AIActionMapWidget::weekdayHRForCode(int code)
{
    qCDebug(lcMap) << "QString AIActionMapWidget::weekdayHRForCode(int code)" << code;
    return QString();
}

void AIActionMapWidget::calendarPickerSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay)
{
    qCDebug(lcMap) << "void AIActionMapWidget::calendarPickerSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay)"
                   << fieldIndex << dateYear << dateMonth << dateDay;
}

void AIActionMapWidget::calendarPickerClearDate(QString fieldIndex)
{
    qCDebug(lcMap) << "void AIActionMapWidget::calendarPickerClearDate(QString fieldIndex)" << fieldIndex;
}

void AIActionMapWidget::calendarPickerProjectSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay)
{
    qCDebug(lcMap) << "void AIActionMapWidget::calendarPickerProjectSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay)"
                   << fieldIndex << dateYear << dateMonth << dateDay;
}

void AIActionMapWidget::calendarPickerProjectClearDate(QString fieldIndex)
{
    qCDebug(lcMap) << "void AIActionMapWidget::calendarPickerProjectClearDate(QString fieldIndex)" << fieldIndex;
}

void AIActionMapWidget::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)"
                   << year << month << day << hour << minutes;
}

void AIActionMapWidget::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)"
                   << dateIndex << hourIndex << minuteIndex;
}

void AIActionMapWidget::reviewDatePickerClearDate()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reviewDatePickerClearDate()";
}

void AIActionMapWidget::reviewDatePickerGoToToday()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reviewDatePickerGoToToday()";
}

// ---------------------------------------------------------------------------------------------
// Navigation and view filters

void AIActionMapWidget::goToProject(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToProject(QString uid)" << uid;
}

void AIActionMapWidget::goToContext(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToContext(QString uid)" << uid;
}

void AIActionMapWidget::goToReviewNextStepsForDate(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToReviewNextStepsForDate(QString uid)" << uid;
}

void AIActionMapWidget::goToPrevInHistory()
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToPrevInHistory()";
}

void AIActionMapWidget::goToNextInHistory()
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToNextInHistory()";
}

void AIActionMapWidget::setPrevHistoryCount(int count)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setPrevHistoryCount(int count)" << count;
}

void AIActionMapWidget::setNextHistoryCount(int count)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setNextHistoryCount(int count)" << count;
}

QStringList AIActionMapWidget::currentViewProjectNameList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::currentViewProjectNameList()";
    return QStringList();
}

QStringList AIActionMapWidget::currentViewContextNameList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::currentViewContextNameList()";
    return QStringList();
}

void AIActionMapWidget::filterProjectByNameList(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::filterProjectByNameList(int index)" << index;
}

void AIActionMapWidget::filterContextByNameList(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::filterContextByNameList(int index)" << index;
}

QString AIActionMapWidget::projectFilterUID(int index)
{
    qCDebug(lcMap) << "QString AIActionMapWidget::projectFilterUID(int index)" << index;
    return QString();
}

QString AIActionMapWidget::contextFilterUID(int index)
{
    qCDebug(lcMap) << "QString AIActionMapWidget::contextFilterUID(int index)" << index;
    return QString();
}

void AIActionMapWidget::filterDisplayContentBy(QString selector, QString contextType, QString text,
                                               bool displayForTask)
{
    qCDebug(lcMap) << "void AIActionMapWidget::filterDisplayContentBy(QString selector, QString contextType, QString text, bool displayForTask)"
                   << selector << contextType << text << displayForTask;
}

// ---------------------------------------------------------------------------------------------
// Filter bar, scope bar, top bar, ribbon and action bar

void AIActionMapWidget::reloadCalendarBar()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadCalendarBar()";
}

void AIActionMapWidget::pickerbarSelectionChanged(QString action, int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::pickerbarSelectionChanged(QString action, int index)"
                   << action << index;
}

void AIActionMapWidget::pickerbarCalendarSelectionChanged(QString dts)
{
    qCDebug(lcMap) << "void AIActionMapWidget::pickerbarCalendarSelectionChanged(QString dts)" << dts;
}

void AIActionMapWidget::setPickerbarSelection(int selection)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setPickerbarSelection(int selection)" << selection;
}

void AIActionMapWidget::setPickerBarSelectionByDate(QDateTime startfilter, QDateTime endfilter)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setPickerBarSelectionByDate(QDateTime startfilter, QDateTime endfilter)"
                   << startfilter << endfilter;
}

void AIActionMapWidget::setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter)"
                   << durationstartfilter << durationendfilter;
}

void AIActionMapWidget::reloadCalendar()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadCalendar()";
}

void AIActionMapWidget::initScopeBar()
{
    qCDebug(lcMap) << "void AIActionMapWidget::initScopeBar()";
}

void AIActionMapWidget::reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged)"
                   << projectsChanged << contextsChanged;
}

void AIActionMapWidget::setCurrentScopeFilter(int selector, int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setCurrentScopeFilter(int selector, int index)" << selector << index;
}

void AIActionMapWidget::setCurrentFilterSelector(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setCurrentFilterSelector(int index)" << index;
}

int AIActionMapWidget::currentFilterSelector()
{
    qCDebug(lcMap) << "int AIActionMapWidget::currentFilterSelector()";
    return 0;
}

int AIActionMapWidget::currentFilterIndex()
{
    qCDebug(lcMap) << "int AIActionMapWidget::currentFilterIndex()";
    return 0;
}

void AIActionMapWidget::initTopBar()
{
    qCDebug(lcMap) << "void AIActionMapWidget::initTopBar()";
}

void AIActionMapWidget::initRibbonUIFromSettings()
{
    qCDebug(lcMap) << "void AIActionMapWidget::initRibbonUIFromSettings()";
}

void AIActionMapWidget::setQMLRibbonUIShowExpanded(bool visible)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setQMLRibbonUIShowExpanded(bool visible)" << visible;
}

bool AIActionMapWidget::qmlRibbonUIExpanded()
{
    qCDebug(lcMap) << "bool AIActionMapWidget::qmlRibbonUIExpanded()";
    return false;
}

void AIActionMapWidget::updateQMLPerspectiveButtonState(int perspective)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateQMLPerspectiveButtonState(int perspective)" << perspective;
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateRibbonAIDFilterIcon()";
}

void AIActionMapWidget::qmlExitButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlExitButtonPressed()";
}

void AIActionMapWidget::qmlPrintButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlPrintButtonPressed()";
}

void AIActionMapWidget::qmlQuickAddButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlQuickAddButtonPressed()";
}

void AIActionMapWidget::qmlShowCompletedToggleButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlShowCompletedToggleButtonPressed()";
}

void AIActionMapWidget::_requestFullReload()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_requestFullReload()";
}

void AIActionMapWidget::qmlShareButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlShareButtonPressed()";
}

void AIActionMapWidget::qmlExportAsReportButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlExportAsReportButtonPressed()";
}

void AIActionMapWidget::qmlSendListByMailButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlSendListByMailButtonPressed()";
}

void AIActionMapWidget::qmlShareCurrentTaskButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlShareCurrentTaskButtonPressed()";
}

void AIActionMapWidget::qmlShowOnlineManualButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlShowOnlineManualButtonPressed()";
}

void AIActionMapWidget::qmlShowOnlineSupportButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlShowOnlineSupportButtonPressed()";
}

void AIActionMapWidget::qmlCheckForUpdatesButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlCheckForUpdatesButtonPressed()";
}

void AIActionMapWidget::qmlShowWelcomeAssistantButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::qmlShowWelcomeAssistantButtonPressed()";
}

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)"
                   << button << enabled;
}

QDateTime AIActionMapWidget::getStartDateForSidebarSelection()
{
    qCDebug(lcMap) << "QDateTime AIActionMapWidget::getStartDateForSidebarSelection()";
    return QDateTime();
}

QDateTime AIActionMapWidget::getEndDateForSidebarSelection()
{
    qCDebug(lcMap) << "QDateTime AIActionMapWidget::getEndDateForSidebarSelection()";
    return QDateTime();
}

QDateTime AIActionMapWidget::getDropDateForSidebarSelection()
{
    qCDebug(lcMap) << "QDateTime AIActionMapWidget::getDropDateForSidebarSelection()";
    return QDateTime();
}

int AIActionMapWidget::getStartDurationForSidebarSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::getStartDurationForSidebarSelection()";
    return 0;
}

int AIActionMapWidget::getEndDurationForSidebarSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::getEndDurationForSidebarSelection()";
    return 0;
}

QString AIActionMapWidget::getDurationStringForSidebarSelection()
{
    qCDebug(lcMap) << "QString AIActionMapWidget::getDurationStringForSidebarSelection()";
    return QString();
}
