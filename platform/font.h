#pragma once

#include <cstdint>
#include <string>

namespace zenthra {

/// A font as controls and settings files keep it.
struct FontDescription {
    static constexpr std::int16_t kNormal = 400;
    static constexpr std::int16_t kBold = 700;

    std::string face;
    double points = 8;
    std::int16_t weight = kNormal;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::int16_t charset = 0;

    bool operator==(const FontDescription&) const = default;
};

} // namespace zenthra
