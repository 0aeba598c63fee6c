#pragma once

#include "setup_tool/design/numerics/complex.h"
#include "setup_tool/design/numerics/matrix_storage.h"

#include <initializer_list>

namespace zenthra {

/// A polynomial, highest power first. It is never trimmed: leading zeros stay and count.
class CPolynomial {
public:
    CPolynomial() : CPolynomial(0) {}
    /// CPolynomial(3) is three zeros, whereas CPolynomial{3} is the constant 3.
    explicit CPolynomial(int count) : m_storage(1, count) {}
    CPolynomial(int count, const double* coefficients) : m_storage(1, count, coefficients) {}
    CPolynomial(std::initializer_list<double> coefficients)
        : CPolynomial(static_cast<int>(coefficients.size()), coefficients.begin())
    {
    }

    int Count() const { return m_storage.Columns(); }
    /// Unchecked.
    double& operator[](int index) { return m_storage.Row(0)[index]; }
    double operator[](int index) const { return m_storage.Row(0)[index]; }
    std::span<const double> Coefficients() const { return m_storage.Elements(); }
    CComplex ValueAt(const CComplex& s) const;

    void SetZero() { m_storage.Resize(1, Count()); }
    void PadLeadingZero();
    /// To the standard error, in debug builds only.
    void Print() const;

    /// A sum has as many coefficients as its longer operand.
    CPolynomial& operator+=(const CPolynomial& other);
    CPolynomial& operator-=(const CPolynomial& other) { return *this += other * -1.0; }
    CPolynomial& operator*=(const CPolynomial& other) { return *this = *this * other; }
    CPolynomial& operator*=(double factor);
    CPolynomial& operator/=(double divisor);

    friend bool operator==(const CPolynomial&, const CPolynomial&) = default;
    friend CPolynomial operator-(const CPolynomial& p) { return CPolynomial(p.Count()) - p; }
    friend CPolynomial operator+(CPolynomial p, const CPolynomial& q) { return p += q; }
    friend CPolynomial operator-(CPolynomial p, const CPolynomial& q) { return p -= q; }
    friend CPolynomial operator*(const CPolynomial& p, const CPolynomial& q);
    friend CPolynomial operator*(CPolynomial p, double factor) { return p *= factor; }
    friend CPolynomial operator*(double factor, CPolynomial p) { return p *= factor; }
    friend CPolynomial operator/(CPolynomial p, double divisor) { return p /= divisor; }

private:
    CMatrixStorage m_storage;
};

} // namespace zenthra
