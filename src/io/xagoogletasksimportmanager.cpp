/*
 * Imports the user's Google task lists into the library as projects beneath a new import project,
 * and shows the progress in a dialog. startLogin obtains an access token from a stored refresh
 * token or through the browser; tokensReceived then starts a chain of page requests, first for the
 * lists and then for the tasks of one list after another. Everything is gathered in m_lists, and
 * writeImport stores it in one transaction after the last page. m_importWanted tells a sign-in for
 * an import from a mere token renewal, m_listBeingRead marks the phase, and m_run lets replies of
 * an abandoned run be ignored.
 */
#include "xagoogletasksimportmanager.h"

#include "actionmodel.h"
#include "columnfit.h"
#include "dbtransaction.h"
#include "httpsonlynetworkfactory.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "xadbhelper.h"
#include "xagoogleoauth.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"
#include "xasecretstore.h"
#include "xawindowplacement.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <limits>

namespace {

const char kDefaultTasksServer[] = "https://tasks.googleapis.com";
const char kRefreshTokenKey[] = "googleTasksRefreshToken";
const char kPageSize[] = "100";
const int kRequestTimeout = 30000;
// The token is renewed this long before it runs out.
const int kRefreshLead = 120000;
// The most a page may bring, once unpacked: as much as a reply of the cloud service. A page of a
// hundred tasks is far smaller.
const qint64 kMaxPageBytes = XAPrivateCloudSyncController::kDefaultMaxReplySize;

// The id is encoded in full, "/" included, so that it remains a single path segment.
QString tasksPath(const QString &listId)
{
    return QStringLiteral("/tasks/v1/lists/") + QString::fromLatin1(QUrl::toPercentEncoding(listId))
        + QStringLiteral("/tasks");
}

// When a task was completed, as stored date-time text; empty for an open task. A completed task
// without a readable time counts as completed now.
QString completionOf(const QJsonObject &task)
{
    if (task.value(QStringLiteral("status")).toString() != QLatin1String("completed"))
        return QString();
    // Evaluated while the page is read, so the fallback time is that of the download, not that of
    // the write.
    const QDateTime completed =
        QDateTime::fromString(task.value(QStringLiteral("completed")).toString(), Qt::ISODateWithMs);
    return XAHelper::toStoredDateTimeText(completed.isValid() ? completed : QDateTime::currentDateTime());
}

} // namespace

XAGoogleTasksImportManager::XAGoogleTasksImportManager(QWidget *parent)
    : QDialog(parent)
    , m_oauth(new XAGoogleOAuth(this))
    , m_network(HttpsOnlyNetworkFactory().create(this))
    , m_refreshTimer(new QTimer(this))
    , m_tasksServer(XAGoogleOAuth::serverFromSettings("googleTasksServer", QLatin1String(kDefaultTasksServer)))
{
    setWindowTitle(tr("Google Tasks Import"));
    setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignCenter);
    // Texts from the server and its names are shown as they are.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setMargin(40);
    m_status->setStyleSheet(QStringLiteral("background-color:#E0E0E0;"));
    m_status->setFixedSize(600, 580);
    layout->addWidget(m_status);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addSpacing(10);
    buttons->addStretch(100);
    buttons->addSpacing(10);
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    buttons->addWidget(close);
    buttons->addSpacing(10);
    layout->addLayout(buttons);
    // The window follows its layout's size hint, so resizing the label below is enough to resize
    // the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Where the screen has less room (a large scale) the page gives up height, and the window
    // moves up, so that the Close button stays on the screen.
    const QSize whole = layout->totalSizeHint();
    const QRect place = XAWindowPlacement::fittedOnScreen(QRect(QPoint(qMax(80, x()), qMax(80, y())), whole));
    // Takes from the label exactly what the fitted rectangle lacks. If the whole window wants 620
    // in height and 500 is granted, the label goes from 580 to 460 and the button row keeps its
    // height.
    m_status->setFixedSize(m_status->size() - (whole - place.size()));
    // A window is moved by its frame.
    const QMargins frame = XAWindowPlacement::visibleFrame();
    move(place.topLeft() - QPoint(frame.left(), frame.top()));
    setStatus(tr("Loading Google Login..."));

    // Fires once per token; tokensReceived sets it again for the next one.
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, [this]() { m_oauth->refresh(storedRefreshToken()); });
    connect(m_oauth, &XAGoogleOAuth::redirected, this, [this](const QString &address) {
        // Yields the code if the address and state belong to the current sign-in. It has to be
        // asked before exchangeCode, which clears the state.
        const QString code = m_oauth->codeFromRedirect(address);
        if (code.isEmpty())
            return;
        setStatus(tr("Starting Import.\nPlease Wait"));
        m_oauth->exchangeCode(code);
    });
    connect(m_oauth, &XAGoogleOAuth::tokensReceived, this, &XAGoogleTasksImportManager::tokensReceived);
    connect(m_oauth, &XAGoogleOAuth::failed, this, &XAGoogleTasksImportManager::signInFailed);
    connect(m_oauth, &XAGoogleOAuth::refreshRejected, this, [this]() {
        // Google took the access back: the token is of no further use.
        storeRefreshToken(QString());
        m_accessToken.clear();
        // During an import the user is sent to the browser instead. A renewal on the timer ends
        // quietly here, and the next import finds no stored token.
        if (m_importWanted)
            startBrowserSignIn();
    });
}

XAGoogleTasksImportManager::~XAGoogleTasksImportManager() = default;

QString XAGoogleTasksImportManager::refreshTokenKey()
{
    return QLatin1String(kRefreshTokenKey);
}

QString XAGoogleTasksImportManager::importProjectName()
{
    return tr("Google Tasks Import");
}

void XAGoogleTasksImportManager::setStatus(const QString &text)
{
    m_status->setText(text);
}

QString XAGoogleTasksImportManager::statusText() const
{
    return m_status->text();
}

// True while a browser sign-in waits for its answer, not during a token refresh or the download.
bool XAGoogleTasksImportManager::loginActive() const
{
    return m_oauth->listening();
}

// Begins a new run and drops what the previous one had gathered. With force the stored refresh
// token is passed over, so the user signs in through the browser again.
void XAGoogleTasksImportManager::startLogin(QWidget *parent, bool force)
{
    Q_UNUSED(parent)
    qCDebug(lcIo) << "void XAGoogleTasksImportManager::startLogin(QWidget *parent, bool force)" << force;
    // Replies to page requests still under way carry the old number, and pageFinished discards
    // them.
    ++m_run;
    m_lists.clear();
    m_listBeingRead = -1;
    m_oauth->cancel();
    if (!m_oauth->available()) {
        m_importWanted = false;
        setStatus(XAGoogleOAuth::unavailableText());
        emit importEnded(false);
        return;
    }
    m_importWanted = true;
    // Makes storedRefreshToken read the settings anew instead of answering from memory.
    m_refreshTokenRead = false;
    const QString refreshToken = force ? QString() : storedRefreshToken();
    if (refreshToken.isEmpty()) {
        startBrowserSignIn();
        return;
    }
    setStatus(tr("Starting Import.\nPlease Wait"));
    m_oauth->refresh(refreshToken);
}

void XAGoogleTasksImportManager::startBrowserSignIn()
{
    const QString address = m_oauth->beginAuthorization();
    // failed has already been emitted by then, and signInFailed has put the reason in the dialog.
    if (address.isEmpty())
        return;
    setStatus(tr("Sign in to Google in your web browser and allow Plumdeck to read your tasks.\n\n"
                 "The import starts here as soon as Google sends you back."));
    // The address is already percent-encoded, so strict parsing takes it as it stands. If no
    // browser opens, stop also closes the listener, which would otherwise wait for nobody.
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)))
        stop(tr("No web browser could be opened for the sign-in."));
}

// Sorts failures by what was going on: a background renewal is just logged, a sign-in that still
// listens only changes the status text, and anything else ends the import.
void XAGoogleTasksImportManager::signInFailed(const QString &message)
{
    // A renewal on the timer that fails costs nothing until the next import, which signs in anew.
    if (!m_importWanted) {
        qCInfo(lcIo) << "Google Tasks: the access token was not renewed";
        return;
    }
    // A refused stray answer leaves the sign-in waiting for the right one.
    if (m_oauth->listening()) {
        setStatus(message);
        return;
    }
    stop(message);
}

// Serves both the start of an import and the renewals on the timer. The token and the timer are
// updated in either case; the download starts for an import alone.
void XAGoogleTasksImportManager::tokensReceived(const QString &accessToken, const QString &refreshToken, int expiresIn)
{
    // A refresh answer often brings no new refresh token; the stored one then stays in force.
    if (!refreshToken.isEmpty() && refreshToken != storedRefreshToken())
        storeRefreshToken(refreshToken);
    m_accessToken = accessToken;
    // Computed in 64 bits, because a long lifetime in milliseconds can exceed an int. A lifetime
    // of 3600 seconds gives 3480000 ms, a renewal after 58 minutes; 120 seconds or less, or an
    // unknown lifetime of 0, gives no positive delay and stops the timer.
    const qint64 delay = qint64(expiresIn) * 1000 - kRefreshLead;
    if (delay > 0 && delay <= std::numeric_limits<int>::max())
        m_refreshTimer->start(int(delay));
    else
        m_refreshTimer->stop();
    // A renewal on the timer only keeps the token current.
    if (!m_importWanted)
        return;
    // Cleared before the download, so that a renewal in the middle of it neither starts a second
    // import nor, if it fails, stops this one.
    m_importWanted = false;
    setStatus(tr("Starting Import.\nPlease Wait"));
    m_pageTokensSeen.clear();
    requestPage(QStringLiteral("/tasks/v1/users/@me/lists"), QString(), false);
}

// Sends one GET for a page of lists or, with tasks set, of tasks. An empty pageToken asks for the
// first page.
void XAGoogleTasksImportManager::requestPage(const QString &path, const QString &pageToken, bool tasks)
{
    QUrl url(m_tasksServer);
    // The path comes encoded: a list id's "/" stays part of the id.
    url.setPath(url.path(QUrl::FullyEncoded) + path, QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("maxResults"), QLatin1String(kPageSize));
    if (tasks) {
        // Without these Google leaves out completed tasks, and the parents of hidden ones.
        query.addQueryItem(QStringLiteral("showCompleted"), QStringLiteral("true"));
        query.addQueryItem(QStringLiteral("showHidden"), QStringLiteral("true"));
    }
    // QUrlQuery leaves a "+" as it is, and a server may read that as a blank, so the token is
    // encoded beforehand.
    if (!pageToken.isEmpty())
        query.addQueryItem(QStringLiteral("pageToken"), QString::fromLatin1(QUrl::toPercentEncoding(pageToken)));
    url.setQuery(query);
    QNetworkRequest request(url);
    // The token is read anew for each page, so one renewed during the import is used from the next
    // request on.
    request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(kRequestTimeout);
    QNetworkReply *reply = m_network->get(request);
    XAPrivateCloudSyncController::limitReplySize(reply, kMaxPageBytes);
    // Copied now, because m_run may have moved on by the time the reply finishes.
    const int run = m_run;
    connect(reply, &QNetworkReply::finished, this, [this, reply, run]() { pageFinished(reply, run); });
}

// Checks a reply in order of run, size, status and JSON, then hands the page to its reader. Each
// failed check but the first ends the import through stop.
void XAGoogleTasksImportManager::pageFinished(QNetworkReply *reply, int run)
{
    reply->deleteLater();
    // Comes before all else, so that a late reply can neither change the status of a newer run nor
    // stop it.
    if (run != m_run)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Counted as unpacked: a compressed page of a few kilobytes can unpack to gigabytes.
    const QByteArray body = XAPrivateCloudSyncController::tooLarge(reply) ? QByteArray() : reply->read(kMaxPageBytes + 1);
    if (XAPrivateCloudSyncController::tooLarge(reply) || body.size() > kMaxPageBytes) {
        qCInfo(lcIo) << "Google Tasks: a page larger than" << kMaxPageBytes << "bytes";
        stop(tr("Google Tasks sent a page too large to read (more than %1 MB). Nothing was imported.")
                 .arg(kMaxPageBytes / (1024 * 1024)));
        return;
    }
    if (status != 200) {
        qCInfo(lcIo) << "Google Tasks: request failed" << status << reply->error();
        stop(status == 0 ? tr("Google Tasks could not be reached (%1).").arg(reply->errorString())
                         : tr("Google Tasks refused the request (HTTP %1).").arg(status));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        stop(tr("Google Tasks sent an answer that could not be read."));
        return;
    }
    const QJsonObject page = document.object();
    const QString kind = page.value(QStringLiteral("kind")).toString();
    // The kind must fit the phase: lists while m_listBeingRead is -1, tasks from 0 on. A task page
    // in the list phase would have no entry in m_lists to go into.
    if (kind == QLatin1String("tasks#taskLists") && m_listBeingRead < 0)
        readListsPage(page);
    else if (kind == QLatin1String("tasks#tasks") && m_listBeingRead >= 0)
        readTasksPage(page);
    else
        stop(tr("Google Tasks sent an answer that could not be read."));
}

// Collects the lists and follows the page tokens; the last page leads on to the tasks.
void XAGoogleTasksImportManager::readListsPage(const QJsonObject &page)
{
    const QJsonArray items = page.value(QStringLiteral("items")).toArray();
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        const QString id = item.value(QStringLiteral("id")).toString();
        // Without an id the tasks of a list cannot be requested, so such an entry is left out.
        if (!id.isEmpty())
            m_lists.append({ id, item.value(QStringLiteral("title")).toString(), {} });
    }
    const QString next = page.value(QStringLiteral("nextPageToken")).toString();
    if (!next.isEmpty()) {
        // A server that names the same page again would never end.
        if (m_pageTokensSeen.contains(next)) {
            stop(tr("Google Tasks sent the same page twice; the import was stopped."));
            return;
        }
        m_pageTokensSeen.append(next);
        requestPage(QStringLiteral("/tasks/v1/users/@me/lists"), next, false);
        return;
    }
    // requestNextTasks counts up before it looks, so -1 makes it begin with list 0.
    m_listBeingRead = -1;
    requestNextTasks();
}

// Moves on to the next list, or writes the import when none is left. With two lists the index goes
// 0, 1, 2, and 2 leads to the write. An account without lists gets there at once and receives just
// the import project.
void XAGoogleTasksImportManager::requestNextTasks()
{
    ++m_listBeingRead;
    // Page tokens are compared within one listing, so each list starts with an empty record.
    m_pageTokensSeen.clear();
    if (m_listBeingRead < m_lists.size()) {
        // One line of the title: the label lays out all it is given.
        setStatus(tr("Reading \"%1\"...").arg(XAHelper::shownText(m_lists.at(m_listBeingRead).title)));
        requestPage(tasksPath(m_lists.at(m_listBeingRead).id), QString(), true);
        return;
    }
    m_listBeingRead = -1;
    if (!writeImport()) {
        stop(tr("The tasks could not be stored. Nothing was imported."));
        return;
    }
    setStatus(tr("Import Completed.\nYour Google Tasks have been added to the Library."));
    emit reloadAfterImport();
    emit importEnded(true);
}

// Adds the page's tasks to the current list in the order received. Parents are not looked up yet,
// since a parent may stand on a later page.
void XAGoogleTasksImportManager::readTasksPage(const QJsonObject &page)
{
    TaskList &list = m_lists[m_listBeingRead];
    const QJsonArray items = page.value(QStringLiteral("items")).toArray();
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        list.tasks.append({ item.value(QStringLiteral("id")).toString(), item.value(QStringLiteral("parent")).toString(),
                            item.value(QStringLiteral("title")).toString(),
                            item.value(QStringLiteral("notes")).toString(),
                            item.value(QStringLiteral("due")).toString(), completionOf(item) });
    }
    const QString next = page.value(QStringLiteral("nextPageToken")).toString();
    if (next.isEmpty()) {
        // Nothing may use the list reference after this call, which can run on as far as the write
        // and the closing signals.
        requestNextTasks();
        return;
    }
    if (m_pageTokensSeen.contains(next)) {
        stop(tr("Google Tasks sent the same page twice; the import was stopped."));
        return;
    }
    m_pageTokensSeen.append(next);
    requestPage(tasksPath(list.id), next, true);
}

// The single way out for a failed import. The new run number disowns open page requests, and the
// sign-in is cancelled before importEnded goes out, so a receiver may start a new login from that
// signal.
void XAGoogleTasksImportManager::stop(const QString &message)
{
    ++m_run;
    m_importWanted = false;
    m_lists.clear();
    m_listBeingRead = -1;
    m_oauth->cancel();
    setStatus(message);
    emit importEnded(false);
}

// Stores all gathered lists or none of them. Each project and task is created under the UID of the
// one above it, so parents have to exist first; an empty UID means a failed insert and ends the
// loops by way of ok.
bool XAGoogleTasksImportManager::writeImport()
{
    // Without a project model there is no database to write to, and the caller reports that
    // nothing was imported.
    if (!m_projectModel)
        return false;
    ProjectListModel *projects = m_projectModel.data();
    // A task model of its own, on the library's database, that loads no list.
    ActionModel tasks(projects->database(), QString(), ActionModel::LoadByProjectUID, QString(), QDateTime(),
                      QDateTime(), 7, 1, 0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, false);
    // Its tasks are queued for the cloud as the library's projects are, in the import's transaction.
    tasks.setPrivateCloudSyncController(projects->syncController());
    QStringList written;
    // A title longer than its column is cut to it and kept whole at the start of the note.
    ColumnFit fit(projects->database());
    {
        // The inner block bounds the transaction, so it is over before the counts are updated
        // below.
        DBTransaction batch(projects->database());
        if (!batch.isActive())
            return false;
        const QString importUID = projects->appendRowAsChildReturningUID(
            0, projects->indexForUID(QStringLiteral("INTERNAL PROJECTS")), importProjectName(), QString(),
            QStringLiteral("P"), 0);
        bool ok = !importUID.isEmpty();
        written << importUID;
        for (int l = 0; ok && l < m_lists.size(); ++l) {
            const TaskList &list = m_lists.at(l);
            QStringList wholeTitle;
            const QString title = fit.fitted(QStringLiteral("aiprojects"), QStringLiteral("name"), list.title, &wholeTitle);
            const QString listUID = projects->appendRowAsChildReturningUID(0, projects->indexForUID(importUID), title,
                                                                           QString(), QStringLiteral("P"), 0);
            // The note is written only if the title was cut; otherwise wholeTitle is empty.
            ok = !listUID.isEmpty()
                && (wholeTitle.isEmpty()
                    || tasks.setProjectCommentForProjectUID(listUID, ColumnFit::noteWith(wholeTitle, QString(), false)));
            written << listUID;
            // Parents before their subtasks, wherever Google lists them; a task whose parent is not
            // in the list stays at the top of the list's project.
            QHash<QString, int> position;
            // With a repeated id the last position wins.
            for (int t = 0; t < list.tasks.size(); ++t)
                position.insert(list.tasks.at(t).id, t);
            QHash<QString, QString> uidOf;
            QVector<bool> done(list.tasks.size(), false);
            int left = list.tasks.size();
            // Set when the tasks left wait on each other (a loop): they go in at the top.
            bool ignoreParents = false;
            // Each pass places the tasks whose parent is already in. For C under B, B under A,
            // listed in that order, the first pass places A, the second B and the third C.
            while (ok && left > 0) {
                int placed = 0;
                for (int t = 0; ok && t < list.tasks.size(); ++t) {
                    const Task &task = list.tasks.at(t);
                    // -1 stands for no parent or for one outside this list; both go in without
                    // waiting.
                    const int parent = task.parent.isEmpty() ? -1 : position.value(task.parent, -1);
                    if (done.at(t) || (parent >= 0 && !done.at(parent) && !ignoreParents))
                        continue;
                    // Only the date part counts. Google's due time is midnight UTC, and converting
                    // "2024-05-06T00:00:00.000Z" to a zone west of Greenwich would give the
                    // evening of the 5th.
                    const QDate due = QDate::fromString(task.due.left(10), Qt::ISODate);
                    const QString end = due.isValid()
                        ? XAHelper::toStoredDateTimeText(XAHelper::localDateTime(due, QTime(0, 0)))
                        : QString();
                    QStringList whole;
                    const QString name = fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), task.title, &whole);
                    const QString note = task.notes.isEmpty() ? QString() : XADBHelper::textToHTML(task.notes);
                    // In a loop the parent may not be stored yet, and the lookup then gives an
                    // empty UID. If A and B name each other, A goes in at the top and B, later in
                    // the same pass, under A.
                    const QString uid = tasks.appendRowToCollection(
                        listUID, name, QString(), QString(), QString(), end, ColumnFit::noteWith(whole, note, true),
                        parent >= 0 ? uidOf.value(task.parent) : QString(), task.completed);
                    ok = !uid.isEmpty();
                    uidOf.insert(task.id, uid);
                    done[t] = true;
                    ++placed;
                }
                // A pass that places nothing lets the next one ignore missing parents, and that
                // pass places all the rest, so the loop ends.
                ignoreParents = placed == 0;
                left -= placed;
            }
        }
        // Commits only if every insert succeeded; a failed commit takes the same way back as a
        // failed insert.
        if (ok && !batch.commit())
            ok = false;
        if (!ok) {
            qCWarning(lcIo) << "Google Tasks import could not be stored";
            // The library already shows the new rows: it reads the projects again without them.
            batch.rollback();
            projects->reloadProjects();
            return false;
        }
    }
    // Waits for the commit, so that no count is updated for projects that are rolled back.
    for (const QString &uid : qAsConst(written))
        projects->updateCountForIndex(projects->indexForUID(uid));
    fit.tell();
    return true;
}

// Keeps the token in memory first, so a failed write to the store costs nothing until startLogin
// reads the settings again.
void XAGoogleTasksImportManager::storeRefreshToken(const QString &token)
{
    m_refreshToken = token;
    m_refreshTokenRead = true;
    QSettings settings;
    if (!XASecretStore::write(settings, QLatin1String(kRefreshTokenKey), token))
        qCInfo(lcIo) << "Google Tasks: the refresh token could not be stored";
}

// Reads the store once and answers from memory afterwards. The flag is separate from the text, so
// an empty token also counts as read.
QString XAGoogleTasksImportManager::storedRefreshToken()
{
    if (!m_refreshTokenRead) {
        QSettings settings;
        m_refreshToken = XASecretStore::read(settings, QLatin1String(kRefreshTokenKey));
        m_refreshTokenRead = true;
    }
    return m_refreshToken;
}
