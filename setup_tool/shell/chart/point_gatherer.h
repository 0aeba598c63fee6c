#pragma once

#include "setup_tool/shell/chart/sampling_plan.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace zenthra {

/// Gathers the samples of several motors into the points of a chart, one motor to a line: those of a time
/// history, or the X and Y of a pair.
class CPointGatherer {
public:
    CPointGatherer() = default;
    explicit CPointGatherer(const std::vector<Channel>& lines)
        : m_lines(lines), m_samples(lines.size(), kNone)
    {
    }

    /// The point, when the sample completes one, which that of the last line does. A line whose sample did
    /// not come since the last point has none in it, which the chart leaves empty.
    std::optional<std::vector<double>> TakeLine(std::size_t line, double value)
    {
        if (line >= m_lines.size())
            return std::nullopt;
        m_samples[line] = value;
        if (line + 1 != m_lines.size())
            return std::nullopt;
        return std::exchange(m_samples, std::vector<double>(m_lines.size(), kNone));
    }

    /// A sample of a motor, for every line of it: X and Y may name the same.
    std::optional<std::vector<double>> Take(int motor, double value)
    {
        std::optional<std::vector<double>> point;
        for (std::size_t line = 0; line < m_lines.size(); ++line) {
            if (m_lines[line].motor == motor)
                point = TakeLine(line, value);
        }
        return point;
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    std::vector<Channel> m_lines;
    std::vector<double> m_samples;
};

} // namespace zenthra
