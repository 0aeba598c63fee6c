#pragma once

// A dialog template keeps the initial properties of its controls in a list of entries, each a saved control
// under the number of its item. A 16-bit zero ends the list.

#include "interfaces/persist_stream.h"

namespace zenthra {

/// Appends one entry to a list.
Result SaveTemplateEntry(CArchiveWriter& list, std::uint16_t itemId, IPersistStreamInit& control);

/// Loads a control from its entry; kFalse when the list has none for the item.
Result LoadTemplateEntry(std::string_view list, std::uint16_t itemId, IPersistStreamInit& control);

} // namespace zenthra
