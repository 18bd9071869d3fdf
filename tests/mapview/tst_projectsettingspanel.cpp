#include "contextmodel.h"
#include "dashboardtiles.h"
#include "mapscene.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QSettings>

using namespace Fixture;

// The artwork bundle is named here so that the linker keeps it.
static void registerArtwork()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper has to stay a function at
    // file scope.
    Q_INIT_RESOURCE(plumdeckart);
}

// The program's project settings panel under the real map controller on a temp database: the
// controller fills it, and its controls write through the controller and come back filled.
class TestProjectSettingsPanel : public QObject
{
    Q_OBJECT

    // The program's QML throughout, but for the pills, which the fixtures stand in for.
    struct PillFixtureURLs : QQmlAbstractUrlInterceptor
    {
        QUrl intercept(const QUrl &url, DataType) override
        {
            // Scheme and path must both match; every other URL goes back unchanged and loads as
            // usual, the panel's own qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml among them.
            if (url.scheme() != QLatin1String("qrc") || url.path() != QLatin1String("/QMLUI/Map/ItemContextPill.qml"))
                return url;
            return QUrl(QStringLiteral("qrc:/mapfixtures/ItemContextPill.qml"));
        }
    };

    struct PanelScene
    {
        // Members are built in this order and destroyed in reverse, so the collector exists before
        // the scene does and outlives it.
        WarningCollector warnings;
        MapScene scene;
        // The engine keeps only a pointer to this interceptor, and it is destroyed before the
        // scene, so the destructor has to put the scene's own back.
        PillFixtureURLs urls;
        QQuickItem *panel = nullptr;

        PanelScene()
        {
            scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Map);
            // The recording stand-in makes room for the real panel.
            scene.item(QStringLiteral("mapExtPSInspectorDetails"))->setObjectName(QString());
            // Set before the component is built: its constructor already starts loading the QML
            // and resolving the types in it, so a later call would miss the pills.
            scene.engine.setUrlInterceptor(&urls);
            QQmlComponent component(&scene.engine,
                                    QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml")));
            // In the scene's context, where the controller is QtHandler, and placed before it binds.
            auto *host = qobject_cast<QQuickItem *>(scene.item(QStringLiteral("mapLayoutItem")));
            // Until completeCreate() the bindings are not yet evaluated, so the name, parents and
            // size set in between are in place when they first run. The cast gives null for a
            // failed load and for a root that is no item.
            panel = qobject_cast<QQuickItem *>(component.beginCreate(qmlContext(host)));
            // QVERIFY would merely return from the constructor and let the test go on with a null
            // panel; qFatal ends the run.
            if (!panel)
                qFatal("the panel did not load: %s", qPrintable(component.errorString()));
            panel->setObjectName(QStringLiteral("mapExtPSInspectorDetails"));
            // The QObject parent and the visual parent are separate: the first puts the panel in
            // the object tree, the second in the drawn scene.
            panel->setParent(host);
            panel->setParentItem(host);
            panel->setSize(QSizeF(380, 700));
            component.completeCreate();
            // show() ran before this panel existed, so the values have to be loaded once more to
            // reach it.
            scene.map->reloadValuesForProjectSettingsInspector();
        }

        // The panel goes before the controller it calls.
        ~PanelScene()
        {
            // The destructor body runs before the members go, so the controller in scene is still
            // alive here. Deleting the panel also takes it out of its parent's children, so the
            // host does not delete it again.
            delete panel;
            scene.engine.setUrlInterceptor(&scene.urls);
        }

        // Never returns null: a missing name ends the run, so callers use the result unchecked.
        QObject *child(const char *name) const
        {
            QObject *found = XAQMLHelper::findDescendant(panel, QLatin1String(name));
            if (!found)
                qFatal("no %s in the panel", name);
            return found;
        }
        // A property the panel lacks gives an invalid QVariant, which reads as 0, false or an
        // empty string. An expected zero therefore means more beside a check of the same name for
        // another value.
        QVariant value(const char *name) const { return panel->property(name); }
        // Counts the row's child items whose "removed" is not true: three children with one
        // removed give 2. A child without that property counts as shown.
        int pills(const char *row) const
        {
            int shown = 0;
            for (QQuickItem *pill : qobject_cast<QQuickItem *>(child(row))->childItems())
                shown += pill->property("removed").toBool() ? 0 : 1;
            return shown;
        }
    };

    // Gives -1 when no row has the uid, so a test that relies on a row being there checks for >= 0
    // first.
    static int contextRow(ContextModel *model, const QString &uid)
    {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(ContextModel::UIDRole).toString() == uid)
                return row;
        return -1;
    }

private slots:
    void initTestCase()
    {
        registerArtwork();
        XAStartup::registerThemeSingleton();
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("projectsettingspanel")).isEmpty());
    }

    void init()
    {
        // The settings and the database outlast a test function, so each one starts from emptied
        // tables and the same three rows.
        for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiprojectcontext" })
            QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
        // Run status and category get different values, so a panel that mixed them up would fail
        // filledFromTheDatabase().
        project(QStringLiteral("P1"), QStringLiteral("Garden"), QString(), 0,
                { { "runstatus", 1 }, { "category", 2 }, { "defaults_behaviour", 0 } });
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        context(QStringLiteral("C2"), QStringLiteral("Ben"));
        QSettings().remove(QStringLiteral("projectDashboardTileCount"));
    }

    void filledFromTheDatabase()
    {
        PanelScene s;
        QCOMPARE(s.value("projectUID").toString(), QStringLiteral("P1"));
        QCOMPARE(s.value("itemIsLoading").toBool(), false);
        QCOMPARE(s.child("extInspectorProjectStatusPicker")->property("segmentSelected").toInt(), 1);
        QCOMPARE(s.child("extInspectorTypePicker")->property("segmentSelected").toInt(), 2);
        // For an item, "visible" is the effective value: it is true only if its ancestors are
        // visible as well. With defaults_behaviour 0 the priority block is hidden.
        QCOMPARE(s.child("extInspectorDefaultsPriority")->property("visible").toBool(), false);
        QCOMPARE(s.warnings.take(), QStringList());
    }

    // Open the owner list, tick Anna: the pill, the count and the label follow, the list stays
    // open on its own model, read again.
    void assigningAParticipant()
    {
        PanelScene s;
        QObject *section = s.child("extInspectorRACI");
        // The argument is passed as a QVariant because an untyped QML function takes its
        // parameters as such; an int argument would not match it.
        QMetaObject::invokeMethod(section, "pressRole", Q_ARG(QVariant, 0));
        QObject *selector = s.child("extProjectInspectorRACIInPlacePickerSelector");
        auto *model = selector->property("contextModel").value<ContextModel *>();
        QVERIFY(model);
        QCOMPARE(model->contextType(), QStringLiteral("O"));
        QVERIFY(!model->isReadOnly());
        QVERIFY(contextRow(model, QStringLiteral("C1")) >= 0);
        model->switchSelectionOnItem(contextRow(model, QStringLiteral("C1")));
        // The tick alone has stored the row; the panel is checked only after the controller is
        // told of the change in the next call.
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) from aiprojectcontext where projectuid='P1'")).toInt(), 1);
        s.scene.map->contextAssignmentForCurrentProjectChanged(QStringLiteral("O"));
        QCOMPARE(s.value("raci_O_PillCount").toInt(), 1);
        // Counts the pill items themselves, so the number in raci_O_PillCount and what the row
        // holds are checked apart from each other.
        QCOMPARE(s.pills("extProjectInspectorRACI_O_PillRect"), 1);
        QCOMPARE(section->property("raciLines").toInt(), 1);
        QCOMPARE(section->property("inPlacePickerVisible").toBool(), true);
        // The open list keeps its model, read again: the tick stays and no model piles up.
        QCOMPARE(selector->property("contextModel").value<ContextModel *>(), model);
        // The row is looked up again, as a model that was read again need not keep its order.
        QVERIFY(model->index(contextRow(model, QStringLiteral("C1")), 0).data(ContextModel::IsSelectedRole).toBool());
        // Objects given to deleteLater() stay children until this event is handled; without
        // handling it here, a discarded model would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(selector->findChildren<ContextModel *>().size(), 1);
        // Another role gets a model of its own; the one before goes.
        QMetaObject::invokeMethod(section, "pressRole", Q_ARG(QVariant, 1));
        auto *board = selector->property("contextModel").value<ContextModel *>();
        // The old model is compared by address only and must not be used after this, since it is
        // gone once the deferred deletes have run.
        QVERIFY(board && board != model);
        QCOMPARE(board->contextType(), QStringLiteral("B"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(selector->findChildren<ContextModel *>().size(), 1);
        // A pill's click takes the assignment off again.
        s.scene.map->removeContextForTypeFromProject(QStringLiteral("C1"), QStringLiteral("O"), QStringLiteral("P1"));
        QCOMPARE(s.value("raci_O_PillCount").toInt(), 0);
        QCOMPARE(section->property("raciLines").toInt(), 0);
        QCOMPARE(s.warnings.take(), QStringList());
    }

    // A project shared for reading: the open list shows its participants and ticks none.
    void aSharedProjectsListChangesNothing()
    {
        QVERIFY(runSQL(QStringLiteral("update aiprojects set informonprogress='member', publish_flag='0' where uid='P1'")));
        PanelScene s;
        QMetaObject::invokeMethod(s.child("extInspectorRACI"), "pressRole", Q_ARG(QVariant, 3));
        auto *model = s.child("extProjectInspectorRACIInPlacePickerSelector")->property("contextModel").value<ContextModel *>();
        QVERIFY(model);
        QVERIFY(model->isReadOnly());
        // Two ways in are tried, a click on Ben's row and an assignment of Anna by uid. The count
        // below has no filter, so a row stored under another project would fail it too.
        model->switchSelectionOnItem(contextRow(model, QStringLiteral("C2")));
        QVERIFY(!model->assignContextToSelectedTask(QStringLiteral("C1")));
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) from aiprojectcontext")).toInt(), 0);
        QCOMPARE(s.warnings.take(), QStringList());
    }

    void segmentsWriteAndComeBack()
    {
        PanelScene s;
        // Invoking a signal emits it, as the picker does on a click; its parameter is an int, so
        // the argument is passed as one.
        QMetaObject::invokeMethod(s.child("extInspectorDefaultsPicker"), "triggered", Q_ARG(int, 2));
        QCOMPARE(TestDatabase::value(QStringLiteral("select defaults_behaviour from aiprojects where uid='P1'")).toInt(), 2);
        QCOMPARE(s.value("projectDefaultsBehaviour").toInt(), 2);
        // Behaviour 2 brings out the priority block that 0 keeps hidden, so the next picker is
        // tried in the state where a user can reach it.
        QCOMPARE(s.child("extInspectorDefaultsPriority")->property("visible").toBool(), true);
        QMetaObject::invokeMethod(s.child("extInspectorDefaultsPriorityPicker"), "triggered", Q_ARG(int, 3));
        QCOMPARE(TestDatabase::value(QStringLiteral("select task_priority from aiprojects where uid='P1'")).toInt(), 3);
        QCOMPARE(s.child("extInspectorDefaultsPriorityPicker")->property("segmentSelected").toInt(), 3);
        QMetaObject::invokeMethod(s.child("extInspectorDashboardPicker"), "triggered", Q_ARG(int, 1));
        // value(0) gives an empty string for an empty list, where at(0) would assert.
        QCOMPARE(DashboardTiles::read(false).value(0), QStringLiteral("P1"));
        QMetaObject::invokeMethod(s.child("extInspectorTrafficLightPicker"), "triggered", Q_ARG(int, 2));
        // The traffic light writes status, a column apart from the runstatus that init() sets to
        // 1.
        QCOMPARE(TestDatabase::value(QStringLiteral("select status from aiprojects where uid='P1'")).toInt(), 2);
        QCOMPARE(s.warnings.take(), QStringList());
    }

    // The stored times come back as local display text under the timeline, review date first.
    void timelineShowsTheStoredDates()
    {
        const QString review = stored(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
        const QString end = stored(QDateTime(QDate(2026, 5, 3), QTime(9, 0)));
        QVERIFY(runSQL(QStringLiteral("update aiprojects set review_dt=?, end_dt=? where uid='P1'"), { review, end }));
        PanelScene s;
        QCOMPARE(s.child("extInspectorTimeline")->property("timelineEntries").toInt(), 2);
        QObject *reviewLine = s.child("extInspectorTimelineNextReviewPreviewLabel");
        // The expected text goes through the same helper as the stored value, so the test holds in
        // whatever locale and time zone it runs.
        QCOMPARE(reviewLine->property("text").toString(), "Review: " + XAHelper::sqlDateToLocaleString(review));
        QCOMPARE(reviewLine->property("visible").toBool(), true);
        QCOMPARE(s.child("extInspectorTimelineEndPreviewLabel")->property("text").toString(),
                 "End: " + XAHelper::sqlDateToLocaleString(end));
        QCOMPARE(s.child("extInspectorTimelineStartPreviewLabel")->property("visible").toBool(), false);
        // Months count from 0 in the panel: 3 May gives month 4 and day 3.
        QCOMPARE(s.value("projectEndMonth").toInt(), 4);
        QCOMPARE(s.value("projectEndDay").toInt(), 3);
        QCOMPARE(s.warnings.take(), QStringList());
    }

    void aPickedStartDateIsShown()
    {
        PanelScene s;
        QObject *calendar = s.child("extInspectorTimelineInPlacePickerCalendar");
        // With months from 0, 2026, 11, 31 is 31 December. Counted from 1 it would be 31 November,
        // which does not exist.
        QMetaObject::invokeMethod(calendar, "calendarPickerSetDate", Q_ARG(QString, QStringLiteral("start_dt")),
                                  Q_ARG(int, 2026), Q_ARG(int, 11), Q_ARG(int, 31));
        QCOMPARE(s.value("projectStartYear").toInt(), 2026);
        QCOMPARE(s.value("projectStartMonth").toInt(), 11);
        QCOMPARE(s.value("projectStartDay").toInt(), 31);
        QCOMPARE(s.child("extInspectorTimeline")->property("timelineEntries").toInt(), 1);
        QMetaObject::invokeMethod(calendar, "calendarPickerClearDate", Q_ARG(QString, QStringLiteral("start_dt")));
        QCOMPARE(s.value("projectStartDTS").toString(), QString());
        QCOMPARE(s.child("extInspectorTimeline")->property("timelineEntries").toInt(), 0);
        QCOMPARE(s.warnings.take(), QStringList());
    }

};

PLUMDECK_TEST_MAIN(TestProjectSettingsPanel)
#include "tst_projectsettingspanel.moc"
