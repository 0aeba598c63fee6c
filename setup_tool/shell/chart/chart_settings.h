#pragma once

#include "common/text/text.h"
#include "platform/ole_color.h"

#include <algorithm>
#include <array>

namespace zenthra {

class CDig;

/// The look of one of the motion chart's plots. The mode, the line count and the point count are not in it.
struct CChartSettings {
    static constexpr std::int32_t kColorCount = 20;
    /// Of m_nFontSize.
    static constexpr double kUnitsPerPoint = 10000;

    void ReadFrom(const CDig& chart);
    void ApplyTo(CDig& chart) const;

    template <class Archive>
    void Serialize(Archive& archive)
    {
        std::int32_t reserved = 0;
        std::int32_t colorCount = kColorCount;
        archive(m_nXEnd, m_nXStart, m_nYEnd, m_nYStart, m_clrGrid, reserved, m_nHornTickLines,
                m_nVertTickLines, colorCount);
        SerializeLook(archive, colorCount);
    }

    /// From the title on, with so many line colours. Those that there is no room for are read and dropped.
    template <class Archive>
    void SerializeLook(Archive& archive, std::int32_t colorCount)
    {
        archive(m_strTitle, m_strXLabel, m_strYLabel, m_clrBack);
        for (std::int32_t line = 0; line < std::min(colorCount, kColorCount); ++line)
            archive(m_clrLines[line]);
        if constexpr (!Archive::kStoring) {
            if (colorCount > kColorCount)
                archive.ReadBytes(sizeof(OleColor) * (colorCount - kColorCount));
        }
        archive(m_strFontName, m_nFontSize, m_nWidth, m_dScale);
    }

    /// Whether a chart could have had these settings.
    bool IsPossible() const;

    bool operator==(const CChartSettings&) const = default;

    CText m_strTitle;
    CText m_strXLabel;
    CText m_strYLabel;
    std::int32_t m_nXEnd = 0;
    std::int32_t m_nXStart = 0;
    std::int32_t m_nYEnd = 0;
    std::int32_t m_nYStart = 0;
    std::int32_t m_nHornTickLines = 0;
    std::int32_t m_nVertTickLines = 0;
    std::int32_t m_nWidth = 0;
    OleColor m_clrGrid = 0;
    OleColor m_clrBack = 0;
    double m_dScale = 0;
    std::array<OleColor, kColorCount> m_clrLines{};
    CText m_strFontName;
    std::int32_t m_nFontSize = 0;
};

} // namespace zenthra
