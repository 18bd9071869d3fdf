#pragma once

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>

class QSqlQuery;
class QSettings;
class QThread;
class QWidget;

// Static storage helpers: statements on "MASTER" and other connections, the change log, program
// folders, backups. Every value reaches SQL as a bound parameter ("?" placeholders, in order).
class XADBHelper : public QObject
{
    Q_OBJECT
public:
    static const char *masterConnectionName() { return "MASTER"; }
    static QSqlDatabase masterDatabase();
    // Before an SQLite connection closes: lets SQLite gather the statistics its planner lacks for
    // the tables this connection searched (bounded work; no full ANALYZE).
    static void optimizeBeforeClose(QSqlDatabase db);

    // Prepares, binds and runs one statement; logs "SQL: " + statement (never the bound values).
    static bool execQuery(QSqlQuery &query, const QString &sql, const QVariantList &binds = QVariantList());
    // An open SQLite file that a second connection (another thread's) sees as this one does: not a
    // database in memory.
    static bool isSharedSQLiteFile(const QSqlDatabase &db);
    // A thread with a connection of its own that may still run when the program ends (a read apart,
    // a backup): the end waits for it, before Qt's own globals, the list of connections among them,
    // go. waitForThreadsAtExit() is what the end runs.
    static void waitForAtExit(QThread *thread);
    static void waitForThreadsAtExit();
    // "?, ?, ?" for count bound values.
    static QString placeholders(int count);
    // The texts as a JSON array, bound as one value and unpacked by the database (json_each): a
    // list of thousands of "?" would cost more than the statement itself.
    static QString jsonTextArray(const QStringList &texts);
    // "select ..." of the texts of one such bound array, one row each, in the connection's dialect.
    static QString textListSelect(const QSqlDatabase &db);
    // "Not deleted" (deleted_flag 0 or NULL) of the table or alias, in a form no index serves: nearly
    // every row is live, and on a file without statistics SQLite would otherwise walk the
    // deleted_flag index over most of the table instead of the index that narrows the statement.
    static QString liveCondition(const QString &alias = QString());
    // "column is null" (or "is not null") in a form no index serves: most tasks are open and most
    // have no start or due date, and SQLite would otherwise walk such an index over most of the table
    // instead of the one that narrows the statement, on a file without statistics and on one whose
    // sampled statistics (written at close) take the column for nearly unique.
    static QString unindexedNullTest(const QString &column, bool isNull);
    // A text column as an expression no index serves, for an equality beside a selective one in
    // the same statement (an assignment's type or context beside its task, a log row's table beside
    // its uid): without statistics SQLite takes every single-column equality for equally selective
    // and may walk the type's index over the whole library. Compare it with text only (a bound
    // QString or a literal): the expression has no column affinity. Both SQLite and PostgreSQL.
    static QString unindexedText(const QString &column);

    // Runs a statement on db and hands its rows to readRows; a statement with bound values is kept
    // prepared for the next run (CachedStatement).
    // Every WiFi sync partner with a successful sync, the latest first.
    struct SyncPartner
    {
        QString name;
        QDateTime lastSync; // UTC
    };
    // ok, when given, tells whether the list could be read.
    static QVector<SyncPartner> syncPartners(QSqlDatabase db, bool *ok = nullptr);

    static bool runOnDatabase(QSqlDatabase db, const QString &sql, const QVariantList &binds = QVariantList(),
                              const std::function<void(QSqlQuery &)> &readRows = nullptr);
    static bool runSQLNoLog(const QString &sql, const QVariantList &binds = QVariantList());
    static bool runSQLWithChangeLog(const QString &sql, const QString &changetype, const QString &table,
                                    const QString &uid, const QVariantList &binds = QVariantList());
    static bool runSQLOnDatabase(const QString &sql, QSqlDatabase db, const QVariantList &binds = QVariantList());
    static QVariant getValueFromSQL(const QString &sql, const QVariantList &binds = QVariantList());
    static QStringList getStringListFromSQL(const QString &sql, const QVariantList &binds = QVariantList());
    static QStringList getStringListFromSQLWithLog(const QString &sql, const QVariantList &binds = QVariantList());

    // Change log: one aisynclog row (and, on a given connection, the aisyncdispatch row too).
    static bool writeChangeLogRow(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid);
    // The same for each uid, with one statement and one time stamp; the caller holds the transaction.
    static bool writeChangeLogRows(QSqlDatabase db, const QString &changetype, const QString &table, const QStringList &uids);
    static bool addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                 const QString &uid, QSqlDatabase db);
    static bool addWebAttachmentToUID(const QString &weburl, const QString &uid);
    static QString textToHTML(const QString &text);

    // Database file and folders.
    static QString pathForActiveDatabaseFile(bool createIfNotExists);
    static QString activeBackupPath(bool createIfNotExists);
    // The new file's path; empty when nothing was chosen or the file could not be made, in which
    // case *error (when given) says why (empty when the dialog was cancelled).
    static QString createDatabaseFile(QWidget *parent, QString *error = nullptr);
    static QString selectDatabaseFile(QWidget *parent, QString *error = nullptr);
    static QString baseName();
    static QString documentsPath();
    static QString defaultDatabaseFilePath(bool createIfNotExists);
    static QString defaultBackupPath(bool createIfNotExists);
    // A backup made now: where from, where to, and when (the time lastBackup records).
    struct BackupPlan
    {
        QString source;
        QString target;
        QDateTime time;
        // Where the copy is written until it is whole: a name no backup has.
        QString partial;
    };
    // Works out the backup of the active database file and checks that it can be made; on a failure
    // *error says why, in words for the user. The partial file is made empty, exclusively, and the
    // copy takes the target's name only once it is whole and on disk, so no other backup or file
    // under that name is ever written into or removed, and a copy cut off by a crash never passes
    // for a backup; a plan that is not copied removes its partial file.
    static bool planBackup(BackupPlan *plan, QString *error);
    // The time a backup is made at; tests set a fixed one, an empty function restores the clock.
    static void setBackupClock(std::function<QDateTime()> clock);
    // Copies the database file as one consistent snapshot, through a connection of its own, so a
    // write in progress on another connection never tears the copy. Runs on any thread; a failed copy
    // leaves no file.
    static bool copyDatabase(const BackupPlan &plan, QString *error);
    // Stores the time of a successful backup in lastBackup.
    static void recordBackup(const BackupPlan &plan);
    // All three steps at once, on the calling thread (the shutdown's backup).
    static bool backupDatabase(QString *error = nullptr);
    // Whether the shutdown owes a backup: frequency 1 every shutdown, 2 daily, 3 weekly, else never;
    // lastBackup is the setting's text (unreadable or missing counts as never backed up).
    static bool isAutomaticBackupDue(int frequency, const QString &lastBackup, const QDateTime &now);
    // The time lastBackup's text names; invalid when it names none.
    static QDateTime lastBackupTime(const QString &lastBackup);
    static QString extractPlainTextFromHTML(const QString &html, bool flattenLines);
    // A rich text builds each table as its rows times its widest row: a few bytes of markup with a
    // wide cell span make millions of cells. Markup whose tables would make more cells than this
    // comes back without its table tags (the cells' text stays, in reading order); any other comes
    // back as it is. cut tells which.
    static constexpr qint64 kMaxTableCells = 50000;
    static QString htmlWithinTableBounds(const QString &html, bool *cut = nullptr);
    // Whether a stored note is rich text: its HTML mark (a task's delegatedto) reads as a number
    // other than 0, or it has no mark and is written as markup from its first character, as
    // imports, sync and other programs store HTML fragments. Every reader of notes asks this.
    static bool noteIsRichText(const QString &note, const QVariant &htmlMark = QVariant());
    // Whether the note shows anything: text that is no white space, or a picture (the head, styles,
    // scripts and non-breaking spaces of rich text show nothing).
    static bool noteShowsText(const QString &note, const QVariant &htmlMark);
    // The rich text of a note editor as it is stored: a document that shows nothing (all its text
    // deleted, which leaves the editor's empty markup) is no note.
    static QString editedNoteToStore(const QString &html);
    // The note as rich text: markup as stored, plain text converted.
    static QString noteAsHTML(const QString &note, const QVariant &htmlMark = QVariant());
    // The note's plain text, trimmed; line breaks become blanks when flattenLines is true.
    static QString notePlainText(const QString &note, const QVariant &htmlMark, bool flattenLines);

    // Host and port of a PostgreSQL connection from a server address "host[:port]".
    static void applyServerAddress(QSqlDatabase &db, const QString &server);

    // Writes the settings to disk and keeps the file readable by its owner only (it holds the
    // database password).
    static void syncSettings(QSettings &settings);
    // Stores the values (an invalid one removes its key) and writes them to disk. When the file
    // cannot be written, every key gets back what it held: the settings keep an unwritten value in
    // memory, where every later reader in this process would take it for stored.
    static bool storeSettings(QSettings &settings, const QVariantMap &values);
    // Stores a choice of how the lists look (a sort order, a background). When the file cannot be
    // written the choice holds until the program closes, and the user is told so.
    static bool storeViewChoice(const QString &key, const QVariant &value);
    // What the keys hold now (an absent key as an invalid value), for restoreSettings.
    static QVariantMap settingsSnapshot(QSettings &settings, const QStringList &keys);
    static void restoreSettings(QSettings &settings, const QVariantMap &snapshot);

    // The file dialogs of createDatabaseFile and selectDatabaseFile; tests replace them.
    using FileDialogFunction = std::function<QString(bool save, QWidget *parent, const QString &caption,
                                                     const QString &start, const QString &filter)>;
    static void setFileDialogFunction(FileDialogFunction function);

    // ---- template folders and resource paths ----
    // "en", "de" or "fr" by the setting appLanguage (0 follows the system language).
    static QString currentTemplateLanguage();
    // The user's own project templates (not created here).
    static QString getUDFTemplatePath();
    // The included project template folder of the language + filename; "qrc" in front when
    // qmlstyle is set. Names are reduced to their base name, so none leaves its folder.
    static QString getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle);
    static QString getPathFromExportTemplateFolder(const QString &filename);
    static QString getPathFromImportTemplateFolder(const QString &filename);
    // Whole text files; an unreadable file shows an error dialog and gives the empty text.
    static QString getFileFromProjectTemplateFolder(const QString &filename);
    static QString getFileFromExportTemplateFolder(const QString &filename);
    static QString getFileFromPath(const QString &path);
    // The last path component of a name from outside (either separator); empty for "", "." and "..".
    static QString templateBaseName(const QString &filename);

private:
    static QString askForDatabaseFile(bool save, QWidget *parent);
};
