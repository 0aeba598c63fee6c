#pragma once

#include "motor_sizing/model/worksheet.h"

#include <string_view>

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

    const std::string& Name() const { return m_inputs.actuatorName; }

    /// Leaves the inputs of the other drive type as they are.
    void ApplyTo(Worksheet& sheet) const;

private:
    SizingInputs m_inputs;
};

} // namespace zenthra
