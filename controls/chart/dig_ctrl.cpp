/*
 * Applies the property rules of the chart control that take more than storing a value. Setters
 * bring a value into range or move a related one before they write m_state, and those that change
 * the picture finish with a redraw. Samples go through AddData to AddSample, and AddData_CR
 * collects two values for one such call. ExchangeProperties lists what is stored, in stream order,
 * and the class table at the end ties the control's class id and program name to its creator.
 */
#include "controls/chart/dig_ctrl.h"

#include "platform/qt/convert.h"
#include "platform/server_module.h"

#include <charconv>

namespace zenthra {
namespace {

constexpr std::string_view kDigProgId = "Zavidoz.Dig.1";
/// What the communication server reports for an awaited value that did not come.
constexpr double kNotArrived = -77777777;
constexpr double kSmallestScale = 0.001;
constexpr int kLabelLimit = 99;
constexpr std::int16_t kHeaviestNotBold = 550;

constexpr DispId kXLabelId = 16;
constexpr DispId kYLabelId = 17;
constexpr DispId kTitleId = 18;
constexpr DispId kGridColorId = 19;

Result DigError(const char* text)
{
    return {kDispatchException, text, std::string(kDigProgId)};
}

Result IndexError()
{
    return DigError("Line or Point index goes beyond the range (Max Line = 32, Max Point = 1000");
}

Result ColorLineError()
{
    return DigError("LineNum goes beyond the range, Max = 20");
}

Result MismatchError()
{
    return {kTypeMismatch, "Type mismatch."};
}

bool IsLine(std::int32_t line)
{
    return line >= 0 && line < kDigMaxLines;
}

Variant StyleText(bool set)
{
    return std::string(set ? "TRUE" : "FALSE");
}

// Only the exact text "TRUE" means yes; "True" and "1" are read as no. A value that is neither
// text nor a bool gives nothing, and the setters then leave the style as it was.
std::optional<bool> StyleFrom(const Variant& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text == "TRUE";
    const auto* flag = std::get_if<bool>(&value);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<double> NumberFrom(const Variant& value)
{
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return VariantAs<double>(value);
    double number = 0;
    const char* end = text->data() + text->size();
    // The whole text has to be a number: "12.5" gives 12.5, while "12pt" and " 12" give nothing.
    // The decimal sign is a point whatever the locale. An empty text is tested for separately,
    // because parsing stops at its end too.
    return std::from_chars(text->data(), end, number).ptr == end && !text->empty() ? std::optional(number)
                                                                                   : std::nullopt;
}

/// Never in the middle of a character.
std::string_view CutToBytes(std::string_view text, std::size_t limit)
{
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to the byte
    // that starts one. With 60 two-byte characters and a limit of 99, byte 99 is a continuation,
    // and 98 bytes or 49 characters remain.
    while (limit > 0 && limit < text.size() && (static_cast<std::uint8_t>(text[limit]) & 0xC0U) == 0x80U)
        --limit;
    return text.substr(0, limit);
}

constexpr ClassEntry kChartClasses[] = {
    {CLSID_Dig, kDigProgId, "Zavidoz.Dig", "Dig Class", &Create<CDigCtrl>}};

} // namespace

// The order of these calls is the layout of the stream, for loading as for saving. A property that
// is moved or inserted makes streams that are already stored unreadable.
void CDigCtrl::ExchangeProperties(CPropertyExchange& exchange)
{
    exchange.Value(DISPID_BACKCOLOR, StoredAs::Color);
    exchange.Value(DISPID_FONT, StoredAs::FontObject);
    // Raw is given the fields themselves, so loaded numbers do not pass through the setters below
    // and their limits. Code that uses these fields cannot count on those limits.
    exchange.Raw(m_state.mode, m_state.xDivisions, m_state.yDivisions, m_state.lines, m_state.points);
    exchange.Raw(m_state.yStart, m_state.yEnd, m_state.xStart, m_state.xEnd, m_state.width, m_state.scale);
    for (const DispId text : {kXLabelId, kYLabelId, kTitleId})
        exchange.Value(text, StoredAs::Text);
    exchange.Value(kGridColorId, StoredAs::Color);
    exchange.Raw(m_state.xScale);
}

Result CDigCtrl::AddData(std::span<const double> values)
{
    AddSample(values);
    return {};
}

// An even line leaves its value in slot 0; an odd one fills slot 1 and sends the pair off as one
// sample. The even line therefore has to come first, or the odd one is paired with an older value.
Result CDigCtrl::AddData_CR(std::int32_t line, double value)
{
    if (!IsLine(line))
        return IndexError();
    // What is stored has been divided by the scale, and is about to be again.
    if (!(value > kNotArrived))
        value = m_store.Newest(line % 2) * m_state.scale;
    // IsLine has ruled out negative lines, so the remainder is 0 or 1 and stays within the buffer.
    m_PairBuffer[line % 2] = value;
    return line % 2 == 0 ? Result() : AddData(m_PairBuffer);
}

Result CDigCtrl::Clear()
{
    // Clearing an empty store changes nothing, so the redraw is saved.
    return m_store.Clear() ? Refresh() : Result();
}

Result CDigCtrl::Refresh()
{
    Redraw();
    return {};
}

Result CDigCtrl::get_m_nPointValue(std::int16_t line, std::int16_t point, double& value)
{
    return IsLine(line) && point >= 0 ? Answer(value, m_store.At(line, point)) : IndexError();
}

Result CDigCtrl::put_m_nPointValue(std::int16_t line, std::int16_t point, double value)
{
    if (!IsLine(line) || point < 0)
        return IndexError();
    m_store.Set(line, point, value);
    return Refresh();
}

Result CDigCtrl::put_m_nTotalLineNumber(std::int16_t value)
{
    return value > kDigMaxLines ? DigError("Too many lines, Max is 20") : Keep(m_state.lines, value);
}

Result CDigCtrl::put_m_Scale(double value)
{
    // Samples are divided by the scale, so zero must not get in: 0, a negative value and
    // not-a-number all become 0.001. In bar gauge mode 2.5 becomes 1.
    if (m_state.mode == kBarGauge && value > 1)
        value = 1;
    return Show(m_state.scale, value > 0 ? value : kSmallestScale);
}

Result CDigCtrl::put_m_nHornTickLines(std::int16_t value)
{
    if (value <= 0)
        return {};
    // In a log plot the end follows from the start and the divisions: a start of 5 and 4 divisions
    // give 9. The sum is made in 64 bits because a loaded start can be any 32-bit number.
    if (m_state.mode == kLogPlot)
        m_state.xEnd = static_cast<std::int32_t>(std::int64_t{m_state.xStart} + value);
    return Show(m_state.xDivisions, value);
}

Result CDigCtrl::put_m_nVertTickLines(std::int16_t value)
{
    return value > 0 ? Show(m_state.yDivisions, value) : Result();
}

Result CDigCtrl::put_m_nXStart(std::int16_t value)
{
    m_state.xStart = std::min<std::int32_t>(value, m_state.points);
    if (m_state.mode == kLogPlot)
        m_state.xEnd = static_cast<std::int32_t>(std::int64_t{m_state.xStart} + m_state.xDivisions);
    return Refresh();
}

Result CDigCtrl::put_m_nXEnd(std::int16_t value)
{
    if (m_state.mode == kLogPlot)
        return {};
    // An end beyond the point count raises the count instead of being cut: with 100 points, 150
    // makes both 150. An end equal to the start moves up by one, so that the x range is not zero.
    if (value > 0 && value > m_state.points)
        m_state.points = value;
    const std::int32_t end = std::min<std::int32_t>(value, m_state.points);
    return Show(m_state.xEnd, end == m_state.xStart ? end + 1 : end);
}

Result CDigCtrl::put_m_nYStart(std::int16_t value)
{
    // Here the other end gives way: setting the start to 10 while the end is 10 makes the end 11.
    // put_m_nYEnd moves its own value instead.
    if (value == m_state.yEnd)
        m_state.yEnd = value + 1;
    return Show(m_state.yStart, value);
}

Result CDigCtrl::put_m_nYEnd(std::int16_t value)
{
    return Show(m_state.yEnd, value == m_state.yStart ? value + 1 : value);
}

Result CDigCtrl::get_m_LineColors(std::int16_t line, OleColor& value)
{
    return IsLine(line) ? Answer(value, m_state.lineColors[line]) : ColorLineError();
}

Result CDigCtrl::put_m_LineColors(std::int16_t line, OleColor value)
{
    if (!IsLine(line))
        return ColorLineError();
    m_state.penWidths[line] = m_state.width;
    return Keep(m_state.lineColors[line], value);
}

Result CDigCtrl::put_m_Width(std::int32_t value)
{
    // A negative width becomes 1, but 0 is kept. The width then replaces that of every line.
    m_state.width = value < 0 ? 1 : value;
    std::ranges::fill(m_state.penWidths, m_state.width);
    return Refresh();
}

Result CDigCtrl::get_m_LineLabel(std::int32_t line, std::string& value)
{
    // Unlike a colour, a label asked for outside the range is no error: the call succeeds and
    // value stays untouched.
    return IsLine(line) ? Answer(value, m_state.lineLabels[line]) : Result();
}

Result CDigCtrl::put_m_LineLabel(std::int32_t line, std::string_view value)
{
    // A label of 99 or more UTF-16 units is ignored without an error and the old one stays. A
    // shorter one can still exceed 99 bytes, and is cut.
    if (IsLine(line) && ToQString(value).size() < kLabelLimit)
        m_state.lineLabels[line] = CutToBytes(value, kLabelLimit);
    return {};
}

Result CDigCtrl::put_Font(const FontDescription& value)
{
    return Edit(DISPID_FONT, [&] { m_font = value; });
}

Result CDigCtrl::put_FontName(const Variant& value)
{
    const auto* face = std::get_if<std::string>(&value);
    if (!face)
        return MismatchError();
    m_font.face = *face;
    return Show(m_state.face, *face);
}

Result CDigCtrl::get_FontBold(Variant& value)
{
    return Answer(value, StyleText(m_font.weight > kHeaviestNotBold));
}

Result CDigCtrl::put_FontBold(const Variant& value)
{
    // Setting the style replaces the exact weight. A weight of 600 reads as "TRUE" and 550 as
    // "FALSE", but writing either text back stores kBold or kNormal.
    if (const std::optional<bool> bold = StyleFrom(value))
        m_font.weight = *bold ? FontDescription::kBold : FontDescription::kNormal;
    return Refresh();
}

Result CDigCtrl::get_FontItalic(Variant& value)
{
    return Answer(value, StyleText(m_font.italic));
}

Result CDigCtrl::put_FontItalic(const Variant& value)
{
    return Show(m_font.italic, StyleFrom(value).value_or(m_font.italic));
}

Result CDigCtrl::get_FontStrikethru(Variant& value)
{
    return Answer(value, StyleText(m_font.strikethrough));
}

Result CDigCtrl::put_FontStrikethru(const Variant& value)
{
    return Show(m_font.strikethrough, StyleFrom(value).value_or(m_font.strikethrough));
}

Result CDigCtrl::put_FontSize(const Variant& value)
{
    const std::optional<double> points = NumberFrom(value);
    return points ? Show(m_font.points, *points) : MismatchError();
}

} // namespace zenthra

ZENTHRA_EXPORT_SERVER(zenthra::kChartClasses)
