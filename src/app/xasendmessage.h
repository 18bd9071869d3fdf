#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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

    // Opens the URL with the system's handler; nothing is reported.
    void send();

private:
    QStringList m_recipients;
    QString m_subject;
    QString m_body;
    QStringList m_attachments;
};
