#pragma once

// What the user enters and what Parvex works out. Inertias are in 10^-3 kgf.cm.s^2 or 10^-3 ozf.in.s^2.

#include <array>
#include <string>

namespace zenthra {

enum class DriveType { Belt, BallScrew };
enum class UnitSystem { Metric, Imperial };

struct MotorModel {
    const char* name;
    /// Metric in both unit systems.
    double rotorInertia;
};

/// Presets name a model by its position here.
inline constexpr std::array<MotorModel, 6> kMotorModels = {{
    {"VX-A1", 0.001834},
    {"VX-A2", 0.000815},
    {"VX-B1", 0.077472},
    {"VX-B2", 0.038736},
    {"VX-C1", 0.468909},
    {"VX-C2", 0.142711},
}};
inline constexpr int kNoMotorModel = -1;
inline constexpr double kSteelDensity = 7.9;

/// The numbers as they were typed: `units` says how to read them.
struct SizingInputs {
    std::string actuatorName;
    DriveType drive = DriveType::BallScrew;
    UnitSystem units = UnitSystem::Metric;

    double angle = 0;
    double friction = 0;
    double externalForce = 0;
    double loadMass = 0;
    double tableMass = 0;

    double speed = 0;
    double accelerationTime = 0;

    int motorIndex = 0;
    std::string modelName = kMotorModels[0].name;
    double rotorInertia = kMotorModels[0].rotorInertia;
    double resolution = 1000;

    double gearRatio = 10;
    double gearEfficiency = 1;
    double pulleyDensity = kSteelDensity;
    double pulleyDiameter = 0;
    double pulleyWidth = 0;

    double screwLead = 0;
    double screwDiameter = 0;
    double screwEfficiency = 1;
    double screwLength = 0;
    double screwDensity = kSteelDensity;

    /// A position outside kMotorModels selects nothing and leaves the rotor inertia as it is.
    void SelectMotor(int index);
};

struct SizingResults {
    double travel = 0;
    double rpm = 0;
    double angularSpeed = 0;
    double angularAcceleration = 0;

    double mechanismInertia = 0;
    double loadInertia = 0;
    double totalInertia = 0;

    double loadTorque = 0;
    double inertialTorque = 0;
    double totalTorque = 0;
};

/// Everything that the pages show.
struct Worksheet : SizingInputs, SizingResults {
    void SetResults(const SizingResults& results) { SizingResults::operator=(results); }

    /// Converts the results. The inputs keep their numbers, which from now on mean the new units.
    void SwitchUnits(UnitSystem system);
};

} // namespace zenthra
