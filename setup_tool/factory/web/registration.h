#pragma once

#include "setup_tool/factory/web/factory_database.h"

#include <functional>

namespace zenthra {

/// Registers the records of the reset log from the first on, until one fails, and tells the user why it did.
/// Each record that the database takes leaves `records` and the log at once, so that a crash cannot have it
/// registered again; `onRegistered` is then called. True when none is left.
bool RegisterRecords(CFactoryDatabase& database, std::vector<CResetLogRecord>& records,
                     const std::function<void()>& onRegistered);

} // namespace zenthra
