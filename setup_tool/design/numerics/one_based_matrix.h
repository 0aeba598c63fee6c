#pragma once

#include "setup_tool/design/numerics/matrix_storage.h"

namespace zenthra {

/// A copy of a matrix that is indexed from 1, as formulas are. Row 0 and column 0 exist and are not used.
class CNRMatrix {
public:
    CNRMatrix() = default;
    /// From elements stored row by row, or all zero.
    CNRMatrix(int rows, int columns, const double* data = nullptr);
    CNRMatrix(const CNRMatrix&) = delete;
    CNRMatrix& operator=(const CNRMatrix&) = delete;

    /// Rows()[row][column]
    double* const* Rows() { return m_rowTable.data(); }
    void CopyTo(double* data) const;
    /// To the standard output.
    void Print() const;

private:
    std::span<const double> UsedPart(int row) const;

    CMatrixStorage m_storage;
    std::vector<double*> m_rowTable;
};

} // namespace zenthra
