/*
 * Holds the table of script words and turns a single call into the text that replaces it. Expand()
 * has Takes() check the number of arguments and the kind of each, then fills the keyword's pattern
 * or hands the call to its own expansion function. An empty result means that the call leaves no
 * text, while no result means that it was faulty and has been reported. The translator goes
 * through the table from top to bottom, so the order of the entries is part of the behaviour.
 */
#include "script_translator/keywords.h"

#include "platform/prompt.h"
#include "script_translator/two_axis.h"

#include <algorithm>

namespace zenthra {
namespace {

using enum Argument;

bool IsQueryLetters(std::string_view text)
{
    // The empty text needs its own test, since all_of() holds for it.
    return !text.empty() && std::ranges::all_of(text, [](char ch) {
        return ch == '?' || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    });
}

bool Fits(Argument kind, const CText& argument)
{
    switch (kind) {
    case Motor: return IsMotor(argument) || IsVariable(argument);
    case Value: return IsWholeNumber(argument) || IsVariable(argument);
    case MotorNumber: return IsMotor(argument);
    case Number: return IsWholeNumber(argument);
    case Letters: return IsQueryLetters(argument);
    case Operand: return IsOperand(argument);
    // Accepts even an empty argument, so a keyword that uses Name leaves the check to its
    // expansion function.
    case Name: return true;
    }
    return false;
}

Expansion ExpandSetOutput(const CCall& call, int /*unitDivisor*/)
{
    // Compared as text, so "01" is refused although it equals 1. SetOutput(2,5,1) becomes "O5.2",
    // and with 0 as the last argument "F5.2".
    if (call.Text(3) == "1")
        return call.Fill("O%2.%1");
    if (call.Text(3) == "0")
        return call.Fill("F%2.%1");
    ReportScriptError("SetOutput(WrongValue) Error");
    // Empty text rather than nothing: the error is already reported, and nullopt would make
    // Expand() report a second one.
    return CText();
}

/// The count goes out in plain digits, since the interpreter tells a loop within a loop by the digit that
/// follows "Lp". One that is negative would drop only its own line, and the end of its loop would then
/// repeat the rest of the script; 0 repeats without end, as it says.
Expansion ExpandLoop(const CCall& call, int /*unitDivisor*/)
{
    const std::optional<std::int32_t> count = WholeNumber(call.Text(1));
    // The table gives Loop no checks but the argument count, so this is where a bad count is
    // caught. Returning nothing makes the translator discard the whole script, not just this call.
    if (!count || *count < 0)
        return std::nullopt;
    return FormatText("Lp%d", *count);
}

/// Where the calls' own expansions check all of their arguments.
constexpr std::array<Argument, 9> kOwnChecks{Name, Name, Name, Name, Name, Name, Name, Name, Name};

// Definitions come first, so that the calls inside them are expanded where they are used.
constexpr Keyword kKeywords[] = {
    {.name = "DefineMotion",
     .fewestArguments = 2,
     .arguments = kOwnChecks,
     .kind = Keyword::Kind::DefineMotion},
    {.name = "Define", .kind = Keyword::Kind::Define},
    {.name = "Circle",
     .fewestArguments = 6,
     .mostArguments = 9,
     .expand = ExpandCircle,
     .arguments = kOwnChecks},
    {.name = "SetKParam", .fewestArguments = 3, .pattern = "K%2.%1=%3", .arguments = {Motor, Value, Value}},
    {.name = "Disable", .fewestArguments = 1, .pattern = ").%1", .arguments = {Motor}},
    {.name = "Enable", .fewestArguments = 1, .pattern = "(.%1", .arguments = {Motor}},
    {.name = "OriginSearch", .fewestArguments = 1, .pattern = "|.%1", .arguments = {Motor}},
    {.name = "Not in used", .kind = Keyword::Kind::Removed},
    {.name = "Stop", .fewestArguments = 1, .pattern = "].%1", .arguments = {Motor}},
    {.name = "SetOutput", .fewestArguments = 3, .expand = ExpandSetOutput, .arguments = {Motor, Value, Name}},
    // An operand: a variable in the query would be read for the variable itself.
    {.name = "ReadInput", .fewestArguments = 2, .pattern = "?70.%1&%2", .arguments = {MotorNumber, Number}},
    {.name = "ExecuteProgram", .fewestArguments = 2, .pattern = "[%2.%1", .arguments = {Motor, Value}},
    {.name = "Polygon", .fewestArguments = 7, .expand = ExpandPolygon, .arguments = kOwnChecks},
    {.name = "ABSMove",
     .fewestArguments = 4,
     .pattern = "a.%1=%2,s.%1=%3,p.%1=%4,^.%1",
     .arguments = {Motor, Value, Value, Value}},
    {.name = "SetSpeedControlMode", .kind = Keyword::Kind::Removed},
    {.name = "IncrementalMove",
     .fewestArguments = 4,
     .pattern = "a.%1=%2,s.%1=%3,p.%1+=%4,^.%1",
     .arguments = {Motor, Value, Value, Value}},
    {.name = "LoopEnd", .kind = Keyword::Kind::LoopEnd},
    {.name = "GetParameter",
     .fewestArguments = 3,
     .pattern = "%2%3.%1",
     .arguments = {Motor, Letters, Value},
     .nameInErrors = "GetParamter"},
    {.name = "Status", .fewestArguments = 1, .pattern = "?99.%1", .arguments = {Motor}},
    {.name = "Start", .fewestArguments = 1, .pattern = "^.%1", .arguments = {Motor}},
    {.name = "Line", .fewestArguments = 5, .mostArguments = 8, .expand = ExpandLine, .arguments = kOwnChecks},
    {.name = "SetOrigin", .fewestArguments = 1, .pattern = "|2.%1", .arguments = {Motor}},
    {.name = "Loop",
     .fewestArguments = 1,
     .expand = ExpandLoop,
     .arguments = kOwnChecks,
     .kind = Keyword::Kind::Loop},
    {.name = "Not in used 1", .kind = Keyword::Kind::Removed},
    {.name = "SetScriptVar",
     .fewestArguments = 2,
     .pattern = "sVar%1=%2",
     .arguments = {Number, Operand},
     .nameInErrors = "SetScripVar"},
    {.name = "GetScriptVar", .fewestArguments = 1, .pattern = "?sVar%1", .arguments = {Number}},
};

} // namespace

bool Keyword::Takes(const CCall& call) const
{
    // Unless the table sets mostArguments it equals fewestArguments, so ABSMove takes exactly 4
    // while Line takes 5 to 8.
    if (call.Count() < fewestArguments || call.Count() > mostArguments)
        return false;
    for (int position = 1; position <= call.Count(); ++position) {
        // Positions count from 1, the array from 0. An entry that the table leaves out is Value,
        // the first enumerator, and so is still checked as a number or variable.
        if (!Fits(arguments.at(static_cast<std::size_t>(position - 1)), call.Text(position)))
            return false;
    }
    return true;
}

std::span<const Keyword> Keywords()
{
    return kKeywords;
}

Expansion Expand(const Keyword& keyword, const CCall& call, int unitDivisor)
{
    // Comes before the argument check, so a removed word disappears without a message whatever its
    // arguments are.
    if (keyword.kind == Keyword::Kind::Removed)
        return CText();
    Expansion ztl;
    // The pattern is filled only after Takes() has passed, so the positions that it names exist.
    // ABSMove(1,100,500,20000) becomes "a.1=100,s.1=500,p.1=20000,^.1". DefineMotion has neither
    // pattern nor function and gives empty text, which erases the call.
    if (keyword.Takes(call))
        ztl = keyword.expand ? keyword.expand(call, unitDivisor) : call.Fill(keyword.pattern);
    // Reached with nothing either because Takes() refused the call or because its expansion
    // function did; both give the same message.
    if (!ztl) {
        ReportScriptError(CText(keyword.nameInErrors) + " Error");
        return std::nullopt;
    }
    ztl->Trim();
    return ztl;
}

// Shows the message and nothing more. Callers must decide for themselves what to drop from the
// script afterwards.
void ReportScriptError(std::string_view text)
{
    ShowMessage(text, "ErrorInfo");
}

} // namespace zenthra
