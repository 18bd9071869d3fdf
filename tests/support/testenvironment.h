#pragma once

#include <QApplication>
#include <QString>
#include <QtTest>

namespace TestEnvironment {
// Gives the process a fresh temp HOME, XDG folders and runtime folder, so that nothing a test does
// reaches the user's real settings, Documents or databases. Call before the application object.
void isolate();
// The temp HOME of this process.
QString home();
// Organisation and application names as the program sets them (they name the settings store).
void applyApplicationNames();
// Environment of the throwaway PostgreSQL server that scripts/test starts, empty when there is none.
bool postgresAvailable();
}

#define PLUMDECK_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char *argv[])                                                                    \
    {                                                                                                   \
        TestEnvironment::isolate();                                                                     \
        QApplication app(argc, argv);                                                                   \
        TestEnvironment::applyApplicationNames();                                                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                        \
        TestObject tc;                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                      \
        return QTest::qExec(&tc, argc, argv);                                                           \
    }

// Skips a test of the program on a real display (named *ondisplay, run under its own Xvfb by CTest)
// when started without one; in CI that is a failure.
#define PLUMDECK_REQUIRE_X_DISPLAY()                                                                   \
    do {                                                                                               \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                 \
            if (qEnvironmentVariableIsSet("CI"))                                                       \
                QFAIL("needs an X display (CTest starts one)");                                        \
            QSKIP("needs an X display: run it through ctest");                                         \
        }                                                                                              \
    } while (false)

// Skips the test case without the throwaway PostgreSQL server; in CI, which always starts one,
// its absence is a failure.
#define PLUMDECK_REQUIRE_POSTGRES()                                                                    \
    do {                                                                                               \
        if (!TestEnvironment::postgresAvailable()) {                                                   \
            if (qEnvironmentVariableIsSet("CI"))                                                       \
                QFAIL("no PostgreSQL test server (PLUMDECK_PG_HOST unset)");                           \
            QSKIP("no PostgreSQL test server; run scripts/test");                                      \
        }                                                                                              \
    } while (false)
