#pragma once

#include "qmldialogview.h"

#include <QPointer>
#include <QString>

class PreferencesHandler;

// The preferences window: hosts the settings pages and opens on a named section. The map view
// controller is its QtHandler, since the pages call slots of the map scene's controller.
class ModernSettingsDialog : public QmlDialogView
{
    Q_OBJECT
public:
    explicit ModernSettingsDialog(QWindow *parent = nullptr);
    ~ModernSettingsDialog() override;

    // Published to the QML again whenever it is set, as the map view controller is; not owned.
    void setPreferencesHandler(PreferencesHandler *preferences);
    PreferencesHandler *preferencesHandler() const;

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
    void publishOwnContextProperties(QQmlContext *context) override;
    void sizeWindow() override;
    void pageLoaded() override;

private:
    QPointer<PreferencesHandler> m_preferences;
};
