#pragma once

// What the designed loops do, over frequency and over time. A loop that does not exist has an empty response.

#include "setup_tool/design/model/loop_design.h"

#include <vector>

namespace zenthra {

using Curve = std::vector<double>;

/// A frequency curve holds the magnitudes at 1, 2, ... rad/s.
inline constexpr int kFrequencyCount = 1000;

constexpr double FrequencyAt(std::size_t index)
{
    return static_cast<double>(index + 1);
}

/// A step curve holds the positions at 0, 2, ... ms.
inline constexpr int kStepSampleCount = 139;
inline constexpr double kStepSamplePeriod = 0.002;
inline constexpr double kSimulatedStepHeight = 1000;

Curve W1Magnitudes(const CLoopDesign& design);
/// The second weight as it acts on the plant: W2 mul / ws.
Curve W2Magnitudes(const CLoopDesign& design);
Curve Reciprocals(Curve curve);

/// These two end a simulation with another load.
Curve ComputeSensitivity(CLoopDesign& design);
Curve ComputeComplementarySensitivity(CLoopDesign& design);

Curve StepResponse(const CLoopDesign& design, double height);

/// The loop of a motor that has a proportional position gain around a proportional-integral speed loop.
struct PpiLoop {
    double positionP;
    double speedP;
    double speedI;
    double totalInertia;
    double viscosity;
    double currentScale;
};

Curve StepResponse(const PpiLoop& loop, double height);

} // namespace zenthra
