/*
 * Shows a log message with its recipients and subject, and hands it to the mail program. exec()
 * fills the fields and starts with Send disabled until OnMailKnown() hears whether there is a mail
 * program. The dialog stays open after OnSend(), so a message can be sent again; Done ends it
 * through reject().
 */
#include "setup_tool/shell/dialogs/email_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zenthra {
namespace {

CText OutcomeText(MailOutcome outcome)
{
    switch (outcome) {
    case MailOutcome::Sent: return LoadString(IDS_MAIL_SENT);
    case MailOutcome::Drafted:
        return LoadString(
            OMBRIX_TEXT("shell", "The message opens in your mail program. Send it from there."));
    case MailOutcome::DraftedWithoutText:
        return LoadString(OMBRIX_TEXT(
            "shell", "The log is on the clipboard. Paste it into the message that opens, and send that."));
    default: return LoadString(OMBRIX_TEXT("shell", "The message could not be sent."));
    }
}

} // namespace

CEMailDlg::CEMailDlg(QWidget* parent)
    : QDialog(parent), m_to(Named<QLineEdit>("to", this)), m_subject(Named<QLineEdit>("subject", this)),
      m_message(Named<QPlainTextEdit>("message", this)),
      m_send(Named<QPushButton>("send", Caption("shell", "Send"), this))
{
    setObjectName("emailDialog");
    setWindowTitle(Caption("shell", "EMail Log Message:"));
    auto* done = Named<QPushButton>("done", Caption("shell", "Done"), this);
    // Tab moves on to the buttons instead of being typed into the message.
    m_message->setTabChangesFocus(true);

    auto* heading = new QFormLayout;
    heading->addRow(Caption("shell", "To:"), m_to);
    heading->addRow(Caption("shell", "Subject:"), m_subject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_send);
    buttons->addWidget(done);
    auto* column = new QVBoxLayout(this);
    column->addLayout(heading);
    column->addWidget(new QLabel(Caption("shell", "Log message:")));
    column->addWidget(m_message);
    column->addLayout(buttons);
    resize(520, 420);

    Connect(m_send, &QPushButton::clicked, this, &CEMailDlg::OnSend);
    Connect(done, &QPushButton::clicked, this, &QDialog::reject);
}

int CEMailDlg::exec()
{
    // The answer has three states. Only a definite no ends the dialog here; an answer that is
    // still open lets it come up and is dealt with in OnMailKnown().
    if (m_mail.IsAvailable() == std::optional(false)) {
        ShowMessage(LoadString(IDS_NO_MAIL_PROGRAM));
        return Rejected;
    }
    m_to->setText(ToQString(kMailRecipientsSetting.Read()));
    m_subject->setText(ToQString(m_strSubject));
    m_message->setPlainText(ToWidgetText(m_strMessage));
    // The desktop may take a while to say whether it has a mail client, and the dialog does not wait for it.
    m_send->setEnabled(false);
    // Comes after Send is disabled, so that an answer given during this very call is not
    // overwritten.
    m_mail.WhenKnown(Guarded(this, &CEMailDlg::OnMailKnown));
    return QDialog::exec();
}

// The answer may come after the user has closed the dialog. The test of isVisible() then keeps the
// message from appearing and reject() from running a second time.
void CEMailDlg::OnMailKnown(bool available)
{
    if (available) {
        m_send->setEnabled(true);
    } else if (isVisible()) {
        ShowMessage(LoadString(IDS_NO_MAIL_PROGRAM));
        reject();
    }
}

void CEMailDlg::OnSend()
{
    const QString recipients = m_to->text();
    if (recipients.isEmpty()) {
        ShowMessage(LoadString(IDS_NO_RECIPIENTS));
        return;
    }
    // setPlainText() clears the modified flag, so an untouched log goes out exactly as the caller
    // set it, without a trip through the widget's text. After an edit the flag stays set, and each
    // further send takes the current text.
    if (m_message->document()->isModified())
        m_strMessage = FromWidgetText(m_message->toPlainText());

    // Disabled for the duration of the call, so that a second click cannot start another send if
    // messages are pumped meanwhile.
    m_send->setEnabled(false);
    const MailOutcome outcome = m_mail.Send(recipients, m_subject->text(), m_strMessage);
    m_send->setEnabled(true);
    const bool failed = outcome == MailOutcome::Failed;
    ShowMessage(OutcomeText(outcome), {}, failed ? Icon::Warning : Icon::None);
    // Drafted messages count as success too, so their recipients are remembered and fill the field
    // the next time exec() runs. After a failure the earlier ones stay stored.
    if (!failed)
        kMailRecipientsSetting.Write(recipients.toStdString());
}

} // namespace zenthra
