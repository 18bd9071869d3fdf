/*
 * Sends drag and drop events to a small QML window that holds a filter bar bucket and the deck's
 * Inbox entry, and checks what the map controller makes of them. The two items reach the
 * controller of a MapScene through the QML name QtHandler. Drops that move or date tasks are
 * checked in the database, while links, text and files are checked through the controller's
 * newItemDropped signal. The scene, the window and the QML root are built anew for each test and
 * taken down in the reverse order, as each of them uses the one before.
 */
#include "mapscene.h"
#include "testenvironment.h"

#include "localdragorigin.h"

#include <QDropEvent>
#include <QMimeData>
#include <QQmlContext>
#include <QQuickView>
#include <QSqlQuery>

using namespace Fixture;

namespace {
// Gives -1 when the query fails, so that a broken query cannot be taken for an Inbox without such
// a task.
int inboxTasksNamed(const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select count(*) from aiitems where aiprojects_uid='GLOBAL INBOX' and name=?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// What the controller hands on to the task list controller.
struct Dropped
{
    // The values are copies: the event and its data are there only while the signal is being
    // handled, but the tests look at them later.
    QString project;
    QDateTime review;
    QStringList formats;
};

// A filter bar bucket (its delegate's names on the root) and the deck's Inbox entry, both on the
// real map controller.
const char *const kScene = R"(
import QtQuick 2.15
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/DeckViews"
Item {
    width: 300; height: 200
    property string hidpi: ""
    property bool acceptDrop: true
    property string title: "Tomorrow"
    property string action: "DAY"
    property bool smallDisplaySize: false
    property int number: 0
    property var start
    property var end
    property int duration: -1
    property int durationEnd: -1
    property bool marker: false
    property int index: 0
    QtObject { id: filterBarListView; property int currentIndex: -1 }
    MapExtButtonFilterBarItemView { objectName: "bucket"; y: 0; width: 300 }
    MenuFocusItemView { objectName: "inbox"; y: 100; width: 300; height: 40; itemUID: "GLOBAL INBOX" }
    // A row dragged inside the scene, as a touch-style row's drag marker: it names its task only on
    // itself.
    Item {
        id: sceneRow
        width: 10; height: 10
        property string myUID: "T"
        property string myProjectUID: "P1"
        Drag.keys: ["quillcrest/aiitems_id", "quillcrest/drag/source/aiprojects_uid", "quillcrest/drag/source/type"]
        Drag.mimeData: { "quillcrest/aiitems_id": "T", "quillcrest/drag/source/aiprojects_uid": "P1" }
        Drag.dragType: Drag.Internal
        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction
    }
    function dropSceneRowAt(x, y) {
        sceneRow.x = x
        sceneRow.y = y
        sceneRow.Drag.active = true
        return sceneRow.Drag.drop()
    }
}
)";
} // namespace

// Drags of other programs dropped on a filter bar bucket or on the deck's Inbox entry: they reach
// the map controller's drop slots, which honour task uids only from drags of this process and take
// only web, mail and file links.
class TestMapSideBarDrops : public QObject
{
    Q_OBJECT

    std::unique_ptr<MapScene> m_scene;
    // Owns the QML engine in which the root is created, so it has to outlive the root.
    std::unique_ptr<QQuickView> m_view;
    // Owned here, not by the window: setParentItem makes the root visible in the window but does
    // not hand over its ownership.
    std::unique_ptr<QQuickItem> m_root;
    // The last minute of the bucket's day. Kept from init() on, so that expected dates use the
    // bucket's own day even if midnight passes during a test.
    QDateTime m_bucketEnd;

    // Plays a whole drag onto the named item and tells whether the drop was accepted. The data
    // stays with the caller, so the same object can be dropped again.
    bool drop(QMimeData *mime, const char *target)
    {
        auto *item = m_root->findChild<QQuickItem *>(QLatin1String(target));
        // Twenty pixels into the item lies inside both targets: the bucket starts at the top of
        // the scene, the Inbox entry at 100 with a height of 40.
        const QPoint at = item->mapToScene(QPointF(20, 20)).toPoint();
        // The enter event has to come first, because Qt Quick delivers a drop only to an item that
        // has taken the drag on entering. No QDrag is running, so the events carry no drag source,
        // like those of another program.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, mime, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &dropped);
        return dropped.isAccepted();
    }

    // Builds the data of a drag from pairs of format and text, stored as UTF-8. The caller becomes
    // the owner of the returned object.
    static QMimeData *payload(const QVariantMap &formats)
    {
        auto *mime = new QMimeData;
        for (auto it = formats.cbegin(); it != formats.cend(); ++it)
            mime->setData(it.key(), it.value().toString().toUtf8());
        return mime;
    }

private slots:
    void initTestCase()
    {
        // The resources and the theme type have to be registered before init() creates the first
        // QML scene, which imports its items from qrc paths.
        Q_INIT_RESOURCE(plumdeckart);
        XAStartup::registerResources();
        XAStartup::registerThemeSingleton();
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapsidebardrops")).isEmpty());
    }

    void init()
    {
        for (const char *table : { "aiitems", "aiprojects" })
            runSQL(QStringLiteral("delete from ") + QLatin1String(table));
        project(QStringLiteral("P1"), QStringLiteral("Garden"));
        // T and R start in P1 without a date for review_dt, which is the state that a refused drop
        // must leave behind.
        task(QStringLiteral("T"), QStringLiteral("P1"));
        task(QStringLiteral("R"), QStringLiteral("P1"));
        m_scene = std::make_unique<MapScene>();
        m_scene->show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);

        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/QMLUI/imports"));
        // The items call the controller by this name. The names and the import path are set before
        // the component is created, because its imports and bindings are resolved at that point.
        m_view->engine()->rootContext()->setContextProperty(QStringLiteral("QtHandler"), m_scene->map.get());
        m_view->engine()->rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        QQmlComponent component(m_view->engine());
        component.setData(kScene, QUrl(QStringLiteral("qrc:/sidebardrops/Scene.qml")));
        // The root is null when the QML has an error; the check below then prints the error and
        // does not go on with a null item.
        m_root.reset(qobject_cast<QQuickItem *>(component.create(m_view->engine()->rootContext())));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        // Without a parent item the root would not belong to the window, and events sent to the
        // window would not reach the bucket or the Inbox entry.
        m_root->setParentItem(m_view->contentItem());
        m_view->resize(300, 200);
        const QDate tomorrow = QDate::currentDate().addDays(1);
        m_bucketEnd = QDateTime(tomorrow, QTime(23, 59));
        // The bucket reads its times as names found on the root, so setting them there gives it
        // tomorrow from 00:00 to 23:59.
        m_root->setProperty("start", QDateTime(tomorrow, QTime(0, 0)));
        m_root->setProperty("end", m_bucketEnd);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup()
    {
        // The items go first, then the window with its engine, and the controller last, so that no
        // QML item is left with an engine or a controller that is already gone.
        m_root.reset();
        m_view.reset();
        m_scene.reset();
    }

    // The rows of another program and ours drop exactly the same bytes; the only difference is
    // whether a LocalDragOrigin scope is open. The payload alone must therefore never be enough to
    // move a task.
    void taskUIDsOnlyFromOurDrags_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QVariantMap>("formats");
        QTest::addColumn<bool>("ours");
        const QVariantMap single { { "quillcrest/aiitems_id", "T" }, { "quillcrest/drag/source/aiprojects_uid", "P1" } };
        // The list format gives the number of tasks and then one numbered entry for each, here
        // two: T and R.
        const QVariantMap list { { "xa-uidcount", "2" }, { "xa-uid-0", "T" }, { "xa-uid-1", "R" },
                                 { "xa-action", "MOVE TASKS" } };
        QTest::newRow("bucket, one task, other program") << QByteArray("bucket") << single << false;
        QTest::newRow("bucket, one task, ours") << QByteArray("bucket") << single << true;
        QTest::newRow("bucket, task list, other program") << QByteArray("bucket") << list << false;
        QTest::newRow("bucket, task list, ours") << QByteArray("bucket") << list << true;
        QTest::newRow("Inbox, one task, other program") << QByteArray("inbox") << single << false;
        QTest::newRow("Inbox, task list, other program") << QByteArray("inbox") << list << false;
        QTest::newRow("Inbox, task list, ours") << QByteArray("inbox") << list << true;
    }

    void taskUIDsOnlyFromOurDrags()
    {
        QFETCH(QByteArray, target);
        QFETCH(QVariantMap, formats);
        QFETCH(bool, ours);
        // Declared outside the condition so that it stays open during the drop. It names both
        // tasks; for a payload of one task R must stay untouched even so.
        std::unique_ptr<LocalDragOrigin::Scope> scope;
        if (ours)
            scope = std::make_unique<LocalDragOrigin::Scope>(QStringList { QStringLiteral("T"), QStringLiteral("R") });
        std::unique_ptr<QMimeData> mime(payload(formats));
        drop(mime.get(), target.constData());
        // Closed right after the drop. The Inbox moves its tasks later and still has to succeed,
        // so the origin counts at the time of the drop and not at the time of the write.
        scope.reset();
        const bool list = formats.contains(QStringLiteral("xa-uidcount"));
        const bool bucket = target == "bucket";
        // A bucket changes the date of a task and the Inbox its project, so each target is judged
        // by the column it writes.
        const char *column = bucket ? "review_dt" : "aiprojects_uid";
        const QString unchanged = bucket ? QString() : QStringLiteral("P1");
        QString expected = unchanged;
        // A bucket sets nine o'clock on its day, not its end at 23:59, and the time is stored in
        // UTC: two hours ahead of UTC, 09:00 is found as 07:00:00.
        if (ours) {
            expected = bucket ? QDateTime(m_bucketEnd.date(), QTime(9, 0)).toUTC().toString(
                           QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              : QStringLiteral("GLOBAL INBOX");
        }
        // The Inbox moves its tasks a moment later: a write is waited for, a drop that stores
        // nothing is given that moment.
        if (ours)
            QTRY_COMPARE(storedTaskField(QStringLiteral("T"), column).left(19), expected);
        else
            QTest::qWait(target == "inbox" ? 100 : 20);
        // The date format is 19 characters long, so the cut drops whatever the column holds after
        // the seconds; the project uids are shorter and stay whole.
        QCOMPARE(storedTaskField(QStringLiteral("T"), column).left(19), expected);
        if (ours && list)
            QTRY_COMPARE(storedTaskField(QStringLiteral("R"), column).left(19), expected);
        // R follows T only when the payload was the list; a drag of T alone must not touch it.
        QCOMPARE(storedTaskField(QStringLiteral("R"), column).left(19), list ? expected : unchanged);
    }

    // Dropped on a bucket, it dates its task: the bucket hands the controller the drag source.
    void sceneRowDragDatesItsTask()
    {
        QVariant action;
        // The position is inside the bucket. Functions of a QML scene take and return QVariant
        // here, hence the argument types; the result is the action that Drag.drop() reports.
        QVERIFY(QMetaObject::invokeMethod(m_root.get(), "dropSceneRowAt", Q_RETURN_ARG(QVariant, action),
                                          Q_ARG(QVariant, 20), Q_ARG(QVariant, 20)));
        // A refused drop would report no action. No LocalDragOrigin scope is open, so it is the
        // dragged row itself that makes the task uid acceptable.
        QCOMPARE(action.toInt(), int(Qt::MoveAction));
        QCOMPARE(storedTaskField(QStringLiteral("T"), "review_dt").left(19),
                 QDateTime(m_bucketEnd.date(), QTime(9, 0)).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // The row names T only, so R must still have no date.
        QCOMPARE(storedTaskField(QStringLiteral("R"), "review_dt"), QString());
    }

    // A drag source proves the drag ours only for the task it names.
    void dragSourceVouchesOnlyForItsTask_data()
    {
        QTest::addColumn<QString>("sourceNames");
        QTest::addColumn<bool>("dated");
        QTest::newRow("source names the task") << QStringLiteral("T") << true;
        QTest::newRow("source names another task") << QStringLiteral("R") << false;
        QTest::newRow("source names none") << QString() << false;
    }

    void dragSourceVouchesOnlyForItsTask()
    {
        QFETCH(QString, sourceNames);
        QFETCH(bool, dated);
        // A plain object with a dynamic property is enough to stand for a dragged row, as the uid
        // is looked up by its name.
        QObject source;
        source.setProperty("myUID", sourceNames);
        // Calls the controller's slot directly, past the bucket, with T as the dragged task. Only
        // the source varies: if it names R or nothing, T stays without a date.
        m_scene->map->dropItemOnSidebar(m_root->property("start").toDateTime(), m_bucketEnd, -1, -1,
                                        QStringLiteral("T"), QStringLiteral("P1"), true, &source);
        QCOMPARE(storedTaskField(QStringLiteral("T"), "review_dt").isEmpty(), !dated);
    }

    void linksKeepOnlyWebMailAndFileURLs_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("bucket") << QByteArray("bucket");
        QTest::newRow("Inbox") << QByteArray("inbox");
    }

    void linksKeepOnlyWebMailAndFileURLs()
    {
        QFETCH(QByteArray, target);
        QList<Dropped> dropped;
        QList<QUrl> urls;
        // The URLs are copied out while the signal is handled, because the event's data is not
        // available afterwards.
        connect(m_scene->map.get(), &AIActionMapWidget::newItemDropped, this,
                [&](QDropEvent *event, bool, const QString &project, const QDateTime &review) {
                    urls = event->mimeData()->urls();
                    dropped << Dropped { project, review, event->mimeData()->formats() };
                });
        std::unique_ptr<QMimeData> refused(
            payload({ { "text/uri-list", "javascript:alert(1)\r\nsmb://host/share\r\n" } }));
        // The drop itself is accepted although neither link may be used; the filter shows in the
        // missing signal, not in the answer to the drag.
        QVERIFY(drop(refused.get(), target.constData()));
        // A signal that must not come cannot be waited for, so it is given a short time to appear.
        QTest::qWait(30);
        QCOMPARE(dropped.count(), 0);
        std::unique_ptr<QMimeData> mixed(
            payload({ { "text/uri-list", "javascript:alert(1)\r\nhttps://example.org/a\r\nmailto:a@example.org\r\n" } }));
        QVERIFY(drop(mixed.get(), target.constData()));
        QTRY_COMPARE(dropped.count(), 1);
        // Of the three lines the script link is left out and the other two keep their order.
        QCOMPARE(urls, (QList<QUrl> { QUrl(QStringLiteral("https://example.org/a")),
                                     QUrl(QStringLiteral("mailto:a@example.org")) }));
        // The new item goes to the Inbox for both targets, even though the list on screen is that
        // of P1.
        QCOMPARE(dropped.at(0).project, QStringLiteral("GLOBAL INBOX"));
        // A bucket dates the new task on its own day.
        if (target == "bucket")
            QCOMPARE(dropped.at(0).review.date(), m_bucketEnd.date());
    }

    // Text dragged from an editor onto the Inbox entry is taken and handed on as text for the Inbox;
    // on a bucket too. A drop the entry refuses answers no action.
    void plainTextReachesTheInbox()
    {
        QList<Dropped> dropped;
        QString text;
        // Takes the text out of the event as well, to show that it arrives unchanged and not only
        // that something was dropped.
        connect(m_scene->map.get(), &AIActionMapWidget::newItemDropped, this,
                [&](QDropEvent *event, bool, const QString &project, const QDateTime &review) {
                    text = event->mimeData()->text();
                    dropped << Dropped { project, review, event->mimeData()->formats() };
                });
        std::unique_ptr<QMimeData> plain(payload({ { "text/plain", "Buy stamps" } }));
        QVERIFY(drop(plain.get(), "inbox"));
        QTRY_COMPARE(dropped.count(), 1);
        QCOMPARE(dropped.at(0).project, QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(text, QStringLiteral("Buy stamps"));
        // A task uid from outside with no other format leaves nothing that could be taken, so here
        // even the drop is refused, unlike the list of unusable links.
        std::unique_ptr<QMimeData> foreignTask(payload({ { "quillcrest/aiitems_id", "T" } }));
        QVERIFY(!drop(foreignTask.get(), "inbox"));
    }

    void calendarEntryAndPromisedFilesReachTheController()
    {
        QList<Dropped> dropped;
        connect(m_scene->map.get(), &AIActionMapWidget::newItemDropped, this,
                [&dropped](QDropEvent *event, bool, const QString &project, const QDateTime &review) {
                    dropped << Dropped { project, review, event->mimeData()->formats() };
                });
        // Offers no link and no plain text: the entry's own format together with a title has to be
        // enough for the bucket to take it.
        std::unique_ptr<QMimeData> entry(payload({ { "quillcrest/aicalendar_entry_notes", "E1" },
                                                   { "application/x-brindlewax-url-name-list", "Dentist" } }));
        QVERIFY(drop(entry.get(), "bucket"));
        QTRY_COMPARE(dropped.count(), 1);
        // The entry's format must still be in the event that is handed on, so that the receiver
        // can tell a calendar entry from other drops.
        QVERIFY(dropped.at(0).formats.contains(QLatin1String("quillcrest/aicalendar_entry_notes")));
        std::unique_ptr<QMimeData> files(payload({ { "application/x-brindlewax-promised-file-urls", "u" },
                                                   { "application/x-brindlewax-promised-file-url-count", "1" } }));
        QVERIFY(drop(files.get(), "bucket"));
        // The list still holds the calendar entry from before, so the files are the second item,
        // at index 1.
        QTRY_COMPARE(dropped.count(), 2);
        QCOMPARE(dropped.at(1).project, QStringLiteral("GLOBAL INBOX"));

        // On the Inbox entry the entry becomes an Inbox task at once.
        QVERIFY(drop(entry.get(), "inbox"));
        // Read without waiting, as the task must exist when the drop returns. Exactly one is
        // expected, although the same entry was dropped on the bucket before: that drop was only
        // handed on.
        QCOMPARE(inboxTasksNamed(QStringLiteral("Dentist")), 1);
    }
};

PLUMDECK_TEST_MAIN(TestMapSideBarDrops)
#include "tst_mapsidebardrops.moc"
