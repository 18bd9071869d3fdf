/*
 * Points TZ at the system's zone file.
 */
#include "localtimezone.h"

#include <QFile>
#include <QtGlobal>

void LocalTimeZone::nameSystemFile()
{
    // An empty TZ counts as unset.
    if (qEnvironmentVariableIsEmpty("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}
