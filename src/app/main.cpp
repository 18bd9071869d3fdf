#include "dbhandler.h"
#include "logcategories.h"
#include "xadbhelper.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.0"));
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax"));
    QCoreApplication::setApplicationName(XADBHelper::baseName());

    DBHandler handler;
    if (!handler.createAndOpenMasterDBConnection()) {
        qCCritical(lcApp) << "db connection failed.";
        return -1;
    }

    QSqlDatabase db = XADBHelper::masterDatabase();
    QTextStream out(stdout);
    out << "Database: " << (db.driverName() == QLatin1String("QPSQL") ? db.hostName() + QLatin1Char('/') : QString())
        << db.databaseName() << '\n'
        << "Schema version: " << handler.getConfigValue(db, QStringLiteral("database.tables.version")) << '\n';
    return 0;
}
