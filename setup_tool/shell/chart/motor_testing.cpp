#include "setup_tool/shell/chart/motor_testing.h"

#include "interfaces/motor_event.h"
#include "platform/archive.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "platform/qt/modal.h"
#include "setup_tool/resources/strings/chart.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/resources/strings/terminal.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/chart/graph_properties_dialog.h"
#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/files/script_file.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/link/stopping.h"
#include "setup_tool/shell/main_frame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace zenthra {
namespace {

/// The chart's lines in the X-Y plot.
enum XYLine { kXLine, kYLine, kXYLineCount };

} // namespace

CMotorTesting::CMotorTesting()
{
    setObjectName("motionChart");
    setFocusProxy(m_form.stop);
    ConnectControls();
    HandleCommands();
}

void CMotorTesting::ConnectControls()
{
    const auto onClick = [this](const QAbstractButton* button, auto handler) {
        Connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(m_form.run, &CMotorTesting::OnRun);
    onClick(m_form.stop, &CMotorTesting::OnStop);
    onClick(m_form.draw, &CMotorTesting::StartDrawing);
    onClick(m_form.stopDraw, &CMotorTesting::StopDrawing);
    onClick(m_form.properties, &CMotorTesting::OnGraphProperties);
    onClick(m_form.clear, [this] { m_chart.Clear(); });
    onClick(m_form.polling, [this] { SetMethod(SamplingMethod::Polling); });
    onClick(m_form.streaming, [this] { SetMethod(SamplingMethod::Streaming); });
    onClick(m_form.timeHistory, [this] { SetPlotType(PlotType::TimeHistory); });
    onClick(m_form.xyPlot, [this] { SetPlotType(PlotType::XY); });

    // The X-Y plot must not go on drawing the pair that is no longer chosen.
    Connect(m_form.x.motor, &QComboBox::activated, this, [this] {
        OnXMotorChanged();
        RestartPair();
    });
    Connect(m_form.y.motor, &QComboBox::activated, this, [this] {
        OnYMotorChanged();
        RestartPair();
    });
    Connect(m_form.x.type, &QComboBox::activated, this,
            [this] { OnTypeChanged(m_form.x, m_state.m_nTypeX); });
    Connect(m_form.y.type, &QComboBox::activated, this,
            [this] { OnTypeChanged(m_form.y, m_state.m_nTypeY); });
}

void CMotorTesting::HandleCommands()
{
    HandleCommand(Command::Send, [this] { OnRun(); });
    HandleCommand(Command::FileOpen, [this] { OnOpenScript(); });
    HandleCommand(Command::EditCopy, [this] { m_form.data->copy(); });
    HandleCommand(Command::EditCut, [this] { m_form.data->cut(); });
    HandleCommand(Command::EditPaste, [this] { m_form.data->paste(); });
    HandleCommand(Command::EditUndo, [this] { m_form.data->undo(); });
    // Asking for the chart again must not end the drawing.
    HandleCommand(Command::MotionChart, [] {});
}

// Coming and going.

void CMotorTesting::OnInitialUpdate()
{
    m_frame.SetMessageText(LoadString(IDS_READY));
    m_chart.SetFontName(std::string("Arial"));
    m_nMotorCount = CountMotors();
    m_form.x.ListMotors(m_nMotorCount);
    m_form.y.ListMotors(m_nMotorCount);
    m_form.xyPlot->setVisible(m_nMotorCount != 1);
    RestoreState();

    m_link.Close();
    m_link.Open(m_app.m_settings.m_nLogFile != 0);
    m_form.stop->setFocus();
}

int CMotorTesting::CountMotors()
{
    CText reply;
    std::int32_t count = kTimedOut;
    m_link.SendAndCollect("%84.1", "max*", reply, count);
    if (count >= 0 && count <= kMostChartedMotors)
        return count;
    ShowMessage(LoadString(IDS_CHART_NO_MOTORS), {}, Icon::Warning);
    return 1;
}

void CMotorTesting::RestoreState()
{
    m_state.m_nPointCount = m_chart.Getm_nTotalPointNumber();
    m_state.m_settingsXY.ReadFrom(m_chart);
    m_state.m_settingsTime = m_state.m_settingsXY;
    m_state.m_settingsTime.m_strXLabel = LoadString(kTimeAxisLabel);
    if (LoadArchiveFile(kChartFileName, m_state))
        m_state.ShowDefaultTexts();
    m_restoredChoice = {m_state.m_plot, m_state.m_strXMotor, m_state.m_strYMotor};

    // All else that the file says of the chart itself follows from the plot type and its settings.
    m_chart.Setm_nTotalPointNumber(m_state.m_nPointCount);
    SetPlotType(m_nMotorCount == 1 ? PlotType::TimeHistory : m_state.m_plot);
    SetMethod(m_state.m_method);
    m_form.data->setPlainText(ToWidgetText(m_state.m_strData));
    m_form.sampling->setText(ToQString(m_state.m_strSampling));
    m_form.x.ChooseMotor(m_state.m_strXMotor.ToLong());
    m_form.y.ChooseMotor(m_state.m_strYMotor.ToLong());
    // By its number, because the text may be in the other language.
    m_form.y.type->setCurrentIndex(DataTypeOfItem(m_state.m_strYType));
    OnXMotorChanged();
}

void CMotorTesting::SaveState()
{
    m_state.m_chart.ReadFrom(m_chart);
    m_state.m_nMode = m_chart.Getm_nDiagramMode();
    m_state.m_nLineCount = m_chart.Getm_nTotalLineNumber();
    m_state.m_nPointCount = m_chart.Getm_nTotalPointNumber();
    m_state.m_strData = FromWidgetText(m_form.data->toPlainText());
    m_state.m_strSampling = m_form.sampling->text().toStdString();
    m_state.m_strXMotor = m_form.x.motor->currentText().toStdString();
    m_state.m_strYMotor = m_form.y.motor->currentText().toStdString();
    m_state.m_strXType = m_form.x.type->currentText().toStdString();
    m_state.m_strYType = m_form.y.type->currentText().toStdString();
    // One motor is also what an unanswered count gives, and the plot of several must survive that.
    if (m_nMotorCount == 1) {
        m_state.m_plot = m_restoredChoice.plot;
        m_state.m_strXMotor = m_restoredChoice.xMotor;
        m_state.m_strYMotor = m_restoredChoice.yMotor;
    }
    // A look that cannot be kept is not worth a message on the way out.
    CChartFile stored = m_state;
    stored.StoreDefaultTexts();
    std::ignore = StoreArchiveFile(kChartFileName, stored);
}

void CMotorTesting::OnCloseRequested()
{
    // The frame asks every millisecond while it waits, far faster than lines leave the queue.
    if (!std::exchange(m_bClosing, true))
        OnStop();
}

void CMotorTesting::OnDestroy()
{
    const CBusyGuard busy;
    OnStop();
    m_frame.SetMessageText(LoadString(IDS_TERMINAL_WAIT_FOR_STREAMING));
    // On a closed link there are no motors to tell, but the queries are still queued.
    m_acquisition.Leave(m_nMotorCount);
    SaveState();
}

// Choosing.

void CMotorTesting::SetMethod(SamplingMethod method)
{
    m_state.m_method = method;
    m_form.ShowMethod(method, m_frame.IsVendorMotor());
}

void CMotorTesting::SetPlotType(PlotType plot)
{
    m_state.m_plot = plot;
    m_form.ShowPlotType(plot);
    m_chart.Setm_nDiagramMode(plot == PlotType::XY ? kXYPlot : kTimePlot);
    ShowLines({});
    m_state.SettingsOfPlot().ApplyTo(m_chart);
}

void CMotorTesting::OnXMotorChanged()
{
    m_form.x.type->setCurrentIndex(m_state.m_nTypeX.at(m_form.x.Motor()));
    if (m_state.m_plot == PlotType::XY)
        m_form.y.ListMotors(m_nMotorCount, m_form.x.Motor());
}

void CMotorTesting::OnYMotorChanged()
{
    m_form.y.type->setCurrentIndex(m_state.m_nTypeY.at(m_form.y.Motor()));
}

void CMotorTesting::RestartPair()
{
    if (m_state.m_plot == PlotType::XY)
        StartDrawing();
}

void CMotorTesting::OnTypeChanged(const CChartForm::Selection& axis, DataTypeTable& types)
{
    if (axis.Motor() > 0)
        types.at(axis.Motor()) = axis.DataType();
    StartDrawing();
}

// Drawing.

SamplingPlan CMotorTesting::ChosenPlan() const
{
    SamplingPlan plan{.method = m_state.m_method,
                      .plot = m_state.m_plot,
                      .samplingTime = m_form.sampling->text().toStdString()};
    const bool vendorMotor = m_frame.IsVendorMotor();
    if (plan.plot == PlotType::TimeHistory) {
        plan.channels = ChartedChannels(m_state.m_nTypeX, m_nMotorCount, plan.method, vendorMotor);
    } else if (m_nMotorCount > 0) {
        for (const CChartForm::Selection* axis : {&m_form.x, &m_form.y}) {
            const std::int32_t type = axis->DataType();
            plan.channels.push_back(
                {axis->Motor(), OffersDataType(plan.method, vendorMotor, type) ? type : kNoDataType});
        }
    }
    return plan;
}

void CMotorTesting::StartDrawing()
{
    const SamplingPlan plan = ChosenPlan();
    const auto refuse = [this](Translatable message, int shortest, int longest) {
        ShowMessage(FormatText(LoadString(message), shortest, longest), {}, Icon::Warning);
        m_form.sampling->setFocus();
    };
    if (plan.method == SamplingMethod::Polling && !plan.PollingTick()) {
        refuse(kBadPollingTime, SamplingPlan::kShortestPollingTime, SamplingPlan::kLongestPollingTime);
        return;
    }
    // The motors would be told a period as it was typed, which they may not take.
    if (plan.method == SamplingMethod::Streaming && !plan.StreamingPeriod()) {
        refuse(kBadStreamingTime, SamplingPlan::kShortestStreamingTime, SamplingPlan::kLongestStreamingTime);
        return;
    }
    if (!m_acquisition.Start(plan, m_nMotorCount))
        return;
    m_chart.Clear();
    ShowLines(plan.channels);
}

void CMotorTesting::StopDrawing()
{
    m_acquisition.Stop(m_nMotorCount);
}

/// Sets the lines: one for each motor of a time history, or the X and the Y of a pair. The view pairs X and Y
/// itself, since the chart would take a reading at or below -77777777 for one that did not come.
void CMotorTesting::ShowLines(const std::vector<Channel>& lines)
{
    constexpr const char* kAxes[] = {"X", "Y"};
    m_points = CPointGatherer(lines);
    const bool xy = m_state.m_plot == PlotType::XY;
    for (int line = 0; line < std::ssize(lines); ++line) {
        m_chart.Setm_LineLabel(line, xy ? FormatText("%s %d:", kAxes[line], lines[line].motor)
                                        : FormatText("%d:", lines[line].motor));
    }
    // The X-Y plot always has its two lines.
    for (int line = static_cast<int>(lines.size()); xy && line < std::ssize(kAxes); ++line)
        m_chart.Setm_LineLabel(line, FormatText("%s:", kAxes[line]));
    const std::size_t count = xy ? std::size(kAxes) : lines.size();
    m_chart.Setm_nTotalLineNumber(static_cast<std::int16_t>(count));
    m_chart.Refresh();
}

void CMotorTesting::OnCommResult(std::int32_t motor, std::int32_t messageId)
{
    // The query of line j has the identifier 100 + j, which tells X from Y when they name the same motor.
    const std::optional<std::int32_t> value = m_acquisition.PolledValue(motor, messageId);
    if (const auto point = value
                               ? m_points.TakeLine(static_cast<std::size_t>(messageId - kFirstPollId), *value)
                               : std::nullopt)
        m_chart.AddData(*point);
}

void CMotorTesting::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    // The server reopens a port that has come back once this event has been heard.
    if (motorEvent == MotorEvent::PortChange && record.m_nMotorID == kPortReturned) {
        QTimer::singleShot(0, this, [this] { RunHandler(this, [this] { m_acquisition.ResumePolling(); }); });
        return;
    }
    if (motorEvent != MotorEvent::Sample)
        return;
    if (const auto point = m_points.Take(record.m_nMotorID, record.m_nValue))
        m_chart.AddData(*point);
}

// The data box and the chart's look.

void CMotorTesting::OnRun()
{
    const CText text = FromWidgetText(m_form.data->toPlainText()) + "\r\n";
    if (m_frame.IsVendorMotor())
        m_link.RunScript(text);
    else
        m_link.SendLine(text);
}

void CMotorTesting::OnStop()
{
    constexpr int kStopId = 1;
    SendStop(m_link, "].1", "", kScratchSlot, kStopId);
}

void CMotorTesting::OnOpenScript()
{
    const CPowerOnHold hold;
    const std::optional<CText> script =
        OpenScript({.mode = FilePrompt::Mode::Open,
                    .filter = Caption("chart", "ZTL Script Files (*.spt);;All Files (*)").toStdString(),
                    .defaultExtension = "spt",
                    .start = FindFile("Script").value_or(DataFolder()) / "ZTL Script"});
    if (script)
        m_form.data->setPlainText(ToWidgetText(*script));
}

void CMotorTesting::OnGraphProperties()
{
    const CPowerOnHold hold;
    CGraphPropertiesDlg dialog(m_chart, m_nMotorCount);
    RunModal(dialog);
    m_state.SettingsOfPlot().ReadFrom(m_chart);
}

} // namespace zenthra
