/*
 * Checks the text, ini and version file readers and the saved settings, mostly against small files
 * whose exact bytes are spelled out in the test. FileWith puts such bytes into the scratch folder,
 * and the expectations pin down line ends, key matching and what a missing file leaves behind. The
 * settings test drives two processes instead, so that two writers meet over the same settings.
 */
#include "platform/files.h"
#include "platform/folders.h"
#include "setup_tool/shell/files/ini_file.h"
#include "setup_tool/shell/files/text_file.h"
#include "setup_tool/shell/files/version_file.h"
#include "setup_tool/shell/settings.h"
#include "tests/support/commanded_process.h"
#include "tests/support/testing.h"

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::filesystem::path FileWith(std::string_view bytes)
{
    std::filesystem::path path = ScratchFolder() / "file";
    EXPECT_TRUE(ReplaceFile(path, bytes));
    return path;
}

TEST(Profile, TwoOmbrixesKeepEachOthersSettings)
{
    CCommandedProcess first("profile_editor");
    CCommandedProcess second("profile_editor");
    // Both load before either saves, so the second still holds the old log value when it saves.
    // The 1 survives only if a save leaves alone what its process did not change.
    ASSERT_TRUE(first.Do("load") && second.Do("load"));
    ASSERT_TRUE(first.Do("log 1") && first.Do("save"));
    ASSERT_TRUE(second.Do("motors 8") && second.Do("save"));

    CAppSettings settings;
    settings.Load();
    EXPECT_EQ(settings.m_nLogFile, 1);
    EXPECT_EQ(settings.m_nMaxMotorNumber, 8);
}

TEST(TextFile, LinesKeepTheirCarriageReturnAndSkipWhiteSpace)
{
    CTextFile file;
    ASSERT_TRUE(file.ReadAll(FileWith("a\n\n  b\r\nc")));
    // A bare line feed gains a carriage return, while the one that "b" already has is not doubled.
    EXPECT_EQ(file.m_strText, "a\r\n\r\n  b\r\nc");
    for (const char* line : {"a\r", "b\r", "c", ""})
        EXPECT_EQ(file.ReadLine(), line);
}

TEST(TextFile, TokensAndValues)
{
    CTextFile file{"; Name=Motor1, 250\r\nSoftware Version = 2.13\r\n"};
    EXPECT_EQ(file.NextToken(), "Name=Motor1");
    EXPECT_EQ(file.NextToken(), "250");
    // A name that is not found gives an empty value and uses up no text, or the next search would
    // fail.
    EXPECT_EQ(file.ReadValue("Hardware Version = "), "");
    EXPECT_EQ(file.ReadValue("Software Version = "), "2.13");
    EXPECT_EQ(file.m_strText, "");
    EXPECT_EQ(file.NextToken(), "");
}

TEST(TextFile, ZeroByteEndsItsBlockAndFailuresShow)
{
    CTextFile file;
    // The first 3 + 97 = 100 bytes make up one block. Its zero byte hides the 97 that follow, and
    // "cd" opens the next block.
    ASSERT_TRUE(file.ReadAll(FileWith(std::string("ab\0", 3) + std::string(97, 'x') + "cd")));
    EXPECT_EQ(file.m_strText, "abcd");
    EXPECT_FALSE(file.WriteAll(ScratchFolder() / "no" / "folder"));
    EXPECT_FALSE(file.ReadAll(ScratchFolder() / "missing"));
    EXPECT_EQ(file.m_strText, "");
}

TEST(IniFile, FindsExactKeysInTheirOwnSection)
{
    CIniFile ini;
    // The first of two equal keys wins, "1=tight" lacks the spaces around its sign, and "[]" does
    // not end the section, so key 2 still belongs to "Device ID".
    ini.Load(FileWith("[Device ID]\r\nTotal = 2 pieces\r\n0 = A\r\n0 = again\r\n1=tight\r\n[]\r\n2 = \r\n"
                      "[Other]\r\n3 = C\r\n"));
    EXPECT_EQ(ini.GetInt("Device ID", "Total"), 2);
    EXPECT_EQ(ini.GetInt("Device ID", "0"), 0);
    EXPECT_EQ(ini.GetString("Device ID", "0"), "A");
    EXPECT_EQ(ini.GetString("Device ID", "2"), "");
    EXPECT_EQ(ini.GetString("Other", "3"), "C");
    for (const char* key : {"1", "3", "total"})
        EXPECT_EQ(ini.GetString("Device ID", key), std::nullopt) << key;
    ini.Load(ScratchFolder() / "missing");
    EXPECT_EQ(ini.GetString("Other", "3"), std::nullopt);
}

TEST(VersionFile, ReadsBothLists)
{
    EXPECT_EQ(LoadVersionLists().family, "2.20 3.00");
    EXPECT_EQ(LoadVersionLists().vendor, "2.08 206");

    const struct {
        const char* file;
        const char* family;
        const char* vendor;
    } cases[] = {
        {"Zenthra\n1 2\nremark\nmore\nVelkora\n3\n", "1 2", "3"},
        {"ZenthraVer\r\n\r\nVelkoraVer\r\n3\r\n \r\n", "", "3"},
        {"Zenthra\n1\n", "1", ""},
        {"Other\n1\nVelkora\n3\n", "", ""},
    };
    // The list is the line right after its heading, even if blank. Without the first heading, the
    // second list stays empty too.
    for (const auto& expected : cases) {
        ASSERT_TRUE(ReplaceFile(DataPath("VersionMan.ini"), expected.file));
        EXPECT_EQ(LoadVersionLists().family, expected.family) << expected.file;
        EXPECT_EQ(LoadVersionLists().vendor, expected.vendor) << expected.file;
    }
}

TEST(VersionFile, FailuresAreReported)
{
    CScriptedPrompter prompter;
    // A folder in the file's place makes both reading and writing fail.
    std::filesystem::create_directories(DataPath("VersionMan.ini"));
    EXPECT_EQ(LoadVersionLists().vendor, "");
    SaveVersionLists({"1", "2"});
    EXPECT_THAT(prompter.TakeTexts(),
                ElementsAre("VersionMan.ini is not found!", HasSubstr("can not be open")));
}

} // namespace
} // namespace zenthra
