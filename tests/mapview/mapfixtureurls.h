#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QUrl>

// Serves the recording fixtures (resource prefix "/mapfixtures") in place of every component the
// map controller loads from "qrc:/QMLUI/Map/...". Install it on the engine before the controller
// makes its first item; the real QML is then never loaded.
class MapFixtureURLs : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        Q_UNUSED(type)
        static const QString prefix = QStringLiteral("/QMLUI/Map/");
        if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(prefix))
            return url;
        QUrl mapped(url);
        mapped.setPath(QStringLiteral("/mapfixtures/") + url.path().mid(prefix.size()));
        return mapped;
    }
};
