// The singular value decomposition, by Jacobi rotations from both sides. They keep U and V orthogonal
// whatever the rank.

#include "setup_tool/design/numerics/matrix.h"
#include "setup_tool/design/numerics/scalar.h"
#include "setup_tool/design/numerics/transforms.h"

namespace zenthra {
namespace {

constexpr int kMaxJacobiSweeps = 30;

/// The smaller of the two angles that turn the line through (x, y) onto the x axis.
double LineAngle(double x, double y)
{
    return y == 0.0 ? 0.0 : std::atan(y / x);
}

Rotation RotationBy(int p, int q, double angle)
{
    return {.p = p, .q = q, .cosine = std::cos(angle), .sine = std::sin(angle)};
}

/// A 2 x 2 matrix is the sum of a scaled rotation and a scaled reflection. It is diagonal when the angles of
/// both are zero.
void DiagonalizePair(CMatrix& u, CMatrix& w, CMatrix& v, int p, int q)
{
    const double ofRotation = LineAngle(w[p][p] + w[q][q], w[q][p] - w[p][q]);
    const double ofReflection = LineAngle(w[p][p] - w[q][q], w[q][p] + w[p][q]);
    const Rotation left = RotationBy(p, q, (ofReflection + ofRotation) / 2.0);
    const Rotation right = RotationBy(p, q, (ofReflection - ofRotation) / 2.0);
    left.ApplyToRows(w);
    left.ApplyToColumns(u);
    right.ApplyToColumns(w);
    right.ApplyToColumns(v);
}

/// True when it found nothing left to rotate.
bool SweepPairs(CMatrix& u, CMatrix& w, CMatrix& v)
{
    const double negligible = kEpsilon * w.MaxAbs();
    bool diagonal = true;
    for (int p = 0; p < w.Rows(); ++p) {
        for (int q = p + 1; q < w.Rows(); ++q) {
            if (MaxOf(std::abs(w[p][q]), std::abs(w[q][p])) > negligible) {
                DiagonalizePair(u, w, v, p, q);
                diagonal = false;
            }
            w[p][q] = w[q][p] = 0.0;
        }
    }
    return diagonal;
}

void MakeDiagonalPositive(CMatrix& w, CMatrix& v)
{
    for (int i = 0; i < w.Rows(); ++i) {
        const double sign = SignOf(1.0, w[i][i]);
        w[i][i] *= sign;
        for (int row = 0; row < v.Rows(); ++row)
            v[row][i] *= sign;
    }
}

} // namespace

bool CMatrix::svdcmp(CMatrix& u, CMatrix& w, CMatrix& v) const
{
    if (!CheckDimensions(*this, '/'))
        return false;
    w = *this;
    u = v = Identity(w.Rows());
    for (int sweep = 0; sweep < kMaxJacobiSweeps && w.IsFinite(); ++sweep) {
        if (SweepPairs(u, w, v)) {
            MakeDiagonalPositive(w, v);
            return true;
        }
    }
    ReportNumericError("no convergence in 30 svdcmp iterations");
    return false;
}

CMatrix CMatrix::SqrtFactor() const
{
    CMatrix u;
    CMatrix w;
    CMatrix v;
    if (!svdcmp(u, w, v))
        return *this * kNotANumber;
    for (int i = 0; i < w.Rows(); ++i)
        w[i][i] = std::sqrt(w[i][i]);
    return u * w;
}

} // namespace zenthra
