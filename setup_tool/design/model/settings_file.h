#pragma once

// The design views' settings files have neither header nor checksum, so damage shows only in what the fields
// hold.

#include "platform/archive.h"

#include <cmath>

namespace zenthra {

/// Stores or loads an enumeration or a flag as 32 bits.
template <class Archive, class Field>
void SerializeAsInt(Archive& archive, Field& field)
{
    auto number = static_cast<std::int32_t>(field);
    archive(number);
    if constexpr (std::is_same_v<Field, bool>)
        field = number == 1;
    else
        field = static_cast<Field>(number);
}

template <class... Numbers>
bool AreFinite(Numbers... numbers)
{
    return (std::isfinite(numbers) && ...);
}

/// Ends a record. A load fails unless the fields make sense and were all there is.
template <class Archive>
void EndRecord(Archive& archive, bool plausible)
{
    if constexpr (!Archive::kStoring) {
        if (!plausible || archive.Remaining() > 0)
            archive.Fail();
    }
}

template <class Settings>
bool LoadSettings(Settings& settings)
{
    return LoadArchiveFile(Settings::kFileName, settings);
}

/// The settings are a convenience, so a folder that cannot be written to does not hold the user up.
template <class Settings>
void SaveSettings(const Settings& settings)
{
    static_cast<void>(StoreArchiveFile(Settings::kFileName, settings));
}

} // namespace zenthra
