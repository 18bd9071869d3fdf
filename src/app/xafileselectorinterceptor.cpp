#include "xafileselectorinterceptor.h"

#include <QFileSelector>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQmlFileSelector>

XAFileSelectorInterceptor::XAFileSelectorInterceptor(QFileSelector *selector, QObject *parent)
    : QObject(parent)
    , m_selector(selector ? selector : new QFileSelector(this))
{
}

QUrl XAFileSelectorInterceptor::intercept(const QUrl &url, DataType type)
{
    // As the engine's own: qmldir files are left alone, or they would be selected twice.
    if (type == QmldirFile || !m_selector)
        return url;
    const bool resource = url.scheme() == QLatin1String("qrc");
    if (resource) {
        QMutexLocker lock(&m_mutex);
        const auto known = m_resourceAnswers.constFind(url);
        if (known != m_resourceAnswers.constEnd())
            return known.value();
    }
    const QUrl selected = m_selector->select(url);
    if (resource) {
        QMutexLocker lock(&m_mutex);
        m_resourceAnswers.insert(url, selected);
    }
    return selected;
}

XAFileSelectorInterceptor *XAFileSelectorInterceptor::install(QQmlEngine *engine)
{
    // Asked before replacing: the engine only reports its file selector while that one intercepts.
    QQmlFileSelector *own = QQmlFileSelector::get(engine);
    auto *interceptor = new XAFileSelectorInterceptor(own ? own->selector() : nullptr, engine);
    engine->setUrlInterceptor(interceptor);
    return interceptor;
}
