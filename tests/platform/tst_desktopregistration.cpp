/*
 * Runs the desktop registration from start to end and compares the files it writes and the
 * commands it starts with exact expected text. Shell scripts stand in for the system tools and
 * append each call to a log, which calls() reads back, while files() takes a snapshot of the data
 * directory. Most tests go through run(), which makes the registrations of one program start and
 * waits for the finished signal. The scripts are set up once, and init() empties the data
 * directory and the log before each test, so a test sees only its own calls.
 */
#include "testenvironment.h"

#include "xadesktopregistration.h"
#include "xawinsupport.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

// The icons come with the big artwork bundle, which the program registers at start.
static void registerBigArtwork()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function is static at file level
    // and stays out of the unnamed namespace below.
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {
// Holds blanks, double quotes and a dollar sign, so the Exec line needs both quoting and escaping.
const char kProgram[] = "/opt/My Apps/plum \"deck\"/$HOME/plumdeck";

// A file that is missing or cannot be opened reads as empty, so calls() gives an empty list when
// no tool ran.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// The XDG registration against fake update-mime-database, update-desktop-database and xdg-mime
// first on PATH, each writing its arguments to a log.
class TestDesktopRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerBigArtwork();
        QVERIFY(m_bin.isValid());
        // Each call becomes one line, the tool's name and then its arguments, each after a bar:
        // "xdg-mime query default x" is logged as "xdg-mime|query|default|x". Only when the first
        // argument is "query" does the script also print the owner file, and without that file the
        // answer is empty.
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "printf '%s' \"$(basename \"$0\")\" >> '%1'\n"
                                              "for a in \"$@\"; do printf '|%s' \"$a\" >> '%1'; done\n"
                                              "printf '\\n' >> '%1'\n"
                                              "if [ \"$1\" = query ]; then cat '%2' 2>/dev/null; fi\n")
                                   .arg(log(), owner());
        for (const char *tool : { "update-mime-database", "update-desktop-database", "xdg-mime" }) {
            QFile file(m_bin.filePath(QLatin1String(tool)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(script.toUtf8());
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // The old PATH stays behind the scripts' directory because the scripts themselves call
        // basename and cat.
        qputenv("PATH", m_bin.path().toUtf8() + ':' + qgetenv("PATH"));
        m_dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // init() deletes this directory with all its contents. A failure here stops the run before
        // any test, so a real user's data directory is not removed.
        QVERIFY(m_dataHome.startsWith(TestEnvironment::home()) || m_dataHome.startsWith(QDir::tempPath()));
    }

    void init()
    {
        // Runs before every data row too. With the owner file gone, the file type has no default
        // program unless a test names one.
        QDir(m_dataHome).removeRecursively();
        QFile::remove(log());
        QFile::remove(owner());
    }

    void execArgument_data()
    {
        // Two layers of escaping add up. Inside the quotes a backslash goes before a quote,
        // backquote, dollar sign or backslash, and then every backslash is doubled for the file's
        // string syntax. So $ becomes \$ and then \\$.
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "/usr/bin/plumdeck" << "\"/usr/bin/plumdeck\"";
        QTest::newRow("blanks") << "/opt/My Apps/plumdeck" << "\"/opt/My Apps/plumdeck\"";
        QTest::newRow("quotes and $") << kProgram << "\"/opt/My Apps/plum \\\\\"deck\\\\\"/\\\\$HOME/plumdeck\"";
        // The single backslash ends as four, the backquote gets two in front, and the percent sign
        // is doubled because a single one starts a field code such as %u.
        QTest::newRow("backslash, backquote, percent") << "/a\\b`c%d" << "\"/a\\\\\\\\b\\\\`c%%d\"";
        QTest::newRow("line end") << "/a\nb" << "\"/a\\nb\"";
    }

    void execArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, written);
        QCOMPARE(XADesktopRegistration::execArgument(argument), written);
    }

    // What the program registers at start, for a path with blanks, quotes and $.
    void writesTheFilesAndRunsTheTools()
    {
        run();
        const QByteArray entry = readAll(m_dataHome + "/applications/plumdeck.desktop");
        // Compares the whole file, so a new, missing or moved key fails here. Exec carries the
        // escaped path, while TryExec carries the same path without quotes or escapes.
        QCOMPARE(entry,
                 QByteArray("[Desktop Entry]\n"
                            "Type=Application\n"
                            "Version=1.0\n"
                            "Name=Plumdeck\n"
                            "GenericName=Task and Project Manager\n"
                            "Comment=Plan tasks and projects\n"
                            "Exec=\"/opt/My Apps/plum \\\\\"deck\\\\\"/\\\\$HOME/plumdeck\" %u\n"
                            "TryExec=/opt/My Apps/plum \"deck\"/$HOME/plumdeck\n"
                            "Icon=plumdeck\n"
                            "Terminal=false\n"
                            "Categories=Office;ProjectManagement;\n"
                            "StartupWMClass=plumdeck\n"
                            "MimeType=application/x-plumdeck-database;x-scheme-handler/plumdeck;\n"));
        QCOMPARE(readAll(m_dataHome + "/mime/packages/plumdeck.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"application/x-plumdeck-database\">\n"
                            "    <comment>Plumdeck Database Document</comment>\n"
                            "    <icon name=\"application-x-plumdeck-database\"/>\n"
                            "    <glob pattern=\"*.pldb\"/>\n"
                            "  </mime-type>\n"
                            "</mime-info>\n"));
        // A missing or unreadable picture loads as a null image of size 0x0, so this also proves
        // that the file exists.
        QVERIFY(QImage(m_dataHome + "/icons/hicolor/256x256/apps/plumdeck.png").size() == QSize(256, 256));
        QVERIFY(QFileInfo::exists(m_dataHome + "/icons/hicolor/48x48/mimetypes/application-x-plumdeck-database.png"));
        // The order counts as well. The query comes before the defaults are set, and its empty
        // answer here lets the program take the file type.
        QCOMPARE(calls(), QStringList({ "update-mime-database|" + m_dataHome + "/mime",
                                        "update-desktop-database|" + m_dataHome + "/applications",
                                        "xdg-mime|query|default|application/x-plumdeck-database",
                                        "xdg-mime|default|plumdeck.desktop|application/x-plumdeck-database",
                                        "xdg-mime|default|plumdeck.desktop|x-scheme-handler/plumdeck" }));

        // A second start writes the same files and leaves the databases alone.
        QMap<QString, QByteArray> before = files();
        // The scripts append, so without this the five calls of the first run would still be in
        // the list.
        QFile::remove(log());
        run();
        QCOMPARE(files(), before);
        QCOMPARE(calls(), QStringList({ "xdg-mime|query|default|application/x-plumdeck-database",
                                        "xdg-mime|default|plumdeck.desktop|application/x-plumdeck-database",
                                        "xdg-mime|default|plumdeck.desktop|x-scheme-handler/plumdeck" }));
    }

    // An icon file that already shows the program's picture stays as it is, whatever its bytes; one
    // that shows another picture, or none, is written again.
    void iconsAreWrittenOnlyWhenTheirPictureDiffers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same picture, other compression") << "recompressed" << true;
        QTest::newRow("another picture") << "other" << false;
        QTest::newRow("not a picture") << "broken" << false;
    }

    void iconsAreWrittenOnlyWhenTheirPictureDiffers()
    {
        QFETCH(QString, kind);
        QFETCH(bool, kept);
        run();
        const QString icon = m_dataHome + "/icons/hicolor/256x256/apps/plumdeck.png";
        const QByteArray fresh = readAll(icon);
        QImage picture(icon);
        QVERIFY(!picture.isNull());
        QByteArray planted;
        if (kind == "broken") {
            planted = "not a png";
        } else {
            if (kind == "other")
                picture.fill(Qt::red);
            QBuffer buffer(&planted);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            // PNG is lossless at any quality value, so an unfilled picture keeps its pixels and
            // only the bytes change.
            QVERIFY(picture.save(&buffer, "PNG", 0));
        }
        // With equal bytes the last comparison could not tell a kept file from a rewritten one.
        QVERIFY(planted != fresh);
        QFile file(icon);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(planted);
        file.close();
        run();
        QCOMPARE(readAll(icon), kept ? planted : fresh);
        QVERIFY(QImage(m_dataHome + "/icons/hicolor/48x48/apps/plumdeck.png").size() == QSize(48, 48));
    }

    // Another program's file type stays its own; the scheme is always taken.
    void foreignDefaultIsKept()
    {
        // This is the file the scripted query prints, so it has to be in place before run().
        QFile file(owner());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("libreoffice-base.desktop\n");
        file.close();
        run();
        // The query is logged as "xdg-mime|query|default", which this filter does not match, so
        // only calls that set a default are left.
        QCOMPARE(calls().filter("xdg-mime|default"),
                 QStringList { "xdg-mime|default|plumdeck.desktop|x-scheme-handler/plumdeck" });
    }

    // xdg-mime runs only where the user's defaults do not yet name the program for both types
    // exactly as "xdg-mime default" leaves them.
    void defaultsAlreadySet_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("xdgMimeCalls");
        const QByteArray both = "[Default Applications]\napplication/x-plumdeck-database=plumdeck.desktop\n"
                                "x-scheme-handler/plumdeck=plumdeck.desktop\n";
        // A null array means no list file at all. The count 3 is one query plus one call for each
        // of the two types, and 0 means that not even the query runs.
        QTest::newRow("no list") << QByteArray() << 3;
        QTest::newRow("both set") << both << 0;
        QTest::newRow("both set, other sections")
            << "[Added Associations]\ntext/plain=gedit.desktop;\n\n" + both + "\n[Removed Associations]\n" << 0;
        QTest::newRow("scheme missing")
            << QByteArray("[Default Applications]\napplication/x-plumdeck-database=plumdeck.desktop\n") << 3;
        // The scripted query answers from the owner file, not from this list. That file is absent
        // here, so the file type is claimed too and the count is 3, not 2.
        QTest::newRow("file type another program's")
            << QByteArray("[Default Applications]\napplication/x-plumdeck-database=libreoffice-base.desktop\n"
                          "x-scheme-handler/plumdeck=plumdeck.desktop\n")
            << 3;
        // The program comes first in the value, yet the entry does not count as set, because the
        // whole value has to match.
        QTest::newRow("a list of programs")
            << QByteArray("[Default Applications]\napplication/x-plumdeck-database=plumdeck.desktop;other.desktop;\n"
                          "x-scheme-handler/plumdeck=plumdeck.desktop\n")
            << 3;
        QTest::newRow("in another section only")
            << QByteArray("[Added Associations]\napplication/x-plumdeck-database=plumdeck.desktop\n"
                          "x-scheme-handler/plumdeck=plumdeck.desktop\n")
            << 3;
    }

    void defaultsAlreadySet()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, xdgMimeCalls);
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
        // The file at this path is deleted and rewritten below, so the path must lie in the test's
        // own directories.
        QVERIFY(path.startsWith(TestEnvironment::home()) || path.startsWith(QDir::tempPath()));
        QFile::remove(path);
        // Tests for null, not for empty: only the "no list" row runs without a file. The block
        // also closes the file, so its contents are on disk before run().
        if (!list.isNull()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(list);
        }
        run();
        // Removed before the checks, since a failed check returns at once and would leave the list
        // for later tests.
        QFile::remove(path);
        QCOMPARE(calls().filter("xdg-mime|").size(), xdgMimeCalls);
        // The files and their databases are kept up to date all the same.
        QVERIFY(calls().contains("update-desktop-database|" + m_dataHome + "/applications"));
        QVERIFY(QFileInfo::exists(m_dataHome + "/icons/hicolor/256x256/apps/plumdeck.png"));
    }

    // Without the tools the files are still written and the registration ends.
    void missingToolsAreSkipped()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        run();
        // Restored before the checks for the same reason: a failure must not leave later tests
        // without the scripts.
        qputenv("PATH", path);
        QVERIFY(QFileInfo::exists(m_dataHome + "/applications/plumdeck.desktop"));
        QVERIFY(calls().isEmpty());
    }

    // At start the registration waits for the window: nothing is written or run until it is released.
    void heldRegistrationRunsOnRelease()
    {
        XAWinSupport support;
        support.registration()->setProgramPath(QString::fromUtf8(kProgram));
        QSignalSpy finished(support.registration(), &XADesktopRegistration::finished);
        // The hold comes before the two registrations, so that neither can start the work.
        support.holdRegistration();
        support.registerFileType("Plumdeck.Document", "Plumdeck Database Document", ".pldb", 0, false, 1);
        support.registerUrlScheme("plumdeck", "URL:Plumdeck Protocol Handler", 0, false, 1);
        // Runs the event loop for 50 ms, which gives work that was wrongly queued or put on a
        // timer the chance to show itself.
        QTest::qWait(50);
        QVERIFY(files().isEmpty());
        QVERIFY(calls().isEmpty());
        support.releaseRegistration();
        QVERIFY(finished.wait(10000));
        QVERIFY(QFileInfo::exists(m_dataHome + "/applications/plumdeck.desktop"));
        QCOMPARE(calls().filter("xdg-mime|default").size(), 2);
    }

    void jumpListActions()
    {
        XADesktopRegistration registration;
        registration.setProgramPath("/usr/bin/plumdeck");
        registration.setUrlScheme("plumdeck");
        // Works on the text alone, with no files or tools. Each pair is a title and an id: the
        // title's line end is written as \n in Name, and the id becomes the last quoted argument
        // of Exec. The groups are numbered in list order.
        registration.setActions({ { "New task\nnow", "{1234}" }, { "Review", "{5678}" } });
        const QString entry = registration.desktopEntryText();
        QVERIFY(entry.contains("MimeType=x-scheme-handler/plumdeck;\nActions=task1;task2;\n"));
        QVERIFY(entry.endsWith("\n[Desktop Action task1]\nName=New task\\nnow\n"
                               "Exec=\"/usr/bin/plumdeck\" \"--jump-list-task\" \"{1234}\"\n"
                               "\n[Desktop Action task2]\nName=Review\n"
                               "Exec=\"/usr/bin/plumdeck\" \"--jump-list-task\" \"{5678}\"\n"));
    }

private:
    // The scripts hold this path and the owner path as fixed text from initTestCase(), so both
    // must stay the same for the whole run.
    QString log() const { return m_bin.filePath("calls.log"); }
    QString owner() const { return m_bin.filePath("owner.txt"); }

    QStringList calls() const
    {
        // Skipping empty parts drops the piece after the last line end, which would otherwise
        // count as a call.
        return QString::fromUtf8(readAll(log())).split('\n', Qt::SkipEmptyParts);
    }

    QMap<QString, QByteArray> files() const
    {
        // The map sorts by path, so two snapshots compare equal whatever order the directory is
        // read in.
        QMap<QString, QByteArray> contents;
        QDirIterator it(m_dataHome, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            contents.insert(path, readAll(path));
        }
        return contents;
    }

    // The registrations the main window makes at start, for the program at kProgram.
    void run()
    {
        // A new object for each call stands for a new program start, with nothing carried over in
        // it from an earlier run.
        XAWinSupport support;
        support.registration()->setProgramPath(QString::fromUtf8(kProgram));
        QSignalSpy finished(support.registration(), &XADesktopRegistration::finished);
        support.registerFileType("Plumdeck.Document", "Plumdeck Database Document", ".pldb", 0, false, 1);
        support.registerUrlScheme("plumdeck", "URL:Plumdeck Protocol Handler", 0, false, 1);
        support.registerDdeAtoms();
        // wait() runs the event loop and sees only signals sent while it waits, so the
        // registration must finish after the calls above have returned. It gives up after 10
        // seconds.
        QVERIFY(finished.wait(10000));
        // The file type and the scheme are handled in one pass, with one signal for both.
        QCOMPARE(finished.count(), 1);
    }

    // Holds the scripts, the log and the owner file, and is deleted with the test object.
    QTemporaryDir m_bin;
    QString m_dataHome;
};

// The class with Q_OBJECT is declared in this source file, so its moc output is included after it.
PLUMDECK_TEST_MAIN(TestDesktopRegistration)
#include "tst_desktopregistration.moc"
