/*
 * Fills the database with the tutorial's sample rows and tells the user how that went.
 * runTutorialCommand stops when a tutorial project is there already; otherwise it has create read
 * a property list, turn it into entries with parse and run their SQL in document order. The
 * outcome travels back in a Result, whose status and two counters decide which closing dialog
 * appears. parse touches no database, while create keeps the entries, their change-log rows and
 * their sync requests together in one outer transaction. The function that opens web addresses is
 * shared by the whole process and can be replaced.
 */
#include "xatutorialentries.h"

#include "dbtransaction.h"
#include "logcategories.h"
#include "userprompt.h"
#include "xabasehelper.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

// The tutorial data is compiled into the static library; nothing else references its resource
// object, so it is registered before the first read. Outside any namespace, as Q_INIT_RESOURCE
// requires.
static void initTutorialResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(tutorial);
}

namespace {
// The function object is built on first use and handed out by reference, so an assignment through
// setOpenUrlFunction is what the next openSupportPage call runs.
XATutorialEntries::OpenUrlFunction &openUrlFunction()
{
    static XATutorialEntries::OpenUrlFunction function = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return function;
}

// Only the element's first child counts; an element without text gives "".
QString firstChildText(const QDomElement &element)
{
    // An empty element has a null first child, for which both tests are false. The resulting empty
    // string makes create treat such a value like a missing key.
    const QDomNode child = element.firstChild();
    return child.isText() || child.isCDATASection() ? child.nodeValue() : QString();
}

// The uids of the entries that their tables hold already, by table; false when that cannot be read.
bool readPresentRows(const QList<XATutorialEntries::Entry> &entries, QHash<QString, QSet<QString>> *present)
{
    // The tables the tutorial writes; names only from this list reach the statement.
    static const char *const tables[] = { "aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments" };
    // Keeps the number of bound values per statement bounded, as databases limit it: 1200 uids go
    // out as 500, 500 and 200.
    const int uidsPerStatement = 500;
    for (const char *table : tables) {
        // A table without uids among the entries runs no query, since the batch loop below is then
        // never entered.
        QStringList uids;
        for (const XATutorialEntries::Entry &entry : entries) {
            if (entry.table == QLatin1String(table) && !entry.uid.isEmpty())
                uids << entry.uid;
        }
        uids.removeDuplicates();
        for (int from = 0; from < uids.size(); from += uidsPerStatement) {
            const QStringList part = uids.mid(from, uidsPerStatement);
            QVariantList binds;
            for (const QString &uid : part)
                binds << uid;
            // A table name cannot be bound as a value, so it is joined into the text; the uids are
            // bound, one placeholder for each in this batch.
            const bool read = XADBHelper::runOnDatabase(XADBHelper::masterDatabase(),
                                      QStringLiteral("select uid from ") + QLatin1String(table)
                                          + QStringLiteral(" where uid in (") + XADBHelper::placeholders(part.size())
                                          + QStringLiteral(")"),
                                      binds, [&](QSqlQuery &query) {
                                          while (query.next())
                                              (*present)[QLatin1String(table)].insert(query.value(0).toString());
                                      });
            // Stops at the first failed batch. What present holds by then is incomplete and must
            // not be used.
            if (!read)
                return false;
        }
    }
    return true;
}
}

QString XATutorialEntries::resourcePath()
{
    return XADBHelper::getPathFromImportTemplateFolder(QStringLiteral("DemoDatabase.plist"));
}

bool XATutorialEntries::tutorialExists()
{
    // One project whose uid contains the marker is enough. Only projects are looked at: once they
    // are deleted the command may run again, and create then skips the other tutorial rows that
    // are left.
    return XADBHelper::getValueFromSQL(QStringLiteral("select count(*) from aiprojects where uid like ?"),
                                       { QStringLiteral("%DEMOPROJECT%") })
               .toInt()
        > 0;
}

XATutorialEntries::Status XATutorialEntries::parse(const QString &text, QList<Entry> *entries, QString *errorText)
{
    // Cleared before anything can fail, so a caller never sees entries of an earlier call beside
    // an error status.
    entries->clear();
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // The false turns namespace processing off, so the tag names compared below are the names as
    // written in the text.
    if (!document.setContent(text, false, &message, &line, &column)) {
        qCWarning(lcApp) << "Error parsing Plist File - no valid document." << message << "Line: " << line
                         << " Column: " << column;
        if (errorText)
            *errorText = tr("The tutorial data is damaged (line %1, column %2).").arg(line).arg(column);
        return Status::NotParsable;
    }
    const QDomElement root = document.documentElement();
    qCDebug(lcApp) << "root tag: " << root.tagName();
    if (root.tagName() != QLatin1String("plist")) {
        qCWarning(lcApp) << "Found wrong document root - no valid document.";
        if (errorText)
            *errorText = tr("The tutorial data is not a property list.");
        return Status::WrongRoot;
    }
    // A missing version is accepted. A present one is compared as text, so "1" is refused although
    // it equals 1.0 as a number.
    if (root.hasAttribute(QStringLiteral("version")) && root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        qCWarning(lcApp) << "Found wrong document root version - no valid document.";
        if (errorText)
            *errorText = tr("The tutorial data has an unknown version.");
        return Status::WrongVersion;
    }
    qCDebug(lcApp) << "Plist File parsed.";

    // Only direct children are visited: arrays under the root, then dicts under each array. Their
    // order becomes the order in which create runs the statements, so rows that others depend on
    // have to come first in the data.
    for (QDomElement array = root.firstChildElement(QStringLiteral("array")); !array.isNull();
         array = array.nextSiblingElement(QStringLiteral("array"))) {
        for (QDomElement dict = array.firstChildElement(QStringLiteral("dict")); !dict.isNull();
             dict = dict.nextSiblingElement(QStringLiteral("dict"))) {
            Entry entry;
            // Elements come in pairs: a key and its value; a last key without value stays unset.
            for (QDomElement key = dict.firstChildElement(); !key.isNull();) {
                const QDomElement value = key.nextSiblingElement();
                if (value.isNull())
                    break;
                // Pairing goes by position alone; the tag names are logged but not checked. An
                // element with the text "uid" followed by one with the text "A1" sets entry.uid to
                // "A1". Unknown names are passed over, and of a repeated name the last value wins.
                const QString name = firstChildText(key);
                const QString text = firstChildText(value);
                qCDebug(lcApp) << "Found Key: " << key.tagName() << name;
                qCDebug(lcApp) << "Found String: " << value.tagName() << text.size() << "characters";
                if (name == QLatin1String("table"))
                    entry.table = text;
                else if (name == QLatin1String("uid"))
                    entry.uid = text;
                else if (name == QLatin1String("sql"))
                    entry.sql = text;
                else if (name == QLatin1String("type"))
                    entry.type = text;
                else if (name == QLatin1String("target"))
                    entry.target = text;
                key = value.nextSiblingElement();
            }
            // Appended even when fields are unset; create decides which entries can be run.
            entries->append(entry);
        }
    }
    // Here the status means only that the text was understood, even with no entries in it. create
    // carries it on as its own success mark and replaces it when storing fails.
    return Status::Created;
}

bool XATutorialEntries::isForThisPlatform(const Entry &entry)
{
    // No target means every platform. Otherwise a case-sensitive part of the text is enough:
    // "Mac,Windows" passes, "windows" does not.
    return entry.target.isEmpty() || entry.target.contains(QLatin1String("Windows"));
}

XATutorialEntries::Result XATutorialEntries::create(const QString &path, XAPrivateCloudSyncController *syncController)
{
    qCDebug(lcApp) << "void XATutorialManager::createTutorial(int tutorial)" << path;
    // Has to come before the file is opened, as a path inside the tutorial resource cannot be
    // found until that resource is registered.
    initTutorialResources();
    Result result;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "Tutorial resource not readable:" << path << file.errorString();
        result.status = Status::Unreadable;
        result.errorText = file.errorString();
        return result;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (text.isEmpty()) {
        qCWarning(lcApp) << "Error reading plist from ressource file.";
        result.status = Status::Empty;
        result.errorText = tr("The tutorial data is empty.");
        return result;
    }

    QList<Entry> entries;
    result.status = parse(text, &entries, &result.errorText);
    if (result.status != Status::Created)
        return result;

    // One time for every change-log row of the run.
    const QString now = XABaseHelper::invariantText(QDateTime::currentDateTimeUtc(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral(" +0000");
    // Rows of the tutorial that the database holds already (an earlier run whose projects are
    // gone, rows the user kept and changed) stay as they are: its uids are fixed.
    QHash<QString, QSet<QString>> present;
    // Ends the run before any write: with an unread table, rows the user already has would look
    // absent and their inserts would be tried.
    if (!readPresentRows(entries, &present)) {
        qCWarning(lcApp) << "Tutorial entries not stored: the rows there could not be read";
        result.status = Status::NotStored;
        result.errorText = tr("The tutorial entries could not be stored in the database.");
        return result;
    }
    // One transaction for the run (one disk sync instead of one per row); each entry in a
    // savepoint of its own, with its change-log row and its place in the sync queue, so that a
    // failing one changes nothing and the run goes on. The queue rows are written on this
    // connection: they go with the run's commit or its rollback.
    const QSqlDatabase db = XADBHelper::masterDatabase();
    // Opened before the loop so that the transactions of the entries nest inside it. If it does
    // not become active, the final commit is left out.
    DBTransaction run(db);
    int statementsStored = 0;
    for (const Entry &entry : qAsConst(entries)) {
        qCDebug(lcApp) << "Process: " << entry.uid << "on: " << entry.table << entry.uid << entry.type << entry.target;
        if (!isForThisPlatform(entry))
            continue;
        // A uid is not required: an insert without one still runs, but is neither checked against
        // the present rows nor logged.
        if (entry.type.isEmpty() || entry.table.isEmpty() || entry.sql.isEmpty())
            continue;
        // Matched without regard to case. Entries of another type run even when their row exists,
        // and write no change-log row here.
        const bool insert = entry.type.toLower() == QLatin1String("insert");
        if (insert && !entry.uid.isEmpty() && present.value(entry.table).contains(entry.uid)) {
            qCDebug(lcApp) << "kept, the row is there:" << entry.table << entry.uid;
            continue;
        }
        // Counted after all the skips, so the number means statements tried. Of 10 entries with 2
        // for another platform, 3 already present and 1 refused, 5 are run and 4 stored.
        ++result.statementsRun;
        DBTransaction savepoint(db);
        // The statement comes from the program's own resource, run as it stands.
        bool stored = savepoint.isActive() && XADBHelper::runSQLNoLog(entry.sql, {});
        // Only a row that was stored is logged and sent.
        const bool logged = stored && insert && !entry.uid.isEmpty();
        // The steps depend on each other in this order: the row, its change-log row, then the sync
        // request. The first failure leaves stored false, so the savepoint is not committed.
        // Without a sync controller the last step counts as done.
        if (logged) {
            stored = XADBHelper::runSQLNoLog(
                         QStringLiteral("INSERT INTO aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"),
                         { QStringLiteral("INSERT"), entry.table, entry.uid, now })
                && (!syncController || syncController->dispatchSyncRequest(QStringLiteral("INSERT"), entry.table, entry.uid));
        }
        if (!stored || !savepoint.commit()) {
            qCWarning(lcApp) << "tutorial entry not stored:" << entry.table;
            continue;
        }
        ++statementsStored;
        // Makes a later insert of the same uid in this run count as present, so it is skipped
        // instead of failing.
        if (logged)
            present[entry.table].insert(entry.uid);
    }
    // Set before the checks below, so the counts are filled in on failure too. When every entry
    // was skipped both are 0 and the run still ends as Created.
    result.statementsStored = statementsStored;
    // Some statements may fail and the run goes on; when none was taken, nothing was created.
    if (result.statementsRun > 0 && statementsStored == 0) {
        qCWarning(lcApp) << "Tutorial entries not stored: the database took none of them";
        result.status = Status::NotStored;
        result.errorText = tr("The tutorial entries could not be stored in the database.");
        return result;
    }
    // A failed commit undoes what the savepoints took, yet statementsStored keeps its number.
    // Callers must therefore look at the status before the counts.
    if (run.isActive() && !run.commit()) {
        qCWarning(lcApp) << "Tutorial entries not stored";
        result.status = Status::NotStored;
        result.errorText = tr("The tutorial entries could not be stored in the database.");
    }
    return result;
}

// Returns true once entries were created, even if only some of them, and whatever button is
// pressed afterwards. Both the refusal of a second tutorial and a failed create show their own
// dialog and return false.
bool XATutorialEntries::runTutorialCommand(XAPrivateCloudSyncController *syncController,
                                           const std::function<void()> &entriesCreated, const QString &path)
{
    qCDebug(lcApp) << "void XATutorialManager::createTutorialEntries(int tutorial)";
    if (tutorialExists()) {
        UserPrompt::create()->quickInfoDialog(
            tr("Tutorial entries already exist"),
            tr("The tutorial entries cannot be created in a database more than once. There are already entries in "
               "this database from the tutorial. To start it again you have to create a new database "
               "(Preferences > Storage)."),
            tr("Close"));
        return false;
    }

    const Result result = create(path.isEmpty() ? resourcePath() : path, syncController);
    if (result.status != Status::Created) {
        UserPrompt::create()->quickInfoDialog(tr("Error"), result.errorText, tr("Close"));
        return false;
    }
    // The callback is optional and runs before the closing dialog, so its work is finished when
    // the user is told of the result.
    if (entriesCreated)
        entriesCreated();

    // What was stored stays; the entries the database refused are named as missing.
    const bool partly = result.statementsStored < result.statementsRun;
    if (partly)
        qCWarning(lcApp) << "Tutorial entries stored:" << result.statementsStored << "of" << result.statementsRun;
    const QString title = partly ? tr("Some tutorial entries were not created") : tr("Tutorial entries created");
    // Each arg call fills the lowest marker still open, so the stored count must come first: 4
    // stored of 5 run reads "4 of 5".
    const QString text = partly
        ? tr("%1 of %2 tutorial entries have been created in the Plumdeck database; the others could not be stored. "
             "To start the tutorial click on 'Tutorial' below or select it from the Help menu at any time.")
              .arg(result.statementsStored)
              .arg(result.statementsRun)
        : tr("The tutorial entries have been created in the Plumdeck database. To start the tutorial click on "
             "'Tutorial' below or select it from the Help menu at any time.");
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(title, title, text, QString(), tr("Tutorial"), QString(), tr("Close"));
    qCDebug(lcApp) << "DIALOG RETURN VALUE: " << answer;
    if (answer == UserPrompt::InfoButton)
        openSupportPage();
    return true;
}

QUrl XATutorialEntries::supportPageUrl()
{
    // The address goes through tr, so a translation can lead to a page in its own language.
    return QUrl(tr("https://www.brindlewax.com/support"));
}

void XATutorialEntries::openSupportPage()
{
    openUrlFunction()(supportPageUrl());
}

void XATutorialEntries::setOpenUrlFunction(OpenUrlFunction function)
{
    // An empty std::function throws when called, so null is turned back into the desktop's own
    // opener before it is kept.
    if (!function)
        function = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    openUrlFunction() = std::move(function);
}
