#include "xaplatform.h"

QString XAPlatform::platformID()
{
    return QStringLiteral("WIN");
}

QString XAPlatform::qmlPlatformOS()
{
    return QStringLiteral("windows");
}
