/*
 * Checks how a line for the motors gets its motor number, at three levels. The first test compares
 * the text that AddressLine returns with fixed strings, the second parses the line before and
 * after with the simulator's ParseCommands, and the last sends through a real CCommLink to two
 * simulated motors and watches which one moves.
 */
#include "setup_tool/shell/link/addressing.h"
#include "setup_tool/shell/link/comm_link.h"
#include "simulator/motor/command.h"
#include "tests/setup_tool/support/ombrix_test.h"

namespace zenthra {
namespace {

// The number goes between a statement's name and what follows it, so P+=500 becomes P.2+=500 and
// ?70&3 becomes ?70.2&3, while spaces and line ends come back unchanged. The dot in X=1.5 belongs
// to the value and must not pass for a motor.
TEST(AddressLine, NamesTheMotorInEveryStatementThatNamesNone)
{
    const struct {
        const char* line;
        const char* addressed;
    } cases[] = {
        {"]", "].2"},
        {"]\r\n]\r\n", "].2\r\n].2\r\n"},
        {"]\r|1\r\n", "].2\r|1.2\r\n"},
        {"P=1000000000,S=0,A=100\r\n^\r\n", "P.2=1000000000,S.2=0,A.2=100\r\n^.2\r\n"},
        {"K37=23", "K37.2=23"},
        {"?96", "?96.2"},
        {"W=1234,H3=409", "W.2=1234,H3.2=409"},
        {"w=", "w.2="},
        {"$", "$.2"},
        {"(", "(.2"},
        {"P+=500", "P.2+=500"},
        {"?70&3", "?70.2&3"},
        {"S = 50, ^ ", "S.2 = 50, ^.2 "},
        // What names a motor keeps it, also another one.
        {"K37.2=23", "K37.2=23"},
        {"S.1=50,^", "S.1=50,^.2"},
        {"?70.1&3", "?70.1&3"},
        {"X=1.5", "X.2=1.5"},
        // The count of motors is the line's, and separators alone stay as they are.
        {"%84", "%84"},
        {"%84.1", "%84.1"},
        {"", ""},
        {",\r\n", ",\r\n"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AddressLine(each.line, 2), each.addressed)
            << testing::PrintToString(std::string(each.line));
}

/// Read as the motors read it: every statement names motor 12, or the motor that it named before.
TEST(AddressLine, EveryCommandReachesTheMotorAsTheMotorsReadIt)
{
    const char* lines[] = {
        "]\r|1\r\n",   "P=1000000000,S=0,A=100\r\n^\r\n",
        "K66=0\r",     "S=-30,^\r\n",
        "?99\r\n",     "P+=500,^",
        "]\r\n]\r\n",  "K37=63\r\n",
        "W=1234,K2=5", "H0=100,H1=20",
        "[3,}",        "S.1=5,A=10",
    };
    for (const char* line : lines) {
        const std::vector<sim::Command> before = sim::ParseCommands(std::string_view(line));
        const std::vector<sim::Command> after = sim::ParseCommands(std::string_view(AddressLine(line, 12)));
        // Fatal, because the loop below indexes before by the size of after.
        ASSERT_EQ(after.size(), before.size()) << line;
        for (std::size_t each = 0; each < after.size(); ++each) {
            // For S.1=5,A=10 this expects motor 1 and then motor 12.
            EXPECT_EQ(after[each].motor, before[each].motor.value_or(12)) << line << " " << after[each].text;
            // The added = keeps a question such as K37 apart from a write to K37.
            EXPECT_EQ(after[each].Key() + (after[each].assigns ? "=" : ""),
                      before[each].Key() + (before[each].assigns ? "=" : ""))
                << line;
            EXPECT_EQ(after[each].value, before[each].value) << line;
            EXPECT_EQ(after[each].relative, before[each].relative) << line;
        }
    }
}

class MotorLines : public COmbrixTest {};

/// Motor 1 is the one named last, so a bare line would move it.
TEST_F(MotorLines, ReachTheirMotorWhateverWasNamedLast)
{
    ConnectTo({.motors = 2});
    CCommLink& link = Link();
    link.SendLine("S.1=0");
    link.SendLine(2, "P=1000000000,S=50,A=100\r\n^\r\n");
    // With K37 at 3 the speed counts in units of 100 pulses per second, so S=50 gives 5000.
    ASSERT_TRUE(Eventually([&] { return Rig().State(2).speed == 5000; }));
    EXPECT_EQ(Rig().State(1).speed, 0);

    // Names motor 1 again, so that the answer K37.2=3 proves that the question carried its own
    // motor.
    link.SendLine("?96.1");
    EXPECT_TRUE(link.Ask(2, "K37").Contains("K37.2=3"));
    std::int32_t value = 0;
    CText reply;
    link.SendAndCollect(2, "S", "*", reply, value);
    EXPECT_EQ(value, 50);

    link.SendLine("?96.1");
    link.SendLine(2, "]");
    EXPECT_TRUE(Eventually([&] { return Rig().State(2).speed == 0; }));
    EXPECT_TRUE(Rig().Received("].2"));
}

} // namespace
} // namespace zenthra
