#pragma once

// What the nine pages hold.

#include "motor_sizing/model/worksheet.h"

#include <optional>
#include <span>

namespace zenthra {

struct UnitLabel {
    const char* metric = "";
    const char* imperial = metric;
};

struct FieldDescription {
    const char* name;
    const char* label;
    /// Null for the list of motor models.
    double Worksheet::*value;
    UnitLabel unit = {};
    const char* help = "";
    /// For a field that is labelled otherwise with a ball screw.
    const char* screwLabel = label;
};

enum class PageRole { Input, Result };

struct PageDescription {
    const char* name;
    const char* title;
    PageRole role;
    std::span<const FieldDescription> fields;
    /// For a page that belongs to one drive type.
    std::optional<DriveType> drive = std::nullopt;
    /// Shown until a field gets the focus; null for the help of the first field.
    const char* initialHelp = nullptr;
};

/// In the order of their tabs.
std::span<const PageDescription> PageTable();

} // namespace zenthra
