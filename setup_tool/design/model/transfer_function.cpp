/*
 * Reads polynomials out of the editors' text and writes plant models back in the same notation.
 * Parsing consumes the text from left to right: the key, one or two bracket groups, then a divisor
 * and a multiplier, so the order of the steps matters.
 */
#include "setup_tool/design/model/transfer_function.h"

#include "platform/prompt.h"
#include "setup_tool/resources/strings/design.h"

#include <vector>

namespace zenthra {
namespace {

CText TakeBracketGroup(CText& text)
{
    text.SplitAt('[');
    return text.SplitAt(']');
}

/// The number behind a sign, or 1 when there is none to apply.
double TakeFactor(CText& rest, char sign)
{
    if (!rest.Contains(sign))
        return 1;
    rest.SplitAt(sign);
    const double factor = rest.ToDouble();
    // A factor of 0 counts as 1, which keeps the caller's reciprocal finite.
    return factor != 0 ? factor : 1;
}

} // namespace

bool ParseCoefficients(CText group, CPolynomial& polynomial)
{
    std::vector<double> coefficients;
    while (!group.IsEmpty()) {
        // Repeated blanks give empty tokens; counted as coefficients, they would raise the degree.
        if (const CText token = group.SplitAt(' '); !token.IsEmpty())
            coefficients.push_back(token.ToDouble());
    }
    if (coefficients.empty()) {
        ShowMessage(LoadString(IDS_NUM_IS_EMPTY));
        return false;
    }
    polynomial = CPolynomial(static_cast<int>(coefficients.size()), coefficients.data());
    return true;
}

void ParseTransferFunction(CText text, CPolynomial& polynomial, std::string_view key)
{
    text.MakeUpper();
    text.SplitAt(key);
    ParseCoefficients(TakeBracketGroup(text), polynomial);

    CText rest = text.SplitAt('\r');
    if (CPolynomial second; rest.Contains('[') && ParseCoefficients(TakeBracketGroup(rest), second))
        polynomial *= second;
    // For [1 2][1 3]/2*5 the product 1 5 6 becomes 2.5 12.5 15. The divisor is taken first,
    // because taking the multiplier cuts off all that stands before it.
    polynomial *= 1 / TakeFactor(rest, '/');
    polynomial *= TakeFactor(rest, '*');
}

CText DefaultPlantText(double gain)
{
    return FormatText("num=[0 0 %5.2f]\r\nden=[1 50 0]", gain);
}

CText PlantText(double gain, double damping)
{
    return FormatText("num=[0 0 %5.2f]\r\nden=[1 %5.2f 0]", gain, damping);
}

CText WithPlantGain(const CText& plantText, double gain)
{
    if (plantText.IsEmpty())
        return plantText;
    // Starts with a single coefficient, so after a failed parse the count is still 1 and the text
    // is returned unchanged.
    CPolynomial denominator(1);
    ParseTransferFunction(plantText, denominator, "DEN");
    return denominator.Count() > 1 ? PlantText(gain, denominator[1]) : plantText;
}

} // namespace zenthra
