/*
 * Runs the map's task commands against a test database and compares what is stored, shown, offered
 * for undo and told to the user. Before each test row the tables are emptied and a few projects
 * and a context are created; the test then adds tasks, loads a list with show and calls a command
 * on map(). Replies are laid in beforehand through m_answers or m_answer, and m_asked collects the
 * dialogs that came up. Many commands do their work in a later turn of the event loop, so the
 * checks wait with the QTRY macros. Refused writes are produced by SQLite triggers that abort.
 */
#include "../common/controllerfixture.h"
#include "programlanguageguard.h"
#include "refusedread.h"
#include "testenvironment.h"
#include "timezoneguard.h"

#include "aiactiondockcontextmenuproxy.h"
#include "calendarbarlist.h"
#include "undoredoobject.h"
#include "xastartup.h"

#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlRecord>
#include <QTimeZone>

using namespace Fixture;

namespace {
using TestDatabase::run;

// The value comes back as text whatever its column type, so flags and numbers are compared with
// strings such as "1". A null turns into an empty string through QVariant, which is why callers
// that expect "0" wrap the column in coalesce.
QString text(const QString &sql, const QVariantList &binds = {})
{
    return TestDatabase::value(sql, binds).toString();
}

// The column is pasted into the statement and the uid is bound. Callers rely on this to pass an
// expression instead of a plain column, such as coalesce(deleted_flag, 0); a column name handed in
// as a bound value would be taken as a plain text.
QString field(const QString &uid, const QString &column)
{
    return text(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid=?"), { uid });
}

// Follows a path of entry texts down through the submenus: "Set Next Review/Tomorrow/05 PM" looks
// for the first part in the menu itself, for the second in that entry's submenu and for the third
// one level deeper. The result is null when a part matches no entry or when an entry on the way
// has no submenu, so callers check it before triggering.
QAction *menuEntry(const QMenu *menu, const QString &path)
{
    const QMenu *current = menu;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; current && i < parts.size(); ++i) {
        QAction *found = nullptr;
        // The loop does not stop at the first match, so of several entries with the same text the
        // last one is taken.
        for (QAction *action : current->actions()) {
            if (action->text() == parts.at(i))
                found = action;
        }
        // Both ends of the search meet here: a missing part gives null, and the last part gives
        // its action even when that action opens a submenu of its own.
        if (!found || i == parts.size() - 1)
            return found;
        current = found->menu();
    }
    return nullptr;
}

// Everything a command could change about a task: its row and the rows that hang on it.
QString footprint(const QString &uid)
{
    // The row is read with select *, so a change in a column that no test names still shows as a
    // different footprint. A uid without a row contributes no values, and the result then holds
    // the four counts alone.
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select * from aiitems where uid=?"));
    query.addBindValue(uid);
    QStringList values;
    if (query.exec() && query.next()) {
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
    }
    // The counts stand at the end so that section('|', 0, -5) can cut off these four and leave the
    // row itself. The first and the last count the whole table, so they also change when another
    // task is added or logged; the two in the middle belong to this uid.
    values << QString::number(TestDatabase::count("aiitems"))
           << QString::number(TestDatabase::count("aiitemprogress", "itemuid=?", { uid }))
           << QString::number(TestDatabase::count("aiitemcontext", "itemuid=? and coalesce(deleted_flag, 0)=0", { uid }))
           << QString::number(TestDatabase::count("aisynclog"));
    return values.join(QLatin1Char('|'));
}

// The footprints of the tasks, and the rows of the sync queue.
QString footprintWithQueue(const QStringList &tasks)
{
    // The queue count is joined on last, behind a separator, so that a caller can get it back from
    // the text with section('|', -1) and compare a later count with it.
    QString all;
    for (const QString &uid : tasks)
        all += footprint(uid);
    return all + QLatin1Char('|') + QString::number(TestDatabase::count("aisyncdispatch"));
}

// The parts of an undo record that the tests compare. Old and new value are kept as text, so a
// flag going from 0 to 1 and a date that was empty before can be checked in the same way.
struct Record
{
    int action;
    QString uid, field, oldValue, newValue;
};

// Takes the first argument out of every signal the spy has caught, in the order they were emitted.
// The spy holds pointers and not copies, so this has to be called while the undo objects are still
// alive; the returned list no longer depends on them.
QList<Record> records(const QSignalSpy &spy)
{
    QList<Record> list;
    for (const QList<QVariant> &arguments : spy) {
        auto *record = arguments.at(0).value<UndoRedoObject *>();
        list.append({ record->action(), record->uid(), record->field(), record->oldValue().toString(),
                      record->newValue().toString() });
    }
    return list;
}
}

// The map's task commands with their undo records and announcements, the one write guard, the
// fields the inspector writes, the pickers' lists, the scope filters and the filter bar.
class TestMapTaskCommands : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void completing_data();
    void completing();
    void completeLinkGoesThroughTheMapCommand();
    void completingARepeatTemplateAsks_data();
    void completingARepeatTemplateAsks();
    void occurrenceIsStoredCompletedOrNotAtAll();
    void occurrenceQuestionShowsTheChosenLanguagesDate();
    void questionThatReloadsTheListKeepsItsTask_data();
    void questionThatReloadsTheListKeepsItsTask();
    void toggling_data();
    void toggling();
    void toggleWithUnreadSubtasksIsRefused();
    void refusedAutoCompletionCompletesNone();
    void toggleFindsItsTaskInTheListReadAgain_data();
    void toggleFindsItsTaskInTheListReadAgain();
    void deleting_data();
    void deleting();
    void refusedDeletionOfSeveralTasksDeletesNone_data();
    void refusedDeletionOfSeveralTasksDeletesNone();
    void deletionWithUnreadSubtasksIsRefused_data();
    void deletionWithUnreadSubtasksIsRefused();
    void restoringPutsASubtaskAtTheTopLevel_data();
    void restoringPutsASubtaskAtTheTopLevel();
    void movingToAnotherProject_data();
    void movingToAnotherProject();
    void movingFollowsTheStoredProject_data();
    void movingFollowsTheStoredProject();
    void undoingAMoveReturnsTheTask();
    void readOnlySharedTasksAreRefusedInReviewLists_data();
    void readOnlySharedTasksAreRefusedInReviewLists();
    void writesToAnOccurrenceMakeATaskOfItsOwn_data();
    void writesToAnOccurrenceMakeATaskOfItsOwn();
    void refusedOccurrenceWriteIsTold_data();
    void refusedOccurrenceWriteIsTold();
    void deletingSelectedOccurrencesKeepsTheirSeries();
    void deletingTheSelectedOccurrenceTakesThatOne();
    void completingAnOccurrenceSticks_data();
    void completingAnOccurrenceSticks();
    void inspectorFieldsAreWrittenAndReadBack_data();
    void inspectorFieldsAreWrittenAndReadBack();
    void refusedWriteChangesNothingAndIsTold_data();
    void refusedWriteChangesNothingAndIsTold();
    void undoThatIsNotStoredStaysToBeTried_data();
    void undoThatIsNotStoredStaysToBeTried();
    void flagKeepsItsHigherBits();
    void cachedNoteIsWrittenOnceAsHTML();
    void cachedNoteOutlivesANewModelOfTheList();
    void datesFromThePickers_data();
    void datesFromThePickers();
    void reviewTimeInTheClockChange_data();
    void reviewTimeInTheClockChange();
    void projectDatesAreStoredInUTC();
    void sectionHeaderRenameGoesToItsProject();
    void pickerLists();
    void dayPickerTakesTheLanguagesOrder_data();
    void dayPickerTakesTheLanguagesOrder();
    void scopeFilters();
    void deferredNavigation();
    void filterBarChoices();

private:
    // Hides the fixture's method of the same name to add a check of the current task. The list
    // must not be empty, since its first uid is looked at.
    void select(const QStringList &uids);
};

void TestMapTaskCommands::initTestCase()
{
    // The pointer types have to be known to the meta-type system before a spy is set on a signal
    // that carries them, or their arguments could not be recorded and read back with value().
    qRegisterMetaType<ActionModel *>();
    qRegisterMetaType<UndoRedoObject *>();
    prepareController("maptaskcommands");
    startController();
}

void TestMapTaskCommands::cleanupTestCase()
{
    releaseQuestions();
}

void TestMapTaskCommands::init()
{
    // Many tests compare the number of dialogs with an exact count, so questions and replies of
    // the row before must be gone when a new one starts.
    resetQuestions();
    // The sync queue aisyncdispatch is not emptied here. Tests that look at it compare with a
    // count taken before their command, not with zero.
    QVERIFY(emptyTables({ "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aiitemprogress", "aisynclog" }));
    project("P1", "Project one");
    project("P2", "Project two");
    // The shared project carries an owner in informonprogress and a publish_flag of 0. The tests
    // expect writes to its tasks to be refused, so it serves as the read-only counterpart of P1
    // and P2.
    project("SHR", "Shared", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", 0 } });
    context("C1", "Phone");
}

void TestMapTaskCommands::select(const QStringList &uids)
{
    ControllerFixture::select(uids);
    // The commands named after the selected item take no uid or index, so the current task has to
    // be the intended one before they are called. A failing QCOMPARE in a helper marks the test as
    // failed but returns from the helper alone; the calling test carries on.
    QCOMPARE(map()->currentUID(), uids.first());
}

// ---------------------------------------------------------------------------------------------
// Completing

void TestMapTaskCommands::completing_data()
{
    QTest::addColumn<bool>("withSubtasks");
    QTest::addColumn<QStringList>("completed");
    QTest::newRow("the task alone") << false << QStringList { "T" };
    QTest::newRow("every row below at any depth") << true << QStringList { "T", "S1", "S2" };
}

// Builds the chain T, S1, S2 with each task below the one before, so S2 is two levels down and
// shows whether the command goes past the direct children. OTHER stands beside the chain in the
// same project and has to stay open in both rows.
void TestMapTaskCommands::completing()
{
    QFETCH(bool, withSubtasks);
    QFETCH(QStringList, completed);
    task("T", "P1");
    task("S1", "P1", { { "super_uid", "T" } });
    task("S2", "P1", { { "super_uid", "S1" } });
    task("OTHER", "P1");
    // The context hangs on the deepest subtask alone. Its count can therefore change just when the
    // subtasks are completed too, which is what the check of the context signals at the end tells
    // apart: one signal with subtasks, none without.
    assign("S2", "C1");
    QVERIFY(show("P1"));
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy contexts(map(), &AIActionMapWidget::itemCountForContextUIDChanged);
    map()->completeItemAtIndex(row("T"), withSubtasks);
    for (const char *uid : { "T", "S1", "S2", "OTHER" })
        QCOMPARE(!field(uid, "completed_dt").isEmpty(), completed.contains(QLatin1String(uid)));
    const QList<Record> made = records(undo);
    // Each completed task brings a record of its own here, so the row with subtasks expects three.
    // All were open before, hence the empty old value and a date as the new one.
    QCOMPARE(made.size(), completed.size());
    for (const Record &record : made) {
        QCOMPARE(record.action, 5);
        QCOMPARE(record.field, QString("completed_dt"));
        QVERIFY(record.oldValue.isEmpty());
        QVERIFY(!record.newValue.isEmpty());
        QVERIFY(completed.contains(record.uid));
    }
    QCOMPARE(contexts.size(), withSubtasks ? 1 : 0);
}

// Opens a link for a task in an own project and one for a task in the read-only shared project.
// Both links lead to the list of the task's project, but the second must leave its task open; the
// undo count staying at 1 shows that the refused link recorded nothing.
void TestMapTaskCommands::completeLinkGoesThroughTheMapCommand()
{
    const QString own = XAHelper::createUID();
    const QString shared = XAHelper::createUID();
    task(own, "P1");
    task(shared, "SHR");
    // The uid goes through percent encoding because a character such as & or # in it would
    // otherwise end the value or the whole query of the link.
    const auto link = [](const QString &uid) {
        return QUrl(QStringLiteral("plumdeck:/complete?uid=") + QString::fromLatin1(QUrl::toPercentEncoding(uid)));
    };
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    m_controller->urlHandlerForCustomScheme(link(own));
    QCOMPARE(dock()->lastSelectionUID(), QString("P1"));
    QVERIFY(!field(own, "completed_dt").isEmpty());
    QCOMPARE(undo.size(), 1);
    QCOMPARE(records(undo).first().action, 5);
    m_controller->urlHandlerForCustomScheme(link(shared));
    QCOMPARE(dock()->lastSelectionUID(), QString("SHR"));
    QVERIFY(field(shared, "completed_dt").isEmpty());
    QCOMPARE(undo.size(), 1);
}

void TestMapTaskCommands::completingARepeatTemplateAsks_data()
{
    QTest::addColumn<bool>("dated");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("templateCompleted");
    QTest::addColumn<int>("instances");
    // The meaning of the confirm button depends on the date. Without a start date there is no
    // occurrence to single out, so confirming completes the template itself. With one, confirming
    // stores a completed occurrence and leaves the template open, and the info button completes
    // the template.
    QTest::newRow("cancelled") << false << int(XAQMLHelper::CancelButton) << false << 0;
    QTest::newRow("confirmed") << false << int(XAQMLHelper::ConfirmButton) << true << 0;
    QTest::newRow("with a date, cancelled") << true << int(XAQMLHelper::CancelButton) << false << 0;
    QTest::newRow("with a date, its occurrence") << true << int(XAQMLHelper::ConfirmButton) << false << 1;
    QTest::newRow("with a date, all of it") << true << int(XAQMLHelper::InfoButton) << true << 0;
}

void TestMapTaskCommands::completingARepeatTemplateAsks()
{
    QFETCH(bool, dated);
    QFETCH(int, answer);
    QFETCH(bool, templateCompleted);
    QFETCH(int, instances);
    QVariantMap fields { { "repeat", "d01" } };
    // The start lies three days back with a daily repeat, so the series has occurrences when the
    // question is asked. Without this field the same task is a template that has no day to count
    // from.
    if (dated)
        fields.insert("start_dt", stored(QDateTime(QDate::currentDate().addDays(-3), QTime(9, 0))));
    task("R", "P1", fields);
    QVERIFY(show("P1"));
    m_answers << answer;
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    map()->completeItemAtIndex(row("R"));
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QString("You are completing a template"));
    QCOMPARE(m_asked.first().confirmButtonLabel, QString(dated ? "Complete Occurrence" : "Complete"));
    // An empty info label stands for a dialog without the third choice. It is expected for an
    // undated template, where there is no difference between one occurrence and all of them.
    QCOMPARE(m_asked.first().infoButtonLabel, QString(dated ? "Complete All" : ""));
    QCOMPARE(!field("R", "completed_dt").isEmpty(), templateCompleted);
    // An occurrence that was stored is a task row of its own whose repeat_super_uid names the
    // template, so counting these rows tells whether the answer was carried out on the template or
    // on one of its days.
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R' and completed_dt is not null"), instances);
    // Either way of going on makes one undo record, whether it was the template or an occurrence
    // that got completed; cancelling makes none.
    QCOMPARE(undo.size(), answer == int(XAQMLHelper::CancelButton) ? 0 : 1);
}

// A completion the database refuses leaves no open copy of the occurrence behind, nor its log row,
// and says so.
void TestMapTaskCommands::occurrenceIsStoredCompletedOrNotAtAll()
{
    task("R", "P1", { { "repeat", "d01" }, { "start_dt", stored(QDateTime(QDate::currentDate().addDays(-3), QTime(9, 0))) } });
    // The trigger fires on the update of completed_dt and not on the insert. The occurrence can
    // therefore be added first and is refused when its completion is written, which is the point
    // where an open copy would be left if the two steps were not undone together.
    QVERIFY(run("create trigger refuse_completion before update of completed_dt on aiitems "
                "when new.repeat_super_uid='R' begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger refuse_completion"); });
    QVERIFY(show("P1"));
    // The count is taken after the tasks are in place and before the command, so whatever the
    // set-up wrote to the log does not matter to the comparison.
    const int logRows = TestDatabase::count("aisynclog");
    m_answers << int(XAQMLHelper::ConfirmButton);
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    map()->completeItemAtIndex(row("R"));
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 0);
    QCOMPARE(TestDatabase::count("aisynclog"), logRows);
    QVERIFY(field("R", "completed_dt").isEmpty());
    QCOMPARE(undo.size(), 0);
    // Told once the command is done.
    QTRY_COMPARE(m_asked.size(), 2);
    QCOMPARE(m_asked.last().title, QString("The change could not be saved."));
}

// The date in the question is written as the language chosen in the settings writes it.
void TestMapTaskCommands::occurrenceQuestionShowsTheChosenLanguagesDate()
{
    const QDate day = QDate::currentDate().addDays(1);
    task("R", "P1", { { "repeat", "d07" }, { "start_dt", stored(QDateTime(day, QTime(9, 0))) } });
    // The chosen language differs from that of the system: a German system gets French and another
    // one gets German. With the same language in both places the test would pass even if the date
    // were written in the system's format.
    const QLocale chosen(QLocale::system().language() == QLocale::German ? QLocale::French : QLocale::German);
    QLocale::setDefault(chosen);
    // A failing check returns from the test function at once, so the restoring is left to a scope
    // guard. Without it the default locale would stay changed for the tests that follow.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    QVERIFY(show("P1"));
    m_answers << int(XAQMLHelper::CancelButton);
    map()->completeItemAtIndex(row("R"));
    QCOMPARE(m_asked.size(), 1);
    const QString date = chosen.toString(day, QLocale::ShortFormat);
    QVERIFY2(m_asked.first().informativeText.contains(date), qPrintable(m_asked.first().informativeText));
}

void TestMapTaskCommands::questionThatReloadsTheListKeepsItsTask_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("completing a template") << "complete";
    QTest::newRow("completing a template with its subtasks") << "complete all";
    QTest::newRow("deleting a template") << "delete";
    QTest::newRow("toggling a task with an open subtask") << "toggle";
}

// While the question is open the list is read again with a new first row: the command still acts
// on the task it asked about, found again by its uid.
void TestMapTaskCommands::questionThatReloadsTheListKeepsItsTask()
{
    QFETCH(QString, command);
    // The toggle row needs a plain task, because its question is about the open subtask S. The
    // other rows need a daily repeat to be asked about the template, so the field is filled
    // depending on the command.
    task("R", "P1", { { "name", "Rake leaves" }, { "repeat", command == "toggle" ? "" : "d01" } });
    task("S", "P1", { { "name", "Sweep" }, { "super_uid", "R" } });
    QVERIFY(show("P1"));
    QCOMPARE(row("R").row(), 0);
    m_answers << 1;
    // Runs while the dialog is open. The new task's name sorts ahead of "Rake leaves", so A takes
    // row 0, where R stood when the command was given. A command that went on using its old row
    // number would now complete or delete A.
    m_whileAsking = [this]() {
        task("A", "P1", { { "name", "Air the room" } });
        model()->reloadItems();
    };
    const QModelIndex asked = row("R");
    if (command == "complete")
        map()->completeItemAtIndex(asked);
    else if (command == "complete all")
        map()->completeItemAtIndex(asked, true);
    else if (command == "delete")
        map()->deleteItemAtIndex(asked);
    else
        map()->toggleCompletedForIndex(asked);
    // The toggle asks in a later turn of the event loop, so the question is waited for here
    // although the other commands may have asked already.
    QTRY_COMPARE(m_asked.size(), 1);
    // The answer's write on R, then A as read in while asking.
    if (command == "delete")
        QTRY_COMPARE(field("R", "deleted_flag"), QString("1"));
    else
        QTRY_VERIFY(!field("R", "coalesce(completed_dt, '')").isEmpty());
    QCOMPARE(row("A").row(), 0);
    QCOMPARE(field("A", "coalesce(completed_dt, '')"), QString());
    QCOMPARE(field("A", "coalesce(deleted_flag, 0)"), QString("0"));
    if (command == "delete")
        QCOMPARE(field("R", "deleted_flag"), QString("1"));
    else
        QVERIFY(!field("R", "coalesce(completed_dt, '')").isEmpty());
    // The subtask is completed in two cases: when the command was told to include subtasks, and
    // when the question about open subtasks was confirmed. Completing or deleting the template by
    // itself leaves it open.
    QCOMPARE(field("S", "coalesce(completed_dt, '')").isEmpty(), command != "complete all" && command != "toggle");
}

void TestMapTaskCommands::toggling_data()
{
    QTest::addColumn<QString>("completedText");
    QTest::addColumn<bool>("openSubtask");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("completedAfter");
    QTest::addColumn<int>("undoRecords");
    // An answer of -1 means that no reply is laid in, since these rows expect no question.
    QTest::newRow("open task") << "" << false << -1 << true << 1;
    QTest::newRow("completed task reopens") << "2024-03-10 10:00:00 +0000" << false << -1 << false << 1;
    // A stored text counts as a completion when it is longer than ten characters. "2024-03-10" has
    // exactly ten, so the task is taken for open, and the toggle completes it instead of reopening
    // it.
    QTest::newRow("ten characters count as open") << "2024-03-10" << false << -1 << true << 1;
    // Tasks completed together after a question make no undo record, so zero is expected here even
    // though both tasks change.
    QTest::newRow("open subtask, confirmed") << "" << true << 1 << true << 0;
    QTest::newRow("open subtask, cancelled") << "" << true << 0 << false << 0;
}

void TestMapTaskCommands::toggling()
{
    QFETCH(QString, completedText);
    QFETCH(bool, openSubtask);
    QFETCH(int, answer);
    QFETCH(bool, completedAfter);
    QFETCH(int, undoRecords);
    QVariantMap fields;
    if (!completedText.isEmpty())
        fields.insert("completed_dt", completedText);
    task("T", "P1", fields);
    if (openSubtask)
        task("S", "P1", { { "super_uid", "T" } });
    QVERIFY(show("P1"));
    if (answer >= 0)
        m_answers << answer;
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy counts(map(), &AIActionMapWidget::itemCountInListChanged);
    map()->toggleCompletedForIndex(row("T"));
    // Two count signals are expected from every row, also from the cancelled one. Waiting for them
    // shows that the command has come to its end, after which the database can be read without
    // further waiting.
    QTRY_COMPARE(counts.size(), 2);
    QCOMPARE(counts.at(0), (QVariantList { "T", "" }));
    QCOMPARE(counts.at(1), (QVariantList { "", "GLOBAL COMPLETED" }));
    const QString stored = field("T", "completed_dt");
    // The same length rule as for the input is applied to the result: reopening leaves an empty
    // text, while completing writes a full date and time of more than ten characters.
    QCOMPARE(!stored.isEmpty() && stored.size() > 10, completedAfter);
    if (openSubtask)
        QCOMPARE(!field("S", "completed_dt").isEmpty(), completedAfter);
    QCOMPARE(undo.size(), undoRecords);
    // When a task is reopened the old value is the one way back to its completion date, so the
    // record must carry the stored text unchanged.
    if (undoRecords == 1 && !completedAfter)
        QCOMPARE(records(undo).first().oldValue, completedText);
    // The row on the map shows what was stored.
    QCOMPARE(row("T").sibling(row("T").row(), 7).data().toString(), stored);
}

// Open subtasks that cannot be read are not taken for none: the task is not completed past the
// question, and the user is told.
void TestMapTaskCommands::toggleWithUnreadSubtasksIsRefused()
{
    task("T", "P1");
    QVERIFY(show("P1"));
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    {
        // A subtask names its parent in super_uid, so refusing reads of this column hits the
        // search for open subtasks while the task's own row can still be read.
        const RefusedRead refused("aiitems", "super_uid");
        map()->toggleCompletedForIndex(row("T"));
        // Within the refused read: the toggle runs a turn later.
        QTRY_COMPARE(m_asked.size(), 1);
    }
    // Checked outside the block, when reads work again. An empty text proves that the unreadable
    // subtasks were not treated as none, which would have completed the task without a question.
    QCOMPARE(field("T", "coalesce(completed_dt, '')"), QString());
    QCOMPARE(undo.size(), 0);
    QCOMPARE(m_asked.first().title, QStringLiteral("The task was not changed."));
    QCOMPARE(row("T").sibling(row("T").row(), 7).data().toString(), QString());
}

// The task and its open subtasks that one answer completes are stored together: the database
// refusing the second one leaves all of them open (with no change-log or sync queue row), shown so,
// and the user told once. A program killed halfway leaves no half either.
void TestMapTaskCommands::refusedAutoCompletionCompletesNone()
{
    const QStringList tasks { "T", "S", "S2" };
    task("T", "P1");
    task("S", "P1", { { "super_uid", "T" } });
    task("S2", "P1", { { "super_uid", "S" } });
    QVERIFY(show("P1"));
    const auto state = [&tasks] { return footprintWithQueue(tasks); };
    const QString before = state();
    // The first completion gets through because no completed row exists yet. The second finds a
    // count of 1 and aborts, so the command fails with one of its three tasks already written, and
    // that write has to be taken back as well.
    QVERIFY(run("create trigger refuse_second before update on aiitems when new.completed_dt is not null and "
                "(select count(*) from aiitems where completed_dt is not null) > 0 begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger if exists refuse_second"); });
    m_answers << 1;
    map()->toggleCompletedForIndex(row("T"));
    // The first dialog is the question that the reply confirms and the second is the message about
    // the refusal. A third would mean that the user is told once for each task.
    QTRY_COMPARE(m_asked.size(), 2);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Open subtasks found"));
    QCOMPARE(m_asked.at(1).title, QStringLiteral("The change could not be saved."));
    QCOMPARE(state(), before);
    // The rows are looked up again for each check, because the list may have been read anew after
    // the failure and an index kept from before would no longer be valid.
    for (const QString &uid : tasks)
        QTRY_COMPARE(row(uid).sibling(row(uid).row(), 7).data().toString(), QString());

    // Taken again once the database takes it: every task, each with its own rows.
    run("drop trigger refuse_second");
    // The first round left two dialogs behind. They are cleared so that the single question of the
    // second round can be counted from zero.
    m_asked.clear();
    m_answers << 1;
    map()->toggleCompletedForIndex(row("T"));
    QTRY_COMPARE(m_asked.size(), 1);
    for (const QString &uid : tasks) {
        QTRY_VERIFY2(!field(uid, "coalesce(completed_dt, '')").isEmpty(), qPrintable(uid));
        // One log row for each task also shows that the refused round left none behind; otherwise
        // the count would be 2 for a task that had been written before the abort.
        QCOMPARE(TestDatabase::count("aisynclog", "uid=?", { uid }), 1);
        QCOMPARE(row(uid).sibling(row(uid).row(), 7).data().toString(), field(uid, "completed_dt"));
    }
    // The queue is compared with the count from before the refused round, which stands behind the
    // last separator of the footprint text. Three completed tasks add three rows to it.
    QCOMPARE(TestDatabase::count("aisyncdispatch"), before.section('|', -1).toInt() + tasks.size());
}

// The toggle runs a moment after the click; a reload asked for earlier (after a delete, an undo, a
// pull) may read the list again first. The toggle still acts on the task clicked, and only on it.
void TestMapTaskCommands::toggleFindsItsTaskInTheListReadAgain_data()
{
    QTest::addColumn<QString>("completedText");
    QTest::addColumn<bool>("newModel");
    QTest::newRow("reopened, in a new model") << "2024-03-10 10:00:00 +0000" << true;
    QTest::newRow("completed, in a new model") << "" << true;
    QTest::newRow("reopened, the same model read again") << "2024-03-10 10:00:00 +0000" << false;
    QTest::newRow("completed, the same model read again") << "" << false;
}

// FIRST is there to catch a toggle that lands on a wrong row: it has to stay open in all four rows
// of the table, and the log must not name it either.
void TestMapTaskCommands::toggleFindsItsTaskInTheListReadAgain()
{
    QFETCH(QString, completedText);
    QFETCH(bool, newModel);
    task("FIRST", "P1");
    QVariantMap fields;
    if (!completedText.isEmpty())
        fields.insert("completed_dt", completedText);
    task("T", "P1", fields);
    QVERIFY(show("P1"));
    // Remembers the highest log id, or 0 for an empty log, so that the checks at the end look just
    // at rows written from here on and not at any the set-up may have made.
    const QVariant lastLogRow = TestDatabase::value("select coalesce(max(id), 0) from aisynclog");
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    // The call returns before the toggle is carried out, and the list is read again directly after
    // it. This order is the point of the test: the index handed over here is out of date by the
    // time it would be used.
    map()->toggleCompletedForIndex(row("T"));
    // Before the toggle's turn comes.
    if (newModel)
        dock()->reloadWithFilterApplied(true, false);
    else
        model()->reloadItems();
    // For a task that starts open the text has to grow past ten characters, and for a completed
    // one it has to become empty. The expected side is true exactly when the row started without a
    // completion date.
    QTRY_COMPARE(field("T", "coalesce(completed_dt, '')").size() > 10, completedText.isEmpty());
    QVERIFY(field("FIRST", "coalesce(completed_dt, '')").isEmpty());
    QCOMPARE(records(undo).size(), 1);
    QCOMPARE(records(undo).first().uid, QString("T"));
    // What sync sends names the task toggled alone.
    QCOMPARE(TestDatabase::count("aisynclog", "id > ? and uid <> 'T'", { lastLogRow }), 0);
    QCOMPARE(TestDatabase::count("aisynclog", "id > ? and uid = 'T'", { lastLogRow }), 1);
    QCOMPARE(row("T").sibling(row("T").row(), 7).data().toString(), field("T", "completed_dt"));
}

// ---------------------------------------------------------------------------------------------
// Deleting and restoring

void TestMapTaskCommands::deleting_data()
{
    QTest::addColumn<QString>("command"); // one: deleteItem of T; selection: delSelectedItem of T and U
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<bool>("withSubtask");
    QTest::addColumn<int>("subtaskLevel"); // its protection level; above the authorised level it is hidden
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<int>("undoRecords");

    // No answer is laid in and no question expected for a task that has neither subtasks nor a
    // repeat. A deletion of one single task is also what makes an undo record.
    QTest::newRow("one task") << "one" << QVariantMap() << false << 0 << -1 << "" << QStringList { "T" } << 1;
    QTest::newRow("with a subtask, confirmed") << "one" << QVariantMap() << true << 0 << 1 << "Undeleted subtasks found"
                                               << QStringList { "T", "S" } << 0;
    QTest::newRow("with a subtask, cancelled") << "one" << QVariantMap() << true << 0 << 0 << "Undeleted subtasks found"
                                               << QStringList() << 0;
    // A repeat template asks before it goes, but it is still one task, so confirming leaves an
    // undo record. The rows that delete several tasks at once expect none.
    QTest::newRow("repeat template, confirmed") << "one" << QVariantMap { { "repeat", "d01" } } << false << 0 << 1
                                                << "You are deleting a repeat template" << QStringList { "T" } << 1;
    QTest::newRow("repeat template, cancelled") << "one" << QVariantMap { { "repeat", "d01" } } << false << 0 << 0
                                                << "You are deleting a repeat template" << QStringList() << 0;
    QTest::newRow("two selected, confirmed") << "selection" << QVariantMap() << true << 0 << 1 << "Delete multiple items"
                                             << QStringList { "T", "S", "U" } << 0;
    QTest::newRow("two selected, cancelled") << "selection" << QVariantMap() << true << 0 << 0 << "Delete multiple items"
                                             << QStringList() << 0;
    // A subtask the user's level does not show is never deleted unseen: nothing is, and nobody is
    // asked to confirm.
    QTest::newRow("with a protected subtask") << "one" << QVariantMap() << true << 4 << 1 << "Delete not possible"
                                              << QStringList() << 0;
    QTest::newRow("two selected, one with a protected subtask") << "selection" << QVariantMap() << true << 4 << 1
                                                                << "Delete not possible" << QStringList() << 0;
}

// Deletes T either by its uid or as part of a selection with U, and compares the trash flag of all
// three tasks with the expected list. Tasks that were not created read as empty text and count as
// not deleted.
void TestMapTaskCommands::deleting()
{
    QFETCH(QString, command);
    QFETCH(QVariantMap, fields);
    QFETCH(bool, withSubtask);
    QFETCH(int, subtaskLevel);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, deleted);
    QFETCH(int, undoRecords);
    task("T", "P1", fields);
    if (withSubtask)
        task("S", "P1", { { "super_uid", "T" }, { "protectionlevel", subtaskLevel } });
    task("U", "P1");
    QVERIFY(show("P1"));
    // The reply is laid in before the command is given, because the dialog is answered while the
    // command is running and there is no later chance to do so.
    if (answer >= 0)
        m_answers << answer;
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy counts(map(), &AIActionMapWidget::itemCountInListChanged);
    if (command == QLatin1String("one")) {
        map()->deleteItem("T");
    } else {
        select({ "T", "U" });
        map()->delSelectedItem();
    }
    // The command runs a turn later: what it asks, deletes and records is waited for; what it
    // leaves alone is given a moment more.
    const bool trashExpected = !deleted.isEmpty() || question.startsWith(QLatin1String("You are deleting"));
    // The waits follow the order of the command: the question, the deletions, the undo record and
    // then the recount of the trash. Each has to be reached before the final comparison makes
    // sense.
    if (!question.isEmpty())
        QTRY_COMPARE(m_asked.size(), 1);
    for (const QString &uid : deleted)
        QTRY_COMPARE(field(uid, "coalesce(deleted_flag, 0)"), QString("1"));
    QTRY_COMPARE(undo.size(), undoRecords);
    if (trashExpected)
        QTRY_VERIFY(counts.contains(QVariantList { "", "GLOBAL DELETED" }));
    // A task that must not be deleted gives nothing to wait for. The pause lets a late write or a
    // second dialog arrive, so that the exact comparisons below can catch it.
    QTest::qWait(50);
    for (const char *uid : { "T", "S", "U" })
        QCOMPARE(field(uid, "coalesce(deleted_flag, 0)") == QLatin1String("1"), deleted.contains(QLatin1String(uid)));
    QCOMPARE(m_asked.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(m_asked.first().title, question);
        // The dialogs show plain text: the program's own line breaks are line feeds, not markup.
        const QString asked = m_asked.first().text + m_asked.first().informativeText;
        QVERIFY2(!asked.contains(QLatin1String("<br")), qPrintable(asked));
    }
    QCOMPARE(undo.size(), undoRecords);
    // Rows with a record have deleted one task, so the first record is the one to look at. Its
    // values are the trash flag before and after, read as "0->1".
    if (undoRecords) {
        const Record record = records(undo).first();
        QCOMPARE(record.action, 3);
        QCOMPARE(record.field, QString("deleted_flag"));
        QCOMPARE(record.oldValue + "->" + record.newValue, QString("0->1"));
    }
    // The trash is recounted whenever something was asked or deleted, also after a cancelled
    // template question.
    const bool trashCounted = counts.contains(QVariantList { "", "GLOBAL DELETED" });
    QCOMPARE(trashCounted, trashExpected);
}

// Subtasks that cannot be read are not taken for none: the task is not deleted without the
// question, leaving them live below a task in the trash. The user is told.
void TestMapTaskCommands::deletionWithUnreadSubtasksIsRefused_data()
{
    QTest::addColumn<QByteArray>("column");
    QTest::newRow("the subtasks unread") << QByteArray("super_uid");
    QTest::newRow("their protection unread") << QByteArray("protectionlevel");
}

void TestMapTaskCommands::deletionWithUnreadSubtasksIsRefused()
{
    QFETCH(QByteArray, column);
    task("T", "P1");
    task("S", "P1", { { "super_uid", "T" } });
    QVERIFY(show("P1"));
    const QString before = footprint("T") + footprint("S");
    // A confirming reply stands ready, so if the command did ask its usual question it would be
    // free to delete, and the footprints would differ.
    m_answer = XAQMLHelper::ConfirmButton;
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    {
        const RefusedRead refused("aiitems", column.constData());
        map()->deleteItem("T");
        // Within the refused read: the command runs a turn later.
        QTRY_COMPARE(m_asked.size(), 1);
    }
    // The footprint covers the row and its counts for both tasks, so this also rules out a
    // deletion that was begun and left a log row or a changed subtask behind.
    QCOMPARE(footprint("T") + footprint("S"), before);
    QCOMPARE(undo.size(), 0);
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The task could not be deleted."));
}

void TestMapTaskCommands::refusedDeletionOfSeveralTasksDeletesNone_data()
{
    QTest::addColumn<QStringList>("selected"); // several: delSelectedItem; none: deleteItem of T
    QTest::addColumn<QString>("question");
    QTest::newRow("several selected") << QStringList { "T", "U" } << "Delete multiple items";
    QTest::newRow("several selected, a subtask among them") << QStringList { "T", "S", "U" } << "Delete multiple items";
    QTest::newRow("a task with its subtasks") << QStringList() << "Undeleted subtasks found";
}

// Tasks deleted by one command go to the trash together: the database refusing the second one
// leaves all of them as stored (with no change-log or sync queue row), shown, and the user told once.
void TestMapTaskCommands::refusedDeletionOfSeveralTasksDeletesNone()
{
    // With an empty selection the test deletes T through its uid and expects the question about
    // subtasks. With a selection it goes through the command for several items. Both ways share
    // the trigger and the checks.
    QFETCH(QStringList, selected);
    QFETCH(QString, question);
    const QStringList tasks { "T", "S", "S2", "U" };
    task("T", "P1");
    task("S", "P1", { { "super_uid", "T" } });
    task("S2", "P1", { { "super_uid", "S" } });
    task("U", "P1");
    QVERIFY(show("P1"));
    const auto state = [&tasks] { return footprintWithQueue(tasks); };
    const QString before = state();
    // The first task can be put in the trash because the count is still 0, and the second is
    // refused because it is then 1. The failure therefore comes after a write that succeeded, and
    // all four tasks must still read as before.
    QVERIFY(run("create trigger refuse_second before update on aiitems when new.deleted_flag=1 and "
                "(select count(*) from aiitems where deleted_flag=1) > 0 begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger if exists refuse_second"); });
    m_answer = XAQMLHelper::ConfirmButton;
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    // The same steps are needed twice, once against the trigger and once without it. The selection
    // is made anew each time because the list may have been read again in between.
    const auto runCommand = [&] {
        if (selected.isEmpty()) {
            map()->deleteItem("T");
        } else {
            select(selected);
            map()->delSelectedItem();
        }
    };
    runCommand();
    // The question, then the refusal told once the write failed.
    QTRY_COMPARE(m_asked.size(), 2);

    QCOMPARE(state(), before);
    QCOMPARE(undo.size(), 0);
    // A task that is still stored could have been taken out of the list when the command started,
    // so each one is looked up in the shown rows as well.
    for (const QString &uid : tasks)
        QVERIFY2(row(uid).isValid(), qPrintable(uid));
    QStringList told;
    for (const XAQMLHelper::DialogTexts &asked : qAsConst(m_asked))
        told << asked.title;
    QCOMPARE(told, QStringList({ question, "The change could not be saved." }));

    // Taken again once the database takes it: every task of the command, each with its own rows.
    run("drop trigger refuse_second");
    m_asked.clear();
    runCommand();
    // Deleting T by uid takes its whole chain T, S and S2 but not U beside it. The selection rows
    // end with all four in the trash, also the one that names just T and U, since S and S2 go with
    // their parent.
    const QStringList gone = selected.isEmpty() ? QStringList { "T", "S", "S2" } : tasks;
    QTRY_COMPARE(m_asked.size(), 1);
    for (const QString &uid : tasks) {
        QTRY_COMPARE(field(uid, "coalesce(deleted_flag, 0)") == QLatin1String("1"), gone.contains(uid));
        // U must have no log row when it was not part of the command. For the others exactly one
        // row shows that neither the refused round nor a task reached both by selection and
        // through its parent was logged twice.
        QCOMPARE(TestDatabase::count("aisynclog", "uid=?", { uid }), gone.contains(uid) ? 1 : 0);
    }
    QCOMPARE(TestDatabase::count("aisyncdispatch"), before.section('|', -1).toInt() + gone.size());
    QCOMPARE(undo.size(), 0);
}

void TestMapTaskCommands::restoringPutsASubtaskAtTheTopLevel_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("project"); // what became of P1 meanwhile
    QTest::addColumn<QString>("restoredTo");
    QTest::newRow("from the trash") << "GLOBAL DELETED" << "" << "P1";
    QTest::newRow("by uid from another list") << "P2" << "" << "P1";
    // Under a project in the trash or gone the task would stand in no list: it comes to the Inbox.
    QTest::newRow("its project in the trash") << "GLOBAL DELETED" << "update aiprojects set deleted_flag=1 where uid='P1'"
                                              << "GLOBAL INBOX";
    QTest::newRow("its project gone") << "P2" << "delete from aiprojects where uid='P1'" << "GLOBAL INBOX";
    // Leaving its parent refused: the task stays in the trash whole, and no undo is offered.
    const char *refused = "create trigger refuse before update of super_uid on aiitems when old.uid='S' "
                          "begin select raise(abort, 'refused'); end";
    // An empty expected project marks the refused rows; the test takes a shorter path for them and
    // leaves early.
    QTest::newRow("refused, from the trash") << "GLOBAL DELETED" << refused << "";
    QTest::newRow("refused, by uid") << "P2" << refused << "";
}

void TestMapTaskCommands::restoringPutsASubtaskAtTheTopLevel()
{
    QFETCH(QString, shown);
    QFETCH(QString, project);
    QFETCH(QString, restoredTo);
    task("T", "P1");
    // The subtask is in the trash while its parent is not. Restoring it has to clear the trash
    // flag and the link to the parent together, and the refusing trigger acts on the link to show
    // that one is not stored without the other.
    task("S", "P1", { { "super_uid", "T" }, { "deleted_flag", 1 } });
    if (!project.isEmpty())
        QVERIFY(TestDatabase::run(project));
    QVERIFY(show(shown));
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy reload(map(), &AIActionMapWidget::itemListNeedsReload);
    map()->undeleteItem("S");
    if (restoredTo.isEmpty()) {
        // A refused restore makes no undo record to wait for, so the reload signal serves as the
        // sign that the command has run. The pause after it gives a late record time to show up.
        QTRY_VERIFY(reload.size() > 0);
        QTest::qWait(50);
        QCOMPARE(undo.size(), 0);
        QCOMPARE(field("S", "coalesce(deleted_flag, 0)"), QString("1"));
        QCOMPARE(field("S", "super_uid"), QString("T"));
        // The trigger belongs to two rows of the table alone and has to be dropped before the
        // tables are used again; this is the branch that these two rows take.
        QVERIFY(TestDatabase::run("drop trigger refuse"));
        return;
    }
    QTRY_COMPARE(undo.size(), 1);
    QCOMPARE(field("S", "coalesce(deleted_flag, 0)"), QString("0"));
    QCOMPARE(field("S", "coalesce(super_uid, '')"), QString());
    QCOMPARE(field("S", "aiprojects_uid"), restoredTo);
    const Record record = records(undo).first();
    QCOMPARE(record.action, 3);
    // The new value of a restore is empty and not "0", so the record reads "1->" while the stored
    // flag is 0.
    QCOMPARE(record.oldValue + "->" + record.newValue, QString("1->"));
    QCOMPARE(reload.size(), 1);
}

// ---------------------------------------------------------------------------------------------
// Moving to another project

void TestMapTaskCommands::movingToAnotherProject_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("source"); // as handed over; empty: the two-argument form
    QTest::addColumn<bool>("rebuilds");
    QTest::newRow("from the project shown") << "P1" << "P1" << true;
    QTest::newRow("two-argument form moves the subtasks too") << "P1" << "" << true;
    QTest::newRow("neither project on the map") << "GLOBAL INBOX" << "P1" << false;
}

void TestMapTaskCommands::movingToAnotherProject()
{
    QFETCH(QString, shown);
    QFETCH(QString, source);
    QFETCH(bool, rebuilds);
    // T sits in the middle of a chain of three. After the move it has to stand at the top level of
    // P2 without PARENT, while S below it changes project as well and keeps T as its parent.
    task("PARENT", "P1");
    task("T", "P1", { { "super_uid", "PARENT" } });
    task("S", "P1", { { "super_uid", "T" } });
    QVERIFY(show(shown));
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy counts(map(), &AIActionMapWidget::itemCountInListChanged);
    // The two-argument form is called by name through the meta-object system, the way QML would
    // reach it. The remaining rows call the three-argument form directly.
    if (source.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(map(), "moveAIItemToAIProject", Q_ARG(QString, "T"), Q_ARG(QString, "P2")));
    else
        map()->moveAIItemToAIProject("T", "P2", source);
    QTRY_COMPARE(undo.size(), 1);
    QCOMPARE(field("T", "aiprojects_uid"), QString("P2"));
    QCOMPARE(field("T", "coalesce(super_uid, '')"), QString());
    QCOMPARE(field("S", "aiprojects_uid"), QString("P2"));
    QCOMPARE(field("S", "super_uid"), QString("T"));
    const Record record = records(undo).first();
    QCOMPARE(record.action, 8);
    QCOMPARE(record.field, QString("super_uid"));
    // The record of a move names the parent that the task lost, so the old place in the tree can
    // be found again. The two projects are not in these two values; they are checked as properties
    // of the record in another test.
    QCOMPARE(record.oldValue + "->" + record.newValue, QString("PARENT->"));
    // A move changes the number of tasks on both sides, so the project left and the one entered
    // must both be announced, whichever list is on the map.
    QVERIFY(counts.contains(QVariantList { "", "P1" }));
    QVERIFY(counts.contains(QVariantList { "", "P2" }));
    // A rebuild reads the list again: the moved task has left the project shown.
    if (rebuilds)
        QVERIFY(!row("T").isValid());
}

// The pop-over's old project can be stale (an undo moved the task while it was open); the stored
// project is the one left, and a project without write access is neither left nor entered.
void TestMapTaskCommands::movingFollowsTheStoredProject_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("after");
    // The caller names SHR as the old project although the task is stored in P1. The stored
    // project decides: the move to P2 goes ahead, and it is P1 whose count is announced. Had the
    // given value been used, the move would look like one out of a read-only project.
    QTest::newRow("stale old project") << "P1" << "P2" << "SHR" << "P2";
    QTest::newRow("into the project it is in") << "P2" << "P2" << "P1" << "P2";
    QTest::newRow("into a read-only project") << "P1" << "SHR" << "P1" << "P1";
    QTest::newRow("out of a read-only project") << "SHR" << "P2" << "SHR" << "SHR";
}

void TestMapTaskCommands::movingFollowsTheStoredProject()
{
    QFETCH(QString, stored);
    QFETCH(QString, target);
    QFETCH(QString, given);
    QFETCH(QString, after);
    // A task in the shared project carries a value in informonprogress as well, so that it
    // resembles the shared tasks of the other tests.
    task("T", stored, { { "informonprogress", stored == "SHR" ? "x" : "" } });
    QVERIFY(show("P1"));
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    QSignalSpy counts(map(), &AIActionMapWidget::itemCountInListChanged);
    map()->moveAIItemToAIProject("T", target, given);
    // Two cases end without a move: target and stored project are the same, as in P2 to P2, or one
    // side is read-only. Both show as an expected project equal to the stored one, so the table
    // needs no column of its own for this.
    const bool moved = after != stored;
    // A move is waited for, and so is one that moves nothing: left to run in the next test, its
    // task and project would be taken for that test's move.
    if (moved)
        QTRY_COMPARE(undo.size(), 1);
    else
        QTRY_VERIFY(!map()->hasPendingWork());
    QCOMPARE(field("T", "aiprojects_uid"), after);
    QCOMPARE(undo.size(), moved ? 1 : 0);
    QTRY_COMPARE(counts.contains(QVariantList { "", stored }), moved);
    // A count signal for the project handed in is allowed just when it is also the stored one. For
    // the stale row this means that SHR must not be announced.
    QVERIFY(!counts.contains(QVariantList { "", given }) || given == stored);
    if (moved) {
        auto *record = undo.first().at(0).value<UndoRedoObject *>();
        // The record must name the project the task was really in, because this is where an undo
        // has to take it back to.
        QCOMPARE(record->property("oldProjectUID").toString(), stored);
        QCOMPARE(record->property("newProjectUID").toString(), target);
    }
}

void TestMapTaskCommands::undoingAMoveReturnsTheTask()
{
    task("T", "P1");
    QVERIFY(show("P1"));
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    map()->moveAIItemToAIProject("T", "P2", "P1");
    QTRY_COMPARE(undo.size(), 1);
    QCOMPARE(field("T", "aiprojects_uid"), QString("P2"));
    // Undo and redo go through the controller and not the map, so this covers the whole way of a
    // record from the signal into the controller's list and back to the stored task.
    m_controller->undo();
    QTRY_COMPARE(field("T", "aiprojects_uid"), QString("P1"));
    m_controller->redo();
    QTRY_COMPARE(field("T", "aiprojects_uid"), QString("P2"));
}

// ---------------------------------------------------------------------------------------------
// The write guard

namespace {
// The commands tried on a task that may not be written. They travel through the data table as int
// and are cast back for the switch, so a new entry needs a table row and a case of its own.
enum Command {
    Complete, Toggle, Uncomplete, Delete, DeleteSelection, Rename, Flag, Priority, ReviewDate, Note, Progress,
    RemoveContext, Move, Restore, Repeat, ClearNote
};
}

void TestMapTaskCommands::readOnlySharedTasksAreRefusedInReviewLists_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("complete") << int(Complete);
    QTest::newRow("toggle completion") << int(Toggle);
    QTest::newRow("reopen") << int(Uncomplete);
    QTest::newRow("delete") << int(Delete);
    QTest::newRow("delete the selection") << int(DeleteSelection);
    QTest::newRow("rename") << int(Rename);
    QTest::newRow("flag") << int(Flag);
    QTest::newRow("priority of the selection") << int(Priority);
    QTest::newRow("review date") << int(ReviewDate);
    QTest::newRow("cached note") << int(Note);
    QTest::newRow("progress entry") << int(Progress);
    QTest::newRow("remove a context") << int(RemoveContext);
    QTest::newRow("move to another project") << int(Move);
    QTest::newRow("restore") << int(Restore);
    QTest::newRow("repeat rule") << int(Repeat);
    QTest::newRow("clear the note") << int(ClearNote);
}

void TestMapTaskCommands::readOnlySharedTasksAreRefusedInReviewLists()
{
    QFETCH(int, command);
    // The same flagged task in a read-only shared project and in an own project, shown together.
    for (const char *project : { "SHR", "P1" }) {
        // The uids are built from the project names and come out as SHR-T and P1-T, the two names
        // that the loop further down goes through.
        const QString uid = QLatin1String(project) + QLatin1String("-T");
        QVariantMap fields { { "flagged", 1 },
                             { "informonprogress", QLatin1String(project) == "SHR" ? "x" : "" },
                             { "comment", "<p>Call back</p>" } };
        // Reopening needs a task that is completed. For this command alone the list is also
        // switched to show completed tasks, or the two rows would not be found in it.
        if (command == Uncomplete)
            fields.insert("completed_dt", "2024-03-10 10:00:00 +0000");
        task(uid, QLatin1String(project), fields);
        assign(uid, "C1", "");
    }
    dock()->updateCompletedByMenuSelection(command == Uncomplete);
    QVERIFY(show("INTERNAL REVIEW FLAGGED"));
    for (const char *uid : { "SHR-T", "P1-T" }) {
        const QString task = QLatin1String(uid);
        // The task in the own project is the control: it gets the same command in the same list
        // and has to change. Without it a command that did nothing at all would pass as refused.
        const bool writable = task == QLatin1String("P1-T");
        QVERIFY2(row(task).isValid(), uid);
        select({ task });
        const QString before = footprint(task);
        // Two confirming replies are laid in, so a command that asks would be let through, and a
        // refusal cannot be mistaken for a question that was cancelled.
        m_answers = { 1, 1 };
        QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
        switch (Command(command)) {
        case Complete: map()->completeItemAtIndex(row(task)); break;
        case Toggle: map()->toggleCompletedForIndex(row(task)); break;
        case Uncomplete: map()->uncompleteItemAtIndex(row(task)); break;
        case Delete: map()->deleteItem(task); break;
        case DeleteSelection: map()->delSelectedItem(); break;
        case Rename: map()->dataChangedByIndex(row(task), QString(), "name", "Renamed"); break;
        case Flag: map()->setFlaggedForItem(row(task), false); break;
        case Priority: map()->selectedItemPriorityChanged(3); break;
        case ReviewDate: map()->dateChanged("review_dt", "2030-01-02 09:00:00 +0000", false); break;
        case Note:
            map()->cachedCommentChangedByIndex(row(task), "<p>note</p>");
            map()->saveCachedUpdate();
            break;
        case Progress: map()->addProgress(task, 50, "half"); break;
        case RemoveContext: map()->removeContextForTypeFromItem("C1", QString(), task); break;
        case Move: map()->moveAIItemToAIProject(task, "P2", QString()); break;
        case Restore:
            // The task is put in the trash directly in the database, after its footprint was
            // taken. The footprint thus differs from before in either case, which is why the check
            // after the switch looks at the trash flag for this command.
            run("update aiitems set deleted_flag=1 where uid=?", { task });
            map()->undeleteItem(task);
            break;
        case Repeat: map()->repeatStringChanged("d01"); break;
        case ClearNote: map()->clearCommentForItem(task); break;
        }
        // A write is waited for; a refused one is given a moment to show it stores nothing.
        if (!writable)
            QTest::qWait(80);
        if (command == Restore)
            QTRY_COMPARE(field(task, "coalesce(deleted_flag, 0)") == QLatin1String("0"), writable);
        else
            QTRY_COMPARE(footprint(task) != before, writable);
        // The wait above has passed by now, so an undo record that came late would already have
        // been counted.
        if (!writable)
            QCOMPARE(undo.size(), 0);
        // A clear that would be refused is not asked about either.
        if (command == ClearNote)
            QCOMPARE(m_asked.size(), writable ? 1 : 0);
        // The dialogs are cleared and the list is read again so that the second task starts under
        // the same conditions, with no questions counted and the result of the first command
        // shown.
        m_asked.clear();
        dock()->reloadWithFilterApplied();
    }
    // The view setting is not part of the tables that are emptied, so it is put back by hand for
    // the tests that follow.
    dock()->updateCompletedByMenuSelection(false);
}

// ---------------------------------------------------------------------------------------------
// Shown occurrences of a repeating task

void TestMapTaskCommands::writesToAnOccurrenceMakeATaskOfItsOwn_data()
{
    QTest::addColumn<QString>("write");
    QTest::newRow("rename") << "rename";
    QTest::newRow("complete") << "complete";
    QTest::newRow("delete") << "delete";
    QTest::newRow("start date") << "start";
}

void TestMapTaskCommands::writesToAnOccurrenceMakeATaskOfItsOwn()
{
    QFETCH(QString, write);
    // The series began seven days ago and repeats daily, so the review list for today contains an
    // occurrence of it rather than the stored task itself.
    const QDateTime start = QDateTime(QDate::currentDate().addDays(-7), QTime(9, 0));
    task("R", "P1", { { "name", "Water plants" }, { "repeat", "d01" }, { "start_dt", stored(start) } });
    QVERIFY(show("INTERNAL REVIEW TODAY"));
    QModelIndex occurrence;
    for (const QModelIndex &index : model()->flatListOfAllIndexes(QModelIndex())) {
        // Column 2 holds the uid, which an occurrence shares with its repeating task. Column 26
        // holds the date of the occurrence and is empty for the task's own row, so both are needed
        // to find the right row.
        if (index.sibling(index.row(), 2).data().toString() == "R" && !index.sibling(index.row(), 26).data().toString().isEmpty())
            occurrence = index;
    }
    QVERIFY(occurrence.isValid());
    const QString before = footprint("R");
    if (write == "rename") {
        map()->dataChangedByIndex(occurrence, QString(), "name", "Water once");
    } else if (write == "complete") {
        map()->completeItemAtIndex(occurrence);
    } else if (write == "delete") {
        map()->deleteItemAtIndex(occurrence);
    } else {
        map()->selectIndex(occurrence);
        // This picker counts months from 0, so 2031, 0, 5 is the fifth of January. The stored
        // result is expected at 09:00 local time on that day.
        map()->calendarPickerSetDate("start_dt", 2031, 0, 5);
    }
    // The repeating task itself is untouched (only counts of other rows changed).
    QCOMPARE(footprint("R").section('|', 0, -5), before.section('|', 0, -5));
    // One new row that points at R shows that the write went to a copy made for this day, and that
    // the copy was not made twice.
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 1);
    QVERIFY(m_asked.isEmpty());
    const QString instance = text("select uid from aiitems where repeat_super_uid='R'");
    if (write == "rename")
        QCOMPARE(field(instance, "name"), QString("Water once"));
    else if (write == "complete")
        QVERIFY(!field(instance, "completed_dt").isEmpty());
    else if (write == "delete")
        QCOMPARE(field(instance, "deleted_flag"), QString("1"));
    else
        QCOMPARE(field(instance, "start_dt"), stored(QDateTime(QDate(2031, 1, 5), QTime(9, 0))));
}

void TestMapTaskCommands::refusedOccurrenceWriteIsTold_data()
{
    QTest::addColumn<QString>("write");
    QTest::newRow("rename") << "rename";
    QTest::newRow("complete") << "complete";
    QTest::newRow("start date") << "start";
    QTest::newRow("complete from the repeating task's row") << "complete occurrence";
}

// An occurrence the database does not take as a task of its own is told, and nothing of the write
// is stored.
void TestMapTaskCommands::refusedOccurrenceWriteIsTold()
{
    QFETCH(QString, write);
    const QDateTime start = QDateTime(QDate::currentDate().addDays(-7), QTime(9, 0));
    task("R", "P1", { { "name", "Water plants" }, { "repeat", "d01" }, { "start_dt", stored(start) } });
    // The insert itself is refused here, so no row for the occurrence comes into being and the
    // command has nothing to write its change to.
    QVERIFY(run("create trigger refuse_instance before insert on aiitems when new.repeat_super_uid='R' "
                "begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger refuse_instance"); });
    const QString before = footprint("R");
    const int logRows = TestDatabase::count("aisynclog");
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    if (write == "complete occurrence") {
        // This path starts from the repeating task's own row in its project, where the template
        // question comes first. The other commands start from an occurrence in the review list and
        // ask nothing.
        QVERIFY(show("P1"));
        m_answers << int(XAQMLHelper::ConfirmButton);
        map()->completeItemAtIndex(row("R"));
    } else {
        QVERIFY(show("INTERNAL REVIEW TODAY"));
        QModelIndex occurrence;
        for (const QModelIndex &index : model()->flatListOfAllIndexes(QModelIndex())) {
            if (index.sibling(index.row(), 2).data().toString() == "R"
                && !index.sibling(index.row(), 26).data().toString().isEmpty())
                occurrence = index;
        }
        QVERIFY(occurrence.isValid());
        if (write == "rename") {
            map()->dataChangedByIndex(occurrence, QString(), "name", "Water once");
        } else if (write == "complete") {
            map()->completeItemAtIndex(occurrence);
        } else {
            map()->selectIndex(occurrence);
            map()->calendarPickerSetDate("start_dt", 2031, 0, 5);
        }
    }
    const auto told = [this]() {
        // The template question is left out, so that one expected list of titles fits both paths
        // and the refusal is seen to be told once.
        QStringList titles;
        for (const XAQMLHelper::DialogTexts &asked : qAsConst(m_asked)) {
            if (asked.title != "You are completing a template")
                titles << asked.title;
        }
        return titles;
    };
    // The refusal is told a turn later, after the failed write.
    QTRY_COMPARE(told(), QStringList { "The change could not be saved." });
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 0);
    QCOMPARE(TestDatabase::count("aisynclog"), logRows);
    QCOMPARE(footprint("R"), before);
    QCOMPARE(undo.size(), 0);
}

// Occurrence rows deleted together go as one goes alone: each stored deleted, so that its series
// skips that day, while the repeating tasks themselves stay out of the trash.
void TestMapTaskCommands::deletingSelectedOccurrencesKeepsTheirSeries()
{
    const QDateTime start = QDateTime(QDate::currentDate().addDays(-7), QTime(9, 0));
    task("R", "P1", { { "name", "Water plants" }, { "repeat", "d01" }, { "start_dt", stored(start) } });
    task("Q", "P1", { { "name", "Feed the cat" }, { "repeat", "d01" }, { "start_dt", stored(start) } });
    QVERIFY(show("INTERNAL REVIEW TODAY"));
    m_answers << XAQMLHelper::ConfirmButton;
    // The uids are those of the repeating tasks, but the rows that carry them in this list are
    // occurrences. Deleting must act on what the rows stand for and not on what the uid names.
    select({ "R", "Q" });
    map()->delSelectedItem();
    QTRY_COMPARE(m_asked.size(), 1);
    for (const char *uid : { "R", "Q" }) {
        // Each series has to get exactly one row, stored as deleted. That row is what keeps the
        // day from being offered again, while the flag of the repeating task stays 0.
        QTRY_COMPARE(TestDatabase::count("aiitems", "repeat_super_uid=?", { QString::fromLatin1(uid) }), 1);
        QCOMPARE(field(uid, "coalesce(deleted_flag, 0)"), QString("0"));
        const QString instance = text("select uid from aiitems where repeat_super_uid=?", { QString::fromLatin1(uid) });
        QCOMPARE(field(instance, "deleted_flag"), QString("1"));
        QTRY_VERIFY(!row(uid).isValid());
    }
}

// The one selected occurrence row goes as itself: not the series' first row of the list, and its
// repeating task's subtasks are not asked about nor deleted with it.
void TestMapTaskCommands::deletingTheSelectedOccurrenceTakesThatOne()
{
    const QDateTime start = QDateTime(QDate::currentDate().addDays(-7), QTime(9, 0));
    task("R", "P1", { { "name", "Water plants" }, { "repeat", "d01" }, { "start_dt", stored(start) } });
    task("S", "P1", { { "super_uid", "R" } });
    QVERIFY(show("INTERNAL REVIEW THIS WEEK"));
    QModelIndex last;
    // There is no break in the loop, so it ends with the last occurrence in the week's list. A
    // command that looked the task up by uid would find an earlier one when the list shows
    // several.
    for (const QModelIndex &index : model()->flatListOfAllIndexes(QModelIndex())) {
        if (index.sibling(index.row(), 2).data().toString() == "R" && !index.sibling(index.row(), 26).data().toString().isEmpty())
            last = index;
    }
    QVERIFY(last.isValid());
    // The date of the chosen occurrence is read before the command, since the row and its index
    // may be gone afterwards. It is compared with repeat_dt of the stored row to prove which day
    // was deleted.
    const QString occurrence = last.sibling(last.row(), 26).data(Qt::EditRole).toString();
    m_answers << XAQMLHelper::ConfirmButton;
    // The selection is set by hand because the helper works with uids, and rows of the same series
    // cannot be told apart by them.
    QItemSelectionModel *selection = map()->selectionModel();
    selection->clear();
    selection->select(last, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate makes the row current without touching the selection made one line above, so the
    // same single row is both selected and current.
    selection->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
    map()->delSelectedItem();
    // The occurrence stored deleted ends the command.
    QTRY_COMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R' and deleted_flag=1"), 1);
    // R has a subtask, which would bring up the question about subtasks if the repeating task were
    // being deleted. The reply laid in above would confirm it, so its absence has to be checked.
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(field("R", "coalesce(deleted_flag, 0)"), QString("0"));
    QCOMPARE(field("S", "coalesce(deleted_flag, 0)"), QString("0"));
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 1);
    const QString instance = text("select uid from aiitems where repeat_super_uid='R'");
    QCOMPARE(field(instance, "repeat_dt"), occurrence);
    QCOMPARE(field(instance, "deleted_flag"), QString("1"));
}

void TestMapTaskCommands::completingAnOccurrenceSticks_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("dateField");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<QTime>("at");
    QTest::addColumn<QTime>("becomes");
    // Days whose 02:00 to 03:00 the clock skips (none in UTC): 02:30 becomes 03:30 there. The
    // task's date lies a week before, or is that day's occurrence itself.
    const struct
    {
        const char *zone;
        QDate day;
        QTime becomes;
    } zones[] = { { "UTC", QDate(2030, 3, 31), QTime(2, 30) },
                  { "Europe/Berlin", QDate(2030, 3, 31), QTime(3, 30) },
                  { "Australia/Sydney", QDate(2030, 10, 6), QTime(3, 30) } };
    // The loops give 3 zones x 3 date fields x 2 lists x 2 start dates = 36 rows. Each zone has
    // its own day, since Berlin and Sydney change their clocks in different months.
    for (const auto &z : zones) {
        for (const char *field : { "start_dt", "review_dt", "end_dt" }) {
            for (const char *list : { "the day's review list", "GLOBAL INBOX" }) {
                QTest::addRow("%s, %s a week before, ticked in %s", z.zone, field, list)
                    << QByteArray(z.zone) << z.day << QString(field) << QString(list) << 7 << QTime(2, 30) << z.becomes;
                // Here the date is the day's own occurrence at 10:00, outside the skipped hour, so
                // the time expected for it is the same as the time stored.
                QTest::addRow("%s, %s on the day, ticked in %s", z.zone, field, list)
                    << QByteArray(z.zone) << z.day << QString(field) << QString(list) << 0 << QTime(10, 0) << QTime(10, 0);
            }
        }
    }
}

// A daily task that follows its start, review or due date, ticked on a day whose 02:30 the clock
// skips: the stored task carries that day's occurrence, the day's list shows the task no more (by
// neither its occurrence nor its own date), the next day's list offers the next one, and the
// repeating task stays open.
void TestMapTaskCommands::completingAnOccurrenceSticks()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QString, dateField);
    QFETCH(QString, list);
    QFETCH(int, daysBefore);
    QFETCH(QTime, at);
    QFETCH(QTime, becomes);
    // The zone is set before the first local date is built. The times below are local ones and are
    // turned into stored text by the zone that holds at that moment.
    TimeZoneGuard tz(zone);
    // The clock of the model is held at noon of the tested day, so that this day is today for the
    // lists. The guard hands over an invalid date to end this, also when a check fails on the way.
    ActionModel::setCurrentDateTimeForTesting(QDateTime(day, QTime(12, 0)));
    const auto restoreClock = qScopeGuard([] { ActionModel::setCurrentDateTimeForTesting(QDateTime()); });
    task("R", "GLOBAL INBOX", { { "name", "Water plants" }, { "repeat", "d01" },
                                { dateField, stored(QDateTime(day.addDays(-daysBefore), at)) } });
    // For Berlin the series runs at 02:30, but on 2030-03-31 that time does not exist and the
    // occurrence moves to 03:30 summer time, which is 01:30 in UTC.
    const QString todays = stored(QDateTime(day, becomes));
    const bool inbox = list == "GLOBAL INBOX";
    // The review list of a day, as the calendar opens it.
    const auto showDay = [this](const QDate &date) {
        return showList("INTERNAL REVIEW NEXT STEPS", 0, 0, 4, date.toString("yyyy-MM-dd")) != nullptr;
    };
    // Collects the occurrence date of each row with the uid R. A row that shows the task by its
    // own date has an empty date and adds an empty string, so comparing with an empty list rules
    // out both kinds of rows.
    const auto occurrencesOfR = [this]() {
        QStringList shown;
        for (const QModelIndex &index : model()->flatListOfAllIndexes(QModelIndex())) {
            if (index.sibling(index.row(), 2).data().toString() == "R")
                shown << index.sibling(index.row(), 26).data().toString();
        }
        return shown;
    };

    QVERIFY(inbox ? show(list) != nullptr : showDay(day));
    QModelIndex ticked = row("R");
    if (!inbox) {
        QCOMPARE(occurrencesOfR(), QStringList { todays });
    } else {
        // In the Inbox the row is the repeating task itself, without an occurrence date. Ticking
        // it brings up the template question, and the reply chooses the occurrence.
        QCOMPARE(ticked.sibling(ticked.row(), 26).data().toString(), QString());
        m_answers << XAQMLHelper::ConfirmButton;
    }
    // The second round is reached just when the day's list still shows R after the first tick. It
    // then ticks that row too, and the count of stored occurrences has to stay at 1.
    for (int tick = 0; tick < 2; ++tick) {
        map()->toggleCompletedForIndex(ticked);
        QTRY_COMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 1);
        // The first tick stores the occurrence completed; a second one must add nothing.
        if (tick == 0)
            QTRY_VERIFY(!text("select coalesce(completed_dt, '') from aiitems where repeat_super_uid='R'").isEmpty());
        else
            QTest::qWait(50);
        // The Inbox goes on showing the repeating task, which stays open, so a second tick there
        // would ask about a further occurrence and not repeat the first.
        if (inbox)
            break;
        // Read again, the list offers nothing more to tick.
        QVERIFY(showDay(day));
        QCOMPARE(occurrencesOfR(), QStringList());
        ticked = row("R");
        if (!ticked.isValid())
            break;
    }
    if (inbox) {
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().confirmButtonLabel, QString("Complete Occurrence"));
    }
    const QString instance = text("select uid from aiitems where repeat_super_uid='R'");
    // The stored row must name the occurrence by the shifted time, the same text that the list
    // showed. If the two differed, the list could not match them and would offer the day again.
    QCOMPARE(field(instance, "repeat_dt"), todays);
    QCOMPARE(field(instance, "review_dt"), todays);
    QVERIFY(!field(instance, "completed_dt").isEmpty());
    QCOMPARE(field("R", "coalesce(completed_dt, '')"), QString());
    QCOMPARE(field("R", "repeat"), QString("d01"));

    QVERIFY(showDay(day));
    QCOMPARE(occurrencesOfR(), QStringList());
    QVERIFY(showDay(day.addDays(1)));
    // The shift belongs to the one day. On the next day the occurrence is back at the series' own
    // time, 02:30 for the rows that start a week before.
    QCOMPARE(occurrencesOfR(), QStringList { stored(QDateTime(day.addDays(1), at)) });
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 1);
}

// ---------------------------------------------------------------------------------------------
// Fields written by the inspector and the task items

void TestMapTaskCommands::inspectorFieldsAreWrittenAndReadBack_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("via"); // index: dataChangedByIndex; selection: the selectedItem slots
    QTest::newRow("title") << "name" << "Call Bob" << "index";
    QTest::newRow("priority") << "priority" << "2" << "index";
    QTest::newRow("task type") << "task_type" << "1" << "index";
    QTest::newRow("colour marker") << "consulted" << "4" << "index";
    QTest::newRow("type of the selection") << "task_type" << "2" << "selection";
    QTest::newRow("duration of the selection") << "duration" << "90" << "selection";
    QTest::newRow("priority of the selection") << "priority" << "3" << "selection";
    QTest::newRow("progress of the selection") << "progresspercent" << "40" << "selection";
    QTest::newRow("protection level of the selection") << "protectionlevel" << "2" << "selection";
}

void TestMapTaskCommands::inspectorFieldsAreWrittenAndReadBack()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, via);
    task("T", "P1", { { "name", "Call" } });
    QVERIFY(show("P1"));
    select({ "T" });
    // Taken after the task is made and selected, so the write that follows is expected to add one
    // row exactly.
    const int logged = TestDatabase::count("aisynclog");
    if (via == QLatin1String("index")) {
        map()->dataChangedByIndex(row("T"), QString(), field, value);
    } else {
        // The slots for the selection take numbers while the table holds text. Duration "90" goes
        // in as 90 and has to come back from the database and from the list as "90".
        const int number = value.toInt();
        if (field == "task_type")
            map()->selectedItemAIDChanged(number);
        else if (field == "duration")
            map()->selectedItemDurationChanged(number);
        else if (field == "priority")
            map()->selectedItemPriorityChanged(number);
        else if (field == "progresspercent")
            map()->selectedItemProgressChanged(number);
        else
            map()->selectedItemProtectionLevelChanged(number);
    }
    // The leading colons are needed because the test's own variable named field hides the function
    // of that name.
    QCOMPARE(::field("T", field), value);
    const QModelIndex cell = row("T").sibling(row("T").row(), ActionModel::getColumnForFieldName(field));
    QCOMPARE(cell.data(Qt::EditRole).toString(), value);
    QCOMPARE(TestDatabase::count("aisynclog"), logged + 1);
    // The same value again writes nothing.
    if (via == QLatin1String("index")) {
        // Writing the stored value once more must not reach the log, as each log row stands for a
        // change. An unknown field name is to be ignored in the same way.
        map()->dataChangedByIndex(row("T"), QString(), field, value);
        QCOMPARE(TestDatabase::count("aisynclog"), logged + 1);
        map()->dataChangedByIndex(row("T"), QString(), "no_such_field", value);
        QCOMPARE(TestDatabase::count("aisynclog"), logged + 1);
    }
}

// Every edit of a task, with the database refusing the write (here its change-log row, so a write
// that logs nothing would go through and show): nothing is stored, nothing is offered for undo,
// the row keeps the stored value, and the user is told once.
void TestMapTaskCommands::refusedWriteChangesNothingAndIsTold_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("completed");
    // Holds the middle part of a trigger: when it fires and on which table or task. The test puts
    // the name before it and the aborting body after it.
    QTest::addColumn<QString>("refusal");
    const QString log = "before insert on aisynclog";
    const QString subtask = "before update on aiitems when old.uid='S'";
    const QString task = "before update on aiitems when old.uid='T'";
    QTest::newRow("title typed on the row") << "title" << "name" << false << log;
    QTest::newRow("review date from the picker") << "review" << "review_dt" << false << log;
    QTest::newRow("start date from the calendar") << "start" << "start_dt" << false << log;
    QTest::newRow("start date cleared") << "clear start" << "start_dt" << false << log;
    QTest::newRow("repeat") << "repeat" << "repeat" << false << log;
    QTest::newRow("priority") << "priority" << "priority" << false << log;
    QTest::newRow("progress") << "progress" << "progresspercent" << false << log;
    QTest::newRow("duration") << "duration" << "duration" << false << log;
    QTest::newRow("flag on the row") << "flag" << "flagged" << false << log;
    QTest::newRow("completing") << "complete" << "completed_dt" << false << log;
    QTest::newRow("completing with subtasks") << "complete all" << "completed_dt" << false << log;
    QTest::newRow("reopening") << "reopen" << "completed_dt" << true << log;
    QTest::newRow("completion key on an open task") << "key x" << "completed_dt" << false << log;
    QTest::newRow("completion key on a completed task") << "key x" << "completed_dt" << true << log;
    QTest::newRow("note typed") << "note" << "comment" << false << log;
    QTest::newRow("note cleared") << "clear note" << "comment" << false << log;
    QTest::newRow("context removed") << "context" << "name" << false << log;
    QTest::newRow("progress entry") << "progress entry" << "progresspercent" << false << log;
    QTest::newRow("menu: flag") << "menu:Item Type/Flagged" << "flagged" << false << log;
    // The part after "menu:" is the path through the context menu, with a slash between the
    // levels. The texts must match the entries exactly, including the comma in "1,5 hours".
    QTest::newRow("menu: duration") << "menu:Set Duration/1,5 hours" << "duration" << false << log;
    QTest::newRow("menu: progress") << "menu:Set Progress/50% - Half done" << "progresspercent" << false << log;
    QTest::newRow("menu: colour") << "menu:Color Marker/Blue" << "consulted" << false << log;
    QTest::newRow("menu: review date") << "menu:Set Next Review/Tomorrow/05 PM" << "review_dt" << false << log;
    QTest::newRow("moved to another project") << "move" << "aiprojects_uid" << false << log;
    // Here the refusal hits the subtask that is moved along and not the task itself. The move has
    // to fail as a whole, or T would be in P2 while its subtask stayed in P1.
    QTest::newRow("moved, its subtask refused") << "move" << "aiprojects_uid" << false << subtask;
    // A progress entry concerns two tables, its own and the task's percentage. With the task's
    // update refused the entry must not stay behind, which the progress count in the footprint
    // would show.
    QTest::newRow("progress entry, the task refused") << "progress entry" << "progresspercent" << false << task;
    QTest::newRow("deleted") << "delete" << "name" << false << log;
}

void TestMapTaskCommands::refusedWriteChangesNothingAndIsTold()
{
    QFETCH(QString, command);
    QFETCH(QString, column);
    QFETCH(bool, completed);
    QFETCH(QString, refusal);
    // The fields start with values that differ from what the commands write: priority 1 against 3,
    // flag 0 against set, a note against another text. Each command thus has a real change to
    // make, and an unchanged row proves the refusal.
    task("T", "P1", { { "name", "Call" }, { "comment", "Old note" }, { "priority", 1 }, { "flagged", 0 },
                      { "start_dt", stored(QDateTime(QDate(2030, 1, 2), QTime(9, 0))) },
                      { "completed_dt", completed ? QVariant("2024-03-10 10:00:00 +0000") : QVariant() } });
    task("S", "P1", { { "super_uid", "T" } });
    assign("T", "C1");
    QVERIFY(show("P1"));
    select({ "T" });
    const QString before = footprint("T") + footprint("S");
    // The trigger is created after the tasks, the context and the footprint are in place. Created
    // earlier, it could have refused the set-up's own writes.
    QVERIFY(run("create trigger refuse_log " + refusal + " begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger refuse_log"); });
    m_answer = XAQMLHelper::ConfirmButton;
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);

    if (command == "title") {
        // The row shows the title as stored, not what was typed.
        QCOMPARE(map()->commitTitle(row("T"), "T", QString(), "Call back"), QStringLiteral("Call"));
    } else if (command == "review") {
        // This picker counts months from 1, so the call means the fourth of March. The calendar
        // picker in the next branch counts from 0, and its 2 stands for March as well.
        map()->reviewDatePickerSetDate(2031, 3, 4, 9, 0);
    } else if (command == "start") {
        map()->calendarPickerSetDate("start_dt", 2031, 2, 4);
    } else if (command == "clear start") {
        map()->calendarPickerClearDate("start_dt");
    } else if (command == "repeat") {
        map()->repeatStringChanged("d01");
    } else if (command == "priority") {
        map()->selectedItemPriorityChanged(3);
    } else if (command == "progress") {
        map()->selectedItemProgressChanged(50);
    } else if (command == "duration") {
        map()->selectedItemDurationChanged(90);
    } else if (command == "flag") {
        map()->setFlaggedForItem(row("T"), true);
    } else if (command == "complete" || command == "complete all") {
        map()->completeItemAtIndex(row("T"), command == "complete all");
    } else if (command == "reopen") {
        map()->uncompleteItemAtIndex(row("T"));
    } else if (command == "key x") {
        map()->regularKeyPressed("x");
    } else if (command == "note") {
        map()->cachedCommentChangedByIndex(row("T"), "New note");
        map()->saveCachedUpdate();
    } else if (command == "clear note") {
        map()->clearCommentForItem("T");
    } else if (command == "context") {
        map()->removeContextForTypeFromItem("C1", QString(), "T");
    } else if (command == "progress entry") {
        QVERIFY(!map()->addProgress("T", 50, "Half"));
    } else if (command.startsWith("menu:")) {
        // The menu is owned here and has to outlive the call of trigger, since the action found in
        // it belongs to the menu.
        const std::unique_ptr<QMenu> menu(
            dock()->contextMenuProxy()->createContextMenuForIndex(row("T"), map()->selectionModel()));
        // The first five characters are the marker "menu:" and are cut off before the path is
        // looked up.
        QAction *action = menuEntry(menu.get(), command.mid(5));
        QVERIFY(action);
        action->trigger();
    } else if (command == "move") {
        map()->moveAIItemToAIProject("T", "P2", "P1");
    } else if (command == "delete") {
        map()->deleteItemAtIndex(row("T"));
    }
    // The commands that wait for a turn of the event loop, and the message that follows.
    const auto told = [this]() {
        // Questions that a command asks on its way are filtered out. Clearing a note and
        // completing a task with subtasks may ask first, and what counts here is that one message
        // about the refusal follows.
        QStringList titles;
        for (const XAQMLHelper::DialogTexts &asked : qAsConst(m_asked)) {
            if (asked.title != "Clear comment" && asked.title != "Open subtasks found")
                titles << asked.title;
        }
        return titles;
    };
    QTRY_COMPARE(told(), QStringList { "The change could not be saved." });

    QCOMPARE(footprint("T") + footprint("S"), before);
    QCOMPARE(undo.size(), 0);
    // The row is looked up anew and compared with the database, so a list that kept showing the
    // refused value would be found even though nothing was stored.
    const QModelIndex shown = row("T");
    QVERIFY(shown.isValid());
    QCOMPARE(shown.sibling(shown.row(), ActionModel::getColumnForFieldName(column)).data(Qt::EditRole).toString(),
             field("T", column));
}

void TestMapTaskCommands::undoThatIsNotStoredStaysToBeTried_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("column");
    QTest::newRow("completion") << "complete" << "completed_dt";
    QTest::newRow("review date") << "review" << "review_dt";
    QTest::newRow("deletion") << "delete" << "deleted_flag";
    QTest::newRow("move to another project") << "move" << "aiprojects_uid";
}

// An undo the database refuses is told, leaves the task as stored and stays in the undo list, to
// be tried again.
void TestMapTaskCommands::undoThatIsNotStoredStaysToBeTried()
{
    QFETCH(QString, command);
    QFETCH(QString, column);
    task("T", "P1", { { "review_dt", stored(QDateTime(QDate(2030, 1, 2), QTime(9, 0))) } });
    QVERIFY(show("P1"));
    select({ "T" });
    const QString before = field("T", column);
    if (command == "complete") {
        map()->completeItemAtIndex(row("T"));
    } else if (command == "delete") {
        map()->deleteItemAtIndex(row("T"));
    } else if (command == "move") {
        map()->moveAIItemToAIProject("T", "P2", "P1");
        // The move is carried out in a later turn of the event loop. Without the wait the value
        // read below could still be the old project.
        QTRY_COMPARE(field("T", column), QString("P2"));
    } else {
        dock()->updateReviewDate(row("T"), QDateTime(QDate(2031, 5, 6), QTime(10, 0)), true);
    }
    const QString changed = field("T", column);
    // The undo has something to take back just when the command really changed the value, so this
    // is made sure of before the trigger is set.
    QVERIFY(changed != before);
    const int undos = m_controller->undoCount();
    const int redos = m_controller->redoCount();
    QVERIFY(undos > 0);

    QVERIFY(run("create trigger refuse_log before insert on aisynclog begin select raise(abort, 'refused'); end"));
    {
        // The guard sits inside the block so that the trigger is gone at its end. The second undo
        // below runs without it and has to succeed with the same record.
        const auto dropTrigger = qScopeGuard([] { run("drop trigger refuse_log"); });
        m_controller->undo();
        QTRY_COMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().title, QString("The change could not be saved."));
        QCOMPARE(field("T", column), changed);
        // Neither list may move on a failed undo: the record stays where it was and nothing
        // becomes available for redo.
        QCOMPARE(m_controller->undoCount(), undos);
        QCOMPARE(m_controller->redoCount(), redos);
    }
    m_controller->undo();
    QCOMPARE(field("T", column), before);
    // Now that the write is taken, the record changes sides: one less to undo and one more to
    // redo.
    QCOMPARE(m_controller->undoCount(), undos - 1);
    QCOMPARE(m_controller->redoCount(), redos + 1);
}

void TestMapTaskCommands::flagKeepsItsHigherBits()
{
    // The flag shares its column with other bits. 6 is binary 110, so setting the lowest bit gives
    // 7 and clearing it gives 6 again; writing a plain 1 or 0 would lose the upper two.
    task("T", "P1", { { "flagged", 6 } });
    QVERIFY(show("P1"));
    map()->setFlaggedForItem(row("T"), true);
    QCOMPARE(field("T", "flagged"), QString("7"));
    map()->setFlaggedForItem(row("T"), false);
    QCOMPARE(field("T", "flagged"), QString("6"));
}

void TestMapTaskCommands::cachedNoteIsWrittenOnceAsHTML()
{
    task("T", "P1", { { "comment", "plain" } });
    QVERIFY(show("P1"));
    // The first draft is replaced by the second before anything is saved. The stored note stays
    // "plain" until the save, and then holds the final text without the draft having been written.
    map()->cachedCommentChangedByIndex(row("T"), "<p>draft</p>");
    map()->cachedCommentChangedByIndex(row("T"), "<p>final</p>");
    QCOMPARE(field("T", "comment"), QString("plain"));
    const int logged = TestDatabase::count("aisynclog");
    map()->saveCachedUpdate();
    QCOMPARE(field("T", "comment"), QString("<p>final</p>"));
    // The column delegatedto is 1 after a note in HTML is stored, and the note and this mark have
    // to be written together.
    QCOMPARE(field("T", "delegatedto"), QString("1"));
    const int afterSave = TestDatabase::count("aisynclog");
    QVERIFY(afterSave > logged);
    // With nothing typed since the last save there is nothing left to write, so a second call must
    // not add a log row.
    map()->saveCachedUpdate();
    QCOMPARE(TestDatabase::count("aisynclog"), afterSave);
}

// A filter, search or history step reads the list anew while a note is being typed in the
// inspector: the note is written before the old rows go.
void TestMapTaskCommands::cachedNoteOutlivesANewModelOfTheList()
{
    task("T", "P1", { { "comment", "plain" } });
    QVERIFY(show("P1"));
    map()->cachedCommentChangedByIndex(row("T"), "<p>typed</p>");
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    dock()->updateCompletedByMenuSelection(true);
    // The new model can arrive during the call or later. Waiting without looking at the spy first
    // would run into the timeout when the signal had already come.
    QVERIFY(!loaded.isEmpty() || loaded.wait(2000));
    map()->saveCachedUpdate();
    QCOMPARE(field("T", "comment"), QString("<p>typed</p>"));
    QCOMPARE(field("T", "delegatedto"), QString("1"));
    // Puts the view back to open tasks, since this setting lasts beyond the test.
    dock()->updateCompletedByMenuSelection(false);
}

void TestMapTaskCommands::datesFromThePickers_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("review date with its offset") << QByteArray("Europe/Berlin") << "dateChanged 2030-03-31 09:00:00 +0200"
                                                 << "review_dt" << "2030-03-31 07:00:00 +0000";
    // Nothing follows the word here, so the text handed to the widget is empty and the date is
    // cleared.
    QTest::newRow("cleared review date") << QByteArray("Europe/Berlin") << "dateChanged" << "review_dt" << "";
    // The calendar picker gives a day without a time and counts months from 0, so 2030 2 31 is 31
    // March. The task has no start date yet and gets 09:00 local time, which in Tokyo is midnight
    // in UTC.
    QTest::newRow("start date, 9 hours ahead") << QByteArray("Asia/Tokyo") << "calendar start_dt 2030 2 31"
                                               << "start_dt" << "2030-03-31 00:00:00 +0000";
    // One hour further east the same 09:00 falls on the day before in UTC: 30 March, 23:00. A date
    // cut from the stored text would therefore be wrong by a day.
    QTest::newRow("start date, 10 hours ahead") << QByteArray("Australia/Brisbane") << "calendar start_dt 2030 2 31"
                                                << "start_dt" << "2030-03-30 23:00:00 +0000";
    QTest::newRow("due date cleared") << QByteArray("UTC") << "clear end_dt" << "end_dt" << "";
    // The numbers are year, month, day, hour and minute, with the month counted from 1: 4 is
    // April.
    QTest::newRow("review date from the in-place picker") << QByteArray("UTC") << "review 2030 4 1 14 30" << "review_dt"
                                                          << "2030-04-01 14:30:00 +0000";
    QTest::newRow("review date cleared") << QByteArray("UTC") << "clear review_dt" << "review_dt" << "";
}

void TestMapTaskCommands::datesFromThePickers()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, picker);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    TimeZoneGuard tz(zone);
    task("T", "P1", { { "review_dt", "2029-01-01 10:00:00 +0000" }, { "end_dt", "2029-01-01 10:00:00 +0000" } });
    QVERIFY(show("P1"));
    select({ "T" });
    QSignalSpy dates(map(), &AIActionMapWidget::itemDateChanged);
    // The first word picks the slot and the rest are its arguments. For dateChanged the text holds
    // blanks itself, so it is taken whole from position 12, behind the eleven letters and the
    // blank.
    const QStringList words = picker.split(' ');
    if (words.first() == "dateChanged")
        map()->dateChanged(field, picker.mid(12), false);
    else if (words.first() == "calendar")
        map()->calendarPickerSetDate(words.at(1), words.at(2).toInt(), words.at(3).toInt(), words.at(4).toInt());
    else if (words.first() == "review")
        map()->reviewDatePickerSetDate(words.at(1).toInt(), words.at(2).toInt(), words.at(3).toInt(),
                                       words.at(4).toInt(), words.at(5).toInt());
    else if (words.at(1) == "review_dt")
        map()->reviewDatePickerClearDate();
    else
        map()->calendarPickerClearDate(words.at(1));
    QCOMPARE(::field("T", QStringLiteral("coalesce(%1, '')").arg(field)), stored);
    QVERIFY(!dates.isEmpty());
    // The same moment again writes nothing.
    const int logged = TestDatabase::count("aisynclog");
    // The stored text is in UTC while the picker may have sent another offset, such as 09:00 +0200
    // for 07:00 +0000. Both name the same moment, so nothing is to be logged.
    map()->dateChanged(field, stored, false);
    QCOMPARE(TestDatabase::count("aisynclog"), logged);
}

// 02:30 on the day the clocks go forward (any day where they never do): both review pickers store
// the time after the gap, 03:30, and a day that does not exist changes nothing.
void TestMapTaskCommands::reviewTimeInTheClockChange_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("tumbler");
    QTest::addColumn<bool>("gap");
    const struct
    {
        const char *zone;
        bool gap;
    } zones[] = { { "UTC", false }, { "Australia/Sydney", true }, { "Asia/Kolkata", false }, { "Europe/Berlin", true } };
    for (const auto &z : zones) {
        QTest::addRow("%s, in-place picker", z.zone) << QByteArray(z.zone) << false << z.gap;
        QTest::addRow("%s, wheels", z.zone) << QByteArray(z.zone) << true << z.gap;
    }
}

void TestMapTaskCommands::reviewTimeInTheClockChange()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, tumbler);
    QFETCH(bool, gap);
    TimeZoneGuard tz(zone);
    const QString before = QStringLiteral("2029-01-01 10:00:00 +0000");
    task("T", "P1", { { "review_dt", before } });
    QVERIFY(show("P1"));
    select({ "T" });

    // The next day on which the clocks go forward, within the wheels' reach.
    const QTimeZone local(zone);
    // In a zone without clock changes this day, 100 days ahead, is kept. It lies within the 700
    // days that the wheels reach in each direction.
    QDate day = QDate::currentDate().addDays(100);
    bool found = false;
    QDateTime from = QDateTime::currentDateTimeUtc();
    // Goes from one change of the zone to the next, four at most, until one moves the clocks
    // forward. In a zone with two changes a year the first or the second is such a one.
    for (int i = 0; i < 4 && !found; ++i) {
        const QTimeZone::OffsetData change = local.nextTransition(from);
        if (!change.atUtc.isValid())
            break;
        // The clocks go forward when the offset from UTC is larger after the change than one
        // second before it. In Berlin it grows from 3600 to 7200 seconds in spring and shrinks
        // again in autumn.
        found = change.offsetFromUtc > local.offsetFromUtc(change.atUtc.addSecs(-1));
        if (found)
            day = change.atUtc.toTimeZone(local).date();
        from = change.atUtc;
    }
    // Makes sure that the zone data on this machine agrees with the table, since the expected time
    // below depends on it.
    QCOMPARE(found, gap);
    const QString shown = gap ? QStringLiteral("03:30:00") : QStringLiteral("02:30:00");
    // The wheels hand over a position in the list of days and not a date. Position 700 is today,
    // so a day 100 days ahead is 800.
    if (tumbler)
        map()->reviewDatePickerTumblerSetDate(map()->dayPickerMaxDelta() + int(QDate::currentDate().daysTo(day)), 2, 30);
    else
        map()->reviewDatePickerSetDate(day.year(), day.month(), day.day(), 2, 30);
    const QString stored = field("T", "review_dt");
    const QString wall = day.toString(QStringLiteral("yyyy-MM-dd ")) + shown;
    QCOMPARE(stored, QDateTime(day, QTime::fromString(shown, QStringLiteral("HH:mm:ss")), local).toUTC().toString(
                         QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")));
    // What the inspector hands the pickers back.
    QCOMPARE(XAHelper::sqlDateToLocalSQLDate(stored), wall);

    if (!tumbler) {
        // 30 February does not exist. The date stored just before must stay, neither cleared nor
        // moved on to March.
        map()->reviewDatePickerSetDate(2030, 2, 30, 9, 0);
        QCOMPARE(field("T", "review_dt"), stored);
    }
}

void TestMapTaskCommands::projectDatesAreStoredInUTC()
{
    TimeZoneGuard tz("Europe/Berlin");
    QVERIFY(show("P1"));
    // Berlin is two hours ahead of UTC in June, so 09:00 is stored as 07:00. The last argument
    // sends the date to the project shown instead of a task.
    map()->dateChanged("review_dt", "2030-06-01 09:00:00 +0200", true);
    QCOMPARE(text("select review_dt from aiprojects where uid='P1'"), QString("2030-06-01 07:00:00 +0000"));
    // Months count from 0 here too, so 5 is June. The day comes without a time and is stored at
    // 09:00 local time, 07:00 in UTC.
    map()->calendarPickerProjectSetDate("end_dt", 2030, 5, 2);
    QCOMPARE(text("select end_dt from aiprojects where uid='P1'"), QString("2030-06-02 07:00:00 +0000"));
    map()->calendarPickerProjectClearDate("end_dt");
    QCOMPARE(text("select coalesce(end_dt, '') from aiprojects where uid='P1'"), QString());
}

void TestMapTaskCommands::sectionHeaderRenameGoesToItsProject()
{
    // A task in the subproject makes the list of P1 show a header for SUB. The rename of that
    // header must reach SUB and not the project whose list is open.
    project("SUB", "Subproject", "P1");
    task("T", "SUB");
    QVERIFY(show("P1"));
    QModelIndex header;
    for (const QModelIndex &index : model()->flatListOfAllIndexes(QModelIndex())) {
        // A header row has a fixed key in the uid column in place of a task's uid, and it is
        // recognised by that.
        if (index.sibling(index.row(), 2).data().toString() == QLatin1String(ActionModel::sectionHeaderKey()))
            header = index;
    }
    QVERIFY(header.isValid());
    QSignalSpy invalidated(map(), &AIActionMapWidget::projectInvalidated);
    map()->dataChangedByIndex(header, "I", "name", "Renamed");
    QCOMPARE(text("select name from aiprojects where uid='SUB'"), QString("Renamed"));
    QCOMPARE(text("select name from aiprojects where uid='P1'"), QString("Project one"));
    QCOMPARE(TestDatabase::count("aiprojects", "name='Renamed'"), 1);
    QCOMPARE(invalidated.size(), 1);
    // The signal has to name the renamed project, because a listener that was told P1 would
    // refresh the wrong one.
    QCOMPARE(invalidated.first().first().toString(), QString("SUB"));
}

// ---------------------------------------------------------------------------------------------
// Pickers, scope filters, navigation and the filter bar

void TestMapTaskCommands::dayPickerTakesTheLanguagesOrder_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("German") << 2 << "ddd d. MMM";
    QTest::newRow("French: no period after the day") << 3 << "ddd d MMM";
}

void TestMapTaskCommands::dayPickerTakesTheLanguagesOrder()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, pattern);

    const ProgramLanguageGuard language(appLanguage);
    const QStringList days = map()->dayPickerModel();
    // Today stands at position 700, so its neighbours 701 and 699 are tomorrow and yesterday.
    // Those are written with the date pattern, while today itself has a word in place of a date.
    QCOMPARE(days.at(701), QLocale().toString(QDate::currentDate().addDays(1), pattern));
    QCOMPARE(days.at(699), QLocale().toString(QDate::currentDate().addDays(-1), pattern));
}

void TestMapTaskCommands::pickerLists()
{
    AIActionMapWidget *m = map();
    const QStringList days = m->dayPickerModel();
    // The list runs from 700 days back to 699 days ahead, which makes 1400 entries with today at
    // position 700.
    QCOMPARE(days.size(), 1400);
    QCOMPARE(m->dayPickerMaxDelta(), 700);
    QCOMPARE(days.at(700), QString("Today"));
    QCOMPARE(days.at(701), QLocale().toString(QDate::currentDate().addDays(1), "ddd d. MMM"));
    // 2016 is a leap year and gives February 29 days. The month 13 in the line after next does not
    // exist and falls back to 31 days instead of an empty wheel.
    QCOMPARE(m->dayPickerModel_Days(2016, 2).size(), 29);
    QCOMPARE(m->dayPickerModel_Days(2016, 2).first(), QString("01"));
    QCOMPARE(m->dayPickerModel_Days(0, 13).size(), 31);
    // Years are filled up to four digits, and both ends belong to the list. A range whose end lies
    // before its start gives an empty list.
    QCOMPARE(m->dayPickerModel_Years(998, 1001), (QStringList { "0998", "0999", "1000", "1001" }));
    QVERIFY(m->dayPickerModel_Years(2001, 2000).isEmpty());
    // The minutes go in steps of five from 00 to 55, hence twelve entries.
    QCOMPARE(m->dayPickerModel_Minutes().size(), 12);
    QCOMPARE(m->dayPickerModel_Minutes().last(), QString("55"));
    // The days of a duration run from 0 to 420, both included, which makes 421. Numbers below ten
    // get a leading zero, and those above 99 stay at three digits.
    QCOMPARE(m->durationPickerModel_Days().size(), 421);
    QCOMPARE(m->durationPickerModel_Days().at(5), QString("05"));
    QCOMPARE(m->durationPickerModel_Days().at(100), QString("100"));
    QCOMPARE(m->durationPickerModel_Days().last(), QString("420"));
    QCOMPARE(m->durationPickerModel_Hours().size(), 24);
    QCOMPARE(m->dayPickerModel_Months().size(), 12);
    // Month codes go from 0 to 11 and weekday codes from 0, Sunday, to 6. The next number after
    // either range gives an empty text.
    QCOMPARE(m->monthHRForCode(11), QString("December"));
    QCOMPARE(m->monthHRForCode(12), QString());
    QCOMPARE(m->weekdayHRForCode(0), QString("Sunday"));
    QCOMPARE(m->weekdayHRForCode(7), QString());
    QCOMPARE(m->dayPickerModel_AMPM(), (QStringList { "AM", "PM" }));

    const QLocale previous;
    // The lists are fetched under each locale and checked after the old one is back. A check that
    // failed in between would return from the test and leave the changed locale to the tests that
    // follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const bool american = m->dayPickerModel_HasAMPM();
    const QStringList americanHours = m->dayPickerModel_Hours();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool german = m->dayPickerModel_HasAMPM();
    const QStringList germanHours = m->dayPickerModel_Hours();
    QLocale::setDefault(previous);
    QVERIFY(american);
    // With AM and PM the hours run from 01 to 12, without them from 00 to 23, so the two wheels
    // differ in both their first entry and their length.
    QCOMPARE(americanHours.first() + "-" + americanHours.last(), QString("01-12"));
    QVERIFY(!german);
    QCOMPARE(germanHours.first() + "-" + germanHours.last(), QString("00-23"));
}

void TestMapTaskCommands::scopeFilters()
{
    task("A", "P1");
    task("B", "P2");
    assign("A", "C1");
    QVERIFY(show("INTERNAL REVIEW EVERYTHING"));
    QCOMPARE(map()->currentViewProjectNameList(), (QStringList { "All", "Project one", "Project two" }));
    QCOMPARE(map()->currentViewContextNameList(), (QStringList { "All", "None", "Phone" }));
    // The filters work by position in the name lists. In the context list 0 is "All", 1 is "None"
    // and 2 the first real context; positions outside the list, such as 3 or -1, give an empty
    // uid.
    QCOMPARE(map()->contextFilterUID(1), QString("INTERNAL DISPLAY NONE"));
    QCOMPARE(map()->contextFilterUID(3), QString());
    QCOMPARE(map()->projectFilterUID(-1), QString());

    QSignalSpy reload(map(), &AIActionMapWidget::requestReload);
    // The project list has the positions 0 to 2, so 3 names nothing and must not start a reload.
    // The wait gives a delayed request time to appear.
    map()->filterProjectByNameList(3);
    QTest::qWait(80);
    QCOMPARE(reload.size(), 0);
    // The reload comes some time after the choice, so the spy is set up before it and each further
    // choice waits for its own new model.
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    map()->filterContextByNameList(1);
    QCOMPARE(map()->currentFilterSelector(), 1);
    QCOMPARE(map()->currentFilterIndex(), 1);
    QVERIFY(loaded.wait(1000));
    QCOMPARE(model()->getScopebarContextUID(), QString("INTERNAL DISPLAY NONE"));
    QVERIFY(!row("B").isValid() || !row("A").isValid());

    map()->filterProjectByNameList(2);
    QVERIFY(loaded.wait(1000));
    QCOMPARE(model()->getScopebarProjectUID(), QString("P2"));
    QVERIFY(row("B").isValid());
    QVERIFY(!row("A").isValid());
    // Position 0 is "All" and takes the project filter away, which shows as an empty uid in the
    // model.
    map()->filterProjectByNameList(0);
    QVERIFY(loaded.wait(1000));
    QCOMPARE(model()->getScopebarProjectUID(), QString());

    // A view without tasks offers the fixed entries alone.
    QVERIFY(show("GLOBAL COMPLETED"));
    // Names are offered for what the open view contains. With no tasks in it the projects of the
    // tests before are gone from the list, and the entries that do not depend on tasks remain.
    QCOMPARE(map()->currentViewProjectNameList(), QStringList { "All" });
    QCOMPARE(map()->currentViewContextNameList(), (QStringList { "All", "None" }));
}

void TestMapTaskCommands::deferredNavigation()
{
    QSignalSpy project(map(), &AIActionMapWidget::goToProjectRequested);
    QSignalSpy context(map(), &AIActionMapWidget::goToContextRequested);
    QSignalSpy date(map(), &AIActionMapWidget::goToReviewNextStepsForDateRequested);
    QSignalSpy back(map(), &AIActionMapWidget::reloadPrevFromHistory);
    map()->goToProject("P1");
    map()->goToProject("INTERNAL REVIEW OVERDUE");
    map()->goToContext("C1");
    map()->goToReviewNextStepsForDate("2030-05-06 07:00:00 +0000");
    // Nothing has been sent yet, since these requests wait for a later turn. The step back in the
    // history is different and is announced during the call itself.
    QCOMPARE(project.size(), 0);
    map()->goToPrevInHistory();
    QCOMPARE(back.size(), 1);
    QTRY_COMPARE(project.size(), 2);
    // Two requests within the deferral both deliver the later target.
    QCOMPARE(project.at(0).first().toString(), QString("INTERNAL REVIEW OVERDUE"));
    QCOMPARE(project.at(1).first().toString(), QString("INTERNAL REVIEW OVERDUE"));
    QTRY_COMPARE(context.size(), 1);
    QCOMPARE(context.first().first().toString(), QString("C1"));
    QTRY_COMPARE(date.size(), 1);

    // The list opens the local day of a stored date; a local text without offset stays as it is.
    TimeZoneGuard tz("Australia/Brisbane");
    // 23:00 in UTC is 09:00 on the next day in Brisbane, ten hours ahead. Opening the day by the
    // stored text would show 5 May instead of 6 May.
    map()->goToReviewNextStepsForDate("2030-05-05 23:00:00 +0000");
    QTRY_COMPARE(date.size(), 2);
    QCOMPARE(date.at(1).first().toString(), QString("2030-05-06 09:00:00"));
    map()->goToReviewNextStepsForDate("2030-05-06 09:00:00");
    QTRY_COMPARE(date.size(), 3);
    QCOMPARE(date.at(2).first().toString(), QString("2030-05-06 09:00:00"));
}

void TestMapTaskCommands::filterBarChoices()
{
    QVERIFY(show("GLOBAL INBOX"));
    QSignalSpy dates(map(), &AIActionMapWidget::reloadByDateBarSelection);
    QSignalSpy durations(map(), &AIActionMapWidget::reloadByDurationBarSelection);
    const QDateTime before = map()->getStartDateForSidebarSelection();
    // The Inbox takes no part in the choices of the filter bar, so neither kind of reload is asked
    // for and the start date stays as it was.
    map()->pickerbarSelectionChanged("DAY", 9);
    QCOMPARE(dates.size() + durations.size(), 0);
    QCOMPARE(map()->getStartDateForSidebarSelection(), before);

    QVERIFY(show("INTERNAL REVIEW NEXT STEPS"));
    // The expected bounds come from a list of buckets made here in the same way, because they
    // depend on today's date and cannot be written down as fixed values.
    const CalendarBarList buckets(0);
    map()->pickerbarSelectionChanged("DAY", 7);
    QCOMPARE(dates.size(), 1);
    QCOMPARE(map()->getEndDateForSidebarSelection(), buckets.buckets().at(7)->end());
    // A task dropped on the bucket gets the bucket's last day at 09:00, not the moment at which
    // the bucket ends.
    QCOMPARE(map()->getDropDateForSidebarSelection(), QDateTime(buckets.buckets().at(7)->end().date(), QTime(9, 0)));
    // A time within the day stands for the whole day: from noon the window starts at 00:00, and a
    // dropped task gets 09:00.
    map()->pickerbarCalendarSelectionChanged("2030-05-06 12:00:00 +0000");
    QCOMPARE(map()->getStartDateForSidebarSelection(), QDateTime(QDate(2030, 5, 6), QTime(0, 0)));
    QCOMPARE(map()->getDropDateForSidebarSelection(), QDateTime(QDate(2030, 5, 6), QTime(9, 0)));
    {
        // A day whose clocks skip midnight begins at 01:00, not at an invalid 00:00.
        TimeZoneGuard zone("America/Santiago");
        map()->pickerbarCalendarSelectionChanged("2026-09-06 12:00:00 -0300");
        QCOMPARE(map()->getStartDateForSidebarSelection(), QDateTime(QDate(2026, 9, 6), QTime(1, 0)));
    }
    map()->pickerbarCalendarSelectionChanged("2030-05-06 12:00:00 +0000");
    // A bucket chosen afterwards clears the day.
    map()->pickerbarSelectionChanged("DAY", 6);
    // The start must be that of bucket 6 again. If the chosen day were kept beside the bucket, the
    // window would still begin on 6 May 2030.
    QCOMPARE(map()->getStartDateForSidebarSelection(), buckets.buckets().at(6)->start());
    // The bar's highlight follows a window given by its bounds; no bucket for others.
    map()->setPickerBarSelectionByDate(buckets.buckets().at(3)->start(), buckets.buckets().at(3)->end());
    QCOMPARE(map()->getEndDateForSidebarSelection(), buckets.buckets().at(3)->end());
    // These bounds match no bucket, so none is selected and the end of the window is an invalid
    // date, instead of the one left from bucket 3.
    map()->setPickerBarSelectionByDate(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QDateTime());
    QVERIFY(!map()->getEndDateForSidebarSelection().isValid());

    QVERIFY(show("INTERNAL REVIEW DURATION"));
    // The duration view uses the other kind of buckets and reloads through its own signal. Its
    // choice is handed on as text, the upper bound of the bucket.
    const CalendarBarList durationBuckets(1);
    map()->pickerbarSelectionChanged("MIN", 4);
    QCOMPARE(durations.size(), 1);
    QCOMPARE(map()->getDurationStringForSidebarSelection(), QString::number(durationBuckets.buckets().at(4)->durationEnd()));
}

PLUMDECK_TEST_MAIN(TestMapTaskCommands)
#include "tst_maptaskcommands.moc"
