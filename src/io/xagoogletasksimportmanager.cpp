#include "xagoogletasksimportmanager.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "projectlistmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

XAGoogleTasksImportManager::XAGoogleTasksImportManager(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Google Tasks Import"));
    setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_status = new QLabel(this);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setStyleSheet(QStringLiteral("background-color:#E0E0E0;"));
    m_status->setFixedSize(600, 580);
    layout->addWidget(m_status);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addSpacing(10);
    buttons->addStretch(100);
    buttons->addSpacing(10);
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    buttons->addWidget(close);
    buttons->addSpacing(10);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    move(qMax(80, x()), qMax(80, y()));
    m_status->setText(tr("Loading Google Login..."));
}

XAGoogleTasksImportManager::~XAGoogleTasksImportManager() = default;

void XAGoogleTasksImportManager::startLogin(QWidget *parent, bool force)
{
    Q_UNUSED(parent)
    qCDebug(lcIo) << "void XAGoogleTasksImportManager::startLogin(QWidget *parent, bool force)" << force;
    m_loginActive = true;
    // The Google sign-in and the Tasks transfer come with the importer itself; until then the
    // window says so instead of waiting for a page that never loads.
    m_status->setText(tr("The Google sign-in is not available in this version."));
    m_loginActive = false;
}

QString XAGoogleTasksImportManager::statusText() const
{
    return m_status->text();
}
