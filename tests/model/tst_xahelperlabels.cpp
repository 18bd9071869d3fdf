/*
 * Checks the static functions of XAHelper against tables of expected results, from fonts, scale
 * factors and icon paths to date texts, escaping and a painted box. Qt Test calls a _data slot to
 * fill a table, then runs the slot of the same name once per row, and that slot fetches its values
 * by column name. Rows share process-wide state: the application's QSettings, the UI scale, the TZ
 * variable and the default locale. init() empties the settings before a row runs, and a row that
 * depends on settings stores them through writeSettings() before it calls XAHelper. The zone and
 * locale are set once for the whole run.
 */
#include "testenvironment.h"
#include "timezoneguard.h"
#include "uiscalesetting.h"

#include "xahelper.h"

#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <ctime>

namespace {

// The test tables carry these values as plain int, which QFETCH can read without registering the
// enum as a metatype, so the rows cast with int(...).
enum RowKind { SectionHeader, TopLevel, TaskGroup, SingleTask };

// Maps a row kind to the matching XAHelper call and passes the size on unchanged, so -1 and 0
// reach the function under test. SingleTask is handled by the default branch, as is any unknown
// number, which means a new RowKind without its own case would silently be tested as a single
// task.
QFont rowFont(int kind, int size)
{
    switch (kind) {
    case SectionHeader: return XAHelper::sectionHeaderFontWithSize(size);
    case TopLevel: return XAHelper::topLevelFontWithSize(size);
    case TaskGroup: return XAHelper::taskGroupFontWithSize(size);
    default: return XAHelper::singleTaskFontWithSize(size);
    }
}

// Adds or replaces keys but removes none, so a row gets exactly its own settings because init()
// has emptied the store first.
void writeSettings(const QVariantMap &values)
{
    // A default-constructed QSettings uses the application's own organisation and name. Other
    // QSettings objects of this process on the same store see the new values at once.
    QSettings settings;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    // Has to follow the last write: a scale worked out before it could still reflect the previous
    // values.
    UiScaleSetting::invalidate();
}

// Both keys are needed. The index counts when the source is 1; an index stored alone leaves the
// factor at 1.0, as a row of the scale table checks. Index 1 stands for 1.5, 2 for 2.0 and 4 for
// 4.0.
QVariantMap manualScale(int index)
{
    return {{QStringLiteral("appUIScaleFactorSource"), 1}, {QStringLiteral("appUIScaleFactor"), index}};
}

// Takes a by value, so the caller's map stays as it was. On a key present in both maps the value
// from b wins, because QMap::insert replaces an existing entry.
QVariantMap merged(QVariantMap a, const QVariantMap &b)
{
    for (auto it = b.constBegin(); it != b.constEnd(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// Rows without this key expect the fonts of set 0.
QVariantMap styleSet(int set)
{
    return {{QStringLiteral("displayTaskStyleSet4"), set}};
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A table slot is matched purely by its name plus "_data", so both names must be changed
// together.
class TestXAHelperLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each data row, not just once per test function, which is what keeps the settings
    // of one row out of the next.
    void init();

    void scaleFactorFromSettings_data();
    void scaleFactorFromSettings();

    void rowFonts_data();
    void rowFonts();
    void notesFontSize_data();
    void notesFontSize();
    void notesFont_data();
    void notesFont();
    void calendarFont_data();
    void calendarFont();

    void colourMarkers_data();
    void colourMarkers();
    void colourIcon_data();
    void colourIcon();

    void protectionLabels_data();
    void protectionLabels();
    void dateNames_data();
    void dateNames();

    void localeDateTime_data();
    void localeDateTime();
    void localeDateTimeTakesItsDaysOffset_data();
    void localeDateTimeTakesItsDaysOffset();
    void viewSettingsLowBits_data();
    void viewSettingsLowBits();

    void iconPaths_data();
    void iconPaths();

    void htmlEscaped_data();
    void htmlEscaped();
    void dbEscaped_data();
    void dbEscaped();
    void urlEscapes_data();
    void urlEscapes();
    void firstLines_data();
    void firstLines();

    void dueState_data();
    void dueState();

    void taskBox_data();
    void taskBox();

private:
    // The TZ value found at start, put back by cleanupTestCase().
    QByteArray m_oldZone;
    // Tells an unset TZ from an empty one; qgetenv returns an empty array for both, so the saved
    // bytes alone can't say whether to restore or to remove the variable.
    bool m_hadZone = false;
};

// Saves the environment before changing it, then fixes zone and locale so that the expected texts
// don't depend on the machine running the tests.
void TestXAHelperLabels::initTestCase()
{
    // Half-hour offset, no DST: the local offset text is fixed for the date-time rows.
    m_hadZone = qEnvironmentVariableIsSet("TZ");
    m_oldZone = qgetenv("TZ");
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library read TZ again; setting the variable alone need not change a zone it has
    // already loaded.
    tzset();
    // Code that uses a default-constructed QLocale now gets US English, whatever the regional
    // settings of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Undoes the zone change of initTestCase(), removing the variable altogether if it was not set
// before.
void TestXAHelperLabels::cleanupTestCase()
{
    if (m_hadZone)
        qputenv("TZ", m_oldZone);
    else
        qunsetenv("TZ");
    // Needed after both branches, so that the C library follows the restored or removed variable.
    tzset();
}

void TestXAHelperLabels::init()
{
    QSettings().clear();
    // Clearing the store is not enough by itself: the scale has to be worked out again from the
    // now empty settings.
    UiScaleSetting::invalidate();
}

void TestXAHelperLabels::scaleFactorFromSettings_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<qreal>("expected");

    // The test application runs at 96 logical dots per inch.
    QTest::addRow("defaults") << QVariantMap() << 1.0;
    QTest::addRow("manual 1") << manualScale(1) << 1.5;
    QTest::addRow("manual 2") << manualScale(2) << 2.0;
    QTest::addRow("manual 4") << manualScale(4) << 4.0;
    // Index 7 has no manual factor of its own, so the screen decides even though the source key
    // says manual: 96 dots per inch gives 1.0.
    QTest::addRow("manual 7 uses the screen") << manualScale(7) << 1.0;
    // Index 4 would mean 4.0 with the manual source set; without that key it is ignored.
    QTest::addRow("index without manual source") << QVariantMap{{QStringLiteral("appUIScaleFactor"), 4}} << 1.0;
}

void TestXAHelperLabels::scaleFactorFromSettings()
{
    QFETCH(QVariantMap, settings);
    QFETCH(qreal, expected);
    writeSettings(settings);
    // For floating-point values QCOMPARE allows a tiny relative difference, so the factors need
    // not match bit for bit.
    QCOMPARE(XAHelper::uiScaleFactor(), expected);
}

// A size of -1 asks for the set's own size. The weight column has two markers besides real QFont
// weights, so that rows can accept a range of light weights or leave the weight out where it is
// not the point.
void TestXAHelperLabels::rowFonts_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight"); // -1: light face (below normal), -2: not checked
    QTest::addColumn<bool>("italic");

    const QString segoe = QStringLiteral("Segoe UI");
    const QString openSans = QStringLiteral("Open Sans");

    QTest::addRow("set 0 header") << QVariantMap() << int(SectionHeader) << -1 << segoe << 14 << -1 << false;
    // The 30 must have no effect here: set 0 stays at 14 pixels, while sets 4 and 9 do accept a
    // given size.
    QTest::addRow("set 0 single, size ignored") << QVariantMap() << int(SingleTask) << 30 << segoe << 14 << -1
                                                << false;
    QTest::addRow("set 1 top level regular") << styleSet(1) << int(TopLevel) << -1 << segoe << 14
                                             << int(QFont::Normal) << false;
    QTest::addRow("set 1 group light") << styleSet(1) << int(TaskGroup) << -1 << segoe << 14 << -1 << false;
    QTest::addRow("set 2 header") << styleSet(2) << int(SectionHeader) << -1 << "Segoe Script" << 15 << -2 << false;
    QTest::addRow("set 2 top level") << styleSet(2) << int(TopLevel) << -1 << "Segoe Script" << 15 << -2 << false;
    QTest::addRow("set 2 single") << styleSet(2) << int(SingleTask) << -1 << "Segoe Script" << 14 << -2 << false;
    // The 15 pixels of the set 2 header times the manual factor 2.0 give 30.
    QTest::addRow("set 2 header doubled") << merged(styleSet(2), manualScale(2)) << int(SectionHeader) << -1
                                          << "Segoe Script" << 30 << -2 << false;
    QTest::addRow("set 3 group") << styleSet(3) << int(TaskGroup) << -1 << "Lucida Console" << 14 << -2 << false;
    QTest::addRow("set 9 header") << styleSet(9) << int(SectionHeader) << -1 << segoe << 13 << -1 << false;
    // The given size 4 is below 6 and is dropped in favour of the set's 13. Scaled by 1.5 that is
    // 19.5, and the expected 19 shows that the fraction is cut off rather than rounded up.
    QTest::addRow("set 9 single at 1.5") << merged(styleSet(9), manualScale(1)) << int(SingleTask) << 4 << segoe
                                         << 19 << -1 << false;
    // The counterpart of the row above: 20 is at least 6, so it replaces the set's 13.
    QTest::addRow("set 9 keeps a size of 6 or more") << styleSet(9) << int(TaskGroup) << 20 << segoe << 20 << -1
                                                     << false;

    // From here on the rows use set 4, whose font name, size and flags come from settings kept
    // separately for each row kind. With nothing stored the result is 13 pixels and bold.
    QTest::addRow("set 4 defaults header") << styleSet(4) << int(SectionHeader) << -1 << openSans << 13
                                           << int(QFont::Bold) << false;
    // The expected family is asked from XAHelper while the table is built, because the default for
    // single tasks is not a fixed name in this test.
    QTest::addRow("set 4 defaults single") << styleSet(4) << int(SingleTask) << -1 << XAHelper::defaultFontFamily()
                                           << 13 << int(QFont::Bold) << false;
    QTest::addRow("set 4 given size") << styleSet(4) << int(TaskGroup) << 20 << openSans << 20 << int(QFont::Bold)
                                      << false;
    // Zero is treated like -1: the stored size is used, here the default 13.
    QTest::addRow("set 4 zero size reads the setting") << styleSet(4) << int(TaskGroup) << 0 << openSans << 13
                                                       << int(QFont::Bold) << false;
    // The flag holds two bits, 1 for bold and 2 for italic, so 3 switches on both. The stored size
    // 4 is raised to the minimum of 6.
    QTest::addRow("set 4 bold italic top level")
        << merged(styleSet(4), {{QStringLiteral("displayTaskTopLevelFlag2"), 3},
                                {QStringLiteral("displayTaskTopLevelFontSize2"), 4}})
        << int(TopLevel) << -1 << openSans << 6 << int(QFont::Bold) << true;
    // Flag 2 leaves the bold bit clear, which replaces the bold default by the normal weight and
    // keeps the italic.
    QTest::addRow("set 4 italic only")
        << merged(styleSet(4), {{QStringLiteral("displayTaskSingleTaskFlag2"), 2},
                                {QStringLiteral("displayTaskSingleTaskFontName2"), QStringLiteral("DejaVu Serif")},
                                {QStringLiteral("displayTaskSingleTaskFontSize2"), 17}})
        << int(SingleTask) << -1 << "DejaVu Serif" << 17 << int(QFont::Normal) << true;
    // Name, size and flag are stored for top-level rows while a task group is asked for, so all of
    // the group's defaults must show through.
    QTest::addRow("set 4 keys of another row kind are not read")
        << merged(styleSet(4), {{QStringLiteral("displayTaskTopLevelFontName2"), QStringLiteral("DejaVu Serif")},
                                {QStringLiteral("displayTaskTopLevelFontSize2"), 22},
                                {QStringLiteral("displayTaskTopLevelFlag2"), 0}})
        << int(TaskGroup) << -1 << openSans << 13 << int(QFont::Bold) << false;
    // A size read from the settings is scaled too: 15 times 2.0 is 30.
    QTest::addRow("set 4 doubled") << merged(merged(styleSet(4), manualScale(2)),
                                             {{QStringLiteral("displayTaskSectionHeaderFontSize2"), 15}})
                                   << int(SectionHeader) << -1 << openSans << 30 << int(QFont::Bold) << false;
}

// Stores the row's settings first, since the style set, the scale and the set 4 values are read
// from there when the font is built.
void TestXAHelperLabels::rowFonts()
{
    QFETCH(QVariantMap, settings);
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);

    writeSettings(settings);
    const QFont font = rowFont(kind, size);
    // QFont::family() returns the name that was requested, not the face found on the system, so
    // the row holds even where Segoe UI or Lucida Console is not installed.
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.italic(), italic);
    // A light face is checked as a range below QFont::Normal instead of one exact weight. With -2
    // neither branch is taken and the weight goes unchecked.
    if (weight == -1)
        QVERIFY2(font.weight() < QFont::Normal, qPrintable(QString::number(font.weight())));
    else if (weight >= 0)
        QCOMPARE(font.weight(), weight);
}

// The limit of 6 works twice: an argument of at least 6 is used as it is, a smaller one gives way
// to the stored size, and a stored size below 6 is raised to 6.
void TestXAHelperLabels::notesFontSize_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");

    const QString key = QStringLiteral("displayTaskNotesFontSize2");
    // The argument 8 wins over the stored 20.
    QTest::addRow("given size") << QVariantMap{{key, 20}} << 8 << 8;
    QTest::addRow("given size of 6") << QVariantMap() << 6 << 6;
    QTest::addRow("default") << QVariantMap() << -1 << 11;
    // 5 is just under the limit, so the stored 18 is used; the row with 6 covers the other side of
    // the boundary.
    QTest::addRow("below 6 reads the setting") << QVariantMap{{key, 18}} << 5 << 18;
    QTest::addRow("setting below 6 is 6") << QVariantMap{{key, 4}} << -1 << 6;
}

void TestXAHelperLabels::notesFontSize()
{
    QFETCH(QVariantMap, settings);
    QFETCH(int, size);
    QFETCH(int, expected);
    writeSettings(settings);
    QCOMPARE(XAHelper::notesFontSize(size), expected);
}

// The notes font has its own name, size and flag keys, and the flag uses the same bits as the set
// 4 rows: 1 for bold, 2 for italic.
void TestXAHelperLabels::notesFont_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::addRow("defaults") << QVariantMap() << "Lucida Console" << 11 << false << false;
    // The stored size 3 becomes the minimum 6, and flag 3 gives both bold and italic.
    QTest::addRow("configured") << QVariantMap{{QStringLiteral("displayTaskNotesFontName2"), QStringLiteral("DejaVu Sans")},
                                               {QStringLiteral("displayTaskNotesFontSize2"), 3},
                                               {QStringLiteral("displayTaskNotesFlag2"), 3}}
                                << "DejaVu Sans" << 6 << true << true;
    // Style set 2 changes the task row fonts but must leave this one alone. The default 11 at 1.5
    // is 16.5, cut to 16.
    QTest::addRow("styles apply in every set")
        << merged(merged(styleSet(2), manualScale(1)), {{QStringLiteral("displayTaskNotesFlag2"), 1}})
        << "Lucida Console" << 16 << true << false;
}

void TestXAHelperLabels::notesFont()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    writeSettings(settings);
    QCOMPARE(XAHelper::notesFontName(), family);
    // Passing -1 makes the function take the size from the settings, which is the path the rows
    // describe.
    const QFont font = XAHelper::notesFontWithSettings(-1);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

// Weights 75 and 50 are bold and normal on the QFont scale these rows use. A light entry gets its
// look from the family "Open Sans Light" and keeps the normal weight.
void TestXAHelperLabels::calendarFont_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<bool>("dense");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixelSize"); // -1: unscaled point size 9

    QTest::addRow("header step 0") << QVariantMap() << false << 0 << false << "Open Sans" << 75 << 11;
    QTest::addRow("header step 2 dense") << QVariantMap() << true << 2 << false << "Open Sans" << 75 << 13;
    QTest::addRow("entry step 1") << QVariantMap() << false << 1 << true << "Open Sans Light" << 50 << 15;
    // Dense matters here: the same entry step gives 13 pixels instead of 15.
    QTest::addRow("dense entry step 1") << QVariantMap() << true << 1 << true << "Open Sans Light" << 50 << 13;
    QTest::addRow("entry step 2 at 1.5") << manualScale(1) << false << 2 << true << "Open Sans Light" << 50 << 25;
    // The expected 16 has its fraction cut: 11 pixels times 1.5 is 16.5.
    QTest::addRow("dense entry step 0 at 1.5") << manualScale(1) << true << 0 << true << "Open Sans Light" << 50
                                               << 16;
    // Steps outside 0 to 2 set no pixel size, so the font stays at 9 points and the factor 2.0 has
    // no effect on it.
    QTest::addRow("step 3 keeps point size") << manualScale(2) << false << 3 << true << "Open Sans Light" << 50
                                             << -1;
    QTest::addRow("step -1 keeps point size") << QVariantMap() << false << -1 << false << "Open Sans" << 75 << -1;
}

void TestXAHelperLabels::calendarFont()
{
    QFETCH(QVariantMap, settings);
    QFETCH(bool, dense);
    QFETCH(int, step);
    QFETCH(bool, light);
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(int, pixelSize);

    writeSettings(settings);
    const QFont font = XAHelper::fontForCalendar(dense, step, light);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.weight(), weight);
    // A QFont is sized either in points or in pixels and returns -1 for the other, so the unit to
    // check depends on the row.
    if (pixelSize < 0)
        QCOMPARE(font.pointSize(), 9);
    else
        QCOMPARE(font.pixelSize(), pixelSize);
}

// The index is taken from the low four bits, so a whole view settings value can be passed. The row
// for 15 shows that the mask is wider than three bits: with three it would read as 7, Magenta.
void TestXAHelperLabels::colourMarkers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");

    QTest::addRow("0") << 0 << "None" << "white";
    QTest::addRow("1") << 1 << "Yellow" << "#ffff9c";
    QTest::addRow("2") << 2 << "Red" << "#ff2b36";
    QTest::addRow("3") << 3 << "Brown" << "#af7129";
    QTest::addRow("4") << 4 << "Green" << "#b2ff33";
    QTest::addRow("5") << 5 << "Blue" << "#56b1ff";
    QTest::addRow("6") << 6 << "Pink" << "#ffa2f8";
    QTest::addRow("7") << 7 << "Magenta" << "#d37fff";
    QTest::addRow("8") << 8 << "None" << "white";
    QTest::addRow("15") << 15 << "None" << "white";
    // 18 is 0x12, and its low four bits are 2.
    QTest::addRow("18 reads as 2") << 18 << "Red" << "#ff2b36";
    QTest::addRow("view settings 0x35 reads as 5") << 0x35 << "Blue" << "#56b1ff";
    // All bits of -1 are set, so the low four give 15, which has no colour and yields "None" and
    // white.
    QTest::addRow("-1") << -1 << "None" << "white";
}

void TestXAHelperLabels::colourMarkers()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, color);
    // Name and HTML colour are checked with the same index, so the two functions must agree on the
    // mask and on the fallback.
    QCOMPARE(XAHelper::colorNameForIndex(index), name);
    QCOMPARE(XAHelper::htmlColorForIndex(index), color);
}

// Both forms of colour text are covered, a hex value and a colour name, as white is what the
// unmarked index returns.
void TestXAHelperLabels::colourIcon_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QColor>("expected");

    QTest::addRow("hex framed") << "#ff2b36" << true << QColor(0xff, 0x2b, 0x36);
    QTest::addRow("hex plain") << "#56b1ff" << false << QColor(0x56, 0xb1, 0xff);
    QTest::addRow("name plain") << "white" << false << QColor(Qt::white);
}

// Samples single pixels of the rendered icon to check the fill and the exact position of the
// border in both variants.
void TestXAHelperLabels::colourIcon()
{
    QFETCH(QString, color);
    QFETCH(bool, framed);
    QFETCH(QColor, expected);

    const QIcon icon = XAHelper::createColorIcon(color, framed);
    const QImage image = icon.pixmap(32, 32).toImage();
    // QIcon may return a pixmap smaller than asked for, and the fixed coordinates below are
    // meaningful for 32 by 32 alone.
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixelColor(16, 16), expected);
    // In the framed icon this pixel lies on the thick black frame; in the plain one it is already
    // the fill, just inside the thin line.
    QCOMPARE(image.pixelColor(2, 16), framed ? QColor(Qt::black) : expected);
    if (framed) {
        // The four-pixel frame is centred on the square's edge.
        QCOMPARE(image.pixelColor(5, 16), expected);
        QCOMPARE(image.pixelColor(30, 16), QColor(Qt::black));
    } else {
        // The plain border is one pixel wide: grey at 1 with the fill starting at 2, and at the
        // opposite corner fill at 29 and grey at 30.
        QCOMPARE(image.pixelColor(1, 16), QColor(Qt::lightGray));
        QCOMPARE(image.pixelColor(30, 30), QColor(Qt::lightGray));
        QCOMPARE(image.pixelColor(29, 29), expected);
    }
}

// Levels run from 0 to 5. Numbers on either side, such as -1 and 6, fall back to the label of
// level 0.
void TestXAHelperLabels::protectionLabels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("label");

    QTest::addRow("0") << 0 << "Unclassified";
    QTest::addRow("1") << 1 << "Controlled Unclassified";
    QTest::addRow("2") << 2 << "Restricted";
    QTest::addRow("3") << 3 << "Confidential";
    QTest::addRow("4") << 4 << "Secret";
    QTest::addRow("5") << 5 << "Top Secret";
    QTest::addRow("6") << 6 << "Unclassified";
    QTest::addRow("99") << 99 << "Unclassified";
    QTest::addRow("-1") << -1 << "Unclassified";
}

void TestXAHelperLabels::protectionLabels()
{
    QFETCH(int, level);
    QFETCH(QString, label);
    QCOMPARE(XAHelper::displayNameForProtectionLevel(level), label);
}

// The rows cover all seven weekdays, so a shift in the day numbering would show up.
void TestXAHelperLabels::dateNames_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("shortDay");

    QTest::addRow("Mon 1 Jan 2024") << QDate(2024, 1, 1) << "January" << "Monday" << "MON";
    QTest::addRow("Tue 13 Feb 2024") << QDate(2024, 2, 13) << "February" << "Tuesday" << "TUE";
    QTest::addRow("Wed 20 Mar 2024") << QDate(2024, 3, 20) << "March" << "Wednesday" << "WED";
    QTest::addRow("Thu 4 Jul 2024") << QDate(2024, 7, 4) << "July" << "Thursday" << "THU";
    QTest::addRow("Fri 29 Nov 2024") << QDate(2024, 11, 29) << "November" << "Friday" << "FRI";
    QTest::addRow("Sat 28 Dec 2024") << QDate(2024, 12, 28) << "December" << "Saturday" << "SAT";
    QTest::addRow("Sun 29 Dec 2024") << QDate(2024, 12, 29) << "December" << "Sunday" << "SUN";
    // An invalid date gives empty names. QString compares a null and an empty string as equal, so
    // either result passes.
    QTest::addRow("invalid") << QDate() << "" << "" << "";
}

void TestXAHelperLabels::dateNames()
{
    QFETCH(QDate, date);
    QFETCH(QString, month);
    QFETCH(QString, weekday);
    QFETCH(QString, shortDay);
    QCOMPARE(XAHelper::getMonthNameForDate(date), month);
    QCOMPARE(XAHelper::getWeekdayNameForDate(date), weekday);
    QCOMPARE(XAHelper::getShortDayNameForDate(date), shortDay);
}

// The text is split at blanks and read by the number of parts: a date, a date and time, or a date,
// time and AM or PM marker. The expected +0530 is the offset of the zone set in initTestCase().
void TestXAHelperLabels::localeDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::addRow("empty") << "" << "";
    QTest::addRow("date only") << "2024-3-5" << "2024-03-05 00:00:00 +0530";
    QTest::addRow("date and time") << "2024-03-05 14:30" << "2024-03-05 14:30:00 +0530";
    QTest::addRow("date, time and PM") << "2024-03-05 2:30 PM" << "2024-03-05 14:30:00 +0530";
    // The dotted form is read day first, giving 5 March, and 12:05 AM is five past midnight, so
    // the hour becomes 00.
    QTest::addRow("dotted date, time and AM") << "5.3.2024 12:05 AM" << "2024-03-05 00:05:00 +0530";
    // The date part stays empty while time and offset are still written, which is why the result
    // starts with a blank.
    QTest::addRow("unreadable date") << "soon" << " 00:00:00 +0530";
    // With four parts nothing is filled in and what remains is the two separating blanks.
    QTest::addRow("four parts") << "2024-03-05 2:30 PM x" << "  ";
    // Splitting keeps empty parts, so this has three of them; the empty time reads as midnight and
    // the empty marker changes nothing.
    QTest::addRow("two blanks make three empty parts") << "2024-03-05  " << "2024-03-05 00:00:00 +0530";
}

void TestXAHelperLabels::localeDateTime()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::localeDateTimeToSQLNotation(text), expected);
}

// The offset is the one in force at the date-time read, not today's: a date on the other side of
// a clock change would otherwise be stored an hour off.
void TestXAHelperLabels::localeDateTimeTakesItsDaysOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("readBack"); // the local date-time the stored text stands for
    // Berlin is one hour ahead of UTC in winter and two in summer, so this row and the next fail
    // if one fixed offset is used for both.
    QTest::addRow("winter") << "2026-01-15 09:00" << "2026-01-15 09:00:00 +0100" << "2026-01-15 09:00";
    QTest::addRow("summer") << "2026-07-15 09:00" << "2026-07-15 09:00:00 +0200" << "2026-07-15 09:00";
    QTest::addRow("summer, date only") << "2026-07-15" << "2026-07-15 00:00:00 +0200" << "2026-07-15 00:00";
    // The offset changes during this day: midnight is still at +0200, noon already at +0100.
    // Taking the offset from the date alone would be an hour off.
    QTest::addRow("the day clocks go back, after") << "2026-10-25 12:00" << "2026-10-25 12:00:00 +0100" << "2026-10-25 12:00";
    // A skipped wall time reads as the picker's does: an hour later.
    QTest::addRow("in the skipped hour") << "2026-03-29 02:30" << "2026-03-29 02:30:00 +0100" << "2026-03-29 03:30";
}

void TestXAHelperLabels::localeDateTimeTakesItsDaysOffset()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, readBack);
    // The rest of the suite runs in a zone without clock changes, so a zone that has them must be
    // in force for both calls below.
    TimeZoneGuard guard("Europe/Berlin");
    QCOMPARE(XAHelper::localeDateTimeToSQLNotation(text), expected);
    // Converts the expected text back to local time and keeps 16 characters, "yyyy-MM-dd hh:mm",
    // dropping the seconds. For the skipped hour, 02:30 at +0100 is 01:30 UTC; by then summer time
    // applies, so it reads back as 03:30.
    QCOMPARE(XAHelper::sqlDateToLocalSQLDate(expected).left(16), readBack);
}

// The low four bits of the old settings are cleared and the new value is combined with what is
// left. These are the same four bits that the colour functions read.
void TestXAHelperLabels::viewSettingsLowBits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("oldSettings");
    QTest::addColumn<int>("expected");

    // 0x25 without its low four bits is 0x20, and adding 3 gives 0x23.
    QTest::addRow("replace low bits") << 3 << 0x25 << 0x23;
    QTest::addRow("clear low bits") << 0 << 0x2F << 0x20;
    QTest::addRow("into empty") << 7 << 0 << 7;
    QTest::addRow("high bits kept") << 1 << 0x7F0 << 0x7F1;
    // A value wider than four bits reaches the upper bits as well: 0x13 combined with 0x20 is
    // 0x33. Callers have to keep the value within 0 to 15 to leave the upper bits alone.
    QTest::addRow("value is not masked") << 0x13 << 0x20 << 0x33;
}

void TestXAHelperLabels::viewSettingsLowBits()
{
    QFETCH(int, value);
    QFETCH(int, oldSettings);
    QFETCH(int, expected);
    QCOMPARE(XAHelper::mergeViewSettingsLowBits(value, oldSettings), expected);
}

// The path is built from a folder, chosen by colour and size, and a file name, chosen by uid, type
// and flag. The full-size white folder adds "White" to the file name, the small white one does
// not, and a scale of 2.0 or more adds "@2x".
void TestXAHelperLabels::iconPaths_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("itemType");
    QTest::addColumn<QString>("typeOfItem");
    QTest::addColumn<QString>("flagged");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QString>("expected");

    const QString black = QStringLiteral("qrc:/ISB/icons/Icon Set Black/");
    const QString white = QStringLiteral("qrc:/ISB/icons/Icon Set White/");
    const QString blackSmall = QStringLiteral("qrc:/ISB/icons/Icon Set Black Small/");
    const QString whiteSmall = QStringLiteral("qrc:/ISB/icons/Icon Set White Small/");
    // An empty map leaves the scale at 1.0, so these rows expect names without "@2x".
    const QVariantMap none;

    // Items of type "I" get an empty path, even when flagged.
    QTest::addRow("task has none") << none << "u" << "I" << "" << "1" << false << false << "";
    QTest::addRow("context people") << none << "u" << "C" << "1" << "" << false << false
                                    << black + "isbContextPeople.png";
    // Contexts ignore the small switch: the path is in the full-size folder, with the "White"
    // suffix that goes with it.
    QTest::addRow("context location small white")
        << none << "u" << "C" << "2" << "" << true << true << white + "isbContextLocationWhite.png";
    QTest::addRow("context event small black") << none << "u" << "C" << "3" << "" << true << false
                                               << black + "isbContextEvent.png";
    // An empty kind of context falls back to the desktop icon.
    QTest::addRow("context other") << none << "u" << "C" << "" << "" << false << false
                                   << black + "isbContextDesktop.png";
    QTest::addRow("dashboard small") << none << "INTERNAL PROJECT DASHBOARD" << "R" << "" << "" << true << false
                                     << blackSmall + "isbDashboard.png";
    QTest::addRow("next steps") << none << "INTERNAL REVIEW NEXT STEPS" << "R" << "" << "" << false << false
                                << black + "isbReviewNextSteps.png";
    QTest::addRow("duration") << none << "INTERNAL REVIEW DURATION" << "R" << "" << "" << false << false
                              << black + "isbReviewDuration.png";
    QTest::addRow("flagged review white") << none << "INTERNAL REVIEW FLAGGED" << "R" << "" << "" << false << true
                                          << white + "isbReviewFlaggedWhite.png";
    QTest::addRow("priority") << none << "INTERNAL REVIEW PRIORITY" << "R" << "" << "" << false << false
                              << black + "isbReviewPrioritized.png";
    QTest::addRow("repeating small white") << none << "INTERNAL REVIEW REPEATING" << "R" << "" << "" << true << true
                                           << whiteSmall + "isbReviewRepeating.png";
    QTest::addRow("everything") << none << "INTERNAL REVIEW EVERYTHING" << "R" << "" << "" << false << false
                                << black + "isbReviewEverything.png";
    // This uid has no icon, so the result is empty and not a general review icon.
    QTest::addRow("review today has none") << none << "INTERNAL REVIEW TODAY" << "R" << "" << "" << false << false
                                           << "";
    QTest::addRow("completed") << none << "GLOBAL COMPLETED" << "P" << "" << "" << false << false
                               << black + "isbCompleted.png";
    // The flag is set here but has no effect, as the trash is recognised by its uid before the
    // project rules apply.
    QTest::addRow("trash") << none << "GLOBAL DELETED" << "P" << "" << "1" << false << false
                           << black + "isbTrash.png";
    QTest::addRow("inbox white at 2.0") << manualScale(2) << "GLOBAL INBOX" << "P" << "" << "" << false << true
                                        << white + "isbInboxWhite@2x.png";
    // The item type is empty, so the uid alone must select the inbox. A factor of 3.0 still uses
    // the "@2x" file.
    QTest::addRow("inbox white small at 3.0") << manualScale(3) << "GLOBAL INBOX" << "" << "" << "" << true << true
                                              << whiteSmall + "isbInbox@2x.png";
    // 1.5 is not enough for the larger file, so the plain name is used.
    QTest::addRow("inbox at 1.5") << manualScale(1) << "GLOBAL INBOX" << "P" << "" << "" << false << false
                                  << black + "isbInbox.png";
    // For an ordinary project the kind decides the icon: "1" is a folder, "2" a meeting, and "0"
    // or empty a plain project.
    QTest::addRow("flagged folder small") << none << "p" << "P" << "1" << "1" << true << false
                                          << blackSmall + "isbProjectFolderFlagged.png";
    // The flag is a text: "1" means flagged, while "0" and the empty string do not.
    QTest::addRow("folder") << none << "p" << "P" << "1" << "0" << false << false
                            << black + "isbProjectFolder.png";
    QTest::addRow("meeting flagged white") << none << "p" << "P" << "2" << "1" << false << true
                                           << white + "isbProjectMeetingFlaggedWhite.png";
    QTest::addRow("project") << none << "p" << "P" << "0" << "" << false << false << black + "isbProject.png";
    QTest::addRow("project flagged context icon scale") << manualScale(2) << "p" << "P" << "" << "1" << false
                                                        << false << black + "isbProjectFlagged@2x.png";
}

void TestXAHelperLabels::iconPaths()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QString, uid);
    QFETCH(QString, itemType);
    QFETCH(QString, typeOfItem);
    QFETCH(QString, flagged);
    QFETCH(bool, small);
    QFETCH(bool, white);
    QFETCH(QString, expected);

    // Must come before the call, as the "@2x" suffix depends on the stored scale factor.
    writeSettings(settings);
    QCOMPARE(XAHelper::qmlIconPathForItem(uid, itemType, typeOfItem, flagged, small, white), expected);
}

// Covers the special characters, line feeds and the two texts that are replaced as a whole: an
// empty one and a single blank become a non-breaking space, while two blanks pass unchanged.
void TestXAHelperLabels::htmlEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::addRow("empty") << "" << "&nbsp;";
    QTest::addRow("blank") << " " << "&nbsp;";
    QTest::addRow("two blanks") << "  " << "  ";
    // The ampersand has to be replaced before the other characters. In the other order the "&" of
    // the new "&lt;" would be escaped again, giving "a&amp;lt;b".
    QTest::addRow("less than") << "a<b" << "a&lt;b";
    QTest::addRow("entity text") << "&lt;" << "&amp;lt;";
    QTest::addRow("script") << "<script>alert(\"x\")</script>"
                            << "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;";
    QTest::addRow("attribute breakout") << "' onmouseover='x" << "&apos; onmouseover=&apos;x";
    // The break tags must come out as real markup, so they have to be put in after the angle
    // brackets of the text have been escaped.
    QTest::addRow("line feeds") << "one\ntwo\n" << "one<br/>two<br/>";
    QTest::addRow("plain") << "Plain text" << "Plain text";
}

void TestXAHelperLabels::htmlEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::htmlEscaped(text), expected);
}

// Single quotes are doubled, as in an SQL string literal. The function adds no enclosing quotes,
// so an empty text stays empty.
void TestXAHelperLabels::dbEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::addRow("name") << "O'Brien" << "O''Brien";
    QTest::addRow("two quotes") << "''" << "''''";
    QTest::addRow("none") << "plain" << "plain";
    QTest::addRow("empty") << "" << "";
}

void TestXAHelperLabels::dbEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::dbEscapedString(text), expected);
}

// A short fixed list of escapes is decoded, in upper and lower case hex where the two differ;
// anything else is copied as it stands.
void TestXAHelperLabels::urlEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::addRow("all seven") << "%22%25%7C%7c%3E%3e%3C%3c%20" << "\"%||>><< ";
    // Decoding goes through the text once. "%25" becomes "%" and the following "22" is plain text,
    // so the result is "%22"; replacing one escape after another over the whole text could turn it
    // into a quote.
    QTest::addRow("escaped percent before 22") << "%2522" << "%22";
    QTest::addRow("escaped percent is decoded once") << "a%2520b" << "a%20b";
    QTest::addRow("other escapes stay") << "%41%2F" << "%41%2F";
    QTest::addRow("trailing percent") << "100%" << "100%";
    // The text ends before the second hex digit, so the lookahead must not run past the end and
    // the two characters are kept.
    QTest::addRow("short escape at end") << "a%2" << "a%2";
    QTest::addRow("file name") << "My%20File%20%3C1%3E.txt" << "My File <1>.txt";
}

void TestXAHelperLabels::urlEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::decodeURLEscapes(text), expected);
}

// A count of 0 is treated as 1, and a count beyond the number of lines returns the whole text.
void TestXAHelperLabels::firstLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    const QString three = QStringLiteral("one\n\nthree");
    QTest::addRow("count 0") << three << 0 << "one";
    QTest::addRow("count 1") << three << 1 << "one";
    // The two lines are "one" and an empty one. Joined they give "one" and a line feed; the feed
    // after the second line is left off.
    QTest::addRow("count 2 keeps the empty line") << three << 2 << "one\n";
    QTest::addRow("count 5") << three << 5 << three;
    QTest::addRow("empty") << "" << 3 << "";
}

void TestXAHelperLabels::firstLines()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::firstLinesOfText(text, count), expected);
}

// The result depends on whether a second date is given. Without one the date is compared with the
// current time, giving 1 for past and 0 otherwise; with one, 3 means earlier than the second date
// and 2 means not earlier.
void TestXAHelperLabels::dueState_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("expected");

    // The dates are centuries or decades away from the present, so the comparison with the current
    // time doesn't depend on when the test runs.
    const QString past = QStringLiteral("2001-02-03 04:05:06 +0000");
    const QString future = QStringLiteral("2999-02-03 04:05:06 +0000");
    QTest::addRow("past") << past << "" << 1;
    QTest::addRow("future") << future << "" << 0;
    QTest::addRow("past without offset") << "2001-02-03 04:05:06" << "" << 1;
    QTest::addRow("empty is not overdue") << "" << "" << 0;
    QTest::addRow("unreadable is not overdue") << "someday" << "" << 0;
    QTest::addRow("earlier than second") << past << future << 3;
    QTest::addRow("later than second") << future << past << 2;
    // 10:00 at +0100 is 09:00 UTC, the same instant as the second date, and equal counts as not
    // earlier.
    QTest::addRow("equal instants") << "2024-01-01 10:00:00 +0100" << "2024-01-01 09:00:00 +0000" << 2;
    // 10:00 at +0200 is 08:00 UTC, an hour before the second date, although its clock time is
    // later. Comparing the texts would give 2.
    QTest::addRow("earlier by the offset") << "2024-01-01 10:00:00 +0200" << "2024-01-01 09:00:00 +0000" << 3;
    // An empty date counts as not earlier, just as it is not overdue when compared with the
    // current time.
    QTest::addRow("empty with second") << "" << future << 2;
}

void TestXAHelperLabels::dueState()
{
    QFETCH(QString, date);
    QFETCH(QString, second);
    QFETCH(int, expected);
    QCOMPARE(XAHelper::dateStateForDates(date, second), expected);
}

void TestXAHelperLabels::taskBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("fill");

    const QColor blue(109, 149, 224);
    // Alpha fills over a white page.
    const auto overWhite = [](int r, int g, int b, int alpha) {
        // Blends one channel over white in integers; adding 127 before the division rounds to the
        // nearest value. For 164 at alpha 50 the sum is 8200 + 52275 + 127 = 60602, and divided by
        // 255 that gives 237.
        const auto mix = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
        return QColor(mix(r), mix(g), mix(b));
    };
    QTest::addRow("plain") << "Project A" << false << false << 1 << overWhite(164, 189, 236, 50);
    QTest::addRow("highlighted") << "Project A" << true << false << 1 << overWhite(109, 149, 224, 80);
    QTest::addRow("selected") << "Project A" << false << true << 1 << blue;
    // Both switches are on here and the opaque blue is expected, so selected takes precedence over
    // highlighted.
    QTest::addRow("selected step 4") << "Project A" << true << true << 4 << blue;
    // A text of a single character is drawn as a badge, which makes the box wider; see the size
    // check in taskBox().
    QTest::addRow("badge") << "R" << false << true << 1 << blue;
    QTest::addRow("badge step 4") << "R" << false << false << 4 << overWhite(164, 189, 236, 50);
}

// Paints one box on a white page, then checks the returned size, the restored painter font and two
// pixels of the result.
void TestXAHelperLabels::taskBox()
{
    QFETCH(QString, text);
    QFETCH(bool, highlighted);
    QFETCH(bool, selected);
    QFETCH(int, step);
    QFETCH(QColor, fill);

    QImage page(600, 200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12 * step);
    // Much wider than the texts need, so that the box ends inside the rectangle and there is
    // untouched page to its right.
    const QRect rect(10, 20, 500, 20 * step);

    QPainter painter(&page);
    const QFont before = painter.font();
    const QSize size = XAHelper::drawTaskBox(&painter, font, rect, text, highlighted, selected, step);
    // Drawing needs the row's font, so the function has to put the painter's own font back; this
    // is checked while the painter is still active.
    QCOMPARE(painter.font(), before);
    painter.end();

    // Measured for the page itself, so that the text width is based on the same device as the
    // painting.
    const int textWidth = QFontMetrics(font, &page).boundingRect(rect, Qt::AlignLeft | Qt::AlignTop, text).width();
    const int badgeWidth = text.length() == 1 ? 10 * step : 0;
    // The width is the text plus 10 pixels per step, and a badge adds the same amount again. At
    // step 4 the badge is its text width plus 80 pixels wide, and the height is that of the
    // rectangle, also 80.
    QCOMPARE(size, QSize(textWidth + 10 * step + badgeWidth, rect.height()));

    // Inside the box at its left edge (the corner radius ends above the middle) and past its right end.
    const QColor inside = page.pixelColor(rect.left() + 1, rect.top() + rect.height() / 2);
    // Two levels of difference per channel are accepted, because the painter may round its
    // blending differently from the mix formula in the table.
    QVERIFY2(qAbs(inside.red() - fill.red()) <= 2 && qAbs(inside.green() - fill.green()) <= 2
                 && qAbs(inside.blue() - fill.blue()) <= 2,
             qPrintable(inside.name() + QStringLiteral(" vs ") + fill.name()));
    // Two pixels beyond the returned width must still be white, so a box painted wider than the
    // size it reports fails here.
    QCOMPARE(page.pixelColor(rect.left() + size.width() + 2, rect.top() + rect.height() / 2), QColor(Qt::white));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included below this
// line; without it the class has no meta-object code to link against.
PLUMDECK_TEST_MAIN(TestXAHelperLabels)
#include "tst_xahelperlabels.moc"
