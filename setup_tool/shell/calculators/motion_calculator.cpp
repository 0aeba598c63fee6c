/*
 * Runs the motion calculator in the units that the user sees. Calculate scales the three inputs to
 * pulses or millimetres and seconds, lets TrapezoidalMove find the fourth quantity, and scales
 * that back. RoleOf tells which quantity an input holds, and UnitSize how large its unit is. A
 * change of units or motion type first copies the whole calculator, because the conversion needs
 * the old sizes beside the new ones.
 */
#include "setup_tool/shell/calculators/motion_calculator.h"

#include "setup_tool/shell/terminal/resolution.h"

#include <algorithm>
#include <utility>

namespace zenthra {

CText MotorUnits::Description() const
{
    constexpr int kFirstSpacedCode = 8;
    // Codes below 8 get no space after the comma, and those from 8 on get one.
    return FormatText("%d:%d ppr,%s*%d pps", code, resolution, code < kFirstSpacedCode ? "" : " ", speedUnit);
}

std::vector<MotorUnits> AllMotorUnits()
{
    std::vector<MotorUnits> all;
    for (const std::int32_t code : AllK37Codes()) {
        const K37Setting setting = *DecodeK37(code);
        all.push_back({code, setting.PulsesPerRevolution(), setting.PulsesPerSecond()});
    }
    return all;
}

void CMotionCalculator::SolveFor(MoveQuantity unknown)
{
    m_unknown = unknown;
    // The inputs cannot be kept, because the same index may stand for another quantity once the
    // unknown changes.
    m_inputs = {};
    m_solution = {};
}

void CMotionCalculator::Calculate()
{
    // The solver divides by these values. A NaN fails this test too, and the outcome then stays as
    // it was, like the solution.
    if (!std::ranges::all_of(m_inputs, [](double input) { return input > 0; }))
        return;
    // With a speed unit of 100 pps, a speed of 50 becomes 5000 pps and an acceleration of 20
    // becomes 20000 pulses/s^2. In 1 s that gives t1 = 0.25, t2 = 0.75 and a distance of 5000 *
    // 0.75 = 3750 pulses.
    TrapezoidalMove move;
    for (int input = 0; input < kInputs; ++input)
        move[RoleOf(input)] = m_inputs[input] * UnitSize(RoleOf(input));

    if (move.SolveFor(m_unknown)) {
        m_solution = {move[m_unknown] / UnitSize(m_unknown), move.EndOfAcceleration(),
                      move.StartOfDeceleration()};
        m_outcome = Outcome::Solved;
    } else {
        m_solution = {};
        m_outcome = Failure(move);
    }
}

CMotionCalculator::Outcome CMotionCalculator::Failure(const TrapezoidalMove& move) const
{
    switch (m_unknown) {
    case MoveQuantity::Distance: return Outcome::SpeedNotReached;
    case MoveQuantity::Speed: return Outcome::TooFarForTheTime;
    // The factor 1.5 lies between the two limits. For distance 100 and speed 10, a time of 9 gives
    // 90, below 150, so it is too far; a time of 25 gives 250, so full speed is not reached.
    case MoveQuantity::Acceleration:
        // It fails at up to one distance at full speed throughout, or from two on, where the ramps meet.
        return move.speed * move.time < 1.5 * move.distance ? Outcome::TooFarForTheSpeed
                                                            : Outcome::SpeedNotReachedInTheTime;
    case MoveQuantity::Time: break;
    }
    return Outcome::SpeedNotReachedInTheDistance;
}

void CMotionCalculator::SetMotorUnits(const MotorUnits& units)
{
    const CMotionCalculator before = *this;
    m_units = units;
    const bool convert = std::exchange(m_bUnitsKnown, true);
    // Millimetres do not depend on the motor's units, which are only stored for a later change to
    // rotary motion.
    if (m_motion == MotionType::Linear)
        return;
    if (convert)
        ConvertInputsFrom(before);
    else
        Calculate();
}

CMotionCalculator::Conversion CMotionCalculator::SetMotionType(MotionType motion)
{
    const CMotionCalculator before = *this;
    m_motion = motion;
    // A pitch of 0 would turn the inputs into 0 on the way to linear motion, and divide by 0 on
    // the way back.
    if (m_dPitch == 0)
        return Conversion::NoPitch;
    if (!m_bUnitsKnown)
        return Conversion::NoResolution;
    ConvertInputsFrom(before);
    return Conversion::Done;
}

void CMotionCalculator::ConvertInputsFrom(const CMotionCalculator& before)
{
    for (int input = 0; input < kInputs; ++input) {
        const MoveQuantity role = RoleOf(input);
        if (role == MoveQuantity::Time)
            continue;
        // Goes through revolutions. At 1000 ppr and a pitch of 5 mm, a speed of 50 in units of 100
        // pps becomes 50 * 100 * 5 / (1000 * 1) = 25 mm/s.
        m_inputs[input] = m_inputs[input] * before.UnitSize(role) * LengthOfRevolution() /
                          (before.LengthOfRevolution() * UnitSize(role));
    }
    Calculate();
}

MoveQuantity CMotionCalculator::RoleOf(int input) const
{
    // Skips the unknown: when that is Speed, inputs 0, 1 and 2 are Distance, Acceleration and
    // Time.
    return static_cast<MoveQuantity>(input < static_cast<int>(m_unknown) ? input : input + 1);
}

CText CMotionCalculator::UnitOf(MoveQuantity quantity) const
{
    const bool linear = m_motion == MotionType::Linear;
    switch (quantity) {
    case MoveQuantity::Distance: return linear ? "mm" : "p";
    case MoveQuantity::Speed: return linear ? "mm/s" : FormatText("%dpps", m_units.speedUnit);
    case MoveQuantity::Acceleration: return linear ? "mm/s^2" : "kpps^2";
    case MoveQuantity::Time: break;
    }
    return "s";
}

double CMotionCalculator::UnitSize(MoveQuantity quantity) const
{
    // Rotary acceleration is entered in thousands of pulses/s^2, which UnitOf shows as kpps^2. The
    // two methods have to change together.
    constexpr double kAccelerationUnit = 1000;
    if (m_motion == MotionType::Linear)
        return 1;
    if (quantity == MoveQuantity::Speed)
        return m_units.speedUnit;
    return quantity == MoveQuantity::Acceleration ? kAccelerationUnit : 1;
}

double CMotionCalculator::LengthOfRevolution() const
{
    return m_motion == MotionType::Linear ? m_dPitch : m_units.resolution;
}

} // namespace zenthra
