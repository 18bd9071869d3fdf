#include "logcategories.h"

Q_LOGGING_CATEGORY(lcSql, "plumdeck.sql", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorage, "plumdeck.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPrefs, "plumdeck.prefs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModel, "plumdeck.model", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "plumdeck.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMap, "plumdeck.map", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSync, "plumdeck.sync", QtInfoMsg)
Q_LOGGING_CATEGORY(lcIo, "plumdeck.io", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "plumdeck.platform", QtInfoMsg)

void installDefaultLogRules()
{
    // console.log and console.debug of the interface land in "qml" ("js" outside a QML engine).
    // Rules from QT_LOGGING_RULES or a logging config file still win over these.
    QLoggingCategory::setFilterRules(QStringLiteral("qml.debug=false\njs.debug=false"));
}
