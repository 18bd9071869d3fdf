/*
 * Puts a logging filter and a message handler in place for the life of a LogCapture. Both are
 * plain functions, so they reach its lists through file-wide pointers. That allows one capture at
 * a time: a second would take the pointers over and leave them null at its end.
 */
#include "logcapture.h"

namespace {
QStringList *g_lines = nullptr;
QStringList *g_printed = nullptr;
QtMessageHandler g_previous = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void debugFilter(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (g_lines && qstrncmp(category->categoryName(), "plumdeck.", 9) == 0)
    {
        category->setEnabled(QtDebugMsg, true);
        category->setEnabled(QtInfoMsg, true);
    }
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_lines)
        *g_lines << message;
    if (type != QtDebugMsg && type != QtInfoMsg) {
        if (g_printed)
            *g_printed << message;
        if (g_previous)
            g_previous(type, context, message);
    }
}
}

LogCapture::LogCapture()
{
    // Set before the filter goes in: installing it runs it over the existing categories, and it
    // enables none while g_lines is null.
    g_lines = &lines;
    g_printed = &printed;
    g_previousFilter = QLoggingCategory::installFilter(debugFilter);
    g_previous = qInstallMessageHandler(collect);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(g_previous);
    g_lines = nullptr;
    g_printed = nullptr;
    QLoggingCategory::installFilter(g_previousFilter);
}

bool LogCapture::contains(const QString &text) const
{
    for (const QString &line : lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

QStringList LogCapture::calls(const QString &prefix) const
{
    QStringList arguments;
    for (const QString &line : lines) {
        // A call logged without quotes still adds an entry, an empty one.
        if (line.startsWith(prefix + QLatin1Char('(')))
            arguments << line.section(QLatin1Char('"'), 1, 1);
    }
    return arguments;
}
