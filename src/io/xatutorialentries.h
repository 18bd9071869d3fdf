#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

class XAPrivateCloudSyncController;

// The tutorial's example projects, contexts and tasks: read from the language's
// "DemoDatabase.plist" (an array of dicts with the keys table, uid, sql, type and target) and
// written into the open database, each inserted row with its change-log row and sync hand-over.
// Texts shown to the user are translated in the context "XATutorialManager".
class XATutorialEntries
{
    // Its texts belong to the tutorial manager of the menu commands.
    Q_DECLARE_TR_FUNCTIONS(XATutorialManager)

public:
    enum class Status {
        Created,        // the entries were processed
        Unreadable,     // the resource cannot be opened
        Empty,          // the resource holds no text
        NotParsable,    // no XML document
        WrongRoot,      // the root is not "plist"
        WrongVersion,   // the plist version is not "1.0"
        NotStored,      // the database refused the run as a whole
    };

    struct Entry
    {
        QString table, uid, sql, type, target;
    };

    struct Result
    {
        Status status = Status::Unreadable;
        QString errorText;   // for the user: why nothing was created
        int statementsRun = 0;
        int statementsStored = 0;   // fewer than run: some entries were refused and left out
    };

    // ":/QMLUI/Templates/" + template language + "/Import/DemoDatabase.plist".
    static QString resourcePath();

    // Whether the open database already holds tutorial projects (in the trash too).
    static bool tutorialExists();

    // The entries of a property list, in document order.
    static Status parse(const QString &text, QList<Entry> *entries, QString *errorText = nullptr);

    // Entries without target are for every platform; otherwise the target must name "Windows",
    // the desktop this program stands for.
    static bool isForThisPlatform(const Entry &entry);

    // Reads the file and writes its entries. Nothing is written unless the whole file parses.
    static Result create(const QString &path, XAPrivateCloudSyncController *syncController);

    // The tutorial command: the once-per-database guard, the entries and the dialogs. entriesCreated
    // runs once the entries exist, before the result dialog; a resource that cannot be read is
    // reported as an error, never as created, and a run that left entries out says how many were
    // made. Returns whether entries were created.
    static bool runTutorialCommand(XAPrivateCloudSyncController *syncController,
                                   const std::function<void()> &entriesCreated, const QString &path = QString());

    // The maker's support page of the tutorial (translatable, so a translation can point to a
    // page in its language), opened in the browser.
    static QUrl supportPageUrl();
    static void openSupportPage();
    // How URLs are opened; tests replace it.
    using OpenUrlFunction = std::function<bool(const QUrl &url)>;
    static void setOpenUrlFunction(OpenUrlFunction function);
};
