#pragma once

// The texts that the design views send to a motor.

#include "setup_tool/design/model/inertia_sweep.h"
#include "setup_tool/design/model/loop_design.h"
#include "setup_tool/shell/link/addressing.h"

namespace zenthra {

/// Before the third generation a test is set up in R registers; since then it has words of its own.
enum class ScriptDialect { Registers, Words };

ScriptDialect DialectOf(CText firmwareVersion);
/// The firmware version that the third line of the reply to "%100" names, if it does.
std::optional<CText> VersionIn(CText identification);

/// The numbers are those of the radio buttons, which the settings files hold.
enum class TestKind : std::int32_t {
    None = 0,
    Frequency = 1667,
    FrequencyFeedforward = 1668,
    Step = 1672,
    StepFeedforward = 1673,
};

constexpr bool IsStepTest(TestKind kind)
{
    return kind == TestKind::Step || kind == TestKind::StepFeedforward;
}

constexpr bool IsFrequencyTest(TestKind kind)
{
    return kind == TestKind::Frequency || kind == TestKind::FrequencyFeedforward;
}

/// Empty when the kind is no test.
CText TestScript(TestKind kind, ScriptDialect dialect);
/// The step height or sine amplitude that a script asks for; 0 when it names none.
std::int32_t TestAmplitude(CText script, ScriptDialect dialect);

CText SweepScript(const SweepSettings& sweep, ScriptDialect dialect);

/// The script with every line that goes to the motor naming `motor`. The interpreter's own words, which
/// stand with their arguments in brackets ("Dwell(100)"), stay as they are.
CText AddressScript(const CText& script, int motor);

/// The value that unlocks the gains: the motor's K0 in the reply to "%85", or nothing when the reply holds
/// none that a comma ends.
CText WriteEnableValue(const CText& reply);
/// Unlocks the gains, writes them and locks them again.
CText GainLines(const CText& writeEnable, const Gains& gains);

} // namespace zenthra
