#pragma once

// Finding out which motors are on the link. GUI thread; the exchanges pump.

#include "setup_tool/parameters/catalog/catalog.h"
#include "setup_tool/parameters/motor/table_layout.h"

#include <optional>

namespace zenthra {

class CCommLink;

inline constexpr int kMostMotorsOnLink = 16;

/// Nothing when the first motor does not answer, or names an impossible number.
std::optional<int> CountMotors(CCommLink& link);

/// The motor's reply to "%100": its firmware version and the sizes of its tables.
CText AskIdentification(CCommLink& link, int motor);

/// What the frame knows about the link.
struct ScanContext {
    CText vendorVersions;
    CText familyVersions;
    CText powerOnText;
    CText language;
    bool vendorMotor = false;
};

enum class CatalogKind { BuiltIn, File };

struct Firmware {
    CatalogKind kind = CatalogKind::File;
    /// As a catalogue file is named after it.
    CText version;
    /// Version 1.07 has a timer less than the others that do not report their sizes.
    bool sevenTimers = false;
};

/// By the reply to "%100", or else by what the motor said at power-on. Nothing when there is neither.
std::optional<Firmware> IdentifyFirmware(int motor, const CText& reply, const ScanContext& context);

struct ScannedMotor {
    CTableLayout layout;
    CKParamCatalog catalog;
};

struct ScanResult {
    /// From motor 1 on. Nothing when one of them cannot be described; the complaints then say why.
    std::optional<std::vector<ScannedMotor>> motors;
    /// For the user, each text once.
    std::vector<CText> complaints;
};

ScanResult ScanLink(CCommLink& link, const ScanContext& context);

} // namespace zenthra
