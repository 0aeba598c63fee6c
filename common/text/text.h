#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zenthra {

/// The suite's text: UTF-8 bytes with value semantics, and the vocabulary for taking motor replies apart.
/// Lengths and indexes count bytes. No argument is out of bounds: what lies outside the text is clipped or
/// not found. Numbers are read and written with a decimal point, whatever the locale.
class CText {
public:
    CText() = default;
    CText(const char* text) : m_text(text ? text : "") {}
    CText(std::string text) : m_text(std::move(text)) {}
    CText(std::string_view text) : m_text(text) {}
    /// The number in decimal.
    explicit CText(std::int32_t number) : m_text(std::to_string(number)) {}
    explicit CText(char ch) : m_text(1, ch) {}

    CText& operator=(char ch) { return *this = CText(ch); }

    operator std::string_view() const { return m_text; }
    const std::string& Str() const { return m_text; }
    const char* CStr() const { return m_text.c_str(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    /// NUL outside the text.
    char GetAt(int index) const { return Holds(index) ? m_text[static_cast<std::size_t>(index)] : '\0'; }
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);

    CText& operator+=(std::string_view text);
    CText& operator+=(char ch);
    friend CText operator+(CText left, const CText& right) { return std::move(left += right); }
    friend CText operator+(CText left, char right) { return std::move(left += right); }

    bool operator==(const CText&) const = default;
    bool operator==(const char* other) const { return m_text == other; }
    bool operator==(const std::string& other) const { return m_text == other; }
    bool operator==(std::string_view other) const { return m_text == other; }
    bool operator<(const CText& other) const { return m_text < other.m_text; }

    /// The index of the first occurrence at or after `start`, or -1.
    int Find(char ch, int start = 0) const;
    int Find(std::string_view sub, int start = 0) const;
    bool Contains(char ch) const { return Find(ch) >= 0; }
    bool Contains(std::string_view sub) const { return Find(sub) >= 0; }
    bool StartsWith(std::string_view prefix) const { return m_text.starts_with(prefix); }
    bool EndsWith(std::string_view suffix) const { return m_text.ends_with(suffix); }

    CText Mid(int first, int count = INT32_MAX) const;
    CText Left(int count) const { return Mid(0, count); }
    CText Right(int count) const;

    /// Returns what stands before the first separator and keeps what follows it. Without one, returns
    /// everything and keeps nothing.
    CText SplitAt(std::string_view separator);
    CText SplitAt(char separator) { return SplitAt(std::string_view(&separator, 1)); }

    /// Splits at the first comma or carriage return.
    CText NextField();

    /// Returns the field that follows a pattern and keeps what follows that field; without a match, returns
    /// nothing and keeps all. The first "?" of the pattern stands for one character: "Px.?=".
    CText ExtractField(std::string_view pattern);

    /// As ExtractField(), less whatever trails the number in it: "1500mm" gives "1500".
    CText ExtractValue(std::string_view pattern);

    void MakeUpper();
    void MakeReverse();
    void TrimLeft();
    void TrimRight();
    void Trim();

    /// Replaces every occurrence and returns how many there were.
    int Replace(std::string_view find, std::string_view replacement);
    /// Replaces the occurrences that touch no letter, digit or underscore.
    void ReplaceWord(std::string_view find, std::string_view replacement);
    /// Whether the piece at the index touches no letter, digit or underscore, as for ReplaceWord().
    bool IsWordAt(int index, int length) const;
    /// Removes the first occurrence.
    bool RemoveChar(char ch);
    bool RemoveDigitAt(int index);

    /// Becomes the output of printf. "%s" also takes a CText or a std::string.
    template <class... Arguments>
    void Format(const CText& format, const Arguments&... arguments)
    {
        m_text = Print(format.CStr(), PrintfArgument(arguments)...);
    }

    /// Not empty, and nothing but digits and signs.
    bool IsNumber() const;
    /// A lone character is a hexadecimal digit; anything longer is decimal, and saturates at 32 bits.
    std::int32_t ToLong() const;
    std::int32_t ToInt() const { return ToLong(); }
    /// The decimal number that the text begins with, or 0; a lone letter is 0 too. Saturates at 32 bits.
    std::int32_t DecimalToInt() const;
    double ToDouble() const;
    /// Other characters count as 0, and more than eight digits wrap.
    std::int32_t HexToInt() const;

private:
    bool Holds(int index) const { return index >= 0 && index < GetLength(); }
    int ValueStart(std::string_view pattern) const;

    static std::string Print(const char* format, ...);

    template <class T>
    static auto PrintfArgument(const T& value)
    {
        if constexpr (std::is_same_v<T, CText>) {
            return value.CStr();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.c_str();
        } else {
            static_assert(std::is_scalar_v<std::decay_t<T>>, "printf cannot take this");
            return value;
        }
    }

    std::string m_text;
};

/// CText::Format() as an expression: FormatText("K%d.%d=%s", index, motor, value).
template <class... Arguments>
CText FormatText(const CText& format, const Arguments&... arguments)
{
    CText text;
    text.Format(format, arguments...);
    return text;
}

/// Whether printf takes the same arguments for `format` as for `reference`: as many fields, in the same
/// order, each of the same kind. A format from a file (a translation, a site's text) is used only when it
/// takes what its caller passes, since any other reads arguments that are not there.
bool TakesSameArguments(std::string_view format, std::string_view reference);

/// Truncates toward zero and saturates; not-a-number gives 0.
std::int32_t TruncateToInt(double value);

} // namespace zenthra
