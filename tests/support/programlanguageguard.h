#pragma once

#include "xastartup.h"

#include <QLocale>
#include <QSettings>

#include <memory>

// The program's translators and locale in one of its languages (the setting appLanguage) for one
// scope, as the start loads them; the setting and the default locale are restored afterwards.
class ProgramLanguageGuard
{
public:
    explicit ProgramLanguageGuard(int appLanguage)
    {
        QSettings().setValue(QStringLiteral("appLanguage"), appLanguage);
        m_startup->loadTranslators();
    }
    ~ProgramLanguageGuard()
    {
        m_startup.reset();
        QLocale::setDefault(m_before);
        QSettings().remove(QStringLiteral("appLanguage"));
    }
    ProgramLanguageGuard(const ProgramLanguageGuard &) = delete;
    ProgramLanguageGuard &operator=(const ProgramLanguageGuard &) = delete;

private:
    const QLocale m_before;
    std::unique_ptr<XAStartup> m_startup = std::make_unique<XAStartup>();
};
