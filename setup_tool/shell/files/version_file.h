#pragma once

// "VersionMan.ini", which says what line a motor is of when the motor itself does not.

#include "common/text/text.h"

namespace zenthra {

/// Firmware versions, separated by blanks.
struct VersionLists {
    CText family;
    CText vendor;
};

/// Without the file the user is told so, and both lists are empty.
VersionLists LoadVersionLists();

/// Tells the user when the file cannot be written.
void SaveVersionLists(const VersionLists& lists);

} // namespace zenthra
