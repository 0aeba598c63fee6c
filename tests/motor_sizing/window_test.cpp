/*
 * Runs the sizing window from start to exit and checks what a user would see, be asked, find in
 * the presets file or get on paper. Each test starts the window through the fixture, enters values
 * and reads the fields back as text. Answers to questions are queued before the click that asks
 * them, and TakeTexts hands over the prompts gathered since it was last called. Printing goes to a
 * PDF that is read back as text.
 */
#include "platform/qt/profile.h"
#include "tests/motor_sizing/parvex_fixture.h"

#include <QDesktopServices>
#include <QPrinter>
#include <QProcess>
#include <QTextBrowser>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(ParvexTest, SizesABeltDrive)
{
    Start();
    TypeBeltExample();
    // Return is pressed while the load mass is still being typed, so the calculation must take an
    // entry that was not left. The default ratio of 10 shows in the speed: 100 mm/s on a 10 mm
    // radius is 10 rad/s, hence 100 at the motor.
    QTest::keyClick(m_dialog->focusWidget(), Qt::Key_Return);
    EXPECT_THAT(Results(), ElementsAre("0.0062832", "954.9304651", "100", "1000", "0.0002533", "0.0102041",
                                       "0.0122914", "0.001", "0.0122913", "0.0132913"));
}

TEST_F(ParvexTest, SizesABallScrew)
{
    Start();
    Type({{"screwLead", "10"},
          {"screwDiameter", "16"},
          {"screwEfficiency", "0.9"},
          {"screwLength", "500"},
          {"speed", "200"},
          {"accelerationTime", "0.1"},
          {"loadMass", "10"},
          {"tableMass", "1"},
          {"friction", "0.1"},
          {"angle", "30"},
          {"externalForce", "5"}});
    // Entry 2 brings the rotor inertia that is still in the total below: 0.6211207 - 0.2593286 -
    // 0.2843201 = 0.077472.
    Choose("model", 2);
    // A name that is not in the list keeps the rotor inertia.
    Type({{"model", "Prototype"}});
    Click("calculate");
    EXPECT_THAT(Results(), ElementsAre("0.01", "1200", "125.6636", "1256.636", "0.2593286", "0.2843201",
                                       "0.6211207", "0.1293457", "0.7805227", "0.9098684"));
}

TEST_F(ParvexTest, SizesInImperialUnits)
{
    Start();
    // Switching units relabels the inputs without converting them, so the numbers typed from here
    // on count as inches and ounces.
    Trigger("imperial");
    Type({{"screwLead", "0.5"},
          {"screwDiameter", "0.5"},
          {"screwLength", "20"},
          {"speed", "10"},
          {"accelerationTime", "0.5"},
          {"loadMass", "160"},
          {"externalForce", "16"}});
    Click("calculate");

    // Worked by hand in inches and ounces, with 980 cm/s^2 = 385.827 in/s^2 and steel at 4.56649 oz/in^3.
    const std::pair<const char*, double> expected[] = {
        {"travel", 0.0005},
        {"rpm", 1200},
        {"angularAcceleration", 251.327},
        {"mechanismInertia", 1.45245}, // 1000 x pi/2 x 4.56649 x 20 x 0.25^4 / 385.827
        {"loadInertia", 2.62608},      // 1000 x 160 x (0.5 / 2 pi)^2 / 385.827
        {"totalInertia", 4.10400},     // with the rotor's 0.02547
        {"loadTorque", 1.93280},       // (16 + 160 x 20 / 386.089) x 0.5 / 2 pi
        {"inertialTorque", 10.5178},   // 0.00410400 x 251.327 x 10.1972, the ratio of N.m to kgf.cm
        {"totalTorque", 12.4506},
    };
    for (const auto& [field, value] : expected)
        EXPECT_NEAR(CText(Text(field)).ToDouble(), value, value * 2e-5) << field;
}

TEST_F(ParvexTest, UnitsRescaleResultsOnceAndOnlyRelabelInputs)
{
    Start();
    TypeBeltExample();
    Click("calculate");
    // The angle is left when the speed is entered, while the speed is still being typed as the
    // units change.
    Type({{"angle", "15"}, {"speed", "999"}});
    Trigger("imperial");
    // Choosing the units already in use must not convert again: 0.001 N.m x 141.6116 is applied
    // once.
    Trigger("imperial");
    EXPECT_EQ(Text("loadTorque") + Label("loadTorqueUnit"), "0.1416116oz.f.in");
    EXPECT_THAT(Text("loadInertia"), testing::StartsWith("0.141708"));
    EXPECT_THAT(Text("travel"), testing::StartsWith("0.00024736"));
    EXPECT_EQ(Text("rpm"), "954.9304651");
    EXPECT_EQ(Text("angle"), "15") << "a field that was left keeps its entry";
    EXPECT_EQ(Text("speed") + Label("speedUnit"), "999in/s") << "and so does the field being typed";

    Type({{"gearRatio", "5"}});
    Trigger("metric");
    // The odd digits show that the displayed result was converted back. A new calculation would
    // use the inputs typed meanwhile.
    EXPECT_EQ(Text("loadTorque") + Label("loadTorqueUnit"), "0.00099999739398N.m");
    EXPECT_EQ(Text("gearRatio"), "5") << "a page without units keeps what is being typed";
    Click("calculate");
    // Half the ratio, and 8.99 m/s^2 more on 1 kg at a 10 mm radius: 0.007078 + 0.01 x 8.99 / 5.
    EXPECT_EQ(Text("loadTorque"), "0.025058") << "the ratio and the speed typed before the change count";
}

TEST_F(ParvexTest, TabsAndDrawingFollowTheDrive)
{
    Start();
    EXPECT_EQ(Tabs(), "[Forces] Motion Motor Screw");
    const QImage screwDrawing = Find<QWidget>("drawing").grab().toImage();

    // Stands on a tab that the other drive lacks. The window must then move to the first tab that
    // replaces it, Gears here and Screw on the way back, whereas a shared tab such as Motion stays
    // open.
    Enter("screwLength");
    Click("beltDrive");
    EXPECT_EQ(Tabs(), "Forces Motion Motor [Gears] Pulleys");
    EXPECT_EQ(Label("mechanismInertiaLabel"), "Pulley inertia");
    EXPECT_NE(Find<QWidget>("drawing").grab().toImage(), screwDrawing);

    Enter("pulleyWidth");
    Click("ballScrew");
    EXPECT_EQ(Tabs(), "Forces Motion Motor [Screw]");
    EXPECT_EQ(Label("mechanismInertiaLabel"), "Screw inertia");

    Enter("speed");
    Click("beltDrive");
    EXPECT_EQ(Tabs(), "Forces [Motion] Motor Gears Pulleys");
}

TEST_F(ParvexTest, ZeroDivisorIsNamedAndKeepsTheResults)
{
    Start();
    TypeBeltExample();
    Click("calculate");
    const Texts before = Results();

    const std::pair<const char*, const char*> divisors[] = {
        {"gearRatio", "Gear ratio must not be 0."},
        {"gearEfficiency", "Gear efficiency must not be 0."},
        {"resolution", "Motor resolution must not be 0."}};
    for (const auto& [field, message] : divisors) {
        // Typing the speed afterwards moves the focus to another tab, so the focus check proves
        // that the window went back to the named field. A new speed would also change the results
        // if the calculation ran.
        Type({{field, "0"}, {"speed", "50"}});
        Click("calculate");
        // The test does not undo the zeros of earlier rounds, yet each round must name just one
        // divisor, the one typed last.
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(message));
        EXPECT_TRUE(Find<QWidget>(field).hasFocus());
        EXPECT_EQ(Results(), before);
    }

    // Only the resolution is put right. The gear fields are left as they are, and the ball screw
    // must not ask about them.
    Type({{"resolution", "1000"}});
    Click("ballScrew");
    Click("calculate");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty()) << "a ball screw has no gear";
}

TEST_F(ParvexTest, WhatIsNoNumberIsRefusedOnce)
{
    Start();
    TypeBeltExample();
    Type({{"tableMass", "heavy"}});
    EXPECT_EQ(Label("forcesPageHelp"), "The inner block mass of the actuator.");
    Enter("angle");
    // The focus returns to the refused field only after events have been handled, hence the wait.
    ASSERT_TRUE(Eventually([this] { return Find<QWidget>("tableMass").hasFocus(); }));
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Please enter a number."));

    Type({{"loadMass", ""}});
    Enter("speed");
    // The empty field is left and the calculation follows at once, with no events handled in
    // between. Both could complain, but one message is allowed.
    Click("calculate");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Please enter a number."));
    // The value from before the bad entry is back, and it is selected so that typing replaces it.
    EXPECT_EQ(Find<QLineEdit>("loadMass").selectedText(), "1");
    // This is the first calculation of the test, so the refusal did not stop it: it ran with the
    // restored load mass of 1.
    EXPECT_EQ(Text("totalTorque"), "0.0132913");
}

TEST_F(ParvexTest, TypingAListedModelTakesItsRotorInertia)
{
    Start();
    Type({{"model", "VX-C1"}});
    QTest::keyClick(m_dialog->focusWidget(), Qt::Key_Return);
    // Without a screw size or a load, the total is the rotor inertia alone. The name is taken by
    // Return here, and by leaving the field below.
    EXPECT_EQ(Text("totalInertia"), "0.468909");

    Type({{"model", "VX-B2"}});
    Click("calculate");
    EXPECT_EQ(Text("totalInertia"), "0.038736");
}

TEST_F(ParvexTest, OnlyTheMakersLogoOpensTheWebSite)
{
    // Has to be stored before the window starts, so that the window finds the address.
    CProfile("Parvex").WriteString("Settings", "MakerWebAddress", "https://works.example/motors");
    Start();

    // Qt hands the address to a method that it finds by name; any signal that takes a URL will do.
    QTextBrowser browser;
    Texts opened;
    QObject::connect(&browser, &QTextBrowser::anchorClicked,
                     [&opened](const QUrl& url) { opened.push_back(url.toString().toStdString()); });
    QDesktopServices::setUrlHandler("https", &browser, "anchorClicked");
    for (const char* picture : {"drawing", "forcesPageLogo", "torquePageLogo"})
        QTest::mouseClick(&Find<QWidget>(picture), Qt::LeftButton);
    // Qt would otherwise keep a pointer to the local browser after the test has ended.
    QDesktopServices::unsetUrlHandler("https");

    EXPECT_THAT(opened, ElementsAre("https://works.example/motors"));
    EXPECT_EQ(Find<QWidget>("torquePageLogo").cursor().shape(), Qt::PointingHandCursor);
}

// The preset a new window starts with, as saved: a ball screw in metric units, at 1000 pulses,
// efficiency 1 and density 7.9.
constexpr const char* kDefaultLine =
    "...,1,1,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0,"
    "1000.000000,0.000000,0.000000,1.000000,0.000000,7.900000\r\n";
// A belt line has as many fields as a screw line, but the five after the resolution are gear
// ratio, gear efficiency and pulley density, diameter and width. The "%d" in the name must survive
// as plain text.
constexpr const char* kBeltLine =
    "100%d,0,1,0.000000,0.200000,5.000000,2.000000,0.500000,100.000000,0.200000,4,"
    "1000.000000,10.000000,0.900000,7.900000,20.000000,10.000000\r\n";

TEST_F(ParvexTest, PresetsSurviveARestartByteForByte)
{
    Start();
    Click("beltDrive");
    Choose("model", 4);
    Type({{"friction", "0.2"},
          {"externalForce", "5"},
          {"loadMass", "2"},
          {"tableMass", "0.5"},
          {"speed", "100"},
          {"accelerationTime", "0.2"},
          {"gearEfficiency", "0.9"},
          {"pulleyDiameter", "20"},
          {"pulleyWidth", "10"},
          {"actuators", "100%d"}});
    Click("addUpdate");
    Click("calculate");
    const Texts results = Results();
    const std::string file = std::string(kDefaultLine) + kBeltLine;
    // The default preset comes first, because names are sorted and "." precedes "1".
    EXPECT_EQ(Exit(), file);

    Start();
    EXPECT_EQ(Chosen("actuators"), "...");
    Choose("actuators", 1);
    EXPECT_EQ(Chosen("model"), "VX-C1");
    Click("calculate");
    EXPECT_EQ(Results(), results);
    // Recalling a preset and calculating with it must not alter a byte of the file.
    EXPECT_EQ(Exit(), file);
}

TEST_F(ParvexTest, PresetsCutShortAreNamedAndTheFileLeftAsItIs)
{
    // The belt's line ends after the gear ratio, and the last line lacks its line break too.
    const std::string file =
        std::string(kDefaultLine) + std::string(kBeltLine).substr(0, 98) + "\r\nmine,1,1,2.5";
    StartWithPresets(file);
    // The missing fields are named according to the drive of each line. The 2.5 of "mine" is its
    // angle, so its list starts at the coefficient of friction.
    EXPECT_THAT(
        m_prompter.TakeTexts(),
        ElementsAre("These lines of actuator.txt are cut short. Each of these presets takes the last value "
                    "of its line for what the line lacks:\r\n"
                    "100%d: gear efficiency, pulley density, pulley diameter, pulley width\r\n"
                    "mine: coefficient of friction, external force, load mass, table mass, speed, "
                    "acceleration time, motor, resolution, screw lead, screw diameter, screw efficiency, "
                    "screw length, screw density"));
    Choose("actuators", 1);
    // The gear ratio was the last value present, so 10 also serves as the efficiency.
    EXPECT_EQ(Text("gearRatio") + " " + Text("gearEfficiency"), "10 10");
    // The filled-in values are not written back, as no preset was changed.
    EXPECT_EQ(Exit(), file);
}

TEST_F(ParvexTest, NameMeansItsOwnRecordInAnUnsortedFile)
{
    // The angles 3, 1 and 2 tell the records apart. Sorting puts beta first, so its angle, belt
    // drive and ounces must appear, not those of zeta, the first line of the file.
    StartWithPresets("zeta,1,1,3,1\r\nbeta,0,0,1\r\nmid,1,1,2,1\r\n");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("cut short")));
    EXPECT_EQ(Chosen("actuators") + Text("angle") + Label("loadMassUnit"), "beta1oz");
    EXPECT_TRUE(Find<QAction>("imperial").isChecked());
    EXPECT_EQ(Tabs(), "[Forces] Motion Motor Gears Pulleys");

    // Typing the name of a preset does not recall it.
    Type({{"angle", "45"}, {"actuators", "ZETA"}});
    m_prompter.WillAnswer(Answer::Yes);
    // Names match in any case, so this replaces zeta's record and takes over the new spelling.
    Click("addUpdate");
    Type({{"angle", "60"}, {"actuators", "zeta"}});
    m_prompter.WillAnswer(Answer::No);
    // After the No, ZETA must keep its 45 although the form says 60.
    Click("addUpdate");
    Type({{"actuators", "alpha"}});
    // A new name is added without a question and takes what the form holds, the 60 included.
    Click("addUpdate");
    EXPECT_EQ(Chosen("actuators"), "alpha");

    // The list now runs alpha, beta, mid, ZETA, so position 2 is mid.
    Choose("actuators", 2);
    m_prompter.WillAnswer(Answer::Yes);
    Click("delete");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Update ZETA?", "Update zeta?", "Delete mid?"));
    EXPECT_THAT(Exit(), testing::MatchesRegex("alpha,0,0,60[^\n]*\nbeta,0,0,1[^\n]*\nZETA,0,0,45[^\n]*\n"));
}

TEST_F(ParvexTest, GuardsNamesAndPredefinedPresets)
{
    StartWithPresets(std::string(kDefaultLine) + "SPA-1,1\r\n");
    Click("delete");
    // "..." and an empty text do not count as names. A comma separates the fields of the file, so
    // one inside a name would shift all the values behind it.
    for (const char* name : {"...", "", "a,b"}) {
        Type({{"actuators", name}});
        Click("addUpdate");
    }
    Choose("actuators", 1);
    Click("delete");
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(HasSubstr("SPA-1: units"), "Please type in an actuator name.",
                            "Please type in an actuator name.", "',' not allowed in the actuator name.",
                            "Cannot delete predefined actuators"));
    EXPECT_EQ(Find<QComboBox>("actuators").count(), 2);
}

TEST_F(ParvexTest, DeletingANameThatIsNotListedChangesNothing)
{
    StartWithPresets(kBeltLine);
    Type({{"angle", "7"}, {"actuators", "other"}});
    Click("calculate");
    m_prompter.WillAnswer(Answer::Yes);
    Click("delete");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Delete other?"));
    // Even after the Yes, the form keeps what was typed and no other preset is recalled.
    EXPECT_EQ(Text("angle") + Chosen("actuators"), "7other");
    EXPECT_EQ(Find<QComboBox>("actuators").count(), 1);
}

TEST_F(ParvexTest, LastPresetCanBeDeleted)
{
    // The lower-case name can be deleted, while "SPA-1" is refused as predefined: that check tells
    // upper and lower case apart.
    StartWithPresets("spa-1,1\r\n");
    m_prompter.WillAnswer(Answer::Yes);
    Click("delete");
    EXPECT_EQ(Exit(), "");
    Start();
    // An empty file does not bring the default preset back: the name is blank, and only the
    // resolution starts at 1000.
    EXPECT_EQ(Chosen("actuators") + Text("resolution"), "1000");
}

TEST_F(ParvexTest, FailedSaveIsReportedAndCanBeRetried)
{
    Start();
    std::filesystem::remove(CActuatorList::Path());
    // The folder appears after the presets were loaded, so loading went well and only the save at
    // closing fails.
    std::filesystem::create_directory(CActuatorList::Path());
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("could not be saved")));
    // The window stays open after a failed save, or the unsaved presets would be lost with it.
    EXPECT_TRUE(m_dialog->isVisible());

    std::filesystem::remove(CActuatorList::Path());
    EXPECT_EQ(Exit(), kDefaultLine);
}

class ParvexPrintTest : public ParvexTest {
protected:
    void PrintTo(const QString& file, QPageSize::PageSizeId paper)
    {
        // Stands in for the print dialog. The function runs only when the report is printed, so it
        // holds its own copies of the file name and the paper size.
        m_prompter.WillPrint([=](QPrinter& printer) {
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(paper));
        });
        Trigger("print");
    }

    /// The text of the PDF; a form feed ends each page.
    std::string Printed(QPageSize::PageSizeId paper = QPageSize::A4)
    {
        const QString file = QString::fromStdString(ScratchFolder() / "report.pdf");
        PrintTo(file, paper);
        QProcess reader;
        reader.start("pdftotext", {"-layout", file, "-"});
        // Also fails when pdftotext is not installed or cannot be started.
        EXPECT_TRUE(reader.waitForFinished());
        return reader.readAllStandardOutput().toStdString();
    }
};

TEST_F(ParvexPrintTest, PrintsBothDrivesInBothUnitSystems)
{
    CProfile("Parvex").WriteString("Settings", "MakerName", "Works");
    Start();
    TypeBeltExample();
    Click("calculate");

    // The rows build on one another, as units and drive change without a new calculation. A width
    // of 10 mm thus prints as 10.0000 in, the total becomes 0.0132913 x 141.6116 = 1.88, and the
    // screw reports still show the belt's results.
    const std::tuple<const char*, const char*, Texts> reports[] = {
        {"beltDrive", "metric", {"Works", "Ratio: 10.0 :1", "Diameter: 20.00 mm", "Total: 1.33e-02 N.m"}},
        {"beltDrive", "imperial", {"Efficiency: 1.0000", "Width: 10.0000 in", "Total: 1.88e+00 oz.f.in"}},
        {"ballScrew", "imperial", {"Lead: 0.0000 in/rot", "Load mass: 1.0000 oz"}},
        {"ballScrew", "metric", {"Lead: 0.00 mm/rot", "Pulley: 2.53e-04 g.cm.s^2"}},
    };
    for (const auto& [drive, units, lines] : reports) {
        Click(drive);
        Trigger(units);
        const std::string text = Printed();
        for (const std::string& line : lines)
            EXPECT_THAT(text, HasSubstr(line));
        EXPECT_EQ(std::ranges::count(text, '\f'), 1);
    }
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(ParvexPrintTest, TurnsThePageAndReportsAFailure)
{
    Start();
    const std::string text = Printed(QPageSize::A5);
    // Looks only at what follows the first page. The heading with "Parvex" must not be repeated
    // there.
    EXPECT_THAT(text.substr(text.find('\f')), testing::AllOf(HasSubstr("Torque:"), Not(HasSubstr("Parvex"))));

    // No printer setup is queued this time, which counts as cancelling and must pass without a
    // message.
    Trigger("print");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty()) << "cancelled";
    PrintTo(QString::fromStdString(ScratchFolder() / "missing" / "report.pdf"), QPageSize::A4);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("The report could not be printed."));
}

} // namespace
} // namespace zenthra
