#include "setup_tool/design/numerics/riccati.h"

#include "setup_tool/design/numerics/scalar.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr int kNewtonIterations = 20;

/// How far rounding may move an eigenvalue off the imaginary axis, relative to the largest.
constexpr double kStabilityMargin = 1e-7;

/// What may be left of the equation, relative to its terms.
constexpr double kResidualTolerance = 1e-6;

CMatrix Hamiltonian(const CMatrix& a, const CMatrix& r, const CMatrix& q)
{
    const int n = a.Rows();
    CMatrix hamiltonian(2 * n, 2 * n);
    hamiltonian.SetBlock(0, 0, a);
    hamiltonian.SetBlock(0, n, -r);
    hamiltonian.SetBlock(n, 0, -q);
    hamiltonian.SetBlock(n, n, -a.Transpose());
    return hamiltonian;
}

/// Keeps the invariant subspaces and takes the stable eigenvalues outside the unit circle, the others inside.
CMatrix CayleyTransform(const CMatrix& matrix)
{
    const CMatrix identity = CMatrix::Identity(matrix.Rows());
    return (identity - matrix) * (identity + matrix).Inverse();
}

/// The unit of X in which R and Q are of one size. For a motor they are seven decades apart, which would cost
/// digits.
double BalancingUnit(const CMatrix& r, const CMatrix& q)
{
    const double unit = std::sqrt(q.MaxAbs() / r.MaxAbs());
    return std::isnormal(unit) ? unit : 1.0;
}

/// Written with X' so that a solution that is not symmetric leaves a residual too.
bool IsStabilizingSolution(const CMatrix& a, const CMatrix& r, const CMatrix& q, const CMatrix& x)
{
    const CMatrix linear = x.Transpose() * a;
    const CMatrix quadratic = x.Transpose() * r * x;
    const CMatrix residual = linear + linear.Transpose() - quadratic + q;
    const double scale = linear.MaxAbs() + quadratic.MaxAbs() + q.MaxAbs();
    return residual.IsFinite() && residual.MaxAbs() <= kResidualTolerance * scale && IsStable(a - r * x);
}

} // namespace

bool IsStable(const CMatrix& a)
{
    const auto eigenvalues = a.Spectrum();
    if (!eigenvalues)
        return false;
    double margin = 0.0;
    for (const CComplex& eigenvalue : *eigenvalues)
        margin = MaxOf(margin, kStabilityMargin * eigenvalue.Abs());
    return std::ranges::all_of(*eigenvalues, [margin](const CComplex& value) { return value.re < -margin; });
}

bool SolveRiccati(const CMatrix& a, const CMatrix& r, const CMatrix& q, CMatrix& x)
{
    if (!a.CheckDimensions(a, '/') || !a.CheckDimensions(r, '+') || !a.CheckDimensions(q, '+'))
        return false;

    const double unit = BalancingUnit(r, q);
    CMatrix transformed = CayleyTransform(Hamiltonian(a, r * unit, q / unit));
    CMatrix toHessenberg;
    transformed.OrthoHessenberg(toHessenberg);
    CMatrix toSchur;
    const bool ordered = transformed.SchurVectors(toSchur);

    // The first n Schur vectors span the stable subspace, which is that of [I; X].
    const int n = a.Rows();
    const CMatrix vectors = toHessenberg * toSchur;
    CMatrix solution = unit * vectors.Block(n, 0, n, n) * vectors.Block(0, 0, n, n).Inverse();
    const bool solved = ordered && IsStabilizingSolution(a, r, q, solution);
    x = std::move(solution);
    return solved;
}

CMatrix CMatrix::SolveLyapunov(const CMatrix& q) const
{
    CheckDimensions(q, 'l');
    const CMatrix identity = Identity(Rows());
    const CMatrix kroneckerSum = identity.Kron(Transpose()) + Transpose().Kron(identity);
    return -(kroneckerSum.Inverse() * q.Vec()).UnVec();
}

CMatrix CMatrix::IterateRiccati(const CMatrix& b, const CMatrix& r, const CMatrix& q) const
{
    const CMatrix toGain = r.Inverse() * b.Transpose();
    CMatrix x = SolveLyapunov(q);
    for (int iteration = 1; iteration < kNewtonIterations; ++iteration) {
        const CMatrix gain = toGain * x;
        x = (*this - b * gain).SolveLyapunov(q + gain.Transpose() * r * gain);
    }
    return x;
}

} // namespace zenthra
