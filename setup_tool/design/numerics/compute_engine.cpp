/*
 * Computes frequency responses, and passes time responses and Riccati equations on to the plant
 * and the solver. A state-space model is brought to Hessenberg form once, after which each
 * frequency costs one elimination and one back substitution. A transfer function is evaluated
 * directly at s = jw. The results go into the caller's matrices.
 */
#include "setup_tool/design/numerics/compute_engine.h"

#include "setup_tool/design/numerics/riccati.h"
#include "setup_tool/design/numerics/scalar.h"

#include <algorithm>

namespace zenthra {
namespace {

/// Solves (jw I - H) x = b for one frequency after another. With a Hessenberg H each column has one element
/// to eliminate, so a solution takes n^2 operations, not n^3.
class CResolvent {
public:
    CResolvent(CMatrix hessenberg, CMatrix b)
        : m_h(std::move(hessenberg)), m_b(std::move(b)), m_n(m_h.Rows()),
          m_system(m_h.Elements().size() + m_n), m_x(m_n)
    {
    }

    // The result is a view of m_x that the next call overwrites, so use it before asking for
    // another frequency.
    std::span<const CComplex> At(double frequency)
    {
        Load(frequency);
        for (int column = 0; column < m_n - 1; ++column)
            EliminateSubdiagonal(column);
        SubstituteBack();
        return m_x;
    }

private:
    /// The right-hand side is its last element.
    CComplex* Equation(int row) { return m_system.data() + row * (m_n + 1); }

    // Elimination destroys the system, so it is filled again for each frequency. Elements left of
    // the subdiagonal keep stale values, which no later step reads.
    void Load(double frequency)
    {
        for (int row = 0; row < m_n; ++row) {
            CComplex* equation = Equation(row);
            for (int column = MaxInt(row - 1, 0); column < m_n; ++column)
                equation[column] = {-m_h[row][column], column == row ? frequency : 0.0};
            equation[m_n] = {m_b[row][0], 0.0};
        }
    }

    void EliminateSubdiagonal(int column)
    {
        CComplex* upper = Equation(column);
        CComplex* lower = Equation(column + 1);
        // The lower row is still as loaded, so its element here is real and its real part alone
        // gives the size. Taking the larger element as the pivot keeps the factor's magnitude at
        // or below the square root of 2. The swap includes the right-hand side.
        if (std::abs(lower[column].re) > std::abs(upper[column].re) + std::abs(upper[column].im))
            std::swap_ranges(upper + column, upper + m_n + 1, lower + column);
        const CComplex factor = lower[column] / upper[column];
        // The eliminated element itself is not cleared, because the back substitution reads only
        // the diagonal and what lies right of it.
        for (int j = column + 1; j <= m_n; ++j)
            lower[j] -= factor * upper[j];
    }

    // Runs from the last row up, as each state needs those after it. If the frequency hits an
    // eigenvalue of H, such as 0 for an integrator, a pivot can be 0 and the parts are then not
    // finite.
    void SubstituteBack()
    {
        for (int row = m_n - 1; row >= 0; --row) {
            const CComplex* equation = Equation(row);
            CComplex rest = equation[m_n];
            for (int column = row + 1; column < m_n; ++column)
                rest -= equation[column] * m_x[column];
            m_x[row] = rest / equation[row];
        }
    }

    // Must stay declared ahead of m_n and m_system, whose initializers read it.
    CMatrix m_h;
    CMatrix m_b;
    int m_n;
    std::vector<CComplex> m_system;
    std::vector<CComplex> m_x;
};

// Wants a square A, one column in B and in D, and a C that fits the states.
bool IsSingleInputModel(const CMatrix& a, const CMatrix& b, const CMatrix& c, const CMatrix& d)
{
    return a.CheckDimensions(a, '/') && b.CheckDimensions(CMatrix(a.Rows(), 1), '+') &&
           c.CheckDimensions(a, '*') && d.CheckDimensions(CMatrix(c.Rows(), 1), '+');
}

void MakeRoom(CMatrix& result, int rows, int columns)
{
    if (result.Rows() < rows || result.Columns() < columns)
        result = CMatrix(rows, columns);
}

} // namespace

void CComputeEngine::StateSpaceResponse(const CMatrix& a, const CMatrix& b, const CMatrix& c,
                                        const CMatrix& d, const CMatrix& frequencies, CMatrix& re,
                                        CMatrix& im)
{
    // A caller who supplies fewer columns than there are outputs wants the first ones only.
    const int outputs = im.Columns() > 0 ? MinInt(im.Columns(), c.Rows()) : c.Rows();
    // The room is made before the model is checked, so that even after a refusal the caller finds
    // a row for each frequency.
    MakeRoom(re, frequencies.Rows(), outputs);
    MakeRoom(im, frequencies.Rows(), outputs);
    if (!IsSingleInputModel(a, b, c, d))
        return;

    CMatrix hessenberg = a;
    CMatrix transform;
    hessenberg.ToHessenbergWithTransform(transform);
    // With H = T A T^-1 the response C (jw I - A)^-1 B equals (C T^-1) (jw I - H)^-1 (T B).
    // Changing C and B here once saves transforming every solution back.
    const CMatrix output = c * transform.Inverse();
    CResolvent resolvent(std::move(hessenberg), transform * b);

    for (int i = 0; i < frequencies.Rows(); ++i) {
        const std::span<const CComplex> x = resolvent.At(frequencies[i][0]);
        for (int k = 0; k < outputs; ++k) {
            CComplex response(d[k][0], 0.0);
            for (int state = 0; state < output.Columns(); ++state)
                response += x[state] * output[k][state];
            re[i][k] = response.re;
            im[i][k] = response.im;
        }
    }
}

void CComputeEngine::TransferFunctionResponse(const CPolynomial& numerator, const CPolynomial& denominator,
                                              const CMatrix& frequencies, CMatrix& re, CMatrix& im)
{
    for (CMatrix* part : {&re, &im}) {
        // Only the number of elements counts, so a row serves as well as a column.
        if (std::ssize(part->Elements()) < frequencies.Rows())
            *part = CMatrix(frequencies.Rows(), 1);
    }
    for (int i = 0; i < frequencies.Rows(); ++i) {
        const CComplex s(0.0, frequencies[i][0]);
        // For 1 / (s + 1) at 1 rad/s this is 1 / (1 + j) = 0.5 - 0.5j.
        const CComplex response = numerator.ValueAt(s) / denominator.ValueAt(s);
        re.Elements()[i] = response.re;
        im.Elements()[i] = response.im;
    }
}

void CComputeEngine::TimeResponse(const CMatrix& a, const CMatrix& b, const CMatrix& c, const CMatrix& d,
                                  const CMatrix& u, const CMatrix& x0, double t0, double t1, int steps,
                                  CMatrix& times, CMatrix& states)
{
    m_plant.m_A = a;
    m_plant.m_B = b;
    m_plant.m_C = c;
    m_plant.m_D = d;
    m_plant.m_u = u;
    m_plant.m_x0 = x0;
    m_plant.m_t0 = t0;
    m_plant.m_t1 = t1;
    m_plant.m_nSteps = steps;
    // Simulate takes the states before the times, the reverse of the order here.
    m_plant.Simulate(states, times);
}

bool CComputeEngine::SolveRiccati(const CMatrix& a, const CMatrix& r, const CMatrix& q, CMatrix& x)
{
    // Without the qualifier the name would find this method, which would call itself without end.
    return zenthra::SolveRiccati(a, r, q, x);
}

} // namespace zenthra
