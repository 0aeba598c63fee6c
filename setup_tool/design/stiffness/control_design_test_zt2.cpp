#include "setup_tool/design/stiffness/control_design_test_zt2.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {
namespace {

/// Unity gain at 0.1 Hz, where the measured curve begins.
constexpr PlotSample kLowFrequencyPoint{0.628, 1.0};

ResponseTest MeasuredTest(TestKind kind, std::int32_t amplitude)
{
    if (IsStepTest(kind))
        return {{StepTestLayout(1, amplitude), {}}, StepPlotter({}, 0)};
    return {{FrequencyTestLayout(2), {kLowFrequencyPoint}}, MeasuredFrequencyPlotter(amplitude)};
}

} // namespace

CControlDesignTest_ZT2::CControlDesignTest_ZT2()
{
    setObjectName("stiffnessDesign");
    UseChart(*m_form.chart);
    m_fields.BindText(m_form.motorId, m_settings.motorId);
    m_fields.BindText(m_form.motorType, m_settings.motorType);
    m_fields.Bind(m_form.slider, m_settings.slider);
    m_fields.Bind(m_form.stiffness, m_nStiffness);
    m_fields.BindId(m_form.tests, m_test);

    Connect(m_form.slider, &QSlider::valueChanged, this, &CControlDesignTest_ZT2::OnSliderMoved);
    Connect(m_form.motorId, &QComboBox::activated, this, &CControlDesignTest_ZT2::OnMotorSelected);
    Connect(m_form.send, &QPushButton::clicked, this, &CControlDesignTest_ZT2::OnSend);
    Connect(m_form.startTest, &QPushButton::clicked, this, &CControlDesignTest_ZT2::OnStart);
    Connect(m_form.stiffness, &QLineEdit::textEdited, this, [this] { SetStiffnessKnown(true); });
    HandleCommand(
        Command::Send, [this] { OnSend(); }, [this] { return m_bStiffnessKnown; });
    HandleEditCommands();
}

void CControlDesignTest_ZT2::OnInitialUpdate()
{
    LoadSettings(m_settings);
    m_nStiffness = kStiffnessScale.Clamp(m_settings.slider);
    m_fields.Push();
    m_frame.SetMessageText(LoadString(IDS_READY));
    ReadMotor();
}

int CControlDesignTest_ZT2::Motor() const
{
    return m_settings.NamesMotor() ? m_settings.motorId.ToInt() : m_app.m_nCurrentMotor;
}

void CControlDesignTest_ZT2::ReadMotor()
{
    MarkRead();
    CText reply;
    std::int32_t value = kTimedOut;
    m_link.SendAndCollect(Motor(), "%87", "H0*", reply, value);
    if (value == kTimedOut) {
        // Neither the slider's position nor another motor's value is what this motor holds, and either would
        // be written to it; what the user had set is still the user's. The edit stays empty until the user
        // sets a stiffness with the slider.
        if (m_bStiffnessFromMotor) {
            m_form.stiffness->clear();
            SetStiffnessKnown(false);
        }
        ReportNoAnswer();
        return;
    }
    m_nStiffness = m_settings.slider = value;
    m_fields.Push();
    SetStiffnessKnown(true);
    m_bStiffnessFromMotor = true;
}

void CControlDesignTest_ZT2::SetStiffnessKnown(bool known)
{
    m_bStiffnessKnown = known;
    m_bStiffnessFromMotor = false;
    m_form.send->setEnabled(known);
    SetReadOnly(*m_form.stiffness, !known);
}

void CControlDesignTest_ZT2::OnMotorSelected()
{
    // What the view shows is then the stiffness that the chosen motor holds, not another motor's.
    m_fields.PullQuietly(m_form.motorId);
    if (m_settings.NamesMotor())
        ReadMotor();
}

void CControlDesignTest_ZT2::OnDestroy()
{
    ReleaseMotor({kStreamingOffAndStop, kStreamingOff});
    m_fields.Pull();
    if (!m_settings.NamesMotor())
        m_settings.motorId = StiffnessSettings().motorId;
    SaveSettings(m_settings);
}

void CControlDesignTest_ZT2::OnSliderMoved(int position)
{
    m_nStiffness = position;
    m_fields.Push(m_form.stiffness);
    SetStiffnessKnown(true);
}

void CControlDesignTest_ZT2::OnSend()
{
    if (!m_bStiffnessKnown || !m_fields.Pull() || !RequireOpenPort())
        return;
    if (!m_settings.NamesMotor()) {
        ShowMessage(LoadString(OMBRIX_TEXT("design", "The motor ID must be a number from 1 to 16.")), {},
                    Icon::Warning);
        return;
    }
    if (!RequireCurrentReading())
        return;
    // A motor may hold a value that the slider cannot show; only the slider's range is sent.
    if (kStiffnessScale.Clamp(m_nStiffness) != m_nStiffness) {
        ShowMessage(LoadString(OMBRIX_TEXT("design", "The stiffness must be a number from 30 to 100.")), {},
                    Icon::Warning);
        return;
    }
    QueueLine(Motor(), FormatText("H0=%d\r\n", m_nStiffness));
    ShowMessage(LoadString(IDS_DATA_IS_SENT));
}

void CControlDesignTest_ZT2::OnStart()
{
    if (!m_fields.Pull())
        return;
    // This generation is tested with its feed-forward on.
    const TestKind scripted = IsStepTest(m_test) ? TestKind::StepFeedforward : TestKind::FrequencyFeedforward;
    const CText script = TestScript(scripted, ScriptDialect::Words);
    BeginRecording(MeasuredTest(m_test, TestAmplitude(script, ScriptDialect::Words)));
    StartScript(script);
    AwaitTest(m_test);
}

void CControlDesignTest_ZT2::OnExperimentEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    if (motorEvent == MotorEvent::Sample)
        AddSamples(m_recorder.Take(record.m_nValue));
}

} // namespace zenthra
