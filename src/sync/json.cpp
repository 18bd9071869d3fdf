#include "json.h"

#include "logcategories.h"
#include "xabasehelper.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

QString Json::encode(const QMap<QString, QVariant> &map)
{
    qCDebug(lcSync) << "QString Json::encode(const QMap<QString,QVariant> &map)";
    QVariantMap values;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().userType() != QMetaType::QDateTime) {
            values.insert(it.key(), it.value());
            continue;
        }
        const QDateTime dateTime = it.value().toDateTime();
        qCDebug(lcSync) << "encode QVariant::DateTime " << dateTime;
        // An invalid date-time has no text: it goes out as null, like a missing one.
        values.insert(it.key(), dateTime.isValid()
                          ? QVariant(XABaseHelper::invariantText(dateTime.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000"))
                          : QVariant());
    }
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Indented);
    qCDebug(lcSync).noquote() << "JSON:" << QString::fromUtf8(json);
    return QString::fromUtf8(json);
}

QMap<QString, QVariant> Json::rawdecode(const QByteArray &json)
{
    qCDebug(lcSync) << "QMap<QString, QVariant> Json::rawdecode(const QString &jsonStr)";
    return QJsonDocument::fromJson(json).toVariant().toMap();
}
