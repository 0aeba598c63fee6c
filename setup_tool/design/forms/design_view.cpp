#include "setup_tool/design/forms/design_view.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "setup_tool/design/dialogs/progress_dialogs.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/link/stopping.h"
#include "setup_tool/shell/main_frame.h"

#include <QApplication>

namespace zenthra {
namespace {

constexpr int kMillisecondsPerSample = 2;

constexpr auto kWhileInTheWay = std::chrono::milliseconds(50);

constexpr Translatable kNotUnlocked = OMBRIX_TEXT(
    "design",
    "The motor did not report the value that unlocks its gains, so they have not been sent.\r\nSend them again once the motor answers.");
constexpr Translatable kReadAgain = OMBRIX_TEXT(
    "design",
    "What the view showed had been read from another motor, or before the motor was switched on again.\r\nIt now shows what the motor holds: check it, and send again.");

std::int16_t Narrow(int number)
{
    return static_cast<std::int16_t>(number);
}

} // namespace

CDesignView::CDesignView()
{
    m_readAgain.setSingleShot(true);
    // Connected without a handler's guard, which would count as one of the view's own.
    connect(&m_readAgain, &QTimer::timeout, this, &CDesignView::ReadAgainWhenFree);
}

void CDesignView::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    // The server waits while its event is handled, so the motor cannot be asked from here.
    if (motorEvent == MotorEvent::PowerOn && record.m_nMotorID == Motor())
        m_readAgain.start(0);
    else
        OnExperimentEvent(motorEvent, record);
}

void CDesignView::MarkRead()
{
    m_nReadMotor = Motor();
    m_nPowerOnsRead = m_frame.PowerOnsOf(m_nReadMotor);
}

bool CDesignView::IsReadingStale() const
{
    return m_nReadMotor != Motor() || m_nPowerOnsRead != m_frame.PowerOnsOf(Motor());
}

bool CDesignView::ReadAgainIfStale()
{
    if (!IsReadingStale() || !m_link.IsOpen())
        return false;
    ReadMotor();
    return true;
}

bool CDesignView::RequireCurrentReading()
{
    if (!ReadAgainIfStale())
        return true;
    ShowMessage(LoadString(kReadAgain), {}, Icon::Warning);
    return false;
}

void CDesignView::ReadAgainWhenFree()
{
    if (!IsReadingStale() || !m_link.IsOpen() || !isEnabled())
        return;
    // A test's dialog, or the jog over the view, has the motor's events and perhaps the link; the view
    // reads once it is alone again.
    if (IsAnyHandlerRunning() || QApplication::activeModalWidget() || m_link.IsAwaitingReply() ||
        m_link.m_bBusy) {
        m_readAgain.start(kWhileInTheWay);
        return;
    }
    RunHandler(this, [this] { ReadAgainIfStale(); });
}

void CDesignView::LabelChartLines()
{
    m_chart->Setm_LineLabel(0, LoadString(OMBRIX_TEXT("design", "Sim:")));
    m_chart->Setm_LineLabel(1, LoadString(OMBRIX_TEXT("design", "Exp:")));
}

void CDesignView::SetLayout(const PlotLayout& layout)
{
    m_lines = layout.lines;
    m_chart->Setm_nTotalLineNumber(Narrow(layout.lines));
    m_chart->Setm_nDiagramMode(static_cast<std::int16_t>(layout.mode));
    m_chart->SetxScale(layout.mode == PlotMode::Time ? kMillisecondsPerSample : 1);
    m_chart->Setm_Title(LoadString(layout.title));

    m_chart->Setm_nXStart(Narrow(layout.x.start));
    m_chart->Setm_nXEnd(Narrow(layout.x.end));
    m_chart->Setm_nHornTickLines(Narrow(layout.x.divisions));
    m_chart->Setm_XLabel(LoadString(layout.x.label));

    m_chart->Setm_nYStart(Narrow(layout.y.start));
    m_chart->Setm_nYEnd(Narrow(layout.y.end));
    m_chart->Setm_nVertTickLines(Narrow(layout.y.divisions));
    m_chart->Setm_YLabel(LoadString(layout.y.label));
}

void CDesignView::ShowPlot(const Plot& plot)
{
    ClearChart();
    SetLayout(plot.layout);
    AddSamples(plot.samples);
}

void CDesignView::ShowGraph(const Graph& graph)
{
    ShowPlot(graph.plot);
    for (int poles = graph.UnstablePoles(); poles > 0; --poles)
        ShowMessage(LoadString(IDS_LOOP_NOT_STABLE));
}

void CDesignView::ClearChart()
{
    m_recorder.Stop();
    m_chart->Clear();
    m_chart->Refresh();
}

void CDesignView::BeginRecording(const std::optional<ResponseTest>& test)
{
    if (test) {
        ShowPlot(test->plot);
        m_recorder.Start(test->plotter);
    } else {
        ClearChart();
        m_recorder.Start([](std::size_t, std::int32_t) { return PlotSamples(); });
    }
}

void CDesignView::AddSamples(const PlotSamples& samples)
{
    for (const PlotSample& sample : samples)
        m_chart->AddData(std::span(sample).first(m_lines));
    if (!samples.empty())
        m_chart->Refresh();
}

ScriptDialect CDesignView::Dialect() const
{
    return DialectOf(m_frame.m_strFirmwareVersion);
}

void CDesignView::StartScript(const CText& script)
{
    StopScript(m_link);
    RunScriptOn(Motor(), script);
}

void CDesignView::AwaitTest(TestKind kind)
{
    if (IsStepTest(kind))
        CStepResponseDlg(this, Motor()).Run();
    else if (IsFrequencyTest(kind))
        CFreqResponseDlg(this, Motor()).Run();
    ReadAgainIfStale();
}

void CDesignView::ReadWriteEnable()
{
    m_strWriteEnable = WriteEnableValue(m_link.Ask(Motor(), "%85", ","));
}

bool CDesignView::RequireOpenPort() const
{
    if (m_link.IsOpen())
        return true;
    ShowMessage(LoadString(IDS_DESIGN_PORT_NOT_OPEN));
    return false;
}

CDesignView::Delivery CDesignView::SendDesign(const Gains& gains, bool lightPayload, const CText& shown)
{
    if (!RequireOpenPort())
        return Delivery::PortClosed;
    // The gains are the user's design; only the value that unlocks them comes from the motor. Without one,
    // the motor would take the gains behind a bare "W=" for a lock, or not at all.
    if (IsReadingStale() || m_strWriteEnable.IsEmpty())
        ReadMotor();
    if (m_strWriteEnable.IsEmpty()) {
        ShowMessage(LoadString(kNotUnlocked), {}, Icon::Warning);
        return Delivery::NotSent;
    }
    const CText question =
        (shown.IsEmpty() ? CText() : shown + "\r\n") +
        LoadString(lightPayload ? IDS_DESIGNED_FOR_LIGHT_PAYLOAD : IDS_DESIGNED_FOR_HEAVY_PAYLOAD);
    if (!Confirms(question))
        return Delivery::NotSent;
    return Deliver(GainLines(m_strWriteEnable, gains));
}

CDesignView::Delivery CDesignView::Deliver(const CText& lines)
{
    if (!RequireOpenPort())
        return Delivery::PortClosed;
    return m_link.SendLine(Motor(), lines) > 0 ? Delivery::Sent : Delivery::NotSent;
}

void CDesignView::ReportNoAnswer() const
{
    ShowMessage(
        LoadString(OMBRIX_TEXT(
            "design", "The motor did not answer.\r\nThe sliders may not show the values that it holds.")),
        {}, Icon::Warning);
}

void CDesignView::ReleaseMotor(std::initializer_list<const char*> lines)
{
    if (!m_link.IsOpen())
        return;
    // A script that is still dwelling would start the motor behind these lines.
    StopScript(m_link);
    for (const char* line : lines)
        QueueLine(Motor(), line);
}

} // namespace zenthra
