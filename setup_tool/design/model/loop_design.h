#pragma once

#include "common/text/text.h"
#include "setup_tool/design/numerics/hinf_engine.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zenthra {

struct DesignInputs {
    CText plantText;
    CText w1Text;
    CText w2Text;
    /// These three take the place of what the texts say.
    double plantGain;
    double d1;
    double d2;
    double gamma;
    double currentScale;

    bool operator==(const DesignInputs&) const = default;
};

/// h1 to h7 as the firmware takes them.
using Gains = std::array<std::int32_t, CHinfEngine::kGainCount>;

enum class Verdict { Good, ForHeavyLoadOnly, NegativeH7, UnstableOrInvalid };

/// An H-infinity design from the editors' texts to the judged gains.
class CLoopDesign {
public:
    /// Takes the inputs of the next design, and warns the user of texts that lack the form the engine
    /// expects.
    void ReadEditors(const DesignInputs& inputs);
    void DesignGains();

    /// Nothing unless the last design passed its checks, so that no other can reach a motor.
    std::optional<Gains> SendableGains() const;
    /// The gains, or what is wrong with them.
    CText Report(bool listGains) const;

    bool HasNegativeH7() const { return m_verdict == Verdict::NegativeH7; }
    /// Whether the texts had all the coefficients that a design reads.
    bool HasWeights() const { return m_complete; }
    /// Whether the last design gave a loop to look at, be it an unstable one.
    bool HasLoop() const { return m_hasLoop; }

    /// Has the next response computed for the same controller on a plant with another gain.
    void SetSimulationPlant(double plantGain) { m_simulatedGain = plantGain; }
    void EndSimulation() { m_simulatedGain.reset(); }
    /// A + B2 F, of the simulation plant while there is one. Needs HasLoop().
    CMatrix ClosedLoop() const;

    const CHinfEngine& Engine() const { return m_engine; }

private:
    void CheckEditors() const;
    Verdict CheckDesign() const;

    CHinfEngine m_engine;
    Verdict m_verdict = Verdict::UnstableOrInvalid;
    bool m_complete = false;
    bool m_hasLoop = false;
    std::optional<double> m_simulatedGain;
};

} // namespace zenthra
