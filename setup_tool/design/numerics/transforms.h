#pragma once

// The elementary transformations that the decompositions are made of.

#include "setup_tool/design/numerics/matrix.h"

namespace zenthra {

/// A Householder reflection of consecutive coordinates. It is its own inverse and its own transpose.
class CReflection {
public:
    /// Becomes the reflection that gathers the elements first..last of a column in the first of them.
    void Aim(const CMatrix& matrix, int column, int first, int last);
    /// The same for a vector that stands for the coordinates from `first` on.
    void Aim(std::span<const double> vector, int first);

    /// From the left.
    void ApplyToRows(CMatrix& matrix) const;
    /// From the right.
    void ApplyToColumns(CMatrix& matrix) const;
    /// Clears what rounding has left of the column that it was aimed at.
    void ClearResidue(CMatrix& matrix, int column) const;

private:
    void TurnIntoNormal();
    void Reflect(double* vector, int stride) const;

    int m_first = 0;
    /// Of the mirror, and of length 1; zero where there was nothing to gather.
    std::vector<double> m_normal;
};

/// The rotation G that takes axis p to cosine * p + sine * q.
struct Rotation {
    int p;
    int q;
    double cosine;
    double sine;

    /// G' M
    void ApplyToRows(CMatrix& matrix) const;
    /// M G
    void ApplyToColumns(CMatrix& matrix) const;
};

/// The first row from `first` on whose element in the column has the largest magnitude.
int FindPivot(const CMatrix& matrix, int column, int first);

void ExchangeRows(CMatrix& matrix, int a, int b);
void ExchangeColumns(CMatrix& matrix, int a, int b);
void AddRow(CMatrix& matrix, int target, int source, double factor);
void AddColumn(CMatrix& matrix, int target, int source, double factor);

} // namespace zenthra
