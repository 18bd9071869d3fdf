#include "logcategories.h"

Q_LOGGING_CATEGORY(lcSql, "plumdeck.sql", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStorage, "plumdeck.storage", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPrefs, "plumdeck.prefs", QtWarningMsg)
Q_LOGGING_CATEGORY(lcModel, "plumdeck.model", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "plumdeck.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMap, "plumdeck.map", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSync, "plumdeck.sync", QtWarningMsg)
Q_LOGGING_CATEGORY(lcIo, "plumdeck.io", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "plumdeck.platform", QtWarningMsg)

void installDefaultLogRules()
{
    // console.log and console.debug of the interface land in "qml" ("js" outside a QML engine).
    // Rules from QT_LOGGING_RULES or a logging config file still win over these.
    QLoggingCategory::setFilterRules(QStringLiteral("qml.debug=false\njs.debug=false"));
}
