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
