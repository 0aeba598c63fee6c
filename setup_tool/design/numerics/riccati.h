#pragma once

#include "setup_tool/design/numerics/matrix.h"

namespace zenthra {

/// Solves A' X + X A - X R X + Q = 0 for the X that makes A - R X stable. False when none was found; X is
/// then meaningless.
[[nodiscard]] bool SolveRiccati(const CMatrix& a, const CMatrix& r, const CMatrix& q, CMatrix& x);

/// Whether every eigenvalue lies to the left of the imaginary axis by more than rounding could account for.
bool IsStable(const CMatrix& a);

} // namespace zenthra
