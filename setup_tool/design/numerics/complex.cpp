/*
 * Leaves the magnitude to SafeHypot and prints both parts with their own signs, as in 1.000000 +
 * j-2.000000.
 */
#include "setup_tool/design/numerics/complex.h"

#include "common/text/text.h"
#include "setup_tool/design/numerics/printing.h"
#include "setup_tool/design/numerics/scalar.h"

namespace zenthra {

double CComplex::Abs() const
{
    return SafeHypot(re, im);
}

void CComplex::Print() const
{
    WriteOutput(FormatText("%f + j%f\r\n", re, im).Str());
}

} // namespace zenthra
