/*
 * Runs PreferencesHandler against the process's own settings, temporary databases and replaced
 * dialogs, and checks what it stores, logs, signals and reports. The settings and several
 * process-wide hooks (secret store backend, file and folder dialogs, root object) are shared by
 * the tests, so init() and cleanup() reset them around every run. A test installs its hooks first,
 * then calls the handler, then reads the effect back through QSettings, the raw file, signal spies
 * or a second database connection. Where a test blocks writing to a file or folder, the block has
 * to be lifted again, or the next run could not start from empty settings.
 */
#include "preferenceshandler.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xalevelpasswords.h"
#include "xanetworksettings.h"
#include "xasecretstore.h"
#include "xaqmlhelper.h"
#include "readonlyfile.h"

#include "logcategories.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPasswordDigestor>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <thread>
#include <vector>

// A root object standing in for the main window's QML: records the dialog and closes it.
class DialogRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *messageDialogHandler READ messageDialogHandler WRITE setMessageDialogHandler)
public:
    QObject *messageDialogHandler() const { return m_handler; }
    // The object that gets the answer in showMessageDialogWithButtons(); with null the dialog is
    // recorded but not answered.
    void setMessageDialogHandler(QObject *handler) { m_handler = handler; }

    // Keeps the arguments in call order, so tests can compare the whole list or pick title, text
    // and informative text by index 0 to 2.
    Q_INVOKABLE void prepMessageDialog(QVariant title, QVariant text, QVariant informativeText, QVariant detailedText)
    {
        prepArgs = { title, text, informativeText, detailedText };
    }
    Q_INVOKABLE void showMessageDialogWithButtons(QVariant infoLabel, QVariant cancelLabel, QVariant confirmLabel)
    {
        ++shown;
        showArgs = { infoLabel, cancelLabel, confirmLabel };
        // The answer comes from a timer, so this call returns to its caller before the confirm
        // slot runs. The handler is looked up when the timer fires, not when the dialog is shown,
        // and with this as context the timer is dropped if the root is destroyed first.
        QTimer::singleShot(10, this, [this]() {
            if (m_handler)
                QMetaObject::invokeMethod(m_handler, "dialogConfirmButtonClicked");
        });
    }

    // Turns null by itself when the handler is deleted, so a timer that fires late does not call
    // into a dead object.
    QPointer<QObject> m_handler;
    QVariantList prepArgs;
    QVariantList showArgs;
    // Counts all dialogs, while prepArgs and showArgs keep only the last one's arguments.
    int shown = 0;
};

// Stands in for the file browser: keeps the addresses it is given.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // Called by its name through QDesktopServices::setUrlHandler(), so it has to stay a slot
    // called open that takes one QUrl.
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

namespace {

// A Qt message handler is a plain function without user data, so it can reach the list to fill
// only through a global. It points into the living LogCapture and is null outside one.
QStringList *g_capturedLog = nullptr;
QtMessageHandler g_previousHandler = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Does not pass the message on to the previous handler, so nothing is printed while a capture is
// active.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_capturedLog)
        g_capturedLog->append(message);
}

// CTest's QT_LOGGING_RULES turns plumdeck debug output off and outranks setFilterRules.
void enablePlumdeckDebug(QLoggingCategory *category)
{
    // The earlier filter goes first, because it may switch debug output off and the lines below
    // must have the last word. The pointer is still null while installFilter() runs this function
    // over the categories already known, since its return value is stored only afterwards.
    if (g_previousFilter)
        g_previousFilter(category);
    // Compares the 9 characters of the prefix including its dot: "plumdeck.x" is switched on,
    // "plumdeckx" is left alone.
    if (qstrncmp(category->categoryName(), "plumdeck.", 9) == 0)
        category->setEnabled(QtDebugMsg, true);
}

// Captures every message, with plumdeck debug output on, for the lifetime of the object.
class LogCapture
{
public:
    // There is one set of globals, so captures must not nest: a second one would overwrite the
    // first one's list and remembered handler.
    LogCapture()
    {
        // Set before the handler is installed, so the first message already has a place to go.
        g_capturedLog = &lines;
        QLoggingCategory::setFilterRules(QStringLiteral("plumdeck.*.debug=true"));
        g_previousFilter = QLoggingCategory::installFilter(enablePlumdeckDebug);
        g_previousHandler = qInstallMessageHandler(captureMessage);
    }
    // The handler goes first and the list pointer last, so captureMessage() is no longer installed
    // when its target disappears. The empty rule text withdraws the rule that the constructor set.
    ~LogCapture()
    {
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::installFilter(g_previousFilter);
        QLoggingCategory::setFilterRules(QString());
        g_capturedLog = nullptr;
    }
    // The lines die with the object, so tests copy this text out before the capturing block ends.
    QString text() const { return lines.join(QLatin1Char('\n')); }

    QStringList lines;
};

// Gives the 20 raw bytes, the form in which the legacy tests store an old level password.
QByteArray sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

namespace {
// A secret store double where no secret service answers.
XASecretStore::Backend noSecretService()
{
    auto absent = [](const QString &) { return false; };
    // The three functions read, write and remove a key. Their return value says whether the
    // service answered, which is something else than *found, the answer to whether the key is
    // there; here no call gets an answer.
    return { [](const QString &, QString *, bool *found) {
                *found = false;
                return false;
            },
             [](const QString &, const QString &) { return false; }, absent };
}
}

// Each slot ending in _data fills the table for the slot of the same name without the ending. Qt
// Test runs that test once per row, with init() before and cleanup() after each row, so rows
// cannot build on each other.
class TestPreferencesHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void intValues_data();
    void intValues();
    void stringValues_data();
    void stringValues();
    void writesAreFlushedAndOwnerOnly();

    void levelPasswordRoundTrip();
    void levelPasswordOfUtf8();
    void emptyLevelPasswordRemovesKey();
    void legacyDigestIsUpgraded_data();
    void legacyDigestIsUpgraded();
    void foreignValuesNeverMatch_data();
    void foreignValuesNeverMatch();
    void constantTimeCompare_data();
    void constantTimeCompare();
    void failedPasswordWriteIsReported();
    void unwritableSettingsKeepWhatWasStored_data();
    void unwritableSettingsKeepWhatWasStored();

    void secretsNeverReachTheLog_data();
    void secretsNeverReachTheLog();
    void levelPasswordsNeverReachTheLog();

    void notificationSlotsEmitTheirSignal_data();
    void notificationSlotsEmitTheirSignal();
    void updateAppLanguageSelectionStoresNothing_data();
    void updateAppLanguageSelectionStoresNothing();
    void printNowForwardsItsValues();

    void revealBackupPathWithMissingFolder_data();
    void revealBackupPathWithMissingFolder();
    void revealDatabaseFileWithMissingFolder();
    void revealOpensTheFolderAsALocalFile_data();
    void revealOpensTheFolderAsALocalFile();

    void proxyPasswordGoesToTheSecretService();
    void withoutSecretServiceTheProxyPasswordStaysInTheFile();
    void serverPasswordGoesToTheSecretService();
    void realSecretServiceAbsentFallsBackQuickly();

    void backupRunsInTheBackground();
    void backupFailuresSayWhy_data();
    void backupFailuresSayWhy();
    void backupWhileAnotherConnectionWrites();
    void chooseBackupFolder();

    void createOrSelectCancelledEmitsNothing();
    void createOrSelectConfirmedEmitsOnce();
    void createOrSelectWithUnwritableSettingsSaysSo_data();
    void createOrSelectWithUnwritableSettingsSaysSo();
    void createDatabaseWithPathLeavesSettingsAlone();
    void createThatFailsSaysWhy_data();
    void createThatFailsSaysWhy();

private:
    void clearSettings();
    // Made anew in init() and reset in cleanup(), which deletes the folder with all that a test
    // put into it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Writes the emptied settings out at once, because some tests read the settings file itself and
// would find leftovers of the run before.
void TestPreferencesHandler::clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestPreferencesHandler::init()
{
    // Cleared here as well as in cleanup(), so the first test does not depend on what an earlier
    // process left in the file.
    clearSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPreferencesHandler::cleanup()
{
    // The hooks outlive the test function, but their lambdas hold references to its local
    // variables, which are gone by now. They must be replaced before anything calls them again.
    XASecretStore::setBackend({});
    PreferencesHandler::setFolderDialogFunction(nullptr);
    // The root object was a local of the test, so the stored pointer must not survive into the
    // next one.
    XAQMLHelper::setRootObject(nullptr);
    XADBHelper::setFileDialogFunction(nullptr);
    m_dir.reset();
    clearSettings();
}

void TestPreferencesHandler::intValues_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: key absent
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expected");

    QTest::newRow("absent, default used") << QVariant() << 7 << 7;
    QTest::newRow("stored int wins over default") << QVariant(42) << 7 << 42;
    QTest::newRow("stored zero wins over default") << QVariant(0) << 7 << 0;
    QTest::newRow("numeric text") << QVariant(QStringLiteral("12")) << 7 << 12;
    // The default stands in for an absent key only: text that cannot be converted reads as 0, not
    // as 7.
    QTest::newRow("text that is not a number") << QVariant(QStringLiteral("abc")) << 7 << 0;
    QTest::newRow("negative") << QVariant(-3) << 0 << -3;
}

void TestPreferencesHandler::intValues()
{
    QFETCH(QVariant, stored);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);

    const QString key = QStringLiteral("displayTestValue");
    // An invalid QVariant marks the rows where the key must stay absent, so nothing is written for
    // them. The writing object is gone before the handler reads.
    if (stored.isValid()) {
        QSettings settings;
        settings.setValue(key, stored);
    }
    PreferencesHandler handler;
    QCOMPARE(handler.getIntFromSettings(key, defaultValue), expected);
}

void TestPreferencesHandler::stringValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absent lastBackup reads Never") << QVariant() << "Never" << "Never";
    QTest::newRow("stored text") << QVariant(QStringLiteral("2026-03-01T14:05:09")) << "Never"
                                 << "2026-03-01T14:05:09";
    // The text is empty but not null. The key exists, so its empty value has to win over "Never".
    QTest::newRow("stored empty text is not the default") << QVariant(QString(QLatin1String(""))) << "Never"
                                                          << "";
    QTest::newRow("stored int as text") << QVariant(5) << "" << "5";
    // The euro sign lies outside Latin-1, so the row fails if the text is squeezed through an
    // 8-bit encoding on its way.
    QTest::newRow("non-ASCII text") << QVariant(QStringLiteral("Grüße \u20ac")) << ""
                                    << QStringLiteral("Grüße \u20ac");
}

void TestPreferencesHandler::stringValues()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);

    const QString key = QStringLiteral("lastBackup");
    if (stored.isValid()) {
        QSettings settings;
        settings.setValue(key, stored);
    }
    PreferencesHandler handler;
    QCOMPARE(handler.getStringFromSettings(key, defaultValue), expected);
}

void TestPreferencesHandler::writesAreFlushedAndOwnerOnly()
{
    PreferencesHandler handler;

    // QML calls the key-only form.
    int fromKeyOnly = -1;
    // Called by name with one argument, which works only while the method is invokable and its
    // second parameter keeps a default. The start value -1 shows that the call really delivered
    // the 0.
    QVERIFY(QMetaObject::invokeMethod(&handler, "getIntFromSettings", Q_RETURN_ARG(int, fromKeyOnly),
                                      Q_ARG(QString, QStringLiteral("neverWritten"))));
    QCOMPARE(fromKeyOnly, 0);

    handler.setIntForSettings(QStringLiteral("displayListFontSize"), 14);
    handler.setStringForSettings(QStringLiteral("prefBackupPath"), QStringLiteral("/tmp/some folder"));
    handler.setStringForSettings(QStringLiteral("prefDBLoginPassword"), QStringLiteral("pw"));

    {
        // QSettings objects for the same file share their data within a process, so this shows
        // that the values left the handler; the raw read further down shows that they reached the
        // disk.
        QSettings other;
        QCOMPARE(other.value(QStringLiteral("displayListFontSize")).toInt(), 14);
        QCOMPARE(other.value(QStringLiteral("prefBackupPath")).toString(), QStringLiteral("/tmp/some folder"));
    }
    QCOMPARE(handler.getIntFromSettings(QStringLiteral("displayListFontSize")), 14);

    // On disk already, and readable by the owner only (the file holds the database password).
    const QString fileName = QSettings().fileName();
    QFile file(fileName);
    QVERIFY2(file.exists(), qPrintable(fileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read as plain bytes, past any values QSettings holds in memory.
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("displayListFontSize=14"));
    // Keeps only the rights of group and others and expects none of them: mode 0600 passes, 0640
    // leaves ReadGroup over and fails.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                   | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void TestPreferencesHandler::levelPasswordRoundTrip()
{
    PreferencesHandler handler;
    QVERIFY(handler.setPasswordForLevel(QStringLiteral("hunter2-long"), 3));

    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("hunter2-long"), 3));
    // One letter in the other case, then one trailing space: the password is neither folded nor
    // trimmed before the check.
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter2-Long"), 3));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter2-long "), 3));
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 3));
    // No password for level 4.
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter2-long"), 4));
    // A refused check must not create a key for a level that has no password, since the presence
    // of a value counts as "a password is set".
    QVERIFY(!QSettings().contains(QStringLiteral("PWLevel4")));

    // A slow, salted hash with its form and cost in front; never the password or its plain digest.
    const QString stored = QSettings().value(QStringLiteral("PWLevel3")).toString();
    // The value reads form$version$rounds$salt$key. Base64 does not use the dollar sign, so
    // splitting always finds the borders between the parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 5);
    QCOMPARE(parts.mid(0, 3), (QStringList{ "pbkdf2-sha256", "1", "100000" }));
    const QByteArray salt = QByteArray::fromBase64(parts.at(3).toLatin1());
    QCOMPARE(salt.size(), 16);
    // Derives the key again with Qt's own PBKDF2 from the stored salt, 100000 rounds and 32 bytes.
    // A change of cost or length has to be made here, in the expected prefix above and in the
    // upgrade test together.
    QCOMPARE(QByteArray::fromBase64(parts.at(4).toLatin1()),
             QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray("hunter2-long"), salt, 100000, 32));
    QVERIFY(!stored.contains(QStringLiteral("hunter2")));

    // The same password again gets a salt of its own; the new value replaces the old one.
    QVERIFY(handler.setPasswordForLevel(QStringLiteral("hunter2-long"), 3));
    // The password is the same, so only a new random salt can make the two values differ.
    QVERIFY(QSettings().value(QStringLiteral("PWLevel3")).toString() != stored);
    QVERIFY(handler.setPasswordForLevel(QStringLiteral("correct horse"), 3));
    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("correct horse"), 3));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter2-long"), 3));
}

void TestPreferencesHandler::levelPasswordOfUtf8()
{
    PreferencesHandler handler;
    // Has characters of two, three and four bytes in UTF-8, the last of which is a surrogate pair
    // in a QString. Storing and checking must encode them alike.
    const QString password = QStringLiteral("Grüße-\u20ac-\U0001F511");
    QVERIFY(handler.setPasswordForLevel(password, 99));
    QVERIFY(handler.authenticatePasswordForLevel(password, 99));
    // Spelled with plain letters it is a different password; no accents are folded away.
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("Grusse-\u20ac-\U0001F511"), 99));
}

void TestPreferencesHandler::emptyLevelPasswordRemovesKey()
{
    PreferencesHandler handler;
    QVERIFY(handler.setPasswordForLevel(QStringLiteral("x-password"), 99));
    QVERIFY(QSettings().contains(QStringLiteral("PWLevel99")));

    // An empty password is the request to remove the level's password, and it reports success like
    // any other write.
    QVERIFY(handler.setPasswordForLevel(QString(), 99));
    QVERIFY(!QSettings().contains(QStringLiteral("PWLevel99")));
    // With the key gone, even an empty entry must be refused: an absent password is not the same
    // as an empty one that matches.
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 99));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("x-password"), 99));
    // The security page's test for "a password is set".
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("PWLevel99"), QString()), QString());

    // Removing a password that was never set is harmless.
    QVERIFY(handler.setPasswordForLevel(QString(), 98));
    // The removal must not leave an empty key behind, which would make the level look as if
    // something were stored.
    QVERIFY(!QSettings().contains(QStringLiteral("PWLevel98")));
}

// A value older versions wrote (the bare SHA-1 digest) verifies once and is stored anew then; a
// wrong password leaves it as it is. Digests starting with a zero byte count as set passwords.
void TestPreferencesHandler::legacyDigestIsUpgraded_data()
{
    QTest::addColumn<bool>("zeroLeading");
    QTest::newRow("digest") << false;
    QTest::newRow("digest with a leading zero byte") << true;
}

void TestPreferencesHandler::legacyDigestIsUpgraded()
{
    QFETCH(bool, zeroLeading);
    // About one password in 256 has a digest starting with a zero byte.
    QString password = QStringLiteral("legacy-password");
    // The first operand skips the search for the plain row. Otherwise pw0, pw1 and so on are tried
    // until one digest starts with a zero byte; at about 1 in 256 the limit of 100000 is far more
    // than needed, and the fixed candidates give the same password in each run.
    for (int i = 0; zeroLeading && i < 100000; ++i) {
        const QString candidate = QStringLiteral("pw%1").arg(i);
        if (sha1(candidate.toUtf8()).at(0) == '\0') {
            password = candidate;
            break;
        }
    }
    // Holds in both directions: the search found a password, or the digest of the fixed one does
    // not start with zero by accident.
    QCOMPARE(sha1(password.toUtf8()).at(0) == '\0', zeroLeading);
    // Stored as a byte array, the type of an old value, so the check has to recognise the form by
    // the value itself.
    QSettings().setValue(QStringLiteral("PWLevel99"), sha1(password.toUtf8()));

    PreferencesHandler handler;
    // Read as text, a digest that begins with a zero byte must still not look empty, or the level
    // would pass for one without a password.
    QVERIFY(!handler.getStringFromSettings(QStringLiteral("PWLevel99"), QString()).isEmpty());
    QVERIFY(!handler.authenticatePasswordForLevel(password + QLatin1Char('x'), 99));
    // Only a successful check may replace the digest, because only then is the right password
    // known to derive the new hash from.
    QCOMPARE(QSettings().value(QStringLiteral("PWLevel99")).toByteArray(), sha1(password.toUtf8()));

    // The right password matches the old digest, and the same call writes the new form over it.
    QVERIFY(handler.authenticatePasswordForLevel(password, 99));
    const QString upgraded = QSettings().value(QStringLiteral("PWLevel99")).toString();
    QVERIFY2(upgraded.startsWith(QStringLiteral("pbkdf2-sha256$1$100000$")), qPrintable(upgraded));
    QVERIFY(handler.authenticatePasswordForLevel(password, 99));
    // The second success leaves the value alone. Hashing again would take another salt and so
    // change the text.
    QCOMPARE(QSettings().value(QStringLiteral("PWLevel99")).toString(), upgraded);
    QVERIFY(!handler.authenticatePasswordForLevel(password + QLatin1Char('x'), 99));
}

// Stored values that are neither form never match, whatever is typed.
void TestPreferencesHandler::foreignValuesNeverMatch_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty bytes") << QVariant(QByteArray()) << "";
    // The first 19 of 20 digest bytes: a matching beginning is not enough, the length has to fit
    // as well.
    QTest::newRow("short digest") << QVariant(sha1("pw").left(19)) << "pw";
    QTest::newRow("password in clear") << QVariant(QStringLiteral("pw")) << "pw";
    // The prefix is right, but four Base64 characters give only 3 bytes, where the salt has 16 and
    // the key 32.
    QTest::newRow("hash cut short") << QVariant(QStringLiteral("pbkdf2-sha256$1$100000$AAAA$AAAA")) << "pw";
    // Starts from a correct hash of "pw" and changes nothing but the version from 1 to 2, so the
    // version alone has to cause the refusal.
    QTest::newRow("unknown version") << QVariant(XALevelPasswords::hash(QStringLiteral("pw")).replace(QStringLiteral("$1$"), QStringLiteral("$2$")))
                                     << "pw";
}

void TestPreferencesHandler::foreignValuesNeverMatch()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, typed);
    // Asks the check directly with the QVariant, without settings in between, so the type of the
    // stored value arrives unchanged.
    QVERIFY(!XALevelPasswords::verify(stored, typed));
}

// Every byte is compared whatever the first difference.
void TestPreferencesHandler::constantTimeCompare_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");
    const QByteArray digest = sha1("x");
    QByteArray last = digest;
    // Index 19 is the last of the 20 digest bytes. Flipping its lowest bit gives the smallest
    // difference at the far end, and the flipped top bit of byte 0 below is its counterpart at the
    // front.
    last[19] = char(last.at(19) ^ 0x01);
    QByteArray first = digest;
    first[0] = char(first.at(0) ^ 0x80);
    QTest::newRow("same") << digest << QByteArray(digest) << true;
    QTest::newRow("last bit differs") << digest << last << false;
    QTest::newRow("first bit differs") << digest << first << false;
    QTest::newRow("prefix") << digest << digest.left(19) << false;
    // Zero bytes are ordinary content here: a comparison that stopped at the first zero, as C
    // strings do, would also call the next row equal to nothing at all.
    QTest::newRow("zero bytes") << QByteArray(20, '\0') << QByteArray(20, '\0') << true;
    QTest::newRow("zero bytes and digest") << QByteArray(20, '\0') << digest << false;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
}

void TestPreferencesHandler::constantTimeCompare()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    QCOMPARE(XALevelPasswords::constantTimeEquals(a, b), equal);
    // The swapped call puts the shorter array on the other side too, so neither order may read
    // past the end or accept a prefix.
    QCOMPARE(XALevelPasswords::constantTimeEquals(b, a), equal);
}

// A settings file that cannot be written: the store reports the failure and the old value stays.
void TestPreferencesHandler::failedPasswordWriteIsReported()
{
    PreferencesHandler handler;
    QVERIFY(handler.setPasswordForLevel(QStringLiteral("first-password"), 99));
    const QString fileName = QSettings().fileName();
    // Locked only after the first password is stored, so there is an old value that the two
    // failing writes could damage.
    QVERIFY(ReadOnlyFile::makeReadOnly(fileName));
    const bool stored = handler.setPasswordForLevel(QStringLiteral("second-password"), 99);
    // Removing a password is a write like any other and has to report the failure in the same way.
    const bool removed = handler.setPasswordForLevel(QString(), 99);
    // Lifted before the checks: a failing QVERIFY returns at once and would leave the file locked
    // for cleanup().
    ReadOnlyFile::makeWritable(fileName);
    QVERIFY(!stored);
    QVERIFY(!removed);
    QSettings settings;
    // Gives anything still held in memory its chance to reach the file, which is writable again.
    // That the first password still matches then shows that nothing was held back.
    settings.sync();
    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("first-password"), 99));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("second-password"), 99));
}

void TestPreferencesHandler::secretsNeverReachTheLog_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("secret");

    QTest::newRow("database password") << "prefDBLoginPassword" << "Db-Pa55-Value" << true;
    QTest::newRow("cloud password") << "prefPrivateCloudPassword" << "Cloud-Pa55-Value" << true;
    // The key is written in unusual case on purpose, so the rule that picks secret keys has to
    // ignore case.
    QTest::newRow("token, any case") << "prefPrivateCloudTOKEN" << "tok-0123456789abcdef" << true;
    QTest::newRow("level password key") << "PWLevel5" << "level-five-value" << true;
    QTest::newRow("proxy password") << "networkManualProxyConnectionPassword" << "Proxy-Pa55-Value" << true;
    // The counterpart to the secret rows: its values must show up in the log, which proves that
    // they would be seen if the others leaked.
    QTest::newRow("ordinary key") << "displayTaskNotesFontName2" << "Visible Font Name" << false;
}

void TestPreferencesHandler::secretsNeverReachTheLog()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, secret);

    PreferencesHandler handler;
    QString readBack;
    QString log;
    {
        // The block ends the capture and puts the message handler back before the checks run.
        LogCapture capture;
        // With debug output off the log would be empty and the checks for absent values would pass
        // without meaning.
        QVERIFY(lcPrefs().isDebugEnabled());
        handler.setStringForSettings(key, value);
        readBack = handler.getStringFromSettings(key, QStringLiteral("fallback-default"));
        // The default value has to be hidden as well as the stored one. The odd numbers here and
        // below are long enough not to turn up in the log by chance.
        handler.getIntFromSettings(key, 1234567);
        // The longer key, for example PWLevel5Count, must count as secret too, so a key is not
        // compared as a whole name.
        handler.setIntForSettings(key + QStringLiteral("Count"), 7654321);
        log = capture.text();
    }
    QCOMPARE(readBack, value);

    // The key is logged either way, so the capture did see the calls.
    QVERIFY2(log.contains(key), qPrintable(log));
    // One line serves both kinds of row: the value is in the log exactly when the key is not
    // secret.
    QCOMPARE(log.contains(value), !secret);
    QCOMPARE(log.contains(QStringLiteral("1234567")), !secret);
    QCOMPARE(log.contains(QStringLiteral("7654321")), !secret);
    QCOMPARE(log.contains(QStringLiteral("<hidden>")), secret);
}

void TestPreferencesHandler::levelPasswordsNeverReachTheLog()
{
    const QString password = QStringLiteral("Level-Secret-Value");
    // Computed ahead, because the digest of a password must stay out of the log just like the
    // password.
    const QByteArray digest = sha1(password.toUtf8());
    // An old value, so the check also writes the new form.
    QSettings().setValue(QStringLiteral("PWLevel7"), digest);
    PreferencesHandler handler;
    QString log;
    QString stored;
    {
        LogCapture capture;
        // The order walks through three paths: a refusal against the old digest, a success that
        // upgrades it, and a plain store of the new form.
        QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("Wrong-Guess-Value"), 7));
        QVERIFY(handler.authenticatePasswordForLevel(password, 7));
        QVERIFY(handler.setPasswordForLevel(password, 7));
        // Read after the last store, so the parts searched for below are those of the final hash.
        stored = QSettings().value(QStringLiteral("PWLevel7")).toString();
        QVERIFY(!handler.getStringFromSettings(QStringLiteral("PWLevel7"), QString()).isEmpty());
        log = capture.text();
    }
    QVERIFY2(log.contains(QStringLiteral("PWLevel7")), qPrintable(log));
    QVERIFY(!log.contains(password));
    QVERIFY(!log.contains(QStringLiteral("Wrong-Guess-Value")));
    // Bytes can be printed in several ways, so the digest is looked for as hex in either case, as
    // Base64 and as raw text.
    QVERIFY(!log.contains(QString::fromLatin1(digest.toHex()), Qt::CaseInsensitive));
    QVERIFY(!log.contains(QString::fromLatin1(digest.toBase64())));
    QVERIFY(!log.contains(QString::fromUtf8(digest.constData(), digest.size())));
    // The first three parts are the public form, version and cost. From index 3 on come the salt
    // and the derived key, which must not appear.
    for (const QString &part : stored.split(QLatin1Char('$')).mid(3))
        QVERIFY(!log.contains(part));
}

void TestPreferencesHandler::notificationSlotsEmitTheirSignal_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariant>("argument"); // invalid: the slot takes none
    QTest::addColumn<bool>("forwarded");

    // An invalid variant marks slots without an argument; the test then calls them with none.
    const QVariant none;
    // This slot takes a number, but its signal carries nothing, so the argument is given and not
    // expected back.
    QTest::newRow("language") << QByteArray("updateAppLanguageSelection") << QByteArray("languageSettingsChanged()")
                              << QVariant(3) << false;
    QTest::newRow("icon") << QByteArray("defaultIconSettingsChanged") << QByteArray("iconSettingsChanged()") << none
                          << false;
    QTest::newRow("quick add") << QByteArray("defaultQuickAddSettingsChanged")
                               << QByteArray("quickAddSettingsChanged()") << none << false;
    QTest::newRow("review") << QByteArray("defaultReviewSettingsChanged") << QByteArray("reviewSettingsChanged()")
                            << none << false;
    QTest::newRow("calendar sidebar") << QByteArray("defaultCalSidebarSettingsChanged")
                                      << QByteArray("calSidebarSettingsChanged()") << none << false;
    QTest::newRow("notification") << QByteArray("defaultNotificationSettingsChanged")
                                  << QByteArray("notificationSettingsChanged()") << none << false;
    QTest::newRow("drop frame") << QByteArray("defaultDropFrameSettingsChanged")
                                << QByteArray("dropFrameSettingsChanged()") << none << false;
    QTest::newRow("network") << QByteArray("defaultNetworkSettingsChanged") << QByteArray("networkSettingsChanged()")
                             << none << false;
    QTest::newRow("wifi") << QByteArray("defaultWiFiSettingsChanged") << QByteArray("wifiSettingsChanged()") << none
                          << false;
    QTest::newRow("display") << QByteArray("defaultDisplaySettingsChanged") << QByteArray("displaySettingsChanged()")
                             << none << false;
    QTest::newRow("database") << QByteArray("defaultDatabaseChanged") << QByteArray("databasePreferencesChanged()")
                              << none << false;
    QTest::newRow("reset all tables") << QByteArray("defaultResetAllTablesRequested")
                                      << QByteArray("resetAllTablesRequested()") << none << false;
    // The apostrophe shows that the text is handed on as it is, without quoting or cutting.
    QTest::newRow("reset sync partner") << QByteArray("defaultResetSyncWithPartnerRequested")
                                        << QByteArray("resetSyncWithPartnerRequested(QString)")
                                        << QVariant(QStringLiteral("partner-'7f3a")) << true;
    QTest::newRow("reload cloud connection") << QByteArray("defaultReloadPrivateSyncConnectionRequested")
                                             << QByteArray("reloadPrivateSyncConnectionRequested(int)")
                                             << QVariant(2) << true;
    QTest::newRow("full push") << QByteArray("defaultFullPushSyncWithCloudRequested")
                               << QByteArray("fullPushSyncWithCloudRequested()") << none << false;
    // Slot and signal names do not follow one pattern (this signal has a "Now" that its slot
    // lacks), so every row spells out both.
    QTest::newRow("sync now") << QByteArray("defaultSyncWithCloudRequested")
                              << QByteArray("syncNowWithCloudRequested()") << none << false;
}

void TestPreferencesHandler::notificationSlotsEmitTheirSignal()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, signal);
    QFETCH(QVariant, argument);
    QFETCH(bool, forwarded);

    PreferencesHandler handler;
    const QMetaObject *meta = handler.metaObject();
    // Looks for the exact normalised signature. A renamed signal or a changed parameter gives -1
    // and stops the test here.
    const int signalIndex = meta->indexOfSignal(signal.constData());
    QVERIFY2(signalIndex >= 0, signal.constData());

    // Watch every signal of the handler: exactly the expected one fires, once.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QSignalSpy *expectedSpy = nullptr;
    // methodOffset() is where PreferencesHandler's own methods begin, so signals inherited from
    // QObject, such as destroyed, are not watched.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() != QMetaMethod::Signal)
            continue;
        // A spy is a QObject and cannot be copied or moved, so the vector holds pointers to them.
        spies.push_back(std::make_unique<QSignalSpy>(&handler, meta->method(i)));
        if (i == signalIndex)
            expectedSpy = spies.back().get();
    }
    QVERIFY(expectedSpy);

    bool invoked = false;
    // Invoking by name needs arguments of the slot's own type, hence one branch each for no
    // argument, a number and text. A slot that does not exist gives false instead of a build
    // error.
    if (!argument.isValid())
        invoked = QMetaObject::invokeMethod(&handler, slot.constData());
    else if (argument.userType() == QMetaType::Int)
        invoked = QMetaObject::invokeMethod(&handler, slot.constData(), Q_ARG(int, argument.toInt()));
    else
        invoked = QMetaObject::invokeMethod(&handler, slot.constData(), Q_ARG(QString, argument.toString()));
    QVERIFY2(invoked, slot.constData());

    int total = 0;
    for (const auto &spy : spies)
        total += spy->count();
    // The sum over all spies catches a slot that emits a second, unrelated signal; the next check
    // then says which one it was.
    QCOMPARE(total, 1);
    QCOMPARE(expectedSpy->count(), 1);
    // Only the rows marked forwarded carry a value through to the signal, and it must arrive
    // unchanged as the single argument.
    if (forwarded)
        QCOMPARE(expectedSpy->first(), QVariantList{ argument });
}

void TestPreferencesHandler::updateAppLanguageSelectionStoresNothing_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("language");
    QTest::newRow("stored German, given French") << QVariant(2) << 3;
    QTest::newRow("stored French, given system") << QVariant(3) << 0;
    QTest::newRow("absent stays absent") << QVariant() << 2;
}

void TestPreferencesHandler::updateAppLanguageSelectionStoresNothing()
{
    QFETCH(QVariant, stored);
    QFETCH(int, language);

    const QString key = QStringLiteral("appLanguage");
    if (stored.isValid()) {
        QSettings settings;
        settings.setValue(key, stored);
    }
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::languageSettingsChanged);
    // Announces a language without storing it: with 2 in the settings and 3 given, 2 has to be
    // there afterwards.
    handler.updateAppLanguageSelection(language);
    QCOMPARE(spy.count(), 1);

    QSettings settings;
    // Checks the absent row as well: the call must not create the key.
    QCOMPARE(settings.contains(key), stored.isValid());
    if (stored.isValid())
        QCOMPARE(settings.value(key).toInt(), stored.toInt());
}

void TestPreferencesHandler::printNowForwardsItsValues()
{
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::printCurrentList);
    handler.printNow(1, 14, 9, true);
    // All four values differ from the first call, so a value kept from before or swapped with
    // another shows up.
    handler.printNow(0, 8, 0, false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), (QVariantList{ 1, 14, 9, true }));
    QCOMPARE(spy.at(1), (QVariantList{ 0, 8, 0, false }));
}

void TestPreferencesHandler::revealBackupPathWithMissingFolder_data()
{
    QTest::addColumn<QString>("setting"); // "<unset>": key absent; "<missing>": a folder that is not there

    QTest::newRow("unset, no default folder") << "<unset>";
    QTest::newRow("folder removed") << "<missing>";
    // An empty path must not stand for the working folder.
    QTest::newRow("empty text") << "";
}

void TestPreferencesHandler::revealBackupPathWithMissingFolder()
{
    QFETCH(QString, setting);

    // Passing false asks for the path without creating the folder; the check in the next line also
    // makes sure that the real default folder is absent.
    const QString defaultFolder = XADBHelper::defaultBackupPath(false);
    QVERIFY2(!QFileInfo::exists(defaultFolder), qPrintable(defaultFolder));

    QString folder = setting;
    // Even the parent "gone" is missing, so the check at the end notices if any part of the path
    // gets created.
    if (setting == QLatin1String("<missing>"))
        folder = m_dir->filePath(QStringLiteral("gone/Backup"));
    if (setting != QLatin1String("<unset>")) {
        QSettings settings;
        settings.setValue(QStringLiteral("prefBackupPath"), folder);
    }
    // Never let the test reach the real file browser.
    if (!folder.isEmpty() && setting != QLatin1String("<unset>"))
        QVERIFY(!QFileInfo::exists(folder));

    // Has to be in place before the reveal, as it receives the message and also answers it.
    // Without an answer there would be nobody to press the button.
    DialogRoot root;
    XAQMLHelper::setRootObject(&root);
    PreferencesHandler handler;
    handler.revealBackupPath();

    QCOMPARE(root.shown, 1);
    QCOMPARE(root.prepArgs,
             (QVariantList{ "Backup Folder does not exist", "Backup Folder does not exist",
                            "The currently selected Backup folder does not exist. It will be automatically created "
                            "when you create a backup.",
                            QString() }));
    QCOMPARE(root.showArgs, (QVariantList{ QString(), QString(), "Close" }));

    // Nothing created, nothing stored.
    QVERIFY(!QFileInfo::exists(defaultFolder));
    QVERIFY(!QFileInfo::exists(XADBHelper::documentsPath()));
    if (setting == QLatin1String("<missing>"))
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("gone"))));
    QSettings settings;
    // The key is there afterwards exactly when it was before: the reveal does not write the
    // default folder into the settings.
    QCOMPARE(settings.contains(QStringLiteral("prefBackupPath")), setting != QLatin1String("<unset>"));
}

void TestPreferencesHandler::revealDatabaseFileWithMissingFolder()
{
    // The stored file is gone, so the default file stands in; its folder does not exist either.
    {
        QSettings settings;
        settings.setValue(QStringLiteral("prefDBDatabaseName"), m_dir->filePath(QStringLiteral("gone/my.pldb")));
    }
    const QString documents = XADBHelper::documentsPath();
    // A precondition and not a result: if this folder existed, the call further down would open
    // the real file browser.
    QVERIFY2(!QFileInfo::exists(documents), qPrintable(documents));

    PreferencesHandler handler;
    // Asking for the path creates nothing.
    QCOMPARE(handler.pathForActiveDatabaseFile(), XADBHelper::defaultDatabaseFilePath(false));
    QVERIFY(!QFileInfo::exists(documents));

    DialogRoot root;
    XAQMLHelper::setRootObject(&root);
    handler.revealDatabaseFile();

    QCOMPARE(root.shown, 1);
    QCOMPARE(root.prepArgs.value(0).toString(), QStringLiteral("Database Folder does not exist"));
    QCOMPARE(root.prepArgs.value(1).toString(), QStringLiteral("Database Folder does not exist"));
    // Only the beginning is fixed, so the rest of the sentence may change without breaking the
    // test.
    QVERIFY(root.prepArgs.value(2).toString().startsWith(
        QStringLiteral("The currently selected Database folder does not exist.")));
    QCOMPARE(root.showArgs, (QVariantList{ QString(), QString(), "Close" }));
    QVERIFY(!QFileInfo::exists(documents));
}

void TestPreferencesHandler::proxyPasswordGoesToTheSecretService()
{
    // Plays the secret service. The lambdas refer to it, so it must live as long as the backend is
    // used in this test.
    QHash<QString, QString> service;
    XASecretStore::setBackend({ [&service](const QString &key, QString *value, bool *found) {
                                   *found = service.contains(key);
                                   *value = service.value(key);
                                   // True means that the service answered, also when the key is
                                   // unknown; that case is told by *found alone.
                                   return true;
                               },
                                [&service](const QString &key, const QString &value) {
                                    service.insert(key, value);
                                    return true;
                                },
                                [&service](const QString &key) {
                                    service.remove(key);
                                    return true;
                                } });
    const QString key = QStringLiteral("networkManualProxyConnectionPassword");
    // A copy an older version left in the file goes once the service holds the password.
    QSettings().setValue(key, QStringLiteral("old-in-file"));

    PreferencesHandler handler;
    QVERIFY(handler.secretServiceAvailable());
    handler.setStringForSettings(key, QStringLiteral("Proxy-Secret-9"));
    QCOMPARE(service.value(key), QStringLiteral("Proxy-Secret-9"));
    // Once the service has taken the password, the file must no longer have the key, neither with
    // the new nor with the old value.
    QVERIFY(!QSettings().contains(key));
    // QSettings could hide a leftover line, so the bytes on disk are searched for both passwords.
    QFile file(QSettings().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(!content.contains("Proxy-Secret-9"));
    QVERIFY(!content.contains("old-in-file"));
    QCOMPARE(handler.getStringFromSettings(key, QString()), QStringLiteral("Proxy-Secret-9"));

    // The proxy that the next request takes has it.
    QSettings settings;
    settings.setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
    settings.setValue(QStringLiteral("networkManualProxyConnectionUser"), QStringLiteral("alice"));
    // The settings object itself has no password any more, so the proxy can have got it only from
    // the service.
    QCOMPARE(XANetworkSettings::manualProxyFromSettings(settings).password(), QStringLiteral("Proxy-Secret-9"));

    // Emptied, it stays empty.
    handler.setStringForSettings(key, QString());
    // The default does not come back: a password that was emptied differs from one that was never
    // set, which reads as "unset" in the next test.
    QCOMPARE(handler.getStringFromSettings(key, QStringLiteral("unset")), QString());
}

void TestPreferencesHandler::withoutSecretServiceTheProxyPasswordStaysInTheFile()
{
    XASecretStore::setBackend(noSecretService());
    const QString key = QStringLiteral("networkManualProxyConnectionPassword");
    PreferencesHandler handler;
    QVERIFY(!handler.secretServiceAvailable());
    // Nothing is stored yet, so the default comes through; after the write below the same key is
    // served from the file.
    QCOMPARE(handler.getStringFromSettings(key, QStringLiteral("unset")), QStringLiteral("unset"));
    handler.setStringForSettings(key, QStringLiteral("Proxy-Secret-9"));
    QCOMPARE(QSettings().value(key).toString(), QStringLiteral("Proxy-Secret-9"));
    QCOMPARE(handler.getStringFromSettings(key, QString()), QStringLiteral("Proxy-Secret-9"));
    QFile file(QSettings().fileName());
    // As the password stays in the file here, group and others must have no right to read it.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

// The database server's password goes where the proxy's goes; one an older version left in the file
// moves to the service once one answers, and stays in the file while none does.
void TestPreferencesHandler::serverPasswordGoesToTheSecretService()
{
    QHash<QString, QString> service;
    // The lambdas look at this flag on each call, so a single backend can play a missing service
    // first and a present one later.
    bool answers = false;
    XASecretStore::setBackend({ [&](const QString &key, QString *value, bool *found) {
                                   *found = service.contains(key);
                                   *value = service.value(key);
                                   return answers;
                               },
                                [&](const QString &key, const QString &value) {
                                    if (answers)
                                        service.insert(key, value);
                                    return answers;
                                },
                                [&](const QString &key) {
                                    service.remove(key);
                                    return answers;
                                } });
    const QString key = QStringLiteral("prefDBLoginPassword");
    QSettings settings;
    settings.setValue(key, QStringLiteral("Old-Db-Secret"));
    // False means that the password could not be moved, and the file then has to keep it, as it is
    // the only copy.
    QVERIFY(!XASecretStore::moveFromFile(settings, key));
    QCOMPARE(settings.value(key).toString(), QStringLiteral("Old-Db-Secret"));

    answers = true;
    // The value goes to the service and then leaves the file, so it exists in one place only.
    QVERIFY(XASecretStore::moveFromFile(settings, key));
    QVERIFY(!settings.contains(key));
    QCOMPARE(service.value(key), QStringLiteral("Old-Db-Secret"));
    QCOMPARE(XASecretStore::read(settings, key), QStringLiteral("Old-Db-Secret"));

    PreferencesHandler handler;
    handler.setStringForSettings(key, QStringLiteral("Db-Secret-7"));
    QCOMPARE(service.value(key), QStringLiteral("Db-Secret-7"));
    QFile file(QSettings().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "Db-Secret" is part of both the old and the new password, so one search covers the two.
    QVERIFY(!file.readAll().contains("Db-Secret"));
    // Nothing in the file: nothing to move.
    QVERIFY(XASecretStore::moveFromFile(settings, key));
}

// The real qtkeychain where no secret service runs (as here): it says so soon and the file is used.
void TestPreferencesHandler::realSecretServiceAbsentFallsBackQuickly()
{
    // Started before the availability check, so the limit at the end covers that question and the
    // write that follows.
    QElapsedTimer timer;
    timer.start();
    // With a running service the password would go there and not into the file, so the checks
    // below would not apply.
    if (XASecretStore::keychainAvailable())
        QSKIP("a secret service runs here");
    PreferencesHandler handler;
    handler.setStringForSettings(QStringLiteral("networkManualProxyConnectionPassword"), QStringLiteral("pw-x"));
    QCOMPARE(QSettings().value(QStringLiteral("networkManualProxyConnectionPassword")).toString(), QStringLiteral("pw-x"));
    QVERIFY2(timer.elapsed() < 12000, qPrintable(QString::number(timer.elapsed())));
}

namespace {

// A small database file of its own, as the active database.
QString makeActiveDatabase(const QString &folder)
{
    // Also stores the path as prefDBDatabaseName, which makes it the file that the handler backs
    // up or reveals. The single row gets id 1 from the integer primary key.
    const QString path = folder + QStringLiteral("/active.pldb");
    {
        // The named connection lives in its own block: database and query objects must be gone
        // before removeDatabase(), or Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_prefs_make"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("create table rows (id integer primary key, payload text)"));
            query.exec(QStringLiteral("insert into rows (payload) values ('first')"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_prefs_make"));
    QSettings settings;
    settings.setValue(QStringLiteral("prefDBDatabaseName"), path);
    return path;
}

// Creates the folder and stores it as the backup folder, so a backup finds its target without a
// dialog.
QString makeBackupFolder(const QString &folder)
{
    const QString path = folder + QStringLiteral("/backups");
    QDir().mkpath(path);
    QSettings().setValue(QStringLiteral("prefBackupPath"), path);
    return path;
}

// What the backup holds: the integrity check's answer and the row ids.
QPair<QString, QList<int>> readBackup(const QString &path)
{
    // Stays empty if the file cannot be opened, so callers see a failed comparison and need no
    // error handling of their own.
    QPair<QString, QList<int>> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_prefs_read"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("pragma integrity_check")) && query.next())
                result.first = query.value(0).toString();
            if (query.exec(QStringLiteral("select id from rows order by id")))
                while (query.next())
                    result.second << query.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_prefs_read"));
    return result;
}

} // namespace

void TestPreferencesHandler::backupRunsInTheBackground()
{
    makeActiveDatabase(m_dir->path());
    const QString folder = makeBackupFolder(m_dir->path());
    PreferencesHandler handler;
    QSignalSpy finished(&handler, &PreferencesHandler::backupFinished);
    QSignalSpy running(&handler, &PreferencesHandler::backupRunningChanged);
    handler.backupDatabase();
    // The flag is set before backupDatabase() returns, which is what lets the second call below be
    // turned away.
    QVERIFY(handler.backupRunning());
    // A second press while it runs starts nothing.
    handler.backupDatabase();
    // Runs the event loop until the signal arrives; the result is delivered there and not inside
    // backupDatabase().
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first(), (QVariantList{ true, QString() }));
    QVERIFY(!handler.backupRunning());
    // One change to running and one back. The second press must not add another.
    QCOMPARE(running.count(), 2);

    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The copy is opened as a database of its own: sound, and holding the one row with id 1.
    QCOMPARE(readBackup(folder + QLatin1Char('/') + files.first()), qMakePair(QStringLiteral("ok"), QList<int>{ 1 }));
    QVERIFY(QDateTime::fromString(handler.getStringFromSettings(QStringLiteral("lastBackup"), QString()), Qt::TextDate)
                .isValid());
}

void TestPreferencesHandler::backupFailuresSayWhy_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    // The second column is only a piece of the expected reason, as the full message may name a
    // path as well.
    QTest::newRow("unwritable folder") << "folder" << "cannot be written";
    QTest::newRow("two in one second") << "second" << "in this second already";
    QTest::newRow("database file gone") << "source" << "does not exist";
}

void TestPreferencesHandler::backupFailuresSayWhy()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    const QString source = makeActiveDatabase(m_dir->path());
    const QString folder = makeBackupFolder(m_dir->path());
    // A marker that is no date: if it is still there at the end, the failed backup did not record
    // itself as the last one.
    QSettings().setValue(QStringLiteral("lastBackup"), QStringLiteral("before"));
    // Puts the real clock back on every way out, also when a check fails and returns early.
    auto clock = qScopeGuard([] { XADBHelper::setBackupClock(nullptr); });
    if (cause == QLatin1String("second")) {
        // The backup of this second is there already.
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0, 5));
        XADBHelper::setBackupClock([now] { return now; });
        // The quoted parts of the format are taken literally. For the time 12:00:05 the name ends
        // in "12-00-05.pldb", and it has to follow the naming of the real backup or nothing would
        // collide.
        QFile blocker(folder + now.toString(QStringLiteral("'/Plumdeck Backup 'yyyy-MM-dd HH-mm-ss'.pldb'")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (cause == QLatin1String("source")) {
        QVERIFY(QFile::remove(source));
    } else {
        QVERIFY(ReadOnlyFile::makeReadOnly(folder));
    }
    // Counted after the setup, so the blocking file is included and an equal number later means
    // that no partial copy was left.
    const int before = QDir(folder).entryList(QDir::Files).size();

    PreferencesHandler handler;
    QSignalSpy finished(&handler, &PreferencesHandler::backupFinished);
    handler.backupDatabase();
    // The failure may have been signalled before backupDatabase() returned. wait() looks only for
    // a further signal, so calling it then would run into the timeout.
    if (finished.isEmpty())
        QVERIFY(finished.wait(10000));
    // Undone before the checks so that an early return does not leave a folder that QTemporaryDir
    // cannot empty.
    if (cause == QLatin1String("folder")) {
        ReadOnlyFile::makeWritable(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY2(finished.first().at(1).toString().contains(message), qPrintable(finished.first().at(1).toString()));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), before);
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("lastBackup"), QString()), QStringLiteral("before"));
    QVERIFY(!handler.backupRunning());
}

// The copy is one consistent state although another connection commits 1 000 rows meanwhile.
void TestPreferencesHandler::backupWhileAnotherConnectionWrites()
{
    const QString source = makeActiveDatabase(m_dir->path());
    const QString folder = makeBackupFolder(m_dir->path());
    // Written by the writer thread and read here while it runs, hence atomic.
    QAtomicInt written(0);
    // The connection is opened, used and removed inside the thread, because a QSqlDatabase
    // connection may be used only by the thread that created it.
    std::thread writer([source, &written]() {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_prefs_writer"));
            db.setDatabaseName(source);
            // The backup can hold the file for a while. With this timeout an insert waits for the
            // lock instead of failing and leaving a gap in the count.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
            if (db.open()) {
                QSqlQuery query(db);
                // Commits without waiting for the disk: the test is about their order, not their safety.
                query.exec(QStringLiteral("pragma synchronous = off"));
                query.prepare(QStringLiteral("insert into rows (payload) values (?)"));
                for (int i = 0; i < 1000; ++i) {
                    query.addBindValue(QString(200, QLatin1Char('a' + i % 26)));
                    // No transaction is open, so each insert is a commit of its own, and the
                    // counter goes up only after it is done.
                    if (query.exec())
                        written.fetchAndAddRelaxed(1);
                    // Commits spread out, so the copy starts among them.
                    QThread::usleep(300);
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tst_prefs_writer"));
    });
    // Under way before the backup starts.
    QElapsedTimer waited;
    waited.start();
    // Waits for 20 commits, so the copy must hold at least those and the first row, 21 in all. The
    // time limit keeps a writer that cannot start from blocking the test for good.
    while (written.loadRelaxed() < 20 && waited.elapsed() < 10000)
        QThread::msleep(1);

    PreferencesHandler handler;
    QSignalSpy finished(&handler, &PreferencesHandler::backupFinished);
    handler.backupDatabase();
    // Kept in a variable instead of being checked at once: a return before join() would destroy a
    // running std::thread, which ends the whole process.
    const bool ended = finished.wait(30000);
    const int writtenAtEnd = written.loadRelaxed();
    writer.join();
    QVERIFY(ended);
    QCOMPARE(finished.first().at(0).toBool(), true);
    // No insert was lost either, so the backup does not shut the writer out beyond its timeout.
    QCOMPARE(written.loadRelaxed(), 1000);

    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const auto copy = readBackup(folder + QLatin1Char('/') + files.first());
    QCOMPARE(copy.first, QStringLiteral("ok"));
    // Rows 1 (the first) to some n, none missing: the state after one commit.
    QVERIFY(copy.second.size() >= 21);
    // The upper limit is the first row plus the 1000 inserts.
    QVERIFY(copy.second.size() <= 1001);
    // The ids start at 1 and are read in order, so the last equals the number of rows only if none
    // is missing. With 57 as the last id and row 30 lost there would be 56 rows.
    QCOMPARE(copy.second.last(), copy.second.size());
    // How far the writer got during the copy depends on the machine, so it is printed and not
    // checked.
    qInfo() << "rows in the copy:" << copy.second.size() << "written when it ended:" << writtenAtEnd;
}

void TestPreferencesHandler::chooseBackupFolder()
{
    QStringList asked;
    QString answer;
    // Records what it was asked and returns answer, which it holds by reference: the test changes
    // the reply later without installing a new function. The empty text of the first call stands
    // for a cancelled dialog.
    PreferencesHandler::setFolderDialogFunction([&asked, &answer](const QString &caption, const QString &start) {
        asked << caption << start;
        return answer;
    });
    PreferencesHandler handler;
    handler.chooseBackupFolder();
    // With no folder stored, the dialog starts at the default one, and a cancelled choice must
    // leave the key absent.
    QCOMPARE(asked, (QStringList{ "Choose the Backup Folder", XADBHelper::defaultBackupPath(false) }));
    QVERIFY(!QSettings().contains(QStringLiteral("prefBackupPath")));

    // The slash at the end is there on purpose; the stored path must come out without it.
    answer = m_dir->path() + QStringLiteral("/chosen/");
    QDir().mkpath(answer);
    handler.chooseBackupFolder();
    QCOMPARE(QSettings().value(QStringLiteral("prefBackupPath")).toString(), m_dir->path() + QStringLiteral("/chosen"));
    QCOMPARE(handler.activeBackupPath(), m_dir->path() + QStringLiteral("/chosen"));
}

void TestPreferencesHandler::revealOpensTheFolderAsALocalFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Backup";
    // In an address "#" starts a fragment and "%20" is an escaped space. A path pasted into a URL
    // as text would lose or change these parts.
    QTest::newRow("hash, percent and space") << "Back up #1 %20";
    // A question mark would start the query part of an address, so it has to be escaped, and the
    // umlaut must survive the conversion.
    QTest::newRow("question mark and non-ASCII") << "Sicherung? Grüße";
}

// The folder reaches the file browser as a file address of that very folder, whatever its name.
void TestPreferencesHandler::revealOpensTheFolderAsALocalFile()
{
    QFETCH(QString, name);
    const QString folder = m_dir->filePath(name);
    QVERIFY(QDir().mkpath(folder));
    QSettings().setValue(QStringLiteral("prefBackupPath"), folder);
    // Lies in the backup folder, so both reveals below have to hand over the same folder.
    const QString database = makeActiveDatabase(folder);

    UrlRecorder recorder;
    // Takes over all file addresses of the process, so no real file browser opens.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    PreferencesHandler handler;
    handler.revealBackupPath();
    handler.revealDatabaseFile();
    // Removed before the checks, because the recorder is a local variable and a failing check
    // would return with it still registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(recorder.urls.size(), 2);
    for (const QUrl &url : recorder.urls) {
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), folder);
    }
    QCOMPARE(QFileInfo(database).absolutePath(), folder);
}

void TestPreferencesHandler::createOrSelectCancelledEmitsNothing()
{
    int asked = 0;
    XADBHelper::setFileDialogFunction([&asked](bool, QWidget *, const QString &, const QString &, const QString &) {
        // Counts the calls, since "no signal" would prove nothing if the dialog had not been asked
        // at all. The empty path returned means cancelled.
        ++asked;
        return QString();
    });

    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), QStringLiteral("/kept/as/is.pldb"));
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::databasePreferencesChanged);
    handler.createDatabaseFile();
    handler.selectDatabaseFile();

    QCOMPARE(asked, 2);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), QStringLiteral("/kept/as/is.pldb"));
}

void TestPreferencesHandler::createOrSelectConfirmedEmitsOnce()
{
    const QString path = m_dir->filePath(QStringLiteral("chosen.pldb"));
    QList<bool> saveFlags;
    XADBHelper::setFileDialogFunction(
        [&saveFlags, path](bool save, QWidget *, const QString &, const QString &, const QString &) {
            // The flag tells a save dialog from an open dialog; the list at the end expects true
            // for creating and false for selecting.
            saveFlags << save;
            return path;
        });

    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::databasePreferencesChanged);
    handler.createDatabaseFile();
    QCOMPARE(spy.count(), 1);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), path);

    handler.selectDatabaseFile();
    // The file chosen is the one already in use, and confirming it still announces a change.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(saveFlags, (QList<bool>{ true, false }));
}

// Settings that cannot be written (here a folder where the file belongs, which even root cannot
// write) leave the database in use and say so instead of announcing the new one.
void TestPreferencesHandler::createOrSelectWithUnwritableSettingsSaysSo_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("create") << true;
    QTest::newRow("select") << false;
}

void TestPreferencesHandler::createOrSelectWithUnwritableSettingsSaysSo()
{
    QFETCH(bool, create);
    const QString path = m_dir->filePath(QStringLiteral("chosen.pldb"));
    XADBHelper::setFileDialogFunction([path](bool, QWidget *, const QString &, const QString &, const QString &) {
        return path;
    });
    // Keeps the real secret service out of the test; the double answers at once that there is
    // none.
    XASecretStore::setBackend(noSecretService());
    const QString settingsFile = QSettings().fileName();
    QFile::remove(settingsFile);
    // Puts a folder where the settings file was, so opening that path for writing fails for root
    // too, unlike with a file that is merely read-only.
    QVERIFY(QDir().mkpath(settingsFile));

    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::databasePreferencesChanged);
    const QString why = create ? handler.createDatabaseFile() : handler.selectDatabaseFile();
    // The folder has to go before the checks, so that cleanup() can write settings again even if
    // one of them fails.
    QVERIFY(QDir(settingsFile).removeRecursively());
    QVERIFY2(why.contains(QStringLiteral("settings could not be written")), qPrintable(why));
    QCOMPARE(spy.count(), 0);
}

// A file that cannot be made is named with the reason, and the settings keep the file in use.
void TestPreferencesHandler::createThatFailsSaysWhy_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "no/such/folder/new.pldb" << "does not exist";
    // The path leads through an ordinary file, which cannot contain anything, so the reason is the
    // same as for a missing folder.
    QTest::newRow("folder that is a file") << "plainfile/new.pldb" << "does not exist";
    QTest::newRow("unwritable folder") << "locked/new.pldb" << "could not be created";
}

void TestPreferencesHandler::createThatFailsSaysWhy()
{
    QFETCH(QString, relative);
    QFETCH(QString, reason);
    // The file and the locked folder are set up for every row, though each of them matters to one
    // row only.
    QFile plain(m_dir->filePath(QStringLiteral("plainfile")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
    // Reading and entering stay allowed while writing is not: the folder is found, but no file can
    // be added to it.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root ignores these permissions, so the folder still counts as writable and the expected
    // failure would not happen.
    if (relative.startsWith(QLatin1String("locked")) && QFileInfo(m_dir->filePath(QStringLiteral("locked"))).isWritable())
        QSKIP("root writes into any folder");
    const QString path = m_dir->filePath(relative);
    XADBHelper::setFileDialogFunction([path](bool, QWidget *, const QString &, const QString &, const QString &) {
        return path;
    });
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), QStringLiteral("/kept/as/is.pldb"));
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::databasePreferencesChanged);
    const QString why = handler.createDatabaseFile();
    QVERIFY2(why.contains(reason), qPrintable(why));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), QStringLiteral("/kept/as/is.pldb"));
    // The folder gets its write permission back so that the temporary folder can be cleared away.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner);
}

void TestPreferencesHandler::createDatabaseWithPathLeavesSettingsAlone()
{
    const QString path = m_dir->filePath(QStringLiteral("direct.pldb"));
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::databasePreferencesChanged);
    // Makes the file without choosing it: no signal goes out and the settings stay without a
    // database name.
    handler.createDatabaseWithPath(path);

    QCOMPARE(spy.count(), 0);
    QVERIFY(!QSettings().contains(QStringLiteral("prefDBDatabaseName")));
    QVERIFY(QFileInfo::exists(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_prefs_check"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // A table of the application must be there, so the call did more than create an empty
        // file.
        QVERIFY(db.tables().contains(QStringLiteral("aiitems")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_prefs_check"));
}

void TestPreferencesHandler::unwritableSettingsKeepWhatWasStored_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("onPage"); // the pages' failure line names it (else the action's own answer does)
    QTest::newRow("number") << "int" << "displayListFontSize" << true;
    QTest::newRow("text") << "string" << "networkManualProxyConnectionAddress" << true;
    QTest::newRow("backup folder") << "backupFolder" << "prefBackupPath" << true;
    // Needs prefDBDatabaseSelection to be 1 at first; the test stores 0 for the other rows.
    // Otherwise going back to the local file would change nothing.
    QTest::newRow("back to the local file") << "useLocal" << "prefDBDatabaseSelection" << true;
    QTest::newRow("open a database file") << "select" << "prefDBDatabaseName" << false;
    QTest::newRow("create a database file") << "create" << "prefDBDatabaseName" << false;
}

// A settings file that cannot be written: the write says so, and what this process reads (a page
// reading back, the backup asking for the database file) stays what the file holds, also once the
// file can be written again.
void TestPreferencesHandler::unwritableSettingsKeepWhatWasStored()
{
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(bool, onPage);
    XASecretStore::setBackend(noSecretService());
    const QString database = makeActiveDatabase(m_dir->path());
    const QString chosen = m_dir->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen));
    const QString chosenFile = m_dir->filePath(QStringLiteral("chosen.pldb"));
    // A copy of a real database, so selecting it can fail only because of the settings and not
    // because of the file.
    QVERIFY(QFile::copy(database, chosenFile));
    XADBHelper::setFileDialogFunction([chosenFile](bool, QWidget *, const QString &, const QString &, const QString &) {
        return chosenFile;
    });
    PreferencesHandler::setFolderDialogFunction([chosen](const QString &, const QString &) { return chosen; });
    {
        QSettings settings;
        settings.setValue(QStringLiteral("displayListFontSize"), 12);
        settings.setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("10.0.0.1"));
        settings.setValue(QStringLiteral("prefBackupPath"), m_dir->path());
        settings.setValue(QStringLiteral("prefDBDatabaseSelection"), action == QLatin1String("useLocal") ? 1 : 0);
    }
    const QVariant before = QSettings().value(key);
    // The key must have a value beforehand, or there would be nothing to keep and the comparison
    // below would say little.
    QVERIFY(before.isValid());

    PreferencesHandler handler;
    QSignalSpy failureSpy(&handler, &PreferencesHandler::settingsWriteFailureChanged);
    QSignalSpy switchSpy(&handler, &PreferencesHandler::databasePreferencesChanged);
    const QString fileName = QSettings().fileName();
    QVERIFY(ReadOnlyFile::makeReadOnly(fileName));
    // Lifts the lock if one of the following checks returns early; further down it is dismissed
    // and the file unlocked by hand.
    auto writable = qScopeGuard([fileName] { ReadOnlyFile::makeWritable(fileName); });
    bool answered = false; // what the two store calls answer; the others answer below
    QString why;
    if (action == QLatin1String("int"))
        answered = handler.setIntForSettings(key, 20);
    else if (action == QLatin1String("string"))
        answered = handler.setStringForSettings(key, QStringLiteral("10.9.9.9"));
    else if (action == QLatin1String("backupFolder"))
        handler.chooseBackupFolder();
    else if (action == QLatin1String("useLocal"))
        handler.useLocalDatabase();
    else if (action == QLatin1String("select"))
        why = handler.selectDatabaseFile();
    else
        why = handler.createDatabaseFile();

    // Stays false for the actions that do not set it, so for those the checks below carry the
    // result.
    QVERIFY(!answered);
    // Reads through QSettings in this process, where a refused value that stayed in memory would
    // show up.
    QCOMPARE(QSettings().value(key), before);
    // The file in use must not change either, so a backup started now would still copy the old
    // database.
    QCOMPARE(XADBHelper::pathForActiveDatabaseFile(false), database);
    QCOMPARE(switchSpy.count(), 0);
    if (onPage) {
        QVERIFY2(handler.settingsWriteFailure().contains(QStringLiteral("could not be saved")),
                 qPrintable(handler.settingsWriteFailure()));
        // One failed write changes the failure line once. The two file actions return their reason
        // to the caller instead.
        QCOMPARE(failureSpy.count(), 1);
    } else {
        QVERIFY2(why.contains(QStringLiteral("settings could not be written")), qPrintable(why));
    }

    // Nothing held back reaches the file later, and the next write that lands clears the line.
    writable.dismiss();
    ReadOnlyFile::makeWritable(fileName);
    // Any value still waiting to be written would go out now that the file accepts it.
    QSettings().sync();
    // Opens the settings file by its path in INI form and compares what it holds, whatever the
    // action tried to store.
    QSettings file(fileName, QSettings::IniFormat);
    QCOMPARE(file.value(key).toString(), before.toString());
    // A write to an unrelated key is enough: the line reports the latest state of saving, not the
    // state of one key.
    QVERIFY(handler.setIntForSettings(QStringLiteral("displayTestValue"), 1));
    QCOMPARE(handler.settingsWriteFailure(), QString());
}

PLUMDECK_TEST_MAIN(TestPreferencesHandler)
#include "tst_preferenceshandler.moc"
