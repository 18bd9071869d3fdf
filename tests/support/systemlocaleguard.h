#pragma once

#include <QLocale>
#include <QtCore/private/qlocale_p.h>

// Makes QLocale::system() answer as the given locale for one scope, as the user's locale
// settings would, and restores the real one afterwards.
class SystemLocaleGuard : public QSystemLocale
{
public:
    explicit SystemLocaleGuard(const QLocale &locale)
        : m_locale(locale)
    {
    }
    SystemLocaleGuard(const SystemLocaleGuard &) = delete;
    SystemLocaleGuard &operator=(const SystemLocaleGuard &) = delete;

    // Nothing of its own: every answer comes from the fallback locale's data.
    QVariant query(QueryType, QVariant) const override { return QVariant(); }
    QLocale fallbackUiLocale() const override { return m_locale; }

private:
    QLocale m_locale;
};
