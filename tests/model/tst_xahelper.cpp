/*
 * Checks the XAHelper functions that make uids, write and read stored date texts, read dates and
 * times typed in a locale's form, compute durations, expand repeat rules and shorten text. Most
 * tests are table driven: a data slot lists inputs with the exact result wanted, and its partner
 * fetches one row and makes one or two calls. The tables are built with local() and utc(), and
 * local() depends on the process's time zone, so the zone set at the start must stay in force
 * while tables are filled and compared. Tests that need another zone or system locale hold a guard
 * object for the length of one row. Uids are the exception to independent rows: their stamps go on
 * from the uids made earlier in the same process.
 */
#include "systemlocaleguard.h"
#include "testenvironment.h"
#include "timezoneguard.h"
#include "xahelper.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {


// Reads a wall-clock time in whatever zone the process has at the moment of the call, so under the
// suite's +05:30 "2026-03-01 13:35" is 08:05 UTC. A text that doesn't fit the pattern gives an
// invalid QDateTime, which the repeat table uses to mean "no bound" or "nothing found"; a mistyped
// literal there changes a row's meaning without any error.
QDateTime local(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Takes its digits as UTC whatever the process's zone, so the expected instants don't move with
// the zone guard. It wants seconds in the text, unlike local().
QDateTime utc(const char *text)
{
    QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // fromString() returns local time. Changing only the spec keeps the digits, so 08:05:09
    // becomes 08:05:09 UTC; converting with toUTC() would shift it to 02:35:09 under +05:30.
    dt.setTimeSpec(Qt::UTC);
    return dt;
}

// ASCII digits only: peers and stored files read the stamp whatever the locale it was made in.
const QRegularExpression uidPrefix(
    QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{3} \\+0000/"));

// Turns the front of a uid back into an instant so that tests can compare it with the clock. Call
// it on a uid that matched uidPrefix, as the fixed positions mean nothing otherwise.
QDateTime uidStamp(const QString &uid)
{
    // 23 characters are the date (10), a blank, the time (8), a blank and the milliseconds (3).
    // The offset that follows is left out of the parse and supplied by the next step as UTC, which
    // holds because uidPrefix accepts +0000 alone.
    QDateTime stamp = QDateTime::fromString(uid.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss zzz"));
    stamp.setTimeSpec(Qt::UTC);
    return stamp;
}

} // namespace

// Qt Test doesn't run a slot ending in _data as a test: it calls it ahead of the slot with the
// same name and then runs that slot once for each row. The two names must stay paired, and the
// column names and types in the data slot must match the QFETCH lines of its partner.
class TestXAHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void createUID_data();
    void createUID();
    void createUIDNeverRepeats();
    void createUIDNeverRepeatsAcrossThreads();
    void storedDatesKeepASCIIDigits_data();
    void storedDatesKeepASCIIDigits();

    void storedDateReading_data();
    void storedDateReading();
    void storedDateDisplay();
    void shortTimeHasNoSeconds_data();
    void shortTimeHasNoSeconds();
    void storedDateWriting();

    void localOffset_data();
    void localOffset();

    void localeDate_data();
    void localeDate();
    void localeTime_data();
    void localeTime();

    void durations_data();
    void durations();
    void readableDuration_data();
    void readableDuration();

    void repeatPatternText_data();
    void repeatPatternText();
    void repeatsInTimespan_data();
    void repeatsInTimespan();
    void repeatKeepsWallClockAcrossDst_data();
    void repeatKeepsWallClockAcrossDst();

    void shownText_data();
    void shownText();
    void singleLineText_data();
    void singleLineText();

private:
    // Owned here from initTestCase() to cleanupTestCase(). The guards in localOffset() and
    // repeatKeepsWallClockAcrossDst() are nested inside its lifetime and end with their row,
    // before this one does.
    TimeZoneGuard *m_zone = nullptr;
};

// Runs ahead of the data slots too, which matters because repeatsInTimespan_data() already turns
// texts into local instants while it fills its table.
void TestXAHelper::initTestCase()
{
    // A zone with a half-hour offset and no DST, so conversions to local time are never a no-op.
    m_zone = new TimeZoneGuard("Asia/Kolkata");
}

void TestXAHelper::cleanupTestCase()
{
    delete m_zone;
    m_zone = nullptr;
}

// The suffix is the text placed between the stamp and the machine's host name; the rows vary it
// and the system's language independently.
void TestXAHelper::createUID_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("systemLocale"); // empty: the test's own
    QTest::addRow("no suffix") << QString() << QString();
    QTest::addRow("row position") << QStringLiteral("12/") << QString();
    QTest::addRow("desktop") << QStringLiteral("DESKTOP/") << QString();
    // These letters would turn into day, month and hour numbers if the suffix were made part of
    // the date format. The row requires them to come out of createUID() unchanged.
    QTest::addRow("pattern letters stay literal") << QStringLiteral("dd MM yy hh:mm 'x' AP/") << QString();
    // Locales whose own digits are not ASCII.
    QTest::addRow("Arabic system locale") << QString() << QStringLiteral("ar_EG");
    QTest::addRow("Persian system locale") << QStringLiteral("3/") << QStringLiteral("fa_IR");
}

// Checks a uid in three steps: the shape of its front, the exact text behind it, and the instant
// the stamp stands for.
void TestXAHelper::createUID()
{
    QFETCH(QString, suffix);
    QFETCH(QString, systemLocale);
    // Held by pointer because just some rows need it. It must be declared at this level, not
    // inside the if, so that the locale is still in force when createUID() is called.
    std::unique_ptr<SystemLocaleGuard> locale;
    if (!systemLocale.isEmpty())
        locale = std::make_unique<SystemLocaleGuard>(QLocale(systemLocale));
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QString uid = XAHelper::createUID(suffix);

    QVERIFY2(uidPrefix.match(uid).hasMatch(), qPrintable(uid));
    // The stamp's 23 characters and the seven of " +0000/" make 30, so the suffix starts at index
    // 30. The slash belongs to the front; a suffix brings its own closing one, as in "12/".
    QCOMPARE(uid.mid(30), suffix + QSysInfo::machineHostName());

    const QDateTime stamp = uidStamp(uid);
    QVERIFY(stamp.isValid());
    // The stamp is UTC now, or slightly ahead when earlier calls used up the current milliseconds.
    QVERIFY(stamp >= before.addMSecs(-1));
    // The margin has to cover stamps that ran ahead of the clock. The two tests for repeats make
    // some 40000 uids at one millisecond each, roughly 40 seconds at worst, so this also holds if
    // createUID() is run after them.
    QVERIFY(stamp < before.addSecs(60));
}

// Each of the three languages writes numbers with a different set of Unicode digits, so output
// that followed the system locale would differ from the expected text in each row.
void TestXAHelper::storedDatesKeepASCIIDigits_data()
{
    QTest::addColumn<QString>("systemLocale");
    QTest::addRow("Arabic") << QStringLiteral("ar_EG");
    QTest::addRow("Persian") << QStringLiteral("fa_IR");
    QTest::addRow("Bengali") << QStringLiteral("bn_BD");
}

// What is stored, and read back, is written with ASCII digits whatever the user's language: the
// readers take nothing else.
void TestXAHelper::storedDatesKeepASCIIDigits()
{
    QFETCH(QString, systemLocale);
    // Must come before the calls below, which are the ones that could pick up the locale's digits;
    // it lasts until the row ends.
    const SystemLocaleGuard locale { QLocale(systemLocale) };
    // Given in UTC, so the stored text shows the same clock time and a wrong result points at the
    // digits rather than at a zone conversion.
    const QDateTime when(QDate(2026, 12, 16), QTime(7, 40, 1), Qt::UTC);
    const QString stored = XAHelper::toStoredDateTimeText(when);
    QCOMPARE(stored, QStringLiteral("2026-12-16 07:40:01 +0000"));
    // The way back is checked under the same locale: the reader has to accept ASCII digits while
    // the system's own digits are others.
    QCOMPARE(XAHelper::sqlStringToUtcDateTime(stored), when);
    QCOMPARE(XAHelper::convertLocaleDateToSQLNotation(QStringLiteral("2026-12-16")), QStringLiteral("2026-12-16"));
    QCOMPARE(XAHelper::invariantText(QTime(7, 40, 1), QStringLiteral("HH:mm:ss")), QStringLiteral("07:40:01"));
}

// Makes uids in a tight loop, faster than one per millisecond, so that the clock alone can't tell
// them apart. Order, distance between stamps and uniqueness are checked on each pass or at the
// end.
void TestXAHelper::createUIDNeverRepeats()
{
    const int count = 20000;
    QSet<QString> seen;
    seen.reserve(count);
    // A null string sorts before any uid, so the first pass needs no special case for the order
    // check. The stamp of the pass before has no such neutral value and is tested with isValid()
    // instead.
    QString previous;
    QDateTime previousStamp;
    for (int i = 0; i < count; ++i) {
        // Read before the call on purpose: the uid is made at this time or later, so its stamp may
        // not lie before this reading.
        const QDateTime clock = QDateTime::currentDateTimeUtc();
        const QString uid = XAHelper::createUID();
        if (!uidPrefix.match(uid).hasMatch())
            QFAIL(qPrintable(QStringLiteral("malformed uid ") + uid));
        // Fixed-width stamps: issue order is text order.
        if (uid <= previous)
            QFAIL(qPrintable(QStringLiteral("uid not after its predecessor: ") + uid + QStringLiteral(" / ") + previous));
        // The loop runs ahead of the clock, one millisecond per uid, through many seconds: each
        // stamp is the time of the one before it and one millisecond, or the clock if that is later.
        const QDateTime stamp = uidStamp(uid);
        // With the last stamp at .500 and the clock at .480 the next must be at least .501; once
        // the clock has reached .700 it must be at least .700. The first pass has no predecessor
        // and is held to the clock alone.
        const QDateTime expected = previousStamp.isValid() ? std::max(previousStamp.addMSecs(1), clock) : clock;
        // The lower limit is exact, the upper one allows 50 ms because time passes between reading
        // the clock and making the uid. For a last stamp at .500 and a clock at .480 the accepted
        // range is .501 to .530; with the clock far behind, just the one step of a millisecond is
        // accepted.
        if (stamp < expected || (previousStamp.isValid() && stamp > std::max(previousStamp.addMSecs(1), clock.addMSecs(50))))
            QFAIL(qPrintable(QStringLiteral("stamp out of step: ") + uid + QStringLiteral(" after ") + previous));
        seen.insert(uid);
        previous = uid;
        previousStamp = stamp;
    }
    QCOMPARE(seen.size(), count);

    // Different suffixes within the same millisecond still give different uids.
    QVERIFY(XAHelper::createUID(QStringLiteral("0/")) != XAHelper::createUID(QStringLiteral("1/")));
}

// Importers and the settings' background work make uids off the GUI thread too.
void TestXAHelper::createUIDNeverRepeatsAcrossThreads()
{
    // Four threads with 5000 uids each give the 20000 that must all differ at the end.
    const int perThread = 5000;
    // Sized before the threads are made and not resized afterwards, because each thread keeps a
    // reference to its own element and growing the vector would move them.
    QVector<QStringList> made(4);
    QVector<QThread *> threads;
    for (QStringList &list : made)
        threads << QThread::create([&list, perThread] {
            // A thread appends to its own list and touches no other, so the lists need no lock and
            // createUID() is the one thing the threads share.
            for (int i = 0; i < perThread; ++i)
                list << XAHelper::createUID();
        });
    // Started in a loop of their own, after all four exist, so that their runs overlap as much as
    // possible.
    for (QThread *thread : qAsConst(threads))
        thread->start();
    QSet<QString> seen;
    for (int i = 0; i < threads.size(); ++i) {
        // A list may be read only once its thread has ended; wait() is what guarantees that. The
        // limit of 30 seconds turns a hang into a failure.
        QVERIFY(threads[i]->wait(30000));
        // QThread::create() leaves the thread object to its caller. Deleting it is allowed here
        // because wait() has seen it finish; destroying a running QThread ends the program.
        delete threads[i];
        for (const QString &uid : qAsConst(made[i])) {
            // Checked here and not in the worker, since a failing QVERIFY2 returns from the
            // function it stands in and inside the lambda that would leave the test running.
            QVERIFY2(uidPrefix.match(uid).hasMatch(), qPrintable(uid));
            seen.insert(uid);
        }
    }
    QCOMPARE(seen.size(), 4 * perThread);
}

// Most rows write one and the same instant with different offsets, so whatever the offset, the
// result must be 08:05:09 UTC and 13:35:09 in the suite's zone.
void TestXAHelper::storedDateReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expectedUtc"); // invalid: does not parse
    QTest::addColumn<QString>("expectedLocalText"); // local SQL text in Asia/Kolkata (+05:30)

    const QDateTime instant = utc("2026-03-01 08:05:09");
    QTest::addRow("utc") << QStringLiteral("2026-03-01 08:05:09 +0000") << instant
                         << QStringLiteral("2026-03-01 13:35:09");
    QTest::addRow("+0200") << QStringLiteral("2026-03-01 10:05:09 +0200") << instant
                           << QStringLiteral("2026-03-01 13:35:09");
    QTest::addRow("-0500") << QStringLiteral("2026-03-01 03:05:09 -0500") << instant
                           << QStringLiteral("2026-03-01 13:35:09");
    // 13:35:09 less 5:30 is 08:05:09. Reading the hours of the offset alone would give 08:35:09.
    QTest::addRow("+0530 keeps its minutes") << QStringLiteral("2026-03-01 13:35:09 +0530") << instant
                                             << QStringLiteral("2026-03-01 13:35:09");
    // The minus covers the minutes as well: 04:35:09 plus 3:30 is 08:05:09. Counting the offset as
    // -3 hours and +30 minutes would give 07:05:09.
    QTest::addRow("-0330 signs its minutes") << QStringLiteral("2026-03-01 04:35:09 -0330") << instant
                                             << QStringLiteral("2026-03-01 13:35:09");
    QTest::addRow("+0545") << QStringLiteral("2026-03-01 13:50:09 +0545") << instant
                           << QStringLiteral("2026-03-01 13:35:09");
    // The hours are 00 and can't carry the sign as a number, so it has to be taken from the
    // character itself. 07:35:09 plus 0:30 is 08:05:09; with the sign lost it would be 07:05:09.
    QTest::addRow("-0030 minutes only") << QStringLiteral("2026-03-01 07:35:09 -0030") << instant
                                        << QStringLiteral("2026-03-01 13:35:09");
    // 01:00 less 5:30 falls on 28 February in UTC, and the conversion to local time brings it back
    // to 1 March.
    QTest::addRow("offset crosses midnight") << QStringLiteral("2026-03-01 01:00:00 +0530")
                                             << utc("2026-02-28 19:30:00") << QStringLiteral("2026-03-01 01:00:00");
    QTest::addRow("19 characters read as utc") << QStringLiteral("2026-03-01 08:05:09") << instant
                                               << QStringLiteral("2026-03-01 13:35:09");
    QTest::addRow("date only") << QStringLiteral("2026-03-01") << QDateTime() << QString();
    // Exactly as long as the stored form with its offset (19 + 1 + 5 characters), so the length
    // alone can't be what makes a text acceptable.
    QTest::addRow("iso layout of 25 characters") << QStringLiteral("2026-03-01T08:05:09+00:00") << QDateTime()
                                                 << QString();
    // The shape is right but the day doesn't exist; it must be refused and not rolled over to 2
    // March.
    QTest::addRow("no such day") << QStringLiteral("2026-02-30 08:05:09 +0000") << QDateTime() << QString();
    QTest::addRow("empty") << QString() << QDateTime() << QString();
}

// Each text is read twice, once as an instant and once as local SQL text. A text that doesn't
// parse has to give an invalid QDateTime from the first and an empty string from the second.
void TestXAHelper::storedDateReading()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expectedUtc);
    QFETCH(QString, expectedLocalText);

    const QDateTime read = XAHelper::sqlStringToDateTime(text);
    QCOMPARE(read.isValid(), expectedUtc.isValid());
    if (expectedUtc.isValid()) {
        QCOMPARE(read.toUTC(), expectedUtc);
        // QDateTime's comparison looks at the instant and not at the time spec, so a result left
        // in UTC would pass the line above; callers that format the value depend on local time.
        QCOMPARE(read.timeSpec(), Qt::LocalTime);
    }
    QCOMPARE(XAHelper::sqlDateToLocalSQLDate(text), expectedLocalText);
}

// The expected texts are built with the default locale and not written out, so the test holds in
// whatever language it runs.
void TestXAHelper::storedDateDisplay()
{
    const QLocale locale;
    // 20:00 UTC is already the next day at +05:30.
    const QString lateEvening = QStringLiteral("2026-03-01 20:00:00 +0000");
    QCOMPARE(XAHelper::sqlDateToShortDateString(lateEvening), locale.toString(QDate(2026, 3, 2), QLocale::ShortFormat));
    // Times read without seconds, whatever the locale's short form holds.
    QCOMPARE(XAHelper::sqlDateToLocaleString(lateEvening, true, false), XAHelper::shortTimeText(QTime(1, 30), locale));
    QCOMPARE(XAHelper::sqlDateToLocaleString(lateEvening, false, true),
             locale.toString(QDate(2026, 3, 2), QLocale::ShortFormat));
    // With both flags set the first one wins: the result is the time alone, not date and time.
    QCOMPARE(XAHelper::sqlDateToLocaleString(lateEvening, true, true),
             XAHelper::sqlDateToLocaleString(lateEvening, true, false));
    QCOMPARE(XAHelper::sqlDateToLocaleString(lateEvening),
             locale.toString(QDate(2026, 3, 2), QLocale::ShortFormat) + QLatin1Char(' ')
                 + XAHelper::shortTimeText(QTime(1, 30), locale));

    // Unparseable values give empty parts; the combined form is then a single blank.
    for (const QString &bad : {QStringLiteral("2026-03-01"), QStringLiteral("2026-03-01T08:05:09+00:00")}) {
        QCOMPARE(XAHelper::sqlDateToLocaleString(bad, true, false), QString());
        QCOMPARE(XAHelper::sqlDateToLocaleString(bad, false, true), QString());
        QCOMPARE(XAHelper::sqlDateToLocaleString(bad), QStringLiteral(" "));
        QCOMPARE(XAHelper::sqlDateToShortDateString(bad), QString());
    }
    // An empty input is told apart from an unreadable one: it gives an empty string, without the
    // blank that otherwise joins date and time.
    QCOMPARE(XAHelper::sqlDateToLocaleString(QString()), QString());
}

void TestXAHelper::shortTimeHasNoSeconds_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    // The C locale's own short form is HH:mm:ss, so this row fails if the locale's format is used
    // as it is.
    QTest::newRow("C, short form with seconds") << QLocale::c() << "14:05";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "2:05 PM";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "14:05";
    QTest::newRow("fi_FI, dots") << QLocale(QLocale::Finnish, QLocale::Finland) << "14.05";
}

void TestXAHelper::shortTimeHasNoSeconds()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    // The 37 seconds are cut off and not rounded: 14:05:37 reads as 14:05, not 14:06.
    QCOMPARE(XAHelper::shortTimeText(QTime(14, 5, 37), locale), expected);
}

// Goes through the inputs by their time spec: invalid, local, UTC and a fixed offset. Whichever it
// is, the text must be in UTC and end in +0000.
void TestXAHelper::storedDateWriting()
{
    QCOMPARE(XAHelper::toStoredDateTimeText(QDateTime()), QString());
    QCOMPARE(XAHelper::toStoredDateTimeText(local("2026-03-01 13:35")), QStringLiteral("2026-03-01 08:05:00 +0000"));
    QCOMPARE(XAHelper::toStoredDateTimeText(utc("2026-12-31 23:59:59")), QStringLiteral("2026-12-31 23:59:59 +0000"));
    // The offset is given in seconds, -12600, which is -03:30, so 01:00 there is 04:30 UTC. It
    // differs from the process's zone, which shows that the value's own offset is used.
    QCOMPARE(XAHelper::toStoredDateTimeText(QDateTime(QDate(2026, 3, 1), QTime(1, 0), Qt::OffsetFromUTC, -3 * 3600 - 1800)),
             QStringLiteral("2026-03-01 04:30:00 +0000"));

    // What is written reads back as the same instant.
    const QDateTime instant = local("2026-07-15 18:45").addSecs(17);
    // local() reads whole minutes, so the 17 seconds are added to make a loss of seconds visible.
    // 18:45:17 is stored as 13:15:17 +0000 and has to come back as the same instant.
    QCOMPARE(XAHelper::sqlStringToDateTime(XAHelper::toStoredDateTimeText(instant)), instant);

    // The stored text has no milliseconds: a time of 05.900 is written as 05 and reads back
    // earlier than the clock was. Going back one second keeps the comparison below from failing on
    // that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QString now = XAHelper::currentStoredDateTimeText();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\+0000$")).match(now).hasMatch(),
             qPrintable(now));
    const QDateTime read = XAHelper::sqlStringToDateTime(now);
    QVERIFY(read >= before && read <= QDateTime::currentDateTimeUtc());
}

// The zones keep one offset all year, so the expected texts are right on whatever day the test
// runs.
void TestXAHelper::localOffset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("expected");
    QTest::addRow("utc") << QByteArray("UTC") << QStringLiteral("+0000");
    QTest::addRow("+05:30") << QByteArray("Asia/Kolkata") << QStringLiteral("+0530");
    QTest::addRow("+05:45") << QByteArray("Asia/Kathmandu") << QStringLiteral("+0545");
    // A POSIX zone rule instead of a zone name: the part in angle brackets is just the label, and
    // the number counts hours west of UTC, so 3:30 means -03:30.
    QTest::addRow("-03:30") << QByteArray("<-0330>3:30") << QStringLiteral("-0330");
    QTest::addRow("-09:30") << QByteArray("Pacific/Marquesas") << QStringLiteral("-0930");
    QTest::addRow("-05:00") << QByteArray("America/Bogota") << QStringLiteral("-0500");
    QTest::addRow("+09:00") << QByteArray("Asia/Tokyo") << QStringLiteral("+0900");
}

void TestXAHelper::localOffset()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, expected);
    // Set before either helper is called, and replaced row by row; the zone of the whole suite is
    // still held by m_zone meanwhile.
    TimeZoneGuard guard(zone.constData());
    QCOMPARE(XAHelper::getLocaleTimeZoneOffset(), expected);

    // The offset joined to a local wall time reads back as that local time.
    const QString wall = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:00"));
    // Joins both into the stored form, for instance "10:20:00 +0900" after the date: read as 01:20
    // UTC and shown in Tokyo's time it is 10:20:00 again. The seconds are literal zeros in the
    // pattern, and the helper has to return them unchanged.
    QCOMPARE(XAHelper::sqlDateToLocalSQLDate(wall + QLatin1Char(' ') + XAHelper::getLocaleTimeZoneOffset()), wall);
}

// Three notations are accepted: year first with dashes, day first with dots, and the system's long
// form. Whatever fits none of them gives an empty string.
void TestXAHelper::localeDate_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addRow("dashed, unpadded") << QStringLiteral("2024-1-5") << QStringLiteral("2024-01-05");
    QTest::addRow("dashed, padded") << QStringLiteral("2024-12-31") << QStringLiteral("2024-12-31");
    QTest::addRow("two dashed parts") << QStringLiteral("1-5") << QString();
    // A fourth part makes the text invalid; the first three are not taken on their own.
    QTest::addRow("four dashed parts") << QStringLiteral("2024-1-5-7") << QString();
    QTest::addRow("dotted day first") << QStringLiteral("5.1.2024") << QStringLiteral("2024-01-05");
    // 15 can't be a month, so this row settles that the day comes first; 5.1.2024 could be read
    // either way.
    QTest::addRow("dotted, padded") << QStringLiteral("15.10.2023") << QStringLiteral("2023-10-15");
    // Written by the system locale at run time, so the row follows the language of the machine and
    // the helper must read the same locale.
    QTest::addRow("system long form") << QLocale::system().toString(QDate(2024, 1, 5), QLocale::LongFormat)
                                      << QStringLiteral("2024-01-05");
    QTest::addRow("nonsense") << QStringLiteral("someday") << QString();
    QTest::addRow("empty") << QString() << QString();
}

void TestXAHelper::localeDate()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::convertLocaleDateToSQLNotation(input), expected);
}

// The result is in 24-hour form with two digits per field, and missing minutes or seconds are
// filled with zeros.
void TestXAHelper::localeTime_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addRow("pm") << QStringLiteral("3:07 PM") << QStringLiteral("15:07:00");
    QTest::addRow("pm without blank") << QStringLiteral("3:07PM") << QStringLiteral("15:07:00");
    QTest::addRow("am hour only") << QStringLiteral("9 am") << QStringLiteral("09:00:00");
    QTest::addRow("p.m. with seconds") << QStringLiteral("11:59:30 p.m.") << QStringLiteral("23:59:30");
    // Twelve is the exception in 12-hour time: 12 PM stays 12 instead of becoming 24, and 12 AM in
    // the next row becomes 00.
    QTest::addRow("noon") << QStringLiteral("12:30 PM") << QStringLiteral("12:30:00");
    QTest::addRow("midnight") << QStringLiteral("12:30 AM") << QStringLiteral("00:30:00");
    QTest::addRow("midnight, dotted") << QStringLiteral("12 a.m.") << QStringLiteral("00:00:00");
    QTest::addRow("24-hour with seconds") << QStringLiteral("10:20:30") << QStringLiteral("10:20:30");
    // A single digit is the number of minutes, so "7:5" is five past seven and not ten to eight.
    QTest::addRow("24-hour unpadded") << QStringLiteral("7:5") << QStringLiteral("07:05:00");
    QTest::addRow("24-hour afternoon") << QStringLiteral("18:45") << QStringLiteral("18:45:00");
    QTest::addRow("four parts") << QStringLiteral("1:2:3:4") << QString();
}

void TestXAHelper::localeTime()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::convertLocaleTimeToSQLNotation(input), expected);
}

// Fields separated by colons count from the right as minutes, hours and days: 1:2:30 is 1440 + 120
// + 30 = 1590. A text without colons is a decimal number of hours. What can't be used gives 0, the
// same as an empty duration.
void TestXAHelper::durations_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("minutes");
    QTest::addRow("d:h:m") << QStringLiteral("1:2:30") << 1590;
    QTest::addRow("h:m") << QStringLiteral("2:15") << 135;
    QTest::addRow("minutes only") << QStringLiteral("0:0:45") << 45;
    // A field that isn't a number counts as 0 and the rest is still used: 0 * 60 + 15.
    QTest::addRow("non-number field") << QStringLiteral("x:15") << 15;
    QTest::addRow("decimal comma") << QStringLiteral("1,5") << 90;
    // 1.333 * 60 is 79.98, and the fraction is dropped, not rounded to 80.
    QTest::addRow("decimal point") << QStringLiteral("1.333") << 79;
    QTest::addRow("quarter hour") << QStringLiteral("0.25") << 15;
    QTest::addRow("four fields") << QStringLiteral("1:2:3:4") << 0;
    // The duration column holds up to 9 999 999 minutes; beyond that a text is no duration.
    QTest::addRow("largest duration") << QStringLiteral("6944:10:39") << 9999999;
    // 6944 days are 9999360 minutes; 10:39 adds 639 and reaches 9999999 exactly, while 10:40 gives
    // 10000000, one more than allowed.
    QTest::addRow("one minute too many") << QStringLiteral("6944:10:40") << 0;
    // The limit applies in both directions: -10000000 is refused just as 10000000 is.
    QTest::addRow("too many minutes back") << QStringLiteral("-6944:-10:-40") << 0;
    // 2000000 * 1440 is 2880000000, above the 2147483647 an int holds. The product must be formed
    // in a wider type before it is compared with the limit, or a wrapped value could slip in below
    // it.
    QTest::addRow("days beyond an int's minutes") << QStringLiteral("2000000:0:0") << 0;
    QTest::addRow("hours beyond an int's minutes") << QStringLiteral("99999999:0") << 0;
    QTest::addRow("every field as large as an int") << QStringLiteral("2147483647:2147483647:2147483647") << 0;
    // The decimal form takes another path than the colon form, so it needs a row of its own for a
    // value this large: about 1.3 * 10^11 minutes.
    QTest::addRow("decimal hours as large as an int") << QStringLiteral("2147483647,5") << 0;
}

void TestXAHelper::durations()
{
    QFETCH(QString, duration);
    QFETCH(int, minutes);
    QCOMPARE(XAHelper::durationInMinutes(duration), minutes);
}

// The input is either a plain number of minutes or the older text with colons, and both lead to
// the same two outputs. Note that a plain "90" means minutes here, while durationInMinutes() takes
// a number without colons as hours.
void TestXAHelper::readableDuration_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("compact");
    QTest::addColumn<QString>("longForm");
    QTest::addRow("zero") << QStringLiteral("0") << QString() << QString();
    QTest::addRow("empty") << QString() << QString() << QString();
    QTest::addRow("90 minutes") << QStringLiteral("90") << QStringLiteral("01:30h") << QStringLiteral("1 hours, 30 minutes");
    // Whole days have no hours part in the compact form, but the blank after the "d" stays; text
    // that is joined to it relies on that or has to trim it.
    QTest::addRow("one day") << QStringLiteral("1440") << QStringLiteral("1d ") << QStringLiteral("1 days");
    // 1500 is 1440 + 60. The compact form writes both fields, 01:00, while the long form leaves
    // out a unit that is zero.
    QTest::addRow("1500 minutes") << QStringLiteral("1500") << QStringLiteral("1d 01:00h")
                                  << QStringLiteral("1 days, 1 hours");
    QTest::addRow("minutes below an hour") << QStringLiteral("45") << QStringLiteral("00:45h")
                                           << QStringLiteral("45 minutes");
    QTest::addRow("old d:h:m") << QStringLiteral("1:2:5") << QStringLiteral("1d 02:05h")
                               << QStringLiteral("1 days, 2 hours, 5 minutes");
    QTest::addRow("old whole day") << QStringLiteral("1:0:0") << QStringLiteral("1d ") << QStringLiteral("1 days");
    QTest::addRow("old h:m") << QStringLiteral("3:00") << QStringLiteral("03:00h") << QStringLiteral("3 hours");
}

void TestXAHelper::readableDuration()
{
    QFETCH(QString, duration);
    QFETCH(QString, compact);
    QFETCH(QString, longForm);
    QCOMPARE(XAHelper::readableDurationText(duration, true), compact);
    QCOMPARE(XAHelper::readableDurationText(duration, false), longForm);
}

// A rule is a type letter (d, w, m, y), a two-digit interval and, after colons, the details.
// Weekly rules carry seven flags starting with Sunday. Monthly rules carry an ordinal and a
// number, yearly ones an ordinal, a month and a number. Ordinal 0 makes the number a day of the
// month; 1 and up pick the nth weekday. Days, months and weekdays count from zero.
void TestXAHelper::repeatPatternText_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("expected");
    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("too short") << QStringLiteral("d1") << QString();
    QTest::addRow("zero interval") << QStringLiteral("d00") << QString();
    QTest::addRow("unknown type") << QStringLiteral("x01") << QString();
    QTest::addRow("daily") << QStringLiteral("d01") << QStringLiteral("Every day");
    QTest::addRow("every 3 days") << QStringLiteral("d03") << QStringLiteral("Every 3 days");
    // The flags are read by position: index 1 is Monday and index 3 is Wednesday, since index 0 is
    // Sunday.
    QTest::addRow("weekly") << QStringLiteral("w01:0101000") << QStringLiteral("Every week on Monday Wednesday");
    QTest::addRow("every 2 weeks") << QStringLiteral("w02:0100010") << QStringLiteral("Every 2 weeks on Monday Friday");
    QTest::addRow("weekend") << QStringLiteral("w01:1000001") << QStringLiteral("Every week on Sunday Saturday");
    // With flags of the wrong length no day is named, but the sentence is still begun.
    // repeatsInTimespan() treats the same rule as never repeating.
    QTest::addRow("weekly, bad length") << QStringLiteral("w01:01") << QStringLiteral("Every week on");
    // The stored 14 is the 15th, as days count from zero; the first of a month is 00.
    QTest::addRow("monthly day") << QStringLiteral("m01:0:14") << QStringLiteral("Every month on the 15th");
    QTest::addRow("monthly 1st") << QStringLiteral("m01:0:00") << QStringLiteral("Every month on the 1st");
    QTest::addRow("monthly 2nd") << QStringLiteral("m01:0:01") << QStringLiteral("Every month on the 2nd");
    QTest::addRow("monthly 3rd") << QStringLiteral("m01:0:02") << QStringLiteral("Every month on the 3rd");
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, whereas 21, 22 and 31 below follow
    // their last digit.
    QTest::addRow("monthly 11th") << QStringLiteral("m01:0:10") << QStringLiteral("Every month on the 11th");
    QTest::addRow("monthly 12th") << QStringLiteral("m01:0:11") << QStringLiteral("Every month on the 12th");
    QTest::addRow("monthly 13th") << QStringLiteral("m01:0:12") << QStringLiteral("Every month on the 13th");
    QTest::addRow("monthly 21st") << QStringLiteral("m01:0:20") << QStringLiteral("Every month on the 21st");
    QTest::addRow("monthly 22nd") << QStringLiteral("m01:0:21") << QStringLiteral("Every month on the 22nd");
    QTest::addRow("monthly 31st") << QStringLiteral("m01:0:30") << QStringLiteral("Every month on the 31st");
    // Ordinal 3 turns the last field into a weekday: 05 is Friday, not the 6th of the month.
    QTest::addRow("monthly weekday") << QStringLiteral("m02:3:05") << QStringLiteral("Every 2 months on the third Friday");
    QTest::addRow("monthly first sunday") << QStringLiteral("m01:1:00") << QStringLiteral("Every month on the first Sunday");
    // A zero interval drops the "Every month on the" in front and leaves the day, unlike the daily
    // rule d00, which gives no text at all.
    QTest::addRow("monthly zero interval") << QStringLiteral("m00:0:14") << QStringLiteral("15th");
    QTest::addRow("monthly too short") << QStringLiteral("m01:") << QString();
    // Month 02 is March and day 09 is the 10th, both counted from zero.
    QTest::addRow("yearly day") << QStringLiteral("y01:0:02:09") << QStringLiteral("Every year on the 10th of March");
    QTest::addRow("yearly weekday") << QStringLiteral("y01:4:10:04")
                                    << QStringLiteral("Every year on the fourth Thursday of November");
    QTest::addRow("every 2 years") << QStringLiteral("y02:0:00:00") << QStringLiteral("Every 2 years on the 1st of January");
}

void TestXAHelper::repeatPatternText()
{
    QFETCH(QString, rule);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::repeatPatternText(rule), expected);
}

// start and end belong to the repeating entry, from and till are the window asked about. The
// occurrence column is the first repeat expected in that window, with the time of day taken from
// start.
void TestXAHelper::repeatsInTimespan_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("till");
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QDateTime>("occurrence"); // invalid: the output stays untouched

    // Has three meanings by column: a series without end, a window without an upper bound, and an
    // occurrence that must not be written.
    const QDateTime none;
    const QDateTime march1 = local("2026-03-01 00:00");
    const QDateTime march31 = local("2026-03-31 23:59");

    // Malformed rules and bounds.
    QTest::addRow("empty rule") << QString() << local("2026-03-05 09:00") << none << march1 << march31 << false << false << none;
    QTest::addRow("two characters") << QStringLiteral("d1") << local("2026-03-05 09:00") << none << march1 << march31 << false << false << none;
    QTest::addRow("zero interval") << QStringLiteral("d00") << local("2026-03-05 09:00") << none << march1 << march31 << false << false << none;
    QTest::addRow("unknown type") << QStringLiteral("x01") << local("2026-03-05 09:00") << none << march1 << march31 << false << false << none;
    QTest::addRow("weekly, bad length") << QStringLiteral("w01:01") << local("2026-03-05 09:00") << none << march1 << march31 << false << false << none;
    // With neither end nor till there is always a further repeat, so the answer is true without
    // one being worked out; the output must stay as it was.
    QTest::addRow("open-ended") << QStringLiteral("d01") << local("2026-03-05 09:00") << none << march1 << none << false << true << none;
    QTest::addRow("window before start") << QStringLiteral("d01") << local("2026-04-01 09:00") << none << march1 << march31 << false << false << none;

    // Daily.
    QTest::addRow("daily, start in window") << QStringLiteral("d01") << local("2026-03-05 09:00") << none << march1 << march31
                                            << false << true << local("2026-03-05 09:00");
    // The series runs on the 1st, 4th and 7th, and the 7th is the first that isn't before the
    // window's start.
    QTest::addRow("every 3 days from before") << QStringLiteral("d03") << local("2026-03-01 09:00") << none
                                              << local("2026-03-05 00:00") << march31 << false << true << local("2026-03-07 09:00");
    QTest::addRow("daily across month end") << QStringLiteral("d02") << local("2026-01-30 09:00") << none
                                            << local("2026-02-01 00:00") << march31 << false << true << local("2026-02-01 09:00");
    // The repeat on the 5th lies inside the window but on the day of from, and exclusive passes
    // over it; two days on is the 7th.
    QTest::addRow("exclusive skips start") << QStringLiteral("d02") << local("2026-03-05 09:00") << none
                                           << local("2026-03-05 00:00") << march31 << true << true << local("2026-03-07 09:00");
    QTest::addRow("next beyond till") << QStringLiteral("d10") << local("2026-03-01 09:00") << none
                                      << local("2026-03-02 00:00") << local("2026-03-08 23:59") << false << false << none;
    // The window is open, so the end of the series is the limit: the next repeat would be 11
    // March, after the 8th.
    QTest::addRow("end bounds like till") << QStringLiteral("d10") << local("2026-03-01 09:00") << local("2026-03-08 23:59")
                                          << local("2026-03-02 00:00") << none << false << false << none;
    // On the upper bound's own day the start's time of day decides.
    QTest::addRow("next on till's day, after its time") << QStringLiteral("d01") << local("2026-03-01 09:00") << none
                                                        << local("2026-03-03 00:00") << local("2026-03-03 08:00") << false
                                                        << false << none;
    QTest::addRow("next on till's day, before its time") << QStringLiteral("d01") << local("2026-03-01 09:00") << none
                                                         << local("2026-03-03 00:00") << local("2026-03-03 10:00") << false
                                                         << true << local("2026-03-03 09:00");
    QTest::addRow("ended before window") << QStringLiteral("d01") << local("2026-03-01 09:00") << local("2026-03-03 09:00")
                                         << local("2026-03-05 00:00") << march31 << false << false << none;
    // 499 steps of one day lead to 1 March exactly, the first day of the window.
    QTest::addRow("499 days back: last pass") << QStringLiteral("d01") << march1.addDays(-499).addSecs(9 * 3600) << none
                                              << march1 << march31 << false << true << local("2026-03-01 09:00");
    // However many steps lie between a start long ago and the window.
    QTest::addRow("600 days back") << QStringLiteral("d01") << march1.addDays(-600).addSecs(9 * 3600) << none << march1
                                   << march31 << false << true << local("2026-03-01 09:00");
    // 3000 is a multiple of 3, so 1 March is a day of the series and the 4th and the 7th follow. A
    // start reached by skipping ahead has to keep that remainder.
    QTest::addRow("every 3 days from 3000 days back") << QStringLiteral("d03") << march1.addDays(-3000).addSecs(9 * 3600)
                                                      << none << local("2026-03-05 00:00") << march31 << false << true
                                                      << local("2026-03-07 09:00");
    // Exclusive isn't tied to the start of the series: 4 March is a regular repeat on the day of
    // from, and it is passed over in favour of the 7th.
    QTest::addRow("every 3 days from long ago, exclusive") << QStringLiteral("d03") << march1.addDays(-3000).addSecs(9 * 3600)
                                                           << none << local("2026-03-04 00:00") << march31 << true << true
                                                           << local("2026-03-07 09:00");

    // Weekly (2026-03-05 is a Thursday).
    QTest::addRow("thursdays, sunday window") << QStringLiteral("w01:0000100") << local("2026-03-05 09:00") << none
                                              << local("2026-03-08 00:00") << local("2026-03-08 23:59") << false << false << none;
    QTest::addRow("thursdays, week window") << QStringLiteral("w01:0000100") << local("2026-03-05 09:00") << none
                                            << local("2026-03-09 00:00") << local("2026-03-15 23:59") << false << true
                                            << local("2026-03-12 09:00");
    // The start is a Wednesday, which isn't among the rule's days. It just fixes the week and the
    // time of day; Friday of the same week is the first repeat.
    QTest::addRow("mon+fri, same week") << QStringLiteral("w01:0100010") << local("2026-03-04 09:00") << none
                                        << local("2026-03-05 00:00") << march31 << false << true << local("2026-03-06 09:00");
    // Counting from the week of 2 March, the weeks of 2 and 16 March are in turn and the week of 9
    // March is not, although it has a Monday and a Friday.
    QTest::addRow("fortnightly, off week") << QStringLiteral("w02:0100010") << local("2026-03-02 09:00") << none
                                           << local("2026-03-09 00:00") << local("2026-03-15 23:59") << false << false << none;
    QTest::addRow("fortnightly, on week") << QStringLiteral("w02:0100010") << local("2026-03-02 09:00") << none
                                          << local("2026-03-16 00:00") << local("2026-03-22 23:59") << false << true
                                          << local("2026-03-16 09:00");
    // Fridays continue on 25 December and 1 January, so the count of weeks may not start afresh
    // with the year.
    QTest::addRow("fridays, across the year end") << QStringLiteral("w01:0000010") << local("2026-12-18 09:00") << none
                                                  << local("2026-12-28 00:00") << local("2027-01-03 23:59") << false << true
                                                  << local("2027-01-01 09:00");
    // Twenty years of fortnights back: the weeks keep their turn.
    const QDateTime twentyYearsOfFortnights = local("2026-03-02 09:00").addDays(-14 * 520);
    // 520 fortnights back is a whole number of turns, so the answers for the weeks of 9 and 16
    // March must be the same as for the series that starts on 2 March 2026.
    QTest::addRow("fortnightly from twenty years back, off week") << QStringLiteral("w02:0100010") << twentyYearsOfFortnights << none
                                                               << local("2026-03-09 00:00") << local("2026-03-15 23:59")
                                                               << false << false << none;
    QTest::addRow("fortnightly from twenty years back, on week") << QStringLiteral("w02:0100010") << twentyYearsOfFortnights << none
                                                              << local("2026-03-16 00:00") << local("2026-03-22 23:59")
                                                              << false << true << local("2026-03-16 09:00");

    // Monthly.
    QTest::addRow("31st: none in april") << QStringLiteral("m01:0:30") << local("2026-03-31 09:00") << none
                                         << local("2026-04-01 00:00") << local("2026-04-30 23:59") << false << false << none;
    // A month without a 31st is skipped, and the day isn't moved to the 30th or carried over as a
    // new day: May has the 31st again.
    QTest::addRow("31st: 31 may") << QStringLiteral("m01:0:30") << local("2026-03-31 09:00") << none
                                  << local("2026-05-01 00:00") << local("2026-05-31 23:59") << false << true
                                  << local("2026-05-31 09:00");
    QTest::addRow("29th: none in a common february") << QStringLiteral("m01:0:28") << local("2026-01-29 09:00") << none
                                                     << local("2026-02-01 00:00") << local("2026-02-28 23:59") << false
                                                     << false << none;
    QTest::addRow("29th: 29 february in a leap year") << QStringLiteral("m01:0:28") << local("2027-12-29 09:00") << none
                                                      << local("2028-02-01 00:00") << local("2028-02-29 23:59") << false
                                                      << true << local("2028-02-29 09:00");
    QTest::addRow("every 2 months, off month") << QStringLiteral("m02:0:14") << local("2026-01-15 09:00") << none
                                               << local("2026-02-01 00:00") << local("2026-02-28 23:59") << false << false << none;
    // January and the interval of 2 give March; February lies in the window but isn't in turn.
    QTest::addRow("every 2 months, on month") << QStringLiteral("m02:0:14") << local("2026-01-15 09:00") << none
                                              << local("2026-02-01 00:00") << march31 << false << true << local("2026-03-15 09:00");
    // The start on 10 March isn't a first Sunday itself. April 2026 begins on a Wednesday, so its
    // first Sunday is the 5th.
    QTest::addRow("first sunday") << QStringLiteral("m01:1:00") << local("2026-03-10 09:00") << none
                                  << local("2026-04-01 00:00") << local("2026-04-30 23:59") << false << true
                                  << local("2026-04-05 09:00");
    // June 2026 begins on a Monday, and that day already counts as the first one, so the second is
    // the 8th and not the 15th.
    QTest::addRow("second monday") << QStringLiteral("m01:2:01") << local("2026-01-01 09:00") << none
                                   << local("2026-06-01 00:00") << local("2026-06-30 23:59") << false << true
                                   << local("2026-06-08 09:00");
    // April and May 2026 have four Mondays: no spill into the following month.
    QTest::addRow("fifth monday lacking") << QStringLiteral("m01:5:01") << local("2026-01-01 09:00") << none
                                          << local("2026-04-01 00:00") << local("2026-06-10 23:59") << false << false << none;
    // June has Mondays on the 1st, 8th, 15th, 22nd and 29th. Its fifth is found after April and
    // May have been skipped for having four.
    QTest::addRow("fifth monday present") << QStringLiteral("m01:5:01") << local("2026-01-01 09:00") << none
                                          << local("2026-04-01 00:00") << local("2026-06-30 23:59") << false << true
                                          << local("2026-06-29 09:00");

    // Yearly.
    QTest::addRow("every 2 years, off year") << QStringLiteral("y02:0:00:00") << local("2024-01-01 09:00") << none
                                             << local("2025-01-01 00:00") << local("2025-12-31 23:59") << false << false << none;
    QTest::addRow("every 2 years, on year") << QStringLiteral("y02:0:00:00") << local("2024-01-01 09:00") << none
                                            << local("2025-01-01 00:00") << local("2026-12-31 23:59") << false << true
                                            << local("2026-01-01 09:00");
    QTest::addRow("29 feb, common years") << QStringLiteral("y01:0:01:28") << local("2024-02-29 09:00") << none
                                          << local("2025-01-01 00:00") << local("2027-12-31 23:59") << false << false << none;
    // Years without a 29 February are skipped, so from 2024 the next repeat is in 2028, four steps
    // of a yearly rule further on.
    QTest::addRow("29 feb, next leap year") << QStringLiteral("y01:0:01:28") << local("2024-02-29 09:00") << none
                                            << local("2025-01-01 00:00") << local("2028-12-31 23:59") << false << true
                                            << local("2028-02-29 09:00");
    // The next 21 January lies after till although the first of its month does not.
    QTest::addRow("next year beyond till") << QStringLiteral("y01:0:00:20") << local("2024-06-01 09:00") << none
                                           << local("2024-07-01 00:00") << local("2025-01-10 23:59") << false << false << none;
    // November 2026 begins on a Sunday, its Thursdays are the 5th, 12th, 19th and 26th. The date
    // is worked out afresh for the year and agrees with the 26th of 2020 by chance.
    QTest::addRow("fourth thursday of november") << QStringLiteral("y01:4:10:04") << local("2020-11-26 09:00") << none
                                                 << local("2026-01-01 00:00") << local("2026-12-31 23:59") << false << true
                                                 << local("2026-11-26 09:00");
}

void TestXAHelper::repeatsInTimespan()
{
    QFETCH(QString, rule);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, till);
    QFETCH(bool, exclusive);
    QFETCH(bool, expected);
    QFETCH(QDateTime, occurrence);

    // A date that no row expects, so a write to the output can be told from no write at all.
    const QDateTime untouched = local("1999-01-01 00:00");
    QDateTime found = untouched;
    QCOMPARE(XAHelper::repeatsInTimespan(start, end, rule, from, till, &found, exclusive), expected);
    // Covers both kinds of row: the repeat found, or the output left alone. The open-ended row
    // returns true and still has to leave it alone, so the return value doesn't tell whether found
    // was set.
    QCOMPARE(found, occurrence.isValid() ? occurrence : untouched);
}

// A repeat must keep its local time when the offset changes. Adding 24-hour steps to 09:00 on 27
// March, which is 08:00 UTC, would arrive at 10:00 on the 30th.
void TestXAHelper::repeatKeepsWallClockAcrossDst_data()
{
    QTest::addColumn<QString>("rule");
    // Kept as text, because this table is filled while the suite's zone is in force. A QDateTime
    // made here would be 09:00 in that zone and not in Berlin.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedUtcHour");
    // Europe/Berlin moves to summer time on 29 March 2026 and back on 25 October 2026.
    QTest::addRow("daily into summer time") << QStringLiteral("d01") << QStringLiteral("2026-03-27 09:00")
                                            << QStringLiteral("2026-03-30 00:00") << QStringLiteral("2026-03-30 09:00") << 7;
    // The other direction: 09:00 is 07:00 UTC on 23 October and 08:00 UTC on the 26th.
    QTest::addRow("daily into winter time") << QStringLiteral("d01") << QStringLiteral("2026-10-23 09:00")
                                            << QStringLiteral("2026-10-26 00:00") << QStringLiteral("2026-10-26 09:00") << 8;
    QTest::addRow("monthly into summer time") << QStringLiteral("m01:0:14") << QStringLiteral("2026-03-15 09:00")
                                              << QStringLiteral("2026-04-01 00:00") << QStringLiteral("2026-04-15 09:00") << 7;
    // 02:30 does not exist on the changeover day; the occurrence is still a valid time on that day.
    QTest::addRow("start time in the gap") << QStringLiteral("d01") << QStringLiteral("2026-03-28 02:30")
                                           << QStringLiteral("2026-03-29 00:00") << QStringLiteral("2026-03-29 03:30") << 1;
}

void TestXAHelper::repeatKeepsWallClockAcrossDst()
{
    QFETCH(QString, rule);
    QFETCH(QString, start);
    QFETCH(QString, from);
    QFETCH(QString, expected);
    QFETCH(int, expectedUtcHour);

    // Has to stand before the two fromString() calls below, which read their texts in the zone of
    // the moment.
    TimeZoneGuard guard("Europe/Berlin");
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm");
    const QDateTime startAt = QDateTime::fromString(start, pattern);
    const QDateTime fromAt = QDateTime::fromString(from, pattern);
    QDateTime found;
    // The empty QDateTime leaves the series without end, so the window of 40 days is the upper
    // bound; it is wide enough to hold the monthly row's 15 April.
    QVERIFY(XAHelper::repeatsInTimespan(startAt, QDateTime(), rule, fromAt, fromAt.addDays(40), &found));
    QVERIFY(found.isValid());
    QCOMPARE(found.toString(pattern), expected);
    // Tells which offset was applied, which the local text can't: 09:00 is 7 in summer time and 8
    // in winter time. In the gap row 03:30 at +02:00 is 01:30 UTC, the instant 02:30 would have
    // been at +01:00.
    QCOMPARE(found.toUTC().time().hour(), expectedUtcHour);
}


// What rows, cards and previews lay out of a stored text: a bounded part, marked where it was cut.
void TestXAHelper::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // Counted in UTF-16 units, as QString does. The emoji takes two, so in the surrogate row a
    // limit of 3 would fall between its halves and the whole character is left out.
    QTest::addColumn<int>("chars");
    QTest::addColumn<QString>("shown");
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("short") << "Call Bob" << 1 << 2000 << "Call Bob";
    QTest::newRow("empty") << "" << 1 << 2000 << "";
    // Text that fits exactly isn't marked; the ellipsis stands for something having been left out.
    QTest::newRow("at the bound") << "abcde" << 1 << 5 << "abcde";
    // The ellipsis comes on top of the limit: five characters are kept and the result is six long,
    // so a caller with a hard maximum must allow for one more.
    QTest::newRow("over the bound") << "abcdef" << 1 << 5 << QString("abcde" + ellipsis);
    QTest::newRow("first line") << "one\ntwo" << 1 << 2000 << QString("one" + ellipsis);
    QTest::newRow("two lines of three") << "one\ntwo\nthree" << 2 << 2000 << QString("one\ntwo" + ellipsis);
    QTest::newRow("all lines") << "one\ntwo" << 2 << 2000 << "one\ntwo";
    // Blanks at the cut are dropped before the ellipsis is added, so it follows the word directly.
    QTest::newRow("blank before the cut") << "one \ntwo" << 1 << 2000 << QString("one" + ellipsis);
    // A character outside the BMP is kept whole or left out, never halved.
    QTest::newRow("surrogate pair at the cut") << QString("ab" + QString::fromUcs4(U"\U0001F600") + "c") << 1 << 3
                                               << QString("ab" + ellipsis);
}

void TestXAHelper::shownText()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, chars);
    QFETCH(QString, shown);
    QCOMPARE(XAHelper::shownText(text, lines, chars), shown);
}

void TestXAHelper::singleLineText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "Invoice 42" << "Invoice 42";
    // The pair counts as one break and gives one blank; replacing each character by itself would
    // give two. What came after the break stays on the same line as plain text.
    QTest::newRow("CR LF is one blank") << "Invoice\r\nBcc: victim@example.org" << "Invoice Bcc: victim@example.org";
    // Each of the three becomes a blank of its own, so words on either side aren't run together.
    QTest::newRow("LF, CR, tab") << "a\nb\rc\td" << "a b c d";
    // U+2028, U+2029 and U+0085 break lines as well and are replaced like the others. The last one
    // ends the text, and the blank left in its place shows that the result isn't trimmed.
    QTest::newRow("Unicode separators") << QString("a" + QString(QChar(0x2028)) + "b" + QChar(0x2029) + "c" + QChar(0x85))
                                        << "a b c ";
}

void TestXAHelper::singleLineText()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(XAHelper::singleLineText(text), line);
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included below it,
// where the full class is known; without it the slots can't be found or linked.
PLUMDECK_TEST_MAIN(TestXAHelper)
#include "tst_xahelper.moc"
