#pragma once

// Catalogue files describe the firmware that the built-in catalogue does not; see docs/formats/parameters.md.

#include "setup_tool/parameters/catalog/catalog.h"

namespace zenthra {

/// A version that the family's list marks as unknown takes the file without a version in its name.
CText CatalogFileName(const CText& version, const CText& familyVersions, const CText& language);

struct LoadedCatalog {
    /// Its count is 0 when the file is of no use.
    CKParamCatalog catalog;
    /// For the user; a few at most, however bad the file is.
    std::vector<CText> complaints;
};

/// The name holds a text that a motor sent, so it is not trusted to stay in the catalogue folder.
LoadedCatalog LoadCatalogFile(const CText& name);

} // namespace zenthra
