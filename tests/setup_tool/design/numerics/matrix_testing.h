/*
 * Helps the numerics tests compare, print and generate matrices and catch printed output. The
 * checks return an AssertionResult whose text is made by the PrintTo overloads, which have to stay
 * in the namespace of the types they print for GoogleTest to find them.
 */
#pragma once

#include "setup_tool/design/numerics/matrix.h"
#include "setup_tool/design/numerics/scalar.h"
#include "tests/support/testing.h"

#include <algorithm>
#include <random>

namespace zenthra {

inline void PrintTo(const CMatrix& matrix, std::ostream* stream)
{
    *stream << matrix.Rows() << " x " << matrix.Columns() << ' '
            << testing::PrintToString(std::vector(matrix.Elements().begin(), matrix.Elements().end()));
}

inline void PrintTo(const CComplex& value, std::ostream* stream)
{
    *stream << value.re << " + j" << value.im;
}

/// The tolerance is relative to the largest expected element, or to 1 if that is more.
inline testing::AssertionResult IsNear(const CMatrix& actual, const CMatrix& expected,
                                       double tolerance = 1e-12)
{
    // The order matters: the sizes are compared before the subtraction, which needs equal ones,
    // and IsFinite keeps the verdict on a NaN from hanging on how MaxAbs treats it.
    if (actual.Rows() == expected.Rows() && actual.Columns() == expected.Columns() && actual.IsFinite() &&
        (actual - expected).MaxAbs() <= tolerance * MaxOf(expected.MaxAbs(), 1.0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}

inline testing::AssertionResult IsOrthogonal(const CMatrix& matrix)
{
    // The product is columns x columns but the identity is rows x rows, so a matrix that is not
    // square fails on its size: 3 x 2 gives 2 x 2 against 3 x 3.
    return IsNear(matrix.Transpose() * matrix, CMatrix::Identity(matrix.Rows()));
}

inline testing::AssertionResult AreNearInAnyOrder(std::vector<CComplex> actual,
                                                  const std::vector<CComplex>& expected, double tolerance)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "There are " << actual.size() << " values";
    for (const CComplex& value : expected) {
        const auto match = std::ranges::find_if(
            actual, [&](const CComplex& other) { return (other - value).Abs() <= tolerance; });
        if (match == actual.end())
            return testing::AssertionFailure()
                   << testing::PrintToString(value) << " is not among " << testing::PrintToString(actual);
        // Each match is used up, so duplicates need partners of their own: 1, 1 is not matched by
        // 1, 2.
        actual.erase(match);
    }
    return testing::AssertionSuccess();
}

inline CMatrix RandomMatrix(int rows, int columns, std::mt19937& random)
{
    std::uniform_real_distribution element(-2.0, 2.0);
    CMatrix matrix(rows, columns);
    // Advances the caller's generator, so the elements depend on all draws made before.
    std::ranges::generate(matrix.Elements(), [&] { return element(random); });
    return matrix;
}

/// Ten of each size up to 8 x 8, the same ones every time.
inline std::vector<CMatrix> RandomSquareMatrices()
{
    std::mt19937 random(1);
    std::vector<CMatrix> matrices(80);
    // The sizes run 1 to 8 and start over: i = 7 gives 8 x 8, i = 8 gives 1 x 1 again.
    for (int i = 0; i < std::ssize(matrices); ++i)
        matrices[i] = RandomMatrix(i % 8 + 1, i % 8 + 1, random);
    return matrices;
}

template <class Action>
std::string OutputOf(Action action)
{
    // GoogleTest allows one capture of stdout at a time, so the action must not start another.
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

} // namespace zenthra
