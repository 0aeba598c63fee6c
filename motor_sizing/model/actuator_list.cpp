/*
 * Keeps the presets sorted in memory and merges them into a shared file. Load() fills two lists
 * from the same text: the one that callers edit and a snapshot of what the file held. Save() reads
 * the file again under a lock, applies the differences between those two lists to it and replaces
 * it only if the text changes. Find() and Add() search by halves, so both depend on the order that
 * InOrder() defines.
 */
#include "motor_sizing/model/actuator_list.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <algorithm>
#include <strings.h>

namespace zenthra {
namespace {

constexpr std::string_view kPresetsFile = "actuator.txt";

bool InOrder(const CActuatorRecord& left, const CActuatorRecord& right)
{
    return strcasecmp(left.Name().c_str(), right.Name().c_str()) < 0;
}

} // namespace

std::filesystem::path CActuatorList::Path()
{
    return DataPath(kPresetsFile);
}

bool CActuatorList::Load()
{
    const std::optional<std::filesystem::path> file = FindFile(kPresetsFile);
    const std::optional<std::string> text = file ? ReadTextFile(*file) : std::nullopt;
    // A missing file is not an unreadable one, so it does not block Save().
    m_fileUnreadable = file && !text;
    // Both lists are emptied before the Save() for a missing file, which therefore creates an
    // empty file without the default preset.
    m_records.clear();
    m_loaded.clear();

    // Should this fail, so will the Save() that matters, and that one is reported.
    if (!file)
        static_cast<void>(Save());
    if (text)
        AddLines(*text);
    else
        Add(CActuatorRecord({.actuatorName = std::string(kDefaultActuatorName)}));
    // Parsed apart from m_records, so that the default preset is not in the snapshot and a later
    // Save() treats it as added.
    CActuatorList loaded;
    loaded.AddLines(text.value_or(""));
    m_loaded = std::move(loaded.m_records);
    return !m_fileUnreadable;
}

void CActuatorList::AddLines(std::string_view text)
{
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // Takes one break character along, or nothing more at the end of the text. CR LF leaves an
        // empty line between the two, which is skipped below.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.find_first_not_of(" \t") != std::string_view::npos)
            Add(CActuatorRecord::FromLine(line));
    }
}

std::string CActuatorList::ToText() const
{
    std::string text;
    for (const CActuatorRecord& record : m_records)
        text += record.ToLine();
    return text;
}

bool CActuatorList::Save() const
{
    if (m_fileUnreadable)
        return false;
    // Held until the return, so that reading, merging and replacing are one step for others who
    // take the lock.
    const CFileLock lock(Path());
    if (!lock)
        return false;
    const std::optional<std::filesystem::path> file = FindFile(kPresetsFile);
    const std::optional<std::string> text = file ? ReadTextFile(*file) : std::string();
    if (!text)
        return false;
    CActuatorList saved;
    saved.AddLines(*text);
    ChangeAsHere(saved);
    const std::string changed = saved.ToText();
    return (file && changed == *text) || ReplaceFile(Path(), changed);
}

void CActuatorList::ChangeAsHere(CActuatorList& saved) const
{
    // Example: A and B were loaded, B was removed and C added here, while another program added D.
    // The file's A, B, D becomes A, C, D. A preset unchanged here is not written back, so it stays
    // deleted if the other program deleted it.
    const auto sameName = [](const CActuatorRecord& left, const CActuatorRecord& right) {
        return strcasecmp(left.Name().c_str(), right.Name().c_str()) == 0;
    };
    for (const CActuatorRecord& loaded : m_loaded) {
        if (std::ranges::find(m_records, loaded.Name(), &CActuatorRecord::Name) == m_records.end())
            std::erase_if(saved.m_records,
                          [&](const CActuatorRecord& record) { return record.Name() == loaded.Name(); });
    }
    for (const CActuatorRecord& record : m_records) {
        const std::string line = record.ToLine();
        const bool changed = std::ranges::none_of(
            m_loaded, [&](const CActuatorRecord& loaded) { return loaded.ToLine() == line; });
        if (!changed)
            continue;
        // An update may change the case of the name.
        std::erase_if(saved.m_records, [&](const CActuatorRecord& other) { return sameName(other, record); });
        saved.Add(record);
    }
}

std::optional<int> CActuatorList::Find(const std::string& name, int selected) const
{
    if (selected >= 0 && selected < std::ssize(m_records) && m_records[selected].Name() == name)
        return selected;
    const auto [first, last] = std::equal_range(m_records.begin(), m_records.end(),
                                                CActuatorRecord({.actuatorName = name}), InOrder);
    if (first == last)
        return std::nullopt;
    // With "Arm" at 0 and "arm" at 1, "arm" gives 1, and "ARM", which has no exact match, gives 0.
    const auto exact = std::ranges::find(first, last, name, &CActuatorRecord::Name);
    return static_cast<int>((exact == last ? first : exact) - m_records.begin());
}

int CActuatorList::Add(CActuatorRecord record)
{
    // Goes behind its equals, so names that differ only in case keep the order of the file.
    const auto place = std::upper_bound(m_records.begin(), m_records.end(), record, InOrder);
    // Taken before the insertion, which invalidates the iterator.
    const auto position = static_cast<int>(place - m_records.begin());
    m_records.insert(place, std::move(record));
    return position;
}

} // namespace zenthra
