/*
 * Checks the Json helper in both directions: maps encoded to indented text, and raw bytes decoded
 * to maps. Each test is a pair of slots: the one ending in _data fills a table, and Qt Test runs
 * its partner once per row, which fetches the columns by name. The encoder is compared by its
 * exact text, so indentation, key order and the final newline are all part of what is fixed here.
 */
#include "json.h"
#include "testenvironment.h"
#include "timezoneguard.h"

#include <QDateTime>
#include <QtTest>

class TestJson : public QObject
{
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << QVariantMap() << "{\n}\n";
        QTest::newRow("integer") << QVariantMap { { "a", 1 } } << "{\n    \"a\": 1\n}\n";
        // QVariantMap keeps its keys sorted, so b, a, c goes in and a, b, c comes out.
        QTest::newRow("key order") << QVariantMap { { "b", true }, { "a", "x" }, { "c", 2.5 } }
                                   << "{\n    \"a\": \"x\",\n    \"b\": true,\n    \"c\": 2.5\n}\n";
        // This variant holds a QDateTime that is itself null, unlike the empty variant of the next
        // row; both must give null and not an empty string.
        QTest::newRow("null date-time") << QVariantMap { { "review_dt", QDateTime() } }
                                        << "{\n    \"review_dt\": null\n}\n";
        QTest::newRow("null value") << QVariantMap { { "comment", QVariant() } } << "{\n    \"comment\": null\n}\n";
        // Quote, backslash and newline are escaped, while the apostrophe and the ü pass through
        // unchanged.
        QTest::newRow("escapes") << QVariantMap { { "name", QString::fromUtf8("Ann's \"plan\"\\\nMüller") } }
                                 << QString::fromUtf8("{\n    \"name\": \"Ann's \\\"plan\\\"\\\\\\nMüller\"\n}\n");
    }

    void encode()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QString, text);
        QCOMPARE(Json::encode(map), text);
    }

    void encodeDateTimeInUtc_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("utc");

        const QDate march(2017, 3, 1);
        QTest::newRow("UTC") << QByteArray("UTC") << march << QTime(11, 0) << "2017-03-01 11:00:00 +0000";
        // Sydney is still on summer time on 1 March, eleven hours ahead, so 11:00 there is
        // midnight UTC of the same day.
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney") << march << QTime(11, 0)
                                << "2017-03-01 00:00:00 +0000";
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << march << QTime(11, 0) << "2017-03-01 05:30:00 +0000";
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << march << QTime(11, 0) << "2017-03-01 10:00:00 +0000";
        // Berlin's clocks jump from 02:00 to 03:00 on this day. 01:30 is still one hour ahead of
        // UTC and 03:30 already two, so the two rows lie only one hour apart in UTC.
        const QDate gap(2021, 3, 28);
        QTest::newRow("Berlin before the gap") << QByteArray("Europe/Berlin") << gap << QTime(1, 30)
                                               << "2021-03-28 00:30:00 +0000";
        QTest::newRow("Berlin after the gap") << QByteArray("Europe/Berlin") << gap << QTime(3, 30)
                                              << "2021-03-28 01:30:00 +0000";
    }

    // Local date-times travel as UTC text whatever the zone.
    void encodeDateTimeInUtc()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, utc);
        // The zone has to be in force before the local date-time is built and until it is encoded,
        // so the guard lives to the end of the slot.
        TimeZoneGuard guard(zone);
        const QDateTime local(date, time, Qt::LocalTime);
        QCOMPARE(Json::encode({ { "dts", local } }), QStringLiteral("{\n    \"dts\": \"") + utc + QStringLiteral("\"\n}\n"));
    }

    void rawdecode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariantMap>("map");

        // The null note is left out of the expected map because rawdecode() checks and removes it
        // first. Numbers are expected as doubles.
        QTest::newRow("object") << QByteArray("{\"success\": true, \"updates\": 3, \"note\": null, \"list\": [1]}")
                                << QVariantMap { { "success", true }, { "updates", 3.0 }, { "list", QVariantList { 1.0 } } };
        // Input whose top level is not an object gives an empty map, whether it is valid JSON or
        // not.
        QTest::newRow("top-level array") << QByteArray("[{\"success\": true}]") << QVariantMap();
        QTest::newRow("empty") << QByteArray() << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>") << QVariantMap();
    }

    void rawdecode()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariantMap, map);
        QVariantMap decoded = Json::rawdecode(json);
        // Only the object row expects a filled map. Taking the note out here lets the whole maps
        // be compared below.
        if (!map.isEmpty()) {
            QVERIFY(decoded.contains("note"));
            QVERIFY(decoded.take("note").isNull());
            // Comparing variants can convert between types, so a true decoded as a number could
            // pass as equal; the type is checked by itself.
            QCOMPARE(decoded.value("success").userType(), int(QMetaType::Bool));
        }
        QCOMPARE(decoded, map);
    }
};

PLUMDECK_TEST_MAIN(TestJson)
#include "tst_json.moc"
