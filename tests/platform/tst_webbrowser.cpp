/*
 * Checks what becomes of an address given to QDesktopServices::openUrl() once
 * XAWebBrowser::install() has run, and what hasWebBrowser() answers in different environments. The
 * first test replaces the browser lookup and the launcher by lambdas, so no real browser starts,
 * and compares the launched addresses with the notices kept in static lists. The second changes
 * PATH and BROWSER for the whole process, asks once and puts both back.
 */
#include "noticerecorder.h"
#include "testenvironment.h"
#include "xawebbrowser.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>

// A web address handed to the desktop reaches its browser, or the user hears why it did not.
class TestWebBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UserPrompt::setFactory([]() { return std::make_unique<ExplainedNotices>(); });
        XAWebBrowser::install();
    }

    void cleanupTestCase() { XAWebBrowser::setBrowser(nullptr, nullptr); }

    void addressReachesTheBrowserOrIsTold_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("address");
        QTest::newRow("a browser") << true << true << "https://example.org/manual?lang=de";
        QTest::newRow("none named") << false << true << "https://example.org/support";
        QTest::newRow("named, not started") << true << false << "http://example.org/";
    }

    void addressReachesTheBrowserOrIsTold()
    {
        QFETCH(bool, browser);
        QFETCH(bool, starts);
        QFETCH(QString, address);
        QList<QUrl> launched;
        XAWebBrowser::setBrowser([browser]() { return browser; },
                                 [&launched, starts](const QUrl &url) {
                                     launched << url;
                                     return starts;
                                 });
        // These lists are static and outlive a row. Left uncleared, a notice from an earlier row
        // would satisfy the wait below.
        NoticeRecorder::s_notices.clear();
        ExplainedNotices::s_explanations.clear();
        QDesktopServices::openUrl(QUrl(address));
        const bool told = !(browser && starts);
        // The start, or the notice after a failed one, is waited for.
        if (told)
            QTRY_VERIFY(!NoticeRecorder::s_notices.isEmpty());
        else
            QTRY_VERIFY(!launched.isEmpty());
        // An address counts as launched as soon as the launcher is asked, even when it then
        // reports failure: "named, not started" expects one launch and one notice, "none named" no
        // launch and one notice.
        QCOMPARE(launched, browser ? QList<QUrl> { QUrl(address) } : QList<QUrl>());
        QCOMPARE(NoticeRecorder::s_notices, told ? QStringList { "No Web Browser" } : QStringList());
        if (told)
            QVERIFY2(ExplainedNotices::s_explanations.value(0).contains(address),
                     qPrintable(ExplainedNotices::s_explanations.value(0)));
    }

    void desktopNamesABrowser_data()
    {
        QTest::addColumn<QString>("browserVariable");
        QTest::addColumn<QString>("onThePath");
        QTest::addColumn<bool>("named");
        QTest::newRow("$BROWSER") << "firefox" << "" << true;
        QTest::newRow("a browser on the path") << "" << "x-www-browser" << true;
        // No xdg-mime and no browser on the path.
        QTest::newRow("nothing to ask") << "" << "" << false;
    }

    void desktopNamesABrowser()
    {
        QFETCH(QString, browserVariable);
        QFETCH(QString, onThePath);
        QFETCH(bool, named);
        const QByteArray path = qgetenv("PATH");
        const QByteArray variable = qgetenv("BROWSER");
        QTemporaryDir empty;
        if (!onThePath.isEmpty()) {
            QFile program(empty.filePath(onThePath));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            QVERIFY(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // PATH now holds this one folder, so programs installed on the machine cannot decide the
        // answer.
        qputenv("PATH", QFile::encodeName(empty.path()));
        qputenv("BROWSER", browserVariable.toUtf8());
        // The answer is kept and the environment restored before the comparison, because a failing
        // QCOMPARE returns at once and would leave the changed PATH to later tests.
        const bool found = XAWebBrowser::hasWebBrowser();
        qputenv("PATH", path);
        qputenv("BROWSER", variable);
        QCOMPARE(found, named);
    }
};

PLUMDECK_TEST_MAIN(TestWebBrowser)
#include "tst_webbrowser.moc"
