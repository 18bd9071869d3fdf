/*
 * Builds the context menu for a clicked task and carries out the entry that is chosen.
 * createContextMenuForIndex() keeps the clicked index, its model and the selection in members, and
 * the slots read them when an entry fires, so they act on the state of the latest call. Field
 * changes go through selectionSetFieldToValue(), which writes the model row by row and can
 * announce each changed row. The remaining entries end in a signal. Review entries carry their
 * moment in the action's data, while duration and progress entries are recognised by their
 * translated text, looked up in the tables below.
 */
#include "aiactiondockcontextmenuproxy.h"

#include "actionmodel.h"
#include "contextmenuentries.h"
#include "logcategories.h"
#include "xahelper.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QTimer>

using ContextMenuEntries::addEntry;

namespace {

// One row of a submenu table. Both members point at string literals, so the tables own nothing and
// need no clean-up.
struct NamedValue
{
    // The untranslated source text; translated() turns it into what the menu shows.
    const char *text;
    // The value to store, as decimal digits, independent of the language.
    const char *value;
};

// Entry texts and stored values of the duration submenu, in menu order.
const NamedValue kDurations[] = {
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10 min"), "10" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "15 min"), "15" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20 min"), "20" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30 min"), "30" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "45 min"), "45" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 hour"), "60" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1,5 hours"), "90" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 hours"), "120" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 hours"), "180" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "4 hours"), "240" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "6 hours"), "360" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 day"), "1440" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "2 days"), "2880" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "3 days"), "4320" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "1 week"), "10080" },
};

// Same layout as the durations. The shown text is padded but the value is not: "05% - Started"
// stands for "5", which progressSelected() turns into the number 5.
const NamedValue kProgress[] = {
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "00% - Not started"), "0" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "05% - Started"), "5" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "10% - Ongoing"), "10" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "20% - Ongoing"), "20" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "30% - Ongoing"), "30" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "40% - Ongoing"), "40" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "50% - Half done"), "50" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "60% - Ongoing"), "60" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "70% - Ongoing"), "70" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "80% - Ongoing"), "80" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "90% - Nearly completed"), "90" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "95% - Finishing"), "95" },
    { QT_TRANSLATE_NOOP("AIActionDockContextMenuProxy", "100% - Completed"), "100" },
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens here, on each
// call, in the language then installed. The context named in the tables must stay equal to this
// class's name, or tr() finds no translation.
QString translated(const char *text)
{
    return AIActionDockContextMenuProxy::tr(text);
}

// Finds the stored value by comparing the shown text with each entry's translation, first match
// first. It therefore needs the language the menu was built in, and two entries of one table must
// not translate to the same text. With kDurations, "1,5 hours" in the source language gives "90".
template<size_t N>
QString valueForText(const NamedValue (&table)[N], const QString &text, const QString &fallback)
{
    for (const NamedValue &entry : table) {
        if (translated(entry.text) == text)
            return QLatin1String(entry.value);
    }
    // No entry has this text; what that means is left to the caller.
    return fallback;
}

// Pads with a leading zero: 7 gives "07", 12 stays "12". A number with more digits is not cut.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

AIActionDockContextMenuProxy::AIActionDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

AIActionDockContextMenuProxy::~AIActionDockContextMenuProxy() = default;

// Runs through translated() just as valueForText() does, so a text taken from this list is found
// again when its entry is chosen.
QStringList AIActionDockContextMenuProxy::durationEntryTexts()
{
    QStringList texts;
    for (const NamedValue &entry : kDurations)
        texts << translated(entry.text);
    return texts;
}

QStringList AIActionDockContextMenuProxy::progressEntryTexts()
{
    QStringList texts;
    for (const NamedValue &entry : kProgress)
        texts << translated(entry.text);
    return texts;
}

// Dates are counted from the moment of the call and keep its time of day; the hour menu's slot
// then replaces the time. The menu itself uses segments 0 to 3.
QDateTime AIActionDockContextMenuProxy::reviewDTSForSegment(int segment)
{
    const QDateTime now = QDateTime::currentDateTime();
    switch (segment) {
    case 0:
        return now;
    case 1:
    case 2:
    case 3:
        return now.addDays(segment);
    case 4:
        return now.addDays(7);
    case 5:
        return now.addDays(14);
    case 6:
        // A calendar month, not 30 days: a day the next month lacks becomes its last day, so 31
        // January leads to the end of February.
        return now.addMonths(1);
    default:
        return QDateTime();
    }
}

// Gives the column 0 index of each fully selected row. The selection model may have been deleted
// since the menu was made; the guarded pointer is then null and the selection counts as empty.
QModelIndexList AIActionDockContextMenuProxy::selectedRows() const
{
    return m_selectionModel ? m_selectionModel->selectedRows(0) : QModelIndexList();
}

// Reads a field of the clicked row as text. An invalid target or an unknown field name gives an
// empty string, which toInt() turns into 0, so callers that must tell "0" from "missing" have to
// test the target first.
QString AIActionDockContextMenuProxy::targetField(const QString &field) const
{
    if (!m_target.isValid())
        return QString();
    const int column = ActionModel::getColumnForFieldName(field);
    return column < 0 ? QString() : m_target.sibling(m_target.row(), column).data(Qt::DisplayRole).toString();
}

// The entries depend on two separate things: the clicked index decides whether there are task
// entries at all, and the number of selected rows decides on those meant for one task.
QMenu *AIActionDockContextMenuProxy::createContextMenuForIndex(const QModelIndex &contextMenuTarget,
                                                               QItemSelectionModel *selectionModel)
{
    // Kept as a persistent index: it follows its row when the model changes and turns invalid when
    // the row is removed while the menu is open.
    m_target = contextMenuTarget;
    // An index hands out its model as const, but the slots have to write to it. The cast gives
    // null when the index is invalid or belongs to another kind of model.
    m_model = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(contextMenuTarget.model()));
    // Clears the selection model left by an earlier call, so repeated calls without a selection do
    // not pile them up under this object. The guarded pointer becomes null by itself.
    delete m_ownSelectionModel.data();
    if (selectionModel) {
        m_selectionModel = selectionModel;
    } else {
        // A fresh selection model has nothing selected, so the menu gets no single-task entries
        // and selectionSetFieldToValue() finds no rows to change.
        m_ownSelectionModel = new QItemSelectionModel(m_model, this);
        m_selectionModel = m_ownSelectionModel;
    }

    // The project is asked about only when the list was loaded as a shared project; lists loaded
    // in another way count as writable here.
    bool readOnly = false;
    if (m_model && m_model->currentLoadflag() == ActionModel::LoadBySharedProjectUID
        && XAHelper::isProjectReadOnly(m_model, false, m_model->selectedProjectUID())) {
        readOnly = true;
        qCDebug(lcApp) << "PROJECT IS READ ONLY";
    }
    // Taken once for building the menu. The slots ask for the selection again when they run, since
    // it may differ by then.
    const QModelIndexList rows = selectedRows();
    const bool single = rows.size() == 1;
    const bool target = m_target.isValid();

    auto *menu = new QMenu;
    if (!readOnly && single)
        addEntry(menu, tr("Edit"), this, SLOT(edit()));
    addEntry(menu, tr("Task Inspector"), this, SLOT(showTaskInspector()));
    if (single)
        addEntry(menu, tr("Note Editor"), this, SLOT(showCommentInspector()));
    // A read-only list ends here, with the inspector and, for one row, the note editor. The add
    // and delete entries at the end are left out with the rest.
    if (readOnly)
        return menu;
    menu->addSeparator();

    // A click beside the tasks gives an invalid index: such a menu skips this whole block and
    // offers only the general entries around it.
    if (target) {
        QMenu *review = menu->addMenu(tr("Set Next Review"));
        review->setObjectName(QStringLiteral("nextReviewMenu"));
        // The hour and date entries live on menus of their own that deliver their triggers; they
        // are children of the menu and go with it.
        auto *hourSource = new QMenu(menu);
        auto *dateSource = new QMenu(menu);
        // An action may sit in several menus, and each of them reports its triggering. One
        // connection per source menu thus serves all 96 hour entries (4 days of 24 hours) and all
        // 40 date entries (14 days, 14 weeks, 12 months).
        connect(hourSource, &QMenu::triggered, this, &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToHourMenu);
        connect(dateSource, &QMenu::triggered, this, &AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu);
        const QDate today = QDate::currentDate();
        // A menu entry begins with a capital, also where the language writes its day names small.
        const auto weekday = [](const QDate &date) {
            QString name = XAHelper::getWeekdayNameForDate(date);
            // at(0) must not be called on an empty string.
            if (!name.isEmpty())
                name[0] = name.at(0).toUpper();
            return name;
        };
        // The position in this array is the segment number given to reviewDTSForSegment(): 0
        // today, 1 tomorrow, 2 and 3 the days after. Reordering the rows would send entries to the
        // wrong day.
        const struct
        {
            QString title;
            const char *name;
        } days[] = { { tr("Today"), "nextReviewTodayMenu" },
                     { tr("Tomorrow"), "nextReviewTomorrowMenu" },
                     { weekday(today.addDays(2)), "nextReviewPlus2DaysMenu" },
                     { weekday(today.addDays(3)), "nextReviewPlus3DaysMenu" } };
        // The hours as the language reads the clock: its translated time pattern says whether in
        // twelve hours with AM and PM or in 24 (German and French).
        const bool twelveHours = tr("h:mm AP").contains(QLatin1String("ap"), Qt::CaseInsensitive);
        for (int segment = 0; segment < 4; ++segment) {
            QMenu *day = review->addMenu(days[segment].title);
            day->setObjectName(QLatin1String(days[segment].name));
            for (int hour = 0; hour < 24; ++hour) {
                // Hours 0 and 12 both read as 12 on a twelve-hour clock. Hour 0 becomes "12 AM",
                // 12 becomes "12 PM" and 13 becomes "01 PM".
                const int shown = hour % 12 == 0 ? 12 : hour % 12;
                // The source menu creates and owns the action; adding it to the day's menu below
                // shows it there without passing on ownership.
                QAction *entry = hourSource->addAction(
                    twelveHours ? twoDigits(shown) + (hour < 12 ? tr(" AM") : tr(" PM"))
                                : QTime(hour, 0).toString(QStringLiteral("HH:mm")));
                // The segment and the hour in 24-hour form, whatever the label shows: "2:15" is
                // 15:00 in two days. The date itself is worked out on the click.
                entry->setData(QStringLiteral("%1:%2").arg(segment).arg(hour));
                day->addAction(entry);
            }
        }
        const QLocale locale;
        // One moment for all three date submenus, so their entries count from the same day even if
        // midnight passes while they are built.
        const QDateTime now = QDateTime::currentDateTime();
        QMenu *byDays = review->addMenu(tr("By Days"));
        byDays->setObjectName(QStringLiteral("nextReviewByDaysMenu"));
        for (int n = 1; n <= 14; ++n) {
            const QDateTime when = now.addDays(n);
            // Both values go in with a single arg() call, so a percent sign followed by a digit
            // inside the date text would not be taken for a placeholder.
            const QString label = (n == 1 ? tr("+%1 Day - %2") : tr("+%1 Days - %2"))
                                      .arg(twoDigits(n),
                                           locale.toString(when.date(), QStringLiteral("ddd")) + QLatin1Char(' ')
                                               + locale.toString(when.date(), QLocale::ShortFormat));
            QAction *entry = dateSource->addAction(label);
            // The date travels in the data, so the slot never has to parse the localised label.
            entry->setData(when);
            byDays->addAction(entry);
        }
        QMenu *byWeeks = review->addMenu(tr("By Weeks"));
        byWeeks->setObjectName(QStringLiteral("nextReviewByWeeksMenu"));
        for (int n = 1; n <= 14; ++n) {
            const QDateTime when = now.addDays(7 * n);
            QAction *entry = dateSource->addAction((n == 1 ? tr("+%1 Week - %2") : tr("+%1 Weeks - %2"))
                                                       .arg(twoDigits(n), locale.toString(when.date(), QLocale::ShortFormat)));
            entry->setData(when);
            byWeeks->addAction(entry);
        }
        QMenu *byMonths = review->addMenu(tr("By Months"));
        byMonths->setObjectName(QStringLiteral("nextReviewByMonthsMenu"));
        for (int n = 1; n <= 12; ++n) {
            // Calendar months, with the day held to the month's length as in
            // reviewDTSForSegment(); n = 12 is the same day next year.
            const QDateTime when = now.addMonths(n);
            QAction *entry = dateSource->addAction((n == 1 ? tr("+%1 Month - %2") : tr("+%1 Months - %2"))
                                                       .arg(twoDigits(n), locale.toString(when.date(), QLocale::ShortFormat)));
            entry->setData(when);
            byMonths->addAction(entry);
        }
        addEntry(review, tr("Someday"), this, SLOT(clickedReviewSegmentRescheduleToSomeday()));

        // With none or several rows selected the value is -1, which equals none of the four
        // priorities compared below. An empty field reads as 0 and so matches Low.
        const int priority = single ? targetField(QStringLiteral("priority")).toInt() : -1;
        QMenu *priorityMenu = menu->addMenu(tr("Item Priority"));
        priorityMenu->setObjectName(QStringLiteral("itemPriorityMenu"));
        addEntry(priorityMenu, tr("Low"), this, SLOT(selectedItemMakePriorityLow()), true, priority == 0);
        addEntry(priorityMenu, tr("Normal"), this, SLOT(selectedItemMakePriorityNormal()), true, priority == 1);
        addEntry(priorityMenu, tr("Medium"), this, SLOT(selectedItemMakePriorityMedium()), true, priority == 2);
        addEntry(priorityMenu, tr("High"), this, SLOT(selectedItemMakePriorityHigh()), true, priority == 3);

        const int type = single ? targetField(QStringLiteral("task_type")).toInt() : -1;
        QMenu *typeMenu = menu->addMenu(tr("Item Type"));
        typeMenu->setObjectName(QStringLiteral("itemTypeMenu"));
        addEntry(typeMenu, tr("Flagged"), this, SLOT(selectedItemToggleFlagging()), true,
                 single && (targetField(QStringLiteral("flagged")).toInt() & 1));
        typeMenu->addSeparator();
        addEntry(typeMenu, tr("Action"), this, SLOT(selectedItemMakeAction()), true, type == 0);
        addEntry(typeMenu, tr("Information"), this, SLOT(selectedItemMakeInformation()), true, type == 1);
        addEntry(typeMenu, tr("Decision"), this, SLOT(selectedItemMakeDecision()), true, type == 2);

        // Unlike priority and type, the marker is also read from the clicked row when nothing is
        // selected; only several rows give -1.
        const int marker = rows.size() <= 1 ? targetField(QStringLiteral("consulted")).toInt() : -1;
        QMenu *colors = menu->addMenu(tr("Color Marker"));
        colors->setObjectName(QStringLiteral("colormenu"));
        ContextMenuEntries::addColorMarkers(colors, marker);
        connect(colors, &QMenu::triggered, this, &AIActionDockContextMenuProxy::colorMarkerSelected);

        QMenu *durations = menu->addMenu(tr("Set Duration"));
        durations->setObjectName(QStringLiteral("itemDurationMenu"));
        // These actions carry no data. Their text is the key durationSelected() looks up, so it
        // must be added unchanged.
        for (const QString &text : durationEntryTexts())
            durations->addAction(text);
        connect(durations, &QMenu::triggered, this, &AIActionDockContextMenuProxy::durationSelected);

        QMenu *progress = menu->addMenu(tr("Set Progress"));
        progress->setObjectName(QStringLiteral("itemProgressMenu"));
        for (const QString &text : progressEntryTexts())
            progress->addAction(text);
        connect(progress, &QMenu::triggered, this, &AIActionDockContextMenuProxy::progressSelected);

        if (single)
            addEntry(menu, tr("Add Attachment..."), this, SLOT(contextMenuAddAttachment()));
        if (m_model) {
            // One row with an attachment is enough. The loop stops there, which keeps the entry
            // from appearing twice and spares the model further queries.
            for (const QModelIndex &row : rows) {
                const QString uid = row.sibling(row.row(), ActionModel::getColumnForFieldName(QStringLiteral("uid")))
                                        .data(Qt::DisplayRole)
                                        .toString();
                if (!m_model->getAttachmentListForUID(uid, false).isEmpty()) {
                    menu->addSeparator();
                    addEntry(menu, tr("Save Attachments..."), this, SLOT(contextMenuSaveAttachments()));
                    break;
                }
            }
        }
        if (single) {
            menu->addSeparator();
            addEntry(menu, tr("Go to Project"), this, SLOT(gotoSelectedItemsProject()));
            menu->addSeparator();
            addEntry(menu, tr("Convert to Project..."), this, SLOT(convertSelectedItemToProject()));
        }
        menu->addSeparator();
    }
    // Reached with or without a clicked task, but not for a read-only project.
    addEntry(menu, tr("Add Action"), this, SLOT(contextMenuAddAction()));
    addEntry(menu, tr("Add Information"), this, SLOT(contextMenuAddInformation()));
    addEntry(menu, tr("Add Decision"), this, SLOT(contextMenuAddDecision()));
    if (target) {
        menu->addSeparator();
        addEntry(menu, tr("Delete"), this, SLOT(contextMenuDeleteSelectedItem()));
    }
    return menu;
}

void AIActionDockContextMenuProxy::edit()
{
    emit editSelectedItemRequested();
}

void AIActionDockContextMenuProxy::showTaskInspector()
{
    emit showTaskInspectorRequested();
}

void AIActionDockContextMenuProxy::showCommentInspector()
{
    // The row may have gone while the menu was open; the persistent target is then invalid and no
    // signal is sent.
    if (m_target.isValid())
        emit showCommentInspectorRequested(targetField(QStringLiteral("uid")));
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToHourMenu(QAction *tAction)
{
    if (!tAction)
        return;
    // Read before the signal: its receivers may delete the menu and its entries.
    const QString data = tAction->data().toString();
    const int colon = data.indexOf(QLatin1Char(':'));
    // Catches both a missing colon (-1) and a missing segment before it (0).
    if (colon < 1)
        return;
    // Exactly one character is read as the segment, which holds as long as segments stay below 10.
    QDateTime when = reviewDTSForSegment(data.left(1).toInt());
    if (!when.isValid())
        return;
    // Sets the chosen full hour on the segment's day. With data "1:9" the result is tomorrow at
    // 09:00, whatever the time of the click.
    when.setTime(QTime(data.mid(colon + 1).toInt(), 0));
    emit setReviewDateForSelectionRequested(when);
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToDateMenu(QAction *tAction)
{
    if (!tAction)
        return;
    // Data that is not a date converts to an invalid QDateTime and is dropped by the test below.
    QDateTime when = tAction->data().toDateTime();
    if (!when.isValid())
        return;
    // The day comes from the entry, the hour from the click, with minutes cut off: choosing an
    // entry at 14:37 gives 14:00 on that day.
    when.setTime(QTime(QTime::currentTime().hour(), 0));
    emit setReviewDateForSelectionRequested(when);
}

void AIActionDockContextMenuProxy::clickedReviewSegmentRescheduleToSomeday()
{
    // A null date stands for "someday", so receivers must not treat an invalid date as an error.
    emit setReviewDateForSelectionRequested(QDateTime());
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityLow()
{
    // The numbers 0 to 3 set here and in the next three slots must match those compared in
    // createContextMenuForIndex().
    selectionSetFieldToValue(QStringLiteral("priority"), 0);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityNormal()
{
    selectionSetFieldToValue(QStringLiteral("priority"), 1);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityMedium()
{
    selectionSetFieldToValue(QStringLiteral("priority"), 2);
}

void AIActionDockContextMenuProxy::selectedItemMakePriorityHigh()
{
    selectionSetFieldToValue(QStringLiteral("priority"), 3);
}

void AIActionDockContextMenuProxy::selectedItemMakeAction()
{
    selectionSetFieldToValue(QStringLiteral("task_type"), 0);
}

void AIActionDockContextMenuProxy::selectedItemMakeInformation()
{
    selectionSetFieldToValue(QStringLiteral("task_type"), 1);
}

void AIActionDockContextMenuProxy::selectedItemMakeDecision()
{
    selectionSetFieldToValue(QStringLiteral("task_type"), 2);
}

void AIActionDockContextMenuProxy::selectedItemAIDChanged(int aid)
{
    // The number is stored without a range check; the menu's own entries use 0 to 2.
    selectionSetFieldToValue(QStringLiteral("task_type"), aid);
}

// With exactly one selected row the clicked row's flag is switched over. With any other count the
// selected rows are handled one by one and can only become flagged.
void AIActionDockContextMenuProxy::selectedItemToggleFlagging()
{
    if (!m_target.isValid() || !m_model)
        return;
    const QModelIndexList rows = selectedRows();
    const int column = ActionModel::getColumnForFieldName(QStringLiteral("flagged"));
    if (rows.size() != 1) {
        // Several rows are flagged, never unflagged: bit 0 is set where it is clear, and the bits
        // above it stay as they are.
        QList<QPersistentModelIndex> cells;
        // Persistent, because each write and each signal in the loop below may make the model move
        // or drop rows.
        for (const QModelIndex &row : rows)
            cells << QPersistentModelIndex(row.sibling(row.row(), column));
        for (const QPersistentModelIndex &cell : qAsConst(cells)) {
            // Checked anew for each cell: a receiver of the update may have removed the row or
            // deleted the model.
            if (!cell.isValid() || !m_model)
                continue;
            const int flagged = cell.data(Qt::DisplayRole).toInt();
            // Rows already flagged are neither written nor announced.
            if (flagged & 1)
                continue;
            m_model->setData(cell, QString::number(flagged | 1), Qt::EditRole);
            emit updateItemDisplay(cell.sibling(cell.row(), 0));
        }
        return;
    }
    const QModelIndex cell = m_target.sibling(m_target.row(), column);
    // Only bit 0 is the flag: the bits above it keep their meaning.
    const int flagged = cell.data(Qt::DisplayRole).toInt();
    // A copy of its own, so the signal below still names this row should m_target be replaced
    // during the write.
    const QPersistentModelIndex target = m_target;
    // Switches bit 0 alone: 2 becomes 3 and 3 becomes 2.
    m_model->setData(cell, QString::number(flagged ^ 1), Qt::EditRole);
    emit updateItemDisplay(target);
}

void AIActionDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    if (!markerAction || selectedRows().isEmpty())
        return;
    // The colour is recognised by the entry's text, so this slot relies on the texts
    // addColorMarkers() gave the menu.
    selectionSetFieldToValue(QStringLiteral("consulted"), ContextMenuEntries::colorMarkerForText(markerAction->text()));
}

void AIActionDockContextMenuProxy::durationSelected(QAction *action)
{
    if (!action || selectedRows().isEmpty())
        return;
    const QString value = valueForText(kDurations, action->text(), QString());
    // Passing false leaves out the update signal per row; the one signal below reports the change
    // for the whole selection.
    selectionSetFieldToValue(QStringLiteral("duration"), value, false);
    emit setDurationForSelectionRequested(value);
}

void AIActionDockContextMenuProxy::progressSelected(QAction *action)
{
    if (!action || selectedRows().isEmpty())
        return;
    // A text the table does not know counts as 0 percent.
    const int value = valueForText(kProgress, action->text(), QStringLiteral("0")).toInt();
    // Here each row is announced as it changes, and the signal below follows once all rows are
    // written.
    selectionSetFieldToValue(QStringLiteral("progresspercent"), value);
    emit setProgressForSelectionRequested(value);
}

void AIActionDockContextMenuProxy::gotoSelectedItemsProject()
{
    if (m_target.isValid())
        emit goToProjectRequested(targetField(QStringLiteral("aiprojects_uid")));
}

void AIActionDockContextMenuProxy::convertSelectedItemToProject()
{
    // An empty uid names no task, so it is held back here, while gotoSelectedItemsProject() passes
    // on its field as it is.
    const QString uid = targetField(QStringLiteral("uid"));
    if (m_target.isValid() && !uid.isEmpty())
        emit convertItemToProjectRequested(uid);
}

void AIActionDockContextMenuProxy::contextMenuAddAttachment()
{
    emit addAttachmentToSelection();
}

void AIActionDockContextMenuProxy::contextMenuSaveAttachments()
{
    emit saveAttachmentsForSelectionRequested();
}

void AIActionDockContextMenuProxy::contextMenuAddAction()
{
    // Returns to the menu first and adds the item 10 ms later from the event loop, so receivers do
    // not run inside the menu's own handling of the click. The timer is bound to this object and
    // does not fire once it is gone. The next two slots work the same way.
    QTimer::singleShot(10, this, &AIActionDockContextMenuProxy::_contextMenuAddAction);
}

void AIActionDockContextMenuProxy::contextMenuAddInformation()
{
    QTimer::singleShot(10, this, &AIActionDockContextMenuProxy::_contextMenuAddInformation);
}

void AIActionDockContextMenuProxy::contextMenuAddDecision()
{
    QTimer::singleShot(10, this, &AIActionDockContextMenuProxy::_contextMenuAddDecision);
}

void AIActionDockContextMenuProxy::_contextMenuAddAction()
{
    emit newItemAsAction();
}

void AIActionDockContextMenuProxy::_contextMenuAddInformation()
{
    emit newItemAsInformation();
}

void AIActionDockContextMenuProxy::_contextMenuAddDecision()
{
    emit newItemAsDecision();
}

void AIActionDockContextMenuProxy::contextMenuDeleteSelectedItem()
{
    emit delSelectedItemRequested();
}

// Writes one value to one field of all selected rows. The cells are collected before the first
// write, so a selection that changes on the way does not alter which rows are handled. The value
// is passed on with the type the caller gave it: numbers for priority and type, text for the
// duration.
void AIActionDockContextMenuProxy::selectionSetFieldToValue(QString field, QVariant value, bool emitUpdateSignal)
{
    const int column = ActionModel::getColumnForFieldName(field);
    // A null model or an unknown field name ends the call without a change or a signal.
    if (!m_model || column < 0)
        return;
    // Persistent: a receiver of the update may rebuild the rows.
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex &row : selectedRows())
        rows << QPersistentModelIndex(row.sibling(row.row(), column));
    for (const QPersistentModelIndex &cell : qAsConst(rows)) {
        // Skips rows that an earlier write or its receivers removed, and stops writing once the
        // model itself is deleted.
        if (!cell.isValid() || !m_model)
            continue;
        m_model->setData(cell, value, Qt::EditRole);
        // The signal names column 0 of the row, not the changed cell. The persistent cell has
        // followed its row if the write moved it.
        if (emitUpdateSignal)
            emit updateItemDisplay(cell.sibling(cell.row(), 0));
    }
}

// The form most slots use: each changed row is announced.
void AIActionDockContextMenuProxy::selectionSetFieldToValue(QString field, QVariant value)
{
    selectionSetFieldToValue(field, value, true);
}
