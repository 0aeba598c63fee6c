/*
 * Fills, reshapes and scales the flat element array, setting the shape together with the array so
 * that both agree.
 */
#include "setup_tool/design/numerics/matrix_storage.h"

namespace zenthra {

void CMatrixStorage::Assign(int rows, int columns, const double* data)
{
    // The data must hold rows * columns values and must not point into this array.
    m_elements.assign(data, data + rows * columns);
    m_rows = rows;
    m_columns = columns;
}

void CMatrixStorage::Resize(int rows, int columns)
{
    m_elements.assign(static_cast<std::size_t>(rows) * columns, 0.0);
    m_rows = rows;
    m_columns = columns;
}

void CMatrixStorage::Multiply(double factor)
{
    for (double& element : m_elements)
        element *= factor;
}

void CMatrixStorage::Divide(double divisor)
{
    for (double& element : m_elements)
        element /= divisor;
}

} // namespace zenthra
