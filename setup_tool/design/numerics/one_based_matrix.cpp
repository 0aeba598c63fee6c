/*
 * Copies row-by-row data into storage with one extra row and column, and back out without them.
 */
#include "setup_tool/design/numerics/one_based_matrix.h"

#include "setup_tool/design/numerics/printing.h"

#include <algorithm>

namespace zenthra {

CNRMatrix::CNRMatrix(int rows, int columns, const double* data) : m_storage(rows + 1, columns + 1)
{
    for (int row = 0; row <= rows; ++row) {
        // These pointers lead into m_storage, which must therefore keep its size from here on.
        m_rowTable.push_back(m_storage.Row(row));
        if (data && row > 0)
            std::copy_n(data + (row - 1) * columns, columns, m_storage.Row(row) + 1);
    }
}

void CNRMatrix::CopyTo(double* data) const
{
    for (int row = 1; row < m_storage.Rows(); ++row)
        data = std::ranges::copy(UsedPart(row), data).out;
}

void CNRMatrix::Print() const
{
    for (int row = 1; row < m_storage.Rows(); ++row)
        WriteOutput(FormatRow(UsedPart(row)));
    WriteOutput("\r\n");
}

std::span<const double> CNRMatrix::UsedPart(int row) const
{
    // The next row starts where this one ends, also for the last row, where that is the end of the
    // storage.
    return {m_storage.Row(row) + 1, m_storage.Row(row + 1)};
}

} // namespace zenthra
