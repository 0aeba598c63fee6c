/*
 * Pins the numbers and texts of the sizing model without opening a window. Calculate turns inputs
 * straight into results, while the report is built from a worksheet filled by a record's line. The
 * list tests work on the real file at CActuatorList::Path(): lists load it, change their own copy
 * and save, and the outcome is read back from the file or from a list. Which list loads or saves
 * first decides the outcome, so the order of those calls matters.
 */
#include "motor_sizing/model/actuator_list.h"
#include "motor_sizing/model/calculation.h"
#include "motor_sizing/model/field_text.h"
#include "motor_sizing/model/report.h"
#include "platform/files.h"
#include "tests/support/commanded_process.h"
#include "tests/support/testing.h"

#include <cmath>

namespace zenthra {
namespace {

TEST(SizingCalculation, ZeroTimeMeansOneSecondAndZeroSizeMeansStandstill)
{
    // 200 mm/s on a 10 mm lead is 20 turns a second, and 20 x 6.28318 = 125.6636 rad/s, reached in
    // the one second that stands in for the missing time. The exact comparison also pins 2 pi to
    // those digits.
    EXPECT_EQ(Calculate({.speed = 200, .screwLead = 10}).angularAcceleration, 125.6636);
    // Neither drive is given its size, the pulley diameter or the screw lead, which the speed is
    // divided by. Both must report standstill rather than infinity or NaN, even with a load and a
    // speed entered.
    for (const DriveType drive : {DriveType::Belt, DriveType::BallScrew}) {
        const SizingResults results = Calculate({.drive = drive, .loadMass = 5, .speed = 200});
        EXPECT_EQ(results.rpm, 0);
        EXPECT_EQ(results.totalTorque, 0);
    }
}

TEST(SizingCalculation, GearEfficiencyDividesAndBeltSizesConvertFromInches)
{
    // 8 oz.f on a radius of 1 in, through 4:1 at 50 %.
    const SizingResults results = Calculate({.drive = DriveType::Belt,
                                             .units = UnitSystem::Imperial,
                                             .externalForce = 8,
                                             .gearRatio = 4,
                                             .gearEfficiency = 0.5,
                                             .pulleyDiameter = 2,
                                             .pulleyWidth = 0.5});
    // 8 oz.f x 1 in / 4 / 0.5 = 4 oz.f.in at the motor. Multiplying by the efficiency would give
    // 1.
    EXPECT_NEAR(results.loadTorque, 4, 1e-4);
    // Two discs of 7.1730 oz: 2 x (m r^2 / 2) / 385.83 in/s^2 / 4^2.
    EXPECT_NEAR(results.mechanismInertia, 1.16195, 1e-4);
}

TEST(SizingCalculation, OverflowIsNotShownAsNoTorque)
{
    // 1e308 still fits a double, but ten times as much does not. The overflow must reach the total
    // as infinity or NaN, because a zero would read as a drive that needs no torque.
    EXPECT_FALSE(std::isfinite(Calculate({.angle = 90, .loadMass = 1e308, .screwLead = 10}).totalTorque));
}

TEST(SizingField, TakesOneDecimalNumber)
{
    // The last entry reads as 7 although an x follows far to the right, whereas "1 2" below is
    // refused.
    const std::pair<const char*, double> accepted[] = {
        {"0", 0},     {"0.0", 0},      {" \t-2.5 ", -2.5},
        {"+.5", 0.5}, {"1e-05", 1e-5}, {"7                              x", 7}};
    for (const auto& [text, value] : accepted)
        EXPECT_EQ(ParseField(text), value) << text;
    // A refusal is nullopt and not 0, so a caller can tell it from an entered zero. "-0" and ".0"
    // are refused though "0.0" and "+.5" pass, and "1e999" is refused because it overflows.
    for (const char* text : {"", "-0", ".0", "1,5", "1 2", "3mm", "+-1", "inf", "nan", "0x10", "1e999"})
        EXPECT_EQ(ParseField(text), std::nullopt) << text;
    // ParseField refuses "-0", so a negative zero written with its sign could not be read back.
    EXPECT_EQ(FormatField(-0.0), "0");
}

TEST(ActuatorRecord, ShortLineRepeatsItsLastField)
{
    // A record line is read more leniently than a field: "x" counts as 0 and "2.5kg" as 2.5. The
    // last value, 3.9, then fills the remaining fields, and the motor, being a whole number,
    // becomes 3.
    EXPECT_EQ(CActuatorRecord::FromLine("a,1,0,x,2.5kg,3.9").ToLine(),
              "a,1,0,0.000000,2.500000,3.900000,3.900000,3.900000,3.900000,3.900000,3,"
              "3.900000,3.900000,3.900000,3.900000,3.900000,3.900000\r\n");
}

TEST(ActuatorList, ReadsEveryLineAndSortsTheNames)
{
    // Blank lines, both kinds of line break and a last line without one are mixed on purpose. The
    // fourth field differs on each line, so it shows which line a record came from after sorting.
    ASSERT_TRUE(ReplaceFile(CActuatorList::Path(), "\r\nc,1,1,3\n\nB,1,1,2\r\nb,1,1,4\r\na,0,1,1"));
    CActuatorList list;
    ASSERT_TRUE(list.Load());

    std::vector<std::string> starts;
    for (const CActuatorRecord& record : list.Records())
        starts.push_back(record.ToLine().substr(0, 7));
    EXPECT_THAT(starts, testing::ElementsAre("a,0,1,1", "B,1,1,2", "b,1,1,4", "c,1,1,3"));
    EXPECT_EQ(list.Find("C"), 3);
    // "B" at position 1 also matches "b", as case is ignored, but a search given 1 passes over it
    // and finds position 2.
    EXPECT_EQ(list.Find("b", 1), 2);
    EXPECT_EQ(list.Find("bb"), std::nullopt);
}

TEST(ActuatorList, NeverReplacesAFileThatItCouldNotRead)
{
    // A folder in the file's place makes reading fail, which is not the same as having no file
    // yet.
    std::filesystem::create_directory(CActuatorList::Path());
    CActuatorList list;
    EXPECT_FALSE(list.Load());

    std::filesystem::remove(CActuatorList::Path());
    ASSERT_TRUE(ReplaceFile(CActuatorList::Path(), "readable again"));
    // The file could be written by now, but the list never held its contents. Save has to remember
    // the failed load and refuse, or it would wipe out presets nobody has seen.
    EXPECT_FALSE(list.Save());
    EXPECT_EQ(ReadFile(CActuatorList::Path()), "readable again");
}

TEST(ActuatorList, UnchangedListKeepsWhatAnotherHasSaved)
{
    CActuatorList idle;
    CActuatorList edited;
    ASSERT_TRUE(idle.Load() && edited.Load());
    edited.Add(CActuatorRecord({.actuatorName = "Lift"}));
    // The edited list saves first. The idle one still holds the state without "Lift", so its save
    // may succeed only by leaving the file alone.
    ASSERT_TRUE(edited.Save() && idle.Save());
    EXPECT_THAT(ReadFile(CActuatorList::Path()).value_or(""), testing::HasSubstr("Lift,"));

    idle.Add(CActuatorRecord({.actuatorName = "Shuttle"}));
    ASSERT_TRUE(idle.Save());
    EXPECT_THAT(ReadFile(CActuatorList::Path()).value_or(""), testing::HasSubstr("Shuttle,"));
}

TEST(ActuatorList, TwoParvexesKeepEachOthersChanges)
{
    ASSERT_TRUE(ReplaceFile(CActuatorList::Path(), "Belt,0,1,1\r\nScrew,1,1,2\r\n"));
    // Each another Parvex, as far as its presets go.
    CCommandedProcess first("preset_editor");
    CCommandedProcess second("preset_editor");
    // Both load before either changes anything, so the second process goes on with a copy that has
    // Belt and lacks Lift.
    ASSERT_TRUE(first.Do("load") && second.Do("load"));
    ASSERT_TRUE(first.Do("add Lift") && first.Do("remove Belt") && first.Do("save"));
    // The second to close has changed nothing, and then something else.
    ASSERT_TRUE(second.Do("save"));
    // Saving has to carry over this process's own change alone. Writing its whole copy would bring
    // Belt back and lose Lift.
    ASSERT_TRUE(second.Do("add Shuttle") && second.Do("save"));

    CActuatorList list;
    ASSERT_TRUE(list.Load());
    std::vector<std::string> names;
    for (const CActuatorRecord& record : list.Records())
        names.push_back(record.Name());
    EXPECT_THAT(names, testing::ElementsAre("Lift", "Screw", "Shuttle"));
}

TEST(SizingReport, PutsEachValueOnItsLine)
{
    // The inputs and results are mostly different numbers, so swapped lines show up. The name
    // holds "%s" to prove that it is printed as it stands and not taken as a format.
    Worksheet sheet;
    CActuatorRecord::FromLine("50%s,1,1,1,2,3,4,5,6,7,2,8,9,10,11,12,13").ApplyTo(sheet);
    sheet.SetResults({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 126 print as 1 and 2026.
    const std::tm time{.tm_sec = 3, .tm_min = 4, .tm_hour = 5, .tm_mday = 6, .tm_mon = 0, .tm_year = 126};

    std::string text;
    for (const ReportSection& section : BuildReport(sheet, {"Maker", "maker.example"}, time))
        text += section.text;
    EXPECT_EQ(text,
              "1/6/2026 5:4:3     Generated by Parvex   Maker   maker.example\r\n\r\n"
              "Data for actuator 50%s: \r\n\r\nInput\r\n"
              "\tForces: \r\n\tApplied force: 3.00 N.m \r\n\tCoeff. friction: 2.00 \r\n"
              "\tLoad mass: 4.00 Kg \r\n\tTable mass: 5.00 Kg \r\n\tActuator angle: 1.00 degrees \r\n\r\n"
              "\tMotion: \r\n\tVelocity: 6.00 mm/s \r\n\tAcc. time: 7.00 s \r\n\r\n"
              "\tMotor: \r\n\tName: VX-B1 \r\n\tInertia: 7.75e-02 g.cm.s^2 \r\n"
              "\tResolution: 8 pulses/rot\r\n\r\n"
              "\tScrew: \r\n\tLead: 9.00 mm/rot \r\n\tEfficiency: 11.00 \r\n\tLength: 12.00 mm \r\n"
              "\tDiameter: 10.00 mm \r\n\tDensity: 13.00 g/cm^3\r\n\r\nOutput\r\n"
              "\tMotion: \r\n\tTravel: 1.00e+00 mm/pulse  \r\n\tMax speed: 2.00 rpm  \r\n"
              "\tMax speed: 3.00 rad/s  \r\n\tAcceleration: 4.00 rad/s^2\r\n\r\n"
              "\tInertia: \r\n\tPulley: 5.00e+00 g.cm.s^2 \r\n\tLoad: 6.00e+00 g.cm.s^2 \r\n"
              "\tTotal: 7.00e+00 g.cm.s^2\r\n\r\n"
              "\tTorque: \r\n\tLoad: 8.00e+00 N.m \r\n\tInertial: 9.00e+00 N.m \r\n"
              "\tTotal: 1.00e+01 N.m \r\n\r\n");
}

} // namespace
} // namespace zenthra
