#pragma once

#include "setup_tool/shell/chart/sampling_plan.h"

#include <algorithm>
#include <span>

namespace zenthra {

/// Gathers the samples of several motors into the points of a time history, one motor to a line.
class CPointGatherer {
public:
    CPointGatherer() = default;
    explicit CPointGatherer(const std::vector<Channel>& lines) : m_lines(lines), m_samples(lines.size()) {}

    /// True when the sample completes a point, which that of the last line does.
    bool Take(int motor, double value)
    {
        const auto line = std::ranges::find(m_lines, motor, &Channel::motor);
        if (line == m_lines.end())
            return false;
        m_samples[line - m_lines.begin()] = value;
        return line + 1 == m_lines.end();
    }

    /// The latest sample of each line.
    std::span<const double> Point() const { return m_samples; }

private:
    std::vector<Channel> m_lines;
    std::vector<double> m_samples;
};

} // namespace zenthra
