/*
 * Calls the attachment commands of the map object directly and checks the results in the database,
 * in the emitted signals and in the selection. The controller is started once; init() then
 * restores the same three tasks for each run, with two attachments on T1 and none on the others.
 * Removal is followed through its delayed question to the deleted row, the change signal and the
 * sync log. Adding and going to attachments are judged by the signal sent and the one task left
 * selected.
 */
#include "../common/controllerfixture.h"
#include "testenvironment.h"

using namespace Fixture;

// The attachment commands of the map: listing, the confirmed removal, adding and going to a
// task's attachments with the selection they leave behind.
class TestMapAttachments : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void listing();
    void removing_data();
    void removing();
    void addingAndGoingToSelectOneTask_data();
    void addingAndGoingToSelectOneTask();
    void touchPickerChoices();

private:
    // Hides the fixture's show() and also requires a valid row for T1, so a project shown without
    // its tasks fails in init().
    bool show(const QString &key) { return ControllerFixture::show(key) && row("T1").isValid(); }
};

void TestMapAttachments::initTestCase()
{
    qRegisterMetaType<ActionModel *>();
    prepareController("mapattachments");
    startController();
    // The disconnect below needs the map of a started controller, so a failed start ends here.
    if (QTest::currentTestFailed())
        return;
    // The main window would open a file dialog for each request.
    disconnect(map(), &AIActionMapWidget::addAttachmentToItemRequested, nullptr, nullptr);
}

void TestMapAttachments::cleanupTestCase()
{
    releaseQuestions();
}

void TestMapAttachments::init()
{
    resetQuestions();
    QVERIFY(emptyTables({ "aiitems", "aiprojects", "aiattachments", "aisynclog" }));
    project("P1", "Project one");
    for (const char *uid : { "T1", "T2", "T3" })
        task(uid, "P1");
    insert("aiattachments", { { "uid", "A1" }, { "itemuid", "T1" }, { "link", "https://example.org/a" },
                              { "att_type", "URL" } });
    insert("aiattachments", { { "uid", "A2" }, { "itemuid", "T1" }, { "link", "https://example.org/b" },
                              { "att_type", "URL" } });
    QVERIFY(show("P1"));
}

void TestMapAttachments::listing()
{
    QVERIFY(map()->attachmentModel(QString()).isEmpty());
    QList<QObject *> entries = map()->attachmentModel("T1");
    QCOMPARE(entries.size(), 2);
    // The entries are deleted here by the caller once they have been counted.
    qDeleteAll(entries);
    QVERIFY(map()->attachmentModel("T2").isEmpty());
}

void TestMapAttachments::removing_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    // Counts the attachments of T1, which starts with 2: a confirmed removal leaves 1, all other
    // rows leave 2.
    QTest::addColumn<int>("left");
    QTest::newRow("confirmed") << "A1" << int(XAQMLHelper::ConfirmButton) << 1 << 1;
    QTest::newRow("cancelled") << "A1" << int(XAQMLHelper::CancelButton) << 1 << 2;
    // The rows that expect no question still carry the confirming answer, so a question asked by
    // mistake would not be covered up by a cancel.
    QTest::newRow("empty uid asks nothing") << "" << int(XAQMLHelper::ConfirmButton) << 0 << 2;
    // Of a task in a project shared read-only with the user: kept, and nobody is asked.
    QTest::newRow("of a read-only task asks nothing") << "R1" << int(XAQMLHelper::ConfirmButton) << 0 << 2;
}

void TestMapAttachments::removing()
{
    QFETCH(QString, uid);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, left);
    // Created for each row, so the check that R1 survives holds in all of them, not only in the
    // row that tries to remove it.
    project("SHR", "Shared", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", 0 } });
    task("R", "SHR");
    insert("aiattachments", { { "uid", "R1" }, { "itemuid", "R" }, { "link", "https://example.org/r" },
                              { "att_type", "URL" } });
    select({ "T1" });
    // Set before the removal is requested, because the question arrives while the test is already
    // waiting.
    m_answer = answer;
    QSignalSpy changed(map(), &AIActionMapWidget::attachmentsChangedForUID);
    map()->removeAttachment(uid);
    QCOMPARE(m_asked.size(), 0); // the click handler returns before the question
    // The question comes a turn later, on a slow machine after some time; none comes at all where
    // nobody is asked.
    if (questions)
        QTRY_COMPARE(m_asked.size(), questions);
    else
        QTest::qWait(50);
    // For the rows without a question this is the real check, made after the wait. It also
    // guarantees that m_asked.first() below has an entry to read.
    QCOMPARE(m_asked.size(), questions);
    if (questions) {
        QCOMPARE(m_asked.first().title, QStringLiteral("Delete Attachment"));
        QCOMPARE(m_asked.first().confirmButtonLabel, QStringLiteral("Delete"));
        QCOMPARE(m_asked.first().cancelButtonLabel, QStringLiteral("Cancel"));
    }
    QCOMPARE(TestDatabase::count("aiattachments", "itemuid=?", { "T1" }), left);
    QCOMPARE(TestDatabase::count("aiattachments", "uid='R1'"), 1);
    // Since T1 starts with two attachments, 1 left can only mean that the removal took place.
    const bool removed = left == 1;
    QCOMPARE(changed.size(), removed ? 1 : 0);
    if (removed) {
        // The signal names the task, T1, while the sync log entry names the removed attachment,
        // A1.
        QCOMPARE(changed.first().at(0).toString(), QStringLiteral("T1"));
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and tablename='aiattachments'", { uid }), 1);
    }
}

void TestMapAttachments::addingAndGoingToSelectOneTask_data()
{
    QTest::addColumn<bool>("goTo");
    QTest::newRow("adding") << false;
    QTest::newRow("going to the attachments") << true;
}

void TestMapAttachments::addingAndGoingToSelectOneTask()
{
    QFETCH(bool, goTo);
    // Starts from three selected tasks, so that the command has to reduce the selection to T2 and
    // not merely keep it.
    select({ "T1", "T2", "T3" });
    QSignalSpy added(map(), &AIActionMapWidget::addAttachmentToItemRequested);
    QSignalSpy went(map(), &AIActionMapWidget::goToAttachmentForItemRequested);
    if (goTo)
        map()->goToAttachmentForItem("T2");
    else
        map()->addAttachmentToItem("T2");
    const QModelIndexList rows = map()->selectionModel()->selectedRows(0);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(map()->currentUID(), QStringLiteral("T2"));
    // Both signals are watched in both rows, so sending the wrong one, or both, fails as well.
    QCOMPARE(added.size(), goTo ? 0 : 1);
    QCOMPARE(went.size(), goTo ? 1 : 0);

    // From the ribbon: only with exactly one task selected.
    added.clear();
    // Two selected tasks must send nothing. The spy was cleared above because the "adding" row had
    // already recorded one signal, so the later count of 1 belongs to T3 alone.
    select({ "T1", "T3" });
    map()->addAttachmentToCurrentItem();
    QCOMPARE(added.size(), 0);
    select({ "T3" });
    map()->addAttachmentToCurrentItem();
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().at(0).toString(), QStringLiteral("T3"));
}

void TestMapAttachments::touchPickerChoices()
{
    QCOMPARE(map()->addAttachmentActionPickerList(), (QStringList { "Photo Library", "Camera" }));
    // Indexes 0 and 1 are the two listed choices, -1 and 7 lie outside the list; the expected
    // result is 0 for all four.
    for (int index : { -1, 0, 1, 7 })
        QCOMPARE(map()->addAttachmentActionPickerSelection(index, "T1"), 0);
}

PLUMDECK_TEST_MAIN(TestMapAttachments)
#include "tst_mapattachments.moc"
