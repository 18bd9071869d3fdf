#include "syncdocumentreader.h"

#include "columnfit.h"
#include "dbtransaction.h"
#include "domdocumentreader.h"
#include "logcategories.h"
#include "schemadefinition.h"
#include "syncdocumentwriter.h"
#include "taskdependants.h"
#include "xadbhelper.h"

#include <QSqlQuery>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

namespace {
const QString kUid = QStringLiteral("uid");
const QString kId = QStringLiteral("id");
// A task's note is HTML where this column holds 1.
const QString kHtmlMark = QStringLiteral("delegatedto");

// The note of a table's records that keeps a name or link cut to its column whole; empty where none does.
QString wholeTextNoteColumn(const QString &table)
{
    static const QStringList withNote = { QStringLiteral("aiitems"), QStringLiteral("aiprojects"),
                                          QStringLiteral("aicontexts") };
    return withNote.contains(table) ? QStringLiteral("comment") : QString();
}

// A name or a task's link: cut, it would name or lead to something else.
bool keptWholeInNote(const QString &table, const QString &column)
{
    if (table == QLatin1String("aiitems"))
        return column == QLatin1String("name") || column == QLatin1String("url");
    if (table == QLatin1String("aiprojects"))
        return column == QLatin1String("name");
    return table == QLatin1String("aicontexts") && column == QLatin1String("subject");
}

enum class Section { Other, InsertUpdate, Delete, AttachmentList };

// Column name -> lower-case name of each column declared in the layout's text ("name type, ...";
// a type may hold a comma in parentheses).
QHash<QString, QString> declaredColumns(const TableDefinition &table)
{
    QHash<QString, QString> columns;
    int level = 0;
    QString piece;
    const auto take = [&columns, &piece]() {
        const QString name = piece.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty())
            columns.insert(name.toLower(), name);
        piece.clear();
    };
    for (const QChar c : table.columns) {
        if (c == QLatin1Char('('))
            ++level;
        else if (c == QLatin1Char(')'))
            --level;
        if (c == QLatin1Char(',') && level == 0)
            take();
        else
            piece += c;
    }
    take();
    return columns;
}

// A pushed record marked deleted; the phone may spell the column in either case.
bool markedDeleted(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.qualifiedName().compare(QLatin1String("deleted_flag"), Qt::CaseInsensitive) == 0)
            return attribute.value().toDouble() != 0;
    }
    return false;
}

// A pushed value: empty is NULL in the columns that carry NULL as empty, the empty text elsewhere.
// File content is stored as the bytes the desktop itself stores.
QVariant pushedValue(const QString &column, const QStringRef &value)
{
    if (value.isEmpty())
        return SyncDocumentWriter::isNullAsEmptyColumn(column) ? QVariant(QVariant::String) : QVariant(QStringLiteral(""));
    if (column == QLatin1String("attachment"))
        return value.toUtf8();
    return value.toString();
}
}

SyncDocumentReader::SyncDocumentReader(QSqlDatabase db)
    : m_db(db)
    // PostgreSQL ends a transaction at its first failed statement; a savepoint around each record
    // keeps a failed record from taking the others with it.
    , m_savepointPerRecord(db.driverName() != QLatin1String("QSQLITE"))
{
}

QString SyncDocumentReader::decodeBase64Text(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toUtf8()));
}

SyncDocumentReader::Result SyncDocumentReader::applyPushedDocument(const QByteArray &document, const QString &partner,
                                                                   const QString &stamp, QStringList *pendingAttachments,
                                                                   qint64 sentUpTo)
{
    qCDebug(lcSync) << "SYNC TRANSFER COMPLETED. PROCESSING UPDATES.";
    Result result;
    DBTransaction transaction(m_db);
    if (!transaction.isActive()) {
        result.error = QStringLiteral("no transaction on the database");
        return result;
    }
    // The partner has not seen these changes: its copy of such a record would overwrite them.
    m_changedHere.clear();
    m_projectsDeleted.clear();
    m_contextsDeleted.clear();
    m_sentUpTo = sentUpTo;
    // The log's rows since the mark, by their ids: distinct over the table name's index would walk
    // the whole log.
    const QString changedSince = QStringLiteral("select distinct ") + XADBHelper::unindexedText(QStringLiteral("tablename"))
        + QStringLiteral(", uid from aisynclog where id > ?");
    if (sentUpTo >= 0
        && !XADBHelper::runOnDatabase(m_db, changedSince,
                                      { sentUpTo }, [this](QSqlQuery &query) {
                                          while (query.next())
                                              m_changedHere.insert({ query.value(0).toString(), query.value(1).toString() });
                                      })) {
        result.error = QStringLiteral("the local changes could not be read");
        return result;
    }
    QStringList pending = pendingAttachments ? *pendingAttachments : QStringList();

    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(false);
    int depth = 0;
    Section section = Section::Other;
    QString table;
    bool inUidList = false;
    while (!xml.atEnd() && result.error.isEmpty()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        // A bare <!DOCTYPE SYNC> is what the desktop itself writes; declarations are refused before
        // any reference to them is read.
        if (token == QXmlStreamReader::DTD) {
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty()
                || xml.text().contains(QLatin1Char('[')))
                result.error = QStringLiteral("the pushed document declares entities - no valid sync document.");
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.qualifiedName();
        // The reader does not recurse, but what is nested this deep is no sync document.
        if (++depth > DomDocumentReader::maxDepth) {
            result.error = QStringLiteral("nested deeper than %1 levels").arg(DomDocumentReader::maxDepth);
        } else if (depth == 1) {
            if (name != QLatin1String("SYNC"))
                result.error = QStringLiteral("Found wrong document root - no valid sync document.");
        } else if (depth == 2) {
            section = name == QLatin1String("INSERT_UPDATE") ? Section::InsertUpdate
                : name == QLatin1String("DELETE")            ? Section::Delete
                : name == QLatin1String("ATTACHMENT_LIST")   ? Section::AttachmentList
                                                             : Section::Other;
        } else if (depth == 3) {
            table = name.toString();
            inUidList = section == Section::AttachmentList && name == QLatin1String("ATTACHMENT_UID_LIST");
        } else if (depth == 4) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if ((section == Section::InsertUpdate || section == Section::Delete)
                && m_changedHere.contains({ table, attributes.value(kUid).toString() })) {
                ++result.kept;
            } else if (section == Section::Delete && table == QLatin1String("aiitems")
                       && keepsTaskForChangesBelow(attributes.value(kUid).toString(), &result.error)) {
                ++result.kept;
            } else if (!result.error.isEmpty()) {
                // Nothing of the document is applied.
            } else if (section == Section::InsertUpdate || section == Section::Delete) {
                const bool ok = section == Section::InsertUpdate
                    ? applyInsertUpdate(table, attributes, &result.error, &result.shortened)
                    : applyDelete(table, attributes);
                // Nothing of the document is applied.
                if (!result.error.isEmpty())
                    continue;
                if (ok && (table == QLatin1String("aiprojects") || table == QLatin1String("aicontexts"))
                    && (section == Section::Delete || markedDeleted(attributes)))
                    (table == QLatin1String("aiprojects") ? m_projectsDeleted : m_contextsDeleted)
                        .insert(attributes.value(kUid).toString());
                if (ok)
                    ++result.records;
                else if (columnOf(table, kUid).isEmpty())
                    ++result.otherTables;
                else
                    ++result.skipped;
            } else if (inUidList && attributes.hasAttribute(kUid)) {
                // The phone names an attachment it holds plainly or as Base64.
                const QString uid = attributes.value(kUid).toString();
                pending.removeAll(uid);
                pending.removeAll(decodeBase64Text(uid));
            }
        }
    }
    if (result.error.isEmpty() && xml.hasError()) {
        result.error = QStringLiteral("Error parsing pushed message - no valid sync document. Line: %1 Column: %2 %3")
                           .arg(xml.lineNumber())
                           .arg(xml.columnNumber())
                           .arg(xml.errorString());
    }
    if (!result.error.isEmpty()) {
        qCInfo(lcSync).noquote() << result.error;
        result.records = 0;
        result.shortened = 0;
        return result;
    }

    if (!moveLiveTasksOfDeletedProjects(&result.movedToInbox)
        || !liftLiveSubfolders(QStringLiteral("aiprojects"), m_projectsDeleted, &result.liftedProjects)
        || !liftLiveSubfolders(QStringLiteral("aicontexts"), m_contextsDeleted, &result.liftedContexts)) {
        result.error = QStringLiteral("what a deleted project or context held could not be moved out of it");
        qCInfo(lcSync).noquote() << result.error;
        result.records = 0;
        result.shortened = 0;
        result.movedToInbox = 0;
        result.liftedProjects = 0;
        result.liftedContexts = 0;
        return result;
    }

    // A failed bookkeeping only makes the next sync with the partner a full one again.
    if (!stamp.isEmpty()) {
        inSavepoint([&]() { return SyncDocumentWriter(m_db).recordSyncForPartner(partner, stamp); });
    }
    if (!transaction.commit()) {
        result.error = QStringLiteral("the pushed document could not be committed");
        result.records = 0;
        result.shortened = 0;
        return result;
    }
    result.applied = true;
    if (pendingAttachments)
        *pendingAttachments = pending;
    qCDebug(lcSync) << "pushed document applied:" << result.records << "records," << result.skipped << "skipped,"
                    << result.kept << "kept for local changes";
    return result;
}

bool SyncDocumentReader::moveLiveTasksOfDeletedProjects(int *moved)
{
    *moved = 0;
    for (const QString &project : qAsConst(m_projectsDeleted)) {
        // Read first, so that a subtask keeps its parent only when that moves along.
        QHash<QString, QString> parents;
        if (!XADBHelper::runOnDatabase(m_db,
                                       QStringLiteral("select uid, super_uid from aiitems where aiprojects_uid = ? and ")
                                           + XADBHelper::liveCondition(),
                                       { project }, [&parents](QSqlQuery &query) {
                                           while (query.next())
                                               parents.insert(query.value(0).toString(), query.value(1).toString());
                                       }))
            return false;
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            const QVariant parent = parents.contains(it.value()) ? QVariant(it.value()) : QVariant(QVariant::String);
            if (!inSavepoint([&]() {
                    return XADBHelper::runOnDatabase(
                               m_db, QStringLiteral("update aiitems set aiprojects_uid = ?, super_uid = ? where uid = ?"),
                               { QStringLiteral("GLOBAL INBOX"), parent, it.key() })
                        && XADBHelper::runOnDatabase(
                               m_db,
                               QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"),
                               { QStringLiteral("UPDATE"), QStringLiteral("aiitems"), it.key(), SyncDocumentWriter::stampNow() });
                }))
                return false;
            ++*moved;
        }
    }
    if (*moved > 0)
        qCInfo(lcSync) << *moved << "live tasks of projects the partner deleted moved to the Inbox";
    return true;
}

bool SyncDocumentReader::liftLiveSubfolders(const QString &table, const QSet<QString> &parents, int *lifted)
{
    *lifted = 0;
    // Only the two folder tables: the name goes into the statements.
    if (table != QLatin1String("aiprojects") && table != QLatin1String("aicontexts"))
        return false;
    for (const QString &parent : parents) {
        QStringList children;
        if (!XADBHelper::runOnDatabase(m_db,
                                       QStringLiteral("select uid from ") + table
                                           + QStringLiteral(" where super_uid = ? and ") + XADBHelper::liveCondition(),
                                       { parent }, [&children](QSqlQuery &query) {
                                           while (query.next())
                                               children << query.value(0).toString();
                                       }))
            return false;
        for (const QString &uid : qAsConst(children)) {
            if (!inSavepoint([&]() {
                    return XADBHelper::runOnDatabase(
                               m_db, QStringLiteral("update ") + table + QStringLiteral(" set super_uid = null where uid = ?"),
                               { uid })
                        && XADBHelper::runOnDatabase(
                               m_db,
                               QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"),
                               { QStringLiteral("UPDATE"), table, uid, SyncDocumentWriter::stampNow() });
                }))
                return false;
            ++*lifted;
        }
    }
    if (*lifted > 0)
        qCInfo(lcSync) << *lifted << "live sub-folders of" << table << "the partner deleted moved to the top";
    return true;
}

bool SyncDocumentReader::keepsTaskForChangesBelow(const QString &uid, QString *error)
{
    if (m_sentUpTo < 0 || uid.isEmpty())
        return false;
    const QVariantList binds = TaskDependants::changeBinds();
    int changed = 0;
    if (!XADBHelper::runOnDatabase(m_db,
                                   TaskDependants::tree()
                                       + QStringLiteral("select count(*) from aisynclog d where d.id > ? and ")
                                       + TaskDependants::changeCondition(),
                                   QVariantList { uid, m_sentUpTo } + binds, [&changed](QSqlQuery &query) {
                                       if (query.next())
                                           changed = query.value(0).toInt();
                                   })) {
        *error = QStringLiteral("the local changes could not be read");
        return false;
    }
    if (changed == 0)
        return false;
    // The partner deleted it: logged, the task goes back to it with the next exchange.
    const QString items = QStringLiteral("aiitems");
    if (!inSavepoint([&]() {
            return XADBHelper::runOnDatabase(
                m_db, QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"),
                { QStringLiteral("INSERT"), items, uid, SyncDocumentWriter::stampNow() });
        })) {
        *error = QStringLiteral("a task kept for its changes could not be logged");
        return false;
    }
    m_changedHere.insert({ items, uid });
    qCDebug(lcSync) << "pushed deletion of a task with changes below it made here not applied:" << uid;
    return true;
}

bool SyncDocumentReader::inSavepoint(const std::function<bool()> &work)
{
    if (!m_savepointPerRecord)
        return work();
    DBTransaction savepoint(m_db);
    if (!work())
        return false;
    return savepoint.commit();
}

QString SyncDocumentReader::columnOf(const QString &table, const QString &name)
{
    auto it = m_columns.find(table);
    if (it == m_columns.end()) {
        const TableDefinition *definition = SchemaDefinition::table(table);
        it = m_columns.insert(table, definition && SyncDocumentWriter::tables().contains(table)
                                         ? declaredColumns(*definition)
                                         : QHash<QString, QString>());
    }
    return it->value(name.toLower());
}

bool SyncDocumentReader::uidExistsInTable(const QString &uid, const QString &table, bool *read)
{
    bool found = false;
    *read = XADBHelper::runOnDatabase(m_db, QStringLiteral("select uid from ") + table + QStringLiteral(" where uid=?"),
                                      { uid }, [&](QSqlQuery &query) {
                                          while (!found && query.next())
                                              found = query.value(0).toString() == uid;
                                      });
    return found;
}

bool SyncDocumentReader::applyInsertUpdate(const QString &table, const QXmlStreamAttributes &attributes, QString *error,
                                           int *shortened)
{
    if (!attributes.hasAttribute(kUid))
        return false;
    if (columnOf(table, kUid).isEmpty()) {
        qCInfo(lcSync) << "pushed record of a table the sync does not store:" << table;
        return false;
    }
    const QString uid = attributes.value(kUid).toString();
    // A people's text longer than its column here is cut to it, a name or task link kept whole
    // at the start of the note: refused, the record would be lost, and the phone takes it for
    // delivered. The phone keeps the whole text.
    ColumnFit fit(m_db);
    QStringList whole;
    const QString noteColumn = wholeTextNoteColumn(table);
    int noteAt = -1;
    int markAt = -1;
    QStringList columns;
    QVariantList values;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        if (name == kId)
            continue;
        const QString column = columnOf(table, name);
        if (column.isEmpty()) {
            qCInfo(lcSync) << "pushed record with a column" << table << "does not have; skipped";
            return false;
        }
        const QString lower = column.toLower();
        if (attribute.value().size() > maxValueLength && lower != QLatin1String("attachment")) {
            qCInfo(lcSync) << "pushed record with a value longer than" << maxValueLength << "characters in" << table
                           << "; skipped";
            return false;
        }
        QVariant value = pushedValue(lower, attribute.value());
        if (!attribute.value().isEmpty() && ColumnFit::holdsFreeText(table, lower))
            value = fit.fitted(table, lower, value.toString(), keptWholeInNote(table, lower) ? &whole : nullptr);
        if (lower == noteColumn)
            noteAt = columns.size();
        else if (lower == kHtmlMark && table == QLatin1String("aiitems"))
            markAt = columns.size();
        columns << column;
        values << value;
    }
    const bool written = inSavepoint([&]() {
        bool read = false;
        const bool exists = uidExistsInTable(uid, table, &read);
        // Not known to be new, the record would be inserted beside the row it updates.
        if (!read) {
            *error = QStringLiteral("whether a pushed record is new could not be read");
            return false;
        }
        if (!whole.isEmpty() && !keepWholeTexts(table, uid, exists, whole, noteAt, markAt, &columns, &values))
            return false;
        if (exists) {
            QStringList assignments;
            QVariantList binds;
            for (int i = 0; i < columns.size(); ++i) {
                if (columns.at(i) == kUid)
                    continue;
                assignments << columns.at(i) + QStringLiteral("=?");
                binds << values.at(i);
            }
            if (assignments.isEmpty())
                return false;
            binds << uid;
            return XADBHelper::runOnDatabase(m_db,
                                             QStringLiteral("update ") + table + QStringLiteral(" set ")
                                                 + assignments.join(QStringLiteral(", ")) + QStringLiteral(" where uid=?"),
                                             binds);
        }
        return XADBHelper::runOnDatabase(m_db,
                                         QStringLiteral("insert into ") + table + QStringLiteral(" (")
                                             + columns.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                                             + XADBHelper::placeholders(columns.size()) + QLatin1Char(')'),
                                         values);
    });
    if (written)
        *shortened += fit.shortened();
    return written;
}

bool SyncDocumentReader::keepWholeTexts(const QString &table, const QString &uid, bool exists, QStringList whole,
                                        int noteAt, int markAt, QStringList *columns, QVariantList *values)
{
    const QString noteColumn = wholeTextNoteColumn(table);
    QString note = noteAt >= 0 ? values->at(noteAt).toString() : QString();
    QVariant mark = markAt >= 0 ? values->at(markAt) : QVariant();
    // A record without its note keeps the note it has here; read only for a record that was cut.
    if (exists && (noteAt < 0 || (table == QLatin1String("aiitems") && markAt < 0))) {
        const bool withMark = table == QLatin1String("aiitems");
        const QString sql = QStringLiteral("select ") + noteColumn + (withMark ? QStringLiteral(", delegatedto") : QString())
            + QStringLiteral(" from ") + table + QStringLiteral(" where uid=?");
        if (!XADBHelper::runOnDatabase(m_db, sql, { uid }, [&](QSqlQuery &query) {
                if (!query.next())
                    return;
                if (noteAt < 0)
                    note = query.value(0).toString();
                if (withMark && markAt < 0)
                    mark = query.value(1);
            })) {
            qCInfo(lcSync) << "the note of a pushed record could not be read; the record is skipped";
            return false;
        }
    }
    const bool html = XADBHelper::noteIsRichText(note, mark);
    // Pushed again before this desktop sent the record back, the phone's own note lacks the whole
    // text, the one kept here has it already.
    const QString shown = html ? XADBHelper::notePlainText(note, mark, false) : note;
    whole.erase(std::remove_if(whole.begin(), whole.end(), [&shown](const QString &text) { return shown.startsWith(text); }),
                whole.end());
    if (whole.isEmpty())
        return true;
    note = ColumnFit::noteWith(whole, note, html);
    if (noteAt >= 0) {
        (*values)[noteAt] = note;
    } else {
        *columns << noteColumn;
        *values << note;
    }
    return true;
}

bool SyncDocumentReader::applyDelete(const QString &table, const QXmlStreamAttributes &attributes)
{
    if (!attributes.hasAttribute(kUid) || columnOf(table, kUid).isEmpty())
        return false;
    const QString uid = attributes.value(kUid).toString();
    // The row itself goes, not a deleted_flag; a uid the table lacks deletes nothing.
    return inSavepoint([&]() {
        return XADBHelper::runOnDatabase(m_db, QStringLiteral("delete from ") + table + QStringLiteral(" where uid=?"),
                                         { uid });
    });
}
