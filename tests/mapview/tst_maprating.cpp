#include "testenvironment.h"

#include "aiactionmapwidget.h"
#include "fakedialogroot.h"
#include "xaqmlhelper.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

#include <memory>

// Whether to ask for a rating, what a rating sends and the version texts.
class TestMapRating : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void asking_data();
    void asking();
    void declineAndClear();
    void cancelledDialogStoresNothing();
    void requestBody();
    void requestGoesOverHttps_data();
    void requestGoesOverHttps();
    void versionTexts();
    void failedSendingIsTold();
};

void TestMapRating::init()
{
    QSettings().clear();
}

void TestMapRating::asking_data()
{
    QTest::addColumn<QVariant>("disabled");
    QTest::addColumn<QString>("ratedVersion");
    QTest::addColumn<int>("starts");
    QTest::addColumn<bool>("ask");
    QTest::newRow("second start") << QVariant() << "" << 2 << false;
    QTest::newRow("third start") << QVariant() << "" << 3 << true;
    QTest::newRow("rated this version") << QVariant(true) << "current" << 5 << false;
    QTest::newRow("rated an older version") << QVariant(true) << "Plumdeck 4.2" << 5 << true;
}

void TestMapRating::asking()
{
    QFETCH(QVariant, disabled);
    QFETCH(QString, ratedVersion);
    QFETCH(int, starts);
    QFETCH(bool, ask);
    AIActionMapWidget map;
    QSettings settings;
    if (disabled.isValid())
        settings.setValue("rateMeDisabled", disabled);
    settings.setValue("lastRatedVersion", ratedVersion == "current" ? map.getShortVersionString() : ratedVersion);
    settings.setValue("currentVersionOpenCounter", starts);
    QCOMPARE(map.featureCheckForRateMe(), ask);
}

void TestMapRating::declineAndClear()
{
    QSettings settings;
    settings.setValue("currentVersionOpenCounter", 4);
    settings.setValue("lastOpenedVersion", "x");
    AIActionMapWidget map;
    QVERIFY(map.featureCheckForRateMe());
    map.disableRateMeForCurrentVersion();
    QVERIFY(!map.featureCheckForRateMe());
    QCOMPARE(settings.value("lastRatedVersion").toString(), map.getShortVersionString());
    map.clearRatingData();
    for (const char *key : { "rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter", "lastOpenedVersion" })
        QVERIFY2(!settings.contains(QLatin1String(key)), key);
    QVERIFY(!map.featureCheckForRateMe());
}

void TestMapRating::cancelledDialogStoresNothing()
{
    // Without a window to ask in, the dialog answers "Cancel".
    QSettings settings;
    settings.setValue("currentVersionOpenCounter", 4);
    AIActionMapWidget map;
    map.rateCurrentVersion(5);
    QTest::qWait(30);
    QVERIFY(!settings.contains("rateMeDisabled"));
    QVERIFY(!settings.contains("lastRatedVersion"));
}

void TestMapRating::requestBody()
{
    QSettings().setValue("UUID", "install-1");
    const QByteArray body = AIActionMapWidget::ratingRequestBody("4", "Great & fast + <b>no</b> bugs=none", "a+b@example.org");
    QStringList keys;
    for (const QByteArray &field : body.split('&'))
        keys << QString::fromLatin1(field.left(field.indexOf('=')));
    QCOMPARE(keys, (QStringList { "ACTION", "PRODUCT", "VERSION", "ARCH", "PLATFORM", "PLATFORMVERSION", "UUID",
                                  "RATING", "REPLYTO", "REVIEW" }));
    QVERIFY(body.contains("RATING=4&"));
    QVERIFY(body.contains("UUID=install-1&"));
    QVERIFY(body.contains("REPLYTO=a%2Bb%40example.org&"));
    // Every delimiter of the review stays inside its value.
    QVERIFY(body.endsWith("REVIEW=Great%20%26%20fast%20%2B%20%3Cb%3Eno%3C%2Fb%3E%20bugs%3Dnone"));
}

void TestMapRating::requestGoesOverHttps_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("useSSL");
    QTest::addColumn<QString>("url");
    QTest::newRow("no server") << "" << 0 << "https://www.brindlewax.com/nimbo5/review/process.php";
    QTest::newRow("server without SSL") << "cloud.example.org" << 0 << "https://cloud.example.org/nimbo5/review/process.php";
    QTest::newRow("server with SSL") << "cloud.example.org" << 1 << "https://cloud.example.org/nimbo5/review/process.php";
    QTest::newRow("plain address") << "http://cloud.example.org" << 0 << "https://cloud.example.org/nimbo5/review/process.php";
    QTest::newRow("own port") << "cloud.example.org:8443" << 0 << "https://cloud.example.org:8443/nimbo5/review/process.php";
}

void TestMapRating::requestGoesOverHttps()
{
    QFETCH(QString, server);
    QFETCH(int, useSSL);
    QFETCH(QString, url);
    QSettings settings;
    settings.setValue("prefPrivateCloudServer", server);
    settings.setValue("prefPrivateCloudUseSSL", useSSL);
    QCOMPARE(AIActionMapWidget::ratingRequestUrl().toString(), url);
}

void TestMapRating::versionTexts()
{
    // The application name is the one set at start-up; the version is 4.3.0.0.
    const QString name = QCoreApplication::applicationName();
    AIActionMapWidget map;
    QCOMPARE(map.getShortVersionString(), name + QStringLiteral(" 4.3"));
    QCOMPARE(map.getFullVersionString(), name + QStringLiteral(" 4.3.0.0"));
    QCOMPARE(map.getFullAppName(), QStringLiteral("Plumdeck 4"));
    QCOMPARE(map.getAppSignatureColorCode(), QStringLiteral("#2146a7"));
}

// A rating that does not reach the server is not passed over in silence.
void TestMapRating::failedSendingIsTold()
{
    AIActionMapWidget map;
    FakeDialogRoot dialogs;
    dialogs.answers = { 1 };
    XAQMLHelper::setRootObject(&dialogs);
    QNetworkAccessManager network;
    // Nothing listens on the discard port of this machine.
    std::unique_ptr<QNetworkReply> reply(network.post(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:9/"))), QByteArray("RATING=5")));
    QTRY_VERIFY(reply->isFinished());
    QVERIFY(reply->error() != QNetworkReply::NoError);
    QVERIFY(QMetaObject::invokeMethod(&map, "_replyRatingRequestFinished", Q_ARG(QNetworkReply *, reply.release())));
    XAQMLHelper::setRootObject(nullptr);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().title, QStringLiteral("Rating Not Sent"));
}

PLUMDECK_TEST_MAIN(TestMapRating)
#include "tst_maprating.moc"
