/*
 * Keeps secrets in the desktop's secret service and falls back to the settings file, with the
 * service's copy winning when both hold one. The public methods go through the backend functions,
 * which call either the replacement set by setBackend or the keychain functions. Each keychain
 * function runs a QtKeychain job in a nested event loop, so callers see a plain blocking call.
 * Whether the service answered and whether it holds an entry are separate results.
 */
#include "xasecretstore.h"

#include "logcategories.h"
#include "xadbhelper.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace {

// Entries are filed under this name together with the key; another name would no longer find those
// already stored.
const QLatin1String kService("Plumdeck");
// A service that does not answer within this time counts as absent.
const int kTimeoutMs = 5000;

XASecretStore::Backend &backendOverride()
{
    static XASecretStore::Backend backend;
    return backend;
}

// Runs the job to its end; false when it failed or timed out.
bool runJob(QKeychain::Job *job)
{
    // The job lives on the caller's stack and is asked for its error and text after it ends, so
    // QtKeychain must not delete it.
    job->setAutoDelete(false);
    // Keeps QtKeychain from storing plain text by itself; the fallback to the settings file is
    // decided in write.
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    // With the loop as context object the connection ends when this function returns, so a late
    // signal cannot reach the captured locals.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&]() {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(), and a quit before exec has no effect: without this test the
    // loop would then wait for the full timeout. User input is held back so that a click cannot
    // re-enter the caller.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

bool keychainRead(const QString &key, QString *value, bool *found)
{
    *found = false;
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    if (!runJob(&job))
        return false;
    // A missing entry is still an answer: the result is true with *found false, which lets
    // moveFromFile go on to write.
    if (job.error() == QKeychain::EntryNotFound)
        return true;
    if (job.error() != QKeychain::NoError) {
        qCDebug(lcPrefs) << "no secret service:" << job.error();
        return false;
    }
    *found = true;
    *value = job.textData();
    return true;
}

bool keychainWrite(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(value);
    return runJob(&job) && job.error() == QKeychain::NoError;
}

bool keychainRemove(const QString &key)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key);
    // An entry that was not there counts as removed.
    return runJob(&job) && (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound);
}

bool backendRead(const QString &key, QString *value, bool *found)
{
    // Each function is tested by itself, so a backend that sets only read still writes to and
    // removes from the real keychain.
    if (backendOverride().read)
        return backendOverride().read(key, value, found);
    return keychainRead(key, value, found);
}

bool backendWrite(const QString &key, const QString &value)
{
    if (backendOverride().write)
        return backendOverride().write(key, value);
    return keychainWrite(key, value);
}

bool backendRemove(const QString &key)
{
    if (backendOverride().remove)
        return backendOverride().remove(key);
    return keychainRemove(key);
}

} // namespace

bool XASecretStore::isKeychainKey(const QString &key)
{
    return key == QLatin1String("networkManualProxyConnectionPassword") || key == QLatin1String("prefDBLoginPassword");
}

bool XASecretStore::keychainAvailable()
{
    QString value;
    bool found = false;
    // Any key would do for the probe, since a missing entry also counts as an answer. The call can
    // block for up to kTimeoutMs.
    return backendRead(QStringLiteral("networkManualProxyConnectionPassword"), &value, &found);
}

QString XASecretStore::read(QSettings &settings, const QString &key, bool *found)
{
    QString value;
    bool inService = false;
    if (backendRead(key, &value, &inService) && inService) {
        if (found)
            *found = true;
        return value;
    }
    if (found)
        *found = settings.contains(key);
    return settings.value(key).toString();
}

bool XASecretStore::moveFromFile(QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return true;
    QString value;
    bool inService = false;
    // Where the service already holds one, that one is in use: the copy in the file only goes.
    if (!backendRead(key, &value, &inService))
        return false;
    // The write comes before the removal below, so a failure here leaves the file's copy as the
    // one that still exists.
    if (!inService && !backendWrite(key, settings.value(key).toString()))
        return false;
    settings.remove(key);
    XADBHelper::syncSettings(settings);
    qCInfo(lcPrefs) << "the secret of" << key << "moved from the settings file to the secret service";
    return settings.status() == QSettings::NoError;
}

bool XASecretStore::write(QSettings &settings, const QString &key, const QString &value)
{
    // The file's copy goes only once the service has taken the new value.
    if (backendWrite(key, value)) {
        settings.remove(key);
        XADBHelper::syncSettings(settings);
        return settings.status() == QSettings::NoError;
    }
    qCInfo(lcPrefs) << "no secret service answered; the secret of" << key << "stays in the settings file";
    // An older copy in the service would otherwise win over the file.
    backendRemove(key);
    settings.setValue(key, value);
    XADBHelper::syncSettings(settings);
    return settings.status() == QSettings::NoError;
}

void XASecretStore::setBackend(const Backend &backend)
{
    backendOverride() = backend;
}
