#include "testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The program started the way a user starts it, through scripts/run (by now there is nothing to
// install or build), headless on a fresh home: the main window comes up, the program closes when
// asked, with exit code 0, and leaves its new database behind.
class TestRunCommand : public QObject
{
    Q_OBJECT

private slots:
    void startsAndClosesOnAFreshHome()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_DOCUMENTS_DIR" })
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("HOME"), home.path());
        // Its own runtime folder: a Plumdeck the developer runs must not take this start as a second one.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // The program says when its window is up only on the information lines, off by default.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plumdeck.app.info=true"));
        if (!env.contains(QStringLiteral("PLUMDECK_BUILD_DIR")))
            env.insert(QStringLiteral("PLUMDECK_BUILD_DIR"), QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());

        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(PLUMDECK_SOURCE_DIR "/scripts/run"), QStringList());
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));

        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains("main window shown") && program.state() == QProcess::Running && clock.elapsed() < 180000) {
            program.waitForReadyRead(500);
            output += program.readAll();
        }
        const auto tail = [&output] { return output.right(3000); };
        QVERIFY2(output.contains("main window shown"), tail().constData());

        // scripts/run ends in exec: the process started is the program itself.
        QVERIFY(::kill(pid_t(program.processId()), SIGTERM) == 0);
        const bool ended = program.waitForFinished(60000);
        output += program.readAll();
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY2(ended, tail().constData());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, tail().constData());

        const QString database = home.filePath(QStringLiteral("Documents/Plumdeck/plumdeck.pldb"));
        QVERIFY2(QFile::exists(database), qPrintable(database));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("CHECK"));
            db.setDatabaseName(database);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("select value from aiconfig where ckey='database.tables.version'")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("7"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("CHECK"));
    }
};

PLUMDECK_TEST_MAIN(TestRunCommand)
#include "tst_runcommand.moc"
