#pragma once

#include "motor_sizing/model/worksheet.h"

#include <string_view>
#include <vector>

namespace zenthra {

/// A preset: the name of an actuator and the inputs that matter to its drive type. It is one line of the
/// presets file.
class CActuatorRecord {
public:
    explicit CActuatorRecord(SizingInputs inputs = {}) : m_inputs(std::move(inputs)) {}

    /// From a line without its line break. Missing fields repeat the last one; what is no number gives 0.
    static CActuatorRecord FromLine(std::string_view line);
    /// With its CR LF.
    std::string ToLine() const;
    /// The line that this record was read from, as it stood, or else ToLine(). With its CR LF.
    std::string FileLine() const;

    const std::string& Name() const { return m_inputs.actuatorName; }
    /// What the line that this record was read from lacked, so that it holds the line's last field.
    const std::vector<std::string_view>& MissingFields() const { return m_missing; }

    /// Leaves the inputs of the other drive type as they are.
    void ApplyTo(Worksheet& sheet) const;

private:
    SizingInputs m_inputs;
    std::string m_line;
    std::vector<std::string_view> m_missing;
};

} // namespace zenthra
