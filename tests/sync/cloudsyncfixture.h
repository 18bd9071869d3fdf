#pragma once

// What the cloud sync tests share: the account settings, a look at the queue, and a controller
// that talks to a local double of the cloud service.

#include "cloudservicedouble.h"
#include "testdatabase.h"
#include "xaprivatecloudsynccontroller.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

namespace CloudTest {

const char *const kToken = "tok+4f9c/1e&private=";
// A record uid with the blank, colon, plus and slash that must travel percent-encoded.
const char *const kAccessUID = "2024-01-05 10:00:00.123 +0100/DESKTOP/host";

inline void setAccount(const QString &token, const QString &server, const QString &accessUID, int useSSL = 1)
{
    QSettings settings;
    const QList<QPair<QString, QString>> keys = { { "prefPrivateCloudToken", token },
                                                  { "prefPrivateCloudServer", server },
                                                  { "prefPrivateCloudAccessUID", accessUID } };
    for (const auto &key : keys) {
        if (key.second.isEmpty())
            settings.remove(key.first);
        else
            settings.setValue(key.first, key.second);
    }
    if (useSSL < 0)
        settings.remove(QStringLiteral("prefPrivateCloudUseSSL"));
    else
        settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), QString::number(useSSL));
    // As the program's writers do.
    XAPrivateCloudSyncController::accountSettingsChanged();
}

// "action:table:uid" of the queue, oldest first.
inline QStringList queue()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString() + QLatin1Char(':')
                + query.value(2).toString();
    return rows;
}

inline QByteArray json(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

inline QVariantMap bodyOf(const CloudServiceDouble::Request &request)
{
    return QJsonDocument::fromJson(request.body).object().toVariantMap();
}

inline const QByteArray &accepted()
{
    static const QByteArray reply = "{\"success\": true}";
    return reply;
}

// Asks for the service's changes until the script was asked for, then waits for the pull to end.
// The service's answer while it is down, to every request.
inline CloudServiceDouble::Reply unavailable(const CloudServiceDouble::Request &)
{
    CloudServiceDouble::Reply reply;
    reply.status = 503;
    return reply;
}

inline bool pullOnce(XAPrivateCloudSyncController &controller, const CloudServiceDouble &service, const char *script)
{
    QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
    const bool asked = QTest::qWaitFor([&] {
        controller.checkCloudForUpdates();
        return !service.requestsFor(script).isEmpty();
    });
    return asked && (reload.count() > 0 || reload.wait(5000));
}

// Clears the settings, opens a fresh database and makes the double's certificate trusted; false
// when the process cannot make certificates (the test is skipped then).
inline bool prepare()
{
    QSettings().clear();
    if (TestDatabase::openFreshSQLite(QStringLiteral("cloud")).isEmpty())
        return false;
    if (!CloudServiceDouble::certificatesAvailable())
        return false;
    CloudServiceDouble::trustTestCertificate();
    return true;
}

// A controller with a valid account on a double of the service: online, a fixed clock, and no
// delay between steps unless the test asks for one.
class Fixture
{
public:
    explicit Fixture(CloudServiceDouble::Certificate certificate = CloudServiceDouble::Certificate::Trusted)
        : service(certificate)
    {
        setAccount(QString::fromLatin1(kToken), service.server(), QString::fromLatin1(kAccessUID),
                   certificate == CloudServiceDouble::Certificate::None ? 0 : 1);
        controller.setOnlineCheck([]() { return true; });
        controller.setClock([]() { return clockTime(); });
        controller.setStepDelay(0);
    }

    static QDateTime clockTime() { return QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15), Qt::UTC); }

    CloudServiceDouble service;
    XAPrivateCloudSyncController controller;
};

}
