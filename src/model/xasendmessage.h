#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Hands a new message to the system's mail program through a "mailto:" URL.
class XASendMessage : public QObject
{
    Q_OBJECT
public:
    explicit XASendMessage(QObject *parent = nullptr);
    ~XASendMessage() override;

    void setRecipients(const QStringList &recipients);
    void setSubject(const QString &subject);
    void setBody(const QString &body);
    void addAttachment(const QString &path);

    // The URL that send() opens. Every part is percent-encoded, recipients included, so that no
    // value can end its own field or add header fields of its own.
    QString composeURL() const;

    // Opens the URL with the system's mail program; without one, or when the URL cannot be
    // handed over, the user is told and false returned.
    bool send();

    // Tells whether there is a mail program to hand messages to. Until one is set (the program
    // sets the desktop's check at its start) every handler of "mailto:" links counts.
    using MailProgramCheck = std::function<bool()>;
    static void setMailProgramCheck(MailProgramCheck check);

private:
    QStringList m_recipients;
    QString m_subject;
    QString m_body;
    QStringList m_attachments;
};
