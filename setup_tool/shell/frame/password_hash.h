#pragma once

#include "common/text/text.h"

namespace zenthra {

/// What the profile keeps of a typed password: a fresh salt and a hash, as text.
CText HashPassword(std::string_view password);

bool MatchesPasswordHash(std::string_view password, CText hash);

} // namespace zenthra
