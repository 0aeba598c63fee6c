/*
 * Changes matrices in place by reflections, plane rotations and elementary row and column
 * operations. A reflection has to be aimed first, which stores a unit normal; the apply methods
 * then mirror each column or row with it, in as many matrices as the caller needs. Applying one
 * reflection or rotation to the rows and then the columns of a square matrix is a similarity, so
 * the eigenvalues stay.
 */
#include "setup_tool/design/numerics/transforms.h"

#include "setup_tool/design/numerics/scalar.h"

#include <algorithm>

namespace zenthra {
namespace {

double LengthOf(std::span<const double> vector)
{
    double length = 0.0;
    for (const double element : vector)
        length = SafeHypot(length, element);
    return length;
}

void Turn(const Rotation& rotation, double& x, double& y)
{
    // Both results need the old x, so it is overwritten last.
    const double turnedX = rotation.cosine * x + rotation.sine * y;
    y = rotation.cosine * y - rotation.sine * x;
    x = turnedX;
}

} // namespace

void CReflection::Aim(const CMatrix& matrix, int column, int first, int last)
{
    m_first = first;
    m_normal.resize(last - first + 1);
    for (int row = first; row <= last; ++row)
        m_normal[row - first] = matrix[row][column];
    TurnIntoNormal();
}

void CReflection::Aim(std::span<const double> vector, int first)
{
    m_first = first;
    m_normal.assign(vector.begin(), vector.end());
    TurnIntoNormal();
}

void CReflection::TurnIntoNormal()
{
    const double tail = LengthOf(std::span(m_normal).subspan(1));
    double& head = m_normal.front();
    // A zero vector stays a zero normal, with which Reflect changes nothing; dividing by its
    // length would give NaN.
    if (tail == 0.0 && head == 0.0)
        return;
    // Of the two mirrors that would do, this one is found without cancellation.
    head += SignOf(SafeHypot(head, tail), head);
    // For (3, 4) the head becomes 3 + 5 = 8 and the length sqrt(80); reflecting (3, 4) then gives
    // (-5, 0).
    const double length = SafeHypot(head, tail);
    for (double& element : m_normal)
        element /= length;
}

void CReflection::ApplyToRows(CMatrix& matrix) const
{
    // Neighbours in a column lie one row apart in memory, hence the stride of Columns().
    for (int column = 0; column < matrix.Columns(); ++column)
        Reflect(&matrix[m_first][column], matrix.Columns());
}

void CReflection::ApplyToColumns(CMatrix& matrix) const
{
    for (int row = 0; row < matrix.Rows(); ++row)
        Reflect(&matrix[row][m_first], 1);
}

void CReflection::ClearResidue(CMatrix& matrix, int column) const
{
    // Starts at 1 because element 0 holds the gathered length.
    for (int i = 1; i < std::ssize(m_normal); ++i)
        matrix[m_first + i][column] = 0.0;
}

void CReflection::Reflect(double* vector, int stride) const
{
    double height = 0.0;
    for (int i = 0; i < std::ssize(m_normal); ++i)
        height += m_normal[i] * vector[i * stride];
    // The height must be complete before any element changes.
    for (int i = 0; i < std::ssize(m_normal); ++i)
        vector[i * stride] -= 2.0 * height * m_normal[i];
}

void Rotation::ApplyToRows(CMatrix& matrix) const
{
    for (int column = 0; column < matrix.Columns(); ++column)
        Turn(*this, matrix[p][column], matrix[q][column]);
}

void Rotation::ApplyToColumns(CMatrix& matrix) const
{
    for (int row = 0; row < matrix.Rows(); ++row)
        Turn(*this, matrix[row][p], matrix[row][q]);
}

int FindPivot(const CMatrix& matrix, int column, int first)
{
    int pivot = first;
    for (int row = first + 1; row < matrix.Rows(); ++row) {
        // The strict comparison keeps the first of equal magnitudes.
        if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column]))
            pivot = row;
    }
    return pivot;
}

void ExchangeRows(CMatrix& matrix, int a, int b)
{
    for (int column = 0; column < matrix.Columns(); ++column)
        std::swap(matrix[a][column], matrix[b][column]);
}

void ExchangeColumns(CMatrix& matrix, int a, int b)
{
    for (int row = 0; row < matrix.Rows(); ++row)
        std::swap(matrix[row][a], matrix[row][b]);
}

void AddRow(CMatrix& matrix, int target, int source, double factor)
{
    for (int column = 0; column < matrix.Columns(); ++column)
        matrix[target][column] += factor * matrix[source][column];
}

void AddColumn(CMatrix& matrix, int target, int source, double factor)
{
    // To undo AddRow(target, source, f) from the right, as a similarity needs, swap the two
    // indices and negate the factor.
    for (int row = 0; row < matrix.Rows(); ++row)
        matrix[row][target] += factor * matrix[row][source];
}

} // namespace zenthra
