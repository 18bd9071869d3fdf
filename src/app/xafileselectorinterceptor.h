#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QUrl>

class QFileSelector;
class QQmlEngine;

// The engine's file selection with a memory: every URL the engine resolves (each image source of
// each map node) would otherwise look for "+selector" folders again. Resource URLs cannot change
// while the program runs, so their answer is kept; file URLs are asked every time.
class XAFileSelectorInterceptor : public QObject, public QQmlAbstractUrlInterceptor
{
    Q_OBJECT
public:
    // Without a selector it makes its own with the default selectors.
    explicit XAFileSelectorInterceptor(QFileSelector *selector = nullptr, QObject *parent = nullptr);

    QUrl intercept(const QUrl &url, DataType type) override;

    // Takes the place of the engine's own file selector interceptor, selecting as it does; the
    // engine owns the result.
    static XAFileSelectorInterceptor *install(QQmlEngine *engine);

private:
    QPointer<QFileSelector> m_selector;
    QMutex m_mutex; // the engine also resolves URLs on its loader thread
    QHash<QUrl, QUrl> m_resourceAnswers;
};
