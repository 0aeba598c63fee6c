#pragma once

// K-parameter files: the factory parameters of one motor type, in the folder "KFile".

#include "common/text/text.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace zenthra {

inline constexpr std::string_view kKFileExtension = ".ZTK";

struct KFile {
    /// What a header line holds behind the comma that ends its value. It is no parameter, and goes back into
    /// the file with its line.
    struct Tails {
        CText hardwareVersion;
        CText softwareVersion;
        CText memo;
        bool operator==(const Tails&) const = default;
    };

    CText hardwareVersion;
    CText softwareVersion;
    CText memo;
    /// Assignments and bank programs.
    CText parameters;
    Tails tails;
};

/// A header value ends at a comma or with its line, and is empty when its line is missing.
KFile ParseKFile(CText text);

CText FormatKFile(const KFile& file);
/// The same with a blank before the memo, as the web database keeps its files.
CText FormatKFileForUpload(const KFile& file);

/// The first word of a version, by which the web database knows it.
CText VersionToken(std::string_view version);

/// The folder that files are written to; it is created when it is missing.
std::filesystem::path KFileFolder();

/// The names, without extension and sorted, of all K files.
std::vector<CText> KFileNames();

/// What a name from outside may mean inside the folder: its last component. Empty when that is no file name.
CText ConfinedFileName(std::string_view name);

/// A file of the folder, with CR LF line ends. Both functions confine the name, which has its extension.
std::optional<CText> ReadKFileText(std::string_view fileName);
[[nodiscard]] bool WriteKFileText(std::string_view fileName, const CText& text);

} // namespace zenthra
