/*
 * Declares the chart control and defines its short properties in place. Getters copy a value out
 * through Answer; a setter either just stores, as Keep does, or also redraws, as Show does.
 * put_Font differs in going through Edit, which asks the property sinks first. The values lie in
 * the inherited m_state and m_store and in m_font here, and loading and saving reach them through
 * Dispatch and ExchangeProperties.
 */
#pragma once

#include "controls/chart/chart_window.h"

namespace zenthra {

/// The chart control: the rules of its properties.
class CDigCtrl final : public CChartWindow, public IDig {
public:
    /// Construction has set the defaults, and none depends on the container.
    void InitNew() override { Redraw(); }
    CConnectionPoint<IDispatch>& DispatchSinks() override { return m_dispatchSinks; }

    Result AddData(std::span<const double> values) override;
    Result AddData_CR(std::int32_t line, double value) override;
    Result Clear() override;
    Result get_m_nPointValue(std::int16_t line, std::int16_t point, double& value) override;
    Result put_m_nPointValue(std::int16_t line, std::int16_t point, double value) override;
    Result get_m_nTotalLineNumber(std::int16_t& value) override
    {
        return Answer(value, Low16(m_state.lines));
    }
    Result put_m_nTotalLineNumber(std::int16_t value) override;
    Result get_m_nTotalPointNumber(std::int16_t& value) override
    {
        return Answer(value, Low16(m_state.points));
    }
    // No limit is applied: a negative or very large count is stored and read back as given.
    Result put_m_nTotalPointNumber(std::int16_t value) override { return Keep(m_state.points, value); }
    Result get_m_Scale(double& value) override { return Answer(value, m_state.scale); }
    Result put_m_Scale(double value) override;

    Result get_m_nDiagramMode(std::int16_t& value) override { return Answer(value, m_state.mode); }
    // The mode is stored without a look at the other properties. The rules that depend on it, such
    // as the top scale of 1 for a bar gauge, are applied when those properties are set, so a
    // caller should set the mode first.
    Result put_m_nDiagramMode(std::int16_t value) override { return Keep(m_state.mode, value); }
    Result get_m_nHornTickLines(std::int16_t& value) override { return Answer(value, m_state.xDivisions); }
    Result put_m_nHornTickLines(std::int16_t value) override;
    Result get_m_nVertTickLines(std::int16_t& value) override { return Answer(value, m_state.yDivisions); }
    Result put_m_nVertTickLines(std::int16_t value) override;
    Result get_m_nXStart(std::int16_t& value) override { return Answer(value, Low16(m_state.xStart)); }
    Result put_m_nXStart(std::int16_t value) override;
    Result get_m_nXEnd(std::int16_t& value) override { return Answer(value, Low16(m_state.xEnd)); }
    Result put_m_nXEnd(std::int16_t value) override;
    Result get_m_nYStart(std::int16_t& value) override { return Answer(value, Low16(m_state.yStart)); }
    Result put_m_nYStart(std::int16_t value) override;
    Result get_m_nYEnd(std::int16_t& value) override { return Answer(value, Low16(m_state.yEnd)); }
    Result put_m_nYEnd(std::int16_t value) override;
    Result get_xScale(std::int32_t& value) override { return Answer(value, m_state.xScale); }
    Result put_xScale(std::int32_t value) override { return Keep(m_state.xScale, value); }

    Result Refresh() override;
    // The coordinates are ignored and no sample is added; the call amounts to a Refresh.
    Result DrawDot(std::int32_t, std::int32_t) override { return Refresh(); }
    // A colour that is not set reads as 0, just like one that was set to 0. Only the optional in
    // m_state tells them apart.
    Result get_BackColor(OleColor& value) override { return Answer(value, m_state.backColor.value_or(0)); }
    Result put_BackColor(OleColor value) override { return Show(m_state.backColor, value); }
    Result get_m_GridColor(OleColor& value) override { return Answer(value, m_state.gridColor.value_or(0)); }
    Result put_m_GridColor(OleColor value) override { return Show(m_state.gridColor, value); }
    Result get_m_LineColors(std::int16_t line, OleColor& value) override;
    Result put_m_LineColors(std::int16_t line, OleColor value) override;
    Result get_m_Width(std::int32_t& value) override { return Answer(value, m_state.width); }
    Result put_m_Width(std::int32_t value) override;
    Result get_m_XLabel(std::string& value) override { return Answer(value, m_state.xLabel); }
    Result put_m_XLabel(std::string_view value) override { return Show(m_state.xLabel, value); }
    Result get_m_YLabel(std::string& value) override { return Answer(value, m_state.yLabel); }
    Result put_m_YLabel(std::string_view value) override { return Show(m_state.yLabel, value); }
    Result get_m_Title(std::string& value) override { return Answer(value, m_state.title); }
    Result put_m_Title(std::string_view value) override { return Show(m_state.title, value); }
    Result get_m_LineLabel(std::int32_t line, std::string& value) override;
    Result put_m_LineLabel(std::int32_t line, std::string_view value) override;

    Result get_Font(FontDescription& value) override { return Answer(value, m_font); }
    Result put_Font(const FontDescription& value) override;
    Result get_FontName(Variant& value) override { return Answer(value, m_font.face); }
    Result put_FontName(const Variant& value) override;
    Result get_FontBold(Variant& value) override;
    Result put_FontBold(const Variant& value) override;
    Result get_FontItalic(Variant& value) override;
    Result put_FontItalic(const Variant& value) override;
    Result get_FontStrikethru(Variant& value) override;
    Result put_FontStrikethru(const Variant& value) override;
    Result get_FontSize(Variant& value) override { return Answer(value, m_font.points); }
    Result put_FontSize(const Variant& value) override;

private:
    // Gives Load and Save the object on which they invoke properties by number. Values listed with
    // Value thus pass through the control's getters and setters, while those listed with Raw do
    // not.
    IDispatch& Dispatch() override { return *this; }
    void ExchangeProperties(CPropertyExchange& exchange) override;

    // Keeps the low 16 bits, for fields that are wider than the interface's type. A loaded 40000
    // reads as -25536, so a value read here and written back can differ from the field.
    static std::int16_t Low16(std::int32_t value) { return static_cast<std::int16_t>(value); }

    // For values that need no redraw of their own: a new line count or line colour shows when
    // something else redraws the chart. It is static because it touches nothing but the member it
    // is given.
    template <class Member, class T>
    static Result Keep(Member& member, T value)
    {
        member = value;
        return {};
    }

    // The value is stored before the refresh, so that whoever is told of the new view already
    // finds it. No property sink is asked, unlike in Edit, so the change cannot be refused.
    template <class Member, class T>
    Result Show(Member& member, T value)
    {
        member = value;
        return Refresh();
    }

    // m_state is inherited and so constructed before this member, which lets its face be used
    // here. Later put_FontName writes the name to both places.
    FontDescription m_font = {.face = m_state.face, .points = 12, .weight = FontDescription::kBold};
    /// The X and Y of a pair that AddData_CR is receiving.
    std::array<double, 2> m_PairBuffer{};
};

} // namespace zenthra
