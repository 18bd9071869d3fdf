/*
 * Drives the commands of the main window controller and checks what they leave behind: database
 * rows, settings, the application proxy, opened URLs, notices, log lines and windows. One
 * controller and one database serve all the tests. m_sink collects URLs, m_asked the notices and
 * m_answers holds scripted replies; the first two are cleared before each test and data row. Rows
 * and settings stay, so tests first delete what would disturb them. Functions put in place of
 * dialogs are process-wide and are put back by the test that replaced them.
 */
#include "../common/controllerfixture.h"
#include "logcapture.h"
#include "readonlyfile.h"
#include "testenvironment.h"

#include "modernsettingsdialog.h"
#include "aiquickaddinspector.h"
#include "xagoogleoauth.h"
#include "xagoogletasksimportmanager.h"
#include "xaimportmanager.h"
#include "xaoutlookbridge.h"
#include "xaoutlookimport.h"
#include "pdftools.h"
#include "xaprintmanager.h"
#include "preferenceshandler.h"
#include "xaprivatecloudsynccontroller.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTcpServer>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrlQuery>

namespace {
using TestDatabase::run;

// Records the URLs handed to the system's handler.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by the name "open" given to setUrlHandler(), so the name
    // and the single QUrl argument have to stay as they are.
    void open(const QUrl &url) { urls << url; }
};

// A translation of the support page and address.
class AddressTranslator : public QTranslator
{
public:
    QString page, mail;
    // installTranslator() returns false for a translator that reports itself empty, as one without
    // a loaded file does. Answering false here lets the test install it without any file.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // The match is on the exact source text, whatever the context. If the literal in the
        // application changes, this one has to change with it, or the translation is no longer
        // applied.
        if (qstrcmp(sourceText, "https://www.brindlewax.com/support/") == 0)
            return page;
        if (qstrcmp(sourceText, "support@brindlewax.com") == 0)
            return mail;
        // A null string means "no translation here", so Qt goes on to the other translators and in
        // the end uses the source text.
        return QString();
    }
};

// Outlook with one task folder holding one task.
class OneFolderOutlook : public XAOutlookBridge
{
public:
    bool isAvailable() const override { return true; }
    // The folder and its task are fixed and the arguments ignored, so an import meets exactly one
    // folder, "Tasks", with one task in it, whatever it asks for.
    QList<XAOutlookFolder> taskFolders(bool) override { return { { QStringLiteral("Tasks"), QStringLiteral("F0") } }; }
    QList<XAOutlookTask> tasksInFolder(const QString &) override
    {
        XAOutlookTask task;
        task.entryId = QStringLiteral("T0");
        task.subject = QStringLiteral("from outlook");
        return { task };
    }
};

// The names of the rows of a library list, at any depth.
QStringList libraryNames(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // Depth first: a row's own name comes before the names below it. A row without children
        // adds an empty list, which ends the recursion.
        names << index.data().toString() << libraryNames(model, index);
    }
    return names;
}

// Searches the top-level widgets, hidden ones included, and gives null if there is no print
// manager. initTestCase() verifies that one exists, and the print tests then use the result
// without checking it again.
XAPrintManager *printManager()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *manager = qobject_cast<XAPrintManager *>(widget))
            return manager;
    return nullptr;
}
}

// Network, sync, print and help commands of the main window controller, without its QML.
class TestMainWindowServices : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // QtTest runs these slots in the order in which they are declared here, whatever the order of
    // the definitions below. The last one puts its own scene on the map and leaves it there, so a
    // test added after it would run with that scene.
    void outlookImportWithoutOutlookCreatesNothing();
    void outlookImportNotStoredLeavesTheLibraryAsItWas();

    void proxySettings_data();
    void proxySettings();
    void proxyPasswordIsNeverLogged();
    void webCommands_data();
    void webCommands();
    void translatedAddresses_data();
    void translatedAddresses();
    void calendarAccessAnswer_data();
    void calendarAccessAnswer();
    void printCurrentList_data();
    void printCurrentList();
    void printCopiesTheListEachTime();
    void pageSetupDoesNotWait();
    void resetSyncWithPartnerForgetsOnlyThatPartner();
    void unreadablePartnerListSaysSo();
    void resetAllTablesEmptiesWithoutAsking();
    void refusedResetKeepsTheTasksAndSaysSo();
    void refusedCloudCleanupSaysSo_data();
    void refusedCloudCleanupSaysSo();
    void cloudAccountReload_data();
    void cloudAccountReload();
    void mapCommands_data();
    void mapCommands();
    void preferencesAtSection_data();
    void preferencesAtSection();
    void customSchemeComplete_data();
    void customSchemeComplete();
    void handedOverFileBecomesAnInboxTask();
    void addTaskRequests_data();
    void addTaskRequests();
    void printPreviewIsOneWindowThatDoesNotWait();
    void googleTasksWindowIsReused();
    void mindMapImportShowsTheNewProject_data();
    void mindMapImportShowsTheNewProject();
    void subprojectsForImports();
    void quickAddWindowTarget_data();
    void quickAddWindowTarget();
    void quickAddPopoverAddsToTheInbox();
    void cloudSyncReportReachesTheActionBar();

private:
    UrlSink m_sink;
};

void TestMainWindowServices::initTestCase()
{
    prepareController("mainwindowservices");
    // Nothing leaves the test process: no page, no mail program, no print dialog.
    for (const char *scheme : { "file", "http", "https", "mailto" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_sink, "open");
    XAPrintManager::setPrintDialogFunction([](QPrinter *, const QString &) { return false; });

    // Started only once the handlers are in place, so that a page or a print dialog opened during
    // startup is caught too.
    startController();
    // A failed check returns only from the function it stands in. A failure inside the helper
    // therefore has to be asked for here, before m_controller is used.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!m_controller->startupPrepIsRunning());
    QVERIFY(printManager());
}

// Takes back the process-wide hooks. The URL handlers refer to m_sink, a member of this object, so
// they have to be gone before the object is.
void TestMainWindowServices::cleanupTestCase()
{
    for (const char *scheme : { "file", "http", "https", "mailto" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    releaseQuestions();
    XAPrintManager::setPrintDialogFunction(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

// Runs before each test function and again before each of its data rows, so that checks on the
// number of URLs or notices count from zero. m_answers is not touched; tests that script replies
// clear it themselves.
void TestMainWindowServices::init()
{
    m_asked.clear();
    m_sink.urls.clear();
}

// ---------------------------------------------------------------------------------------------

void TestMainWindowServices::proxySettings_data()
{
    // A QVariant rather than an int, so that a row can leave the setting out: an invalid value
    // means that the key is not written at all.
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("authentication");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<int>("expectedPort");
    QTest::addColumn<bool>("expectedCredentials");
    QTest::addColumn<bool>("expectedSystemConfiguration");

    // Mode 0 ends without a proxy, 1 with the system's configuration and 2 with the manual values.
    // Host, port and credentials are not compared in the rows that expect NoProxy.
    QTest::newRow("off") << QVariant(0) << 0 << "3128" << 0 << int(QNetworkProxy::NoProxy) << 0 << false << false;
    QTest::newRow("system") << QVariant(1) << 0 << "3128" << 0 << int(QNetworkProxy::NoProxy) << 0 << false << true;
    QTest::newRow("manual http with credentials")
        << QVariant(2) << 0 << "3128" << 1 << int(QNetworkProxy::HttpProxy) << 3128 << true << false;
    QTest::newRow("manual socks without credentials")
        << QVariant(2) << 1 << "8080" << 0 << int(QNetworkProxy::Socks5Proxy) << 8080 << false << false;
    // "80a" is not a number as a whole, so the port has to end as 0, not as 80, while the proxy
    // type is still applied.
    QTest::newRow("port not a number") << QVariant(2) << 0 << "80a" << 0 << int(QNetworkProxy::HttpProxy) << 0 << false << false;
    QTest::newRow("no setting: system") << QVariant() << 0 << "" << 0 << int(QNetworkProxy::NoProxy) << 0 << false << true;
}

void TestMainWindowServices::proxySettings()
{
    QFETCH(QVariant, mode);
    QFETCH(int, type);
    QFETCH(QString, port);
    QFETCH(int, authentication);
    QSettings settings;
    // The store still holds the mode of the previous row. Without this removal the last row would
    // run with mode 2 instead of with no setting.
    settings.remove("networkUseSystemProxy");
    if (mode.isValid())
        settings.setValue("networkUseSystemProxy", mode);
    settings.setValue("networkManualProxyConnectionType", type);
    settings.setValue("networkManualProxyConnectionAddress", "proxy.example.net");
    settings.setValue("networkManualProxyConnectionPort", port);
    settings.setValue("networkManualProxyConnectionNeedsAuthentication", authentication);
    settings.setValue("networkManualProxyConnectionUser", "proxyuser");
    settings.setValue("networkManualProxyConnectionPassword", "proxysecret");
    settings.sync();
    // Something else installed before, so that every row shows its own effect.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "stale.example.net", 1));
    QFETCH(bool, expectedSystemConfiguration);
    // Preset to the opposite of the expected value, so that the comparison at the end passes only
    // if the reload changes it. The "system" row, for example, starts with false and has to end
    // with true.
    QNetworkProxyFactory::setUseSystemConfiguration(!expectedSystemConfiguration);

    m_controller->reloadNetworkSettings();

    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QTEST(int(proxy.type()), "expectedType");
    if (proxy.type() != QNetworkProxy::NoProxy) {
        QCOMPARE(proxy.hostName(), QString("proxy.example.net"));
        QTEST(int(proxy.port()), "expectedPort");
        QFETCH(bool, expectedCredentials);
        // User and password are stored for every row, so empty values here show that the
        // authentication setting decides whether they are used.
        QCOMPARE(proxy.user(), expectedCredentials ? QString("proxyuser") : QString());
        QCOMPARE(proxy.password(), expectedCredentials ? QString("proxysecret") : QString());
    }
    QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), expectedSystemConfiguration);
}

void TestMainWindowServices::proxyPasswordIsNeverLogged()
{
    QSettings settings;
    settings.setValue("networkUseSystemProxy", 2);
    settings.setValue("networkManualProxyConnectionNeedsAuthentication", 1);
    settings.setValue("networkManualProxyConnectionUser", "proxyuser");
    settings.setValue("networkManualProxyConnectionPassword", "Pr0xyS3cret!");
    settings.sync();
    LogCapture log;
    m_controller->reloadNetworkSettings();
    QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("Pr0xyS3cret!"));
    // The password is already known to have reached the proxy, and this line shows that the manual
    // branch did write to the log. Only with both does the missing password below mean anything.
    QVERIFY(log.contains("MANUAL PROXY CONFIG:"));
    QVERIFY(!log.contains("Pr0xyS3cret!"));

    // An unknown mode keeps the proxy in place.
    settings.setValue("networkUseSystemProxy", 7);
    settings.sync();
    m_controller->reloadNetworkSettings();
    QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("Pr0xyS3cret!"));
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void TestMainWindowServices::webCommands_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("target");   // host, or the recipient of a mail
    QTest::addColumn<QString>("subject");

    QTest::newRow("openCloud") << QByteArray("openCloud") << "https" << "cloud.brindlewax.com" << QString();
    QTest::newRow("web app info is the cloud")
        << QByteArray("openInfoPlumdeckForWeb") << "https" << "cloud.brindlewax.com" << QString();
    // For these commands the test compares just the scheme and the host, so the page behind a
    // command can change without breaking its row. The subject is left empty because it is read
    // for mail links only.
    for (const char *slot : { "showOnlineManual", "showOnlineSupportSystem", "openInfoPlumdeckForMac",
                              "openInfoPlumdeckForWindows", "openInfoPlumdeckForIOS", "openAppStoreToRatePlumdeck" })
        QTest::newRow(slot) << QByteArray(slot) << "https" << "www.brindlewax.com" << QString();
    QTest::newRow("contact") << QByteArray("openEmailToContactUs") << "mailto" << "support@brindlewax.com"
                             << "Plumdeck for Windows Support Request";
    // An empty target means that the mail link names no recipient; subject and body still have to
    // be there.
    QTest::newRow("recommend") << QByteArray("openEmailToRecommendUs") << "mailto" << QString()
                               << "Try Brindlewax to manage your tasks!";
}

void TestMainWindowServices::webCommands()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, scheme);
    QFETCH(QString, target);
    QFETCH(QString, subject);
    // Called by name, so a renamed command fails here at run time and not when compiling. The
    // direct connection runs it before the next line, and the URL has to be in m_sink by then.
    QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData(), Qt::DirectConnection));
    QCOMPARE(m_sink.urls.size(), 1);
    const QUrl url = m_sink.urls.first();
    QCOMPARE(url.scheme(), scheme);
    if (scheme == "https") {
        QCOMPARE(url.host(), target);
        return;
    }
    // A mailto link has no host: the recipient is its path, and subject and body are query items.
    QCOMPARE(url.path(QUrl::FullyDecoded), target);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), subject);
    QVERIFY(!query.queryItemValue("body", QUrl::FullyDecoded).isEmpty());
}

void TestMainWindowServices::translatedAddresses_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("openedPage");
    QTest::addColumn<QString>("recipient");
    // These are the untranslated texts, the same literals that AddressTranslator matches. A
    // translation that is refused has to end at them.
    const QString fixedPage = "https://www.brindlewax.com/support/";
    const QString fixedMail = "support@brindlewax.com";
    QTest::newRow("page in its language") << "https://www.brindlewax.com/de/support/" << "hilfe@brindlewax.de"
                                          << "https://www.brindlewax.com/de/support/" << "hilfe@brindlewax.de";
    // Each of these rows pairs a page whose scheme is not https with a mail address that must be
    // refused: one with a query, one with a second recipient and one without an at sign. Both have
    // to fall back independently of each other.
    QTest::newRow("not https") << "javascript:alert(1)" << "a@b.c?bcc=x@y.z" << fixedPage << fixedMail;
    QTest::newRow("plain http") << "http://www.brindlewax.com/support/" << "two@a.b,three@c.d" << fixedPage << fixedMail;
    QTest::newRow("file") << "file:///etc/passwd" << "no-at-sign" << fixedPage << fixedMail;
}

// A translation may move the support page and address, but never to another kind of target.
void TestMainWindowServices::translatedAddresses()
{
    AddressTranslator translator;
    QFETCH(QString, page);
    QFETCH(QString, mail);
    translator.page = page;
    translator.mail = mail;
    // Qt keeps only a pointer to the translator, so the object has to live through both commands
    // and is taken out again before it goes out of scope.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    m_controller->showOnlineManual();
    m_controller->openEmailToContactUs();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(m_sink.urls.size(), 2);
    QTEST(m_sink.urls.at(0).toString(), "openedPage");
    QCOMPARE(m_sink.urls.at(1).scheme(), QString("mailto"));
    QTEST(m_sink.urls.at(1).path(QUrl::FullyDecoded), "recipient");
    // QUrl keeps the query apart from the path, so the comparison of the recipient alone would not
    // notice a bcc that had become a header of the mail.
    QVERIFY(!m_sink.urls.at(1).query(QUrl::FullyDecoded).contains("bcc"));
}

void TestMainWindowServices::calendarAccessAnswer_data()
{
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("expected");
    // Granted access ends with 0 and failed access with 1. In the last row the setting already has
    // its final value before the answer arrives.
    QTest::newRow("granted") << true << 1 << 0;
    QTest::newRow("failed") << false << 0 << 1;
    QTest::newRow("failed when already off") << false << 1 << 1;
}

void TestMainWindowServices::calendarAccessAnswer()
{
    QFETCH(bool, granted);
    QFETCH(int, before);
    QSettings().setValue("calsidebarScopeSelection", before);
    if (granted)
        m_controller->calSidebarRequestAccessGranted();
    else
        m_controller->calSidebarRequestAccessFailed();
    // Deferred: nothing is written at once.
    QCOMPARE(QSettings().value("calsidebarScopeSelection").toInt(), before);
    // Removing the key makes its return the sign of the deferred write. In the row that goes from
    // 1 to 1, comparing values alone could not tell whether anything had been written.
    QSettings().remove("calsidebarScopeSelection");
    QTRY_VERIFY_WITH_TIMEOUT(QSettings().contains("calsidebarScopeSelection"), 1000);
    QTEST(QSettings().value("calsidebarScopeSelection").toInt(), "expected");
}

void TestMainWindowServices::printCurrentList_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("noteSize");
    // All three numbers change from one row to the next, so a value left over in the print manager
    // from the row before would be noticed.
    QTest::newRow("cancelled") << false << 1 << 2 << 3;
    QTest::newRow("checklist printed") << true << 0 << 0 << 1;
    QTest::newRow("tasklist printed") << true << 1 << 1 << 2;
}

void TestMainWindowServices::printCurrentList()
{
    QFETCH(bool, confirm);
    QFETCH(int, layout);
    QFETCH(int, fontSize);
    QFETCH(int, noteSize);
    // Emptied first, so that the list to be printed consists of T1 alone.
    run("delete from aiitems");
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, comment) "
                "values ('T1', '<b>Buy & sell</b>', 'GLOBAL INBOX', 'bring the receipts')"));
    m_controller->goToInbox();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("list.pdf");
    QString title;
    int resolution = 0;
    // Takes the place of the dialog: it notes what it was given, sends the output to a PDF file
    // and answers for the user. The lambda holds references to locals of this function, so it must
    // not stay installed after the function returns.
    XAPrintManager::setPrintDialogFunction([&](QPrinter *printer, const QString &dialogTitle) {
        title = dialogTitle;
        // Read before the output format is changed, so that it is the resolution the printer
        // arrived with.
        resolution = printer->resolution();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return confirm;
    });
    m_controller->printCurrentList(layout, fontSize, noteSize, false);
    // Put back before the first check, because a failed check returns at once and would leave a
    // function behind that refers to locals that no longer exist.
    XAPrintManager::setPrintDialogFunction([](QPrinter *, const QString &) { return false; });

    XAPrintManager *manager = printManager();
    QCOMPARE(title, QString("Print Document"));
    QCOMPARE(resolution, 300);
    QCOMPARE(manager->printLayout(), layout);
    QCOMPARE(manager->fontSize(), fontSize);
    QCOMPARE(manager->noteSize(), noteSize);
    QCOMPARE(manager->lastPrintConfirmed(), confirm);
    QVERIFY(!manager->isVisible());
    // QFileInfo gives size 0 for a file that does not exist, so one comparison covers both cases:
    // a confirmed print has to produce content, a cancelled one none.
    QCOMPARE(QFileInfo(pdf).size() > 0, confirm);
    // The copy stays with the print manager, a cancelled print included.
    QVERIFY(manager->model());
    QVERIFY(manager->model() != dock()->model());
    if (!confirm)
        return;
    // User text prints as it stands; the note only on the task sheet.
    const QString text = PdfTools::text(pdf);
    // If the name were taken as rich text, the tags would disappear from the page and this search
    // would fail. The message shows the whole extracted text.
    QVERIFY2(text.contains("<b>Buy & sell</b>"), qPrintable(text));
    QCOMPARE(text.contains("bring the receipts"), layout != 0);
}

void TestMainWindowServices::printCopiesTheListEachTime()
{
    XAPrintManager *manager = printManager();
    m_controller->print();
    // A QPointer becomes null when its object is deleted. Comparing plain pointers would not be
    // enough, since the new copy could be placed at the old address.
    QPointer<QAbstractItemModel> first = manager->model();
    QVERIFY(first);
    m_controller->print();
    // The previous copy is released, the new one kept.
    QVERIFY(!first);
    QVERIFY(manager->model());
}

void TestMainWindowServices::pageSetupDoesNotWait()
{
    // The call has to return with the dialog still open; one that waited for the user would keep
    // the test from reaching the lines below.
    m_controller->printPageSetup();
    QPageSetupDialog *dialog = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<QPageSetupDialog *>(widget))
            dialog = candidate;
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QPointer<QPageSetupDialog> guard(dialog);
    dialog->close();
    // Retries while events are processed, which a deferred deletion needs. The guard becomes null
    // when the dialog is destroyed, not when it is merely hidden.
    QTRY_VERIFY(!guard);
}

void TestMainWindowServices::resetSyncWithPartnerForgetsOnlyThatPartner()
{
    // The rows that follow record three syncs with two partners. DEVICE-A has two of them, has to
    // be listed once, and has to lose both when it is forgotten.
    run("delete from aisync");
    for (const char *partner : { "DEVICE-A", "DEVICE-A", "DEVICE-B" })
        QVERIFY(run("insert into aisync (syncpartner, lastsync, success) values (?, '2024-01-01 00:00:00 +0000', 'YES')",
                    { partner }));
    // The settings page's Forget, through the settings object; its list follows.
    PreferencesHandler *prefs = m_controller->preferencesHandler();
    QCOMPARE(prefs->wifiSyncPartners().size(), 2);
    QSignalSpy partnersChanged(prefs, &PreferencesHandler::wifiSyncPartnersChanged);
    prefs->defaultResetSyncWithPartnerRequested("DEVICE-A");
    QCOMPARE(TestDatabase::count("aisync", "syncpartner=?", { "DEVICE-A" }), 0);
    QCOMPARE(TestDatabase::count("aisync", "syncpartner=?", { "DEVICE-B" }), 1);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QString("Application Sync Reset Completed"));
    QCOMPARE(partnersChanged.count(), 1);
    const QVariantList partners = prefs->wifiSyncPartners();
    QCOMPARE(partners.size(), 1);
    QCOMPARE(partners.first().toMap().value("name").toString(), QString("DEVICE-B"));
    // The row holds a UTC time, while the page shows local time in the short format of the locale.
    // Building the expected text the same way makes the check hold in any time zone.
    QCOMPARE(partners.first().toMap().value("lastSync").toString(),
             QLocale().toString(QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime(), QLocale::ShortFormat));

    // A uid that looks like SQL stays a value.
    m_controller->resetSyncWithPartnerRequested("x' or '1'='1");
    // Pasted into the statement as text, that uid would make the condition true for every row, and
    // DEVICE-B would be deleted too.
    QCOMPARE(TestDatabase::count("aisync", "syncpartner=?", { "DEVICE-B" }), 1);
}

// A list that cannot be read says so on the settings page instead of showing no partners; the
// next read that works clears it.
void TestMainWindowServices::unreadablePartnerListSaysSo()
{
    PreferencesHandler *prefs = m_controller->preferencesHandler();
    QSignalSpy errorChanged(prefs, &PreferencesHandler::wifiSyncPartnersErrorChanged);
    // With the table renamed the query itself fails. An empty table would give the same empty
    // list, so the error text is what tells the two cases apart.
    QVERIFY(run("alter table aisync rename to aisync_away"));
    const QVariantList partners = prefs->wifiSyncPartners();
    // Renamed back before the first check, because a failed check returns at once and would leave
    // the later tests without the table.
    QVERIFY(run("alter table aisync_away rename to aisync"));
    QVERIFY(partners.isEmpty());
    QVERIFY(!prefs->wifiSyncPartnersError().isEmpty());
    QCOMPARE(errorChanged.count(), 1);

    prefs->wifiSyncPartners();
    QVERIFY(prefs->wifiSyncPartnersError().isEmpty());
    // One signal for setting the text and one for clearing it.
    QCOMPARE(errorChanged.count(), 2);
}

void TestMainWindowServices::resetAllTablesEmptiesWithoutAsking()
{
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid) values ('R1', 'one', 'GLOBAL INBOX')"));
    QVERIFY(run("insert into aiprojects (uid, name, deleted_flag) values ('RP', 'Reset Project', 0)"));
    m_controller->resetAllTablesRequested();
    QCOMPARE(TestDatabase::count("aiitems"), 0);
    // Looks for the inserted project only, so the check does not depend on what else aiprojects
    // holds after a reset. The tasks, in contrast, all have to be gone.
    QCOMPARE(TestDatabase::count("aiprojects", "uid=?", { "RP" }), 0);
    QVERIFY(m_asked.isEmpty());
    QVERIFY(dock()->model());
    // The open list has to follow the database; a model that was not reloaded would still show the
    // deleted tasks.
    QCOMPARE(dock()->model()->rowCount(), 0);
}

// Replacing the local data at a sign-in that the database refuses keeps every table as it was
// and says so.
void TestMainWindowServices::refusedResetKeepsTheTasksAndSaysSo()
{
    // SQLite triggers run once for each affected row, so the trigger below can refuse the reset
    // only if aiitems holds at least one row to delete.
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid) values ('R2', 'kept', 'GLOBAL INBOX')"));
    QVERIFY(run("insert into aicontexts (uid, subject) values ('RC', 'Kept Context')"));
    QVERIFY(run("create trigger refuse_reset before delete on aiitems begin select raise(abort, 'refused'); end"));
    // Runs on every way out of the function, a failed check included. A trigger left behind would
    // refuse the deletes from aiitems with which later tests begin.
    const auto restore = qScopeGuard([this] {
        run("drop trigger refuse_reset");
        run("delete from aicontexts where uid='RC'");
    });
    m_controller->resetAllTablesRequested();
    QCOMPARE(TestDatabase::count("aiitems", "uid='R2'"), 1);
    // The trigger does not guard this table, so the row shows that the contexts were not emptied
    // while the tasks were refused.
    QCOMPARE(TestDatabase::count("aicontexts", "uid='RC'"), 1);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The tasks on this computer could not be replaced."));
}

// A sign-out or a Reset Sync whose clean-up the database refuses says so.
void TestMainWindowServices::refusedCloudCleanupSaysSo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("table");   // the table whose rows cannot be deleted; empty: the settings file
    QTest::addColumn<QString>("notice");
    const QString signedOut = QStringLiteral("The Cloud account's data could not all be removed.");
    const QString notReset = QStringLiteral("The sync could not be reset.");
    // Each row lets one part of the clean-up fail, so a failure must not be lost among parts that
    // succeed. The expected title depends on the command, not on the part that failed.
    QTest::newRow("sign-out, queue") << "sign-out" << "aisyncdispatch" << signedOut;
    QTest::newRow("sign-out, members") << "sign-out" << "aisyncmembers" << signedOut;
    QTest::newRow("sign-out, shared projects") << "sign-out" << "aiprojects" << signedOut;
    QTest::newRow("reset sync, queue") << "reset sync" << "aisyncdispatch" << notReset;
    QTest::newRow("reset sync, members") << "reset sync" << "aisyncmembers" << notReset;
    QTest::newRow("reset sync, settings") << "reset sync" << "" << notReset;
}

void TestMainWindowServices::refusedCloudCleanupSaysSo()
{
    QFETCH(QString, command);
    QFETCH(QString, table);
    QSettings settings;
    // Without these three settings there is no account, so the -1 passed below is handled as a
    // sign-out. With them still present, cloudAccountReload() expects the same -1 to leave the
    // data alone.
    for (const char *key : { "prefPrivateCloudToken", "prefPrivateCloudServer", "prefPrivateCloudAccessUID" })
        settings.remove(key);
    settings.sync();
    run("delete from aisyncdispatch");
    run("delete from aisyncmembers");
    run("delete from aiprojects where uid='OTHERS'");
    // A trigger fires only for a row that is really deleted, so each guarded table needs one that
    // the clean-up would take. In aiprojects that is a project with informonprogress set; a
    // project of one's own stays, as cloudAccountReload() checks.
    QVERIFY(run("insert into aiprojects (uid, name, informonprogress) values ('OTHERS', 'Shared with me', 'x@y.org')"));
    QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'Q1')"));
    // Refused for good by the service: a reset takes it out of the queue (one still to be sent stays).
    QVERIFY(run("insert into aiconfig (ckey, value) select 'cloudsync.setaside.' || max(id), 'refused' from aisyncdispatch"));
    QVERIFY(run("insert into aisyncmembers (uid) values ('M1')"));
    settings.setValue("prefPrivateCloudLastSyncID", 77);
    // Written out now, because one row makes the file read-only just below. Changes still pending
    // at that point could not be stored any more.
    settings.sync();
    const QString fileName = settings.fileName();
    if (table.isEmpty())
        QVERIFY(ReadOnlyFile::makeReadOnly(fileName));
    else
        QVERIFY(run("create trigger refuse_cleanup before delete on " + table + " begin select raise(abort, 'refused'); end"));
    // Undoes both kinds of refusal whichever row ran, hence the "if exists" for the row that
    // creates no trigger. The trigger has to be dropped before the deletes, or it would refuse
    // them as well.
    const auto restore = qScopeGuard([this, fileName] {
        ReadOnlyFile::makeWritable(fileName);
        run("drop trigger if exists refuse_cleanup");
        run("delete from aisyncdispatch");
        run("delete from aiconfig where ckey like 'cloudsync.setaside.%'");
        run("delete from aisyncmembers");
        run("delete from aiprojects where uid='OTHERS'");
        m_answers.clear();
    });
    XAPrivateCloudSyncController *cloud = m_controller->privateCloudSyncController();
    QVERIFY(cloud);
    if (command == QLatin1String("sign-out")) {
        m_controller->reloadPrivateSyncConnectionRequested(-1);
    } else {
        // Reset Sync asks before it starts, so a reply has to be waiting. The failure notice comes
        // after that question, which is why the last entry of m_asked is compared and not the
        // first.
        m_answers = { XAQMLHelper::ConfirmButton };
        map()->manageCloudResetSync();
    }
    QVERIFY(!m_asked.isEmpty());
    QTEST(m_asked.last().title, "notice");
    // Stops the automatic sync, so that it does not run on into the tests that follow.
    cloud->disableAutoUpdate();
}

void TestMainWindowServices::cloudAccountReload_data()
{
    QTest::addColumn<bool>("account");
    // 0 goes on syncing, 1 queues the local rows for upload and -1 removes the account. The
    // outcome also depends on whether account settings are stored: without them 0 and 1 change
    // nothing, and with them -1 changes nothing in the data.
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("merged");      // every local row queued for upload
    QTest::addColumn<bool>("signedOut");   // queue, members and others' shared projects gone
    QTest::newRow("no account, keep syncing") << false << 0 << false << false << false;
    QTest::newRow("no account, merge") << false << 1 << false << false << false;
    QTest::newRow("account removed") << false << -1 << false << false << true;
    QTest::newRow("account, keep syncing") << true << 0 << true << false << false;
    QTest::newRow("account, merge") << true << 1 << false << true << false;
    QTest::newRow("account still valid, removal asked") << true << -1 << false << false << false;
}

void TestMainWindowServices::cloudAccountReload()
{
    QFETCH(bool, account);
    QFETCH(int, mergeType);
    XAPrivateCloudSyncController *cloud = m_controller->privateCloudSyncController();
    QVERIFY(cloud);
    QSettings settings;
    if (account) {
        settings.setValue("prefPrivateCloudToken", "token-value");
        // A loopback address keeps any attempt to connect on this computer.
        settings.setValue("prefPrivateCloudServer", "127.0.0.1:9");
        settings.setValue("prefPrivateCloudAccessUID", "access-uid");
    } else {
        for (const char *key : { "prefPrivateCloudToken", "prefPrivateCloudServer", "prefPrivateCloudAccessUID" })
            settings.remove(key);
    }
    settings.sync();
    run("delete from aisyncdispatch");
    run("delete from aisyncmembers");
    run("delete from aiprojects where uid in ('OTHERS', 'MINE')");
    // OTHERS has informonprogress set and stands for a project shared by someone else; MINE leaves
    // it unset. Only the first may go at a sign-out.
    QVERIFY(run("insert into aiprojects (uid, name, informonprogress) values ('OTHERS', 'Shared with me', 'x@y.org')"));
    QVERIFY(run("insert into aiprojects (uid, name) values ('MINE', 'Mine')"));
    QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'Q1')"));
    m_controller->reloadPrivateSyncConnectionRequested(mergeType);
    QTEST(cloud->isAutoUpdateActive(), "timer");
    const int queued = TestDatabase::count("aisyncdispatch");
    QFETCH(bool, merged);
    QFETCH(bool, signedOut);
    // The queue starts with the single entry Q1. A sign-out leaves 0 and the other cases leave
    // that 1. A merge has to end with more entries than there are projects, a bound that holds
    // whatever rows earlier tests left behind.
    if (merged)
        QVERIFY(queued > TestDatabase::count("aiprojects"));
    else
        QCOMPARE(queued, signedOut ? 0 : 1);
    QCOMPARE(TestDatabase::count("aiprojects", "uid='OTHERS'"), signedOut ? 0 : 1);
    QCOMPARE(TestDatabase::count("aiprojects", "uid='MINE'"), 1);
    QVERIFY(m_asked.isEmpty());
    cloud->disableAutoUpdate();
}

void TestMainWindowServices::mapCommands_data()
{
    QTest::addColumn<QByteArray>("slot");
    // The method signature that the map widget writes to the log. It shows that the command
    // arrived there, so renaming the method or changing its log line means changing the row too.
    QTest::addColumn<QString>("expectedLine");
    QTest::newRow("task inspector") << QByteArray("showActionDetailsWindow")
                                    << "void AIActionMapWidget::showTaskInspector()";
    QTest::newRow("calendar changed") << QByteArray("eventStoreDidChangeInfo")
                                      << "void AIActionMapWidget::reloadCalendar()";
    QTest::newRow("library inspector") << QByteArray("showCollectionDetailsEditor")
                                       << "void AIActionMapWidget::showLibraryInspector()";
    QTest::newRow("share pop-over") << QByteArray("_shareCurrentListOnCloud")
                                    << "void AIActionMapWidget::showShareOnCloudPicker()";
}

void TestMainWindowServices::mapCommands()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, expectedLine);
    LogCapture log;
    QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData(), Qt::DirectConnection));
    QVERIFY2(log.contains(expectedLine), qPrintable(log.lines.join('\n')));
}

void TestMainWindowServices::preferencesAtSection_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("section");
    QTest::newRow("calendar") << QByteArray("showCalendarPreferences") << "INTEGRATION";
    QTest::newRow("cloud sync") << QByteArray("showCloudSyncPreferences") << "NETWORK";
}

void TestMainWindowServices::preferencesAtSection()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, section);
    LogCapture log;
    QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData(), Qt::DirectConnection));
    // The quotes are part of the match, since qDebug() prints a QString in quotes. On failure the
    // message lists all the captured lines.
    QVERIFY2(log.contains("preferences(QString) \"" + section + "\""), qPrintable(log.lines.join('\n')));
    // The window from the first row still exists when the second row runs, so a command that
    // created its own dialog would make the count 2.
    int windows = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *dialog = qobject_cast<ModernSettingsDialog *>(window)) {
            ++windows;
            QVERIFY(dialog->isVisible());
        }
    // One settings window, reused.
    QCOMPARE(windows, 1);
}

void TestMainWindowServices::customSchemeComplete_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("completed");
    // Both ways of writing the plus have to lead to the same uid: %2B is decoded, and a bare plus
    // stays a plus instead of becoming a space as in form data. The later rows change one part of
    // this link or the state of the task.
    const QString link = "plumdeck:/complete?uid=2026-01-02 10:00:00 000 %2B0000/testhost";
    QTest::newRow("plus written as %2B") << link << 0 << true;
    QTest::newRow("plus as is") << "plumdeck:/complete?uid=2026-01-02 10:00:00 000 +0000/testhost" << 0 << true;
    QTest::newRow("task in the trash") << link << 1 << false;
    QTest::newRow("path in other letter case") << QString(link).replace("/complete", "/Complete") << 0 << false;
    QTest::newRow("empty uid") << "plumdeck:/complete?uid=" << 0 << false;
    QTest::newRow("other scheme") << QString(link).replace("plumdeck:", "https:") << 0 << false;
}

void TestMainWindowServices::customSchemeComplete()
{
    QFETCH(QString, url);
    QFETCH(int, deleted);
    const QString uid = "2026-01-02 10:00:00 000 +0000/testhost";
    run("delete from aiitems");
    run("delete from aiprojects where uid='SCHEME'");
    QVERIFY(run("insert into aiprojects (uid, name, deleted_flag) values ('SCHEME', 'Scheme Project', 0)"));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values (?, 'linked', 'SCHEME', ?)",
                { uid, deleted }));
    // The inbox is shown while the task belongs to SCHEME, so it has to be completed without being
    // in the current list.
    m_controller->goToInbox();
    m_controller->urlHandlerForCustomScheme(QUrl(url));
    QTEST(!TestDatabase::value("select completed_dt from aiitems where uid=?", { uid }).isNull(), "completed");
    // This also covers the https row: a link with another scheme is dropped and not handed on to
    // the system.
    QVERIFY(m_sink.urls.isEmpty());
}

// A file handed over by the mobile app becomes an inbox task with the link as its attachment.
void TestMainWindowServices::handedOverFileBecomesAnInboxTask()
{
    run("delete from aiitems");
    run("delete from aiattachments");
    // The task is named after the last part of the path, with %20 decoded to a space and "DROP:"
    // in front, which gives "DROP:Plan B.pdf".
    const QUrl url("https://example.com/docs/Plan%20B.pdf");
    m_controller->urlHandlerForMobile(url);
    QCOMPARE(TestDatabase::count("aiitems"), 1);
    QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where name='DROP:Plan B.pdf'").toString(),
             QString("GLOBAL INBOX"));
    QCOMPARE(TestDatabase::value("select link from aiattachments").toString(), url.toString());
    QVERIFY(m_sink.urls.isEmpty());
}

void TestMainWindowServices::addTaskRequests_data()
{
    // Chooses between the two entry points, a link with the custom scheme or a quick action. Both
    // have to compare the request with its letter case, so "AddTask" adds nothing either way.
    QTest::addColumn<bool>("quickAction");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("added");
    QTest::newRow("url /addtask") << false << "plumdeck:/addtask" << true;
    QTest::newRow("url /open") << false << "plumdeck:/open" << false;
    QTest::newRow("url in other letter case") << false << "plumdeck:/AddTask" << false;
    QTest::newRow("quick action addtask") << true << "addtask" << true;
    QTest::newRow("quick action in other letter case") << true << "AddTask" << false;
    QTest::newRow("empty quick action") << true << "" << false;
}

void TestMainWindowServices::addTaskRequests()
{
    QFETCH(bool, quickAction);
    QFETCH(QString, request);
    QFETCH(bool, added);
    run("delete from aiitems");
    if (quickAction)
        m_controller->performActionForShortcutItem(request);
    else
        m_controller->urlHandlerForCustomScheme(QUrl(request));
    QCOMPARE(TestDatabase::count("aiitems"), added ? 1 : 0);
    if (added) {
        QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems").toString(), QString("GLOBAL INBOX"));
        // The new task has to be in view as well: the selection moves to the inbox, whatever was
        // shown before.
        QCOMPARE(dock()->lastSelectionUID(), QString("GLOBAL INBOX"));
    }
}

void TestMainWindowServices::printPreviewIsOneWindowThatDoesNotWait()
{
    XAPrintManager *manager = printManager();
    m_controller->print();
    QVERIFY(manager->isVisible());
    // Modal does not mean waiting here: print() has already returned while the window is still
    // open.
    QVERIFY(manager->isModal());
    // Watches the first preview, which the second print() has to delete before it returns, as no
    // events are processed between that call and the check.
    QPointer<QPrintPreviewWidget> preview = manager->previewWidget();
    QVERIFY(preview);
    m_controller->print();
    // One preview at a time: a new one replaces the last.
    QVERIFY(!preview);
    QCOMPARE(manager->findChildren<QPrintPreviewWidget *>().size(), 1);
    manager->reject();
    QVERIFY(!manager->isVisible());
}

void TestMainWindowServices::googleTasksWindowIsReused()
{
    m_controller->importFromGoogleTasks();
    XAGoogleTasksImportManager *window = m_controller->googleTasksImporter();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // It writes through the library, which outlives every list the window shows.
    QCOMPARE(window->projectModel(), dock()->mapWidget()->projectModel());
    // This build has no Google client: the window says the import is not available.
    QCOMPARE(window->statusText(), XAGoogleOAuth::unavailableText());
    // Hidden but not destroyed, so the second command has an existing window to show again.
    window->hide();
    m_controller->importFromGoogleTasks();
    QCOMPARE(m_controller->googleTasksImporter(), window);
    QVERIFY(window->isVisible());
    // Connected once: one import reloads once.
    LogCapture log;
    // Sends the window's signal directly instead of running an import. If each of the two commands
    // had made the connection again, the line would appear in the log twice.
    emit window->reloadAfterImport();
    QCOMPARE(log.lines.filter("reloadAfterSync").size(), 1);
    window->hide();
}

void TestMainWindowServices::mindMapImportShowsTheNewProject_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("file chosen") << false;
    QTest::newRow("dialog cancelled") << true;
}

void TestMainWindowServices::mindMapImportShowsTheNewProject()
{
    QFETCH(bool, cancel);
    // Removes what an earlier row imported, so that a uid found below comes from this run.
    run("delete from aiprojects where name='Imported Plan'");
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.mm");
    {
        // The block ends the life of the file object, which closes it and writes out its buffer
        // before the importer reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The root node becomes the project and its single child the one task in it, which is why
        // the list has one row afterwards.
        file.write("<map version=\"1.0.1\"><node TEXT=\"Imported Plan\"><node TEXT=\"First step\"/></node></map>");
    }
    XAImportManager *importer = m_controller->importManager();
    QVERIFY(importer);
    // An empty path is what a cancelled file dialog gives. The lambda refers to locals, so it is
    // removed right after the import command.
    importer->setFileDialogFunction(
        [&](const QString &, const QString &, const QString &) { return cancel ? QString() : path; });
    AIActionMapWidget *map = dock()->mapWidget();
    // Starts on another tab, so that the 1 expected after the import has been set by the command.
    map->selectLibraryTab(0);
    m_controller->goToInbox();
    m_controller->importMindMap();
    importer->setFileDialogFunction(nullptr);
    // The library shows its projects tab either way.
    QCOMPARE(map->libraryTab(), 1);
    const QString uid = TestDatabase::value("select uid from aiprojects where name='Imported Plan'").toString();
    QCOMPARE(uid.isEmpty(), cancel);
    if (!cancel) {
        QCOMPARE(dock()->lastSelectionUID(), uid);
        QCOMPARE(dock()->model()->rowCount(), 1);
        // The project and its task are queued for the cloud.
        QCOMPARE(TestDatabase::count("aisyncdispatch",
                                     "action='INSERT' and ((tablename='aiprojects' and uid=?) or "
                                     "(tablename='aiitems' and uid in (select uid from aiitems where aiprojects_uid=?)))",
                                     { uid, uid }),
                 2);
    }
}

// The project tree an import builds: a top-level project and projects below it.
void TestMainWindowServices::subprojectsForImports()
{
    AIActionMapWidget *map = dock()->mapWidget();
    // Their view settings are stored with their rows, not by a later write that could fail unseen.
    QVERIFY(TestDatabase::run("create trigger refuse_view before update of viewsettings on aiprojects "
                              "begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { TestDatabase::run("drop trigger refuse_view"); });
    // "INTERNAL PROJECTS" stands for the top of the library: the new project gets no parent,
    // whereas the second call passes a real uid and gets that as its super_uid.
    const QString top = map->addSubprojectForProject("INTERNAL PROJECTS", "Outlook Tasks Import");
    QVERIFY(!top.isEmpty());
    const QString below = map->addSubprojectForProject(top, "Folder");
    QVERIFY(!below.isEmpty());
    // The shift drops the lowest four bits, which are not compared; what is left has to be 165 for
    // both projects.
    for (const QString &uid : { top, below })
        QCOMPARE(TestDatabase::value("select viewsettings from aiprojects where uid=?", { uid }).toInt() >> 4, 165);
    // coalesce() turns a null into an empty string, so either way of storing "no parent" passes.
    QVERIFY(TestDatabase::value("select coalesce(super_uid, '') from aiprojects where uid=?", { top })
                .toString()
                .isEmpty());
    QCOMPARE(TestDatabase::value("select super_uid from aiprojects where uid=?", { below }).toString(), top);
}

void TestMainWindowServices::quickAddWindowTarget_data()
{
    // The target depends on the tab as well as on the entry shown: QA-PROJECT is kept on tab 1 but
    // gives way to the inbox on tab 2.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("target");
    QTest::newRow("project") << 1 << "QA-PROJECT" << "QA-PROJECT";
    QTest::newRow("read-only shared project") << 1 << "QA-SHARED" << "GLOBAL INBOX";
    QTest::newRow("view of the focus tab keeps its key") << 0 << "INTERNAL REVIEW DURATION"
                                                      << "INTERNAL REVIEW DURATION";
    QTest::newRow("contexts tab") << 2 << "QA-PROJECT" << "GLOBAL INBOX";
}

// The hot key's window adds where the library points, except where no task can go.
void TestMainWindowServices::quickAddWindowTarget()
{
    QFETCH(int, tab);
    QFETCH(QString, shown);
    run("delete from aiprojects where uid in ('QA-PROJECT', 'QA-SHARED')");
    QVERIFY(run("insert into aiprojects (uid, name, deleted_flag) values ('QA-PROJECT', 'Quick target', 0)"));
    // The combination of informonprogress with publish_flag 0 makes this project read-only, so no
    // task can be added to it.
    QVERIFY(run("insert into aiprojects (uid, name, deleted_flag, informonprogress, publish_flag) "
                "values ('QA-SHARED', 'Read only', 0, 'owner@example.org', 0)"));
    m_controller->projectSelectionChanged("P", shown, QString());
    dock()->mapWidget()->selectLibraryTab(tab);
    m_controller->showQuickAddWindow();
    QTEST(m_controller->quickAddWindow()->targetProjectUID(), "target");
    // The window shows itself a moment later.
    QTRY_VERIFY(m_controller->quickAddWindow()->isVisible());
    // Hidden again, so that in the next row the wait for a visible window is not met by the one
    // still open from this row.
    m_controller->quickAddWindow()->hide();
    // Falling back to the inbox happens without a notice.
    QVERIFY(m_asked.isEmpty());
}

void TestMainWindowServices::quickAddPopoverAddsToTheInbox()
{
    // Searched for on each call, because the popover appears only once the deferred toggle has
    // run. Until then the result can be null, which the first wait allows for.
    const auto popover = []() -> AIQuickAddInspector * {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->objectName() == QLatin1String("quickAddPopover"))
                return qobject_cast<AIQuickAddInspector *>(window);
        return nullptr;
    };
    m_controller->projectSelectionChanged("P", "INTERNAL REVIEW TODAY", QString());
    m_controller->toggleQuickAddPopover(300, 200);
    QTRY_VERIFY(popover() && popover()->isVisible());
    // The target is the inbox although another view was selected before the popover was opened.
    QCOMPARE(popover()->targetProjectUID(), QString("GLOBAL INBOX"));
    // Two toggles close together: both deferred calls run, so it closes and opens again.
    m_controller->toggleQuickAddPopover(10, 10);
    m_controller->toggleQuickAddPopover(20, 20);
    // Gives both deferred toggles time to run. Checked at once, the popover would still be open
    // from the first toggle and the test would pass without showing anything.
    QTest::qWait(100);
    QTRY_VERIFY(popover()->isVisible());
    m_controller->toggleQuickAddPopover(0, 0);
    QTRY_VERIFY(!popover()->isVisible());
}

// This desktop has no Outlook: the import command tells so and creates nothing.
void TestMainWindowServices::outlookImportWithoutOutlookCreatesNothing()
{
    // Compared with the counts from before the command, so that rows already present do not
    // matter.
    const int projects = TestDatabase::count("aiprojects");
    const int tasks = TestDatabase::count("aiitems");
    m_controller->importFromOutlookTasks();
    QCOMPARE(TestDatabase::count("aiprojects"), projects);
    QCOMPARE(TestDatabase::count("aiitems"), tasks);
}

// An import that could not be stored (here: which project its folder became cannot be recorded)
// is told, and the library lists none of the projects it had made before it was undone.
void TestMainWindowServices::outlookImportNotStoredLeavesTheLibraryAsItWas()
{
    // The condition refuses only keys that begin with "outlookFolder:", so other entries can still
    // be written to aiconfig and the import fails at this one step.
    QVERIFY(run("create trigger refuse_folder_mapping before insert on aiconfig when new.ckey like 'outlookFolder:%' "
                "begin select raise(abort, 'refused'); end"));
    XAOutlookBridge::setPlatformBridgeFactory([] { return new OneFolderOutlook; });
    // The factory is process-wide, so it is taken out on every way out of the test; otherwise
    // later imports would go on meeting this one folder.
    const auto restore = qScopeGuard([this] {
        XAOutlookBridge::setPlatformBridgeFactory(nullptr);
        run("drop trigger refuse_folder_mapping");
        m_answers.clear();
    });
    const int projects = TestDatabase::count("aiprojects");
    // One reply for the question before the import and one for the notice that it failed, which
    // makes the two entries expected in m_asked.
    m_answers = { XAQMLHelper::ConfirmButton, XAQMLHelper::ConfirmButton };
    m_controller->importFromOutlookTasks();
    QCOMPARE(m_asked.size(), 2);
    QCOMPARE(m_asked.at(1).title, QStringLiteral("Outlook tasks not imported"));
    QCOMPARE(TestDatabase::count("aiprojects"), projects);
    // The model is checked apart from the table: rows undone in the database could still be listed
    // by a model that had not been reloaded.
    const QStringList listed = libraryNames(map()->projectModel());
    QVERIFY2(!listed.contains(XAOutlookImport::importProjectName()) && !listed.contains("Tasks"),
             qPrintable(listed.join(", ")));
}

// A push that fails reaches the action bar through the controller's own wiring, and goes once
// the service takes the change.
void TestMainWindowServices::cloudSyncReportReachesTheActionBar()
{
    // Kept to the end of the process, as the controller's own scene is.
    static QQmlEngine *engine = new QQmlEngine;
    QQmlComponent component(engine);
    // A minimal scene: the items are found by objectName, so the names have to match those the map
    // looks for. cloudSyncProblem starts empty, so the text awaited below has to come from the
    // sync report.
    component.setData("import QtQuick 2.15\n"
                      "Item { objectName: \"applicationWindow\"; Item { objectName: \"mapLayoutItem\";\n"
                      "    Item { objectName: \"mapExtActionBar\"; property string cloudSyncProblem: \"\"; "
                      "property int cloudSyncStatus; property int cloudSyncPushBacklog; property int cloudSyncPullBacklog } } }",
                      QUrl());
    QObject *scene = component.create();
    QVERIFY2(scene, qPrintable(component.errorString()));
    map()->initSceneView(nullptr, scene);
    QObject *bar = map()->sceneBridge()->find(QStringLiteral("mapExtActionBar"));
    QVERIFY(bar);

    // listen() without a port lets the system choose a free one. Once the server is closed nothing
    // listens there, so the push fails without leaving this computer.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    QSettings settings;
    settings.setValue("prefPrivateCloudToken", "token-value");
    // The port has to be read while the server is listening, because serverPort() gives 0 after
    // close().
    settings.setValue("prefPrivateCloudServer", QStringLiteral("127.0.0.1:%1").arg(closed.serverPort()));
    settings.setValue("prefPrivateCloudAccessUID", "access-uid");
    settings.setValue("prefPrivateCloudUseSSL", 0);
    settings.sync();
    closed.close();
    XAPrivateCloudSyncController *cloud = m_controller->privateCloudSyncController();
    QVERIFY(cloud->reloadSyncConnection());
    // Emptied after the connection is set up, so that the report counts the one change dispatched
    // below and says "1 change waiting".
    run("delete from aisyncdispatch");
    QVERIFY(run("insert into aiitems (uid, name) values ('CLOUD1', 'Sent')"));
    QVERIFY(cloud->dispatchSyncRequest("UPDATE", "aiitems", "CLOUD1"));
    QTRY_COMPARE(bar->property("cloudSyncProblem").toString(),
                 QStringLiteral("Sync failed: no connection to the server - retrying\n1 change waiting"));
    // No service answers in this test. Clearing the backlog by hand leads to the state after a
    // change has been taken, and the text on the bar has to become empty again.
    QVERIFY(cloud->clearSyncBacklog());
    QTRY_COMPARE(bar->property("cloudSyncProblem").toString(), QString());
    cloud->disableAutoUpdate();
}

PLUMDECK_TEST_MAIN(TestMainWindowServices)
#include "tst_mainwindowservices.moc"
