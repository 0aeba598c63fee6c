#pragma once

// Files of the data folder, for the factory's tests.

#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/testing.h"

namespace zenthra {

inline void Put(std::string_view name, std::string_view text)
{
    ASSERT_TRUE(ReplaceFile(DataPath(name), text));
}

/// Empty for a file that is not there.
inline std::string Contents(std::string_view name)
{
    return ReadFile(DataPath(name)).value_or("");
}

inline bool IsOwnerOnly(std::string_view name)
{
    using std::filesystem::perms;
    return std::filesystem::status(DataPath(name)).permissions() == (perms::owner_read | perms::owner_write);
}

} // namespace zenthra
