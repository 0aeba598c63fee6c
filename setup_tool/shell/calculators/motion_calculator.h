#pragma once

#include "common/text/text.h"
#include "setup_tool/shell/calculators/trapezoid.h"
#include "setup_tool/shell/terminal/resolution.h"

#include <array>
#include <vector>

namespace zenthra {

/// What a value of K37 stands for.
struct MotorUnits {
    /// "3:1000 ppr,*100 pps"
    CText Description() const;

    int code = kUsualK37;
    /// Pulses per revolution.
    int resolution = 1000;
    /// Pulses per second.
    int speedUnit = 100;
};

/// By increasing code.
std::vector<MotorUnits> AllMotorUnits();

enum class MotionType { Rotary, Linear };

/// The motion calculator without its window. Rotary motion is in the motor's units, and linear motion,
/// through a lead screw, in millimetres.
class CMotionCalculator {
public:
    static constexpr int kInputs = 3;

    /// Each way to fail has its own advice.
    enum class Outcome {
        NotCalculated,
        Solved,
        /// Of a distance.
        SpeedNotReached,
        /// Of a speed.
        TooFarForTheTime,
        /// Of an acceleration, when the move would not get there even at once at full speed.
        TooFarForTheSpeed,
        /// Of an acceleration, when the move would be over before full speed.
        SpeedNotReachedInTheTime,
        /// Of a time.
        SpeedNotReachedInTheDistance,
    };

    struct Solution {
        double value = 0;
        /// The end of the acceleration and the start of the deceleration, in seconds.
        double t1 = 0;
        double t2 = 0;
    };

    /// Also clears the inputs and the solution.
    void SolveFor(MoveQuantity unknown);
    /// Keeps the old solution unless all inputs are above 0.
    void Calculate();

    /// Why a change of motion type left the inputs as they were.
    enum class Conversion { Done, NoPitch, NoResolution };

    /// These convert the inputs so that they describe the same move, and calculate again.
    void SetMotorUnits(const MotorUnits& units);
    /// The type changes all the same when there is nothing to convert by.
    Conversion SetMotionType(MotionType motion);
    /// For a motor whose resolution could not be read: until units are set, no pulse is converted by the
    /// usual resolution, and the first units set convert nothing.
    void ForgetMotorUnits() { m_bUnitsKnown = false; }

    MoveQuantity Unknown() const { return m_unknown; }
    MoveQuantity RoleOf(int input) const;
    MotionType Motion() const { return m_motion; }
    CText UnitOf(MoveQuantity quantity) const;
    const Solution& GetSolution() const { return m_solution; }
    Outcome GetOutcome() const { return m_outcome; }

    /// The three known quantities, in the order of MoveQuantity.
    std::array<double, kInputs> m_inputs{};
    /// Millimetres per revolution.
    double m_dPitch = 1;

private:
    /// The size of a quantity's unit in pulses or millimetres, and seconds.
    double UnitSize(MoveQuantity quantity) const;
    /// Pulses or millimetres.
    double LengthOfRevolution() const;
    void ConvertInputsFrom(const CMotionCalculator& before);
    Outcome Failure(const TrapezoidalMove& move) const;

    MoveQuantity m_unknown = MoveQuantity::Distance;
    MotionType m_motion = MotionType::Rotary;
    MotorUnits m_units;
    bool m_bUnitsKnown = true;
    Solution m_solution;
    Outcome m_outcome = Outcome::NotCalculated;
};

} // namespace zenthra
