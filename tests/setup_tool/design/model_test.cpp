/*
 * Checks the calculations and texts behind the design views without a window or a motor: reading
 * transfer functions, designing and judging gains, computing graphs, estimating inertia from sweep
 * reports, wording motor commands and placing samples. A design takes its inputs through
 * ReadEditors and then computes in DesignGains; reports, sendable gains and graphs are drawn from
 * the result. Messages to the user are caught by a scripted prompter, whose texts are taken after
 * a case so that they are not counted for the next.
 */
#include "interfaces/motor_event.h"
#include "setup_tool/design/model/graphs.h"
#include "setup_tool/design/model/motor_commands.h"
#include "setup_tool/design/model/motor_table.h"
#include "setup_tool/design/model/response_test.h"
#include "setup_tool/design/model/transfer_function.h"
#include "tests/support/testing.h"

#include <cmath>
#include <complex>

namespace zenthra {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The starting point that the cases below alter in one or two fields. The total inertia of 5060
// makes a plant gain of 10,000,000 / 5060 = 1976.28.
DesignInputs UsualInputs()
{
    return {.plantText = DefaultPlantText(1),
            .w1Text = kDefaultW1Text,
            .w2Text = kDefaultW2Text,
            .plantGain = PlantGain(5060),
            .d1 = 50,
            .d2 = 5,
            .gamma = 1,
            .currentScale = 0.009706};
}

// The order matters: DesignGains works on what ReadEditors has taken in. Warnings about the form
// of a text go to the prompter, so a test that expects them needs one in place before this call.
CLoopDesign Designed(const DesignInputs& inputs)
{
    CLoopDesign design;
    design.ReadEditors(inputs);
    design.DesignGains();
    return design;
}

TEST(TransferFunction, ReadsGroupsAndFactors)
{
    // The name is found in either case, and the other polynomial of the text is left alone. In [1
    // 2][1 3][9 9]/2 the first two groups are multiplied to 1 5 6 and halved, and the third is
    // ignored. A parameter name reads as 0, and 10/d2 as 10. The order of factors counts: /2*3
    // applies both, *3/2 just the division, and a division by 0 is skipped.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"NUM = [  1  2  ]", {1, 2}},
        {"num=[0.1 d1 10/d2]", {0.1, 0, 10}},
        {"den=[7]\r\nnum=[1 2][1 3][9 9]/2", {0.5, 2.5, 3}},
        {"num=[1 2]/2*3", {1.5, 3}},
        {"num=[1 2]*3/2", {0.5, 1}},
        {"num=[1 2]/0\r\nden=[1 3]*5", {1, 2}},
    };
    for (const auto& [text, expected] : cases) {
        CPolynomial polynomial;
        ParseTransferFunction(text, polynomial, "NUM");
        EXPECT_THAT(polynomial.Coefficients(), ElementsAreArray(expected)) << text;
    }
}

TEST(TransferFunction, KeepsThePolynomialWhenThereAreNoCoefficients)
{
    CScriptedPrompter user;
    for (const char* text : {"num=[]", "den=[1 2]", ""}) {
        // Begins with known coefficients, so that a parser which cleared them before failing would
        // be found out. An empty pair of brackets, a text with the other polynomial alone and no
        // text at all bring the same message.
        CPolynomial polynomial{4, 5};
        ParseTransferFunction(text, polynomial, "NUM");
        EXPECT_THAT(polynomial.Coefficients(), ElementsAre(4, 5)) << text;
        EXPECT_THAT(user.TakeTexts(), ElementsAre("Num is empty")) << text;
    }
}

TEST(LoopDesign, PutsTheParametersIntoTheWeights)
{
    const CLoopDesign design = Designed(UsualInputs());
    const CHinfEngine& engine = design.Engine();
    EXPECT_THAT(engine.m_PlantNum.Coefficients(), ElementsAre(0, 0, DoubleNear(1976.28, 0.01)));
    // The texts hold d1 and 10/d2 in symbolic form; the design puts in the numbers, which gives 50
    // for the former and 10 / 5 = 2 for the latter.
    EXPECT_THAT(engine.m_W1Num.Coefficients(), ElementsAre(0.1, 50));
    EXPECT_THAT(engine.m_W2Num.Coefficients(), ElementsAre(1, 2));
    // The scale depends on d2 through the same 2: 2 / 150 * 986.9 * 500 is about 6579.
    EXPECT_DOUBLE_EQ(engine.m_dW2Scale, 2.0 / 150 * 986.9 * 500);
    EXPECT_TRUE(design.SendableGains());
}

TEST(LoopDesign, WarnsOfWrongFormsAndDesignsNothingFromShortOnes)
{
    // The last column tells two kinds of mistake apart. Coefficients of the right number but an
    // unusual value bring a warning and are designed with; a missing coefficient brings the
    // warning and no design.
    const struct {
        CText DesignInputs::*editor;
        const char* text;
        const char* warning;
        bool designed;
    } cases[] = {
        {&DesignInputs::plantText, "num=[0 1 5]\r\nden=[1 50 0]", "Model of motor is wrong", true},
        {&DesignInputs::plantText, "num=[5]\r\nden=[1 50 0]", "Model of motor is wrong", false},
        {&DesignInputs::plantText, "num=[0 0 5]\r\nden=[1 50]", "Model of motor is wrong", false},
        {&DesignInputs::w1Text, "num=[0.1 d1]\r\nden=[1 2]", "W1 must looks like", true},
        {&DesignInputs::w1Text, "num=[0.1]\r\nden=[1 0]", "W1 must looks like", false},
        {&DesignInputs::w2Text, "num=[1 10]\r\nden=[1 140]\r\nmul=[1 41 987.5]", "W2 must be", true},
        {&DesignInputs::w2Text, "num=[1 10]\r\nden=[1]\r\nmul=[1 41.5 987]", "W2 must be", false},
        {&DesignInputs::w2Text, "num=[1 10]\r\nden=[1 150]\r\nmul=[1 43 987]", "mul for W2", true},
        {&DesignInputs::w2Text, "num=[1 10]\r\nden=[1 150]\r\nmul=[1 41.5]", "mul for W2", false},
    };
    CScriptedPrompter user;
    for (const auto& wrong : cases) {
        SCOPED_TRACE(wrong.text);
        DesignInputs inputs = UsualInputs();
        // Replaces one of the three texts and leaves the other two correct, so the single expected
        // warning must come from this one.
        inputs.*wrong.editor = wrong.text;
        CLoopDesign design = Designed(inputs);
        EXPECT_THAT(user.TakeTexts(), ElementsAre(StartsWith(wrong.warning)));
        EXPECT_EQ(design.SendableGains().has_value(), wrong.designed);
        // Without a design the graphs must come out empty, not fail or show leftovers. The four
        // types include some that need the weights alone and some that need the closed loop.
        for (const GraphType type : {GraphType::Weights, GraphType::BothSensitivities, GraphType::Eigenvalues,
                                     GraphType::StepResponse})
            EXPECT_EQ(ComputeGraph(type, design).plot.samples.empty(), !wrong.designed);
    }
}

TEST(LoopDesign, AnUnstableOrInvalidDesignHasNoGainsToSend)
{
    // A gamma that cannot be met, a d2 that 10/d2 cannot be divided by, current scales that are
    // zero, tiny or negative, and plant gains that are infinite or negative.
    const std::pair<double DesignInputs::*, double> cases[] = {
        {&DesignInputs::gamma, 0.3},
        {&DesignInputs::gamma, 0.1},
        {&DesignInputs::d2, 0},
        {&DesignInputs::currentScale, 0},
        {&DesignInputs::currentScale, 1e-30},
        {&DesignInputs::currentScale, -0.009706},
        {&DesignInputs::plantGain, INFINITY},
        {&DesignInputs::plantGain, PlantGain(-5060)},
    };
    CScriptedPrompter user;
    for (const auto& [input, value] : cases) {
        // Designs with good inputs first and then again with the bad one. Gains left over from the
        // first design would otherwise be offered as if they belonged to the second.
        CLoopDesign design = Designed(UsualInputs());
        DesignInputs inputs = UsualInputs();
        inputs.*input = value;
        design.ReadEditors(inputs);
        design.DesignGains();
        EXPECT_FALSE(design.SendableGains()) << value;
        EXPECT_THAT(design.Report(true).Str(), StartsWith("The closed loop system is not stable.")) << value;
    }
    // The failure is told in the report; no message box is raised by the design itself.
    EXPECT_THAT(user.TakeTexts(), IsEmpty());
}

TEST(LoopDesign, JudgesTheGainsOfAStableLoop)
{
    // The same inertia of 5060 appears more than once to check the beginning and the end of its
    // report. The last row is a stable loop that still has no sendable gains, because its h7 is
    // negative.
    const struct {
        double totalInertia;
        double d1;
        bool listGains;
        const char* report;
        bool sendable;
    } cases[] = {
        {920, 50, true, "The Gains of Hinf Controller\r\nH1 = 46\r\nH2 = 497\r\nH3 = 613\r\n", true},
        {920, 50, false, "Hinf Controller is designed successed\r\n", true},
        {5060, 50, true, "The Gains of Hinf Controller\r\nH1 = ", true},
        {5060, 50, true, "\r\nControl gain is only sutiable for very heavy load!!", true},
        {5060, 50, false, "Hinf Controller is designed successed\r\nControl gain is only sutiable", true},
        {920, 20, true, "h7 < 0 is not implemented in the firmware.", false},
    };
    for (const auto& expected : cases) {
        DesignInputs inputs = UsualInputs();
        inputs.plantGain = PlantGain(expected.totalInertia);
        inputs.d1 = expected.d1;
        const CLoopDesign design = Designed(inputs);
        EXPECT_THAT(design.Report(expected.listGains).Str(), HasSubstr(expected.report));
        EXPECT_EQ(design.SendableGains().has_value(), expected.sendable) << expected.report;
    }
}

TEST(Graphs, AgreeWithTheWeightsAndWithEachOther)
{
    CLoopDesign design = Designed(UsualInputs());
    const PlotSamples weights = ComputeGraph(GraphType::Weights, design).plot.samples;
    const PlotSamples both = ComputeGraph(GraphType::BothSensitivities, design).plot.samples;
    const PlotSamples s = ComputeGraph(GraphType::Sensitivity, design).plot.samples;
    const PlotSamples t = ComputeGraph(GraphType::ComplementarySensitivity, design).plot.samples;
    ASSERT_EQ(both.size(), 1000U);
    for (std::size_t i = 0; i < both.size(); ++i) {
        // Sample i belongs to the frequency i + 1, so the 1000 samples run from 1 to 1000 and the
        // division by zero at frequency 0 is avoided.
        const std::complex<double> jw(0, static_cast<double>(i + 1));
        // W1 is (0.1 s + 50) / s, worked out here independently of the engine. W2 is divided by
        // the scale checked in the test above.
        const double w1 = std::abs((0.1 * jw + 50.0) / jw);
        const double w2 =
            std::abs((jw + 2.0) / (jw + 150.0) * (jw * jw + 41.5 * jw + 987.0)) / (2.0 / 150 * 986.9 * 500);
        // A sample has room for five values; this graph fills three, and the rest must stay 0.
        ASSERT_THAT(weights[i], ElementsAre(jw.imag(), DoubleNear(w1, 1e-9), DoubleNear(w2, 1e-9), 0, 0));
        // The combined graph holds the frequency, the two bounds and then the two sensitivities.
        // The single graphs hold their bound at 1 and their sensitivity at 2, hence the crossed
        // order of indices.
        ASSERT_THAT(both[i], ElementsAre(jw.imag(), s[i][1], t[i][1], s[i][2], t[i][2]));
        // What the design promises for a gamma of 1.
        ASSERT_LT(std::hypot(s[i][2] / s[i][1], t[i][2] / t[i][1]), 1.0) << i;
    }
    // At low frequency the loop follows its command: the complementary sensitivity is close to 1
    // and the sensitivity close to 0.
    EXPECT_NEAR(t.front()[2], 1, 0.01);
    EXPECT_LT(s.front()[2], 0.05);
}

TEST(Graphs, ListTheirSamples)
{
    CLoopDesign design = Designed(UsualInputs());
    // Counts the line ends of a listing. Two heading lines come on top of one line per sample.
    const auto lines = [&](GraphType type) {
        return std::ranges::count(ComputeGraph(type, design).Listing().Str(), '\n');
    };
    EXPECT_EQ(lines(GraphType::Sensitivity), 2 + 1000);
    EXPECT_EQ(lines(GraphType::Eigenvalues), 2 + 4);
    EXPECT_EQ(lines(GraphType::StepResponse), 2 + 139);

    const Graph sensitivity = ComputeGraph(GraphType::Sensitivity, design);
    const PlotSample& last = sensitivity.plot.samples.back();
    // The listing puts the sensitivity ahead of the bound. At 1000 the weight W1 is the root of
    // 0.1² + 0.05², about 0.1118, and its inverse is the 8.94 at the end of the line.
    EXPECT_TRUE(sensitivity.Listing().EndsWith(FormatText("1000.00\t%5.2f\t 8.94\r\n", last[2])));
    EXPECT_THAT(ComputeGraph(GraphType::StepResponse, design).Listing().Str(),
                HasSubstr("Y\r\n0.0000\t0.0000\r\n0.0020\t"));
}

TEST(Graphs, ASimulatedLoadLastsForOneResponse)
{
    CLoopDesign design = Designed(UsualInputs());
    for (const GraphType type : {GraphType::Sensitivity, GraphType::StepResponse}) {
        const PlotSamples nominal = ComputeGraph(type, design).plot.samples;
        // The simulated plant serves the next graph and is then dropped. The first comparison must
        // differ from the nominal curve, and the second, made without another call, must equal it
        // again.
        design.SetSimulationPlant(PlantGain(9000));
        EXPECT_NE(ComputeGraph(type, design).plot.samples, nominal);
        EXPECT_EQ(ComputeGraph(type, design).plot.samples, nominal);
    }
}

TEST(PpiLoop, RespondsAsItsSecondOrderPart)
{
    // The integrator's pole all but cancels against its zero, which leaves 64052 / (s^2 + 163.97 s + 64052).
    const Curve response = StepResponse(PpiLoop{.positionP = 100,
                                                .speedP = 100,
                                                .speedI = 2,
                                                .totalInertia = 460,
                                                .viscosity = 0,
                                                .currentScale = 0.009706},
                                        500);
    // Half the coefficient of s is the decay rate, and the root of 64052 less its square, about
    // 239, is the ringing frequency of the damped step.
    const double decay = 163.97 / 2;
    const double ringing = std::sqrt(64052 - decay * decay);
    ASSERT_EQ(response.size(), 139U);
    for (std::size_t i = 0; i < response.size(); ++i) {
        // The samples lie 2 ms apart, so the 139 of them reach to 0.276 s. The tolerance of 1 in
        // 500 leaves room for the small part of the integrator that the formula omits.
        const double t = 0.002 * static_cast<double>(i);
        ASSERT_NEAR(response[i],
                    500 * (1 - std::exp(-decay * t) *
                                   (std::cos(ringing * t) + decay / ringing * std::sin(ringing * t))),
                    1)
            << i;
    }
}

TEST(InertiaEstimate, IsTheMeanOfTheFirstFlattestWholeStretch)
{
    const double gap = NAN;
    // With so few values a stretch must be six long. Threes and sevens are equally flat, and the
    // first wins. Alternating 4 and 6 give their mean of 5. An infinite value breaks a stretch,
    // which leaves five on either side and so no result. Fewer than six values or too much scatter
    // also give 0, which stands for no estimate.
    const std::pair<std::vector<double>, double> cases[] = {
        {{9, 1, 5, 5, 5, 5, 5, 5, 9}, 5},
        {{3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7}, 3},
        {{4, 6, 4, 6, 4, 6, gap, gap, gap, gap, gap, gap}, 5},
        {{5, 5, 5, 5, 5, INFINITY, 5, 5, 5, 5, 5}, 0},
        {{5, 5, 5, 5, 5}, 0},
        {{0, 2000, 0, 2000, 0, 2000}, 0},
        {{}, 0},
    };
    for (const auto& [estimates, expected] : cases)
        EXPECT_EQ(EstimateInertia(estimates), expected) << testing::PrintToString(estimates);

    // A hundred frequencies need a stretch of thirteen.
    std::vector<double> sweep(100, gap);
    // Twelve equal values at the very end are one too few. Filling the place before them makes
    // thirteen, which also shows that a stretch may reach up to the last value.
    std::fill_n(sweep.begin() + 88, 12, 7);
    EXPECT_EQ(EstimateInertia(sweep), 0);
    sweep[87] = 7;
    EXPECT_EQ(EstimateInertia(sweep), 7);
}

TEST(InertiaSweep, AtTheCurrentLimitCountsWhatWasNotMeasuredAsNothing)
{
    using enum CInertiaSweep::Progress;
    // The estimate goes with the current divided by the amplitude and the square of the frequency.
    // A current of f * f with an amplitude of 1000 therefore gives this same 19565 at each
    // frequency of the sweeps below.
    EXPECT_NEAR(InertiaOf({.frequency = 10, .current = 10, .amplitude = 100}, 0.009706), 19565, 1);

    // Cut short at 15 Hz: a sweep to 19 Hz leaves no stretch of six unmeasured, one to 100 Hz leaves many of
    // thirteen, and its last estimate stays in sight.
    const struct {
        double unit;
        std::int32_t end;
        bool identified;
        const char* text;
    } cases[] = {
        {kMetricFactor, 19, true, "1.96e+04"},
        {kImperialFactor, 19, true, "2.73e-01"},
        {kMetricFactor, 100, false, "1.96e+06"},
        {kImperialFactor, 100, false, "2.73e+01"},
    };
    for (const auto& c : cases) {
        CInertiaSweep sweep({.endFrequency = c.end, .maxCurrent = 200}, 0.009706, c.unit);
        // The current grows to 14 * 14 = 196, just under the limit of 200. The amplitude at 14 is
        // halved, which doubles that estimate, so the text shown at this moment differs from the
        // final one.
        for (int f = 1; f <= 14; ++f) {
            EXPECT_EQ(sweep.Take(MotorEvent::Frequency, f), GoesOn);
            EXPECT_EQ(sweep.Take(MotorEvent::Iq1, f * f), GoesOn);
            EXPECT_EQ(sweep.Take(MotorEvent::Amplitude, f < 14 ? 1000 : 500), GoesOn);
        }
        EXPECT_FALSE(sweep.HasIdentified()) << "the sweep goes on";
        EXPECT_NE(sweep.EstimateText(), c.text);
        sweep.Take(MotorEvent::Frequency, 15);
        // 15 * 15 = 225 exceeds the limit of 200 and ends the sweep. The amplitude that follows is
        // still taken in: 10 instead of 1000 makes the last estimate a hundred times too large,
        // which is the 1.96e+06 shown when nothing was identified.
        EXPECT_EQ(sweep.Take(MotorEvent::Iq1, 225), CurrentLimit);
        sweep.Take(MotorEvent::Amplitude, 10);
        EXPECT_EQ(sweep.HasIdentified(), c.identified) << c.end;
        EXPECT_EQ(sweep.EstimateText(), c.text) << c.end;
    }
}

TEST(InertiaSweep, TakesNoEstimateFromTheReportsOfTwoFrequencies)
{
    // The same inertia at every frequency; a lost report would pair one frequency's values with another's.
    using Lost = std::vector<std::pair<int, int>>;
    // Without the frequency report of 10, its current of 100 would be set against the 9 before it
    // and give 100 / 81 of the true inertia. Without the current report, the 81 of the frequency
    // before would be used with 10.
    const Lost cases[] = {
        {{MotorEvent::Frequency, 10}},
        {{MotorEvent::Iq1, 10}},
        {{MotorEvent::Amplitude, 10}, {MotorEvent::Frequency, 11}},
        {{MotorEvent::Amplitude, 10}, {MotorEvent::Frequency, 11}, {MotorEvent::Iq1, 11}},
    };
    for (const Lost& lost : cases) {
        SCOPED_TRACE(testing::PrintToString(lost));
        CInertiaSweep sweep({.endFrequency = 20, .maxCurrent = 1000}, 0.009706, kMetricFactor);
        CText shown;
        for (int f = 1; f <= 20; ++f) {
            const std::pair<int, std::int32_t> reports[] = {
                {MotorEvent::Frequency, f}, {MotorEvent::Iq1, f * f}, {MotorEvent::Amplitude, 1000}};
            for (const auto& [event, value] : reports) {
                if (std::ranges::find(lost, std::pair(event, f)) == lost.end())
                    sweep.Take(event, value);
            }
            // Keeps the text from the last frequency before the gap. At 10 and 11 it must stay the
            // same, which shows that a mixed set of reports is dropped and does not produce a new
            // number.
            if (f == 9)
                shown = sweep.EstimateText();
            if (f == 10 || f == 11) {
                EXPECT_EQ(sweep.EstimateText(), shown) << f << " Hz";
            }
        }
        // One or two missing frequencies leave long enough stretches on both sides, so the sweep
        // still succeeds with the right value.
        EXPECT_TRUE(sweep.HasIdentified());
        EXPECT_EQ(sweep.EstimateText(), shown);
    }
}

TEST(InertiaSweep, SurvivesReportsAndSettingsOutOfRange)
{
    for (const SweepSettings wrong : {SweepSettings{-1, 100}, SweepSettings{50, 49},
                                      SweepSettings{1, INT32_MAX}, SweepSettings{INT32_MIN, -5}})
        EXPECT_FALSE(wrong.IsValid());

    CInertiaSweep sweep({}, 0.009706, 1);
    // The extremes would index far outside the table of estimates if they were used. Zero and 101
    // are passed over quietly, while a negative frequency is reported as such, and the current and
    // amplitude that follow leave no estimate.
    for (const std::int32_t frequency : {INT32_MIN, -1, 0, 101, INT32_MAX}) {
        EXPECT_EQ(sweep.Take(MotorEvent::Frequency, frequency) == CInertiaSweep::Progress::NegativeFrequency,
                  frequency < 0);
        sweep.Take(MotorEvent::Iq1, 3);
        sweep.Take(MotorEvent::Amplitude, -4);
    }
    EXPECT_FALSE(sweep.Succeeded());
    EXPECT_EQ(sweep.EstimateText(), "");
}

TEST(MotorCommands, FollowTheFirmware)
{
    // Versions 1 and 2 use registers, and so does a text that cannot be read as a version.
    for (const char* version : {"1.07", "2.08", "206", "Unknown"})
        EXPECT_EQ(DialectOf(version), ScriptDialect::Registers) << version;
    EXPECT_EQ(DialectOf("3.2"), ScriptDialect::Words);
    // SV is found when HV comes right after it. With another field in between there is no version
    // at all, rather than a doubtful one.
    EXPECT_EQ(VersionIn("%100\r\nK=1.5\r\nSV=3.02\r\nHV=1.0\r\n"), "3.02");
    EXPECT_EQ(VersionIn("%100\r\nSV=3.02\r\nK=69\r\nHV=1.0\r\n"), std::nullopt);

    // One reply holds both names, and the dialect decides which counts: R1 for registers, Amp for
    // words. If the name is absent the amplitude is 0.
    EXPECT_EQ(TestAmplitude("R1=700,Amp=30\r\n", ScriptDialect::Registers), 700);
    EXPECT_EQ(TestAmplitude("R1=700,Amp=30\r\n", ScriptDialect::Words), 30);
    EXPECT_EQ(TestAmplitude("p25=500", ScriptDialect::Words), 0);
    // The value counts once a comma has closed it. "K0=12" at the end of a reply may be the
    // beginning of 1234, so it yields nothing, and a cut reply cannot unlock the motor with half a
    // number. Spaces, a motor number after K0 and foreign replies around the echo do not disturb
    // the search.
    const struct {
        const char* reply;
        const char* value;
    } unlocks[] = {
        {"%85.1\r\nK0= 1234 ,iaOffset=2051,", "1234"},
        {"K0.2=77,iaOffset=2051,", "77"},
        // A reply to another query that came within the exchange, before or after the echo.
        {"Ux.2=0\r\n%85.1\r\nK0=1234,", "1234"},
        {"%85.1\r\nPx.1=0\r\nK0=1234,", "1234"},
        {"%85.1\r\nUx.2=0,K0=1234,", "1234"},
        // Echoed only, cut short, or without a value.
        {"%85.1\r\n", ""},
        {"%85.1\r\nK0=12", ""},
        {"%85.1\r\nK0=,iaOffset=2051,", ""},
        {"", ""},
    };
    for (const auto& [reply, value] : unlocks)
        EXPECT_EQ(WriteEnableValue(reply), value) << testing::PrintToString(std::string(reply));
    // Two gains are filled up with zeros to seven, so that no old gain stays in the motor. The
    // lines go between the one that unlocks and the one that locks.
    EXPECT_EQ(GainLines("1234", {12, -3}),
              "W=1234\r\nH0=100\r\nH1=12\r\nH2=-3\r\nH3=0\r\nH4=0\r\nH5=0\r\nH6=0\r\nH7=0\r\nW=0");
}

TEST(MotorCommands, AScriptNamesItsMotorInEveryLineButTheInterpretersOwn)
{
    // Assignments and plain commands get the motor number, and so does the opening line of the
    // script. Dwell belongs to the interpreter and stays as it is.
    EXPECT_EQ(AddressScript(TestScript(TestKind::Step, ScriptDialect::Words), 3),
              "|2.3\r\nDwell(100)\r\nK66.3=91\r\nK67.3=2\r\nAmp.3=1000\r\nFrqS.3=600\r\nTims.3=1\r\n"
              "Type.3=32100\r\nAT.3\r\n");
    // Each assignment of a line is addressed separately, and one that already names a motor keeps
    // it: P.1 stays with motor 1 although the script goes to motor 2.
    EXPECT_EQ(AddressScript("K66=89,K67=1\r\nP.1=5\r\nR8=1", 2), "K66.2=89,K67.2=1\r\nP.1=5\r\nR8.2=1");
}

TEST(TestRecorder, PlacesTheSamplesAndStopsAfterThe131st)
{
    // The computed curve holds the negative of its own frequency, so a sample tells by its second
    // value which point of the curve was looked up: 63 must come with -63.
    Curve computed(kFrequencyCount);
    for (std::size_t i = 0; i < computed.size(); ++i)
        computed[i] = -FrequencyAt(i);

    // The measured 250 is divided by the amplitude of 500, which gives the 0.5. Without a computed
    // curve the measured value takes its place, so both lines still have something to draw.
    EXPECT_THAT(FrequencyPointPlotter(computed, 500)(10, 250), ElementsAre(PlotSample{63, -63, 0.5}));
    EXPECT_THAT(FrequencyPointPlotter({}, 500)(10, 250), ElementsAre(PlotSample{63, 0.5, 0.5}));
    EXPECT_THAT(MeasuredFrequencyPlotter(500)(0, 250), ElementsAre(PlotSample{6.28, 0.5}));
    // One measurement fills a band of six neighbouring samples, here beginning at 13, so that the
    // curve has no holes between the measured frequencies.
    const PlotSamples band = FrequencyBandPlotter(computed, 500)(2, 250);
    ASSERT_EQ(band.size(), 6U);
    EXPECT_EQ(band.front(), (PlotSample{13, -13, 0.5}));

    CTestRecorder recorder;
    recorder.Start(StepPlotter(computed, 10));
    CText listing;
    // The first value is listed but not drawn. The second one lands on the first point of the
    // computed curve, whose value is -1.
    EXPECT_THAT(recorder.Take(10, listing), IsEmpty());
    EXPECT_THAT(recorder.Take(11, listing), ElementsAre(PlotSample{-1, 11}));
    EXPECT_EQ(listing, "10\r\n11\r\n");
    // Starts at 1 for the sample drawn above. Of the 200 values offered next 130 are drawn, and
    // the rest of the stream is ignored.
    std::size_t drawn = 1;
    for (int i = 0; i < 200; ++i)
        drawn += recorder.Take(500).size();
    EXPECT_EQ(drawn, 131U);
}

} // namespace
} // namespace zenthra
