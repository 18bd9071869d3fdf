#pragma once

#include "cloudlistmodel.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QString>

class XAPrivateCloudSyncController;

// The members one project (or context) is shared with: the live aisyncmembers rows whose accessuid
// is its uid, ordered by name, as read when the model was made. Inviting adds an UNVERIFIED row and
// removing marks the row deleted; both go through the change log to the cloud push.
class MemberModel : public CloudListModel
{
    Q_OBJECT
public:
    enum MemberOptions { ProjectMembers = 0, ContextMembers = 1 };
    Q_ENUM(MemberOptions)

    // Columns: the kind ("PROJECT" or "CONTEXT"), the shared uid, the member record's uid, name,
    // e-mail, status and the member type (the text after the kind's ";", empty when none).
    enum Column { AccessTypeColumn, AccessUIDColumn, UIDColumn, NameColumn, EmailColumn, StatusColumn, MemberTypeColumn };

    // Any options other than ProjectMembers read as context sharing.
    MemberModel(QSqlDatabase db, const QString &selectedItemUID, int options, QObject *parent = nullptr);

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    QString selectedItemUID() const { return m_selectedItemUID; }
    MemberOptions memberOptions() const { return m_options; }
    // False when the members could not be read: the list may miss some of them.
    bool isRead() const { return m_read; }

    // Writes an invitation row (status UNVERIFIED) and appends it; the new member's uid, empty when
    // the row could not be written.
    QString appendRowAsSibling(const QModelIndex &index, const QString &accessUID, const QString &name,
                               const QString &email, bool context, int memberType);
    // Marks the member deleted in the database only; the caller builds a new model.
    bool removeRow(const QString &uid);
    // Whether the project is shared with that address already (letter case ignored; deleted
    // members and context shares do not count). False also when it could not be read; *read (when
    // given) tells that apart.
    bool isProjectSharedForMember(const QString &accessUID, const QString &email, bool *read = nullptr);
    // One change-log row, handed to the cloud push; false when it could not be written or queued.
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    void setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &selectedItemUID,
                                    MemberOptions options);
    // The update and its change-log row, in one transaction.
    bool writeMemberChange(const QString &sql, const QVariantList &binds, const QString &uid);

    QSqlDatabase m_db;
    QPointer<XAPrivateCloudSyncController> m_controller;
    QString m_selectedItemUID;
    MemberOptions m_options = ProjectMembers;
    bool m_read = true;
};
