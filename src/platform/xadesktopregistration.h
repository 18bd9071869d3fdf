#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// Makes the desktop open the program's database files and its URL scheme: a desktop entry in
// $XDG_DATA_HOME/applications, a shared-mime-info package for the file type, the icons in the
// hicolor theme, then update-mime-database, update-desktop-database and xdg-mime, each run with an
// argument list, never through a shell. Files are written only when their content changed; the
// file type gets the program as its default only while no other application owns it, the scheme
// always. The desktop entry's actions are the program's jump list.
class XADesktopRegistration : public QObject
{
    Q_OBJECT
public:
    struct Action
    {
        QString name;
        QString id;
    };

    explicit XADesktopRegistration(QObject *parent = nullptr);
    ~XADesktopRegistration() override;

    void setProgramPath(const QString &path) { m_programPath = path; }
    QString programPath() const { return m_programPath; }
    void setDocumentType(const QString &mimeType, const QString &description, const QString &extension);
    void setUrlScheme(const QString &scheme) { m_scheme = scheme; }
    void setActions(const QList<Action> &actions) { m_actions = actions; }
    QList<Action> actions() const { return m_actions; }

    // "plumdeck.desktop"
    static QString desktopFileName();
    // One argument of an Exec= line, quoted and escaped by the freedesktop desktop entry rules.
    static QString execArgument(const QString &argument);
    // The argument that makes a started program hand a jump-list task id to the running one.
    static QString jumpListArgument();
    QString desktopEntryText() const;
    QString mimePackageText() const;

    // Writes what changed and starts the helper tools one after another; finished() follows.
    void registerNow();
    bool isRunning() const { return m_process != nullptr; }

signals:
    void finished();

private:
    struct Step
    {
        QString program;
        QStringList arguments;
        // Runs when the previous step's standard output passes; null runs always.
        std::function<bool(const QString &previousOutput)> condition;
    };
    bool writeIfChanged(const QString &path, const QByteArray &content);
    // Whether the user's mimeapps.list already names the program as the default of every type.
    bool defaultsAlreadySet(const QStringList &types) const;
    void runNext();

    QString m_programPath;
    QString m_mimeType;
    QString m_description;
    QString m_extension;
    QString m_scheme;
    QList<Action> m_actions;
    QList<Step> m_steps;
    QString m_lastOutput;
    QProcess *m_process = nullptr;
};
