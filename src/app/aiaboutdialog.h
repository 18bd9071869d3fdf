#pragma once

#include "qmldialogview.h"

// The about window: a fixed-size dialog hosting the about page; the map view controller is its
// QtHandler (the page asks it for the version text).
class AIAboutDialog : public QmlDialogView
{
    Q_OBJECT
public:
    explicit AIAboutDialog(QWindow *parent = nullptr);
    ~AIAboutDialog() override;

protected:
    void showEvent(QShowEvent *event) override;
    void sizeWindow() override;
    void pageLoaded() override;
};
