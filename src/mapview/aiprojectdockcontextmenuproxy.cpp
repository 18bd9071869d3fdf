/*
 * Builds the context menu for one library row and carries out the choices made in it.
 * createContextMenuForUID stores the row's UID in m_uid, and the slots that run later, when an
 * entry is triggered, work on that stored UID. Type, status, flag and colour choices are written
 * straight to the model and announced with projectStatusChanged. Rename, add, delete, export,
 * trash and inspector choices are only passed on as signals for other objects to act on.
 */
#include "aiprojectdockcontextmenuproxy.h"

#include "contextmenuentries.h"
#include "projectlistmodel.h"
#include "xahelper.h"

#include <QAction>
#include <QMenu>

using ContextMenuEntries::addEntry;

namespace {
// Columns of a library row.
enum Column { TypeColumn = 1, CategoryColumn = 4, FlaggedColumn = 5, StatusColumn = 6, RunStatusColumn = 7, ViewSettingsColumn = 10 };

} // namespace

AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

AIProjectDockContextMenuProxy::~AIProjectDockContextMenuProxy() = default;

// Null is accepted: rowValue then yields empty strings, writeRow returns without a signal, and new
// menus offer just the adding entries plus, for an ordinary UID, Properties.
void AIProjectDockContextMenuProxy::setModel(ProjectListModel *model)
{
    m_model = model;
}

ProjectListModel *AIProjectDockContextMenuProxy::model() const
{
    return m_model;
}

// Looks the row up by m_uid on every call instead of keeping an index, so rows that moved since
// the menu was built are still found. An empty result can mean no model, no such row or an empty
// cell.
QString AIProjectDockContextMenuProxy::rowValue(int column) const
{
    if (!m_model)
        return QString();
    const QModelIndex row = m_model->indexForUID(m_uid);
    return row.isValid() ? row.sibling(row.row(), column).data(Qt::DisplayRole).toString() : QString();
}

// Stores the value as a string through the edit role in the row m_uid names. The signal does not
// depend on setData's result, and it is also sent when the UID has no row; only a null model
// suppresses it.
void AIProjectDockContextMenuProxy::writeRow(int column, const QString &value)
{
    if (!m_model)
        return;
    const QModelIndex row = m_model->indexForUID(m_uid);
    if (row.isValid())
        m_model->setData(row.sibling(row.row(), column), value, Qt::EditRole);
    emit projectStatusChanged(m_uid);
}

// The menu is created without a parent, so the caller has to delete it. Ticks and entries reflect
// the row at the time of the call; build a new menu after the row changes.
QMenu *AIProjectDockContextMenuProxy::createContextMenuForUID(QString uid)
{
    // Must come before any rowValue call, which reads m_uid. The slots read it too, so building a
    // second menu redirects the entries of an earlier one to the new row.
    m_uid = uid;
    const bool found = m_model && m_model->indexForUID(uid).isValid();
    const QString type = found ? rowValue(TypeColumn) : QString();
    auto *menu = new QMenu;
    const auto addAdding = [this, menu]() {
        addEntry(menu, tr("Add Project"), this, SLOT(addProjectSelected()));
        addEntry(menu, tr("Add Project from Template..."), this, SLOT(addProjectFromTemplateSelected()));
        addEntry(menu, tr("Add Context"), this, SLOT(addContextSelected()));
    };
    // The low four bits of the view settings select the current marker: 37 & 0xF gives 5.
    // Connecting to the submenu's own triggered signal lets one slot serve all markers and tell
    // them apart by the action passed in.
    const auto addColors = [this, menu]() {
        QMenu *colors = menu->addMenu(tr("Color Marker"));
        ContextMenuEntries::addColorMarkers(colors, rowValue(ViewSettingsColumn).toInt() & 0xF);
        connect(colors, &QMenu::triggered, this, &AIProjectDockContextMenuProxy::colorMarkerSelected);
    };

    if (type == QLatin1String("C")) {
        addEntry(menu, tr("Rename"), this, SLOT(editSelectedItem()));
        menu->addSeparator();
        addColors();
        menu->addSeparator();
        addAdding();
        menu->addSeparator();
        addEntry(menu, tr("&Delete Context"), this, SLOT(delSelectedItemFromContextMenu()));
    } else if (type == QLatin1String("P")) {
        addEntry(menu, tr("Rename"), this, SLOT(editSelectedItem()));
        menu->addSeparator();
        addAdding();
        menu->addSeparator();
        QMenu *folder = menu->addMenu(tr("Folder Type"));
        addEntry(folder, tr("Flagged"), this, SLOT(setSelectedFolderTypeToggleFlagging()), true,
                 rowValue(FlaggedColumn) == QLatin1String("1"));
        folder->addSeparator();
        // Project is the fallback: an empty or unexpected category counts as Project, so one of
        // the three entries always matches. Green and Active below work the same way for their
        // columns.
        const QString category = rowValue(CategoryColumn);
        addEntry(folder, tr("Project"), this, SLOT(setSelectedFolderTypeProject()), true,
                 category != QLatin1String("1") && category != QLatin1String("2"));
        addEntry(folder, tr("Folder"), this, SLOT(setSelectedFolderTypeFolder()), true, category == QLatin1String("1"));
        addEntry(folder, tr("Meeting"), this, SLOT(setSelectedFolderTypeMeeting()), true, category == QLatin1String("2"));
        QMenu *status = menu->addMenu(tr("Status"));
        const QString light = rowValue(StatusColumn);
        addEntry(status, tr("Red"), this, SLOT(setSelectedFolderStatusRed()), true, light == QLatin1String("2"));
        addEntry(status, tr("Yellow"), this, SLOT(setSelectedFolderStatusYellow()), true, light == QLatin1String("1"));
        addEntry(status, tr("Green"), this, SLOT(setSelectedFolderStatusGreen()), true,
                 light != QLatin1String("1") && light != QLatin1String("2"));
        status->addSeparator();
        const QString run = rowValue(RunStatusColumn);
        addEntry(status, tr("Active"), this, SLOT(setSelectedFolderStatusActive()), true,
                 run != QLatin1String("1") && run != QLatin1String("2") && run != QLatin1String("3"));
        addEntry(status, tr("On Hold"), this, SLOT(setSelectedFolderStatusOnHold()), true, run == QLatin1String("1"));
        addEntry(status, tr("Cancelled"), this, SLOT(setSelectedFolderStatusCancelled()), true, run == QLatin1String("2"));
        addEntry(status, tr("Completed"), this, SLOT(setSelectedFolderStatusCompleted()), true, run == QLatin1String("3"));
        addColors();
        menu->addSeparator();
        addEntry(menu, tr("Save as Template..."), this, SLOT(exportSelectedFolder()));
        menu->addSeparator();
        addEntry(menu, tr("&Delete Project"), this, SLOT(delSelectedItemFromContextMenu()));
    } else if (type == QLatin1String("F")) {
        addAdding();
        menu->addSeparator();
        // Rows of type F are told apart by the UID stored in the row; only the completed and
        // deleted ones get a bulk entry.
        const QString rowUID = rowValue(2);
        if (rowUID == QLatin1String("GLOBAL COMPLETED"))
            addEntry(menu, tr("&Move all Completed to Trash"), this, SLOT(moveAllCompletedToTrashFromContextMenu()));
        else if (rowUID == QLatin1String("GLOBAL DELETED"))
            addEntry(menu, tr("&Empty Trash"), this, SLOT(emptyTrashFromContextMenu()));
    } else {
        // Reached for an unknown type and also when the UID has no row, since type is then empty.
        addAdding();
    }
    // Tests the UID alone, not whether a row was found. Empty, GLOBAL and INTERNAL UIDs get no
    // Properties entry.
    if (!uid.isEmpty() && !uid.startsWith(QLatin1String("GLOBAL")) && !uid.startsWith(QLatin1String("INTERNAL"))) {
        menu->addSeparator();
        addEntry(menu, tr("Properties..."), this, SLOT(showInspectorFromContextMenu()));
    }
    return menu;
}

// This signal, like those of the forwarding slots below, carries no UID, so the receiver must
// determine the target itself.
void AIProjectDockContextMenuProxy::editSelectedItem()
{
    emit editCurrentItem();
}

void AIProjectDockContextMenuProxy::addProjectSelected()
{
    emit addProject();
}

void AIProjectDockContextMenuProxy::addProjectFromTemplateSelected()
{
    emit addProjectFromTemplate();
}

void AIProjectDockContextMenuProxy::addContextSelected()
{
    emit addContext();
}

void AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu()
{
    emit delSelectedItem();
}

void AIProjectDockContextMenuProxy::exportSelectedFolder()
{
    emit exportSelectedProject();
}

void AIProjectDockContextMenuProxy::emptyTrashFromContextMenu()
{
    emit emptyTrash();
}

void AIProjectDockContextMenuProxy::moveAllCompletedToTrashFromContextMenu()
{
    emit moveAllCompletedToTrash();
}

void AIProjectDockContextMenuProxy::showInspectorFromContextMenu()
{
    emit showInspector();
}

void AIProjectDockContextMenuProxy::shareOnCloudFromContextMenu()
{
    emit shareOnCloud();
}

// The digits written by these setters must match the comparisons in createContextMenuForUID, or
// the wrong entry is ticked next time.
void AIProjectDockContextMenuProxy::setSelectedFolderTypeProject()
{
    writeRow(CategoryColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeFolder()
{
    writeRow(CategoryColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeMeeting()
{
    writeRow(CategoryColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusGreen()
{
    writeRow(StatusColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusYellow()
{
    writeRow(StatusColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusRed()
{
    writeRow(StatusColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusActive()
{
    writeRow(RunStatusColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusOnHold()
{
    writeRow(RunStatusColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCancelled()
{
    writeRow(RunStatusColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCompleted()
{
    writeRow(RunStatusColumn, QStringLiteral("3"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeToggleFlagging()
{
    if (m_model && m_model->indexForUID(m_uid).isValid()) {
        // Anything but "1", including an empty cell, counts as unflagged and becomes "1".
        writeRow(FlaggedColumn, rowValue(FlaggedColumn) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        return;
    }
    emit projectStatusChanged(m_uid);
}

void AIProjectDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    // The row may have vanished while the menu was open. Without this check writeRow would still
    // emit projectStatusChanged for it.
    if (!markerAction || !m_model || !m_model->indexForUID(m_uid).isValid())
        return;
    // The marker is recovered from the action's text, so the texts set by addColorMarkers and the
    // lookup here have to agree.
    const int marker = ContextMenuEntries::colorMarkerForText(markerAction->text());
    // The bits above the low four hold other view settings.
    const int old = rowValue(ViewSettingsColumn).toInt();
    // Replaces only the low four bits. With old 37 and marker 3, 37 & ~0xF is 32, and 32 | 3
    // stores "35".
    writeRow(ViewSettingsColumn, QString::number((old & ~0xF) | marker));
}
