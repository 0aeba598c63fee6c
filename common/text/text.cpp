/*
 * Implements the byte-level text type with its number and printf helpers. Motor replies are
 * consumed from the front: a pattern locates a value, everything before it is erased and the next
 * field is split off, so a successful extraction shortens the text that the following one sees.
 * Signed indexes are converted by NotNegative() and ToIndex() on their way to and from
 * std::string, which turns a failed search into -1 and keeps a negative number from becoming a
 * huge offset. Floating-point numbers are printed and read under a C locale set for the calling
 * thread alone.
 */
#include "common/text/text.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zenthra {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr auto kNowhere = std::string::npos;

/// Makes the C library of this thread use the decimal point for a while.
class CClassicLocale {
public:
    // uselocale() returns the locale it replaces, which the destructor puts back. An object must
    // therefore be destroyed on the thread that made it, and nested ones in reverse order.
    CClassicLocale() : m_previous(uselocale(Classic())) {}
    CClassicLocale(const CClassicLocale&) = delete;
    CClassicLocale& operator=(const CClassicLocale&) = delete;
    ~CClassicLocale() { uselocale(m_previous); }

private:
    static locale_t Classic()
    {
        // Created on first use and shared by all threads until the program ends, so nothing frees
        // it.
        static const auto classic = newlocale(LC_ALL_MASK, "C", nullptr);
        return classic;
    }

    locale_t m_previous;
};

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsDigitOrSign(char ch)
{
    return IsDigit(ch) || ch == '+' || ch == '-';
}

char ToUpper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

/// Characters beyond ASCII count as letters.
bool IsWordCharacter(char ch)
{
    // Masking the top bit gives the same answer whether char is signed or not.
    return IsDigit(ch) || ch == '_' || (ToUpper(ch) >= 'A' && ToUpper(ch) <= 'Z') || (ch & 0x80) != 0;
}

bool IsContinuationByte(char ch)
{
    // UTF-8 marks the second and later bytes of a character with the top bits 10.
    return (ch & 0xC0) == 0x80;
}

std::uint32_t HexDigit(char ch)
{
    const std::size_t value = std::string_view("0123456789ABCDEF").find(ToUpper(ch));
    return value == kNowhere ? 0 : static_cast<std::uint32_t>(value);
}

int ToIndex(std::size_t position)
{
    return position == kNowhere ? -1 : static_cast<int>(position);
}

std::size_t NotNegative(int number)
{
    return static_cast<std::size_t>(std::max(number, 0));
}

} // namespace

void CText::SetAt(int index, char ch)
{
    if (Holds(index))
        m_text[NotNegative(index)] = ch;
}

CText& CText::operator+=(std::string_view text)
{
    m_text += text;
    return *this;
}

CText& CText::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

int CText::Find(char ch, int start) const
{
    return ToIndex(m_text.find(ch, NotNegative(start)));
}

int CText::Find(std::string_view sub, int start) const
{
    return ToIndex(m_text.find(sub, NotNegative(start)));
}

CText CText::Mid(int first, int count) const
{
    // substr() throws when it starts past the end, hence the test; a start equal to the length is
    // allowed and gives an empty text. A negative start becomes 0 without shortening the count:
    // Mid(-2, 3) gives the first three bytes.
    return first > GetLength() ? CText() : CText(m_text.substr(NotNegative(first), NotNegative(count)));
}

CText CText::Right(int count) const
{
    // A count beyond the length makes the start negative, which Mid() takes as 0: Right(5) of
    // "abc" is Mid(-2), the whole text.
    return Mid(GetLength() - std::max(count, 0));
}

CText CText::SplitAt(std::string_view separator)
{
    const std::size_t position = m_text.find(separator);
    if (position == kNowhere)
        return std::exchange(m_text, {});
    CText head = m_text.substr(0, position);
    m_text.erase(0, position + separator.size());
    return head;
}

CText CText::NextField()
{
    // A carriage return further away than this does not end a field.
    constexpr std::size_t kReach = 10000;
    // With neither separator within reach, the split falls back to a comma sought in the whole
    // text. A far comma thus still ends the field, while a far carriage return stays inside it.
    const std::size_t position = std::string_view(m_text).substr(0, kReach).find_first_of(",\r");
    return SplitAt(position == kNowhere ? ',' : m_text[position]);
}

// Gives the index just past the match, or -1. For "Px.?=" and the text "Px.1=42", the prefix ends
// at 3, the "=" must stand at 4, and the value starts at 5.
int CText::ValueStart(std::string_view pattern) const
{
    const std::size_t wildcard = pattern.find('?');
    const std::string_view prefix = pattern.substr(0, wildcard);
    const int prefixAt = Find(prefix);
    if (prefixAt < 0)
        return -1;
    const int afterPrefix = prefixAt + ToIndex(prefix.size());
    if (wildcard == kNowhere)
        return afterPrefix;

    const std::string_view suffix = pattern.substr(wildcard + 1);
    // The character for a final "?" may be missing from the text. The index is then one past the
    // end, which the erase() in ExtractField() clips.
    if (suffix.empty())
        return prefix.empty() ? -1 : afterPrefix + 1;
    // Only the first occurrence of each half counts.
    const int suffixAt = Find(suffix);
    // Without a prefix, the suffix only needs some character before it.
    const bool matches = prefix.empty() ? suffixAt > 0 : suffixAt == afterPrefix + 1;
    return matches ? suffixAt + ToIndex(suffix.size()) : -1;
}

CText CText::ExtractField(std::string_view pattern)
{
    const int start = ValueStart(pattern);
    if (start < 0)
        return {};
    m_text.erase(0, NotNegative(start));
    return NextField();
}

CText CText::ExtractValue(std::string_view pattern)
{
    CText value = ExtractField(pattern);
    // At least one character stays, whatever it is: "mm" becomes "m".
    while (value.m_text.size() >= 2 && !IsDigitOrSign(value.m_text.back()))
        value.m_text.pop_back();
    return value;
}

void CText::MakeUpper()
{
    std::ranges::transform(m_text, m_text.begin(), ToUpper);
}

void CText::MakeReverse()
{
    // Each character is turned round first, so that turning the whole text puts its bytes right again.
    for (auto first = m_text.begin(); first != m_text.end();) {
        // Searching from first + 1 makes every round advance, even over a stray continuation byte.
        // The bytes 61 C3 A9 become 61 A9 C3 in this loop and C3 A9 61 after the final reverse.
        const auto last = std::find_if_not(first + 1, m_text.end(), IsContinuationByte);
        std::reverse(first, last);
        first = last;
    }
    std::ranges::reverse(m_text);
}

void CText::TrimLeft()
{
    // With white space alone the search gives npos, and erasing that many bytes empties the text.
    m_text.erase(0, m_text.find_first_not_of(kWhiteSpace));
}

void CText::TrimRight()
{
    // When nothing but white space is found, npos + 1 wraps to 0 and the whole text goes.
    m_text.erase(m_text.find_last_not_of(kWhiteSpace) + 1);
}

void CText::Trim()
{
    TrimRight();
    TrimLeft();
}

int CText::Replace(std::string_view find, std::string_view replacement)
{
    // An empty piece would be found at the same place forever.
    if (find.empty())
        return 0;
    std::string result;
    std::size_t copied = 0;
    int count = 0;
    // The search resumes behind the piece just found and reads the unchanged text, so a
    // replacement is not searched again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at = m_text.find(find); at != kNowhere; at = m_text.find(find, copied), ++count) {
        result.append(m_text, copied, at - copied).append(replacement);
        copied = at + find.size();
    }
    if (count > 0)
        m_text = std::move(result.append(m_text, copied));
    return count;
}

void CText::ReplaceWord(std::string_view find, std::string_view replacement)
{
    if (find.empty())
        return;
    std::string result;
    std::size_t copied = 0;
    for (std::size_t at = m_text.find(find); at != kNowhere; at = m_text.find(find, copied)) {
        result.append(m_text, copied, at - copied);
        copied = at + find.size();
        // The character before is read from the output, the one after from the text. At the end of
        // the text m_text[copied] is the terminating NUL, which is no word character.
        const bool inWord =
            (!result.empty() && IsWordCharacter(result.back())) || IsWordCharacter(m_text[copied]);
        result.append(inWord ? find : replacement);
    }
    if (copied > 0)
        m_text = std::move(result.append(m_text, copied));
}

bool CText::IsWordAt(int index, int length) const
{
    return !IsWordCharacter(GetAt(index - 1)) && !IsWordCharacter(GetAt(index + length));
}

bool CText::RemoveChar(char ch)
{
    const std::size_t position = m_text.find(ch);
    if (position != kNowhere)
        m_text.erase(position, 1);
    return position != kNowhere;
}

bool CText::RemoveDigitAt(int index)
{
    // GetAt() gives NUL outside the text, so a bad index fails here and never reaches erase().
    if (!IsDigit(GetAt(index)))
        return false;
    m_text.erase(NotNegative(index), 1);
    return true;
}

std::string CText::Print(const char* format, ...)
{
    // Must be alive during vasprintf(), which takes the decimal point from the thread's locale.
    const CClassicLocale classic;
    char* output = nullptr;
    va_list arguments;
    va_start(arguments, format);
    const int length = vasprintf(&output, format, arguments);
    va_end(arguments);
    if (length < 0)
        return {};
    std::string text(output);
    std::free(output);
    return text;
}

namespace {

/// What printf takes for each field of a format, as one word per field: its position ("%1$s"), its width and
/// precision (a number, or "*" for one that is an argument), then the length and the kind of the conversion.
/// The width and precision are kept because they decide how long the text grows: a translation may not make
/// "%s" into "%999999999s". Flags change neither, and are left out.
std::vector<std::string> ArgumentsOf(std::string_view format)
{
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::string_view kFlags = "-+ #0'";
    constexpr std::string_view kLengths = "hlLqjzt";
    constexpr std::string_view kIntegers = "diouxXc";
    constexpr std::string_view kFloats = "fFeEgGaA";
    std::vector<std::string> fields;
    for (std::size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at)) {
        ++at;
        if (at < format.size() && format[at] == '%') {
            ++at;
            continue;
        }
        // "%05.2f" ends up as "5.2f", and "%1$-8ld" as "1$8li".
        std::string field;
        const auto take = [&](std::string_view set, bool keep) {
            while (at < format.size() && set.find(format[at]) != std::string_view::npos) {
                if (keep)
                    field += format[at];
                ++at;
            }
        };
        const auto takeNumber = [&] {
            if (at < format.size() && format[at] == '*') {
                field += '*';
                ++at;
            }
            take(kDigits, true);
        };
        // A position, or a width that begins without flags.
        take(kDigits, true);
        if (at < format.size() && format[at] == '$') {
            field += '$';
            ++at;
        } else {
            field.erase(0, field.find_first_not_of('0')); // The flag "0", not a width.
        }
        take(kFlags, false);
        takeNumber();
        if (at < format.size() && format[at] == '.') {
            field += '.';
            ++at;
            takeNumber();
        }
        take(kLengths, true);
        // A field cut off by the end of the format gets NUL as its kind, and so still counts as a
        // field.
        const char conversion = at < format.size() ? format[at++] : '\0';
        // A char reaches printf as an int, so "c" belongs with the integers, and "%x" may stand in
        // for "%d". Kinds in neither set, such as "s", keep their own letter.
        if (kIntegers.find(conversion) != std::string_view::npos)
            field += 'i';
        else if (kFloats.find(conversion) != std::string_view::npos)
            field += 'f';
        else
            field += conversion;
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

bool TakesSameArguments(std::string_view format, std::string_view reference)
{
    return ArgumentsOf(format) == ArgumentsOf(reference);
}

bool CText::IsNumber() const
{
    return !IsEmpty() && std::ranges::all_of(m_text, IsDigitOrSign);
}

std::int32_t CText::ToLong() const
{
    // "A" gives 10, but "12" gives 12 and not 18.
    return m_text.size() == 1 ? HexToInt() : DecimalToInt();
}

std::int32_t CText::DecimalToInt() const
{
    return static_cast<std::int32_t>(
        std::clamp<long long>(std::strtoll(CStr(), nullptr, 10), INT32_MIN, INT32_MAX));
}

// "1.5mm" is cut to "1.5", "0x10" to "0" and "inf" to nothing, which strtod() reads as 0.
double CText::ToDouble() const
{
    // Decimal notation only: "inf", "nan" and "0x10" are not numbers to a motor.
    const std::string number = m_text.substr(0, m_text.find_first_not_of("0123456789+-.eE \t\n\v\f\r"));
    const CClassicLocale classic;
    return std::strtod(number.c_str(), nullptr);
}

std::int32_t CText::HexToInt() const
{
    // Unsigned, because signed overflow would be undefined: "FFFFFFFF" becomes -1 in the final
    // cast.
    std::uint32_t value = 0;
    for (const char digit : m_text)
        value = value * 16 + HexDigit(digit);
    return static_cast<std::int32_t>(value);
}

std::int32_t TruncateToInt(double value)
{
    // clamp() lets not-a-number through, and casting that to an integer is undefined, so it is
    // tested first. 2.9 gives 2, and 1e12 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

} // namespace zenthra
