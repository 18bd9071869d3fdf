// The native side of the settings inspectors, dragging and dropping on the map and the filter bar,
// the library commands, counters and the authorisation level.

#include "aiactionmapwidget.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "aidesktopinfoviewer.h"
#include "dashboardtiles.h"
#include "dbtransaction.h"
#include "localdragorigin.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "statementcache.h"
#include "uiscalefactor.h"
#include "undoredoobject.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xalevelpasswords.h"
#include "xaquickitemviewdrag.h"

#include <QCursor>
#include <QDropEvent>
#include <QQuickWindow>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

// ---------------------------------------------------------------------------------------------
// Drag state that the selection and the keys rely on

void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)
{
    qCDebug(lcMap) << "void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)" << dragNode;
    // updateMapDropTargetMarker first switches off the marker on the node remembered in
    // m_dropTargetNode. Starting a drag at null keeps it from writing to the node where an earlier
    // drag ended.
    m_dragSourceNode = dragNode;
    m_dropTargetNode = nullptr;
}

// The marker is switched off while m_dropTargetNode still names the lit node; after the reset
// nothing would know which node to put out. m_dragSourceNode is left as it is, so it keeps naming
// the card last dragged.
void AIActionMapWidget::removeMapDropTargetMarker()
{
    m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_dropTargetNode = nullptr;
    m_lastDragPoint = QPoint();
    m_dropAreaDragNode = nullptr;
}

// processLastDropEvent ends with this call, so the marker of a deferred drop stays lit until the
// drop has been handed on.
void AIActionMapWidget::removeDropTargetMarker()
{
    removeMapDropTargetMarker();
}

// Emptying both containers makes the next multiSelectionDrag accessor build the drag again from
// the selection. Without this call the accessors keep handing out the uids gathered for the
// earlier drag, whatever is selected by then.
void AIActionMapWidget::clearMultiSelectionDrag()
{
    m_multiDragKeys.clear();
    m_multiDragData.clear();
}

bool AIActionMapWidget::uiFeatureMobileDrag()
{
    return false;
}

// ---------------------------------------------------------------------------------------------
// Project, context and dashboard settings inspectors

namespace {

// Year, month from 0 and day of a stored date in local time; all 0 without a date.
void writeLocalDate(MapSceneBridge &bridge, QObject *target, const char *year, const char *month, const char *day,
                    const QString &stored)
{
    const QDateTime when = XAHelper::sqlStringToDateTime(stored);
    // The move to local time can change the day as well as the hour. A value parsed as 23:30 UTC
    // on the last day of March is already 1 April in a zone two hours ahead, and goes to the panel
    // as month 3 and day 1.
    const QDate date = when.isValid() ? when.toLocalTime().date() : QDate();
    bridge.write(target, year, date.isValid() ? date.year() : 0);
    // Month 0 also stands for January, so a reader has to tell a missing date by the year or the
    // day being 0, not by the month.
    bridge.write(target, month, date.isValid() ? date.month() - 1 : 0);
    bridge.write(target, day, date.isValid() ? date.day() : 0);
}

} // namespace

bool AIActionMapWidget::listIsSearch() const
{
    return m_model && !m_model->searchstring().isEmpty();
}

namespace {
// The numbers are those the scene returns from currentSettingsOverlay: 1 for the project panel, 2
// for the context panel. For other numbers the result is null, which commitSettingsPanel takes as
// nothing to commit.
const char *settingsPanelName(int overlay)
{
    return overlay == 1 ? "mapExtPSInspectorDetails" : overlay == 2 ? "mapExtCSInspectorDetails" : nullptr;
}
} // namespace

void AIActionMapWidget::commitSettingsPanelEdits()
{
    // Only a shown panel holds an edit: a hidden one stored it when it was hidden.
    if (m_bridge.sceneRoot())
        commitSettingsPanel(m_bridge.call(m_bridge.sceneRoot(), "currentSettingsOverlay").toInt());
}

// Has the panel store its open edit through the setters of this class. Those setters may want to
// fill the panel again, and a fill may want to commit first; m_committingSettingsEdits breaks that
// circle, as both this method and the two fill methods return while it is set.
void AIActionMapWidget::commitSettingsPanel(int overlay)
{
    const char *name = settingsPanelName(overlay);
    QObject *panel = name ? m_bridge.find(QLatin1String(name)) : nullptr;
    if (!panel || m_committingSettingsEdits)
        return;
    // Set before the call into the panel, because the writes the panel makes come back into this
    // object before the call returns.
    m_committingSettingsEdits = true;
    // The panel writes for the record it was filled with, which it still names.
    m_bridge.call(panel, "commitOpenEdits");
    m_committingSettingsEdits = false;
}

namespace {
// The settings panels show a few lines of a project's or context's note: only its beginning is
// converted and laid out, however long the note is (markup takes room of its own, so more of a
// rich note is kept). The note editor reads the whole note itself.
QString notePreviewHTML(const QString &note)
{
    const int limit = 32 * XAHelper::kShownTextChars;
    return XADBHelper::htmlWithinTableBounds(XADBHelper::noteAsHTML(note.size() > limit ? note.left(limit) : note));
}
} // namespace

// Fills the project panel from the stored row of the current project. The order matters: an open
// edit of another project is committed first, then the loading flag goes up, the values are
// written, initUIFromValues takes them over, and the flag comes down last.
void AIActionMapWidget::reloadValuesForProjectSettingsInspector()
{
    QObject *inspector = m_bridge.find(QStringLiteral("mapExtPSInspectorDetails"));
    // A fill asked for by a write of the commit below comes after it, for the list shown.
    if (!inspector || !m_model || m_committingSettingsEdits)
        return;
    // The panel still names the project it was filled for. When that is another one, its open edit
    // must be stored before projectUID is overwritten below, since the commit writes for whatever
    // record the panel names at that moment.
    const QString uid = m_currentProjectUID;
    if (m_bridge.read(inspector, "projectUID").toString() != uid)
        commitSettingsPanel(1);
    // Raised before the first value and lowered after initUIFromValues, so the panel can tell
    // values being filled in from a choice the user made. A return added between the two would
    // leave the panel in its loading state.
    m_bridge.write(inspector, "itemIsLoading", true);
    m_bridge.write(inspector, "projectUID", uid);
    // The panel names the project it edits, never the list's title.
    m_bridge.write(inspector, "projectTitle", m_model->projectDisplayName(uid, false));
    // The project's row in one read; the properties are set in the panel's order.
    const ActionModel::ProjectSettings project = m_model->getProjectSettingsForProjectUID(uid);
    m_bridge.write(inspector, "projectIsFlagged", project.flagged);
    m_bridge.write(inspector, "projectRunStatus", project.runstatus);
    m_bridge.write(inspector, "projectStatus", project.status);
    // The bits above the colour marker mark a project made on the map, as the library reads them.
    m_bridge.write(inspector, "projectBackgroundColor", project.viewsettings & 0x0F);
    m_bridge.write(inspector, "projectCategory", project.category);
    // Decided on the stored comment rather than on the preview, which is cut and converted.
    m_bridge.write(inspector, "projectHasNote", !project.comment.isEmpty());
    m_bridge.write(inspector, "projectNote", notePreviewHTML(project.comment));
    m_bridge.write(inspector, "projectReviewDTS", XAHelper::sqlDateToLocaleString(project.reviewDTS));
    m_bridge.write(inspector, "projectStartDTS", XAHelper::sqlDateToLocaleString(project.startDTS));
    writeLocalDate(m_bridge, inspector, "projectStartYear", "projectStartMonth", "projectStartDay", project.startDTS);
    m_bridge.write(inspector, "projectEndDTS", XAHelper::sqlDateToLocaleString(project.endDTS));
    writeLocalDate(m_bridge, inspector, "projectEndYear", "projectEndMonth", "projectEndDay", project.endDTS);
    m_bridge.write(inspector, "projectDefaultsBehaviour", project.defaultsBehaviour);
    m_bridge.write(inspector, "defaults_taskPriority", project.taskPriority);
    m_bridge.write(inspector, "defaults_taskAIDType", project.taskType);
    m_bridge.write(inspector, "projectCreatedDTS", XAHelper::sqlDateToLocaleString(project.createdDTS));
    m_bridge.write(inspector, "projectModifiedDTS", XAHelper::sqlDateToLocaleString(project.modifiedDTS));
    // Called with false because the fill is not finished: with true it would run initUIFromValues
    // and lower itemIsLoading before displayProjectOnDashboard is written.
    loadRACIForProjectSettings(false);
    m_dashboardTiles = DashboardTiles::read(true);
    m_bridge.write(inspector, "displayProjectOnDashboard", m_dashboardTiles.contains(uid, Qt::CaseSensitive));
    m_bridge.call(inspector, "initUIFromValues");
    m_bridge.write(inspector, "itemIsLoading", false);
}

// Works in the same order as the project panel's fill: commit an edit of another record, raise the
// flag, write, initialise, lower the flag. Here the values are fetched by one model call per field
// instead of one read of the whole row.
void AIActionMapWidget::reloadValuesForContextSettingsInspector()
{
    QObject *inspector = m_bridge.find(QStringLiteral("mapExtCSInspectorDetails"));
    if (!inspector || !m_model || m_committingSettingsEdits)
        return;
    const QString uid = m_currentProjectUID;
    if (m_bridge.read(inspector, "contextUID").toString() != uid)
        commitSettingsPanel(2);
    m_bridge.write(inspector, "itemIsLoading", true);
    m_bridge.write(inspector, "contextUID", uid);
    m_bridge.write(inspector, "contextTitle", m_model->getContextNameForContextUID(uid));
    m_bridge.write(inspector, "contextIsFlagged", m_model->getContextFlaggedForContextUID(uid));
    m_bridge.write(inspector, "contextType", m_model->getContextTypeForContextUID(uid));
    m_bridge.write(inspector, "contextBackgroundColor", m_model->getContextViewSettingsForContextUID(uid));
    m_bridge.write(inspector, "contextStatus", m_model->getContextStatusForContextUID(uid));
    // Each pair is the panel's property and the column it is read from. The names are not derived
    // from each other, as the pair of context_latitude and location_latitude shows, so a new field
    // needs a row of its own here.
    static const char *const fields[][2] = {
        { "context_adr_email", "adr_email" },       { "context_adr_acronym", "adr_acronym" },
        { "context_adr_name", "adr_name" },         { "context_adr_lastname", "adr_lastname" },
        { "context_adr_phone", "adr_phone" },       { "context_adr_company", "adr_company" },
        { "context_adr_division", "adr_division" }, { "context_adr_team", "adr_team" },
        { "context_adr_street", "adr_street" },     { "context_adr_zip", "adr_zip" },
        { "context_adr_city", "adr_city" },         { "context_adr_country", "adr_country" },
        { "context_location_name", "location_name" }, { "context_latitude", "location_latitude" },
        { "context_longitude", "location_longitude" },
    };
    for (const auto &field : fields)
        m_bridge.write(inspector, field[0], m_model->getContextTextFieldForContextUID(uid, QLatin1String(field[1])));
    const QString note = m_model->getContextCommentForContextUID(uid);
    m_bridge.write(inspector, "contextHasNote", !note.isEmpty());
    m_bridge.write(inspector, "contextNote", notePreviewHTML(note));
    m_bridge.write(inspector, "contextCreatedDTS",
                   XAHelper::sqlDateToLocaleString(m_model->getContextCreatedDTSForContextUID(uid)));
    m_bridge.write(inspector, "contextModifiedDTS",
                   XAHelper::sqlDateToLocaleString(m_model->getContextModifiedDTSForContextUID(uid)));
    loadRACIForProjectSettings(false);
    m_bridge.call(inspector, "initUIFromValues");
    m_bridge.write(inspector, "itemIsLoading", false);
}

// Refills just the panel that is shown. A hidden one is left with its old values, and neither fill
// runs when the scene reports an overlay other than 1 or 2.
void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
    if (!m_bridge.sceneRoot())
        return;
    const int shown = m_bridge.call(m_bridge.sceneRoot(), "currentSettingsOverlay").toInt();
    if (shown == 1)
        reloadValuesForProjectSettingsInspector();
    else if (shown == 2)
        reloadValuesForContextSettingsInspector();
}

// Fills the rows of context pills in the project panel and writes the number of pills of each row.
// autoInit is for calls from outside a fill: the method then finishes the panel itself with
// initUIFromValues and lowers itemIsLoading. A fill passes false and does both later. While the
// panel is hidden nothing is read, as the panel's own fill calls this again.
void AIActionMapWidget::loadRACIForProjectSettings(bool autoInit)
{
    QObject *inspector = m_bridge.find(QStringLiteral("mapExtPSInspectorDetails"));
    auto *item = qobject_cast<QQuickItem *>(inspector);
    if (!item || !m_bridge.read(inspector, "visible").toBool())
        return;
    // Each row holds the item's name, the assignment type it shows and the property that receives
    // its count. The type is the key into the lists read below; the row of default contexts uses
    // the empty key.
    static const char *const rows[][3] = {
        { "extProjectInspectorRACI_O_PillRect", "O", "raci_O_PillCount" },
        { "extProjectInspectorRACI_B_PillRect", "B", "raci_B_PillCount" },
        { "extProjectInspectorRACI_P_PillRect", "P", "raci_P_PillCount" },
        { "extProjectInspectorRACI_T_PillRect", "T", "raci_T_PillCount" },
        { "extInspectorDefaultsContextPillRect", "", "defaultsContextPillCount" },
        { "extProjectInspectorDefaultsRACI_R_PillRect", "R", "defaults_raci_R_PillCount" },
        { "extProjectInspectorDefaultsRACI_A_PillRect", "A", "defaults_raci_A_PillCount" },
        { "extProjectInspectorDefaultsRACI_C_PillRect", "C", "defaults_raci_C_PillCount" },
        { "extProjectInspectorDefaultsRACI_I_PillRect", "I", "defaults_raci_I_PillCount" },
    };
    // The remembered row items belong to one instance of the panel. If the scene has built the
    // panel anew, they are dropped, so that pills are not put into rows of the former one.
    if (m_pillRowsPanel != inspector) {
        m_pillRowsPanel = inspector;
        m_pillRows.clear();
    }
    // All assignments of the project in one read, handed out to the rows by type.
    const QHash<QString, QList<QStringList>> assigned =
        m_model ? m_model->getContextRACIListsForProjectUID(m_currentProjectUID) : QHash<QString, QList<QStringList>>();
    for (const auto &row : rows) {
        const QString name = QLatin1String(row[0]);
        // A reference into the cache, so a row found here is kept for the next call. The guarded
        // pointer turns null when the scene deletes the item, and the row is then searched again
        // by its name.
        QPointer<QQuickItem> &pills = m_pillRows[name];
        if (!pills)
            pills = qobject_cast<QQuickItem *>(m_bridge.findBelow(item, name));
        const int count = fillPillRow(pills, m_currentProjectUID, assigned.value(QLatin1String(row[1])), false, true);
        m_bridge.write(inspector, row[2], count);
    }
    if (autoInit) {
        m_bridge.call(inspector, "initUIFromValues");
        m_bridge.write(inspector, "itemIsLoading", false);
    }
}

// itemUID is the project's uid here. The context's count is announced after a removal that held,
// while the pills are loaded again in either case, so after a refused removal the panel shows the
// assignment that is still stored.
void AIActionMapWidget::removeContextForTypeFromProject(QString pillUID, QString pillType, QString itemUID)
{
    if (!projectRecordWritable(itemUID) || pillUID.isEmpty())
        return;
    if (m_model->removeContextFromProjectUID(pillUID, itemUID, pillType))
        emit itemCountForContextUIDChanged(pillUID);
    loadRACIForProjectSettings(true);
}

void AIActionMapWidget::showLibraryInspector()
{
    qCDebug(lcMap) << "void AIActionMapWidget::showLibraryInspector()";
    // Ends an open edit with success before an overlay is opened. This happens ahead of the checks
    // below, so the edit is closed even if there is no scene or top bar to show an inspector for.
    endEdit(true);
    QObject *topBar = m_bridge.find(QStringLiteral("mapExtTopBar"));
    if (!m_bridge.sceneRoot()) {
        qCDebug(lcMap) << "showLibraryInspector: NO ROOT";
        return;
    }
    if (!topBar) {
        qCDebug(lcMap) << "showLibraryInspector: NO TOPBAR";
        return;
    }
    // The top bar's three flags decide which overlay opens. They are tested independently, not as
    // alternatives, so the calls rely on the top bar to enable the action that fits the list
    // shown.
    if (m_bridge.read(topBar, "projectActionEnabled").toBool())
        m_bridge.call(m_bridge.sceneRoot(), "showProjectSettingsOverlay");
    if (m_bridge.read(topBar, "contextActionEnabled").toBool())
        m_bridge.call(m_bridge.sceneRoot(), "showContextSettingsOverlay");
    if (m_bridge.read(topBar, "dashboardActionEnabled").toBool())
        m_bridge.call(m_bridge.sceneRoot(), "showDashboardSettingsOverlay");
}

void AIActionMapWidget::hideLibraryInspector()
{
    if (m_bridge.sceneRoot() && m_bridge.find(QStringLiteral("mapExtTopBar")))
        m_bridge.call(m_bridge.sceneRoot(), "hideSettingsOverlays");
}

void AIActionMapWidget::toggleLibraryInspector()
{
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

bool AIActionMapWidget::isLibraryInspectorVisible()
{
    return m_bridge.sceneRoot() && m_bridge.call(m_bridge.sceneRoot(), "isSettingsOverlayVisible").toBool();
}

// The panel's last chance to store an open edit: commitSettingsPanelEdits asks for the overlay
// that is shown and no longer reaches this one. The commit comes before the pickers are closed.
void AIActionMapWidget::projectSettingsInpectorDidHide()
{
    commitSettingsPanel(1);
    closeAllPickers();
}

void AIActionMapWidget::contextSettingsInpectorDidHide()
{
    commitSettingsPanel(2);
    closeAllPickers();
}

// settingsPanelName knows no dashboard panel, so unlike the other two there is no edit to commit.
void AIActionMapWidget::dashboardSettingsInpectorDidHide()
{
    closeAllPickers();
}

// The inspectors' setters: nothing while the shown list is read-only or without a record.
bool AIActionMapWidget::libraryRecordWritable(const QString &uid) const
{
    return m_model && !m_readOnly && !uid.isEmpty();
}

// A write the database refused has been told by the model; the panel shows again what is stored
// instead of the choice it did not keep.
void AIActionMapWidget::projectSettingWritten(const QString &projectuid, bool written)
{
    if (written) {
        // Announced for whichever project was written, while the top bar is rebuilt just when that
        // project is the one shown. A commit may store an edit of a project that has already been
        // left, and the bar must not be touched for it.
        emit projectInvalidated(projectuid);
        // The top bar shows the list's name, kind and flag: it shows what was written.
        if (projectuid == m_currentProjectUID)
            initTopBar();
    } else {
        // The refill goes by m_currentProjectUID. During commitSettingsPanel it returns at once,
        // so a write refused in the middle of a commit does not overwrite the panel while its
        // other edits are being stored.
        reloadValuesForProjectSettingsInspector();
    }
}

void AIActionMapWidget::contextSettingWritten(const QString &contextuid, bool written)
{
    if (written) {
        emit contextInvalidated(contextuid);
        if (contextuid == m_currentProjectUID)
            initTopBar();
    } else {
        reloadValuesForContextSettingsInspector();
    }
}

// The pattern of the project setters that follow: check that the record may be written, let the
// model write, and pass its result to projectSettingWritten, which either announces the change or
// restores the panel. A record that may not be written is ignored without a message.
void AIActionMapWidget::setNameForProject(QString projectuid, QString name)
{
    if (!projectRecordWritable(projectuid))
        return;
    projectSettingWritten(projectuid, m_model->setProjectNameForProjectUID(projectuid, name));
}

void AIActionMapWidget::setNameForContext(QString contextuid, QString name)
{
    if (!libraryRecordWritable(contextuid))
        return;
    contextSettingWritten(contextuid, m_model->setContextNameForContextUID(contextuid, name));
}

void AIActionMapWidget::setFlaggedForProject(QString projectuid, bool flagged)
{
    if (projectRecordWritable(projectuid))
        projectSettingWritten(projectuid, m_model->setFlagForProjectUID(projectuid, flagged));
}

void AIActionMapWidget::setFlaggedForContext(QString contextuid, bool flagged)
{
    if (libraryRecordWritable(contextuid))
        contextSettingWritten(contextuid, m_model->setFlagForContextUID(contextuid, flagged));
}

void AIActionMapWidget::setRunStatusForProject(QString projectuid, int status)
{
    if (projectRecordWritable(projectuid))
        projectSettingWritten(projectuid, m_model->setProjectRunStatusForProjectUID(projectuid, status));
}

void AIActionMapWidget::setStatusForProject(QString projectuid, int status)
{
    if (projectRecordWritable(projectuid))
        projectSettingWritten(projectuid, m_model->setProjectStatusForProjectUID(projectuid, status));
}

// The last argument carries the context's status, in spite of its name; setTypeForContext is the
// one that takes the type.
void AIActionMapWidget::setStatusForContext(QString contextuid, int contexttype)
{
    if (libraryRecordWritable(contextuid))
        contextSettingWritten(contextuid, m_model->setContextStatusForContextUID(contextuid, contexttype));
}

void AIActionMapWidget::setCategoryForProject(QString projectuid, int category)
{
    if (projectRecordWritable(projectuid))
        projectSettingWritten(projectuid, m_model->setProjectCategoryForProjectUID(projectuid, category));
}

void AIActionMapWidget::setViewSettingsForProject(QString projectuid, int colorcode)
{
    if (projectRecordWritable(projectuid))
        projectSettingWritten(projectuid, m_model->setProjectViewSettingsForProjectUID(projectuid, colorcode));
}

// Here too the last argument is not the type but the view settings, which the context panel shows
// as its background colour.
void AIActionMapWidget::setViewSettingsForContext(QString contextuid, int contexttype)
{
    if (libraryRecordWritable(contextuid))
        contextSettingWritten(contextuid, m_model->setContextViewSettingsForContextUID(contextuid, contexttype));
}

void AIActionMapWidget::setTypeForContext(QString contextuid, int contexttype)
{
    if (libraryRecordWritable(contextuid))
        contextSettingWritten(contextuid, m_model->setContextTypeForContextUID(contextuid, contexttype));
}

void AIActionMapWidget::setTextFieldForContext(QString contextuid, QString field, QString name)
{
    // The model takes only columns of its fixed context text list.
    if (!libraryRecordWritable(contextuid))
        return;
    // The panel is filled again whether or not the write held, so it ends up with the stored text.
    // This path sends no contextInvalidated and does not rebuild the top bar.
    m_model->setContextTextFieldForContextUID(contextuid, field, name);
    reloadValuesForContextSettingsInspector();
}

// This and the two setters below store what new tasks of the project start with. They refill the
// panel in place of calling projectSettingWritten, so the value shown afterwards is the stored
// one, also when the write was refused. The argument named category holds the value of the
// respective default.
void AIActionMapWidget::setDefaultsBehaviourForProject(QString projectuid, int category)
{
    if (!projectRecordWritable(projectuid))
        return;
    m_model->setProjectDefaultsBehaviourForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskPriorityForProject(QString projectuid, int category)
{
    if (!projectRecordWritable(projectuid))
        return;
    m_model->setDefaultTaskPriorityForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskAIDTypeForProject(QString projectuid, int category)
{
    if (!projectRecordWritable(projectuid))
        return;
    m_model->setDefaultTaskTypeForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

// Remembers an edited note without writing it. Changes reported while the map is being built come
// from filling the items, not from the user, and are ignored. So is a text equal to the stored
// one, which saves a write that would change nothing.
void AIActionMapWidget::cachedProjectCommentChanged(QString projectuid, QString newValue)
{
    if (m_building || m_readOnly || !m_model)
        return;
    // The comment field of a context list reports through this method too, so the kind of the list
    // decides which table the stored text is compared with.
    const bool context = m_currentProjectType == ActionModel::LoadByContextUID;
    const QString stored = context ? m_model->getContextCommentForContextUID(projectuid)
                                   : m_model->getProjectCommentForProjectUID(projectuid);
    if (stored == newValue)
        return;
    // There is one slot for projects and contexts together: uid, text, kind and pending flag
    // belong to one note. Remembering another note before the save replaces this one, so the four
    // have to be set together.
    m_cachedCollectionCommentUID = projectuid;
    m_cachedCollectionComment = newValue;
    // The list shown at the save may be of the other kind.
    m_cachedCollectionCommentIsContext = context;
    m_cachedCollectionCommentPending = true;
}

// The variant for callers that know they hold a context. It marks the note as a context's whatever
// list is shown, and shares the single slot with cachedProjectCommentChanged.
void AIActionMapWidget::cachedContextCommentChanged(QString contextuid, QString newValue)
{
    if (m_building || m_readOnly || !m_model)
        return;
    if (m_model->getContextCommentForContextUID(contextuid) == newValue)
        return;
    m_cachedCollectionCommentUID = contextuid;
    m_cachedCollectionComment = newValue;
    m_cachedCollectionCommentIsContext = true;
    m_cachedCollectionCommentPending = true;
}

void AIActionMapWidget::clearCommentForProjectOrContext(QString projectUID)
{
    // Kept apart from a task's pending clear: both may be asked for before either runs.
    m_pendingClearCollectionCommentUID = projectUID;
    // The kind of the list the note was shown for: another list may be shown before the answer.
    m_pendingClearCollectionCommentIsContext = m_model && m_model->currentLoadflag() == ActionModel::LoadByContextUID;
    // The slot takes no arguments, which is why uid and kind wait in members. The short delay lets
    // the calling handler of the scene return before the clearing begins.
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForProjectOrContext);
}

void AIActionMapWidget::setProjectJoinedAsManager(bool joined)
{
    m_joinedProjectAsManager = joined;
    m_bridge.writeNamed(QStringLiteral("mapExtTopBar"), "joinedProjectAsManager", joined);
}

// ---------------------------------------------------------------------------------------------
// Dragging tasks on the map

QQuickItem *AIActionMapWidget::nodeAbovePos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode)
{
    // nodePositionAt expects map coordinates. A point taken from the view lacks the scroll offset:
    // with the map scrolled down by 300, the point (10, 20) means (10, 320). Callers that already
    // hold map coordinates pass false, or the offset would be counted twice.
    if (adjustScrollViewDisplacement)
        pos = adjustPointByScrollPosition(pos);
    return nodeItem(nodePositionAt(pos, ignoreNode, NodeSearch::Above));
}

QQuickItem *AIActionMapWidget::nodeBelowPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode)
{
    if (adjustScrollViewDisplacement)
        pos = adjustPointByScrollPosition(pos);
    return nodeItem(nodePositionAt(pos, ignoreNode, NodeSearch::Below));
}

// Tells which part of a node a drop at height y hits, in map coordinates. x plays no role. Without
// a node, or for a y above the node, the result is -1; there is no check against the lower edge,
// so the caller has to have found the node by the same point.
int AIActionMapWidget::getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y)
{
    Q_UNUSED(x)
    if (!dropTargetNode)
        return -1;
    const int top = int(dropTargetNode->y());
    const int h = int(dropTargetNode->height());
    // Only in the hand-sorted order (5) does it matter whether a task lands before a node, so only
    // then is there a zone for Above. For a node at 100 with a height of 40, a quarter is 10: 100
    // to 109 is Above, 110 to 129 OnTop, and from 131 on it is Below.
    if (m_model && m_model->sortOrder() == 5) {
        const int q = h / 4;
        if (y >= top && y < top + q)
            return ActionModel::DroppedOnNodeSegmentAbove;
        if (y > top + 3 * q)
            return ActionModel::DroppedOnNodeSegmentBelow;
        if (y >= top + q && y < top + 3 * q)
            return ActionModel::DroppedOnNodeSegmentOnTop;
        return -1;
    }
    // In the other sort orders two zones are enough. For the same node at 100 with a height of 40,
    // the half is 20: 100 to 119 is OnTop and from 121 on it is Below, which dropItemOnMap turns
    // into a subtask of the node.
    const int half = h / 2;
    if (y >= top && y < top + half)
        return ActionModel::DroppedOnNodeSegmentOnTop;
    if (y > top + half)
        return ActionModel::DroppedOnNodeSegmentBelow;
    return -1;
}

// Follows a card dragged on the map. The old target's marker is switched off before the search and
// the new one's switched on after it, so at most the node now under the point stays lit. On a
// read-only map nothing is marked or remembered.
void AIActionMapWidget::updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (m_readOnly)
        return;
    m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_lastDragPoint = QPoint(x, y);
    m_dragSourceNode = dragNode;
    // The dragged card lies under the pointer itself, so it is left out of the search; otherwise
    // it would be found as its own drop target.
    m_dropTargetNode = nodeAtPos(QPoint(x, y), false, dragNode);
    if (m_dropTargetNode)
        m_bridge.write(m_dropTargetNode, "showDragOverMarker", true);
}

// Scrolls the map while a card is held near an edge of the view. x and y are the card's place in
// map coordinates. A tick that comes after the drag has ended finds inDragOperation false and does
// nothing.
void AIActionMapWidget::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode)
{
    QObject *view = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!node || !m_bridge.read(node, "inDragOperation").toBool() || !view)
        return;
    const int w = int(node->width()), h = int(node->height());
    const int sx = m_bridge.call(view, "mapX").toInt(), sy = m_bridge.call(view, "mapY").toInt();
    const int mw = m_bridge.call(view, "mapWidth").toInt(), mh = m_bridge.call(view, "mapHeight").toInt();
    const int vw = m_bridge.read(view, "width").toInt(), vh = m_bridge.read(view, "height").toInt();
    const int margin = int(20 * m_scale);
    const double step = 10 * m_scale;
    // Toward an edge the view follows the card by one step per tick, inside the map's bounds.
    auto follow = [&](int pos, int size, int scroll, int viewSize, int mapSize) {
        // With a scale of 1 the margin is 20 and the step 10. Scrolled to 100 in a view of 400 on
        // a map of 1000, a card at 110 lies above 120 and scrolls to 90. A card of size 80 at 420
        // reaches 500, past 480, and scrolls to 110. A card that touches both margins gets both
        // steps, which cancel out.
        int next = scroll;
        if (pos < scroll + margin)
            next = int(scroll - step);
        if (pos + size > viewSize + scroll - margin)
            next = int(next + step);
        if (next > mapSize - viewSize)
            next = mapSize - viewSize;
        // The upper bound is applied before the lower one. For a map smaller than the view,
        // mapSize - viewSize is negative, and this last step brings the result back to 0.
        return qMax(next, 0);
    };
    const int ny = follow(y, h, sy, vh, mh);
    const int nx = follow(x, w, sx, vw, mw);
    m_bridge.call(view, "mapSetX", { nx });
    m_bridge.call(view, "mapSetY", { ny });
    // The card lives in map coordinates, so when the map moves below a still pointer the card
    // would drift away from it. It is moved by the same distance the view really scrolled, which
    // after the bounds may be less than a step.
    if (adjustDragNode) {
        if (nx != sx)
            adjustDragNode->setX(adjustDragNode->x() + nx - sx);
        if (ny != sy)
            adjustDragNode->setY(adjustDragNode->y() + ny - sy);
    }
}

// Begins a drag that comes from a row's drop area rather than from a card: the start point is
// kept, and the drag item goes to m_dropAreaDragNode, separate from the m_dragSourceNode used for
// cards.
void AIActionMapWidget::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_dragStartPoint = QPoint(x, y);
    m_lastDragPoint = QPoint(x, y);
    m_dropAreaDragNode = dragNode;
}

// Moves the marker for a drag over the tree. Unlike updateMapDropTargetMarker it first lights the
// new node and then puts out the old one if it differs, so a node that stays the target is not
// switched off and on with every movement.
void AIActionMapWidget::updateDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (m_readOnly)
        return;
    // The drag item is not the row itself but names it in myItemView. That row is left out of the
    // search, or the drag would mark the row it came from.
    auto *ignore = qobject_cast<QQuickItem *>(m_bridge.read(dragNode, "myItemView").value<QObject *>());
    QQuickItem *found = nodeAtPos(QPoint(x, y), false, ignore);
    if (m_mapStyle != XA_MapStyle_Tree)
        return;
    // The heading of the recently completed tasks takes no marker, though it is still remembered
    // as the node under the pointer.
    const bool lit = found && m_bridge.read(found, "itemUID").toString() != QLatin1String("INTERNAL RECENTLY COMPLETED");
    if (lit) {
        const int segment = getDropSegmentForNode(found, x, y);
        // Segments other than 1 and 2 are sent to the item as 0, which also covers the -1 of a
        // point that hits no segment.
        m_bridge.write(found, "showDragOverMarkerInSegment", segment == 1 || segment == 2 ? segment : 0);
        m_bridge.write(found, "showDragOverMarker", true);
    }
    // Puts out the former target when the pointer has left it, and also when it is still the same
    // node but must not be lit.
    if (found != m_dropTargetNode || !lit)
        m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_dropTargetNode = found;
    m_lastDragPoint = QPoint(x, y);
}

// Scrolls the tree while a row is held near its upper or lower edge. The position is asked from
// the cursor, since a pointer that rests sends no further moves while the scrolling should go on.
// Outside the scene's area nothing scrolls.
void AIActionMapWidget::dragScrollTreeTrigger()
{
    QQuickItem *layout = m_bridge.sceneRoot();
    QObject *view = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!layout || !layout->window() || !view)
        return;
    const QPointF pointer = layout->window()->mapFromGlobal(QCursor::pos());
    if (!QRectF(layout->x(), layout->y(), layout->width(), layout->height()).contains(pointer))
        return;
    const int vh = m_bridge.read(view, "height").toInt();
    const int zone = int(42 * m_scale);
    const int g = int(pointer.y()) - m_bridge.read(view, "topInset").toInt();
    // The speed grows toward the edge: one pixel at the inner border of the zone.
    const int up = g > 0 && g < zone ? zone - g : 0;
    // With a scale of 1 the zone is 42 pixels. In a view 600 high, a pointer at 30 gives up = 12,
    // and one at 590 gives down = 590 - 558 = 32. A pointer between 42 and 558 gives 0 for both,
    // and next then stays at -1.
    const int down = g > vh - zone && g < vh ? g - (vh - zone) : 0;
    const int sy = m_bridge.call(view, "mapY").toInt();
    const int mh = m_bridge.call(view, "mapHeight").toInt();
    int next = -1;
    if (up >= 1) {
        // A step that does not fit between the edges of the map is left out rather than shortened,
        // here and for the way down.
        if (sy - up >= 1)
            next = sy - up;
    } else if (down >= 1 && sy + down + vh <= mh) {
        next = sy + down;
    }
    if (next < 0)
        return;
    m_bridge.call(view, "mapSetY", { next });
    // Sent after a scroll that really took place. The pointer has not moved, yet another row now
    // lies beneath it, so listeners can update the target.
    emit scrollDragViewUpdated();
}

// Works out at which levels the dragged row may be dropped between its neighbours, and which of
// them the horizontal movement chooses. The results are written to the drag item as minimum,
// maximum, default and current level.
void AIActionMapWidget::updateDragNode(int x, int y, QQuickItem *dragNode)
{
    if (!dragNode)
        return;
    auto *row = qobject_cast<QQuickItem *>(m_bridge.read(dragNode, "myItemView").value<QObject *>());
    QQuickItem *above = nodeAbovePos(QPoint(x, y), false, row);
    // Level 1 alone is the answer for a flat list and for a place with no row above it: there is
    // nothing the task could be put under.
    int min = 1;
    int max = 1;
    // Built-in views and context lists do not nest by a drop, in line with dropItemOnMap, which
    // sets no parent there for a drag on the map.
    const bool flat = m_model
        && (m_model->selectedProjectUID().startsWith(QLatin1String("INTERNAL"))
            || m_model->currentLoadflag() == ActionModel::LoadByContextUID);
    if (!flat && above) {
        const int level = m_bridge.read(above, "_itemLevel").toInt();
        const QString aboveUID = m_bridge.read(above, "itemUID").toString();
        const bool sameParent = m_bridge.read(dragNode, "mySuperUID").toString() == aboveUID;
        const QModelIndex aboveIndex = m_bridge.read(above, "itemModelIndex").toModelIndex();
        // A row under a node with children goes below it, unless it is that node's only child.
        if (m_bridge.read(above, "itemHasChildren").toBool()
            && (!sameParent || !m_model || m_model->rowCount(aboveIndex) != 1)) {
            // With children following, the place directly under that node can only be its first
            // child, so both bounds are the same. The exception is the dragged row being the sole
            // child: with it taken out the node counts as childless, and the choice of levels
            // opens up again.
            min = max = level + 1;
        } else if (QQuickItem *below = nodeBelowPos(QPoint(x, y), false, row)) {
            // The row below limits how far left the task may go. With a row of level 3 above and
            // one of level 2 below, the range is 2 to 4: beside the row below, beside the row
            // above, or as the child of the row above.
            min = m_bridge.read(below, "_itemLevel").toInt();
            max = level + 1;
        } else {
            min = level;
            max = level + 1;
        }
    }
    // Keeps the range in order if the row below lies deeper than one level under the row above;
    // qBound further down needs a minimum that does not exceed the maximum.
    min = qMin(min, max);
    m_bridge.write(dragNode, "_mobileDragInsetLevelMin", min);
    m_bridge.write(dragNode, "_mobileDragInsetLevelMax", max);
    m_bridge.write(dragNode, "_mobileDragInsetLevelDefault", max);
    // Each leftward movement of two indent steps lowers the level by one.
    const float inset = float(m_bridge.read(dragNode, "_mobileDragInsetStartX").toDouble()
                              - m_bridge.read(dragNode, "_mobileDragInsetCurrentX").toDouble());
    // With a spacing of 20 one level costs 40 pixels. A drag from 200 to 110 gives an inset of 90,
    // which is 2 whole levels, so a maximum of 4 becomes 2. A movement to the right gives a
    // negative inset and a level above the maximum, which the bound below brings back.
    const int current = max - int(inset / float(2 * m_treeItemSpacingX));
    m_bridge.write(dragNode, "_mobileDragInsetLevelCurrent", qBound(min, current, max));
}

// Gathers the selected tasks as key and value pairs for a drag. The accessors below call it when
// nothing is gathered yet, and the result then holds until clearMultiSelectionDrag. Some entries
// are added even without a selection, so an empty container means not prepared, never nothing
// selected.
void AIActionMapWidget::prepareMultiSelectionDrag()
{
    m_multiDragKeys.clear();
    m_multiDragData.clear();
    // Tasks of a read-only list may be copied elsewhere but not taken out of it, so moving is not
    // offered as an action.
    m_multiDragSupportedActions = m_readOnly ? Qt::CopyAction : (Qt::CopyAction | Qt::MoveAction);
    m_multiDragPreferredAction = m_readOnly ? Qt::CopyAction : Qt::MoveAction;
    // Keys and data are filled through this one step so that they cannot get out of line; the key
    // list also keeps the order of the entries, which the map does not.
    auto add = [this](const QString &key, const QVariant &value) {
        m_multiDragKeys << key;
        m_multiDragData.insert(key, value);
    };
    add(QStringLiteral("quillcrest/drag/source/type"), m_model ? m_model->currentLoadflag() : 0);
    QStringList uids;
    if (m_selectionModel) {
        // Column 2 holds the uid, the same column that kUIDColumn names further down. The model's
        // selection lists a row here when the whole row is selected.
        const QModelIndexList rows = m_selectionModel->selectedRows(2);
        for (const QModelIndex &row : rows)
            uids << row.data(Qt::DisplayRole).toString();
    }
    add(QStringLiteral("xa-action"), QStringLiteral("MOVE TASKS"));
    add(QStringLiteral("xa-uidcount"), uids.size());
    // The uids are numbered from 0 up to the number given in xa-uidcount.
    // dropMultiSelectionUIDsOnMap packs its content in the same form, so a change of these keys
    // has to be made in both places.
    for (int i = 0; i < uids.size(); ++i)
        add(QStringLiteral("xa-uid-%1").arg(i), uids.at(i));
    qCDebug(lcMap) << "FOUND " << uids.size() << " KEYS";
}

// Built at the first request and then kept, so data, keys and actions asked for one after the
// other during a drag describe the same selection.
QVariantMap AIActionMapWidget::multiSelectionDragData()
{
    if (m_multiDragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragData;
}

QStringList AIActionMapWidget::multiSelectionDragKeys()
{
    if (m_multiDragKeys.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragKeys;
}

int AIActionMapWidget::multiSelectionDragPreferredAction()
{
    if (m_multiDragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragPreferredAction;
}

int AIActionMapWidget::multiSelectionDragSupportedActions()
{
    if (m_multiDragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragSupportedActions;
}

void AIActionMapWidget::reloadAfterDrag()
{
    // A drop of a row on the map reloads inside the drag loop; the row's own report once the loop
    // has ended would reset the list a second time.
    const int finishing = XAQuickItemViewDrag::finishingDragSerial();
    // A serial other than 0 means that a drag loop has just ended. If it is the drag whose drop
    // already reloaded the list, this call is the row's late report and is used up here. Resetting
    // the remembered serial makes the skip happen once, so a later call reloads as usual.
    if (finishing != 0 && finishing == m_dragReloadedInDrop) {
        m_dragReloadedInDrop = 0;
        return;
    }
    if (m_model)
        m_model->reloadItems();
    // Reading the items again can replace the rows, so the remembered drop target must not be used
    // after it.
    m_dropTargetNode = nullptr;
    // The serial of the drag still running is kept, so that the check above recognises that drag's
    // own report once it has ended.
    m_dragReloadedInDrop = XAQuickItemViewDrag::runningDragSerial();
    deferStep(1000, [this]() { reload(); });
}

// The counterpart of reloadAfterDrag for a drop whose rows were moved in place. Nothing is read
// again; what remains is to forget the target and to mark the drag as dealt with. One of the two
// has to follow a drop that was written.
void AIActionMapWidget::listFollowedDrop()
{
    m_dropTargetNode = nullptr;
    // The row's own report once the drag loop has ended finds the list in order already.
    m_dragReloadedInDrop = XAQuickItemViewDrag::runningDragSerial();
}

void AIActionMapWidget::startQMLDrag()
{
    qCDebug(lcMap) << "void AIActionMapWidget::startQMLDrag()";
}

QPoint AIActionMapWidget::adjustPointByScrollPosition(QPoint pos)
{
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return pos;
    return pos + QPoint(m_bridge.call(scrollView, "mapX").toInt(), m_bridge.call(scrollView, "mapY").toInt());
}

// ---------------------------------------------------------------------------------------------
// Drops onto the map and the filter bar

namespace {

const QString kInboxKey = QStringLiteral("GLOBAL INBOX");
const QString kRecentlyCompleted = QStringLiteral("INTERNAL RECENTLY COMPLETED");
const QString kNextStepsKey = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDurationKey = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kDashboardKey = QStringLiteral("INTERNAL PROJECT DASHBOARD");
// The placeholder key of the root node of a view.
const QString kRootPlaceholder = QStringLiteral("puid");

// Converts first and then adds the offset as fixed text, so the two always agree. 14:30 in a zone
// two hours ahead of UTC comes out as 12:30:00 +0000. The undo records of review dates use this
// form.
QString utcText(const QDateTime &when)
{
    return XABaseHelper::invariantText(when.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

// Links a dropped text may become: web pages, mail addresses and local files. Anything else
// (scripts, other programs' schemes) would be opened later as if the user had typed it.
bool isAcceptedDropURL(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")
        || (scheme == QLatin1String("file") && url.isLocalFile());
}

QList<QUrl> droppedURLs(const QString &uri)
{
    // Gives the links of a text that have an accepted scheme and counts the rest for the log.
    // Callers compare the result with the text: a text that is not blank but yields no link is
    // refused as a whole, while from a mixed one the accepted links go on.
    QList<QUrl> urls;
    int refused = 0;
    // Links stand one per line, ended by CR LF. One character after the break that is no letter,
    // digit or underscore is taken as part of the separator, so a following line that starts with
    // a blank still gives a clean link. Empty parts are skipped.
    static const QRegularExpression separator(QStringLiteral("\r\n\\W?"));
    for (const QString &part : uri.split(separator, Qt::SkipEmptyParts)) {
        const QUrl url(part, QUrl::TolerantMode);
        if (isAcceptedDropURL(url))
            urls << url;
        else
            ++refused;
    }
    if (refused)
        qCInfo(lcMap) << "dropped links refused for their scheme:" << refused;
    return urls;
}

// The name under which Qt on Windows presents a native clipboard format that it has no mime type
// for.
QString outlookFormat(const QString &name)
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(name);
}

const QStringList &outlookNames()
{
    static const QStringList names { QStringLiteral("RenPrivateSourceFolder"), QStringLiteral("RenPrivateMessages"),
                                     QStringLiteral("RenPrivateItem"),         QStringLiteral("FileGroupDescriptor"),
                                     QStringLiteral("FileGroupDescriptorW"),   QStringLiteral("FileContents"),
                                     QStringLiteral("Object Descriptor") };
    return names;
}

// The re-packed forms of outside content, as the task list controller reads them.
QMimeData *promisedFileMime(const QString &count, const QString &type, const QString &urls)
{
    // Returned without an owner, as by the two functions below. deferDrop takes the object into
    // the pending drop, so a caller that returned between making it and that call would leak it.
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-brindlewax-promised-file-url-count"), count.toUtf8());
    mime->setData(QStringLiteral("application/x-brindlewax-promised-file-content-type"), type.toUtf8());
    mime->setData(QStringLiteral("application/x-brindlewax-promised-file-urls"), urls.toUtf8());
    return mime;
}

QMimeData *calendarEntryMime(const QString &uid, const QString &name)
{
    auto *mime = new QMimeData;
    mime->setText(name);
    mime->setData(QStringLiteral("quillcrest/aicalendar_entry_notes"), uid.toUtf8());
    mime->setData(QStringLiteral("application/x-brindlewax-url-name-list"), name.toUtf8());
    return mime;
}

// The comment travels as the plain text of the content and the name in a format of its own, so a
// drop without links still brings its comment along.
QMimeData *urlMime(const QList<QUrl> &urls, const QString &name, const QString &comment)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-brindlewax-url-name-list"), name.toUtf8());
    mime->setText(comment);
    // An empty URL list would still mark the drop as links, and its text would be lost.
    if (!urls.isEmpty())
        mime->setUrls(urls);
    return mime;
}

// The column of a row's text that holds the task's uid.
constexpr int kUIDColumn = 2;

// Written means committed, log rows included. NotWritten means that nothing was stored and that
// the failure was reported here if no outer transaction was open. ByWriter is returned before the
// transaction starts, so the caller can still run the model's writer on untouched rows.
enum class StoredPlaces { Written, NotWritten, ByWriter };

// A task placed in a hand-sorted list: the stored order of its level as the model's writer would
// store it anew, but only the rows whose place changes are deleted and written (with their
// change-log rows), where the writer replaces one row per task of the level. ByWriter where that
// writer decides differently (an anchor outside the loaded rows, an empty level): the caller runs
// it then. shownElsewhere tells whether a place removed was one of a task the list shows outside
// the level, whose row a fresh read may put elsewhere.
StoredPlaces placeInStoredOrder(ActionModel *model, const QString &type, const QString &scope, const QString &from,
                                const QString &till, const QString &level, const QString &itemUID,
                                const QString &anchor, int position, bool *shownElsewhere)
{
    *shownElsewhere = false;
    // Without an anchor only InjectFirst has a meaning; other places are taken as last, and so is
    // a number outside the known range.
    int place = ActionModel::InjectLast;
    if (!anchor.isEmpty() || position == ActionModel::InjectFirst)
        place = position;
    if (place < ActionModel::InjectBefore || place > ActionModel::InjectLast)
        place = ActionModel::InjectLast;
    // Types P and S keep an order for each parent. The other types keep one flat order, so their
    // parentUID stays empty unless an anchor itself is the level.
    const bool byParent = type == QLatin1String("P") || type == QLatin1String("S");
    const ActionItem *root = model->itemForIndex(QModelIndex());
    const ActionItem *parentRow = root;
    // Empty but not null on purpose: Qt binds a null QString as SQL NULL, and a comparison with
    // super_uid=? would then match no row. The same replacement is made below for a parent read as
    // null.
    QString parentUID = QString::fromLatin1("");
    if (place == ActionModel::InjectBefore || place == ActionModel::InjectAfter) {
        // Before and After place the task beside the anchor, so the level is the one that holds
        // the anchor. First and Last with an anchor mean the level below it, where the anchor
        // itself is the parent.
        const ActionItem *relative = model->itemForIndex(model->indexForUID(anchor));
        if (!relative || relative == root)
            return StoredPlaces::ByWriter;
        parentRow = relative->parentItem() ? relative->parentItem() : root;
        if (byParent)
            parentUID = model->getSuperUIDForUID(anchor);
        if (parentUID.isNull())
            parentUID = QString::fromLatin1("");
    } else if (!anchor.isEmpty()) {
        parentRow = model->itemForIndex(model->indexForUID(anchor));
        parentUID = anchor;
    }
    // Without a loaded level there is no order to walk, so the writer, which works on its own, has
    // to decide.
    if (!parentRow || (place == ActionModel::InjectFirst && parentRow->childCount() == 0))
        return StoredPlaces::ByWriter;

    // The rows the writer's caller removes first: the level's, and for a project or a context the
    // task's own rows of the list under another parent.
    // Per stored row its place where it is exactly the row the writer would write there, else -1.
    QString head = QStringLiteral("select id, uid, itemuid, case when AITYPE=? and aiprojects_uid=? and ");
    // binds belongs to the question marks in the select list and whereBinds to those of the
    // condition. They have to be joined in the order of the statement, and the short read further
    // down puts its task uids between the two.
    QVariantList binds { type, scope };
    head += from.isEmpty() ? QStringLiteral("AI_FROM is null") : QStringLiteral("AI_FROM=?");
    if (!from.isEmpty())
        binds << from;
    head += till.isEmpty() ? QStringLiteral(" and AI_TILL is null") : QStringLiteral(" and AI_TILL=?");
    if (!till.isEmpty())
        binds << till;
    head += QStringLiteral(" and super_uid=? then coalesce(sorting, -1) else -1 end from aiitemsorting where ");
    binds << parentUID;
    // A missing date limit is not asked for here, while the select list above demands that it is
    // null. Rows with a limit are therefore read too but get -1 as their place, and are removed
    // instead of being kept.
    QString where = QStringLiteral("(AITYPE=? and aiprojects_uid=?");
    QVariantList whereBinds { type, scope };
    if (!from.isEmpty()) {
        where += QStringLiteral(" and AI_FROM=?");
        whereBinds << from;
    }
    if (!till.isEmpty()) {
        where += QStringLiteral(" and AI_TILL=?");
        whereBinds << till;
    }
    // The level is matched by its parent's uid. The top level may be stored with NULL or with
    // empty text, and both have to be found, or old places would remain beside the new ones.
    if (byParent) {
        if (!level.isEmpty()) {
            where += QStringLiteral(" and super_uid=?");
            whereBinds << level;
        } else {
            where += QStringLiteral(" and (super_uid is null or super_uid = '')");
        }
    }
    where += QStringLiteral(")");
    if (type == QLatin1String("P")) {
        where += QStringLiteral(" or ((AITYPE=? or AITYPE='') and aiprojects_uid=? and itemuid=?)");
        whereBinds << type << scope << itemUID;
    } else if (type == QLatin1String("C")) {
        where += QStringLiteral(" or (AITYPE=? and aiprojects_uid=? and itemuid=?)");
        whereBinds << type << scope << itemUID;
    }

    QSqlDatabase db = model->database();
    // Within an outer transaction the outcome is still open, so the message to the user is left to
    // whoever opened it. The reading below already happens inside this transaction, so the places
    // compared are those the writes then replace.
    const bool outermost = DBTransaction::depth(db) == 0;
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return StoredPlaces::NotWritten;
    // The places to write (the place, its task) and the stored rows that go.
    QVector<QPair<int, QString>> writes;
    // The id is for the delete statement, the uid for the change-log row, so both have to be read
    // before the row is gone.
    QVector<QPair<qlonglong, QString>> gone;
    // Reads the stored rows of a statement: each one the writer would write there at its place is
    // kept, the others go; shownAt gives the task of a place, empty for a place not read.
    const auto sortOut = [&](const QString &sql, const QVariantList &values, int places,
                             const std::function<QString(int)> &shownAt) {
        // Compares stored places with the wanted ones. Stored A, B, C, D with C dropped before B
        // wants A, C, B, D: A at 0 and D at 3 match and stay, the rows of B and C go, and places 1
        // and 2 are written. Two rows are replaced instead of four.
        QVector<bool> kept(places, false);
        const bool read = XADBHelper::runOnDatabase(db, sql, values, [&](QSqlQuery &query) {
            while (query.next()) {
                const QString rowUID = query.value(1).toString();
                // The change log names rows by their uid, so a row without one is left alone.
                if (rowUID.isEmpty())
                    continue;
                const int at = query.value(3).toInt();
                const QString task = query.value(2).toString();
                // A second stored row for a place already kept counts as superfluous and goes,
                // even if it names the right task. A row rated -1 by the select list fails the
                // first condition.
                if (at >= 0 && at < places && !kept.at(at) && shownAt(at) == task) {
                    kept[at] = true;
                    continue;
                }
                gone.append({ query.value(0).toLongLong(), rowUID });
                // The removed place may be one that orders a row outside this level. The caller
                // then must not just move the row in place, because a fresh read may show that
                // other row elsewhere.
                for (const ActionItem *row : model->rowsWithUID(task)) {
                    if (row->parentItem() != parentRow)
                        *shownElsewhere = true;
                }
            }
        });
        // What was not kept has to be written. An empty text from shownAt marks a place outside
        // the part that was read, and nothing is stored for it. After a failed read nothing is
        // collected at all.
        for (int n = 0; read && n < places; ++n) {
            const QString task = kept.at(n) ? QString() : shownAt(n);
            if (!task.isEmpty())
                writes.append({ n, task });
        }
        return read;
    };
    // Places not read are not stored: the task would come back where it was with no word.
    const auto notRead = [outermost]() {
        qCWarning(lcMap) << "hand-sorted order not stored: its places could not be read";
        if (outermost)
            ActionModel::tellWriteFailed();
        return StoredPlaces::NotWritten;
    };
    // The last drop stored the level as the list shows it, and nothing was stored since: only the
    // rows between the task's old and new row change place, and only theirs are read.
    const QString levelKey = QStringList { type, scope, from, till, parentUID }.join(QLatin1Char('\n'));
    const auto highestRowID = [&db]() {
        // The highest id serves as the mark of the table's state: it is remembered after a write
        // and compared before the next short read. 0 stands for an empty table and -1 for a failed
        // read.
        qlonglong id = -1;
        XADBHelper::runOnDatabase(db, QStringLiteral("select max(id) from aiitemsorting"), {}, [&id](QSqlQuery &query) {
            if (query.next())
                id = query.value(0).isNull() ? 0 : query.value(0).toLongLong();
        });
        return id;
    };
    bool sorted = false;
    // A task shown in several rows has no single old place, and one that is not shown has none;
    // both take the full comparison further down.
    const QVector<const ActionItem *> own = model->rowsWithUID(itemUID);
    const ActionItem *moved = own.size() == 1 ? own.first() : nullptr;
    const ActionItem *relative = place == ActionModel::InjectBefore || place == ActionModel::InjectAfter
        ? model->itemForIndex(model->indexForUID(anchor))
        : nullptr;
    // The short way needs a task that stays in its level, a place given by a row or by First, and
    // the memory of the last write still being valid. If one of these is missing, the whole level
    // is read.
    if (moved && moved->parentItem() == parentRow && place != ActionModel::InjectLast
        && (place == ActionModel::InjectFirst || (relative && relative->parentItem() == parentRow))
        && model->remembersStoredPlaces(parentRow, levelKey, highestRowID())) {
        // For rows A, B, C, D, E with B dropped after D, at is 1 and to is 4. Taking B out moves
        // the rest up, so now is 3, and only places 1 to 3 change. shownAt then gives C, D, B.
        // With D dropped before B, at is 3, to and now are 1, and the places hold D, B, C.
        const int at = moved->row();
        const int to = place == ActionModel::InjectFirst ? 0 : relative->row() + (place == ActionModel::InjectAfter ? 1 : 0);
        const int now = to > at ? to - 1 : to;
        const int low = qMin(at, now);
        const int high = qMax(at, now);
        // Each row up to there is a task's own: its place is its row.
        constexpr int kMostRead = 500;
        // At most 500 places are read this way. Rows below low are checked as well: a section or
        // heading among them would take a row but no place, and row numbers would no longer equal
        // stored places.
        bool plain = at >= 0 && high - low < kMostRead && high < parentRow->childCount();
        for (int row = 0; plain && row <= high; ++row)
            plain = parentRow->child(row)->kind() == ActionItem::TaskRow;
        if (plain) {
            const auto shownAt = [&](int n) {
                // Empty tells sortOut to leave the place alone. A stored row of one of the tasks
                // read that claims such a place does not match and is removed.
                if (n < low || n > high)
                    return QString();
                if (n == now)
                    return itemUID;
                return parentRow->child(to > at ? n + 1 : n - 1)->text(kUIDColumn);
            };
            QVariantList values = binds;
            QStringList tasks;
            // Collects the tasks in their new places; their uids go into the statement's list and,
            // in the same order, between the two groups of bound values.
            for (int n = low; n <= high; ++n) {
                tasks << shownAt(n);
                values << tasks.last();
            }
            values += whereBinds;
            // The condition contains an or at its top level, so it needs parentheses of its own;
            // otherwise the limit to the listed tasks would apply to its first half only. The
            // number of places is high + 1, since places count from the start of the level and not
            // from low.
            sorted = sortOut(head + QStringLiteral("itemuid in (") + XADBHelper::placeholders(tasks.size())
                                 + QStringLiteral(") and (") + where + QStringLiteral(")"),
                             values, high + 1, shownAt);
            if (!sorted)
                return notRead();
        }
    }
    if (!sorted) {
        // The level's new order, as the writer walks it.
        QStringList order;
        if (place == ActionModel::InjectFirst)
            order << itemUID;
        for (const ActionItem *child : parentRow->children()) {
            const QString uid = child->text(kUIDColumn);
            // The tasks below this row are completed and take no places, so the walk ends here.
            if (uid == QLatin1String(ActionModel::recentlyCompletedKey()))
                break;
            if (uid.isEmpty() || child->isSection() || uid == QLatin1String(ActionModel::sectionHeaderKey())
                || uid == QLatin1String(ActionModel::repeatingTasksKey()))
                continue;
            // The moved task is put next to the anchor and skipped where it stood. From A, B, C
            // with C placed before A comes C, A, B. It also comes out once if the anchor is the
            // task itself: it is added for the anchor and skipped as the row.
            if (uid == anchor && place == ActionModel::InjectBefore)
                order << itemUID;
            if (uid != itemUID)
                order << uid;
            if (uid == anchor && place == ActionModel::InjectAfter)
                order << itemUID;
        }
        if (place == ActionModel::InjectLast)
            order << itemUID;
        // Each place of the level has a task here, so stored rows beyond the new length, or with
        // another task, go.
        if (!sortOut(head + where, binds + whereBinds, order.size(), [&order](int n) { return order.at(n); }))
            return notRead();
    }

    const QString deleteSQL = QStringLiteral("delete from aiitemsorting where id=?");
    const QString insertSQL = QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, AI_FROM, AI_TILL, "
                                             "super_uid, itemuid, sorting) values (?, ?, ?, ?, ?, ?, ?, ?)");
    // A typed null, which is stored as NULL. Empty text would not match the "is null" of the
    // comparison above, and the rows would be replaced at the next drop.
    const QVariant noDate = QVariant(QVariant::String);
    // One statement per kind for the whole level (the first drop in a long list stores a place per
    // row), and the change-log rows of each kind in one go.
    bool ok = true;
    QStringList goneUIDs;
    {
        // The old rows go before the new ones are written, so a place is never held twice. The
        // loop stops at the first failure; the uids gathered by then are not logged, as the log
        // step below also depends on ok.
        CachedStatement remove(db, deleteSQL);
        QVariantList values { QVariant() };
        for (const auto &row : qAsConst(gone)) {
            if (!ok)
                break;
            values[0] = row.first;
            ok = remove.exec(values);
            goneUIDs << row.second;
        }
    }
    ok = ok && model->addChangesOnTableForUIDs(QStringLiteral("DELETE"), QStringLiteral("aiitemsorting"), goneUIDs);
    QStringList writtenUIDs;
    if (ok) {
        CachedStatement insert(db, insertSQL);
        // In the order of the columns in insertSQL. Only the indexes 0, 6 and 7 change from row to
        // row: the row's own uid, the task and its place. They have to be adapted if a column is
        // inserted before them.
        QVariantList values { QVariant(), type, scope, from.isEmpty() ? noDate : QVariant(from),
                              till.isEmpty() ? noDate : QVariant(till), parentUID, QVariant(), QVariant() };
        for (const auto &write : qAsConst(writes)) {
            if (!ok)
                break;
            writtenUIDs << XAHelper::createUID();
            values[0] = writtenUIDs.last();
            values[6] = write.second;
            values[7] = write.first;
            ok = insert.exec(values);
        }
    }
    ok = ok && model->addChangesOnTableForUIDs(QStringLiteral("INSERT"), QStringLiteral("aiitemsorting"), writtenUIDs);
    // Rolled back, the stored order stays as it was.
    if (!ok || !transaction.commit()) {
        qCWarning(lcMap) << "hand-sorted order not stored";
        if (outermost)
            ActionModel::tellWriteFailed();
        return StoredPlaces::NotWritten;
    }
    // After the commit, so that the remembered mark covers the rows just written. The next drop in
    // this level can then take the short way, as long as the mark still fits.
    model->rememberStoredPlaces(parentRow, levelKey, highestRowID());
    return StoredPlaces::Written;
}

} // namespace

// Filters dropped uids down to tasks that exist and whose project may be written. The refused ones
// are logged and left out, and the others go on. If the read fails the result is empty, which the
// callers treat as nothing to do.
QStringList AIActionMapWidget::existingWritableTasks(const QStringList &uids)
{
    QStringList result;
    if (!m_model || uids.isEmpty())
        return result;
    // One statement for the whole drop: the uids' projects, then one check per project.
    QHash<QString, QString> projectOf;
    const bool read = XADBHelper::runOnDatabase(
        m_model->database(),
        QStringLiteral("select uid, aiprojects_uid from aiitems where uid in (") + XADBHelper::placeholders(uids.size())
            + QStringLiteral(")"),
        QVariantList(uids.cbegin(), uids.cend()), [&projectOf](QSqlQuery &query) {
            while (query.next())
                projectOf.insert(query.value(0).toString(), query.value(1).toString());
        });
    if (!read)
        return result;
    QHash<QString, bool> writable;
    // Walks the given list and not the query's result, so the tasks keep the order in which they
    // were dropped.
    for (const QString &uid : uids) {
        if (!projectOf.contains(uid)) {
            qCInfo(lcMap) << "drop refused: no such task" << uid;
            continue;
        }
        const QString project = projectOf.value(uid);
        // The answer is kept per project: a hundred tasks from two projects ask the model twice.
        if (!writable.contains(project))
            writable.insert(project, !m_model->isProjectReadOnly(false, project));
        if (writable.value(project))
            result << uid;
        else
            qCInfo(lcMap) << "drop refused: task of a read-only project" << uid;
    }
    return result;
}

// Gives the tasks at every depth below the given ones, without the given ones themselves. hidden
// receives those protected above the user's level. ok may be omitted, but then a failed read looks
// like a task without subtasks.
QStringList AIActionMapWidget::subtreeOf(const QStringList &uids, QStringList *hidden, bool *ok)
{
    QStringList below;
    if (ok)
        *ok = true;
    if (!m_model || uids.isEmpty())
        return below;
    const int level = m_model->authenticationLevel();
    // Starting with the given uids keeps a task that was dropped together with its parent from
    // being listed as a subtask as well.
    QSet<QString> seen(uids.cbegin(), uids.cend());
    bool stepped = true;
    // One statement for every level below the given tasks; UNION ends a parent cycle.
    const bool ran = XADBHelper::runOnDatabase(
        m_model->database(),
        QStringLiteral("with recursive sub(uid, lvl) as (select uid, protectionlevel from aiitems where super_uid in (")
            + XADBHelper::placeholders(uids.size())
            + QStringLiteral(") union select a.uid, a.protectionlevel from aiitems a join sub on a.super_uid = sub.uid) "
                             "select uid, lvl from sub"),
        QVariantList(uids.cbegin(), uids.cend()), [&](QSqlQuery &query) {
            while (query.next()) {
                const QString uid = query.value(0).toString();
                if (uid.isEmpty() || seen.contains(uid))
                    continue;
                seen.insert(uid);
                below << uid;
                // The level is read as text so that a missing one can be told from 0. At level 2,
                // a stored 3 is hidden, while a 2 or an empty value is not. Level 99 sees
                // everything, and the comparison is skipped.
                const QString stored = query.value(1).toString().trimmed();
                if (hidden && level != 99 && !stored.isEmpty() && stored.toInt() > level)
                    *hidden << uid;
            }
            // next() also returns false when stepping fails half-way. Without this check a list
            // cut short would pass for the complete one, and the subtasks missing from it would be
            // overlooked.
            stepped = !query.lastError().isValid();
        });
    if (ok)
        *ok = ran && stepped;
    return below;
}

// Returns true when the action must not go on; the user has then been told, and the caller just
// leaves. The subtasks are handed out as well, so that the caller can move them without reading
// them a second time.
bool AIActionMapWidget::refuseHiddenSubtasks(const QStringList &uids, QStringList *subtasks, bool deleting)
{
    QStringList hidden;
    bool read = false;
    const QStringList below = subtreeOf(uids, &hidden, &read);
    if (subtasks)
        *subtasks = below;
    // Subtasks that could not be read may be protected ones: nothing is taken along unseen.
    if (!read) {
        qCWarning(lcMap) << (deleting ? "delete" : "move") << "refused: the subtasks could not be read";
        if (deleting)
            tellDeletionUnread(tr("The task could not be deleted."));
        else
            UserPrompt::tellOnce(tr("The move was not made."),
                                 tr("What it holds could not be read from the database, so nothing was moved. Check "
                                    "that the database file can be read, then try again."),
                                 tr("OK"));
        return true;
    }
    if (hidden.isEmpty())
        return false;
    // Moving or deleting the parent would take tasks along that the user's level does not show.
    qCInfo(lcMap) << (deleting ? "delete" : "move") << "refused: subtasks above the authorised level" << hidden.size();
    // The dialog opens from the event loop, after the drop handler has returned, because it would
    // otherwise hold up the drag that is just ending.
    QTimer::singleShot(0, this, [deleting]() {
        const QString title = deleting ? tr("Delete not possible") : tr("Move not possible");
        const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
        dialog->execDialogForApplication(title, title,
                                        deleting ? tr("Some subtasks are protected above your authorization level. "
                                                      "Authorize with a higher level to delete them.")
                                                 : tr("Some subtasks are protected above your authorization level. "
                                                      "Authorize with a higher level to move them."),
                                        QString(), QString(), QString(), tr("Close"));
    });
    return true;
}

bool AIActionMapWidget::isOwnDrag(QQuickItem *dragNode, const QStringList &uids) const
{
    // A drag source item exists only for drags inside this process; other task drags must be ours.
    return dragNode || LocalDragOrigin::carriesAll(uids);
}

// Finds the project a task goes to when dropped on a node. A node that names none, or carries the
// placeholder, gives the fallback, which is as a rule the task's own project.
QString AIActionMapWidget::projectOfDropTarget(QQuickItem *target, const QString &fallback) const
{
    if (!target)
        return fallback;
    // The root node stands for the list: a context or a view is no project.
    if (isRootItem(target)) {
        const int flag = m_model ? m_model->currentLoadflag() : ActionModel::LoadByProjectUID;
        const bool projectList = flag == ActionModel::LoadByProjectUID || flag == ActionModel::LoadBySharedProjectUID;
        return projectList && m_model ? m_model->selectedProjectUID() : fallback;
    }
    const QString project = target->property("itemProjectUID").toString();
    return project.isEmpty() || project == kRootPlaceholder ? fallback : project;
}

// A card dropped on another card becomes its subtask; on the root node or a built-in row it goes
// to the top level. The project follows the target, and the subtasks follow the card.
void AIActionMapWidget::dropNodeAt(QQuickItem *node, int x, int y)
{
    if (m_readOnly || !node || !m_model)
        return;
    const QString uid = node->property("itemUID").toString();
    if (uid.isEmpty())
        return;
    // x and y are offsets within the dragged card. A card at (200, 100) with the offset (30, 10)
    // looks for its target at (230, 110). The card is not left out of this search; if it finds
    // itself, the check below ends the drop.
    QQuickItem *target = nodeAtPos(QPoint(int(node->x()) + x, int(node->y()) + y), false, nullptr);
    const QString targetUID = target ? target->property("itemUID").toString() : QString();
    // A task put under itself or under one of its own subtasks would close a circle of parents and
    // no longer hang below the project.
    if (targetUID.isEmpty() || targetUID == uid || m_model->isUIDSuperOfUID(uid, targetUID))
        return;
    if (existingWritableTasks({ uid }).isEmpty())
        return;
    const QString cardProject = m_model->getProjectUIDForUID(uid);
    const QString targetProject = projectOfDropTarget(target, cardProject);
    const bool rootTarget = isRootItem(target);
    // An empty parent means the top level of the target's project.
    const QString newParent
        = rootTarget || targetUID.startsWith(QLatin1String("INTERNAL")) || targetUID == kRootPlaceholder ? QString()
                                                                                                         : targetUID;
    QStringList subtasks;
    if (refuseHiddenSubtasks({ uid }, &subtasks))
        return;
    // The card and its subtasks go to the target's project together or not at all.
    const bool projectChanges = cardProject != targetProject && !subtasks.isEmpty();
    const bool outermost = DBTransaction::depth(m_model->database()) == 0;
    bool moved;
    {
        DBTransaction transaction(m_model->database());
        // The conditions run in order and stop at the first refusal, so the commit is reached
        // after all writes have held. Leaving the block without it takes the writes back.
        moved = transaction.isActive() && m_model->setSuperUIDForUID(newParent, uid, targetProject, true)
            && (!projectChanges || moveTasksToProject(subtasks, targetProject)) && transaction.commit();
    }
    if (!moved) {
        // A read-only shared task or project is refused without a write.
        if (outermost && !m_model->isTaskReadOnly(uid) && !m_model->isProjectReadOnly(false, targetProject))
            ActionModel::tellWriteFailed();
        return;
    }
    m_model->reloadItems();
    emit m_model->layoutChanged();
    deferStep(100, [this]() { reload(); });
}

// Writes the new project into tasks that follow their parent; their own parent links stay as they
// are. Its transaction lies within the caller's, so that the task and its followers succeed or
// fail together. An empty list counts as success.
bool AIActionMapWidget::moveTasksToProject(const QStringList &uids, const QString &project)
{
    if (!m_model || uids.isEmpty())
        return true;
    QSqlDatabase db = m_model->database();
    DBTransaction transaction(db);
    bool ok = transaction.isActive();
    for (const QString &uid : uids) {
        // The update and its change-log row belong together. After the first failure ok stays
        // false, and the remaining tasks are not touched.
        ok = ok && m_model->runCommand(QStringLiteral("update aiitems set aiprojects_uid=? where uid=?"), { project, uid })
            && m_model->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid);
    }
    ok = ok && transaction.commit();
    if (!ok)
        qCWarning(lcMap) << "subtasks not moved with their task" << uids.size();
    return ok;
}

// A move whose old place is unknown is given up before anything is written. Inside an outer
// transaction just the log is written, and the message is left to its owner.
void AIActionMapWidget::placeNotRead()
{
    qCWarning(lcMap) << "move refused: the task's project or parent could not be read";
    if (m_model && DBTransaction::depth(m_model->database()) == 0)
        ActionModel::tellWriteFailed();
}

// Moves one task to where it was dropped. The path is: check the drag and the rights, find target
// and segment, derive the new parent and project, write the move with its undo record, store the
// place in a hand-sorted list, then move the row in place or reload. modelType 0 and 1 are taken,
// others ignored.
void AIActionMapWidget::dropItemOnMap(int x, int y, QQuickItem *dragNode, QString itemUID, QString projectUID,
                                      int modelType)
{
    qCDebug(lcMap) << "dropItemOnMap" << x << y << itemUID << modelType;
    if ((modelType != 0 && modelType != 1) || m_readOnly || itemUID.isEmpty() || !m_model)
        return;
    if (!isOwnDrag(dragNode, { itemUID })) {
        qCInfo(lcMap) << "drop refused: task uid from a drag of another program";
        return;
    }
    if (existingWritableTasks({ itemUID }).isEmpty())
        return;
    // Two negative coordinates mean that the task was dropped on a library row. There is no point
    // to search the map at, and projectUID names the target project instead of the source.
    const bool fromLibraryRow = x < 0 && y < 0;
    // The map hands over the project the drag names; the task's stored project is the one that counts.
    // Unread, the old project or parent would pass for none: the undo would leave the task where it went.
    bool projectRead = false;
    const QString sourceProject = m_model->getProjectUIDForUID(itemUID, &projectRead);
    if (!projectRead) {
        placeNotRead();
        return;
    }
    // For a drop on the map projectUID becomes the stored source, and the target project starts
    // out as the same one until a node says otherwise.
    if (!fromLibraryRow)
        projectUID = sourceProject;
    const QString key = m_model->selectedProjectUID();
    const int flag = m_model->currentLoadflag();
    const bool viewOrContext = key.startsWith(QLatin1String("INTERNAL")) || flag == ActionModel::LoadByContextUID;

    QQuickItem *target = fromLibraryRow ? nullptr : nodeAtPos(QPoint(x, y), false, nullptr);
    int segment = -1;
    QString targetUID;
    QString targetProject = projectUID;
    const bool background = !target;
    if (target) {
        segment = getDropSegmentForNode(target, x, y);
        targetUID = target->property("itemUID").toString();
        targetProject = projectOfDropTarget(target, projectUID);
        // In a view or a context list a drop never makes a subtask, so the lower part of a node
        // counts as a drop on the node.
        if (viewOrContext && segment == ActionModel::DroppedOnNodeSegmentBelow)
            segment = ActionModel::DroppedOnNodeSegmentOnTop;
        // The recently completed section keeps the task in its own project. Built-in rows and the
        // root node are no tasks, so their uid is cleared and cannot end up as a parent.
        if (!targetUID.isEmpty() && targetUID != itemUID) {
            if (targetUID == kRecentlyCompleted)
                targetProject = projectUID;
            if (targetUID.startsWith(QLatin1String("INTERNAL")) || targetUID == kRootPlaceholder
                || isRootItem(target))
                targetUID.clear();
        }
    }
    // A task needs a project to be listed in; without one from the target or the source it goes to
    // the Inbox.
    if (targetProject.isEmpty())
        targetProject = kInboxKey;
    if (target && m_model->isUIDSuperOfUID(itemUID, targetUID))
        return;
    if (m_model->isProjectReadOnly(false, targetProject))
        return;

    // The library's counts, the Inbox's among them, follow the one task instead of counting again
    // when the list is read again after the drop.
    const ProjectListModel::TaskChange change(m_projectModel, itemUID);
    // Below makes the task a subtask of the target. For the other segments it takes the target's
    // own parent and so becomes its sibling. On the background or a node without a task the parent
    // stays empty, which is the top level.
    QString newParent;
    if (segment == ActionModel::DroppedOnNodeSegmentBelow)
        newParent = targetUID;
    else if (!background && !targetUID.isEmpty())
        newParent = m_model->getSuperUIDForUID(targetUID);

    // A row that keeps its parent and its project can follow the drop within its level. A view or a
    // context list never makes a task another's subtask by a drop, but a library row names the
    // project the task goes to whatever list it was dragged from.
    bool sameLevel = true;
    QStringList moving;
    if (!viewOrContext || fromLibraryRow) {
        QStringList subtasks;
        // A drop on the background counts as a change even when the project stays the same.
        // Subtasks are then checked and written too, and sameLevel becomes false, so the list is
        // read again.
        const bool projectChanges = targetProject != projectUID || background;
        if (projectChanges && refuseHiddenSubtasks({ itemUID }, &subtasks))
            return;
        bool parentRead = false;
        const QString oldParent = m_model->getSuperUIDForUID(itemUID, &parentRead);
        if (!parentRead) {
            placeNotRead();
            return;
        }
        // Only a task that keeps both its project and its parent can be shown by shifting its row;
        // otherwise other rows would have to change as well.
        sameLevel = !projectChanges && oldParent == newParent;
        // The rows that can look different after the move: the task, the parent it left, and the
        // subtasks that went along. moveRowsFollowed gets this list below.
        moving = QStringList { itemUID, oldParent } + subtasks;
        // The task and its subtasks move together or not at all: a refused subtask left the task
        // in the new project and its subtasks in the old one.
        const bool outermost = DBTransaction::depth(m_model->database()) == 0;
        bool moved;
        {
            DBTransaction transaction(m_model->database());
            moved = transaction.isActive() && m_model->setSuperUIDForUID(newParent, itemUID, targetProject, true)
                && (!projectChanges || moveTasksToProject(subtasks, targetProject)) && transaction.commit();
        }
        if (!moved) {
            // A read-only shared task is refused without a write.
            if (outermost && !m_model->isTaskReadOnly(itemUID))
                ActionModel::tellWriteFailed();
            return;
        }
        // Recorded after the commit, so there is no undo step for a move that was refused. Old and
        // new parent are kept as they were read before the write.
        auto *record = new UndoRedoObject(8, itemUID, QStringLiteral("super_uid"), oldParent, newParent, this);
        // A task at the top level of a project has no parent to tell its project by.
        record->setProperty("oldProjectUID", sourceProject);
        record->setProperty("newProjectUID", targetProject);
        emit undoableActionTriggered(record);
    }

    bool followed = false;
    if (m_model->sortOrder() == 5) {
        QString type, scope, from, till;
        if (key.startsWith(QLatin1String("INTERNAL"))) {
            type = QStringLiteral("I");
            scope = key;
            if (key == kNextStepsKey) {
                // The next steps view keeps a separate order for each chosen span, and so does the
                // duration view below. Invalid dates and durations of 0 or less leave that end of
                // the span open, as empty text.
                const QDateTime start = getStartDateForSidebarSelection(), end = getEndDateForSidebarSelection();
                if (start.isValid())
                    from = XABaseHelper::invariantText(start, QStringLiteral("yyyyMMdd"));
                if (end.isValid())
                    till = XABaseHelper::invariantText(end, QStringLiteral("yyyyMMdd"));
            } else if (key == kDurationKey) {
                const int start = getStartDurationForSidebarSelection(), end = getEndDurationForSidebarSelection();
                if (start > 0)
                    from = QString::number(start);
                if (end > 0)
                    till = QString::number(end);
            }
        } else if (flag == ActionModel::LoadByContextUID) {
            type = QStringLiteral("C");
            scope = key;
        } else {
            type = flag == ActionModel::LoadByInternalUID ? QStringLiteral("I")
                : flag == ActionModel::LoadBySharedProjectUID ? QStringLiteral("S")
                                                               : QStringLiteral("P");
            scope = targetProject;
        }
        QString anchor;
        int position = 3;
        // The anchor is the task the place is counted from. After a drop on the Below segment it
        // is also the new parent. A cleared targetUID stands for the root node, which has no row
        // to stand before, so Above then takes another position.
        if (!background && segment == ActionModel::DroppedOnNodeSegmentAbove) {
            anchor = targetUID;
            position = targetUID.isEmpty() ? 2 : 0;
        } else if (!background && segment == ActionModel::DroppedOnNodeSegmentBelow) {
            anchor = targetUID;
            position = 2;
        } else if (!background && segment == ActionModel::DroppedOnNodeSegmentOnTop) {
            anchor = targetUID;
            position = 1;
        }
        bool shownElsewhere = false;
        const StoredPlaces placed = placeInStoredOrder(m_model, type, scope, from, till, newParent, itemUID, anchor,
                                                       position, &shownElsewhere);
        // Nothing has been stored yet in this case. The old places are removed before the new
        // order is saved, as otherwise the level would hold both.
        if (placed == StoredPlaces::ByWriter) {
            m_model->removeManualSortingForTasksIn(type, scope, from, till, newParent, itemUID);
            m_model->saveManualSortOrderForTasksIn(type, scope, from, till, { itemUID }, anchor, position);
        } else if (placed == StoredPlaces::Written && sameLevel && !shownElsewhere && !fromLibraryRow) {
            // The places the writer would take: last without a row to go by.
            if (anchor.isEmpty() && position != ActionModel::InjectFirst)
                position = ActionModel::InjectLast;
            // The model moves the shown row to match the stored order without a new read. This is
            // allowed only if the level stays the same and no place of a row shown elsewhere was
            // removed; the result tells whether it worked.
            followed = m_model->moveTaskRowInPlace(itemUID, anchor, position);
        }
    }

    // A row moved within its level changes no count.
    if (followed) {
        listFollowedDrop();
        return;
    }
    // The signals go out for the target and, if it differs, for the source, so that both lists
    // show their new number.
    emit itemCountInListChanged(QString(), targetProject);
    // The list the task left is recounted too, also when a library row named the target.
    if (sourceProject != targetProject)
        emit itemCountInListChanged(QString(), sourceProject);
    // A view that does not choose its tasks by project keeps the rows, as a move of a selection does.
    if (viewOrContext && !moving.isEmpty() && moveRowsFollowed(moving, { sourceProject, targetProject }))
        listFollowedDrop();
    else
        reloadAfterDrag();
}

// Handles several tasks in two forms. Without a project they were dropped on the map, and the drop
// is packed again for the task list. With one they were dropped on a library row and are written
// here, to the top level of that project.
void AIActionMapWidget::dropMultiSelectionUIDsOnMap(int x, int y, QString count, QStringList uids, QString projectUID,
                                                    int modelType)
{
    qCDebug(lcMap) << "dropMultiSelectionUIDsOnMap" << x << y << count << uids.size() << modelType;
    if (!LocalDragOrigin::carriesAll(uids)) {
        qCInfo(lcMap) << "drop refused: task uids from a drag of another program";
        return;
    }
    // The map's form changes nothing itself. The selection is dropped first, and the tasks are
    // handed on under the same keys that prepareMultiSelectionDrag uses.
    if (projectUID.isEmpty()) {
        if (m_readOnly)
            return;
        deselectAll();
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("xa-action"), QByteArrayLiteral("MOVE TASKS"));
        mime->setData(QStringLiteral("xa-uidcount"), count.toUtf8());
        for (int i = 0; i < uids.size(); ++i)
            mime->setData(QStringLiteral("xa-uid-%1").arg(i), uids.at(i).toUtf8());
        deferDrop(QPointF(x, y), Qt::MoveAction, mime, PendingDrop());
        return;
    }
    if ((modelType != 0 && modelType != 1) || !m_model)
        return;
    // The target's rights are checked even though the library form ignores the map's read-only state.
    if (m_model->isProjectReadOnly(false, projectUID))
        return;
    const QStringList moving = existingWritableTasks(uids);
    if (moving.isEmpty())
        return;
    QStringList subtasks;
    if (refuseHiddenSubtasks(moving, &subtasks))
        return;

    // The old state of every task in one statement; without it the move could not be undone.
    QHash<QString, QPair<QString, QString>> before;
    if (!m_model->getParentsAndProjectsForUIDs(moving, &before)) {
        qCWarning(lcMap) << "places of the dropped tasks not read";
        if (DBTransaction::depth(m_model->database()) == 0)
            ActionModel::tellWriteFailed();
        return;
    }
    QSet<QString> movedSubtree;
    QStringList followers;
    for (const QString &sub : qAsConst(subtasks)) {
        if (!moving.contains(sub))
            followers << sub;
    }
    Q_UNUSED(movedSubtree)

    // One transaction: the tasks to the top of the project, their subtasks into it, a change-log
    // row for each.
    QSqlDatabase db = m_model->database();
    const bool outermost = DBTransaction::depth(db) == 0;
    DBTransaction transaction(db);
    bool ok = transaction.isActive();
    // Each selected task loses its parent, also a subtask whose parent was selected with it: both
    // then stand at the top level. Subtasks that were not selected stay below their parent and
    // change just the project, in the loop after this one.
    for (const QString &uid : moving) {
        ok = ok
            && m_model->runCommand(QStringLiteral("update aiitems set super_uid=NULL, aiprojects_uid=? where uid=?"),
                                   { projectUID, uid })
            && m_model->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid);
    }
    for (const QString &uid : qAsConst(followers)) {
        ok = ok && m_model->runCommand(QStringLiteral("update aiitems set aiprojects_uid=? where uid=?"), { projectUID, uid })
            && m_model->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid);
    }
    ok = ok && transaction.commit();
    if (!ok) {
        qCWarning(lcMap) << "tasks not moved to the project" << moving.size();
        if (outermost)
            ActionModel::tellWriteFailed();
        return;
    }

    // The four lists run in step with moving: the entries at one index belong to the same task,
    // and the undo relies on that. A source project is announced once, however many of its tasks
    // were moved.
    QStringList oldParents, newParents, oldProjects, newProjects;
    QSet<QString> sources;
    for (const QString &uid : moving) {
        oldParents << before.value(uid).first;
        newParents << QString();
        oldProjects << before.value(uid).second;
        newProjects << projectUID;
        const QString source = before.value(uid).second;
        if (!sources.contains(source)) {
            sources.insert(source);
            emit itemCountInListChanged(QString(), source);
        }
    }
    // One record stands for the whole drop, so a single undo brings all the moved tasks back.
    auto *record = new UndoRedoObject(9, projectUID, QStringLiteral("super_uid"), oldParents, moving, this, newParents);
    // The tasks now stand at the top level: their projects are told by these, not by a parent.
    record->setProperty("oldProjectUID", oldProjects);
    record->setProperty("newProjectUID", newProjects);
    emit undoableActionTriggered(record);
    emit itemCountInListChanged(QString(), projectUID);
    // A list that does not choose its tasks by project keeps the rows, as a move of one task does;
    // the parents left show their subtasks again.
    if (moveRowsFollowed(moving + followers + oldParents, QStringList(sources.cbegin(), sources.cend()) << projectUID))
        listFollowedDrop();
    else
        reloadAfterDrag();
}

// uri holds the uid of the context. It is handed on in a format of its own, and the receiver of
// the deferred drop decides what is done with it at the given point.
void AIActionMapWidget::dropContextOnMap(int x, int y, QString uri)
{
    if (m_readOnly)
        return;
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("quillcrest/aicontexts_uid"), uri.toUtf8());
    deferDrop(QPointF(x, y), Qt::LinkAction, mime, PendingDrop());
}

// A project can be dropped only on the dashboard, where it becomes a tile. The point plays no
// role.
void AIActionMapWidget::dropProjectOnMap(int x, int y, QString uri)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (m_model && m_model->selectedProjectUID() == kDashboardKey && !uri.isEmpty())
        addProjectToDashboard(uri, 0);
}

// Turns dropped links into a pending drop for the task list. The project decides where the new
// task goes: without one the map's point counts, with one the task goes to the top of a library
// list. modelType 2 marks a context row.
void AIActionMapWidget::dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType,
                                     QString comment)
{
    if (m_readOnly)
        return;
    const QList<QUrl> urls = droppedURLs(uri);
    // Text that holds no accepted link is refused. A blank one goes on, because the comment alone
    // can make a task.
    if (urls.isEmpty() && !uri.trimmed().isEmpty())
        return;
    QMimeData *mime = urlMime(urls, urlname, comment);

    PendingDrop drop;
    QString shownName;
    if (projectUID.isEmpty()) {
    } else if (modelType == 2) {
        // A context holds no tasks of its own, so the new task is filed in the Inbox.
        drop.project = kInboxKey;
        drop.onTopView = true;
        shownName = tr("Inbox");
    } else if (modelType == 0 || modelType == 1) {
        QSettings settings;
        const QDateTime now = QDateTime::currentDateTime();
        drop.onTopView = true;
        if (projectUID == QLatin1String("INTERNAL REVIEW TODAY")) {
            // The setting shifts the time in hours: with 3, a drop at 14:00 is set for review at
            // 17:00. The overdue row also goes back a day and the tomorrow row forward a day.
            // These rows are no projects, so drop.project stays empty.
            drop.review = now.addSecs(3600LL * settings.value(QStringLiteral("dropFrameTimeOffsetToday"), 0).toInt());
            shownName = tr("Inbox for review today");
        } else if (projectUID == QLatin1String("INTERNAL REVIEW OVERDUE")) {
            drop.review = now.addSecs(3600LL * settings.value(QStringLiteral("dropFrameTimeOffsetOverdue"), 0).toInt())
                              .addDays(-1);
            shownName = tr("Inbox for review overdue");
        } else if (projectUID == QLatin1String("INTERNAL REVIEW TOMORROW")) {
            drop.review = now.addSecs(3600LL * settings.value(QStringLiteral("dropFrameTimeOffsetTomorrow"), 0).toInt())
                              .addDays(1);
            shownName = tr("Inbox for review tomorrow");
        } else {
            // A real project gives the place but no review date. The name is looked up just for
            // the confirmation; without a library model the uid stands in for it.
            drop.project = projectUID;
            drop.review = QDateTime();
            shownName = m_projectModel ? m_projectModel->nameForUID(projectUID) : projectUID;
        }
    }
    // Prepared here but shown by processLastDropEvent, and only if the drop was accepted. A drop
    // on the map has no name and is not confirmed, as the new task appears where the user looks.
    if (!shownName.isEmpty())
        drop.confirmation = tr("Added to ") + shownName;
    deferDrop(QPointF(x, y), Qt::LinkAction, mime, drop);
}

void AIActionMapWidget::dropOutlookMailOnMap(int x, int y, QString projectUID, int modelType)
{
    Q_UNUSED(modelType)
    if (!projectUID.isEmpty()) {
        // Mail is read from the mail program's own selection, which only its platform offers.
        qCInfo(lcMap) << "mail drop onto the library: no mail program support on this platform";
        return;
    }
    if (m_readOnly)
        return;
    auto *mime = new QMimeData;
    // The drag's real content is not available at this point. What is passed on is the presence of
    // the formats, each under its wrapped and its plain name, with this word in place of data.
    const QByteArray placeholder = QByteArrayLiteral("MAIL");
    for (const QString &name : outlookNames()) {
        mime->setData(outlookFormat(name), placeholder);
        mime->setData(name, placeholder);
    }
    deferDrop(QPointF(x, y), Qt::LinkAction, mime, PendingDrop());
}

// Files that the other program delivers only after the drop. Their number, type and addresses are
// passed on as text. On a context row the task goes to the Inbox, on a project row to that
// project, and on the map the point decides.
void AIActionMapWidget::dropPromisedFileOnMap(int x, int y, QString urlcount, QString contenttype,
                                              QString encodedurls, QString projectUID, int modelType)
{
    if (m_readOnly)
        return;
    QMimeData *mime = promisedFileMime(urlcount, contenttype, encodedurls);
    PendingDrop drop;
    if (projectUID.isEmpty()) {
    } else if (modelType == 2) {
        drop.project = kInboxKey;
        drop.onTopView = true;
    } else if (modelType == 0 || modelType == 1) {
        drop.project = projectUID;
        drop.onTopView = true;
    }
    deferDrop(QPointF(x, y), Qt::LinkAction, mime, drop);
}

// On the map the calendar entry is handed on as a deferred drop. On a library row the task is
// created here at once, which is why the read-only check of the target project is needed on this
// way alone.
void AIActionMapWidget::dropXACALOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType)
{
    if (m_readOnly)
        return;
    if (projectUID.isEmpty()) {
        deferDrop(QPointF(x, y), Qt::LinkAction, calendarEntryMime(uri, urlname), PendingDrop());
        return;
    }
    if (!m_model || (modelType != 0 && modelType != 1 && modelType != 2))
        return;
    // For modelType 2 projectUID holds a context's uid. The task is created in the Inbox and then
    // given that context, so the counts of both have to be announced.
    const QString project = modelType == 2 ? kInboxKey : projectUID;
    if (m_model->isProjectReadOnly(false, project))
        return;
    const QString created
        = m_model->appendRowAsSibling(-1, QModelIndex(), -1, urlname, uri, QString(), project, true);
    if (created.isEmpty())
        return;
    if (modelType == 2) {
        m_model->addContextToItemUID(projectUID, created, QString());
        emit itemCountInListChanged(created, kInboxKey);
        emit itemCountForContextUIDChanged(projectUID);
    } else {
        emit itemCountInListChanged(created, projectUID);
    }
    reloadAfterDrag();
}

// Runs before the drop is checked, so even a refused drop closes the open edit, the selection and
// the menu. The edit is ended first, while its row is still selected.
void AIActionMapWidget::prepareSidebarDrop()
{
    endEdit(true);
    if (m_selectionModel)
        m_selectionModel->clear();
    m_lastSelectedUID.clear();
    hideContextMenu();
}

void AIActionMapWidget::reloadAfterSidebarDrop(bool forceReload)
{
    if (forceReload && m_model)
        m_model->reloadItems();
}

// Gives a task the review date or the duration of the bucket it was dropped on. The old value is
// read before the write, since the undo record needs it, and the drop is given up when that read
// fails. A successful write is followed by the record.
void AIActionMapWidget::dropItemOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd,
                                          QString itemUID, QString projectUID, bool forceReload, QObject *dragSource)
{
    Q_UNUSED(projectUID)
    prepareSidebarDrop();
    if (m_readOnly || itemUID.isEmpty() || !m_model)
        return;
    // A row dragged inside the scene names its task only on its drag source.
    if (!LocalDragOrigin::carriedBy(dragSource, itemUID) && !LocalDragOrigin::carries(itemUID)) {
        qCInfo(lcMap) << "drop refused: task uid from a drag of another program";
        return;
    }
    QString uid = itemUID;
    // A persistent index, because makeEditable may insert or replace rows. It follows its row
    // through such changes and turns invalid if the row is gone, which is checked before its uid
    // is read.
    const QPersistentModelIndex row = m_model->indexForUID(uid, QString());
    if (row.isValid()) {
        if (!makeEditable(row))
            return;
        // A shown occurrence is a task of its own now: its row names the stored one, and the
        // repeating task's uid no longer names this row.
        if (row.isValid())
            uid = row.sibling(row.row(), 2).data().toString();
    }
    if (existingWritableTasks({ uid }).isEmpty())
        return;
    const bool durationBar = m_model->selectedProjectUID() == kDurationKey;
    // Date buckets arrive with at least one valid date. Invalid dates with both durations 0 mean
    // the bucket without a date. In the duration view the same zeros are a duration, so that view
    // is excluded first.
    if (!durationBar && (start.isValid() || end.isValid() || (duration == 0 && durationEnd == 0))) {
        // A date bucket; one without dates (Someday) clears the review date.
        QDateTime review;
        if (end.isValid() || start.isValid()) {
            // The end of the span wins over its start: a bucket from Monday to Sunday sets Sunday,
            // at 9:00. With only a start, that day is taken.
            review = end.isValid() ? end : start;
            review.setTime(QTime(9, 0));
        }
        bool read = false;
        const QString old = m_model->getReviewDateForUID(uid, &read);
        if (!read) {
            oldValuesNotRead();
            return;
        }
        if (!m_model->setReviewDateForUID(review, uid))
            return;
        emit undoableActionTriggered(new UndoRedoObject(7, uid, QStringLiteral("review_dt"), old,
                                                        review.isValid() ? utcText(review) : QString(), this));
        // The badge, the reminders and My Day follow the date.
        emit itemDateChanged();
    } else if (duration >= 0 || durationEnd >= 0) {
        bool read = false;
        const QString old = m_model->getDurationForUID(uid, &read);
        if (!read) {
            oldValuesNotRead();
            return;
        }
        // The upper limit of the bucket is stored: a task dropped on the bucket from 15 to 30 gets
        // 30.
        const QString next = QString::number(durationEnd);
        if (!m_model->setDurationForUID(next, uid))
            return;
        emit undoableActionTriggered(new UndoRedoObject(7, uid, QStringLiteral("duration"), old, next, this));
    } else {
        return;
    }
    reloadAfterSidebarDrop(forceReload);
}

// The same as dropItemOnSidebar for a selection. The buckets are told apart by the same
// conditions, so a change there has to be made here too. All tasks get their value through one
// call of the model.
void AIActionMapWidget::dropItemListOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd,
                                              QStringList itemUIDs, bool forceReload)
{
    prepareSidebarDrop();
    if (m_readOnly || itemUIDs.isEmpty() || !m_model)
        return;
    if (!LocalDragOrigin::carriesAll(itemUIDs)) {
        qCInfo(lcMap) << "drop refused: task uids from a drag of another program";
        return;
    }
    // A uid without a shown row is kept and checked against the database below. A row that cannot
    // be made editable is left out, and the other tasks still get the value.
    QStringList uids;
    for (const QString &given : qAsConst(itemUIDs)) {
        const QPersistentModelIndex row = m_model->indexForUID(given, QString());
        if (!row.isValid()) {
            uids << given;
            continue;
        }
        if (!makeEditable(row))
            continue;
        // A shown occurrence stored as a task of its own: its row names the stored one.
        uids << (row.isValid() ? row.sibling(row.row(), 2).data().toString() : given);
    }
    // Only tasks that exist and may be written; one update for all of them.
    uids = existingWritableTasks(uids);
    if (uids.isEmpty())
        return;
    const bool durationBar = m_model->selectedProjectUID() == kDurationKey;
    QVector<UndoRedoObject *> records;
    if (!durationBar && (start.isValid() || end.isValid() || (duration == 0 && durationEnd == 0))) {
        QDateTime review;
        if (end.isValid() || start.isValid()) {
            review = end.isValid() ? end : start;
            review.setTime(QTime(9, 0));
        }
        // The old values of all tasks come from one read. If it fails, none of the tasks is
        // changed, as they could not be brought back.
        bool read = false;
        const QHash<QString, QString> old = storedTextsOf(QStringLiteral("review_dt"), uids, &read);
        if (!read) {
            oldValuesNotRead();
            return;
        }
        if (!m_model->setReviewDateForUIDList(review, uids))
            return;
        // One undo record per task, sent after the common update has held. A task missing from the
        // values read gets an empty old text.
        for (const QString &uid : qAsConst(uids))
            emit undoableActionTriggered(new UndoRedoObject(7, uid, QStringLiteral("review_dt"), old.value(uid),
                                                            review.isValid() ? utcText(review) : QString(), this));
        emit itemDateChanged();
    } else if (duration >= 0 || durationEnd >= 0) {
        const QString next = QString::number(durationEnd);
        bool read = false;
        const QHash<QString, QString> old = storedTextsOf(QStringLiteral("duration"), uids, &read);
        if (!read) {
            oldValuesNotRead();
            return;
        }
        if (!m_model->setDurationForUIDList(next, uids))
            return;
        for (const QString &uid : qAsConst(uids))
            emit undoableActionTriggered(
                new UndoRedoObject(7, uid, QStringLiteral("duration"), old.value(uid), next, this));
    } else {
        return;
    }
    reloadAfterSidebarDrop(forceReload);
}

// The column's name becomes part of the statement's text and cannot be bound, so only the two
// known names are let through. read has to point to a variable. It stays false on an early return,
// so a refused column looks like a failed read and not like empty values.
QHash<QString, QString> AIActionMapWidget::storedTextsOf(const QString &column, const QStringList &uids, bool *read)
{
    QHash<QString, QString> values;
    *read = false;
    // column is one of the two fixed names of the callers.
    if (!m_model || uids.isEmpty() || (column != QLatin1String("review_dt") && column != QLatin1String("duration")))
        return values;
    *read = XADBHelper::runOnDatabase(m_model->database(),
                              QStringLiteral("select uid, ") + column + QStringLiteral(" from aiitems where uid in (")
                                  + XADBHelper::placeholders(uids.size()) + QStringLiteral(")"),
                              QVariantList(uids.cbegin(), uids.cend()), [&values](QSqlQuery &query) {
                                  while (query.next())
                                      values.insert(query.value(0).toString(), query.value(1).toString());
                              });
    return values;
}

void AIActionMapWidget::oldValuesNotRead()
{
    // Unread, the step's undo would clear what the tasks held: the change is not made.
    qCWarning(lcMap) << "not changed: the values before could not be read for the undo";
    ActionModel::tellWriteFailed();
}

namespace {
// The start of the span goes before its end here, while dropItemOnSidebar prefers the end. For
// durations the upper limit wins, and negative values mean none given. A duration of 0 is kept but
// not passed on by processLastDropEvent.
void applyBucketOverrides(AIActionMapWidget::PendingDrop &drop, const QDateTime &start, const QDateTime &end,
                          int duration, int durationEnd)
{
    if (start.isValid()) {
        drop.review = start;
    } else if (end.isValid()) {
        drop.review = end;
    }
    if (durationEnd >= 0) {
        drop.duration = durationEnd;
    } else if (duration >= 0) {
        drop.duration = duration;
    }
}
} // namespace

// A link dropped on a date or duration bucket becomes a task at the top of the Inbox, with the
// bucket's values on it. The point (0, 0) carries no meaning, since the place is fixed by the
// overrides.
void AIActionMapWidget::dropURLOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url,
                                         QString urlname, QString comment)
{
    if (m_readOnly)
        return;
    const QList<QUrl> urls = droppedURLs(url);
    if (urls.isEmpty() && !url.trimmed().isEmpty())
        return;
    QMimeData *mime = urlMime(urls, urlname, comment);
    PendingDrop drop;
    drop.project = kInboxKey;
    drop.onTopView = true;
    applyBucketOverrides(drop, start, end, duration, durationEnd);
    deferDrop(QPointF(0, 0), Qt::LinkAction, mime, drop);
}

void AIActionMapWidget::dropPromisedFileOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd,
                                                  QString urlcount, QString contenttype, QString encodedurls)
{
    if (m_readOnly)
        return;
    QMimeData *mime = promisedFileMime(urlcount, contenttype, encodedurls);
    PendingDrop drop;
    drop.project = kInboxKey;
    drop.onTopView = true;
    applyBucketOverrides(drop, start, end, duration, durationEnd);
    deferDrop(QPointF(0, 0), Qt::LinkAction, mime, drop);
}

void AIActionMapWidget::dropXACALOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url,
                                           QString urlname, QString comment)
{
    Q_UNUSED(comment)
    if (m_readOnly)
        return;
    QMimeData *mime = calendarEntryMime(url, urlname);
    PendingDrop drop;
    applyBucketOverrides(drop, start, end, duration, durationEnd);
    deferDrop(QPointF(0, 0), Qt::LinkAction, mime, drop);
}

// Queues a drop so that it is handed on after the current handler has returned. It takes ownership
// of mime, and callers must not touch the object afterwards. Each call starts its own timer, and
// each timer takes one drop from the front of the queue, so the order is kept.
void AIActionMapWidget::deferDrop(const QPointF &at, Qt::DropAction action, QMimeData *mime,
                                  const PendingDrop &overrides)
{
    // Each drop keeps its own overrides: a second one within the delay changes nothing of the first.
    PendingDrop drop = overrides;
    drop.mime.reset(mime);
    // A QDropEvent points to its content without owning it. The drop therefore holds both, and the
    // content lives as long as the event that refers to it.
    drop.event = std::make_shared<QDropEvent>(at, action, mime, Qt::LeftButton, Qt::NoModifier, QEvent::Drop);
    // Starts out as not accepted, so that the flag read in processLastDropEvent can only come from
    // a receiver.
    drop.event->setAccepted(false);
    m_pendingDrops.append(drop);
    QTimer::singleShot(10, this, &AIActionMapWidget::processLastDropEvent);
}

void AIActionMapWidget::processLastDropEvent()
{
    // Every drop is handed on in its turn: a second one within the delay waits for the first.
    if (m_pendingDrops.isEmpty())
        return;
    // Kept in a member, so the event and its content stay alive through the signal and until the
    // next drop is taken. Receivers get a plain pointer and must not keep it longer than that.
    m_lastDrop = m_pendingDrops.takeFirst();
    const PendingDrop &drop = m_lastDrop;
    // A duration of 0 or less is passed on as empty text, which stands for no duration.
    emit newItemDropped(drop.event.get(), drop.onTopView, drop.project, drop.review,
                        drop.duration > 0 ? QString::number(drop.duration) : QString());
    // Confirmed once the task list has accepted the drop, that is stored it.
    if (!drop.confirmation.isEmpty() && drop.event->isAccepted())
        AIDesktopInfoViewer::showMessage(drop.confirmation, qRound(24 * uiScaleFactor()));
    removeDropTargetMarker();
}

// ---------------------------------------------------------------------------------------------
// Library commands

namespace {
const QString kDeck = QStringLiteral("menu_content_");
// The view a project made here opens with (high bits 165, no colour marker); stored with its row,
// so that it goes to other devices with the row's change-log entry.
constexpr int kNewProjectViewSettings = 165 * 16;

bool isFixedLibraryRow(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}

// The question's title also labels the confirming button. Callers go on only if the answer is 1;
// cancelling or closing the dialog leaves everything as it is.
int askDeletion(const QString &title, const QString &question, const QString &detail)
{
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        title, title, question + AIActionMapWidget::tr("This action cannot be undone.") + QStringLiteral("\n\n") + detail,
        QString(), QString(), AIActionMapWidget::tr("Cancel"), title);
    qCDebug(lcMap) << "DIALOG RETURN VALUE: " << answer;
    return answer;
}

void tellUser(const QString &title, const QString &text)
{
    QTimer::singleShot(0, [title, text]() {
        const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
        dialog->execDialogForApplication(title, title, text, QString(), QString(), QString(), AIActionMapWidget::tr("Close"));
    });
}
} // namespace

// Adds an untitled row to the library list of the given tab and returns its uid, empty on failure.
// The selected row becomes the parent only if its own tab is the one being added to: a selected
// context cannot hold a new project.
QString AIActionMapWidget::appendLibraryRow(ProjectListModel *model, int tab, bool belowSelection, const QString &type,
                                           int category, int viewSettings)
{
    QModelIndex parent;
    if (belowSelection && selectedLibraryTab() == tab) {
        const QString selected = selectedLibraryUID();
        if (!selected.isEmpty())
            parent = model->indexForUID(selected);
    }
    if (selectedLibraryTab() != tab)
        selectLibraryTab(tab);
    return model->appendRowAsChildReturningUID(1, parent, tr("untitled"), QString(), type, category, viewSettings);
}

void AIActionMapWidget::addProject(int category, bool createAsSubproject)
{
    if (!m_projectModel)
        return;
    // Taken before the first write. keepInboxCountOver later compares it with the state after the
    // creation and can keep the Inbox's count instead of counting again.
    const WriteMark before = WriteMark::of(XADBHelper::masterDatabase());
    // The view settings of a new project are 165 * 16 = 2640. Their low four bits, which the
    // project inspector shows as the colour, are 0, so the project starts without a colour marker.
    const QString created =
        appendLibraryRow(m_projectModel, 1, createAsSubproject, QStringLiteral("P"), category, kNewProjectViewSettings);
    // The list is read again before the new row is selected, so that the row exists when the
    // selection looks for it. This also happens if nothing was created.
    m_projectModel->reloadProjects();
    if (created.isEmpty())
        return;
    keepInboxCountOver(before);
    projectSelectionChanged(created, true);
    editCurrentProject();
}

void AIActionMapWidget::addContext(bool createAsSubcontext)
{
    if (!m_contextModel)
        return;
    const WriteMark before = WriteMark::of(XADBHelper::masterDatabase());
    const QString created = appendLibraryRow(m_contextModel, 2, createAsSubcontext, QStringLiteral("C"), 0);
    m_contextModel->reloadContexts();
    if (created.isEmpty())
        return;
    keepInboxCountOver(before);
    // The new context is made the current one before its list is asked for; editCurrentProject
    // then opens the title of the row just added.
    setCurrentProjectUID(created, 1);
    contextSelectionChanged(created, true);
    editCurrentProject();
}

void AIActionMapWidget::addFocus()
{
    reloadFocus(QString());
}

void AIActionMapWidget::addProjectSibling()
{
    if (!m_projectModel)
        return;
    const QString selected = selectedLibraryUID();
    const QModelIndex index = selected.isEmpty() ? QModelIndex() : m_projectModel->indexForUID(selected);
    m_projectModel->appendRowAsSibling(1, index, tr("untitled"), QString(), QStringLiteral("P"), 0);
    m_projectModel->reloadProjects();
}

QString AIActionMapWidget::addSubprojectForProject(QString uid, QString title)
{
    if (!m_projectModel)
        return QString();
    // Without a uid the selected library row becomes the parent, and without a selection the
    // project goes to the top level. Unlike addProject this neither selects the new project nor
    // starts an edit; the caller gets its uid.
    const QString parentUID = uid.isEmpty() ? selectedLibraryUID() : uid;
    const QModelIndex parent = parentUID.isEmpty() ? QModelIndex() : m_projectModel->indexForUID(parentUID);
    const QString created = m_projectModel->appendRowAsChildReturningUID(1, parent, title, QString(), QStringLiteral("P"), 0,
                                                                         kNewProjectViewSettings);
    m_projectModel->reloadProjects();
    return created;
}

// Counts the live tasks of these projects that are protected above the user's level. At level 99
// nothing is hidden and no query is needed. A failed read also gives 0, so callers have to look at
// ok before they trust the number.
int AIActionMapWidget::hiddenTaskCountForProjects(const QStringList &projects, bool *ok)
{
    if (ok)
        *ok = true;
    const int level = m_libraryAuthenticationLevel;
    if (!m_projectModel || projects.isEmpty() || level == 99)
        return 0;
    // The bound values follow the statement: first the projects, then the level.
    QVariantList binds(projects.cbegin(), projects.cend());
    binds << level;
    return m_projectModel
        // The projects' index leads, not the deleted flag's over nearly every task.
        ->valueForQuery(QStringLiteral("select count(*) from aiitems where aiprojects_uid in (")
                            + XADBHelper::placeholders(projects.size()) + QStringLiteral(") and ")
                            + XADBHelper::liveCondition() + QStringLiteral(" and protectionlevel > ?"),
                        binds, ok)
        .toInt();
}

void AIActionMapWidget::tellDeletionUnread(const QString &title)
{
    UserPrompt::tellOnce(title,
                         tr("What it holds could not be read from the database, so nothing was deleted. Check that the "
                            "database file can be read, then try again."),
                         tr("OK"));
}

// Asks before a project goes that still holds something. An empty one is deleted without a
// question, as there is nothing to lose. The decision rests on what was read here; _deleteProject
// reads the contents again, so it does not depend on how long the question stayed open.
void AIActionMapWidget::deleteProject(QString uid)
{
    if (uid.isEmpty() || !m_projectModel)
        return;
    bool tasksRead = false;
    bool subprojectsRead = false;
    const QStringList tasks = m_projectModel->getUndeletedTasksForProjectUID(uid, &tasksRead);
    const QStringList subprojects
        = ProjectListModel::getSubprojectUIDListForProjectUID(uid, QSqlDatabase(), &subprojectsRead);
    // Unread contents are no empty project: it would go without a question.
    if (!tasksRead || !subprojectsRead) {
        qCWarning(lcMap) << "project not deleted: its contents could not be read";
        tellDeletionUnread(tr("The project could not be deleted."));
        return;
    }
    if (tasks.isEmpty() && subprojects.isEmpty()) {
        _deleteProject(uid);
        return;
    }
    QString detail;
    if (tasks.isEmpty())
        detail = tr("This Project contains Sub-Projects that will also be deleted.");
    else if (subprojects.isEmpty())
        detail = tr("This Project still has items. All items in this project will also be deleted.");
    else
        detail = tr("This Project still has items and Sub-Projects. All items in this project and all Sub-Projects "
                    "will also be deleted.");
    if (askDeletion(tr("Delete Project"), tr("Do you really want to permanently delete the selected Project? "), detail)
        == 1)
        _deleteProject(uid);
}

// Moves the tasks of the project and its subprojects to the trash and removes the projects, all in
// one transaction. A protected task in any of them stops the whole deletion before the first
// write.
void AIActionMapWidget::_deleteProject(QString uid)
{
    if (uid.isEmpty() || !m_projectModel)
        return;
    bool read = false;
    // The project itself comes last, so its subprojects are dealt with before it.
    QStringList projects = ProjectListModel::getSubprojectUIDListForProjectUID(uid, QSqlDatabase(), &read);
    projects << uid;
    // Tasks the user's level does not show are never deleted unseen, nor when they cannot be counted.
    const int hidden = read ? hiddenTaskCountForProjects(projects, &read) : 0;
    if (!read) {
        qCWarning(lcMap) << "project not deleted: its contents could not be read";
        tellDeletionUnread(tr("The project could not be deleted."));
        return;
    }
    if (hidden > 0) {
        qCInfo(lcMap) << "project not deleted: it holds tasks above the authorised level";
        tellUser(tr("Delete Project"), tr("This Project holds items protected above your authorization level. "
                                          "Authorize with a higher level to delete it."));
        return;
    }
    const WriteMark before = WriteMark::of(XADBHelper::masterDatabase());
    // Asked before the writes: afterwards the counts would no longer match the database, and the
    // reload could not tell whether they had been right until then.
    const bool countsCurrent = m_projectModel->countsCurrent();
    bool deleted;
    QStringList trashed;
    {
        // The projects and their tasks go together or not at all: a refusal half-way left the
        // project listed with its tasks in the trash.
        DBTransaction transaction(m_projectModel->database());
        deleted = transaction.isActive();
        for (const QString &project : qAsConst(projects)) {
            // Tasks that could not be read would stay live below a deleted project.
            const QStringList tasks
                = deleted ? m_projectModel->getUndeletedTasksForProjectUID(project, &read) : QStringList();
            deleted = deleted && read;
            for (const QString &task : tasks)
                deleted = deleted && m_projectModel->checkAndMarkItemAsDeleted(task);
            // The tasks of a project are marked before the project is removed. After a failure ok
            // conditions in the loop keep the remaining steps from writing, and the missing commit
            // takes back what was done.
            deleted = deleted && m_projectModel->removeProject(project);
            trashed << tasks;
        }
        deleted = deleted && transaction.commit();
    }
    // The lighter reload is enough when tasks went to the trash and everything held. In the other
    // cases the lists are read anew, which after a failure also shows the projects that are still
    // there.
    if (deleted && !trashed.isEmpty())
        m_projectModel->reloadAfterProjectsTrashed(countsCurrent);
    else
        m_projectModel->fullReloadFromDB();
    // read is shared with the loop above and is false if a project's tasks could not be read
    // there. This case has its own message, so it has to be told apart before the general failure.
    if (!read) {
        tellDeletionUnread(tr("The project could not be deleted."));
        return;
    }
    if (!deleted) {
        ProjectListModel::tellWriteFailed();
        return;
    }
    // The tasks that went to the trash no longer count for their contexts.
    if (m_contextModel)
        m_contextModel->recountContextsOfTasks(trashed);
    // Only the project's own tasks went: none of them is filed in the Inbox.
    keepInboxCountOver(before);
    // The list shown may be the deleted project or one of its subprojects, so the Inbox is opened
    // instead.
    projectSelectionChanged(kInboxKey, false);
}

// Works like deleteProject, but the tasks survive: they lose the assignment and stay in their
// projects. That is why tasks above the user's level do not stop this deletion.
void AIActionMapWidget::deleteContext(QString uid)
{
    if (uid.isEmpty() || !m_contextModel)
        return;
    bool tasksRead = false;
    bool subcontextsRead = false;
    const QStringList tasks = ProjectListModel::getTasksUIDListForContextUID(uid, QSqlDatabase(), &tasksRead);
    const QStringList subcontexts = m_contextModel->getSubcontextUIDListForContextUID(uid, &subcontextsRead);
    // Unread contents are no empty context: it would go without a question.
    if (!tasksRead || !subcontextsRead) {
        qCWarning(lcMap) << "context not deleted: its contents could not be read";
        tellDeletionUnread(tr("The context could not be deleted."));
        return;
    }
    if (tasks.isEmpty() && subcontexts.isEmpty()) {
        _deleteContext(uid);
        return;
    }
    QString detail;
    if (tasks.isEmpty())
        detail = tr("This Context contains Sub-Contexts that will also be deleted.");
    else if (subcontexts.isEmpty())
        detail = tr("This Context is still assigned to Items. The context assignments will also be removed. The items "
                    "can still be accessed through their Project.");
    else
        detail = tr("This Context is still assigned to Items and has Sub-Contexts. The context assignments will be "
                    "removed and Sub-Contexts deleted. The items can still be accessed through their Project.");
    if (askDeletion(tr("Delete Context"), tr("Do you really want to permanently delete the selected Context? "), detail)
        == 1)
        _deleteContext(uid);
}

void AIActionMapWidget::_deleteContext(QString uid)
{
    if (uid.isEmpty() || !m_contextModel)
        return;
    bool read = false;
    QStringList contexts = m_contextModel->getSubcontextUIDListForContextUID(uid, &read);
    // Sub-contexts that could not be read would stay live below a deleted context.
    if (!read) {
        qCWarning(lcMap) << "context not deleted: its sub-contexts could not be read";
        tellDeletionUnread(tr("The context could not be deleted."));
        return;
    }
    contexts << uid;
    const WriteMark before = WriteMark::of(XADBHelper::masterDatabase());
    bool deleted;
    {
        // The contexts and their assignments go together or not at all.
        DBTransaction transaction(m_contextModel->database());
        deleted = transaction.isActive();
        // The assignments go before the context, so no task is left pointing to a context that was
        // removed.
        for (const QString &context : qAsConst(contexts))
            deleted = deleted && m_contextModel->removeAssignmentsForContext(context) && m_contextModel->removeContext(context);
        deleted = deleted && transaction.commit();
    }
    // Read again after success and failure alike, so that the list shows what is stored before the
    // message comes.
    m_contextModel->fullReloadFromDB();
    if (!deleted) {
        ProjectListModel::tellWriteFailed();
        return;
    }
    keepInboxCountOver(before);
    projectSelectionChanged(kInboxKey, false);
}

// Fixed rows such as the Inbox and the built-in views appear among the projects, but they are no
// records to delete.
void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
    const QString uid = selectedLibraryUID();
    if (uid.isEmpty())
        return;
    const QString type = selectedLibraryType();
    if (type == QLatin1String("C"))
        deleteContext(uid);
    else if (type == QLatin1String("P") && !isFixedLibraryRow(uid))
        deleteProject(uid);
}

// Writes through the model, at the title's column 0, and reloads the map so that its root shows
// the new name. A uid that is not in the loaded list is ignored.
void AIActionMapWidget::updateProjectTitle(QString uid, QString title)
{
    const QModelIndex index = m_projectModel ? m_projectModel->indexForUID(uid) : QModelIndex();
    if (!index.isValid())
        return;
    m_projectModel->setData(index.sibling(index.row(), 0), title, Qt::EditRole);
    reload(true);
}

void AIActionMapWidget::updateContextTitle(QString uid, QString title)
{
    const QModelIndex index = m_contextModel ? m_contextModel->indexForUID(uid) : QModelIndex();
    if (!index.isValid())
        return;
    m_contextModel->setData(index.sibling(index.row(), 0), title, Qt::EditRole);
    reload(true);
}

void AIActionMapWidget::showLibraryList(const QString &type, const QString &uid, bool ignoreAutoHide)
{
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    hideContextMenu();
    closeAllPickers();
    // The form with two texts is the signal. The method of the same name takes a uid and a flag
    // and leads back to this function, so the types of the arguments decide between sending and
    // calling.
    emit projectSelectionChanged(type, uid);
}

void AIActionMapWidget::focusSelectionChanged(QString uid, bool ignoreAutoHide)
{
    showLibraryList(QStringLiteral("P"), uid, ignoreAutoHide);
}

void AIActionMapWidget::projectSelectionChanged(QString uid, bool ignoreAutoHide)
{
    showLibraryList(QStringLiteral("P"), uid, ignoreAutoHide);
}

void AIActionMapWidget::contextSelectionChanged(QString uid, bool ignoreAutoHide)
{
    showLibraryList(QStringLiteral("C"), uid, ignoreAutoHide);
}

// The tab is kept in a member as well as in the scene, because selectedLibraryTab falls back on
// the member when the deck gives no value. 1 is projects, 2 contexts, and other numbers select the
// focus tab.
void AIActionMapWidget::selectLibraryTab(int tab)
{
    m_libraryTab = tab;
    m_bridge.callNamed(kDeck, "changeTabBarSelection",
                       { tab == 1 ? QStringLiteral("PROJECT") : tab == 2 ? QStringLiteral("CONTEXT") : QStringLiteral("FOCUS") });
}

int AIActionMapWidget::selectedLibraryTab()
{
    const QVariant tab = m_bridge.readNamed(kDeck, "selectedTab");
    return tab.isValid() ? tab.toInt() : m_libraryTab;
}

QString AIActionMapWidget::selectedLibraryUID()
{
    // Without the deck's selection (a window built without it) the shown list stands for it.
    const QVariant uid = m_bridge.readNamed(kDeck, "selectedUID");
    return uid.isValid() ? uid.toString() : m_currentProjectUID;
}

// The focus tab also counts as projects, since its rows are lists of that kind.
QString AIActionMapWidget::selectedLibraryType()
{
    if (!m_projectModel)
        return QString();
    return selectedLibraryTab() == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

void AIActionMapWidget::selectedLibraryStartEdit()
{
    m_bridge.callNamed(kDeck, "startEdit");
}

void AIActionMapWidget::endMenuGridEdit(bool success)
{
    m_bridge.call(m_sceneRoot.data(), "endMenuGridEdit", { success });
}

void AIActionMapWidget::reloadLibrary()
{
    reloadFocus(QString());
    reloadProject(QString());
    reloadContext(QString());
}

// Sort order and filters are handed to the model before it loads, since they decide which rows are
// read and in which order. With a uid just that project is read again, and the rest of the list
// stays.
void AIActionMapWidget::reloadProject(QString uid)
{
    if (!m_projectModel)
        return;
    m_projectModel->setProjectSortOrder(m_projectSortOrder);
    m_projectModel->setProjectLoadOptions(m_showPausedProjects, m_showCanceledProjects, m_showCompletedProjects);
    if (uid.isEmpty())
        m_projectModel->reloadProjects();
    else
        m_projectModel->reloadProjectFromDatabaseForUID(uid);
}

void AIActionMapWidget::reloadContext(QString uid)
{
    if (!m_contextModel)
        return;
    m_contextModel->setContextSortOrder(m_contextSortOrder);
    if (uid.isEmpty())
        m_contextModel->reloadContexts();
    else
        m_contextModel->reloadContextFromDatabaseForUID(uid);
}

// This list can only be read as a whole, so a call for a single uid does nothing.
void AIActionMapWidget::reloadFocus(QString uid)
{
    if (uid.isEmpty() && m_focusModel)
        m_focusModel->reloadSharedProjects();
}

// Only remembered here. The filters take effect with the next reloadProject, which passes them to
// the model.
void AIActionMapWidget::presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    m_showPausedProjects = showPaused;
    m_showCanceledProjects = showCanceled;
    m_showCompletedProjects = showCompleted;
}

// The deck is told at once, so that it shows the order as chosen, while the rows are sorted anew
// with the next reloadProject.
void AIActionMapWidget::presetProjectSortOrder(int sortorder)
{
    m_projectSortOrder = sortorder;
    m_bridge.writeNamed(kDeck, "projectSortOrder", sortorder);
}

void AIActionMapWidget::presetContextSortOrder(int sortorder)
{
    m_contextSortOrder = sortorder;
    m_bridge.writeNamed(kDeck, "contextSortOrder", sortorder);
}

void AIActionMapWidget::setProjectModelInvalidated()
{
    if (m_projectModel)
        m_projectModel->reloadProjects();
}

// Leaves the reload to the receivers of the signal, whereas the project list above is read again
// directly.
void AIActionMapWidget::setContextModelInvalidated()
{
    emit contextModelInvalidated();
}

void AIActionMapWidget::libraryExpandAll()
{
    const int tab = selectedLibraryTab();
    if (tab == 1)
        projectTreeExpandAll();
    else if (tab == 2)
        contextTreeExpandAll();
}

void AIActionMapWidget::libraryExpandActive()
{
    if (selectedLibraryTab() == 1)
        projectTreeExpandActive();
}

void AIActionMapWidget::libraryCollapseAll()
{
    const int tab = selectedLibraryTab();
    if (tab == 1)
        projectTreeCollapseAll();
    else if (tab == 2)
        contextTreeCollapseAll();
}

void AIActionMapWidget::projectTreeExpandAll()
{
    if (m_projectModel)
        m_projectModel->projectTreeExpandAll();
}

void AIActionMapWidget::projectTreeExpandActive()
{
    if (m_projectModel)
        m_projectModel->projectTreeExpandActive();
}

void AIActionMapWidget::projectTreeCollapseAll()
{
    if (m_projectModel)
        m_projectModel->projectTreeCollapseAll();
}

void AIActionMapWidget::contextTreeExpandAll()
{
    if (m_contextModel)
        m_contextModel->contextTreeExpandAll();
}

void AIActionMapWidget::contextTreeCollapseAll()
{
    if (m_contextModel)
        m_contextModel->contextTreeCollapseAll();
}

// The uid is looked for in the tree of the selected tab. On the focus tab nothing happens, as it
// has no sections to open.
void AIActionMapWidget::expandLibrarySection(QString uid)
{
    const int tab = selectedLibraryTab();
    if (tab == 1 && m_projectModel)
        m_projectModel->expandProject(uid);
    else if (tab == 2 && m_contextModel)
        m_contextModel->expandContext(uid);
}

void AIActionMapWidget::collapseLibrarySection(QString uid)
{
    const int tab = selectedLibraryTab();
    if (tab == 1 && m_projectModel)
        m_projectModel->collapseProject(uid);
    else if (tab == 2 && m_contextModel)
        m_contextModel->collapseContext(uid);
}

// ---------------------------------------------------------------------------------------------
// Library counters, appearance and authorisation

int AIActionMapWidget::projectCounterForUID(QString uid)
{
    // The number shown in the library is preferred, from column 3 of the row, so that two places
    // do not show different counts. Without a model or a row the tasks are counted in the database
    // at the user's level.
    if (!m_projectModel)
        return ProjectListModel::countItemsForProject(uid, m_libraryAuthenticationLevel).toInt();
    const QModelIndex index = m_projectModel->indexForUID(uid);
    if (index.isValid())
        return index.sibling(index.row(), 3).data(Qt::DisplayRole).toInt();
    return ProjectListModel::countItemsForProject(uid, m_libraryAuthenticationLevel).toInt();
}

// The Inbox's number is kept in this object and not in a library row, so it takes its own way.
void AIActionMapWidget::updateProjectCounterForUID(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateProjectCounterForUID(QString uid)" << uid;
    if (uid == kInboxKey) {
        updateInboxCounter();
        return;
    }
    const QModelIndex index = m_projectModel ? m_projectModel->indexForUID(uid) : QModelIndex();
    if (index.isValid())
        m_projectModel->updateCountForIndex(index);
    // A list reloaded after the change reads the Inbox's count again unless it came along.
    followInboxCount();
}

void AIActionMapWidget::updateContextCounterForUID(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateContextCounterForUID(QString uid)" << uid;
    const QModelIndex index = m_contextModel ? m_contextModel->indexForUID(uid) : QModelIndex();
    if (index.isValid())
        m_contextModel->updateCountForIndex(index);
}

void AIActionMapWidget::updateInboxCounter()
{
    // While the library waits for the first frame to count its tasks, the Inbox waits with it.
    if (!m_projectModel || !(m_projectModel->countsPending() || m_projectModel->countsOfNextLoadDeferred())) {
        // The count comes from the cheapest source that is still valid: the kept number brought up
        // to date, then the one the library read at start, and last a new count in the database.
        if (!followInboxCount()) {
            // The library's walk at start counted the Inbox with the projects: while nothing was
            // written since, its count is not read again.
            int count = 0;
            if (!m_projectModel || !m_projectModel->openCountAsRead(kInboxKey, m_libraryAuthenticationLevel, &count))
                count = ProjectListModel::countItemsForProject(kInboxKey, m_libraryAuthenticationLevel).toInt();
            m_inboxCount.count = count;
            // Count, mark and level belong together: they say which state of the database and
            // which level the number holds for. followInboxCount refuses it when the level
            // differs, and follows the writes when the mark does.
            m_inboxCount.mark = WriteMark::of(XADBHelper::masterDatabase());
            m_inboxCount.level = m_libraryAuthenticationLevel;
        }
        // Written even when the number did not change, since followInboxCount itself writes just
        // the changes and the scene may not have received a number yet.
        m_bridge.write(m_sceneRoot.data(), "itemInboxCount", m_inboxCount.count);
    }
    // The deck's property is text: "false" would read as set and mark an Inbox nobody shares.
    const bool published = m_projectModel && m_projectModel->sharedAccessTypeForUID(kInboxKey) == QLatin1String("2");
    m_bridge.writeNamed(kDeck, "itemInboxPublishedByMe", published ? QStringLiteral("1") : QString());
}

// Tries to bring the kept count up to date without counting. True means that the number is now
// right; false means that it cannot be relied on and has to be counted again.
bool AIActionMapWidget::followInboxCount()
{
    if (m_inboxCount.level != m_libraryAuthenticationLevel)
        return false;
    const WriteMark mark = WriteMark::of(XADBHelper::masterDatabase());
    if (mark == m_inboxCount.mark)
        return true;
    // With 12 kept and one task filed in the Inbox since, delta is 1 and the number becomes 13.
    // The known changes have to reach exactly the present mark: if they end before it, some other
    // write happened. A result below 0 is refused as well.
    int delta = 0;
    WriteMark followed;
    if (!ProjectListModel::TaskChange::followKeptCount(kInboxKey, m_inboxCount.mark, m_libraryAuthenticationLevel,
                                                       &delta, &followed)
        || followed != mark || m_inboxCount.count + delta < 0)
        return false;
    m_inboxCount.count += delta;
    m_inboxCount.mark = mark;
    if (delta != 0)
        m_bridge.write(m_sceneRoot.data(), "itemInboxCount", m_inboxCount.count);
    return true;
}

// For writes that surely did not touch the Inbox, such as adding a project. The number stays and
// just its mark moves on. This needs a count that was right directly before those writes and no
// other write in between; otherwise the old mark stays, and the next update finds out for itself.
void AIActionMapWidget::keepInboxCountOver(const WriteMark &before)
{
    const WriteMark after = WriteMark::of(XADBHelper::masterDatabase());
    if (m_inboxCount.level == m_libraryAuthenticationLevel && m_inboxCount.mark == before
        && before.noOtherWritesUntil(after))
        m_inboxCount.mark = after;
}

void AIActionMapWidget::reloadContextCountForContextUIDList(QStringList recountContextsList)
{
    qCDebug(lcMap) << "RELOAD CONTEXT COUNTERS FOR " << recountContextsList.size() << " CONTEXTS";
    for (const QString &uid : recountContextsList)
        emit itemCountForContextUIDChanged(uid);
}

// An assignment changed on the map can also be one the open project panel shows, so its pills are
// loaded again. This runs outside a fill, hence true: the method has to finish the panel itself.
void AIActionMapWidget::setItemCountForContextUIDChanged(QString contextUID)
{
    emit itemCountForContextUIDChanged(contextUID);
    loadRACIForProjectSettings(true);
}

void AIActionMapWidget::setItemCountInListChanged(QString updatedActionItemUID, QString sourceProjectUID)
{
    emit itemCountInListChanged(updatedActionItemUID, sourceProjectUID);
}

void AIActionMapWidget::setLibraryUISize(int size)
{
    m_libraryUISize = size;
    m_bridge.writeNamed(kDeck, "uiSize", size);
    m_bridge.writeNamed(QStringLiteral("calendar_content_"), "uiSize", size);
}

// Style 1 is the compact layout. The style goes to the two decks, to the models that exist and
// last to the inspector, so that the parts of the window change together.
void AIActionMapWidget::setLibraryUIStyle(int style)
{
    m_libraryUIStyle = style;
    m_bridge.writeNamed(kDeck, "uiStyle", style);
    m_bridge.writeNamed(QStringLiteral("calendar_content_"), "uiStyle", style);
    for (ProjectListModel *model : { m_focusModel, m_projectModel, m_contextModel }) {
        if (!model)
            continue;
        model->setCompactLayout(style == 1);
        model->setUIStyle(style);
    }
    loadInspectorUIStyle();
}

QString AIActionMapWidget::projectIconPath(QString uid, QString type, QString category, QString flagged,
                                           int iconStyle, bool multiColorIcons)
{
    return XAHelper::qmlIconPathForItem(uid, type, category, flagged, iconStyle, multiColorIcons);
}

// Returns the text to show: empty if the password fits a level, else the refusal. The level itself
// is announced by the signal and not returned.
QString AIActionMapWidget::authorizeButtonPressed(QString password)
{
    // The password is never logged.
    const QString refusal = tr("Password does not match any Authentication Level. Please verify.");
    if (password.isEmpty())
        return refusal;
    int level = -1;
    // Tried from the highest level down, and the first match ends the search. If two levels share
    // a password, the user gets the higher one.
    for (int candidate : { 99, 5, 4, 3, 2, 1, 0 }) {
        if (XALevelPasswords::matches(candidate, password)) {
            level = candidate;
            break;
        }
    }
    qCDebug(lcMap) << "GOT LEVEL " << level;
    // Level 0 counts as a match and gives no refusal, but is not announced; going back to level 0
    // is what deauthorizeButtonPressed does.
    if (level > 0)
        emit authenticationLevelChanged(level);
    return level >= 0 ? QString() : refusal;
}

void AIActionMapWidget::deauthorizeButtonPressed()
{
    emit authenticationLevelChanged(0);
}

int AIActionMapWidget::libraryAuthenticationLevel()
{
    return m_libraryAuthenticationLevel;
}

// The level applies at once to counts made from here on, while the models follow 50 milliseconds
// later. Two changes within that time start two timers, and both then use the later level from the
// pending member.
void AIActionMapWidget::setLibraryAuthenticationLevel(int level)
{
    m_libraryAuthenticationLevel = level;
    m_pendingLibraryAuthenticationLevel = level;
    // The picker's handler ends before the three library models reset.
    QTimer::singleShot(50, this, &AIActionMapWidget::_setLibraryAuthenticationLevel);
}

void AIActionMapWidget::_setLibraryAuthenticationLevel()
{
    const int level = m_pendingLibraryAuthenticationLevel;
    // The kept count was made for the former level, so followInboxCount refuses it and the Inbox
    // is counted for the new one. Models that were not created are skipped below.
    updateInboxCounter();
    for (ProjectListModel *model : { m_focusModel, m_projectModel, m_contextModel }) {
        if (model)
            model->setAuthenticationLevel(level, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Pickers the map items ask for at a point

void AIActionMapWidget::displayPriorityPickerAt(QVariant x, QVariant y, QVariant item, QVariant index)
{
    Q_UNUSED(item)
    Q_UNUSED(index)
    qCDebug(lcMap) << "void AIActionMapWidget::displayPriorityPickerAt" << x << y;
}

void AIActionMapWidget::displayAIDPickerAt(QVariant x, QVariant y, QVariant item, QVariant index)
{
    Q_UNUSED(item)
    Q_UNUSED(index)
    qCDebug(lcMap) << "void AIActionMapWidget::displayAIDPickerAt" << x << y;
}

void AIActionMapWidget::displayContextPickerAt(QVariant x, QVariant y, QVariant item, QVariant raciType,
                                               QVariant index)
{
    Q_UNUSED(item)
    Q_UNUSED(index)
    qCDebug(lcMap) << "void AIActionMapWidget::displayContextPickerAt" << x << y << raciType;
}

void AIActionMapWidget::displayContextPickerAt(QVariant x, QVariant y, QVariant item, QVariant raciType,
                                               QVariant attached, QVariant index)
{
    Q_UNUSED(attached)
    displayContextPickerAt(x, y, item, raciType, index);
}

void AIActionMapWidget::displayDatePickerAt(QVariant field, QVariant x, QVariant y, QVariant item,
                                            QVariant updateProject, QVariant index)
{
    Q_UNUSED(item)
    Q_UNUSED(index)
    qCDebug(lcMap) << "void AIActionMapWidget::displayDatePickerAt" << field << x << y << updateProject;
}

void AIActionMapWidget::displayRepeatPickerAt(QVariant x, QVariant y, QVariant item, QVariant updateProject,
                                              QVariant index)
{
    Q_UNUSED(item)
    Q_UNUSED(index)
    qCDebug(lcMap) << "void AIActionMapWidget::displayRepeatPickerAt" << x << y << updateProject;
}
