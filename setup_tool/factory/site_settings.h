#pragma once

// What a site sets in the profile. Until it sets the addresses, they name no real host.

#include "platform/prompt.h"
#include "setup_tool/factory/records/lines.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/settings.h"

#include <optional>

namespace zenthra {

inline constexpr const char* kUnsetWebAddress = "https://db.zenthra.example/";

/// Three digits that open a motor's protected parameters to the reset.
inline constexpr TextSetting kWriteEnableCodeSetting{"Settings", "FactoryWriteCode", "739"};
/// What DBURL becomes when it is empty.
inline constexpr TextSetting kDefaultDatabaseUrlSetting{"Settings", "DefaultDBURL", kUnsetWebAddress};
/// The base address of the remote help session's pages.
inline constexpr TextSetting kRelayUrlSetting{"Settings", "RelayURL", kUnsetWebAddress};

/// The write-enable code, as it is to follow "W=" on a motor's line. Nothing, and the user told why, when the
/// setting holds anything but three digits: a value that the profile's syntax turned into a list, an array or
/// several lines must not reach the motor.
inline std::optional<CText> WriteEnableCode()
{
    constexpr int kCodeDigits = 3;
    const CText code = kWriteEnableCodeSetting.Read();
    if (code.GetLength() == kCodeDigits && IsAllDigits(code))
        return code;
    ShowMessage(FormatString(IDS_BAD_SETTING, kWriteEnableCodeSetting.key, LoadString(IDS_NOT_THREE_DIGITS)),
                {}, Icon::Stop);
    return std::nullopt;
}

/// Gives DBURL, the base address of the factory's pages, its default when it is empty.
inline void EnsureDatabaseUrl()
{
    if (kDatabaseUrlSetting.Read().IsEmpty())
        kDatabaseUrlSetting.Write(kDefaultDatabaseUrlSetting.Read());
}

} // namespace zenthra
