#include "setup_tool/design/numerics/compute_engine.h"
#include "tests/setup_tool/design/numerics/matrix_testing.h"
#include "tests/setup_tool/design/numerics/reference.h"

namespace zenthra {
namespace {

TEST(FrequencyResponse, OfAModelAgreesWithTheReference)
{
    std::mt19937 random(4);
    const CMatrix frequencies = CMatrix::Column({0.01, 1, 3, 1000});
    for (const CMatrix& a : RandomSquareMatrices()) {
        const CMatrix b = RandomMatrix(a.Rows(), 1, random);
        const CMatrix c = RandomMatrix(2, a.Rows(), random);
        const CMatrix d = RandomMatrix(2, 1, random);
        CMatrix re, im;
        CComputeEngine::StateSpaceResponse(a, b, c, d, frequencies, re, im);
        for (int i = 0; i < frequencies.Rows(); ++i) {
            const CMatrix parts = c * reference::StateResponse(a, b, frequencies[i][0]);
            EXPECT_TRUE(IsNear(re.Block(i, 0, 1, 2).Transpose(), parts.Block(0, 0, 2, 1) + d, 1e-10));
            EXPECT_TRUE(IsNear(im.Block(i, 0, 1, 2).Transpose(), parts.Block(0, 1, 2, 1), 1e-10));
        }
    }
}

TEST(FrequencyResponse, LeavesSpareRowsAlone)
{
    const CMatrix one = CMatrix::Column({1});
    CMatrix re = CMatrix::Column({7, 7});
    CMatrix im = re;
    CComputeEngine::StateSpaceResponse(-one, one, one, CMatrix(1, 1), one, re, im);
    EXPECT_EQ(re, CMatrix::Column({0.5, 7}));
    EXPECT_EQ(im, CMatrix::Column({-0.5, 7}));

    // At s = 2j this is (6 + 6j) / 2j.
    CComputeEngine::TransferFunctionResponse({1, 3, 10}, {1, 0}, one * 2.0, re, im);
    EXPECT_EQ(re, CMatrix::Column({3, 7}));
    EXPECT_EQ(im, CMatrix::Column({-3, 7}));
}

TEST(TimeResponse, HasTheErrorOfAFourthOrderMethod)
{
    const CMatrix one = CMatrix::Column({1});
    CMatrix times, states;
    CComputeEngine().TimeResponse(-one, one, one, one, one, CMatrix(1, 1), 0.0, 1.0, 10, times, states);
    EXPECT_TRUE(IsNear(times, CMatrix::FromRows({{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}})));
    EXPECT_NEAR(states[0][10], 1.0 - std::exp(-1.0), 4e-7);
}

TEST(TimeResponse, IsExactForADoubleIntegrator)
{
    CMatrix times, states;
    const auto simulate = [&](double end, int steps) {
        CComputeEngine().TimeResponse(CMatrix::FromRows({{0, 1}, {0, 0}}), CMatrix::Column({0, 1}), {}, {},
                                      CMatrix::Column({2}), CMatrix::Column({5, 0}), 1.0, end, steps, times,
                                      states);
    };
    simulate(4.0, 3);
    EXPECT_TRUE(IsNear(states, CMatrix::FromRows({{5, 6, 9, 14}, {0, 2, 4, 6}})));

    simulate(4.0, 0);
    EXPECT_EQ(states, CMatrix::Column({5, 0}));
    EXPECT_EQ(times, CMatrix::Column({1}));
    EXPECT_EQ(OutputOf([&] { simulate(1.0, 1); }), "Step size too small in routine rkdumb");
}

TEST(Riccati, FindsTheStabilizingSolution)
{
    CMatrix x;
    ASSERT_TRUE(CComputeEngine::SolveRiccati(CMatrix::FromRows({{0, 1}, {0, 0}}), CMatrix::Diagonal({0, 1}),
                                             CMatrix::Identity(2), x));
    EXPECT_TRUE(IsNear(x, CMatrix::FromRows({{std::sqrt(3.0), 1}, {1, std::sqrt(3.0)}})));
}

TEST(Riccati, SchurAndNewtonMethodsAgree)
{
    std::mt19937 random(5);
    const CMatrix r = CMatrix::FromRows({{2, 1}, {1, 3}});
    for (int n = 1; n <= 5; ++n) {
        const CMatrix a = RandomMatrix(n, n, random) - CMatrix::Identity(n) * (2.0 * n);
        const CMatrix b = RandomMatrix(n, 2, random);
        const CMatrix c = RandomMatrix(n, n, random);
        CMatrix x;
        ASSERT_TRUE(CComputeEngine::SolveRiccati(a, b * r.Inverse() * b.Transpose(), c * c.Transpose(), x));
        EXPECT_TRUE(IsNear(x, a.IterateRiccati(b, r, c * c.Transpose()), 1e-10));
    }
}

TEST(Riccati, SaysWhenThereIsNoStabilizingSolution)
{
    const struct {
        const char* why;
        double a, r, q;
    } cases[] = {
        {"unstable and out of reach", 2, 0, 1},
        {"imaginary eigenvalues", -1, -2, 2},
        {"eigenvalues at zero", 0, 1, 0},
        {"not a number", kNotANumber, 1, 1},
    };
    for (const auto& c : cases) {
        CMatrix x;
        EXPECT_FALSE(CComputeEngine::SolveRiccati(CMatrix::Column({c.a}), CMatrix::Column({c.r}),
                                                  CMatrix::Column({c.q}), x))
            << c.why;
    }
}

} // namespace
} // namespace zenthra
