/*
 * Takes the models whose counts are still pending and either recounts them on the calling thread,
 * one per turn, or has one worker thread read all the counts and then hands each model its result.
 * The worker fills a shared list of requests that is read back only after the thread has finished,
 * so the list needs no lock. One pointer to the current worker ties the functions together: it
 * decides whether a new read may begin, whether a read is running, and what the end of the program
 * waits for.
 */
#include "xastartupcounts.h"

#include "dbhandler.h"
#include "logcategories.h"
#include "xadbhelper.h"
#include "xastartup.h"
#include "writemark.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <memory>
#include <utility>

namespace {

// Becomes null by itself when the finished thread is deleted, so a set pointer alone does not mean
// a read is running.
QPointer<QThread> s_reader;

void waitAtExit()
{
    XAStartupCounts::waitForReader();
}

} // namespace

bool XAStartupCounts::readableApart(const QSqlDatabase &db)
{
    return (db.isOpen() && db.driverName() == QLatin1String("QPSQL")) || XADBHelper::isSharedSQLiteFile(db);
}

bool XAStartupCounts::reading()
{
    return s_reader && !s_reader->isFinished();
}

void XAStartupCounts::afterReading(QObject *context, std::function<void()> then)
{
    // The finished signal and the timer can both deliver; the shared function is emptied before it
    // is called, so the second delivery finds nothing to run.
    auto once = std::make_shared<std::function<void()>>(std::move(then));
    const auto run = [once]() {
        if (*once)
            std::exchange(*once, nullptr)();
    };
    if (s_reader)
        QObject::connect(s_reader.data(), &QThread::finished, context, run, Qt::QueuedConnection);
    // Also when the read ended before the connection was made.
    if (!reading())
        QTimer::singleShot(0, context, run);
}

void XAStartupCounts::waitForReader()
{
    if (s_reader)
        s_reader->wait();
}

void XAStartupCounts::start(const QList<ProjectListModel *> &models, QObject *context, std::function<void()> done)
{
    // Entry i here and entry i of requests belong to the same model; results are matched by that
    // index.
    QVector<QPointer<ProjectListModel>> pending;
    QVector<ProjectListModel::DeferredCounts> requests;
    for (ProjectListModel *model : models) {
        if (model && model->countsPending()) {
            pending.append(model);
            requests.append(model->deferredCountsToRead());
        }
    }
    const QSqlDatabase master = XADBHelper::masterDatabase();
    // Asked for now: counts read from here on hold while the main connection writes nothing.
    const WriteMark before = WriteMark::of(master);
    for (ProjectListModel::DeferredCounts &request : requests)
        request.before = before;
    // With two models pending this makes three steps: recount, recount, done. With none pending,
    // done is the only step.
    if (pending.isEmpty() || !readableApart(master) || s_reader) {
        QList<std::function<void()>> steps;
        for (const QPointer<ProjectListModel> &model : pending) {
            steps.append([model]() {
                if (model)
                    model->recountDeferred();
            });
        }
        steps.append(std::move(done));
        XAStartup::runInSlices(context, steps);
        return;
    }

    auto read = std::make_shared<QVector<ProjectListModel::DeferredCounts>>(requests);
    QThread *thread = QThread::create([read]() {
        static QAtomicInt serial;
        const QString name = QStringLiteral("STARTUPCOUNTS%1").arg(serial.fetchAndAddRelaxed(1));
        {
            // The inner block destroys db before removeDatabase() below, which needs the
            // connection to be out of use. The clone is made here because a connection belongs to
            // the thread that uses it.
            QSqlDatabase db = QSqlDatabase::cloneDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()), name);
            // Only reads; a commit of the main connection meanwhile waits for the statement running.
            if (db.driverName() == QLatin1String("QSQLITE"))
                db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (db.open()) {
                DBHandler::applyReadApartSettings(db);
                ProjectListModel::readDeferredCounts(*read, db);
                db.close();
            } else {
                // The counts stay unread: each model counts on the main thread instead.
                qCWarning(lcApp) << "library counts: no second connection";
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
    // Each model's counts in a turn of its own; counts not read are counted by the model itself.
    QObject::connect(thread, &QThread::finished, context, [read, pending, done, context]() {
        QList<std::function<void()>> steps;
        for (int i = 0; i < pending.size(); ++i) {
            const QPointer<ProjectListModel> model = pending.at(i);
            steps.append([model, read, i]() {
                if (model)
                    model->applyDeferredCounts(read->at(i));
            });
        }
        steps.append(done);
        XAStartup::runInSlices(context, steps);
    });
    thread->setObjectName(QStringLiteral("library counts"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    s_reader = thread;
    // The exit routine is registered once per process, however many reads are started.
    static bool waitRegistered = false;
    if (!waitRegistered) {
        waitRegistered = true;
        qAddPostRoutine(waitAtExit);
    }
    thread->start(QThread::LowPriority);
}
