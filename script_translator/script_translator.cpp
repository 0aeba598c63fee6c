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

/// The words of a block that may follow a call on its line; "Else" first.
constexpr std::string_view kBlockWords[] = {"Else", "End If", "LoopEnd"};

/// Stands for a Print's text while the keywords are looked for: "Print", then the text's number in bytes that
/// no script word or name holds. It begins with a letter, as the text did, so the words around it stay
/// whole or not as they were.
CText PrintMark(std::size_t index)
{
    CText mark = "Print\x01";
    for (const char digit : std::to_string(index))
        mark += static_cast<char>(0x10 + digit - '0');
    return mark + '\x01';
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

/// The words that stand for calls, as opposed to those that the translator handles by their own rules.
bool IsCalled(const Keyword& keyword)
{
    using enum Keyword::Kind;
    return keyword.kind != Define && keyword.kind != DefineMotion && keyword.kind != LoopEnd;
}

/// One script on its way through the keywords.
class CTranslation {
public:
    CTranslation(const CText& script, int unitDivisor)
        : m_text(script + '\r'), m_longest(std::int64_t{script.GetLength()} + kMostGrowth),
          m_unitDivisor(unitDivisor)
    {
        SetPrintsAside();
        RemoveUnclosedCalls();
        SeparateCalls();
    }

    void Process(const Keyword& keyword);
    CText TakeLines();

private:
    struct Definition {
        CText name;
        CText value;
    };

    void SetPrintsAside();
    void RemoveUnclosedCalls();
    void SeparateCalls();
    int BreakLineBefore(int at, bool isCall);
    bool IsWordAt(const Keyword& keyword, int at) const;
    int OpeningAfter(const Keyword& keyword, int at) const;
    int ClosingOf(const Keyword& keyword, int at) const;
    int NextCallAfter(int at) const;
    int LineEnd(int from) const;
    int RemoveUnclosedCall(const Keyword& keyword, int at);
    void RefuseForLoops();
    bool InInterpreterWord(const Keyword& keyword, int at) const;
    int ExpandCallAt(const Keyword& keyword, int at);
    void CollectDefines();
    void CollectMotions();
    void Define(const CText& name, const CText& value);
    void ApplyDefinitions(const Keyword& keyword);
    void Substitute(const Keyword& keyword, const CText& word, const CText& replacement);
    CText TakeTextWithCrLf();

    CText m_text;
    /// A Print's text is printed as written: no keyword is expanded in it, and no motion block put there.
    std::vector<CText> m_prints;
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
    if (!LoopsAreWhole(m_text))
        RefuseForLoops();
    for (std::size_t index = 0; index < m_prints.size(); ++index)
        m_text.Replace(PrintMark(index), m_prints[index]);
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

/// The interpreter takes a Print's line from the word to its end.
void CTranslation::SetPrintsAside()
{
    for (int at = m_text.Find("Print"); at >= 0; at = m_text.Find("Print", at + 1)) {
        const auto end =
            std::min(m_text.Str().find_first_of("\r\n", static_cast<std::size_t>(at)), m_text.Str().size());
        m_prints.push_back(m_text.Mid(at, static_cast<int>(end) - at));
        m_text = m_text.Left(at) + PrintMark(m_prints.size() - 1) + m_text.Mid(static_cast<int>(end));
    }
}

/// Before any call is expanded, since an expansion such as ").1" would close a call that its text leaves
/// open.
void CTranslation::RemoveUnclosedCalls()
{
    for (const Keyword& keyword : Keywords()) {
        if (!IsCalled(keyword))
            continue;
        for (int at = m_text.Find(keyword.name); at >= 0; at = m_text.Find(keyword.name, at)) {
            if (!IsWordAt(keyword, at) || ClosingOf(keyword, at) >= 0)
                ++at;
            else
                RemoveUnclosedCall(keyword, at);
        }
    }
}

/// A call that follows another on its line goes on a line of its own: the two would otherwise go out as one
/// line that no motor reads, and whose motion the interpreter would await from the last motor it names. So do
/// the words that end or divide a block and share a line with a call, since the interpreter knows them only
/// as lines of their own, and would send them with the call.
void CTranslation::SeparateCalls()
{
    for (const Keyword& keyword : Keywords()) {
        if (!IsCalled(keyword))
            continue;
        for (int at = m_text.Find(keyword.name); at >= 0; at = m_text.Find(keyword.name, at + 1)) {
            if (IsWordAt(keyword, at) && OpeningAfter(keyword, at) >= 0)
                at = BreakLineBefore(at, true);
        }
    }
    for (const std::string_view word : kBlockWords) {
        for (int at = m_text.Find(word); at >= 0; at = m_text.Find(word, at + 1)) {
            if (m_text.IsWordAt(at, static_cast<int>(word.size())))
                at = BreakLineBefore(at, false);
        }
    }
}

/// Breaks the line before the word at the position when a call's ")" precedes it, or for a call, an "Else";
/// returns where the word stands then.
int CTranslation::BreakLineBefore(int at, bool isCall)
{
    int before = at;
    while (before > 0 && IsBlank(m_text[before - 1]))
        --before;
    constexpr std::string_view kElse = kBlockWords[0];
    const auto elseAt = before - static_cast<int>(kElse.size());
    const bool followsElse = isCall && elseAt >= 0 &&
                             m_text.Mid(elseAt, static_cast<int>(kElse.size())) == CText(kElse) &&
                             m_text.IsWordAt(elseAt, static_cast<int>(kElse.size()));
    if (before == 0 || (m_text[before - 1] != ')' && !followsElse))
        return at;
    m_text = m_text.Left(before) + '\r' + m_text.Mid(at);
    return before + 1;
}

/// Whether the keyword at the position stands as a word of its own, rather than inside a longer one.
bool CTranslation::IsWordAt(const Keyword& keyword, int at) const
{
    return m_text.IsWordAt(at, static_cast<int>(keyword.name.size()));
}

/// Where the "(" of the call at the position stands; -1 when the keyword is not followed by one.
int CTranslation::OpeningAfter(const Keyword& keyword, int at) const
{
    int open = at + static_cast<int>(keyword.name.size());
    while (IsBlank(m_text[open]))
        ++open;
    return m_text[open] == '(' ? open : -1;
}

/// Where the ")" that closes the call's "(" stands on its line, the calls within it counting theirs; -1 when
/// the line leaves the call open.
int CTranslation::ClosingOf(const Keyword& keyword, int at) const
{
    const int open = OpeningAfter(keyword, at);
    if (open < 0)
        return -1;
    int depth = 0;
    for (int index = open; index < LineEnd(at); ++index) {
        depth += m_text[index] == '(' ? 1 : m_text[index] == ')' ? -1 : 0;
        if (depth == 0)
            return index;
    }
    return -1;
}

/// Where the next call on the line begins; the line's end when none does.
int CTranslation::NextCallAfter(int at) const
{
    int next = LineEnd(at);
    for (const Keyword& keyword : Keywords()) {
        if (!IsCalled(keyword))
            continue;
        for (int found = m_text.Find(keyword.name, at + 1); found >= 0 && found < next;
             found = m_text.Find(keyword.name, found + 1)) {
            if (IsWordAt(keyword, found) && OpeningAfter(keyword, found) >= 0)
                next = found;
        }
    }
    return next;
}

int CTranslation::LineEnd(int from) const
{
    const std::size_t end = m_text.Str().find_first_of("\r\n", static_cast<std::size_t>(from));
    return end == std::string::npos ? m_text.GetLength() : static_cast<int>(end);
}

/// A call that is not closed on its line would go to the motors as it stands, or take the lines below it for
/// its arguments. It goes, up to the next call on its line or to its end.
int CTranslation::RemoveUnclosedCall(const Keyword& keyword, int at)
{
    if (keyword.kind != Keyword::Kind::Removed)
        ReportScriptError(CText(keyword.nameInErrors) + " Error");
    // As for a loop that cannot count.
    if (keyword.kind == Keyword::Kind::Loop) {
        m_text = CText();
        return 0;
    }
    m_text = m_text.Left(at) + m_text.Mid(NextCallAfter(at));
    return at;
}

/// None of the script goes out, as for a loop that cannot count.
void CTranslation::RefuseForLoops()
{
    ReportScriptError("Loop Error");
    m_text = CText();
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
    // Inside a longer word the keyword is no call.
    if (!IsWordAt(keyword, at))
        return at + 1;
    // Up to its own ")", so that a call refused for a call within it that is not yet expanded goes whole,
    // rather than leave a ")" that would go out as a disable.
    const int close = ClosingOf(keyword, at);
    if (close < 0)
        return RemoveUnclosedCall(keyword, at);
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
    const Expansion expansion = Expand(keyword, call, m_unitDivisor);
    // A loop that cannot count would repeat a motion for ever, or the rest of the script, so none of it goes
    // out.
    if (!expansion && keyword.kind == Keyword::Kind::Loop) {
        m_text = CText();
        return 0;
    }
    const CText ztl = expansion.value_or(CText());
    const int before = m_text.GetLength();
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
    for (const Definition& definition : m_definitions) {
        Substitute(keyword, definition.name, definition.value);
        // What a name stands for can be printed; a motion block is never put into a print.
        if (keyword.kind == Keyword::Kind::Define) {
            for (CText& print : m_prints)
                print.ReplaceWord(definition.name, definition.value);
        }
    }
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

/// From what is written to K37, such as the motor's reply "K37.1=30"; nothing else in the script counts.
void ScriptTranslator::TakeSpeedUnit(const CText& script)
{
    for (int at = script.Find("37"); at >= 0; at = script.Find("37", at + 1)) {
        if (at == 0 || (script[at - 1] != 'K' && script[at - 1] != 'k'))
            continue;
        CText rest = script.Mid(at + 2);
        if (rest.StartsWith(".")) {
            rest = rest.Mid(1);
            if (!IsWholeNumber(rest.SplitAt('=').Str()))
                continue;
        } else if (!rest.StartsWith("=")) {
            continue;
        } else {
            rest = rest.Mid(1);
        }
        CText value = rest.NextField();
        value = value.SplitAt('\n');
        value.Trim();
        const std::optional<std::int32_t> number = WholeNumber(value);
        if (!number)
            continue;
        for (const auto& unit : kSpeedUnits) {
            if (*number >= unit.lowest && *number <= unit.highest)
                m_unitDivisor = unit.divisor;
        }
        return;
    }
}

} // namespace zenthra
