#pragma once

// The texts of the frame, the link and their dialogs.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

inline constexpr StringResource IDS_COMM_MANAGER_MISSING{
    61283, OMBRIX_TEXT("shell", "CommManager is not installed on this machine!\r\nPlease reinstall Ombrix!")};

} // namespace zenthra
