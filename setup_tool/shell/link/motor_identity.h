#pragma once

// What a motor's answers say about it.

#include "common/text/text.h"

#include <optional>

namespace zenthra {

/// The version in an answer to "%100", such as "SV=2.08_A"; nothing when the answer has no such field, or
/// was cut before the end of its line.
std::optional<CText> VersionInIdentification(CText reply);

/// The version in what a motor says at power-on, less its last part: "2.08" of "ID1 v2.08.3".
CText VersionInPowerOnText(CText text);

/// Whether a motor is of the maker's own line: by the token in its answer to "%100", or by its version.
bool IsOfVendorLine(CText reply, const CText& version, const CText& vendorVersions);

/// The parameter of motor 1 that holds its echo mode.
const char* EchoQuery(bool vendorMotor);
bool IsEchoOn(CText reply, bool vendorMotor);

} // namespace zenthra
