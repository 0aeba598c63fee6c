#pragma once

#include "setup_tool/parameters/catalog/catalog.h"
#include "setup_tool/parameters/motor/motor_data.h"

namespace zenthra {

/// What a row of the list stands for: a value, or a piece of one.
struct Parameter {
    enum class Piece {
        Whole,
        /// The setting of one input or output.
        Digit,
        // The two settings that "K37" packs.
        SpeedUnit,
        Resolution,
    };

    ValueId id;
    Piece piece = Piece::Whole;
    /// Counted from the right, from 1.
    int digit = 0;

    /// "K37", "K26_3_digit", "S0", "R0", "H3", "P12" or "P".
    CText Name() const;
    /// Whether the catalogue describes it. The others are motion data, which have no range.
    bool IsCatalogued() const { return id.table == TableId::K || id.table == TableId::H; }
};

struct ParameterRow {
    CText description;
    CText value;
    CText unit;
    CText memo;
};

/// A motor's values as the user reads and types them.
class CParameterSheet {
public:
    CParameterSheet(CMotorData& data, const CKParamCatalog& catalog) : m_data(data), m_catalog(catalog) {}

    ParameterRow Row(const Parameter& parameter) const;
    /// What motion data are asked for under: "Position/Pulses".
    CText EntryLabel(const Parameter& parameter) const;

    /// Takes a number or an option's text; anything else is 0. Returns whether that changed the motor's data.
    bool Enter(const Parameter& parameter, const CText& text);

private:
    CText CataloguedValue(const Parameter& parameter, const CKParamInfo& info) const;
    CText DigitOption(const Parameter& parameter, const CKParamInfo& info) const;
    bool HasDigit(int digit) const;
    std::int32_t WithDigit(const Parameter& parameter, char digit) const;

    CMotorData& m_data;
    const CKParamCatalog& m_catalog;
};

/// The contents of "KParam.dat".
CText ListAsText(const std::vector<ParameterRow>& rows);

} // namespace zenthra
