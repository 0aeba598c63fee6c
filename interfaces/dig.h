#pragma once

// Zavidoz: the chart control.

#include "interfaces/control.h"
#include "platform/guid.h"

#include <string>
#include <string_view>

namespace zenthra {

/// ProgID "Zavidoz.Dig.1".
inline constexpr Guid CLSID_Dig = MakeGuid("{3C7D52E4-9A16-4B83-A5F0-6E21D84B97C3}");

inline constexpr int kDigMaxLines = 20;
inline constexpr int kDigMaxPoints = 32768;

/// The values of m_nDiagramMode.
enum DiagramMode : std::int16_t {
    kTimePlot = 0,
    /// Line 0 gives X and line 1 gives Y.
    kXYPlot = 1,
    /// Shows m_Scale as the share of a bar that is m_Width thick.
    kBarGauge = 2,
    /// Line 0 holds frequencies, the others magnitudes; the ranges count decades and decibels.
    kLogPlot = 3,
    /// As kXYPlot, with a square at every point but the newest.
    kScatterPlot = 4,
};

/// The one event of _IDigEvents: MouseDown(button, shift, x, y). The left button is 1 and the right one 2.
inline constexpr DispId DISPID_DIG_MOUSEDOWN = 1;

class IDig : public IDispatch {
public:
    /// The sinks of _IDigEvents.
    virtual CConnectionPoint<IDispatch>& DispatchSinks() = 0;

    // The samples.

    /// Adds one value to each line in use, divided by m_Scale. Values that are missing count as 0. A value
    /// that is not a number did not come: the curve leaves its place empty, and the legend shows no number
    /// for it.
    virtual Result AddData(std::span<const double> values) = 0;
    /// An even line gives the X of a pair, an odd one its Y, which adds the pair. A value that is not above
    /// -77777777 has not arrived, and repeats the newest (nothing while the chart is empty).
    virtual Result AddData_CR(std::int32_t line, double value) = 0;
    virtual Result Clear() = 0;
    virtual Result get_m_nPointValue(std::int16_t line, std::int16_t point, double& value) = 0;
    virtual Result put_m_nPointValue(std::int16_t line, std::int16_t point, double value) = 0;
    virtual Result get_m_nTotalLineNumber(std::int16_t& value) = 0;
    virtual Result put_m_nTotalLineNumber(std::int16_t value) = 0;
    virtual Result get_m_nTotalPointNumber(std::int16_t& value) = 0;
    virtual Result put_m_nTotalPointNumber(std::int16_t value) = 0;
    virtual Result get_m_Scale(double& value) = 0;
    virtual Result put_m_Scale(double value) = 0;

    // The axes.

    virtual Result get_m_nDiagramMode(std::int16_t& value) = 0;
    virtual Result put_m_nDiagramMode(std::int16_t value) = 0;
    virtual Result get_m_nHornTickLines(std::int16_t& value) = 0;
    virtual Result put_m_nHornTickLines(std::int16_t value) = 0;
    virtual Result get_m_nVertTickLines(std::int16_t& value) = 0;
    virtual Result put_m_nVertTickLines(std::int16_t value) = 0;
    virtual Result get_m_nXStart(std::int16_t& value) = 0;
    virtual Result put_m_nXStart(std::int16_t value) = 0;
    /// Also raises m_nTotalPointNumber. In the log-decade mode the end follows the start and the divisions.
    virtual Result get_m_nXEnd(std::int16_t& value) = 0;
    virtual Result put_m_nXEnd(std::int16_t value) = 0;
    virtual Result get_m_nYStart(std::int16_t& value) = 0;
    virtual Result put_m_nYStart(std::int16_t value) = 0;
    virtual Result get_m_nYEnd(std::int16_t& value) = 0;
    virtual Result put_m_nYEnd(std::int16_t value) = 0;
    /// The time plot spans (m_nXEnd - m_nXStart) / xScale samples.
    virtual Result get_xScale(std::int32_t& value) = 0;
    virtual Result put_xScale(std::int32_t value) = 0;

    // The look.

    virtual Result Refresh() = 0;
    /// Only redraws: no mode shows the point.
    virtual Result DrawDot(std::int32_t x, std::int32_t y) = 0;
    virtual Result get_BackColor(OleColor& value) = 0;
    virtual Result put_BackColor(OleColor value) = 0;
    virtual Result get_m_GridColor(OleColor& value) = 0;
    virtual Result put_m_GridColor(OleColor value) = 0;
    virtual Result get_m_LineColors(std::int16_t line, OleColor& value) = 0;
    virtual Result put_m_LineColors(std::int16_t line, OleColor value) = 0;
    virtual Result get_m_Width(std::int32_t& value) = 0;
    virtual Result put_m_Width(std::int32_t value) = 0;
    virtual Result get_m_XLabel(std::string& value) = 0;
    virtual Result put_m_XLabel(std::string_view value) = 0;
    virtual Result get_m_YLabel(std::string& value) = 0;
    virtual Result put_m_YLabel(std::string_view value) = 0;
    virtual Result get_m_Title(std::string& value) = 0;
    virtual Result put_m_Title(std::string_view value) = 0;
    virtual Result get_m_LineLabel(std::int32_t line, std::string& value) = 0;
    virtual Result put_m_LineLabel(std::int32_t line, std::string_view value) = 0;

    // The font. The drawing takes nothing of it but the face that was last put as FontName.

    virtual Result get_Font(FontDescription& value) = 0;
    virtual Result put_Font(const FontDescription& value) = 0;
    virtual Result get_FontName(Variant& value) = 0;
    virtual Result put_FontName(const Variant& value) = 0;
    /// The styles answer "TRUE" or "FALSE", and take that text or a bool.
    virtual Result get_FontBold(Variant& value) = 0;
    virtual Result put_FontBold(const Variant& value) = 0;
    virtual Result get_FontItalic(Variant& value) = 0;
    virtual Result put_FontItalic(const Variant& value) = 0;
    virtual Result get_FontStrikethru(Variant& value) = 0;
    virtual Result put_FontStrikethru(const Variant& value) = 0;
    /// In points; answers a double.
    virtual Result get_FontSize(Variant& value) = 0;
    virtual Result put_FontSize(const Variant& value) = 0;

    Result Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result) final;
};

} // namespace zenthra
