/*
 * Drives the map widget's project and context settings panels inside a MapScene, over a SQLite
 * database that is opened once and refilled before each test. A typical case stores its rows,
 * shows a list, then fills the panel or calls a setter on the widget. The outcome is read from the
 * properties of the QML items, from the calls these items recorded and from the database. Rows are
 * written before the list is shown, so that the widget loads them. The note tests go further and
 * change the shown list, or answer a question, between an edit and its saving.
 */
#include "mapscene.h"
#include "testenvironment.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>

using namespace Fixture;

using MapCall = std::function<void(AIActionMapWidget &)>;
// Lets a data table carry a whole setter call as a column: addColumn and QFETCH pass values
// through QVariant, which needs the type known to Qt's meta type system.
Q_DECLARE_METATYPE(MapCall)

// The project and context settings inspectors: opening, filling from the model and the setters.
class TestMapSettingsInspectors : public QObject
{
    Q_OBJECT

    // A project and a context of the same uid X; the list of the context.
    static Fixture::ModelParams projectAndContextX()
    {
        // The uid is shared on purpose: with X in both tables, a uid alone cannot tell which of
        // the two a note belongs to, so code that forgets the kind writes to the wrong table.
        project(QStringLiteral("X"), QStringLiteral("Shed"));
        Fixture::context(QStringLiteral("X"), QStringLiteral("Bob"));
        Fixture::ModelParams contexts;
        contexts.key = QStringLiteral("X");
        contexts.loadflag = ActionModel::LoadByContextUID;
        return contexts;
    }
    static QString noteOfX(const char *table)
    {
        // The coalesce makes a note stored as null and one stored as empty text read the same, so
        // callers compare both with an empty QString. The table name is joined into the statement
        // because SQL cannot bind a name; callers pass literals only.
        return TestDatabase::value(QStringLiteral("select coalesce(comment, '') from ") + QLatin1String(table)
                                   + QStringLiteral(" where uid='X'"))
            .toString();
    }

    // The list of project P1, or of context C1.
    static Fixture::ModelParams listOfP1OrC1(bool isContext)
    {
        // Starts from the parameters of a project list and replaces just the key and the load flag
        // for a context, so both kinds share the remaining settings.
        Fixture::ModelParams view = projectList(QStringLiteral("P1"));
        if (isContext) {
            view.key = QStringLiteral("C1");
            view.loadflag = ActionModel::LoadByContextUID;
        }
        return view;
    }

    // The settings panel of project P1 or context C1 with the note stored, its values read as the
    // panel's opening reads them; nullptr when the note could not be stored.
    QObject *settingsWithNote(MapScene &scene, bool isContext, const QString &note)
    {
        // The note is stored before the list is shown, so that the model loads it. It is bound as
        // a value because the notes used here contain quotes and markup and run to millions of
        // characters.
        if (!runSQL(isContext ? QStringLiteral("update aicontexts set comment=? where uid='C1'")
                              : QStringLiteral("update aiprojects set comment=? where uid='P1'"),
                    { note }))
            return nullptr;
        // Shows the list that holds the project or context first; the reload below then fills the
        // panel for what is shown.
        scene.show(listOfP1OrC1(isContext), AIActionMapWidget::XA_MapStyle_Map);
        if (isContext)
            scene.map->reloadValuesForContextSettingsInspector();
        else
            scene.map->reloadValuesForProjectSettingsInspector();
        // The scene belongs to the caller, so the panel found in it is still there after the
        // return.
        return scene.item(isContext ? QStringLiteral("mapExtCSInspectorDetails") : QStringLiteral("mapExtPSInspectorDetails"));
    }

private slots:
    // Opened once for the whole class: the tests share this database, and init() takes care that
    // they do not see each other's rows. An empty result means that it could not be opened.
    void initTestCase() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapsettingsinspectors")).isEmpty()); }

    // Runs before each row of each test, not just once per function, so a row may change names,
    // notes or settings freely.
    void init()
    {
        for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext" })
            QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
        // Only P1 gets a start date. The names Garden and Anna are the stored values that later
        // tests expect to find unchanged after a refused write.
        project(QStringLiteral("P1"), QStringLiteral("Garden"), QString(), 0,
                { { "start_dt", stored(QDateTime(QDate(2026, 3, 5), QTime(9, 0))) } });
        // Has no start date, which gives the date test its empty case, and serves as the second
        // project where a test needs another list.
        project(QStringLiteral("P2"), QStringLiteral("Roof"));
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
    }

    // The expected calls are listed in the order in which they must arrive: the project's overlay
    // first, then the dashboard's.
    void openingFollowsTheTopBar_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("dashboard");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("project") << true << false << QStringList { "showProjectSettingsOverlay()" };
        QTest::newRow("project and dashboard")
            << true << true << QStringList { "showProjectSettingsOverlay()", "showDashboardSettingsOverlay()" };
        QTest::newRow("nothing enabled") << false << false << QStringList();
    }

    void openingFollowsTheTopBar()
    {
        QFETCH(bool, project);
        QFETCH(bool, dashboard);
        QFETCH(QStringList, expected);
        MapScene scene;
        QObject *topBar = scene.item(QStringLiteral("mapExtTopBar"));
        // The two marks are set on the top bar by hand, without showing a list, so each row
        // decides alone what may be opened.
        topBar->setProperty("projectActionEnabled", project);
        topBar->setProperty("dashboardActionEnabled", dashboard);
        QObject *root = scene.item(QStringLiteral("mapLayoutItem"));
        // Drops what was recorded while the scene was set up; only calls made by the toggle count.
        MapScene::clearCalls(root);
        scene.map->toggleLibraryInspector();
        // Keeps just the overlay calls, in their order, so that other calls the toggle may make on
        // the root do not disturb the comparison.
        QStringList shown;
        for (const QString &call : MapScene::calls(root))
            if (call.contains(QLatin1String("SettingsOverlay")))
                shown << call;
        QCOMPARE(shown, expected);
        // The inspector counts as visible only if at least one overlay was opened: with nothing
        // enabled, the toggle must leave it closed.
        QCOMPARE(scene.map->isLibraryInspectorVisible(), !expected.isEmpty());
        // A second toggle closes it again. In the row with nothing enabled it must not open
        // anything either, so the same check holds for all three rows.
        scene.map->toggleLibraryInspector();
        QVERIFY(!scene.map->isLibraryInspectorVisible());
    }

    // The date travels as three numbers, with March as 2. A missing date is 0, 0, 0: month 0 alone
    // would mean January, so the year and the day have to be looked at too.
    void projectInspectorIsFilledWhileLoading_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QList<int>>("startDate");
        QTest::newRow("start on 5 March: month counts from 0") << "P1" << QList<int> { 2026, 2, 5 };
        QTest::newRow("no start date") << "P2" << QList<int> { 0, 0, 0 };
    }

    void projectInspectorIsFilledWhileLoading()
    {
        QFETCH(QString, uid);
        QFETCH(QList<int>, startDate);
        MapScene scene;
        // The uid comes from the row, so the panel is filled once for a project with a start date
        // and once for one without.
        scene.show(projectList(uid), AIActionMapWidget::XA_MapStyle_Map);
        scene.map->reloadValuesForProjectSettingsInspector();
        QObject *inspector = scene.item(QStringLiteral("mapExtPSInspectorDetails"));
        QCOMPARE(inspector->property("projectUID").toString(), uid);
        QCOMPARE((QList<int> { inspector->property("projectStartYear").toInt(),
                               inspector->property("projectStartMonth").toInt(),
                               inspector->property("projectStartDay").toInt() }),
                 startDate);
        QCOMPARE(inspector->property("raci_O_PillCount").toInt(), 0);
        QCOMPARE(inspector->property("defaults_raci_I_PillCount").toInt(), 0);
        // The controls must not write back while they are filled.
        QCOMPARE(MapScene::calls(inspector), QStringList { "initUIFromValues(true)" });
        // The loading mark must be gone at the end, or the controls would stay in the state in
        // which they do not write back.
        QCOMPARE(inspector->property("itemIsLoading").toBool(), false);
    }

    // A project made on the map keeps a mark above the colour marker's four bits: the panel
    // shows the marker the library shows.
    void colourMarkerIsTheLowFourBits_data()
    {
        // The marker is the value modulo 16. 2640 is 165 times 16, which leaves 0, and 2643 leaves
        // 3; a plain 5 has nothing above the four bits and stays 5.
        QTest::addColumn<QString>("viewsettings");
        QTest::addColumn<int>("marker");
        QTest::newRow("plain marker") << "5" << 5;
        QTest::newRow("new project, no marker") << "2640" << 0;
        QTest::newRow("marker below the mark") << "2643" << 3;
    }

    void colourMarkerIsTheLowFourBits()
    {
        QFETCH(QString, viewsettings);
        QFETCH(int, marker);
        // Stored before the scene shows P1, so the panel gets the number through the model like
        // that of an existing project.
        QVERIFY(runSQL(QStringLiteral("update aiprojects set viewsettings=? where uid='P1'"), { viewsettings }));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Map);
        scene.map->reloadValuesForProjectSettingsInspector();
        QCOMPARE(scene.item(QStringLiteral("mapExtPSInspectorDetails"))->property("projectBackgroundColor").toInt(), marker);
    }

    // The last row keeps the list writable and passes an empty uid: the setters must then do
    // nothing, and not fall back to the project that is shown.
    void settersWriteOnlyWhenWritable_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("written");
        QTest::newRow("writable") << false << "P1" << true;
        QTest::newRow("read-only list") << true << "P1" << false;
        QTest::newRow("empty uid") << false << "" << false;
    }

    void settersWriteOnlyWhenWritable()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, uid);
        QFETCH(bool, written);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Map);
        // The list is made read-only after it is shown, so the setters have a loaded project in
        // front of them and only this mark stops them.
        scene.map->setReadOnly(readOnly);
        // The spy starts after the list is shown, so signals sent while loading are not counted.
        QSignalSpy invalidated(scene.map.get(), &AIActionMapWidget::projectInvalidated);
        scene.map->setNameForProject(uid, QStringLiteral("Orchard"));
        scene.map->setRunStatusForProject(uid, 2);
        // P1 is read in each row, also when the setters got an empty uid, because P1 is the shown
        // project that a wrong fallback would hit.
        QCOMPARE(TestDatabase::value(QStringLiteral("select name from aiprojects where uid='P1'")).toString(),
                 written ? QStringLiteral("Orchard") : QStringLiteral("Garden"));
        // Two setters ran, so a writable list gives one signal for each; a refused write must not
        // announce a change.
        QCOMPARE(invalidated.count(), written ? 2 : 0);
    }

    // A setting the database refuses is told, and the panel shows again what is stored instead
    // of the choice it did not keep.
    void refusedSettingShowsTheStoredValue_data()
    {
        // The stored column has to agree with the values that the test writes to the database, and
        // chosen has to differ from it; otherwise a panel that kept the user's choice would pass
        // as well.
        QTest::addColumn<bool>("isContext");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<MapCall>("write");
        // The lambdas capture the uids by value: they are kept in the table and run after this
        // function has returned, when references to its locals would be dead.
        const QString p = QStringLiteral("P1");
        const QString c = QStringLiteral("C1");
        QTest::newRow("project name") << false << QByteArray("projectTitle") << QVariant("Garden") << QVariant("Orchard")
                                      << MapCall([p](AIActionMapWidget &m) { m.setNameForProject(p, QStringLiteral("Orchard")); });
        QTest::newRow("project flag") << false << QByteArray("projectIsFlagged") << QVariant(1) << QVariant(0)
                                      << MapCall([p](AIActionMapWidget &m) { m.setFlaggedForProject(p, false); });
        QTest::newRow("run status") << false << QByteArray("projectRunStatus") << QVariant(1) << QVariant(3)
                                    << MapCall([p](AIActionMapWidget &m) { m.setRunStatusForProject(p, 3); });
        QTest::newRow("project traffic light") << false << QByteArray("projectStatus") << QVariant(2) << QVariant(0)
                                               << MapCall([p](AIActionMapWidget &m) { m.setStatusForProject(p, 0); });
        // Both numbers are below 16, so the panel shows them as they are stored, without bits
        // above the marker.
        QTest::newRow("project colour marker")
            << false << QByteArray("projectBackgroundColor") << QVariant(3) << QVariant(5)
            << MapCall([p](AIActionMapWidget &m) { m.setViewSettingsForProject(p, 5); });
        QTest::newRow("project type") << false << QByteArray("projectCategory") << QVariant(1) << QVariant(2)
                                      << MapCall([p](AIActionMapWidget &m) { m.setCategoryForProject(p, 2); });
        QTest::newRow("context name") << true << QByteArray("contextTitle") << QVariant("Anna") << QVariant("Bea")
                                      << MapCall([c](AIActionMapWidget &m) { m.setNameForContext(c, QStringLiteral("Bea")); });
        QTest::newRow("context flag") << true << QByteArray("contextIsFlagged") << QVariant(1) << QVariant(0)
                                      << MapCall([c](AIActionMapWidget &m) { m.setFlaggedForContext(c, false); });
        // The type is written to the database as the text '2' but read from the panel as the
        // number 2.
        QTest::newRow("context type") << true << QByteArray("contextType") << QVariant(2) << QVariant(1)
                                      << MapCall([c](AIActionMapWidget &m) { m.setTypeForContext(c, 1); });
        QTest::newRow("context colour marker")
            << true << QByteArray("contextBackgroundColor") << QVariant(3) << QVariant(5)
            << MapCall([c](AIActionMapWidget &m) { m.setViewSettingsForContext(c, 5); });
        QTest::newRow("context traffic light") << true << QByteArray("contextStatus") << QVariant(2) << QVariant(0)
                                               << MapCall([c](AIActionMapWidget &m) { m.setStatusForContext(c, 0); });
    }

    void refusedSettingShowsTheStoredValue()
    {
        QFETCH(bool, isContext);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, chosen);
        QFETCH(MapCall, write);
        // The settings differ from 0 so that a panel reset to zeros is not mistaken for one
        // refilled from the database. The name needs no entry here, as init() stores Garden.
        QVERIFY(runSQL(QStringLiteral("update aiprojects set flagged=1, runstatus=1, status=2, viewsettings=3, category=1 "
                                      "where uid='P1'")));
        QVERIFY(runSQL(QStringLiteral("update aicontexts set flagged=1, type='2', viewsettings=3, status=2 where uid='C1'")));
        MapScene scene;
        scene.show(listOfP1OrC1(isContext), AIActionMapWidget::XA_MapStyle_Map);
        if (isContext)
            scene.map->reloadValuesForContextSettingsInspector();
        else
            scene.map->reloadValuesForProjectSettingsInspector();
        QObject *inspector = scene.item(isContext ? QStringLiteral("mapExtCSInspectorDetails")
                                                  : QStringLiteral("mapExtPSInspectorDetails"));
        // Makes sure that the panel shows the stored value to begin with; the same comparison
        // after the write means something only then.
        QCOMPARE(inspector->property(property.constData()), stored);
        const QString table = isContext ? QStringLiteral("aicontexts") : QStringLiteral("aiprojects");
        // From here on SQLite aborts each update of a row in this table. The trigger comes after
        // the two updates above, which it would refuse as well, and after the panel is filled.
        QVERIFY(runSQL(QStringLiteral("create trigger refuseSetting before update on ") + table
                       + QStringLiteral(" begin select raise(abort, 'refused'); end")));
        // A failing QCOMPARE returns from the function at once, so the drop is tied to the scope.
        // A trigger left behind would refuse updates in the following rows and make the next
        // create fail on its name.
        const auto dropTrigger = qScopeGuard([] { runSQL(QStringLiteral("drop trigger refuseSetting")); });
        // What the panel's control shows once the user has chosen.
        inspector->setProperty(property.constData(), chosen);
        // Forgets the fill from before the write, so that the list compared below holds only what
        // the refused write caused.
        MapScene::clearCalls(inspector);
        write(*scene.map);
        // For the run status: 1 is stored, the control is put to 3, the update to 3 is aborted,
        // and the panel has to be back at 1.
        QCOMPARE(inspector->property(property.constData()), stored);
        // One refill and no more, done in the same way as the opening of the panel.
        QCOMPARE(MapScene::calls(inspector), QStringList { "initUIFromValues(true)" });
        QCOMPARE(inspector->property("itemIsLoading").toBool(), false);
        // The message may come a little later than the refill, hence the waiting comparison. The
        // count must be one: a refusal is told once, not once for each step that failed.
        QTRY_COMPARE(scene.root->property("dialogs").toStringList().filter(QStringLiteral("The change could not be saved.|")).size(),
                     1);
    }

    // The top bar over the list shows its name, kind and flag: a change in the panel shows there at
    // once, not only when the list is opened again.
    void topBarFollowsTheShownListsSettings_data()
    {
        // The property column names a property of the top bar, not of the panel. The bar has the
        // same one for the kind of a project and of a context, so the context row reads
        // projectCategory too.
        QTest::addColumn<bool>("isContext");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<MapCall>("write");
        const QString p = QStringLiteral("P1");
        const QString c = QStringLiteral("C1");
        QTest::newRow("project name") << false << QByteArray("projectTitle") << "Orchard"
                                      << MapCall([p](AIActionMapWidget &m) { m.setNameForProject(p, QStringLiteral("Orchard")); });
        QTest::newRow("project kind") << false << QByteArray("projectCategory") << "2"
                                      << MapCall([p](AIActionMapWidget &m) { m.setCategoryForProject(p, 2); });
        QTest::newRow("project flag") << false << QByteArray("projectFlagged") << "1"
                                      << MapCall([p](AIActionMapWidget &m) { m.setFlaggedForProject(p, true); });
        // Goes through setTypeForContext but is read where a project's category is shown.
        QTest::newRow("context kind") << true << QByteArray("projectCategory") << "2"
                                      << MapCall([c](AIActionMapWidget &m) { m.setTypeForContext(c, 2); });
    }

    void topBarFollowsTheShownListsSettings()
    {
        QFETCH(bool, isContext);
        QFETCH(QByteArray, property);
        QFETCH(QString, shown);
        QFETCH(MapCall, write);
        MapScene scene;
        scene.show(listOfP1OrC1(isContext), AIActionMapWidget::XA_MapStyle_Map);
        QObject *topBar = scene.item(QStringLiteral("mapExtTopBar"));
        QVERIFY(topBar);
        // The bar must show something else before the write; otherwise the last comparison could
        // succeed without the setter doing anything.
        QVERIFY(topBar->property(property.constData()).toString() != shown);
        write(*scene.map);
        // Compared without waiting, because the bar has to be up to date when the setter returns.
        QCOMPARE(topBar->property(property.constData()).toString(), shown);
    }

    // Both rows write Lyon. The subject column exists and holds the context's name, so it is the
    // setter's own list of columns that has to keep it out, not an SQL error.
    void contextTextFieldRefillsTheInspector_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("city");
        QTest::newRow("address column") << "adr_city" << "Lyon";
        QTest::newRow("column outside the list") << "subject" << "";
    }

    void contextTextFieldRefillsTheInspector()
    {
        QFETCH(QString, field);
        QFETCH(QString, city);
        MapScene scene;
        Fixture::ModelParams view;
        view.key = QStringLiteral("C1");
        view.loadflag = ActionModel::LoadByContextUID;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Map);
        QObject *inspector = scene.item(QStringLiteral("mapExtCSInspectorDetails"));
        // Plants a title that is stored nowhere. When it turns back into Anna below, the whole
        // panel was read again, not just the one field that was set.
        inspector->setProperty("contextTitle", QStringLiteral("unsaved"));
        // An empty city marks the refused row. The expected warning has to be announced before the
        // call, and Qt Test fails the row if it does not come.
        if (city.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a context text field")));
        scene.map->setTextFieldForContext(QStringLiteral("C1"), field, QStringLiteral("Lyon"));
        QCOMPARE(inspector->property("context_adr_city").toString(), city);
        // Holds for the refused column too: the panel is refilled whether or not something was
        // written.
        QCOMPARE(inspector->property("contextTitle").toString(), QStringLiteral("Anna"));
        // Had the refused row been written, the context would now be called Lyon.
        QCOMPARE(TestDatabase::value(QStringLiteral("select subject from aicontexts where uid='C1'")).toString(),
                 QStringLiteral("Anna"));
    }
    // Plain text has its angle brackets escaped and its line ends turned into breaks, while real
    // markup passes unchanged. A name in angle brackets, as in the context row, must stay visible
    // text and not vanish as an unknown tag. The table comes out as the text of its cells with
    // breaks between, so the span has no effect.
    void collectionNotesReachThePreviewAsTheEditorShowsThem_data()
    {
        QTest::addColumn<bool>("isContext");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("shown");
        QTest::newRow("project, plain text") << false << "a < b\nnext" << "a &lt; b<br />next";
        QTest::newRow("project, markup") << false << "<p><b>Plan</b></p>" << "<p><b>Plan</b></p>";
        QTest::newRow("context, plain text") << true << "Call <Ann>" << "Call &lt;Ann&gt;";
        // Laid out as a table, a wide cell span made a million cells.
        QTest::newRow("project, wide table") << false
                                             << "<table><tr><td colspan=\"1000000\">Plan</td></tr><tr><td>x</td></tr></table>"
                                             << "<br><br> Plan <br> x ";
    }

    // The panels show a note as rich text: a plain one is converted, as the note editor does.
    void collectionNotesReachThePreviewAsTheEditorShowsThem()
    {
        QFETCH(bool, isContext);
        QFETCH(QString, note);
        QFETCH(QString, shown);
        MapScene scene;
        QObject *inspector = settingsWithNote(scene, isContext, note);
        // A null panel means that the note could not be stored; without this check the next line
        // would read from a null pointer.
        QVERIFY(inspector);
        QCOMPARE(inspector->property(isContext ? "contextNote" : "projectNote").toString(), shown);
        // The mark for an existing note is looked at as well, since the text and the mark are
        // separate properties.
        QCOMPARE(inspector->property(isContext ? "contextHasNote" : "projectHasNote").toBool(), true);
    }

    void longCollectionNoteReachesThePreviewAsItsBeginning_data()
    {
        QTest::addColumn<bool>("isContext");
        QTest::addColumn<bool>("markup");
        QTest::newRow("project, plain text") << false << false;
        QTest::newRow("project, markup") << false << true;
        QTest::newRow("context, plain text") << true << false;
    }

    // A note of megabytes: the panel's preview gets its beginning only, as a short note's text;
    // laid out whole, it kept the program busy for minutes.
    void longCollectionNoteReachesThePreviewAsItsBeginning()
    {
        QFETCH(bool, isContext);
        QFETCH(bool, markup);
        const QString line = QStringLiteral("Line of the imported minutes that goes on and on\n");
        // The line has 49 characters with its line end, so the plain note is 9.8 million
        // characters long. With markup, seven characters replace each line end, which gives 11
        // million and seven with the outer tags.
        QString note = line.repeated(200000);
        if (markup)
            note = QStringLiteral("<p>") + note.replace(QLatin1Char('\n'), QStringLiteral("</p><p>")) + QStringLiteral("</p>");
        MapScene scene;
        QObject *inspector = settingsWithNote(scene, isContext, note);
        QVERIFY(inspector);
        const QString shown = inspector->property(isContext ? "contextNote" : "projectNote").toString();
        // The limit is about three percent of the plain note: it leaves the exact cut open but
        // catches a note passed on whole. Only the length goes into the message, as the text
        // itself could be millions of characters.
        QVERIFY2(shown.size() < 300000, qPrintable(QString::number(shown.size())));
        // The line contains nothing that needs escaping, so the plain preview begins with the very
        // same words; the markup one has to keep its opening tag.
        const QString start = markup ? QStringLiteral("<p>Line of the imported minutes") : QStringLiteral("Line of the imported minutes");
        QVERIFY2(shown.startsWith(start), qPrintable(shown.left(80)));
        // Cutting the preview must not make the panel believe that there is no note.
        QVERIFY(inspector->property(isContext ? "contextHasNote" : "projectHasNote").toBool());
    }

    // The answer is handed to the scene's dialog: 1 confirms and 0 cancels.
    void clearingACollectionNote_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("note");
        QTest::newRow("confirmed") << 1 << "";
        QTest::newRow("cancelled") << 0 << "Plan";
    }

    // The clear runs on its own pending uid, and a cached edit of the note never writes it back.
    void clearingACollectionNote()
    {
        QFETCH(int, answer);
        QFETCH(QString, note);
        QVERIFY(runSQL(QStringLiteral("update aiprojects set comment='Plan' where uid='P2'")));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P2")), AIActionMapWidget::XA_MapStyle_Map);
        // Has to be set before the clearing is asked for, because the scene answers the question
        // by itself.
        scene.root->setProperty("nextAnswer", answer);
        // An edit that is typed but not yet saved is waiting when the clearing starts; this is
        // what could bring the note back afterwards.
        scene.map->cachedProjectCommentChanged(QStringLiteral("P2"), QStringLiteral("Plan, edited"));
        scene.map->clearCommentForProjectOrContext(QStringLiteral("P2"));
        // The question may appear only after the call has returned, so its arrival is waited for.
        QTRY_VERIFY(!scene.root->property("dialogs").toStringList().isEmpty());
        // Cancelling does not lead back to the old text: the waiting edit is stored then, so the
        // note reads "Plan, edited". After a confirmation both the old text and the edit are gone.
        const QString expected = answer == 1 ? note : QStringLiteral("Plan, edited");
        QTRY_COMPARE(TestDatabase::value(QStringLiteral("select comment from aiprojects where uid='P2'")).toString(), expected);
        // Saves whatever is still cached. After a confirmed clearing nothing may be left that
        // writes the edit back, so the note is read once more.
        scene.map->saveCachedUpdate();
        QCOMPARE(TestDatabase::value(QStringLiteral("select comment from aiprojects where uid='P2'")).toString(), expected);
    }

    void cachedNoteKeepsItsKind_data()
    {
        QTest::addColumn<bool>("context"); // the note of a context (else of a project)
        QTest::newRow("context note, a project list shown before the save") << true;
        QTest::newRow("project note, a context list shown before the save") << false;
    }

    // A project and a context of the same uid: the note typed for one reaches that one only,
    // whatever list is shown when it is saved.
    void cachedNoteKeepsItsKind()
    {
        QFETCH(bool, context);
        // Both rows named X exist before the first list is shown, whichever kind the note is typed
        // for.
        Fixture::ModelParams contexts = projectAndContextX();
        MapScene scene;
        scene.show(context ? contexts : projectList(QStringLiteral("X")), AIActionMapWidget::XA_MapStyle_Map);
        if (context)
            scene.map->cachedContextCommentChanged(QStringLiteral("X"), QStringLiteral("Call on Mondays"));
        else
            scene.map->cachedProjectCommentChanged(QStringLiteral("X"), QStringLiteral("Call on Mondays"));
        // The parameters are used again for the second list, which differs from the first in kind
        // and in uid. Nothing on the screen points to X any more, so the kind has to be remembered
        // together with the cached text.
        contexts.key = QStringLiteral("C1");
        scene.show(context ? projectList(QStringLiteral("P2")) : contexts, AIActionMapWidget::XA_MapStyle_Map);
        // It makes no difference here whether the change of lists has already stored the note or
        // this call does; only the final place counts.
        scene.map->saveCachedUpdate();
        const QString typed = QStringLiteral("Call on Mondays");
        // Both tables are read, since a note written to both would pass a check of the right one
        // alone.
        QCOMPARE(noteOfX("aicontexts"), context ? typed : QString());
        QCOMPARE(noteOfX("aiprojects"), context ? QString() : typed);
    }

    void clearedNoteIsOfTheKindAskedAbout_data()
    {
        QTest::addColumn<bool>("context"); // a context list shown when asked (else a project list)
        QTest::newRow("context asked about, a project list shown at the answer") << true;
        QTest::newRow("project asked about, a context list shown at the answer") << false;
    }

    // A project and a context of the same uid: the list changes kind while the question is open,
    // and the note cleared is the one of the kind asked about.
    void clearedNoteIsOfTheKindAskedAbout()
    {
        QFETCH(bool, context);
        const Fixture::ModelParams contexts = projectAndContextX();
        // The notes have different texts, so the one that is left at the end can be recognised as
        // the right one.
        QVERIFY(runSQL(QStringLiteral("update aiprojects set comment='Shed note' where uid='X'")));
        QVERIFY(runSQL(QStringLiteral("update aicontexts set comment='Bob note' where uid='X'")));
        const Fixture::ModelParams projects = projectList(QStringLiteral("X"));
        MapScene scene;
        scene.show(context ? contexts : projects, AIActionMapWidget::XA_MapStyle_Map);
        // The scene does not answer by itself: the answer comes once the other list is shown.
        scene.root->setProperty("answerDelay", 24 * 3600 * 1000);
        // Makes the timer's work happen once, and tells the test below that the question was
        // answered.
        bool answered = false;
        // A timer does the answering so that it works whether the call below waits for the dialog
        // in an event loop of its own or returns at once. It is declared after the scene and the
        // flag, so it is destroyed before the things its handler refers to.
        QTimer answer;
        answer.setInterval(1);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            // There is no handler until the question is open; ticks before that just return.
            QObject *handler = scene.root->property("messageDialogHandler").value<QObject *>();
            if (answered || !handler)
                return;
            // Set before the next two calls, so a tick that arrives while they run cannot answer a
            // second time.
            answered = true;
            // The other list has to be on screen before the confirmation goes out; in the opposite
            // order the clearing would see the list it started from and the case would prove
            // nothing.
            scene.show(context ? projects : contexts, AIActionMapWidget::XA_MapStyle_Map);
            QMetaObject::invokeMethod(handler, "dialogConfirmButtonClicked");
        });
        answer.start();
        // Only the uid is passed, and it fits both rows, so the kind has to be taken from the list
        // shown at this moment and kept until the answer.
        scene.map->clearCommentForProjectOrContext(QStringLiteral("X"));
        QTRY_VERIFY(answered);
        // Asked about the context, Bob's note goes and the Shed note stays; asked about the
        // project, it is the other way round.
        QTRY_COMPARE(noteOfX(context ? "aicontexts" : "aiprojects"), QString());
        QCOMPARE(noteOfX(context ? "aiprojects" : "aicontexts"), context ? QStringLiteral("Shed note") : QStringLiteral("Bob note"));
    }
};

PLUMDECK_TEST_MAIN(TestMapSettingsInspectors)
#include "tst_mapsettingsinspectors.moc"
