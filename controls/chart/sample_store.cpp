/*
 * Keeps every line's samples in its own stretch of one vector, whose first m_ringSize positions
 * form a ring. Add stores at the write index, then decides by the mode whether a lap or a screen
 * has ended. Index finds a position's place in the ring, while Run and StartNewScreen first call
 * Straighten, because they need the samples in consecutive memory.
 */
#include "controls/chart/sample_store.h"

#include <algorithm>

namespace zenthra {

int StoreRules::Lines() const
{
    return std::clamp(lines, 0, kDigMaxLines);
}

int StoreRules::Points() const
{
    return std::clamp(points, 0, kDigMaxPoints);
}

CSampleStore::Added CSampleStore::Add(std::span<const double> values, const StoreRules& rules)
{
    if (rules.Points() == 0)
        return Added::Appended;

    Store(values, rules);
    ++m_nWriteIndex;
    if ((rules.mode == kXYPlot || rules.mode == kLogPlot) && m_nWriteIndex >= rules.Points()) {
        m_nWriteIndex = 0;
        return Added::AtEndOfLap;
    }
    if ((rules.mode == kTimePlot || rules.mode == kBarGauge) && m_nWriteIndex >= rules.ScreenLength()) {
        StartNewScreen(rules);
        return Added::NewScreen;
    }
    return Added::Appended;
}

void CSampleStore::Store(std::span<const double> values, const StoreRules& rules)
{
    // A ring start has a meaning only for the size it was made with, so the rings are straightened
    // before the size changes.
    if (m_ringSize != rules.Points()) {
        Straighten();
        m_ringSize = rules.Points();
    }
    const bool full = m_nWriteIndex >= m_ringSize;
    m_newest = full ? m_ringSize - 1 : static_cast<int>(m_nWriteIndex);
    m_empty = false;
    for (int line = 0; line < rules.Lines(); ++line) {
        // In a full ring of 3 the next sample moves the start from 0 to 1; position 2 then maps to
        // slot 0, where the oldest sample was.
        if (full && ++m_ringStart[line] == m_ringSize)
            m_ringStart[line] = 0;
        m_Samples[Index(line, m_newest)] = line < std::ssize(values) ? values[line] / rules.scale : 0;
    }
}

void CSampleStore::StartNewScreen(const StoreRules& rules)
{
    // Of a screen that is longer than the store, the newest samples lie at the store's end.
    const std::int64_t end = std::clamp<std::int64_t>(rules.ScreenLength(), 0, rules.Points());
    // A screen of 50 keeps its last 5 samples at positions 0 to 4, and the next goes to 5. A
    // screen shorter than 10 keeps none.
    const std::int64_t kept = std::clamp<std::int64_t>(rules.ScreenLength() / 10, 0, end);
    Straighten();
    for (int line = 0; line < rules.Lines() && kept < end; ++line)
        std::copy(Line(line) + end - kept, Line(line) + end, Line(line));
    m_nWriteIndex = kept;
    if (kept > 0)
        m_newest = static_cast<int>(kept) - 1;
}

bool CSampleStore::Clear()
{
    if (m_empty)
        return false;
    std::ranges::fill(m_Samples, 0.0);
    m_ringStart = {};
    m_nWriteIndex = 0;
    m_newest = -1;
    m_empty = true;
    return true;
}

void CSampleStore::Set(int line, int position, double value)
{
    m_Samples[Index(line, position)] = value;
    m_empty = false;
}

SampleRun CSampleStore::Run(std::int64_t from, std::int64_t to, const StoreRules& rules)
{
    Straighten();
    // With 100 points and a `to` of 130, samples before 30 are gone, so a `from` of 10 starts at
    // 30.
    const std::int64_t shiftedOut = std::max<std::int64_t>(to - rules.Points(), 0);
    SampleRun run{.first = std::clamp(from, shiftedOut, to)};
    for (int line = 0; line < kDigMaxLines; ++line)
        run.lines[line] = {Line(line) + (run.first - shiftedOut), static_cast<std::size_t>(to - run.first)};
    return run;
}

std::size_t CSampleStore::Index(int line, int position) const
{
    if (position < m_ringSize) {
        position += m_ringStart[line];
        if (position >= m_ringSize)
            position -= m_ringSize;
    }
    return static_cast<std::size_t>(line) * kDigMaxPoints + position;
}

void CSampleStore::Straighten()
{
    for (int line = 0; line < kDigMaxLines; ++line)
        std::rotate(Line(line), Line(line) + m_ringStart[line], Line(line) + m_ringSize);
    m_ringStart = {};
}

} // namespace zenthra
