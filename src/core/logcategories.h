#pragma once

#include <QLoggingCategory>

// One category per area; debug output is off unless QT_LOGGING_RULES turns it on.
// Never log a secret (passwords, tokens, digests) in any of them.
Q_DECLARE_LOGGING_CATEGORY(lcSql)
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
Q_DECLARE_LOGGING_CATEGORY(lcPrefs)
Q_DECLARE_LOGGING_CATEGORY(lcModel)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcMap)
Q_DECLARE_LOGGING_CATEGORY(lcSync)
Q_DECLARE_LOGGING_CATEGORY(lcIo)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

// Debug lines of the QML interface off as well; called once, first thing at start-up.
void installDefaultLogRules();
