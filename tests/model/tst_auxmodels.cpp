/*
 * Checks a handful of item models with Qt Test: the progress log read from SQLite, the template
 * index read from plist text, the filter-bar bucket lists and the calendar deck. Where a test is
 * table-driven, a slot ending in _data supplies rows that its partner fetches by column name.
 * Inputs are put in place first (database rows, settings, default locale, calendar entries), since
 * the models are filled while they are constructed or loaded, and the rows are then read back
 * through roles. Settings and the deletion counter outlive a single test, so they are reset before
 * use. A fake calendar replaces Outlook, which makes the deck's contents predictable.
 */
#include "calendarbarlist.h"
#include "calendaritem.h"
#include "progressmodel.h"
#include "templatemodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "timezoneguard.h"
#include "xacalendarmodel.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaoutlookcalendar.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>

namespace {
// Shared by the whole process, so a test that compares it has to zero it before building its
// model, as calendarEntries does.
int g_releasedEntries = 0;

// A calendar entry that counts its own deletion.
class CountedEntry : public CalendarItem
{
public:
    using CalendarItem::CalendarItem;
    // The override compiles only because the base destructor is virtual, so a delete through a
    // CalendarItem pointer is counted as well.
    ~CountedEntry() override { ++g_releasedEntries; }
};

// Stands in for Outlook: answers every span with the entries that overlap it.
class FakeCalendar : public XAOutlookCalendar
{
public:
    // One appointment in local terms; calendarEventList turns it into a CalendarItem for each
    // query it overlaps.
    struct Entry
    {
        QString title;
        QDateTime start;
        QDateTime end;
        // May be a real colour, a transparent one or an invalid variant; calendarEntries uses all
        // three to see which ones give a marker.
        QVariant color;
    };
    // Fill this before handing the calendar to a model, because the model queries it during
    // construction.
    QList<Entry> entries;
    // Counts objects created, not distinct entries: an entry that matches several queries adds one
    // for each of them.
    int handedOut = 0;

    // Creates new objects on each call and passes them to the caller, which has to delete them;
    // calendarEntries checks this by comparing handedOut with g_releasedEntries.
    QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end) override
    {
        QList<CalendarItem *> list;
        for (const Entry &entry : entries) {
            // Both comparisons are strict, so touching a span's edge is not an overlap. An entry
            // ending at 00:00 is left out of a span starting at that same 00:00, while a
            // zero-length entry at 10:00 still falls into a span from midnight to midnight.
            if (entry.start < end && entry.end > start) {
                // The values are positional and must keep this order. The prefixes id- and ext-
                // make the identifiers differ from the title, so a model that mixes up the fields
                // is noticed.
                list << new CountedEntry({ entry.title, "Calendar", "id-" + entry.title, "ext-" + entry.title, "notes",
                                           "location", "url", "0", XAHelper::toStoredDateTimeText(entry.start),
                                           XAHelper::toStoredDateTimeText(entry.end), "0", "UTC", entry.color });
                ++handedOut;
            }
        }
        return list;
    }

protected:
    // Lets the model get past its "Calendar disabled." card, on which it stays with the plain base
    // class in calendarDisabled.
    bool calendarAvailable() const override { return true; }
};

// Reads one role from column 0 of every row as text, so numbers compare as strings (50 becomes
// "50") and a missing value becomes an empty string.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row, 0).data(role).toString();
    return list;
}

// Only the opening tag can be swapped, for instance to change the version. The closing tag is
// fixed, so a document with a different root element has to be written out by hand.
QString plist(const QString &body, const QString &root = QStringLiteral("<plist version=\"1.0\">"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + root + body + QStringLiteral("</plist>");
}

// Builds one index entry whose template file is named after the uid: "a" gives "a.pltb". The extra
// text is raw XML placed between title and image. The three arguments are replaced in a single
// pass, so a percent sign in one of them is not expanded again.
QString dict(const QString &uid, const QString &title, const QString &extra = QString())
{
    return QStringLiteral("<dict><key>uid</key><string>%1</string><key>title</key><string>%2</string>%3"
                          "<key>image</key><string>ProjectTemplate</string>"
                          "<key>template</key><string>%1.pltb</string></dict>")
        .arg(uid, title, extra);
}
}

// Qt Test runs the private slots as tests in the order of declaration, apart from init and the
// _data slots, which it calls around them.
class TestAuxModels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a language or calendar choice stored by one
    // cannot leak into the next.
    void init() { QSettings().clear(); }

    // ---------------------------------------------------------------- progress log

    void progressLogNewestFirst()
    {
        // Has to come first: the inserts and the models below work on this database. An empty
        // return counts as failure to open it.
        QVERIFY(!TestDatabase::openFreshSQLite("progress").isEmpty());
        const QString sql = "insert into aiitemprogress (uid, itemuid, processedby, results, nextsteps, progresspercent, "
                            "entrydts) values (?, ?, ?, ?, ?, ?, ?)";
        // Insertion order, p1 then p2, is the reverse of the expected date order, so the result
        // cannot be right by accident.
        QVERIFY(XADBHelper::runSQLNoLog(sql, { "p1", "t1", "Ann", "draft", "review", 50, "2030-01-02 10:00:00 +0000" }));
        QVERIFY(XADBHelper::runSQLNoLog(sql, { "p2", "t1", "Bob", "final", "", 100, "2030-01-05 09:00:00 +0000" }));
        // Has no date, and is expected after the dated rows.
        QVERIFY(XADBHelper::runSQLNoLog(sql, { "p3", "t1", "Cy", "", "", 10, "" }));
        // The latest date of all, but under another item, so it would take the first row if the
        // filter on itemuid were lost.
        QVERIFY(XADBHelper::runSQLNoLog(sql, { "p4", "other", "Dee", "", "", 0, "2030-02-01 09:00:00 +0000" }));

        ProgressModel model(TestDatabase::master(), "t1");
        // Watches the model's signals and structure for as long as it lives, and reports a breach
        // as a failure of the running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(model, ProgressModel::UIDRole), QStringList({ "p2", "p1", "p3" }));
        QCOMPARE(column(model, ProgressModel::ProcessedByRole), QStringList({ "Bob", "Ann", "Cy" }));
        QCOMPARE(column(model, ProgressModel::ProgressPercentRole), QStringList({ "100", "50", "10" }));
        QCOMPARE(model.index(1, 0).data(ProgressModel::EntryDTSRole).toString(),
                 XAHelper::sqlDateToLocaleString("2030-01-02 10:00:00 +0000"));
        // An empty date stays empty instead of being formatted.
        QCOMPARE(model.index(2, 0).data(ProgressModel::EntryDTSRole).toString(), QString());
        // Column 3 is results, counting from uid as 0. The edit role gives the cell's own value,
        // while the display role of the same cell gives the row's uid.
        QCOMPARE(model.index(0, 3).data(Qt::EditRole).toString(), QStringLiteral("final"));
        QCOMPARE(model.index(0, 3).data(Qt::DisplayRole).toString(), QStringLiteral("p2"));
        QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("entrydts"));
        // The log refuses row removal through the model interface, and the count afterwards shows
        // that nothing was dropped.
        QVERIFY(!model.removeRows(0, 1));
        QCOMPARE(model.rowCount(), 3);

        // With rows present, a refresh request is announced by exactly one dataChanged; the empty
        // model below has no rows to report and must stay silent.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setNeedsRefresh();
        QCOMPARE(changed.count(), 1);

        // The quotes must be compared as part of the uid. Pasted into the SQL text they would make
        // the condition true and bring back rows, so zero rows shows that the value was kept apart
        // from the statement.
        ProgressModel none(TestDatabase::master(), "x' or '1'='1");
        QSignalSpy noneChanged(&none, &QAbstractItemModel::dataChanged);
        none.setNeedsRefresh();
        QCOMPARE(none.rowCount(), 0);
        QCOMPARE(noneChanged.count(), 0);
    }

    // ---------------------------------------------------------------- included templates

    void templates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        // Whether loading must emit templateListDidReload; rejected input leaves the list empty
        // and sends no signal.
        QTest::addColumn<bool>("announced");
        const QString two = "<array>" + dict("a", "Out of Office") + dict("b", "Moving") + "</array>";
        QTest::newRow("entries in plist order") << plist(two) << QStringList({ "Out of Office", "Moving" }) << true;
        QTest::newRow("root without version") << plist(two, "<plist>") << QStringList({ "Out of Office", "Moving" }) << true;
        // A missing version is accepted, but one that is present and differs from 1.0 rejects the
        // whole document, although its entries are well formed.
        QTest::newRow("other version") << plist(two, "<plist version=\"2.0\">") << QStringList() << false;
        QTest::newRow("other root") << "<root>" + two + "</root>" << QStringList() << false;
        QTest::newRow("not XML") << "<plist><array>" << QStringList() << false;
        // A null string represents the text of a file that could not be read.
        QTest::newRow("unreadable file") << QString() << QStringList() << false;
        // Places a dict outside the array, a string inside it and an unknown key in the entry.
        // None of them may add a row or spoil the valid entry "Kept".
        QTest::newRow("other elements skipped")
            << plist("<dict/><array><string>x</string>" + dict("a", "Kept", "<key>color</key><string>red</string>")
                     + "</array>")
            << QStringList({ "Kept" }) << true;
    }
    void templates()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        QFETCH(bool, announced);
        // Braces are needed here: with parentheses the line would declare a function instead of a
        // model.
        TemplateModel model { QString(), QString() };
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reloaded(&model, &TemplateModel::templateListDidReload);
        model.setupModelDataFromTemplateIndex(text, "qrc:/QMLUI/Templates/en/Projects/");
        QCOMPARE(column(model, TemplateModel::TitleRole), titles);
        // Counted before the second load, which may emit the signal again.
        QCOMPARE(reloaded.count(), announced ? 1 : 0);
        // A second read replaces the rows.
        model.setupModelDataFromTemplateIndex(text, QString());
        // Had the rows been appended, the two-entry case would now have four.
        QCOMPARE(model.rowCount(), titles.size());
    }

    void templateColumns()
    {
        TemplateModel model(plist("<array>" + dict("ActionTableFull", "Moving") + "</array>"),
                            "qrc:/QMLUI/Templates/fr/Projects/");
        const QModelIndex row = model.index(0, 0);
        QCOMPARE(row.data(TemplateModel::UIDRole).toString(), QStringLiteral("ActionTableFull"));
        QCOMPARE(row.data(TemplateModel::CommentRole).toString(), QString());
        // The folder passed to the constructor is put in front of the image name, but the template
        // file name below comes back without it.
        QCOMPARE(row.data(TemplateModel::ImageRole).toString(), QStringLiteral("qrc:/QMLUI/Templates/fr/Projects/ProjectTemplate"));
        QCOMPARE(row.data(TemplateModel::TemplateRole).toString(), QStringLiteral("ActionTableFull.pltb"));
        // An exact match, so a row can be selected but not edited, dragged or checked.
        QCOMPARE(model.flags(row), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QVERIFY(!row.data(Qt::DecorationRole).isValid());
    }

    void templateLanguage_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("language");
        // The expectation for setting 0 depends on the machine running the test: German and French
        // systems get their own templates, any other language gets English.
        const QLocale::Language system = QLocale::system().language();
        QTest::newRow("system") << 0
                                << (system == QLocale::German ? "de" : system == QLocale::French ? "fr" : "en");
        QTest::newRow("English") << 1 << "en";
        QTest::newRow("German") << 2 << "de";
        QTest::newRow("French") << 3 << "fr";
        // A stored value outside the known choices falls back to English.
        QTest::newRow("unknown") << 9 << "en";
    }
    void templateLanguage()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, language);
        // Stored before the calls below, which read the language from the settings.
        QSettings().setValue("appLanguage", appLanguage);
        QCOMPARE(TemplateModel::templateLanguage(), language);
        // With true the folder is a qrc: URL, which QFile cannot open, so the existence check
        // further down asks for the other form.
        QCOMPARE(TemplateModel::includedTemplateFolder(true), "qrc:/QMLUI/Templates/" + language + "/Projects/");
        // The included index, when the program carries one, lists four templates.
        TemplateModel included;
        const bool shipped = QFile::exists(TemplateModel::includedTemplateFolder(false) + "Templates.plist");
        QCOMPARE(included.rowCount(), shipped ? 4 : 0);
    }

    // ---------------------------------------------------------------- filter-bar buckets

    void dateBuckets_data()
    {
        QTest::addColumn<QString>("locale"); // its first weekday begins the week
        // Passed to the list in place of the real clock, which keeps the expected dates fixed.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("monthEnd");
        QTest::addColumn<QDate>("weekStart");
        QTest::addColumn<QDate>("weekEnd");
        QTest::addColumn<int>("weekNumber");
        // Only the day of the month, so for the first of May it is 30.
        QTest::addColumn<int>("yesterday");
        QTest::newRow("Monday, week from Sunday") << "en_US" << QDateTime(QDate(2024, 3, 18), QTime(10, 30)) << QDate(2024, 3, 31)
                                                  << QDate(2024, 3, 17) << QDate(2024, 3, 23) << 12 << 17;
        QTest::newRow("Monday, week from Monday") << "de_DE" << QDateTime(QDate(2024, 3, 18), QTime(10, 30)) << QDate(2024, 3, 31)
                                                  << QDate(2024, 3, 18) << QDate(2024, 3, 24) << 12 << 17;
        // The number is the ISO week of the day itself, not of the span shown. Sunday 24 March
        // still belongs to ISO week 12, although the en_US span from 24 to 30 March lies mostly in
        // week 13.
        QTest::newRow("Sunday, week from Sunday") << "en_US" << QDateTime(QDate(2024, 3, 24), QTime(8, 0)) << QDate(2024, 3, 31)
                                                  << QDate(2024, 3, 24) << QDate(2024, 3, 30) << 12 << 23;
        QTest::newRow("Sunday, week from Monday") << "fr_FR" << QDateTime(QDate(2024, 3, 24), QTime(8, 0)) << QDate(2024, 3, 31)
                                                  << QDate(2024, 3, 18) << QDate(2024, 3, 24) << 12 << 23;
        QTest::newRow("Wednesday, week from Saturday") << "ar_EG" << QDateTime(QDate(2024, 3, 20), QTime(8, 0))
                                                       << QDate(2024, 3, 31) << QDate(2024, 3, 16) << QDate(2024, 3, 22) << 12
                                                       << 19;
        // The week may run past the month: it ends on 3 February while the month bucket stops at
        // 31 January.
        QTest::newRow("31st") << "en_US" << QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)) << QDate(2024, 1, 31)
                              << QDate(2024, 1, 28) << QDate(2024, 2, 3) << 5 << 30;
        QTest::newRow("leap February") << "de_DE" << QDateTime(QDate(2024, 2, 10), QTime(0, 0)) << QDate(2024, 2, 29)
                                       << QDate(2024, 2, 5) << QDate(2024, 2, 11) << 6 << 9;
        QTest::newRow("first of month") << "en_US" << QDateTime(QDate(2024, 5, 1), QTime(12, 0)) << QDate(2024, 5, 31)
                                        << QDate(2024, 4, 28) << QDate(2024, 5, 4) << 18 << 30;
        // 3 January 2021 is a Sunday in ISO week 53 of 2020, so a number counted from 1 January
        // would be wrong.
        QTest::newRow("ISO week of the old year") << "de_DE" << QDateTime(QDate(2021, 1, 3), QTime(9, 0)) << QDate(2021, 1, 31)
                                                  << QDate(2020, 12, 28) << QDate(2021, 1, 3) << 53 << 2;
        QTest::newRow("week into the new year") << "de_DE" << QDateTime(QDate(2026, 12, 31), QTime(9, 0)) << QDate(2026, 12, 31)
                                                << QDate(2026, 12, 28) << QDate(2027, 1, 3) << 53 << 30;
    }
    void dateBuckets()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QDate, monthEnd);
        QFETCH(QDate, weekStart);
        QFETCH(QDate, weekEnd);
        QFETCH(int, weekNumber);
        QFETCH(int, yesterday);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // The default locale is global. The guard restores it on every way out, including the
        // early return of a failed QCOMPARE.
        const auto restoreLocale = qScopeGuard([&before] { QLocale::setDefault(before); });
        // Built after the default locale is changed, since the first day of the week is taken from
        // it.
        CalendarBarList list(0, now);
        const QList<CalendarBarObject *> &b = list.buckets();
        // Checked before any indexing, because a shorter list would make the accesses below run
        // past its end.
        QCOMPARE(b.size(), 13);
        QStringList actions;
        for (const CalendarBarObject *bucket : b)
            actions << bucket->action();
        QCOMPARE(actions, QStringList({ "SOMEDAY", "MONTH", "WEEK", "OVERDUE", "UPCOMING", "DAY", "DAY", "DAY", "DAY", "DAY",
                                        "DAY", "DAY", "DAY" }));
        const QDate today = now.date();
        const QTime midnight(0, 0);
        // Day, week and month buckets close at 23:59 of their last day rather than at the next
        // midnight.
        const QTime lastMinute(23, 59);
        QVERIFY(!b[0]->start().isValid() && !b[0]->end().isValid() && b[0]->smallDisplaySize());
        QCOMPARE(b[1]->number(), today.month());
        QCOMPARE(b[1]->start(), QDateTime(QDate(today.year(), today.month(), 1), midnight));
        QCOMPARE(b[1]->end(), QDateTime(monthEnd, lastMinute));
        QCOMPARE(b[2]->number(), weekNumber);
        QCOMPARE(b[2]->start(), QDateTime(weekStart, midnight));
        QCOMPARE(b[2]->end(), QDateTime(weekEnd, lastMinute));
        // Overdue has a fixed early date as its lower bound and ends where today begins.
        QCOMPARE(b[3]->start(), QDateTime(QDate(1901, 1, 1), midnight));
        QCOMPARE(b[3]->end(), QDateTime(today, midnight));
        QCOMPARE(b[4]->start(), QDateTime(today.addDays(1), midnight));
        // Unlike the start, the end keeps the time of day: from 18 March 10:30 it is 1 April
        // 10:30.
        QCOMPARE(b[4]->end(), now.addDays(14));
        QCOMPARE(b[5]->number(), yesterday);
        // The eight day buckets run from yesterday to six days ahead. Position 5 is today minus 1,
        // position 6 is today and the only one marked, position 12 is today plus 6.
        for (int position = 5; position < 13; ++position) {
            const QDate day = today.addDays(position - 6);
            QCOMPARE(b[position]->title(), XAHelper::getShortDayNameForDate(day));
            QCOMPARE(b[position]->number(), day.day());
            QCOMPARE(b[position]->start(), QDateTime(day, midnight));
            QCOMPARE(b[position]->end(), QDateTime(day, lastMinute));
            QCOMPARE(b[position]->marker(), position == 6);
            QCOMPARE(b[position]->duration() + b[position]->durationEnd(), 0);
        }
    }

    // Where the clocks skip midnight the day begins at 01:00: every bucket still has its bounds.
    void dateBucketsOnADayWithoutMidnight()
    {
        // Must be in force before the list is built, since its local times depend on the zone.
        TimeZoneGuard guard("America/Santiago");
        const QDate day(2026, 9, 6);
        CalendarBarList list(0, QDateTime(day, QTime(12, 0)));
        const QList<CalendarBarObject *> &b = list.buckets();
        QCOMPARE(b.size(), 13);
        // Starts at 1 because the SOMEDAY bucket at 0 has no bounds by design.
        for (int position = 1; position < 13; ++position)
            QVERIFY2(b[position]->start().isValid() && b[position]->end().isValid(), qPrintable(b[position]->action()));
        QCOMPARE(b[3]->end(), QDateTime(day, QTime(1, 0)));   // overdue: before today
        QCOMPARE(b[6]->start(), QDateTime(day, QTime(1, 0))); // today
    }

    void durationBuckets()
    {
        // Kind 1 selects the duration buckets; the given time must leave no trace in them, as the
        // loop checks.
        CalendarBarList list(1, QDateTime(QDate(2024, 3, 18), QTime(10, 0)));
        QStringList described;
        for (const CalendarBarObject *bucket : list.buckets()) {
            QVERIFY(!bucket->start().isValid() && !bucket->end().isValid() && !bucket->marker());
            // Flattens a bucket to "action title small number from-to", so one comparison covers
            // the whole list and a failure shows the differing entry.
            described << QStringLiteral("%1 %2 %3 %4 %5-%6")
                             .arg(bucket->action(), bucket->title())
                             .arg(bucket->smallDisplaySize())
                             .arg(bucket->number())
                             .arg(bucket->duration())
                             .arg(bucket->durationEnd());
        }
        // Bounds are in minutes and join without gaps or overlaps: 31-60 is followed by 61-120.
        // The number is a label in the unit of the title, so 1441-2880 reads as 2 Days, and the
        // last bucket ends at 525600, which is 365 days.
        QCOMPARE(described, QStringList({ "OPEN Open 1 0 0-0", "MIN Mins 0 10 1-10", "MIN Mins 0 30 11-30",
                                          "MIN Hour 0 1 31-60", "MIN Hours 0 2 61-120", "MIN Hours 0 4 121-240",
                                          "MIN Day 0 1 241-1440", "MIN Days 0 2 1441-2880",
                                          "LONGER Longer 1 0 2881-525600" }));
        // An unknown kind gives an empty list rather than a default one.
        QCOMPARE(CalendarBarList(5).buckets().size(), 0);
    }

    void bucketObjectsAndOwnership()
    {
        CalendarBarObject bucket;
        // Setters signal only real changes: the repeated title adds no second signal, and an
        // invalid end equals the initial one, so it adds none at all.
        QSignalSpy titles(&bucket, &CalendarBarObject::titleChanged);
        QSignalSpy ends(&bucket, &CalendarBarObject::endChanged);
        bucket.setTitle("Day");
        bucket.setTitle("Day");
        bucket.setEnd(QDateTime());
        QCOMPARE(titles.count(), 1);
        QCOMPARE(ends.count(), 0);

        // Allocated on the heap so that the test can choose when it dies and look at the buckets
        // afterwards.
        auto *list = new CalendarBarList(0);
        // QPointer turns null when its object is deleted, which makes the lifetime visible without
        // touching freed memory.
        QPointer<CalendarBarObject> first = list->buckets().first();
        // Goes through the callbacks of the list property, the same way QML reaches the buckets.
        QQmlListProperty<CalendarBarObject> property = list->list();
        QCOMPARE(property.count(&property), 13);
        QCOMPARE(property.at(&property, 3)->action(), QStringLiteral("OVERDUE"));
        QSignalSpy changed(list, &CalendarBarList::listChanged);
        // Lives on the stack, so the list must not delete it, neither on clear nor in its
        // destructor.
        CalendarBarObject external;
        property.append(&property, &external);
        QCOMPARE(property.count(&property), 14);
        property.clear(&property);
        QCOMPARE(property.count(&property), 0);
        // One signal for the append and one for the clear.
        QCOMPARE(changed.count(), 2);
        // Buckets the list made live as long as the list, then go with it.
        QVERIFY(first);
        delete list;
        QVERIFY(first.isNull());
    }

    // ---------------------------------------------------------------- calendar deck

    void calendarDisabled()
    {
        // Covers both reasons for the disabled card. In the first pass the calendar is available
        // but not selected in the settings; the second pass has the selection stored but uses the
        // plain calendar. The cast gives the braced list a single element type.
        for (XAOutlookCalendar *calendar : { static_cast<XAOutlookCalendar *>(new FakeCalendar), new XAOutlookCalendar }) {
            XACalendarModel model(calendar);
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(model.rowCount(), 1);
            const QModelIndex row = model.index(0, 0);
            QCOMPARE(row.data(XACalendarModel::NameRole).toString(), QStringLiteral("Calendar disabled."));
            QCOMPARE(row.data(XACalendarModel::UIDRole).toString(), QStringLiteral("INTERNAL REVIEW FAILURE"));
            QCOMPARE(row.data(XACalendarModel::LevelRole).toInt(), -3);
            // Takes effect in the next pass, as the current model is already filled.
            QSettings().setValue("calsidebarScopeSelection", 0);
        }
        // Selected, but there is no Outlook here.
        QCOMPARE(XACalendarModel().rowCount(), 1);
    }

    void calendarDays_data()
    {
        // An invalid variant means that the setting is not written at all, which tests the
        // default.
        QTest::addColumn<QVariant>("period");
        QTest::addColumn<int>("days");
        QTest::newRow("default") << QVariant() << 5;
        QTest::newRow("one week") << QVariant(1) << 7;
        QTest::newRow("four weeks") << QVariant(4) << 28;
        // Only known periods are taken as weeks; 9 gives the default five days, not 63.
        QTest::newRow("other") << QVariant(9) << 5;
    }
    void calendarDays()
    {
        QFETCH(QVariant, period);
        QFETCH(int, days);
        // Selects the calendar; without it the model would show just the disabled card.
        QSettings().setValue("calsidebarScopeSelection", 0);
        if (period.isValid())
            QSettings().setValue("calsidebarPeriodeSelection", period);
        XACalendarModel model(new FakeCalendar);
        // The fake has no entries, so there is one header row per day and the row number equals
        // the offset from today.
        QCOMPARE(model.rowCount(), days);
        const QDate today = QDate::currentDate();
        QCOMPARE(model.index(0, 0).data(XACalendarModel::NameRole).toString(), QString::number(today.day()) + " TODAY");
        QCOMPARE(model.index(1, 0).data(XACalendarModel::NameRole).toString(),
                 QString::number(today.addDays(1).day()) + " TOMORROW");
        QCOMPARE(model.index(2, 0).data(XACalendarModel::NameRole).toString(),
                 QString::number(today.addDays(2).day()) + " " + XAHelper::getWeekdayNameForDate(today.addDays(2)).toUpper());
        // The day number in the uid counts from 1: with five days, row 4 ends in "DAY 5".
        QCOMPARE(model.index(days - 1, 0).data(XACalendarModel::UIDRole).toString(),
                 days > 2 ? "INTERNAL REVIEW DAY " + QString::number(days) : QString());
        QCOMPARE(model.index(2, 0).data(XACalendarModel::LevelRole).toInt(), -2);
        QCOMPARE(model.index(2, 0).data(XACalendarModel::DayRole).toInt(), today.addDays(2).day());
        QCOMPARE(model.index(2, 0).data(XACalendarModel::MonthRole).toString(),
                 XAHelper::getMonthNameForDate(today.addDays(2)).toUpper());
    }

    void calendarEntries()
    {
        QSettings().setValue("calsidebarScopeSelection", 0);
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        auto *calendar = new FakeCalendar;
        // The meeting runs from 10:00 to 11:30 today, the trip fills three days from today's
        // midnight, and the holiday is tomorrow only.
        calendar->entries = { { "meeting", today.addSecs(10 * 3600), today.addSecs(11 * 3600 + 1800), QColor("#ff0000") },
                              { "trip", today, today.addDays(3), QColor(Qt::transparent) },
                              { "holiday", today.addDays(1), today.addDays(2), QVariant() } };
        g_releasedEntries = 0;
        XACalendarModel model(calendar);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Level -2 is a day header and 0 an entry. Today has a header and two entries, tomorrow
        // the same, the third day a header with the trip, and the last two days are bare headers:
        // 3 + 3 + 2 + 1 + 1 = 10 rows. The trip is repeated on each day it covers.
        QCOMPARE(column(model, XACalendarModel::LevelRole),
                 QStringList({ "-2", "0", "0", "-2", "0", "0", "-2", "0", "-2", "-2" }));
        QCOMPARE(column(model, XACalendarModel::NameRole).mid(1, 2), QStringList({ "meeting", "trip" }));
        // The entries are already deleted while the model is in use, so its rows must not depend
        // on them.
        QCOMPARE(g_releasedEntries, calendar->handedOut);

        const QModelIndex meeting = model.index(1, 0);
        QCOMPARE(meeting.data(XACalendarModel::RealColorMarkerRole).toString(), QStringLiteral("#ff0000"));
        // Row 2 is the trip with its transparent colour. Row 4 is tomorrow's first entry; trip and
        // holiday both lack a visible colour, so the marker is empty whichever comes first.
        QCOMPARE(model.index(2, 0).data(XACalendarModel::RealColorMarkerRole).toString(), QString());
        QCOMPARE(model.index(4, 0).data(XACalendarModel::RealColorMarkerRole).toString(), QString());
        QCOMPARE(meeting.data(XACalendarModel::UIDRole).toString(), QStringLiteral("id-meeting"));
        QCOMPARE(meeting.data(XACalendarModel::CalendarRole).toString(), QStringLiteral("Calendar"));
        // The expected day is cut from the stored text rather than taken from today, so the check
        // holds whatever zone the stored form uses.
        const QString stored = XAHelper::toStoredDateTimeText(today.addSecs(10 * 3600));
        QCOMPARE(meeting.data(XACalendarModel::DayRole).toInt(), QDate::fromString(stored.left(10), "yyyy-MM-dd").day());
        QCOMPARE(meeting.data(XACalendarModel::IsOpenedRole).toBool(), false);

        // A second fill replaces every row.
        QSignalSpy reloaded(&model, &XACalendarModel::calendarListDidReload);
        model.reload();
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(reloaded.count(), 1);
        // Both counters have grown with the second query, and equality shows that its entries were
        // released too.
        QCOMPARE(g_releasedEntries, calendar->handedOut);
    }

    void calendarSubtitles_data()
    {
        // Minutes after today's midnight: 600 is 10:00, 690 is 11:30 and 1440 is the next
        // midnight.
        QTest::addColumn<int>("startMinutes");
        QTest::addColumn<int>("endMinutes");
        QTest::addColumn<QString>("kind");
        QTest::newRow("one time") << 600 << 600 << "time";
        QTest::newRow("two times") << 600 << 690 << "times";
        QTest::newRow("all day") << 0 << 1440 << "allday";
        // Ends at 09:00 tomorrow. It lasts less than 24 hours but crosses midnight, so both ends
        // need their date.
        QTest::newRow("into the next day") << 600 << 1440 + 540 << "datetimes";
        // Both ends fall on midnight, so the times say nothing and only the dates are shown.
        QTest::newRow("days at midnight") << 0 << 3 * 1440 << "dates";
        QTest::newRow("days at other times") << 600 << 3 * 1440 + 600 << "datetimes";
    }
    void calendarSubtitles()
    {
        QFETCH(int, startMinutes);
        QFETCH(int, endMinutes);
        QFETCH(QString, kind);
        QSettings().setValue("calsidebarScopeSelection", 0);
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        const QDateTime start = today.addSecs(startMinutes * 60);
        const QDateTime end = today.addSecs(endMinutes * 60);
        auto *calendar = new FakeCalendar;
        calendar->entries = { { "e", start, end, QVariant() } };
        XACalendarModel model(calendar);
        const QString s = XAHelper::toStoredDateTimeText(start);
        const QString e = XAHelper::toStoredDateTimeText(end);
        // Built with the same helpers the stored texts are meant for, so the comparison does not
        // depend on the locale of the machine.
        QString expected;
        if (kind == "time")
            expected = XAHelper::sqlDateToLocaleString(s, true);
        else if (kind == "times")
            expected = XAHelper::sqlDateToLocaleString(s, true) + " - " + XAHelper::sqlDateToLocaleString(e, true);
        else if (kind == "allday")
            expected = QStringLiteral("All Day");
        else if (kind == "dates")
            expected = XAHelper::sqlDateToShortDateString(s) + " - " + XAHelper::sqlDateToShortDateString(e);
        else
            expected = XAHelper::sqlDateToLocaleString(s) + " - " + XAHelper::sqlDateToLocaleString(e);
        // Finds the first row at level 0, skipping the day headers. An entry over several days has
        // more such rows, and the first is enough here.
        QModelIndex entry;
        for (int row = 0; row < model.rowCount() && !entry.isValid(); ++row) {
            if (model.index(row, 0).data(XACalendarModel::LevelRole).toInt() == 0)
                entry = model.index(row, 0);
        }
        // Without this check a missing entry would show up only as a confusing empty subtitle.
        QVERIFY(entry.isValid());
        QCOMPARE(entry.data(XACalendarModel::SubtitleRole).toString(), expected);
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file needs
// its generated code in the same unit.
PLUMDECK_TEST_MAIN(TestAuxModels)
#include "tst_auxmodels.moc"
