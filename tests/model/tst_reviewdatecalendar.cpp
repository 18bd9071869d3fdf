#include "actionmodelfixture.h"
#include "testenvironment.h"
#include "xastartup.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimeZone>

// Stands in for the map view controller: keeps what the calendar reports.
class DateReceiver : public QObject
{
    Q_OBJECT
public:
    QStringList reported;
public slots:
    void dateChanged(QString field, QString sqldts, bool updateProject)
    {
        Q_UNUSED(field)
        Q_UNUSED(updateProject)
        reported << sqldts;
    }
};

// A reminder picked on the month calendar travels as local text with its offset, is stored as UTC
// through the task model and comes back to the calendar at the minute that was picked, in every
// zone, half-hour zones and dates on the other side of a DST change included.
class TestReviewDateCalendar : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_host;
    DateReceiver m_receiver;

    QObject *calendar() const { return m_host->property("calendar").value<QObject *>(); }

    // Cells come from repeaters, so they are found in the item tree.
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    bool cellSelected(const QString &name) const
    {
        QQuickItem *cell = findItem(qobject_cast<QQuickItem *>(calendar()), name);
        return cell && cell->property("selected").toBool();
    }

    void load(const QString &text)
    {
        calendar()->setProperty("sqlDTS", text);
        QVERIFY(QMetaObject::invokeMethod(calendar(), "initFromSQLDTS"));
    }

    void click(const QString &opcode, int label)
    {
        QVERIFY(QMetaObject::invokeMethod(calendar(), "doOp", Q_ARG(QVariant, opcode), Q_ARG(QVariant, label)));
    }

private slots:
    void initTestCase()
    {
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

        const QDateTime may(QDate(2017, 5, 4), QTime(14, 35));
        const QDateTime january(QDate(2017, 1, 10), QTime(9, 5));
        QTest::newRow("UTC") << QByteArray("UTC") << may << "-0000" << "xlt23" << "xlm14";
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
        m_engine->evaluate(QStringLiteral("Date.timeZoneUpdated()"));
        const QDate day = picked.date();
        const QTime time = picked.time();
        load(QStringLiteral("%1-%2-01 12:00:00").arg(day.year()).arg(day.month(), 2, 10, QLatin1Char('0')));
        click(QStringLiteral("d"), day.day());
        click(time.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p"), time.hour() % 12 == 0 ? 12 : time.hour() % 12);
        click(QStringLiteral("m"), time.minute());

        const QString wall = picked.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(m_receiver.reported.last(), wall + QLatin1Char(' ') + offset);

        // What the map view controller does with it, and what the database then holds.
        const QDateTime instant(day, time, QTimeZone(zone));
        QCOMPARE(XAHelper::sqlStringToDateTime(m_receiver.reported.last()).toUTC(), instant.toUTC());
        auto model = Fixture::makeModel(Fixture::viewParams(QStringLiteral("P")));
        QVERIFY(model->setReviewDateForUID(m_receiver.reported.last(), QStringLiteral("T")));
        const QString stored = TestDatabase::value(QStringLiteral("select review_dt from aiitems where uid='T'")).toString();
        QCOMPARE(stored, XAHelper::toStoredDateTimeText(instant));

        // Back to the calendar as the host hands it over: the picked hour and minute are marked.
        const QString local = XAHelper::sqlDateToLocalSQLDate(stored);
        QCOMPARE(local, wall);
        load(local);
        QCOMPARE(m_host->property("footer").toString(), QStringLiteral("Reminder on ") + wall + QLatin1Char(' ') + offset);
        QVERIFY(cellSelected(hourCell));
        QVERIFY(cellSelected(minuteCell));
        QCOMPARE(calendar()->property("theTime").toString(), time.toString(QStringLiteral("HH:mm:ss")));
    }
};

PLUMDECK_TEST_MAIN(TestReviewDateCalendar)
#include "tst_reviewdatecalendar.moc"
