/*
 * Turns a motor's integers into the texts of a list row, and typed text back into integers. Row
 * takes the texts of K and H parameters from the catalogue and those of motion data from
 * kMotionKinds. A parameter may be only a piece of a value, one decimal digit or a setting inside
 * K37, so Enter first merges the piece into the value that the motor data hold and then stores the
 * whole.
 */
#include "setup_tool/parameters/sheet/parameter_sheet.h"

#include "setup_tool/parameters/catalog/value_check.h"
#include "setup_tool/parameters/sheet/resolution_code.h"
#include "setup_tool/resources/strings/parameters.h"

#include <algorithm>

namespace zenthra {
namespace {

using Piece = Parameter::Piece;

struct MotionKind {
    TableId table;
    StringResource description;
    const char* unit;
    const char* label;
};

/// The texts of a speed take the motor's speed unit.
constexpr MotionKind kMotionKinds[] = {
    {TableId::P, IDS_ROW_POSITION, "pulses", "Position/Pulses"},
    {TableId::S, IDS_ROW_SPEED, "%d pps", "Speed/%dPPS"},
    {TableId::A, IDS_ROW_ACCELERATION, "kpps^2", "Acceleration/KPPS"},
    {TableId::T, IDS_ROW_TIMER, "msec", "Timer/msec"},
    {TableId::M, IDS_ROW_TORQUE_LIMIT, "%", "TorqueLimit/%"},
    {TableId::N, IDS_ROW_CENTER, "pulses", "Center/Pulses"},
    {TableId::R, IDS_ROW_RADIUS, "pulses", "Radius/Pulses"},
    {TableId::V, IDS_ROW_VARIABLE, "", "GeneralV"},
};

const MotionKind& MotionKindOf(ValueId id)
{
    // The kind must be in the table, which has no row for K or H, so only motion data may come
    // here.
    return *std::ranges::find(kMotionKinds, id.Kind(), &MotionKind::table);
}

/// Their options are those of a bit or a digit, and do not describe the whole value.
bool IsCombination(ValueId id)
{
    return id.table == TableId::K && (id.entry == 23 || (id.entry >= 26 && id.entry <= 35));
}

CText OptionWithValue(const CKParamInfo& info, std::int32_t value)
{
    // Searched from the end, so that the last of several options with the same number wins. An
    // empty option never matches, not even for 0.
    const auto found = std::find_if(info.m_options.rbegin(), info.m_options.rend(), [&](const CText& option) {
        return !option.IsEmpty() && option.ToLong() == value;
    });
    return found == info.m_options.rend() ? CText() : *found;
}

/// With all the digits that any motor has.
CText PaddedDigits(std::int32_t value)
{
    return FormatText("%06d", value);
}

} // namespace

CText Parameter::Name() const
{
    switch (piece) {
    case Piece::Digit: return FormatText("%s_%d_digit", id.Name(), digit);
    case Piece::SpeedUnit: return "S0";
    case Piece::Resolution: return "R0";
    case Piece::Whole: break;
    }
    return id.Name();
}

ParameterRow CParameterSheet::Row(const Parameter& parameter) const
{
    const CText name = parameter.Name();
    if (parameter.IsCatalogued()) {
        const CKParamInfo& info = m_catalog.Find(name);
        return {info.m_strDescription, CataloguedValue(parameter, info), info.m_strUnit, name};
    }

    const MotionKind& kind = MotionKindOf(parameter.id);
    ParameterRow row{LoadString(kind.description), CText(m_data.Value(parameter.id)), kind.unit, name};
    if (parameter.id.table != TableId::Singles)
        row.description += CText(parameter.id.entry);
    // The unit of a speed is a format that K37 fills: "%d pps" becomes "10 pps". When K37 gives no
    // unit, the column stays empty rather than show the bare format.
    if (kind.table == TableId::S) {
        const std::optional<int> unit = SpeedUnitOf(m_data.Value(kResolutionAndSpeedUnit));
        row.unit = unit ? FormatText(kind.unit, *unit) : CText();
    }
    return row;
}

CText CParameterSheet::EntryLabel(const Parameter& parameter) const
{
    constexpr int kAssumedSpeedUnit = 10;
    const MotionKind& kind = MotionKindOf(parameter.id);
    // Only the label of a speed may go through FormatText: "TorqueLimit/%" ends in a bare percent
    // sign, which printf would take for the start of a field.
    if (kind.table != TableId::S)
        return kind.label;
    return FormatText(kind.label,
                      SpeedUnitOf(m_data.Value(kResolutionAndSpeedUnit)).value_or(kAssumedSpeedUnit));
}

bool CParameterSheet::Enter(const Parameter& parameter, const CText& text)
{
    const ValueId id = parameter.id;
    const std::int32_t number = text.DecimalToInt();
    switch (parameter.piece) {
    case Piece::SpeedUnit: return m_data.Change(id, WithSpeedUnit(m_data.Value(id), number));
    case Piece::Resolution: return m_data.Change(id, WithResolution(m_data.Value(id), number));
    case Piece::Digit:
        // Only the first character of the number counts: 12 sets the digit to 1, and -3 sets it to
        // 0, since WithDigit turns a minus into a zero. For a digit that the motor lacks, nothing
        // is stored.
        return HasDigit(parameter.digit) && m_data.Change(id, WithDigit(parameter, CText(number)[0]));
    case Piece::Whole: break;
    }
    return m_data.Change(id, number);
}

CText CParameterSheet::CataloguedValue(const Parameter& parameter, const CKParamInfo& info) const
{
    const std::int32_t value = m_data.Value(parameter.id);
    switch (parameter.piece) {
    case Piece::SpeedUnit: {
        // Each text begins with the number of its option, which is what Enter reads back: "1:10"
        // is option 1.
        constexpr const char* kTexts[] = {"0:100", "1:10", "2:1"};
        const std::optional<int> option = SpeedUnitOption(value);
        return option ? kTexts[*option] : "";
    }
    case Piece::Resolution: return info.Option(ResolutionOption(value));
    case Piece::Digit: return HasDigit(parameter.digit) ? DigitOption(parameter, info) : CText();
    case Piece::Whole: break;
    }
    const bool chosen =
        info.m_bHasOptions && parameter.id.table == TableId::K && !IsCombination(parameter.id);
    return chosen ? OptionWithValue(info, value) : CText(value);
}

CText CParameterSheet::DigitOption(const Parameter& parameter, const CKParamInfo& info) const
{
    const CText digits = PaddedDigits(m_data.Value(parameter.id));
    // Digit 3 of 123 is found in "000123": the last three characters are "123", and the first of
    // these is 1.
    const int digit = digits.Right(parameter.digit).Left(1).DecimalToInt();
    // The list of an edge ends in two options that take the place of the two before them.
    const bool replaced = IsEdgeFunction(parameter.Name()) &&
                          m_data.Value(kPulseType) == kPulseTypeRunsBanks && digit + 4 >= info.m_nMax;
    // With an m_nMax of 9, a replaced digit 5 shows option 7, while digit 4 still shows option 4.
    return info.Option(replaced ? digit + 2 : digit);
}

bool CParameterSheet::HasDigit(int digit) const
{
    // The upper limit must not pass the six characters of PaddedDigits, from whose end the digits
    // are counted.
    return digit >= 1 && digit <= (m_data.m_generation == Generation::Third ? 6 : 4);
}

std::int32_t CParameterSheet::WithDigit(const Parameter& parameter, char digit) const
{
    CText digits = PaddedDigits(m_data.Value(parameter.id));
    // Setting digit 2 of 123 to 7 writes to index 6 - 2 = 4 of "000123", which gives "000173" and
    // so 173.
    digits.SetAt(digits.GetLength() - parameter.digit, digit == '-' ? '0' : digit);
    return digits.ToLong();
}

CText ListAsText(const std::vector<ParameterRow>& rows)
{
    CText text;
    for (const ParameterRow& row : rows)
        text += FormatText("%s,%s,%s,%s\r\n", row.description, row.value, row.unit, row.memo);
    return text;
}

} // namespace zenthra
