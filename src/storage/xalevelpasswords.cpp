/*
 * Turns the password of a protection level into a self-describing text value in QSettings and
 * checks a typed password against it. Storing goes through hash, which joins the parameters, a
 * fresh salt and the digest; checking goes through verify, which takes the parameters back out of
 * the value instead of assuming the current constants. matches ties both together: a value that
 * verifies but is outdated is replaced while the plain password is still at hand.
 */
#include "xalevelpasswords.h"

#include "logcategories.h"
#include "xadbhelper.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

namespace {

const QLatin1String kScheme("pbkdf2-sha256");
const QLatin1String kVersion("1");

// Both hash and verify come through here, so a change to the encoding, the hash function or the
// output length makes the values already stored fail to verify.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              XALevelPasswords::kHashBytes);
}

QByteArray randomSalt()
{
    // The bytes may start uninitialized because the loop below overwrites each of them.
    QByteArray salt(XALevelPasswords::kSaltBytes, Qt::Uninitialized);
    QRandomGenerator *random = QRandomGenerator::system();
    // bounded(256) excludes its upper end, so a byte takes any value from 0 to 255.
    for (int i = 0; i < salt.size(); ++i)
        salt[i] = char(random->bounded(256));
    return salt;
}

} // namespace

QString XALevelPasswords::key(int level)
{
    return QStringLiteral("PWLevel") + QString::number(level);
}

QString XALevelPasswords::hash(const QString &password)
{
    const QByteArray salt = randomSalt();
    const QByteArray digest = derive(password, salt, kIterations);
    // The Base64 alphabet has no '$', so verify can split the text into exactly these five parts
    // again.
    return QStringList { kScheme, kVersion, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                         QString::fromLatin1(digest.toBase64()) }
        .join(QLatin1Char('$'));
}

bool XALevelPasswords::verify(const QVariant &stored, const QString &password, bool *outdated)
{
    if (outdated)
        *outdated = false;
    if (!stored.isValid())
        return false;
    // Text of the current form; anything else is the raw SHA-1 digest older versions wrote. The
    // bytes are taken as they are (a digest may start with a zero byte).
    if (stored.userType() == QMetaType::QString) {
        const QStringList parts = stored.toString().split(QLatin1Char('$'));
        if (parts.size() == 5 && parts.at(0) == kScheme && parts.at(1) == kVersion) {
            bool ok = false;
            const int iterations = parts.at(2).toInt(&ok);
            const QByteArray salt = QByteArray::fromBase64(parts.at(3).toLatin1());
            const QByteArray expected = QByteArray::fromBase64(parts.at(4).toLatin1());
            // A value with the right prefix but damaged parts is refused here and does not fall
            // through to the SHA-1 check. toInt clears ok for text that is no number or does not
            // fit an int.
            if (!ok || iterations < 1 || salt.isEmpty() || expected.size() != kHashBytes)
                return false;
            const bool match = constantTimeEquals(derive(password, salt, iterations), expected);
            // With kIterations at 100000, a value made with 50000 is outdated and one made with
            // 200000 is not, so raising the constant upgrades stored values at the next successful
            // check.
            if (match && outdated)
                *outdated = iterations < kIterations;
            return match;
        }
    }
    const QByteArray legacy = stored.toByteArray();
    // A SHA-1 digest is 20 bytes long; text that was not in the five-part form also ends here
    // unless it has that length.
    if (legacy.size() != 20)
        return false;
    const bool match = constantTimeEquals(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1), legacy);
    if (match && outdated)
        *outdated = true;
    return match;
}

bool XALevelPasswords::matches(int level, const QString &password)
{
    QSettings settings;
    const QString name = key(level);
    // An empty password is refused before any hashing, in line with store, where an empty one
    // means that no password is set.
    if (!settings.contains(name) || password.isEmpty())
        return false;
    bool outdated = false;
    if (!verify(settings.value(name), password, &outdated))
        return false;
    if (outdated) {
        // The password has already matched, so a failed write is only logged and does not change
        // the result.
        settings.setValue(name, hash(password));
        XADBHelper::syncSettings(settings);
        if (settings.status() != QSettings::NoError)
            qCWarning(lcPrefs) << "the password of level" << level << "could not be stored in its new form";
        else
            qCInfo(lcPrefs) << "the password of level" << level << "is stored in its new form";
    }
    return true;
}

bool XALevelPasswords::store(int level, const QString &password)
{
    QSettings settings;
    if (!settings.isWritable()) {
        qCWarning(lcPrefs) << "the settings store is read-only; the password of level" << level << "is not stored";
        return false;
    }
    const QString name = key(level);
    // Read before the change, since it is what gets put back when the write fails.
    const QVariant previous = settings.value(name);
    if (password.isEmpty())
        settings.remove(name);
    else
        settings.setValue(name, hash(password));
    XADBHelper::syncSettings(settings);
    // The status is asked after the sync because setValue and remove by themselves may only change
    // what QSettings holds in memory.
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcPrefs) << "the settings store could not be written; the password of level" << level
                           << "is not stored";
        // What this process reads stays what the file holds.
        if (previous.isValid())
            settings.setValue(name, previous);
        else
            settings.remove(name);
        return false;
    }
    return true;
}

bool XALevelPasswords::constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    // Unequal lengths return at once, which tells nothing about the content; verify passes 32
    // against 32 bytes or 20 against 20.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // The loop runs to the end even after a difference, so its time does not show where the first
    // one is. A differing pair such as 0x41 and 0x43 leaves 0x02 in diff, and later bytes cannot
    // clear it.
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}
