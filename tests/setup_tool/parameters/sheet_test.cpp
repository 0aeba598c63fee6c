/*
 * Checks how a motor's stored numbers become the rows a user sees, how typed text goes back into
 * them, and which lines are then sent. The Sheet fixture ties a CParameterSheet to one set of
 * motor data and the built-in catalogue, so a test changes the data and asks the sheet, or enters
 * text and looks at the data. The tests of groups and replies need no sheet: they cover which
 * parameters a tree group lists, and how values and programs are picked out of a motor's raw
 * answers.
 */
#include "setup_tool/parameters/motor/motor_writes.h"
#include "setup_tool/parameters/motor/replies.h"
#include "setup_tool/parameters/sheet/parameter_tree.h"
#include "tests/support/testing.h"

namespace zenthra {
namespace {

using Piece = Parameter::Piece;

// Both rows have the same id: they are two views of one stored code, so an entry in either has to
// keep the other's part.
constexpr Parameter kSpeedUnitRow{kResolutionAndSpeedUnit, Piece::SpeedUnit};
constexpr Parameter kResolutionRow{kResolutionAndSpeedUnit, Piece::Resolution};

class Sheet : public testing::Test {
protected:
    CText Shown(const Parameter& parameter, std::int32_t value)
    {
        m_motor.m_values[parameter.id] = value;
        return m_sheet.Row(parameter).value;
    }

    std::int32_t Entered(const Parameter& parameter, std::int32_t before, const CText& text)
    {
        m_motor.m_values[parameter.id] = before;
        const bool changed = m_sheet.Enter(parameter, text);
        // Enter() must report a change exactly when the stored value differs afterwards, so text
        // that is refused or repeats the value gives false.
        EXPECT_EQ(changed, m_motor.Value(parameter.id) != before);
        return m_motor.Value(parameter.id);
    }

    // The sheet is built from the two members above it and sees later changes to the motor data,
    // so it has to stay declared after them.
    CMotorData m_motor{.m_nMotor = 2};
    const CKParamCatalog m_catalog = CKParamCatalog::BuiltIn(true);
    CParameterSheet m_sheet{m_motor, m_catalog};
};

TEST_F(Sheet, ShowsTheOptionOfAValue)
{
    EXPECT_EQ(Shown({{TableId::K, 37}}, 0), "0:R=200 p/rev, S=100 pps");
    EXPECT_EQ(Shown({{TableId::K, 37}}, 70), "70:R=12000 p/rev, S=10 pps");
    // K37 has options but none for 9, which leaves the cell empty. The parameters below show the
    // bare number instead.
    EXPECT_EQ(Shown({{TableId::K, 37}}, 9), "");
    EXPECT_EQ(Shown({{TableId::K, 23}}, 1), "1");
    EXPECT_EQ(Shown({{TableId::K, 21}}, 0), "0");
    EXPECT_EQ(Shown({{TableId::K, 34}}, 2), "2");
}

TEST_F(Sheet, UnpacksResolutionAndSpeedUnit)
{
    // Each speed unit has its own bands of codes. At 100 pps, 3 is resolution 3 and 45 is
    // resolution 16; at 10 pps, 30 is resolution 10 (30 - 20) and 70 is resolution 21 (70 - 49).
    // Code 100 fixes both parts at once. Code 80 matches nothing, so the cells are empty while the
    // entry label still reads 10PPS.
    const struct {
        int code;
        const char* speedUnit;
        const char* resolution;
        const char* unit;
        const char* label;
    } cases[] = {
        {3, "0:100", "3:1000", "100 pps", "Speed/100PPS"},
        {30, "1:10", "10:50000", "10 pps", "Speed/10PPS"},
        {45, "0:100", "16:1500", "100 pps", "Speed/100PPS"},
        {70, "1:10", "21:12000", "10 pps", "Speed/10PPS"},
        {100, "2:1", "22:R=50000, S=1 pps", "1 pps", "Speed/1PPS"},
        {80, "", "", "", "Speed/10PPS"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Shown(kSpeedUnitRow, each.code), each.speedUnit);
        EXPECT_EQ(Shown(kResolutionRow, each.code), each.resolution);
        EXPECT_EQ(m_sheet.Row({{TableId::S, 1}}).unit, each.unit);
        EXPECT_EQ(m_sheet.EntryLabel({ValueId::Single(TableId::S)}), each.label);
    }
}

TEST_F(Sheet, PacksResolutionAndSpeedUnit)
{
    // 25 is resolution 5 at 10 pps, so a change to 100 pps gives 5; 45 is resolution 16 at 100 pps
    // and becomes 65 at 10 pps. Code 100 has no ordinary resolution to keep, and "1:10" turns it
    // into 23. A pair without a code, such as resolution 9, leaves the value as it was.
    const std::tuple<Parameter, int, const char*, int> cases[] = {
        {kSpeedUnitRow, 25, "0:100", 5}, {kSpeedUnitRow, 25, "2:1", 100}, {kSpeedUnitRow, 100, "1:10", 23},
        {kSpeedUnitRow, 45, "1:10", 65}, {kSpeedUnitRow, 25, "1:10", 25}, {kResolutionRow, 25, "16:1500", 65},
        {kResolutionRow, 20, "20", 69},  {kResolutionRow, 100, "4", 4},   {kResolutionRow, 3, "22", 100},
        {kResolutionRow, 3, "23", 3},    {kResolutionRow, 23, "9", 23},   {kSpeedUnitRow, 9, "1:10", 9},
    };
    for (const auto& [parameter, before, text, after] : cases)
        EXPECT_EQ(Entered(parameter, before, text), after) << before << ' ' << text;
}

TEST_F(Sheet, ShowsAndChangesOneDigit)
{
    // `place` counts from the right, starting at 1, so place 1 of 1010 is 0 and place 4 is 1.
    const auto digit = [](int number, int place) {
        return Parameter{{TableId::K, number}, Piece::Digit, place};
    };
    EXPECT_EQ(Shown(digit(26, 1), 1010), "0:TRUE");
    EXPECT_EQ(Shown(digit(26, 4), 1010), "1:FALSE");
    EXPECT_EQ(Shown(digit(26, 5), 1010), "");
    EXPECT_EQ(Entered(digit(26, 3), 0, "1:FALSE"), 100);
    // Empty text sets the digit to 0, and the digits around it stay: 4321 becomes 4301.
    EXPECT_EQ(Entered(digit(27, 2), 4321, ""), 4301);
    EXPECT_EQ(Entered(digit(27, 1), 54321, "7"), 54327);
    // Place 5 cannot be entered here, so the value stays. In the third generation, below, place 6
    // can, and a 7 there adds 700000.
    EXPECT_EQ(Entered(digit(27, 5), 4321, "7"), 4321);

    EXPECT_EQ(Shown(digit(28, 2), 80), "8:Manual Jog CW");
    // The pulse type changes what the same digit 8 is called, so the text cannot come from the
    // stored value alone.
    m_motor.m_values[kPulseType] = 2;
    EXPECT_EQ(Shown(digit(28, 2), 80), "8:Excute Bank 2");
    EXPECT_EQ(Shown(digit(28, 2), 70), "7:GoOrigin");

    m_motor.m_generation = Generation::Third;
    EXPECT_EQ(Entered(digit(27, 6), 4321, "7"), 704321);
}

TEST_F(Sheet, TakesALetterForZeroAsTheRangeCheckDoes)
{
    EXPECT_EQ(Entered({{TableId::K, 20}}, 1, "F"), 0);
}

TEST_F(Sheet, WritesChangesInTheOrderOfTheTables)
{
    m_motor.m_generation = Generation::Third;
    m_motor.m_banks.texts = {"B1.2", "B2.2"};
    m_motor.m_ladders.texts = {"L1.2", "L2.2"};
    // Changed out of order on purpose, to show that the writes are sorted by table and then by
    // number.
    for (const ValueId id : {ValueId{TableId::R, 4}, ValueId::Single(TableId::N), ValueId{TableId::H, 3},
                             ValueId{TableId::K, 42}, ValueId{TableId::K, 5}, ValueId{TableId::T, 8}})
        m_motor.Change(id, -7);
    m_motor.ChangeProgram(ProgramKind::Bank, 1, "B2.2\r\nP1");
    m_motor.ChangeProgram(ProgramKind::Ladder, 0, "O1\r\n");
    m_motor.ChangeProgram(ProgramKind::Ladder, 1, "");

    // Banks and ladders alternate by number, and B1 goes out although it was not changed. A
    // program entered without a header gets one, and an emptied one is sent as its header alone.
    // Index 3 of table H is written as H2, because the names of that table start at 0. The values
    // follow "End", and "$.2" comes last.
    EXPECT_EQ(PendingWrites(m_motor, "77", 2),
              (std::vector<CText>{"w.2=77", "B1.2", "L1.2\r\nO1", "B2.2\r\nP1", "L2.2", "End\r\n",
                                  "K5.2=-7\r\n", "K42.2=-7\r\n", "T8.2=-7\r\n", "H2.2=-7\r\n", "N.2=-7\r\n",
                                  "R4.2=-7\r\n", "$.2"}));
}

// Joins the names in listed order, so one comparison covers which parameters there are, their
// order and any repeats.
CText NamesIn(GroupId group, const CTableLayout& layout, const TreeConditions& conditions)
{
    CText names;
    for (const Parameter& parameter : ParametersOf(group, layout, conditions))
        names += parameter.Name() + ' ';
    return names;
}

TEST(Groups, ListProtectedParametersByModeAndMaker)
{
    const CTableLayout layout{.m_sizeK = 21, .m_sizeHK = 2};
    EXPECT_EQ(NamesIn(GroupId::AllParameters, layout, {}), "K20 K21 ");
    EXPECT_EQ(NamesIn(GroupId::AllParameters, layout, {.vendorMotor = true}),
              "K2 K13 K14 K16 K19 K20 K21 H0 H1 ");
    // Factory mode lists as many entries as the layout has K parameters, so H0 and H1 are not
    // among them.
    EXPECT_EQ(ParametersOf(GroupId::AllParameters, layout, {.factoryMode = true}).size(), 21U);
}

TEST(Groups, LeaveOutWhatTheMotorDoesNotHave)
{
    const CTableLayout layout{.m_sizeK = 61, .m_sizeHK = 0};
    // K41 comes before K40: a group keeps its own order instead of sorting by number.
    EXPECT_EQ(NamesIn(GroupId::CTypeAnalogInputs, layout, {}), "K41 K40 ");
    EXPECT_EQ(NamesIn(GroupId::HinfController, layout, {.vendorMotor = true}), "");
}

TEST(Replies, CountOnlyWholeValuesOfTheirOwnTable)
{
    // "Px" has no number and is passed over, while the space before P2 does no harm. P3 is left
    // out because nothing follows its 12, so more digits may have been lost.
    EXPECT_EQ(DumpedValues("K70.1=9,Ux.1=8\r\n?91.1\r\nP1.1=-5\r\nPx.1=7\r\n P2.1=6,P3.1=12", TableId::P),
              (std::vector<CText>{"-5", "6"}));
    EXPECT_TRUE(DumpedValues("?91.1\r\n", TableId::P).empty());
    // The N within quotes is text and not a value of table N.
    EXPECT_EQ(DumpedValues("V1.1=\"N\"\r\nM1.1=9\r\nN1.1=4\r\n", TableId::N), std::vector<CText>{"4"});
    // A line lost in the middle.
    EXPECT_TRUE(DumpedValues("K1.1=1,K2.1=2\r\nK5.1=5,K6.1=6\r\n", TableId::K).empty());
    EXPECT_EQ(DumpedValues("H0.1=7,H1.1=8\r\n", TableId::H), (std::vector<CText>{"7", "8"}));
}

TEST(Replies, EndAProgramAtTheNextHeaderOnly)
{
    // "CB2.1" and "JL2.1" hold a header's letters in the middle of a line and must not start a new
    // program. The END in bank 2 is a program line there, not the end of the listing.
    const CText listing = "?1000.1\r\nB1.1\r\nV1=\"AB\",CB2.1\r\nB2.1\r\nEND\r\nB4.1\r\nP4\r\nB10.1\r\nP9\r\n"
                          "- Total 4 steps -\r\nL1.1\r\nJL2.1\r\nL2.1\r\nO1\r\n- Total 2 steps -\r\nEND\r\n";
    // Four banks are asked for: the absent B3 comes back as a bare header to keep the positions
    // right, and B10 ends B4 without being returned.
    EXPECT_EQ(SplitListing(listing, ProgramKind::Bank, 4, 1),
              (std::vector<CText>{"B1.1\r\nV1=\"AB\",CB2.1", "B2.1\r\nEND", "B3.1\r\n", "B4.1\r\nP4"}));
    EXPECT_EQ(SplitListing(listing, ProgramKind::Ladder, 2, 1),
              (std::vector<CText>{"L1.1\r\nJL2.1", "L2.1\r\nO1"}));
}

} // namespace
} // namespace zenthra
