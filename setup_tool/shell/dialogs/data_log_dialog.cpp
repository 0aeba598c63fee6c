/*
 * Switches the link's traffic log, opens the log file for viewing and mails its text. The check
 * box acts on the server at once, but the setting is saved only by accept(), while reject() puts
 * back the server's earlier state. View and EMail to both read the file through ReadLog() and
 * share one complaint when that fails.
 */
#include "setup_tool/shell/dialogs/data_log_dialog.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "platform/qt/modal.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/dialogs/email_dialog.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/link/comm_link.h"
#include "setup_tool/shell/settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace zenthra {

// Notes the server's log state before the box can change it, so that reject() can restore it. The
// box starts from the saved setting instead, which may differ from that state. Settings and link
// are held by reference and must outlive the dialog.
CDataLogDlg::CDataLogDlg(CAppSettings& settings, CCommLink& link, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_link(link), m_logPath(DataPath("log.dat")),
      m_logOn(Named<QCheckBox>("logOn", Caption("shell", "Log file on"))),
      m_nServerLogWas(link.m_pComm->Getm_WriteToLogFile())
{
    setObjectName("dataLogDialog");
    setWindowTitle(Caption("shell", "Data Log"));
    auto* view = Named<QPushButton>("view", Caption("shell", "View"));
    auto* email = Named<QPushButton>("email", Caption("shell", "EMail to"));
    auto* path = Named<QLineEdit>("path", ToQString(m_logPath.string()));
    path->setReadOnly(true);
    // Fits the path plus 20 pixels, within limits: a text 500 pixels wide gives 520, one of 700 is
    // held at 640, and a short one still gets 360.
    path->setMinimumWidth(std::clamp(path->fontMetrics().horizontalAdvance(path->text()) + 20, 360, 640));
    m_logOn->setChecked(settings.m_nLogFile != 0);

    auto* group = Named<QGroupBox>("logFile", Caption("shell", "Log file"), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);
    grid->addWidget(m_logOn, 0, 0);
    grid->addWidget(view, 0, 1);
    grid->addWidget(email, 0, 2);
    grid->addWidget(path, 1, 0, 1, 3);

    auto* outer = new QGridLayout(this);
    outer->setColumnStretch(0, 1);
    outer->addWidget(group, 0, 0, 1, 3);
    outer->addWidget(NewOkButton(*this), 1, 1);
    outer->addWidget(NewCancelButton(*this), 1, 2);

    Connect(m_logOn, &QCheckBox::clicked, this,
            [this](bool on) { m_link.m_pComm->Setm_WriteToLogFile(on ? 1 : 0); });
    Connect(view, &QPushButton::clicked, this, &CDataLogDlg::OnView);
    Connect(email, &QPushButton::clicked, this, &CDataLogDlg::OnEMail);
}

void CDataLogDlg::accept()
{
    m_link.SetLogging(m_logOn->isChecked());
    m_settings.m_nLogFile = m_logOn->isChecked() ? 1 : 0;
    m_settings.Save();
    QDialog::accept();
}

void CDataLogDlg::reject()
{
    // The box switches the log at once, so that View and EMail to show its effect; a cancel takes it back.
    m_link.m_pComm->Setm_WriteToLogFile(m_nServerLogWas);
    QDialog::reject();
}

std::optional<CText> CDataLogDlg::ReadLog() const
{
    if (std::optional<std::string> text = ReadTextFile(m_logPath))
        return std::move(*text);
    return std::nullopt;
}

void CDataLogDlg::ComplainOfLog() const
{
    ShowMessage(FormatString(IDS_FILE_NOT_OPENED, m_logPath.string()));
}

// The log's text is not used here; reading it only proves that the file can be opened. The viewer
// runs detached, so success means that xdg-open was started, not that it showed the file.
void CDataLogDlg::OnView()
{
    // The path is absolute, so it cannot pass for an option.
    if (!ReadLog() || !QProcess::startDetached("xdg-open", {ToQString(m_logPath.string())}))
        ComplainOfLog();
}

void CDataLogDlg::OnEMail()
{
    // Closing the port ends the log's record. The port is open again before anything waits for the user, so
    // that the toolbox can stop the motors meanwhile.
    const bool interrupt = m_logOn->isChecked() && m_link.IsOpen();
    if (interrupt)
        m_link.Close();
    const std::optional<CText> log = ReadLog();
    // Goes by the value noted before closing, since IsOpen() no longer tells whether the port was
    // open. It also comes before the check of the log, so a failed read does not leave the port
    // closed.
    if (interrupt)
        m_link.Open(true);
    if (!log) {
        ComplainOfLog();
        return;
    }
    CEMailDlg mail(this);
    // Both texts must be set before RunModal(), because the mail dialog's exec() copies them into
    // its fields.
    mail.m_strSubject = LoadString(IDS_LOG_MAIL_SUBJECT);
    mail.m_strMessage = *log;
    RunModal(mail);
}

} // namespace zenthra
