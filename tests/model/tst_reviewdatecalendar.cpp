#include "actionmodelfixture.h"
#include "aiactionmapwidget.h"
#include "testenvironment.h"
#include "xastartup.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

// Stands in for the map view controller: keeps what the calendar reports.
class DateReceiver : public QObject
{
    Q_OBJECT
public:
    // Grows by one entry per report, in call order, so last() is the state after the latest click;
    // init() empties it between rows.
    QStringList reported;
public slots:
    // Called by name through QtHandler, so name and parameters have to fit the call made from QML.
    // Only the date text matters to the tests.
    void dateChanged(QString field, QString sqldts, bool updateProject)
    {
        Q_UNUSED(field)
        Q_UNUSED(updateProject)
        reported << sqldts;
    }
};

// The map view controller with its real lists (they follow the locale), keeping what Set hands over.
class TileController : public AIActionMapWidget
{
    Q_OBJECT
public:
    using AIActionMapWidget::AIActionMapWidget;
    // One inner list per call, so the length also shows how often Set has fired.
    QList<QVariantList> sent;
public slots:
    // The hour arrives on the 24-hour scale whatever the tiles display: 02 PM is expected here as
    // 14.
    void reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
    {
        sent << QVariantList{ year, month, day, hour, minutes };
    }
};

// Sets the default locale for one scope.
class LocaleGuard
{
public:
    // m_old is initialised before this body runs, and a default-constructed QLocale takes the
    // default then in force. It therefore holds the previous locale, which the destructor puts
    // back.
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

// A reminder picked on the month calendar or on the inspector's tiles reaches the task model, is
// stored as UTC and comes back at the minute that was picked, in every zone, half-hour zones and
// dates on the other side of a DST change included.
class TestReviewDateCalendar : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    // QQmlComponent::create() leaves ownership to the caller, hence the smart pointer. It is
    // declared after m_engine so that the QML objects are destroyed before their engine.
    std::unique_ptr<QObject> m_host;
    DateReceiver m_receiver;

    // Reads the alias exported by the host QML, so it can be used only once initTestCase() has
    // created m_host.
    QObject *calendar() const { return m_host->property("calendar").value<QObject *>(); }

    // Cells come from repeaters, so they are found in the item tree.
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        // Depth first, starting with the item itself: if a name occurs twice, the first in child
        // order wins. Null means no match.
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // A missing cell counts as not selected, so a wrong cell name in a data row shows up as a
    // failed check.
    bool cellSelected(const QString &name) const
    {
        QQuickItem *cell = findItem(qobject_cast<QQuickItem *>(calendar()), name);
        return cell && cell->property("selected").toBool();
    }

    // The order matters: the property has to hold the text before initFromSQLDTS is invoked to
    // take it over.
    void load(const QString &text)
    {
        calendar()->setProperty("sqlDTS", text);
        QVERIFY(QMetaObject::invokeMethod(calendar(), "initFromSQLDTS"));
    }

    // Untyped parameters of a QML function are QVariants and invokeMethod matches by type, hence
    // the wrapping. QVERIFY returns without a value when it fails, so helpers that use it have to
    // be void.
    void click(const QString &opcode, int label)
    {
        QVERIFY(QMetaObject::invokeMethod(calendar(), "doOp", Q_ARG(QVariant, opcode), Q_ARG(QVariant, label)));
    }

    // The tiles as the inspector places them, with the names they take from it.
    QQuickItem *makeTiles(AIActionMapWidget *controller, QQuickWindow *window)
    {
        // Overrides QtHandler for these tiles alone and leaves the calendar connected to
        // m_receiver. The window owns the context, so it stays alive while the tiles are in use.
        auto *context = new QQmlContext(m_engine->rootContext(), window);
        context->setContextProperty(QStringLiteral("QtHandler"), controller);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick 2.8\n"
                          "import \"qrc:/QMLUI/Map\"\n"
                          "Item {\n"
                          "    id: mapLayoutItem\n"
                          "    anchors.fill: parent\n"
                          "    property real pixelScaleFactor: 1.0\n"
                          "    property font labelFont: Qt.font({ pixelSize: 13 })\n"
                          "    property color markerActiveColor: \"#4d9ade\"\n"
                          "    property color activatedTextColor: \"black\"\n"
                          "    property alias tiles: tiles\n"
                          "    PickerReviewDateInlineForRT { id: tiles }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/tiles.qml")));
        auto *host = qobject_cast<QQuickItem *>(component.create(context));
        // A function with a result cannot use QVERIFY, so a QML error is printed and null returned
        // for the caller to check.
        if (!host) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // Two different parents: the QObject parent makes the window delete the item, the parent
        // item puts it into the scene and gives anchors.fill something to fill.
        host->setParent(window);
        host->setParentItem(window->contentItem());
        return host->property("tiles").value<QQuickItem *>();
    }

    // Sends a real mouse event to the item's centre in window coordinates: an item of 100 by 30 at
    // (20, 40) is hit at (70, 55). The window has to be exposed first.
    static void click(QQuickWindow *window, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Opens a tile's list and chooses the entry with that text.
    void chooseFromList(QQuickItem *tiles, const char *tile, const QString &entry)
    {
        click(tiles->window(), findItem(tiles, QString::fromLatin1(tile)));
        // The list has the same name whichever tile was clicked, so the visibility check is what
        // shows that the click opened it.
        QObject *list = findItem(tiles, QStringLiteral("genericPicker_"));
        QVERIFY(list && list->property("visible").toBool());
        const QStringList entries = list->property("model").toStringList();
        const int index = entries.indexOf(entry);
        QVERIFY2(index >= 0, qPrintable(QString::fromLatin1(tile) + ": " + entry + " not in " + entries.join(',')));
        // The choice is reported with index and text together instead of by clicking a row, so an
        // entry scrolled out of view can be chosen too.
        QVERIFY(QMetaObject::invokeMethod(list, "listSelectionChanged", Q_ARG(int, index), Q_ARG(QString, entry)));
        QVERIFY(!list->property("visible").toBool());
    }

private slots:
    void initTestCase()
    {
        // Resources and types are registered first because QML resolves imports and type names
        // when the component below is compiled.
        Q_INIT_RESOURCE(plumdeckart);
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &m_receiver);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick 2.8\n"
                          "import \"qrc:/QMLUI/Map\"\n"
                          "Item {\n"
                          "    property alias calendar: calendar\n"
                          "    property alias footer: footerLabel.text\n"
                          "    Text { id: footerLabel }\n"
                          "    PickerReviewDateInline { id: calendar; width: 408; height: 204 }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/roundtrip.qml")));
        m_host.reset(component.create());
        QVERIFY2(m_host, qPrintable(component.errorString()));
    }

    // Runs before each data row, so the stored review date and the reports that a row reads are
    // its own.
    void init()
    {
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("reviewdatecalendar")).isEmpty());
        Fixture::project("P", "Project");
        Fixture::task("T", "P");
        m_receiver.reported.clear();
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("hourCell");
        QTest::addColumn<QString>("minuteCell");

        // Only the wall-clock date and time of these values are used; the zone comes from the row.
        // The expected cells follow the wall time alone: 14:35 means xlt23 and xlm14 in each zone,
        // 09:05 means xlt14 and xlm11.
        const QDateTime may(QDate(2017, 5, 4), QTime(14, 35));
        const QDateTime january(QDate(2017, 1, 10), QTime(9, 5));
        QTest::newRow("UTC") << QByteArray("UTC") << may << "+0000" << "xlt23" << "xlm14";
        QTest::newRow("Berlin summer") << QByteArray("Europe/Berlin") << may << "+0200" << "xlt23" << "xlm14";
        QTest::newRow("Berlin winter") << QByteArray("Europe/Berlin") << january << "+0100" << "xlt14" << "xlm11";
        QTest::newRow("New York winter") << QByteArray("America/New_York") << january << "-0500" << "xlt14" << "xlm11";
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << may << "+0530" << "xlt23" << "xlm14";
        QTest::newRow("St Johns summer") << QByteArray("America/St_Johns") << may << "-0230" << "xlt23" << "xlm14";
        QTest::newRow("St Johns winter") << QByteArray("America/St_Johns") << january << "-0330" << "xlt14" << "xlm11";
    }

    void roundTrip()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, picked);
        QFETCH(QString, offset);
        QFETCH(QString, hourCell);
        QFETCH(QString, minuteCell);

        TimeZoneGuard tz(zone);
        // The JavaScript engine caches the time zone, so Date has to be told once TimeZoneGuard
        // has changed it; otherwise the offset of an earlier row could be used.
        m_engine->evaluate(QStringLiteral("Date.timeZoneUpdated()"));
        const QDate day = picked.date();
        const QTime time = picked.time();
        // Starts on the first of the picked month, so that clicking the day needs no change of
        // month. May gives 2017-05-01 12:00:00.
        load(QStringLiteral("%1-%2-01 12:00:00").arg(day.year()).arg(day.month(), 2, 10, QLatin1Char('0')));
        click(QStringLiteral("d"), day.day());
        // Splits the 24-hour value into half and label: 14 becomes p and 2, 9 becomes a and 9,
        // while 0 and 12 would both get the label 12.
        click(time.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p"), time.hour() % 12 == 0 ? 12 : time.hour() % 12);
        click(QStringLiteral("m"), time.minute());

        const QString wall = picked.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The offset has to be that of the picked date, not of the day the test runs: Berlin has
        // +0200 in May and +0100 in January.
        QCOMPARE(m_receiver.reported.last(), wall + QLatin1Char(' ') + offset);

        // What the map view controller does with it, and what the database then holds.
        const QDateTime instant(day, time, QTimeZone(zone));
        // The expected instant is built with an explicit QTimeZone, independent of the system
        // zone. For Kolkata both sides are 09:05 UTC.
        QCOMPARE(XAHelper::sqlStringToDateTime(m_receiver.reported.last()).toUTC(), instant.toUTC());
        auto model = Fixture::makeModel(Fixture::viewParams(QStringLiteral("P")));
        QVERIFY(model->setReviewDateForUID(m_receiver.reported.last(), QStringLiteral("T")));
        const QString stored = TestDatabase::value(QStringLiteral("select review_dt from aiitems where uid='T'")).toString();
        QCOMPARE(stored, XAHelper::toStoredDateTimeText(instant));

        // Back to the calendar as the host hands it over: the picked hour and minute are marked.
        const QString local = XAHelper::sqlDateToLocalSQLDate(stored);
        // The text handed back is local and carries no offset; the footer check below shows that
        // the calendar works it out again.
        QCOMPARE(local, wall);
        load(local);
        QCOMPARE(m_host->property("footer").toString(), QStringLiteral("Reminder on ") + wall + QLatin1Char(' ') + offset);
        QVERIFY(cellSelected(hourCell));
        QVERIFY(cellSelected(minuteCell));
        QCOMPARE(calendar()->property("theTime").toString(), time.toString(QStringLiteral("HH:mm:ss")));
    }

    // The inspector's reminder tiles under a 12- or a 24-hour locale: the time is chosen from the
    // controller's own lists, Set hands over the local date and time, the task model stores it as
    // UTC and the tiles loaded from the stored value show the same minute again.
    void tilesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<QString>("hourLabel");
        QTest::addColumn<QString>("half");

        QTest::newRow("Kolkata, 12-hour") << QByteArray("Asia/Kolkata") << "en_US"
                                          << QDateTime(QDate(2017, 5, 4), QTime(14, 35)) << "02" << "PM";
        QTest::newRow("Kolkata, 24-hour") << QByteArray("Asia/Kolkata") << "de_DE"
                                          << QDateTime(QDate(2017, 5, 4), QTime(14, 35)) << "14" << "";
        // Midnight is displayed as 12 AM but has to be sent as hour 0. With the offset -0230,
        // 00:30 is 03:00 UTC.
        QTest::newRow("St Johns summer, 12-hour midnight") << QByteArray("America/St_Johns") << "en_US"
                                                           << QDateTime(QDate(2017, 7, 31), QTime(0, 30)) << "12" << "AM";
        QTest::newRow("St Johns winter, 24-hour") << QByteArray("America/St_Johns") << "de_DE"
                                                  << QDateTime(QDate(2017, 1, 10), QTime(9, 5)) << "09" << "";
        // Clocks went forward early that morning, so 23:55 already has the offset +0200 and is
        // 21:55 UTC.
        QTest::newRow("Berlin day of the change, 24-hour") << QByteArray("Europe/Berlin") << "de_DE"
                                                           << QDateTime(QDate(2017, 3, 26), QTime(23, 55)) << "23" << "";
        // A leap day at noon: 12 PM has to stay hour 12 and must not become 24.
        QTest::newRow("New York noon, 12-hour") << QByteArray("America/New_York") << "en_US"
                                                << QDateTime(QDate(2016, 2, 29), QTime(12, 10)) << "12" << "PM";
        QTest::newRow("UTC, 12-hour") << QByteArray("UTC") << "en_US"
                                      << QDateTime(QDate(2017, 12, 31), QTime(23, 0)) << "11" << "PM";
    }

    void tilesRoundTrip()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, locale);
        QFETCH(QDateTime, picked);
        QFETCH(QString, hourLabel);
        QFETCH(QString, half);

        TimeZoneGuard tz(zone);
        // Set before the controller and the tiles are created, because the lists follow the
        // locale.
        LocaleGuard localeGuard{ QLocale(locale) };
        m_engine->evaluate(QStringLiteral("Date.timeZoneUpdated()"));
        const bool twelveHours = !half.isEmpty();

        // Declared before the window, so it outlives the window and the tiles whose context points
        // to it.
        TileController controller;
        QQuickWindow window;
        window.resize(400, 260);
        QQuickItem *tiles = makeTiles(&controller, &window);
        QVERIFY(tiles);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(tiles->property("hasAMPM").toBool(), twelveHours);

        // Start elsewhere, in the morning, and choose each value from its list as a user does.
        QVERIFY(QMetaObject::invokeMethod(tiles, "goToDateTime", Q_ARG(QVariant, 2013), Q_ARG(QVariant, 11),
                                          Q_ARG(QVariant, 30), Q_ARG(QVariant, 7), Q_ARG(QVariant, 0)));
        const QDate day = picked.date();
        const QTime time = picked.time();
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        // Year, month, day in this order: the start day 30 does not exist in February 2016, and
        // the 31st of the July row does not exist in the start month November. The date is sure to
        // be valid only after the day is chosen.
        chooseFromList(tiles, "dateSelectorYear", QString::number(day.year()));
        // Month entries are expected in English under both locales, so a de_DE row also looks for
        // May.
        chooseFromList(tiles, "dateSelectorMonth", QLocale(QLocale::English).monthName(day.month()));
        chooseFromList(tiles, "dateSelectorDay", QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0')));
        chooseFromList(tiles, "timeSelectorHour",
                       QStringLiteral("%1").arg(twelveHours ? hour12 : time.hour(), 2, 10, QLatin1Char('0')));
        // The tiles started at 7 in the morning, so the half has to be chosen explicitly for a PM
        // row: 02 and then PM make 14.
        if (twelveHours)
            chooseFromList(tiles, "timeSelectorAMPM", half);
        chooseFromList(tiles, "timeSelectorMinutes", QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')));
        QCOMPARE(findItem(tiles, "timeSelectorHour")->property("mainLabel").toString(), hourLabel);
        // Under a 24-hour locale the AM/PM tile still has to be in the item tree, but hidden.
        QCOMPARE(findItem(tiles, "timeSelectorAMPM")->isVisible(), twelveHours);
        if (twelveHours)
            QCOMPARE(findItem(tiles, "timeSelectorAMPM")->property("mainLabel").toString(), half);

        click(&window, findItem(tiles, "setButton"));
        const QVariantList expected{ day.year(), day.month(), day.day(), time.hour(), time.minute() };
        // Compares the whole list, so a report sent by a mere list choice, before Set, would fail
        // here.
        QCOMPARE(controller.sent, QList<QVariantList>{ expected });

        // What the controller does with the five numbers, and the way back into the tiles.
        const QDateTime local(QDate(expected[0].toInt(), expected[1].toInt(), expected[2].toInt()),
                              QTime(expected[3].toInt(), expected[4].toInt()));
        auto model = Fixture::makeModel(Fixture::viewParams(QStringLiteral("P")));
        // The model gets a local QDateTime here, not text with an offset; TimeZoneGuard makes
        // local mean the row's zone.
        QVERIFY(model->setReviewDateForUID(local, QStringLiteral("T")));
        const QString stored = TestDatabase::value(QStringLiteral("select review_dt from aiitems where uid='T'")).toString();
        QCOMPARE(stored, XAHelper::toStoredDateTimeText(QDateTime(day, time, QTimeZone(zone))));
        const QDateTime back = XAHelper::sqlStringToDateTime(stored).toLocalTime();
        QCOMPARE(back.date(), day);
        QCOMPARE(back.time(), time);

        QVERIFY(QMetaObject::invokeMethod(tiles, "goToDateTime", Q_ARG(QVariant, back.date().year()),
                                          Q_ARG(QVariant, back.date().month()), Q_ARG(QVariant, back.date().day()),
                                          Q_ARG(QVariant, back.time().hour()), Q_ARG(QVariant, back.time().minute())));
        QCOMPARE(findItem(tiles, "timeSelectorHour")->property("mainLabel").toString(), hourLabel);
        // Set without touching a list sends what the tiles now hold, which checks all five numbers
        // and not just the hour label.
        click(&window, findItem(tiles, "setButton"));
        QCOMPARE(controller.sent.last(), expected);
    }
};

PLUMDECK_TEST_MAIN(TestReviewDateCalendar)
#include "tst_reviewdatecalendar.moc"
