// Scripts run through the translator and the interpreter onto simulated motors: what reaches a motor is only
// what the script's text says.

#include "interfaces/ztl_script.h"
#include "tests/comm_server/comm_port_fixture.h"

#include <random>
#include <set>

namespace zenthra {
namespace {

constexpr Event kRunFinished{MotorEvent::ScriptFinished, 0, 0};
constexpr Event kTranslated{MotorEvent::ScriptTranslated, 0, 0};
/// What the variables hold at the start of each run: a motor, or a position that is soon reached.
constexpr std::int32_t kVariableValue = 2;
/// Variable 2 is a speed, which the scripts only read: a motor at speed 2 would take minutes to arrive.
constexpr std::int32_t kSpeedVariable = 2;
constexpr std::int32_t kSpeedValue = 500;

/// Writes scripts of the whole vocabulary, with arguments that are sometimes not what a call needs. Each
/// piece of the script is followed by a Print of its number, so that the translation shows what became of it.
class CScriptWriter {
public:
    struct Script {
        std::string text;
        /// A loop of count 0 may run until it is stopped.
        bool endless = false;
        /// The pieces that are calls, by number, which must leave ZTL or a complaint.
        std::map<int, std::string> calls;
        int pieces = 0;
        /// The numbers that the script writes, each as it is written.
        std::set<std::string> numbers{"1", "2", std::to_string(kVariableValue)};
    };

    explicit CScriptWriter(std::uint32_t seed) : m_random(seed) {}

    Script Write()
    {
        m_script = {};
        m_defined.clear();
        m_definitions.clear();
        m_counts.clear();
        m_blocks = 0;
        const int pieces = 3 + Pick(8);
        for (int piece = 0; piece < pieces; ++piece)
            WritePiece(0);
        // A definition holds for the whole script, also above the line that makes it.
        m_script.endless = std::ranges::any_of(m_counts, [&](const std::string& count) {
            return IsZero(m_defined.contains(count) ? m_defined[count] : count);
        });
        // Calls that read alike once the names are replaced are one call to the translator, with one
        // complaint.
        for (auto& [piece, call] : m_script.calls)
            call = Resolved(call);
        return m_script;
    }

    static std::string Witness(int piece) { return FormatText("Print(\"w%d\")", piece).Str(); }

private:
    enum class Role {
        Motor,
        /// What a variable holds: a motor, a speed or a position.
        Held,
        Speed,
        Position,
        Bank,
        Output,
        Variable,
        /// A variable that the script sets.
        Assigned,
        Letter,
        Parameter,
        Sides,
        Angle,
        Divisor
    };

    int Pick(int count) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(count)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    template <std::size_t N>
    std::string_view OneOf(const std::array<std::string_view, N>& choices)
    {
        return choices[static_cast<std::size_t>(Pick(static_cast<int>(N)))];
    }

    /// What an argument may turn into: signs, nothing, names with and without a definition, variables, junk.
    std::string Spoiled()
    {
        // A call as an argument is expanded after some of the calls that hold it.
        static constexpr std::array<std::string_view, 17> kSpoiled = {
            "",    "+",           "-",   "1-",    "1000-1",          "POS",
            "N",   "M",           "x",   "sVar1", "sVar12",          "sVar",
            "+-2", "99999999999", "1.5", " ",     "GetScriptVar(1)",
        };
        return std::string(OneOf(kSpoiled));
    }

    std::string Argument(Role role)
    {
        std::string argument = Chance(15) ? Spoiled() : Sound(role);
        // Numbers that no motor answers to. A variable may be a speed too, where 0 would never arrive.
        if (role == Role::Motor && Chance(5))
            argument = OneOf(std::array<std::string_view, 4>{"0", "+1", "-2", "17"});
        if (role == Role::Held && Chance(5))
            argument = OneOf(std::array<std::string_view, 3>{"+1", "-2", "17"});
        // A bank that the motor does not have never reports its end.
        if (role == Role::Bank && argument == "99999999999")
            argument = "x";
        // Nor does a motor that moves at the speed of a motor's number.
        if (role == Role::Speed && argument.starts_with("sVar1"))
            argument = "sVar2";
        m_script.numbers.insert(argument);
        return argument;
    }

    std::string Sound(Role role)
    {
        switch (role) {
        case Role::Motor:
        case Role::Held: return Chance(90) ? std::to_string(1 + Pick(2)) : "sVar1";
        case Role::Speed: return std::string(OneOf(std::array<std::string_view, 3>{"100", "500", "sVar2"}));
        case Role::Position:
            return std::string(OneOf(std::array<std::string_view, 5>{"0", "300", "-300", "+200", "sVar12"}));
        case Role::Bank:
        case Role::Output: return std::to_string(1 + Pick(2));
        case Role::Variable: return std::string(OneOf(std::array<std::string_view, 3>{"1", "2", "12"}));
        case Role::Assigned: return std::string(OneOf(std::array<std::string_view, 2>{"1", "12"}));
        case Role::Letter: return std::string(OneOf(std::array<std::string_view, 2>{"?", "K"}));
        case Role::Parameter: return "40";
        case Role::Sides: return std::to_string(1 + Pick(3));
        case Role::Angle:
            return std::string(OneOf(std::array<std::string_view, 4>{"0", "900", "-1800", "3600"}));
        case Role::Divisor: return std::string(OneOf(std::array<std::string_view, 3>{"2", "0.5", "10"}));
        }
        return {};
    }

    std::string Call(std::string_view keyword, std::initializer_list<Role> roles)
    {
        std::string call = std::string(keyword) + "(";
        std::size_t count = roles.size();
        // Now and then an argument too many or too few.
        if (Chance(5))
            count = Chance(50) && count > 1 ? count - 1 : count + 1;
        for (std::size_t i = 0; i < count; ++i)
            call += (i ? "," : "") + Argument(i < roles.size() ? roles.begin()[i] : Role::Output);
        // Now and then it is not closed.
        return Chance(3) ? call : call + ")";
    }

    std::string Condition()
    {
        static constexpr std::array<std::string_view, 6> kOperators = {"==", "!=", "<", ">", "<=", ">="};
        static constexpr std::array<std::string_view, 6> kOperands = {"sVar1", "2", "ReadInput(1,3)",
                                                                      "-1",    "N", "sVar12"};
        return FormatText("If(%s%s%s)", std::string(OneOf(kOperands)), std::string(OneOf(kOperators)),
                          std::string(OneOf(kOperands)))
            .Str();
    }

    std::string CallLine()
    {
        using enum Role;
        switch (Pick(18)) {
        case 0: return Call("ABSMove", {Motor, Speed, Speed, Position});
        case 1: return Call("IncrementalMove", {Motor, Speed, Speed, Position});
        case 2: return Call("Start", {Motor});
        case 3: return Call("Stop", {Motor});
        case 4: {
            const std::string motor = Argument(Motor);
            return FormatText("Disable(%s)\r\nEnable(%s)", motor, motor).Str();
        }
        case 5: return Call("OriginSearch", {Motor});
        case 6: return Call("SetOrigin", {Motor});
        case 7: return Call("Status", {Motor});
        case 8: return Call("SetOutput", {Motor, Output, Output});
        case 9: return Call("ReadInput", {Motor, Output});
        case 10: return Call("GetParameter", {Motor, Letter, Parameter});
        case 11: return Call("SetKParam", {Motor, Parameter, Speed});
        case 12: return Call("SetScriptVar", {Assigned, Held});
        case 13: return Call("GetScriptVar", {Variable});
        case 14:
            return Chance(50) ? Call("Line", {Motor, Motor, Angle, Position, Speed})
                              : Call("Line", {Motor, Motor, Angle, Position, Speed, Divisor});
        case 15:
            return Chance(50) ? Call("Circle", {Motor, Motor, Angle, Angle, Speed, Speed})
                              : Call("Circle", {Motor, Motor, Angle, Angle, Speed, Speed, Divisor});
        case 16:
            return Call("Polygon", {Motor, Motor, Sides, Speed, Angle, Speed, Chance(50) ? Output : Bank});
        default: return Call("ExecuteProgram", {Motor, Bank});
        }
    }

    void Add(const std::string& lines, bool isCall)
    {
        if (isCall)
            m_script.calls[m_script.pieces] = lines;
        m_script.text += lines + "\r\n" + Witness(m_script.pieces++) + "\r\n";
    }

    void WritePiece(int depth)
    {
        const int kind = Pick(depth < 2 ? 14 : 10);
        if (kind < 7) {
            // Now and then two calls on one line, with or without a blank between them.
            Add(Chance(10) ? CallLine() + (Chance(50) ? " " : "") + CallLine() : CallLine(), true);
        } else if (kind == 7) {
            // Prints and names that hold keywords.
            Add(Chance(50) ? "Print(Start the motor)" : "Print(\"Stop(1) LoopEnd\")", false);
        } else if (kind == 8) {
            const std::string name = Chance(50) ? "N" : "M";
            const std::string value = Chance(70) ? Sound(Role::Motor) : Spoiled();
            if (!m_defined.contains(name)) {
                m_defined[name] = value;
                CText written = value;
                written.Trim();
                m_definitions.emplace_back(name, written.Str());
            }
            m_script.numbers.insert(value);
            Add("Define " + name + (value.empty() ? "" : " " + value), false);
        } else if (kind == 9) {
            const std::string name = FormatText("Block%d", ++m_blocks).Str();
            Add("DefineMotion(" + name + ",0)\r\n" + CallLine() + "\r\nDefineMotionEnd\r\n" + name, false);
        } else if (kind < 12) {
            WriteLoop(depth);
        } else if (Chance(30)) {
            // A condition and its branches on one line.
            Add(Condition() + " " + CallLine() + (Chance(50) ? " Else " + CallLine() : "") + "\r\nEnd If",
                true);
        } else {
            Add(Condition(), false);
            WritePiece(depth + 1);
            if (Chance(50)) {
                Add("Else", false);
                WritePiece(depth + 1);
            }
            Add("End If", false);
        }
    }

    void WriteLoop(int depth)
    {
        static constexpr std::array<std::string_view, 10> kCounts = {"2",  "1", "0",     "",   " ",
                                                                     "-1", "N", "COUNT", "+2", "sVar1"};
        const std::string count = std::string(Chance(70) ? (Chance(50) ? "2" : "1") : OneOf(kCounts));
        m_counts.push_back(count);
        Add("Loop(" + count + ")", false);
        for (int piece = 1 + Pick(2); piece > 0; --piece)
            WritePiece(depth + 1);
        if (Chance(90))
            Add("LoopEnd", false);
        if (Chance(5))
            Add("LoopEnd", false);
    }

    /// The text with the names replaced, as the translator does: in the order of the definitions, each name
    /// by its first.
    std::string Resolved(const std::string& text) const
    {
        CText resolved = text;
        for (const auto& [name, value] : m_definitions)
            resolved.ReplaceWord(name, value);
        return resolved.Str();
    }

    static bool IsZero(const std::string& count)
    {
        std::string_view digits = count;
        if (digits.starts_with('+') || digits.starts_with('-'))
            digits.remove_prefix(1);
        return !digits.empty() && digits.find_first_not_of('0') == std::string_view::npos;
    }

    std::mt19937 m_random;
    Script m_script;
    std::map<std::string, std::string> m_defined;
    std::vector<std::pair<std::string, std::string>> m_definitions;
    std::vector<std::string> m_counts;
    int m_blocks = 0;
};

/// What is wrong with the lines that the motors had, or nothing.
std::optional<std::string> FaultInLines(const std::vector<std::string>& lines,
                                        const std::set<std::string>& numbers)
{
    for (const std::string& line : lines) {
        CText rest = line;
        for (CText field = rest.NextField(); !field.IsEmpty() || !rest.IsEmpty(); field = rest.NextField()) {
            if (CText word = field; word.Trim(), word.Str().find_first_of(" \t") != std::string::npos)
                return "\"" + field.Str() + "\" of \"" + line + "\" holds more than one word";
            CText head = field;
            const CText command = head.SplitAt('=');
            const bool assigns = field.Contains('=');
            if (assigns && !(CText(head).IsNumber() && !head.IsEmpty() &&
                             head.Str().find_first_of("0123456789") != std::string::npos &&
                             head.Str().find_first_of("+-", 1) == std::string::npos))
                return "the value in \"" + field.Str() + "\" of \"" + line + "\" is not a number";
            const int dot = command.Str().rfind('.') == std::string::npos
                                ? -1
                                : static_cast<int>(command.Str().rfind('.'));
            if (dot < 0)
                return "\"" + field.Str() + "\" of \"" + line + "\" names no motor";
            CText motor = command.Mid(dot + 1);
            motor = motor.SplitAt('&');
            if (motor.EndsWith("+"))
                motor = motor.Left(motor.GetLength() - 1);
            const bool answers = !motor.IsEmpty() &&
                                 motor.Str().find_first_not_of("0123456789") == std::string::npos &&
                                 motor.ToLong() >= 1 && motor.ToLong() <= kMaxMotors;
            if (!answers)
                return "\"" + line + "\" is for a motor that no motor answers to";
            if (!numbers.contains(motor.Str()) && !numbers.contains(CText(motor.ToLong()).Str()))
                return "\"" + line + "\" is for a motor that the script does not name";
        }
    }
    return std::nullopt;
}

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

TEST_F(Scripts, ALoopThatCannotCountSendsNothing)
{
    for (const char* script : {"A; Loop(); ^.1; LoopEnd; C", "A; Loop( ); ^.1; LoopEnd; C",
                               "Define N; A; Loop(N); ^.1; LoopEnd; C", "A; Loop(-1); ^.1; LoopEnd; C",
                               "A; LoopEnd; C", "A; Loop(2); ^.1; Loop(2); C"}) {
        EXPECT_THAT(Run(script), IsEmpty()) << script;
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

TEST_F(Scripts, CallsOnOneLineAreEachCarriedOutAndAwaited)
{
    const std::int32_t second = m_rig->State(2).position;
    const std::vector<std::string> lines =
        Run("ABSMove(1,100,500,300) Stop(2); IncrementalMove(2,100,500,200)Start(1)");
    EXPECT_THAT(lines,
                ElementsAre("A.1=100,S.1=500,P.1=300,^.1", "].2", "A.2=100,S.2=500,P.2+=200,^.2", "^.1"));
    EXPECT_EQ(m_rig->State(1).position, 300);
    EXPECT_EQ(m_rig->State(2).position, second + 200);
    EXPECT_THAT(m_user.TakeTexts(), IsEmpty());
}

TEST_F(Scripts, AConditionOnTheLineOfItsCallsSendsOnlyTheBranchChosen)
{
    for (const std::int32_t variable : {2, 3}) {
        m_port->put_m_ScriptVar(1, variable);
        const std::int32_t position = variable == 2 ? 300 : -300;
        EXPECT_THAT(Run("If(sVar1==2) ABSMove(1,100,500,300) Else ABSMove(1,100,500,-300); End If"),
                    ElementsAre(FormatText("A.1=100,S.1=500,P.1=%d,^.1", position).Str()));
        EXPECT_EQ(m_rig->State(1).position, position);
        EXPECT_THAT(m_user.TakeTexts(), IsEmpty());
    }
}

TEST_F(Scripts, DoOnlyWhatTheirTextSays)
{
    // A failure prints its seed; the variable repeats it.
    const char* const repeated = std::getenv("ZENTHRA_SCRIPT_SEED");
    const std::uint32_t seed =
        repeated ? static_cast<std::uint32_t>(std::strtoul(repeated, nullptr, 10)) : std::random_device()();
    SCOPED_TRACE(FormatText("Scripts written from seed %u", seed).Str());
    CScriptWriter writer(seed);
    std::shared_ptr<IZTLScript> translator;
    ThrowIfFailed(CreateInstance(CLSID_ZTLScript, translator));
    constexpr int kScripts = 300;
    for (int round = 0; round < kScripts; ++round) {
        const CScriptWriter::Script script = writer.Write();
        std::string translation;
        ASSERT_TRUE(IsOk(translator->m_Script2ZTL(script.text, translation)));
        SCOPED_TRACE("The script:\n" + script.text);
        for (const std::int32_t variable : {0, 1, 2, 12})
            m_port->put_m_ScriptVar(variable, variable == kSpeedVariable ? kSpeedValue : kVariableValue);
        m_user.TakeTexts();

        std::vector<std::string> lines;
        m_heard = {};
        m_port->RunScript(script.text);
        // The end of the run that was stopped before may still be on its way.
        const auto finished = [&] {
            const std::vector<Event>& events = m_heard.motorEvents;
            const auto translated = std::ranges::find(events, kTranslated);
            return std::find(translated, events.end(), kRunFinished) != events.end();
        };
        if (!Eventually(finished, script.endless ? 1s : 10s)) {
            ASSERT_TRUE(script.endless)
                << "It did not end. The translation:\n"
                << Get(&ICommPort::get_m_TranslatedZTLScript, 1) << "\nThe lines so far:\n"
                << testing::PrintToString(LinesSent());
            m_port->StopMScript(1);
            ASSERT_TRUE(Eventually(finished));
        }
        ASSERT_TRUE(Eventually([&] { return Get(&ICommPort::get_DisableBlock) == 0; }));
        lines = LinesSent();
        const std::optional<std::string> fault = FaultInLines(lines, script.numbers);
        ASSERT_FALSE(fault) << *fault;

        // Each call leaves ZTL, or a complaint; what a loop error cut off is told by that one.
        const std::string ztl = Get(&ICommPort::get_m_TranslatedZTLScript, 1);
        const std::vector<std::string> complaints = m_user.TakeTexts();
        const auto complaintsOfTheTranslator = std::ranges::count_if(complaints, [](const std::string& text) {
            return text.ends_with("Error") && text != "MotorError";
        });
        // A complaint tells of every call of the same text.
        std::set<std::string> leftOut;
        for (const auto& [piece, call] : script.calls) {
            const auto before = piece == 0 ? 0 : ztl.find(CScriptWriter::Witness(piece - 1));
            const auto after = ztl.find(CScriptWriter::Witness(piece));
            if (before == std::string::npos || after == std::string::npos) {
                ASSERT_THAT(complaints, testing::Contains("Loop Error")) << "Cut off without a word";
                break;
            }
            CText between = ztl.substr(before, after - before);
            if (piece > 0)
                between = between.Mid(static_cast<int>(CScriptWriter::Witness(piece - 1).size()));
            between.Trim();
            if (between.IsEmpty())
                leftOut.insert(call);
        }
        ASSERT_GE(complaintsOfTheTranslator, std::ssize(leftOut)) << "Left out without a word:\n" << ztl;
    }
}

} // namespace
} // namespace zenthra
