/*
 * Checks how motor parameter records are looked up, how a catalogue file is parsed and complained
 * of, how a firmware answer picks a catalogue, and how typed values are brought into range. The
 * file tests build their text from Record() and pass it through Load(), which writes one fixed
 * data file and parses it back, so each call replaces the contents of the call before. Lookups go
 * by name through Find(), which gives an empty description for a name it does not hold.
 */
#include "platform/files.h"
#include "platform/folders.h"
#include "setup_tool/parameters/catalog/catalog_file.h"
#include "setup_tool/parameters/catalog/value_check.h"
#include "setup_tool/parameters/motor/motor_scan.h"
#include "tests/support/testing.h"

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lines follow the order the parser expects: marker, name, description, minimum -5, maximum 7,
// extra number 9, unit, options, help and end. `options` begins with the count, and the option
// lines come after it, as in "2\n0:off\n1:on".
std::string Record(const std::string& name, const std::string& options = "0")
{
    return "begin\n" + name + "\nGain\n-5\n7\n9\nrpm\n" + options + "\nHelp\nEnd\n";
}

LoadedCatalog Load(const std::string& contents)
{
    EXPECT_TRUE(ReplaceFile(DataPath("MotorBrowser1.ini"), contents));
    return LoadCatalogFile("MotorBrowser1.ini");
}

TEST(Catalog, FindsRecordsByName)
{
    const CKParamCatalog catalog = CKParamCatalog::BuiltIn(true);
    // Letter case counts, so "S0" is found and "s0" is not. K256 and H2147483647 lie outside the
    // tables and must give an empty record, not an access out of bounds.
    const std::pair<const char*, const char*> cases[] = {
        {"K3", "Maximum Speed"},
        {"KA", "SpeedCompensation"},
        {"K26_3_digit", "Invert Input Signal"},
        {"H3", "Hinf Gain"},
        {"S0", "Speed Unit"},
        {"R0", "Resolution"},
        {"K70", "K70"},
        {"s0", ""},
        {"K256", ""},
        {"H2147483647", ""},
    };
    for (const auto& [name, description] : cases)
        EXPECT_EQ(catalog.Find(name).m_strDescription, description) << name;
    // The flag picks between two built-in sets: with true H2 has a range of its own, with false it
    // carries just the description "K102".
    EXPECT_EQ(catalog.Find("H2").m_nMin, -5000);
    EXPECT_EQ(CKParamCatalog::BuiltIn(false).Find("H2").m_strDescription, "K102");
}

TEST(CatalogFile, PlacesRecordsByTheirNames)
{
    // Untidy on purpose: blank lines, padding, CRLF and a marker in capitals are all accepted. The
    // first help line is kept whole although it contains "end", the later ones are put in
    // capitals, and "extended" closes the record because END occurs in it.
    const LoadedCatalog loaded = Load("2\r\n\r\n  BEGIN\n37\n  Code \t\n1\n100\n4\npps\n2\n0:a \n\n1:b\n"
                                      "The end of it\nmore\nand more\nextended\n" +
                                      Record("KS0"));
    EXPECT_THAT(loaded.complaints, IsEmpty());
    const CKParamInfo& info = loaded.catalog.Find("K37");
    EXPECT_EQ(info.m_strDescription, "Code");
    EXPECT_EQ(std::tuple(info.m_nMin, info.m_nMax, info.m_nExtra, info.m_bHasOptions),
              std::tuple(1, 100, 4, true));
    EXPECT_THAT(info.m_options, ElementsAre("0:a", "1:b"));
    EXPECT_EQ(info.m_strHelp, "The end of itMOREAND MORE");
    // "KS0" is filed as S0, just as the bare number 37 is filed as K37.
    EXPECT_EQ(loaded.catalog.Find("S0").m_strUnit, "rpm");
}

TEST(CatalogFile, ComplainsOfMalformedRecordsAFewTimesAtMost)
{
    // Promises two billion records and delivers 5000 broken ones; the expected result is three
    // complaints, so loading has to give up early.
    std::string junk = "2000000000\n";
    for (int line = 0; line < 5000; ++line)
        junk += "junk\nEND\n";
    // Positions count from 0: a file that promises three records and holds two is faulted at 2.
    // When the text runs out there is one complaint, not one for each record still promised.
    // Option counts of 101 and -1 are refused, and an empty file or a negative count is faulted at
    // 0.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"3\n" + Record("1") + Record("2"), {2}},
        {"2000000000\n" + Record("1"), {1}},
        {"1\n" + Record("1", "101"), {0}},
        {"1\n" + Record("1", "-1"), {0}},
        {"2\n" + Record("256") + Record("2"), {1}},
        {"1\nBEGIN\n5\nCut off", {0}},
        {"", {0}},
        {"-4\n" + Record("1"), {0}},
        {junk, {0, 1, 2}},
    };
    for (const auto& [contents, positions] : cases) {
        std::vector<CText> expected;
        for (const int position : positions)
            expected.push_back(FormatText("MotorBrowerINI Is Wrong. Record = %d", position));
        // The junk case is some 45,000 characters long, so a failure prints just the start of the
        // contents.
        EXPECT_EQ(Load(contents).complaints, expected) << contents.substr(0, 80);
    }
}

TEST(CatalogFile, ARecordCutShortLeavesItsParameterAsItWas)
{
    const std::string whole = "2\n" + Record("5") + Record("6", "2\n0:off\n1:on");
    // Cuts the second record right after its maximum, before its second option, before its help,
    // and inside "End", of which one letter remains.
    for (const std::size_t cut : {whole.find("\n7\n", whole.rfind("begin")) + 2, whole.rfind("1:on"),
                                  whole.rfind("Help"), whole.size() - 3}) {
        const LoadedCatalog loaded = Load(whole.substr(0, cut));
        const CKParamInfo& info = loaded.catalog.Find("K6");
        // These are the values K6 has with no record read, so a partly read record must not be
        // stored field by field.
        EXPECT_EQ(
            std::tuple(info.m_strDescription, info.m_strUnit, info.m_nMin, info.m_nMax, info.m_bHasOptions),
            std::tuple(CText("K6"), CText("N/A"), 0, 0, false))
            << whole.substr(0, cut);
        EXPECT_EQ(loaded.catalog.Find("K5").m_nMax, 7);
        EXPECT_THAT(loaded.complaints, ElementsAre("MotorBrowerINI Is Wrong. Record = 1"));
    }
}

TEST(CatalogFile, IsNamedAfterVersionAndLanguage)
{
    // The dot is dropped from the version, and "_EN" needs the exact spelling "English". A
    // separate word "Unknown" in the second argument leaves the version out of the name; joined on
    // by a comma it does not.
    EXPECT_EQ(CatalogFileName("2.3x", "2.20 3.00", "English"), "MotorBrowser_EN23x.ini");
    EXPECT_EQ(CatalogFileName("2.20", "2.20 3.00", "english"), "MotorBrowser220.ini");
    EXPECT_EQ(CatalogFileName("2.20", "2.20 Unknown", "English"), "MotorBrowser_EN.ini");
    EXPECT_EQ(CatalogFileName("2.20", "2.20,Unknown", "English"), "MotorBrowser_EN220.ini");
}

TEST(CatalogFile, StaysInItsFolderWhateverTheVersion)
{
    // Planted where a version of "/1" would lead if its slash went into the file name unchanged.
    // The count of 0 below shows that this record was not reached.
    ASSERT_TRUE(ReplaceFile(DataPath("MotorBrowser/1.ini"), "1\n" + Record("1")));
    for (const char* version : {"/1", "\\1"}) {
        const LoadedCatalog loaded = LoadCatalogFile(CatalogFileName(version, "", "Japanese"));
        EXPECT_EQ(loaded.catalog.m_nCount, 0);
        ASSERT_EQ(loaded.complaints.size(), 1U);
        EXPECT_TRUE(loaded.complaints[0].EndsWith(".ini is not found."));
    }
}

TEST(Firmware, DecidesTheCatalog)
{
    using enum CatalogKind;
    // The reply wins over the power-on text when it has content, as in the second row. With an
    // empty reply the line for ID2 is used, because motor 2 is asked about, and a text that names
    // ID1 alone leaves the version empty. The same 2.20 becomes "2.20" from a reply but "2.2x"
    // from the power-on text.
    const struct {
        const char* reply;
        const char* powerOnText;
        CatalogKind kind;
        const char* version;
        bool sevenTimers;
    } cases[] = {
        {"x,SV=2.08_A\r\n", "", BuiltIn, "2.08"},
        {"x,SV=2.20_A\r\n", "ID2 v2.08.1 ", File, "2.20"},
        {"x,SV=2.38\r\n", "", File, "2.3x"},
        {"x,SV=\r\n", "", BuiltIn, ""},
        {"", "ID1 v3.00.1 a\r\nID2 v2.08.1 b", BuiltIn, "2.08"},
        {"", "ID2 v2.20.1 b", File, "2.2x"},
        {"", "ID2 v1.07.4 b", File, "1.0x", true},
        {"", "ID2 v2.38.1 b", BuiltIn, "2.38"},
        {"", "ID1 v2.20.1 b", BuiltIn, ""},
    };
    for (const auto& each : cases) {
        const auto firmware =
            IdentifyFirmware(2, each.reply, {"2.08 206", "1.07 2.20 3.00", each.powerOnText});
        ASSERT_TRUE(firmware);
        EXPECT_EQ(std::tuple(firmware->kind, firmware->version, firmware->sevenTimers),
                  std::tuple(each.kind, CText(each.version), each.sevenTimers))
            << each.reply << each.powerOnText;
    }
    // A reply that holds nothing but the command itself yields no firmware, unlike the empty
    // replies above.
    EXPECT_FALSE(IdentifyFirmware(2, "%100.2\r\n", {}));
}

TEST(ValueCheck, MovesValuesAndDigitsIntoTheRange)
{
    const CKParamCatalog catalog = CKParamCatalog::BuiltIn(true);
    const CText empty = "Input value could not be empty!";
    const CText large = "The value you set is too large!";
    const CText small = "The value you set is too small!";
    const CText none = "The value you set is none of the options! The value is kept.";
    // K26 is checked digit by digit, so "0219" becomes "0111" with one warning for the 2 and one
    // for the 9. 4294967346 is 2^32 + 50 and would pass as 50 if it wrapped to 32 bits. Empty text
    // for K17 is warned of twice, as empty and then as below the minimum of 10.
    const struct {
        const char* name;
        const char* typed;
        const char* result;
        std::vector<CText> warnings;
    } cases[] = {
        {"K26", "0219", "0111", {large, large}},
        {"K27", "2:Origin Sensor 9", "2:Origin Sensor 9", {}},
        {"K26_1_digit", "10", "1", {large}},
        {"K17", "5", "10", {small}},
        {"K17", "100", "100", {}},
        {"K17", "4294967346", "100", {large}},
        {"K17", "", "10", {empty, small}},
        {"K20", "", "", {empty}},
        // Codes of K37 between its options are kept from the motor, as it holds 3.
        {"K37", "35", "3", {none}},
        {"K37", "29", "3", {none}},
        {"K37", "30", "30", {}},
        {"K37", "101", "100", {large}},
    };
    for (const auto& each : cases) {
        const CheckedValue checked = CheckValue(each.name, catalog.Find(each.name), each.typed, "3");
        EXPECT_EQ(checked.text, each.result) << each.name;
        EXPECT_EQ(checked.warnings, each.warnings) << each.name;
    }
}

TEST(ValueCheck, OffersBanksOnlyWhereInputsRunThem)
{
    const CKParamCatalog catalog = CKParamCatalog::BuiltIn(true);
    const auto offered = [&](const char* name, int pulseType) {
        return OfferedOptions(name, catalog.Find(name), pulseType).size();
    };
    // Pulse type 2 adds two options to this digit of K28. K21 has no options, which gives an empty
    // list and not an error.
    EXPECT_EQ(offered("K28_1_digit", 0), 10U);
    EXPECT_EQ(offered("K28_1_digit", 2), 12U);
    EXPECT_EQ(offered("K37", 0), 43U);
    EXPECT_EQ(offered("R0", 0), 22U);
    EXPECT_EQ(offered("K21", 0), 0U);
}

} // namespace
} // namespace zenthra
