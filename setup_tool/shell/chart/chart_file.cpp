/*
 * Reads and writes the state of the motion chart as one archive record, checks what was read, and
 * swaps the built-in texts between English and the language in force. One template lists the
 * fields for both directions, so their order cannot differ between reading and writing. Serialize
 * takes the texts as they stand: for English in the record, StoreDefaultTexts has to run before
 * writing, and ShowDefaultTexts after reading.
 */
#include "setup_tool/shell/chart/chart_file.h"

#include "platform/archive.h"
#include "setup_tool/resources/strings/chart.h"

namespace zenthra {
namespace {

// Carries 32-bit fields as 16-bit values. Writing narrows the field in memory too, so the object
// then equals what a reader gets: 70000 becomes 4464 in both.
template <class Archive>
void SerializeNarrow(Archive& archive, std::initializer_list<std::int32_t*> fields)
{
    for (std::int32_t* field : fields) {
        auto narrow = static_cast<std::int16_t>(*field);
        archive(narrow);
        *field = narrow;
    }
}

/// A choice of two is stored as the states of its radio buttons. With neither checked it is the first.
template <class Archive, class Choice>
void SerializeButtons(Archive& archive, Choice& choice, Choice first, Choice second)
{
    std::uint32_t firstChecked = choice == first ? 1 : 0;
    std::uint32_t secondChecked = choice == second ? 1 : 0;
    archive(firstChecked, secondChecked);
    // The second button decides: 0 and 1 give the second choice, and so do 1 and 1.
    choice = secondChecked == 1 ? second : first;
    if constexpr (!Archive::kStoring) {
        if (firstChecked > 1 || secondChecked > 1)
            archive.Fail();
    }
}

template <class Archive>
void SerializeChartFile(Archive& archive, CChartFile& file)
{
    CChartSettings& chart = file.m_chart;
    SerializeNarrow(archive, {&chart.m_nXEnd, &chart.m_nXStart, &chart.m_nYEnd, &chart.m_nYStart});
    archive(chart.m_clrGrid, file.m_nMode);
    SerializeNarrow(archive, {&chart.m_nHornTickLines, &chart.m_nVertTickLines});
    archive(file.m_nLineCount, file.m_nPointCount);
    // The line count has to be read by now, as it says how many colours follow: with 3, three are
    // stored.
    chart.SerializeLook(archive, file.m_nLineCount);

    archive(file.m_strData, file.m_strSampling, file.m_strXMotor, file.m_strYMotor, file.m_strXType,
            file.m_strYType);
    SerializeButtons(archive, file.m_method, SamplingMethod::Polling, SamplingMethod::Streaming);
    SerializeButtons(archive, file.m_plot, PlotType::TimeHistory, PlotType::XY);

    for (CChartSettings* settings : {&file.m_settingsTime, &file.m_settingsXY})
        archive(settings->m_strTitle, settings->m_strXLabel, settings->m_strYLabel);
    for (DataTypeTable* table : {&file.m_nTypeX, &file.m_nTypeY}) {
        for (std::int32_t& type : *table)
            archive(type);
    }
    file.m_settingsTime.Serialize(archive);
    file.m_settingsXY.Serialize(archive);
}

bool HoldsDataTypes(const DataTypeTable& table)
{
    // Entry 0 is skipped, so its value cannot fail a record.
    return std::all_of(table.begin() + 1, table.end(),
                       [](std::int32_t type) { return type >= kNoDataType && type <= kLastDataType; });
}

constexpr Translatable kDefaultTexts[] = {kChartTitle, kTimeAxisLabel};

template <class Change>
void ChangeTexts(CChartFile& file, Change change)
{
    for (CChartSettings* settings : {&file.m_chart, &file.m_settingsTime, &file.m_settingsXY}) {
        for (CText* text : {&settings->m_strTitle, &settings->m_strXLabel, &settings->m_strYLabel}) {
            for (const Translatable& known : kDefaultTexts)
                change(*text, known);
        }
    }
}

} // namespace

void CChartFile::ShowDefaultTexts()
{
    ChangeTexts(*this, [](CText& text, const Translatable& known) {
        if (text == known.english)
            text = LoadString(known);
    });
}

// Finds a text only in the language that ShowDefaultTexts put it in. After a switch of language in
// between, the old translation would pass for a text of the user's.
void CChartFile::StoreDefaultTexts()
{
    ChangeTexts(*this, [](CText& text, const Translatable& known) {
        if (text == LoadString(known))
            text = known.english;
    });
}

void CChartFile::Serialize(CArchiveWriter& archive)
{
    SerializeChartFile(archive, *this);
}

void CChartFile::Serialize(CArchiveReader& archive)
{
    SerializeChartFile(archive, *this);
    // The two plots' own settings are stored with 32-bit numbers, unlike m_chart, so a record can
    // hold values there that do not fit the chart's 16 bits.
    const bool possible = m_nLineCount <= CChartSettings::kColorCount && HoldsDataTypes(m_nTypeX) &&
                          HoldsDataTypes(m_nTypeY) && m_settingsTime.IsPossible() &&
                          m_settingsXY.IsPossible();
    if (!possible)
        archive.Fail();
}

} // namespace zenthra
