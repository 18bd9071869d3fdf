#pragma once

#include <QPointer>
#include <QQuickView>

class AIActionMapWidget;

// The about window: a fixed-size dialog hosting the about page; the map view controller is its
// QtHandler (the page asks it for the version text).
class AIAboutDialog : public QQuickView
{
    Q_OBJECT
public:
    explicit AIAboutDialog(QWindow *parent = nullptr);
    ~AIAboutDialog() override;

    void setActionMapWidget(AIActionMapWidget *mapWidget);
    AIActionMapWidget *actionMapWidget() const;

    // Loads the QML; runs once (later calls do nothing). Call after the map view controller is set.
    void setupView();
    bool isSetUp() const { return m_setUp; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void publishContextProperties();

    QPointer<AIActionMapWidget> m_mapWidget;
    bool m_setUp = false;
};
