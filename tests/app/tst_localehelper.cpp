/*
 * Exercises LocaleHelper, the theme's fonts, the globals handler and their QML registration
 * without a main window. The locale tests change two things that belong to the whole process, the
 * default QLocale and the installed translators, then build a helper and compare its texts with
 * literals or with what QLocale itself gives. Because of that shared state cleanup puts the
 * default locale back after each row, and a translator is taken out by the test that installed it.
 * The last test registers the types first and then loads a small QML scene that uses them.
 */
#include "testenvironment.h"

#include "localehelper.h"
#include "xaglobalshandler.h"
#include "xahelper.h"
#include "xastartup.h"
#include "xatheme.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {
// Answers the LocaleHelper context as a language's translation file would.
class PatternTranslator : public QTranslator
{
public:
    // Maps a source text to its translation. A text that is not in the table yields a null string,
    // which Qt takes as no translation, so the source text is used.
    QHash<QString, QString> texts;
    // The base class looks at loaded translation data, and there is none here. Without this
    // override installTranslator would report failure and the check in translatedOrderPatterns
    // would stop the test.
    bool isEmpty() const override { return texts.isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "LocaleHelper") != 0)
            return QString();
        return texts.value(QString::fromUtf8(sourceText));
    }
};
}

// LocaleHelper with fixed locales and translations, the theme's fonts and the globals handler,
// and the QML registration of these types.
class TestLocaleHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void fixedLocales_data();
    void fixedLocales();
    void formatOutOfRangeGivesEmptyText_data();
    void formatOutOfRangeGivesEmptyText();
    void translatedOrderPatterns_data();
    void translatedOrderPatterns();
    void storedDateTimeText();

    void themeFonts();
    void windowsFontsMapToInstalledFaces();
    void globalsHandler();
    void typesReachQml();
};

// Qt Test runs this after each data row. fixedLocales leaves German or French as the process
// default, while later tests expect English names such as "December, Saturday".
void TestLocaleHelper::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestLocaleHelper::fixedLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("weekdayMonthDate");
    QTest::addColumn<QString>("pickerDate");
    QTest::addColumn<QString>("monthYear");
    QTest::addColumn<QString>("decimalPoint");

    // 12 December 2026 is a Saturday. The names follow the locale, but the order of the parts
    // stays the same in the three rows, since no translation supplies another pattern: German
    // gives "Samstag, Dezember 12", not the day first.
    QTest::newRow("en_US") << "en_US" << "Saturday, December 12" << "Sat 12 Dec" << "December 2026" << ".";
    QTest::newRow("de_DE") << "de_DE" << "Samstag, Dezember 12" << "Sa. 12 Dez." << "Dezember 2026" << ",";
    QTest::newRow("fr_FR") << "fr_FR" << "samedi, décembre 12" << "sam. 12 déc." << "décembre 2026" << ",";
}

void TestLocaleHelper::fixedLocales()
{
    QFETCH(QString, locale);
    QFETCH(QString, weekdayMonthDate);
    QFETCH(QString, pickerDate);
    QFETCH(QString, monthYear);
    QFETCH(QString, decimalPoint);

    const QLocale fixed(locale);
    // The default is set before the helper is made, so the helper meets no other locale at any
    // point of its life.
    QLocale::setDefault(fixed);
    LocaleHelper helper;
    const QDate date(2026, 12, 12);
    const QTime time(17, 5, 9);

    QCOMPARE(helper.localDate(date, LocaleHelper::DateWeekdayMonthDate), weekdayMonthDate);
    QCOMPARE(helper.localDate(date, LocaleHelper::DateMonthYear), monthYear);
    QCOMPARE(helper.localDate(date, LocaleHelper::DateDay), QStringLiteral("12"));
    QCOMPARE(helper.localDate(date, LocaleHelper::DateYear), QStringLiteral("2026"));
    QCOMPARE(helper.localDate(date, LocaleHelper::DateFullShort), fixed.toString(date, QLocale::ShortFormat));
    QCOMPARE(helper.localDate(date, LocaleHelper::DateFullLong), fixed.toString(date, QLocale::LongFormat));
    QCOMPARE(helper.localTime(time, LocaleHelper::TimeFullShort), fixed.toString(time, QLocale::ShortFormat));
    QCOMPARE(helper.localDateTime(QDateTime(date, time), LocaleHelper::DateTimeFullShort),
             fixed.toString(QDateTime(date, time), QLocale::ShortFormat));
    QCOMPARE(helper.pickerDate(date), pickerDate);
    QCOMPARE(helper.pickerDateByDaysFromNow(0), QStringLiteral("Today"));
    // The expected text is built from the current date with the picker's own pattern, day name,
    // day, month name, so the check holds on whatever day it runs.
    QCOMPARE(helper.pickerDateByDaysFromNow(1),
             fixed.toString(QDate::currentDate().addDays(1), QStringLiteral("ddd d MMM")));
    QCOMPARE(helper.decimalPoint(), decimalPoint);
    // Without a translation: month-day-year and Sunday first.
    QCOMPARE(helper.numericDateOrder(), QStringLiteral("mdy"));
    QCOMPARE(helper.firstDayOfWeek(), int(LocaleHelper::DaySunday));
}

// Each method accepts only its own range of format numbers: 2 and 16 are refused as time formats,
// 15 and 20 as datetime formats. Date formats 10 and 11 end in another warning than 0, 12 and 14,
// so the two kinds of refusal stay distinct.
void TestLocaleHelper::formatOutOfRangeGivesEmptyText_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("warning");
    QTest::newRow("date 0") << "date" << 0 << "invalid date format";
    QTest::newRow("date 12") << "date" << 12 << "invalid date format";
    QTest::newRow("date 14") << "date" << 14 << "invalid date format";
    QTest::newRow("date 10") << "date" << 10 << "unexpected format string";
    QTest::newRow("date 11") << "date" << 11 << "unexpected format string";
    QTest::newRow("time 16") << "time" << 16 << "invalid time format";
    QTest::newRow("time 2") << "time" << 2 << "invalid time format";
    QTest::newRow("datetime 20") << "datetime" << 20 << "invalid datetime format";
    QTest::newRow("datetime 15") << "datetime" << 15 << "invalid datetime format";
    QTest::newRow("current date 13") << "currentDate" << 13 << "invalid date format";
}

void TestLocaleHelper::formatOutOfRangeGivesEmptyText()
{
    QFETCH(QString, method);
    QFETCH(int, format);
    QFETCH(QString, warning);
    LocaleHelper helper;
    // The expectation has to be registered before the call. It also makes the test fail when the
    // warning does not come, so each row checks the message as well as the empty result.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("LocaleHelper: " + warning));
    // Starting from a text that is not empty proves that the empty result was returned by the
    // helper and is not just the variable's initial state.
    QString text = "unset";
    if (method == "date")
        text = helper.localDate(QDate(2026, 12, 12), format);
    else if (method == "time")
        text = helper.localTime(QTime(10, 0), format);
    else if (method == "datetime")
        text = helper.localDateTime(QDateTime::currentDateTime(), format);
    else
        text = helper.currentDate(format);
    QCOMPARE(text, QString());
}

// A translated order counts only as three letters out of d, m and y: "dm", "dmyy" and "dmx" all
// give an empty order. A first day counts only from 1 to 7; "Monday", "8" and "0" fall back to 1.
void TestLocaleHelper::translatedOrderPatterns_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("expectedOrder");
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<int>("expectedFirstDay");
    QTest::newRow("day first, Monday") << "dmy" << "dmy" << "2" << 2;
    QTest::newRow("year first, Saturday") << "ymd" << "ymd" << "7" << 7;
    QTest::newRow("too short, a word") << "dm" << "" << "Monday" << 1;
    QTest::newRow("too long, out of range") << "dmyy" << "" << "8" << 1;
    QTest::newRow("wrong letters, zero") << "dmx" << "" << "0" << 1;
}

void TestLocaleHelper::translatedOrderPatterns()
{
    QFETCH(QString, order);
    QFETCH(QString, expectedOrder);
    QFETCH(QString, firstDay);
    QFETCH(int, expectedFirstDay);

    PatternTranslator translator;
    // The keys are the helper's source texts, which double as its defaults: "mdy" for the order,
    // "1" for the first day, and the date pattern. Each row replaces the first two; the third is
    // the same for all rows.
    translator.texts = { { "mdy", order }, { "1", firstDay }, { "dddd, MMMM d", "d. MMMM, dddd" } };
    QVERIFY(QCoreApplication::installTranslator(&translator));
    LocaleHelper helper;
    QCOMPARE(helper.numericDateOrder(), expectedOrder);
    QCOMPARE(helper.firstDayOfWeek(), expectedFirstDay);
    // A language may reorder a pattern.
    QCOMPARE(helper.localDate(QDate(2026, 12, 12), LocaleHelper::DateWeekdayMonthDate),
             QStringLiteral("12. December, Saturday"));
    // The translator lives on the stack, so it must not stay installed past this function. If a
    // check above returns early, the QTranslator destructor removes it instead.
    QCoreApplication::removeTranslator(&translator);
}

void TestLocaleHelper::storedDateTimeText()
{
    LocaleHelper helper;
    const QDateTime utc(QDate(2026, 6, 1), QTime(10, 0), Qt::UTC);
    // The expected text goes through the machine's own time zone, so the comparisons hold in any
    // zone. A stored text without an offset is read as UTC, as the second comparison shows, and a
    // date without a time gives an empty text.
    const QString local = utc.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    QCOMPARE(helper.sqlDateToLocaleAdjustedDate("2026-06-01 10:00:00 +0000"), local);
    QCOMPARE(helper.sqlDateToLocaleAdjustedDate("2026-06-01 10:00:00"), local);
    QCOMPARE(helper.sqlDateToLocaleAdjustedDate("2026-06-01"), QString());
    // The stored-text conversions use the default locale, as the shared date helpers do: the
    // language chosen in the settings, the system's otherwise.
    QCOMPARE(helper.sqlDateToLocaleDate("2026-06-01 10:00:00 +0000", true),
             XAHelper::shortTimeText(utc.toLocalTime().time(), QLocale()));
    QCOMPARE(helper.sqlDateToLocaleDate("2026-06-01 10:00:00 +0000"),
             QLocale().toString(utc.toLocalTime().date(), QLocale::ShortFormat) + ' '
                 + XAHelper::shortTimeText(utc.toLocalTime().time(), QLocale()));
    QCOMPARE(helper.sqlDateToLocaleDate("garbage"), QString());
}

void TestLocaleHelper::themeFonts()
{
    XATheme theme;
    // Sizes below 6 pixels are raised to 6, so 4 gives 6 here and 3 gives 6 for the comment
    // preview below, while 13 passes unchanged.
    QCOMPARE(theme.lightFont(4).pixelSize(), 6);
    QCOMPARE(theme.lightFont(13).pixelSize(), 13);
    QCOMPARE(theme.thinFont(20).pixelSize(), 20);
    QCOMPARE(theme.baseFont(12, true).capitalization(), QFont::AllUppercase);
    QCOMPARE(theme.baseFont(12).capitalization(), QFont::MixedCase);
    QCOMPARE(theme.regularFont(12).weight(), int(QFont::Bold));
    QCOMPARE(theme.commentPreviewFont(3).pixelSize(), 6);
    QCOMPARE(theme.uiFeatureRenderStyle(), 0);
    QCOMPARE(theme.qmlBaseFont(), QStringLiteral(".Helvetica Neue DeskInterface"));
    // The colour's hexadecimal parts are 21, 46 and a7, that is 33, 70 and 167. They must survive
    // while only the alpha changes.
    const QColor tinted = theme.addAlphaToColor(QColor("#2146a7"), 128);
    QCOMPARE(tinted.red(), 33);
    QCOMPARE(tinted.green(), 70);
    QCOMPARE(tinted.blue(), 167);
    QCOMPARE(tinted.alpha(), 128);
    // English runs without a language code.
    QCOMPARE(theme.activeLanguage(), QString());
}

// The Windows faces the interface names come out as the Debian fonts that stand for them, with
// their weight, both through the theme and through a lookup by family name.
void TestLocaleHelper::windowsFontsMapToInstalledFaces()
{
    // The mapping has to be in place before the first of these fonts is resolved.
    XATheme::installFontMapping();
    XATheme theme;
    const struct
    {
        QFont font;
        const char *family;
        int weight;
    } rows[] = {
        { theme.lightFont(13), "Open Sans", QFont::Light },
        { theme.baseFont(13), "Open Sans", QFont::Normal },
        { theme.semiBoldFont(13), "Open Sans", QFont::DemiBold },
        { theme.commentPreviewFont(13), "DejaVu Sans Mono", QFont::Normal },
        // By family name alone the weight is the face's own (the light file of "Open Sans Light").
        { QFont(QStringLiteral("Segoe UI")), "Open Sans", -1 },
        { QFont(QStringLiteral("Segoe UI Light")), "Open Sans Light", -1 },
        { QFont(QStringLiteral("Lucida Console")), "DejaVu Sans Mono", -1 },
    };
    for (const auto &row : rows) {
        // QFont only holds what was asked for; QFontInfo tells which face the font system really
        // chose. The test therefore needs the Open Sans and DejaVu fonts installed.
        const QFontInfo info(row.font);
        QCOMPARE(info.family(), QLatin1String(row.family));
        // A weight of -1 marks the rows looked up by family name alone, where no weight is
        // compared.
        if (row.weight >= 0)
            QCOMPARE(info.weight(), row.weight);
    }
    QCOMPARE(globalDefaultFontFamily(), QStringLiteral("Segoe UI"));
}

void TestLocaleHelper::globalsHandler()
{
    XAGlobalsHandler handler;
    QCOMPARE(handler.platformOS(), QStringLiteral("windows"));
    QCOMPARE(handler.platformID(), QStringLiteral("WIN"));
    QCOMPARE(handler.addAlphaToColor(Qt::red, 10).alpha(), 10);
    QCOMPARE(handler.systemLanguageString(), QLocale::languageToString(QLocale::system().language()));
    handler.windowPrefsWidthChanged(640);
    handler.windowPrefsHeightChanged(480);
    // Read back through a separate QSettings object, so the sizes must have reached the
    // application's shared settings and not just a member of the handler.
    QSettings settings;
    QCOMPARE(settings.value("XAGlobalsHandlerWindowWidth").toInt(), 640);
    QCOMPARE(settings.value("XAGlobalsHandlerWindowHeight").toInt(), 480);
}

void TestLocaleHelper::typesReachQml()
{
    // Registration comes before the component is compiled, as the imports in the scene are
    // resolved at that moment.
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    QQmlEngine engine;
    XAGlobalsHandler globals;
    engine.rootContext()->setContextProperty("xaGlobalsHandler", &globals);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import com.brindlewax.LocaleHelper 1.0
import com.brindlewax.XAPopOverItem 1.0
import com.brindlewax.XAQuickItemViewDrag 1.0
import com.brindlewax.XAQuickItemSwipeHandler 1.0
Item {
    property int smallest: XATheme.lightFont(4).pixelSize
    property string today: helper.pickerDateByDaysFromNow(0)
    property bool desktop: xaGlobalsHandler.platformOS === "windows"
    LocaleHelper { id: helper }
    XAPopOverItem { direction: 2; showHandle: true }
    XAQuickItemViewDrag { label: "row" }
    XAQuickItemSwipeHandler { }
}
)",
                      QUrl());
    // Declared after the engine and the component, the root object is destroyed before both of
    // them.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QCOMPARE(root->property("smallest").toInt(), 6);
    QCOMPARE(root->property("today").toString(), QStringLiteral("Today"));
    QVERIFY(root->property("desktop").toBool());
}

PLUMDECK_TEST_MAIN(TestLocaleHelper)
#include "tst_localehelper.moc"
