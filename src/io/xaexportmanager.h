#pragma once

#include <QObject>
#include <QString>

// The report manager dialog: the user picks a report template and a folder, and the dialog asks
// for the report with the template's text. Least form until the export subsystem brings its page.
class XAExportManager : public QObject
{
    Q_OBJECT
public:
    explicit XAExportManager(QObject *parent = nullptr);
    ~XAExportManager() override;

    // Fills the template list; -1 keeps the stored view mode.
    void reloadTemplateList(int viewMode);
    void show();
    bool isShown() const { return m_shown; }

signals:
    void exportWithTemplateRequested(QString html, QString exportdest);

private:
    bool m_shown = false;
};
