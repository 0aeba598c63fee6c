/*
 * Acts on script words directly: they change link settings, step mode and variables, send files,
 * wait or print. The runner offers the head of a bank's text to TakeBlockWord and, if that
 * declines, passes a line without a motion to Perform. Words act at once, while the ZTL lines
 * around them are still being gathered for the queue. What they print goes into the link's text.
 */
#include "comm_server/script/script_words.h"

#include "comm_server/script/script_text.h"

namespace zenthra {
namespace {

/// Drops a leading word and all up to `end`.
bool TakeWord(CText& text, std::string_view word, std::string_view end)
{
    if (!text.StartsWith(word))
        return false;
    text.SplitAt(end);
    text.TrimLeft();
    return true;
}

} // namespace

// Both callbacks hold this, so the values of a copied object would still ask and complain through
// the first one.
CScriptWords::CScriptWords(const CCommContext& context, CCommands& commands, CScriptControl& control,
                           CStopwatch& clientStopwatch)
    : m_context(context), m_commands(commands), m_control(control), m_clientStopwatch(clientStopwatch),
      m_values(context.results, std::bind_front(&CScriptWords::Ask, this),
               [this](const CText& complaint) { m_context.window.Tell(complaint, ""); })
{
}

bool CScriptWords::TakeBlockWord(CText& text)
{
    if (OpensMotorBank(text)) {
        // Must come before the exchange, which empties the text: the motor bank takes all that is
        // left, and the script bank ends with it.
        m_context.link.InjectText("Script = " + text);
        m_commands.SendFile(std::exchange(text, {}));
    } else if (text.StartsWith("WithRTS")) {
        m_context.link.SetRs485Delay(std::chrono::milliseconds(text.NextField().ExtractField("=").ToLong()));
    } else if (TakeWord(text, "WithoutRTS", "\r")) {
        m_context.link.SetRs485Delay(std::nullopt);
    } else if (TakeWord(text, "BankStart", "BankStart\r")) {
        m_context.link.InjectText("Script = ");
        // Only the lines up to "BankEnd" are sent; the script goes on behind them.
        m_commands.SendFile(text.SplitAt("BankEnd\r"));
    } else if (TakeWord(text, "StartStep", "StartStep\r")) {
        m_control.SetStepMode(true);
    } else if (TakeWord(text, "EndStep", "EndStep\r")) {
        m_control.SetStepMode(false);
    } else {
        return false;
    }
    return true;
}

// The result steers the runner: a Ztl line is queued once its variables are filled in, Word sends
// nothing, and Exit empties the bank.
CScriptWords::Line CScriptWords::Perform(const CText& line)
{
    using Self = CScriptWords&;
    using Text = const CText&;
    struct Word {
        std::string_view start;
        void (*perform)(Self, Text);
    };
    // The first row that starts the line wins, so a row placed before a longer one with the same
    // beginning would hide it. "LCmd" does nothing, which keeps its line from the motors.
    static constexpr Word kWords[] = {
        {"LCmd", [](Self, Text) {}},
        {"ClearLog", [](Self self, Text) { self.m_context.link.Received().KeepClientText(false); }},
        {"SaveLog", [](Self self, Text) { self.m_context.link.Received().KeepClientText(true); }},
        {"NoLineFeed", [](Self self, Text) { self.m_context.exchanger.m_noLineFeed = true; }},
        {"WithLineFeed", [](Self self, Text) { self.m_context.exchanger.m_noLineFeed = false; }},
        {"?m_RS232State",
         [](Self self, Text) { self.PrintValue("m_RS232State = ", self.m_context.link.ModemStatus()); }},
        {"?m_RTS",
         [](Self self, Text) { self.PrintValue("m_RTS = ", self.m_context.link.IsLineOn(ModemLine::RTS)); }},
        {"?m_DTR",
         [](Self self, Text) { self.PrintValue("m_DTR = ", self.m_context.link.IsLineOn(ModemLine::DTR)); }},
        {"m_RTS", [](Self self, Text text) { self.SetModemLine(ModemLine::RTS, "m_RTS = ", text); }},
        {"m_DTR", [](Self self, Text text) { self.SetModemLine(ModemLine::DTR, "m_DTR =", text); }},
        {"?sVar", [](Self self, Text text) { self.Echo(self.m_values.Show(text)); }},
        {"sVar", [](Self self, Text text) { self.Echo(self.m_values.Assign(text)); }},
    };

    const auto* word =
        std::ranges::find_if(kWords, [&](const Word& row) { return line.StartsWith(row.start); });
    if (word != std::end(kWords))
        word->perform(*this, line);
    else if (line.Contains("Exit"))
        return Line::Exit;
    else if (line.Contains("Dwell"))
        Dwell(line);
    else if (line.Contains("Print"))
        PrintArgument(line);
    else
        return Line::Ztl;
    return Line::Word;
}

void CScriptWords::Echo(const CText& text)
{
    Print("Script = " + text);
}

void CScriptWords::Print(const CText& line)
{
    m_context.link.InjectText(line + "\r\n");
}

void CScriptWords::PrintValue(const CText& label, std::int32_t value)
{
    Print(label + CText(value));
}

std::int32_t CScriptWords::Ask(const CText& query)
{
    // The exchange is declined for as long as a background task is on the line.
    while (!query.IsEmpty() && m_context.link.IsOpen() && !m_control.IsInterrupted()) {
        // Any outcome ends the loop, whatever its reading; only a declined exchange is tried
        // again.
        if (const std::optional<Outcome> outcome = m_commands.SendZTLBlock(query, "*"))
            return outcome->Reading();
        m_control.Sleep(std::chrono::milliseconds(1));
    }
    // An empty query, a closed link and an interrupted run all end here. A condition that does not
    // itself test for the time-out then runs neither branch.
    return kTimedOut;
}

void CScriptWords::SetModemLine(ModemLine which, const CText& label, const CText& line)
{
    const std::int32_t value = m_values.AssignedValue(line);
    // A value that never came leaves the line as it was.
    if (value == kTimedOut) {
        const CText written = CText(line).ExtractField("=");
        Echo(CScriptValues::NoValue(written, written));
        return;
    }
    // Every value but 0 switches the line on: "m_RTS=sVar1+1" with 4 in sVar1 does so and prints
    // 5, not 1.
    m_context.link.SetLine(which, value != 0);
    PrintValue(label, value);
}

void CScriptWords::Dwell(CText line)
{
    Print(line.SplitAt('('));
    // The client may restart its own stopwatch meanwhile.
    const CStopwatch stopwatch;
    m_clientStopwatch.Restart();
    Print(FormatText("Dwell Start = %f", stopwatch.ElapsedSeconds()));
    // For "Dwell(500)" the text is now "500)", read as milliseconds. The other banks wait too, as
    // they share this thread.
    m_control.Sleep(std::chrono::milliseconds(line.SplitAt(')').ToLong()));
    Print(FormatText("Dwell Stop = %f", stopwatch.ElapsedSeconds()));
}

void CScriptWords::PrintArgument(CText line)
{
    line.SplitAt('(');
    CText argument = line.SplitAt(')');
    // Quotes decide: Print("sVar1") prints the name, while Print(sVar1*3) with 5 in sVar1 prints
    // 15.
    if (argument.Contains('"')) {
        argument.SplitAt('"');
        Echo(argument.SplitAt('"'));
    } else {
        Echo(m_values.Printed(argument));
    }
}

} // namespace zenthra
