#pragma once

#include "contextmodel.h"

#include <QHash>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickView>
#include <QString>

#include <memory>

#include "xawindowmover.h"

class ActionModel;
class AICommentInspectorHandler;
class ContextModel;
class QQmlComponent;
class XAGlobalsHandler;

// Quick add: a frameless window (style 0) or pop-over (style 1) hosting the quick-add QML, which
// turns what the user types into quickAddTask and quickAddList for the task list controller.
//
// Context assignments picked for the task being typed are held under a placeholder item uid until
// the task exists. Each instance has its own placeholder ("QUICK ADD TEMP" for the first one,
// "QUICK ADD TEMP 2" and so on for further ones), so that clearing one window does not take the
// contexts picked in the other.
//
// Built in slices, the scene is compiled on the engine's loader thread and its objects are made a
// few milliseconds per turn of the event loop; whatever needs the scene before then (showing the
// window, a call from outside) finishes it at once.
class AIQuickAddInspector : public QQuickView
{
    Q_OBJECT
    Q_PROPERTY(QString placeholderUID READ placeholderUID CONSTANT)
public:
    enum class Build { AtOnce, InSlices };

    explicit AIQuickAddInspector(int inspectorStyle, QWindow *parent = nullptr, Build build = Build::AtOnce);
    ~AIQuickAddInspector() override;

    // Whether the scene is made (or failed to load).
    bool isBuilt() const { return m_built; }
    // Makes the rest of the scene now.
    void finishBuilding();

    int inspectorStyle() const { return m_inspectorStyle; }
    QString targetProjectUID() const { return m_targetProjectUID; }
    QString reviewDate() const { return m_reviewDate; }
    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    bool hidesOnDeactivation() const { return m_hideOnDeactivation; }
    ActionModel *model() const;
    AICommentInspectorHandler *noteHandler() const { return m_noteHandler; }

    // The item uid under which this instance keeps the contexts of the task being typed.
    QString placeholderUID() const { return m_placeholderUID; }
    static QString defaultPlaceholderUID() { return QString::fromLatin1(ContextModel::quickAddPlaceholderUID()); }
    // Whether a placeholder holds contexts left from an earlier run, which a new window deletes.
    static bool placeholderContextsLeft(const QString &uid = defaultPlaceholderUID());
    // For the receiver of quickAddTask: the placeholder of the instance that sent it
    // ("QUICK ADD TEMP" for any other sender).
    static QString placeholderUIDForSender(const QObject *sender);

    void showForProject(const QString &projectuid, bool activate, int x, int y, bool asPopover);
    // The library connection was opened again; otherLibrary: it opens another library now, which
    // holds none of the contexts picked, so they are no longer shown ticked. What is typed stays.
    void libraryReplaced(bool otherLibrary);
    // Adds the task typed and not yet confirmed, as Add would, while the window is on screen (a
    // hidden window was cancelled); an empty title adds nothing.
    void addTypedTask();

signals:
    void itemTypeChanged();
    void loadItemStarting();
    void quickAddList(QString projectuid, QString text);
    void quickAddTask(QString projectuid, QString title, QString comment, QString review_dts, QString start_dts,
                      QString end_dts);
    void contextModelInvalidated();
    void built();

public slots:
    void setModel(ActionModel *model);
    void removeQuickAddTemps(bool reloadContextUI = true);
    void quickAddRequested(QString text);
    void quickAddTaskRequested(QString title, QString comment);
    void dateChanged(QString field, QString sqldts, bool updateProject = false);
    void setItemCountForContextUIDChanged(QString contextUID);
    void reviewDataChanged();
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void show();
    void hide();
    void closeAllPicker();
    // The note ribbon asks every scene's handler to close its pickers; this window has none open.
    void closeAllPickers();
    void windowActivationChanged();
    void resetContextModelForSelector(QString selector, QString contextType = QString(), QString filter = QString(),
                                      bool displayForTask = true);
    void filterDisplayContentBy(QString selector, QString contextType, QString text, bool displayForTask = true);
    void setContextModelInvalidated();
    void contextAssignmentChanged(QString uid);
    void _show();

public:
    Q_INVOKABLE int pickerButtonRadius();
    Q_INVOKABLE int buttonRadius();
    Q_INVOKABLE int rootObjectWidth();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class Incubator;
    // Makes the objects of the scene being built, a slice per turn of the event loop.
    class SliceController : public QObject, public QQmlIncubationController
    {
    public:
        static constexpr int kSliceMs = 4;

    protected:
        void incubatingObjectCountChanged(int count) override;
        void timerEvent(QTimerEvent *event) override;

    private:
        int m_timer = 0;
    };

    void createPropertiesView(Build build);
    void componentLoaded();
    void sceneMade(QObject *root);
    void readSettings();
    void writeSettings();
    void clearInputs();

    int m_inspectorStyle = 0;
    AICommentInspectorHandler *m_noteHandler = nullptr;
    XAGlobalsHandler *m_globalsHandler = nullptr;
    bool m_hideOnDeactivation = false;
    // Lent by the task list controller, which replaces it on every reload.
    QPointer<ActionModel> m_model;
    QString m_targetProjectUID;
    XAWindowMover m_mover{ this };
    bool m_loading = false;
    QString m_reviewDate;
    QString m_startDate;
    QString m_endDate;
    QString m_placeholderUID;
    // The context model last handed to each picker; the one it replaces is deleted.
    QHash<QString, QPointer<ContextModel>> m_contextModels;
    // The scene while it is built; the view keeps the component.
    QQmlComponent *m_component = nullptr;
    std::unique_ptr<Incubator> m_incubator;
    SliceController m_sliceController;
    bool m_built = false;
    // A hidden window retargeted while it was built: its footer is set once the scene is there.
    bool m_retargetWhenBuilt = false;
};
