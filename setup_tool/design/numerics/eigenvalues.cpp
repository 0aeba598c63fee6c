// The eigenvalues and the ordered Schur form of a matrix.

#include "setup_tool/design/numerics/matrix.h"
#include "setup_tool/design/numerics/scalar.h"
#include "setup_tool/design/numerics/schur_form.h"

#include <algorithm>

namespace zenthra {
namespace {

using OptionalSpectrum = std::optional<std::vector<CComplex>>;

// One infinite or undefined value discards the whole spectrum, so callers get either a complete
// usable set or none.
OptionalSpectrum IfFinite(std::vector<CComplex> eigenvalues)
{
    if (!std::ranges::all_of(eigenvalues, [](const CComplex& value) { return std::isfinite(value.Abs()); }))
        return std::nullopt;
    return eigenvalues;
}

// Only a failure to converge is reported; values that are not finite give an empty result without
// a message.
OptionalSpectrum HessenbergSpectrum(const CMatrix& hessenberg)
{
    CSchurForm schur(hessenberg);
    if (schur.Reduce())
        return IfFinite(schur.Eigenvalues());
    ReportNumericError("Too many iterations in hqr");
    return std::nullopt;
}

// A failure overwrites the outputs with NaN, so results of an earlier call cannot pass for new
// ones.
bool StoreParts(const OptionalSpectrum& spectrum, std::span<double> real, std::span<double> imaginary)
{
    for (std::size_t i = 0; i < real.size(); ++i) {
        real[i] = spectrum ? (*spectrum)[i].re : kNotANumber;
        imaginary[i] = spectrum ? (*spectrum)[i].im : kNotANumber;
    }
    return spectrum.has_value();
}

} // namespace

std::optional<std::vector<CComplex>> CMatrix::Spectrum() const
{
    if (!CheckDimensions(*this, '/'))
        return std::nullopt;
    // Reduces a copy, so unlike Eigenvalues this leaves the matrix as it was.
    CMatrix hessenberg = *this;
    hessenberg.ToHessenberg();
    return HessenbergSpectrum(hessenberg);
}

// Overwrites this matrix with its Hessenberg form. One that is not square skips the reduction and
// is refused in hqr.
bool CMatrix::Eigenvalues(std::span<double> wr, std::span<double> wi)
{
    if (Rows() == Columns())
        ToHessenberg();
    return hqr(wr, wi);
}

bool CMatrix::hqr(std::span<double> wr, std::span<double> wi) const
{
    const OptionalSpectrum spectrum = CheckDimensions(*this, '/') ? HessenbergSpectrum(*this) : std::nullopt;
    // The spans count from 1: a matrix of 3 rows needs 4 elements, fills 1 to 3 and leaves element
    // 0 alone.
    return StoreParts(spectrum, wr.subspan(1, Rows()), wi.subspan(1, Rows()));
}

bool CMatrix::OrderedSchur(CMatrix& z, CMatrix& wr, CMatrix& wi) const
{
    CSchurForm schur(*this);
    const bool ordered = CheckDimensions(*this, '/') && schur.ReduceToOrderedSchur();
    // The vectors are handed over and wr and wi get their shape on failure too, so only the return
    // value tells whether they hold a solution.
    z = schur.Vectors();
    wr = wi = CMatrix(Rows(), 1);
    const bool found =
        StoreParts(ordered ? IfFinite(schur.Eigenvalues()) : std::nullopt, wr.Elements(), wi.Elements());
    wi = -wi; // Puts the positive member of each pair first.
    return found;
}

// Also returns false when the vectors were found but an eigenvalue is not finite.
bool CMatrix::SchurVectors(CMatrix& z) const
{
    CMatrix wr;
    CMatrix wi;
    return OrderedSchur(z, wr, wi);
}

} // namespace zenthra
