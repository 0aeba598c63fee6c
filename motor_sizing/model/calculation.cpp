#include "motor_sizing/model/calculation.h"

#include "common/text/text.h"
#include "motor_sizing/model/units.h"

#include <cmath>

namespace zenthra {
namespace {

// Sizings on file were made with exactly these values, and the seventh decimal shows any other.
constexpr double kPi = 3.14159;
constexpr double kGravity = 9.81;
constexpr double kGravityInCentimetres = 980;

constexpr double kCentimetresPerMillimetre = 0.1;
constexpr double kMetresPerMillimetre = 0.001;
constexpr double kGramsPerKilogram = 1000;
constexpr double kSecondsPerMinute = 60;

/// From inertia times acceleration to the torque shown as N.m. It is not the conversion from kgf.cm, and
/// gives about ten times as much.
constexpr double kInertialTorqueFactor = 0.001;

/// In mm, N and kg. Both masses end up in the load mass.
SizingInputs Normalised(SizingInputs in)
{
    if (in.accelerationTime == 0)
        in.accelerationTime = 1;
    in.loadMass += in.tableMass;
    if (in.units == UnitSystem::Imperial) {
        for (double* length : {&in.speed, &in.pulleyDiameter, &in.pulleyWidth, &in.screwLead,
                               &in.screwDiameter, &in.screwLength})
            *length *= kLengthConversion.toMetric;
        in.externalForce *= kNewtonsPerOunceForce;
        in.loadMass *= kKilogramsPerOunce;
    }
    return in;
}

/// What the belt or the nut has to push with while the load accelerates.
double DrivingForce(const SizingInputs& in)
{
    const double angle = in.angle * kPi * (1.0 / 180);
    const double acceleration = kMetresPerMillimetre * in.speed / in.accelerationTime;
    return in.loadMass * (kGravity * (in.friction * std::cos(angle) + std::sin(angle)) + acceleration) +
           in.externalForce;
}

double CylinderInertia(double density, double diameter, double length)
{
    const double radius = kCentimetresPerMillimetre * diameter / 2;
    return kPi * density * (kCentimetresPerMillimetre * length) * std::pow(radius, 4) /
           (2 * kGravityInCentimetres);
}

/// Of a mass that moves `radius` millimetres for each radian.
double MassInertia(double mass, double radius)
{
    return kGramsPerKilogram * mass * std::pow(kCentimetresPerMillimetre * radius, 2) / kGravityInCentimetres;
}

SizingResults SizeBeltDrive(const SizingInputs& in)
{
    const double circumference = kPi * in.pulleyDiameter;
    const double radius = in.pulleyDiameter / 2;
    const double ratioSquared = in.gearRatio * in.gearRatio;
    return {
        .travel = circumference / (in.gearRatio * in.resolution),
        .rpm = circumference == 0 ? 0 : in.gearRatio * in.speed / circumference * kSecondsPerMinute,
        .mechanismInertia =
            2 * CylinderInertia(in.pulleyDensity, in.pulleyDiameter, in.pulleyWidth) / ratioSquared,
        .loadInertia = MassInertia(in.loadMass, radius) / ratioSquared,
        .loadTorque = kMetresPerMillimetre * radius * DrivingForce(in) / (in.gearEfficiency * in.gearRatio),
    };
}

SizingResults SizeBallScrew(const SizingInputs& in)
{
    const double radius = in.screwLead / (2 * kPi);
    return {
        .travel = in.screwLead / in.resolution,
        .rpm = in.screwLead == 0 ? 0 : in.speed / in.screwLead * kSecondsPerMinute,
        .mechanismInertia = CylinderInertia(in.screwDensity, in.screwDiameter, in.screwLength),
        .loadInertia = MassInertia(in.loadMass, radius),
        // Unlike the gear's, this efficiency multiplies. The user's guide warns of it.
        .loadTorque = kMetresPerMillimetre * radius * DrivingForce(in) * in.screwEfficiency,
    };
}

double ToSevenDecimals(double value)
{
    // An overflow has to stay visible; read back, its text would give 0.
    return std::isfinite(value) ? FormatText("%.7f", value).ToDouble() : value;
}

} // namespace

std::optional<Divisor> FindZeroDivisor(const SizingInputs& inputs)
{
    if (inputs.resolution == 0)
        return Divisor{"Motor resolution", &SizingInputs::resolution};
    if (inputs.drive == DriveType::Belt && inputs.gearEfficiency == 0)
        return Divisor{"Gear efficiency", &SizingInputs::gearEfficiency};
    if (inputs.drive == DriveType::Belt && inputs.gearRatio == 0)
        return Divisor{"Gear ratio", &SizingInputs::gearRatio};
    return std::nullopt;
}

SizingResults Calculate(const SizingInputs& inputs)
{
    const SizingInputs in = Normalised(inputs);
    double rotorInertia = in.rotorInertia;

    SizingResults out = in.drive == DriveType::Belt ? SizeBeltDrive(in) : SizeBallScrew(in);
    out.angularSpeed = out.rpm * kPi * (1.0 / 30);
    out.angularAcceleration = out.angularSpeed / in.accelerationTime;
    out.inertialTorque = (out.loadInertia + out.mechanismInertia + rotorInertia) * out.angularAcceleration *
                         kInertialTorqueFactor;
    out.totalTorque = out.inertialTorque + out.loadTorque;

    const auto finish = [&in](std::initializer_list<double*> values, double toImperial) {
        for (double* value : values)
            *value = ToSevenDecimals(in.units == UnitSystem::Imperial ? *value * toImperial : *value);
    };
    finish({&out.travel}, kLengthConversion.toImperial);
    finish({&out.rpm, &out.angularSpeed, &out.angularAcceleration}, 1);
    finish({&out.mechanismInertia, &out.loadInertia, &rotorInertia}, kInertiaConversion.toImperial);
    finish({&out.loadTorque, &out.inertialTorque, &out.totalTorque}, kTorqueConversion.toImperial);

    // From the rounded parts, so that the page adds up.
    out.totalInertia = out.loadInertia + out.mechanismInertia + rotorInertia;
    return out;
}

} // namespace zenthra
