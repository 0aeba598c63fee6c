#include "setup_tool/shell/terminal/resolution.h"

namespace zenthra {

std::vector<std::int32_t> AllK37Codes()
{
    std::vector<std::int32_t> codes;
    for (const K37Run& run : kK37Runs) {
        for (std::int32_t code = run.first; code <= run.last; ++code) {
            if (PulsesPerRevolution(code) != 0)
                codes.push_back(code);
        }
    }
    return codes;
}

std::optional<std::int32_t> K37For(int speedUnit, int pulses, std::optional<std::int32_t> present)
{
    const std::optional<K37Setting> now = present ? DecodeK37(*present) : std::nullopt;
    if (now && now->PulsesPerRevolution() == pulses) {
        if (const std::optional<std::int32_t> kept = EncodeK37({speedUnit, now->resolution}))
            return kept;
    }
    for (int resolution = 0; resolution < static_cast<int>(kPulsesPerRevolution.size()); ++resolution) {
        if (kPulsesPerRevolution[resolution] != pulses)
            continue;
        if (const std::optional<std::int32_t> code = EncodeK37({speedUnit, resolution}))
            return code;
    }
    return std::nullopt;
}

} // namespace zenthra
