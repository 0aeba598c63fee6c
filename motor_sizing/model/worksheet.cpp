/*
 * Keeps fields of the worksheet that depend on each other in step when a motor or a unit system is
 * chosen.
 */
#include "motor_sizing/model/worksheet.h"

#include "motor_sizing/model/units.h"

namespace zenthra {

void SizingInputs::SelectMotor(int index)
{
    if (index < 0 || index >= std::ssize(kMotorModels)) {
        motorIndex = kNoMotorModel;
        modelName.clear();
        return;
    }
    motorIndex = index;
    modelName = kMotorModels[index].name;
    rotorInertia = kMotorModels[index].rotorInertia;
}

void Worksheet::SwitchUnits(UnitSystem system)
{
    // Scaling for a system that is already set would convert the results twice.
    if (system == units)
        return;
    units = system;

    // The new system picks the factor: a travel of 25.4 mm becomes 25.4 * 0.03936996, about
    // 0.999997 in.
    const auto factor = units == UnitSystem::Metric ? &UnitConversion::toMetric : &UnitConversion::toImperial;
    travel *= kLengthConversion.*factor;
    for (double* inertia : {&mechanismInertia, &loadInertia, &totalInertia})
        *inertia *= kInertiaConversion.*factor;
    for (double* torque : {&loadTorque, &inertialTorque, &totalTorque})
        *torque *= kTorqueConversion.*factor;
}

} // namespace zenthra
