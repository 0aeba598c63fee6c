#pragma once

#include "common/text/text.h"

#include <filesystem>

namespace zenthra {

/// A small text file, held whole in a buffer that reading consumes from the front.
class CTextFile {
public:
    /// Fills the buffer, as UTF-8 with CR LF for line ends. False, and empty, when the file cannot be read.
    [[nodiscard]] bool ReadAll(const std::filesystem::path& path);
    /// Creates the file or replaces it, atomically, with the buffer.
    [[nodiscard]] bool WriteAll(const std::filesystem::path& path) const;

    /// The next line with its CR but without its LF. The white space after it goes too, empty lines included.
    CText ReadLine();
    /// From the next letter or digit up to a line end, tab, comma or blank.
    CText NextToken();
    /// The token after a key. Without the key it is empty, and the buffer stays as it is.
    CText ReadValue(std::string_view key);

    CText m_strText;
};

} // namespace zenthra
