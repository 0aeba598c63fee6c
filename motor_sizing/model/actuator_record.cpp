#include "motor_sizing/model/actuator_record.h"

#include "common/text/text.h"

#include <optional>
#include <utility>
#include <vector>

namespace zenthra {
namespace {

using RecordFields = std::vector<double SizingInputs::*>;

// A line holds the name, the drive type, the unit flag, these, the motor index and the drive's own.
RecordFields FieldsBeforeMotor()
{
    return {&SizingInputs::angle,           &SizingInputs::friction,  &SizingInputs::externalForce,
            &SizingInputs::loadMass,        &SizingInputs::tableMass, &SizingInputs::speed,
            &SizingInputs::accelerationTime};
}

RecordFields FieldsAfterMotor(DriveType drive)
{
    if (drive == DriveType::Belt) {
        return {&SizingInputs::resolution,    &SizingInputs::gearRatio,      &SizingInputs::gearEfficiency,
                &SizingInputs::pulleyDensity, &SizingInputs::pulleyDiameter, &SizingInputs::pulleyWidth};
    }
    return {&SizingInputs::resolution,      &SizingInputs::screwLead,   &SizingInputs::screwDiameter,
            &SizingInputs::screwEfficiency, &SizingInputs::screwLength, &SizingInputs::screwDensity};
}

/// The fields that a line has yet to give. A cut line gives none after its last, rather than that one again.
using RestOfLine = std::optional<CText>;

std::optional<CText> NextToken(RestOfLine& rest)
{
    if (rest && rest->Contains(','))
        return rest->SplitAt(',');
    return std::exchange(rest, std::nullopt);
}

std::optional<int> NextInteger(RestOfLine& rest)
{
    const std::optional<CText> token = NextToken(rest);
    if (!token)
        return std::nullopt;
    const std::string text = token->Str();
    return TruncateToInt(CText(text.substr(0, text.find_first_of(".eE"))).ToDouble());
}

} // namespace

CActuatorRecord CActuatorRecord::FromLine(std::string_view line)
{
    RestOfLine rest = CText(line);
    // What the line lacks keeps the value of a new preset.
    SizingInputs inputs;
    const auto read = [&](const RecordFields& fields) {
        for (const auto field : fields) {
            if (const std::optional<CText> token = NextToken(rest))
                inputs.*field = token->ToDouble();
        }
    };

    inputs.actuatorName = NextToken(rest).value_or("").Str();
    if (const std::optional<CText> drive = NextToken(rest))
        inputs.drive = drive->StartsWith("0") ? DriveType::Belt : DriveType::BallScrew;
    if (const std::optional<int> units = NextInteger(rest))
        inputs.units = *units == 0 ? UnitSystem::Imperial : UnitSystem::Metric;
    read(FieldsBeforeMotor());
    inputs.motorIndex = NextInteger(rest).value_or(inputs.motorIndex);
    read(FieldsAfterMotor(inputs.drive));
    return CActuatorRecord(std::move(inputs));
}

std::string CActuatorRecord::ToLine() const
{
    CText line = FormatText("%s,%d,%d", Name(), m_inputs.drive == DriveType::BallScrew ? 1 : 0,
                            m_inputs.units == UnitSystem::Metric ? 1 : 0);
    const auto write = [&](const RecordFields& fields) {
        for (const auto field : fields)
            line += FormatText(",%f", m_inputs.*field);
    };

    write(FieldsBeforeMotor());
    line += FormatText(",%d", m_inputs.motorIndex);
    write(FieldsAfterMotor(m_inputs.drive));
    return line.Str() + "\r\n";
}

void CActuatorRecord::ApplyTo(Worksheet& sheet) const
{
    sheet.actuatorName = Name();
    sheet.drive = m_inputs.drive;
    sheet.SwitchUnits(m_inputs.units);
    sheet.SelectMotor(m_inputs.motorIndex);
    for (const RecordFields& fields : {FieldsBeforeMotor(), FieldsAfterMotor(m_inputs.drive)}) {
        for (const auto field : fields)
            sheet.*field = m_inputs.*field;
    }
}

} // namespace zenthra
