#include "setup_tool/design/numerics/one_based_matrix.h"
#include "setup_tool/design/numerics/polynomial.h"
#include "tests/setup_tool/design/numerics/matrix_testing.h"

namespace zenthra {
namespace {

TEST(Matrix, Arithmetic)
{
    const CMatrix a = CMatrix::FromRows({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(a * a.Transpose(), CMatrix::FromRows({{14, 32}, {32, 77}}));
    EXPECT_EQ(a + 2.0 * a - a / 2.0, CMatrix::FromRows({{2.5, 5, 7.5}, {10, 12.5, 15}}));
    EXPECT_EQ(-a, a * -1.0);
    EXPECT_EQ(CMatrix().Transpose() * CMatrix(), CMatrix());

    CMatrix reshaped = a.Transpose();
    const double* elements = reshaped[0];
    reshaped = a;
    reshaped.SetIdentity();
    EXPECT_EQ(reshaped, CMatrix::FromRows({{1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(reshaped[0], elements);
}

TEST(Matrix, KroneckerProductAndColumnStack)
{
    const CMatrix a = CMatrix::FromRows({{1, 2}, {3, 4}});
    EXPECT_EQ(a.Kron(CMatrix::FromRows({{1, 10}})), CMatrix::FromRows({{1, 10, 2, 20}, {3, 30, 4, 40}}));
    EXPECT_EQ(a.Vec(), CMatrix::Column({1, 3, 2, 4}));
    EXPECT_EQ(a.Vec().UnVec(), a);
}

TEST(Matrix, AMismatchIsReportedAndGivesTheFallback)
{
    CScriptedPrompter user;
    const auto expect = [&user](const CMatrix& result, const CMatrix& fallback, const char* message) {
        EXPECT_EQ(result, fallback);
        EXPECT_THAT(user.Messages(),
                    testing::ElementsAre(testing::Field(&MessagePrompt::caption, "ErrorInfo")));
        EXPECT_THAT(user.TakeTexts(), testing::ElementsAre(message));
    };
    const CMatrix row = CMatrix::FromRows({{1, 2, 3}});
    expect(row + row.Transpose(), row, "Dimensions of added or subed matrix are different\r\n");
    expect(row - row.Transpose(), row, "Dimensions of added or subed matrix are different\r\n");
    expect(row * row, CMatrix(1, 3), "Dimensions of two multiplied matrix are not match\r\n");
    expect(row.Inverse(), row, "Matrix is not square\r\n");
    expect(row.Vec(), row, "Matrix is not square\r\n");
    expect(row.Transpose().UnVec(), CMatrix::Column({1}), "UnVec failed\r\n");
}

TEST(OneBasedMatrix, IsACopyIndexedFromOne)
{
    std::array data{1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    CNRMatrix matrix(2, 3, data.data());
    matrix.Rows()[2][1] = -matrix.Rows()[1][2];
    EXPECT_EQ(data[3], 4.0);
    matrix.CopyTo(data.data());
    EXPECT_THAT(data, testing::ElementsAre(1, 2, 3, -2, 5, 6));
    EXPECT_EQ(OutputOf([&] { matrix.Print(); }),
              "1.000000 2.000000 3.000000 \r\n-2.000000 5.000000 6.000000 \r\n\r\n");
}

TEST(Polynomial, AlignsAtTheConstantTermAndKeepsLeadingZeros)
{
    using P = CPolynomial;
    EXPECT_EQ(P({1, 1}) * P({1, 2}), P({1, 3, 2}));
    EXPECT_EQ(P({0, 1, 2}) * P{3}, P({0, 3, 6}));
    EXPECT_EQ(P({1, 2, 3}) / 2.0, P({0.5, 1, 1.5}));
    EXPECT_EQ(P({1, 2}) - P({1, 1, 1}), P({-1, 0, 1}));
    EXPECT_EQ(P({1, 1, 1}) + P({1, 2}), P({1, 2, 3}));
    EXPECT_EQ((P() * P()).Count(), 0);

    P p{1, 2};
    p *= p;
    p.PadLeadingZero();
    EXPECT_EQ(-p, P({0, -1, -4, -4}));
}

TEST(Complex, Arithmetic)
{
    EXPECT_EQ(CComplex(1, 2) * CComplex(3, -1), CComplex(5, 5));
    EXPECT_EQ(CComplex(5, 5) / CComplex(3, -1), CComplex(1, 2));
    EXPECT_TRUE(std::isnan((CComplex(1, 0) / CComplex()).re));

    CComplex z(1, 2);
    z *= z;
    EXPECT_EQ(z, CComplex(-3, 4));
    EXPECT_EQ(z.Abs(), 5.0);
    EXPECT_EQ(OutputOf([&] { z.Conjugate().Print(); }), "-3.000000 + j-4.000000\r\n");
}

} // namespace
} // namespace zenthra
