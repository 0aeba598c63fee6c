#include "setup_tool/design/model/motor_commands.h"

namespace zenthra {
namespace {

constexpr const char* kSetOriginAndSettle = "|2\r\nDwell(100)\r\n";

struct TestForm {
    TestKind kind;
    const char* registers;
    const char* words;
};

constexpr TestForm kTestForms[] = {
    {.kind = TestKind::Frequency,
     .registers = "K66=90\r\nK67=2\r\nR1=500\r\nR5=1\r\nR6=100\r\nR7=32200\r\nR8=1\r\n",
     .words = "K66=90\r\nK67=2\r\nAmp=500\r\nFrqS=1\r\nFrqE=100\r\nType=32200\r\nAT\r\n"},
    {.kind = TestKind::FrequencyFeedforward,
     .registers = "K66=90\r\nK67=2\r\nR1=500\r\nR5=1\r\nR6=100\r\nR7=32220\r\nR8=1\r\n",
     .words = "K66=90\r\nK67=2\r\nAmp=500\r\nFrqS=1\r\nFrqE=100\r\nType=32220\r\nAT\r\n"},
    {.kind = TestKind::Step,
     .registers = "K66=91\r\nK67=2\r\nR1=1000\r\nR5=300\r\nR6=1\r\nR7=32100\r\nR8=1\r\n",
     .words = "K66=91\r\nK67=2\r\nAmp=1000\r\nFrqS=600\r\nTims=1\r\nType=32100\r\nAT\r\n"},
    {.kind = TestKind::StepFeedforward,
     .registers = "K66=91\r\nK67=2\r\nR1=1000\r\nR7=32110\r\nR5=400\r\nR6=1\r\nR8=1\r\n",
     .words = "K66=91\r\nK67=2\r\nAmp=1000\r\nFrqS=600\r\nTims=1\r\nType=32110\r\nAT\r\n"},
};

} // namespace

ScriptDialect DialectOf(CText firmwareVersion)
{
    // Eight signed bits: the second generation's "206", which has no point, must not pass for a later one.
    const bool third = static_cast<std::int8_t>(firmwareVersion.SplitAt('.').ToLong()) >= 3;
    return third ? ScriptDialect::Words : ScriptDialect::Registers;
}

std::optional<CText> VersionIn(CText identification)
{
    identification.SplitAt('\r');
    identification.SplitAt('\r');
    CText line = identification.SplitAt('\r');
    line.SplitAt('=');
    return line.Contains('.') ? std::optional(line) : std::nullopt;
}

CText TestScript(TestKind kind, ScriptDialect dialect)
{
    for (const TestForm& form : kTestForms) {
        if (form.kind == kind)
            return CText(kSetOriginAndSettle) +
                   (dialect == ScriptDialect::Words ? form.words : form.registers);
    }
    return {};
}

std::int32_t TestAmplitude(CText script, ScriptDialect dialect)
{
    script.SplitAt(dialect == ScriptDialect::Words ? "Amp=" : "R1=");
    return script.NextField().ToLong();
}

CText SweepScript(const SweepSettings& sweep, ScriptDialect dialect)
{
    const char* format = dialect == ScriptDialect::Words
                             ? "Amp=%d\r\nFrqS=%d\r\nFrqE=%d\r\nType=32220\r\nAT\r\n"
                             : "R1=%d\r\nR5=%d\r\nR6=%d\r\nR7=32220\r\nR8=1\r\n";
    return CText(kSetOriginAndSettle) + "K66=89,K67=1\r\n" +
           FormatText(format, sweep.amplitude, sweep.startFrequency, sweep.endFrequency);
}

CText AddressScript(const CText& script, int motor)
{
    CText rest = script;
    CText addressed;
    while (!rest.IsEmpty()) {
        const bool ended = rest.Contains("\r\n");
        const CText line = rest.SplitAt("\r\n");
        addressed += line.Contains('(') ? line : AddressLine(line, motor);
        if (ended)
            addressed += "\r\n";
    }
    return addressed;
}

CText WriteEnableValue(const CText& reply)
{
    // The motor answers with its K0, the password that unlocks its gains, ahead of its current offsets:
    // "K0=1234,iaOffset=2051,...". The echo, a reply to another query that arrives within the exchange, or an
    // answer cut short before its comma holds no such field, and unlocks nothing.
    const std::string_view text = reply;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find_first_of(",\r\n", start);
        if (end == std::string_view::npos)
            break;
        CText value = text.substr(start, end - start);
        CText name = value.SplitAt('=');
        name.Trim();
        value.Trim();
        if (text[end] == ',' && (name == "K0" || name.StartsWith("K0.")) && !value.IsEmpty())
            return value;
        start = end + 1;
    }
    return {};
}

CText GainLines(const CText& writeEnable, const Gains& gains)
{
    CText lines = "W=" + writeEnable + "\r\nH0=100\r\n";
    int number = 0;
    for (const std::int32_t gain : gains)
        lines += FormatText("H%d=%d\r\n", ++number, gain);
    return lines + "W=0";
}

} // namespace zenthra
