#pragma once

#include "interfaces/dig.h"
#include "platform/qt/control_host.h"

namespace zenthra {

/// What a chart starts with.
struct ChartProperties {
    /// The objectName.
    std::string name = "chart";
    DiagramMode mode = kTimePlot;
    std::int16_t xDivisions = 5;
    std::int16_t yDivisions = 5;
    std::int16_t lines = 2;
    std::int16_t points = 9999;
    std::int16_t xStart = 0;
    std::int16_t xEnd = 1000;
    std::int16_t yStart = -1000;
    std::int16_t yEnd = 1000;
    std::string title = " ";
    std::string xLabel = "X";
    std::string yLabel = "Y";
    OleColor backColor = 0xFFFFFF;
    OleColor gridColor = 0x000000;
    std::int32_t xScale = 1;
};

/// A chart on one of Ombrix's forms. IDig says what the members do; each throws CDispatchException when the
/// control refuses, or could not be created.
class CDig : public CControlHost {
public:
    explicit CDig(const ChartProperties& properties = {}, QWidget* parent = nullptr);

    static const Guid& GetClsid() { return CLSID_Dig; }
    /// For what has no member here.
    IDig& Chart() const { return Interface<IDig>(); }

    void AddData(std::span<const double> values) { ThrowIfFailed(Chart().AddData(values)); }
    void AddData(std::initializer_list<double> values) { AddData(std::span(values.begin(), values.size())); }
    void AddData_CR(std::int32_t line, double value) { ThrowIfFailed(Chart().AddData_CR(line, value)); }
    void Clear() { ThrowIfFailed(Chart().Clear()); }
    void Refresh() { ThrowIfFailed(Chart().Refresh()); }

    void Setm_LineColors(std::int16_t line, OleColor color);
    OleColor Getm_LineColors(std::int16_t line) const;
    void Setm_LineLabel(std::int32_t line, std::string_view label);
    std::string Getm_LineLabel(std::int32_t line) const;
    double Getm_nPointValue(std::int16_t line, std::int16_t point) const;

    void SetBackColor(OleColor value) { ThrowIfFailed(Chart().put_BackColor(value)); }
    OleColor GetBackColor() const { return Read(&IDig::get_BackColor); }
    void Setm_nDiagramMode(std::int16_t value) { ThrowIfFailed(Chart().put_m_nDiagramMode(value)); }
    std::int16_t Getm_nDiagramMode() const { return Read(&IDig::get_m_nDiagramMode); }
    void Setm_nHornTickLines(std::int16_t value) { ThrowIfFailed(Chart().put_m_nHornTickLines(value)); }
    std::int16_t Getm_nHornTickLines() const { return Read(&IDig::get_m_nHornTickLines); }
    void Setm_nVertTickLines(std::int16_t value) { ThrowIfFailed(Chart().put_m_nVertTickLines(value)); }
    std::int16_t Getm_nVertTickLines() const { return Read(&IDig::get_m_nVertTickLines); }
    void Setm_nTotalLineNumber(std::int16_t value) { ThrowIfFailed(Chart().put_m_nTotalLineNumber(value)); }
    std::int16_t Getm_nTotalLineNumber() const { return Read(&IDig::get_m_nTotalLineNumber); }
    void Setm_nTotalPointNumber(std::int16_t value) { ThrowIfFailed(Chart().put_m_nTotalPointNumber(value)); }
    std::int16_t Getm_nTotalPointNumber() const { return Read(&IDig::get_m_nTotalPointNumber); }
    void Setm_nXStart(std::int16_t value) { ThrowIfFailed(Chart().put_m_nXStart(value)); }
    std::int16_t Getm_nXStart() const { return Read(&IDig::get_m_nXStart); }
    void Setm_nXEnd(std::int16_t value) { ThrowIfFailed(Chart().put_m_nXEnd(value)); }
    std::int16_t Getm_nXEnd() const { return Read(&IDig::get_m_nXEnd); }
    void Setm_nYStart(std::int16_t value) { ThrowIfFailed(Chart().put_m_nYStart(value)); }
    std::int16_t Getm_nYStart() const { return Read(&IDig::get_m_nYStart); }
    void Setm_nYEnd(std::int16_t value) { ThrowIfFailed(Chart().put_m_nYEnd(value)); }
    std::int16_t Getm_nYEnd() const { return Read(&IDig::get_m_nYEnd); }
    void Setm_XLabel(std::string_view value) { ThrowIfFailed(Chart().put_m_XLabel(value)); }
    std::string Getm_XLabel() const { return Read(&IDig::get_m_XLabel); }
    void Setm_YLabel(std::string_view value) { ThrowIfFailed(Chart().put_m_YLabel(value)); }
    std::string Getm_YLabel() const { return Read(&IDig::get_m_YLabel); }
    void Setm_Title(std::string_view value) { ThrowIfFailed(Chart().put_m_Title(value)); }
    std::string Getm_Title() const { return Read(&IDig::get_m_Title); }
    void Setm_GridColor(OleColor value) { ThrowIfFailed(Chart().put_m_GridColor(value)); }
    OleColor Getm_GridColor() const { return Read(&IDig::get_m_GridColor); }
    void Setm_Width(std::int32_t value) { ThrowIfFailed(Chart().put_m_Width(value)); }
    std::int32_t Getm_Width() const { return Read(&IDig::get_m_Width); }
    void Setm_Scale(double value) { ThrowIfFailed(Chart().put_m_Scale(value)); }
    double Getm_Scale() const { return Read(&IDig::get_m_Scale); }
    void SetxScale(std::int32_t value) { ThrowIfFailed(Chart().put_xScale(value)); }
    std::int32_t GetxScale() const { return Read(&IDig::get_xScale); }
    void SetFontName(const Variant& value) { ThrowIfFailed(Chart().put_FontName(value)); }
    Variant GetFontName() const { return Read(&IDig::get_FontName); }
    void SetFontSize(const Variant& value) { ThrowIfFailed(Chart().put_FontSize(value)); }
    Variant GetFontSize() const { return Read(&IDig::get_FontSize); }
    void SetFontBold(const Variant& value) { ThrowIfFailed(Chart().put_FontBold(value)); }
    void SetFontItalic(const Variant& value) { ThrowIfFailed(Chart().put_FontItalic(value)); }

private:
    template <class T>
    T Read(Result (IDig::*get)(T&)) const
    {
        T value{};
        ThrowIfFailed((Chart().*get)(value));
        return value;
    }
};

} // namespace zenthra
