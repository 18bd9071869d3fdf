#pragma once

#include <QObject>
#include <QString>

// Creates a new SQLite database file with its layout and fixed rows.
class PreferencesDBHandlerLocal : public QObject
{
    Q_OBJECT
public:
    explicit PreferencesDBHandlerLocal(QObject *parent = nullptr);
    // True when the file holds the layout afterwards (created now or already there).
    bool createDatabaseWithPath(const QString &path);
};
