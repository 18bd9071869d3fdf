#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CalendarItem;
class XADesktopRegistration;
class XAOutlookBridge;

// Desktop registrations of the program (document type, URL scheme) and Outlook's task folders and
// calendar change notices. On this desktop the registrations go through the XDG files and tools
// (XADesktopRegistration); there is no DDE and no Outlook, so no change notice ever comes.
class XAWinSupport : public QObject
{
    Q_OBJECT
public:
    enum Command { OpenCommand = 1, NewCommand = 2, PrintCommand = 4 };

    explicit XAWinSupport(QObject *parent = nullptr);
    ~XAWinSupport() override;

    // While held, the registration calls only note what to register; releasing runs what they
    // asked for. The start holds it until the main window has drawn, as it writes files and starts the
    // desktop's tools (each a fork of this process).
    void holdRegistration() { m_registrationHeld = true; }
    void releaseRegistration();

    // Registered together once the calls of a start are made.
    void registerFileType(const QString &className, const QString &description, const QString &extension,
                          int iconIndex, bool useDde, int commands);
    void registerUrlScheme(const QString &scheme, const QString &description, int iconIndex, bool useDde,
                           int commands);
    void registerDdeAtoms();
    void registerEventStoreChangeHandler(bool enabled);

    // The MIME type of a document class ("Plumdeck.Document" -> application/x-plumdeck-database).
    static QString mimeTypeForClass(const QString &className);
    XADesktopRegistration *registration() const { return m_registration; }
    QString executableBaseName() const { return m_executableBaseName; }

    // Outlook's task folders as [name, entry id] pairs, each before the folders below it.
    QList<QStringList> outlookTasksStoreList(bool enableManualFolderSelection);
    // The tasks of one Outlook folder as 13-column records; the caller owns them.
    QList<CalendarItem *> outlookTaskListFromFolderId(const QString &folderId);
    // Tests hand in a bridge of their own; null goes back to this platform's.
    void setOutlookBridge(XAOutlookBridge *bridge) { m_outlookBridge = bridge; }

signals:
    void eventStoreDidChange();

public slots:
    void eventStoreHasChanged();
    void dumpOutlookSelection();

private:
    XAOutlookBridge *outlookBridge();
    void scheduleRegistration();

    QString m_executableBaseName;
    XADesktopRegistration *m_registration = nullptr;
    bool m_registrationScheduled = false;
    bool m_registrationHeld = false;
    bool m_registrationPending = false;
    bool m_ddeAtomsRegistered = false;
    XAOutlookBridge *m_outlookBridge = nullptr;
    XAOutlookBridge *m_platformBridge = nullptr;
};
