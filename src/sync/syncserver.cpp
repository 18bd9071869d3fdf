#include "syncserver.h"

#include "logcategories.h"

#include <QNetworkProxy>

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
{
    setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

SyncServer::~SyncServer()
{
    qCDebug(lcSync) << "void SyncServer::~SyncServer()";
}

void SyncServer::setDatabase(QSqlDatabase db)
{
    m_connectionName = db.connectionName();
}

QSqlDatabase SyncServer::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

// The line protocol of an exchange is served here once the WiFi sync documents exist.
void SyncServer::readFortune()
{
    qCDebug(lcSync) << "void SyncServer::readFortune()";
}

void SyncServer::displayError(QAbstractSocket::SocketError socketError)
{
    qCWarning(lcSync) << "WiFi sync socket error" << socketError;
}
