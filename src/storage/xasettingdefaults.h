#pragma once

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// What an integer preference holds while nothing is stored. The settings rows highlight it and the
// code that acts on the preference reads it, so the two never disagree. Some values differ by
// platform (the names QML compares); native code reads them for the platform this build is.
class XASettingDefaults : public QObject
{
    Q_OBJECT
public:
    explicit XASettingDefaults(QObject *parent = nullptr);

    static int intValue(const QString &key, const QString &platformOS);
    static int intValue(const QString &key);
    // The stored value, or the default while the key is absent.
    static int readInt(const QString &key);
    // The stored index into a list of count entries; one outside it (or none) reads as the default.
    static int readIndex(const QString &key, int count);

    // For QML (the singleton XASettingDefaults), which passes the platform it branches on.
    Q_INVOKABLE int intFor(const QString &key, const QString &platformOS) const;

    static void registerQmlType();
};
