#pragma once

#include "setup_tool/design/numerics/complex.h"
#include "setup_tool/design/numerics/matrix_storage.h"

#include <initializer_list>
#include <optional>

namespace zenthra {

/// A dense matrix of doubles with value semantics; a vector is a matrix of one column or one row.
///
/// Operands that do not fit show an "ErrorInfo" message, and the operation goes on with a fallback value. The
/// iterations always end and return whether they converged. Matrices that receive a result are given its
/// shape.
class CMatrix {
public:
    CMatrix() = default;
    /// All zero.
    CMatrix(int rows, int columns) : m_storage(rows, columns) {}
    /// From elements stored row by row.
    CMatrix(int rows, int columns, const double* data) : m_storage(rows, columns, data) {}

    /// FromRows({{1, 2}, {3, 4}}). Short rows are filled with zeros.
    static CMatrix FromRows(std::initializer_list<std::initializer_list<double>> rows);
    static CMatrix Column(std::initializer_list<double> elements);
    static CMatrix Diagonal(std::initializer_list<double> elements);
    static CMatrix Identity(int size);

    int Rows() const { return m_storage.Rows(); }
    int Columns() const { return m_storage.Columns(); }
    /// m[row][column], from 0 and unchecked.
    double* operator[](int row) { return m_storage.Row(row); }
    const double* operator[](int row) const { return m_storage.Row(row); }
    std::span<double> Elements() { return m_storage.Elements(); }
    std::span<const double> Elements() const { return m_storage.Elements(); }
    /// The value of a 1 x 1 matrix.
    double Value() const { return Elements().front(); }

    CMatrix Block(int row, int column, int rows, int columns) const;
    void SetBlock(int row, int column, const CMatrix& block);
    void SetIdentity();
    void SetZero();
    void Scale(double factor) { m_storage.Multiply(factor); }

    bool IsFinite() const;
    /// The largest magnitude of an element.
    double MaxAbs() const;

    /// A mismatch leaves the matrix as it is.
    CMatrix& operator+=(const CMatrix& other);
    CMatrix& operator-=(const CMatrix& other);

    friend bool operator==(const CMatrix&, const CMatrix&) = default;
    friend CMatrix operator+(CMatrix a, const CMatrix& b);
    friend CMatrix operator-(CMatrix a, const CMatrix& b);
    friend CMatrix operator-(const CMatrix& a);
    /// A mismatch gives the zero matrix.
    friend CMatrix operator*(const CMatrix& a, const CMatrix& b);
    friend CMatrix operator*(CMatrix a, double factor);
    friend CMatrix operator*(double factor, CMatrix a);
    friend CMatrix operator/(CMatrix a, double divisor);

    CMatrix Transpose() const;
    /// The Kronecker product.
    CMatrix Kron(const CMatrix& other) const;
    /// The columns of a square matrix, one below the other, and back.
    CMatrix Vec() const;
    CMatrix UnVec() const;

    /// Whether `other` fits the operation '+', '-', '*' or '/' (it is square); tells the user if not. The
    /// codes 'v' (UnVec) and 'l' (Lyapunov) only warn.
    bool CheckDimensions(const CMatrix& other, char code) const;
    /// To the standard error, in debug builds only.
    void Print() const;

    // Linear systems. A singular matrix gives elements that are not finite.

    CMatrix Inverse() const;
    /// Replaces the right-hand side b[0..n-1] by the solution.
    void QRSolve(std::span<double> b) const;
    /// Leaves the factors as they are when the matrix is singular.
    bool QRFactor(CMatrix& q, CMatrix& r) const;

    // Upper Hessenberg form H of a square matrix A, in place.

    void ToHessenberg();
    /// H = T A T^-1
    void ToHessenbergWithTransform(CMatrix& transform);
    /// A = T H T', with an orthogonal T.
    void OrthoHessenberg(CMatrix& transform);

    // Eigenvalues. Of a complex pair the one with the negative imaginary part comes first.

    /// Nothing when they cannot be found, as for a matrix that is not finite.
    std::optional<std::vector<CComplex>> Spectrum() const;
    /// Fills the indices 1..n, with NaN on failure, and leaves the matrix in Hessenberg form.
    [[nodiscard]] bool Eigenvalues(std::span<double> wr, std::span<double> wi);
    /// The same for a matrix that is in Hessenberg form already.
    [[nodiscard]] bool hqr(std::span<double> wr, std::span<double> wi) const;

    /// For a Hessenberg matrix H, the orthogonal Z that makes Z' H Z quasi-triangular with its eigenvalues in
    /// descending order of modulus. The columns wr and wi list them, here with the positive imaginary part
    /// first; NaN on failure.
    [[nodiscard]] bool OrderedSchur(CMatrix& z, CMatrix& wr, CMatrix& wi) const;
    [[nodiscard]] bool SchurVectors(CMatrix& z) const;

    // Singular values of a square matrix.

    /// A = U W V', with the singular values on the diagonal of W in no particular order.
    [[nodiscard]] bool svdcmp(CMatrix& u, CMatrix& w, CMatrix& v) const;
    /// U sqrt(W): for a positive semidefinite A, an L with L L' = A. NaN on failure.
    CMatrix SqrtFactor() const;

    // Matrix equations in this matrix A.

    /// The X of A' X + X A + Q = 0.
    CMatrix SolveLyapunov(const CMatrix& q) const;
    /// The X of A' X + X A - X B R^-1 B' X + Q = 0 by Newton's method. A must be stable.
    CMatrix IterateRiccati(const CMatrix& b, const CMatrix& r, const CMatrix& q) const;

private:
    CMatrixStorage m_storage;
};

} // namespace zenthra
