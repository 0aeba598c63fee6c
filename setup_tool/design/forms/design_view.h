#pragma once

#include "setup_tool/design/forms/field_exchange.h"
#include "setup_tool/design/model/graphs.h"
#include "setup_tool/design/model/motor_commands.h"
#include "setup_tool/design/model/response_test.h"
#include "setup_tool/shell/form_view.h"

#include <QTimer>

namespace zenthra {

class CDig;

/// What the three design views share: a chart that shows a plot or follows a test, and their ways with the
/// motor.
class CDesignView : public CFormView {
public:
    /// Takes note of its motor's power-on, and hands the other events to OnExperimentEvent().
    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) final;

protected:
    enum class Delivery { Sent, NotSent, PortClosed };

    CDesignView();

    /// The motor that the view shows. Every line that writes, unlocks, locks, starts or stops names it, so
    /// that none acts on a motor that another window named since.
    virtual int Motor() const = 0;
    /// Reads what the view shows of its motor, and calls MarkRead() before it asks.
    virtual void ReadMotor() = 0;
    virtual void OnExperimentEvent(std::int32_t /*motorEvent*/, const CMotorEventRecord& /*record*/) {}

    /// What is read from Motor() from now on holds until that motor is switched on again.
    void MarkRead();
    /// Whether what the view read was of another motor, or from before its motor's last power-on: a
    /// power-on brings back the values that the motor stored.
    bool IsReadingStale() const;
    /// Returns whether it had to read. Called where a power-on may have gone by unseen, as behind a dialog
    /// that took the motor's events.
    bool ReadAgainIfStale();
    /// Reads again, and tells the user that nothing was sent, when what the view shows is stale.
    bool RequireCurrentReading();

    void UseChart(CDig& chart) { m_chart = &chart; }
    void LabelChartLines();
    void ShowPlot(const Plot& plot);
    /// Also warns of each unstable eigenvalue that it shows.
    void ShowGraph(const Graph& graph);
    /// Readies the chart and m_recorder. Without a test the chart stays empty, and values are only listed.
    void BeginRecording(const std::optional<ResponseTest>& test);
    void AddSamples(const PlotSamples& samples);

    ScriptDialect Dialect() const;
    /// Replaces the script that may still be running.
    void StartScript(const CText& script);
    /// Shows the progress dialog of a test until that has ended.
    void AwaitTest(TestKind kind);

    void ReadWriteEnable();
    /// Tells the user when it is not.
    bool RequireOpenPort() const;
    /// Asks whether the user means the payload that the gains were designed for, and then writes them. A view
    /// that does not show the gains lists them, with `shown`, above the question.
    Delivery SendDesign(const Gains& gains, bool lightPayload, const CText& shown = {});
    Delivery Deliver(const CText& lines);
    void ReportNoAnswer() const;
    /// Ends the script, and queues the lines that end streaming and motion.
    void ReleaseMotor(std::initializer_list<const char*> lines);

    CFieldExchange m_fields;
    CTestRecorder m_recorder;

private:
    void ClearChart();
    void SetLayout(const PlotLayout& layout);

    /// Reads once neither a dialog nor an exchange is in the way.
    void ReadAgainWhenFree();

    CDig* m_chart = nullptr;
    int m_lines = 1;
    CText m_strWriteEnable;
    int m_nReadMotor = 0;
    int m_nPowerOnsRead = 0;
    QTimer m_readAgain;
};

inline constexpr const char* kStreamingOff = "K66=0";
inline constexpr const char* kStreamingOffAndStop = "K66=0,]";

} // namespace zenthra
