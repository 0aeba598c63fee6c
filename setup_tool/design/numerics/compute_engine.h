#pragma once

#include "setup_tool/design/numerics/polynomial.h"
#include "setup_tool/design/numerics/state_space_plant.h"

namespace zenthra {

/// The responses that the design views chart. It keeps no results.
///
/// Frequencies come as a column, in rad/s. Row i of `re` and `im` receives the response at frequency i. Rows
/// beyond stay as they are; only a matrix that is too small is given a new shape.
class CComputeEngine {
public:
    /// C (jw I - A)^-1 B + D of a model with one input; one column for each output.
    static void StateSpaceResponse(const CMatrix& a, const CMatrix& b, const CMatrix& c, const CMatrix& d,
                                   const CMatrix& frequencies, CMatrix& re, CMatrix& im);

    static void TransferFunctionResponse(const CPolynomial& numerator, const CPolynomial& denominator,
                                         const CMatrix& frequencies, CMatrix& re, CMatrix& im);

    /// The states under the constant input u, from x0 at t0: column k of `states` holds them at times[0][k].
    void TimeResponse(const CMatrix& a, const CMatrix& b, const CMatrix& c, const CMatrix& d,
                      const CMatrix& u, const CMatrix& x0, double t0, double t1, int steps, CMatrix& times,
                      CMatrix& states);

    [[nodiscard]] static bool SolveRiccati(const CMatrix& a, const CMatrix& r, const CMatrix& q, CMatrix& x);

private:
    CStateSpacePlant m_plant;
};

} // namespace zenthra
