#pragma once

#include "setup_tool/factory/web/factory_database.h"

#include <functional>

namespace zenthra {

/// Registers the records of the reset log from the first on, one request each, until one fails, and tells the
/// user why it did. Each record whose request has completed leaves `records` and the log at once for the
/// registered log; `onRegistered` is then called. True when none is left.
///
/// A record whose answer was lost stays in the log and is sent again the next time. A line that is no whole
/// record stays in the log and in `records`, and is shown to the user.
bool RegisterRecords(CFactoryDatabase& database, std::vector<CResetLogRecord>& records,
                     const std::function<void()>& onRegistered);

} // namespace zenthra
