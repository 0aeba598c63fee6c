#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zenthra {

/// A program's settings, by section and key, in a file that only its owner can read. It holds no state of its
/// own, so any thread may use it. What cannot be read gives the default; a failed write is ignored.
class CProfile {
public:
    explicit constexpr CProfile(std::string_view program) : m_program(program) {}

    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    /// One text as it stands, or nothing when the file's syntax made something else of the value: a list (of
    /// a value with a comma) or a byte array ("@ByteArray(...)").
    std::optional<std::string> GetText(std::string_view section, std::string_view key,
                                       std::string_view fallback = {}) const;
    std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value) const;

    /// The file of QSettings("Zenthra", program).
    std::filesystem::path Path() const;

private:
    std::string_view m_program;
};

} // namespace zenthra
