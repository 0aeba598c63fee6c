/*
 * Checks the speed and motion calculators twice over: as plain calculations fed from tables of
 * cases, and as dialogs driven through a simulated motor rig. The dialog tests connect first, open
 * a calculator by its command, type into named fields and read the answers back as text. Texts
 * that the prompter collected are taken after the steps that should or should not raise them, so a
 * leftover message fails the next check. The motion cases share one move, 1000 pps reached in 1 s
 * and held until 2 s of 3, which makes the expected numbers easy to follow.
 */
#include "setup_tool/shell/calculators/motion_calculator.h"
#include "setup_tool/shell/calculators/speed_table.h"
#include "tests/setup_tool/shell/chart/chart_fixture.h"

#include <QTest>
#include <QTreeWidget>

namespace zenthra {
namespace {

using testing::ElementsAre;

class Calculators : public CChartFixture {
protected:
    // What the three fields mean depends on the unknown: they hold the other quantities in the
    // order distance, speed, acceleration, time. Solving for speed, for example, they are
    // distance, acceleration and time.
    static void TypeInputs(const char* first, const char* second, const char* third)
    {
        Type("input1", first);
        Type("input2", second);
        Type("input3", third);
    }

    /// "Speed: 10 100pps"
    static std::string Field(const QString& name)
    {
        return TextOf(name + "Caption") + ' ' + TextOf(name) + ' ' + TextOf(name + "Unit");
    }
};

// A row holds a speed setting, its unit in pps, the pulses per revolution and the rpm that the
// rounded setting really gives. For 100 rpm at 200 ppr in units of 10 pps, 100 / 60 * 200 / 10 =
// 33.3 becomes 33, and 33 * 10 / 200 * 60 = 99 rpm. For 46.5 rpm the setting is exactly 15.5,
// which goes up to 16 and so to 48 rpm. At 3000 rpm three of the 20 rows drop out, which shifts
// the indexes of those after them.
TEST(SpeedTable, RoundsHalvesUpAndLeavesOutWhatDoesNotFit)
{
    const struct {
        double rpm;
        std::size_t rows;
        std::size_t index;
        SpeedRow row;
    } cases[] = {
        {3000, 17, 0, {25000, 100, 50000, 3000}},
        {3000, 17, 3, {2500, 100, 5000, 3000}},
        {3000, 17, 4, {25000, 10, 5000, 3000}},
        {100, 20, 18, {3, 100, 200, 90}},
        {100, 20, 19, {33, 10, 200, 99}},
        {46.5, 20, 19, {16, 10, 200, 48}},
        {0, 20, 1, {0, 10, 50000, 0}},
    };
    for (const auto& example : cases) {
        // The size is asserted before the row is indexed, as a shorter table would be read past
        // its end.
        const std::vector<SpeedRow> table = SpeedTable(example.rpm);
        ASSERT_EQ(table.size(), example.rows) << example.rpm;
        EXPECT_EQ(table[example.index], example.row) << example.rpm;
    }
}

// The move is a symmetric trapezoid: speed is reached at t1, braking starts at t2, and the
// distance is speed * t2. With speed 10 (in 100 pps), acceleration 1 (in kpps^2) and 3 s, t1 =
// 1000 / 1000 = 1, t2 = 3 - 1 = 2 and the distance is 2000. At 2 s the two ramps meet, which still
// counts as solved; at 1.5 s they no longer fit.
TEST(MotionCalculator, SolvesTheMovesThatExist)
{
    using enum MoveQuantity;
    using enum MotionType;
    using enum CMotionCalculator::Outcome;
    // Limits sit beside the cases that pass them. The farthest move at 1 kpps^2 in 3 s is 1000 * 3
    // * 3 / 4 = 2250, so 2251 is too far. With acceleration unknown the ramp lasts time - distance
    // / speed: for 3000 at 1000 pps in 3 s that is 0, which no finite acceleration gives. The
    // linear case 0.3 at 0.1 is the same limit, but in doubles 0.3 / 0.1 falls just short of 3 and
    // would leave a tiny ramp. With time unknown, 999 is less than the 1000 that both ramps need.
    const struct {
        MotionType motion;
        MoveQuantity unknown;
        std::array<double, 3> inputs;
        CMotionCalculator::Outcome outcome;
        CMotionCalculator::Solution solution;
    } cases[] = {
        {Rotary, Distance, {10, 1, 3}, Solved, {2000, 1, 2}},
        {Rotary, Distance, {10, 1, 2}, Solved, {1000, 1, 1}},
        {Rotary, Distance, {10, 1, 1.5}, SpeedNotReached, {}},
        {Rotary, Distance, {10, 0, 3}, NotCalculated, {}},
        {Rotary, Speed, {2000, 1, 3}, Solved, {10, 1, 2}},
        {Rotary, Speed, {2251, 1, 3}, TooFarForTheTime, {}},
        {Linear, Speed, {20, 10, 3}, Solved, {10, 1, 2}},
        {Linear, Speed, {12.5, 10, 3}, Solved, {5, 0.5, 2.5}},
        {Rotary, Acceleration, {2000, 10, 3}, Solved, {1, 1, 2}},
        {Rotary, Acceleration, {1000, 10, 2}, Solved, {1, 1, 1}},
        {Rotary, Acceleration, {1499, 10, 3}, SpeedNotReachedInTheTime, {}},
        {Rotary, Acceleration, {3000, 10, 3}, TooFarForTheSpeed, {}},
        {Rotary, Acceleration, {3001, 10, 3}, TooFarForTheSpeed, {}},
        {Linear, Acceleration, {0.3, 0.1, 3}, TooFarForTheSpeed, {}},
        {Rotary, Time, {3000, 10, 1}, Solved, {4, 1, 3}},
        {Rotary, Time, {999, 10, 1}, SpeedNotReachedInTheDistance, {}},
    };
    for (const auto& example : cases) {
        // Names the failing case by its index in the table, since the inputs are not printed.
        SCOPED_TRACE(&example - cases);
        CMotionCalculator calculator;
        calculator.SetMotionType(example.motion);
        calculator.SolveFor(example.unknown);
        // The inputs are set after the motion type and the unknown, because those two decide how
        // the three numbers are read. Cases without a solution expect zeros in all three results.
        calculator.m_inputs = example.inputs;
        calculator.Calculate();
        EXPECT_EQ(calculator.GetOutcome(), example.outcome);
        EXPECT_DOUBLE_EQ(calculator.GetSolution().value, example.solution.value);
        EXPECT_DOUBLE_EQ(calculator.GetSolution().t1, example.solution.t1);
        EXPECT_DOUBLE_EQ(calculator.GetSolution().t2, example.solution.t2);
    }
}

TEST_F(Calculators, TheSpeedCalculatorRefusesASpeedOutOfRangeAndAlwaysCloses)
{
    ConnectTo();
    Trigger(Command::SpeedCalculator);
    Type("rpm", "3000\n");
    // The refused 4000 leaves the table of 3000 rpm standing, which the 17 rows below show. It
    // also stays in the field, so both ways of closing are tried with an entry that would not
    // pass.
    Type("rpm", "4000\n");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Please enter a number between 0 and 3500."));
    const auto& list = Find<QTreeWidget>("speedTable");
    ASSERT_EQ(list.topLevelItemCount(), 17);
    const QTreeWidgetItem& row = *list.topLevelItem(0);
    EXPECT_THAT((std::array{row.text(0), row.text(1), row.text(2), row.text(3)}),
                ElementsAre("25000", "100", "50000", "3000.0000"));

    // The reference is used again after the window has closed and been reopened, so the test
    // relies on the same window coming back.
    QWidget& calculator = *Find("rpm").window();
    Click("close", &calculator);
    EXPECT_FALSE(calculator.isVisible());
    Trigger(Command::SpeedCalculator);
    QTest::keyClick(&Find("rpm"), Qt::Key_Escape);
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_THAT(m_prompter.TakeTexts(), testing::IsEmpty());
}

TEST_F(Calculators, TheMotionCalculatorStartsInTheMotorsUnits)
{
    ConnectTo();
    const std::pair<int, std::string> cases[] = {{30, "30:50000 ppr, *10 pps>10pps"},
                                                 {9, ">100pps"},
                                                 {0, "0:200 ppr,*100 pps>100pps"},
                                                 {70, "70:12000 ppr, *10 pps>10pps"},
                                                 {100, "100:50000 ppr, *1 pps>1pps"}};
    for (const auto& [code, shown] : cases) {
        Rig().SetValue("K37", code);
        // Built straight from the factory for each code, so that the units are read from the motor
        // anew. The dialog is destroyed at the end of each round, before the next lookup by name.
        const std::unique_ptr<QDialog> dialog = m_tools.dialogs.at(DialogKind::MotionCalculator)();
        EXPECT_EQ(Chosen("units") + '>' + TextOf("input1Unit"), shown);
    }
    // Not the usual resolution in its place.
    Rig().PowerOff();
    Trigger(Command::MotionCalculator);
    const auto& units = Find<QComboBox>("units");
    // With no answer to K37 nothing is selected, and the placeholder gives the reason. The list
    // itself is still filled, so the user can choose a resolution by hand.
    EXPECT_EQ(units.currentIndex(), -1);
    EXPECT_EQ(units.placeholderText(), "K37 could not be read");
    Screenshot(*units.window(), "motion-calculator-unread");
    EXPECT_EQ(units.count(), 43);
}

TEST_F(Calculators, TheMotionCalculatorConvertsNothingByAResolutionThatItCouldNotRead)
{
    ConnectTo();
    Rig().PowerOff();
    Trigger(Command::MotionCalculator);
    QWidget& calculator = *Find("input1").window();
    Click("acceleration", &calculator);
    Type("pitch", "10");
    Click("linear", &calculator);
    TypeInputs("20", "10", "3");
    Click("rotation", &calculator);
    // The numbers stay as typed and just their units change: 20 mm is shown as 20 p, because
    // pulses per revolution are needed to convert and none are known.
    EXPECT_EQ(Field("input1") + ", " + Field("input2"), "Distance: 20 p, Speed: 10 100pps");
    EXPECT_EQ(TextOf("note"), "K37 could not be read");
    Screenshot(calculator, "motion-calculator-unread-conversion");

    // The first resolution chosen is the motor's, not a change from one that was never there.
    Choose("units", "43:800 ppr, *100 pps");
    EXPECT_EQ(Field("input1") + ", " + Field("input2"), "Distance: 20 p, Speed: 10 100pps");
    Click("linear", &calculator);
    // Now there is a resolution to convert by: 20 p / 800 ppr * 10 mm pitch = 0.25 mm. The way
    // back gives 0.25 / 10 * 800 = 20 p.
    EXPECT_EQ(Field("input1"), "Distance: 0.25 mm");
    Click("rotation", &calculator);
    EXPECT_EQ(Field("input1"), "Distance: 20 p");
    EXPECT_EQ(TextOf("note"), "Converted from linear to rotational");
    EXPECT_THAT(m_prompter.TakeTexts(), testing::IsEmpty());
}

TEST_F(Calculators, TheMotionCalculatorRefusesAnInputOutOfRangeAndAlwaysCloses)
{
    ConnectTo();
    Trigger(Command::MotionCalculator);
    QWidget& calculator = *Find("input1").window();
    TypeInputs("10", "1", "3");
    Click("calculate", &calculator);
    TypeInputs("2000000000", "1", "3");
    Click("calculate", &calculator);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Please enter a number between 0 and 1000000000."));
    // The refused input leaves the earlier answer in place: 1000 pps * 2 s = 2000 p, with braking
    // from 2 s.
    EXPECT_EQ(Field("solution") + ", " + TextOf("t2"), "Distance: 2000 p, 2");

    Click("ok", &calculator);
    EXPECT_FALSE(calculator.isVisible());
    Trigger(Command::MotionCalculator);
    // Closing with OK keeps even the refused text for the next opening, and Escape then has to
    // close over it without a message.
    EXPECT_EQ(TextOf("input1"), "2000000000");
    QTest::keyClick(&Find("input1"), Qt::Key_Escape);
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_THAT(m_prompter.TakeTexts(), testing::IsEmpty());
}

TEST_F(Calculators, TheMotionCalculatorKeepsTheMoveThroughAChangeOfUnits)
{
    ConnectTo();
    Trigger(Command::MotionCalculator);
    TypeInputs("10", "1", "3");
    Choose("units", "24:2000 ppr, *10 pps");
    // The move stays the same in revolutions. At 1000 ppr, 10 * 100 pps is one revolution per
    // second; at 2000 ppr that takes 2000 pps, or 200 * 10 pps. Acceleration and distance double
    // likewise, and the time is untouched.
    EXPECT_THAT((std::array{Field("input1"), Field("input2"), Field("input3"), Field("solution")}),
                ElementsAre("Speed: 200 10pps", "Acceleration: 2 kpps^2", "Time: 3 s", "Distance: 4000 p"));

    Type("pitch", "10");
    Click("linear");
    // One revolution is 10 mm at this pitch, so 1 rev/s^2 becomes 10 mm/s^2 and two revolutions
    // become 20 mm.
    EXPECT_EQ(Field("input2") + ", " + Field("solution"), "Acceleration: 10 mm/s^2, Distance: 20 mm");
    Click("acceleration");
    // A new unknown clears the old answer, which belonged to another quantity.
    EXPECT_EQ(Field("solution"), "Acceleration: 0 mm/s^2");
    TypeInputs("20", "10", "3");
    Choose("units", "3:1000 ppr,*100 pps");
    Click("rotation");
    // 20 mm / 10 mm * 1000 ppr = 2000 p, and 10 mm/s is 1000 pps, shown as 10. The ramp lasts 3 -
    // 2000 / 1000 = 1 s, hence 1 kpps^2.
    EXPECT_THAT(
        (std::array{Field("input1"), Field("input2"), Field("solution"), TextOf("t2"), TextOf("note")}),
        ElementsAre("Distance: 2000 p", "Speed: 10 100pps", "Acceleration: 1 kpps^2", "2",
                    "Converted from linear to rotational"));

    Type("pitch", "0");
    Click("linear");
    // A pitch of 0 gives no length to convert by, so the number is kept and the note says so. 2000
    // mm at 10 mm/s in 3 s is then impossible.
    EXPECT_EQ(Field("input1"), "Distance: 2000 mm");
    EXPECT_EQ(TextOf("note"), "Warning: Unable to convert as pitch = 0");
    Click("calculate");
    EXPECT_THAT(TextOf("info"),
                testing::StartsWith("WARNING: The distance cannot be covered at this speed."));
    // A failed calculation sets the answer and both times back to 0 and empties the note.
    EXPECT_EQ(TextOf("solution") + TextOf("t1") + TextOf("t2") + TextOf("note"), "000");
    EXPECT_THAT(m_prompter.TakeTexts(), testing::IsEmpty());
}

// Each row leads to a different failure of the calculation. Only the end of the text is compared,
// which holds the advice; the row's unknown is named when one fails.
TEST_F(Calculators, TheMotionCalculatorAdvisesWhatMakesTheMovePossible)
{
    ConnectTo();
    Trigger(Command::MotionCalculator);
    const struct {
        const char* unknown;
        std::array<const char*, 3> inputs;
        const char* advice;
    } cases[] = {
        {"distance", {"10", "1", "1.5"}, "Decrease speed or increase time or acceleration."},
        {"speed", {"2251", "1", "3"}, "Increase time or acceleration, or decrease distance."},
        {"acceleration", {"3001", "10", "3"}, "Increase speed or time, or decrease distance."},
        {"acceleration", {"1499", "10", "3"}, "Decrease speed or time, or increase distance."},
        {"time", {"999", "10", "1"}, "Decrease speed, or increase acceleration or distance."},
    };
    QWidget& calculator = *Find("input1").window();
    for (const auto& example : cases) {
        Click(example.unknown, &calculator);
        TypeInputs(example.inputs[0], example.inputs[1], example.inputs[2]);
        Click("calculate", &calculator);
        EXPECT_THAT(TextOf("info"), testing::EndsWith(example.advice)) << example.unknown;
    }
}

TEST_F(Calculators, SpeakBothLanguages)
{
    ConnectTo();
    // Japanese comes last, so the checks after the loop see the windows in that language.
    for (const Command language : {Command::English, Command::Japanese}) {
        const QString suffix = language == Command::English ? "_en" : "_ja";
        Trigger(language);
        Settle();
        Trigger(Command::SpeedCalculator);
        Type("rpm", "3000\n");
        Screenshot(*Find("rpm").window(), "speed-calculator" + suffix);
        Trigger(Command::MotionCalculator);
        TypeInputs("10", "1", "3");
        QWidget& calculator = *Find("input1").window();
        Click("calculate", &calculator);
        Screenshot(calculator, "motion-calculator" + suffix);
    }
    EXPECT_EQ(Field("solution"), "距離: 2000 p");
    EXPECT_THAT(EnglishTextsShown(*Find("input1").window()), testing::IsEmpty());
    EXPECT_THAT(EnglishTextsShown(*Find("rpm").window()), testing::IsEmpty());
    EXPECT_EQ(Find<QTreeWidget>("speedTable").headerItem()->text(3), "速度 (rpm)");
}

} // namespace
} // namespace zenthra
