#include "setup_tool/shell/terminal/jog_dialog.h"

#include "interfaces/motor_event.h"
#include "platform/qt/wait_cursor.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/terminal/jog_slider.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace zenthra {

CJogDlg::CJogDlg() : m_jog(TheLink())
{
    m_form.ShowAccelRange(m_jog.Acceleration());
    m_form.accelSlider->setValue(m_jog.Acceleration());
    m_form.accel->setText(QString::number(m_jog.Acceleration()));
    m_form.SetEnabled(false);

    Connect(m_form.motor, &QComboBox::activated, this, &CJogDlg::OnMotorChosen);
    Connect(m_form.resolution, &QComboBox::activated, this, &CJogDlg::OnResolutionChosen);
    Connect(m_form.speedUnit, &QComboBox::activated, this, &CJogDlg::OnResolutionChosen);
    Connect(m_form.maxSpeed, &QLineEdit::textEdited, this, &CJogDlg::OnMaxSpeedEdited);
    Connect(m_form.maxAccel, &QLineEdit::textEdited, this, &CJogDlg::OnMaxAccelEdited);
    Connect(m_form.speedSlider, &QSlider::valueChanged, this, &CJogDlg::FollowSpeedSlider);
    Connect(m_form.accelSlider, &QSlider::valueChanged, this, &CJogDlg::OnAccelChosen);
    Connect(m_form.accelSlider, &QSlider::sliderMoved, this,
            [this](int position) { m_form.accel->setText(QString::number(position)); });
    Connect(m_form.goToOrigin, &QPushButton::clicked, this, [this] { m_jog.GoToOrigin(); });
    Connect(m_form.stop, &QPushButton::clicked, this, [this] { m_jog.Stop(); });

    m_catchUp.setSingleShot(true);
    m_catchUp.setInterval(std::chrono::milliseconds(10));
    Connect(&m_catchUp, &QTimer::timeout, this, &CJogDlg::FollowSpeedSlider);
}

int CJogDlg::exec()
{
    const CBusyGuard busy;
    const CPowerOnHold hold;
    const CEventTargetGuard target(this);

    QTimer::singleShot(0, this, [this] { RunHandler(this, [this] { OnInitDialog(); }); });
    const int result = QDialog::exec();
    m_jog.End();
    return result;
}

void CJogDlg::OnCommResult(std::int32_t, std::int32_t messageId)
{
    if (messageId != CJog::kPositionPoll)
        return;
    if (const std::optional<std::int32_t> position = m_jog.Position())
        m_form.position->setText(QString::number(*position));
}

void CJogDlg::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    if (motorEvent != MotorEvent::PowerOn || !m_jog.ForgetOnPowerOn(record.m_nMotorID))
        return;
    m_form.speedSlider->LetGo();
    ShowResolution();
    m_bReadAgain = true;
    // The server waits while its event is handled, so the motor cannot be asked from here.
    if (!m_bLocked)
        QTimer::singleShot(0, this, [this] { RunHandler(this, [this] { ReadResolutionAgain(); }); });
}

void CJogDlg::OnInitDialog()
{
    if (!isVisible())
        return;
    RunLocked([this] {
        // The list always shows which motor is going to move, also one that was not counted.
        const int motor = std::max(TheApp().m_nCurrentMotor, 1);
        ListNumbers(*m_form.motor, std::max(m_jog.Prepare(motor), motor));
        m_form.motor->setCurrentIndex(motor - 1);
        if (!isVisible())
            return;
        m_jog.Begin();
        ShowResolution();
    });
}

void CJogDlg::OnMotorChosen()
{
    RunLocked([this] {
        const int motor = m_form.motor->currentIndex() + 1;
        m_jog.ChangeMotor(motor);
        ShowResolution();
        TheApp().m_nCurrentMotor = motor;
    });
}

/// Only a K37 that stands for what the lists show is written; after any other choice they show the motor's
/// setting again.
void CJogDlg::OnResolutionChosen()
{
    const std::optional<std::int32_t> before = m_jog.ResolutionSetting();
    const std::optional<std::int32_t> k37 = m_form.ChosenK37(before);
    if (!k37) {
        if (before)
            m_form.ShowResolution(before);
        return;
    }
    RunLocked([this, k37 = *k37] { m_jog.ApplyResolution(k37); });
    // A setting that stayed keeps a maximum speed that the user has typed.
    if (m_jog.ResolutionSetting() == before)
        m_form.ShowResolution(before);
    else
        ShowResolution();
}

/// The slider never reaches beyond 3000 rpm, and has no travel while the motor's units are unknown.
void CJogDlg::OnMaxSpeedEdited()
{
    const std::optional<std::int32_t> k37 = m_jog.ResolutionSetting();
    const int limit = k37 ? MaxJogSpeed(*k37) : 0;
    const int most = m_form.maxSpeed->text().toInt();
    if (most > limit || limit == 0)
        m_form.maxSpeed->setText(QString::number(std::min(most, limit)));
    if (most > 10)
        m_form.ShowSpeedRange(std::min(most, limit), 100);
}

void CJogDlg::OnMaxAccelEdited()
{
    if (const int most = m_form.maxAccel->text().toInt(); most > 0) {
        m_form.ShowAccelRange(most);
        m_jog.LimitAcceleration(most);
    }
}

void CJogDlg::OnAccelChosen(int acceleration)
{
    m_form.accel->setText(QString::number(acceleration));
    m_jog.SetAcceleration(acceleration);
}

/// A mouse moves faster than the link sends. Were every position queued, the motor would run on after the
/// slider has been let go, and the toolbox's Stop would wait its turn behind them.
void CJogDlg::FollowSpeedSlider()
{
    const int speed = m_form.speedSlider->value();
    m_form.speed->setText(QString::number(speed));
    if (speed != 0 && m_jog.IsBacklogged())
        m_catchUp.start();
    else
        m_jog.SetJogSpeed(speed);
}

void CJogDlg::ShowResolution()
{
    const std::optional<std::int32_t> k37 = m_jog.ResolutionSetting();
    m_form.ShowResolution(k37);

    const int most = k37 ? MaxJogSpeed(*k37) : 0;
    m_form.maxSpeed->setText(QString::number(most));
    m_form.ShowSpeedRange(most, most / 5);
}

void CJogDlg::ReadResolutionAgain()
{
    if (!m_bReadAgain || m_bLocked || !isVisible())
        return;
    RunLocked([this] {
        while (std::exchange(m_bReadAgain, false) && isVisible()) {
            m_jog.ReadResolution();
            ShowResolution();
        }
    });
}

/// For a procedure that pumps: only Stop and Close can come between its lines.
void CJogDlg::RunLocked(const std::function<void()>& procedure)
{
    if (m_bLocked)
        return procedure();
    const CWaitCursor waiting;
    QWidget* focused = focusWidget();
    m_form.stop->setFocus();
    m_form.SetEnabled(false);
    m_bLocked = true;
    const auto unlock = qScopeGuard([this, focused] {
        m_bLocked = false;
        m_form.SetEnabled(true);
        if (focused)
            focused->setFocus();
        if (m_bReadAgain)
            QTimer::singleShot(0, this, [this] { RunHandler(this, [this] { ReadResolutionAgain(); }); });
    });
    procedure();
}

} // namespace zenthra
