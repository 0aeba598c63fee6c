#pragma once

// Whole files in and out. Nothing here throws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zenthra {

enum class FileAccess { Usual, OwnerOnly };

/// The bytes of a plain file; nothing when it cannot be read to its end, or is a pipe, a device or a folder.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// As ReadFile(), decoded by DecodeText().
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// Text from outside as UTF-8, without a byte order mark. What is not valid UTF-8 is taken for Shift-JIS.
std::string DecodeText(std::string_view bytes);

/// Replaces a file atomically and durably: whatever happens, it holds the old bytes or the new ones.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                               FileAccess access = FileAccess::Usual);

[[nodiscard]] bool AppendToFile(const std::filesystem::path& path, std::string_view bytes,
                                FileAccess access = FileAccess::Usual);

} // namespace zenthra
