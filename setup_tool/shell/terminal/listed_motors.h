#pragma once

namespace zenthra {

/// The motors that the terminal and the design views offer.
inline constexpr int kListedMotors = 15;

} // namespace zenthra
