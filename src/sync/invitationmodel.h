#pragma once

#include "cloudlistmodel.h"

#include <QByteArray>
#include <QPointer>

class XAPrivateCloudSyncController;

// The invitations that concern the signed-in account, as the cloud service lists them: shared
// projects of other users with their answer state. The model keeps no table: each list reply of the
// controller replaces its rows, and an answered invitation makes it ask for the list again.
class InvitationModel : public CloudListModel
{
    Q_OBJECT
    // The number of invitations, for the lists' headers.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Column {
        InvitedByColumn,
        NameColumn,
        InvitedColumn,
        StatusColumn,
        AccessUIDColumn,
        TargetDBNameColumn,
        MemberUIDColumn,
        MemberTypeColumn
    };

    // Asks the controller for the list at once; without a controller the model stays empty.
    explicit InvitationModel(XAPrivateCloudSyncController *controller, QObject *parent = nullptr);

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    void setupModelFromCloud(XAPrivateCloudSyncController *controller);

    // Hand the answer to the controller; the rows change when the list comes back. Always false:
    // nothing is taken out here.
    bool acceptRow(const QString &aisyncmembers_uid, const QString &targetdbname);
    bool declineRow(const QString &aisyncmembers_uid, const QString &targetdbname);
    bool removeRow(const QString &aisyncmembers_uid, const QString &targetdbname);

    int count() const { return rowCount(); }

signals:
    void countChanged();

public slots:
    // One list reply (JSON with "success" and "list"); it replaces the rows when "success" is true.
    void _setupModelFromCloud(QByteArray json);
    // Empties the model and asks for the list again.
    void reloadItems();

private:
    bool answer(const char *name, void (XAPrivateCloudSyncController::*send)(QString, QString),
                const QString &aisyncmembers_uid, const QString &targetdbname);

    QPointer<XAPrivateCloudSyncController> m_controller;
};
