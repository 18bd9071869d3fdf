#pragma once

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QStringList>
#include <QUrl>

// Serves the recording fixtures (resource prefix "/mapfixtures") in place of the components the
// map controller loads from "qrc:/QMLUI/Map/...", except the files named in real. Install it on the
// engine before the controller makes its first item; the real QML of a fixture is then never
// loaded, and a real component loads the rest of the real QML it needs.
class MapFixtureURLs : public QQmlAbstractUrlInterceptor
{
public:
    QStringList real;

    QUrl intercept(const QUrl &url, DataType type) override
    {
        Q_UNUSED(type)
        static const QString prefix = QStringLiteral("/QMLUI/Map/");
        if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(prefix))
            return url;
        const QString name = url.path().mid(prefix.size());
        const QString fixture = QStringLiteral("/mapfixtures/") + name;
        if (real.contains(name) || !QFile::exists(QLatin1Char(':') + fixture))
            return url;
        QUrl mapped(url);
        mapped.setPath(fixture);
        return mapped;
    }
};
