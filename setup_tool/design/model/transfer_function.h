#pragma once

// The notation of the transfer-function editors: "num=[1 2][1 3]/2*5", highest power first.

#include "common/text/text.h"
#include "setup_tool/design/numerics/polynomial.h"

namespace zenthra {

inline constexpr const char* kDefaultW1Text = "num=[0.1 d1]\r\nden=[1 0] ";
inline constexpr const char* kDefaultW2Text = "num=[1 10/d2]\r\nden=[1 150]\r\nmul=[1 41.5 987]";

/// Reads the numbers between a pair of brackets. When there are none it tells the user, leaves the polynomial
/// as it is and returns false.
bool ParseCoefficients(CText group, CPolynomial& polynomial);

/// Reads the polynomial that follows a key, which is given in upper case.
void ParseTransferFunction(CText text, CPolynomial& polynomial, std::string_view key);

CText DefaultPlantText(double gain);
CText PlantText(double gain, double damping);

/// The same model with another gain. A text whose damping cannot be read stays as it is.
CText WithPlantGain(const CText& plantText, double gain);

} // namespace zenthra
