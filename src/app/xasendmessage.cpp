/*
 * Builds a mail URL from the stored parts and hands it to the desktop's handler. The setters
 * replace their value while attachments accumulate, so a reused object keeps those added before.
 * Sending composes the URL afresh from the current fields and leaves them unchanged.
 */
#include "xasendmessage.h"

#include "logcategories.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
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
    // Written even for an empty subject, so that later fields can start with "&"; the subject
    // "A&B" alone gives "?subject=A%26B".
    url += QStringLiteral("?subject=") + encoded(m_subject);
    if (!m_body.isEmpty())
        url += QStringLiteral("&body=") + encoded(m_body);
    for (const QString &path : m_attachments)
        url += QStringLiteral("&attachment=") + encoded(QStringLiteral("\"\"") + path + QStringLiteral("\"\""));
    return url;
}

void XASendMessage::send()
{
    // The composed text is percent-encoded ASCII, so Latin-1 loses nothing, and strict parsing
    // takes it without trying to repair it.
    const QUrl url = QUrl::fromEncoded(composeURL().toLatin1(), QUrl::StrictMode);
    qCDebug(lcApp) << "XASendMessage::send";
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcApp) << "no handler opened the mail URL";
}
