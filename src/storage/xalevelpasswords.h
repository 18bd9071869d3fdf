#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QSettings;

// The passwords of the protection levels, kept under "PWLevel" + level as a salted, slow hash
// (PBKDF2-HMAC-SHA256, version prefix, iteration count and salt in the value). Values written by
// older versions, the bare SHA-1 digest of the password, still verify once and are rehashed then.
// Neither a password nor a stored value ever reaches a log line.
class XALevelPasswords
{
public:
    static constexpr int kIterations = 100000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;

    static QString key(int level);

    // A new stored value for the password: "pbkdf2-sha256$1$<iterations>$<salt>$<hash>", Base64 parts.
    static QString hash(const QString &password);
    // Whether the stored value stands for the password, in constant time over the digests; sets
    // *outdated when the value is of an older form (or fewer iterations) and should be written anew.
    static bool verify(const QVariant &stored, const QString &password, bool *outdated = nullptr);

    // Whether a password is set for the level and this is it; an outdated value is rehashed.
    static bool matches(int level, const QString &password);
    // Stores the password (an empty one removes it); false when the store could not be written.
    static bool store(int level, const QString &password);

    static bool constantTimeEquals(const QByteArray &a, const QByteArray &b);
};
