#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTcpServer;
class QTcpSocket;

// Google's sign-in for an installed application: the authorization page opens in the system
// browser, which brings the user back to a listener on 127.0.0.1 at a port of the system's choice;
// the code comes with the state value of this sign-in (anything else is refused) and is traded for
// tokens together with the PKCE verifier (S256). Form values go out encoded. The client id comes
// from the build configuration: without one the sign-in is not available. No token, code or
// verifier reaches the log. QML reaches the type XAGoogleOAuth of "com.brindlewax.XAGoogleOAuth" 1.0.
class XAGoogleOAuth : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY clientIdChanged)
    Q_PROPERTY(QString clientId READ clientId WRITE setClientId NOTIFY clientIdChanged)
    Q_PROPERTY(QString authorizationEndpoint READ authorizationEndpoint WRITE setAuthorizationEndpoint NOTIFY
                   endpointsChanged)
    Q_PROPERTY(QString tokenEndpoint READ tokenEndpoint WRITE setTokenEndpoint NOTIFY endpointsChanged)
    Q_PROPERTY(QString redirectUri READ redirectUri NOTIFY redirectUriChanged)
    Q_PROPERTY(QString unavailableText READ unavailableText CONSTANT)
public:
    explicit XAGoogleOAuth(QObject *parent = nullptr);
    ~XAGoogleOAuth() override;
    static void registerQmlType();

    // The build's client; the secret is sent only where the build has one (Google gives desktop
    // clients one that is not a secret).
    static QString configuredClientId();
    static QString configuredClientSecret();
    // https://, or http:// to this machine; anything else leaves the fallback.
    static QString serverFromSettings(const char *key, const QString &fallback);
    static QString scope();

    bool available() const { return !m_clientId.isEmpty(); }
    QString clientId() const { return m_clientId; }
    void setClientId(const QString &clientId);
    void setClientSecret(const QString &secret) { m_clientSecret = secret; }
    QString authorizationEndpoint() const { return m_authorizationEndpoint; }
    void setAuthorizationEndpoint(const QString &address);
    QString tokenEndpoint() const { return m_tokenEndpoint; }
    void setTokenEndpoint(const QString &address);
    QString redirectUri() const { return m_redirectUri; }
    static QString unavailableText();
    bool listening() const;

    // A fresh state and verifier and a listener for the answer; the address of Google's page to
    // open, empty when the sign-in cannot start (failed says why).
    Q_INVOKABLE QString beginAuthorization();
    // The code of an answer that came to this sign-in's address with its state; empty otherwise.
    Q_INVOKABLE QString codeFromRedirect(const QString &address) const;
    // Trades the code for tokens (once: the state is used up).
    Q_INVOKABLE void exchangeCode(const QString &code);
    Q_INVOKABLE void refresh(const QString &refreshToken);
    // Stops listening and forgets the sign-in in progress.
    Q_INVOKABLE void cancel();

signals:
    void clientIdChanged();
    void endpointsChanged();
    void redirectUriChanged();
    // The browser came back with a code for this sign-in.
    void redirected(const QString &address);
    // expiresIn in seconds, 0 when Google named no lifetime; refreshToken empty when none came.
    void tokensReceived(const QString &accessToken, const QString &refreshToken, int expiresIn);
    // Google no longer takes the refresh token: a new sign-in is needed.
    void refreshRejected();
    void failed(const QString &message);

private:
    void serve(QTcpSocket *socket);
    void stopListening();
    void postTokenRequest(const QList<QPair<QString, QString>> &fields, bool isRefresh);
    void tokenReplyFinished(QNetworkReply *reply, bool isRefresh);

    QString m_clientId;
    QString m_clientSecret;
    QString m_authorizationEndpoint;
    QString m_tokenEndpoint;
    QString m_redirectUri;
    QString m_state;
    QString m_verifier;
    QTcpServer *m_listener = nullptr;
    QNetworkAccessManager *m_network = nullptr;
};
