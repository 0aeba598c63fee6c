#pragma once

// The tables of the web database, and the pages that read and change them.

#include "simulator/web/web_request.h"

#include <optional>
#include <vector>

namespace zenthra::sim {

struct StoredKFile {
    /// With its extension.
    std::string name;
    std::string hardware;
    std::string software;
    std::string memo;
    std::string text;

    bool operator==(const StoredKFile&) const = default;
};

/// One reset of one motor.
struct Registration {
    std::string serial;
    std::string hardware;
    std::string software;
    std::string user;
    std::string text;
    std::string motorPassword;
    std::string agentPassword;
    std::string interfaceType;

    bool operator==(const Registration&) const = default;
};

/// What one party of a remote help session posted. Its id is its place in the table, counted from 1.
struct RelayRecord {
    int session = 0;
    std::string user;
    std::string data;
    bool acknowledged = false;
};

struct WebTables {
    /// By hardware type.
    std::map<std::string, int> nextSerial;
    std::vector<StoredKFile> files;
    std::vector<Registration> registrations;
    std::vector<RelayRecord> sent;
    std::vector<RelayRecord> received;
};

/// The body of a page; nothing for a page that is not of that kind.
std::optional<std::string> ServeFactoryPage(WebTables& tables, const WebRequest& request);
std::optional<std::string> ServeRelayPage(WebTables& tables, const WebRequest& request);

} // namespace zenthra::sim
