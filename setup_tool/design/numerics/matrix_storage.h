#pragma once

#include <span>
#include <vector>

namespace zenthra {

/// The elements of a matrix or a polynomial, row by row. A change of shape that keeps their number keeps the
/// array.
class CMatrixStorage {
public:
    CMatrixStorage() = default;
    CMatrixStorage(int rows, int columns) { Resize(rows, columns); }
    CMatrixStorage(int rows, int columns, const double* data) { Assign(rows, columns, data); }

    void Assign(int rows, int columns, const double* data);
    void Assign(const CMatrixStorage& other) { *this = other; }
    /// Every element becomes zero.
    void Resize(int rows, int columns);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    double* Row(int row) { return m_elements.data() + row * m_columns; }
    const double* Row(int row) const { return m_elements.data() + row * m_columns; }
    std::span<double> Elements() { return m_elements; }
    std::span<const double> Elements() const { return m_elements; }

    void Multiply(double factor);
    void Divide(double divisor);

    friend bool operator==(const CMatrixStorage&, const CMatrixStorage&) = default;

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<double> m_elements;
};

} // namespace zenthra
