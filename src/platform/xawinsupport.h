#pragma once

#include <QObject>
#include <QString>

// Desktop registrations of the program (document type, URL scheme, DDE names) and the calendar
// change notices of the platform's calendar store. This desktop has no registry and no Outlook:
// the registrations succeed without doing anything and no change notice ever comes.
class XAWinSupport : public QObject
{
    Q_OBJECT
public:
    explicit XAWinSupport(QObject *parent = nullptr);

    bool registerFileType(const QString &identifier, const QString &description, const QString &extension,
                          int iconIndex, bool shellNew, int flags);
    bool registerUrlScheme(const QString &scheme, const QString &description, int iconIndex, bool shellNew,
                           int flags);
    void registerDdeAtoms();
    void registerEventStoreChangeHandler(bool enabled);

    QString executableBaseName() const { return m_executableBaseName; }

signals:
    void eventStoreDidChange();

public slots:
    void eventStoreHasChanged();

private:
    QString m_executableBaseName;
    bool m_ddeAtomsRegistered = false;
};
