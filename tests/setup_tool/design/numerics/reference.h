#pragma once

// The same answers from Eigen, in extended precision and by other methods.

#include "setup_tool/design/numerics/hinf_engine.h"

namespace zenthra::reference {

CMatrix Solve(const CMatrix& a, const CMatrix& b);
std::vector<CComplex> Eigenvalues(const CMatrix& a);
/// In descending order.
std::vector<double> SingularValues(const CMatrix& a);
/// (jw I - A)^-1 B, as a real and an imaginary column.
CMatrix StateResponse(const CMatrix& a, const CMatrix& b, double frequency);

struct Feedback {
    CMatrix f;
    bool stable;
};

/// For the engine's generalized plant and gamma. Nothing if the Hamiltonian has eigenvalues on the imaginary
/// axis.
std::optional<Feedback> HinfFeedback(const CHinfEngine& plant);

} // namespace zenthra::reference
