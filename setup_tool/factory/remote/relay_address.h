#pragma once

#include "setup_tool/factory/remote/records.h"

namespace zenthra {

/// The URLs by which one party of a session reaches the relay's pages.
struct RelayAddress {
    CText base;
    /// As it was typed.
    CText sessionId;
    CText user;

    /// One for each piece of the record, of 255 characters at most before its values are encoded.
    std::vector<CText> PostUrls(const RemoteRecord& record) const;

    CText WaitingUrl(RecordTable table) const;
    CText FetchUrl(RecordTable table, const CText& id) const;
    CText AcknowledgeUrl(RecordTable table, const CText& id) const;
};

} // namespace zenthra
