#pragma once

#include "setup_tool/factory/web/factory_database.h"

#include <functional>

namespace zenthra {

/// Registers the records of the reset log from the first on, until one fails, and tells the user why it did.
/// Each record that the database has taken leaves `records` and the log at once; `onRegistered` is then
/// called. True when none is left.
///
/// A record whose answer was lost goes first the next time, and is sent again only if the database lacks it.
bool RegisterRecords(CFactoryDatabase& database, std::vector<CResetLogRecord>& records,
                     const std::function<void()>& onRegistered);

} // namespace zenthra
