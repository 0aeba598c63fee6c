/*
 * Drives the dialog that copies one motor's settings onto another, against simulated motors on one
 * line. A test connects the motors, gives motor 2 something worth copying, injects a fault where
 * it needs one, and works the dialog through InDialog(). Reading the source has to succeed before
 * the copy button is enabled, and the copy ends with a check that reads the destination back.
 * Results are judged by the texts shown to the user, the lines the motors received and the memory
 * they hold afterwards. The last test calls HoldsCopy() on data built in place, with no dialog.
 */
#include "setup_tool/parameters/motor/motor_writes.h"
#include "tests/setup_tool/parameters/parameters_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace zenthra {
namespace {

// Compared letter for letter with the text the program shows, so the spelling has to stay the same
// as there.
constexpr const char* kCopySucceeded = "The Process of Copying is completed sucessfully";
constexpr const char* kCopyFailed = "The Process of Copying is failed";

class Copy : public CParametersTest {
protected:
    /// Drives the dialog, with motor 2 for the source and motor 3 for the destination.
    void InDialog(const std::function<void()>& drive)
    {
        // Not WhenDialog(), which may come inside the exchange that counts the motors.
        QTimer poll;
        // Ticks until the read button exists and is enabled, which is the sign that the dialog has
        // opened and can be used.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const QWidget* read = FindWidget("read");
            if (!read || !read->isEnabled())
                return;
            // Stopped before anything is driven, since the clicks below may process events and a
            // further tick would start the sequence a second time.
            poll.stop();
            Find<QComboBox>("source").setCurrentText("2");
            Find<QComboBox>("destination").setCurrentText("3");
            drive();
            Click("ok");
        });
        // Started before the command, because the timer is local to this function and `drive` can
        // run only while Trigger() has not yet returned.
        poll.start(2);
        Trigger(Command::CopyMotorSettings);
    }

    void ReadAndCopy()
    {
        InDialog([this] {
            Click("read");
            // Forgets the traffic of the read, so that the lines a test looks at afterwards belong
            // to the copy alone.
            Rig().ClearLines();
            Click("copy");
            EXPECT_EQ(Find<QPlainTextEdit>("status").toPlainText(), Caption(IDS_COPY_POWER_OFF));
        });
    }
};

class CopyOfKind : public Copy, public testing::WithParamInterface<sim::MotorKind> {};
INSTANTIATE_TEST_SUITE_P(Every, CopyOfKind, kEveryKind, KindName);

// Gives the source values in every table the kind has, copies, and compares whole memories. Banks
// and ladders that only the destination had must be gone afterwards, because the expected memory
// is the source's.
TEST_P(CopyOfKind, MakesTheDestinationEqualAndLeavesTheSourceAlone)
{
    const bool third = GetParam() == sim::MotorKind::ThirdGeneration;
    ConnectTo({.motor = {.kind = GetParam(), .echo = GetParam() != sim::MotorKind::Family}, .motors = 3});
    for (const char* name : {"K24", "K69", "P25", "S1", "A8", "T8", "A0"})
        Rig().SetValue(name, 444, 2);
    if (GetParam() != sim::MotorKind::Family)
        Rig().SetValue("H7", 555, 2);
    Rig().SetBank(15, "S2,P9\r\nT3\r\n", 2);
    // Bank 4 exists in the destination alone, so a copy that skipped the empty banks of the source
    // would leave it behind and fail the comparison.
    Rig().SetBank(4, "P4\r\n", 3);
    if (third) {
        for (const char* name : {"K72", "M8", "N1", "R25", "V15", "R0"})
            Rig().SetValue(name, 666, 2);
        Rig().SetLadder(30, "I2,O2,F2\r\n", 2);
        Rig().SetLadder(5, "O1\r\n", 3);
    }
    const sim::MotorMemory bystander = Rig().Memory(1);
    const sim::MotorMemory source = Rig().Memory(2);
    sim::MotorMemory expected = source;
    // K19 is the one value that the destination keeps as its own; HoldsCopy() allows for the same
    // difference.
    expected.values["K19"] = Rig().Value("K19", 3);

    ReadAndCopy();
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(kCopySucceeded));
    EXPECT_TRUE(Rig().StoredMemory(3) == expected);
    EXPECT_TRUE(Rig().Memory(2) == source);
    EXPECT_TRUE(Rig().Memory(1) == bystander);

    const Texts lines = Rig().Lines();
    // The copy must open with these lines. Before the third generation the header is a bare "B1"
    // with no motor number, so the bank goes to whichever motor ".3" has selected.
    const Texts first{"%100.3", ".3", third ? "B1.3" : "B1", "S5,A4,P2"};
    // The last value is followed by "$.3" and "W.3=0", and the check begins with "?87.3" only
    // after them, so that it reads what the writes have left.
    const Texts last{third ? "V15.3=666" : "A.3=444", "$.3", "W.3=0", "?87.3"};
    EXPECT_EQ(std::ranges::search(lines, first).begin(), lines.begin());
    EXPECT_FALSE(std::ranges::search(lines, last).empty());
    // Once the source has been read, no line of the copy may address it.
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr(".2"))));
}

// A stop for motor 1 slips in between the ".3" that selects the destination and the bank lines,
// which carry no number. Without a fresh selection the banks could end up in motor 1, which is why
// its memory is compared as well.
TEST_F(Copy, AnEarlierBankReachesTheDestinationThoughAToolboxStopOvertakesIt)
{
    ConnectTo({.motors = 3});
    Rig().SetBank(15, "S2,P9\r\nT3\r\n", 2);
    const sim::MotorMemory bystander = Rig().Memory(1);
    bool stopped = false;
    InDialog([&] {
        Click("read");
        Rig().ClearLines();
        // Set up after the read and held in a variable, so that it is still waiting while the
        // click below runs the copy.
        const auto stop = StopFromToolboxBehind(".3", 1);
        Click("copy");
        stopped = stop->HasRun();
    });
    // Without this the test would also pass when the stop never came between the lines.
    ASSERT_TRUE(stopped);
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(kCopySucceeded));
    EXPECT_EQ(Rig().StoredMemory(3).banks, Rig().Memory(2).banks);
    EXPECT_TRUE(Rig().Memory(1) == bystander);
}

TEST_F(Copy, NeedsASourceThatWasReadWhole)
{
    using enum sim::FaultKind;
    ConnectTo({.motors = 3});
    // Each fault strikes another step of the read, and the complaint names the command that stayed
    // without a whole answer. A motor silent from ".2" on is reported by the first question after
    // it. In the last case the answer arrives whole, but its sizes are refused with a text of
    // their own.
    const std::pair<sim::Fault, std::string> cases[] = {
        {{.kind = Silent, .at = ".2"}, NotRead(2, "?87.2")},
        {{.kind = CutShort, .at = "?91.2"}, NotRead(2, "?91.2")},
        {{.kind = Unanswered, .at = "%87.2"}, NotRead(2, "%87.2")},
        {{.kind = Unanswered, .at = "?7.2"}, NotRead(2, "?7.2")},
        {{.kind = Answer, .at = "%100.2", .text = "K=69,B=32,HK=8\r\n"},
         FormatString(IDS_TABLES_TOO_LARGE, 2).Str()},
    };
    InDialog([&] {
        for (const auto& each : cases) {
            Rig().Inject(each.first);
            Click("read");
            Rig().ClearFaults();
            EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(each.second));
            EXPECT_FALSE(Find("copy").isEnabled());
        }
        // The same dialog recovers once the faults are gone: a whole read enables the copy and
        // disables a second read.
        Click("read");
        EXPECT_TRUE(Find("copy").isEnabled());
        EXPECT_FALSE(Find("read").isEnabled());
    });
}

TEST_F(Copy, MakesUpNoValuesForAnEarlyMotor)
{
    ConnectTo({.motor = {.kind = sim::MotorKind::Family, .identifies = false}, .motors = 3});
    Rig().SetValue("T8", 444, 2);
    ReadAndCopy();
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(kCopySucceeded));
    EXPECT_EQ(Rig().Value("T8", 3), 444);
    // The source reported neither value, so a write of 0 would be an invention that overwrites
    // what the destination holds.
    EXPECT_FALSE(Rig().Received("K62.3=0") || Rig().Received("H0.3=0"));
}

TEST_F(Copy, NeedsTheWholeOfAnEarlySource)
{
    // It says nothing of its sizes, so only the dumps themselves show where they were cut.
    ConnectTo({.motor = {.identifies = false}, .motors = 3});
    // A motor of the maker's line has its gains, so that a dump without them is a lost one.
    Frame().m_bNoVendorToken = false;
    Rig().SetValue("H5", 999, 2);
    // Dumps hold four values to a line.
    const auto firstLine = [this](char table, int first) {
        std::size_t length = 0;
        for (int index = first; index < first + 4; ++index) {
            const std::string name = table + std::to_string(index);
            length += FormatText("%s.2=%d,", name, Rig().Value(name, 2)).GetLength();
        }
        // Each of the four values was counted with a comma. The last comma stands in for the
        // carriage return, and 1 is added for the line feed: four pieces such as "T1.2=100," make
        // 36, and the line is 37 long.
        return length + 1;
    };
    const std::pair<sim::Fault, const char*> cases[] = {
        {{.kind = sim::FaultKind::CutShort, .at = "%87.2", .keep = firstLine('H', 0)}, "%87.2"},
        {{.kind = sim::FaultKind::Unanswered, .at = "%87.2"}, "%87.2"},
        {{.kind = sim::FaultKind::CutShort, .at = "?94.2", .keep = firstLine('T', 1)}, "?94.2"},
    };
    InDialog([&] {
        for (const auto& [fault, command] : cases) {
            Rig().Inject(fault);
            Click("read");
            Rig().ClearFaults();
            EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(NotRead(2, command)));
            EXPECT_FALSE(Find("copy").isEnabled());
        }
        Click("read");
        Click("copy");
    });
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(kCopySucceeded));
    // H5 is on the second line of its dump, the part that the first fault cut away.
    EXPECT_EQ(Rig().StoredMemory(3).values["H5"], 999);
}

TEST_F(Copy, NeedsTheSizesOfAnEarlierSourceWithMoreThanTheEarliestHas)
{
    // Without its answers to "%100" the source would pass for a motor of 15 banks.
    ConnectTo({.motor = {.banks = 20}, .motors = 3});
    // Bank 18 lies beyond the 15 that would be assumed, so it would be lost without a word if the
    // read were accepted.
    Rig().SetBank(18, "P9\r\n", 2);
    InDialog([this] {
        // Whichever of the two answers is lost, the complaint names "%100.2", the question about
        // the sizes.
        for (const char* lost : {"%100.2", "?16.2"}) {
            Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = lost});
            Click("read");
            EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(NotRead(2, "%100.2")));
            EXPECT_FALSE(Find("copy").isEnabled());
        }
        Rig().ClearFaults();
        Click("read");
        Click("copy");
    });
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(kCopySucceeded));
    EXPECT_EQ(Rig().StoredMemory(3).banks[18], "P9\r\n");
}

TEST_F(Copy, NeedsTheSizesOfAThirdGenerationSource)
{
    using enum sim::FaultKind;
    ConnectTo({.motor = {.kind = sim::MotorKind::ThirdGeneration}, .motors = 3});
    InDialog([this] {
        // The answer breaks off before its last number, and sizes known in part must not be
        // accepted.
        Rig().Inject({.kind = Answer, .at = "%100.2", .text = "K=72,P=25,S=15,A=8,T=8,B=30,HK="});
        Click("read");
        EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(NotRead(2, "%100.2")));
        EXPECT_FALSE(Find("copy").isEnabled());

        Rig().ClearFaults();
        // Lost a single time, the answer is asked for again within the same read, which then
        // succeeds.
        Rig().Inject({.kind = Unanswered, .at = "%100.2", .span = sim::FaultSpan::Once});
        Click("read");
        EXPECT_TRUE(Find("copy").isEnabled());
    });
}

TEST_F(Copy, FailsWhenOnlyABankDiffers)
{
    ConnectTo({.motors = 3});
    Rig().SetBank(9, "P9\r\n", 2);
    // The motor refuses the one line of bank 9 while all the values arrive, so the failure can be
    // seen only by comparing the banks read back.
    Rig().Inject({.kind = sim::FaultKind::RefuseWrite, .at = "P9"});
    ReadAndCopy();
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(kCopyFailed));
}

TEST_F(Copy, FailsWhenTheDestinationFallsSilent)
{
    ConnectTo({.motors = 3});
    // The silence begins at "$.3", after the values were sent. The check then gets no answer to
    // its first question, and the user is told that before the failure itself.
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "$.3", .span = sim::FaultSpan::FromThenOn});
    ReadAndCopy();
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(NotRead(3, "?87.3"), kCopyFailed));
}

TEST_F(Copy, FailsWhenTheCheckIsAnsweredInPart)
{
    using enum sim::FaultKind;
    ConnectTo({.motors = 3});
    // The first line of the timers, T1 to T4.
    const std::size_t firstLine = std::string_view("T1.3=100,T2.3=200,T3.3=300,T4.3=400\r\n").size();
    const sim::Fault cases[] = {
        {.kind = CutShort, .at = "?94.3", .keep = firstLine},
        {.kind = Unanswered, .at = "%87.3"},
    };
    // One read serves both copies: a failed check leaves the source data in place and the copy
    // button usable.
    InDialog([&] {
        Click("read");
        for (const sim::Fault& fault : cases) {
            Rig().Inject(fault);
            Click("copy");
            Rig().ClearFaults();
            const std::string command = fault.at;
            EXPECT_THAT(m_prompter.TakeTexts(),
                        testing::ElementsAre(NotRead(3, command.c_str()), kCopyFailed));
        }
    });
}

TEST_F(Copy, GivesUpOnALostAnswerWhileAnotherMotorStreams)
{
    // Motor 1 streams samples as fast as the line takes them, as it may for the motion chart, so the line
    // never falls silent.
    ConnectTo({.motors = 3, .baud = 230400});
    Rig().SetValue("K67", 0, 1);
    Rig().SetValue("K66", 99, 1);
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "?91.2"});
    InDialog([this] { Click("read"); });
    // Ends the stream again, so that the line can fall quiet for the rest of the test.
    Rig().SetValue("K66", 0, 1);
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(NotRead(2, "?91.2")));
}

TEST_F(Copy, APowerOnWhileItIsOpenLeavesTheFrameAFreshTerminalWithItsEvents)
{
    ConnectTo({.motors = 3});
    Frame().ShowMotorBrowser();
    InDialog([this] {
        // The motors restart while the dialog is open. The frame behind it must move from the
        // browser to the terminal, and the dialog must remain usable.
        Rig().PowerCycle();
        EXPECT_TRUE(Eventually([this] { return Frame().m_nViewKind == ViewKind::Terminal; }));
        EXPECT_TRUE(Find("read").isEnabled());
    });
    // Events have to reach the view that is now current, not the browser that was replaced or the
    // closed dialog.
    EXPECT_TRUE(Frame().m_hEventTarget.Is(Frame().m_pCurrentView));
    EXPECT_THAT(m_prompter.TakeTexts(), testing::IsEmpty());
}

TEST_F(Copy, LeavesTheBrowserNothingStaleOfTheDestination)
{
    // Only the third generation shows the banks of any motor but the first.
    ConnectTo({.motor = {.kind = sim::MotorKind::ThirdGeneration}, .motors = 3});
    Rig().SetBank(2, "P9\r\n", 2);
    Frame().ShowMotorBrowser();
    TakeLines();
    const auto showBanksOfDestination = [this] {
        auto& tree = Find<QTreeWidget>("tree");
        // The matches come in motor order and count from 0, so 2 is the entry of motor 3.
        tree.setCurrentItem(tree.findItems("Bank Programs", Qt::MatchRecursive).value(2));
        PumpMessages();
        Settle();
    };
    showBanksOfDestination();
    // An edit that is not applied before the copy. It must be dropped with the old data, or it
    // would later be written over the copied banks.
    Type("bank4", "B4.3\nP7");

    ReadAndCopy();
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(kCopySucceeded));
    EXPECT_FALSE(Find("banks").isVisible() || Find("apply").isEnabled());

    showBanksOfDestination();
    EXPECT_EQ(Find<QPlainTextEdit>("bank2").toPlainText(), "B2.3\nP9");
    Type("bank5", "B5.3\nP5");
    m_prompter.WillAnswer(Answer::Ok);
    Click("apply");
    // Discards what applying has shown, so that the check after closing sees only a question about
    // unsaved changes, if there is one.
    m_prompter.TakeTexts();
    CloseFrame();
    EXPECT_THAT(m_prompter.TakeTexts(), testing::IsEmpty());
    sim::MotorMemory destination = Rig().StoredMemory(3);
    EXPECT_EQ(destination.banks[2], "P9\r\n");
    // Bank 4 was typed before the copy and bank 5 after it; only the latter may have been sent.
    EXPECT_FALSE(destination.banks.contains(4));
    EXPECT_EQ(destination.banks[5], "P5\r\n");
}

TEST_F(Copy, WaitsUntilTheBrowserHasReadTheDestination)
{
    ConnectTo({.motors = 3});
    Rig().SetValue("K27", 1100, 2);
    Frame().ShowMotorBrowser();
    TakeLines();
    auto& tree = Find<QTreeWidget>("tree");
    const auto showInput3 = [&] {
        tree.setCurrentItem(tree.findItems("Input3", Qt::MatchRecursive).value(2));
        PumpMessages();
        Settle();
    };

    // Halfway through the browser's first reading of motor 3, the user asks for a copy onto it.
    std::optional<bool> offered;
    // Tries the copy in the middle of the browser's reading. Were the command enabled then, the
    // copy would run and the browser could be left with values from before it.
    const CAsSoonAs reading([&] { return Rig().Received("?92.3"); },
                            [&] {
                                offered = Action(Command::CopyMotorSettings).isEnabled();
                                if (*offered)
                                    ReadAndCopy();
                            });
    showInput3();
    EXPECT_EQ(offered, false);
    EXPECT_TRUE(Action(Command::CopyMotorSettings).isEnabled());
    m_prompter.TakeTexts();

    // A digit of K27 is written into what the motor holds, whatever that is by now.
    showInput3();
    // Read from the motor at this point, so that the expected result does not depend on whether a
    // copy took place.
    const std::int32_t held = Rig().Value("K27", 3);
    auto& list = Find<QTableWidget>("list");
    QTableWidgetItem* cell = list.item(list.findItems("K27_3_digit", Qt::MatchExactly).at(0)->row(), 0);
    const QPoint place = list.visualItemRect(cell).center();
    // Registered before the double click, which opens the dialog that this answers.
    WhenDialog([](QDialog& dialog) {
        Find<QListWidget>("options", &dialog).setCurrentRow(3);
        Click("ok", &dialog);
    });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place);
    m_prompter.WillAnswer(Answer::Ok);
    Click("apply");
    TakeLines();
    // Replaces the hundreds and keeps the other digits: a held 1100 gives 1000 + 300 + 0 = 1300.
    EXPECT_EQ(Rig().Value("K27", 3), held / 1000 * 1000 + 300 + held % 100);
}

TEST(CopyCheck, ComparesAllButTheProtectedParameters)
{
    // Builds equal data for any motor number. Only the ladder header differs, "L1.1" against
    // "L1.2", so the first check also shows that the number in a header is ignored.
    const auto motor = [](int number) {
        std::map<ValueId, std::int32_t> values{{{TableId::K, 19}, 0}, {{TableId::K, 20}, 0}};
        for (const TableId kind : kSingles)
            values[ValueId::Single(kind)] = 0;
        return CMotorData{
            .m_nMotor = number,
            .m_generation = Generation::Third,
            .m_layout =
                {.m_sizeK = 20, .m_sizeP = 0, .m_sizeS = 0, .m_sizeA = 0, .m_sizeT = 0, .m_sizeHK = 0},
            .m_values = values,
            .m_ladders = {{FormatText("L1.%d\r\nO1\r\n", number)}},
            .m_variables = {"\"Px\""}};
    };
    // Each call starts from a fresh motor 2, so a change made in one check does not carry over to
    // the next.
    const auto holdsAfter = [&](const std::function<void(CMotorData&)>& change) {
        CMotorData destination = motor(2);
        change(destination);
        return HoldsCopy(destination, motor(1));
    };
    EXPECT_TRUE(holdsAfter([](CMotorData& data) { data.Change({TableId::K, 19}, 1); }));
    EXPECT_FALSE(holdsAfter([](CMotorData& data) { data.Change({TableId::K, 20}, 1); }));
    EXPECT_FALSE(holdsAfter([](CMotorData& data) { data.Change(ValueId::Single(TableId::R), 1); }));
    // The header is right but the program under it is gone, which counts as a difference just as a
    // missing ladder does.
    EXPECT_FALSE(holdsAfter([](CMotorData& data) { data.m_ladders.texts[0] = "L1.2\r\n"; }));
    EXPECT_FALSE(holdsAfter([](CMotorData& data) { data.m_ladders.texts.clear(); }));
    EXPECT_FALSE(holdsAfter([](CMotorData& data) { data.m_variables[0] = "0"; }));
    // A value that was not read back is not known to be held, whatever it would read as.
    EXPECT_FALSE(holdsAfter([](CMotorData& data) { data.m_values.erase({TableId::K, 20}); }));
    EXPECT_FALSE(holdsAfter([](CMotorData& data) { data.m_values.erase(ValueId::Single(TableId::M)); }));
}

} // namespace
} // namespace zenthra
