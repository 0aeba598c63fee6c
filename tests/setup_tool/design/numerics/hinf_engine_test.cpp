/*
 * Runs the H-infinity engine on design cases and checks the status and the gains that come out.
 * The expected values are fixed numbers for the default case, an Eigen solution whose feedback is
 * scaled by hand, and set statuses for inputs spoiled one at a time. A case has to be loaded
 * before RunDesign, and the reference may read the engine only after it, because it works from the
 * plant matrices that the run leaves there.
 */
#include "tests/setup_tool/design/numerics/design_case.h"
#include "tests/setup_tool/design/numerics/matrix_testing.h"
#include "tests/setup_tool/design/numerics/reference.h"

#include <set>

namespace zenthra {
namespace {

std::vector<double> GainsOf(const CHinfEngine& engine)
{
    return {engine.m_gains.Coefficients().begin(), engine.m_gains.Coefficients().end()};
}

TEST(HinfEngine, ReproducesAKnownDesign)
{
    CHinfEngine engine;
    DesignCase().LoadInto(engine);
    ASSERT_EQ(RunDesign(engine), DesignStatus::Valid);
    EXPECT_THAT(GainsOf(engine),
                testing::Pointwise(testing::DoubleNear(5e-5),
                                   {46.1843, 497.1709, 111.6033, 181.5415, 105.4765, 30.0219, 141.3682}));
    EXPECT_TRUE(AreNearInAnyOrder(engine.m_Acl.Spectrum().value(),
                                  {{-208.763, 0}, {-97.307, 0}, {-56.996, 84.132}, {-56.996, -84.132}},
                                  1e-3));

    // The second run gets no fresh input. Exactly equal gains show that a run neither spoils what
    // was loaded nor carries results over into the next.
    const std::vector<double> first = GainsOf(engine);
    ASSERT_EQ(RunDesign(engine), DesignStatus::Valid);
    EXPECT_EQ(GainsOf(engine), first);
}

/// The engine's scaling, multiplied out by hand.
std::vector<double> FirmwareGains(const DesignCase& design, const CMatrix& f)
{
    const double pulse = 2 * 3.14159 / 50000;
    const double k = design.currentScale;
    // The first three gains do not depend on the feedback. With the default case the first is 2048
    // * 987 * 1.25664e-4 / 5000 / 0.0011 = 46.184, which ReproducesAKnownDesign expects too.
    return {2048 * 987 * pulse / 5000 / 0.0011,
            -512 * (41.5 - design.viscosity) * pulse / 0.0011,
            32 * design.PlantGain() * k / 5000 / 0.0011,
            -1024 * f[0][0] * pulse / k,
            -16 * f[0][1] * pulse * 5000 / k,
            16384 * f[0][2] * design.d1 * pulse / 5000 / k,
            -131072 * f[0][3] * 0.0011 / k};
}

DesignStatus ExpectReferenceDesign(const DesignCase& design)
{
    SCOPED_TRACE(FormatText("inertia %g, viscosity %g, d1 %g, d2 %g, gamma %g", design.inertia,
                            design.viscosity, design.d1, design.d2, design.gamma)
                     .Str());
    CHinfEngine engine;
    design.LoadInto(engine);
    const DesignStatus status = RunDesign(engine);
    const auto feedback = reference::HinfFeedback(engine);
    if (!feedback) {
        EXPECT_EQ(status, DesignStatus::NoStabilizingSolution);
        return status;
    }
    // An unstable loop still has a feedback, so its gains are compared as well; only a design
    // without a solution returns before that.
    EXPECT_EQ(status, feedback->stable ? DesignStatus::Valid : DesignStatus::UnstableLoop);
    const std::vector<double> expected = FirmwareGains(design, feedback->f);
    for (int i = 0; i < CHinfEngine::kGainCount; ++i)
        EXPECT_NEAR(engine.m_gains[i], expected[i], 1e-6 * std::abs(expected[i])) << "h" << i + 1;
    return status;
}

TEST(HinfEngine, AgreesWithTheReferenceForAllMotorsAcrossTheSliders)
{
    const struct {
        double rotorInertia, currentScale;
    } motors[] = {{460, 0.009706}, {140, 0.003495}, {76, 0.006542},
                  {38, 0.00426},   {18, 0.00095},   {8, 0.002643}};
    const struct {
        double loadRatio, viscosity;
    } loads[] = {{0, 0}, {10, 50}};

    std::set<DesignStatus> outcomes;
    for (const auto& motor : motors) {
        for (const auto& load : loads) {
            DesignCase design{.inertia = motor.rotorInertia * (1 + load.loadRatio),
                              .currentScale = motor.currentScale,
                              .viscosity = load.viscosity};
            for (const double d1 : {20, 50, 120}) {
                for (const double d2 : {1, 5, 10}) {
                    // 0.11 stays just above the 0.1 that the next test expects to be refused as
                    // GammaTooSmall, a status that ExpectReferenceDesign does not accept.
                    for (const double gamma : {0.11, 0.5, 1.0, 2.0}) {
                        design.d1 = d1;
                        design.d2 = d2;
                        design.gamma = gamma;
                        outcomes.insert(ExpectReferenceDesign(design));
                    }
                }
            }
        }
    }
    // Guards the sweep itself: if no design reached one of these outcomes, that branch of the
    // comparison would go untested without a failure.
    EXPECT_THAT(outcomes, testing::IsSupersetOf({DesignStatus::Valid, DesignStatus::UnstableLoop,
                                                 DesignStatus::NoStabilizingSolution}));
}

TEST(HinfEngine, AnImpossibleDesignSaysWhyAndLeavesNoGains)
{
    using enum DesignStatus;
    // Two of the GammaTooSmall cases sit on equality: gamma 0.1 against the loaded m_W1Num[0] of
    // 0.1, and m_W1Num[0] of -1 against gamma 1. So gamma has to exceed its magnitude, not just
    // reach it.
    const struct {
        void (*spoil)(CHinfEngine&);
        DesignStatus status;
    } cases[] = {
        {[](CHinfEngine& e) { e.m_dGamma = 0.01; }, GammaTooSmall},
        {[](CHinfEngine& e) { e.m_dGamma = 0.1; }, GammaTooSmall},
        {[](CHinfEngine& e) { e.m_W1Num[0] = -1.0; }, GammaTooSmall},
        {[](CHinfEngine& e) { e.m_PlantNum[2] = 0.0; }, ZeroPlantGain},
        {[](CHinfEngine& e) { e.m_dCurrentScale = 0.0; }, ZeroCurrentScale},
        {[](CHinfEngine& e) { e.m_dCurrentScale = 1e-12; }, GainsOutOfRange},
        {[](CHinfEngine& e) { e.m_W1Num[1] = 0.0; }, NoStabilizingSolution},
        {[](CHinfEngine& e) {
             e.m_Mul = {1.0, 41.5};
         },
         MalformedInput},
        {[](CHinfEngine& e) { e.m_dW2Scale = 0.0; }, MalformedInput},
        {[](CHinfEngine& e) { e.m_dGamma = kNotANumber; }, MalformedInput},
    };
    CHinfEngine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        DesignCase().LoadInto(engine);
        // A valid run first fills the gains, so the zeros at the end show that the failed run
        // cleared them. Loading anew also undoes what the case before had spoiled.
        ASSERT_EQ(RunDesign(engine), Valid);
        c.spoil(engine);
        EXPECT_EQ(RunDesign(engine), c.status);
        EXPECT_EQ(GainsOf(engine), std::vector(CHinfEngine::kGainCount, 0.0));
    }
}

} // namespace
} // namespace zenthra
