/*
 * Describes the pages as constant tables, from which CSizingPage builds its widgets. Each field
 * ties an object name, a label and a unit to a member of Worksheet, and that member pointer is the
 * path by which the number is read, shown and found again. A new field needs only a row here once
 * the worksheet has its member. The rows are positional, so the order of the members in
 * FieldDescription matters.
 */
#include "motor_sizing/windows/page_table.h"

namespace zenthra {
namespace {

constexpr UnitLabel kMassUnit{"kg", "oz"};
// Also labels inputs, which keep their number when the units change: 10 mm turns into 10 in.
constexpr UnitLabel kLengthUnit{"mm", "in"};
// With one text given, the imperial label repeats the metric one. Densities thus read the same in
// both systems, and the default for steel holds in both.
constexpr UnitLabel kDensityUnit{"g/cm³"};
constexpr UnitLabel kTorqueUnit{"N.m", "oz.f.in"};
// Has to agree with kInertiaConversion, by which SwitchUnits scales the three inertias.
constexpr UnitLabel kInertiaUnit{"10⁻³ kg.cm.s²", "10⁻³ oz.in.s²"};

// clang-format off
constexpr FieldDescription kForcesFields[] = {
    {"externalForce", "External forces:", &Worksheet::externalForce, {"N", "oz.f"},
     "The applied force acting against the load in Newtons."},
    {"friction", "Coefficient of friction:", &Worksheet::friction, {},
     "The coefficient of friction between the tabel and the actuator (0~1). "
     "Set to 0 if you are unsure or it is not specified."},
    {"loadMass", "Load mass:", &Worksheet::loadMass, kMassUnit,
     "The mass of the load to be moved. Include the subtable mass if used."},
    {"tableMass", "Table mass:", &Worksheet::tableMass, kMassUnit,
     "The inner block mass of the actuator."},
    {"angle", "Angle:", &Worksheet::angle, {"degrees"},
     "The angle of the actuator between 0 (horizontal) and 90 (vertical) degrees ."},
};

// The order of the rows is their order on the page, and the order in which TakeAll checks them.
constexpr FieldDescription kMotionFields[] = {
    {"speed", "Maximum feed speed:", &Worksheet::speed, {"mm/s", "in/s"},
     "Maximum linear velocity of the actuator."},
    {"accelerationTime", "Acceleration time:", &Worksheet::accelerationTime, {"s"},
     "Time allowed for the system to accelerate to maximum velocity."},
};

// The null member makes the first row the list of models, and CSizingPage has room for one such
// list. The rotor inertia has no row of its own: it comes with the chosen model.
constexpr FieldDescription kMotorFields[] = {
    {"model", "Motor type:", nullptr, {},
     "The type of Zenthra for the application"},
    {"resolution", "Motor resolution:", &Worksheet::resolution, {"pulses/rot"},
     "The number of pulses per rotation set in the Zenthra."},
};

// The unit ":1" follows the number, so a ratio of 10 reads "10 :1".
constexpr FieldDescription kGearsFields[] = {
    {"gearEfficiency", "Gear efficiency:", &Worksheet::gearEfficiency, {},
     "Efficiency of the gear (0~1). Set to 1 if you are unsure or it is not specified"},
    {"gearRatio", "Gear ratio:", &Worksheet::gearRatio, {":1"},
     "Gear ratio to 1."},
};

constexpr FieldDescription kPulleysFields[] = {
    {"pulleyDiameter", "Pulley diameter:", &Worksheet::pulleyDiameter, kLengthUnit,
     "Diameter of the pulley."},
    {"pulleyWidth", "Pulley width:", &Worksheet::pulleyWidth, kLengthUnit,
     "Width of the pulley."},
    {"pulleyDensity", "Pulley density:", &Worksheet::pulleyDensity, kDensityUnit,
     "Density of the pulley material. Steel: 7.9, Aluminium: 2.7 "},
};

// Pages built from these rows show the units of the screw lead per rotation, unlike the other
// lengths.
constexpr FieldDescription kScrewFields[] = {
    {"screwLead", "Screw  lead:", &Worksheet::screwLead, {"mm/rot", "in/rot"},
     "Lead of the ball screw."},
    {"screwEfficiency", "Screw efficiency:", &Worksheet::screwEfficiency, {},
     "Efficiency of the ball screw (0~1). If you are unsure set to 1."},
    {"screwLength", "Screw length:", &Worksheet::screwLength, kLengthUnit,
     "Length of the ball screw (not the actuator)."},
    {"screwDiameter", "Screw diameter:", &Worksheet::screwDiameter, kLengthUnit,
     "Diameter of the ball screw."},
    {"screwDensity", "Density:", &Worksheet::screwDensity, kDensityUnit,
     "Density of the screw material. Steel: 7.9, Aluminium: 2.7 "},
};
// clang-format on

constexpr FieldDescription kTorqueFields[] = {
    {"loadTorque", "Load torque:", &Worksheet::loadTorque, kTorqueUnit},
    {"inertialTorque", "Inertial torque:", &Worksheet::inertialTorque, kTorqueUnit},
    {"totalTorque", "Total torque:", &Worksheet::totalTorque, kTorqueUnit},
};

// The first row serves both drives: it reads "Pulley inertia" with a belt and "Screw inertia" with
// a ball screw. Its empty help text is there only to reach the last member.
constexpr FieldDescription kInertiaFields[] = {
    {"mechanismInertia", "Pulley inertia", &Worksheet::mechanismInertia, kInertiaUnit, "", "Screw inertia"},
    {"loadInertia", "Load inertia:", &Worksheet::loadInertia, kInertiaUnit},
    {"totalInertia", "Total inertia:", &Worksheet::totalInertia, kInertiaUnit},
};

// Only the travel has a unit that differs between the systems, and it is the only one of these
// four that SwitchUnits scales. Two rows share a label, and their units tell them apart.
constexpr FieldDescription kMotionResultFields[] = {
    {"travel", "Motor travel:", &Worksheet::travel, {"mm/pulse", "in/pulse"}},
    {"rpm", "Motor max speed:", &Worksheet::rpm, {"rpm"}},
    {"angularSpeed", "Motor max speed:", &Worksheet::angularSpeed, {"rad/s"}},
    {"angularAcceleration", "Motor acceleration:", &Worksheet::angularAcceleration, {"rad/s²"}},
};

// A page without a drive type applies to both. A belt thus has five input pages, Forces to
// Pulleys, and a ball screw four: the first three and Screw. The three result pages apply to both.
constexpr PageDescription kPages[] = {
    {"forcesPage", "Forces", PageRole::Input, kForcesFields},
    {"motionPage", "Motion", PageRole::Input, kMotionFields},
    {"motorPage", "Motor", PageRole::Input, kMotorFields},
    {"gearsPage", "Gears", PageRole::Input, kGearsFields, DriveType::Belt},
    {"pulleysPage", "Pulleys", PageRole::Input, kPulleysFields, DriveType::Belt},
    {"screwPage", "Screw", PageRole::Input, kScrewFields, DriveType::BallScrew, "Lead of the ball screw"},
    {"torquePage", "Torque", PageRole::Result, kTorqueFields},
    {"inertiaPage", "Inertia", PageRole::Result, kInertiaFields},
    {"motionResultPage", "Motion", PageRole::Result, kMotionResultFields},
};

} // namespace

std::span<const PageDescription> PageTable()
{
    // The table has static storage, which the pages rely on: they keep references to their
    // descriptions and pointers to the fields.
    return kPages;
}

} // namespace zenthra
