/*
 * Each test feeds command lines straight into a CMotorChain and moves its time on by hand in steps
 * of one millisecond, so neither a port nor a real clock is involved. Tell() collects what the
 * motors answer at once, RunFor() what they report as time passes, and Numbers() turns such
 * reports into values to calculate with. Other tests read what the chain's watch has flagged, or
 * look into a motor's memory and state directly. A chain keeps its state from line to line, so the
 * order of the lines in a test matters.
 */
#include "simulator/motor/motor_chain.h"
#include "tests/support/testing.h"

#include <cmath>
#include <random>
#include <sstream>

namespace zenthra::sim {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

MotorSetup Kind(MotorKind kind)
{
    return {.kind = kind};
}

// Joins the answers only. Echoes come in a field of their own, so the expected texts hold no
// repetition of the commands.
std::string Tell(CMotorChain& chain, std::initializer_list<std::string> lines)
{
    std::string answers;
    for (const std::string& line : lines)
        answers += chain.Hear(line).answer;
    return answers;
}

std::vector<std::string> FlaggedCommands(CMotorChain& chain)
{
    std::vector<std::string> commands;
    for (const FlaggedCommand& flag : chain.Watch().Flagged())
        commands.push_back(flag.command);
    return commands;
}

// Stops early once the chain needs no more time, so a limit such as 60000 is an upper bound and
// not the time that is simulated.
std::string RunFor(CMotorChain& chain, int milliseconds)
{
    std::string reports;
    for (int step = 0; step < milliseconds && chain.NeedsTime(); ++step)
        reports += chain.Step(true);
    return reports;
}

/// The numbers of the streamed samples, or those reported under a keyword.
std::vector<double> Numbers(const std::string& reports, const std::string& keyword = "")
{
    // Without a keyword, lines with '=' are passed over, so that reports such as "Ux.1=8" do not
    // mix with the samples. For the remaining lines find() gives npos, and npos + 1 wraps round to
    // 0, so the whole line is parsed. With "Freq.1=", the line "Freq.1=5" gives 5. std::stoi stops
    // at the first character that is no digit: "300.16" counts as 300.
    std::vector<double> numbers;
    std::istringstream lines(reports);
    for (std::string line; std::getline(lines, line);) {
        if (keyword.empty() ? line.find('=') == std::string::npos : line.starts_with(keyword))
            numbers.push_back(std::stoi(line.substr(line.find('=') + 1)));
    }
    return numbers;
}

// In "p3.2=-5,?P3" the small letter is taken as a capital, and the second command goes to motor 2,
// which the first one named. Each case gets a new chain, so none sees values left by another.
TEST(SimulatedMotor, AnswersAsItsKindDoes)
{
    const struct {
        MotorKind kind;
        const char* line;
        const char* ending;
    } cases[] = {
        {MotorKind::Maker, "%84.1", "maxAxisNo=2\r\n"},
        {MotorKind::Maker, "?99.2", "Uq.2=8\r\n"},
        {MotorKind::Family, "?99.2", "Ux.2=8\r\n"},
        {MotorKind::Maker, "%100.1", "V=0,HK=8\r\n"},
        {MotorKind::Family, "?87.2", "K69.2=128\r\n"},
        {MotorKind::Maker, "p3.2=-5,?P3", "P3.2=-5\r\n"},
        {MotorKind::Maker, "?.1", "N.1=0,R.1=0\r\n"},
        {MotorKind::Maker, "O2.1,?50", "OUT.1=2\r\n"},
        {MotorKind::Maker, "?2.1", "AA.1\r\n"},
        {MotorKind::ThirdGeneration, "?999.2", "N25.2=5000\r\nEND\r\n"},
        {MotorKind::ThirdGeneration, "?1000.1", "L30.1\r\n- Total 1 steps -\r\nEND\r\n"},
    };
    for (const auto& [kind, line, ending] : cases) {
        CMotorChain chain(Kind(kind), 2);
        EXPECT_THAT(Tell(chain, {line}), EndsWith(ending)) << line;
    }
}

// The chain has one motor, so ".2" names nobody, and the bare "?96" after it still goes there. A
// change of the echo parameter holds from the next line on: "K23=1" itself is not echoed, "K23"
// is.
TEST(SimulatedMotor, AnAbsentMotorIsOnlyEchoedAndEchoFollowsItsParameter)
{
    CMotorChain maker(Kind(MotorKind::Maker), 1);
    EXPECT_EQ(maker.Hear("?96.2").echo, "?96.2\r\n");
    EXPECT_EQ(Tell(maker, {"?96.2", "?96"}), "");
    Tell(maker, {"W.1=1234,K14=1"});
    EXPECT_EQ(maker.Hear("?96.1").echo, "");

    CMotorChain family({.kind = MotorKind::Family, .echo = false}, 1);
    EXPECT_EQ(family.Hear("K23=1").echo, "");
    EXPECT_EQ(family.Hear("K23").echo, "K23\r\n");
}

TEST(SimulatedMotor, PasswordsGuardTheLowParametersAndOnlyWhatIsStoredSurvives)
{
    CMotorChain chain({}, 1);
    // A copy of the whole memory, so that the comparison at the end also catches a change to any
    // parameter that should have been left alone, such as K5, K6, K8, K17 or K43.
    MotorMemory expected = chain.Motor(1).Memory();
    // What is taken depends on the password in force: K18 passes after 5678 but K6 does not, K7
    // passes after 739, and K8 fails once W=0 has locked the motor again. K43 comes after the "$"
    // and is therefore lost with the power.
    Tell(chain, {"K5=1,K17=11", "W=5678,K6=2,K18=12", "W=739,K7=3", "W=0,K8=4", "K42=7,$", "K43=9"});
    chain.PowerOff();
    chain.PowerOn();
    EXPECT_EQ(chain.TakeOutput(), "ID1 ZTM v2.08.1 Ready\r\n");

    Tell(chain, {"w=1234,K9=300"});
    chain.PowerOff();
    for (const auto& [name, value] : {std::pair{"K18", 12}, {"K7", 3}, {"K42", 7}, {"K9", 300}})
        expected.values[name] = value;
    EXPECT_EQ(chain.Motor(1).Memory().values, expected.values);
    // The password was entered before the power went, and must not outlast it.
    EXPECT_EQ(chain.Motor(1).State().access, Access::Locked);
}

TEST(SimulatedMotor, AListingCanBeWrittenBackToAnotherMotor)
{
    CMotorChain chain({}, 2);
    // "AA.1" is the end line of a listing read from motor 1. Here it has to close the bank of
    // motor 2 without making motor 1 the one addressed: the following "B2" still belongs to motor
    // 2. "K42.2=7" is carried out and does not become part of bank 2.
    Tell(chain, {".2", "B1", "AA.1", "B2", "s1, a1,P3", "T1", "K42.2=7"});
    EXPECT_EQ(Tell(chain, {"?1.2", "?2", "K42"}), "AA.2\r\nS1,A1,P3\r\nT1\r\nAA.2\r\nK42.2=7\r\n");
    EXPECT_EQ(chain.Motor(1).Memory(), chain.Motor(1).StoredMemory());

    CMotorChain third(Kind(MotorKind::ThirdGeneration), 2);
    // Opening L3 ends bank 4 without an end line of its own, and "End" closes L3, so "V1=5" sets
    // the variable instead of being recorded.
    Tell(third, {"B4.2", "P1", "L3.2", "V1=V2+1", "End", "V1=5"});
    EXPECT_EQ(Tell(third, {"?4.2", "?L3", "V1"}), "B4.2\r\nP1\r\nAA.2\r\nV1=V2+1\r\nAA.2\r\nV1.2=5\r\n");
}

TEST(SimulatedMotor, MotionTakesItsTimeAndReportsItsEnd)
{
    CMotorChain chain({}, 1);
    Tell(chain, {"P=5000,S=100,A=100,^"}); // 0.5 s at full speed, and 0.1 s more for the ramps
    // The move takes 600 ms in all. After 570 ms it must still be silent, and the next 40 ms, up
    // to 610, must bring the report.
    EXPECT_EQ(RunFor(chain, 570), "");
    EXPECT_EQ(RunFor(chain, 40), "Ux.1=8\r\n");
    EXPECT_EQ(Tell(chain, {"?96"}), "Px.1=5000\r\n");

    // At S=0 the move is under way but stands still, and S=-20 then takes effect without another
    // "^". "?99" answers 0 during the motion, and 8 is reported when "]" has brought the motor to
    // rest.
    Tell(chain, {"P=1000000000,S=0,^", "S=-20"});
    RunFor(chain, 100);
    EXPECT_EQ(Tell(chain, {"?97,?99,]"}), "Sx.1=-20\r\nUq.1=0\r\n");
    EXPECT_EQ(RunFor(chain, 100), "Ux.1=8\r\n");

    Tell(chain, {"|"});
    EXPECT_EQ(RunFor(chain, 5000), "Ux.1=8\r\nOrigin.1\r\n");
    EXPECT_EQ(Tell(chain, {")", "^"}), "Disable.1\r\nUx.1=16\r\n");
}

TEST(SimulatedMotor, ABankPausesAndGoesOn)
{
    CMotorChain chain({}, 1);
    // In the bank, P2 stands for 2000 pulses and "P1+" adds 1000, which gives the 3000 at the end.
    // A position below 2000 after the pause shows that it struck within the first move.
    Tell(chain, {"B2", "P2", "O1", "P1+", "END", "[2"});
    RunFor(chain, 100);
    Tell(chain, {"]"});
    EXPECT_EQ(RunFor(chain, 5000), "");
    EXPECT_LT(chain.Motor(1).State().position, 2000);

    Tell(chain, {"[2"});
    EXPECT_THAT(RunFor(chain, 5000), EndsWith("End!.1\r\n"));
    EXPECT_EQ(Tell(chain, {"?96,?50"}), "Px.1=3000\r\nOUT.1=1\r\n");
}

TEST(SimulatedMotor, CalibrationMovesTheOffsetsAndEndsWithAnAnnouncement)
{
    CMotorChain chain({}, 1);
    // The calibration has to find this drift: 2051 + 20 = 2071. The first "%85" is answered before
    // "!85" has changed anything.
    chain.Motor(1).SetSensorDrift(20);
    EXPECT_THAT(Tell(chain, {"%85", "!85"}), StartsWith("K0=1234,iaOffset=2051,"));
    EXPECT_THAT(RunFor(chain, 10000), StartsWith("ID1 "));
    EXPECT_THAT(Tell(chain, {"%85"}), HasSubstr("iaOffset=2071,"));
}

TEST(SimulatedMotor, TheSweepRevealsTheInertiaInBothDialects)
{
    // Both start lines ask for the same sweep: R1 and Amp set the amplitude, R5 and FrqS the first
    // frequency, R6 and FrqE the last, and R8=1 and AT start it. From 5 to 30 Hz in steps of 1 Hz
    // makes 26 readings.
    for (const auto& [kind, start] :
         {std::pair{MotorKind::Maker, "R1=500,R5=5,R6=30,R7=32220,R8=1"},
          std::pair{MotorKind::ThirdGeneration, "Amp=500,FrqS=5,FrqE=30,Type=32220,AT"}}) {
        CMotorChain chain({.kind = kind, .load = {.loadInertia = 4600}}, 1);
        Tell(chain, {"K66=89,K67=1", start});
        const std::string reports = RunFor(chain, 60000);
        const std::vector<double> hertz = Numbers(reports, "Freq.1=");
        const std::vector<double> current = Numbers(reports, "Iq1.1=");
        const std::vector<double> swing = Numbers(reports, "Amp.1=");
        ASSERT_EQ(hertz.size(), 26U);
        for (std::size_t i = 0; i < hertz.size(); ++i) {
            const double turn = 2 * std::numbers::pi;
            // The peak acceleration of a sine is (2 pi f)^2 times its swing, here turned from
            // pulses into radians at 50000 pulses a turn. Torque divided by it gives the inertia:
            // the load's 4600 and another 460 make 5060. The reports are read as whole numbers,
            // and the tolerance of about 1 % leaves room for their rounding.
            const double acceleration = std::pow(turn * hertz[i], 2) * swing.at(i) * turn / 50000;
            EXPECT_NEAR(current.at(i) * 0.009706 / acceleration * 1e7, 5060, 50);
        }
    }
}

TEST(SimulatedMotor, EveryControlLawSettlesOnAStepAndRollsOff)
{
    const struct {
        MotorKind kind;
        const char* step;
        const char* sweep;
    } cases[] = {
        {MotorKind::Maker, "R1=1000,R5=300,R6=1,R7=32100,R8=1", "R5=1,R6=100,R7=32200,R8=1"},
        {MotorKind::Family, "R1=1000,R5=300,R6=1,R7=32100,R8=1", "R5=1,R6=100,R7=32200,R8=1"},
        {MotorKind::ThirdGeneration, "Amp=1000,FrqS=600,Tims=1,Type=32110,AT",
         "FrqS=1,FrqE=100,Type=32220,AT"},
    };
    for (const auto& [kind, step, sweep] : cases) {
        CMotorChain chain(Kind(kind), 1);
        Tell(chain, {"K66=91,K67=2", step});
        const std::vector<double> positions = Numbers(RunFor(chain, 1000));
        // Has to be fatal, since the lines below index the samples without a check.
        ASSERT_EQ(positions.size(), 300U);
        EXPECT_LT(positions[1], 100);
        EXPECT_NEAR(positions[130], 1000, 30);

        Tell(chain, {"K66=90", sweep});
        // The sweep line names no amplitude, so the 1000 of the step still holds. At 1 Hz the
        // motor must follow almost fully, and at 100 Hz with less than a tenth.
        const std::vector<double> amplitudes = Numbers(RunFor(chain, 60000));
        ASSERT_EQ(amplitudes.size(), 100U);
        EXPECT_NEAR(amplitudes.front(), 1000, 50);
        EXPECT_LT(amplitudes.back(), 100);
    }
}

TEST(SimulatedMotor, FlagsCarelessLines)
{
    const auto flagged = [](std::initializer_list<std::string> lines, std::optional<int> windowMotor) {
        CMotorChain chain(Kind(MotorKind::Family), 2);
        // 3000 rpm are 50 turns a second, and 50 * 800 = 40000 pps, or 400 units. Motor 1 keeps
        // its own K37, under which the limit lies at 500.
        chain.Motor(2).SetValue("K37", 43); // 800 pulses a turn in units of 100 pps: 3000 rpm is S=400
        chain.Watch().SetWindowMotor(windowMotor);
        Tell(chain, lines);
        return FlaggedCommands(chain);
    };
    using testing::ElementsAre;
    using testing::IsEmpty;
    // A bare command that acts is judged by the motor named last, one that only asks is not.
    EXPECT_THAT(flagged({"].1", "|1", "?96", "K37", "S=50"}, 2), ElementsAre("|1", "S=50"));
    EXPECT_THAT(flagged({"].2", "|1", "W=1234,K3=600,$"}, 2), IsEmpty());
    EXPECT_THAT(flagged({"K37.2=3,]", "(.1,P=5"}, 2), ElementsAre("P=5"));
    EXPECT_THAT(flagged({"].1", "^"}, std::nullopt), IsEmpty());
    // A dot without a number is not flagged itself, but does not bring back the window's motor
    // either, so the "^" is flagged.
    EXPECT_THAT(flagged({"].1", "].", "(.,^"}, 2), ElementsAre("^"));
    EXPECT_THAT(flagged({"].1", "PX=5", "K99=1", "A,B", "W=0"}, 2), ElementsAre("W=0"));
    // Commands that go into a bank are not carried out.
    EXPECT_THAT(flagged({"B3.1", "S5,A4,P2", "AA.1", "^"}, 2), ElementsAre("^"));
    // Speeds are judged by the K37 of the motor that takes them, at that moment.
    EXPECT_THAT(flagged({"S.2=400", "S.2=-401", "S3.2=500", "S.1=500", "S.1=501", "K37.1=23,S.1=5000"}, {}),
                ElementsAre("S.2=-401", "S3.2=500", "S.1=501"));
    // A relative change is judged by its result: 300 + 101 = 401, just above 400.
    EXPECT_THAT(flagged({"S.2=300", "S.2+=101"}, {}), ElementsAre("S.2+=101"));
}

TEST(SimulatedMotor, FlagsAGainWrittenBackAsItWasReadBeforeItsMotorWasSwitchedOn)
{
    // Each line arrives, and is heard unless it is marked as lost on the way.
    const auto flagged = [](MotorKind kind, std::initializer_list<std::string> before,
                            std::initializer_list<std::string> after) {
        CMotorChain chain(Kind(kind), 2);
        const auto send = [&](std::initializer_list<std::string> lines) {
            for (std::string line : lines) {
                const bool lost = line.starts_with("lost ");
                line = lost ? line.substr(5) : line;
                // Arrival and hearing are separate: a lost line is seen by the watch but never
                // reaches a motor. That lets a question count as asked even though nobody answers
                // it.
                chain.Arrive(line);
                if (!lost)
                    chain.Hear(line);
            }
        };
        send(before);
        // Takes motor 2 back to its stored gains, so the 60 that was read before is now out of
        // date.
        chain.PowerCycle(2);
        send(after);
        return FlaggedCommands(chain);
    };
    using testing::ElementsAre;
    using testing::IsEmpty;
    using enum MotorKind;
    // Motor 2 stored K52=50, and comes back with it.
    const std::initializer_list<std::string> readUnstored = {"K52.2=60", "K52.2"};
    // K53 and K54 were never read before the restart, so only K52 is flagged.
    EXPECT_THAT(flagged(Family, readUnstored, {"K52.2=60,K53.2=200,K54.2=2"}), ElementsAre("K52.2=60"));
    // A window that has asked again since is never judged for that gain, answered or not.
    EXPECT_THAT(flagged(Family, readUnstored, {"K52.2", "K52.2=60"}), IsEmpty());
    EXPECT_THAT(flagged(Family, readUnstored, {"lost ?90.2", "K52.2=60"}), IsEmpty());
    // A value that the motor never reported, or holds now, is no reading from before.
    EXPECT_THAT(flagged(Family, readUnstored, {"K52.2=70", "K52.2=50"}), IsEmpty());
    // Only the motor that was switched on has lost what it held.
    EXPECT_THAT(flagged(Family, {"K52.1=60", "K52.1", "K52.1=70"}, {"K52.1=60"}), IsEmpty());
    EXPECT_THAT(flagged(ThirdGeneration, {"H0.2=75", "%87.2"}, {"H0.2=75"}), ElementsAre("H0.2=75"));
    // The H-infinity gains are computed, and sending the same design again is no reading.
    EXPECT_THAT(flagged(Maker, {"H3.2=111", "%87.2"}, {"H3.2=111"}), IsEmpty());
}

TEST(SimulatedMotor, SurvivesNonsense)
{
    const char* const pieces[] = {"K",  "P",  "R",  "H", "B", "L",  "?", "%", "[", "]",    "^",
                                  "@",  "<",  ">",  "|", ".", "=",  ",", "+", "-", "1",    "8",
                                  "37", "66", "67", "O", "J", "AT", "S", "A", "}", "\xFF", "2147483647"};
    // The fixed seed gives the same lines in every run, so a failure can be repeated. A line has 0
    // to 6 pieces, the empty line included. The chain lives through all 20000 rounds, so
    // half-finished banks and motions pile up, and the step after each line lets them act.
    std::mt19937 random(1);
    for (const MotorKind kind : {MotorKind::Maker, MotorKind::ThirdGeneration}) {
        CMotorChain chain(Kind(kind), 2);
        for (int round = 0; round < 20000; ++round) {
            std::string line;
            for (unsigned length = random() % 7; length > 0; --length)
                line += pieces[random() % std::size(pieces)];
            chain.Hear(line);
            chain.Step(true);
        }
        EXPECT_EQ(Tell(chain, {"%84.1"}), "maxAxisNo=2\r\n");
    }
}

} // namespace
} // namespace zenthra::sim
