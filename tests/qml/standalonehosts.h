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
