#pragma once

#include "setup_tool/shell/chart/chart_settings.h"
#include "setup_tool/shell/chart/sampling_plan.h"

namespace zenthra {

class CArchiveReader;
class CArchiveWriter;

inline constexpr const char* kChartFileName = "Dig.ini";

/// What the motion chart keeps from one visit to the next, as a record of the archive. See
/// docs/formats/chart.md.
struct CChartFile {
    void Serialize(CArchiveWriter& archive);
    /// Also fails on content that the view cannot have written.
    void Serialize(CArchiveReader& archive);

    CChartSettings& SettingsOfPlot() { return m_plot == PlotType::XY ? m_settingsXY : m_settingsTime; }

    /// The chart's own title and axis labels are kept in English, and shown in the language in force. Texts
    /// that the user wrote stay as they are.
    void ShowDefaultTexts();
    void StoreDefaultTexts();

    bool operator==(const CChartFile&) const = default;

    // The chart as it stood.
    CChartSettings m_chart;
    std::int16_t m_nMode = 0;
    std::int16_t m_nLineCount = 0;
    std::int16_t m_nPointCount = 0;

    // The controls.
    CText m_strData;
    CText m_strSampling = "20";
    CText m_strXMotor;
    CText m_strYMotor;
    CText m_strXType;
    CText m_strYType;
    SamplingMethod m_method = SamplingMethod::Polling;
    PlotType m_plot = PlotType::TimeHistory;

    DataTypeTable m_nTypeX{};
    DataTypeTable m_nTypeY{};
    CChartSettings m_settingsTime;
    CChartSettings m_settingsXY;
};

} // namespace zenthra
