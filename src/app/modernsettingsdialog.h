#pragma once

#include <QPointer>
#include <QQuickView>
#include <QString>

class AIActionMapWidget;
class PreferencesHandler;

// The preferences window: hosts the settings pages and opens on a named section. The map view
// controller is its QtHandler, since the pages call slots of the map scene's controller.
class ModernSettingsDialog : public QQuickView
{
    Q_OBJECT
public:
    explicit ModernSettingsDialog(QWindow *parent = nullptr);
    ~ModernSettingsDialog() override;

    // Both are published to the QML again whenever one is set; neither is owned.
    void setActionMapWidget(AIActionMapWidget *mapWidget);
    void setPreferencesHandler(PreferencesHandler *preferences);
    AIActionMapWidget *actionMapWidget() const;
    PreferencesHandler *preferencesHandler() const;

    // Loads the QML; runs once (later calls do nothing). Call after both handlers are set.
    void setupView();
    bool isSetUp() const { return m_setUp; }

    // What a request of the main window does: show, raise and, for a non-empty section, select it.
    void showAtSection(const QString &section);

public slots:
    void setCurrentSection(QString section);
    void selectSection(QString section);
    void toolbarDialogSelectedGeneric();
    void toolbarDialogSelectedDisplay();
    void toolbarDialogSelectedStyle();
    void toolbarDialogSelectedIntegration();
    void toolbarDialogSelectedReview();
    void toolbarDialogSelectedStorage();
    void toolbarDialogSelectedNetwork();
    void toolbarDialogSelectedWiFi();
    void toolbarDialogSelectedSecurity();

protected:
    void exposeEvent(QExposeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void publishContextProperties();

    QPointer<AIActionMapWidget> m_mapWidget;
    QPointer<PreferencesHandler> m_preferences;
    bool m_setUp = false;
};
