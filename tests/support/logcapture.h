#pragma once

#include <QLoggingCategory>
#include <QStringList>

// Collects every message of its scope, with the debug lines of the plumdeck categories switched
// on (CTest turns them off), so a test can read what the code logged — or check that a secret
// never appears.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines;
    // The lines that reach the terminal as a user starts the program: warnings and worse.
    QStringList printed;
    bool contains(const QString &text) const;
    // The first quoted argument of each logged call "<prefix>(...", in order.
    QStringList calls(const QString &prefix) const;
};
