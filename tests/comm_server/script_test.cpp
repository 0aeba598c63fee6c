/*
 * Checks the script language from its values up to whole banks running on the port. CScriptValues
 * is tested with its motor queries and complaints caught in vectors, and the text helpers are
 * called directly. The Script tests run a script through the port against the rig and compare the
 * lines sent, the events and the messages to the user. A rule tested throughout is that a missing
 * value never goes out as a number: a line or condition that needs it ends its bank with a
 * complaint.
 */
#include "comm_server/script/script_text.h"
#include "comm_server/script/script_values.h"
#include "tests/comm_server/comm_port_fixture.h"

#include <random>

namespace zenthra {
namespace {

/// Scripts are written here with "; " for the line ends.
std::string AsLines(CText script)
{
    // The last line gets no line end, and a semicolon without a blank after it stays as it is.
    script.Replace("; ", "\r\n");
    return script.Str();
}

class ScriptValues : public testing::Test {
protected:
    // m_values works on these slots and its callbacks fill the two vectors, so it is declared
    // after them.
    CResultSlots m_variables;
    std::vector<CText> m_queries;
    std::vector<CText> m_complaints;
    CScriptValues m_values{m_variables,
                           [this](const CText& query) {
                               m_queries.push_back(query);
                               // Motor 9 plays the one that does not answer. Any other query gives
                               // 4, which has its third bit set.
                               return query == "?70.9" ? kTimedOut : 0b100;
                           },
                           [this](const CText& complaint) { m_complaints.push_back(complaint); }};
};

TEST_F(ScriptValues, Operands)
{
    m_variables[12].scriptVariable = -7;
    m_variables[1].scriptVariable = INT32_MIN;
    // Division cuts towards zero, -7/2 = -3; division by 0 leaves the left side, and INT32_MIN/-1
    // stays INT32_MIN instead of overflowing. After & comes a bit counted from 1: with 4 as the
    // answer, bit 3 gives 1, bit 2 gives 0, and so do the impossible bits 0 and 99. A time-out
    // stays a time-out and has no bit taken from it.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"-15", -15},           {"sVar12 + 10", 3},      {"sVar12*-2", 14},       {"sVar12/2", -3},
        {"sVar12/0", -7},       {"sVar5000", kTimedOut}, {"sVar1/-1", INT32_MIN}, {"K37.1", 4},
        {"?70.1&3", 1},         {"?70.1&2", 0},          {"?70.1&0", 0},          {"?70.1&99", 0},
        {"?70.9&1", kTimedOut},
    };
    for (const auto& [operand, value] : cases)
        EXPECT_EQ(m_values.Evaluate(operand), value) << operand;
    EXPECT_THAT(m_queries, testing::Contains("?70.1"));
}

TEST_F(ScriptValues, Conditions)
{
    // Each digit is the outcome for one left side, -20, 15 and 16 in turn, compared with 15.
    const std::pair<const char*, std::string_view> outcomes[] = {{"==", "010"}, {"!=", "101"}, {"<=", "110"},
                                                                 {">=", "011"}, {"<", "100"},  {">", "001"}};
    for (const auto& [sign, expected] : outcomes) {
        std::string outcome;
        for (const int left : {-20, 15, 16})
            outcome += m_values.Holds(FormatText("If( %d %s 15 )", left, sign)).value() ? '1' : '0';
        EXPECT_EQ(outcome, expected) << sign;
    }
    EXPECT_THAT(m_complaints, IsEmpty());
    // A condition that cannot be read is false and brings one complaint for each thing missing. It
    // differs from a condition whose value did not arrive, which has no outcome at all.
    EXPECT_EQ(m_values.Holds("If 1=1"), false);
    EXPECT_THAT(m_complaints, ElementsAre("The condition is If -- End If block need (",
                                          "The condition is If -- End If block need )",
                                          "The comparative operator is wrong"));
}

TEST_F(ScriptValues, VariablesAreSetShownAndSubstituted)
{
    // A plain number is repeated as written, but a calculation is shown by its result, 5 + 10 =
    // 15.
    EXPECT_EQ(m_values.Assign("sVar1=+05"), "sVar1=+05");
    EXPECT_EQ(m_values.Assign("sVar2=sVar1+10"), "sVar2=15");
    EXPECT_EQ(m_values.Assign("sVar1024=1"), "OverLimit");
    EXPECT_EQ(m_values.Show("?sVar2"), "15");
    EXPECT_EQ(m_values.Show("?sVar-1"), "OverLimit");
    m_variables[12].scriptVariable = -7;
    m_variables[1023].scriptVariable = 9;
    // The number after sVar is read as a whole, leading zeros included, so sVar01023 is variable
    // 1023. A blank behind the name is swallowed.
    EXPECT_EQ(m_values.Substitute("P.1=sVar2 ,S.1=sVar12,T.1=sVar01023"), "P.1=15,S.1=-7,T.1=9");
    // The second name follows the first without any sign between them, so it is left in place with
    // a complaint.
    EXPECT_EQ(m_values.Substitute("P.1=sVar1sVar2"), "P.1=5sVar2");
    EXPECT_THAT(m_complaints, ElementsAre("sVar should not be in the beginning"));

    m_complaints.clear();
    // 0 and 17 lie just outside the motor numbers 1 to 16. As a plain value 0 is allowed, which
    // the last check shows with P.16=0.
    m_variables[3].scriptVariable = 0;
    m_variables[4].scriptVariable = 17;
    for (const char* line :
         {"P.1=sVar1024,^.1", "P.1=sVar99999999999", "P.1=sVar,^.1", "P.1=0,^.sVar3", "?70.sVar4&3"})
        EXPECT_EQ(m_values.Substitute(line), std::nullopt) << line;
    EXPECT_THAT(m_complaints,
                ElementsAre("sVar1024 has no value, since variables are numbered 0 to 1023",
                            "sVar99999999999 has no value, since variables are numbered 0 to 1023",
                            "sVar has no value, since variables are numbered 0 to 1023",
                            "sVar3 names no motor, since motors are numbered 1 to 16",
                            "sVar4 names no motor, since motors are numbered 1 to 16"));
    EXPECT_EQ(m_values.Substitute("P.sVar12=sVar3"), std::nullopt);
    m_variables[12].scriptVariable = 16;
    EXPECT_EQ(m_values.Substitute("P.sVar12=sVar3,^.sVar12"), "P.16=0,^.16");
}

TEST_F(ScriptValues, AValueThatDidNotArriveIsSaidInWords)
{
    // The entries are evaluated from top to bottom, and later ones rely on it: sVar3 gets no value
    // in the first, sVar4 then inherits that from sVar3, and the third shows sVar3 without asking
    // the motor again.
    const std::pair<CText, CText> cases[] = {
        {m_values.Assign("sVar3=?70.9"), "sVar3 has no value, since the motor did not answer"},
        {m_values.Assign("sVar4=sVar3+1"), "sVar4 has no value, since the motor did not answer"},
        {m_values.Show("?sVar3"), "sVar3 has no value, since the motor did not answer"},
        {m_values.Printed("?70.9"), "?70.9 has no value, since the motor did not answer"},
        {m_values.Printed("?70.1"), "4"},
        {m_values.Assign("sVar5=Start it"), "sVar5 has no value, since it is no query of a motor"},
        {m_values.Assign("sVar6=sVar1024"), "sVar6 has no value, since variables are numbered 0 to 1023"},
        {m_values.Printed("Start the motor"),
         "Start the motor has no value, since it is no query of a motor"},
        {m_values.Assign("sVar7=99999999999"), "sVar7 has no value, since it is no number of 32 bits"},
        {m_values.Assign("sVar9=sVar1*99999999999"), "sVar9 has no value, since it is no number of 32 bits"},
        {m_values.Printed("1000-1"), "1000-1 has no value, since it is no number of 32 bits"},
    };
    for (const auto& [printed, expected] : cases)
        EXPECT_EQ(printed, expected);
    // Words such as "Start it" are refused without being sent as a query.
    EXPECT_THAT(m_queries, ElementsAre("?70.9", "?70.9", "?70.1"));
    // Not cut to the largest number: no line goes out with it.
    EXPECT_EQ(m_values.Substitute("K40.sVar7"), std::nullopt);
}

TEST(ScriptText, MotionsOfALine)
{
    // Element n - 1 belongs to motor n. Motor 1 stands in two commands and keeps 6, the event of a
    // bank's End!, while |.3 waits for 7, that of Origin. The second bank call, [3.2, is counted
    // as surplus and not awaited. Motor 17 has no element, and ^.4 after the doubled comma is not
    // looked at.
    const AwaitedMotions motions = FindMotions("^.1,[2.1,[3.2,|.3,@.16,^.17,^,,^.4");
    EXPECT_THAT(motions.events, ElementsAre(6, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(motions.surplusBanks, 1);
}

TEST(ScriptText, EachMotorOfAPathTakesItsOwnNextSegment)
{
    for (const std::int32_t first : {1, 2}) {
        CText text = AsLines("R1.1=5; R1.2=6; @.1,@.2; P1.1=0");
        EXPECT_EQ(TakeNextSegment(text, first), first == 1 ? "R1.1=5" : "R1.2=6");
        // 3 - first is the other motor. Whichever asks first, each gets its own segment, and the
        // line with @ is gone from the text once both are taken.
        EXPECT_EQ(TakeNextSegment(text, 3 - first), first == 1 ? "R1.2=6" : "R1.1=5");
        text.Trim();
        EXPECT_EQ(text, "P1.1=0");
    }
}

class Script : public CCommPortFixture {
protected:
    // The last number is the bank that has ended, and 0 stands for the whole run.
    static constexpr Event kRunFinished{MotorEvent::ScriptFinished, 0, 0};

    void SetUp() override
    {
        CreatePort();
        Open();
    }

    void Start(const CText& script)
    {
        // Events of an earlier run are forgotten before the new one starts, so that waiting for an
        // end cannot find an old one.
        m_heard = {};
        m_port->RunScript(AsLines(script));
    }

    [[nodiscard]] bool Ends()
    {
        // DisableBlock falls back to 0 when the run is over, also when it was stopped without an
        // event.
        return Eventually([&] { return Get(&ICommPort::get_DisableBlock) == 0; });
    }

    std::vector<std::string> Run(const CText& script)
    {
        Start(script);
        // A run counts as over when its event has come and the block is lifted; only then is the
        // list of lines complete.
        EXPECT_TRUE(Reports(kRunFinished) && Ends()) << script.Str();
        return LinesSent();
    }
};

TEST_F(Script, LoopsAndConditionsChooseTheLines)
{
    // Bit 3 is set, so ReadInput(1,3) asks ?70.1 and gives 1. Variable 1 is 5 for the conditions
    // below.
    m_rig->SetInputs(0b100);
    m_port->put_m_ScriptVar(1, 5);
    // Text between BankStart and BankEnd goes out before the other lines and is not interpreted:
    // Lp is sent as a line there, and ^.9 is not waited for. Nested loops multiply, so Lp2 within
    // Lp2 sends M four times. Exit leaves the endless Lp0 when sVar2 is 3 and ends the whole
    // script, so C is not sent.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Loop(3); A; LoopEnd; C", {"A", "A", "A", "C"}},
        {"Lp2; A; Lp2; M; Lp; Lp; C", {"A", "M", "M", "A", "M", "M", "C"}},
        {"BankStart; Lp; BankEnd; Lp+2; A; Lp 2; M; Lp; Lp", {"Lp", "A", "M", "M", "A", "M", "M"}},
        {"If(sVar1==5); A; Else; M; End If; C", {"A", "C"}},
        {"If(sVar1>5); If(1==1); A; Else; M; End If; Else; S; End If; C", {"S", "C"}},
        {"If(sVar1!=5); A; End If", {}},
        {"If(ReadInput(1,3)==1); A; End If", {"?70.1", "A"}},
        {"Lp2; A; Lp0; sVar2=sVar2+1; P1.1=sVar2; If(sVar2==3); Exit; End If; Lp; Lp; C",
         {"A", "P1.1=1", "P1.1=2", "P1.1=3"}},
        {"LCmd x; WithRTS=1; A; WithoutRTS; BankStart; p1.1=1; BankEnd; C", {"p1.1=1", "A", "C"}},
        {"WithRTS; P1.1=2; WithoutRTS", {"P1.1=2"}},
        {"BankStart; A; BankEnd; BankStart; ^.9; BankEnd", {"A", "^.9"}},
        {"B01.1; p1.1=1; ^.1; END", {"B01.1", "p1.1=1", "^.1", "END"}},
    };
    for (const auto& [script, lines] : cases) {
        std::vector<std::string> sent = Run(script);
        std::erase(sent, "");
        EXPECT_EQ(sent, lines) << script;
    }
    EXPECT_THAT(m_user.TakeTexts(), IsEmpty());
}

TEST_F(Script, ATimeOutIsNeverSentAsANumber)
{
    // The time-out is not used as a number in sVar2, which would make it a false target. The
    // assignments alone do not end the bank; the line that would send sVar2 does, so neither it
    // nor C goes out.
    EXPECT_THAT(Run("sVar1=?96.9; sVar2=sVar1+10; P.1=sVar2,^.1; C"), ElementsAre("?96.9"));
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("sVar2 has no value, since the motor did not answer"));

    // This query has so much time that the quiet after its echo ends the wait.
    EXPECT_THAT(Run("sVar1=?P3.9; P.1=sVar1,^.1; C"), ElementsAre("?P3.9"));
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("sVar1 has no value, since the motor did not answer"));
}

TEST_F(Script, NoWordGoesOnWithAValueThatIsNotThere)
{
    struct Case {
        const char* script;
        std::vector<std::string> lines;
        std::vector<std::string> complaints;
    };
    // A condition without a value takes neither branch and ends the bank, whichever side the
    // missing value is on. Comparing with -99999999 is how a script can ask for the time-out
    // itself: that condition holds, and the bank goes on without a complaint.
    const Case cases[] = {
        {"If(?96.9<0); A; Else; M; End If; C",
         {"?96.9"},
         {"?96.9 has no value, since the motor did not answer"}},
        {"If(5>=ReadInput(9,3)); A; End If; C",
         {"?70.9"},
         {"?70.9&3 has no value, since the motor did not answer"}},
        {"If(?96.9==-99999999); A; End If; C", {"?96.9", "A", "C"}, {}},
        // Words that are no query are not sent to the motors as one.
        {"If(POS==1); A; End If; C", {}, {"POS has no value, since it is no query of a motor"}},
        {"If(sVar1024==0); A; End If; C",
         {},
         {"sVar1024 has no value, since variables are numbered 0 to 1023"}},
    };
    for (const auto& [script, lines, complaints] : cases) {
        EXPECT_EQ(Run(script), lines) << script;
        EXPECT_EQ(m_user.TakeTexts(), complaints) << script;
    }

    // sVar1024 must not be read as sVar102 with a 4 behind it, which would send P.1=54.
    EXPECT_THAT(Run("sVar102=5; A; P.1=sVar1024,^.1; C"), ElementsAre("A"));
    EXPECT_THAT(m_user.TakeTexts(),
                ElementsAre("sVar1024 has no value, since variables are numbered 0 to 1023"));

    // Reading takes the collected text away, so the next check sees what this run prints.
    Get(&ICommPort::ReadCommPort);
    // An assignment without a value leaves m_RTS at 0 and says why in the client's text.
    EXPECT_THAT(Run("m_RTS=0; m_RTS=?96.9; ?m_RTS"), ElementsAre("?96.9"));
    EXPECT_TRUE(Reads(AsLines("Script = ?96.9 has no value, since the motor did not answer; m_RTS = 0")))
        << m_read;

    Get(&ICommPort::ReadCommPort);
    // Print merely reports the missing value, so the bank goes on and C is sent.
    EXPECT_THAT(Run("Print(Start the motor); C"), ElementsAre("C"));
    EXPECT_TRUE(Reads("Script = Start the motor has no value, since it is no query of a motor\r\n"))
        << m_read;
}

TEST_F(Script, ALoopThatWouldNotEndAsWrittenEndsItsBankBeforeItsFirstLine)
{
    // Each would repeat a motion for ever, or the rest of the bank.
    for (const char* script : {"A; Loop(); ^.1; LoopEnd; C", "A; Loop( ); ^.1; LoopEnd; C",
                               "Define N; A; Loop(N); ^.1; LoopEnd; C", "A; Loop(COUNT); ^.1; LoopEnd; C",
                               "A; Loop(-1); ^.1; LoopEnd; C", "A; ^.1; LoopEnd; C", "A; Lp3x; ^.1; Lp; C",
                               "A; Lp2; ^.1; Lp; Lp; C", "A; Lp1-; ^.1; Lp; C"}) {
        // Even the A before the loop is not sent, so the loops are checked before any line goes
        // out.
        EXPECT_THAT(Run(script), IsEmpty()) << script;
        EXPECT_THAT(m_user.TakeTexts(), testing::Contains("Loop Error")) << script;
    }

    // A condition that leaves out the start of a loop leaves its end alone.
    EXPECT_THAT(Run("If(1==2); Lp2; End If; A; Lp; C"), ElementsAre("A"));
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Loop Error"));
}

TEST_F(Script, WhatTheMotorsReportWhileLinesEndInCrAloneIsHeardAfterwards)
{
    const auto poweredOn = [&] {
        return std::ranges::count(m_heard.motorEvents, Event{MotorEvent::PowerOn, 1, 0}) > 0;
    };
    Run("NoLineFeed");
    m_rig->PowerCycle();
    // The text has arrived by now, so a missing PowerOn event means that it was put aside and not
    // merely late.
    ASSERT_TRUE(Reads("Ready"));
    EXPECT_THAT(LinesSent(), IsEmpty());
    EXPECT_FALSE(poweredOn());

    Run("WithLineFeed");
    EXPECT_TRUE(Eventually(poweredOn));
}

TEST_F(Script, WordsPrintIntoTheClientText)
{
    Get(&ICommPort::ReadCommPort);
    Run("Print(\"Hello\"); m_DTR=1; ?m_DTR; ?m_RTS; SetScriptVar(3,12); Print(sVar3*2); Dwell(30)");
    EXPECT_TRUE(
        Reads(AsLines("Script = Hello; m_DTR =1; m_DTR = 1; m_RTS = 0; Script = sVar3=12; Script = 24; "
                      "Dwell; Dwell Start = 0.")));
    // Dwell counts in milliseconds, and its times are printed in seconds.
    EXPECT_GE(CText(m_read).ExtractField("Dwell Stop = ").ToDouble(), 0.03);
    EXPECT_EQ(Get(&ICommPort::get_m_ScriptVar, 3), 12);
    EXPECT_THAT(Get(&ICommPort::get_m_TranslatedZTLScript, 1), HasSubstr("\r\nsVar3=12\r\n"));

    Run("SaveLog; Print(77)");
    // After SaveLog reading no longer takes the text away, so the second read finds it again.
    EXPECT_THAT(Get(&ICommPort::ReadCommPort), HasSubstr("Script = 77"));
    EXPECT_THAT(Get(&ICommPort::ReadCommPort), HasSubstr("Script = 77"));
}

TEST_F(Script, BanksRunSideBySideEachHeldByItsOwnMotor)
{
    // The rig gives no answers of its own, so the test decides when each motor reports.
    m_rig->Inject({.kind = FaultKind::Silent});
    // Within a bank \b separates the lines.
    const std::string banks[] = {"P1.1=1000\b^.1\bP1.1=0\b|.1", "P1.2=500\b[1.2"};
    m_port->RunMScript(banks, 2);
    ASSERT_TRUE(Sent("[1.2"));
    // Status 8 does not release bank 2, which waits for the End! of its bank call. Status 4 of
    // motor 1 is an error: it brings MotorError and keeps bank 1 held. So bank 2 ends first, and
    // P1.1=0 is not sent yet.
    m_rig->Emit("Ux.2=8\r\nUx.1=4\r\nEnd!.2\r\n");
    ASSERT_TRUE(Reports({MotorEvent::ScriptFinished, 0, 2}));
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("MotorError"));
    EXPECT_THAT(LinesSent(), ElementsAre("P1.1=1000", "^.1", "P1.2=500", "[1.2"));

    // Status 9 releases the motion as well; then |.1 goes out and waits for Origin.
    m_rig->Emit("Ux.1=9\r\n");
    ASSERT_TRUE(Sent("|.1"));
    m_rig->Emit("Origin.1\r\n");
    ASSERT_TRUE(Reports(kRunFinished));
    // Only the events 8 and 14 are compared: two of 14 at the start, then the end of bank 2, of
    // bank 1 and of the whole run.
    std::erase_if(m_heard.motorEvents, [](Event event) { return event[0] != 8 && event[0] != 14; });
    EXPECT_EQ(m_heard.motorEvents,
              (std::vector<Event>{{14, 0, 0}, {14, 0, 0}, {8, 0, 2}, {8, 0, 1}, {8, 0, 0}}));

    // The array has two banks, so the count of 17 has to be refused before the banks are read.
    EXPECT_EQ(m_port->RunMScript(banks, 17).code, kFalse);
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Too many banks to execute. Max = 16 !"));
}

TEST_F(Script, EachStepReleasesOneMotion)
{
    Start("StartStep; ABSMove(1,100,500,300); ABSMove(1,100,500,700); EndStep");
    for (const std::int32_t position : {300, 700}) {
        ASSERT_TRUE(Eventually([&] { return m_rig->State().position == position; }));
        ASSERT_TRUE(Reports({MotorEvent::Status, 1, kStatusInPosition}));
        // One line per step shows that the second move is held back until ScriptStepExecute.
        EXPECT_THAT(LinesSent(), testing::SizeIs(1));
        // The old status must be forgotten before the step, or the next round would take it for
        // the end of its own motion.
        m_heard = {};
        m_port->ScriptStepExecute();
    }
    EXPECT_TRUE(Reports(kRunFinished));
}

TEST_F(Script, TheHeadOfAnEndlessLoopTakesNoStep)
{
    Start("StartStep; Lp0; ^.1; Lp");
    for (const int motions : {1, 2, 3}) {
        // After n - 1 steps the motion has gone out n times, so going back to Lp0 uses up no step.
        ASSERT_TRUE(Sent("^.1", motions));
        m_port->ScriptStepExecute();
    }
}

TEST_F(Script, AStatusFromBeforeAMotionDoesNotEndIt)
{
    m_rig->Inject({.kind = FaultKind::Silent});
    Start("StartStep; ^.2; EndStep; ^.1; C");
    ASSERT_TRUE(Sent("^.2"));
    // Motor 2 ends its motion, and motor 1 reports in position before its own ^.1 has been sent.
    // The bank stands at its step meanwhile, so this early status must not release ^.1 later.
    for (const std::int32_t motor : {2, 1}) {
        m_rig->Emit(FormatText("Ux.%d=8\r\n", motor).Str());
        ASSERT_TRUE(Reports({MotorEvent::Status, motor, kStatusInPosition}));
    }
    m_port->ScriptStepExecute();
    ASSERT_TRUE(Sent("^.1"));
    // Only a bank that is still held complains of this one.
    m_rig->Emit("Ux.1=4\r\n");
    ASSERT_TRUE(Eventually([&] { return !m_user.Messages().empty(); }));
    // C is missing because the bank is still waiting for motor 1.
    EXPECT_THAT(LinesSent(), ElementsAre("^.2", "^.1"));
}

TEST_F(Script, NoLineFollowsTheClientsStopCommand)
{
    // A dwell of ten minutes cannot end by itself within the test. The ^ names no motor and sends
    // nothing, and the S of the second script must not go out after the stop.
    for (const char* script : {"^; Dwell(600000)", "^; Dwell(600000); S"}) {
        // Text of the first script must be gone, or its Dwell Start would satisfy the wait of the
        // second.
        m_read.clear();
        Get(&ICommPort::ReadCommPort);
        Start(script);
        ASSERT_TRUE(Reads("Dwell Start"));
        m_port->StopMScript(1);
        m_port->MotorStop(1, 0);
        ASSERT_TRUE(Ends());
        EXPECT_THAT(LinesSent(), ElementsAre("].1")) << script;
    }
}

TEST_F(Script, EitherStopEndsAnyWaitAndTheNextRunStartsAfresh)
{
    // Each script gets stuck in another way: in a dwell, at a step, on motor 9 and in an empty
    // endless loop. They all start with ^.1, so its status shows that the motion is over and the
    // script has moved on to that wait.
    for (const char* script :
         {"^.1; Dwell(600000); S", "StartStep; ^.1; S", "^.1,^.9; S", "^.1; Lp0; Lp; S"}) {
        for (const bool withEvent : {true, false}) {
            SCOPED_TRACE(script);
            Start(script);
            ASSERT_TRUE(Reports({MotorEvent::Status, 1, kStatusInPosition}));
            // StopMScript also reports the end of the run, while clearing DisableBlock ends it
            // without waiting for an event here.
            withEvent ? m_port->StopMScript(1) : m_port->put_DisableBlock(0);
            EXPECT_TRUE(withEvent ? Reports(kRunFinished) && Ends() : Ends());
            // The first line is left from the stopped run, whose lines were not collected; its S
            // must not appear.
            EXPECT_THAT(Run("A; ^.2; C"), ElementsAre(testing::StartsWith("^.1"), "A", "^.2", "C"));
            // Starting the new run cleared the events, so a second one would be a late end of the
            // stopped run.
            EXPECT_EQ(std::ranges::count(m_heard.motorEvents, kRunFinished), 1);
        }
    }
}

TEST_F(Script, AnEndlessLoopSendsItsLinesWithoutFloodingTheQueueOrStarvingOtherBanks)
{
    // One loop is endless and one far too long to unroll. Both must take turns with the third
    // bank, which has to get past its motion and send C.
    const std::string banks[] = {"Lp0\bO1.1\bLp", "Lp2000000000\bF1.1\bLp", "^.2\bC"};
    m_port->RunMScript(banks, 3);
    std::int32_t longestQueue = 0;
    EXPECT_TRUE(Eventually([&] {
        longestQueue = std::max(longestQueue, Get(&ICommPort::get_m_QueForeCount));
        return std::ranges::count(m_rig->Lines(), "O1.1") >= 5 && m_rig->Received("F1.1") &&
               m_rig->Received("C");
    }));
    // Three banks run, so on average no more than one line of each is waiting in the queue.
    EXPECT_LE(longestQueue, 3);
}

TEST_F(Script, MalformedScriptsNeitherCrashNorHang)
{
    const char* const words[] = {"Lp",      "Lp0",       "Lp2",   "Lp-1",      "If(",    "If(1==1)",
                                 "Else",    "End If",    "sVar",  "?sVar",     "sVar1=", "Print(\"",
                                 "Dwell",   "WithRTS",   "m_RTS", "BankStart", "/0",     "&",
                                 "EndStep", "StartStep", "[",     "\r\n",      "\r\n",   "\r"};
    // The fixed seed gives the same hundred scripts on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 100; ++round) {
        CText script;
        for (int word = 0; word < 25; ++word)
            script += words[random() % std::size(words)];
        Start(script);
        ASSERT_TRUE(Reports({MotorEvent::ScriptTranslated, 0, 0}));
        // The script gets 10 ms to end by itself. Whether it does is not checked, since the words
        // can form an endless loop; ending after the stop is what counts.
        PumpUntil([&] { return std::ranges::count(m_heard.motorEvents, kRunFinished) > 0; }, 10ms);
        m_port->StopMScript(1);
        ASSERT_TRUE(Ends()) << script.Str();
    }
    m_rig->SetPosition(5, 2);
    // An ordinary exchange afterwards shows that the port still works after all the rounds.
    EXPECT_TRUE(Eventually([&] { return Block("?96.2").value == 5; }));
}

} // namespace
} // namespace zenthra
