#include "testenvironment.h"

#include "aiactionmapwidget.h"
#include "fakedialogroot.h"
#include "xaqmlhelper.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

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
    void failedSendingIsTold_data();
    void failedSendingIsTold();
    void sentRatingIsNotTold_data();
    void sentRatingIsNotTold();
    void unsentRatingAsksAgain_data();
    void unsentRatingAsksAgain();
    void dialogTexts();
};

namespace {
// Answers the rating dialog as a user who rated and wrote a review; records every message shown.
class RatingUser : public UserPrompt
{
public:
    // The texts and the preset rating of one rating dialog, kept for dialogTexts(). The -1 marks a
    // rating that was not filled in.
    struct Asked
    {
        QString localText, storeText, replyLabel, reviewLabel;
        int initialRating = -1;
    };
    // Static because the factory creates the prompt objects and hands them over, so a test has
    // none to ask afterwards. The lists outlive a row, and a test has to clear them before it
    // counts.
    static inline QStringList s_messages;
    static inline QList<Asked> s_asked;
    int execDialogForApplication(const QString &title, const QString &, const QString &, const QString &,
                                 const QString &, const QString &, const QString &) override
    {
        // Only the title is kept, which is enough to recognise "Rating Not Sent".
        s_messages << title;
        return CancelButton;
    }
    int execInputForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                const QString &, const QString &, const QString &) override { return CancelButton; }
    int execRatingInputForApplication(const QString &, const QString &, const QString &localText,
                                      const QString &storeText, const QString &replyLabel, const QString &,
                                      const QString &, const QString &, const QString &, const QString &reviewLabel,
                                      int initialRating) override
    {
        s_asked.append({ localText, storeText, replyLabel, reviewLabel, initialRating });
        // Confirming makes the map go on and send the values that the getters below return.
        return ConfirmButton;
    }
    // Quick messages go into the same list as dialog titles, so a test that expects one message
    // also notices an unexpected note.
    void quickInfoDialog(const QString &text, const QString &, const QString &) override { s_messages << text; }
    QString inputGetLastValue() override { return QString(); }
    QString ratingInputGetLastRatingValue() override { return QStringLiteral("4"); }
    QString ratingInputGetLastReviewValue() override { return QStringLiteral("Fast, but sync is slow"); }
    QString ratingInputGetLastReplyValue() override { return QStringLiteral("me@example.org"); }
    bool ratingInputGetLastRateOnAppStoreValue() override { return false; }
};
}

void TestMapRating::init()
{
    QSettings().clear();
}

void TestMapRating::asking_data()
{
    // An invalid QVariant means that the key is not written at all, as on a fresh installation.
    QTest::addColumn<QVariant>("disabled");
    // "current" is a placeholder that asking() replaces with the running version's text, since
    // that text contains the application name and is known only at run time.
    QTest::addColumn<QString>("ratedVersion");
    QTest::addColumn<int>("starts");
    QTest::addColumn<bool>("ask");
    // The counter decides while nothing has been rated: two starts are too few and the third is
    // enough.
    QTest::newRow("second start") << QVariant() << "" << 2 << false;
    QTest::newRow("third start") << QVariant() << "" << 3 << true;
    QTest::newRow("rated this version") << QVariant(true) << "current" << 5 << false;
    // The disabled flag holds only for the version it was set with. Here the stored version
    // differs from the running one, so five starts lead to the question again.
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
    // Four starts are past the limit of three, so the first check is true and the later refusal
    // must come from declining.
    settings.setValue("currentVersionOpenCounter", 4);
    // The value does not matter; the key is there so that clearRatingData() has something to
    // remove.
    settings.setValue("lastOpenedVersion", "x");
    AIActionMapWidget map;
    QVERIFY(map.featureCheckForRateMe());
    // Declining stores the running version as the last rated one, just as a rating would be
    // remembered. QSettings objects of one process share their values, so the local object sees
    // the change at once.
    map.disableRateMeForCurrentVersion();
    QVERIFY(!map.featureCheckForRateMe());
    QCOMPARE(settings.value("lastRatedVersion").toString(), map.getShortVersionString());
    map.clearRatingData();
    for (const char *key : { "rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter", "lastOpenedVersion" })
        QVERIFY2(!settings.contains(QLatin1String(key)), key);
    // The counter is gone as well, so the map is back below three starts and does not ask,
    // although nothing is disabled any more.
    QVERIFY(!map.featureCheckForRateMe());
}

void TestMapRating::cancelledDialogStoresNothing()
{
    // Without a window to ask in, the dialog answers "Cancel".
    QSettings settings;
    settings.setValue("currentVersionOpenCounter", 4);
    AIActionMapWidget map;
    map.rateCurrentVersion(5);
    // Nothing is expected to happen, so there is no condition to wait for. The short wait runs the
    // event loop so that a delayed dialog or write would have its turn.
    QTest::qWait(30);
    QVERIFY(!settings.contains("rateMeDisabled"));
    QVERIFY(!settings.contains("lastRatedVersion"));
}

void TestMapRating::requestBody()
{
    QSettings().setValue("UUID", "install-1");
    // The review contains the characters that separate fields and values in a form body, and the
    // address contains a plus sign, which form decoding reads as a space when it is not escaped.
    const QByteArray body = AIActionMapWidget::ratingRequestBody("4", "Great & fast + <b>no</b> bugs=none", "a+b@example.org");
    QStringList keys;
    for (const QByteArray &field : body.split('&'))
        keys << QString::fromLatin1(field.left(field.indexOf('=')));
    // Splitting at "&" gives these ten names only if the values are escaped; a raw "&" in the
    // review would add an eleventh. REVIEW has to stay last for the endsWith() check below.
    QCOMPARE(keys, (QStringList { "ACTION", "PRODUCT", "VERSION", "ARCH", "PLATFORM", "PLATFORMVERSION", "UUID",
                                  "RATING", "REPLYTO", "REVIEW" }));
    // The closing "&" pins the whole value: RATING=45 would not match.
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
    // The SSL setting does not weaken the request: with 0 and with 1 the address begins with
    // https. A given http scheme is replaced too, while a port such as 8443 is kept.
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
    // The short text has two parts of the version and the full text four. The short one is also
    // what is stored as lastRatedVersion, so a change in its form makes an earlier rating look
    // like one of another version.
    QCOMPARE(map.getShortVersionString(), name + QStringLiteral(" 4.3"));
    QCOMPARE(map.getFullVersionString(), name + QStringLiteral(" 4.3.0.0"));
    QCOMPARE(map.getFullAppName(), QStringLiteral("Plumdeck 4"));
    QCOMPARE(map.getAppSignatureColorCode(), QStringLiteral("#2146a7"));
}

namespace {
// Hands the rating's answer to the map as the service sent it (a null answer: nothing listens on the
// discard port of this machine) and collects the dialogs the map showed.
void ratingAnswered(const QByteArray &answer, QList<FakeDialogRoot::Shown> &shown)
{
    AIActionMapWidget map;
    FakeDialogRoot dialogs;
    dialogs.answers = { 1 };
    // The root object is global and points to a local variable, so it is set back to null before
    // this function ends.
    XAQMLHelper::setRootObject(&dialogs);
    QTcpServer service;
    // Without a port given, the system picks a free one, and serverPort() below puts it into the
    // address.
    QVERIFY(service.listen(QHostAddress::LocalHost));
    QObject::connect(&service, &QTcpServer::newConnection, &service, [&service, answer]() {
        QTcpSocket *client = service.nextPendingConnection();
        // Answered once the request is in, as a web server does.
        QObject::connect(client, &QTcpSocket::readyRead, client, [client, answer]() {
            // The header and the body may arrive in separate pieces. A piece without the body's
            // text is passed over, and the answer goes out once the text is there.
            if (!client->readAll().contains("RATING=5"))
                return;
            // The status is 200 for each answer, even for the proxy error page, so the map can
            // judge by the body alone. The length is taken from the answer and is 0 for an empty
            // one.
            client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
            client->disconnectFromHost();
        });
    });
    // A null array and an empty one are different cases: QByteArray() means no server, while
    // QByteArray("") is served as an answer without content.
    const QUrl url(answer.isNull() ? QStringLiteral("http://127.0.0.1:9/")
                                   : QStringLiteral("http://127.0.0.1:%1/").arg(service.serverPort()));
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.post(QNetworkRequest(url), QByteArray("RATING=5")));
    QTRY_VERIFY(reply->isFinished());
    // Makes sure that the intended case took place: a network error exactly when nothing was
    // listening.
    QCOMPARE(reply->error() != QNetworkReply::NoError, answer.isNull());
    // release() gives the reply away, so the unique_ptr does not delete it after the slot has
    // taken it. The slot is called directly in this thread, so its dialogs are collected when the
    // call returns.
    QVERIFY(QMetaObject::invokeMethod(&map, "_replyRatingRequestFinished", Q_ARG(QNetworkReply *, reply.release())));
    XAQMLHelper::setRootObject(nullptr);
    shown = dialogs.shown;
}
}

// A rating that does not reach the server is not passed over in silence.
void TestMapRating::failedSendingIsTold_data()
{
    QTest::addColumn<QByteArray>("answer");
    // The expected detail text; an empty one is not compared. An error of 60000 characters is
    // expected as its first 2000 followed by an ellipsis.
    QTest::addColumn<QString>("detail");
    QTest::newRow("refused") << QByteArray() << "";
    QTest::newRow("error") << QByteArray("{\"success\":false,\"error\":\"Rating closed\"}") << "Rating closed";
    // A long error is shown as a line of it.
    QTest::newRow("long error") << "{\"success\":false,\"error\":\"" + QByteArray(60000, 'e') + "\"}"
                                << QString(2000, 'e') + QChar(0x2026);
    // The message alone has 1,048,576 characters. The answer is well formed and reports success,
    // yet its size makes it a failure.
    QTest::newRow("answer too large") << "{\"success\":true,\"message\":\"" + QByteArray(1 << 20, 'm') + "\"}"
                                      << "The rating service sent an answer too large to read.";
    // Only the script's own answer says the rating arrived.
    const QString unreadable = QStringLiteral("The rating service sent an answer that could not be read.");
    QTest::newRow("proxy error page") << QByteArray("<html><body><h1>502 Bad Gateway</h1></body></html>") << unreadable;
    QTest::newRow("empty answer") << QByteArray("") << unreadable;
    QTest::newRow("short answer") << QByteArray("OK") << unreadable;
    QTest::newRow("cut answer") << QByteArray("{\"success\":true,\"mess") << unreadable;
    // The right field inside an array does not count, nor does an object without the field in the
    // next row, however friendly its message.
    QTest::newRow("not an object") << QByteArray("[{\"success\":true}]") << unreadable;
    QTest::newRow("no success") << QByteArray("{\"token\":\"a1\",\"message\":\"Thanks\"}") << unreadable;
    // A refusal that was understood but has an empty error gets a standard text instead of an
    // empty detail.
    QTest::newRow("refused without a reason") << QByteArray("{\"success\":false,\"error\":\"\"}")
                                              << "The rating service did not take the rating.";
}

void TestMapRating::failedSendingIsTold()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, detail);
    QList<FakeDialogRoot::Shown> shown;
    ratingAnswered(answer, shown);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Rating Not Sent"));
    if (!detail.isEmpty())
        QCOMPARE(shown.first().detailedText, detail);
}

// The service's success, however its script writes it, is taken without a word.
void TestMapRating::sentRatingIsNotTold_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("success") << QByteArray("{\"token\":\"a1\",\"success\":true,\"error\":\"\",\"message\":\"Thanks\"}");
    // A script may write the flag as 1 instead of true, and both are taken as success. Line breaks
    // and spaces around the object do no harm either.
    QTest::newRow("success as a number") << QByteArray("{\"success\":1}");
    QTest::newRow("success among spaces") << QByteArray("\r\n  {\"success\": true}\n");
}

void TestMapRating::sentRatingIsNotTold()
{
    QFETCH(QByteArray, answer);
    // Starts with one dummy entry. The helper overwrites the list at its very end, so a size of 0
    // also proves that it got that far.
    QList<FakeDialogRoot::Shown> shown { FakeDialogRoot::Shown() };
    ratingAnswered(answer, shown);
    // A failed QVERIFY inside the helper leaves only the helper, so the failure has to be looked
    // up here to stop this test too.
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(shown.size(), 0);
}

// A rating the server never got (refused, or taken and never answered) leaves the asking as it was,
// so the panel comes back for another try; the rating is told as not sent.
void TestMapRating::unsentRatingAsksAgain_data()
{
    QTest::addColumn<QVariant>("disabledBefore");
    QTest::addColumn<QString>("ratedBefore");
    QTest::addColumn<bool>("panelAfter");
    QTest::addColumn<bool>("silent");
    QTest::newRow("never rated") << QVariant() << "" << true << false;
    QTest::newRow("rated an older version") << QVariant(true) << "Plumdeck 4.2" << true << false;
    // Declining is not undone by a failed sending: the panel stayed away before and stays away
    // afterwards.
    QTest::newRow("declined this version") << QVariant(true) << "current" << false << false;
    QTest::newRow("never rated, service never answers") << QVariant() << "" << true << true;
}

void TestMapRating::unsentRatingAsksAgain()
{
    QFETCH(QVariant, disabledBefore);
    QFETCH(QString, ratedBefore);
    QFETCH(bool, panelAfter);
    QFETCH(bool, silent);
    AIActionMapWidget map;
    const QString rated = ratedBefore == "current" ? map.getShortVersionString() : ratedBefore;
    QSettings settings;
    settings.setValue("currentVersionOpenCounter", 4);
    // Keys without a former value stay unset, so the checks at the end can tell an absent key from
    // one that was written and emptied.
    if (disabledBefore.isValid())
        settings.setValue("rateMeDisabled", disabledBefore);
    if (!rated.isEmpty())
        settings.setValue("lastRatedVersion", rated);
    // Nothing listens on the discard port of this machine; the silent one takes the connection and
    // never answers.
    QTcpServer quiet;
    QVERIFY(quiet.listen(QHostAddress::LocalHost));
    // The request goes over https. The quiet server accepts the connection but does not take part
    // in the TLS handshake, so only the timeout ends that case, whereas the other port refuses at
    // once.
    settings.setValue("prefPrivateCloudServer", silent ? QStringLiteral("127.0.0.1:%1").arg(quiet.serverPort())
                                                       : QStringLiteral("127.0.0.1:9"));
    // Shortened so that the silent case ends well within the ten seconds allowed below.
    map.setRatingTimeout(300);
    RatingUser::s_messages.clear();
    // Has to be in place before the rating starts, since the map gets its dialogs from this
    // factory.
    UserPrompt::setFactory([] { return std::make_unique<RatingUser>(); });
    map.rateCurrentVersion(4);
    QTRY_COMPARE_WITH_TIMEOUT(RatingUser::s_messages.size(), 1, 10000);
    // The factory is global; left in place, it would answer the dialogs of later tests.
    UserPrompt::setFactory(nullptr);
    QCOMPARE(RatingUser::s_messages.first(), QStringLiteral("Rating Not Sent"));
    QCOMPARE(map.featureCheckForRateMe(), panelAfter);
    // For a row without a former value both sides are an invalid QVariant, which shows that the
    // key is still absent and not set to false.
    QCOMPARE(settings.value("rateMeDisabled"), disabledBefore);
    QCOMPARE(settings.value("lastRatedVersion").toString(), rated);
}

// The dialog's review box is headed "Review (Optional)"; the store explanation shows only where
// the rating goes to the store.
void TestMapRating::dialogTexts()
{
    AIActionMapWidget map;
    RatingUser::s_asked.clear();
    RatingUser::s_messages.clear();
    // Nothing listens there, so the sending fails soon and its message marks the end of the whole
    // course.
    QSettings().setValue("prefPrivateCloudServer", "127.0.0.1:9");
    UserPrompt::setFactory([] { return std::make_unique<RatingUser>(); });
    map.rateCurrentVersion(3);
    QTRY_COMPARE(RatingUser::s_asked.size(), 1);
    // Waits for the failure message as well, so that the request is over before the factory is
    // removed and the map is destroyed.
    QTRY_COMPARE_WITH_TIMEOUT(RatingUser::s_messages.size(), 1, 10000);
    UserPrompt::setFactory(nullptr);
    const RatingUser::Asked asked = RatingUser::s_asked.first();
    // The heading of the review box arrives in localText, while reviewLabel carries a text that
    // names the store.
    QCOMPARE(asked.localText, QStringLiteral("Review (Optional)"));
    QVERIFY(asked.storeText.isEmpty());
    QCOMPARE(asked.replyLabel, QStringLiteral("Email for Reply (Optional)"));
    QVERIFY(asked.reviewLabel.contains(QLatin1String("AppStore")));
    // The 3 handed to rateCurrentVersion() is preset in the dialog; the 4 that the user answers
    // comes later and does not change it.
    QCOMPARE(asked.initialRating, 3);
}

PLUMDECK_TEST_MAIN(TestMapRating)
#include "tst_maprating.moc"
