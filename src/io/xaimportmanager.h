#pragma once

#include "columnfit.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

class QDomElement;
class SyncDispatcher;

// Imports other programs' files into the database: mind maps (MindManager archives and mind-map
// XML files) and OmniFocus CSV exports. Each import is one transaction: it lands whole or not at all.
// A text longer than its column on a database that holds columns to their length is shortened to
// fit, the whole of a name or link kept in its record's note, and the user is told.
class XAImportManager : public QObject
{
    Q_OBJECT
public:
    // Asks for the file to import; returns the chosen path, empty when cancelled.
    using FileDialogFunction = std::function<QString(const QString &caption, const QString &directory,
                                                     const QString &filter)>;

    explicit XAImportManager(QObject *parent = nullptr);
    ~XAImportManager() override;

    // Replaces the open-file dialog (tests); an empty function restores the standard dialog.
    void setFileDialogFunction(FileDialogFunction function);
    // Where an import's rows are queued for the cloud, with their change-log rows and in the import's
    // transaction; a refusal there takes the whole import back. Without one they are only logged.
    void setSyncController(SyncDispatcher *controller);

    // The imports themselves; each returns the new (root) project's uid, empty when nothing was imported.
    QString processMindManagerMapFile(const QString &fileName);
    QString processMindMapFile(const QString &fileName);
    QString processOmniFocusFile(const QString &fileName);

    // Reads the CSV record that starts at position and moves position past it.
    static QStringList parseCSVRecord(const QString &text, int &position);

signals:
    // An OmniFocus import finished.
    void importCompleted();

public slots:
    // Each mind-map import returns the uid of the new project, empty when nothing was imported.
    QString startMindManagerMapImport();
    QString startMindMapImport();
    void startOmniFocusImport();

private:
    QString askForFile(const QString &caption, const QString &directory, const QString &filter) const;
    // Runs one import of fileName inside one transaction; keeps it only when every statement
    // succeeded and a project uid came back. Without a project, nothingText (when given) says why.
    QString runImport(const std::function<QString()> &import, const QString &fileName,
                      const QString &nothingText = QString());

    QString processMindManagerMapTree(const QDomElement &root, const QString &rootUID, QString projectUID);
    QString processMindManagerMapTopic(const QDomElement &element, const QString &parentUID, QString projectUID);
    QString processMindMapTree(const QDomElement &element, const QString &parentUID, QString projectUID);

    // False (and the running import failed) when a text is longer than an import takes.
    bool withinBound(const QStringList &texts);
    // Row writers; each returns false (and marks the running import failed) when a statement fails.
    bool insertProject(const QString &uid, const QString &name, const QString &parentUID = QString());
    bool insertContext(const QString &uid, const QString &name, const QString &parentUID = QString());
    // A project's or context's row; table and nameColumn come from the two above.
    bool insertNamed(const QString &table, const QString &nameColumn, const QString &uid, const QString &name,
                     const QString &parentUID);
    bool insertMapTask(const QString &uid, const QString &projectUID, const QString &parentUID, const QString &name,
                       const QString &htmlNote, const QString &plainNote, const QString &link);
    bool addLink(const QString &link, const QString &taskUID);
    // A task's later HTML note, after the whole texts its row could not hold.
    QString noteAfterWholeTexts(const QString &taskUID, const QString &htmlNote) const;
    bool run(const QString &sql, const QString &table, const QString &uid, const QVariantList &binds,
             const QString &changeType = QStringLiteral("INSERT"));

    // Writes the change-log rows of the statements run so far.
    bool flushLog();

    struct LogRow
    {
        QString changeType, table, uid;
    };
    QVector<LogRow> m_log;
    FileDialogFunction m_fileDialog;
    QPointer<SyncDispatcher> m_syncController;
    // Set by the first failed statement of the running import; later rows are skipped.
    bool m_failed = false;
    // Set with m_failed by a text too long to import.
    bool m_tooLong = false;
    // The running import's texts held to their columns, and the whole texts its tasks' notes keep.
    ColumnFit m_fit { QSqlDatabase() };
    QHash<QString, QStringList> m_wholeTexts;
};
