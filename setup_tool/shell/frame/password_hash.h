#pragma once

#include "common/text/text.h"

#include <string>
#include <string_view>

namespace zenthra {

/// What the profile keeps of a typed password: a fresh salt and a hash, as text.
CText HashPassword(std::string_view password);

bool MatchesPasswordHash(std::string_view password, CText hash);

/// The key that PBKDF2 derives with HMAC-SHA256, as raw bytes.
std::string DeriveKeyPbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                                  int keyBytes);

} // namespace zenthra
