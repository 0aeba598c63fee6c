#include "setup_tool/design/numerics/hinf_engine.h"

#include "setup_tool/design/numerics/firmware_units.h"
#include "setup_tool/design/numerics/riccati.h"
#include "setup_tool/design/numerics/scalar.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zenthra {
namespace {

constexpr int kPerformanceOutputs = 2;

// The units of the firmware.
constexpr double kSamplesPerSecond = 5000.0;
constexpr double kW2StateUnit = 0.0011;

/// NaN for one that the user has left out, which then shows in the plant.
double CoefficientOf(const CPolynomial& polynomial, int index)
{
    return index < polynomial.Count() ? polynomial[index] : kNotANumber;
}

bool FitsFirmware(double gain)
{
    return std::abs(gain) <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

void CHinfEngine::SetOrder(int order)
{
    m_A = CMatrix(order, order);
    m_B1 = m_B2 = CMatrix(order, 1);
    m_C1 = CMatrix(kPerformanceOutputs, order);
    m_D11 = m_D12 = CMatrix(kPerformanceOutputs, 1);
    m_Acl = m_A;
    ClearController();
}

void CHinfEngine::BuildGeneralizedPlant()
{
    const double a = CoefficientOf(m_PlantDen, 1);
    const double b = CoefficientOf(m_PlantNum, 2);
    const double wp = CoefficientOf(m_W1Num, 0);
    const double wi = CoefficientOf(m_W1Num, 1);
    const double wn = CoefficientOf(m_W2Num, 1);
    const double wd = CoefficientOf(m_W2Den, 1);
    const double mu1 = CoefficientOf(m_Mul, 1);
    const double mu2 = CoefficientOf(m_Mul, 2);
    const double ws = m_dW2Scale;

    m_A = CMatrix::FromRows({
        {0.0, 1.0, 0.0, 0.0},
        {0.0, -a, 0.0, 0.0},
        {-wi, 0.0, 0.0, 0.0},
        {mu2, mu1 - a, 0.0, -wd},
    });
    m_B1 = CMatrix::Column({0.0, 0.0, wi, 0.0});
    m_B2 = CMatrix::Column({0.0, b, 0.0, b});
    m_C1 = CMatrix::FromRows({
        {-wp, 0.0, 1.0, 0.0},
        {mu2 / ws, (mu1 - a) / ws, 0.0, (wn - wd) / ws},
    });
    m_D11 = CMatrix::Column({wp, 0.0});
    m_D12 = CMatrix::Column({0.0, b / ws});
}

DesignStatus CHinfEngine::Synthesize()
{
    const DesignStatus status = FindController();
    if (status != DesignStatus::Valid)
        ClearController();
    m_Acl = m_A + m_B2 * m_F;
    return status == DesignStatus::Valid && !IsStable(m_Acl) ? DesignStatus::UnstableLoop : status;
}

DesignStatus CHinfEngine::FindController()
{
    if (const DesignStatus status = CheckInputs(); status != DesignStatus::Valid)
        return status;
    if (!SolveFeedback())
        return DesignStatus::NoStabilizingSolution;
    ScaleGains();
    return std::ranges::all_of(m_gains.Coefficients(), FitsFirmware) ? DesignStatus::Valid
                                                                     : DesignStatus::GainsOutOfRange;
}

DesignStatus CHinfEngine::CheckInputs() const
{
    const std::array plant{&m_A, &m_B1, &m_B2, &m_C1, &m_D11, &m_D12};
    const std::array scales{m_dGamma, m_dW2Scale, m_dCurrentScale};
    if (m_A.Rows() != kOrder || !std::ranges::all_of(plant, &CMatrix::IsFinite) ||
        !std::ranges::all_of(scales, [](double scale) { return std::isfinite(scale); }))
        return DesignStatus::MalformedInput;
    if (m_dGamma <= m_D11.MaxAbs())
        return DesignStatus::GammaTooSmall;
    if (m_B2.MaxAbs() == 0.0)
        return DesignStatus::ZeroPlantGain;
    if (m_dCurrentScale == 0.0)
        return DesignStatus::ZeroCurrentScale;
    return DesignStatus::Valid;
}

bool CHinfEngine::SolveFeedback()
{
    // Take the feedthrough from r to z into the plant and into the weight R of the outputs.
    const CMatrix d11t = m_D11.Transpose();
    const double headroom = Square(m_dGamma) - (d11t * m_D11).Value();
    const CMatrix r = CMatrix::Identity(kPerformanceOutputs) + m_D11 * d11t / headroom;
    const CMatrix disturbance = m_B1 / headroom;
    const CMatrix a = m_A + disturbance * d11t * m_C1;
    const CMatrix b = m_B2 + disturbance * d11t * m_D12;

    // Likewise the feedthrough from u, which leaves an equation without cross terms.
    const CMatrix d12t = m_D12.Transpose();
    const CMatrix v = (d12t * r * m_D12).Inverse();
    const CMatrix cross = d12t * r * m_C1;
    const CMatrix linear = a - b * v * cross;
    const CMatrix quadratic = b * v * b.Transpose() - disturbance * m_B1.Transpose();
    const CMatrix constant = m_C1.Transpose() * (r - r * m_D12 * v * d12t * r.Transpose()) * m_C1;
    if (!SolveRiccati(linear, quadratic, constant, m_X))
        return false;

    m_F = -v * (b.Transpose() * m_X + cross);
    return true;
}

void CHinfEngine::ScaleGains()
{
    // From radians, seconds and torque to pulses, samples and current.
    constexpr double kRadiansPerPulse = 2.0 * kFirmwarePi / kPulsesPerTurn;
    const CMatrix units =
        CMatrix::Diagonal({kRadiansPerPulse, kRadiansPerPulse * kSamplesPerSecond, 1.0, 1.0});
    const CMatrix perSample = (units * kSamplesPerSecond).Inverse();
    const CMatrix sampledA = perSample * m_A * units;

    // The firmware's integrator sums the plain position error.
    const CMatrix states = CMatrix::Diagonal({1.0, 1.0, -sampledA[2][0], kW2StateUnit});
    const CMatrix toStates = states.Inverse();
    const CMatrix a = toStates * sampledA * states;
    const CMatrix b = toStates * perSample * m_B2 * m_dCurrentScale;
    const CMatrix f = m_F * units / m_dCurrentScale * states;

    // Each gain has a fixed-point format of its own.
    m_gains = {
        2048.0 * a[3][0],    // h1: position into the state of W2
        -512.0 * a[3][1],    // h2: speed into the state of W2
        32.0 * b[3][0],      // h3: current into the state of W2
        -1024.0 * f[0][0],   // h4: position
        -16.0 * f[0][1],     // h5: speed
        16384.0 * f[0][2],   // h6: integral of the error
        -131072.0 * f[0][3], // h7: state of W2
    };
}

void CHinfEngine::ClearController()
{
    m_X.SetZero();
    m_F = CMatrix(1, m_A.Rows());
    m_gains = CPolynomial(kGainCount);
}

} // namespace zenthra
