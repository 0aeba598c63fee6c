#include "script_translator/keywords.h"

#include "platform/prompt.h"
#include "script_translator/two_axis.h"

namespace zenthra {
namespace {

Expansion ExpandSetOutput(const CCall& call, int /*unitDivisor*/)
{
    if (call.Text(3) == "1")
        return call.Fill("O%2.%1");
    if (call.Text(3) == "0")
        return call.Fill("F%2.%1");
    ReportScriptError("SetOutput(WrongValue) Error");
    return CText();
}

// Definitions come first, so that the calls inside them are expanded where they are used.
constexpr Keyword kKeywords[] = {
    {.name = "DefineMotion", .fewestArguments = 2, .kind = Keyword::Kind::DefineMotion},
    {.name = "Define", .kind = Keyword::Kind::Define},
    {.name = "Circle", .fewestArguments = 6, .mostArguments = 9, .expand = ExpandCircle},
    {.name = "SetKParam", .fewestArguments = 3, .pattern = "K%2.%1=%3"},
    {.name = "Disable", .fewestArguments = 1, .pattern = ").%1"},
    {.name = "Enable", .fewestArguments = 1, .pattern = "(.%1"},
    {.name = "OriginSearch", .fewestArguments = 1, .pattern = "|.%1"},
    {.name = "Not in used", .kind = Keyword::Kind::Removed},
    {.name = "Stop", .fewestArguments = 1, .pattern = "].%1"},
    {.name = "SetOutput", .fewestArguments = 3, .expand = ExpandSetOutput},
    {.name = "ReadInput", .fewestArguments = 2, .pattern = "?70.%1&%2"},
    {.name = "ExecuteProgram", .fewestArguments = 2, .pattern = "[%2.%1"},
    {.name = "Polygon", .fewestArguments = 7, .expand = ExpandPolygon},
    {.name = "ABSMove", .fewestArguments = 4, .pattern = "a.%1=%2,s.%1=%3,p.%1=%4,^.%1"},
    {.name = "SetSpeedControlMode", .kind = Keyword::Kind::Removed},
    {.name = "IncrementalMove", .fewestArguments = 4, .pattern = "a.%1=%2,s.%1=%3,p.%1+=%4,^.%1"},
    {.name = "LoopEnd", .kind = Keyword::Kind::LoopEnd},
    {.name = "GetParameter", .fewestArguments = 3, .pattern = "%2%3.%1", .nameInErrors = "GetParamter"},
    {.name = "Status", .fewestArguments = 1, .pattern = "?99.%1"},
    {.name = "Start", .fewestArguments = 1, .pattern = "^.%1"},
    {.name = "Line", .fewestArguments = 5, .mostArguments = 8, .expand = ExpandLine},
    {.name = "SetOrigin", .fewestArguments = 1, .pattern = "|2.%1"},
    {.name = "Loop", .fewestArguments = 1, .pattern = "Lp%1"},
    {.name = "Not in used 1", .kind = Keyword::Kind::Removed},
    {.name = "SetScriptVar", .fewestArguments = 2, .pattern = "sVar%1=%2", .nameInErrors = "SetScripVar"},
    {.name = "GetScriptVar", .fewestArguments = 1, .pattern = "?sVar%1"},
};

} // namespace

std::span<const Keyword> Keywords()
{
    return kKeywords;
}

CText Expand(const Keyword& keyword, const CCall& call, int unitDivisor)
{
    if (keyword.kind == Keyword::Kind::Removed)
        return {};
    Expansion ztl;
    if (keyword.Takes(call))
        ztl = keyword.expand ? keyword.expand(call, unitDivisor) : call.Fill(keyword.pattern);
    if (!ztl) {
        ReportScriptError(CText(keyword.nameInErrors) + " Error");
        return {};
    }
    ztl->Trim();
    return *ztl;
}

void ReportScriptError(std::string_view text)
{
    ShowMessage(text, "ErrorInfo");
}

} // namespace zenthra
