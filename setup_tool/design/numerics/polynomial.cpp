/*
 * Evaluates, adds, scales and multiplies polynomials whose last coefficient is the constant term.
 */
#include "setup_tool/design/numerics/polynomial.h"

#include "setup_tool/design/numerics/printing.h"
#include "setup_tool/design/numerics/scalar.h"

namespace zenthra {

// Horner's scheme: {1, 2, 3} at s = 2 runs through 1, 4 and 11.
CComplex CPolynomial::ValueAt(const CComplex& s) const
{
    CComplex value;
    for (const double coefficient : Coefficients())
        value = value * s + CComplex(coefficient, 0.0);
    return value;
}

// Adding zeros one place longer turns {1, 2} into {0, 1, 2} without changing its value.
void CPolynomial::PadLeadingZero()
{
    *this += CPolynomial(Count() + 1);
}

void CPolynomial::Print() const
{
    WriteTrace(FormatRow(Coefficients()));
}

CPolynomial& CPolynomial::operator+=(const CPolynomial& other)
{
    CPolynomial sum(MaxInt(Count(), other.Count()));
    const auto add = [&sum](const CPolynomial& term) {
        // Lines up the constant terms, so {1, 2, 3} + {4, 5} gives {1, 6, 8}.
        const int missingPowers = sum.Count() - term.Count();
        for (int i = 0; i < term.Count(); ++i)
            sum[missingPowers + i] += term[i];
    };
    add(*this);
    add(other);
    return *this = std::move(sum);
}

CPolynomial& CPolynomial::operator*=(double factor)
{
    m_storage.Multiply(factor);
    return *this;
}

CPolynomial& CPolynomial::operator/=(double divisor)
{
    m_storage.Divide(divisor);
    return *this;
}

CPolynomial operator*(const CPolynomial& p, const CPolynomial& q)
{
    // Two empty operands would give a count of -1, hence the lower bound. Otherwise {1, 2} * {1,
    // 3} gives {1, 5, 6}.
    CPolynomial product(MaxInt(p.Count() + q.Count() - 1, 0));
    for (int i = 0; i < q.Count(); ++i) {
        for (int j = 0; j < p.Count(); ++j)
            product[i + j] += q[i] * p[j];
    }
    return product;
}

} // namespace zenthra
