#pragma once

#include "setup_tool/design/numerics/ode_system.h"

namespace zenthra {

/// The linear plant dx/dt = A x + B u under a constant input. Whoever loads it answers for the shapes.
class CStateSpacePlant final : public COdeSystem {
public:
    void Derivatives(double t, std::span<const double> x, std::span<double> dxdt) const override;

    /// `states` becomes n x (steps + 1) and `times` 1 x (steps + 1); column 0 is the start.
    void Simulate(CMatrix& states, CMatrix& times) const;

    CMatrix m_A;  ///< n x n
    CMatrix m_B;  ///< n x m
    CMatrix m_C;  ///< Kept for the caller.
    CMatrix m_D;  ///< Kept for the caller.
    CMatrix m_u;  ///< m x 1
    CMatrix m_x0; ///< n x 1
    double m_t0 = 0.0;
    double m_t1 = 0.0;
    int m_nSteps = 0;
};

} // namespace zenthra
