#include "tests/setup_tool/design/numerics/matrix_testing.h"
#include "tests/setup_tool/design/numerics/reference.h"

namespace zenthra {
namespace {

/// The largest magnitude from the given subdiagonal down.
double LargestBelow(const CMatrix& matrix, int subdiagonal)
{
    double largest = 0.0;
    for (int row = 0; row < matrix.Rows(); ++row) {
        for (int column = 0; column <= row - subdiagonal; ++column)
            largest = MaxOf(largest, std::abs(matrix[row][column]));
    }
    return largest;
}

/// The usual shifts make no progress on it.
CMatrix CyclicPermutation(int size)
{
    CMatrix matrix(size, size);
    for (int i = 0; i < size; ++i)
        matrix[(i + 1) % size][i] = 1.0;
    return matrix;
}

std::vector<CMatrix> RandomAndAwkwardMatrices()
{
    std::vector<CMatrix> matrices = RandomSquareMatrices();
    matrices.insert(matrices.end(),
                    {CMatrix(3, 3), CMatrix::Identity(4), CyclicPermutation(4), CyclicPermutation(7),
                     CMatrix::FromRows({{1, 2, 3}, {2, 4, 6}, {-1, -2, 3}}),
                     CMatrix::FromRows({{1, 2, 3, 4}, {0, 5, 6, 7}, {0, 8, 9, 1}, {0, 2, 3, 5}})});
    return matrices;
}

TEST(LinearSolution, AgreesWithTheReference)
{
    std::mt19937 random(2);
    std::vector<CMatrix> matrices = RandomSquareMatrices();
    matrices.push_back(CyclicPermutation(3));
    for (const CMatrix& a : matrices) {
        EXPECT_TRUE(IsNear(a.Inverse(), reference::Solve(a, CMatrix::Identity(a.Rows())), 1e-10));

        const CMatrix b = RandomMatrix(a.Rows(), 1, random);
        CMatrix x = b;
        a.QRSolve(x.Elements());
        EXPECT_TRUE(IsNear(x, reference::Solve(a, b), 1e-10));

        CMatrix q, r;
        OutputOf([&] { EXPECT_TRUE(a.QRFactor(q, r)); });
        EXPECT_TRUE(IsOrthogonal(q));
        EXPECT_EQ(LargestBelow(r, 1), 0.0);
        EXPECT_TRUE(IsNear(q * r, a));
    }
}

TEST(LinearSolution, ASingularMatrixGivesNoFiniteResult)
{
    EXPECT_EQ(OutputOf([] {
                  EXPECT_FALSE(CMatrix::FromRows({{1, 2}, {2, 4}}).Inverse().IsFinite());
              }),
              "The matrix is singular\n\r");

    const CMatrix singular = CMatrix::FromRows({{0, 1}, {0, 2}});
    CMatrix x = CMatrix::Column({1, 1});
    EXPECT_EQ(OutputOf([&] { singular.QRSolve(x.Elements()); }), "");
    EXPECT_FALSE(x.IsFinite());

    CMatrix q, r;
    EXPECT_THAT(OutputOf([&] { EXPECT_FALSE(singular.QRFactor(q, r)); }),
                testing::EndsWith("Matrix is singlar\r\n"));
    EXPECT_EQ(r, CMatrix());
}

TEST(Hessenberg, BothReductionsAreSimilarities)
{
    for (const CMatrix& a : RandomAndAwkwardMatrices()) {
        CMatrix h = a;
        CMatrix t;
        h.ToHessenbergWithTransform(t);
        EXPECT_EQ(LargestBelow(h, 2), 0.0);
        EXPECT_TRUE(IsNear(t.Inverse() * h * t, a));

        h = a;
        h.OrthoHessenberg(t);
        EXPECT_EQ(LargestBelow(h, 2), 0.0);
        EXPECT_TRUE(IsOrthogonal(t));
        EXPECT_TRUE(IsNear(t * h * t.Transpose(), a));
    }
}

TEST(Eigenvalues, AgreeWithTheReference)
{
    for (const CMatrix& a : RandomAndAwkwardMatrices())
        EXPECT_TRUE(AreNearInAnyOrder(a.Spectrum().value(), reference::Eigenvalues(a), 1e-10));
}

TEST(Eigenvalues, AreStoredFromIndexOneWithTheNegativeImaginaryPartFirst)
{
    CMatrix a = CMatrix::FromRows({{0, 0, 1}, {0, 5, 0}, {-1, 0, 0}});
    std::array wr{9.0, 9.0, 9.0, 9.0};
    std::array wi = wr;
    ASSERT_TRUE(a.Eigenvalues(wr, wi));
    EXPECT_THAT(wr, testing::ElementsAre(9, 0, 0, 5));
    EXPECT_THAT(wi, testing::ElementsAre(9, -1, 1, 0));
    EXPECT_EQ(LargestBelow(a, 2), 0.0);
}

TEST(SingularValues, AgreeWithTheReference)
{
    for (const CMatrix& a : RandomAndAwkwardMatrices()) {
        CMatrix u, w, v;
        ASSERT_TRUE(a.svdcmp(u, w, v));
        EXPECT_TRUE(IsOrthogonal(u));
        EXPECT_TRUE(IsOrthogonal(v));
        EXPECT_TRUE(IsNear(u * w * v.Transpose(), a));

        std::vector<double> values(a.Rows());
        for (int i = 0; i < a.Rows(); ++i)
            values[i] = w[i][i];
        std::ranges::sort(values, std::greater());
        EXPECT_THAT(values, testing::Pointwise(testing::DoubleNear(1e-12), reference::SingularValues(a)));

        const CMatrix factor = (a * a.Transpose()).SqrtFactor();
        EXPECT_TRUE(IsNear(factor * factor.Transpose(), a * a.Transpose()));
    }
}

void ExpectOrderedSchurForm(CMatrix h, double eigenvalueTolerance)
{
    CMatrix z, wr, wi;
    h.OrthoHessenberg(z);
    ASSERT_TRUE(h.OrderedSchur(z, wr, wi)) << testing::PrintToString(h);
    EXPECT_TRUE(IsOrthogonal(z));

    // With its diagonal blocks checked against the eigenvalues, the form must be zero below them.
    const CMatrix t = z.Transpose() * h * z;
    const int n = h.Rows();
    double previousModulus = std::numeric_limits<double>::infinity();
    for (int i = 0, size = 1; i < n; i += size) {
        const CComplex value(wr[i][0], wi[i][0]);
        size = value.im == 0.0 ? 1 : 2;
        std::vector listed{value};
        if (size == 2)
            listed.emplace_back(wr[i + 1][0], wi[i + 1][0]);
        EXPECT_GE(value.im, 0.0);
        EXPECT_TRUE(AreNearInAnyOrder(listed, reference::Eigenvalues(t.Block(i, i, size, size)),
                                      eigenvalueTolerance));
        EXPECT_LE(t.Block(i + size, i, n - i - size, size).MaxAbs(), 1e-11);
        EXPECT_LE(value.Abs(), previousModulus + 1e-9);
        previousModulus = value.Abs();
    }
}

TEST(OrderedSchur, IsOrthogonalQuasiTriangularAndOrdered)
{
    for (const CMatrix& a : RandomAndAwkwardMatrices())
        ExpectOrderedSchurForm(a, 1e-10);
}

TEST(OrderedSchur, CopesWithRepeatedEigenvalues)
{
    const CMatrix pair = CMatrix::FromRows({{1, 2}, {-2, 1}});
    const CMatrix chain = CMatrix::FromRows({{0, 1, 0}, {0, 0, 1}, {0, 0, 0}});
    const CMatrix forms[] = {
        CMatrix::Diagonal({0.5, 2, -2, 2, 0.5, 3}),
        CMatrix::Diagonal({1, 2, 1, 2}).Kron(pair),
        CMatrix::Identity(3).Kron(pair) + chain.Kron(CMatrix::Identity(2)),
        CMatrix::Diagonal({1, -3}).Kron(CMatrix::Identity(3) + chain),
    };
    std::mt19937 random(3);
    for (const CMatrix& form : forms) {
        ExpectOrderedSchurForm(form, 1e-7);
        for (int round = 0; round < 25; ++round) {
            CMatrix u, w, v;
            ASSERT_TRUE(RandomMatrix(form.Rows(), form.Rows(), random).svdcmp(u, w, v));
            ExpectOrderedSchurForm(u * form * u.Transpose(), 1e-7);
        }
    }
}

TEST(OrderedSchur, DoesNotExchangeEqualModuli)
{
    CMatrix z;
    ASSERT_TRUE(CMatrix::FromRows({{2, 1}, {0, -2}}).SchurVectors(z));
    EXPECT_EQ(z, CMatrix::Identity(2));
}

TEST(Iterations, EndAndFailOnInputThatIsNotFinite)
{
    for (const double poison : {kNotANumber, std::numeric_limits<double>::infinity()}) {
        for (int position = 0; position < 16; ++position) {
            CMatrix a = CyclicPermutation(4);
            a.Elements()[position] = poison;
            CMatrix x, y, z;
            std::array<double, 5> wr{}, wi{};
            const std::string output = OutputOf([&] {
                EXPECT_FALSE(a.OrderedSchur(z, x, y));
                EXPECT_FALSE(a.svdcmp(x, y, z));
                EXPECT_FALSE(a.Eigenvalues(wr, wi));
            });
            EXPECT_EQ(output, "no convergence in 30 svdcmp iterations\r\nToo many iterations in hqr\r\n");
            EXPECT_TRUE(std::isnan(wr[1]));
        }
    }
    // Finite, but the first sweep overflows.
    EXPECT_FALSE((CyclicPermutation(4) * 1e200).Spectrum());
}

} // namespace
} // namespace zenthra
