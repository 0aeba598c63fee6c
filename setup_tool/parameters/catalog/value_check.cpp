#include "setup_tool/parameters/catalog/value_check.h"

#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/terminal/resolution.h"

#include <algorithm>
#include <optional>

namespace zenthra {
namespace {

constexpr std::string_view kEdgeFunctions[] = {"K28", "K29", "K31", "K32"};
/// These hold a digit for each input or output.
constexpr std::string_view kRowsOfDigits[] = {"K26", "K27", "K28", "K29", "K30",
                                              "K31", "K32", "K33", "K34", "K35"};

/// The bound that a value has crossed, if any, and a warning about it.
std::optional<CText> CrossedBound(std::int32_t value, const CKParamInfo& info, std::vector<CText>& warnings)
{
    if (value >= info.m_nMin && value <= info.m_nMax)
        return std::nullopt;
    const bool tooLarge = value > info.m_nMax;
    warnings.push_back(LoadString(tooLarge ? IDS_PARAMETER_TOO_LARGE : IDS_PARAMETER_TOO_SMALL));
    return CText(tooLarge ? info.m_nMax : info.m_nMin);
}

void CheckDigits(const CKParamInfo& info, CheckedValue& checked)
{
    for (int at = 0; at < checked.text.GetLength() && checked.text[at] != ':'; ++at) {
        if (const auto bound = CrossedBound(CText(checked.text[at]).ToLong(), info, checked.warnings))
            checked.text.SetAt(at, bound->GetAt(0));
    }
}

} // namespace

bool IsEdgeFunction(const CText& name)
{
    return std::ranges::any_of(kEdgeFunctions, [&](std::string_view edge) { return name.Contains(edge); });
}

std::vector<CText> OfferedOptions(const CText& name, const CKParamInfo& info, std::int32_t pulseType)
{
    constexpr std::size_t kOptionsWithoutBanks = 10;
    if (!info.m_bHasOptions)
        return {};
    std::vector<CText> options = info.m_options;
    if (IsEdgeFunction(name) && pulseType != kPulseTypeRunsBanks)
        options.resize(kOptionsWithoutBanks);
    std::erase(options, CText());
    return options;
}

CheckedValue CheckValue(const CText& name, const CKParamInfo& info, const CText& typed, const CText& held)
{
    CheckedValue checked{typed, {}};
    if (typed.IsEmpty())
        checked.warnings.push_back(LoadString(IDS_PARAMETER_EMPTY));
    if (std::ranges::count(kRowsOfDigits, name.Str()) > 0) {
        CheckDigits(info, checked);
    } else if (const auto bound = CrossedBound(typed.DecimalToInt(), info, checked.warnings)) {
        checked.text = *bound;
    }
    // The range of "K37" holds codes between its options, with which a motor would not know its resolution.
    if (name == "K37" && PulsesPerRevolution(checked.text.DecimalToInt()) == 0) {
        checked.warnings.push_back(LoadString(IDS_PARAMETER_NO_SUCH_CODE));
        checked.text = held;
    }
    return checked;
}

} // namespace zenthra
