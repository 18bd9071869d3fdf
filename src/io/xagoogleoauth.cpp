/*
 * Runs Google's authorization-code sign-in with PKCE and turns codes and refresh tokens into
 * access tokens. beginAuthorization prepares the state, the verifier and a loopback listener;
 * serve answers the browser and emits redirected, whose receiver passes the address through
 * codeFromRedirect and the code on to exchangeCode. m_state and m_verifier tie these steps
 * together, so they have to outlive the listener until exchangeCode or cancel clears them. Both
 * kinds of token request share postTokenRequest and tokenReplyFinished, and the outcome comes back
 * as a signal.
 */
#include "xagoogleoauth.h"

#include "httpsonlynetworkfactory.h"
#include "logcategories.h"
#include "xaprivatecloudsynccontroller.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#ifndef PLUMDECK_GOOGLE_CLIENT_ID
#define PLUMDECK_GOOGLE_CLIENT_ID ""
#endif
#ifndef PLUMDECK_GOOGLE_CLIENT_SECRET
#define PLUMDECK_GOOGLE_CLIENT_SECRET ""
#endif

namespace {

const char kDefaultOAuthServer[] = "https://accounts.google.com";
// The longest request head a browser sends back to the listener.
const int kMaxRequestHead = 16 * 1024;
// Milliseconds a connection may last in all, counted from its acceptance; arriving data does not
// extend it.
const int kSocketTimeout = 10000;
const int kTokenTimeout = 30000;
// A token answer is a few hundred bytes; one this large is no token answer.
const qint64 kMaxTokenReplyBytes = 64 * 1024;

// Draws the bytes from the system's generator and writes them as base64url without padding, so the
// text needs no escaping in a query. Three bytes become four characters: 24 bytes give 32
// characters, 48 bytes give 64.
QString randomText(int bytes)
{
    // May start uninitialized because the loop below writes every byte before the array is read.
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < bytes; ++i)
        data[i] = char(random->bounded(256));
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Name and value pairs as a query: every value percent-encoded, "+" and "&" included, so that the
// receiver reads each value as it was.
QUrlQuery encodedQuery(const QList<QPair<QString, QString>> &fields)
{
    QUrlQuery query;
    // Names go in as they are, so callers have to pass names that need no encoding.
    for (const auto &field : fields)
        query.addQueryItem(field.first, QString::fromLatin1(QUrl::toPercentEncoding(field.second)));
    return query;
}

// The scheme and host tests turn away empty and relative addresses before the network factory's
// own rule is asked. The endpoint setters take any text, so this is asked again each time an
// endpoint is used.
bool usableServer(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty()
        && HttpsOnlyNetworkFactory::allowed(url);
}

// Builds the whole response, head and body, for a connection that closes after it. The text is
// escaped because it lands inside HTML, and the length is that of the UTF-8 bytes, not of the
// characters: an "é" counts as two.
QByteArray page(const QByteArray &status, const QString &text)
{
    const QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Plumdeck</title></head>"
                            "<body style=\"font-family:sans-serif;margin:3em\"><p>"
        + text.toHtmlEscaped().toUtf8() + "</p></body></html>";
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

XAGoogleOAuth::XAGoogleOAuth(QObject *parent)
    : QObject(parent)
    , m_clientId(configuredClientId())
    , m_clientSecret(configuredClientSecret())
{
    // Both endpoints hang off one server, so the setting moves them together; the setters can
    // still change either one alone.
    const QString server = serverFromSettings("googleOAuthServer", QLatin1String(kDefaultOAuthServer));
    m_authorizationEndpoint = server + QStringLiteral("/o/oauth2/auth");
    m_tokenEndpoint = server + QStringLiteral("/o/oauth2/token");
    m_network = HttpsOnlyNetworkFactory().create(this);
}

XAGoogleOAuth::~XAGoogleOAuth() = default;

// Has to run before QML that imports this module is loaded.
void XAGoogleOAuth::registerQmlType()
{
    qmlRegisterType<XAGoogleOAuth>("com.brindlewax.XAGoogleOAuth", 1, 0, "XAGoogleOAuth");
}

QString XAGoogleOAuth::configuredClientId()
{
    // QStringLiteral works at compile time, so the build has to define the macro as a quoted
    // string literal, not as a bare word.
    return QStringLiteral(PLUMDECK_GOOGLE_CLIENT_ID).trimmed();
}

QString XAGoogleOAuth::configuredClientSecret()
{
    return QStringLiteral(PLUMDECK_GOOGLE_CLIENT_SECRET).trimmed();
}

QString XAGoogleOAuth::serverFromSettings(const char *key, const QString &fallback)
{
    QString server = QSettings().value(QLatin1String(key)).toString().trimmed();
    // Callers append paths that begin with "/", so a slash left at the end would double it.
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    if (server.isEmpty())
        return fallback;
    if (!usableServer(QUrl(server))) {
        // The log names the setting but not its value.
        qCInfo(lcIo) << "ignored the server setting" << key << "- neither https nor this machine";
        return fallback;
    }
    return server;
}

QString XAGoogleOAuth::scope()
{
    // The import only reads.
    return QStringLiteral("https://www.googleapis.com/auth/tasks.readonly");
}

// Both sides are compared trimmed, so added blanks alone cause no signal. The signal also
// announces available, which is derived from the id.
void XAGoogleOAuth::setClientId(const QString &clientId)
{
    if (m_clientId == clientId.trimmed())
        return;
    m_clientId = clientId.trimmed();
    emit clientIdChanged();
}

void XAGoogleOAuth::setAuthorizationEndpoint(const QString &address)
{
    m_authorizationEndpoint = address;
    emit endpointsChanged();
}

void XAGoogleOAuth::setTokenEndpoint(const QString &address)
{
    m_tokenEndpoint = address;
    emit endpointsChanged();
}

QString XAGoogleOAuth::unavailableText()
{
    return tr("The Google Tasks import is not available in this version of Plumdeck: it was built without a "
              "Google client id.");
}

bool XAGoogleOAuth::listening() const
{
    return m_listener && m_listener->isListening();
}

// Each failure emits failed before the empty address is returned. With a direct connection the
// receiver has therefore already reacted, and listening() was false when it did.
QString XAGoogleOAuth::beginAuthorization()
{
    // A second call replaces the first: the old listener closes, and answers carrying the old
    // state no longer match.
    cancel();
    if (!available()) {
        emit failed(unavailableText());
        return QString();
    }
    const QUrl endpoint(m_authorizationEndpoint);
    if (!usableServer(endpoint)) {
        emit failed(tr("Google's sign-in page has no safe address."));
        return QString();
    }
    m_listener = new QTcpServer(this);
    // Port 0 lets the system pick a free port, and the loopback address keeps the listener out of
    // reach of other machines. The port is known once listen has succeeded, so the redirect
    // address is built after it.
    if (!m_listener->listen(QHostAddress::LocalHost, 0)) {
        qCWarning(lcIo) << "Google sign-in: no loopback listener:" << m_listener->errorString();
        emit failed(tr("Plumdeck could not wait for Google's answer on this computer (%1).")
                        .arg(m_listener->errorString()));
        stopListening();
        return QString();
    }
    connect(m_listener, &QTcpServer::newConnection, this, [this]() {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
            // The answer is still on its way when the listener closes.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The socket is the timer's context, so the timer lapses if the socket is deleted
            // first. Aborting an open connection emits disconnected, which deletes the socket.
            QTimer::singleShot(kSocketTimeout, socket, [socket]() { socket->abort(); });
        }
    });
    m_redirectUri = QStringLiteral("http://127.0.0.1:%1/").arg(m_listener->serverPort());
    emit redirectUriChanged();
    // The state goes out in the address and must come back unchanged. The verifier stays here
    // until the exchange; its 64 characters lie within the 43 to 128 that PKCE allows.
    m_state = randomText(24);
    m_verifier = randomText(48);
    // S256 hashes the verifier's text as it will be sent, not the 48 bytes it was made from.
    const QByteArray challenge = QCryptographicHash::hash(m_verifier.toLatin1(), QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);

    QUrl address(endpoint);
    // Offline access asks for a refresh token, and the consent prompt makes Google issue one again
    // to a user who agreed before.
    address.setQuery(encodedQuery({ { QStringLiteral("client_id"), m_clientId },
                                    { QStringLiteral("redirect_uri"), m_redirectUri },
                                    { QStringLiteral("response_type"), QStringLiteral("code") },
                                    { QStringLiteral("scope"), scope() },
                                    { QStringLiteral("code_challenge"), QString::fromLatin1(challenge) },
                                    { QStringLiteral("code_challenge_method"), QStringLiteral("S256") },
                                    { QStringLiteral("state"), m_state },
                                    { QStringLiteral("access_type"), QStringLiteral("offline") },
                                    { QStringLiteral("prompt"), QStringLiteral("consent") } }));
    qCDebug(lcIo) << "Google sign-in: waiting on port" << m_listener->serverPort();
    return address.toString(QUrl::FullyEncoded);
}

QString XAGoogleOAuth::codeFromRedirect(const QString &address) const
{
    // Without a sign-in in progress the state is empty, and an address with no state at all would
    // compare equal to it below.
    if (m_state.isEmpty() || m_redirectUri.isEmpty())
        return QString();
    const QUrl url(address);
    const QUrl expected(m_redirectUri);
    if (url.scheme() != expected.scheme() || url.host() != expected.host() || url.port() != expected.port()
        || url.path() != expected.path()) {
        return QString();
    }
    const QUrlQuery query(url);
    if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_state)
        return QString();
    return query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
}

// Runs on each readyRead until the blank line that ends the request head has arrived. A head can
// come in pieces, so what has been read is kept in the socket's "head" property between calls. A
// complete head gets one answer and the connection closes.
void XAGoogleOAuth::serve(QTcpSocket *socket)
{
    QByteArray head = socket->property("head").toByteArray() + socket->read(kMaxRequestHead);
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() >= kMaxRequestHead)
            socket->abort();
        else
            socket->setProperty("head", head);
        return;
    }
    // Later data must not start a second answer. The deletion on disconnect stays connected,
    // because its receiver is the socket and not this object.
    socket->disconnect(this);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // value() yields an empty array for a missing part, so a malformed request line ends in the
    // 404 answer.
    const QByteArray target = requestLine.value(1);
    const QUrl expected(m_redirectUri);
    const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(expected.port()) + QString::fromLatin1(target));
    const QUrlQuery query(url);
    QByteArray answer;
    // Also catches a browser's side requests, such as one for /favicon.ico; the listener and the
    // state are left as they were.
    if (requestLine.value(0) != "GET" || url.path() != expected.path() || m_state.isEmpty()) {
        answer = page("404 Not Found", tr("Nothing here."));
    } else if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_state) {
        // Not the answer to this sign-in (an old page, another program): refused, and the
        // listener goes on waiting for the right one.
        qCInfo(lcIo) << "Google sign-in: refused an answer without this sign-in's state";
        answer = page("400 Bad Request", tr("This answer does not belong to the sign-in in progress."));
        emit failed(tr("An answer that did not belong to this sign-in was refused. Sign in again in the page "
                       "Plumdeck opened."));
    } else if (query.hasQueryItem(QStringLiteral("error"))) {
        const QString error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded).left(64);
        qCInfo(lcIo) << "Google sign-in: not granted:" << error;
        answer = page("200 OK", tr("Plumdeck was not given access. You can close this page."));
        // The listener closes before failed goes out, so a receiver that asks listening() learns
        // that this sign-in is over. After a stray answer, above, it is still true.
        stopListening();
        m_state.clear();
        emit failed(tr("Google did not give Plumdeck access (%1).").arg(error));
    } else {
        answer = page("200 OK", tr("Plumdeck is signed in to Google. You can close this page and go back to "
                                   "Plumdeck."));
        // This socket survives the close because it was given to this object. m_state stays set,
        // since the receiver of redirected still needs it for codeFromRedirect.
        stopListening();
        emit redirected(url.toString(QUrl::FullyEncoded));
    }
    socket->write(answer);
    // Closes once the queued answer has been written, whereas abort would discard it.
    socket->disconnectFromHost();
}

// Leaves m_redirectUri alone: codeFromRedirect and exchangeCode use it after the listener is gone.
void XAGoogleOAuth::stopListening()
{
    if (!m_listener)
        return;
    m_listener->close();
    m_listener->deleteLater();
    m_listener = nullptr;
}

void XAGoogleOAuth::cancel()
{
    stopListening();
    m_state.clear();
    m_verifier.clear();
}

void XAGoogleOAuth::exchangeCode(const QString &code)
{
    if (code.isEmpty() || m_verifier.isEmpty()) {
        emit failed(tr("The sign-in was not started here or has already been used."));
        return;
    }
    // Copied first, because the member is cleared before the request is built. A second call with
    // the same code then fails the check above.
    const QString verifier = m_verifier;
    // The state and the verifier serve one exchange.
    m_state.clear();
    m_verifier.clear();
    qCDebug(lcIo) << "Google sign-in: exchanging the code";
    // OAuth wants the redirect address repeated exactly as the authorization request gave it.
    postTokenRequest({ { QStringLiteral("code"), code },
                       { QStringLiteral("code_verifier"), verifier },
                       { QStringLiteral("grant_type"), QStringLiteral("authorization_code") },
                       { QStringLiteral("redirect_uri"), m_redirectUri } },
                     false);
}

void XAGoogleOAuth::refresh(const QString &refreshToken)
{
    // Reported like a token Google turned down, so the caller has one path to a new sign-in.
    if (refreshToken.isEmpty()) {
        emit refreshRejected();
        return;
    }
    qCDebug(lcIo) << "Google sign-in: refreshing the access token";
    postTokenRequest({ { QStringLiteral("grant_type"), QStringLiteral("refresh_token") },
                       { QStringLiteral("refresh_token"), refreshToken } },
                     true);
}

void XAGoogleOAuth::postTokenRequest(const QList<QPair<QString, QString>> &fields, bool isRefresh)
{
    const QUrl endpoint(m_tokenEndpoint);
    if (!available() || !usableServer(endpoint)) {
        emit failed(available() ? tr("Google's sign-in has no safe address.") : unavailableText());
        return;
    }
    QList<QPair<QString, QString>> all = { { QStringLiteral("client_id"), m_clientId } };
    if (!m_clientSecret.isEmpty())
        all.append({ QStringLiteral("client_secret"), m_clientSecret });
    all.append(fields);
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(kTokenTimeout);
    // The fields travel as the form body, not in the address.
    QNetworkReply *reply = m_network->post(request, encodedQuery(all).query(QUrl::FullyEncoded).toLatin1());
    XAPrivateCloudSyncController::limitReplySize(reply, kMaxTokenReplyBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply, isRefresh]() { tokenReplyFinished(reply, isRefresh); });
}

void XAGoogleOAuth::tokenReplyFinished(QNetworkReply *reply, bool isRefresh)
{
    reply->deleteLater();
    // Stays 0 when no HTTP answer came, which the last branch below uses to tell an unreachable
    // server from a refusal.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Counted as unpacked: a compressed answer of a few bytes can unpack to gigabytes.
    const bool tooLarge = XAPrivateCloudSyncController::tooLarge(reply);
    // One byte beyond the limit is asked for, so that a body over the limit shows by its size.
    const QByteArray body = tooLarge ? QByteArray() : reply->read(kMaxTokenReplyBytes + 1);
    if (tooLarge || body.size() > kMaxTokenReplyBytes) {
        qCInfo(lcIo) << "Google sign-in: a token answer larger than" << kMaxTokenReplyBytes << "bytes";
        emit failed(tr("Google's sign-in sent an answer too large to read. Please try again later."));
        return;
    }
    // Text that is not a JSON object gives an empty object here, hence an empty access token and
    // the failure path, even with status 200.
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QString accessToken = answer.value(QStringLiteral("access_token")).toString();
    if (status == 200 && !accessToken.isEmpty()) {
        qCDebug(lcIo) << "Google sign-in: token received";
        emit tokensReceived(accessToken, answer.value(QStringLiteral("refresh_token")).toString(),
                            qMax(0, answer.value(QStringLiteral("expires_in")).toInt()));
        return;
    }
    const QString error = answer.value(QStringLiteral("error")).toString().left(64);
    qCInfo(lcIo) << "Google sign-in: token request failed" << status << error << reply->error();
    // Separates a dead refresh token from a passing fault. A refresh answered with "invalid_grant"
    // or 401 calls for a new sign-in; a 503 ends in failed, and the token may be tried again.
    if (isRefresh && (error == QLatin1String("invalid_grant") || status == 401)) {
        emit refreshRejected();
        return;
    }
    if (status == 0)
        emit failed(tr("Google's sign-in could not be reached (%1).").arg(reply->errorString()));
    else
        emit failed(tr("Google's sign-in refused the request (%1).")
                        .arg(error.isEmpty() ? QString::number(status) : error));
}
