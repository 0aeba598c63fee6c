#pragma once

// How the pages of the web database are read. A reply that lacks a key yields no value.

#include "common/text/text.h"

#include <optional>
#include <vector>

namespace zenthra {

/// What a page says when its search has found nothing.
inline constexpr std::string_view kNoRecords = "No Records";

/// "maxserialNo1.lasso": the first serial counter that nobody has reserved.
std::optional<std::int32_t> ReadNextAvailableNumber(CText reply);

struct ListedFile {
    /// As the server gives it; possibly empty, and not to be trusted as a file name.
    CText label;
    CText content;
};

/// "serialquery.lasso": labelled with their hardware types. Nothing when a file lacks its end, since the page
/// has then been cut, and the file with it.
std::optional<std::vector<ListedFile>> ReadFilesOfSerial(const CText& reply);

/// "ParametersAllHW.lasso": labelled with their file names; nothing for a page that has been cut.
std::optional<std::vector<ListedFile>> ReadFilesOfAllHardware(const CText& reply);

/// "maxvalue.lasso": nothing unless the page ends in a plain decimal that leaves room for one more session,
/// since any other page (a portal, a relay's error text, a cut page) would send the user into session 1.
std::optional<std::int32_t> ReadHighestSessionId(CText reply);

/// "sent_zero.lasso" and "received_zero.lasso": the ids of the records that wait.
std::vector<CText> ReadWaitingSentIds(const CText& reply);
std::vector<CText> ReadWaitingReceivedIds(const CText& reply);

} // namespace zenthra
