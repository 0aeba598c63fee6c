#pragma once

#include "setup_tool/shell/chart/acquisition.h"
#include "setup_tool/shell/chart/chart_file.h"
#include "setup_tool/shell/chart/chart_form.h"
#include "setup_tool/shell/chart/point_gatherer.h"
#include "setup_tool/shell/form_view.h"

namespace zenthra {

/// The motion chart: it plots what the motors do, over time or as an X-Y pair, and runs the ZTL that moves
/// them.
class CMotorTesting final : public CFormView {
public:
    CMotorTesting();

    void OnInitialUpdate() override;
    void OnCloseRequested() override;
    void OnDestroy() override;
    void OnCommResult(std::int32_t motor, std::int32_t messageId) override;
    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;

private:
    void ConnectControls();
    void HandleCommands();

    int CountMotors();
    void RestoreState();
    void SaveState();

    void SetMethod(SamplingMethod method);
    void SetPlotType(PlotType plot);
    void OnXMotorChanged();
    void OnYMotorChanged();
    void RestartPair();
    void OnTypeChanged(const CChartForm::Selection& axis, DataTypeTable& types);

    SamplingPlan ChosenPlan() const;
    void StartDrawing();
    void StopDrawing();
    void ShowLines(const std::vector<Channel>& lines);

    void OnRun();
    void OnStop();
    void OnOpenScript();
    void OnGraphProperties();

    CChartForm m_form{*this};
    CDig& m_chart = *m_form.chart;
    /// Its copies of the chart and of the controls' texts are only up to date while it is loaded or saved.
    CChartFile m_state;
    /// What the file chose among several motors, which a view with one motor cannot offer and so keeps.
    struct MotorsChoice {
        PlotType plot = PlotType::TimeHistory;
        CText xMotor, yMotor;
    } m_restoredChoice;
    CAcquisition m_acquisition{m_link};
    CPointGatherer m_points;
    int m_nMotorCount = 0;
    bool m_bClosing = false;
};

} // namespace zenthra
