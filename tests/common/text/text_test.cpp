/*
 * Pins down the edge cases of CText, the string class, and of TakesSameArguments(), which compares
 * two printf formats. Most tests walk a table of inputs and results. Where a method changes the
 * text, the test also checks what is left of it.
 */
#include "common/text/text.h"

#include "tests/support/testing.h"

namespace zenthra {
namespace {

TEST(Text, IndexesOutsideTheTextAreClippedOrNotFound)
{
    CText text = "ABCDE";
    EXPECT_EQ(text.Find("", 5), 5);
    EXPECT_EQ(text.Find("", 6), -1);
    EXPECT_EQ(text.Find('A', 5), -1);
    EXPECT_EQ(text.Mid(2, 100), "CDE");
    // The start is moved up to 0 and the count of 2 kept, rather than reduced by the three missing
    // characters.
    EXPECT_EQ(text.Mid(-3, 2), "AB");
    EXPECT_EQ(text.Mid(9, 1), "");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(INT32_MAX), "ABCDE");
    EXPECT_EQ(text.Right(INT32_MIN), "");
    EXPECT_EQ(text[5], '\0');
    EXPECT_FALSE(text.RemoveDigitAt(-1));
    text.SetAt(-1, 'x');
    // The source is the string being grown, so appending has to cope with its own buffer moving.
    text += text;
    EXPECT_EQ(text, "ABCDEABCDE");
}

TEST(Text, NumbersFollowTheProtocolsRules)
{
    // A single character is read as a hexadecimal digit, so "B" is 11, but longer text is decimal:
    // "1A" stops at the A and gives 1. Numbers out of range stop at the 32-bit limits.
    const std::pair<const char*, std::int32_t> decimal[] = {{"7", 7},
                                                            {"B", 11},
                                                            {"f", 15},
                                                            {"G", 0},
                                                            {"", 0},
                                                            {"10", 10},
                                                            {"1A", 1},
                                                            {" -5", -5},
                                                            {"99999999999999999999", INT32_MAX},
                                                            {"-2147483649", INT32_MIN}};
    for (const auto& [text, number] : decimal)
        EXPECT_EQ(CText(text).ToLong(), number) << text;
    EXPECT_EQ(CText("B").DecimalToInt(), 0);
    EXPECT_EQ(CText("7").DecimalToInt(), 7);
    EXPECT_EQ(CText("12abc").DecimalToInt(), 12);

    EXPECT_EQ(CText("0x1F").HexToInt(), 31);
    // Unlike ToLong(), this keeps the low 32 bits: 0xFFFFFFFE, which is -2.
    EXPECT_EQ(CText("1FFFFFFFE").HexToInt(), -2);
    EXPECT_EQ(CText("-2.5e1mm").ToDouble(), -25.0);
    EXPECT_EQ(CText("nan").ToDouble(), 0.0);
    EXPECT_TRUE(CText("+-1").IsNumber());
    EXPECT_FALSE(CText("1.5").IsNumber() || CText("12 ").IsNumber() || CText().IsNumber());
}

TEST(Text, SplittingConsumesWhatItReturns)
{
    CText text = "12\r,5::x";
    EXPECT_EQ(text.SplitAt(""), "");
    EXPECT_EQ(text.NextField(), "12");
    // The carriage return ended the first field, and the comma right behind it ends an empty one.
    EXPECT_EQ(text.NextField(), "");
    EXPECT_EQ(text.SplitAt("::"), "5");
    EXPECT_EQ(text.SplitAt(','), "x");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(Text, ExtractsTheValueBehindAPattern)
{
    // A question mark stands for exactly one character: "Px.?=" fits "Px.1=" but not "Px.12=". One
    // separator behind the field is consumed with it, so "\r\n" leaves "\n". Without a match the
    // text stays whole.
    const struct {
        const char *text, *pattern, *field, *value, *rest;
    } cases[] = {
        {"Px.1=1200,Px.2=300", "Px.?=", "1200", "1200", "Px.2=300"},
        {"Px.12=5", "Px.?=", "", "", "Px.12=5"},
        {"A=1,Px.1=5", "Px.?=", "", "", "A=1,Px.1=5"},
        {"=5", "?=", "", "", "=5"},
        {"A=5,B=6", "?=", "5", "5", "B=6"},
        {"A=5", "?", "", "", "A=5"},
        {"K1=5", "K1?", "5", "5", ""},
        {"K1", "K1?", "", "", ""},
        {"SV=1.23a\r\n", "SV=", "1.23a", "1.23", "\n"},
        {"x=abc", "=", "abc", "a", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        CText text = row.text;
        // Works on a copy, so that ExtractValue() still finds the full text.
        EXPECT_EQ(CText(text).ExtractField(row.pattern), row.field);
        EXPECT_EQ(text.ExtractValue(row.pattern), row.value);
        EXPECT_EQ(text, row.rest);
    }
}

TEST(Text, ReplacingNeverSearchesWhatItInserted)
{
    CText text = "abab";
    // The new text contains the old, so a search resumed inside it would never end.
    EXPECT_EQ(text.Replace("ab", "aab"), 2);
    EXPECT_EQ(text.Replace("", "x"), 0);
    EXPECT_EQ(text, "aabaab");

    text = "SPD,SPD2,SPD_X,XSPD,s=SPD";
    text.ReplaceWord("SPD", "SPD+1");
    EXPECT_EQ(text, "SPD+1,SPD2,SPD_X,XSPD,s=SPD+1");
}

TEST(Text, EditsKeepJapaneseCharactersWhole)
{
    CText text = " \t速度ab\r\n";
    text.Trim();
    text.MakeUpper();
    text.MakeReverse();
    EXPECT_EQ(text, "BA度速");
}

TEST(Text, FormatsAnyLengthAndItself)
{
    CText text = std::string(250, 'x');
    // The text is its own argument and must be read before it is overwritten. The zero character
    // ends the result, which drops "unseen".
    text.Format("%s|%d|%.1f|%s%cunseen", text, -12, 2.5, "end", 0);
    EXPECT_EQ(text, std::string(250, 'x') + "|-12|2.5|end");
}

TEST(Text, AFormatFromAFileMustTakeTheArgumentsOfItsOriginal)
{
    // The arguments must agree in type, order and number; flags, width and precision may differ,
    // and %% takes none. A mismatch would make printf read its arguments wrongly.
    const struct {
        const char* format;
        const char* reference;
        bool same;
    } cases[] = {
        {"%sを保存できません。", "%s could not be saved.", true},
        {"100%% %5d:%-8.2f %s", "%d of %f in %s is 100%%", true},
        {"%x", "%d", true},
        {"%s%s%s%s%s を保存できません。", "%s could not be saved.", false},
        {"を保存できません。", "%s could not be saved.", false},
        {"%d %s", "%s %d", false},
        {"%s", "%d", false},
        {"%ld", "%d", false},
        {"%*d", "%d", false},
        {"%n%s", "%s", false},
        {"%1$s", "%s", false},
        {"%s %", "%s", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(TakesSameArguments(test.format, test.reference), test.same) << test.format;
}

} // namespace
} // namespace zenthra
