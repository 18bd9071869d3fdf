#pragma once

#include "xadbhelper.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// The desktop's side of the WiFi sync documents (XML, root SYNC): the changes since a partner's
// last sync, one attachment with its file content, the attachments that hold file content, and the
// book of each partner's last successful sync (aisync). Values of the desktop's records travel as
// Base64 of their UTF-8 text. Every value reaches SQL bound; table names come from tables().
class SyncDocumentWriter
{
public:
    explicit SyncDocumentWriter(QSqlDatabase db);

    // The table sections of a document, in their order. The predecessor section keeps the name the
    // partner reads, which is no table of the database: it always goes out empty.
    static const QStringList &tables();
    // Columns whose NULL travels as an empty attribute, and whose empty pushed value is stored as NULL
    // (case-insensitive).
    static bool isNullAsEmptyColumn(const QString &column);
    // The time text the change log and aisync hold: "yyyy-MM-dd HH:mm:ss +0000".
    static QString stampNow();

    // Every row of the sections for a partner without a recorded sync, else only the rows logged as
    // inserted or updated since then; the logged deletions; the attachments that hold file content
    // (those travel one by one, never in the changes document). ok: false when a part could not be
    // read, the document then short of it.
    QByteArray changesForSyncPartner(const QString &partner, bool *ok = nullptr) const;
    // One attachment record with every column, the file content included.
    QByteArray changedAttachment(const QString &uid, bool *ok = nullptr) const;
    QStringList attachmentListForSyncPartner(const QString &partner) const;

    // Null when the partner has no successful sync (a new partner); read: false when that could
    // not be read, which is no new partner.
    QDateTime lastSyncForPartner(const QString &partner, bool *read = nullptr) const;
    // Stores stamp as the partner's last successful sync.
    bool recordSyncForPartner(const QString &partner, const QString &stamp) const;
    // The id of the newest change-log row (0 for none); -1 when it could not be read.
    qint64 lastLoggedChange() const;

    using Partner = XADBHelper::SyncPartner;
    // Every partner with a successful sync, the latest first.
    QVector<Partner> syncPartners() const;

private:
    QSqlDatabase m_db;
};
