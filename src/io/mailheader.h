/*
 * Holds the header values of a mail for reading through virtual getters. The fields are protected,
 * so it is a derived class that fills them.
 */
#pragma once

#include <QString>
#include <QStringList>

// The header fields of a mail.
class MailHeader
{
public:
    MailHeader();
    virtual ~MailHeader();

    // The reference is to the field itself: it lasts as long as the object, and clear() empties
    // what it shows.
    virtual const QString &messageId() const { return m_messageId; }
    virtual const QStringList &to() const { return m_to; }
    virtual const QStringList &cc() const { return m_cc; }
    virtual const QStringList &bcc() const { return m_bcc; }
    virtual const QString &from() const { return m_from; }
    virtual const QString &subject() const { return m_subject; }
    // Seconds since 1970-01-01 00:00 UTC; 4294967295 for a date that does not read.
    virtual unsigned int date() const { return m_date; }
    virtual int priority() const { return m_priority; }
    virtual void clear();

protected:
    QString m_messageId;
    QStringList m_to;
    QStringList m_cc;
    QStringList m_bcc;
    QString m_from;
    QString m_subject;
    unsigned int m_date = 0;
    int m_priority = 3;
};
