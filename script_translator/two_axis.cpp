#include "script_translator/two_axis.h"

#include <cmath>

namespace zenthra {
namespace {

constexpr std::int32_t kFullTurn = 3600;
constexpr std::int32_t kHalfTurn = 1800;
constexpr std::int32_t kQuarterTurn = 900;
constexpr double kRadiansPerDegree = 3.14159 / 180;

bool IsOdd(std::int32_t motor)
{
    return motor % 2 == 1;
}

bool IsEven(std::int32_t motor)
{
    return motor % 2 == 0;
}

/// In 32 bits, as the motors count.
std::int32_t Wrapped(std::int64_t number)
{
    return static_cast<std::int32_t>(number);
}

/// A line or an arc, before its lengths and speeds are divided.
struct Path {
    struct Ramp {
        std::int32_t r4;
        std::int32_t r6;
    };

    std::int32_t angle;
    std::int32_t arc;
    /// By how much an even motor leads an odd one.
    std::int32_t lead;
    std::int32_t length;
    std::int32_t speed;
    std::optional<Ramp> ramp;
    double divisor = 1;
};

/// Whether the two motors of a call are motors that answer.
bool NamesMotors(const CCall& call)
{
    return IsMotor(call.Text(1)) && IsMotor(call.Text(2));
}

/// Whether the motors, lengths, angles and speeds of a call are numbers, and so is its divisor if it has
/// one. A name that no definition replaced would otherwise be taken for 0, or for a hexadecimal digit.
bool AreNumbers(const CCall& call, int fixed)
{
    const bool divided = (call.Count() - fixed) % 2 == 1;
    if (!NamesMotors(call))
        return false;
    for (int position = 1; position <= call.Count(); ++position) {
        const CText& argument = call.Text(position);
        if (!(divided && position == call.Count() ? IsDecimal(argument) : WholeNumber(argument).has_value()))
            return false;
    }
    return true;
}

/// Reads what may follow the fixed arguments: two for the ramp, and then the divisor.
void TakeOptions(const CCall& call, int fixed, Path& path)
{
    if (call.Count() >= fixed + 2)
        path.ramp = Path::Ramp{.r4 = call.Number(fixed + 2), .r6 = call.Number(fixed + 1)};
    if ((call.Count() - fixed) % 2 == 1)
        path.divisor = call.Text(call.Count()).ToDouble();
}

std::optional<std::int32_t> Quotient(std::int32_t number, double divisor)
{
    const double quotient = std::trunc(number / divisor);
    if (quotient >= INT32_MIN && quotient <= INT32_MAX)
        return static_cast<std::int32_t>(quotient);
    return std::nullopt;
}

Expansion ExpandPath(const CCall& call, const Path& path)
{
    const auto length = Quotient(path.length, path.divisor);
    const auto speed = Quotient(path.speed, path.divisor);
    const auto r6 = Quotient(path.ramp ? path.ramp->r6 : 0, path.divisor);
    // A speed that the divisor cuts to nothing would leave the motors on a path that never ends.
    if (!length || !speed || !r6 || (*speed == 0 && path.speed != 0))
        return std::nullopt;

    const auto registers = [&](std::int32_t m, std::int32_t phase) {
        return FormatText("R1.%d=%d,R2.%d=%d,R3.%d=%d,", m, *length, m, phase, m, path.arc) +
               (path.ramp ? FormatText("R4.%d=%d,R5.%d=%d,R6.%d=%d\r\n", m, path.ramp->r4, m, *speed, m, *r6)
                          : FormatText("S15.%d=%d\r\n", m, *speed));
    };
    const std::int32_t first = call.Number(1);
    const std::int32_t second = call.Number(2);
    const std::int64_t angle = path.angle;
    const std::int32_t firstPhase = Wrapped(IsOdd(first) ? angle : angle + path.lead);
    const std::int32_t secondPhase =
        path.ramp ? firstPhase : Wrapped(IsEven(second) ? angle : angle - path.lead);
    return registers(first, firstPhase) + registers(second, secondPhase) +
           FormatText("@.%d,@.%d\r\n", first, second);
}

} // namespace

Expansion ExpandPolygon(const CCall& call, int /*unitDivisor*/)
{
    const std::int32_t first = call.Number(1);
    const std::int32_t second = call.Number(2);
    const bool sameParity = (IsOdd(first) && IsOdd(second)) || (IsEven(first) && IsEven(second));
    // The length and the speed go as written, so that the interpreter can put a variable's value in
    // their place; but not a length that is counted on. Any other mode would leave the angle empty, and the
    // motor on the phase that it had.
    const auto isNumber = [&](int position) { return WholeNumber(call.Text(position)).has_value(); };
    const auto isValue = [&](int position) { return isNumber(position) || IsVariable(call.Text(position)); };
    const CText& mode = call.Text(7);
    if (!NamesMotors(call) || !isNumber(3) || !isNumber(5) || !isValue(4) || !isValue(6) ||
        (sameParity && !isNumber(4)) || (mode != "0" && mode != "1"))
        return std::nullopt;
    const std::int32_t sides = call.Number(3);

    CText length = call.Text(4);
    CText angle;
    const auto registers = [&](const CText& m) {
        return FormatText("R1.%s=%s,R2.%s=%s,R3.%s=0,S15.%s=%s\r\n", m, length, m, angle, m, m, call.Text(6));
    };

    CText ztl;
    for (std::int32_t vertex = 0; vertex < sides; ++vertex) {
        const double direction = call.Number(5) + static_cast<double>(vertex) * kFullTurn / sides;
        angle = CText(TruncateToInt(mode == "1" ? direction + kHalfTurn : direction));
        ztl += registers(call.Text(1));
        // It is the length that grows, from vertex to vertex, and not the angle; scripts in use count on
        // that.
        if (sameParity)
            length = CText(Wrapped(std::int64_t{length.ToLong()} + kQuarterTurn));
        ztl += registers(call.Text(2));
        ztl += call.Fill("@.%1,@.%2\r\n");
        if (ztl.GetLength() > kMostGrowth)
            return std::nullopt;
    }
    return ztl;
}

Expansion ExpandLine(const CCall& call, int /*unitDivisor*/)
{
    Path path{.angle = call.Number(3),
              .arc = 0,
              .lead = kQuarterTurn,
              .length = call.Number(4),
              .speed = call.Number(5)};
    if (!AreNumbers(call, 5))
        return std::nullopt;
    TakeOptions(call, 5, path);
    return ExpandPath(call, path);
}

Expansion ExpandCircle(const CCall& call, int unitDivisor)
{
    Path path{.angle = call.Number(3),
              .arc = call.Number(4),
              .lead = call.Number(4) > 0 ? kQuarterTurn : -kQuarterTurn,
              .length = call.Number(5),
              .speed = call.Number(6)};
    if (!AreNumbers(call, 6))
        return std::nullopt;
    TakeOptions(call, 6, path);

    if (path.ramp) {
        constexpr double kShortestRampedTravel = 0.1;
        const double travel = Wrapped(std::int64_t{path.length} * path.arc) * 0.01 / path.speed *
                              kRadiansPerDegree / unitDivisor;
        if (travel < kShortestRampedTravel)
            path.ramp->r4 = 0;
    }
    return ExpandPath(call, path);
}

} // namespace zenthra
