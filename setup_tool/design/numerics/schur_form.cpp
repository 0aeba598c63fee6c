#include "setup_tool/design/numerics/schur_form.h"

#include "setup_tool/design/numerics/scalar.h"

namespace zenthra {
namespace {

/// For one block. A handful is the rule, but repeated eigenvalues converge slowly.
constexpr int kMaxSchurSweeps = 300;
constexpr int kSweepsPerExceptionalShift = 10;

/// Moduli this close count as equal, and an exchange may leave this much behind; both relative.
constexpr double kOrderingTolerance = 1e-10;

} // namespace

CSchurForm::CSchurForm(const CMatrix& hessenberg)
    : m_t(hessenberg), m_z(CMatrix::Identity(hessenberg.Rows())), m_scale(hessenberg.MaxAbs())
{
}

bool CSchurForm::Reduce()
{
    if (!m_t.IsFinite())
        return false;
    int sweeps = 0;
    for (int last = Size() - 1; last > 0;) {
        const int first = CutOffActivePart(last);
        if (last - first < 2) {
            last = first - 1;
            sweeps = 0;
        } else if (sweeps < kMaxSchurSweeps) {
            DoubleShiftQRSweep(first, last, ChooseShifts(last, sweeps++));
        } else {
            return false;
        }
    }
    return m_t.IsFinite();
}

bool CSchurForm::ReduceToOrderedSchur()
{
    return Reduce() && SortBlocks() && m_t.IsFinite();
}

std::vector<CComplex> CSchurForm::Eigenvalues() const
{
    std::vector<CComplex> eigenvalues;
    eigenvalues.reserve(Size());
    for (int first = 0; first < Size(); first += BlockSize(first)) {
        if (BlockSize(first) == 1) {
            eigenvalues.emplace_back(m_t[first][first], 0.0);
        } else {
            const auto pair = BlockEigenvalues(first);
            eigenvalues.insert(eigenvalues.end(), pair.begin(), pair.end());
        }
    }
    return eigenvalues;
}

int CSchurForm::BlockSize(int first) const
{
    return first + 1 < Size() && m_t[first + 1][first] != 0.0 ? 2 : 1;
}

CSchurForm::RootPair CSchurForm::BlockRoots(int first) const
{
    const double upper = m_t[first][first];
    const double lower = m_t[first + 1][first + 1];
    const double coupling = m_t[first][first + 1] * m_t[first + 1][first];
    return {.center = (upper + lower) / 2.0, .discriminant = Square((upper - lower) / 2.0) + coupling};
}

std::array<CComplex, 2> CSchurForm::BlockEigenvalues(int first) const
{
    const RootPair roots = BlockRoots(first);
    const double distance = std::sqrt(std::abs(roots.discriminant));
    if (roots.discriminant < 0.0)
        return {CComplex(roots.center, -distance), CComplex(roots.center, distance)};

    // Measured from the lower diagonal element, the far root is free of cancellation and gives the near one.
    const double lower = m_t[first + 1][first + 1];
    const double halfGap = (m_t[first][first] - lower) / 2.0;
    const double far = halfGap + SignOf(distance, halfGap);
    const double near = far == 0.0 ? 0.0 : -m_t[first][first + 1] * m_t[first + 1][first] / far;
    return {CComplex(lower + far, 0.0), CComplex(lower + near, 0.0)};
}

double CSchurForm::BlockModulus(int first) const
{
    return BlockSize(first) == 1 ? std::abs(m_t[first][first]) : BlockEigenvalues(first)[0].Abs();
}

/// Clears the lowest negligible subdiagonal element above `last` and returns its row, where the part begins
/// that has not converged.
int CSchurForm::CutOffActivePart(int last)
{
    for (int row = last; row > 0; --row) {
        const double neighbours = std::abs(m_t[row - 1][row - 1]) + std::abs(m_t[row][row]);
        if (std::abs(m_t[row][row - 1]) <= kEpsilon * (neighbours == 0.0 ? m_scale : neighbours)) {
            m_t[row][row - 1] = 0.0;
            return row;
        }
    }
    return 0;
}

CSchurForm::RootPair CSchurForm::ChooseShifts(int last, int sweep) const
{
    if (sweep == 0 || sweep % kSweepsPerExceptionalShift != 0)
        return BlockRoots(last - 1);
    // The usual shifts can cycle, as they do on a permutation. Any pair of about the right size breaks the
    // cycle.
    const double size = std::abs(m_t[last][last - 1]) + std::abs(m_t[last - 1][last - 2]);
    return {.center = m_t[last][last] + 0.75 * size, .discriminant = -0.4375 * Square(size)};
}

/// The first reflection is the one that a QR decomposition of (T - center)^2 - discriminant would begin with.
/// It leaves a bulge below the subdiagonal, which the others chase down and out of the matrix.
void CSchurForm::DoubleShiftQRSweep(int first, int last, const RootPair& shifts)
{
    const double upper = m_t[first][first] - shifts.center;
    const double lower = m_t[first + 1][first + 1] - shifts.center;
    const double below = m_t[first + 1][first];
    const std::array firstColumn{Square(upper) - shifts.discriminant + m_t[first][first + 1] * below,
                                 (upper + lower) * below, m_t[first + 2][first + 1] * below};
    m_reflection.Aim(firstColumn, first);
    Apply(m_reflection);

    for (int column = first; column < last - 1; ++column) {
        m_reflection.Aim(m_t, column, column + 1, MinInt(column + 3, last));
        Apply(m_reflection);
        m_reflection.ClearResidue(m_t, column);
    }
}

/// Only neighbours can be exchanged, hence a bubble sort. It keeps equal moduli in their order.
bool CSchurForm::SortBlocks()
{
    for (int pass = 0; pass <= 2 * Size(); ++pass) {
        // Rounding in an exchange can turn a nearly real pair into a real one.
        SplitBlocks();
        bool sorted = true;
        for (int upper = 0; upper + BlockSize(upper) < Size(); upper += BlockSize(upper)) {
            const int lower = upper + BlockSize(upper);
            if (BlockModulus(lower) <= BlockModulus(upper) * (1.0 + kOrderingTolerance))
                continue;
            const Exchange exchange = ExchangeBlocks(upper, BlockSize(upper), BlockSize(lower));
            if (exchange == Exchange::Failed)
                return false;
            if (exchange == Exchange::Done)
                sorted = false;
        }
        if (sorted)
            return true;
    }
    return false;
}

void CSchurForm::SplitBlocks()
{
    for (int first = 0; first < Size(); first += BlockSize(first)) {
        if (BlockSize(first) == 2)
            SplitBlock(first);
    }
}

/// Makes a 2 x 2 block triangular if its eigenvalues are real, with the larger on top.
void CSchurForm::SplitBlock(int first)
{
    const auto [one, other] = BlockEigenvalues(first);
    if (one.im == 0.0)
        RotateToTop(first, std::abs(one.re) >= std::abs(other.re) ? one.re : other.re);
}

/// Turns the first axis of a 2 x 2 part into the eigenvector of one of its real eigenvalues.
void CSchurForm::RotateToTop(int first, double eigenvalue)
{
    const int second = first + 1;
    // Either row of (part - eigenvalue) is perpendicular to the eigenvector; the longer is the more accurate.
    const CComplex fromUpperRow(m_t[first][second], eigenvalue - m_t[first][first]);
    const CComplex fromLowerRow(eigenvalue - m_t[second][second], m_t[second][first]);
    const CComplex direction = fromUpperRow.Abs() >= fromLowerRow.Abs() ? fromUpperRow : fromLowerRow;
    const double length = direction.Abs();
    Apply(Rotation{.p = first, .q = second, .cosine = direction.re / length, .sine = direction.im / length});
    m_t[second][first] = 0.0;
}

/// Turns the leading axes into the invariant subspace of the lower block, which brings its eigenvalues to the
/// top.
CSchurForm::Exchange CSchurForm::ExchangeBlocks(int first, int upperSize, int lowerSize)
{
    if (upperSize == 1 && lowerSize == 1) {
        RotateToTop(first, m_t[first + 1][first + 1]);
        return Exchange::Done;
    }

    CMatrix subspace = LowerBlockSubspace(first, upperSize, lowerSize);
    if (!subspace.IsFinite())
        return Exchange::Needless;
    for (int column = 0; column < lowerSize; ++column) {
        m_reflection.Aim(subspace, column, first + column, first + upperSize + lowerSize - 1);
        m_reflection.ApplyToRows(subspace);
        Apply(m_reflection);
    }

    if (m_t.Block(first + lowerSize, first, upperSize, lowerSize).MaxAbs() > kOrderingTolerance * m_scale)
        return Exchange::Failed;
    m_t.SetBlock(first + lowerSize, first, CMatrix(upperSize, lowerSize));
    return Exchange::Done;
}

/// For the blocks [U C; 0 L] it is spanned by the columns of [X; I], where X L - U X = C.
CMatrix CSchurForm::LowerBlockSubspace(int first, int upperSize, int lowerSize) const
{
    const int second = first + upperSize;
    const CMatrix upper = m_t.Block(first, first, upperSize, upperSize);
    const CMatrix lower = m_t.Block(second, second, lowerSize, lowerSize);
    const CMatrix equations =
        CMatrix::Identity(upperSize).Kron(lower.Transpose()) - upper.Kron(CMatrix::Identity(lowerSize));
    CMatrix x = m_t.Block(first, second, upperSize, lowerSize);
    equations.QRSolve(x.Elements());

    CMatrix subspace(Size(), lowerSize);
    subspace.SetBlock(first, 0, x);
    subspace.SetBlock(second, 0, CMatrix::Identity(lowerSize));
    return subspace;
}

} // namespace zenthra
