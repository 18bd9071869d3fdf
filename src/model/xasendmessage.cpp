/*
 * Collects the parts of a mail and turns them into one "mailto:" address that the desktop opens.
 * The setters only store their values; composeURL() encodes them afresh at each call, and send()
 * opens what it returns. The mail program check is shared by all instances, while the parts belong
 * to one message.
 */
#include "xasendmessage.h"

#include "logcategories.h"
#include "userprompt.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
XASendMessage::MailProgramCheck s_mailProgramCheck;

QString encoded(const QString &text, const QByteArray &keep = QByteArray())
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}
}

XASendMessage::XASendMessage(QObject *parent)
    : QObject(parent)
{
}

XASendMessage::~XASendMessage() = default;

void XASendMessage::setRecipients(const QStringList &recipients)
{
    m_recipients = recipients;
}

void XASendMessage::setSubject(const QString &subject)
{
    m_subject = subject;
}

void XASendMessage::setBody(const QString &body)
{
    m_body = body;
}

void XASendMessage::addAttachment(const QString &path)
{
    m_attachments.append(path);
}

QString XASendMessage::composeURL() const
{
    QStringList to;
    to.reserve(m_recipients.size());
    // "@" stays readable; ",", "?", "&", "%" and line breaks inside an address are encoded.
    for (const QString &recipient : m_recipients)
        to.append(encoded(recipient, QByteArrayLiteral("@")));

    QString url = QStringLiteral("mailto:") + to.join(QLatin1Char(','));
    url += QStringLiteral("?subject=") + encoded(m_subject);
    if (!m_body.isEmpty())
        url += QStringLiteral("&body=") + encoded(m_body);
    // Each path gets two double quotes on either side before encoding: /tmp/a.txt becomes
    // %22%22%2Ftmp%2Fa.txt%22%22.
    for (const QString &path : m_attachments)
        url += QStringLiteral("&attachment=") + encoded(QStringLiteral("\"\"") + path + QStringLiteral("\"\""));
    return url;
}

void XASendMessage::setMailProgramCheck(MailProgramCheck check)
{
    s_mailProgramCheck = std::move(check);
}

bool XASendMessage::send()
{
    // Percent-encoding has left only ASCII characters, so toLatin1() loses nothing here.
    const QUrl url = QUrl::fromEncoded(composeURL().toLatin1(), QUrl::StrictMode);
    qCDebug(lcApp) << "XASendMessage::send";
    // A check that answers false skips openUrl() altogether and leads straight to the message
    // below.
    if ((!s_mailProgramCheck || s_mailProgramCheck()) && QDesktopServices::openUrl(url))
        return true;
    qCWarning(lcApp) << "no mail program took the message";
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    dialog->execDialogForApplication(tr("No Mail Program"), tr("No Mail Program"),
                                    tr("There is no mail program set up on this computer to send the message with. "
                                       "Set one up as the desktop's program for e-mail and try again."),
                                    QString(), QString(), QString(), tr("Close"));
    return false;
}
