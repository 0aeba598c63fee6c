/*
 * Keeps a modal dialog with a Stop button up while a script runs on the motor. Run saves the
 * current event target and, if the dialog has a frequency field, puts the dialog in its place; the
 * dialog then shows the frequency and forwards to the saved target what the view measures. Without
 * that field the view goes on receiving the events directly. Stop serves the user and Finish the
 * natural end, and m_stopped keeps the second from following the first.
 */
#include "setup_tool/design/dialogs/progress_dialogs.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "platform/qt/modal.h"
#include "setup_tool/design/forms/controls.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {
namespace {

constexpr std::int32_t kLastTestFrequency = 100;
constexpr std::chrono::seconds kStepTestLength(1);
constexpr Translatable kStopCaption = OMBRIX_TEXT("design", "Stop");

QLabel* NewHeading(const Translatable& text)
{
    auto* heading = Named<QLabel>("heading", Caption(text));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

} // namespace

CProgressDlg::CProgressDlg(QWidget* parent, int motor, const Look& look) : QDialog(parent), m_nMotor(motor)
{
    setObjectName(look.name);
    setWindowTitle(Caption(look.title));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(NewHeading(look.heading));
    layout->addWidget(Named<QLabel>(
        "warning",
        Caption(
            "design",
            "Warning:\r\nThe altitude of the vibration increases during the identification process.\r\nPay attention please")));
    if (look.showsFrequency) {
        m_frequency = NewReadOnlyField("currentFrequency", 5);
        m_frequency->setFocusPolicy(Qt::NoFocus);
        layout->addLayout(Row({Stretch(), new QLabel(Caption("design", "Current Frequency")), m_frequency,
                               new QLabel("Hz"), Stretch()}));
    }
    auto* stop = Named<QPushButton>("stop", Caption(look.stopCaption));
    layout->addLayout(Row({Stretch(), stop, Stretch()}));
    // The message is copied into the handler, because look is a temporary of the derived
    // constructor's call and is gone by the time of a click.
    Connect(stop, &QPushButton::clicked, this, [this, message = look.stopMessage] { Stop(message); });
}

void CProgressDlg::Run()
{
    const CPowerOnHold hold;
    // Must be read before the guard below changes the target, or Forward would send the dialog its
    // own events.
    m_hSavedTarget = TheFrame().m_hEventTarget;
    const CEventTargetGuard target(m_frequency ? CEventTargetHandle(this) : m_hSavedTarget);
    RunModal(*this);
}

// Only for a dialog whose Look has showsFrequency set; otherwise m_frequency is null.
void CProgressDlg::ShowFrequency(std::int32_t hertz)
{
    m_frequency->setText(QString::number(hertz));
}

void CProgressDlg::Forward(std::int32_t motorEvent, const CMotorEventRecord& record) const
{
    m_hSavedTarget.Send(&IEventTarget::OnMotorEvent, motorEvent, record);
}

void CProgressDlg::Finish(const CText& caption)
{
    if (m_stopped)
        return;
    ShowMessage(LoadString(IDS_EXPERIMENT_FINISHED), caption);
    // Run ignores the dialog's result, so a normal end can use reject() too. WasStopped() is what
    // tells the endings apart.
    reject();
}

void CProgressDlg::Stop(const StringResource& message)
{
    // Set before the message is shown, so that a Finish or a sweep report arriving in the meantime
    // finds the dialog already ending.
    m_stopped = true;
    StopExperiment(m_nMotor);
    ShowMessage(LoadString(message));
    reject();
}

CInertiaIdentDlg::CInertiaIdentDlg(QWidget* parent, int motor)
    : CProgressDlg(parent, motor,
                   {.name = "inertiaProgress",
                    .title = OMBRIX_TEXT("design", "Identification of Inertia"),
                    .heading = OMBRIX_TEXT("design", "Identifying..."),
                    .stopCaption = OMBRIX_TEXT("design", "STOP"),
                    .stopMessage = IDS_IDENTIFICATION_TERMINATED,
                    .showsFrequency = true})
{
    ShowFrequency(0);
}

void CInertiaIdentDlg::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    if (motorEvent == MotorEvent::Frequency)
        ShowFrequency(record.m_nValue);
    // After Stop the view still counts its sweep as running until Run returns, so a late report
    // passed on could conclude an identification that the user has ended.
    if (IsSweepReport(motorEvent) && !WasStopped())
        Forward(motorEvent, record);
}

CFreqResponseDlg::CFreqResponseDlg(QWidget* parent, int motor)
    : CProgressDlg(parent, motor,
                   {.name = "frequencyProgress",
                    .title = IDS_FREQUENCY_RESPONSE.text,
                    .heading = OMBRIX_TEXT("design", "Frequency Response Experiment"),
                    .stopCaption = kStopCaption,
                    .stopMessage = IDS_EXPERIMENT_TERMINATED,
                    .showsFrequency = true})
{
    ShowFrequency(m_nCount);
}

void CFreqResponseDlg::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    if (motorEvent != MotorEvent::Sample)
        return;
    Forward(motorEvent, record);
    // The count starts at 1 and rises after each sample, so the 99th sample brings it to 100 and
    // ends the experiment.
    ShowFrequency(++m_nCount);
    // Finish shows a message and closes the dialog, so it waits until this event has been handled.
    // Testing for equality keeps later samples from asking for it again.
    if (m_nCount == kLastTestFrequency)
        AfterThisEvent(this, [this] { Finish(LoadString(IDS_FREQUENCY_RESPONSE)); });
}

CStepResponseDlg::CStepResponseDlg(QWidget* parent, int motor)
    : CProgressDlg(parent, motor,
                   {.name = "stepProgress",
                    .title = OMBRIX_TEXT("design", "Step Response"),
                    .heading = OMBRIX_TEXT("design", "Step Response Experiment"),
                    .stopCaption = kStopCaption,
                    .stopMessage = IDS_EXPERIMENT_TERMINATED,
                    .showsFrequency = false})
{
    Connect(&m_timer, &QTimer::timeout, this, [this] { Finish({}); });
    m_timer.setSingleShot(true);
    // The second counts from construction, not from Run, so the dialog should be run as soon as it
    // is made.
    m_timer.start(kStepTestLength);
}

} // namespace zenthra
