#pragma once

#include "setup_tool/design/numerics/transforms.h"

#include <array>

namespace zenthra {

/// Takes a square Hessenberg matrix H to a real Schur form T = Z' H Z, which is triangular but for 2 x 2
/// blocks on the diagonal. Whether or not a reduction succeeds, Z is orthogonal.
class CSchurForm {
public:
    explicit CSchurForm(const CMatrix& hessenberg);

    /// Leaves the blocks in the order in which they converge; one of 2 x 2 may hold two real eigenvalues.
    [[nodiscard]] bool Reduce();
    /// Leaves them in descending order of modulus; one of 2 x 2 holds a complex pair.
    [[nodiscard]] bool ReduceToOrderedSchur();

    /// Down the diagonal; of a pair, the one with the negative imaginary part first.
    std::vector<CComplex> Eigenvalues() const;
    const CMatrix& Vectors() const { return m_z; }

private:
    /// The eigenvalues of a 2 x 2 block or the shifts of a sweep, real or complex, in real numbers.
    struct RootPair {
        double center;
        /// The square of their distance from the center; negative for a complex pair.
        double discriminant;
    };

    enum class Exchange {
        Done,
        /// The blocks have the same eigenvalues as far as rounding can tell, so either order is right.
        Needless,
        Failed,
    };

    int Size() const { return m_t.Rows(); }
    int BlockSize(int first) const;
    RootPair BlockRoots(int first) const;
    std::array<CComplex, 2> BlockEigenvalues(int first) const;
    double BlockModulus(int first) const;

    int CutOffActivePart(int last);
    RootPair ChooseShifts(int last, int sweep) const;
    void DoubleShiftQRSweep(int first, int last, const RootPair& shifts);

    bool SortBlocks();
    void SplitBlocks();
    void SplitBlock(int first);
    Exchange ExchangeBlocks(int first, int upperSize, int lowerSize);
    CMatrix LowerBlockSubspace(int first, int upperSize, int lowerSize) const;
    void RotateToTop(int first, double eigenvalue);

    template <class Transform>
    void Apply(const Transform& transform)
    {
        transform.ApplyToRows(m_t);
        transform.ApplyToColumns(m_t);
        transform.ApplyToColumns(m_z);
    }

    CMatrix m_t;
    CMatrix m_z;
    double m_scale;
    /// A member, so that the sweeps do not allocate.
    CReflection m_reflection;
};

} // namespace zenthra
