#pragma once

#include "setup_tool/design/numerics/matrix.h"
#include "setup_tool/design/numerics/polynomial.h"

namespace zenthra {

/// Only the gains of a valid design may go to a motor.
enum class DesignStatus {
    Valid,
    /// A coefficient is missing or not finite, or the scale of W2 is zero.
    MalformedInput,
    /// Gamma is not above the proportional part of W1.
    GammaTooSmall,
    ZeroPlantGain,
    ZeroCurrentScale,
    NoStabilizingSolution,
    /// A gain does not fit the 32 bits in which it is sent.
    GainsOutOfRange,
    /// Gamma is below what the weights allow. The results are those of the unstable loop, so that it can be
    /// shown.
    UnstableLoop,
};

/// Designs a motor's controller as an H-infinity state feedback and scales it to the firmware's gains h1 to
/// h7.
///
/// The plant is b / (s^2 + a s). W1 = (wp s + wi) / s weights the error, and W2 mul / ws the position, where
/// W2 = (s + wn) / (s + wd) and mul = s^2 + mu1 s + mu2. The states are the position, its rate and those of
/// W1 and W2.
///
/// Set the inputs, then call SetOrder(kOrder), BuildGeneralizedPlant() and Synthesize().
class CHinfEngine {
public:
    static constexpr int kOrder = 4;
    static constexpr int kGainCount = 7;

    /// Forgets the last design.
    void SetOrder(int order);
    void BuildGeneralizedPlant();
    /// Where there is no controller at all, F and the gains are zero. The gains always fit an std::int32_t.
    [[nodiscard]] DesignStatus Synthesize();
    void ScaleGains();

    // Inputs
    CPolynomial m_PlantNum; ///< {0, 0, b}
    CPolynomial m_PlantDen; ///< {1, a, 0}
    CPolynomial m_W1Num;    ///< {wp, wi}
    CPolynomial m_W1Den;    ///< {1, 0}
    CPolynomial m_W2Num;    ///< {1, wn}
    CPolynomial m_W2Den;    ///< {1, wd}
    CPolynomial m_Mul;      ///< {1, mu1, mu2}
    double m_dGamma = 0.0;
    double m_dW2Scale = 0.0;      ///< ws
    double m_dCurrentScale = 0.0; ///< k, torque per unit of current

    // The generalized plant: dx/dt = A x + B1 r + B2 u, z = C1 x + D11 r + D12 u
    CMatrix m_A, m_B1, m_B2, m_C1, m_D11, m_D12;

    // Results
    CMatrix m_X{kOrder, kOrder}; ///< The solution of the Riccati equation.
    CMatrix m_F;                 ///< u = F x
    CMatrix m_Acl;               ///< A + B2 F
    CPolynomial m_gains;         ///< h1 to h7

private:
    DesignStatus CheckInputs() const;
    DesignStatus FindController();
    bool SolveFeedback();
    void ClearController();
};

} // namespace zenthra
