#pragma once

namespace zenthra {

/// The motors that the terminal and the toolbox offer.
inline constexpr int kListedMotors = 15;

} // namespace zenthra
