/*
 * Converts a preset between a comma-separated line, a record and the worksheet. Two tables of
 * member pointers, one for the fields before the motor index and one for those after it, drive
 * reading, writing and copying alike, so the three cannot disagree on the order. The drive type
 * stands near the start of a line because it decides which fields follow the motor. Reading
 * accepts short lines and notes the names of the fields they lack.
 */
#include "motor_sizing/model/actuator_record.h"

#include "common/text/text.h"

#include <algorithm>
#include <limits>
#include <strings.h>
#include <vector>

namespace zenthra {
namespace {

struct RecordField {
    // A pointer to member, so that one table serves the inputs of a record and those of a
    // worksheet.
    double SizingInputs::*value;
    /// As a message names it.
    std::string_view name;
};
using RecordFields = std::vector<RecordField>;

// A line holds the name, the drive type, the unit flag, these, the motor index and the drive's own.
RecordFields FieldsBeforeMotor()
{
    // The order is that of the file: moving a row changes how existing lines are read.
    return {{&SizingInputs::angle, "angle"},
            {&SizingInputs::friction, "coefficient of friction"},
            {&SizingInputs::externalForce, "external force"},
            {&SizingInputs::loadMass, "load mass"},
            {&SizingInputs::tableMass, "table mass"},
            {&SizingInputs::speed, "speed"},
            {&SizingInputs::accelerationTime, "acceleration time"}};
}

RecordFields FieldsAfterMotor(DriveType drive)
{
    // Both drive types have six fields here, so a full line has 16 commas in either case.
    if (drive == DriveType::Belt) {
        return {{&SizingInputs::resolution, "resolution"},
                {&SizingInputs::gearRatio, "gear ratio"},
                {&SizingInputs::gearEfficiency, "gear efficiency"},
                {&SizingInputs::pulleyDensity, "pulley density"},
                {&SizingInputs::pulleyDiameter, "pulley diameter"},
                {&SizingInputs::pulleyWidth, "pulley width"}};
    }
    return {{&SizingInputs::resolution, "resolution"},
            {&SizingInputs::screwLead, "screw lead"},
            {&SizingInputs::screwDiameter, "screw diameter"},
            {&SizingInputs::screwEfficiency, "screw efficiency"},
            {&SizingInputs::screwLength, "screw length"},
            {&SizingInputs::screwDensity, "screw density"}};
}

/// The fields of a line after the name, in their order.
std::vector<std::string_view> FieldNames(DriveType drive)
{
    // Has to follow the order in which FromLine() takes the fields, since missing ones are found
    // by position.
    std::vector<std::string_view> names = {"drive type", "units"};
    for (const RecordField& field : FieldsBeforeMotor())
        names.push_back(field.name);
    names.push_back("motor");
    for (const RecordField& field : FieldsAfterMotor(drive))
        names.push_back(field.name);
    return names;
}

/// Takes the next field off the line; the last one stays.
CText NextToken(CText& line)
{
    return line.Contains(',') ? line.SplitAt(',') : line;
}

/// "%f" writes what is not finite as "inf", "-inf" or "nan", so these read back as such.
double NextNumber(CText& line)
{
    CText token = NextToken(line);
    token.Trim();
    std::string_view text = token;
    // The sign is taken off only to recognise the words; an ordinary number is converted from the
    // whole token.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Compares the beginning in any case, so "Infinity" counts as "inf".
    const auto startsWith = [&](std::string_view word) {
        return text.size() >= word.size() && strncasecmp(text.data(), word.data(), word.size()) == 0;
    };
    if (startsWith("inf"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (startsWith("nan"))
        return std::numeric_limits<double>::quiet_NaN();
    return token.ToDouble();
}

int NextInteger(CText& line)
{
    // Cut at the point or the exponent before the conversion: "2.7" gives 2 and "1e3" gives 1.
    const std::string token = NextToken(line).Str();
    return TruncateToInt(CText(token.substr(0, token.find_first_of(".eE"))).ToDouble());
}

} // namespace

CActuatorRecord CActuatorRecord::FromLine(std::string_view line)
{
    CText rest(line);
    SizingInputs inputs;
    const auto read = [&](const RecordFields& fields) {
        for (const RecordField& field : fields)
            inputs.*field.value = NextNumber(rest);
    };

    inputs.actuatorName = NextToken(rest).Str();
    // Whatever does not start with "0" is a ball screw. This must be known before the fields after
    // the motor are read.
    inputs.drive = NextToken(rest).StartsWith("0") ? DriveType::Belt : DriveType::BallScrew;
    inputs.units = NextInteger(rest) == 0 ? UnitSystem::Imperial : UnitSystem::Metric;
    read(FieldsBeforeMotor());
    inputs.motorIndex = NextInteger(rest);
    read(FieldsAfterMotor(inputs.drive));

    CActuatorRecord record(std::move(inputs));
    record.m_line = line;
    const std::vector<std::string_view> names = FieldNames(record.m_inputs.drive);
    // Each comma brings one field after the name. A belt line with 14 commas lacks the names from
    // position 14 on, "pulley diameter" and "pulley width". The views point to string literals, so
    // they outlive the local vector.
    const auto present = static_cast<std::size_t>(std::ranges::count(line, ','));
    if (present < names.size())
        record.m_missing.assign(names.begin() + static_cast<std::ptrdiff_t>(present), names.end());
    return record;
}

std::string CActuatorRecord::ToLine() const
{
    // The flags mirror FromLine(): 1 is a ball screw and 1 is metric, 0 is a belt and 0 is
    // imperial.
    CText line = FormatText("%s,%d,%d", Name(), m_inputs.drive == DriveType::BallScrew ? 1 : 0,
                            m_inputs.units == UnitSystem::Metric ? 1 : 0);
    // "%f" keeps six decimals, so 0.1234567 is stored as 0.123457.
    const auto write = [&](const RecordFields& fields) {
        for (const RecordField& field : fields)
            line += FormatText(",%f", m_inputs.*field.value);
    };

    write(FieldsBeforeMotor());
    line += FormatText(",%d", m_inputs.motorIndex);
    write(FieldsAfterMotor(m_inputs.drive));
    return line.Str() + "\r\n";
}

std::string CActuatorRecord::FileLine() const
{
    // m_line is set only by FromLine(); a record made from inputs has none and is formatted
    // afresh.
    return m_line.empty() ? ToLine() : m_line + "\r\n";
}

void CActuatorRecord::ApplyTo(Worksheet& sheet) const
{
    sheet.actuatorName = Name();
    sheet.drive = m_inputs.drive;
    sheet.SwitchUnits(m_inputs.units);
    sheet.SelectMotor(m_inputs.motorIndex);
    // Copied last, so that the sheet ends up with the preset's own numbers, whatever the change of
    // units and motor did to these fields.
    for (const RecordFields& fields : {FieldsBeforeMotor(), FieldsAfterMotor(m_inputs.drive)}) {
        for (const RecordField& field : fields)
            sheet.*field.value = m_inputs.*field.value;
    }
}

} // namespace zenthra
