// The reductions to upper Hessenberg form.

#include "setup_tool/design/numerics/matrix.h"
#include "setup_tool/design/numerics/transforms.h"

namespace zenthra {
namespace {

/// Clears a column below the subdiagonal. Each operation on the rows is undone on the columns, which keeps
/// the eigenvalues.
void EliminateBelowSubdiagonal(CMatrix& matrix, CMatrix& transform, int column)
{
    const int top = column + 1;
    const int pivot = FindPivot(matrix, column, top);
    ExchangeRows(matrix, top, pivot);
    // The transform T takes part in the row operations only, which keeps H = T A T^-1 for the
    // original A.
    ExchangeRows(transform, top, pivot);
    ExchangeColumns(matrix, top, pivot);

    for (int row = top + 1; row < matrix.Rows(); ++row) {
        // Also keeps a column that is already clear away from the division, where the pivot would
        // be 0 as well.
        if (matrix[row][column] == 0.0)
            continue;
        const double factor = matrix[row][column] / matrix[top][column];
        AddRow(matrix, row, top, -factor);
        AddRow(transform, row, top, -factor);
        // Undoes the row step: with 4 below a pivot of 2, the row loses twice the top row and the
        // top column gains twice this row's column.
        AddColumn(matrix, top, row, factor);
        // Replaces any rounding residue with an exact zero.
        matrix[row][column] = 0.0;
    }
}

} // namespace

void CMatrix::ToHessenberg()
{
    CMatrix transform;
    ToHessenbergWithTransform(transform);
}

void CMatrix::ToHessenbergWithTransform(CMatrix& transform)
{
    transform = Identity(Rows());
    if (!CheckDimensions(*this, '/'))
        return;
    // The last two columns have nothing below the subdiagonal, so matrices up to 2 by 2 stay
    // unchanged.
    for (int column = 0; column < Columns() - 2; ++column)
        EliminateBelowSubdiagonal(*this, transform, column);
}

// Uses reflections, whose product Q is orthogonal. It is gathered on the columns, so A = Q H Q^T:
// the transform leads back from H, whereas that of ToHessenbergWithTransform leads to it.
void CMatrix::OrthoHessenberg(CMatrix& transform)
{
    transform = Identity(Rows());
    if (!CheckDimensions(*this, '/'))
        return;
    CReflection reflection;
    for (int column = 0; column < Columns() - 2; ++column) {
        reflection.Aim(*this, column, column + 1, Rows() - 1);
        reflection.ApplyToRows(*this);
        reflection.ClearResidue(*this, column);
        reflection.ApplyToColumns(*this);
        reflection.ApplyToColumns(transform);
    }
}

} // namespace zenthra
