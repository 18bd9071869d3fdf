/*
 * Runs the start-up's language step under a chosen system locale and a stored appLanguage value,
 * then compares what native code, QML and JavaScript give with fixed texts. Tests enter through
 * start(), which puts the locale guard in place, writes the setting and only then builds the
 * start-up object that installs the translators. Texts from QML are read through qmlText(), native
 * ones straight from the helper classes. The translators and the default locale are state of the
 * whole process, so cleanup() undoes both before the next test.
 */
#include "systemlocaleguard.h"
#include "testenvironment.h"

#include "localehelper.h"
#include "xahelper.h"
#include "xastartup.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QtTest>

#include <memory>

// The language setting: which translators the start-up installs, and what the native code, the QML
// and its JavaScript then show.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every data row, not just once per slot, so
    // each row begins without a start-up object and without a stored language.
    void init();
    void cleanup();
    void startupInstallsTheChosenTranslators_data();
    void startupInstallsTheChosenTranslators();
    void textsComeOutTranslated_data();
    void textsComeOutTranslated();
    void datesFollowTheChosenLanguage();
    void countsTakeTheLanguagesForms_data();
    void countsTakeTheLanguagesForms();
    void datesAndDurationsTakeTheLanguagesOrder_data();
    void datesAndDurationsTakeTheLanguagesOrder();
    void repeatTextsReadAsTheLanguageSaysThem_data();
    void repeatTextsReadAsTheLanguageSaysThem();

private:
    // Runs the start-up's language step on a system of the given locale; the translators stay
    // installed until the next call or the end of the test.
    void start(int appLanguage, const QString &systemLocale);
    // A property of a QML object made from source, at a URL under the name of a file of the
    // program, whose translation context that name is.
    QString qmlText(const QByteArray &source, const QString &fileName);

    // Declared before m_startup, so that implicit destruction, which runs in reverse order, drops
    // the start-up object while the guard still stands. cleanup() keeps the same order by hand.
    std::unique_ptr<SystemLocaleGuard> m_system;
    std::unique_ptr<XAStartup> m_startup;
};

void TestTranslations::init()
{
    // cleanup() leaves the setting alone, so a choice written by the test before is dropped here.
    QSettings().remove(QStringLiteral("appLanguage"));
}

void TestTranslations::cleanup()
{
    // Reverse of the order in start(): the translators go first, then the system locale they were
    // chosen for.
    m_startup.reset();
    m_system.reset();
    // The start-up may have made another language the default; the next test starts from the
    // system's.
    QLocale::setDefault(QLocale::system());
}

void TestTranslations::start(int appLanguage, const QString &systemLocale)
{
    // The old object has to go before the new one is built. Assigning the result of make_unique
    // alone would construct the new start-up first and destroy the old one after, so both would
    // exist at the same time.
    m_startup.reset();
    m_system = std::make_unique<SystemLocaleGuard>(QLocale(systemLocale));
    // A language made the default by an earlier start would otherwise carry over. From here
    // QLocale() is the system locale just set, until the start-up picks another.
    QLocale::setDefault(QLocale::system());
    // Has to be stored before loadTranslators() runs, since the choice under test is read from the
    // settings.
    QSettings().setValue(QStringLiteral("appLanguage"), appLanguage);
    m_startup = std::make_unique<XAStartup>();
    m_startup->loadTranslators();
}

QString TestTranslations::qmlText(const QByteArray &source, const QString &fileName)
{
    // A new engine for each call, so nothing evaluated under the translators of an earlier start
    // can be reused.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The source comes from memory; the URL only gives it a name. qsTr() takes the base name of
    // that URL as its context, so "Settings/SettingsPages.qml" looks texts up under SettingsPages.
    // A wrong file name here would give back the untranslated source text.
    component.setData(source, QUrl(QStringLiteral("qrc:/QMLUI/Map/") + fileName));
    // Declared last and so destroyed first, before the component and the engine it depends on.
    std::unique_ptr<QObject> object(component.create());
    // create() gives null when the source has errors. The empty string then fails the caller's
    // comparison, and the warning tells why.
    if (!object) {
        qWarning() << component.errors();
        return QString();
    }
    return object->property("text").toString();
}

void TestTranslations::startupInstallsTheChosenTranslators_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("locale");

    // The order counts, because the lists are compared element by element and the test reads the
    // language from the last name.
    const QStringList german = { "qt_de.qm", "qml_de.qm", "plumdeck_de.qm" };
    const QStringList french = { "qt_fr.qm", "qml_fr.qm", "plumdeck_fr.qm" };
    // Value 0 follows the system: German and French systems get their translators, others none,
    // and the system's locale stays as it is, es_ES included.
    QTest::newRow("system, Austrian German") << 0 << "de_AT" << german << "de_AT";
    QTest::newRow("system, Canadian French") << 0 << "fr_CA" << french << "fr_CA";
    QTest::newRow("system, British English") << 0 << "en_GB" << QStringList() << "en_GB";
    QTest::newRow("system, Spanish") << 0 << "es_ES" << QStringList() << "es_ES";
    // A chosen language keeps the system's territory where the rows show en_DE and fr_CH, while
    // German on en_US is expected as de_DE.
    QTest::newRow("English on a German system") << 1 << "de_DE" << QStringList() << "en_DE";
    QTest::newRow("English on an English system") << 1 << "en_US" << QStringList() << "en_US";
    QTest::newRow("German on an American system") << 2 << "en_US" << german << "de_DE";
    QTest::newRow("German on a Swiss German system") << 2 << "de_CH" << german << "de_CH";
    QTest::newRow("French on a Swiss German system") << 3 << "de_CH" << french << "fr_CH";
    // A value outside 0 to 3 does not fall back to the system: no translator is installed and the
    // locale is en_US, although the system is French.
    QTest::newRow("unknown value on a French system") << 7 << "fr_FR" << QStringList() << "en_US";
}

void TestTranslations::startupInstallsTheChosenTranslators()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, systemLocale);
    QFETCH(QStringList, installed);
    QFETCH(QString, locale);

    start(appLanguage, systemLocale);
    QCOMPARE(m_startup->installedTranslations(), installed);
    // "plumdeck_" has nine characters, so mid(9, 2) of "plumdeck_de.qm" is "de". The test for an
    // empty list comes first because constLast() must not be called on one.
    QCOMPARE(globalActiveLanguage(), installed.isEmpty() ? QString() : installed.constLast().mid(9, 2));
    QCOMPARE(QLocale().name(), locale);

    // Gone with the start-up object: a later start chooses again.
    m_startup.reset();
    // 14 December 2026 is a Monday. After a German row the same call would still give "Montag" if
    // a translator had outlived its start-up object.
    QCOMPARE(XAHelper::getWeekdayNameForDate(QDate(2026, 12, 14)), QStringLiteral("Monday"));
}

void TestTranslations::textsComeOutTranslated_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("weekday");      // native, XAHelper
    QTest::addColumn<QString>("level");        // native, a table of untranslated texts
    QTest::addColumn<QString>("levelCaption"); // native, the level with its number, as the inspector shows it
    QTest::addColumn<QString>("settingsPage"); // QML
    QTest::addColumn<QString>("notice");       // QML, the language row's restart notice
    QTest::addColumn<QString>("ribbonTab");    // QML, a tab title of the ribbon
    QTest::addColumn<QString>("month");        // JavaScript library of the calendar
    QTest::addColumn<QString>("dialogButton"); // Qt's own catalogue
    QTest::addColumn<QString>("helpHeading");  // the keyboard help page the translation names

    QTest::newRow("English") << 1 << "Monday" << "Confidential" << "L3: Confidential" << "General"
                             << "Restart for language changes to take effect." << "INSERT" << "January"
                             << "Cancel" << "<h3>Tasks</h3>";
    QTest::newRow("German") << 2 << "Montag" << "Vertraulich" << "L3: Vertraulich" << "Allgemein"
                            << "Die neue Sprache gilt nach einem Neustart." << "EINFÜGEN" << "Januar"
                            << "Abbrechen" << "<h3>Aufgaben</h3>";
    // The caption has a no-break space before the colon, as French typography asks; an ordinary
    // space would fail the comparison.
    QTest::newRow("French") << 3 << "lundi" << "Confidentiel" << "L3\u00a0: Confidentiel" << "Général"
                            << "Redémarrez pour appliquer la nouvelle langue." << "INSERTION" << "janvier"
                            << "Annuler" << "<h3>Tâches</h3>";
}

void TestTranslations::textsComeOutTranslated()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, weekday);
    QFETCH(QString, level);
    QFETCH(QString, levelCaption);
    QFETCH(QString, settingsPage);
    QFETCH(QString, notice);
    QFETCH(QString, ribbonTab);
    QFETCH(QString, month);
    QFETCH(QString, dialogButton);
    QFETCH(QString, helpHeading);

    // The system stays American for every row, so German or French texts can only come from the
    // setting.
    start(appLanguage, QStringLiteral("en_US"));
    QCOMPARE(XAHelper::getWeekdayNameForDate(QDate(2026, 12, 14)), weekday);
    QCOMPARE(XAHelper::displayNameForProtectionLevel(3), level);
    QCOMPARE(XAHelper::protectionLevelCaption(3), levelCaption);
    // The context is SettingsPages here and SettingsPanelGeneral in the next check, each taken
    // from the file name that is passed.
    QCOMPARE(qmlText("import QtQml 2.2\nQtObject { property string text: qsTr(\"General\") }",
                     QStringLiteral("Settings/SettingsPages.qml")),
             settingsPage);
    QCOMPARE(qmlText("import QtQml 2.2\nQtObject { property string text: "
                     "qsTr(\"Restart for language changes to take effect.\") }",
                     QStringLiteral("Settings/SettingsPanelGeneral.qml")),
             notice);
    QCOMPARE(qmlText("import QtQml 2.2\nQtObject { property string text: qsTr(\"INSERT\") }",
                     QStringLiteral("RibbonBarForNotes.qml")),
             ribbonTab);
    // The JavaScript library's own texts, as the calendar's header shows them.
    QCOMPARE(qmlText("import QtQml 2.2\nimport \"qrc:/QMLUI/Map/PickerCalendarHelperJS.js\" as Helper\n"
                     "QtObject { property string text: Helper._monthNames()[0] }",
                     QStringLiteral("PickerCalendar.qml")),
             month);
    // This context belongs to Qt's own catalogue, so the check covers the qt_ file and not the
    // program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), dialogButton);
    // The file name is itself a translatable text. Without a translation translate() returns its
    // source, so English opens shortcutswin.html, while a translation has to name a page that
    // exists in the resources.
    QFile help(QStringLiteral(":/QMLUI/Help/") + QCoreApplication::translate("AIActionMapWidget", "shortcutswin.html"));
    QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
    QVERIFY(QString::fromUtf8(help.readAll()).contains(helpHeading));
}

void TestTranslations::datesFollowTheChosenLanguage()
{
    // German chosen on an American system: the dates, the week and the QML locale are German.
    start(2, QStringLiteral("en_US"));
    QCOMPARE(XAHelper::sqlDateToShortDateString(QStringLiteral("2026-12-14 12:00:00")), QStringLiteral("14.12.26"));
    QCOMPARE(LocaleHelper().numericDateOrder(), QStringLiteral("dmy"));
    QCOMPARE(LocaleHelper().firstDayOfWeek(), int(LocaleHelper::DayMonday));
    // Qt.locale() without an argument is the default locale, and dayName() counts from Sunday as
    // 0, so 1 is Monday.
    QCOMPARE(qmlText("import QtQml 2.2\nQtObject { property string text: Qt.locale().dayName(1) }",
                     QStringLiteral("PickerCalendar.qml")),
             QStringLiteral("Montag"));

    // Following the system, its own forms stay.
    start(0, QStringLiteral("en_US"));
    // Computed from the system locale instead of written out, because with value 0 the system's
    // own short form is what must appear.
    QCOMPARE(XAHelper::sqlDateToShortDateString(QStringLiteral("2026-12-14 12:00:00")),
             QLocale::system().toString(QDate(2026, 12, 14), QLocale::ShortFormat));
    QCOMPARE(LocaleHelper().firstDayOfWeek(), int(LocaleHelper::DaySunday));
}

void TestTranslations::countsTakeTheLanguagesForms_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("duration");

    // English counts in its source texts' one form.
    QTest::newRow("English") << 1 << "1500" << "1 days, 1 hours";
    // Input is either days:hours:minutes or plain minutes. 3005 is 2 * 1440 + 2 * 60 + 5, so two
    // days, two hours, five minutes; the 1500 of the English row is 1440 + 60, and its zero
    // minutes are left out of the text.
    QTest::newRow("German, one of each") << 2 << "1:1:1" << "1 Tag, 1 Stunde, 1 Minute";
    QTest::newRow("German, several of each") << 2 << "3005" << "2 Tage, 2 Stunden, 5 Minuten";
    QTest::newRow("French, one of each") << 3 << "1:1:1" << "1 jour, 1 heure, 1 minute";
    QTest::newRow("French, several of each") << 3 << "3005" << "2 jours, 2 heures, 5 minutes";
}

void TestTranslations::countsTakeTheLanguagesForms()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, minutes);
    QFETCH(QString, duration);

    start(appLanguage, QStringLiteral("en_US"));
    QCOMPARE(XAHelper::readableDurationText(minutes, false), duration);
}

void TestTranslations::datesAndDurationsTakeTheLanguagesOrder_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("pickerDate");
    QTest::addColumn<QString>("lastBackup");
    QTest::addColumn<QString>("compactDuration");

    // The backup text is the same as the input in English only; German and French need it parsed
    // and written anew, with the year before the time.
    QTest::newRow("English") << 1 << "Mon 14 Dec" << "Wed Dec 16 11:27:32 2026" << "2d 02:05h";
    QTest::newRow("German") << 2 << "Mo. 14. Dez." << "Mi. 16. Dez. 2026 11:27:32" << "2 T. 02:05h";
    QTest::newRow("French") << 3 << "lun. 14 déc." << "mer. 16 déc. 2026 11:27:32" << "2 j 02:05h";
}

void TestTranslations::datesAndDurationsTakeTheLanguagesOrder()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, pickerDate);
    QFETCH(QString, lastBackup);
    QFETCH(QString, compactDuration);

    start(appLanguage, QStringLiteral("en_US"));
    LocaleHelper helper;
    QCOMPARE(helper.pickerDate(QDate(2026, 12, 14)), pickerDate);
    // Stored as the system's language writes it; shown in the program's.
    QCOMPARE(helper.lastBackupText(QStringLiteral("Wed Dec 16 11:27:32 2026")), lastBackup);
    // With true the compact form is asked for: days as a number, then hours and minutes padded to
    // two digits, so 2:2:5 ends in 02:05h.
    QCOMPARE(XAHelper::readableDurationText(QStringLiteral("2:2:5"), true), compactDuration);
}

void TestTranslations::repeatTextsReadAsTheLanguageSaysThem_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");

    // After the interval, a weekly rule has seven flags starting with Sunday: 0101010 sets places
    // 1, 3 and 5, which are Monday, Wednesday and Friday.
    QTest::newRow("English, weekdays") << 1 << "w01:0101010" << "Every week on Monday Wednesday Friday";
    // In a yearly rule month and day count from zero: 0:02:09 is month 2, March, and day 9, the
    // 10th. The leading 0 says that the last field is a day of the month.
    QTest::newRow("English, day of a month") << 1 << "y01:0:02:09" << "Every year on the 10th of March";
    QTest::newRow("German, weekdays") << 2 << "w01:0101010" << "Jede Woche am Montag, Mittwoch, Freitag";
    QTest::newRow("German, day of a month") << 2 << "y01:0:02:09" << "Jedes Jahr am 10. März";
    // A leading 4 makes it the fourth weekday of the month: month 10 is November, and 04 is
    // Thursday with Sunday as 0.
    QTest::newRow("German, weekday of a month") << 2 << "y01:4:10:04" << "Jedes Jahr am vierten Donnerstag im November";
    QTest::newRow("French, weekdays") << 3 << "w02:0101010" << "Toutes les 2 semaines le lundi, mercredi, vendredi";
    // Day 00 is the first of the month, which French writes as "1er" while other days keep the
    // plain number.
    QTest::newRow("French, day of a month") << 3 << "y01:0:02:00" << "Chaque année le 1er mars";
    QTest::newRow("French, weekday of a month") << 3 << "y01:4:10:04" << "Chaque année le quatrième jeudi de novembre";
}

void TestTranslations::repeatTextsReadAsTheLanguageSaysThem()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, rule);
    QFETCH(QString, text);

    start(appLanguage, QStringLiteral("en_US"));
    QCOMPARE(XAHelper::repeatPatternText(rule), text);
}

PLUMDECK_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
