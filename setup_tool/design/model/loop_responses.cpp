#include "setup_tool/design/model/loop_responses.h"

#include "setup_tool/design/model/motor_table.h"
#include "setup_tool/design/numerics/compute_engine.h"
#include "setup_tool/design/numerics/firmware_units.h"

#include <cmath>
#include <numeric>

namespace zenthra {
namespace {

constexpr double kSimulatedSeconds = 0.28;
constexpr int kIntegrationSteps = 700;
constexpr int kStepsPerSample = 5;

/// Runs one of the engine's frequency responses and returns its magnitudes.
template <class Response>
Curve Magnitudes(Response response)
{
    CMatrix frequencies(kFrequencyCount, 1);
    std::iota(frequencies.Elements().begin(), frequencies.Elements().end(), FrequencyAt(0));
    CMatrix re(kFrequencyCount, 1);
    CMatrix im(kFrequencyCount, 1);
    response(frequencies, re, im);

    Curve magnitudes(kFrequencyCount);
    for (int i = 0; i < kFrequencyCount; ++i)
        magnitudes[i] = std::hypot(re[i][0], im[i][0]);
    return magnitudes;
}

Curve WeightMagnitudes(const CPolynomial& numerator, const CPolynomial& denominator)
{
    return Magnitudes([&](const CMatrix& frequencies, CMatrix& re, CMatrix& im) {
        CComputeEngine::TransferFunctionResponse(numerator, denominator, frequencies, re, im);
    });
}

CMatrix PositionOutput()
{
    return CMatrix::FromRows({{1, 0, 0, 0}});
}

/// From the reference to the position, plus `feedthrough` times the reference.
Curve LoopMagnitudes(CLoopDesign& design, double feedthrough)
{
    if (!design.HasLoop())
        return {};
    const CMatrix loop = design.ClosedLoop();
    design.EndSimulation();
    return Magnitudes([&](const CMatrix& frequencies, CMatrix& re, CMatrix& im) {
        CComputeEngine::StateSpaceResponse(loop, design.Engine().m_B1, PositionOutput(),
                                           CMatrix::Column({feedthrough}), frequencies, re, im);
    });
}

Curve SimulateStep(const CMatrix& a, const CMatrix& b, const CMatrix& c, double height)
{
    CMatrix times;
    CMatrix states;
    CComputeEngine().TimeResponse(a, b, c, CMatrix(1, 1), CMatrix::Column({height}), CMatrix(a.Rows(), 1), 0,
                                  kSimulatedSeconds, kIntegrationSteps, times, states);
    const CMatrix output = c * states;
    Curve samples(kStepSampleCount);
    for (int i = 0; i < kStepSampleCount; ++i)
        samples[i] = output[0][i * kStepsPerSample];
    return samples;
}

} // namespace

Curve W1Magnitudes(const CLoopDesign& design)
{
    const CHinfEngine& e = design.Engine();
    return design.HasWeights() ? WeightMagnitudes(e.m_W1Num, e.m_W1Den) : Curve();
}

Curve W2Magnitudes(const CLoopDesign& design)
{
    const CHinfEngine& e = design.Engine();
    return design.HasWeights() ? WeightMagnitudes(e.m_Mul * e.m_W2Num / e.m_dW2Scale, e.m_W2Den) : Curve();
}

Curve Reciprocals(Curve curve)
{
    for (double& value : curve)
        value = 1 / value;
    return curve;
}

Curve ComputeSensitivity(CLoopDesign& design)
{
    return LoopMagnitudes(design, -1);
}

Curve ComputeComplementarySensitivity(CLoopDesign& design)
{
    return LoopMagnitudes(design, 0);
}

Curve StepResponse(const CLoopDesign& design, double height)
{
    if (!design.HasLoop())
        return {};
    CMatrix input = design.Engine().m_B1;
    input[0][0] = -1;
    return SimulateStep(design.ClosedLoop(), input, PositionOutput(), height);
}

Curve StepResponse(const PpiLoop& loop, double height)
{
    const double acceleration = loop.currentScale * PlantGain(loop.totalInertia) / 1024;
    const double p = acceleration * loop.speedP;
    const double i = acceleration * loop.speedI;
    const double g = loop.positionP / 256 * kPulsesPerTurn / 2 / kFirmwarePi;
    const double q = 25 / kFirmwarePi;

    const CMatrix companion =
        CMatrix::FromRows({{0, 1, 0}, {0, 0, 1}, {-i * g, -(i * q + p * g), -(p * q + loop.viscosity)}});
    return SimulateStep(companion, CMatrix::Column({0, 0, 1}), CMatrix::FromRows({{i * g, p * g, 0}}),
                        height);
}

} // namespace zenthra
