#include "syncdocumentwriter.h"

#include "logcategories.h"
#include "schemadefinition.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>
#include <QXmlStreamWriter>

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

// A value's text form as UTF-8: integers in decimal, reals in the shortest form that reads back the
// same, text as stored, stored bytes (file content, itself Base64 text) as they are.
QByteArray valueBytes(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest).toLatin1();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QByteArray::number(value.toLongLong());
    default:
        return value.toString().toUtf8();
    }
}

// One RECORD per row. Encoded: every non-NULL value as Base64 of its text, a NULL as an empty
// attribute in the columns that carry it so and as no attribute elsewhere. Plain: the non-NULL
// values as they are.
void writeRecords(QXmlStreamWriter &xml, QSqlQuery &query, bool encoded)
{
    const QSqlRecord record = query.record();
    const int count = record.count();
    QVector<QString> names(count);
    QVector<bool> nullAsEmpty(count);
    for (int i = 0; i < count; ++i) {
        names[i] = record.fieldName(i).toLower();
        nullAsEmpty[i] = encoded && SyncDocumentWriter::isNullAsEmptyColumn(names[i]);
    }
    while (query.next()) {
        xml.writeEmptyElement(kRecord);
        for (int i = 0; i < count; ++i) {
            const QVariant value = query.value(i);
            if (value.isNull()) {
                if (nullAsEmpty[i])
                    xml.writeAttribute(names[i], QString());
            } else if (encoded) {
                xml.writeAttribute(names[i], QString::fromLatin1(valueBytes(value).toBase64()));
            } else {
                xml.writeAttribute(names[i], value.toString());
            }
        }
    }
}

// An element with a record per row of the statement; a statement that fails leaves it empty.
void writeElement(QXmlStreamWriter &xml, QSqlDatabase db, const QString &name, const QString &sql,
                  const QVariantList &binds, bool encoded)
{
    xml.writeStartElement(name);
    if (!sql.isEmpty())
        XADBHelper::runOnDatabase(db, sql, binds, [&](QSqlQuery &query) { writeRecords(xml, query, encoded); });
    xml.writeEndElement();
}

QString updatesStatement(const QString &table, bool sinceLastSync, const QString &filter)
{
    QString sql = QStringLiteral("select ai.* from ") + table + QStringLiteral(" ai");
    QStringList conditions;
    // Each changed row once, however often it was logged.
    if (sinceLastSync) {
        conditions << QStringLiteral("ai.uid in (select asl.uid from aisynclog asl where asl.tablename=? "
                                     "and (asl.changetype='UPDATE' or asl.changetype='INSERT') and asl.dts >= ?)");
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

QByteArray SyncDocumentWriter::changesForSyncPartner(const QString &partner) const
{
    qCDebug(lcSync) << "SyncServer::getChangesForSyncPartner:" << partner;
    const QDateTime lastSync = lastSyncForPartner(partner);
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
        writeElement(xml, m_db, table, sql, binds, true);
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("DELETE"));
    for (const QString &table : tables()) {
        QString sql = QStringLiteral("select distinct asl.uid from aisynclog asl where asl.tablename=? "
                                     "and asl.changetype='DELETE'");
        QVariantList binds{ table };
        if (lastSync.isValid()) {
            sql += QStringLiteral(" and asl.dts >= ?");
            binds << since;
        }
        writeElement(xml, m_db, table, sql, binds, false);
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("ATTACHMENT_LIST"));
    writeElement(xml, m_db, QStringLiteral("ATTACHMENT_UID_LIST"),
               QStringLiteral("select uid from aiattachments where attachment is not null"), {}, false);
    xml.writeEndElement();
    return document.finish();
}

QByteArray SyncDocumentWriter::changedAttachment(const QString &uid) const
{
    qCDebug(lcSync) << "getChangedAttachment:" << uid;
    DocumentText document;
    QXmlStreamWriter &xml = document.xml();
    xml.writeStartElement(QStringLiteral("INSERT_UPDATE"));
    writeElement(xml, m_db, QStringLiteral("aiattachments"),
               updatesStatement(QStringLiteral("aiattachments"), false, QStringLiteral("ai.uid=?")), { uid }, true);
    xml.writeEndElement();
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

QDateTime SyncDocumentWriter::lastSyncForPartner(const QString &partner) const
{
    QDateTime last;
    XADBHelper::runOnDatabase(
        m_db,
        QStringLiteral("select lastsync from aisync where syncpartner=? and success='YES' order by lastsync desc"),
        { partner }, [&last](QSqlQuery &query) {
            // Every row of a partner holds the same time: recordSyncForPartner moves them together.
            while (query.next())
                last = XAHelper::sqlStringToUtcDateTime(query.value(0).toString());
        });
    qCDebug(lcSync) << "Last syncDate:" << last;
    return last;
}

bool SyncDocumentWriter::recordSyncForPartner(const QString &partner, const QString &stamp) const
{
    const bool known = lastSyncForPartner(partner).isValid();
    const bool ok = known
        ? XADBHelper::runOnDatabase(m_db,
                                    QStringLiteral("update aisync set lastsync=? where syncpartner=? and success='YES'"),
                                    { stamp, partner })
        : XADBHelper::runOnDatabase(
              m_db, QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, 'YES')"),
              { partner, stamp });
    if (!ok)
        qCWarning(lcSync) << "the sync with the partner could not be recorded";
    return ok;
}

QString SyncDocumentWriter::encodeBase64Text(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}
