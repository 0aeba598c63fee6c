#include "setup_tool/shell/controls/dig.h"

namespace zenthra {

CDig::CDig(const ChartProperties& properties, QWidget* parent) : CControlHost(GetClsid(), parent)
{
    setObjectName(QString::fromStdString(properties.name));
    if (!IsCreated())
        return;

    // The setters of the ranges adjust each other. In this order none of them undoes another's work.
    Setm_nTotalPointNumber(std::max(properties.xStart, properties.points));
    Setm_nXStart(properties.xStart);
    Setm_nXEnd(properties.xEnd);
    Setm_nTotalPointNumber(properties.points);
    Setm_nYStart(properties.yStart);
    Setm_nYEnd(properties.yEnd);
    Setm_nHornTickLines(properties.xDivisions);
    Setm_nVertTickLines(properties.yDivisions);
    Setm_nDiagramMode(properties.mode);

    Setm_nTotalLineNumber(properties.lines);
    SetxScale(properties.xScale);
    Setm_Title(properties.title);
    Setm_XLabel(properties.xLabel);
    Setm_YLabel(properties.yLabel);
    SetBackColor(properties.backColor);
    Setm_GridColor(properties.gridColor);
}

void CDig::Setm_LineColors(std::int16_t line, OleColor color)
{
    ThrowIfFailed(Chart().put_m_LineColors(line, color));
}

OleColor CDig::Getm_LineColors(std::int16_t line) const
{
    OleColor color = 0;
    ThrowIfFailed(Chart().get_m_LineColors(line, color));
    return color;
}

void CDig::Setm_LineLabel(std::int32_t line, std::string_view label)
{
    ThrowIfFailed(Chart().put_m_LineLabel(line, label));
}

std::string CDig::Getm_LineLabel(std::int32_t line) const
{
    std::string label;
    ThrowIfFailed(Chart().get_m_LineLabel(line, label));
    return label;
}

double CDig::Getm_nPointValue(std::int16_t line, std::int16_t point) const
{
    double value = 0;
    ThrowIfFailed(Chart().get_m_nPointValue(line, point, value));
    return value;
}

} // namespace zenthra
