#pragma once

#include "interfaces/dig.h"

#include <array>
#include <limits>
#include <span>
#include <vector>

namespace zenthra {

/// The properties that say how samples are kept. A stream can set them to anything.
struct StoreRules {
    std::int16_t mode = kTimePlot;
    std::int32_t lines = 0;
    std::int32_t points = 0;
    std::int32_t xStart = 0;
    std::int32_t xEnd = 1;
    double scale = 1;

    int Lines() const;
    int Points() const;
    std::int64_t ScreenLength() const { return std::int64_t{xEnd} - xStart; }
};

/// Consecutive samples of every line, oldest first.
struct SampleRun {
    /// The write index at which the oldest was added.
    std::int64_t first = 0;
    std::array<std::span<const double>, kDigMaxLines> lines;

    std::size_t Count() const { return lines[0].size(); }
};

/// The samples of a chart. Adding one never allocates, and costs the same however full the store is.
class CSampleStore {
public:
    enum class Added {
        Appended,
        /// It took the last position; the next one overwrites position 0.
        AtEndOfLap,
        /// It completed the screen, which starts again with its last tenth.
        NewScreen,
    };

    Added Add(std::span<const double> values, const StoreRules& rules);
    /// False when there was nothing to clear.
    bool Clear();

    double At(int line, int position) const { return m_Samples[Index(line, position)]; }
    void Set(int line, int position, double value);
    /// Not a number while the store is empty, as for a sample that did not come.
    double Newest(int line) const
    {
        return m_newest < 0 ? std::numeric_limits<double>::quiet_NaN() : At(line, m_newest);
    }
    std::int64_t WriteIndex() const { return m_nWriteIndex; }

    /// What is still kept of the samples added at write indices `from` to `to` - 1, until the next change.
    SampleRun Run(std::int64_t from, std::int64_t to, const StoreRules& rules);

private:
    std::size_t Index(int line, int position) const;
    double* Line(int line) { return &m_Samples[static_cast<std::size_t>(line) * kDigMaxPoints]; }
    void Store(std::span<const double> values, const StoreRules& rules);
    void StartNewScreen(const StoreRules& rules);
    void Straighten();

    std::vector<double> m_Samples = std::vector<double>(std::size_t{kDigMaxLines} * kDigMaxPoints);
    // A full line is not shifted: its first m_ringSize positions are a ring, in which position 0 moves on.
    std::array<int, kDigMaxLines> m_ringStart{};
    int m_ringSize = 0;
    std::int64_t m_nWriteIndex = 0;
    int m_newest = -1;
    bool m_empty = true;
};

} // namespace zenthra
