#include "syncdocumentwriter.h"

#include "logcategories.h"
#include "schemadefinition.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>
#include <QXmlStreamWriter>

#include <sqlite3.h>

#include <optional>

namespace {
const QString kRecord = QStringLiteral("RECORD");
const QString kUid = QStringLiteral("uid");

// The document as the partner knows it: the type declaration on the first line, no XML
// declaration, one element a line indented by one blank per level, childless elements in the empty
// form, a line end after the root's end tag.
class DocumentText
{
public:
    DocumentText()
        : m_text(QStringLiteral("<!DOCTYPE SYNC>"))
        , m_xml(&m_text)
    {
        // The writer puts its line end in front of the root's start tag.
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
        m_xml.writeStartElement(QStringLiteral("SYNC"));
        m_xml.writeAttribute(QStringLiteral("Sender"), QStringLiteral("ME"));
        m_xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.1"));
    }

    QXmlStreamWriter &xml() { return m_xml; }

    QByteArray finish()
    {
        m_xml.writeEndDocument();
        return m_text.toUtf8();
    }

private:
    QString m_text;
    QXmlStreamWriter m_xml;
};

// The rows of a statement and each value's text form as UTF-8: integers in decimal, reals in the
// shortest form that reads back the same, text as stored, stored bytes (file content, itself Base64
// text) as they are. SQLite's rows are read through its own interface, without a variant and a
// UTF-16 copy of every value; other databases' through QSqlQuery.
class RowReader
{
public:
    RowReader(QSqlDatabase db, const QString &sql, const QVariantList &binds)
    {
        qCDebug(lcSql).noquote() << "SQL: " + sql;
        const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
            m_ok = connection && sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &m_statement, nullptr) == SQLITE_OK;
            for (int i = 0; m_ok && i < binds.size(); ++i) {
                const QByteArray value = binds.at(i).toString().toUtf8();
                m_ok = sqlite3_bind_text(m_statement, i + 1, value.constData(), value.size(), SQLITE_TRANSIENT) == SQLITE_OK;
            }
            if (!m_ok)
                qCWarning(lcSql).noquote() << "failed:" << sql << "-" << (connection ? sqlite3_errmsg(connection) : "");
            for (int i = 0; m_ok && i < sqlite3_column_count(m_statement); ++i)
                m_names << QString::fromUtf8(sqlite3_column_name(m_statement, i));
            return;
        }
        m_query.emplace(db);
        m_query->setForwardOnly(true);
        m_ok = XADBHelper::execQuery(*m_query, sql, binds);
        const QSqlRecord record = m_query->record();
        for (int i = 0; m_ok && i < record.count(); ++i) {
            m_names << record.fieldName(i);
            // PostgreSQL pads character(n) with blanks, which are no part of the value.
            m_padded << (db.driverName() == QLatin1String("QPSQL") && record.field(i).typeID() == kPostgresCharacterType);
        }
    }
    ~RowReader() { sqlite3_finalize(m_statement); }
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    const QStringList &columnNames() const { return m_names; }

    bool next()
    {
        if (!m_ok)
            return false;
        if (m_statement) {
            const int result = sqlite3_step(m_statement);
            if (result == SQLITE_ROW)
                return true;
            m_ok = result == SQLITE_DONE;
        } else if (m_query->next()) {
            return true;
        } else {
            m_ok = !m_query->lastError().isValid();
        }
        if (!m_ok)
            qCWarning(lcSql) << "failed: a row of a sync document could not be read";
        return false;
    }
    // Whether the statement ran and every row was read (a failure ends the rows early).
    bool ok() const { return m_ok; }

    // The value of a column of the current row; false for NULL.
    bool value(int column, QByteArray &bytes)
    {
        if (m_statement) {
            switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_NULL:
                return false;
            case SQLITE_FLOAT:
                bytes = shortestText(sqlite3_column_double(m_statement, column));
                return true;
            case SQLITE_BLOB: {
                const char *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
                bytes = QByteArray::fromRawData(data, sqlite3_column_bytes(m_statement, column));
                return true;
            }
            default: {
                const char *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
                bytes = QByteArray::fromRawData(data, sqlite3_column_bytes(m_statement, column));
                return true;
            }
            }
        }
        const QVariant value = m_query->value(column);
        if (value.isNull())
            return false;
        switch (value.userType()) {
        case QMetaType::QByteArray:
            bytes = value.toByteArray();
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            bytes = shortestText(value.toDouble());
            break;
        default:
            bytes = value.toString().toUtf8();
            if (m_padded.value(column)) {
                while (bytes.endsWith(' '))
                    bytes.chop(1);
            }
        }
        return true;
    }

private:
    static QByteArray shortestText(double value)
    {
        return QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1();
    }

    // The type id PostgreSQL gives character(n) (bpchar).
    static constexpr int kPostgresCharacterType = 1042;

    bool m_ok = false;
    sqlite3_stmt *m_statement = nullptr;
    std::optional<QSqlQuery> m_query;
    QStringList m_names;
    QVector<bool> m_padded;
};

// Standard padded Base64 of bytes into text (its buffer kept from value to value).
void base64Into(const QByteArray &bytes, QString &text)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    const int size = bytes.size();
    text.resize((size + 2) / 3 * 4);
    QChar *out = text.data();
    int i = 0;
    for (; i + 2 < size; i += 3) {
        const uint v = uint(in[i]) << 16 | uint(in[i + 1]) << 8 | in[i + 2];
        *out++ = QLatin1Char(alphabet[v >> 18]);
        *out++ = QLatin1Char(alphabet[(v >> 12) & 63]);
        *out++ = QLatin1Char(alphabet[(v >> 6) & 63]);
        *out++ = QLatin1Char(alphabet[v & 63]);
    }
    if (i < size) {
        const uint v = uint(in[i]) << 16 | (i + 1 < size ? uint(in[i + 1]) << 8 : 0u);
        *out++ = QLatin1Char(alphabet[v >> 18]);
        *out++ = QLatin1Char(alphabet[(v >> 12) & 63]);
        *out++ = i + 1 < size ? QLatin1Char(alphabet[(v >> 6) & 63]) : QLatin1Char('=');
        *out++ = QLatin1Char('=');
    }
}

// An element with one RECORD per row of the statement; false when the statement failed, its
// element then short of rows.
// Encoded: every non-NULL value as Base64 of its text, a NULL as an empty attribute in the columns
// that carry it so and as no attribute elsewhere. Plain: the non-NULL values as they are.
bool writeElement(QXmlStreamWriter &xml, QSqlDatabase db, const QString &name, const QString &sql,
                  const QVariantList &binds, bool encoded)
{
    bool ok = true;
    xml.writeStartElement(name);
    if (!sql.isEmpty()) {
        RowReader rows(db, sql, binds);
        const int count = rows.columnNames().size();
        QVector<QString> names(count);
        QVector<bool> nullAsEmpty(count);
        for (int i = 0; i < count; ++i) {
            names[i] = rows.columnNames().at(i).toLower();
            nullAsEmpty[i] = encoded && SyncDocumentWriter::isNullAsEmptyColumn(names[i]);
        }
        QByteArray bytes;
        QString text;
        while (rows.next()) {
            xml.writeEmptyElement(kRecord);
            for (int i = 0; i < count; ++i) {
                if (!rows.value(i, bytes)) {
                    if (nullAsEmpty[i])
                        xml.writeAttribute(names[i], QString());
                } else if (encoded) {
                    base64Into(bytes, text);
                    xml.writeAttribute(names[i], text);
                } else {
                    xml.writeAttribute(names[i], QString::fromUtf8(bytes));
                }
            }
        }
        ok = rows.ok();
    }
    xml.writeEndElement();
    return ok;
}

QString updatesStatement(const QString &table, bool sinceLastSync, const QString &filter)
{
    QString sql = QStringLiteral("select ai.* from ") + table + QStringLiteral(" ai");
    QStringList conditions;
    // Each changed row once, however often it was logged. The time's index leads: the table's and
    // the kind's rows are most of the log.
    if (sinceLastSync) {
        const QString kind = XADBHelper::unindexedText(QStringLiteral("asl.changetype"));
        conditions << QStringLiteral("ai.uid in (select asl.uid from aisynclog asl where ")
                + XADBHelper::unindexedText(QStringLiteral("asl.tablename")) + QStringLiteral("=? and (") + kind
                + QStringLiteral("='UPDATE' or ") + kind + QStringLiteral("='INSERT') and asl.dts >= ?)");
    }
    if (!filter.isEmpty())
        conditions << filter;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    return sql;
}
}

SyncDocumentWriter::SyncDocumentWriter(QSqlDatabase db)
    : m_db(db)
{
}

const QStringList &SyncDocumentWriter::tables()
{
    static const QStringList list = { QStringLiteral("aicontexts"),       QStringLiteral("aiprojects"),
                                      QStringLiteral("aiitems"),          QStringLiteral("aiprojectcontext"),
                                      QStringLiteral("aiitemcontext"),    QStringLiteral("aiitempredecessor"),
                                      QStringLiteral("aiitemprogress"),   QStringLiteral("aiattachments") };
    return list;
}

bool SyncDocumentWriter::isNullAsEmptyColumn(const QString &column)
{
    static const QStringList columns = { QStringLiteral("completed_dt"), QStringLiteral("review_dt"),
                                         QStringLiteral("end_dt"),       QStringLiteral("start_dt"),
                                         QStringLiteral("repeat"),       QStringLiteral("super_uid"),
                                         QStringLiteral("deleted_flag") };
    return columns.contains(column, Qt::CaseInsensitive);
}

QString SyncDocumentWriter::stampNow()
{
    return XAHelper::currentStoredDateTimeText();
}

QByteArray SyncDocumentWriter::changesForSyncPartner(const QString &partner, bool *ok) const
{
    bool read = true;
    qCDebug(lcSync) << "SyncServer::getChangesForSyncPartner:" << partner;
    // Unread, the last sync would make this a first one: every record would go out.
    const QDateTime lastSync = lastSyncForPartner(partner, &read);
    const QString since = XAHelper::toStoredDateTimeText(lastSync);
    // An empty partner name asks for whole tables (and the deletions since its own last sync).
    const bool onlyChanges = !partner.isEmpty() && lastSync.isValid();
    if (!onlyChanges)
        qCDebug(lcSync) << "FIRST SYNC - lastsync is null or no partner name";
    else
        qCDebug(lcSync) << "SYNC - lastsync:" << since;

    DocumentText document;
    QXmlStreamWriter &xml = document.xml();
    xml.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    for (const QString &table : tables()) {
        // Files travel one by one after the exchange of changes; links go with the other records.
        const QString filter =
            table == QLatin1String("aiattachments") ? QStringLiteral("ai.attachment is null") : QString();
        const QVariantList binds = onlyChanges ? QVariantList{ table, since } : QVariantList();
        // A section named after no table of the database stays empty.
        const QString sql = SchemaDefinition::table(table) ? updatesStatement(table, onlyChanges, filter) : QString();
        read = writeElement(xml, m_db, table, sql, binds, true) && read;
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("DELETE"));
    for (const QString &table : tables()) {
        QString sql = QStringLiteral("select distinct asl.uid from aisynclog asl where asl.tablename=? "
                                     "and asl.changetype='DELETE'");
        QVariantList binds{ table };
        if (lastSync.isValid()) {
            // The time's index leads; distinct over the uid's index would walk the whole log.
            sql = QStringLiteral("select distinct ") + XADBHelper::unindexedText(QStringLiteral("asl.uid"))
                + QStringLiteral(" as uid from aisynclog asl where ")
                + XADBHelper::unindexedText(QStringLiteral("asl.tablename")) + QStringLiteral("=? and ")
                + XADBHelper::unindexedText(QStringLiteral("asl.changetype")) + QStringLiteral("='DELETE' and asl.dts >= ?");
            binds << since;
        }
        read = writeElement(xml, m_db, table, sql, binds, false) && read;
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("ATTACHMENT_LIST"));
    read = writeElement(xml, m_db, QStringLiteral("ATTACHMENT_UID_LIST"),
                        QStringLiteral("select uid from aiattachments where attachment is not null"), {}, false)
        && read;
    xml.writeEndElement();
    if (ok)
        *ok = read;
    return document.finish();
}

QByteArray SyncDocumentWriter::changedAttachment(const QString &uid, bool *ok) const
{
    qCDebug(lcSync) << "getChangedAttachment:" << uid;
    DocumentText document;
    QXmlStreamWriter &xml = document.xml();
    xml.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    const bool read =
        writeElement(xml, m_db, QStringLiteral("aiattachments"),
                     updatesStatement(QStringLiteral("aiattachments"), false, QStringLiteral("ai.uid=?")), { uid }, true);
    xml.writeEndElement();
    if (ok)
        *ok = read;
    return document.finish();
}

QStringList SyncDocumentWriter::attachmentListForSyncPartner(const QString &partner) const
{
    qCDebug(lcSync) << "getAttachmentListForSyncPartner:" << partner;
    QStringList uids;
    XADBHelper::runOnDatabase(m_db, QStringLiteral("select uid from aiattachments where attachment is not null"), {},
                              [&uids](QSqlQuery &query) {
                                  while (query.next()) {
                                      if (!query.isNull(0))
                                          uids << query.value(0).toString();
                                  }
                              });
    return uids;
}

QDateTime SyncDocumentWriter::lastSyncForPartner(const QString &partner, bool *read) const
{
    QDateTime last;
    const bool ok = XADBHelper::runOnDatabase(
        m_db,
        QStringLiteral("select lastsync from aisync where syncpartner=? and success='YES' order by lastsync desc"),
        { partner }, [&last](QSqlQuery &query) {
            // Every row of a partner holds the same time: recordSyncForPartner moves them together.
            while (query.next())
                last = XAHelper::sqlStringToUtcDateTime(query.value(0).toString());
        });
    qCDebug(lcSync) << "Last syncDate:" << last;
    if (read)
        *read = ok;
    return ok ? last : QDateTime();
}

bool SyncDocumentWriter::recordSyncForPartner(const QString &partner, const QString &stamp) const
{
    bool read = false;
    const bool known = lastSyncForPartner(partner, &read).isValid();
    // Not known to be new, the partner would get a second row.
    const bool ok = read
        && (known ? XADBHelper::runOnDatabase(m_db,
                                              QStringLiteral("update aisync set lastsync=? where syncpartner=? and success='YES'"),
                                              { stamp, partner })
                  : XADBHelper::runOnDatabase(
                        m_db, QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, 'YES')"),
                        { partner, stamp }));
    if (!ok)
        qCWarning(lcSync) << "the sync with the partner could not be recorded";
    return ok;
}

qint64 SyncDocumentWriter::lastLoggedChange() const
{
    qint64 last = -1;
    XADBHelper::runOnDatabase(m_db, QStringLiteral("select coalesce(max(id), 0) from aisynclog"), {},
                              [&last](QSqlQuery &query) {
                                  if (query.next())
                                      last = query.value(0).toLongLong();
                              });
    return last;
}

QVector<SyncDocumentWriter::Partner> SyncDocumentWriter::syncPartners() const
{
    return XADBHelper::syncPartners(m_db);
}
