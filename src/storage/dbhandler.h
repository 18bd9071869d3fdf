#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QPair>
#include <QVariantList>
#include <QVector>
#include <functional>

// Opens "MASTER", creates and upgrades the table layout, inserts the fixed rows and resets data.
class QSettings;

class DBHandler : public QObject
{
    Q_OBJECT
public:
    explicit DBHandler(QObject *parent = nullptr);

    static constexpr int currentSchemaVersion = 7;

    bool createAndOpenMasterDBConnection();
    // Opens "MASTER" again with the stored settings, as createAndOpenMasterDBConnection does, but
    // asks nothing when it cannot: for a server connection that was lost while the program ran.
    bool reopenMasterConnection();

    bool createSQLiteTablesOnConnection(QSqlDatabase db);
    bool preloadTablesOnConnection(QSqlDatabase db);

    bool fixupDB(QSqlDatabase db);
    // Names compare as SQLite compares them: in any letter case.
    bool checkTableExists(QSqlDatabase db, const QString &table);
    bool columnExists(QSqlDatabase db, const QString &table, const QString &column);
    QString getConfigValue(QSqlDatabase db, const QString &key);
    QString setConfigValue(QSqlDatabase db, const QString &value, const QString &key);
    bool convertDatesToUTCNotation(QSqlDatabase db, const QString &table, const QString &column);
    bool convertDurationsToMinutes(QSqlDatabase db, const QString &table, const QString &column);

    bool resetAllTables(QSqlDatabase db);
    bool resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID);

    static QString escapeSQLString(const QString &text);
    // What every working connection is opened with.
    static void applyConnectionSettings(QSqlDatabase db);
    // What a second, read-only connection that walks the library once is opened with.
    static void applyReadApartSettings(QSqlDatabase db);

    // ---- project template files (.pltb) ----
    // model, the caller's project list, is not read: the rows come from and go to "MASTER".
    // Writes the project, its undeleted sub-projects and all their tasks into a new template file
    // at filename (an existing file is replaced); one transaction on the scratch file.
    bool exportProjectToTemplateFile(QObject *model, const QString &projectuid, const QString &filename);
    // Copies the projects and tasks of a template file (a path or a file URL) into "MASTER" with
    // new uids, below projectuid when that names a project, in one transaction: all rows or none.
    // False for a file that cannot be opened or holds no template.
    bool importProjectFromTemplateFile(QObject *model, const QString &projectuid, const QString &filename);
    bool importProjectFromIncludedTemplateFile(QObject *model, const QString &projectuid,
                                               const QString &templatename);
    // After a failed import: whether the template was read and the database refused its rows.
    bool templateRowsRefused() const { return m_templateRowsRefused; }
    // After a failed import: why the template file was not used (too large, a text too long),
    // to be shown; empty for any other failure.
    QString templateRefusal() const { return m_templateRefusal; }
    // A free scratch path in the temporary folder (name, or name + 0..4999, + ".pltb"); empty when
    // all are taken.
    static QString getTemplateDestinationPath(const QString &name);

    // Why the last opening of "MASTER" left it read-only, or failed.
    enum class Limit { None, NotWritable, DiskFull, NewerLayout, Damaged, Locked };
    Limit openingLimit() const { return m_limit; }

    // Notes the SQLite file as the program leaves it at a clean close: opened again unchanged, it
    // is not read through for damage, which at 100 000 tasks costs a good part of the start.
    static void rememberFileAsLeft(const QSqlDatabase &db);
    static void rememberFileAsLeft(const QSqlDatabase &db, QSettings &settings);
    // Files read through for damage in this run; the tests read it.
    static int fileChecks();

private:
    // True when "MASTER" is open; upgradeComplete false when an existing database opened without
    // reaching the current layout.
    bool openMasterOnce(bool *upgradeComplete);
    void tellUpgradeIncomplete(const QSqlDatabase &db);
    void tellReadOnly(const QSqlDatabase &db);
    QString notAccessibleText(const QSqlDatabase &db) const;
    // The SQLite file's state before anything is written to it: newer, damaged or unwritable.
    Limit checkSQLiteFile(QSqlDatabase db);
    // The same for a server database: newer, or not to be written by this login.
    Limit checkPostgresDatabase(QSqlDatabase db);
    bool runUpgradeStep(QSqlDatabase db, int version, const std::function<bool()> &work);
    bool indexExists(QSqlDatabase db, const QString &index);
    bool changePresent(QSqlDatabase db, const QString &statement);
    bool execOn(QSqlDatabase db, const QString &sql, const QVariantList &binds = QVariantList());
    // Callers check table and column against the schema first.
    bool writeColumnByID(QSqlDatabase db, const QString &table, const QString &column,
                         const QVector<QPair<QVariant, QVariant>> &updates);
    // The rows of an open template file into "MASTER", in one transaction.
    // tooLong: set when a text of the file is longer than a template may give.
    bool copyTemplateRows(QSqlDatabase in, const QString &projectuid, bool *tooLong);

    // Set while a new layout is brought to the current version: nothing the user had is upgraded.
    bool m_layingOut = false;
    bool m_templateRowsRefused = false;
    QString m_templateRefusal;
    Limit m_limit = Limit::None;
    int m_foundVersion = 0;
    // Why the last opening failed on a server: the driver's text, or a database without tables.
    QString m_openError;
    bool m_serverWithoutTables = false;
};
