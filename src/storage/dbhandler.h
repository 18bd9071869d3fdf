#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// Opens "MASTER", creates and upgrades the table layout, inserts the fixed rows and resets data.
class DBHandler : public QObject
{
    Q_OBJECT
public:
    explicit DBHandler(QObject *parent = nullptr);

    static constexpr int currentSchemaVersion = 7;

    bool createAndOpenMasterDBConnection();

    bool createSQLiteTablesOnConnection(QSqlDatabase db);
    bool preloadTablesOnConnection(QSqlDatabase db);

    bool fixupDB(QSqlDatabase db);
    bool checkTableExists(QSqlDatabase db, const QString &table);
    bool columnExists(QSqlDatabase db, const QString &table, const QString &column);
    QString getConfigValue(QSqlDatabase db, const QString &key);
    QString setConfigValue(QSqlDatabase db, const QString &value, const QString &key);
    bool convertDatesToUTCNotation(QSqlDatabase db, const QString &table, const QString &column);
    bool convertDurationsToMinutes(QSqlDatabase db, const QString &table, const QString &column);

    bool resetAllTables(QSqlDatabase db);
    bool resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID);

    static QString escapeSQLString(const QString &text);

private:
    bool openMasterOnce(bool *connectionOpened);
    bool runUpgradeStep(QSqlDatabase db, int version, const std::function<bool()> &work);
    bool execOn(QSqlDatabase db, const QString &sql, const QVariantList &binds = QVariantList());
};
