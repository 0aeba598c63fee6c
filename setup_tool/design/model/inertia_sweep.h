#pragma once

#include "common/text/text.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zenthra {

struct SweepSettings {
    static constexpr std::int32_t kHighestFrequency = 10000;

    std::int32_t startFrequency = 1;
    std::int32_t endFrequency = 100;
    std::int32_t amplitude = 500;
    std::int32_t maxCurrent = 30;

    bool IsValid() const
    {
        return startFrequency >= 0 && startFrequency <= endFrequency && endFrequency <= kHighestFrequency;
    }
    /// The same, and tells the user when they are not.
    bool Validate() const;
};

/// What the motor reports for each frequency of a sweep, in this order.
struct SweepReport {
    std::int32_t frequency = 0;
    std::int32_t current = 0;
    std::int32_t amplitude = 0;
};

bool IsSweepReport(std::int32_t motorEvent);

/// The inertia that a current shakes with an amplitude, in g.cm^2. Not finite at a frequency or amplitude of
/// 0.
double InertiaOf(const SweepReport& report, double currentScale);

/// The mean of the flattest stretch among the estimates for consecutive frequencies; 0 when none is flat
/// enough. A stretch with an estimate that is not finite is out of the running. A frequency that was not
/// measured counts as 0, so a sweep cut short early finds its flattest stretch where nothing was measured.
double EstimateInertia(std::span<const double> estimates);

/// Identifies the total inertia from the reports of a motor that shakes its load at rising frequencies.
class CInertiaSweep {
public:
    /// What a report calls for.
    enum class Progress { GoesOn, NegativeFrequency, LastFrequencyBegun, CurrentLimit, Finished };

    /// Settings that are not valid give a sweep that keeps no estimates. Inertias come in the display unit.
    CInertiaSweep(const SweepSettings& settings, double currentScale, double unitFactor);

    /// Other events than the three reports go unnoticed.
    Progress Take(int event, std::int32_t value);

    const SweepReport& LastReport() const { return m_report; }
    /// Whether what has been measured gives an inertia, whether or not the sweep has ended.
    bool Succeeded() const;
    /// Whether the sweep has ended, at its last frequency or at the current limit, and the estimate in sight
    /// is its inertia.
    bool HasIdentified() const { return m_showsResult && Succeeded(); }
    /// That of the last frequency while the sweep runs, and the result once it has ended. Empty before the
    /// first.
    const CText& EstimateText() const { return m_estimateText; }

private:
    Progress TakeCurrent(std::int32_t current);
    Progress TakeAmplitude(std::int32_t amplitude);
    double Result() const { return EstimateInertia(m_estimates); }
    void Show(double inertia);

    SweepSettings m_settings;
    double m_currentScale;
    double m_unitFactor;
    SweepReport m_report;
    /// Which reports of the present frequency have come, since its frequency or the last amplitude.
    struct {
        bool frequency = false;
        bool current = false;
    } m_heard;
    /// From the start frequency on; 0 where nothing was reported.
    std::vector<double> m_estimates;
    CText m_estimateText;
    bool m_showsResult = false;
};

} // namespace zenthra
