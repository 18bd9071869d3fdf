#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

#include <functional>

// Applies a document that a mobile app pushed over the WiFi sync: the records of INSERT_UPDATE are
// inserted or update the local row of the same uid, those of DELETE remove it, and ATTACHMENT_LIST
// names the attachments the phone already holds. Values are plain text. The statements write no
// change-log rows, so the phone's changes neither go to the cloud nor back to the phone. A record
// changed here after the phone was sent the desktop's changes keeps its local state; so does a task
// the phone deleted whose subtask, attachment or context assignment changed here since, logged
// so that the phone gets it back. Live tasks left in a project the document deletes move to the
// Inbox, its live subprojects (and a deleted context's sub-contexts) to the top of the library,
// logged as well.
//
// The whole document is one transaction: a document that is not well-formed XML, has another root,
// is nested deeper than the house's bound or declares anything in a DTD changes nothing (the format
// has no entities, and the parser would expand them without bound). A record that fails (unknown table or
// column, a value the column refuses) is skipped and the others are applied. A people's text
// longer than its column is cut to it where the database holds the column to its length, a name
// or a task's link kept whole at the start of the record's note. Table names come
// from the document format's list, column names from the table's layout; every value is bound.
class SyncDocumentReader
{
public:
    // The longest value a record may carry, in characters, but for the file content of an
    // attachment (bounded by the document alone); a record with a longer one is skipped.
    static constexpr int maxValueLength = 1024 * 1024;

    explicit SyncDocumentReader(QSqlDatabase db);

    struct Result
    {
        bool applied = false;   // the document was read and committed
        int records = 0;        // records written or deleted
        int skipped = 0;        // records of the synchronised tables that were refused or failed
        int otherTables = 0;    // records of tables the desktop does not keep (the predecessors)
        int kept = 0;           // records left alone: changed here after the partner got its changes
        int movedToInbox = 0;   // live tasks of projects the document deleted, moved to the Inbox
        int liftedProjects = 0; // live subprojects of projects the document deleted, moved to the top
        int liftedContexts = 0; // live sub-contexts of contexts the document deleted, moved to the top
        int shortened = 0;      // texts cut to their column in the records written
        QString error;          // why nothing was applied
    };

    // Applies document and, inside the same transaction, records stamp as the partner's last sync.
    // Removes the attachments the phone holds from pendingAttachments, only when the document applies.
    // sentUpTo is the newest change-log row when the partner was sent the desktop's changes: a
    // record changed here after it keeps its local state (the partner gets it next time); -1 checks
    // nothing.
    Result applyPushedDocument(const QByteArray &document, const QString &partner, const QString &stamp,
                               QStringList *pendingAttachments, qint64 sentUpTo = -1);

    // The text's UTF-8 bytes read as Base64 (characters outside the alphabet are skipped), as UTF-8.
    static QString decodeBase64Text(const QString &text);

private:
    // error is set when a record could not be told new or known: nothing of the document applies.
    // shortened counts the texts of a written record that were cut to their column.
    bool applyInsertUpdate(const QString &table, const QXmlStreamAttributes &attributes, QString *error,
                           int *shortened);
    // Puts the whole texts of a record cut to its columns at the start of its note: the record's
    // own, or for a known row that was pushed without it, the note it has here. False when the
    // note here could not be read.
    bool keepWholeTexts(const QString &table, const QString &uid, bool exists, QStringList whole, int noteAt,
                        int markAt, QStringList *columns, QVariantList *values);
    bool applyDelete(const QString &table, const QXmlStreamAttributes &attributes);
    // read is false when the check failed.
    bool uidExistsInTable(const QString &uid, const QString &table, bool *read);
    // Whether a pushed deletion of the task is left alone because a subtask, an attachment or a
    // context assignment of it changed here since the partner was sent its changes; the task is
    // then logged for the partner. error is set when that could not be read or logged.
    bool keepsTaskForChangesBelow(const QString &uid, QString *error);
    // Moves the live tasks of the projects the document deleted or marked deleted to the Inbox,
    // logged for the partner: left there they would be in no project's list. False when a
    // statement failed.
    bool moveLiveTasksOfDeletedProjects(int *moved);
    // Moves the live children of the given folders of table ("aiprojects" or "aicontexts") to the
    // top of the library, logged for the partner: below a deleted folder they were in no list.
    bool liftLiveSubfolders(const QString &table, const QSet<QString> &parents, int *lifted);
    // The layout's spelling of a column of the table, empty when it has none.
    QString columnOf(const QString &table, const QString &name);
    // Runs work on its own savepoint where a failed statement would end the transaction.
    bool inSavepoint(const std::function<bool()> &work);

    QSqlDatabase m_db;
    bool m_savepointPerRecord = false;
    // (table, uid) of the records changed here since the partner was sent its changes.
    QSet<QPair<QString, QString>> m_changedHere;
    qint64 m_sentUpTo = -1;
    // Projects and contexts the document deleted or marked deleted.
    QSet<QString> m_projectsDeleted;
    QSet<QString> m_contextsDeleted;
    QHash<QString, QHash<QString, QString>> m_columns;
};
