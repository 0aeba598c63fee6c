#pragma once

// What a site sets in the profile. Until it sets the addresses, they name no real host.

#include "setup_tool/shell/settings.h"

namespace zenthra {

inline constexpr const char* kUnsetWebAddress = "https://db.zenthra.example/";

/// Three digits that open a motor's protected parameters to the reset.
inline constexpr TextSetting kWriteEnableCodeSetting{"Settings", "FactoryWriteCode", "739"};
/// What DBURL becomes when it is empty.
inline constexpr TextSetting kDefaultDatabaseUrlSetting{"Settings", "DefaultDBURL", kUnsetWebAddress};
/// The base address of the remote help session's pages.
inline constexpr TextSetting kRelayUrlSetting{"Settings", "RelayURL", kUnsetWebAddress};

/// Gives DBURL, the base address of the factory's pages, its default when it is empty.
inline void EnsureDatabaseUrl()
{
    if (kDatabaseUrlSetting.Read().IsEmpty())
        kDatabaseUrlSetting.Write(kDefaultDatabaseUrlSetting.Read());
}

} // namespace zenthra
