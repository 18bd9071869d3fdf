#pragma once

#include <QPointer>
#include <QQuickView>
#include <QString>

class AIActionMapWidget;
class QQmlContext;

// A dialog window of the program showing one QML page of the program's QML folder, with the map
// view controller as the page's QtHandler.
class QmlDialogView : public QQuickView
{
    Q_OBJECT
public:
    // Published to the QML again whenever it is set; not owned.
    void setActionMapWidget(AIActionMapWidget *mapWidget);
    AIActionMapWidget *actionMapWidget() const;

    // Loads the QML; runs once (later calls do nothing). Call after the handlers are set.
    void setupView();
    bool isSetUp() const { return m_setUp; }

protected:
    QmlDialogView(const QString &qmlFileName, QWindow *parent);

    void publishContextProperties();
    // The page's own handlers, published after QtHandler.
    virtual void publishOwnContextProperties(QQmlContext *context);
    // Size and window flags, set before the page loads.
    virtual void sizeWindow() = 0;
    // Runs once the page is loaded.
    virtual void pageLoaded() = 0;

private:
    QString m_qmlFileName;
    QPointer<AIActionMapWidget> m_mapWidget;
    bool m_setUp = false;
};
