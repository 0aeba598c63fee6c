#include "motor_sizing/model/actuator_record.h"

#include "common/text/text.h"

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

/// Takes the next field off the line; the last one stays.
CText NextToken(CText& line)
{
    return line.Contains(',') ? line.SplitAt(',') : line;
}

int NextInteger(CText& line)
{
    const std::string token = NextToken(line).Str();
    return TruncateToInt(CText(token.substr(0, token.find_first_of(".eE"))).ToDouble());
}

} // namespace

CActuatorRecord CActuatorRecord::FromLine(std::string_view line)
{
    CText rest(line);
    SizingInputs inputs;
    const auto read = [&](const RecordFields& fields) {
        for (const auto field : fields)
            inputs.*field = NextToken(rest).ToDouble();
    };

    inputs.actuatorName = NextToken(rest).Str();
    inputs.drive = NextToken(rest).StartsWith("0") ? DriveType::Belt : DriveType::BallScrew;
    inputs.units = NextInteger(rest) == 0 ? UnitSystem::Imperial : UnitSystem::Metric;
    read(FieldsBeforeMotor());
    inputs.motorIndex = NextInteger(rest);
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
