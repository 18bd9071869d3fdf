#include "xawinsupport.h"

#include "logcategories.h"

#include <QCoreApplication>
#include <QFileInfo>

XAWinSupport::XAWinSupport(QObject *parent)
    : QObject(parent)
    , m_executableBaseName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
{
}

bool XAWinSupport::registerFileType(const QString &identifier, const QString &description,
                                    const QString &extension, int iconIndex, bool shellNew, int flags)
{
    qCDebug(lcPlatform) << "registerFileType" << identifier << description << extension << iconIndex << shellNew
                        << flags << "(no registry on this desktop)";
    return true;
}

bool XAWinSupport::registerUrlScheme(const QString &scheme, const QString &description, int iconIndex,
                                     bool shellNew, int flags)
{
    qCDebug(lcPlatform) << "registerUrlScheme" << scheme << description << iconIndex << shellNew << flags
                        << "(no registry on this desktop)";
    return true;
}

void XAWinSupport::registerDdeAtoms()
{
    if (m_ddeAtomsRegistered)
        return;
    m_ddeAtomsRegistered = true;
    qCDebug(lcPlatform) << "registerDdeAtoms (no DDE on this desktop)";
}

void XAWinSupport::registerEventStoreChangeHandler(bool enabled)
{
    qCDebug(lcPlatform) << "registerEventStoreChangeHandler" << enabled << "(no Outlook on this desktop)";
}

void XAWinSupport::eventStoreHasChanged()
{
    emit eventStoreDidChange();
}
