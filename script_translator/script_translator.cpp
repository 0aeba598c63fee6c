#include "script_translator/script_translator.h"

#include "script_translator/keywords.h"

#include <algorithm>

namespace zenthra {
namespace {

/// What the motor's K37 says of its speed unit, in pulses per second.
constexpr struct {
    int lowest, highest, divisor;
} kSpeedUnits[] = {{0, 10, 100}, {20, 30, 10}, {40, 50, 100}, {60, 70, 10}, {100, 100, 1}};

/// Words of the script interpreter that happen to hold a keyword.
constexpr std::string_view kInterpreterWords[] = {"StartStep", "BankStart", "NoLineFeed", "WithLineFeed"};

constexpr std::size_t kMostDefinitions = 200;

/// One script on its way through the keywords.
class CTranslation {
public:
    CTranslation(const CText& script, int unitDivisor)
        : m_text(script + '\r'), m_longest(std::int64_t{script.GetLength()} + kMostGrowth),
          m_unitDivisor(unitDivisor)
    {
    }

    void Process(const Keyword& keyword);
    CText TakeLines();

private:
    struct Definition {
        CText name;
        CText value;
    };

    bool InInterpreterWord(const Keyword& keyword, int at) const;
    int ExpandCallAt(const Keyword& keyword, int at);
    void CollectDefines();
    void CollectMotions();
    void Define(const CText& name, const CText& value);
    void ApplyDefinitions(const Keyword& keyword);
    void Substitute(const Keyword& keyword, const CText& word, const CText& replacement);
    CText TakeTextWithCrLf();

    CText m_text;
    std::vector<Definition> m_definitions;
    std::int64_t m_longest;
    int m_unitDivisor;
};

void CTranslation::Process(const Keyword& keyword)
{
    for (int at = m_text.Find(keyword.name); at >= 0;) {
        int next = at + 1;
        if (keyword.kind == Keyword::Kind::Define) {
            CollectDefines();
            ApplyDefinitions(keyword);
        } else if (keyword.kind == Keyword::Kind::LoopEnd) {
            m_text.ReplaceWord(keyword.name, "Lp");
        } else if (!InInterpreterWord(keyword, at)) {
            next = ExpandCallAt(keyword, at);
        }
        at = m_text.Find(keyword.name, next);
    }
}

CText CTranslation::TakeLines()
{
    CText lines;
    for (int start = 0; start < m_text.GetLength();) {
        const int found = m_text.Find('\r', start);
        const int end = found >= 0 ? found : m_text.GetLength();
        CText line = m_text.Mid(start, end - start);
        line.Trim();
        lines += line + "\r\n";
        start = end + 1;
    }
    return lines;
}

bool CTranslation::InInterpreterWord(const Keyword& keyword, int at) const
{
    return std::ranges::any_of(kInterpreterWords, [&](const CText& word) {
        const int offset = word.Find(keyword.name);
        return offset >= 0 && offset <= at && m_text.Mid(at - offset, word.GetLength()) == word;
    });
}

/// Returns where the search goes on.
int CTranslation::ExpandCallAt(const Keyword& keyword, int at)
{
    const int close = m_text.Find(')', at);
    if (close < 0)
        return m_text.GetLength();
    const CText text = m_text.Mid(at, close - at + 1);
    const CCall call(text);

    // The position follows the text as it shrinks, or a call that moved up behind it would stay untranslated.
    const int untrimmed = m_text.GetLength();
    m_text.TrimLeft();
    at -= untrimmed - m_text.GetLength();

    if (keyword.kind == Keyword::Kind::DefineMotion && keyword.Takes(call)) {
        CollectMotions();
        ApplyDefinitions(keyword);
    }
    const int before = m_text.GetLength();
    const CText ztl = Expand(keyword, call, m_unitDivisor);
    Substitute(keyword, text, ztl);
    const bool removed =
        ztl.IsEmpty() && m_text.GetLength() < before && m_text.Mid(at, text.GetLength()) != text;
    return removed ? at : at + 1;
}

/// Takes the lines "Define NAME VALUE" out of the text.
void CTranslation::CollectDefines()
{
    for (CText rest = TakeTextWithCrLf(); !rest.IsEmpty();) {
        CText line = rest.SplitAt("\r\n");
        if (!line.Contains("Define")) {
            m_text += line + "\r\n";
            continue;
        }
        line.SplitAt("Define");
        line.Trim();
        const CText name = line.SplitAt(' ');
        line.Trim();
        Define(name, line.SplitAt(' '));
    }
}

/// Takes the blocks from "DefineMotion(NAME,...)" to "DefineMotionEnd" out of the text.
void CTranslation::CollectMotions()
{
    for (CText rest = TakeTextWithCrLf(); !rest.IsEmpty();) {
        CText piece = rest.SplitAt("DefineMotionEnd\r\n");
        if (piece.Contains("DefineMotion")) {
            m_text += piece.SplitAt("DefineMotion(");
            const CText name = piece.SplitAt(',');
            piece.SplitAt(')');
            piece.Trim();
            Define(name, piece);
        } else if (rest.IsEmpty()) {
            m_text += piece;
        } else {
            ReportScriptError("DefineMotion block has problem");
        }
    }
}

void CTranslation::Define(const CText& name, const CText& value)
{
    if (m_definitions.size() < kMostDefinitions)
        m_definitions.push_back({name, value});
}

void CTranslation::ApplyDefinitions(const Keyword& keyword)
{
    for (const Definition& definition : m_definitions)
        Substitute(keyword, definition.name, definition.value);
}

void CTranslation::Substitute(const Keyword& keyword, const CText& word, const CText& replacement)
{
    const std::int64_t growth = replacement.GetLength() - word.GetLength();
    std::int64_t length = m_text.GetLength();
    if (growth > 0 && !word.IsEmpty()) {
        for (int at = m_text.Find(word); at >= 0; at = m_text.Find(word, at + word.GetLength()))
            length += growth;
    }
    if (length <= m_longest) {
        m_text.ReplaceWord(word, replacement);
        return;
    }
    // Half a translation must not reach a motor.
    m_text = CText();
    ReportScriptError(CText(keyword.nameInErrors) + " Error");
}

CText CTranslation::TakeTextWithCrLf()
{
    m_text.Replace("\n", "");
    m_text.Replace("\r", "\r\n");
    return std::exchange(m_text, CText());
}

} // namespace

CText ScriptTranslator::Translate(const CText& script)
{
    TakeSpeedUnit(script);
    CTranslation translation(script, m_unitDivisor);
    for (const Keyword& keyword : Keywords())
        translation.Process(keyword);
    return translation.TakeLines();
}

void ScriptTranslator::TakeSpeedUnit(CText script)
{
    if (!script.Contains("K37") && !script.Contains("k37"))
        return;
    script.SplitAt('=');
    const std::int32_t value = script.ToLong();
    for (const auto& unit : kSpeedUnits) {
        if (value >= unit.lowest && value <= unit.highest)
            m_unitDivisor = unit.divisor;
    }
}

} // namespace zenthra
