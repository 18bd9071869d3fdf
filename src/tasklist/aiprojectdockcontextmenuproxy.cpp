/*
 * Builds the context menu for one library row and carries out what the user picks from it.
 * createContextMenuForUID stores the uid and chooses the entries by the row's type; the slots run
 * later against that stored uid and look the row up in the model again. Entries for type, status,
 * flag and colour change a column through writeRow, which also announces projectStatusChanged,
 * while the remaining entries just emit a signal. A model has to be set first, and building
 * another menu redirects the slots to its uid.
 */
#include "aiprojectdockcontextmenuproxy.h"

#include "projectlistmodel.h"
#include "xahelper.h"

#include <QAction>
#include <QMenu>

namespace {
// Columns of a library row.
enum Column { TypeColumn = 1, CategoryColumn = 4, FlaggedColumn = 5, StatusColumn = 6, RunStatusColumn = 7, ViewSettingsColumn = 10 };

// The connection is made by name, so slot must come from SLOT() and name a slot of receiver; a
// wrong name shows only as a warning at run time. The check mark is set after the action is made
// checkable, because a mark is shown only on a checkable action.
QAction *addEntry(QMenu *menu, const QString &text, QObject *receiver, const char *slot, bool checkable = false,
                  bool checked = false)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(checkable);
    action->setChecked(checked);
    QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    return action;
}

// The position in this table is the marker value stored in the row, so entries must not be
// reordered. The macro only marks the words for translation; tr() translates them at use, and its
// context has to match the class name given here.
const char *const kColorNames[] = { QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "None"),
                                    QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "Yellow"),
                                    QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "Red"),
                                    QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "Brown"),
                                    QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "Green"),
                                    QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "Blue"),
                                    QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "Pink"),
                                    QT_TRANSLATE_NOOP("AIProjectDockContextMenuProxy", "Magenta") };
} // namespace

AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

AIProjectDockContextMenuProxy::~AIProjectDockContextMenuProxy() = default;

// Null is accepted: reads then give empty strings and writes do nothing.
void AIProjectDockContextMenuProxy::setModel(ProjectListModel *model)
{
    m_model = model;
}

ProjectListModel *AIProjectDockContextMenuProxy::model() const
{
    return m_model;
}

// Finds the row by uid on each call instead of keeping an index, since rows can move between
// opening the menu and choosing from it. A missing model or unknown uid gives an empty string,
// which callers can't tell from an empty cell.
QString AIProjectDockContextMenuProxy::rowValue(int column) const
{
    if (!m_model)
        return QString();
    const QModelIndex row = m_model->indexForUID(m_uid);
    return row.isValid() ? row.sibling(row.row(), column).data(Qt::DisplayRole).toString() : QString();
}

// Without a model nothing happens at all. With one, the signal is sent even if the row has gone in
// the meantime, so listeners must cope with a uid that no longer resolves.
void AIProjectDockContextMenuProxy::writeRow(int column, const QString &value)
{
    if (!m_model)
        return;
    const QModelIndex row = m_model->indexForUID(m_uid);
    if (row.isValid())
        m_model->setData(row.sibling(row.row(), column), value, Qt::EditRole);
    emit projectStatusChanged(m_uid);
}

// An unknown uid leaves type empty and so ends in the last branch, which offers only the adding
// entries.
QMenu *AIProjectDockContextMenuProxy::createContextMenuForUID(QString uid)
{
    m_uid = uid;
    const bool found = m_model && m_model->indexForUID(uid).isValid();
    const QString type = found ? rowValue(TypeColumn) : QString();
    // The menu gets no parent, so the caller owns it and has to delete it.
    auto *menu = new QMenu;
    const auto addAdding = [this, menu]() {
        addEntry(menu, tr("Add Project"), this, SLOT(addProjectSelected()));
        addEntry(menu, tr("Add Project from Template..."), this, SLOT(addProjectFromTemplateSelected()));
        addEntry(menu, tr("Add Context"), this, SLOT(addContextSelected()));
    };
    const auto addColors = [this, menu]() {
        QMenu *colors = menu->addMenu(tr("Color Marker"));
        // The low four bits hold the marker: a stored 35 is 32 + 3, so entry 3, Brown, is drawn as
        // current. An empty cell reads as 0 and selects None.
        const int current = rowValue(ViewSettingsColumn).toInt() & 0xF;
        for (int i = 0; i < 8; ++i) {
            QAction *entry = colors->addAction(XAHelper::createColorIcon(XAHelper::htmlColorForIndex(i), i == current),
                                               tr(kColorNames[i]));
            // Some platforms hide icons in menus by default, and here the icon carries the colour
            // sample and the mark of the current one.
            entry->setIconVisibleInMenu(true);
        }
        // One connection on the submenu serves all eight entries, since its signal passes the
        // chosen action along.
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
        // Any value other than 1 or 2, an empty cell included, counts as Project, so exactly one
        // of the three entries is checked.
        const QString category = rowValue(CategoryColumn);
        addEntry(folder, tr("Project"), this, SLOT(setSelectedFolderTypeProject()), true,
                 category != QLatin1String("1") && category != QLatin1String("2"));
        addEntry(folder, tr("Folder"), this, SLOT(setSelectedFolderTypeFolder()), true, category == QLatin1String("1"));
        addEntry(folder, tr("Meeting"), this, SLOT(setSelectedFolderTypeMeeting()), true, category == QLatin1String("2"));
        QMenu *status = menu->addMenu(tr("Status"));
        // Green is the fallback in the same way: only 1 (yellow) and 2 (red) are tested for, so an
        // empty cell shows green.
        const QString light = rowValue(StatusColumn);
        addEntry(status, tr("Red"), this, SLOT(setSelectedFolderStatusRed()), true, light == QLatin1String("2"));
        addEntry(status, tr("Yellow"), this, SLOT(setSelectedFolderStatusYellow()), true, light == QLatin1String("1"));
        addEntry(status, tr("Green"), this, SLOT(setSelectedFolderStatusGreen()), true,
                 light != QLatin1String("1") && light != QLatin1String("2"));
        status->addSeparator();
        // Active covers everything except 1, 2 and 3, which keeps one entry of this group checked
        // for a row never given a run status.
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
        const QString rowUID = rowValue(2);
        if (rowUID == QLatin1String("GLOBAL COMPLETED"))
            addEntry(menu, tr("&Move all Completed to Trash"), this, SLOT(moveAllCompletedToTrashFromContextMenu()));
        else if (rowUID == QLatin1String("GLOBAL DELETED"))
            addEntry(menu, tr("&Empty Trash"), this, SLOT(emptyTrashFromContextMenu()));
    } else {
        addAdding();
    }
    // Decided by the uid's text alone: an empty uid and those starting with GLOBAL or INTERNAL get
    // no properties entry.
    if (!uid.isEmpty() && !uid.startsWith(QLatin1String("GLOBAL")) && !uid.startsWith(QLatin1String("INTERNAL"))) {
        menu->addSeparator();
        addEntry(menu, tr("Properties..."), this, SLOT(showInspectorFromContextMenu()));
    }
    return menu;
}

// Like the other forwarding slots below, this sends a signal that carries no uid, so the receiver
// has to know the row by other means.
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

// The values written by the type and status slots must stay in step with the comparisons in
// createContextMenuForUID, or the check marks would show another state than the one chosen.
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

// The run status has its own column, so changing it leaves the traffic light colour as it was.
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

// Anything but 1 counts as not flagged, so an empty cell becomes 1 on the first use and 0 on the
// next. writeRow sends the signal itself, hence the early return; the emit at the end serves the
// case without a model or row.
void AIProjectDockContextMenuProxy::setSelectedFolderTypeToggleFlagging()
{
    if (m_model && m_model->indexForUID(m_uid).isValid()) {
        writeRow(FlaggedColumn, rowValue(FlaggedColumn) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        return;
    }
    emit projectStatusChanged(m_uid);
}

// The action carries no index, so the marker is found by comparing its text with the translated
// names. That requires the translations to differ from one another; a text that matches none gives
// 0, None.
void AIProjectDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    if (!markerAction || !m_model || !m_model->indexForUID(m_uid).isValid())
        return;
    const QString text = markerAction->text();
    int marker = 0;
    for (int i = 1; i < 8; ++i) {
        if (tr(kColorNames[i]) == text)
            marker = i;
    }
    // The bits above the low four hold other view settings.
    const int old = rowValue(ViewSettingsColumn).toInt();
    // Replaces only the marker bits: with 35 stored and Green (4) chosen, 35 without its low four
    // bits is 32, and 36 is written.
    writeRow(ViewSettingsColumn, QString::number((old & ~0xF) | marker));
}
