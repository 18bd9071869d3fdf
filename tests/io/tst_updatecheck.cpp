/*
 * Tests the update check at three levels: the static helpers on tables of values, whole checks
 * against a local HTTP double, and the message box on its own. A whole check asks the server,
 * takes the version numbers from the reply, stores the date in QSettings and may show a box whose
 * answer opens a page. The double records the requests, the answerer the boxes and the URL handler
 * the pages opened. Server address and answerer are static, so a test that changes them puts them
 * back. init() empties the records and the stored dates before each test and data row.
 */
#include "testenvironment.h"

#include "qmlhttpdouble.h"
#include "xamessagebox.h"
#include "xaupdatemanager.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>

namespace {
// Used both as the key of the double's reply and as the request expected, so the query has to
// match as well as the path.
const char kVersionPath[] = "/cloud/check/latestversion.php?PLATFORM=WINDOWS";

// A copy of what a box showed, so that the checks do not need the box after it has been answered.
struct ShownBox
{
    QString windowTitle;
    // Filled from the box's text(); the member text below comes from informativeText().
    QString title;
    QString text;
    QStringList buttons; // the visible ones: info, cancel, confirm
};
}

class TestUpdateCheck : public QObject
{
    Q_OBJECT

public slots:
    // Called by name from QDesktopServices, for both schemes registered in initTestCase(). Being a
    // public slot, it is not run as a test.
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void versionTokens_data();
    void versionTokens();
    void versionOrder_data();
    void versionOrder();
    void checkIsDue_data();
    void checkIsDue();
    void serverMustBeSafe_data();
    void serverMustBeSafe();
    void answersAgainstAServer_data();
    void answersAgainstAServer();
    void unusableReplyWritesNothing_data();
    void unusableReplyWritesNothing();
    void startUpCheckAsksOnlyWhenDue();
    void messageBoxShape();

private:
    // Records each message box as shown and answers it with m_answer.
    void installAnswerer();
    // Runs one check against the double and waits for its end (or, when nothing is to be shown,
    // for the dates written).
    void runCheck(bool userAsked, const QString &reply);

    // Owned by the test object through its parent, so it is not deleted by hand.
    QmlHttpDouble *m_server = nullptr;
    // Takes every connection and never answers.
    QTcpServer m_silent;
    QList<QUrl> m_opened;
    QList<ShownBox> m_boxes;
    // 0 closes or cancels, 1 confirms and 2 asks for information. init() does not reset it, so a
    // test that depends on the answer has to set it first.
    int m_answer = XAMessageBox::Cancelled;
};

void TestUpdateCheck::initTestCase()
{
    // The installed version against which the manager judges each reply; the box text is expected
    // to name it.
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.0"));
    m_server = new QmlHttpDouble(this);
    XAUpdateManager::setServerBaseUrl(QUrl(m_server->url()));
    // The double is reached over http; https is caught too, so that no browser starts for such a
    // page.
    for (const char *scheme : { "http", "https" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openURL");
    installAnswerer();
    // No port is given, so the system picks a free one, which the test reads back with
    // serverPort().
    QVERIFY(m_silent.listen(QHostAddress::LocalHost));
}

// Kept apart from initTestCase() because messageBoxShape() removes the answerer and has to put it
// back.
void TestUpdateCheck::installAnswerer()
{
    XAMessageBox::setAnswerer([this](XAMessageBox *box) {
        ShownBox shown { box->windowTitle(), box->text(), box->informativeText(), {} };
        // The order here sets the order of the names in buttons. isHidden() tells whether a button
        // itself was hidden, while isVisible() would also be false as long as the box is not on
        // screen.
        for (QPushButton *button : { box->infoButton(), box->cancelButton(), box->confirmButton() })
            if (!button->isHidden())
                shown.buttons << button->text();
        m_boxes << shown;
        // Read when a box is answered and not when the answerer is installed, so a test can set a
        // new answer without installing it again.
        return m_answer;
    });
}

void TestUpdateCheck::cleanupTestCase()
{
    // The lambda points at this object, and the server address at a double that goes with it.
    XAMessageBox::setAnswerer(nullptr);
    XAUpdateManager::setServerBaseUrl(QUrl());
    for (const char *scheme : { "http", "https" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestUpdateCheck::init()
{
    m_opened.clear();
    m_boxes.clear();
    m_server->clear();
    QSettings settings;
    // runCheck() takes the presence of this date as the end of a check, so an old one would end
    // its wait at once.
    settings.remove(QStringLiteral("lastUpdateCheckDate"));
    settings.remove(QStringLiteral("lastUpdateCheck"));
    settings.remove(QStringLiteral("updateCheckFrequency"));
}

void TestUpdateCheck::versionTokens_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("beta");
    QTest::newRow("both") << "<release=4.3.1><beta=4.4.0>" << "4.3.1" << "4.4.0";
    // Reading a single digit per part would give 4.3.1.
    QTest::newRow("two-digit part read whole") << "<release=4.3.10>" << "4.3.10" << "";
    QTest::newRow("later token wins") << "<release=4.3.1><release=4.3.2>" << "4.3.2" << "";
    // The order of the tokens does not matter, and the last one counts even without its closing
    // bracket.
    QTest::newRow("beta first, last one open") << "<beta=4.4.0><release=4.3.1" << "4.3.1" << "4.4.0";
    QTest::newRow("error page") << "<html><body>Not Found</body></html>" << "" << "";
}

void TestUpdateCheck::versionTokens()
{
    QFETCH(QString, reply);
    QFETCH(QString, release);
    QFETCH(QString, beta);
    // A value no row expects: an output left untouched fails here and cannot pass for an empty
    // result.
    QString gotRelease = QStringLiteral("x");
    QString gotBeta = QStringLiteral("x");
    XAUpdateManager::versionsFromReply(reply, &gotRelease, &gotBeta);
    QCOMPARE(gotRelease, release);
    QCOMPARE(gotBeta, beta);
}

void TestUpdateCheck::versionOrder_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("newer");
    QTest::newRow("patch") << "4.3.0.0" << "4.3.1" << true;
    QTest::newRow("same") << "4.3.0.0" << "4.3.0" << false;
    QTest::newRow("older") << "4.3.0.0" << "4.2.9" << false;
    // Compared as text, 4.3.10 would come before 4.3.9.
    QTest::newRow("numbers, not text") << "4.3.9" << "4.3.10" << true;
    // The second part decides, 4 against 3, before 0 and 10 are looked at.
    QTest::newRow("minor beats patch") << "4.3.10" << "4.4.0" << true;
    QTest::newRow("major") << "4.3.0.0" << "10.0.0" << true;
    QTest::newRow("fourth part ignored") << "4.3.0.0" << "4.3.0.9" << false;
    QTest::newRow("too few parts") << "4.3.0.0" << "5.0" << false;
    QTest::newRow("installed too short") << "4.3" << "9.9.9" << false;
    // The x counts as 0, which makes this 4.3.0 and so the installed release.
    QTest::newRow("text counts as 0") << "4.3.0.0" << "4.3.x" << false;
    QTest::newRow("empty") << "4.3.0.0" << "" << false;
}

void TestUpdateCheck::versionOrder()
{
    QFETCH(QString, installed);
    QFETCH(QString, candidate);
    QFETCH(bool, newer);
    QCOMPARE(XAUpdateManager::isNewerVersion(installed, candidate), newer);
}

// The frequencies are 0 for off, 1 daily, 2 weekly and 3 monthly. The current day is passed in, so
// the rows do not depend on the clock.
void TestUpdateCheck::checkIsDue_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QVariant>("last");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("due");
    const QDate today(2030, 3, 14);
    QTest::newRow("off") << 0 << QVariant() << today << false;
    QTest::newRow("never checked") << 1 << QVariant() << today << true;
    QTest::newRow("daily, same day") << 1 << QVariant(today) << today << false;
    QTest::newRow("daily, next day") << 1 << QVariant(today.addDays(-1)) << today << true;
    QTest::newRow("weekly, six days") << 2 << QVariant(today.addDays(-6)) << today << false;
    QTest::newRow("weekly, seven days") << 2 << QVariant(today.addDays(-7)) << today << true;
    // One month after 31 January is 28 February in 2030, the last day of the shorter month, as
    // QDate::addMonths() reckons. The 27th is therefore a day early and the 28th due.
    QTest::newRow("monthly, 31 Jan on 27 Feb") << 3 << QVariant(QDate(2030, 1, 31)) << QDate(2030, 2, 27) << false;
    QTest::newRow("monthly, 31 Jan on 28 Feb") << 3 << QVariant(QDate(2030, 1, 31)) << QDate(2030, 2, 28) << true;
    // A frequency outside 0 to 3 is due even on the day of the last check.
    QTest::newRow("other frequency") << 7 << QVariant(today) << today << true;
    // A stored value that is no date is treated as if no check had been made; otherwise it could
    // hold back checks for good.
    QTest::newRow("unreadable date") << 2 << QVariant(QStringLiteral("yesterday")) << today << true;
}

void TestUpdateCheck::checkIsDue()
{
    QFETCH(int, frequency);
    QFETCH(QVariant, last);
    QFETCH(QDate, today);
    QFETCH(bool, due);
    QCOMPARE(XAUpdateManager::isCheckDue(frequency, last, today), due);
}

void TestUpdateCheck::serverMustBeSafe_data()
{
    QTest::addColumn<QString>("server");
    // Empty where the server is refused, since an empty QUrl gives an empty string.
    QTest::addColumn<QString>("versionUrl");
    QTest::newRow("https") << "https://updates.example.org" << "https://updates.example.org/cloud/check/latestversion.php?PLATFORM=WINDOWS";
    QTest::newRow("http on this machine") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/cloud/check/latestversion.php?PLATFORM=WINDOWS";
    QTest::newRow("plain http elsewhere") << "http://updates.example.org" << "";
    QTest::newRow("other scheme") << "ftp://updates.example.org" << "";
    QTest::newRow("none") << "" << "";
}

void TestUpdateCheck::serverMustBeSafe()
{
    QFETCH(QString, server);
    QFETCH(QString, versionUrl);
    // An address set here would be used in place of the setting, so it is cleared to let
    // updateCheckServer count, and put back at the end for the tests that need the double.
    XAUpdateManager::setServerBaseUrl(QUrl());
    QSettings().setValue(QStringLiteral("updateCheckServer"), server);
    QCOMPARE(XAUpdateManager::versionCheckUrl().toString(), versionUrl);
    QSettings().remove(QStringLiteral("updateCheckServer"));
    XAUpdateManager::setServerBaseUrl(QUrl(m_server->url()));
}

// The manager lives only for this call, so callers look at the settings, m_boxes and m_opened
// afterwards. A failed check in here returns to the caller, which still runs its own checks.
void TestUpdateCheck::runCheck(bool userAsked, const QString &reply)
{
    m_server->setReply(QLatin1String(kVersionPath), 200, reply);
    XAUpdateManager manager;
    QSignalSpy completed(&manager, &XAUpdateManager::updateCheckCompleted);
    manager.checkForUpdate(userAsked);
    // A check that shows nothing may leave only the date as its sign, so either one ends the wait.
    QTRY_VERIFY(completed.count() == 1 || QSettings().contains(QStringLiteral("lastUpdateCheckDate")));
    // The date may be written before the box is answered. The pause lets the rest happen and gives
    // a second signal the time to turn up.
    QTest::qWait(50);
    QVERIFY(completed.count() <= 1);
    // Exactly one request, with the query included.
    QCOMPARE(m_server->requests(), QStringList { QLatin1String(kVersionPath) });
}

void TestUpdateCheck::answersAgainstAServer_data()
{
    QTest::addColumn<bool>("userAsked");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("opened");
    const QStringList three { "Info", "Close", "Download" };
    // opened is only the part after the double's address, which the test puts in front.
    QTest::newRow("newer, Download") << false << "<release=4.3.1><beta=4.3.1>" << 1 << "Newer release available" << three
                                     << "/download.php";
    QTest::newRow("newer, Info") << false << "<release=4.3.10><beta=4.3.0>" << 2 << "Newer release available" << three
                                 << "/plumdeckwin.php?INFO";
    // Same answer as in the row before, but the beta 4.4.0 is ahead of both the release and the
    // installed version, and Info leads to the blog.
    QTest::newRow("newer with newer beta, Info") << false << "<release=4.3.1><beta=4.4.0>" << 2
                                                 << "Newer release available" << three << "/blog";
    QTest::newRow("newer, Close") << true << "<release=4.3.1><beta=4.4.0>" << 0 << "Newer release available" << three << "";
    // The answer is 1 as for a download, but the only button is Close, so no page may open. The
    // newer beta alone is not reported as a newer release.
    QTest::newRow("latest, asked") << true << "<release=4.3.0><beta=4.4.0>" << 1 << "Latest release installed"
                                   << QStringList { "Close" } << "";
    // An empty title stands for no box at all: a check made at start-up keeps quiet when there is
    // no news.
    QTest::newRow("latest, at start-up") << false << "<release=4.3.0><beta=4.4.0>" << 1 << "" << QStringList() << "";
}

void TestUpdateCheck::answersAgainstAServer()
{
    QFETCH(bool, userAsked);
    QFETCH(QString, reply);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QString, opened);
    // Set before the check, because the box is answered while runCheck() is still waiting.
    m_answer = answer;
    runCheck(userAsked, reply);

    QCOMPARE(QSettings().value(QStringLiteral("lastUpdateCheckDate")).toDate(), QDate::currentDate());
    // The time is stored as text and has to be readable in the default format of
    // QDateTime::fromString().
    QVERIFY(QDateTime::fromString(QSettings().value(QStringLiteral("lastUpdateCheck")).toString()).isValid());
    if (title.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
    } else {
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().windowTitle, QStringLiteral("Plumdeck Update Check"));
        QCOMPARE(m_boxes.first().title, title);
        QCOMPARE(m_boxes.first().buttons, buttons);
        // Three buttons mark the box for a newer release, the only one whose text names both
        // versions.
        if (buttons.size() == 3) {
            QString release;
            // The number expected in the text is taken from the same reply. The beta is not wanted
            // here, so null is passed for it.
            XAUpdateManager::versionsFromReply(reply, &release, nullptr);
            QVERIFY(m_boxes.first().text.startsWith(
                QStringLiteral("You are using release 4.3.0.0. The current release available is %1.<br><br>").arg(release)));
        }
    }
    if (opened.isEmpty())
        QVERIFY(m_opened.isEmpty());
    else
        QCOMPARE(m_opened, QList<QUrl> { QUrl(m_server->url() + opened) });
}

// No body (no network), a short one, an error status, a page without a release or no answer at all:
// the next start asks again, and a check the user asked for says that it failed, never that the
// release is the latest.
void TestUpdateCheck::unusableReplyWritesNothing_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("userAsked");
    QTest::addColumn<QString>("shown");
    const QString failed = QStringLiteral("Update check failed");
    // Each case runs twice: asked for, it must show the failure; at start-up it must show nothing.
    for (const bool asked : { true, false }) {
        const QString box = asked ? failed : QString();
        const char *when = asked ? "asked" : "at start-up";
        QTest::addRow("no body, %s", when) << "double" << 200 << "" << asked << box;
        // Has a beta but no release, so there is nothing to compare with the installed version.
        QTest::addRow("short body, %s", when) << "double" << 200 << "<beta=1>" << asked << box;
        QTest::addRow("error page, %s", when) << "double" << 200 << "<html>Server error</html>" << asked << box;
        // The body alone would announce a newer release, so only the status can be the reason to
        // reject it.
        QTest::addRow("error status, %s", when) << "double" << 503 << "<release=4.3.1><beta=4.4.0>" << asked << box;
        QTest::addRow("no release number, %s", when) << "double" << 200 << "<release=soon><beta=4.4.0>" << asked << box;
        // A version answer is a few bytes: megabytes are no answer, and are not held or shown.
        QTest::addRow("oversized reply, %s", when)
            << "double" << 200 << "<release=9.9.9><beta=9.9.9>" + QString(2 * 1024 * 1024, QLatin1Char(' ')) << asked << box;
        // Shaped like a release number, but with a third part of 100000 digits, which no integer
        // type holds.
        QTest::addRow("overlong release number, %s", when)
            << "double" << 200 << "<release=9.9." + QString(100000, QLatin1Char('9')) + "><beta=4.4.0>" << asked << box;
        // Nothing is expected to listen on this port, so the connection fails and no reply
        // arrives.
        QTest::addRow("server not there, %s", when) << "http://127.0.0.1:1" << 200 << "" << asked << box;
        QTest::addRow("server never answers, %s", when) << "silent" << 200 << "" << asked << box;
    }
    // Stands outside the loop because only the asked-for case is tested without a server.
    QTest::newRow("no server set, asked") << "" << 200 << "" << true << failed;
}

void TestUpdateCheck::unusableReplyWritesNothing()
{
    QFETCH(QString, server);
    QFETCH(int, status);
    QFETCH(QString, reply);
    QFETCH(bool, userAsked);
    QFETCH(QString, shown);
    // With no address set the manager falls back on this setting, so a value left there would
    // spoil the row without a server.
    QSettings().remove(QStringLiteral("updateCheckServer"));
    const bool silent = server == QLatin1String("silent");
    XAUpdateManager::setServerBaseUrl(server == QLatin1String("double") ? QUrl(m_server->url())
                                      : silent ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_silent.serverPort()))
                                               : QUrl(server));
    m_server->setReply(QLatin1String(kVersionPath), status, reply);
    {
        // The manager is destroyed at the end of this block, so it can add nothing more while the
        // results are checked.
        XAUpdateManager manager;
        // Keeps the wait well under the five seconds after which QTRY_COMPARE gives up by default.
        if (silent)
            manager.setRequestTimeout(300);
        QSignalSpy completed(&manager, &XAUpdateManager::updateCheckCompleted);
        manager.checkForUpdate(userAsked);
        // Without a server there is nothing to wait for: the signal has to come before
        // checkForUpdate() returns.
        if (server.isEmpty())
            QCOMPARE(completed.count(), 1);
        else
            QTRY_COMPARE(completed.count(), 1);
    }
    // Put back before the first check below, because a failed one returns and later tests need the
    // double.
    XAUpdateManager::setServerBaseUrl(QUrl(m_server->url()));
    // With no date stored, the check is still due at the next start.
    QVERIFY(!QSettings().contains(QStringLiteral("lastUpdateCheckDate")));
    QVERIFY(m_opened.isEmpty());
    if (shown.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
        return;
    }
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().windowTitle, QStringLiteral("Plumdeck Update Check"));
    QCOMPARE(m_boxes.first().title, shown);
    // Nothing can be downloaded after a failure, so neither Download nor Info is offered.
    QCOMPARE(m_boxes.first().buttons, QStringList { "Close" });
    QVERIFY(!m_boxes.first().text.isEmpty());
    // A timeout is named as such, so the user can tell it from other failures.
    if (silent)
        QVERIFY2(m_boxes.first().text.contains(QLatin1String("did not answer in time")), qPrintable(m_boxes.first().text));
}

void TestUpdateCheck::startUpCheckAsksOnlyWhenDue()
{
    m_server->setReply(QLatin1String(kVersionPath), 200, QStringLiteral("<release=4.3.0>"));
    QSettings settings;
    settings.setValue(QStringLiteral("updateCheckFrequency"), 2);
    // Weekly with the last check six days ago: one day short, so no request may go out.
    settings.setValue(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate().addDays(-6));
    {
        XAUpdateManager manager;
        manager.autocheckForUpdates();
        // That nothing happens cannot be waited for, so a fixed time is allowed in which a wrong
        // request would arrive.
        QTest::qWait(100);
    }
    QVERIFY(m_server->requests().isEmpty());
    // Seven days ago, which is just due.
    settings.setValue(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate().addDays(-7));
    XAUpdateManager manager;
    manager.autocheckForUpdates();
    // The date moving to today shows that the reply has been dealt with, so the requests can be
    // counted after it.
    QTRY_COMPARE(QSettings().value(QStringLiteral("lastUpdateCheckDate")).toDate(), QDate::currentDate());
    QCOMPARE(m_server->requests().size(), 1);
    // The reply names 4.3.0, the release already installed, and start-up says nothing about that.
    QVERIFY(m_boxes.isEmpty());

    settings.setValue(QStringLiteral("updateCheckFrequency"), 0);
    // With no date a check would be due at any other frequency, so only the 0 can hold it back.
    // The count stays at the one request made before.
    settings.remove(QStringLiteral("lastUpdateCheckDate"));
    manager.autocheckForUpdates();
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), 1);
}

void TestUpdateCheck::messageBoxShape()
{
    XAMessageBox box;
    box.setText(QStringLiteral("Title"));
    box.setInformativeText(QStringLiteral("One line."));
    box.setConfirmButtonText(QStringLiteral("Close"));
    // Read before the box is ever shown, so size and hidden buttons have to follow from the
    // setters alone.
    QCOMPARE(box.width(), 456);
    // 148 high where the fonts allow; never so low that the layout is squeezed.
    QCOMPARE(box.height(), qMax(148, box.layout()->totalHeightForWidth(456)));
    const int oneLine = box.height();
    // Only the confirm button was given a text; the other two stay hidden until they get theirs.
    QVERIFY(box.infoButton()->isHidden());
    QVERIFY(box.cancelButton()->isHidden());
    // A long text grows the box downwards and is shown whole.
    box.setInformativeText(QString(QStringLiteral("A long line of text that wraps. ")).repeated(30));
    QCOMPARE(box.width(), 456);
    QVERIFY(box.height() > oneLine);
    box.show();
    // The label has its final size only once the box is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The label is found by its text, as the box gives no direct access to it.
    QLabel *text = nullptr;
    for (QLabel *label : box.findChildren<QLabel *>())
        if (label->text() == box.informativeText())
            text = label;
    QVERIFY(text);
    // heightForWidth() is the height the wrapped text needs at the label's width; less would cut
    // off lines.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    box.hide();

    // Escape answers 0 though no cancel button shows; the info button answers 2.
    XAMessageBox::setAnswerer(nullptr);
    XAMessageBox escaped;
    escaped.setConfirmButtonText(QStringLiteral("OK"));
    // exec() blocks in its own event loop, so the key press is queued first and delivered when
    // that loop runs. The real exec() is wanted here, which is why the answerer was removed.
    QTimer::singleShot(0, &escaped, [&escaped] { QTest::keyClick(&escaped, Qt::Key_Escape); });
    QCOMPARE(escaped.exec(), 0);
    XAMessageBox info;
    info.setInfoButtonText(QStringLiteral("Info"));
    QTimer::singleShot(0, &info, [&info] { info.infoButton()->click(); });
    QCOMPARE(info.exec(), 2);
    XAMessageBox confirmed;
    // No button text is set here, and Return still confirms with 1.
    QTimer::singleShot(0, &confirmed, [&confirmed] { QTest::keyClick(&confirmed, Qt::Key_Return); });
    QCOMPARE(confirmed.exec(), 1);
    // Puts back the answerer removed above, so that boxes in other tests are recorded and do not
    // wait for a user.
    installAnswerer();
}

PLUMDECK_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
