#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The "Report Manager": lists the report templates that come with the program (as preview icons
// or as a plain list), lets the user pick the report folder or a template file of their own, and
// hands the chosen template's HTML and the folder to its opener, which writes the report.
class XAExportManager : public QDialog
{
    Q_OBJECT
public:
    enum ViewMode { IconMode = 0, ListMode = 1 };

    explicit XAExportManager(QWidget *parent = nullptr);
    ~XAExportManager() override;

    // Fills the template list from the catalogue of the template language; -1 keeps the stored
    // view mode.
    void reloadTemplateList(int viewMode);
    void setTemplateViewMode(int viewMode);
    int templateViewMode() const { return m_viewMode; }

    QListWidget *templateList() const { return m_templateList; }
    // The report folder as shown (native separators).
    QString exportPath() const;
    void setExportPath(const QString &path);

    // Tests answer the folder and file choices; empty functions open the system dialogs.
    using PathChooser = std::function<QString(const QString &title, const QString &start)>;
    static void setFolderChooser(PathChooser chooser);
    static void setFileChooser(PathChooser chooser);

    // Called by the opener, while it handles exportWithTemplateRequested, when it could not write
    // the report (it has told the user why): the dialog stays open for another folder.
    void keepOpenAfterFailedExport() { m_exportFailed = true; }

signals:
    void exportWithTemplateRequested(QString html, QString exportdest);

public slots:
    void chooseUDT();
    void exportList();
    void selectExportPath();
    void revealExportPath();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Hands the template on; closes the dialog unless the opener could not write the report.
    void requestExport(const QString &html);
    static void tell(const QString &title, const QString &text);

    QListWidget *m_templateList = nullptr;
    QLineEdit *m_exportPath = nullptr;
    QPushButton *m_udtButton = nullptr;
    QPushButton *m_createButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_listModeLabel = nullptr;
    QLabel *m_iconModeLabel = nullptr;
    int m_viewMode = -1;
    bool m_exportFailed = false;
};
