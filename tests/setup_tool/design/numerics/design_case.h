#pragma once

#include "setup_tool/design/numerics/hinf_engine.h"

namespace zenthra {

/// What a user sets in the design views. As it stands: a QCL under its full load, with the sliders at rest.
struct DesignCase {
    double inertia = 5060.0; ///< Of rotor and load, in g.cm^2.
    double currentScale = 0.009706;
    double viscosity = 50.0;
    double d1 = 50.0;
    double d2 = 5.0;
    double gamma = 1.0;

    double PlantGain() const { return 1e7 / inertia; }

    void LoadInto(CHinfEngine& engine) const
    {
        engine.m_PlantNum = {0.0, 0.0, PlantGain()};
        engine.m_PlantDen = {1.0, viscosity, 0.0};
        engine.m_W1Num = {0.1, d1};
        engine.m_W1Den = {1.0, 0.0};
        engine.m_W2Num = {1.0, 10.0 / d2};
        engine.m_W2Den = {1.0, 150.0};
        engine.m_Mul = {1.0, 41.5, 987.0};
        engine.m_dW2Scale = 10.0 / d2 / 150.0 * 986.9 * 500.0;
        engine.m_dGamma = gamma;
        engine.m_dCurrentScale = currentScale;
    }
};

inline DesignStatus RunDesign(CHinfEngine& engine)
{
    engine.SetOrder(CHinfEngine::kOrder);
    engine.BuildGeneralizedPlant();
    return engine.Synthesize();
}

} // namespace zenthra
