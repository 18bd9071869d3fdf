#include "xawebaddresses.h"

#include <QQmlEngine>
#include <QUrl>
#include <QUrlQuery>

XAWebAddresses::XAWebAddresses(QObject *parent)
    : QObject(parent)
{
}

void XAWebAddresses::registerQmlType()
{
    qmlRegisterSingletonType<XAWebAddresses>("com.brindlewax.XAWebAddresses", 1, 0, "XAWebAddresses",
                                             [](QQmlEngine *, QJSEngine *) -> QObject * { return new XAWebAddresses; });
}

QString XAWebAddresses::mapSearch(const QString &street, const QString &city, const QString &country) const
{
    QUrl url(QStringLiteral("https://www.google.com/maps/"), QUrl::StrictMode);
    QUrlQuery query;
    // Encoded first, so that "&", "#" or "+" in a value stay part of it; QUrlQuery alone would
    // leave a "+" that the page reads as a blank.
    const QString value = street + QLatin1Char(',') + city + QLatin1Char(',') + country;
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString XAWebAddresses::cloudManagePage() const
{
    return QStringLiteral("https://cloud.brindlewax.com/manage");
}
