#include "xastartup.h"

#include <QFile>
#include <QtGlobal>

// The artwork bundles sit in a static library of their own; naming them here links them in.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

int main(int argc, char *argv[])
{
    registerArtwork();
    // Without TZ the C library reads /etc/localtime again on every local-time conversion, which
    // makes views with many repeat dates several times slower; naming the file once avoids that.
    if (qEnvironmentVariableIsEmpty("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
    return XAStartup::run(argc, argv);
}
