#pragma once

#include "motor_sizing/model/actuator_record.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace zenthra {

/// The preset that stands in for a missing file. It can be neither updated nor deleted.
inline constexpr std::string_view kDefaultActuatorName = "...";

/// The presets and their file, "actuator.txt". They are always sorted by name, without regard to case.
class CActuatorList {
public:
    /// Where Save() writes.
    static std::filesystem::path Path();

    /// Without a file, or with one that cannot be read (false), the list holds the default preset.
    [[nodiscard]] bool Load();
    /// Fails after a failed Load(): what could not be read must not be replaced. Another Parvex may have
    /// saved the file since, so it is read again under a lock and only the presets that this list has added,
    /// changed or removed are changed in it.
    [[nodiscard]] bool Save() const;

    const std::vector<CActuatorRecord>& Records() const { return m_records; }

    /// The position of a name in any case. A file edited by hand can hold a name twice; then the exact
    /// spelling wins, and among equals the `selected` position.
    std::optional<int> Find(const std::string& name, int selected = -1) const;

    /// Returns the position that the record gets.
    int Add(CActuatorRecord record);
    /// The name may differ in case only.
    void Update(int position, CActuatorRecord record) { m_records.at(position) = std::move(record); }
    void Remove(int position) { m_records.erase(m_records.begin() + position); }

private:
    void AddLines(std::string_view text);
    std::string ToText() const;
    /// Makes this list's own changes to what `saved` holds.
    void ChangeAsHere(CActuatorList& saved) const;

    std::vector<CActuatorRecord> m_records;
    bool m_fileUnreadable = false;
    /// What the file held when Load() read it.
    std::vector<CActuatorRecord> m_loaded;
};

} // namespace zenthra
