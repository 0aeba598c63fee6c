#pragma once

// The sliders of the design views, and the two parameters that they set.

#include <algorithm>
#include <cstdint>

namespace zenthra {

struct SliderScale {
    int minimum;
    int maximum;
    int page;
    int tickInterval;
    int initial;

    constexpr int Clamp(int position) const { return std::clamp(position, minimum, maximum); }
};

inline constexpr SliderScale kResponseScale{20, 120, 8, 6, 50};
inline constexpr SliderScale kRobustnessScale{20, 200, 20, 10, 100};
inline constexpr SliderScale kGammaScale{1, 200, 20, 10, 100};
inline constexpr SliderScale kSimulatedLoadScale{0, 200, 10, 5, 50};
inline constexpr SliderScale kSpeedPScale{0, 512, 51, 15, 50};
inline constexpr SliderScale kPositionPScale{50, 512, 45, 45, 100};
inline constexpr SliderScale kSpeedIScale{0, 10, 1, 10, 2};
inline constexpr SliderScale kStiffnessScale{30, 100, 5, 5, 30};

inline constexpr double kRobustnessSteps = 20;
inline constexpr double kGammaSteps = 100;

/// The response d1 and the robustness d2. A value need not be that of its slider: it may have been typed or
/// preset.
struct Tuning {
    double response = kResponseScale.initial;
    double robustness = kRobustnessScale.initial / kRobustnessSteps;
    std::int32_t responseSlider = kResponseScale.initial;
    std::int32_t robustnessSlider = kRobustnessScale.initial;

    /// Takes the values that suit a load in g.cm^2.
    void PresetFor(double loadInertia)
    {
        constexpr double kHeaviestLightLoad = 120;
        if (loadInertia > kHeaviestLightLoad)
            *this = {.response = 50, .robustness = 5, .responseSlider = 50, .robustnessSlider = 100};
        else if (loadInertia >= 0)
            *this = {.response = 100, .robustness = 1, .responseSlider = 100, .robustnessSlider = 20};
    }
};

} // namespace zenthra
