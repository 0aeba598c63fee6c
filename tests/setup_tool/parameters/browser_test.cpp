/*
 * Drives the motor browser through its widgets against a simulated rig and compares the lines that
 * the rig received, the memory of its motors and the messages shown. Open or Reopen scans for
 * motors, Select reads the chosen motor if that has not been done, Edit keeps a change in the
 * view, and Confirm clicks a button with the answer to its question prepared. Further tests inject
 * faults into replies, or act in the middle of an exchange or behind an open dialog. The number
 * behind the dot in a command, as in ?87.1, is the motor that it addresses.
 */
#include "platform/files.h"
#include "setup_tool/parameters/motor/exchange.h"
#include "setup_tool/parameters/motor/replies.h"
#include "tests/setup_tool/parameters/parameters_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace zenthra {
namespace {

using sim::FaultKind;
using sim::MotorKind;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for the browser tests. Widgets are looked up by name at each use instead of being kept,
// because a new scan or a change of language may replace them.
class Browser : public CParametersTest {
protected:
    void Open(const sim::RigSetup& setup = {})
    {
        ConnectTo(setup);
        Reopen();
    }

    // Shows the browser, which scans the motors anew, and throws away the lines of that scan. What
    // a test takes afterwards is then its own traffic.
    void Reopen()
    {
        Frame().ShowMotorBrowser();
        TakeLines();
    }

    static QTreeWidget& Tree() { return Find<QTreeWidget>("tree"); }
    static QTableWidget& List() { return Find<QTableWidget>("list"); }
    static bool CanApply() { return Find("apply").isEnabled(); }
    static QString Bank(int cell) { return Find<QPlainTextEdit>(QString("bank%1").arg(cell)).toPlainText(); }

    // The tree acts on a new selection a moment later, so messages are pumped and the link is left
    // to settle before a test looks at the result.
    void Select(QTreeWidgetItem* node)
    {
        Tree().setCurrentItem(node);
        PumpMessages();
        Settle();
    }

    // Picks the node with this label that belongs to the given motor, counted from 1 in the order
    // of the tree. This works as long as the motors before it have the label too.
    void Select(const QString& label, int motor = 1)
    {
        Select(Tree().findItems(label, Qt::MatchRecursive).value(motor - 1));
    }

    // Searches all cells for the exact text; the test names a parameter that is in the list.
    // Column 0 holds the description, 1 the value and 3 the name.
    static int RowOf(const QString& name) { return List().findItems(name, Qt::MatchExactly).at(0)->row(); }
    static QString ValueOf(const QString& name) { return List().item(RowOf(name), 1)->text(); }

    static void DoubleClick(const QString& name)
    {
        QTableWidgetItem* cell = List().item(RowOf(name), 0);
        // A row outside the visible part would not get the click, as the mouse events go to a
        // place in the viewport.
        List().scrollToItem(cell);
        const QPoint place = List().visualItemRect(cell).center();
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, place);
    }

    static void Enter(QDialog& dialog, const char* field, const QString& text)
    {
        Type(field, text, &dialog);
        Click("ok", &dialog);
    }

    void Edit(const QString& name, const QString& text)
    {
        // The handler has to be in place before the double-click, because the dialog runs inside
        // that call.
        WhenDialog([text](QDialog& dialog) { Enter(dialog, "value", text); });
        DoubleClick(name);
    }

    void Confirm(const char* button)
    {
        // Queued before the click, since the question is asked while the click is being handled.
        m_prompter.WillAnswer(Answer::Ok);
        Click(button);
    }

    /// Each node below a motor with what it shows: the names of its rows, or the first line of its programs.
    Texts Outline(QTreeWidgetItem* parent, const std::string& indent = "")
    {
        Texts outline;
        for (int index = 0; index < parent->childCount(); ++index) {
            QTreeWidgetItem* node = parent->child(index);
            // The list and the programs show the current node, so it has to be selected before
            // Contents can describe it.
            Select(node);
            outline.push_back(indent + node->text(0).toStdString() + ":" + Contents().toStdString());
            // Each level adds one blank in front, which is how the expected outlines show the
            // depth.
            std::ranges::copy(Outline(node, indent + ' '), std::back_inserter(outline));
        }
        return outline;
    }

    static QString Contents()
    {
        // A hidden list means that the node shows programs. The first line of the first cell, such
        // as B1 or L1.1, tells which.
        if (!List().isVisible())
            return ' ' + Bank(1).section('\n', 0, 0);
        QStringList names;
        for (int row = 0; row < List().rowCount(); ++row)
            names << ' ' + List().item(row, 3)->text();
        // Up to six names are listed in full, and longer lists give the first and the last, as in
        // K1 .. K14.
        return names.size() > 6 ? names.front() + " .." + names.back() : names.join("");
    }

    /// The same nodes show the same rows in Japanese, under labels of their own.
    void ExpectOutline(const Texts& english)
    {
        EXPECT_THAT(Outline(Tree().topLevelItem(0)), testing::ElementsAreArray(english));
        Frame().SetLanguage(Language::Japanese);
        // The tree has to be built again before its labels can be compared in the other language.
        Reopen();
        const Texts japanese = Outline(Tree().topLevelItem(0));
        ASSERT_EQ(japanese.size(), english.size());
        for (std::size_t index = 0; index < english.size(); ++index) {
            // Compares from the colon on, that is the rows without the label. The labels must then
            // differ, except for the one that starts with Hinf, which is the same in both
            // languages.
            EXPECT_THAT(japanese[index], testing::EndsWith(english[index].substr(english[index].find(':'))));
            EXPECT_EQ(japanese[index] == english[index], english[index].starts_with(" Hinf"));
        }
        Select("通信設定");
        EXPECT_EQ(List().item(0, 0)->text(), "ボーレート");
        EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    }
};

class BrowserOfKind : public Browser, public testing::WithParamInterface<MotorKind> {};
// Runs each test of this fixture once for every entry of kEveryKind, named by KindName.
INSTANTIATE_TEST_SUITE_P(Every, BrowserOfKind, kEveryKind, KindName);

// The commands that the first selection of a motor causes. The third generation gives its tables
// in one listing and its programs in another; the other kinds are asked table by table and then
// for each of their 15 banks.
Texts FirstReading(bool third)
{
    if (third)
        return {"?87.1", "?999.1", "?.1", "%87.1", "?1000.1"};
    Texts lines{"?87.1", "?91.1", "?92.1", "?93.1", "?94.1", "?.1", "%87.1"};
    for (int bank = 1; bank <= 15; ++bank)
        lines.push_back(FormatText("?%d.1", bank).Str());
    return lines;
}

// The lines that write the programs back. A change to one bank sends all of them: bank 1 with the
// steps it had, bank 2 with the typed one, and the rest empty. The third generation closes the
// whole with a single END, the others close each bank with AA.1.
Texts BankWrites(bool third)
{
    Texts lines;
    for (int bank = 1; bank <= (third ? 30 : 15); ++bank) {
        lines.push_back(FormatText(third ? "B%d.1" : "B%d", bank).Str());
        if (bank == 1)
            lines.insert(lines.end(), {"S5,A4,P2", "T1", "S3,P1"});
        if (bank == 2)
            lines.emplace_back("S1,P3");
        if (!third)
            lines.emplace_back("AA.1");
    }
    if (third)
        lines.emplace_back("END");
    return lines;
}

TEST_P(BrowserOfKind, EditsSurviveAPowerCycleAndNothingElseChanges)
{
    const bool third = GetParam() == MotorKind::ThirdGeneration;
    const QString input = third ? "Digital Input3" : "Input3";
    const QString bank = third ? "B2.1\nS1,P3" : "B2\nS1,P3";
    Open({.motor = {.kind = GetParam()}});
    // A copy taken before any edit. It is given the same four changes further down, so that
    // comparing whole memories also shows that nothing else was touched.
    sim::MotorMemory expected = Rig().Memory();

    Select("Origin Search");
    EXPECT_EQ(TakeLines(), FirstReading(third));
    EXPECT_FALSE(CanApply());
    Edit("K42", "77");
    Select(input);
    // This parameter offers a list of choices instead of a field for the value. Row 3 stands for
    // the digit 3.
    WhenDialog([](QDialog& dialog) {
        Find<QListWidget>("options", &dialog).setCurrentRow(3);
        Click("ok", &dialog);
    });
    DoubleClick("K27_3_digit");
    Select("Position");
    Edit("P25", "-123456");
    Select("Bank Programs");
    Type("bank2", bank);
    // One reading serves all groups of the motor, and edits stay in the view, so neither the
    // selections nor the changes sent a line.
    EXPECT_THAT(TakeLines(), IsEmpty());

    Confirm("apply");
    Texts writes = BankWrites(third);
    // Values follow the programs, and the $ line comes last. K27 is written as a whole: 321
    // carries the new 3 as its hundreds, so digits are counted from the right.
    writes.insert(writes.end(), {"K27.1=321", "K42.1=77", "P25.1=-123456", "$.1"});
    EXPECT_EQ(TakeLines(), writes);
    EXPECT_FALSE(CanApply());
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Do you want to save data to motor? 1? "));

    Rig().PowerCycle();
    // The browser drops its motors when it notices the power-on. What is read later cannot come
    // from values it still had.
    ASSERT_TRUE(Eventually([] { return Tree().topLevelItemCount() == 0; }));
    expected.values["K27"] = 321;
    expected.values["K42"] = 77;
    expected.values["P25"] = -123456;
    expected.banks[2] = "S1,P3\r\n";
    EXPECT_TRUE(Rig().Memory() == expected);

    // The frame answers a power-on a second later, by showing the terminal.
    ASSERT_TRUE(Eventually([this] { return Frame().m_nViewKind == ViewKind::Terminal; }));
    Settle();
    // Scans and reads again, so the values checked from here on were fetched from the motor after
    // its restart.
    Reopen();
    Select("Origin Search");
    EXPECT_EQ(ValueOf("K42"), "77");
    Select(input);
    EXPECT_EQ(ValueOf("K27_3_digit"), "3:Manual Feed CW");
    Select("Position");
    EXPECT_EQ(ValueOf("P25"), "-123456");
    Select("Bank Programs");
    EXPECT_TRUE(Bank(2).startsWith(bank));
}

TEST_F(Browser, EachLabelOfAMakersMotorOpensItsGroup)
{
    Open();
    // The password brings up the two groups at the top and makes the list of all parameters start
    // at K1. The third generation's test goes without it.
    Frame().EnterFactoryPassword("MossCrab");
    // Leading blanks are the depth in the tree, and what follows the colon comes from Contents.
    // Some parameters, such as K43 and K64, belong to more than one group.
    ExpectOutline({
        "Zenthra Parameters: K1 .. K14",
        "Agent Parameters: K15 K16 K17 K18 K19",
        "User Parameters:",
        " Communication Setting: K20",
        " Resolution + Speed Unit: K37",
        " I/O:",
        "  Input1: K26_1_digit .. K32_1_digit",
        "  Input2: K26_2_digit .. K32_2_digit",
        "  Input3: K26_3_digit .. K32_3_digit",
        "  Input4: K26_4_digit .. K32_4_digit",
        "  Input4 - Analog Functions: K64",
        "  Output1: K33_1_digit K34_1_digit K24 K35_1_digit",
        "  Output2: K33_2_digit K34_2_digit K24 K35_2_digit",
        " Interface and Settings (P_V_C):",
        "  P Type: K36",
        "  V Type: K38 K40 K41",
        "  C Type: K23",
        " Origin Search: K42 K43 K45 K46 K47 K48",
        " Hinf Controller: H0 .. H7",
        " PPI Controller: K52 K53 K54",
        " Software Limit: K58 K59",
        " Manual Operation: K43 K49 K50",
        " Push Mode: K60 K61",
        " InPosition and Creeping Speed: K51 K55",
        " Deceleration Ratio: K44",
        " Overflow and Overload: K56 K57",
        " Analog Inputs in C-Type Motor: K41 K40 K64",
        "All Parameters: K1 .. H7",
        "Motion Parameters:",
        " Position: P1 .. P25",
        " Speed: S1 .. S15",
        " Acceleration: A1 .. A8",
        " Time Delay: T1 .. T8",
        "S-Curve Setting: K68 K69",
        "Bank Programs: B1",
        "Dynamic Motion: A S P",
    });
}

TEST_F(Browser, EachLabelOfTheThirdGenerationOpensItsGroup)
{
    // Six inputs and four outputs have groups of their own here, against four and two above.
    // Analog signals get separate groups, and there are ladder programs besides the banks.
    Open({.motor = {.kind = MotorKind::ThirdGeneration}});
    ExpectOutline({
        "User Parameters:",
        " Communication Setting: K20",
        " Resolution + Speed Unit: K37",
        " I/O:",
        "  Digital Input1: K26_1_digit .. K32_1_digit",
        "  Digital Input2: K26_2_digit .. K32_2_digit",
        "  Digital Input3: K26_3_digit .. K32_3_digit",
        "  Digital Input4: K26_4_digit .. K32_4_digit",
        "  Digital Input5: K26_5_digit .. K32_5_digit",
        "  Digital Input6: K26_6_digit .. K32_6_digit",
        "  Digital Output1: K33_1_digit K34_1_digit K24",
        "  Digital Output2: K33_2_digit K34_2_digit K24",
        "  Digital Output3: K33_3_digit K34_3_digit K24",
        "  Digital Output4: K33_4_digit K34_4_digit K24",
        "  Analog Input: K41 K40 K38",
        "  Analog Output: K35",
        " Interface and Settings (P_C):",
        "  P Type: K36",
        "  C Type: K23",
        " Origin Search: K42 K43 K45 K46 K47 K48",
        " Software Limit: K58 K59",
        " Manual Operation: K43 K49 K50",
        " Push Mode: K60 K61",
        " InPosition and Creeping Speed: K51 K55",
        " Deceleration Ratio: K44",
        " Overflow and Overload: K56 K57",
        " Analog Inputs in C-Type Motor: K41 K40 K38",
        "All Parameters: K20 .. K72",
        "Motion Parameters:",
        " Position: P1 .. P25",
        " Speed: S1 .. S15",
        " Acceleration: A1 .. A8",
        " Time Delay: T1 .. T8",
        " Radius: R1 .. R25",
        " Center: N1 .. N25",
        " TorqueLimit: M1 .. M8",
        "S-Curve Setting: K69",
        "Bank Programs: B1.1",
        "Ladder Logic banks: L1.1",
        "Dynamic Motion: A S P M N R",
    });
}

TEST_F(Browser, TypedBanksWaitForTheirOwnMotor)
{
    Open({.motor = {.echo = false}, .motors = 2});
    // Taken before any typing, to show at the end that nothing meant for motor 1 reached motor 2.
    const sim::MotorMemory second = Rig().Memory(2);
    EXPECT_EQ(Tree().findItems("Bank Programs", Qt::MatchRecursive).size(), 1);
    Select("Bank Programs");
    EXPECT_EQ(Bank(3), "B3\n");
    Type("bank3", "B3\nP7");
    // Motor 2 has not been read yet, and applying to all waits for every motor.
    EXPECT_FALSE(Find("applyAll").isEnabled());
    Select("Speed", 2);
    TakeLines();

    Select("Bank Programs");
    // Leaving for another motor and coming back keeps the typed text, and nothing is asked of the
    // motor again.
    EXPECT_EQ(Bank(3), "B3\nP7");
    EXPECT_THAT(TakeLines(), IsEmpty());
    Click("nextBanks");
    // This motor has 15 banks, which fill one page, so the second page has nothing to type into.
    EXPECT_FALSE(Find("bank1").isEnabled());

    Select("Speed", 2);
    // Applied while motor 2 is selected, yet the typed bank has to go to motor 1.
    Confirm("applyAll");
    TakeLines();
    EXPECT_EQ(Rig().StoredMemory(1).banks[3], "P7\r\n");
    EXPECT_TRUE(Rig().Memory(2) == second);
}

TEST_F(Browser, AnEarlierBankReachesItsMotorThoughAToolboxStopOvertakesIt)
{
    Open({.motors = 2});
    const sim::MotorMemory other = Rig().Memory(2);
    Select("Bank Programs");
    Type("bank3", "B3\nP7");
    TakeLines();

    // Arranges a stop for motor 2 that comes in between while the banks of motor 1 are written.
    const auto stop = StopFromToolboxBehind(".1", 2);
    Confirm("apply");
    // Without this wait the test could pass although the stop had not yet come between the lines.
    ASSERT_TRUE(Eventually([&] { return stop->HasRun(); }));
    TakeLines();
    EXPECT_EQ(Rig().StoredMemory(1).banks[3], "P7\r\n");
    EXPECT_TRUE(Rig().Memory(2) == other);
}

TEST_F(Browser, TheLateEchoOfAWriteIsNoValueOfTheNextMotor)
{
    Open({.motors = 2});
    Select("Origin Search");
    Edit("K42", "77");
    // The echo of the write to motor 1 arrives 100 ms late, when motor 2 may already be under
    // reading. Taken for a reply, it would show the 77 of motor 1 there.
    Rig().Inject({.kind = FaultKind::Late, .at = "K42.1=", .delay = std::chrono::milliseconds(100)});
    Confirm("apply");
    Select("Origin Search", 2);
    EXPECT_EQ(ValueOf("K42").toInt(), Rig().Value("K42", 2));
}

TEST_F(Browser, AStatusReportIsNeitherAValueNorAStep)
{
    Open();
    std::string positions = "P1.1=5\r\nUq.1=8\r\n";
    // Gives entry n the value n + 4, so P2 is 6 and P25 is 29. Had the status line between P1 and
    // P2 been counted as an entry, the values would be shifted.
    for (int entry = 2; entry <= 25; ++entry)
        positions += FormatText("P%d.1=%d\r\n", entry, entry + 4).Str();
    Rig().Inject({.kind = FaultKind::Answer, .at = "?91.1", .text = positions});
    // The same status line in the middle of a program must not turn up as a step.
    Rig().Inject({.kind = FaultKind::Answer, .at = "?2.1", .text = "P1\r\nUq.1=8\r\nP2\r\nAA.1\r\n"});
    Select("Position");
    EXPECT_EQ(ValueOf("P2"), "6");
    EXPECT_EQ(ValueOf("P25"), "29");
    Select("Bank Programs");
    EXPECT_EQ(Bank(2), "B2\nP1\nP2\n");
}

TEST_F(Browser, AListingThatBreaksOffAtAnEndStepIsNotWhole)
{
    Open({.motor = {.kind = MotorKind::ThirdGeneration}});
    // END can be a step inside a program, so it does not prove that the listing is over. Here
    // nothing follows it, neither the other banks nor a total.
    Rig().Inject({.kind = FaultKind::Answer, .at = "?1000.1", .text = "B1.1\r\nP1\r\nEND\r\n"});
    Select("Bank Programs");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(NotRead(1, "?1000.1")));
}

TEST_F(Browser, AListingThatBreaksOffInItsLastProgramIsNotWhole)
{
    // Cut behind an END step of the last ladder, before the total that would follow it.
    Open({.motor = {.kind = MotorKind::ThirdGeneration}});
    // Builds all 30 banks with their total and all 30 ladders, so that the total behind the
    // ladders is the one thing that can give the cut away.
    std::string listing;
    for (int bank = 1; bank <= 30; ++bank)
        listing += FormatText("B%d.1\r\n", bank).Str();
    listing += "- Total 0 steps -\r\n";
    for (int ladder = 1; ladder <= 30; ++ladder)
        listing += FormatText("L%d.1\r\n", ladder).Str();
    Rig().Inject({.kind = FaultKind::Answer, .at = "?1000.1", .text = listing + "I1\r\nEND\r\n"});
    Select("Ladder Logic banks");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(NotRead(1, "?1000.1")));
}

TEST_F(Browser, AListingThatLostALineInItsMiddleIsNotWhole)
{
    // Else the steps of a program whose header was lost would pass for those of the one before it.
    Open({.motor = {.kind = MotorKind::ThirdGeneration}});
    Rig().SetBank(4, "P4\r\n");
    Rig().SetBank(5, "P5\r\nS5\r\n");
    Rig().SetLadder(2, "I2\r\n");
    // Takes a genuine listing as the pattern, then cuts off everything up to the echo of the
    // command, so that it begins with the first bank.
    CText whole = ExchangeListing(Link(), "?1000.1", "B*", HasBothTotals);
    whole.SplitAt("?1000.1\r\n");
    ASSERT_TRUE(whole.StartsWith("B1.1\r\n")) << whole.Str();
    // Without the header B5.1 the steps P5 and S5 would pass for bank 4 while the number of steps
    // stays right. Without S5 the headers are right and the number of steps is not. Both therefore
    // have to be checked.
    for (const char* lost : {"B5.1\r\n", "S5\r\n", "L2.1\r\n", "I2\r\n", "B30.1\r\n"}) {
        std::string text = whole.Str();
        text.erase(text.find(lost), std::string_view(lost).size());
        // The damaged answer is given once, so each round meets its own damage and the reading
        // after the loop gets the true listing.
        Rig().Inject({.kind = FaultKind::Answer, .at = "?1000", .span = sim::FaultSpan::Once, .text = text});
        Select("Bank Programs");
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(NotRead(1, "?1000.1"))) << lost;
        EXPECT_FALSE(Find("banks").isVisible() || CanApply());
    }
    // A failed reading leaves the motor unread, and selecting it again repeats the reading.
    Select("Bank Programs");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_EQ(Bank(4), "B4.1\nP4");
    EXPECT_EQ(Bank(5), "B5.1\nP5\nS5");
}

TEST_F(Browser, LadderProgramsHaveTwoPages)
{
    Open({.motor = {.kind = MotorKind::ThirdGeneration}, .motors = 2});
    Rig().SetLadder(16, "JL2.2\r\nT1\r\n", 2);
    sim::MotorMemory expected = Rig().Memory(2);
    Select("Ladder Logic banks", 2);
    // The page has 15 cells, so cell 1 now stands for ladder 16 and cell 15 for ladder 30.
    Click("nextBanks");
    EXPECT_EQ(Find<QPushButton>("nextBanks").text(), "Prev 15 banks");
    EXPECT_EQ(Bank(1), "L16.2\nJL2.2\nT1");
    Type("bank15", "L30.2\nO2");
    // Turns back to the first page before applying. The text typed on the other page has to be
    // kept and written all the same.
    Click("nextBanks");
    EXPECT_EQ(Bank(1), "L1.2\nI1,O1,F1");

    Confirm("apply");
    TakeLines();
    expected.ladders[30] = "O2\r\n";
    EXPECT_TRUE(Rig().StoredMemory(2) == expected);
}

TEST_P(BrowserOfKind, ListingsThatOutlastTheirTimeOutAreReadWhole)
{
    Open({.motor = {.kind = GetParam()}});
    // 400 steps of 10 bytes make 4,000 bytes for each of three banks, more than arrives within the
    // time for one reply.
    std::string steps;
    for (int step = 0; step < 400; ++step)
        steps += "S1,A1,P1\r\n";
    for (const int bank : {1, 2, 15})
        Rig().SetBank(bank, steps);
    Select("Bank Programs");
    for (const int cell : {1, 2, 15})
        EXPECT_EQ(Bank(cell).count("S1,A1,P1"), 400);
    // An empty bank behind a long one shows whether the rest of the long listing spilled into the
    // next program.
    EXPECT_FALSE(Bank(3).contains("P1"));
}

TEST_F(Browser, TheRestOfAListingIsAwaitedAsAReply)
{
    // Otherwise the frame's answer to a power-on could exchange in the middle of it, and take some of it.
    ConnectTo({});
    bool awaiting = false;
    // Looks at the link 300 ms into the exchange, from the event loop that runs while the listing
    // is awaited.
    QTimer::singleShot(std::chrono::milliseconds(300), [&] { awaiting = Link().IsAwaitingReply(); });
    // The condition is never met, so the exchange goes on past its first part until nothing more
    // comes, and returns what it has.
    const CText listing = ExchangeListing(Link(), "?87.1", "K1.1*", [](const CText&) { return false; });
    EXPECT_TRUE(awaiting);
    EXPECT_THAT(listing.Str(), testing::HasSubstr(FormatText("K64.1=%d", Rig().Value("K64")).Str()));
}

TEST_P(BrowserOfKind, AMotorThatAnswersInPartStaysUnread)
{
    const bool third = GetParam() == MotorKind::ThirdGeneration;
    Open({.motor = {.kind = GetParam()}});
    // Strikes one stage of the reading at a time, from the first table to the last program, with
    // an answer that is absent or cut.
    std::vector<std::pair<FaultKind, const char*>> faults{
        {FaultKind::Silent, "?87.1"},
        {FaultKind::CutShort, "?87.1"},
        {FaultKind::Unanswered, third ? "?999.1" : "?93.1"},
        {FaultKind::CutShort, third ? "?999.1" : "?91.1"},
        {FaultKind::Unanswered, "?.1"},
        {FaultKind::Unanswered, third ? "?1000.1" : "?15.1"},
        {FaultKind::CutShort, third ? "?1000.1" : "?1.1"},
    };
    // Only the motors with gains can be told from one whose gains are lost.
    if (GetParam() != MotorKind::Family)
        faults.emplace_back(FaultKind::Unanswered, "%87.1");
    for (const auto& [kind, command] : faults) {
        Rig().Inject({.kind = kind, .at = command});
        Select("Bank Programs");
        // Cleared before the checks, so the next round and the reading after the loop meet a motor
        // without this fault.
        Rig().ClearFaults();
        // The message names the very command that failed. One command gives one message, so the
        // reading stops there instead of going on to the next table.
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(NotRead(1, command)));
        EXPECT_FALSE(Find("banks").isVisible() || CanApply() || Find("applyAll").isEnabled());
    }
    Select("Bank Programs");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_TRUE(Bank(1).contains("S5,A4,P2"));
}

TEST_F(Browser, TakesOnlyTheCodesOfK37ThatNameAResolution)
{
    Open();
    Select("Resolution + Speed Unit");
    const QString held = ValueOf("K37");
    // Neither code names a resolution. The old value stays, and since nothing has changed there is
    // nothing to apply.
    for (const char* code : {"35", "9"}) {
        Edit("K37", code);
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(LoadString(IDS_PARAMETER_NO_SUCH_CODE).Str()));
        EXPECT_EQ(ValueOf("K37"), held);
        EXPECT_FALSE(CanApply());
    }
    Edit("K37", "30");
    TakeLines();
    Confirm("apply");
    EXPECT_THAT(TakeLines(), ElementsAre("K37.1=30", "$.1"));
}

TEST_F(Browser, ProtectedParametersNeedAPasswordOnce)
{
    Open();
    Frame().EnterFactoryPassword("MossCrab");
    Select("All Parameters");
    // No answer is prepared for this question, so it leads to no dialog; only its text is checked.
    DoubleClick("K17");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(LoadString(IDS_ASK_AGENT_PASSWORD).Str()));

    m_prompter.WillAnswer(Answer::Ok);
    // The second handler is set from within the first, because the dialog for the value opens
    // after the one for the password has closed.
    WhenDialog([this](QDialog& password) {
        Enter(password, "password", "1234");
        WhenDialog([](QDialog& dialog) { Enter(dialog, "value", "9999"); });
    });
    DoubleClick("K5");
    // Needs no handler for a password: the one entered for K5 holds for K17 too.
    Edit("K17", "50");
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(LoadString(IDS_ASK_MOTOR_PASSWORD).Str(), "The value you set is too large!"));
    TakeLines();
    Confirm("apply");
    // The password line has to come before the protected values. K5 goes out as 2048, as the entry
    // of 9999 was too large and was replaced. No $ line follows these writes.
    EXPECT_THAT(TakeLines(), ElementsAre("W.1=1234", "K5.1=2048", "K17.1=50"));
    EXPECT_EQ(Rig().Value("K5"), 2048);
}

TEST_F(Browser, ChangesOutliveAClosedPortAndAreOfferedOnLeaving)
{
    Open({.motors = 2});
    Select("Hinf Controller");
    Edit("H2", "-40");
    Link().Close();
    Confirm("apply");
    EXPECT_EQ(m_prompter.TakeTexts().back(), LoadString(IDS_NOT_WRITTEN_PORT_CLOSED));
    // A failed write keeps the change, so it can be applied again once the port is open.
    EXPECT_TRUE(CanApply());

    ASSERT_TRUE(Link().Open(false));
    Select("Dynamic Motion", 2);
    Edit("S", "55");
    TakeLines();
    m_prompter.WillAnswer(Answer::Ok);
    // Closing asks one question for both motors, although the change to motor 1 dates from before
    // the port was closed.
    CloseFrame();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(LoadString(IDS_ASK_SAVE_CHANGES).Str()));
    // The last line to come is the $ of motor 2. Waiting for it makes sure that the list below is
    // complete.
    EXPECT_TRUE(Eventually([this] { return Rig().Received("$.2"); }));
    EXPECT_THAT(Rig().Lines(), ElementsAre("H2.1=-40", "$.1", "S.2=55", "$.2"));
}

TEST_F(Browser, NoJogWhileAMotorIsBeingRead)
{
    // The jog would stop and query the motors in the middle of the reading, and take its replies.
    Open();
    // Stays empty if the handler does not run, so that case fails the comparison with false as
    // well.
    std::optional<bool> offered;
    // Acts as soon as the rig has got ?92.1, a command from the middle of the reading.
    const CAsSoonAs reading([&] { return Rig().Received("?92.1"); },
                            [&] { offered = Action(Command::Jog).isEnabled(); });
    Select("Position");
    EXPECT_EQ(offered, false);
    EXPECT_TRUE(Action(Command::Jog).isEnabled());
}

TEST_F(Browser, CommandsThatReadTheMotorWaitUntilAMotorHasBeenRead)
{
    // Each would exchange with the motor, or save a list, in the middle of a bank's listing.
    Open();
    std::string steps;
    // A long program gives the commands below time to come in while its listing is still under
    // way.
    for (int step = 0; step < 400; ++step)
        steps += "S1,A1,P1\r\n";
    Rig().SetBank(1, steps);
    const std::filesystem::path dump = DataPath("KParam.dat");
    // Selects the programs and runs act once bank 1 has been asked for. It then checks that act
    // did run and that the listing lost none of its 400 steps.
    const auto duringListing = [&](const std::function<void()>& act) {
        const CAsSoonAs listing([&] { return Rig().Received("?1.1"); }, act);
        Select("Bank Programs");
        EXPECT_TRUE(listing.HasRun());
        EXPECT_EQ(Bank(1).count("S1,A1,P1"), 400);
    };

    duringListing([&] {
        // RunCommand does not go through the menu, so the commands have to refuse by themselves
        // and not just be greyed out.
        for (const Command command : {Command::MotionCalculator, Command::DumpParameters, Command::Japanese})
            Frame().RunCommand(command);
    });
    EXPECT_EQ(FindWidget("motionCalculator"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dump));
    EXPECT_EQ(Frame().m_strLanguage, "English");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    // A language switch makes the calculator anew.
    Trigger(Command::MotionCalculator);
    // The motor was read above, and a new scan makes the next selection ask for its banks again.
    Reopen();
    duringListing([&] { Frame().RunCommand(Command::Japanese); });
    EXPECT_EQ(Frame().m_strLanguage, "English");
    // With the link idle the same command does write the file, so its absence above was due to the
    // listing.
    Trigger(Command::DumpParameters);
    EXPECT_TRUE(std::filesystem::exists(dump));
}

TEST_F(Browser, OpensOnlyOnAnIdleLink)
{
    // Inside the calculator's reading of K37 the scan would be refused, and find no motor.
    ConnectTo({});
    // Delays the answer by 300 ms, which keeps the calculator's reading open long enough to try
    // the browser in the middle of it.
    Rig().Inject({.kind = FaultKind::Late, .at = "K37.1", .delay = std::chrono::milliseconds(300)});
    std::optional<bool> offered;
    const CAsSoonAs reading([&] { return Rig().Received("K37.1"); },
                            [&] {
                                offered = Action(Command::MotorBrowser).isEnabled();
                                Frame().RunCommand(Command::MotorBrowser);
                            });
    Trigger(Command::MotionCalculator);
    // Makes sure that the handler ran at all; otherwise the checks below would say nothing.
    ASSERT_TRUE(offered.has_value());
    EXPECT_FALSE(*offered);
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::Terminal);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    // The refusal leaves no trace: once the link is idle, the browser opens and finds its motor.
    Reopen();
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
}

TEST_F(Browser, TheLogIsMailedOnlyOnAnIdleLink)
{
    // Mailing closes the port for a moment, and the listing under way would lose its middle.
    Open();
    std::string steps;
    for (int step = 0; step < 400; ++step)
        steps += "S1,A1,P1\r\n";
    Rig().SetBank(1, steps);
    std::optional<bool> offered;
    const CAsSoonAs listing([&] { return Rig().Received("?1.1"); },
                            [&] {
                                offered = Action(Command::DataLog).isEnabled();
                                // Ends here as long as the command is not offered. If it were, the
                                // rest would mail the log in the middle of the listing, and the
                                // count of steps at the end would fall short.
                                if (!*offered)
                                    return;
                                WhenDialog([this](QDialog&) {
                                    Click("logOn");
                                    WhenDialog([](QDialog& mail) { mail.reject(); });
                                    Click("email");
                                    Click("ok");
                                });
                                Frame().RunCommand(Command::DataLog);
                            });
    Select("Bank Programs");
    ASSERT_TRUE(offered.has_value());
    EXPECT_FALSE(*offered);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_EQ(Bank(1).count("S1,A1,P1"), 400);
}

TEST_F(Browser, ScansAgainForAFactoryPasswordOnlyOnAnIdleLink)
{
    // Else the new scan, refused inside the calculator's reading, would find no motor and hide the edit.
    Open();
    Select("Position");
    Edit("P1", "5");
    // As in OpensOnlyOnAnIdleLink, the late answer keeps an exchange open while the command is
    // tried.
    Rig().Inject({.kind = FaultKind::Late, .at = "K37.1", .delay = std::chrono::milliseconds(300)});
    std::optional<bool> offered;
    const CAsSoonAs reading([&] { return Rig().Received("K37.1"); },
                            [&] {
                                offered = Action(Command::FactoryPassword).isEnabled();
                                if (!*offered)
                                    return;
                                WhenDialog([](QDialog& dialog) { Enter(dialog, "password", "MossCrab"); });
                                Frame().RunCommand(Command::FactoryPassword);
                            });
    Trigger(Command::MotionCalculator);
    ASSERT_TRUE(offered.has_value());
    EXPECT_FALSE(*offered);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    // The motor is still in the tree and its change can still be applied, so no second scan has
    // taken place.
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_TRUE(CanApply());
}

TEST_F(Browser, PowerOnBehindADialogEmptiesTheView)
{
    Open();
    Select("Position");
    Edit("P1", "5");
    WhenDialog([this](QDialog& dialog) {
        // The motor restarts while the dialog for P2 is open. The view empties behind it, and the
        // value confirmed afterwards has no place to go.
        Rig().PowerCycle();
        EXPECT_TRUE(Eventually([] { return Tree().topLevelItemCount() == 0; }));
        Enter(dialog, "value", "6");
    });
    DoubleClick("P2");
    EXPECT_EQ(List().rowCount(), 0);
    EXPECT_FALSE(CanApply() || Find("applyAll").isEnabled());
    // The changes to P1 and P2 are both gone, so closing asks nothing. The note about the power-on
    // is the one message.
    CloseFrame();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(LoadString(IDS_BROWSER_POWER_ON).Str()));
}

TEST_F(Browser, AnEditBehindAPowerOnAndANewScanGoesNowhere)
{
    Open();
    Select("Position");
    WhenDialog([this](QDialog& dialog) {
        Rig().PowerCycle();
        EXPECT_TRUE(Eventually([] { return Tree().topLevelItemCount() == 0; }));
        // The new scan puts a motor back into the tree while the old dialog is still open. The
        // value typed there belongs to the reading before the restart and must not reach the new
        // one.
        Frame().EnterFactoryPassword("MossCrab");
        EXPECT_EQ(Tree().topLevelItemCount(), 1);
        Enter(dialog, "value", "6");
    });
    DoubleClick("P2");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(LoadString(IDS_BROWSER_POWER_ON).Str()));
    TakeLines();
    CloseFrame();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_THAT(Rig().Lines(), IsEmpty());
}

TEST_F(Browser, AnEditStaysWithTheMotorThatItWasAskedFor)
{
    Open({.motors = 2});
    // A value of its own for motor 2, so that the table shows which motor it is displaying.
    Rig().SetValue("P2", 222, 2);
    Rig().SetValue("P20", 2020);
    // Reads both motors in advance. The changes of selection behind the dialog then need no
    // exchange.
    Select("Position", 2);
    Select("Position");
    const QString own = ValueOf("P2");
    // The tree's selection takes effect a moment after the click, which may come after a double-click.
    const auto selectBehind = [this](const QString& label, int motor, const std::function<bool()>& shown) {
        // Captures by value, since the handler runs after this call has returned. It changes the
        // selection while the dialog is open and confirms once the table shows the new one.
        WhenDialog([=](QDialog& dialog) {
            Tree().setCurrentItem(Tree().findItems(label, Qt::MatchRecursive).value(motor - 1));
            EXPECT_TRUE(Eventually(shown));
            Enter(dialog, "value", "77");
        });
    };

    // Another motor: the value goes nowhere.
    selectBehind("Position", 2, [] { return ValueOf("P2") == "222"; });
    DoubleClick("P2");
    EXPECT_EQ(ValueOf("P2"), "222");
    EXPECT_FALSE(CanApply());
    Select("Position");
    EXPECT_EQ(ValueOf("P2"), own);

    // The same motor, with a shorter list: the value is kept, and shown where it belongs.
    selectBehind("Time Delay", 1, [] { return !List().findItems("T1", Qt::MatchExactly).isEmpty(); });
    // The list of timers has eight rows, so the place where P20 stood no longer exists. The value
    // has to be kept by its parameter and not by its row.
    DoubleClick("P20");
    EXPECT_TRUE(CanApply());
    Select("Position");
    EXPECT_EQ(ValueOf("P20"), "77");
}

TEST_F(Browser, ApplyWritesTheMotorThatItsQuestionNames)
{
    Open({.motors = 2});
    Select("Position", 2);
    Edit("P2", "22");
    Select("Position");
    Edit("P1", "11");
    TakeLines();

    // A question that pumps, answered once the selection of motor 2 has taken effect behind it.
    struct : CPrompter {
        // Pumping here lets the pending selection of motor 2 take effect between the click on
        // apply and the answer.
        Answer Ask(const MessagePrompt& prompt) override
        {
            texts.push_back(prompt.text);
            PumpMessages();
            return Answer::Ok;
        }
        std::vector<std::string> texts;
    } prompter;
    // The prompter is a local object, so the previous one is put back below before this goes out
    // of scope.
    CPrompter* const previous = SetPrompter(&prompter);
    // Set without pumping, unlike in Select, so the click on apply comes first.
    Tree().setCurrentItem(Tree().findItems("Position", Qt::MatchRecursive).value(1));
    Click("apply");
    SetPrompter(previous);

    EXPECT_THAT(prompter.texts, ElementsAre(testing::EndsWith(" 1? ")));
    EXPECT_THAT(TakeLines(), ElementsAre("P1.1=11", "$.1"));
    // Motor 2 is the one shown by now, and its own change is still waiting to be applied.
    EXPECT_EQ(ValueOf("P2"), "22");
    EXPECT_TRUE(CanApply());
}

TEST_F(Browser, WritesNoMotorThatTheLastScanDidNotFind)
{
    Open({.motors = 3});
    // Gives each motor a change of its own: 11, 12 and 13.
    for (int motor = 1; motor <= 3; ++motor) {
        Select("Position", motor);
        Edit("P1", QString::number(10 + motor));
    }
    EXPECT_TRUE(Find("applyAll").isEnabled());

    // One answer claims two motors, so the next scan finds motors 1 and 2 while the change to
    // motor 3 is still held.
    Rig().Inject(
        {.kind = FaultKind::Answer, .at = "%84.1", .span = sim::FaultSpan::Once, .text = "maxAxisNo=2\r\n"});
    // Entering the password scans again, which is how these tests get a new scan without closing
    // the view.
    Frame().EnterFactoryPassword("MossCrab");
    ASSERT_EQ(Tree().topLevelItemCount(), 2);
    TakeLines();
    Confirm("applyAll");
    EXPECT_THAT(TakeLines(), ElementsAre("P1.1=11", "$.1", "P1.2=12", "$.2"));
    m_prompter.TakeTexts();

    // Nor when the view closes.
    m_prompter.WillAnswer(Answer::Ok);
    CloseFrame();
    // With motors 1 and 2 written, the change to motor 3 alone must not bring up the question
    // about saving.
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_THAT(Rig().Lines(), testing::Each(testing::Not(testing::HasSubstr(".3"))));
}

TEST_F(Browser, ApplyAllWaitsForEveryMotorOfTheLastScan)
{
    // Scans again with the given number of motors reported, whatever the rig holds.
    const auto scanFinding = [this](int count) {
        Rig().Inject({.kind = FaultKind::Answer,
                      .at = "%84.1",
                      .span = sim::FaultSpan::Once,
                      .text = FormatText("maxAxisNo=%d\r\n", count).Str()});
        Frame().EnterFactoryPassword("MossCrab");
        ASSERT_EQ(Tree().topLevelItemCount(), count);
    };
    ConnectTo({.motors = 4});
    Rig().Inject(
        {.kind = FaultKind::Answer, .at = "%84.1", .span = sim::FaultSpan::Once, .text = "maxAxisNo=3\r\n"});
    Reopen();
    Select("Position", 3);
    // Motor 3 has been read but is no longer found. Counted by number alone, its reading would
    // make up for one of the two that are still unread.
    scanFinding(2);
    Select("Position");
    EXPECT_FALSE(Find("applyAll").isEnabled());
    Select("Position", 2);
    EXPECT_TRUE(Find("applyAll").isEnabled());

    scanFinding(4);
    // Motors 1 to 3 were read at some time before, and 4 was not. Reading that one is enough, so
    // earlier readings outlive a scan.
    EXPECT_FALSE(Find("applyAll").isEnabled());
    Select("Position", 4);
    EXPECT_TRUE(Find("applyAll").isEnabled());
}

TEST_F(Browser, PowerOnBehindThePasswordDialogChangesNothing)
{
    Open();
    Frame().EnterFactoryPassword("MossCrab");
    Rig().SetValue("K1", 0);
    Select("Zenthra Parameters");
    m_prompter.WillAnswer(Answer::Ok);
    WhenDialog([this](QDialog& password) {
        Rig().PowerCycle();
        EXPECT_TRUE(Eventually([] { return Tree().topLevelItemCount() == 0; }));
        Enter(password, "password", "1234");
        // The value dialog still opens after the restart and shows the 0 that was read before.
        // What is entered there must not become a change.
        WhenDialog([](QDialog& dialog) {
            EXPECT_EQ(Find<QLineEdit>("value", &dialog).text(), "0: 100 pulse");
            Enter(dialog, "value", "1");
        });
    });
    DoubleClick("K1");
    EXPECT_FALSE(CanApply());
}

TEST_F(Browser, ANewScanBehindThePasswordLeavesTheDialogItsParameter)
{
    Open();
    Frame().EnterFactoryPassword("MossCrab");
    Select("Zenthra Parameters");
    // Kept for comparison, because the scan below replaces the data that the list was filled from.
    const QString description = List().item(RowOf("K1"), 0)->text();
    m_prompter.WillAnswer(Answer::Ok);
    WhenDialog([&](QDialog& password) {
        // The scan replaces what it knows of each motor, the catalogue among it.
        Frame().EnterFactoryPassword("MossCrab");
        Enter(password, "password", "1234");
        WhenDialog([&](QDialog& dialog) {
            // The dialog that follows the password must describe the parameter that was
            // double-clicked, so it cannot depend on the data that the scan has replaced.
            EXPECT_EQ(Find<QLineEdit>("description", &dialog).text(), description);
            EXPECT_EQ(Find<QLineEdit>("value", &dialog).text(), "0: 100 pulse");
        });
    });
    DoubleClick("K1");
}

TEST_F(Browser, SavesTheListAndSaysSoOnlyWhenItDid)
{
    Open();
    Select("Push Mode");
    const std::filesystem::path path = DataPath("KParam.dat");
    Trigger(Command::DumpParameters);
    // Each row becomes one line: description, value, unit and name, ended with CRLF.
    EXPECT_EQ(ReadFile(path),
              "Push Mode/Open Loop Holding Current Level,30,%,K60\r\nPush Time,200,50msec,K61\r\n");

    std::filesystem::remove(path);
    // A directory of the same name makes the writing fail. The button then has to report that,
    // where the command before it reported success.
    std::filesystem::create_directory(path);
    Click("saveToFile");
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre("Parameters on above table has been written into " + path.string(),
                            path.string() + " could not be written."));
}

TEST_F(Browser, AScanThatFailsSaysWhyOnce)
{
    Open({.motors = 2});
    const std::string tooLarge = FormatString(IDS_TABLES_TOO_LARGE, 2).Str();
    // Both a count of 17 and an empty answer pass for no motor at all. The sizes are refused when
    // far too large or negative, before any table is laid out by them. Version 2.38 leads to the
    // file for 23x, which is not there.
    const struct {
        const char* command;
        const char* answer;
        std::string message;
    } cases[] = {
        {"%84.1", "maxAxisNo=17\r\n", "No motor found!"},
        {"%84.1", "", "No motor found!"},
        {"%100.2", "SV=2.08,K=2147483647,P=2147483647,S=2,HK=8\r\n", tooLarge},
        {"%100.2", "SV=2.08,K=69,P=-5,HK=8\r\n", tooLarge},
        {"%100.2", "SV=2.08,K=69,B=256,HK=8\r\n", tooLarge},
        {"%100.2", "SV=2.38,K=69,HK=8\r\n", DataPath("MotorBrowser_EN23x.ini").string() + " is not found."},
    };
    for (const auto& each : cases) {
        Rig().Inject({.kind = FaultKind::Answer,
                      .at = each.command,
                      .span = sim::FaultSpan::Once,
                      .text = each.answer});
        Reopen();
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(each.message));
        // Motor 1 answered properly in the cases where motor 2 fails, yet the tree stays empty:
        // the scan counts as a whole.
        EXPECT_EQ(Tree().topLevelItemCount(), 0);
    }
}

TEST_F(Browser, CutsAKTableThatItsFileIsFarFromDescribing)
{
    Open({.motor = {.kind = MotorKind::Family, .kParameters = 90}});
    Select("All Parameters");
    // The motor reports 90 K parameters and the list stops at K69. With 89, as in the second half,
    // all of them up to K89 are shown.
    EXPECT_EQ(Contents(), " K20 .. K69");
    Select("Position");
    // The surplus lines of the K table must not run over into the table that is read next.
    EXPECT_EQ(ValueOf("P1"), "1000");

    Rig().Inject({.kind = FaultKind::Answer, .at = "%100", .text = "SV=2.20,K=89,HK=0\r\n"});
    Reopen();
    Select("All Parameters");
    EXPECT_EQ(Contents(), " K20 .. K89");
}

TEST_F(Browser, ADumpThatLostALineInItsMiddleIsNotTaken)
{
    // This motor lists more than is shown, so that the values behind a lost line are still enough.
    Open({.motor = {.kind = MotorKind::Family, .kParameters = 90}});
    std::string dump = Link().Ask("?87.1", "K90.1*").Str();
    const std::size_t lost = dump.find("K21.1=");
    // Removes the whole line that holds K21, from behind the line end before it up to and
    // including its own.
    dump.erase(dump.rfind('\n', lost) + 1, dump.find('\n', lost) - dump.rfind('\n', lost));
    // Drops the first line, the echo of the command, so that the injected text begins with the
    // values.
    dump.erase(0, dump.find('\n') + 1);
    Rig().Inject({.kind = FaultKind::Answer, .at = "?87", .span = sim::FaultSpan::Once, .text = dump});
    Select("All Parameters");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(NotRead(1, "?87.1")));
    // Moving to another group and back reads again, as the damaged answer was given once.
    Select("Position");
    Select("All Parameters");
    EXPECT_EQ(ValueOf("K69"), QString::number(Rig().Value("K69")));
}

TEST_F(Browser, AMotorWhoseTablesChangedIsReadAgain)
{
    ConnectTo();
    std::string identification = AskIdentification(Link(), 1).Str();
    ASSERT_NE(identification.find(",P=25,"), std::string::npos);
    // Makes the motor claim 20 positions instead of 25. Both texts are six characters long, so the
    // rest of the answer stays as it is.
    identification.replace(identification.find(",P=25,"), 6, ",P=20,");
    Rig().Inject(
        {.kind = FaultKind::Answer, .at = "%100.1", .span = sim::FaultSpan::Once, .text = identification});
    Reopen();
    Select("Position");
    EXPECT_EQ(Contents(), " P1 .. P20");
    TakeLines();

    // Now it says what it has, and the list shows it.
    Frame().EnterFactoryPassword("MossCrab");
    Select("Position");
    EXPECT_EQ(Contents(), " P1 .. P25");
    // The first reading covered 20 positions. With 25 reported it no longer fits, so the table has
    // to be asked for again.
    EXPECT_TRUE(Rig().Received("?91.1"));
}

TEST_F(Browser, AnEarlyMotorIsKnownByWhatItSaidAtPowerOn)
{
    // Versions 1.00 to 1.09 look for a file of this name, so the existing one is copied to stand
    // in for it.
    std::filesystem::copy(DataPath("MotorBrowser_EN220.ini"), DataPath("MotorBrowser_EN10x.ini"));
    ConnectTo({.motor = {.kind = MotorKind::Family, .version = "1.07", .identifies = false}, .motors = 2});
    Frame().m_strFamilyVersions = "1.07";
    Rig().PowerCycle();
    // ID2 shows that the second motor has announced itself too. A scan before that would know
    // nothing of it.
    ASSERT_TRUE(Eventually([this] { return Frame().m_strPowerOnText.Contains("ID2"); }));
    TakeLines();
    Frame().ShowMotorBrowser();
    // The power-on text supplies the version, so after the unanswered %100 the timers need not be
    // asked for.
    EXPECT_THAT(TakeLines(), ElementsAre("%84.1", "%100.1", "%100.2"));
    Select("Time Delay", 2);
    EXPECT_EQ(Contents(), " T1 .. T7");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(Browser, AMotorThatSaysNothingOfItselfIsKnownByItsTimers)
{
    std::filesystem::copy(DataPath("MotorBrowser_EN220.ini"), DataPath("MotorBrowser_EN.ini"));
    ConnectTo({.motor = {.kind = MotorKind::Family, .version = "1.07", .identifies = false}});
    TakeLines();
    Frame().ShowMotorBrowser();
    // With no power-on text to go by, the scan asks for the timers and tells the motor by how many
    // there are. It has seven of them, and its K table ends at K61.
    EXPECT_THAT(TakeLines(), ElementsAre("%84.1", "%100.1", "?94.1"));
    Select("Time Delay");
    EXPECT_EQ(Contents(), " T1 .. T7");
    Select("All Parameters");
    EXPECT_EQ(Contents(), " K20 .. K61");
}

TEST_F(Browser, AMotorWhoseTimersWentUnheardIsNotTakenForOneWithFewer)
{
    std::filesystem::copy(DataPath("MotorBrowser_EN220.ini"), DataPath("MotorBrowser_EN.ini"));
    ConnectTo({.motor = {.kind = MotorKind::Family, .identifies = false}});
    // The first line of the timers holds T1 to T4.
    const std::size_t firstLine = std::string_view("T1.1=100,T2.1=200,T3.1=300,T4.1=400\r\n").size();
    for (const sim::Fault& fault :
         {sim::Fault{.kind = FaultKind::Unanswered, .at = "?94.1"},
          sim::Fault{.kind = FaultKind::CutShort, .at = "?94.1", .keep = firstLine}}) {
        Rig().Inject(fault);
        Reopen();
        Rig().ClearFaults();
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(NotRead(1, "?94.1")));
        EXPECT_EQ(Tree().topLevelItemCount(), 0);
    }
    // The same motor, once heard in full, turns out to have eight timers.
    Reopen();
    Select("Time Delay");
    EXPECT_EQ(Contents(), " T1 .. T8");
}

TEST_F(Browser, AMotorWhoseSizesWentUnheardStaysUnread)
{
    // Without its sizes it would pass for the earliest firmware, and show a part of its K table as all of it.
    std::filesystem::copy(DataPath("MotorBrowser_EN220.ini"), DataPath("MotorBrowser_EN.ini"));
    Open({.motor = {.kind = MotorKind::Family}});
    // The motor does identify itself, but this one answer is lost. That must be told apart from a
    // motor that cannot answer.
    Rig().Inject({.kind = FaultKind::Unanswered, .at = "%100.1"});
    Reopen();
    Rig().ClearFaults();
    Select("All Parameters");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(NotRead(1, "%100.1")));
    EXPECT_FALSE(List().isVisible() && List().rowCount() > 0);
    Reopen();
    Select("All Parameters");
    // The full table up to K69 is shown once the sizes have been heard.
    EXPECT_EQ(Contents(), " K20 .. K69");
}

} // namespace
} // namespace zenthra
