/*
 * Shows the invitations the controller reports and passes the user's answers back to it.
 * Construction and reloadItems() ask for a check; the reply arrives as JSON with
 * invitationListUpdated, and _setupModelFromCloud() turns it into rows. The invitationListChanged
 * signal empties the list and asks again. The answers share one sending method that leaves the
 * rows alone, so the display changes when the controller signals.
 */
#include "invitationmodel.h"

#include "json.h"
#include "logcategories.h"
#include "xaprivatecloudsynccontroller.h"

namespace {
// A key's position is its column: it serves as the header text and, except for the last, as the
// JSON field read for that column. The order must therefore match the column constants, with
// membertype at the end.
const QStringList kKeys = { QStringLiteral("invitedby"),   QStringLiteral("name"),
                            QStringLiteral("invited"),     QStringLiteral("status"),
                            QStringLiteral("accessuid"),   QStringLiteral("targetdbname"),
                            QStringLiteral("aisyncmembers_uid"), QStringLiteral("membertype") };

// The longest text of the service a row keeps.
const int kMaxShownText = 200;

QVector<QVariant> headers()
{
    QVector<QVariant> list;
    for (const QString &key : kKeys)
        list.append(key);
    return list;
}
}

InvitationModel::InvitationModel(XAPrivateCloudSyncController *controller, QObject *parent)
    : CloudListModel(headers(),
                     { { 17, "invitedby", InvitedByColumn },
                       { 18, "name", NameColumn },
                       { 19, "invited", InvitedColumn },
                       { 20, "status", StatusColumn },
                       { 21, "accessuid", AccessUIDColumn },
                       { 22, "targetdbname", TargetDBNameColumn },
                       { 23, "aisyncmembers_uid", MemberUIDColumn },
                       { 24, "membertype", MemberTypeColumn } },
                     NameColumn, parent)
{
    // A new list arrives as a model reset, so that signal has to announce the count too. It does
    // so even when the number of rows stays the same.
    connect(this, &QAbstractItemModel::modelReset, this, &InvitationModel::countChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &InvitationModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &InvitationModel::countChanged);
    // The signals are connected before the list is asked for, so a reply delivered during that
    // call is received as well.
    setPrivateCloudSyncController(controller);
    setupModelFromCloud(controller);
}

void InvitationModel::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    // Connecting the same controller again would run the slots twice for each signal. A different
    // one, or null, first detaches the old controller so its later lists cannot replace the rows;
    // the rows already shown stay.
    if (controller == m_controller)
        return;
    if (m_controller) {
        disconnect(m_controller, &XAPrivateCloudSyncController::invitationListUpdated, this,
                   &InvitationModel::_setupModelFromCloud);
        disconnect(m_controller, &XAPrivateCloudSyncController::invitationListChanged, this, &InvitationModel::reloadItems);
    }
    m_controller = controller;
    if (controller) {
        connect(controller, &XAPrivateCloudSyncController::invitationListUpdated, this,
                &InvitationModel::_setupModelFromCloud);
        connect(controller, &XAPrivateCloudSyncController::invitationListChanged, this, &InvitationModel::reloadItems);
    }
}

// Only starts the check: the list itself comes later through _setupModelFromCloud(). Without a
// controller nothing is asked.
void InvitationModel::setupModelFromCloud(XAPrivateCloudSyncController *controller)
{
    qCDebug(lcSync) << "void InvitationModel::setupModelFromCloud(XAPrivateCloudSyncController *controller)";
    if (controller)
        controller->checkForInvitations();
}

// A reply whose "success" is missing or false leaves the shown rows untouched, whereas a
// successful one with no "list" empties them.
void InvitationModel::_setupModelFromCloud(QByteArray json)
{
    qCDebug(lcSync) << "void InvitationModel::_setupModelFromCloud(QByteArray json)" << json.size();
    const QVariantMap reply = Json::rawdecode(json);
    const bool success = reply.value(QStringLiteral("success")).toBool();
    qCDebug(lcSync) << "SUCCESS: " << success;
    if (success) {
        // The list is the whole current state: it replaces what an earlier list showed.
        QVector<QVector<QVariant>> rows;
        for (const QVariant &element : reply.value(QStringLiteral("list")).toList()) {
            const QVariantMap invitation = element.toMap();
            QVector<QVariant> values;
            // The loop stops short of the member type, which is appended after it. A name of 250
            // characters is cut to 200, while an accessuid of that length is kept whole.
            for (int column = 0; column < MemberTypeColumn; ++column) {
                QString value = invitation.value(kKeys.at(column)).toString();
                // A row shows one line of its texts: more would only be laid out. The uids the
                // answers name stay whole.
                if (column < AccessUIDColumn && value.size() > kMaxShownText)
                    value.truncate(kMaxShownText);
                values.append(value);
            }
            // The member type is this fixed text for every row, whatever the reply holds under
            // that key.
            values.append(QStringLiteral("-1"));
            rows.append(values);
        }
        replaceRows(rows);
        qCDebug(lcSync) << "ADDED: " << rows.size();
    }
    // Sent after a failed reply too, so listeners to the layout signals hear of it although no row
    // changed.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

// The rows are cleared before the request, since clearing afterwards could wipe a list delivered
// during the call. The model then stays empty until a successful reply.
void InvitationModel::reloadItems()
{
    qCDebug(lcSync) << "InvitationModel::reloadItems()";
    replaceRows({});
    setupModelFromCloud(m_controller);
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

bool InvitationModel::acceptRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    return answer("acceptRow", &XAPrivateCloudSyncController::acceptInvitation, aisyncmembers_uid, targetdbname);
}

bool InvitationModel::declineRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    return answer("declineRow", &XAPrivateCloudSyncController::declineInvitation, aisyncmembers_uid, targetdbname);
}

// Unlike the base model's removeRow(), this takes an invitation's identifiers instead of a row
// number and takes no row out itself.
bool InvitationModel::removeRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    return answer("removeRow", &XAPrivateCloudSyncController::removeInvitation, aisyncmembers_uid, targetdbname);
}

// The member pointer selects which controller call carries the answer. The result is false whether
// or not anything was sent, so callers cannot read success from it.
bool InvitationModel::answer(const char *name, void (XAPrivateCloudSyncController::*send)(QString, QString),
                             const QString &aisyncmembers_uid, const QString &targetdbname)
{
    qCDebug(lcSync) << "bool InvitationModel::" << name << "(QString aisyncmembers_uid, QString targetdbname)"
                    << aisyncmembers_uid << targetdbname;
    // The ->* operator needs the raw pointer, hence data(). With no controller the answer is
    // dropped.
    if (m_controller)
        (m_controller.data()->*send)(aisyncmembers_uid, targetdbname);
    return false;
}
