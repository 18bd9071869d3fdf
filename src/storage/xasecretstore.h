#pragma once

#include <QString>
#include <functional>

class QSettings;

// Secrets of the settings (the passwords of the manual proxy and of the database server) in the
// desktop's secret service through
// qtkeychain. Where none runs, the secret stays in the settings file, which only its owner can read;
// the settings page says so. Nothing here logs a secret.
class XASecretStore
{
public:
    // The settings keys whose values go to the secret service.
    static bool isKeychainKey(const QString &key);

    // Whether a secret service answers now.
    static bool keychainAvailable();

    // The secret of the key: the secret service's, else what the settings file holds, else empty;
    // *found tells whether either holds one.
    static QString read(QSettings &settings, const QString &key, bool *found = nullptr);
    // Stores the secret in the secret service and removes it from the file; without a service, in
    // the file. False when neither could be written.
    static bool write(QSettings &settings, const QString &key, const QString &value);
    // A secret an older version kept in the file goes to the secret service where one answers
    // (and the file's copy is removed). False when it stays in the file.
    static bool moveFromFile(QSettings &settings, const QString &key);

    // The secret service as the code sees it; tests put another in its place (empty: the real one).
    struct Backend
    {
        // Each returns false when no secret service answered; read sets *found.
        std::function<bool(const QString &key, QString *value, bool *found)> read;
        std::function<bool(const QString &key, const QString &value)> write;
        std::function<bool(const QString &key)> remove;
    };
    static void setBackend(const Backend &backend);
};
