#pragma once

#include "simulator/motor/closed_loop.h"

#include <string>

namespace zenthra::sim {

/// The values of "K66" under which an experiment reports.
inline constexpr int kStreamIdentification = 89;
inline constexpr int kStreamFrequencyResponse = 90;
inline constexpr int kStreamStepResponse = 91;

struct ExperimentSettings {
    std::int32_t type = 0;      ///< 321xx is a step, 322xx a sweep.
    std::int32_t amplitude = 0; ///< Encoder pulses.
    std::int32_t first = 0;     ///< The first frequency of a sweep in Hz, or the length of a step in ms.
    std::int32_t last = 0;

    bool IsStep() const { return type / 100 == 321; }
    bool IsSweep() const { return type / 100 == 322; }
};

/// "1200.3" and a line end: one streamed sample of motor 3.
std::string Sample(double value, int motor);

/// A step or a sine sweep that the motor runs by itself.
class CExperiment {
public:
    CExperiment(const ExperimentSettings& settings, CClosedLoop loop, const Load& load, int motor);

    /// One step of motor time. Gives what there is to report under this stream code and period.
    std::string Step(int stream, int period);
    bool IsFinished() const;

private:
    std::string IdentificationReport() const;

    ExperimentSettings m_settings;
    CClosedLoop m_loop;
    Load m_load;
    int m_motor;
    int m_frequency;
    int m_elapsed = 0; ///< Milliseconds of the step, or at the present frequency.
    double m_position = 0;
};

} // namespace zenthra::sim
