#include "setup_tool/factory/remote/session_dialog.h"

#include "platform/prompt.h"
#include "setup_tool/factory/web/web_replies.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/resources/strings/remote.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zenthra {
namespace {

struct ModeChoice {
    Translatable caption;
    ControlMode mode;
};

constexpr ModeChoice kModeChoices[] = {
    {OMBRIX_TEXT("remote", "Control both motors"), {.sendToMotor = true, .mirror = true}},
    {OMBRIX_TEXT("remote", "Control local motor"), {.sendToMotor = true, .mirror = false}},
    {OMBRIX_TEXT("remote", "Control remote motor"), {.sendToMotor = false, .mirror = true}},
};

constexpr int kHaveIdYes = 1;

/// A list that shows a prompt until something is picked.
QComboBox* NewPromptingList(const char* name, const QString& prompt)
{
    constexpr int kFrameAndArrow = 48;
    auto* list = Named<QComboBox>(name);
    list->setPlaceholderText(prompt);
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(prompt) + kFrameAndArrow);
    return list;
}

} // namespace

CRemoteSessionDlg::CRemoteSessionDlg(CText relayBase, QWidget* parent)
    : QDialog(parent), m_relayBase(std::move(relayBase)), m_fields(new QWidget(this)),
      m_userName(Named<QLineEdit>("userName")),
      m_haveId(NewPromptingList("haveId", Caption("remote", "Please click to select choice"))),
      m_sessionIdLabel(Named<QLabel>("sessionIdLabel", Caption("remote", "Please enter your Session ID:"))),
      m_sessionId(Named<QLineEdit>("sessionId")),
      m_controlMode(
          NewPromptingList("controlMode", Caption("remote", "Please select the motor operation mode")))
{
    setObjectName("remoteSession");
    setWindowTitle(Caption("remote", "Dialog"));
    m_haveId->addItems({Caption("remote", "No"), Caption("remote", "Yes")});
    for (const ModeChoice& choice : kModeChoices)
        m_controlMode->addItem(Caption(choice.caption));
    LayOut();

    Connect(m_haveId, &QComboBox::currentIndexChanged, this, &CRemoteSessionDlg::OnSelChangeHaveId);
    OnSelChangeHaveId();
}

void CRemoteSessionDlg::LayOut()
{
    const std::pair<QWidget*, QWidget*> rows[] = {
        {new QLabel(Caption("remote", "Please enter a UserName")), m_userName},
        {new QLabel(Caption("remote", "Do you have a Session ID?")), m_haveId},
        {m_sessionIdLabel, m_sessionId},
        {new QLabel(Caption("remote", "Control mode:")), m_controlMode},
    };
    auto* grid = new QGridLayout(m_fields);
    grid->setContentsMargins({});
    grid->setColumnStretch(1, 1);
    for (int row = 0; row < std::ssize(rows); ++row) {
        grid->addWidget(rows[row].first, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    // Nothing moves when the session ID's row appears.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_sessionIdLabel, m_sessionId}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    m_ok = NewOkButton(*this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(NewCancelButton(*this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fields);
    layout->addStretch();
    layout->addLayout(buttons);
}

void CRemoteSessionDlg::OnSelChangeHaveId()
{
    m_sessionIdLabel->setVisible(m_haveId->currentIndex() == kHaveIdYes);
    m_sessionId->setVisible(m_haveId->currentIndex() == kHaveIdYes);
}

void CRemoteSessionDlg::accept()
{
    m_strUserName = m_userName->text().toStdString();
    if (m_strUserName.IsEmpty() || m_haveId->currentIndex() < 0 || m_controlMode->currentIndex() < 0) {
        ShowMessage(LoadString(IDS_REMOTE_FIELDS_MISSING));
        return;
    }
    m_mode = kModeChoices[m_controlMode->currentIndex()].mode;

    // With an ID at hand, the request only shows that the database answers.
    const std::optional<std::int32_t> highest = AskHighestSessionId();
    if (!highest) {
        reject();
        return;
    }
    m_strSessionId = m_haveId->currentIndex() == kHaveIdYes ? m_sessionId->text().toStdString()
                                                            : std::to_string(std::int64_t{*highest} + 1);
    if (m_strSessionId.IsEmpty())
        ShowMessage(LoadString(IDS_REMOTE_NO_SESSION_ID));
    QDialog::accept();
}

void CRemoteSessionDlg::reject()
{
    m_cancel.request_stop();
    QDialog::reject();
}

/// Reports its own failure.
std::optional<std::int32_t> CRemoteSessionDlg::AskHighestSessionId()
{
    m_fields->setEnabled(false);
    m_ok->setEnabled(false);
    const CText reply = m_web.HttpGet(m_relayBase + "maxvalue.lasso?", m_cancel.get_token());
    if (m_cancel.stop_requested())
        return std::nullopt;
    // An error page would give the ID 1, which may be another party's session.
    const std::optional<std::int32_t> highest =
        m_web.m_bFailed || m_web.HasErrorStatus() ? std::nullopt : ReadHighestSessionId(reply);
    if (highest)
        return highest;
    const CText why = m_web.m_bFailed          ? reply
                      : m_web.HasErrorStatus() ? FormatString(IDS_WEB_STATUS, m_web.m_nStatus)
                                               : LoadString(IDS_WEB_GARBAGE);
    ShowMessage(why + LoadString(IDS_REMOTE_ENDED));
    return std::nullopt;
}

} // namespace zenthra
