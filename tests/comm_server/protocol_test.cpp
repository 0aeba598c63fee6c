/*
 * Checks the rules for command and reply texts without opening a port, mostly by tables whose
 * failures print the text at fault. A command line is checked, then gives the pattern and the
 * time-out of its reply; CAwaitedReply finds that pattern in the incoming text and takes the value
 * from it. CMotorEventTable is the one class here tested for what it keeps between calls, so its
 * tests feed a single table several times.
 */
#include "comm_server/protocol/framing.h"
#include "comm_server/protocol/motor_event_table.h"
#include "comm_server/protocol/ztl_checker.h"
#include "tests/comm_server/comm_port_fixture.h"

namespace zenthra {
namespace {

TEST(LineChecker, PassesGoodLines)
{
    for (const char* line :
         {"^.1\r\n", "(.2", "|2.1", "[3.16", "k3.1=600", "K21.1=123456", "K27.1=50", "K12.1", "K37=1",
          "?96.1", "?5.1", "?K64", "P1.1=-100, S.1=50\r\n", "/ a remark", "X0", "O2.1"})
        EXPECT_THAT(CZTLChecker::CheckLine(line), IsEmpty()) << line;
}

TEST(LineChecker, SaysWhatIsWrong)
{
    const auto beyond = [](char letter, const char* bounds) {
        // No blank follows "between", so the bounds in the table bring their own where the message
        // has one.
        return FormatText("Go beyond the boundary of %c parameter, It should be a number between%s", letter,
                          bounds);
    };
    // The order of the complaints counts. The last one mostly repeats the command without its
    // motor, as K3.1=100 becomes K3=100. K27.1=676 has three digits above 5 and gets the bounds
    // three times.
    const std::pair<CText, CZTLChecker::Complaints> cases[] = {
        {"K1.17=5", {"MotorID > 16 or MotorID < 1"}},
        {"^5.1", {"Excessive after ^ Command", "^5 is wrong"}},
        {"A9.1=5", {beyond('A', " 0 and 15"), "A9=5 is wrong"}},
        {"^.1,T3.1=40000", {beyond('T', " -32767 to 32767"), "T3=40000 is wrong"}},
        {"Z26.1", {beyond('P', " 0 and 25"), "Z26 is wrong"}},
        {"K65.1=5", {beyond('K', " 0 and 64"), "K65=5 is wrong"}},
        {"K3.1=100", {beyond('K', "500and4000"), "K3=100 is wrong"}},
        {"K61.1=3002", {beyond('K', "10and3001"), "K61=3002 is wrong"}},
        {"K27.1=676", {beyond('K', "0and5"), beyond('K', "0and5"), beyond('K', "0and5"), "K27=676 is wrong"}},
        {"K12.13=1A", {"Must be a number after =", "K12=1A is wrong"}},
        {"Kx", {"Not a number after K", "Kx is wrong"}},
        {"?50.1", {"No such query !", "?50 is wrong"}},
        {"?96.1=3", {"=** is excessive to ? command", "?96=3 is wrong"}},
        {"?K65", {"Must K0 to K64", "?K65 is wrong"}},
        {"I5.1", {"Too Many Inputs, It should be a number between 1 and 4", "I5 is wrong"}},
        {"B1.1=2", {"Excessive after Bank Command", "B1=2 is wrong"}},
        {"|3.1", {"Only |, |1 and |2 are legal commands", "|3 is wrong"}},
        {"%100.1", {"%100 is wrong"}},
    };
    for (const auto& [line, complaints] : cases)
        EXPECT_EQ(CZTLChecker::CheckLine(line), complaints) << line.Str();
}

TEST(ReplyPatterns, FollowTheLastCommand)
{
    // The last command of the line decides: ?96.1,?97.2 waits for Sx.2=. The model can change the
    // pattern, as ?76.1 shows with Ecnt.1= for model 2 and CNT21= for model 1. A blank before
    // ?97.1 keeps it from being translated, and the command itself becomes the pattern.
    const struct {
        const char* line;
        const char* pattern;
        std::int32_t model = 2;
    } cases[] = {
        {"?99.12", "Uq.12="},   {"%84.1", "maxAxisNo="},  {"?75.3", "CNT13="},      {"?76.1", "Ecnt.1="},
        {"?76.1", "CNT21=", 1}, {"?74.1", "=", 3},        {"?A3.1", "A3.1="},       {"P3.1=1000", "P3.1="},
        {"|2.1\r\n", "|2.1"},   {"?96.1,?97.2", "Sx.2="}, {"^.1, ?97.1", " ?97.1"}, {"?96.1X", "Px.1="},
        {"?96.X", "Px.="},      {"^.5,?96", "Px.5="},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CZTLChecker::DeriveReplyPattern(each.line, 5, each.model), each.pattern) << each.line;

    EXPECT_EQ(CZTLChecker::MotorNumber("K1.1=5,K2.3=4"), 3);
    // The motor is read as a hexadecimal digit here, so A is 10.
    EXPECT_EQ(CZTLChecker::MotorNumber("?96.A"), 10);
    EXPECT_EQ(CZTLChecker::MotorNumber("?96"), std::nullopt);
}

TEST(Framing, TimeOutDependsOnTheLine)
{
    const std::pair<const char*, std::chrono::milliseconds> cases[] = {
        {"?96.1", 200ms},  {"?5.1", 200ms},  {" ?5\r\n", 500ms},   {"?17", 200ms},
        {"%100.1", 500ms}, {"?p.1", 2000ms}, {"?999,?90", 2000ms}, {"P1.1=1850", 1500ms},
    };
    for (const auto& [line, timeOut] : cases)
        EXPECT_EQ(ReplyTimeOut(line), timeOut) << line;
    // The longer time passed in holds for ?90, while ?5 without a motor keeps its 500 ms.
    EXPECT_EQ(ReplyTimeOut("?90.1", 2996ms), 2996ms);
    EXPECT_EQ(ReplyTimeOut("?5", 2996ms), 500ms);
}

TEST(Framing, ValueIsTakenOnlyFromAWholeReply)
{
    // The command decides how digits are read: 1F is 31 after ?70 but 1 after ?96, where reading
    // stops at the F. Ux and Uq are taken for each other, and a pattern without * gives 0.
    const struct {
        const char* line;
        const char* wait;
        CText reply;
        std::int32_t value;
    } cases[] = {
        {"?96.1", "*", "?96.1\r\nPx.1= -1500\r", -1500},
        {"K37", "*", "K37.3=20\r", 20},
        {"K37.1", "K37.1*", "K37.1\r\nK37.1=3\r", 3},
        {"?99.1", "*", "Ux.1=8\r", 8},
        {"?99.1", "Ux.1=*", "Uq.1=9\r", 9},
        {"?70.1", "*", "IN.1=1F\r", 31},
        {"?96.1", "Px.1=*", "Px.1=1F\r", 1},
        {"?90", "K1=*,", "K1=12,\r", 12},
        {"$.1", "Saved.1", "Saved.1\r", 0},
    };
    for (const auto& each : cases) {
        const CText& reply = each.reply;
        CAwaitedReply awaited(each.line, each.wait, 3, 2);
        int length = 0;
        // The reply grows by one character until both parts are found, which must not happen
        // before its last character. If they are never found, length ends one above the reply's
        // length and the check fails as well.
        while (length <= reply.GetLength() &&
               !(awaited.FindFirstPart(reply.Left(length)) && awaited.FindSecondPart(reply.Left(length))))
            ++length;
        EXPECT_EQ(length, reply.GetLength()) << reply.Str();
        EXPECT_EQ(awaited.Value(reply), each.value) << reply.Str();
    }
}

TEST(Framing, TheEchoOrAPartOfItIsNoAnswer)
{
    // One echo, whole or cut short, is skipped. A single character after it is already an answer,
    // and so is a second copy of the echo.
    const std::pair<CText, bool> cases[] = {
        {"", false},
        {"?71.1\r\n", false},
        {"?7", false},
        {"?71.1\r", false},
        {"K1.1=5\r\nK2.1=6\r\n", false},
        {"?71.1\r\nT", true},
        {"Temp.1=38\r\n", true},
        {"?71.1\r\n?71.1\r\n", true},
    };
    for (const auto& [reply, answer] : cases) {
        const CText line = reply.Contains("K1") ? "K1.1=5\r\nK2.1=6" : "?71.1";
        EXPECT_EQ(CAwaitedReply(line, "*", 1, 2).IsAnswer(reply), answer) << reply.Str();
    }
}

std::vector<Event> Numbers(const MotorEvents& messages)
{
    std::vector<Event> events;
    for (const CMotorEventMessage& message : messages)
        events.push_back({message.event, message.motor, message.value});
    return events;
}

TEST(MotorEventTable, DecodesFieldsWhereverTheTextIsCut)
{
    // A field counts once something ends it, so Px.1=2 without a line end gives no event. Origin
    // without a motor is taken for motor 1, a bare number for motor 0. In MD12= 7 8 9 10 the last
    // number is the value and the others become words, from index 1 on.
    const struct {
        std::string_view text;
        std::vector<Event> events;
        std::int32_t firstWord = 0;
        std::vector<std::int32_t> words;
    } cases[] = {
        {"Px.1=1200,Px.12= -2\r\n", {{20, 1, 1200}, {20, 12, -2}}},
        {"\n-1200.3\r\n1234\r", {{12, 3, -1200}, {12, 0, 1234}}},
        {"End!.2\r", {{6, 2, 0}}},
        {"OUT1.2=1\r", {{3, 2, 1}}},
        {"Origin\r", {{7, 1, 0}}},
        {"Sx.1=5\r\nPx.1=2", {}},
        {"ID3 CM2 Px\r", {{5, 3, 0}}},
        {"DoP-12.4\r", {{32, 4, -12}}},
        {"IN.2=1F\r", {{2, 2, 31}}, 8, {31}},
        {"MD12= 7 8 9 10\r", {{28, 1, 10}}, 1, {7, 8, 9}},
        {"PSL3.2=5\r", {{37, 2, 5}, {37, 5, 0}}, 11, {3, 5}},
        {"Info.1=2,3,4,5,6,7,8,9,10,11,12,13\r\n7.1\r",
         {{35, 2, 0}, {12, 1, 7}},
         11,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const auto& each : cases) {
        // Each text is handed over in two pieces, cut at every place in turn, so the table has to
        // keep an unfinished field until the rest comes. A fresh table for each cut keeps
        // leftovers apart.
        for (std::size_t cut = 0; cut < each.text.size(); ++cut) {
            SCOPED_TRACE(FormatText("%s cut at %zu", CText(each.text), cut).Str());
            CMotorEventTable table;
            MotorEvents messages = table.Process(each.text.substr(0, cut), {});
            std::ranges::copy(table.Process(each.text.substr(cut), {}), std::back_inserter(messages));
            ASSERT_EQ(Numbers(messages), each.events);
            if (!messages.empty()) {
                EXPECT_EQ(messages[0].firstWord, each.firstWord);
                EXPECT_EQ(messages[0].words, each.words);
            }
        }
    }
}

TEST(MotorEventTable, KeepsTheModelAndReportsAMissedEventOnce)
{
    const Clock::time_point now = Clock::now();
    CMotorEventTable table;
    // Both events are due at 5 s. PowerOn comes at 4 s and is no longer awaited, so at 6 s BankEnd
    // alone is reported as missed. The times are passed in, and the test need not wait.
    table.RegisterDeadline(MotorEvent::BankEnd, 2, now + 5s);
    table.RegisterDeadline(MotorEvent::PowerOn, 1, now + 5s);
    EXPECT_THAT(Numbers(table.Process("ID1 CM1\r", now + 4s)), ElementsAre(Event{MotorEvent::PowerOn, 1, 0}));
    EXPECT_EQ(table.ModelNumber(), 1);
    EXPECT_THAT(Numbers(table.Process("", now + 6s)),
                ElementsAre(Event{MotorEvent::BankEnd, 2, kEventMissed}));
    EXPECT_THAT(table.Process("", now + 7s), IsEmpty());
}

TEST(MotorEventTable, DeferredTextIsReadLaterAsFarAsItsLast1000CharactersGo)
{
    // The texts have 8 + 995 and 9 characters, 1012 in all. Keeping the last 1000 cuts off ID2 at
    // the front, so motor 2 is not reported.
    const std::string filler(995, '#');
    CMotorEventTable table;
    table.Defer("ID2 CM1\r" + filler);
    table.Defer("\rID1 CM3,");
    EXPECT_THAT(Numbers(table.Process("", Clock::now())), ElementsAre(Event{MotorEvent::PowerOn, 1, 0}));
    EXPECT_EQ(table.ModelNumber(), 3);
}

} // namespace
} // namespace zenthra
