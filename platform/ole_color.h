#pragma once

#include <cstdint>

namespace zenthra {

/// 0x00BBGGRR or, with the top bit set, the number of one of the desktop's colours.
using OleColor = std::uint32_t;

inline constexpr OleColor kSystemColorFlag = 0x80000000;
inline constexpr OleColor kColorWindow = 0x80000005;
inline constexpr OleColor kColorWindowText = 0x80000008;
inline constexpr OleColor kColorButtonFace = 0x8000000F;
inline constexpr OleColor kColorButtonShadow = 0x80000010;
inline constexpr OleColor kColorButtonText = 0x80000012;
inline constexpr OleColor kColorButtonHighlight = 0x80000014;

} // namespace zenthra
