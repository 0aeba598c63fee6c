/*
 * Does dense matrix arithmetic on elements stored row by row, with one shared check that shows a
 * message when operands do not fit. The check only reports, and the calling operation picks its
 * own fallback, such as an unchanged matrix or a product of zeros. Results are built in a copy or
 * a new matrix, so they can be assigned to an operand, while the compound assignments work in
 * place. Indexing and block access are unchecked, so callers must stay inside the matrix.
 */
#include "setup_tool/design/numerics/matrix.h"

#include "platform/prompt.h"
#include "setup_tool/design/numerics/printing.h"
#include "setup_tool/design/numerics/scalar.h"

#include <algorithm>
#include <functional>

namespace zenthra {
namespace {

bool Require(bool condition, std::string_view complaint)
{
    if (!condition)
        ShowMessage(complaint, "ErrorInfo");
    return condition;
}

int IntegerRoot(int value)
{
    return static_cast<int>(std::sqrt(value));
}

} // namespace

CMatrix CMatrix::FromRows(std::initializer_list<std::initializer_list<double>> rows)
{
    // The longest row sets the width, so {{1}, {2, 3}} becomes {{1, 0}, {2, 3}}.
    int columns = 0;
    for (const auto& row : rows)
        columns = MaxInt(columns, static_cast<int>(row.size()));

    CMatrix matrix(static_cast<int>(rows.size()), columns);
    for (int i = 0; i < matrix.Rows(); ++i)
        std::ranges::copy(rows.begin()[i], matrix[i]);
    return matrix;
}

CMatrix CMatrix::Column(std::initializer_list<double> elements)
{
    return {static_cast<int>(elements.size()), 1, elements.begin()};
}

CMatrix CMatrix::Diagonal(std::initializer_list<double> elements)
{
    const int size = static_cast<int>(elements.size());
    CMatrix matrix(size, size);
    for (int i = 0; i < size; ++i)
        matrix[i][i] = elements.begin()[i];
    return matrix;
}

CMatrix CMatrix::Identity(int size)
{
    CMatrix matrix(size, size);
    matrix.SetIdentity();
    return matrix;
}

CMatrix CMatrix::Block(int row, int column, int rows, int columns) const
{
    CMatrix block(rows, columns);
    for (int i = 0; i < rows; ++i)
        std::copy_n((*this)[row + i] + column, columns, block[i]);
    return block;
}

void CMatrix::SetBlock(int row, int column, const CMatrix& block)
{
    for (int i = 0; i < block.Rows(); ++i)
        std::copy_n(block[i], block.Columns(), (*this)[row + i] + column);
}

void CMatrix::SetIdentity()
{
    SetZero();
    for (int i = 0; i < MinInt(Rows(), Columns()); ++i)
        (*this)[i][i] = 1.0;
}

void CMatrix::SetZero()
{
    std::ranges::fill(Elements(), 0.0);
}

bool CMatrix::IsFinite() const
{
    return std::ranges::all_of(Elements(), [](double element) { return std::isfinite(element); });
}

double CMatrix::MaxAbs() const
{
    double largest = 0.0;
    for (const double element : Elements())
        largest = MaxOf(largest, std::abs(element));
    return largest;
}

CMatrix& CMatrix::operator+=(const CMatrix& other)
{
    if (CheckDimensions(other, '+'))
        std::ranges::transform(Elements(), other.Elements(), Elements().begin(), std::plus());
    return *this;
}

CMatrix& CMatrix::operator-=(const CMatrix& other)
{
    if (CheckDimensions(other, '-'))
        std::ranges::transform(Elements(), other.Elements(), Elements().begin(), std::minus());
    return *this;
}

CMatrix operator+(CMatrix a, const CMatrix& b)
{
    a += b;
    return a;
}

CMatrix operator-(CMatrix a, const CMatrix& b)
{
    a -= b;
    return a;
}

CMatrix operator-(const CMatrix& a)
{
    return CMatrix(a.Rows(), a.Columns()) - a;
}

CMatrix operator*(const CMatrix& a, const CMatrix& b)
{
    // Made before the check, so that a mismatch still returns a matrix with the rows of a and the
    // columns of b.
    CMatrix product(a.Rows(), b.Columns());
    if (!a.CheckDimensions(b, '*'))
        return product;
    for (int i = 0; i < a.Rows(); ++i) {
        // With k outside j, the inner loop runs along one row of b and one row of the product,
        // which are contiguous in memory.
        for (int k = 0; k < a.Columns(); ++k) {
            for (int j = 0; j < b.Columns(); ++j)
                product[i][j] += a[i][k] * b[k][j];
        }
    }
    return product;
}

CMatrix operator*(CMatrix a, double factor)
{
    a.Scale(factor);
    return a;
}

CMatrix operator*(double factor, CMatrix a)
{
    return std::move(a) * factor;
}

CMatrix operator/(CMatrix a, double divisor)
{
    a.m_storage.Divide(divisor);
    return a;
}

CMatrix CMatrix::Transpose() const
{
    CMatrix transpose(Columns(), Rows());
    for (int i = 0; i < Rows(); ++i) {
        for (int j = 0; j < Columns(); ++j)
            transpose[j][i] = (*this)[i][j];
    }
    return transpose;
}

CMatrix CMatrix::Kron(const CMatrix& other) const
{
    // Each element of this matrix becomes a block, the other matrix times that element. For a 2 x
    // 2 and a 3 x 3 matrix the product is 6 x 6, and element [1][0] fills the block that starts at
    // row 3, column 0.
    CMatrix product(Rows() * other.Rows(), Columns() * other.Columns());
    for (int i = 0; i < Rows(); ++i) {
        for (int j = 0; j < Columns(); ++j)
            product.SetBlock(i * other.Rows(), j * other.Columns(), other * (*this)[i][j]);
    }
    return product;
}

CMatrix CMatrix::Vec() const
{
    if (!CheckDimensions(*this, '/'))
        return *this;
    // The rows of the transpose are the columns of this matrix, so {{1, 2}, {3, 4}} gives 1, 3, 2,
    // 4.
    return {Rows() * Columns(), 1, Transpose().Elements().data()};
}

CMatrix CMatrix::UnVec() const
{
    // The result is ignored because this code only warns. A length that is not a square goes on
    // with its truncated root: 5 rows give a 2 x 2 matrix from the first four elements.
    CheckDimensions(*this, 'v');
    // Without columns there are no elements to read, however many rows there are.
    const int size = Columns() > 0 ? IntegerRoot(Rows()) : 0;
    return CMatrix(size, size, Elements().data()).Transpose();
}

bool CMatrix::CheckDimensions(const CMatrix& other, char code) const
{
    switch (code) {
    case '+':
    case '-':
        return Require(Rows() == other.Rows() && Columns() == other.Columns(),
                       "Dimensions of added or subed matrix are different\r\n");
    case '*':
        return Require(Columns() == other.Rows(), "Dimensions of two multiplied matrix are not match\r\n");
    // Only `other` is looked at, so a caller that needs to be square itself passes *this.
    case '/': return Require(other.Rows() == other.Columns(), "Matrix is not square\r\n");
    case 'v': Require(Square(IntegerRoot(other.Rows())) == other.Rows(), "UnVec failed\r\n"); return true;
    case 'l': Require(Rows() == other.Rows() && Rows() == Columns(), "UnVec failed\r\n"); return true;
    default: return true;
    }
}

void CMatrix::Print() const
{
    // The start of row i + 1 serves as the end of row i. For the last row that is the end of the
    // array, which is not read.
    for (int i = 0; i < Rows(); ++i)
        WriteTrace(FormatRow({(*this)[i], (*this)[i + 1]}));
    WriteTrace("\r\n");
}

} // namespace zenthra
