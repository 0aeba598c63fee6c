#include "setup_tool/parameters/copy/copy_motor_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/parameters/browser/motor_browser.h"
#include "setup_tool/parameters/motor/motor_scan.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace zenthra {

CCopyMotorDlg::CCopyMotorDlg()
    : m_copy(TheLink(), GenerationOf(TheFrame().m_strFirmwareVersion), TheFrame().IsVendorMotor(),
             [this](const CText& status) { ShowStatus(status); }),
      m_source(Named<QComboBox>("source", this)), m_destination(Named<QComboBox>("destination", this)),
      m_readButton(Named<QPushButton>("read", Caption("parameters", "Read"), this)),
      m_copyButton(Named<QPushButton>("copy", Caption("parameters", "Copy"), this)),
      m_okButton(NewOkButton(*this)), m_status(Named<QPlainTextEdit>("status", this))
{
    setObjectName("copyMotorDialog");
    setWindowTitle(Caption("parameters", "Copy One Motor to the Other"));
    LayOut();
    EnableControls();
    Connect(m_readButton, &QPushButton::clicked, this, &CCopyMotorDlg::OnRead);
    Connect(m_copyButton, &QPushButton::clicked, this, &CCopyMotorDlg::OnCopy);
}

void CCopyMotorDlg::LayOut()
{
    m_status->setReadOnly(true);
    m_status->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    m_status->setMaximumHeight(fontMetrics().lineSpacing() * 5);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    grid->addWidget(Named<QLabel>("sourceLabel", Caption("parameters", "Source Motor")), 0, 0);
    grid->addWidget(Named<QLabel>("destinationLabel", Caption("parameters", "Destination Motor")), 0, 1);
    grid->addWidget(m_source, 1, 0);
    grid->addWidget(m_destination, 1, 1);
    grid->addWidget(m_readButton, 2, 0);
    grid->addWidget(m_copyButton, 2, 1);
    grid->addWidget(Named<QLabel>("statusLabel", Caption("parameters", "Status")), 3, 0);
    grid->addWidget(m_status, 4, 0, 1, 2);
    grid->addWidget(m_okButton, 5, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

int CCopyMotorDlg::exec()
{
    const CEventTargetGuard target(this);
    // The exchange pumps, so it waits until the dialog is up and keeps the user from the frame.
    QTimer::singleShot(0, this, [this] { RunHandler(this, [this] { OnInitDialog(); }); });
    return QDialog::exec();
}

void CCopyMotorDlg::done(int result)
{
    if (!m_bWorking)
        QDialog::done(result);
}

void CCopyMotorDlg::OnInitDialog()
{
    Work([this] {
        const std::optional<int> count = CountMotors(TheLink());
        if (!count) {
            ShowMessage(LoadString(IDS_NO_MOTOR_ON_LINK));
            return;
        }
        ListNumbers(*m_source, *count);
        ListNumbers(*m_destination, *count);
        ShowStatus(LoadString(IDS_COPY_CLICK_READ));
    });
    m_source->setFocus();
}

void CCopyMotorDlg::OnRead()
{
    Work([this] { m_copy.ReadSource(m_source->currentText().toInt()); });
    (m_copy.HasSource() ? m_destination : m_source)->setFocus();
}

void CCopyMotorDlg::OnCopy()
{
    const int destination = m_destination->currentText().toInt();
    Work([this, destination] {
        if (!m_copy.CopyTo(destination))
            return;
        // The browser behind the dialog would otherwise show, and write back, what the copy replaced.
        if (auto* browser = dynamic_cast<CMotorBrowser*>(TheFrame().m_pCurrentView))
            browser->ForgetMotor(destination);
    });
    m_okButton->setFocus();
}

void CCopyMotorDlg::Work(const std::function<void()>& job)
{
    const CBusyGuard busy;
    const auto finish = qScopeGuard([this] {
        m_bWorking = false;
        EnableControls();
    });
    m_bWorking = true;
    EnableControls();
    job();
}

void CCopyMotorDlg::EnableControls()
{
    const bool ready = !m_bWorking && m_source->count() > 0;
    m_source->setEnabled(!m_bWorking && !m_copy.HasSource());
    m_destination->setEnabled(!m_bWorking);
    m_readButton->setEnabled(ready && !m_copy.HasSource());
    m_copyButton->setEnabled(ready && m_copy.HasSource());
    m_okButton->setEnabled(!m_bWorking);
}

void CCopyMotorDlg::ShowStatus(const CText& status)
{
    m_status->setPlainText(ToWidgetText(status));
}

} // namespace zenthra
