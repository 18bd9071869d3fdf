#include "preferenceshandler.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xaqmlhelper.h"

#include "logcategories.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

// A root object standing in for the main window's QML: records the dialog and closes it.
class DialogRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *messageDialogHandler READ messageDialogHandler WRITE setMessageDialogHandler)
public:
    QObject *messageDialogHandler() const { return m_handler; }
    void setMessageDialogHandler(QObject *handler) { m_handler = handler; }

    Q_INVOKABLE void prepMessageDialog(QVariant title, QVariant text, QVariant informativeText, QVariant detailedText)
    {
        prepArgs = { title, text, informativeText, detailedText };
    }
    Q_INVOKABLE void showMessageDialogWithButtons(QVariant infoLabel, QVariant cancelLabel, QVariant confirmLabel)
    {
        ++shown;
        showArgs = { infoLabel, cancelLabel, confirmLabel };
        QTimer::singleShot(10, this, [this]() {
            if (m_handler)
                QMetaObject::invokeMethod(m_handler, "dialogConfirmButtonClicked");
        });
    }

    QPointer<QObject> m_handler;
    QVariantList prepArgs;
    QVariantList showArgs;
    int shown = 0;
};

namespace {

QStringList *g_capturedLog = nullptr;
QtMessageHandler g_previousHandler = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_capturedLog)
        g_capturedLog->append(message);
}

// CTest's QT_LOGGING_RULES turns plumdeck debug output off and outranks setFilterRules.
void enablePlumdeckDebug(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrncmp(category->categoryName(), "plumdeck.", 9) == 0)
        category->setEnabled(QtDebugMsg, true);
}

// Captures every message, with plumdeck debug output on, for the lifetime of the object.
class LogCapture
{
public:
    LogCapture()
    {
        g_capturedLog = &lines;
        QLoggingCategory::setFilterRules(QStringLiteral("plumdeck.*.debug=true"));
        g_previousFilter = QLoggingCategory::installFilter(enablePlumdeckDebug);
        g_previousHandler = qInstallMessageHandler(captureMessage);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::installFilter(g_previousFilter);
        QLoggingCategory::setFilterRules(QString());
        g_capturedLog = nullptr;
    }
    QString text() const { return lines.join(QLatin1Char('\n')); }

    QStringList lines;
};

QByteArray sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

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
    void levelPasswordIsDigestOfUtf8();
    void emptyLevelPasswordRemovesKey();
    void digestWithLeadingZeroByteReadsAsSet();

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

    void createOrSelectCancelledEmitsNothing();
    void createOrSelectConfirmedEmitsOnce();
    void createDatabaseWithPathLeavesSettingsAlone();

private:
    void clearSettings();
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPreferencesHandler::clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestPreferencesHandler::init()
{
    clearSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPreferencesHandler::cleanup()
{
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
    QTest::newRow("text that is not a number") << QVariant(QStringLiteral("abc")) << 7 << 0;
    QTest::newRow("negative") << QVariant(-3) << 0 << -3;
}

void TestPreferencesHandler::intValues()
{
    QFETCH(QVariant, stored);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);

    const QString key = QStringLiteral("displayTestValue");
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
    QTest::newRow("stored empty text is not the default") << QVariant(QString(QLatin1String(""))) << "Never"
                                                          << "";
    QTest::newRow("stored int as text") << QVariant(5) << "" << "5";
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
    QVERIFY(QMetaObject::invokeMethod(&handler, "getIntFromSettings", Q_RETURN_ARG(int, fromKeyOnly),
                                      Q_ARG(QString, QStringLiteral("neverWritten"))));
    QCOMPARE(fromKeyOnly, 0);

    handler.setIntForSettings(QStringLiteral("displayListFontSize"), 14);
    handler.setStringForSettings(QStringLiteral("prefBackupPath"), QStringLiteral("/tmp/some folder"));
    handler.setStringForSettings(QStringLiteral("prefDBLoginPassword"), QStringLiteral("pw"));

    {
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
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("displayListFontSize=14"));
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                   | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void TestPreferencesHandler::levelPasswordRoundTrip()
{
    PreferencesHandler handler;
    handler.setPasswordForLevel(QStringLiteral("hunter2"), 3);

    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("hunter2"), 3));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter3"), 3));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter"), 3));
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 3));
    // No password for level 4.
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter2"), 4));
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 4));

    QSettings settings;
    QVERIFY(!settings.contains(QStringLiteral("PWLevel4")));
    QVERIFY(!settings.contains(QStringLiteral("PWLevel03")));
    const QByteArray stored = settings.value(QStringLiteral("PWLevel3")).toByteArray();
    QCOMPARE(stored.size(), 20);
    QCOMPARE(stored, sha1("hunter2"));

    // A new password replaces the old one.
    handler.setPasswordForLevel(QStringLiteral("correct horse"), 3);
    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("correct horse"), 3));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("hunter2"), 3));
}

void TestPreferencesHandler::levelPasswordIsDigestOfUtf8()
{
    PreferencesHandler handler;
    const QString password = QStringLiteral("Grüße-\u20ac-\U0001F511");
    handler.setPasswordForLevel(password, 99);

    const QByteArray stored = QSettings().value(QStringLiteral("PWLevel99")).toByteArray();
    QCOMPARE(stored, sha1(password.toUtf8()));
    QVERIFY(stored != sha1(password.toLatin1()));
    QVERIFY(handler.authenticatePasswordForLevel(password, 99));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("Grusse-\u20ac-\U0001F511"), 99));
}

void TestPreferencesHandler::emptyLevelPasswordRemovesKey()
{
    PreferencesHandler handler;
    handler.setPasswordForLevel(QStringLiteral("x"), 99);
    QVERIFY(QSettings().contains(QStringLiteral("PWLevel99")));

    handler.setPasswordForLevel(QString(), 99);
    QVERIFY(!QSettings().contains(QStringLiteral("PWLevel99")));
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 99));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("x"), 99));
    // The security page's test for "a password is set".
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("PWLevel99"), QString()), QString());

    // Removing a password that was never set is harmless.
    handler.setPasswordForLevel(QString(), 98);
    QVERIFY(!QSettings().contains(QStringLiteral("PWLevel98")));
}

void TestPreferencesHandler::digestWithLeadingZeroByteReadsAsSet()
{
    // About one password in 256 has a digest starting with a zero byte.
    QString password;
    for (int i = 0; i < 100000 && password.isEmpty(); ++i) {
        const QString candidate = QStringLiteral("pw%1").arg(i);
        if (sha1(candidate.toUtf8()).at(0) == '\0')
            password = candidate;
    }
    QVERIFY(!password.isEmpty());

    PreferencesHandler handler;
    handler.setPasswordForLevel(password, 99);
    QVERIFY(!handler.getStringFromSettings(QStringLiteral("PWLevel99"), QString()).isEmpty());
    QVERIFY(handler.authenticatePasswordForLevel(password, 99));
}

void TestPreferencesHandler::secretsNeverReachTheLog_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("secret");

    QTest::newRow("database password") << "prefDBLoginPassword" << "Db-Pa55-Value" << true;
    QTest::newRow("cloud password") << "prefPrivateCloudPassword" << "Cloud-Pa55-Value" << true;
    QTest::newRow("token, any case") << "prefPrivateCloudTOKEN" << "tok-0123456789abcdef" << true;
    QTest::newRow("level password key") << "PWLevel5" << "level-five-value" << true;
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
        LogCapture capture;
        QVERIFY(lcPrefs().isDebugEnabled());
        handler.setStringForSettings(key, value);
        readBack = handler.getStringFromSettings(key, QStringLiteral("fallback-default"));
        handler.getIntFromSettings(key, 1234567);
        handler.setIntForSettings(key + QStringLiteral("Count"), 7654321);
        log = capture.text();
    }
    QCOMPARE(readBack, value);

    // The key is logged either way, so the capture did see the calls.
    QVERIFY2(log.contains(key), qPrintable(log));
    QCOMPARE(log.contains(value), !secret);
    QCOMPARE(log.contains(QStringLiteral("1234567")), !secret);
    QCOMPARE(log.contains(QStringLiteral("7654321")), !secret);
    QCOMPARE(log.contains(QStringLiteral("<hidden>")), secret);
}

void TestPreferencesHandler::levelPasswordsNeverReachTheLog()
{
    const QString password = QStringLiteral("Level-Secret-Value");
    const QByteArray digest = sha1(password.toUtf8());
    PreferencesHandler handler;
    QString log;
    {
        LogCapture capture;
        handler.setPasswordForLevel(password, 7);
        QVERIFY(handler.authenticatePasswordForLevel(password, 7));
        QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("Wrong-Guess-Value"), 7));
        QVERIFY(!handler.getStringFromSettings(QStringLiteral("PWLevel7"), QString()).isEmpty());
        log = capture.text();
    }
    QVERIFY2(log.contains(QStringLiteral("PWLevel7")), qPrintable(log));
    QVERIFY(!log.contains(password));
    QVERIFY(!log.contains(QStringLiteral("Wrong-Guess-Value")));
    QVERIFY(!log.contains(QString::fromLatin1(digest.toHex()), Qt::CaseInsensitive));
    QVERIFY(!log.contains(QString::fromLatin1(digest.toBase64())));
    QVERIFY(!log.contains(QString::fromUtf8(digest.constData(), digest.size())));
}

void TestPreferencesHandler::notificationSlotsEmitTheirSignal_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariant>("argument"); // invalid: the slot takes none
    QTest::addColumn<bool>("forwarded");

    const QVariant none;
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
    QTest::newRow("reset sync partner") << QByteArray("defaultResetSyncWithPartnerRequested")
                                        << QByteArray("resetSyncWithPartnerRequested(QString)")
                                        << QVariant(QStringLiteral("partner-'7f3a")) << true;
    QTest::newRow("reload cloud connection") << QByteArray("defaultReloadPrivateSyncConnectionRequested")
                                             << QByteArray("reloadPrivateSyncConnectionRequested(int)")
                                             << QVariant(2) << true;
    QTest::newRow("full push") << QByteArray("defaultFullPushSyncWithCloudRequested")
                               << QByteArray("fullPushSyncWithCloudRequested()") << none << false;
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
    const int signalIndex = meta->indexOfSignal(signal.constData());
    QVERIFY2(signalIndex >= 0, signal.constData());

    // Watch every signal of the handler: exactly the expected one fires, once.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QSignalSpy *expectedSpy = nullptr;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() != QMetaMethod::Signal)
            continue;
        spies.push_back(std::make_unique<QSignalSpy>(&handler, meta->method(i)));
        if (i == signalIndex)
            expectedSpy = spies.back().get();
    }
    QVERIFY(expectedSpy);

    bool invoked = false;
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
    QCOMPARE(total, 1);
    QCOMPARE(expectedSpy->count(), 1);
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
    handler.updateAppLanguageSelection(language);
    QCOMPARE(spy.count(), 1);

    QSettings settings;
    QCOMPARE(settings.contains(key), stored.isValid());
    if (stored.isValid())
        QCOMPARE(settings.value(key).toInt(), stored.toInt());
}

void TestPreferencesHandler::printNowForwardsItsValues()
{
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::printCurrentList);
    handler.printNow(1, 14, 9, true);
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

    const QString defaultFolder = XADBHelper::defaultBackupPath(false);
    QVERIFY2(!QFileInfo::exists(defaultFolder), qPrintable(defaultFolder));

    QString folder = setting;
    if (setting == QLatin1String("<missing>"))
        folder = m_dir->filePath(QStringLiteral("gone/Backup"));
    if (setting != QLatin1String("<unset>")) {
        QSettings settings;
        settings.setValue(QStringLiteral("prefBackupPath"), folder);
    }
    // Never let the test reach the real file browser.
    if (!folder.isEmpty() && setting != QLatin1String("<unset>"))
        QVERIFY(!QFileInfo::exists(folder));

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
    QVERIFY(root.prepArgs.value(2).toString().startsWith(
        QStringLiteral("The currently selected Database folder does not exist.")));
    QCOMPARE(root.showArgs, (QVariantList{ QString(), QString(), "Close" }));
    QVERIFY(!QFileInfo::exists(documents));
}

void TestPreferencesHandler::createOrSelectCancelledEmitsNothing()
{
    int asked = 0;
    XADBHelper::setFileDialogFunction([&asked](bool, QWidget *, const QString &, const QString &, const QString &) {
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
    QCOMPARE(spy.count(), 2);
    QCOMPARE(saveFlags, (QList<bool>{ true, false }));
}

void TestPreferencesHandler::createDatabaseWithPathLeavesSettingsAlone()
{
    const QString path = m_dir->filePath(QStringLiteral("direct.pldb"));
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::databasePreferencesChanged);
    handler.createDatabaseWithPath(path);

    QCOMPARE(spy.count(), 0);
    QVERIFY(!QSettings().contains(QStringLiteral("prefDBDatabaseName")));
    QVERIFY(QFileInfo::exists(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_prefs_check"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(db.tables().contains(QStringLiteral("aiitems")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_prefs_check"));
}

PLUMDECK_TEST_MAIN(TestPreferencesHandler)
#include "tst_preferenceshandler.moc"
