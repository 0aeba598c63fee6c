// Scripts run through the translator and the interpreter onto simulated motors: what reaches a motor is only
// what the script's text says.

#include "tests/comm_server/comm_port_fixture.h"

#include <random>
#include <set>

namespace zenthra {
namespace {

constexpr Event kRunFinished{MotorEvent::ScriptFinished, 0, 0};
/// What the variables hold at the start of each run: a motor, and a speed or a position that ends soon.
constexpr std::int32_t kVariableValue = 2;

/// Scripts are written here with "; " for the line ends.
std::string AsLines(CText script)
{
    script.Replace("; ", "\r\n");
    return script.Str();
}

class Scripts : public CCommPortFixture {
protected:
    void SetUp() override
    {
        CreatePort();
        Open();
    }

    /// The lines that the motors had; false when it did not end.
    [[nodiscard]] bool Run(const std::string& script, std::vector<std::string>& lines)
    {
        m_heard = {};
        m_port->RunScript(script);
        const bool ended =
            Reports(kRunFinished) && Eventually([&] { return Get(&ICommPort::get_DisableBlock) == 0; });
        lines = LinesSent();
        return ended;
    }

    std::vector<std::string> Run(const std::string& script)
    {
        std::vector<std::string> lines;
        EXPECT_TRUE(Run(AsLines(script), lines)) << script;
        return lines;
    }
};

TEST_F(Scripts, ALoopThatCannotCountSendsNothingOfItself)
{
    for (const char* script :
         {"A; Loop(); ^.1; LoopEnd; C", "A; Loop( ); ^.1; LoopEnd; C",
          "Define N; A; Loop(N); ^.1; LoopEnd; C", "A; Loop(-1); ^.1; LoopEnd; C", "A; LoopEnd; C"}) {
        EXPECT_THAT(Run(script), ElementsAre("A")) << script;
        EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Loop Error")) << script;
    }
    EXPECT_THAT(Run("A; Loop(2); ^.1; LoopEnd; C"), ElementsAre("A", "^.1", "^.1", "C"));
}

TEST_F(Scripts, ACallWithoutItsValuesMovesNoMotor)
{
    m_rig->SetPosition(700, 1);
    const std::int32_t second = m_rig->State(2).position;
    const char* const scripts[] = {"ABSMove(1,100,500,); ABSMove(2,100,500,300)",
                                   "ABSMove(1,100,500,POS); ABSMove(2,100,500,300)",
                                   "IncrementalMove(1,100,500,DIST); IncrementalMove(2,100,500,300)"};
    for (const char* script : scripts) {
        m_rig->SetPosition(second, 2);
        const std::vector<std::string> lines = Run(script);
        EXPECT_THAT(lines, Not(testing::Contains(HasSubstr(".1")))) << script;
        EXPECT_EQ(m_rig->State(1).position, 700) << script;
        EXPECT_EQ(m_rig->State(2).position, second + 300) << script;
        EXPECT_THAT(m_user.TakeTexts(), testing::SizeIs(1)) << script;
    }
}

TEST_F(Scripts, APolygonWithoutItsModeIsNotDrawnOnAnOldPhase)
{
    Run("R2.1=1234,R2.2=1234; Polygon(1,2,2,1000,0,500,); Polygon(1,2,2,1000,0,500,2)");
    EXPECT_EQ(m_rig->State(1).position, 0);
    EXPECT_EQ(m_rig->State(2).position, 0);
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Polygon Error", "Polygon Error"));
}

} // namespace
} // namespace zenthra
