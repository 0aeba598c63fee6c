/*
 * Complex arithmetic built on the compound operators, which change their object and return it. The
 * binary operators take their left operand by value and run the compound one on that copy, so
 * their operands stay as they are.
 */
#pragma once

namespace zenthra {

/// A complex number. Nothing is checked: a division by zero gives parts that are not numbers.
struct CComplex {
    constexpr CComplex() = default;
    constexpr CComplex(double real, double imaginary) : re(real), im(imaginary) {}

    constexpr CComplex& operator+=(const CComplex& b) { return *this = {re + b.re, im + b.im}; }
    constexpr CComplex& operator-=(const CComplex& b) { return *this = {re - b.re, im - b.im}; }
    constexpr CComplex& operator*=(double s) { return *this = {re * s, im * s}; }
    constexpr CComplex& operator/=(double s) { return *this = {re / s, im / s}; }

    constexpr CComplex& operator*=(const CComplex& b)
    {
        // Both parts are computed before either is stored, so im still sees the old re, also in z
        // *= z.
        return *this = {re * b.re - im * b.im, re * b.im + im * b.re};
    }

    // Takes b by value because it is conjugated here, which also lets z /= z work. (1 + 2j) / (3 +
    // 4j) becomes (11 + 2j) / 25 = 0.44 + 0.08j.
    constexpr CComplex& operator/=(CComplex b)
    {
        *this *= b.Conjugate();
        return *this /= b.re * b.re + b.im * b.im;
    }

    /// In place.
    constexpr CComplex& Conjugate() { return *this = {re, -im}; }
    constexpr CComplex& SetZero() { return *this = {}; }

    double Abs() const;
    /// To the standard output.
    void Print() const;

    friend constexpr bool operator==(const CComplex&, const CComplex&) = default;
    friend constexpr CComplex operator-(const CComplex& a) { return {-a.re, -a.im}; }
    friend constexpr CComplex operator+(CComplex a, const CComplex& b) { return a += b; }
    friend constexpr CComplex operator-(CComplex a, const CComplex& b) { return a -= b; }
    friend constexpr CComplex operator*(CComplex a, const CComplex& b) { return a *= b; }
    friend constexpr CComplex operator/(CComplex a, const CComplex& b) { return a /= b; }
    friend constexpr CComplex operator*(CComplex a, double s) { return a *= s; }

    double re = 0.0;
    double im = 0.0;
};

} // namespace zenthra
