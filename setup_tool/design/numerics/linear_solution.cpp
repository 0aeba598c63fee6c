// The inverse and the QR decomposition.

#include "setup_tool/design/numerics/matrix.h"
#include "setup_tool/design/numerics/one_based_matrix.h"
#include "setup_tool/design/numerics/printing.h"
#include "setup_tool/design/numerics/scalar.h"
#include "setup_tool/design/numerics/transforms.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr double kSmallestPivot = 1e-50;

/// Makes a column that of the identity, by row operations.
void EliminateColumn(CMatrix& matrix, int column)
{
    // Whole rows of the augmented matrix are exchanged, so the right half keeps track of the row
    // order by itself.
    ExchangeRows(matrix, column, FindPivot(matrix, column, column));
    // Held in a copy because the loop below turns this element into 1, after which the elements to
    // its right would be divided by 1.
    const double pivot = matrix[column][column];
    if (std::isnan(pivot) || std::abs(pivot) < kSmallestPivot)
        WriteOutput("The matrix is singular\n\r");

    for (int j = 0; j < matrix.Columns(); ++j)
        matrix[column][j] /= pivot;
    // Rows above the pivot are cleared as well as those below, so no back substitution is needed
    // afterwards.
    for (int row = 0; row < matrix.Rows(); ++row) {
        if (row != column)
            AddRow(matrix, row, column, -matrix[row][column]);
    }
}

/// Q is the product of the reflections.
struct QRFactors {
    std::vector<CReflection> reflections;
    CMatrix r;
};

QRFactors DecomposeQR(const CMatrix& matrix)
{
    QRFactors factors{.r = matrix};
    const int last = matrix.Rows() - 1;
    // The last column has nothing below its diagonal, so n - 1 reflections are enough and a 1 x 1
    // matrix takes none.
    for (int column = 0; column < last; ++column) {
        // The reference holds for this pass only, since the next emplace_back may move the
        // vector's elements.
        CReflection& reflection = factors.reflections.emplace_back();
        reflection.Aim(factors.r, column, column, last);
        reflection.ApplyToRows(factors.r);
        reflection.ClearResidue(factors.r, column);
    }
    return factors;
}

bool HasZeroOnDiagonal(const CMatrix& matrix)
{
    for (int i = 0; i < matrix.Rows(); ++i) {
        if (matrix[i][i] == 0.0)
            return true;
    }
    return false;
}

// Back substitution in place, last row first, because each row needs the unknowns to its right.
// With r = {{2, 1}, {0, 4}} and x = {4, 8}, x[1] becomes 2 and x[0] becomes (4 - 1 * 2) / 2 = 1.
void SolveUpperTriangular(const CMatrix& r, std::span<double> x)
{
    for (int i = r.Rows() - 1; i >= 0; --i) {
        for (int j = i + 1; j < r.Columns(); ++j)
            x[i] -= r[i][j] * x[j];
        x[i] /= r[i][i];
    }
}

void SolveQRFactors(const QRFactors& factors, CMatrix& x)
{
    // The reflections that turned A into R, applied in the same order, turn b into Q' b, which
    // leaves R x = Q' b.
    for (const CReflection& reflection : factors.reflections)
        reflection.ApplyToRows(x);
    SolveUpperTriangular(factors.r, x.Elements());
}

} // namespace

CMatrix CMatrix::Inverse() const
{
    if (!CheckDimensions(*this, '/'))
        return *this;
    const int n = Rows();
    // The row operations that turn A on the left into the identity turn the identity on the right
    // into the inverse.
    CMatrix augmented(n, 2 * n);
    augmented.SetBlock(0, 0, *this);
    augmented.SetBlock(0, n, Identity(n));
    for (int column = 0; column < n; ++column)
        EliminateColumn(augmented, column);
    return augmented.Block(0, n, n, n);
}

void CMatrix::QRSolve(std::span<double> b) const
{
    if (!CheckDimensions(*this, '/'))
        return;
    CMatrix x(Rows(), 1, b.data());
    SolveQRFactors(DecomposeQR(*this), x);
    std::ranges::copy(x.Elements(), b.begin());
}

bool CMatrix::QRFactor(CMatrix& q, CMatrix& r) const
{
    if (!CheckDimensions(*this, '/'))
        return false;
    CNRMatrix(Rows(), Columns(), Elements().data()).Print();
    QRFactors factors = DecomposeQR(*this);
    if (HasZeroOnDiagonal(factors.r)) {
        ReportNumericError("Matrix is singlar");
        return false;
    }
    q = Identity(Rows());
    // Applied from the right in the order of their creation, so that q R gives back the matrix.
    for (const CReflection& reflection : factors.reflections)
        reflection.ApplyToColumns(q);
    r = std::move(factors.r);
    return true;
}

} // namespace zenthra
