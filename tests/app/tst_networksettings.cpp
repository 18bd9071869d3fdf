/*
 * Stores proxy keys in QSettings, lets XANetworkSettings::applyFromSettings() turn them into Qt's
 * application-wide proxy, and reads the outcome back through QNetworkProxy and
 * QNetworkProxyFactory. Settings, proxy, message handler and category filter are process-wide, so
 * init() resets the first two before each test function and data row, and the logging test
 * restores the other two itself. A table covers single modes, a second test switches modes on one
 * settings object, and the last captures the log while a password is applied.
 */
#include "testenvironment.h"
#include "xanetworksettings.h"

#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QtTest>

namespace {
// Global because a Qt message handler is a plain function pointer and has no way to carry a target
// of its own.
QStringList g_messages;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}
// Every level of the program's categories on, whatever the test environment's rules say.
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
void enableAll(QLoggingCategory *category)
{
    // The null check matters: installFilter() already runs this function over the registered
    // categories before its return value has been stored in g_previousFilter. Where an earlier
    // filter is known it goes first, so its rules hold for the other categories and only the
    // program's own are overridden.
    if (g_previousFilter)
        g_previousFilter(category);
    if (QByteArray(category->categoryName()).startsWith("plumdeck."))
        category->setEnabled(QtDebugMsg, true);
}
}

class TestNetworkSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Rows rely on absent keys: "system (default)" stores nothing at all, and the row with the
        // bad port leaves out type and authentication. A key left by an earlier row would change
        // their result.
        QSettings settings;
        settings.clear();
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    }

    void proxySettingsReachApplicationProxy_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<int>("expectedType");
        QTest::addColumn<QString>("expectedHost");
        QTest::addColumn<int>("expectedPort");
        QTest::addColumn<QString>("expectedUser");
        QTest::addColumn<QString>("expectedPassword");
        QTest::addColumn<bool>("systemConfiguration");

        // An int, not the enum, because a streamed value must have exactly the type its column was
        // declared with.
        const int none = QNetworkProxy::NoProxy;
        QTest::newRow("off") << QVariantMap { { "networkUseSystemProxy", 0 } } << none << "" << 0 << "" << "" << false;
        QTest::newRow("system (default)") << QVariantMap() << none << "" << 0 << "" << "" << true;
        // User and password are stored, but authentication is 0, so both must come out empty. The
        // port is stored as text and arrives as the number 8080.
        QTest::newRow("manual socks 5, no credentials")
            << QVariantMap { { "networkUseSystemProxy", 2 },
                             { "networkManualProxyConnectionType", 1 },
                             { "networkManualProxyConnectionAddress", "proxy.example.org" },
                             { "networkManualProxyConnectionPort", "8080" },
                             { "networkManualProxyConnectionNeedsAuthentication", 0 },
                             { "networkManualProxyConnectionUser", "alice" },
                             { "networkManualProxyConnectionPassword", "unused" } }
            << int(QNetworkProxy::Socks5Proxy) << "proxy.example.org" << 8080 << "" << "" << false;
        QTest::newRow("manual http with credentials")
            << QVariantMap { { "networkUseSystemProxy", 2 },
                             { "networkManualProxyConnectionType", 0 },
                             { "networkManualProxyConnectionAddress", "10.0.0.1" },
                             { "networkManualProxyConnectionPort", "3128" },
                             { "networkManualProxyConnectionNeedsAuthentication", 1 },
                             { "networkManualProxyConnectionUser", "alice" },
                             { "networkManualProxyConnectionPassword", "pw" } }
            << int(QNetworkProxy::HttpProxy) << "10.0.0.1" << 3128 << "alice" << "pw" << false;
        // Without a type key the proxy is HTTP, and without the authentication key it has no
        // credentials. "80x" is not read as 80: the port becomes 0 while the host is still
        // installed.
        QTest::newRow("manual, port not a number")
            << QVariantMap { { "networkUseSystemProxy", 2 },
                             { "networkManualProxyConnectionAddress", "proxy" },
                             { "networkManualProxyConnectionPort", "80x" } }
            << int(QNetworkProxy::HttpProxy) << "proxy" << 0 << "" << "" << false;
    }

    void proxySettingsReachApplicationProxy()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(int, expectedType);
        QFETCH(QString, expectedHost);
        QFETCH(int, expectedPort);
        QFETCH(QString, expectedUser);
        QFETCH(QString, expectedPassword);
        QFETCH(bool, systemConfiguration);
        // Starts from the opposite of the expected value, so the last comparison passes only if
        // applyFromSettings() itself sets the flag.
        QNetworkProxyFactory::setUseSystemConfiguration(!systemConfiguration);
        {
            // The block ends the object's life before the settings are applied, and its destructor
            // writes the keys out.
            QSettings settings;
            for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
                settings.setValue(it.key(), it.value());
        }

        XANetworkSettings::applyFromSettings();

        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(int(proxy.type()), expectedType);
        QCOMPARE(proxy.hostName(), expectedHost);
        QCOMPARE(int(proxy.port()), expectedPort);
        QCOMPARE(proxy.user(), expectedUser);
        QCOMPARE(proxy.password(), expectedPassword);
        QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), systemConfiguration);
    }

    // Switching from a manual proxy back to "off" or "system" removes it again.
    void modeChangesReplaceEarlierProxy()
    {
        QSettings settings;
        settings.setValue("networkUseSystemProxy", 2);
        settings.setValue("networkManualProxyConnectionAddress", "proxy");
        settings.setValue("networkManualProxyConnectionPort", "8080");
        XANetworkSettings::applyFromSettings(settings);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QString("proxy"));

        // Address and port stay stored; the mode alone must take the manual proxy away.
        settings.setValue("networkUseSystemProxy", 1);
        XANetworkSettings::applyFromSettings(settings);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        // An unknown mode leaves what is installed.
        settings.setValue("networkUseSystemProxy", 2);
        // Mode 1 has just removed the proxy, so it is installed again first; otherwise mode 7
        // would have nothing to leave in place.
        XANetworkSettings::applyFromSettings(settings);
        settings.setValue("networkUseSystemProxy", 7);
        XANetworkSettings::applyFromSettings(settings);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QString("proxy"));
    }

    void passwordNeverLogged()
    {
        const QString secret = QStringLiteral("s3cr3t-Proxy-Pw");
        QSettings settings;
        settings.setValue("networkUseSystemProxy", 2);
        settings.setValue("networkManualProxyConnectionAddress", "proxy.example.org");
        settings.setValue("networkManualProxyConnectionPort", "8080");
        settings.setValue("networkManualProxyConnectionNeedsAuthentication", 1);
        settings.setValue("networkManualProxyConnectionUser", "alice");
        settings.setValue("networkManualProxyConnectionPassword", secret);

        // Filter and handler surround just the one call and are put back before the first check,
        // because a failing QVERIFY returns at once and would leave them installed for whatever
        // runs next.
        g_previousFilter = QLoggingCategory::installFilter(enableAll);
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        XANetworkSettings::applyFromSettings(settings);
        qInstallMessageHandler(previous);
        QLoggingCategory::installFilter(g_previousFilter);

        // The proxy line itself was logged, so a password in it would have been seen.
        QVERIFY(g_messages.join('\n').contains(QStringLiteral("proxy.example.org")));
        for (const QString &message : qAsConst(g_messages))
            QVERIFY2(!message.contains(secret), qPrintable(message));
        // Shows that the password did reach the proxy, so its absence from the log does not come
        // from its never having been used.
        QCOMPARE(QNetworkProxy::applicationProxy().password(), secret);
    }
};

PLUMDECK_TEST_MAIN(TestNetworkSettings)
#include "tst_networksettings.moc"
