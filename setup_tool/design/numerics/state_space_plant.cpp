/*
 * Evaluates A x + B u row by row and hands the start state, time span and step count to rkdumb.
 */
#include "setup_tool/design/numerics/state_space_plant.h"

#include <numeric>

namespace zenthra {

void CStateSpacePlant::Derivatives(double /*t*/, std::span<const double> x, std::span<double> dxdt) const
{
    const std::span<const double> u = m_u.Elements();
    for (int i = 0; i < m_A.Rows(); ++i) {
        const double unforced = std::inner_product(x.begin(), x.end(), m_A[i], 0.0);
        // The sum over the inputs starts from the A x term, so both add up in one pass.
        dxdt[i] = std::inner_product(u.begin(), u.end(), m_B[i], unforced);
    }
}

void CStateSpacePlant::Simulate(CMatrix& states, CMatrix& times) const
{
    rkdumb(states, times, m_x0.Elements(), m_t0, m_t1, m_nSteps);
}

} // namespace zenthra
