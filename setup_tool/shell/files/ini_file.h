#pragma once

#include "common/text/text.h"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace zenthra {

/// A file of "[section]" headers and "key = value" lines. Names match exactly, the blanks included.
class CIniFile {
public:
    /// A file that cannot be read has no entries.
    void Load(const std::filesystem::path& path);
    void Clear() { m_lines.clear(); }

    std::vector<CText> Keys(std::string_view section) const;
    std::optional<CText> GetString(std::string_view section, std::string_view key) const;
    /// The digits that the value starts with; 0 when there are none.
    std::optional<std::int32_t> GetInt(std::string_view section, std::string_view key) const;

private:
    std::span<const CText> LinesOf(std::string_view section) const;

    std::vector<CText> m_lines;
};

} // namespace zenthra
