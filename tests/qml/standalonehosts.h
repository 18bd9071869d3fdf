#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The handler objects of views no window of the program loads yet: what a host window that loads
// one of them must publish as QtHandler. The QML tests make recording doubles of these, so a
// view that calls a member its host does not offer fails as it would in that window.

// The collection details inspector's window: it closes, moves, opens web pages, takes each edit
// as a field and a value, and prepares its context model for a role before the contacts show.
class CollectionDetailsHost : public QObject
{
    Q_OBJECT
public slots:
    void CloseButtonClicked() {}
    void startMoveTrigger(int, int) {}
    void moveTrigger(int, int) {}
    void openUrl(QString) {}
    void ReviewDataChangedForField(QString, QVariant) {}
    void setContextModelNeedsRefreshWithType(QString) {}
};

// A task-details inspector: it closes its open pickers and opens the context picker of a slot
// ("" or a role letter) at a point, attached to a pop-over or not.
class ActionDetailsHost : public QObject
{
    Q_OBJECT
public slots:
    void closeAllPicker() {}
    void displayContextPickerAt(QString, QVariant, QVariant, bool) {}
};

// The window of a stand-alone pop-over: it hides itself when the pop-over asks (the start-here
// hint, the Google import, and the pop-overs below).
class PopOverWindowHost : public QObject
{
    Q_OBJECT
public slots:
    void hide() {}
};

// The cloud activity pop-over's window: the three answers to an invitation.
class CloudActivityHost : public PopOverWindowHost
{
    Q_OBJECT
public slots:
    void acceptInvitation(QString, QString) {}
    void declineInvitation(QString, QString) {}
    void removeInvitation(QString, QString) {}
};

// The scope picker's window: the chosen entry's position.
class ScopePickerHost : public PopOverWindowHost
{
    Q_OBJECT
public slots:
    void scopeSelected(int) {}
};

// The progress picker's window: the progress in percent.
class ProgressPickerHost : public PopOverWindowHost
{
    Q_OBJECT
public slots:
    void progressAssignmentChanged(int) {}
};

// The attachments preview's window: it moves, resizes and hides itself, saves every attachment
// and acts for one tile (by the attachment's uid).
class AttachmentsPreviewHost : public PopOverWindowHost
{
    Q_OBJECT
public slots:
    void saveAllAttachments() {}
    void startMoveTrigger(int, int) {}
    void moveTrigger(int, int) {}
    void startResizeTrigger(int, int) {}
    void resizeTrigger(int, int) {}
    void openExternalViewerForAttachment(QString) {}
    void saveAttachment(QString) {}
    void shareAttachment(QString) {}
    void removeAttachment(QString) {}
};

// What the Google import pop-over's host keeps across runs: the refresh token.
class GoogleImportSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString refreshToken READ refreshToken WRITE setRefreshToken NOTIFY refreshTokenChanged)
public:
    QString refreshToken() const { return QString(); }
    void setRefreshToken(const QString &) {}
signals:
    void refreshTokenChanged();
};
