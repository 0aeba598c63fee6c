/*
 * Solves the engine's numeric problems a second time with Eigen, so that tests have independent
 * answers to compare with. Input is widened to long double by ToEigen, all algebra runs on that
 * type, and FromEigen rounds back to double at the end. HinfFeedback reads the generalized plant
 * out of the engine, which therefore must have been built before.
 */
#include "tests/setup_tool/design/numerics/reference.h"

#include <Eigen/Eigenvalues>
#include <Eigen/LU>
#include <Eigen/SVD>

namespace zenthra::reference {
namespace {

using Matrix = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

Matrix ToEigen(const CMatrix& matrix)
{
    // Eigen stores by column unless told otherwise; without the row-major map a matrix would
    // arrive transposed.
    return Eigen::Map<const RowMajor>(matrix.Elements().data(), matrix.Rows(), matrix.Columns())
        .cast<long double>();
}

CMatrix FromEigen(const Matrix& matrix)
{
    const RowMajor rows = matrix.cast<double>();
    return {static_cast<int>(rows.rows()), static_cast<int>(rows.cols()), rows.data()};
}

Matrix Inverted(const Matrix& matrix)
{
    // The matrix must be invertible: this decomposition does not report a singular one.
    return matrix.partialPivLu().inverse();
}
Matrix Transposed(const Matrix& matrix)
{
    return matrix.transpose();
}
Matrix Product(const Matrix& a, const Matrix& b)
{
    return a.lazyProduct(b);
}

Matrix Beside(const Matrix& left, const Matrix& right)
{
    Matrix both(left.rows(), left.cols() + right.cols());
    both << left, right;
    return both;
}

Matrix Above(const Matrix& top, const Matrix& bottom)
{
    return Transposed(Beside(Transposed(top), Transposed(bottom)));
}

/// From the eigenvectors that span the Hamiltonian's stable subspace.
std::optional<Matrix> StabilizingSolution(const Matrix& a, const Matrix& r, const Matrix& q)
{
    // Solves a'x + xa - xrx + q = 0. With a = 0, r = 1, q = 1 the eigenvalue -1 has the vector (1,
    // 1), so x = 1 / 1 = 1, and indeed -1 + 1 = 0.
    const Eigen::EigenSolver<Matrix> solver(Above(Beside(a, -r), Beside(-q, -Transposed(a))));
    const Eigen::Index n = a.rows();
    Matrix basis(2 * n, 0);
    for (Eigen::Index i = 0; i < 2 * n; ++i) {
        // For a complex pair the pseudo-eigenvectors are two real columns that span the same
        // plane. Both eigenvalues share one real part, so both columns are taken or neither.
        // Anything within 1e-6 of the axis counts as lying on it.
        if (solver.eigenvalues()[i].real() < -1e-6)
            basis = Beside(basis, solver.pseudoEigenvectors().col(i));
    }
    if (basis.cols() != n)
        return std::nullopt;
    return Product(basis.bottomRows(n), Inverted(basis.topRows(n)));
}

} // namespace

CMatrix Solve(const CMatrix& a, const CMatrix& b)
{
    return FromEigen(Product(Inverted(ToEigen(a)), ToEigen(b)));
}

std::vector<CComplex> Eigenvalues(const CMatrix& a)
{
    const Eigen::EigenSolver<Matrix> solver(ToEigen(a), false);
    std::vector<CComplex> eigenvalues;
    for (const std::complex<long double>& value : solver.eigenvalues())
        eigenvalues.emplace_back(value.real(), value.imag());
    return eigenvalues;
}

std::vector<double> SingularValues(const CMatrix& a)
{
    // Without a QR preconditioner Eigen takes square matrices only.
    const Eigen::JacobiSVD<Matrix, Eigen::NoQRPreconditioner> svd(ToEigen(a));
    return {svd.singularValues().begin(), svd.singularValues().end()};
}

CMatrix StateResponse(const CMatrix& a, const CMatrix& b, double frequency)
{
    const int n = a.Rows();
    const Matrix w = Matrix::Identity(n, n) * frequency;
    // The complex system split into real and imaginary rows: -A re - w im = B and w re - A im = 0.
    // B must be a single column, as the zeros below it are.
    const Matrix system = Above(Beside(-ToEigen(a), -w), Beside(w, -ToEigen(a)));
    const Matrix x = Product(Inverted(system), Above(ToEigen(b), Matrix::Zero(n, 1)));
    return FromEigen(Beside(x.topRows(n), x.bottomRows(n)));
}

// As a game between the two inputs, with an indefinite weight on them.
std::optional<Feedback> HinfFeedback(const CHinfEngine& plant)
{
    const Matrix a = ToEigen(plant.m_A);
    const Matrix b = Beside(ToEigen(plant.m_B1), ToEigen(plant.m_B2));
    const Matrix c = ToEigen(plant.m_C1);
    const Matrix d = Beside(ToEigen(plant.m_D11), ToEigen(plant.m_D12));
    Matrix weight = Product(Transposed(d), d);
    // Only one element gets -gamma^2, so the first input, the disturbance, has to be a single
    // column.
    weight(0, 0) -= plant.m_dGamma * plant.m_dGamma;

    const Matrix cross = Product(Transposed(d), c);
    const Matrix fromCross = Product(Inverted(weight), cross);
    const Matrix fromCostate = Product(Inverted(weight), Transposed(b));
    // Completing the square removes the cross term between state and inputs, which leaves the
    // plain equation that StabilizingSolution takes.
    const auto x = StabilizingSolution(a - Product(b, fromCross), Product(b, fromCostate),
                                       Product(Transposed(c), c) - Product(Transposed(cross), fromCross));
    if (!x)
        return std::nullopt;

    const Matrix strategies = fromCross + Product(fromCostate, *x);
    // The last row belongs to the control input, the rows above it to the disturbance. Only the
    // control closes the loop whose stability is judged below.
    const Matrix f = -strategies.bottomRows(1);
    const Eigen::EigenSolver<Matrix> loop(Matrix(a + Product(b.rightCols(1), f)), false);
    return Feedback{.f = FromEigen(f), .stable = loop.eigenvalues().real().maxCoeff() < 0};
}

} // namespace zenthra::reference
