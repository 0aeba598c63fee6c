/*
 * Copies the look of a chart into plain settings and back, and tells whether stored settings could
 * have come from a chart. ReadFrom and ApplyTo cover the same properties, so a look that was read
 * can be put back later. Bold and italic are not among them.
 */
#include "setup_tool/shell/chart/chart_settings.h"

#include "setup_tool/shell/controls/dig.h"

#include <cmath>
#include <utility>

namespace zenthra {

void CChartSettings::ReadFrom(const CDig& chart)
{
    m_nXEnd = chart.Getm_nXEnd();
    m_nXStart = chart.Getm_nXStart();
    m_nYEnd = chart.Getm_nYEnd();
    m_nYStart = chart.Getm_nYStart();
    m_strTitle = chart.Getm_Title();
    m_strXLabel = chart.Getm_XLabel();
    m_strYLabel = chart.Getm_YLabel();
    m_nHornTickLines = chart.Getm_nHornTickLines();
    m_nVertTickLines = chart.Getm_nVertTickLines();
    m_nWidth = chart.Getm_Width();
    m_dScale = chart.Getm_Scale();
    m_clrBack = chart.GetBackColor();
    m_clrGrid = chart.Getm_GridColor();
    // All 20 colours are read, however many lines are in use.
    for (std::int16_t line = 0; line < kColorCount; ++line)
        m_clrLines[line] = chart.Getm_LineColors(line);
    m_strFontName = VariantAs<std::string>(chart.GetFontName()).value_or("");
    // A size of 8.25 points is kept as 82500. Rounding comes before the cut to an integer, so a
    // product just below a whole number does not lose one.
    m_nFontSize =
        TruncateToInt(std::round(VariantAs<double>(chart.GetFontSize()).value_or(0) * kUnitsPerPoint));
}

void CChartSettings::ApplyTo(CDig& chart) const
{
    const auto narrow = [](std::int32_t value) { return static_cast<std::int16_t>(value); };
    // The X end comes first, to make room for its start, and again, because the chart moves an end that meets
    // the old start.
    chart.Setm_nXEnd(narrow(m_nXEnd));
    // Going from 100..200 to 0..100, the first end of 100 meets the old start of 100 and is moved;
    // once the start is 0, the second call makes it stick.
    chart.Setm_nXStart(narrow(m_nXStart));
    chart.Setm_nXEnd(narrow(m_nXEnd));
    chart.Setm_nYStart(narrow(m_nYStart));
    chart.Setm_nYEnd(narrow(m_nYEnd));

    chart.Setm_Title(m_strTitle);
    chart.Setm_XLabel(m_strXLabel);
    chart.Setm_YLabel(m_strYLabel);
    chart.Setm_nHornTickLines(narrow(m_nHornTickLines));
    chart.Setm_nVertTickLines(narrow(m_nVertTickLines));
    chart.Setm_Width(narrow(m_nWidth));
    chart.Setm_Scale(m_dScale);
    chart.SetBackColor(m_clrBack);
    chart.Setm_GridColor(m_clrGrid);
    for (std::int16_t line = 0; line < kColorCount; ++line)
        chart.Setm_LineColors(line, m_clrLines[line]);
    chart.SetFontName(m_strFontName.Str());
    chart.SetFontSize(m_nFontSize / kUnitsPerPoint);
    chart.Refresh();
}

// Settings that were never filled fail, as their scale is 0.
bool CChartSettings::IsPossible() const
{
    const std::array narrowFields{m_nXEnd, m_nXStart, m_nYEnd, m_nYStart, m_nHornTickLines, m_nVertTickLines};
    return std::isfinite(m_dScale) && m_dScale > 0 &&
           std::ranges::all_of(narrowFields,
                               [](std::int32_t value) { return std::in_range<std::int16_t>(value); });
}

} // namespace zenthra
