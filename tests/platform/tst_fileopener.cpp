#include "noticerecorder.h"
#include "testenvironment.h"
#include "xafileopener.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Puts an executable script on a folder.
bool writeProgram(const QString &path, const QByteArray &script)
{
    QFile program(path);
    if (!program.open(QIODevice::WriteOnly))
        return false;
    program.write(script);
    program.close();
    return program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

// Sends the process's standard output and error, and so those of the programs it starts, to a file
// while it lives.
class CapturedTerminal
{
public:
    explicit CapturedTerminal(const QString &path)
    {
        fflush(stdout);
        fflush(stderr);
        m_out = dup(STDOUT_FILENO);
        m_err = dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~CapturedTerminal()
    {
        fflush(stdout);
        fflush(stderr);
        dup2(m_out, STDOUT_FILENO);
        dup2(m_err, STDERR_FILENO);
        ::close(m_out);
        ::close(m_err);
    }

private:
    int m_out = -1;
    int m_err = -1;
};
}

// A file or folder handed to the desktop reaches a program for it, or the user hears why it did not.
class TestFileOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UserPrompt::setFactory([]() { return std::make_unique<ExplainedNotices>(); });
        XAFileOpener::install();
    }

    void cleanupTestCase() { XAFileOpener::setOpener(nullptr, nullptr); }

    void fileReachesItsProgramOrIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a program") << "Report.pdf" << false << true << true << "";
        QTest::newRow("no program") << "Report.pdf" << false << false << true << "No Program for This File";
        QTest::newRow("named, not started") << "List.png" << false << true << false << "No Program for This File";
        QTest::newRow("a file manager") << "Exports" << true << true << true << "";
        QTest::newRow("no file manager") << "Exports" << true << false << true << "No Program for Folders";
    }

    void fileReachesItsProgramOrIsTold()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(bool, program);
        QFETCH(bool, starts);
        QFETCH(QString, notice);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (folder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList asked;
        QList<QUrl> launched;
        XAFileOpener::setOpener([&asked, program](const QString &file) {
                                    asked << file;
                                    return program;
                                },
                                [&launched, starts](const QUrl &url) {
                                    launched << url;
                                    return starts;
                                });
        NoticeRecorder::s_notices.clear();
        ExplainedNotices::s_explanations.clear();
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        // The start, or the notice after a failed one, is waited for.
        if (notice.isEmpty())
            QTRY_VERIFY(!launched.isEmpty());
        else
            QTRY_VERIFY(!NoticeRecorder::s_notices.isEmpty());
        QCOMPARE(asked, QStringList { path });
        QCOMPARE(launched, program ? QList<QUrl> { QUrl::fromLocalFile(path) } : QList<QUrl>());
        QCOMPARE(NoticeRecorder::s_notices, notice.isEmpty() ? QStringList() : QStringList { notice });
        if (notice.isEmpty())
            return;
        // Told by its name and where it is.
        const QString explanation = ExplainedNotices::s_explanations.value(0);
        QVERIFY2(explanation.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(explanation));
        QVERIFY2(explanation.contains(QDir::toNativeSeparators(dir.path())), qPrintable(explanation));
    }

    // The check can name a program that the desktop's opener then does not find (a type it
    // derives from, on a desktop the opener does not know): it fails after it started, by its exit
    // status, and the user hears that too.
    void openerThatFindsNothingIsTold_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("notice");
        QTest::newRow("opened") << 0 << "";
        QTest::newRow("no method") << 3 << "No Program for This File";
        QTest::newRow("action failed") << 4 << "No Program for This File";
    }

    void openerThatFindsNothingIsTold()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, notice);
        QTemporaryDir dir;
        QTemporaryDir bin;
        const QString path = dir.filePath("Report.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A desktop that names a program for every type, and an opener that ends as asked.
        QVERIFY(writeProgram(bin.filePath("xdg-mime"), "#!/bin/sh\necho viewer.desktop\n"));
        QVERIFY(writeProgram(bin.filePath("xdg-open"), "#!/bin/sh\nexit " + QByteArray::number(exitCode) + "\n"));
        XAFileOpener::setOpener(nullptr, nullptr);
        const QByteArray pathVariable = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        NoticeRecorder::s_notices.clear();
        ExplainedNotices::s_explanations.clear();
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        qputenv("PATH", pathVariable);
        const QStringList expected = notice.isEmpty() ? QStringList() : QStringList { notice };
        if (notice.isEmpty())
            QTest::qWait(300);
        else
            QTRY_COMPARE(NoticeRecorder::s_notices, expected);
        QCOMPARE(NoticeRecorder::s_notices, expected);
        if (!notice.isEmpty())
            QVERIFY(ExplainedNotices::s_explanations.value(0).contains(QStringLiteral("\"Report.html\"")));
    }

    // The opener's own complaints and what the opened program writes never reach the program's
    // terminal: the user is told on screen.
    void openerWritesNothingOnTheTerminal()
    {
        QTemporaryDir dir;
        QTemporaryDir bin;
        const QString path = dir.filePath("Report.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(writeProgram(bin.filePath("xdg-mime"), "#!/bin/sh\necho viewer.desktop\n"));
        QVERIFY(writeProgram(bin.filePath("xdg-open"), "#!/bin/sh\necho opener-output\n"
                                                       "echo opener-error: no method available >&2\nexit 3\n"));
        XAFileOpener::setOpener(nullptr, nullptr);
        const QByteArray pathVariable = qgetenv("PATH");
        NoticeRecorder::s_notices.clear();
        const QString terminal = dir.filePath("terminal");
        {
            CapturedTerminal captured(terminal);
            qputenv("PATH", QFile::encodeName(bin.path()));
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            qputenv("PATH", pathVariable);
            QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "No Program for This File" });
        }
        QFile written(terminal);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray output = written.readAll();
        QVERIFY2(!output.contains("opener-"), output.constData());
    }

    // What the desktop's opener would find: the desktop's program for the type or a type it derives
    // from, or a web browser it falls back to.
    void desktopNamesAProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typesWithProgram");
        QTest::addColumn<QString>("browserVariable");
        QTest::addColumn<bool>("found");
        QTest::newRow("picture with a viewer") << "List.png" << "image/png" << "" << true;
        QTest::newRow("picture, only other types") << "List.png" << "application/pdf inode/directory" << "" << false;
        QTest::newRow("C source by the text editor") << "main.c" << "text/plain" << "" << true;
        QTest::newRow("unknown kind") << "data.unknownkind" << "image/png text/plain" << "" << false;
        QTest::newRow("folder with a file manager") << "" << "inode/directory" << "" << true;
        QTest::newRow("folder without") << "" << "image/png" << "" << false;
        QTest::newRow("file addresses named") << "data.unknownkind" << "x-scheme-handler/file" << "" << true;
        QTest::newRow("$BROWSER") << "data.unknownkind" << "" << "firefox" << true;
    }

    void desktopNamesAProgram()
    {
        QFETCH(QString, name);
        QFETCH(QString, typesWithProgram);
        QFETCH(QString, browserVariable);
        QFETCH(bool, found);
        QTemporaryDir dir;
        QTemporaryDir bin;
        // A desktop that names a program for the listed types only.
        QFile types(bin.filePath("types"));
        QVERIFY(types.open(QIODevice::WriteOnly));
        types.write(typesWithProgram.split(QLatin1Char(' ')).join(QLatin1Char('\n')).toUtf8() + '\n');
        types.close();
        QVERIFY(writeProgram(bin.filePath("xdg-mime"),
                             "#!/bin/sh\n[ \"$1 $2\" = \"query default\" ] || exit 1\n"
                             "/bin/grep -qxF \"$3\" \"" + QFile::encodeName(types.fileName()) + "\" && echo viewer.desktop\n"
                             "exit 0\n"));
        const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
        if (!name.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // No text: the kind follows from the name alone.
            file.write(QByteArray("\x00\x01\x02\xfe\xff", 5));
        }
        const QByteArray pathVariable = qgetenv("PATH");
        const QByteArray variable = qgetenv("BROWSER");
        qputenv("PATH", QFile::encodeName(bin.path()));
        qputenv("BROWSER", browserVariable.toUtf8());
        const bool has = XAFileOpener::hasProgramFor(path);
        qputenv("PATH", pathVariable);
        qputenv("BROWSER", variable);
        QCOMPARE(has, found);
    }
};

PLUMDECK_TEST_MAIN(TestFileOpener)
#include "tst_fileopener.moc"
