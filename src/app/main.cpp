#include "localtimezone.h"
#include "xastartup.h"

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
    LocalTimeZone::nameSystemFile();
    return XAStartup::run(argc, argv);
}
