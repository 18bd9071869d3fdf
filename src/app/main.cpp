#include "xastartup.h"

#include <QFile>
#include <QtGlobal>

int main(int argc, char *argv[])
{
    // Without TZ the C library reads /etc/localtime again on every local-time conversion, which
    // makes views with many repeat dates several times slower; naming the file once avoids that.
    if (qEnvironmentVariableIsEmpty("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
    return XAStartup::run(argc, argv);
}
