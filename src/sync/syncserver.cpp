#include "syncserver.h"

#include "aialertviewer.h"
#include "logcategories.h"
#include "syncdocumentreader.h"
#include "syncdocumentwriter.h"
#include "xadbhelper.h"

#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <algorithm>

namespace {
const QByteArray kPushNext = QByteArrayLiteral("-PUSHNEXT ATTACHMENT");
const QByteArray kPushAttachments = QByteArrayLiteral("-PUSH ATTACHMENTS");
const QByteArray kGetSync = QByteArrayLiteral("+GET SYNC");

// A partner's name as a notice shows it: a long one cut short.
QString shownPartnerName(const QString &partner)
{
    return partner.size() > 60 ? partner.left(60) + QChar(0x2026) : partner;
}

// Whether the end of the buffer and the whole of a shorter line spell the mark.
bool markEndsAcross(const QByteArray &buffer, const QByteArray &line, const QByteArray &mark)
{
    if (line.size() >= mark.size())
        return false;
    const int head = mark.size() - line.size();
    return mark.endsWith(line) && buffer.endsWith(mark.left(head));
}
}

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
{
    setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_pairingTimer.setSingleShot(true);
    m_pairingTimer.setInterval(defaultPairingTimeout);
    connect(&m_pairingTimer, &QTimer::timeout, this, [this]() {
        qCInfo(lcSync) << "a new sync partner was not allowed in time";
        const QString partner = m_pendingPartner;
        pairingAnswered(false);
        // The question just goes away: without a word the user would not know the phone was sent off.
        // The notice the question had covered stays in sight after it.
        tell({ tr("The new sync partner \"%1\" was refused: the question was not answered in time.")
                   .arg(shownPartnerName(partner)) },
             true);
    });
}

SyncServer::~SyncServer()
{
    qCDebug(lcSync) << "void SyncServer::~SyncServer()";
    if (m_client)
        m_client->disconnect(this);
    if (m_alertViewer)
        m_alertViewer->disconnect(this);
    delete m_alertViewer;
}

void SyncServer::setDatabase(QSqlDatabase db)
{
    m_connectionName = db.connectionName();
}

QSqlDatabase SyncServer::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void SyncServer::setPairingTimeout(int milliseconds)
{
    m_pairingTimer.setInterval(milliseconds);
}

void SyncServer::setDrainLimits(int milliseconds, int connections)
{
    m_drainTimeout = milliseconds;
    m_maxDraining = qMax(0, connections);
}

AIAlertViewer *SyncServer::alertViewer()
{
    if (!m_alertViewer) {
        m_alertViewer = new AIAlertViewer;
        connect(m_alertViewer, &AIAlertViewer::answered, this, &SyncServer::pairingAnswered);
        connect(m_alertViewer, &QWindow::visibleChanged, this, &SyncServer::alertVisibilityChanged);
    }
    return m_alertViewer;
}

void SyncServer::incomingConnection(qintptr socketDescriptor)
{
    qCDebug(lcSync) << "void SyncServer::incomingConnection(qintptr socketDescriptor)";
    setDatabase(XADBHelper::masterDatabase());
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        qCWarning(lcSync) << "SyncServer Connection error:" << socket->errorString();
        delete socket;
        return;
    }
    // The newest connection is the one served.
    if (m_client)
        endClient(false);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    m_client = socket;
    m_inbox.clear();
    m_scanFrom = 0;
    m_pushBuffer.clear();
    m_receiving = false;
    m_getSyncServed = false;
    m_changedDatabase = false;
    m_confirmationCode = -1;
    connect(socket, &QTcpSocket::readyRead, this, &SyncServer::readFortune);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SyncServer::displayError);
    connect(socket, &QAbstractSocket::disconnected, this, &SyncServer::clientDisconnected);
    if (socket->bytesAvailable() > 0)
        readFortune();
}

void SyncServer::readFortune()
{
    if (!m_client)
        return;
    qCDebug(lcSync) << "SyncServer::readFortune() with BytesAvailable:" << m_client->bytesAvailable();
    m_inbox.append(m_client->readAll());
    processLines();
}

// A line is handled when its line end has come; what follows it waits for the rest.
void SyncServer::processLines()
{
    int start = 0;
    while (m_client && !m_awaitingPairing) {
        const int end = m_inbox.indexOf('\n', m_scanFrom);
        if (end < 0) {
            m_scanFrom = m_inbox.size();
            break;
        }
        QByteArray line = m_inbox.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = end + 1;
        m_scanFrom = start;
        if (!handleLine(line))
            return;
    }
    if (!m_client)
        return;
    m_inbox.remove(0, start);
    m_scanFrom -= start;
    if (m_inbox.size() > m_maxDocumentSize)
        refuseOversized();
}

bool SyncServer::handleLine(const QByteArray &line)
{
    if (line.size() > m_maxDocumentSize) {
        refuseOversized();
        return false;
    }
    if (line == "+FIRST SYNC") {
        sendConfirmationCode();
        return true;
    }
    if (line.startsWith(kGetSync)) {
        // The partner's name follows a blank. Without one the request is nobody the user accepted.
        const QString text = QString::fromUtf8(line);
        const QString partner = text.size() > 10 ? text.mid(10) : QString();
        if (partner.trimmed().isEmpty() || partner.size() > maxPartnerNameLength) {
            qCWarning(lcSync) << "+GET SYNC without a partner name or with an overlong one: connection closed";
            endClient(false);
            return false;
        }
        getSync(partner);
        return true;
    }

    const bool pushNext = line.endsWith(kPushNext) || (m_receiving && markEndsAcross(m_pushBuffer, line, kPushNext));
    const bool exchangeCommand = line == "+PUSH SYNC" || line == "-PUSH SYNC" || line == "+GET ATTACHMENTS"
        || pushNext || line.endsWith(kPushAttachments);
    if (exchangeCommand && !m_getSyncServed) {
        qCWarning(lcSync) << "sync command before the partner fetched its changes: connection closed";
        endClient(false);
        return false;
    }

    if (line == "+PUSH SYNC") {
        qCDebug(lcSync) << "+PUSH SYNC received. Receiving Updates.";
        m_receiving = true;
    } else if (line == "-PUSH SYNC") {
        qCDebug(lcSync) << "-PUSH SYNC received. All updates transmitted. Size:" << m_pushBuffer.size();
        m_receiving = false;
        pushDocument(m_pushBuffer);
        write(QByteArrayLiteral("-REQUEST ATTACHMENTS\n"));
    } else if (line == "+GET ATTACHMENTS") {
        qCDebug(lcSync) << "+GET ATTACHMENTS received. Pending:" << m_serverSideAttachmentList.size();
        if (!m_serverSideAttachmentList.isEmpty()) {
            const QString uid = m_serverSideAttachmentList.takeFirst();
            bool read = false;
            const QByteArray attachment = SyncDocumentWriter(database()).changedAttachment(uid, &read);
            if (!read) {
                failExchange(m_syncPartner);
                return false;
            }
            write(attachment);
            write(QByteArrayLiteral("-GETNEXT ATTACHMENT\n"));
        } else {
            m_pushBuffer.clear();
            m_receiving = true;
            write(QByteArrayLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        }
    } else if (pushNext) {
        // What stands before the mark on its line still belongs to the document.
        if (m_pushBuffer.size() + line.size() > m_maxDocumentSize + kPushNext.size()) {
            refuseOversized();
            return false;
        }
        QByteArray document = m_pushBuffer + line;
        document.chop(kPushNext.size());
        qCDebug(lcSync) << "-PUSHNEXT ATTACHMENT received with size:" << document.size();
        pushDocument(document);
        m_pushBuffer.clear();
        write(QByteArrayLiteral("+PUSH ATTACHMENTS\n"));
    } else if (line.endsWith(kPushAttachments)) {
        qCDebug(lcSync) << "-PUSH ATTACHMENTS received. All client side Attachments processed.";
        m_receiving = false;
        endClient(true);
        return false;
    } else if (m_receiving) {
        return appendToPushBuffer(line);
    } else {
        qCDebug(lcSync) << "Data Transfer: ignored line of" << line.size() << "bytes";
    }
    return true;
}

void SyncServer::sendConfirmationCode()
{
    qCDebug(lcSync) << "+FIRST SYNC received. Sending confirmation code.";
    // Not predictable from the time of day; 0 to 9998 as before.
    m_confirmationCode = int(QRandomGenerator::global()->bounded(9999));
    const QString code = QStringLiteral("%1").arg(m_confirmationCode, 4, 10, QLatin1Char('0'));
    write("\n-FIRST SYNC " + code.toLatin1() + '\n');
    alertViewer()->showAlertWithMessage(
        tr("New Sync Partner"), tr("To authorize the new sync partner enter the confirmation code: %1").arg(code));
    m_codeShown = true;
    m_noticeShown = false;
    qCDebug(lcSync) << "-FIRST SYNC sent.";
}

void SyncServer::getSync(const QString &partner)
{
    qCDebug(lcSync) << "+GET SYNC received. Sending Updates. SYNC PARTNER:" << partner;
    bool read = false;
    const QDateTime lastSync = SyncDocumentWriter(database()).lastSyncForPartner(partner, &read);
    // Unread, a known phone would be asked about as a new partner and sent every record.
    if (!read) {
        failExchange(partner);
        return;
    }
    if (lastSync.isValid()) {
        serveGetSync(partner);
        return;
    }
    // A partner the desktop has never synchronised with gets nothing before the user allows it.
    m_awaitingPairing = true;
    m_pendingPartner = partner;
    QString message = tr("A new sync partner asks to synchronise with this computer: \"%1\".").arg(shownPartnerName(partner));
    // Only the code this connection drew: another connection's would vouch for a stranger.
    if (m_confirmationCode >= 0)
        message += QLatin1Char(' ')
            + tr("Confirmation code: %1").arg(m_confirmationCode, 4, 10, QLatin1Char('0'));
    alertViewer()->askWithMessage(tr("New Sync Partner"), message, tr("Allow"), tr("Refuse"));
    // The question carries the code; a notice it covers comes back when it is answered.
    m_codeShown = false;
    m_noticeShown = false;
    m_pairingTimer.start();
}

void SyncServer::pairingAnswered(bool allowed)
{
    if (!m_awaitingPairing)
        return;
    m_awaitingPairing = false;
    m_pairingTimer.stop();
    if (m_alertViewer)
        m_alertViewer->withdrawQuestion();
    noticeBack();
    if (!m_client)
        return;
    if (!allowed) {
        qCInfo(lcSync) << "the new sync partner was refused";
        endClient(false);
        return;
    }
    serveGetSync(m_pendingPartner);
    // The lines that came meanwhile.
    processLines();
}

void SyncServer::serveGetSync(const QString &partner)
{
    // The code has done its work once the partner is served. A notice of an earlier exchange
    // stays: a phone syncing again on its own would take it away before the user read it.
    if (m_codeShown) {
        m_codeShown = false;
        if (!m_notices.isEmpty())
            showNotice();
        else if (m_alertViewer)
            m_alertViewer->hide();
    }
    m_syncPartner = partner;
    // The partner's next sync starts here: what changes from now on reaches it next time.
    m_exchangeStamp = SyncDocumentWriter::stampNow();
    const SyncDocumentWriter writer(database());
    // What changes here from now on the phone has not seen: its push must not overwrite it.
    m_exchangeLogMark = writer.lastLoggedChange();
    bool read = false;
    const QByteArray changes = m_exchangeLogMark >= 0 ? writer.changesForSyncPartner(partner, &read) : QByteArray();
    if (!read) {
        // Sent short, the changes left out would never reach the phone once its push records this
        // exchange; without the log's mark its push would overwrite changes it has not seen. The
        // phone keeps its own changes for the next exchange.
        failExchange(partner);
        return;
    }
    m_serverSideAttachmentList = writer.attachmentListForSyncPartner(partner);
    qCDebug(lcSync) << "SYNC retrieved changes with size:" << changes.size()
                    << "_serverSideAttachmentList:" << m_serverSideAttachmentList.size();
    write(changes);
    write(QByteArrayLiteral("\n-GET SYNC\n"));
    m_getSyncServed = true;
    qCDebug(lcSync) << "-GET SYNC sent. All updates transmitted.";
}

void SyncServer::failExchange(const QString &partner)
{
    qCWarning(lcSync) << "the library's changes could not be read: the exchange ends";
    tell({ tr("The sync with \"%1\" failed: the changes of this library could not be read.")
               .arg(shownPartnerName(partner)) });
    endClient(false);
}

void SyncServer::pushDocument(const QByteArray &document)
{
    SyncDocumentReader reader(database());
    const SyncDocumentReader::Result result =
        reader.applyPushedDocument(document, m_syncPartner, m_exchangeStamp, &m_serverSideAttachmentList, m_exchangeLogMark);
    if (result.applied)
        m_changedDatabase = true;
    qCDebug(lcSync) << "SYNC processing updates completed." << result.records << "records";
    // The exchange goes on as the phone expects, so the phone takes its changes for delivered: the
    // user hears it here. A phone with nothing to push may send nothing at all.
    const QString partner = shownPartnerName(m_syncPartner);
    QStringList told;
    if (!result.applied && !document.trimmed().isEmpty()) {
        told << tr("The changes sent by \"%1\" could not be saved.").arg(partner);
    } else if (result.applied && result.skipped > 0) {
        told << tr("Some changes sent by \"%1\" could not be saved (%2 of %3).")
                    .arg(partner)
                    .arg(result.skipped)
                    .arg(result.records + result.skipped + result.kept);
    }
    if (result.applied && result.kept > 0) {
        // The phone takes these for delivered: the user hears which side was kept.
        told << (result.kept == 1
                     ? tr("1 change sent by \"%1\" was not taken: this computer changed the record, or what it "
                          "holds, during the sync and sends its version to \"%1\" next time.")
                           .arg(partner)
                     : tr("%1 changes sent by \"%2\" were not taken: this computer changed the records, or what "
                          "they hold, during the sync and sends its versions to \"%2\" next time.")
                           .arg(QString::number(result.kept), partner));
    }
    if (result.applied && result.shortened > 0) {
        told << (result.shortened == 1
                     ? tr("A text sent by \"%1\" was longer than the database takes and was shortened to fit. A "
                          "shortened name or task link is kept whole at the start of its note.")
                           .arg(partner)
                     : tr("%1 texts sent by \"%2\" were longer than the database takes and were shortened to fit. A "
                          "shortened name or task link is kept whole at the start of its note.")
                           .arg(QString::number(result.shortened), partner));
    }
    if (result.applied && result.movedToInbox > 0) {
        told << (result.movedToInbox == 1
                     ? tr("1 task of a project deleted on \"%1\" was moved to the Inbox.").arg(partner)
                     : tr("%1 tasks of a project deleted on \"%2\" were moved to the Inbox.")
                           .arg(result.movedToInbox)
                           .arg(partner));
    }
    if (result.applied && result.liftedProjects > 0) {
        told << (result.liftedProjects == 1
                     ? tr("1 project inside a project deleted on \"%1\" was moved to the top of the library.").arg(partner)
                     : tr("%1 projects inside a project deleted on \"%2\" were moved to the top of the library.")
                           .arg(result.liftedProjects)
                           .arg(partner));
    }
    if (result.applied && result.liftedContexts > 0) {
        told << (result.liftedContexts == 1
                     ? tr("1 context inside a context deleted on \"%1\" was moved to the top of the library.").arg(partner)
                     : tr("%1 contexts inside a context deleted on \"%2\" were moved to the top of the library.")
                           .arg(result.liftedContexts)
                           .arg(partner));
    }
    if (!told.isEmpty())
        tell(told);
}

bool SyncServer::appendToPushBuffer(const QByteArray &line)
{
    if (m_pushBuffer.size() + line.size() > m_maxDocumentSize) {
        refuseOversized();
        return false;
    }
    // Lines join without a separator: a value the phone wrapped comes out whole.
    m_pushBuffer += line;
    return true;
}

void SyncServer::refuseOversized()
{
    qCWarning(lcSync) << "a sync line or pushed document is larger than" << m_maxDocumentSize
                      << "bytes: connection closed";
    // The phone only sees the connection end; the user hears here that its changes were not taken.
    // A connection that was not served its partner's changes has sent nothing of a partner's.
    if (m_getSyncServed)
        tell({ tr("The changes sent by \"%1\" were not saved: they are larger than a sync takes.")
                   .arg(shownPartnerName(m_syncPartner)) });
    endClient(false);
}

void SyncServer::tell(const QStringList &texts, bool first)
{
    // A notice not yet closed stays beside the new one: a phone's next exchange would otherwise
    // replace the only word that its changes were lost.
    int at = 0;
    for (const QString &text : texts) {
        const bool known = std::any_of(m_notices.cbegin(), m_notices.cend(),
                                       [&text](const Notice &notice) { return notice.text == text; });
        if (known)
            continue;
        const Notice notice { text, ++m_noticesTold };
        if (first)
            m_notices.insert(at++, notice);
        else
            m_notices.append(notice);
    }
    // A phone failing again and again with other texts would make the window ever longer: the
    // oldest texts give way, and the window says how many did.
    while (m_notices.size() > maxNotices) {
        const auto oldest = std::min_element(m_notices.begin(), m_notices.end(),
                                             [](const Notice &a, const Notice &b) { return a.order < b.order; });
        m_notices.erase(oldest);
        ++m_noticesLeftOut;
    }
    showNotice();
}

void SyncServer::showNotice()
{
    m_codeShown = false;
    QStringList shown;
    if (m_noticesLeftOut > 0)
        shown << tr("Earlier notices left out: %1.").arg(m_noticesLeftOut);
    for (const Notice &notice : qAsConst(m_notices))
        shown << notice.text;
    alertViewer()->showAlertWithMessage(tr("WiFi Sync"), shown.join(QLatin1Char(' ')));
    m_noticeShown = true;
}

void SyncServer::clearNotices()
{
    m_notices.clear();
    m_noticesLeftOut = 0;
}

void SyncServer::noticeBack()
{
    m_codeShown = false;
    if (m_notices.isEmpty())
        return;
    // Not at once: the window may be hiding right now, and shown in the middle of that it would
    // stay hidden.
    QTimer::singleShot(0, this, [this]() {
        // A code or question that came meanwhile keeps the window.
        if (m_notices.isEmpty() || m_noticeShown || m_codeShown || (m_alertViewer && m_alertViewer->isAsking()))
            return;
        showNotice();
    });
}

void SyncServer::alertVisibilityChanged(bool visible)
{
    if (visible)
        return;
    if (m_noticeShown) {
        // Closed by the user: read.
        m_noticeShown = false;
        clearNotices();
    } else if (m_codeShown) {
        noticeBack();
    }
}

void SyncServer::write(const QByteArray &bytes)
{
    if (m_client)
        m_client->write(bytes);
}

void SyncServer::endClient(bool finished)
{
    QTcpSocket *socket = m_client;
    if (!socket)
        return;
    m_client = nullptr;
    if (m_awaitingPairing) {
        m_awaitingPairing = false;
        m_pairingTimer.stop();
        if (m_alertViewer)
            m_alertViewer->withdrawQuestion();
        noticeBack();
    }
    socket->disconnect(this);
    drain(socket);
    m_inbox.clear();
    m_scanFrom = 0;
    m_pushBuffer.clear();
    m_receiving = false;
    m_getSyncServed = false;
    m_confirmationCode = -1;
    const bool changed = m_changedDatabase;
    m_changedDatabase = false;
    if (finished || changed)
        emit closeConnection();
}

void SyncServer::drain(QTcpSocket *socket)
{
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    // Nothing it sends now is read: it is dropped instead of piling up.
    connect(socket, &QIODevice::readyRead, socket, [socket]() { socket->readAll(); });
    // What was written so far still goes out before the connection closes.
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // A peer that never reads would hold its unsent answer in memory for as long as it stays.
    QTimer::singleShot(m_drainTimeout, socket, [socket]() {
        qCInfo(lcSync) << "a sync partner did not take its last answer in time: connection dropped";
        socket->abort();
        socket->deleteLater();
    });
    m_draining.removeAll(nullptr);
    m_draining.append(socket);
    while (m_draining.size() > m_maxDraining) {
        QTcpSocket *oldest = m_draining.takeFirst();
        if (!oldest)
            continue;
        qCInfo(lcSync) << "too many sync connections wait to take their last answer: the oldest is dropped";
        oldest->abort();
        oldest->deleteLater();
    }
}

void SyncServer::shutDown()
{
    close();
    endClient(false);
    // Off takes the window away with all it would show again.
    clearNotices();
    m_codeShown = false;
    m_noticeShown = false;
    if (m_alertViewer)
        m_alertViewer->hide();
    for (const QPointer<QTcpSocket> &socket : qAsConst(m_draining)) {
        if (socket) {
            socket->abort();
            socket->deleteLater();
        }
    }
    m_draining.clear();
}

void SyncServer::clientDisconnected()
{
    if (sender() != m_client)
        return;
    qCDebug(lcSync) << "the sync partner closed the connection";
    endClient(false);
}

void SyncServer::displayError(QAbstractSocket::SocketError socketError)
{
    switch (socketError) {
    case QAbstractSocket::RemoteHostClosedError:
        break;
    case QAbstractSocket::ConnectionRefusedError:
        qCInfo(lcSync) << "The connection was refused by the peer.";
        break;
    case QAbstractSocket::HostNotFoundError:
        qCInfo(lcSync) << "The host was not found. Please check the host name and port settings.";
        break;
    default: {
        auto *socket = qobject_cast<QAbstractSocket *>(sender());
        qCInfo(lcSync).noquote() << QStringLiteral("The following error occurred: %1.")
                                        .arg(socket ? socket->errorString() : QString::number(socketError));
        break;
    }
    }
}
