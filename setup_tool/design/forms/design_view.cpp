#include "setup_tool/design/forms/design_view.h"

#include "platform/prompt.h"
#include "setup_tool/design/dialogs/progress_dialogs.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/link/stopping.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {
namespace {

constexpr int kMillisecondsPerSample = 2;

constexpr Translatable kNotUnlocked = OMBRIX_TEXT(
    "design",
    "The motor did not report the value that unlocks its gains, so it may have refused them.\r\nOpen this view again and send them once more.");

std::int16_t Narrow(int number)
{
    return static_cast<std::int16_t>(number);
}

} // namespace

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
    const CText question =
        (shown.IsEmpty() ? CText() : shown + "\r\n") +
        LoadString(lightPayload ? IDS_DESIGNED_FOR_LIGHT_PAYLOAD : IDS_DESIGNED_FOR_HEAVY_PAYLOAD);
    if (!Confirms(question))
        return Delivery::NotSent;
    const Delivery delivery = Deliver(GainLines(m_strWriteEnable, gains));
    if (delivery != Delivery::Sent || !m_strWriteEnable.IsEmpty())
        return delivery;
    ShowMessage(LoadString(kNotUnlocked), {}, Icon::Warning);
    return Delivery::SentLocked;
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
