#pragma once

// The main of a benchmark on QML over one SQLite file: freed memory kept, offscreen with the
// software renderer, settings in the benchmark's temp folder, quiet logging, and the file laid
// out as the program's own on "MASTER" before fill writes its rows.

#include "benchsupport.h"
#include "xadbhelper.h"

#include <QApplication>
#include <QFile>

#include <functional>

namespace BenchSupport {

inline int runOnQuickDatabase(int argc, char **argv, const char *name, const char *fileName,
                              const std::function<void(sqlite3 *)> &fill)
{
    keepFreedMemory();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml=false;js=false");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
    QSqlDatabase db = openLaidOutDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()),
                                          folder().path() + QLatin1Char('/') + QString::fromLatin1(fileName));
    fill(sqliteHandle(db));
    return runBenchmarks(argc, argv);
}

} // namespace BenchSupport
