#pragma once

#include "common/text/text.h"

#include <vector>

namespace zenthra {

/// What the user is told about one parameter.
struct CKParamInfo {
    CText m_strDescription;
    CText m_strUnit;
    std::int32_t m_nMin = 0;
    std::int32_t m_nMax = 0;
    /// Each is a value, a colon and its meaning. Where they go by position, an empty one fills a gap.
    std::vector<CText> m_options;
    /// Whether the value is chosen from the options, which otherwise only explain it.
    bool m_bHasOptions = false;

    // Catalogue files carry these for other programs.
    std::int32_t m_nExtra = 0;
    CText m_strHelp;

    /// Empty outside the list.
    CText Option(int index) const;
};

/// Describes the parameters of one firmware.
class CKParamCatalog {
public:
    static constexpr int kRecords = 256;
    /// "H0" and the gains after it share their records with "K100" and on.
    static constexpr int kFirstGainRecord = 100;

    /// Calls every parameter by its bare name.
    CKParamCatalog();

    /// The catalogue of the maker's firmware, in the language in force.
    static CKParamCatalog BuiltIn(bool withGains);

    /// Takes the records of a catalogue file over. Returns the positions of those that are malformed.
    std::vector<int> ReadRecords(const CText& contents);

    /// By a name such as "K37", "K26_3_digit", "H0", "S0" or "R0". An unknown one gives a blank record.
    const CKParamInfo& Find(const CText& name) const;

    /// The number of records that the file declared; 0 without a file.
    int m_nCount = 0;
    CKParamInfo m_recS0;
    CKParamInfo m_recR0;
    std::vector<CKParamInfo> m_records;
};

} // namespace zenthra
