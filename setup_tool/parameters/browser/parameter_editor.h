#pragma once

#include "setup_tool/parameters/sheet/parameter_sheet.h"

#include <optional>

namespace zenthra {

/// Asks the user for new values, and first for the password that the protected parameters need.
class CParameterEditor {
public:
    // Each gives what the user entered, or nothing after Cancel. The record is a copy, since a new scan
    // may replace the catalogue behind the questions.
    std::optional<CText> AskCatalogued(const Parameter& parameter, CKParamInfo info, const CText& shown,
                                       std::int32_t pulseType);
    static std::optional<CText> AskMotionValue(const CText& label, std::int32_t value);

    /// One for all motors, empty until it is typed. Only a motor can tell whether it is right.
    const CText& Password() const { return m_strPassword; }

private:
    void AskPassword(ValueId id);

    CText m_strPassword;
};

} // namespace zenthra
