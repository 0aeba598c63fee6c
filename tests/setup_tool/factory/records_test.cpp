/*
 * Checks the factory's record keeping: serial numbers packed into K2 and K19, K files and their
 * parameters, the ini files behind CFactoryData, and the reset log. Most cases write a file with
 * Put, run the code on it and compare the result with Contents byte for byte, so line ends and
 * blanks count as much as values. What the user would be told is collected by a CScriptedPrompter
 * and taken with TakeTexts. The TwoInstances cases let a child process work on the same files
 * meanwhile, and EndsWell tells how it fared.
 */
#include "platform/files.h"
#include "platform/folders.h"
#include "setup_tool/factory/records/factory_data.h"
#include "setup_tool/factory/records/k_file.h"
#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/records/serial_number.h"
#include "setup_tool/factory/reset/parameter_text.h"
#include "tests/setup_tool/factory/data_files.h"
#include "tests/support/child_process.h"

#include <set>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// K2 holds the month, the last digit of the day and the year; K19 holds the tens of the day
// followed by the four digits of the counter.
TEST(SerialNumber, TravelsThroughK2AndK19)
{
    // For the 15th, K2 is 03, 5, 25 and K19 is 1, 0042. The counter is padded to four digits in
    // both forms, or the day's digit in front of it would shift.
    const SerialNumber serial{.date = "03/15/25", .counter = "42"};
    EXPECT_EQ(serial.Text(), "0315250042");
    EXPECT_EQ(serial.ToMotorLines(), "K2=03525\r\nK19=10042\r\n");
    // Read back as plain numbers, K2 has lost its leading zero and still gives month 03.
    EXPECT_THAT(SerialNumber::FromMotor({.k2 = 3525, .k19 = 10042}), FieldsAre("03/15/25", "0042"));
    // A K19 below 10000 means a day before the 10th: 7 gives tens 0 and counter 0007.
    EXPECT_THAT(SerialNumber::FromMotor({.k2 = 12725, .k19 = 7}), FieldsAre("12/07/25", "0007"));
    // 123456 would leave 12 as the tens of the day, so it is no packed value. The whole number is
    // shown as the counter, and the day keeps just its last digit.
    EXPECT_THAT(SerialNumber::FromMotor({.k2 = 3525, .k19 = 123456}), FieldsAre("03/05/25", "123456"));
}

// A counter that is refused comes back as 1 together with its fault, so a caller has to look at
// the fault and not at the value alone.
TEST(SerialNumber, ACounterHasAtMostFourDigitsAndStartsAtOne)
{
    // 0 is raised to 1 without a fault, and an empty text passes unchanged. Digits are checked
    // before length: 12a45 has five characters, yet it is reported as not a number.
    const struct {
        const char* typed;
        const char* shown;
        CounterFault fault;
    } cases[] = {{"42", "42", CounterFault::None},      {"0042", "0042", CounterFault::None},
                 {"0", "1", CounterFault::None},        {"", "", CounterFault::None},
                 {"12345", "1", CounterFault::TooLong}, {"4a", "1", CounterFault::NotANumber},
                 {"-1", "1", CounterFault::NotANumber}, {"12a45", "1", CounterFault::NotANumber}};
    for (const auto& test : cases) {
        const CheckedCounter checked = CheckCounter(test.typed);
        EXPECT_EQ(checked.value, test.shown) << test.typed;
        EXPECT_EQ(checked.fault, test.fault) << test.typed;
    }
    // An ending value lies one past the last counter of its range.
    EXPECT_EQ(CheckRangeEnd("10000").value, "10000");
    // The end of a range is exclusive. As the last counter is 9999, 10000 is the highest end, and
    // 010000 is refused for its six characters although its value would fit.
    EXPECT_EQ(CheckRangeEnd("9999").value, "9999");
    EXPECT_EQ(CheckRangeEnd("10001").fault, CounterFault::TooLong);
    EXPECT_EQ(CheckRangeEnd("010000").fault, CounterFault::TooLong);

    // The arguments are the first counter and the count wanted. From 9950 there are 50 counters
    // left up to 9999, and a start beyond the last gives 0, not a negative count.
    EXPECT_EQ(UsableCount(1, 100), 100);
    EXPECT_EQ(UsableCount(9950, 100), 50);
    EXPECT_EQ(UsableCount(9999, 100), 1);
    EXPECT_EQ(UsableCount(10050, 100), 0);
}

// What follows a comma in a header line is no part of the value, but is kept in Tails so that
// saving can put it back.
TEST(KFile, HeaderValuesEndAtACommaOrWithTheirLine)
{
    EXPECT_THAT(
        ParseKFile("%Hardware Version = QAL-K2\r\n%Software Version = 2.08 b\r\n%Memo =one, two\r\nK1=2"),
        FieldsAre("QAL-K2", "2.08 b", "one", "K1=2", KFile::Tails{.memo = ", two"}));
    // Empty header values survive being written and read again, and the parameters keep their own
    // line ends.
    EXPECT_THAT(ParseKFile(FormatKFile({.parameters = "K1=2\r\nK3=4"})),
                FieldsAre("", "", "", "K1=2\r\nK3=4", KFile::Tails{}));
    // Without any header line the text is taken as parameters from its first character.
    EXPECT_THAT(ParseKFile("K1=2"), FieldsAre("", "", "", "K1=2", KFile::Tails{}));
    // The token starts behind the bracket and ends at the blank.
    EXPECT_EQ(VersionToken("(2.08 beta)"), "2.08");
}

// The motor suffix is dropped and letters are raised to capitals, so k21.1=-2 becomes K21=-2. An
// entry for a bank also carries the lines up to the next bank.
TEST(KFile, ParametersStartAfterTheHeaderAndBanksEndAtTheNextBank)
{
    // The K9=9 in the memo and the K22=3 in the percent line must not become entries. Inside a
    // bank a percent line is a command and stays: %85, t%2 is kept as %85,T%2. JB2 starts no bank,
    // though it holds a B.
    EXPECT_THAT(ParseParameterText(
                    "%Hardware Version = QAL-K2\r\n%Memo =OK, K9=9\r\n?87\r\nK20.1=1, k21.1=-2\r\n"
                    "$\r\n%note,K22=3\r\nB1.1\r\nA1.1,S1.1\r\nJB2\r\nEND\r\nB12\r\nP1\r\n%85, t%2\r\n"),
                ElementsAre(ParameterEntry{"K20=1"}, ParameterEntry{"K21=-2"},
                            ParameterEntry{"B1", {"A1,S1", "JB2", "END"}},
                            ParameterEntry{"B12", {"P1", "%85,T%2"}}));
}

/// The part of a memo behind its comma stays on the memo's line, and out of the motor, when the file is saved
/// again.
TEST(KFile, ASavedMemoWithACommaKeepsItsLineAndSendsNothingMore)
{
    // The second memo is the telling one: taken for a parameter, its K21=2 would be sent to the
    // motor.
    for (const char* memo : {"tuned, by Kim", "K20 is 1, K21=2", "a,b,c"}) {
        const CText text = CText("%Hardware Version = QAL\r\n%Memo =") + memo + "\r\nK20=1\r\n";
        EXPECT_EQ(ParseParameterText(FormatKFile(ParseKFile(text))), ParseParameterText(text)) << memo;
        // Saving also adds the software version line that the text lacked, with an empty value.
        EXPECT_EQ(FormatKFile(ParseKFile(text)),
                  CText("%Hardware Version = QAL\r\n%Software Version = \r\n%Memo =") + memo +
                      "\r\nK20=1\r\n")
            << memo;
    }
}

// A name is cut down to its last part before it is used, whatever separates the parts.
TEST(KFile, NamesFromOutsideStayInTheFolder)
{
    // The file lies in the data folder, one level above the K files, where the names below would
    // lead if they were followed.
    Put("secret.ZTK", "outside");
    // The separators tried are the slash, the backslash and the colon of a drive.
    for (const char* name : {"../secret.ZTK", "..\\secret.ZTK", "C:secret.ZTK", "/tmp/../secret.ZTK"}) {
        // The folder holds no file of that name yet, so finding any text would mean that the one
        // outside was read.
        EXPECT_EQ(ReadKFileText(name), std::nullopt) << name;
        EXPECT_TRUE(WriteKFileText(name, "inside")) << name;
        // Removing the file proves that it was written inside the folder, and lets the next name
        // start without it.
        EXPECT_TRUE(std::filesystem::remove(KFileFolder() / "secret.ZTK")) << name;
    }
    // Nothing usable is left of these names once their folders are cut off, so nothing is written.
    for (const char* name : {"..", "a/..", "a\\", ""})
        EXPECT_FALSE(WriteKFileText(name, "inside")) << name;
    EXPECT_EQ(Contents("secret.ZTK"), "outside");
}

// A device type is recognised anywhere within a name, as QAL is in myQAL2.
TEST(FactoryData, KnowsDeviceTypesAndListsOnlyTheirFiles)
{
    // The first line gives the number of types. QMX is the fourth of three and is not read, so it
    // has no number below and its K file is not listed. Comma, equals sign and blanks all separate
    // a type from its number.
    Put("DeviceInfo.ini", "Device No = 3\nQAL,11\nQBS= 22\nQCL = 33\nQMX 44\n");
    for (const char* name : {"KFile/b_QAL.ZTK", "KFile/A_QBS.ztk", "KFile/QMX.ZTK", "KFile/QAL.txt"})
        Put(name, "K20=0");
    CFactoryData data;
    ASSERT_TRUE(data.LoadDeviceInfo());
    EXPECT_EQ(data.DeviceTypeNumber("myQAL2"), 11);
    EXPECT_EQ(data.DeviceTypeNumber("QBS"), 22);
    EXPECT_EQ(data.DeviceTypeNumber("QCL"), 33);
    EXPECT_EQ(data.DeviceTypeNumber("QMX"), -1);
    EXPECT_EQ(data.DeviceCodeIn("v2-QBS"), "QBS");
    EXPECT_TRUE(data.ListKFiles());
    // Names are listed in order and without their extension, which may be in either case. QAL.txt
    // has the wrong one.
    EXPECT_THAT(data.m_kFileNames, ElementsAre("A_QBS", "b_QAL"));
}

/// A product ID goes into K13 as it is read.
TEST(FactoryData, TakesAProductIdOnlyWhenItIsOne)
{
    // A number may follow blanks, a comma or an equals sign, and 32767 is the highest that is
    // taken.
    const struct {
        const char* line;
        std::int32_t number;
    } accepted[] = {{"QAL = 1", 1}, {"QAL  1", 1}, {"QAL=1", 1}, {"QAL,  32767", 32767}};
    for (const auto& test : accepted) {
        Put("DeviceInfo.ini", std::string("QBS 2\r\n") + test.line + "\r\n");
        CFactoryData data;
        ASSERT_TRUE(data.LoadDeviceInfo()) << test.line;
        EXPECT_EQ(data.DeviceTypeNumber("QAL_a"), test.number) << test.line;
    }
    CScriptedPrompter user;
    // These are a negative number, one too large for 32 bits, one past the highest, zero, none at
    // all, one with a letter behind it and one with a plus sign.
    for (const char* line : {"QAL -3", "QAL 99999999999", "QAL 32768", "QAL 0", "QAL", "QAL 1x", "QAL +1"}) {
        Put("DeviceInfo.ini", std::string("Device No = 2\r\nQBS 2\r\n") + line + "\r\n");
        CFactoryData data;
        EXPECT_FALSE(data.LoadDeviceInfo()) << line;
        // One bad line refuses the whole list: the good QBS 2 above it is not kept either.
        EXPECT_FALSE(data.HasDeviceTypes()) << line;
        EXPECT_THAT(user.TakeTexts(), ElementsAre(testing::StartsWith("DeviceInfo.ini, line 3: \"" +
                                                                      std::string(line) + "\"")));
    }
}

// Fields are found by their keys, so their order in the file does not matter, and those that the
// file does not name stay empty.
TEST(FactoryData, RemembersFieldsByTheirKeysOrNotAtAll)
{
    CScriptedPrompter user;
    Put("ZenthraSetting.ini", "UserID =  me\r\npasswordAgent =  5678\r\nmotorType =  11\r\n");
    CFactoryData data;
    data.LoadSettings();
    EXPECT_EQ(data.m_settings,
              (RememberedFields{.motorType = "11", .passwordAgent = "5678", .UserID = "me"}));
    // The first text has a line without an equals sign, the second repeats a key. Either refuses
    // the whole file, even the good first line, so that no value can end up in the wrong field.
    for (const char* text : {"password =  1\r\nAgent 5678\r\n", "password =  1\r\npassword =  2\r\n"}) {
        Put("ZenthraSetting.ini", text);
        CFactoryData refused;
        refused.LoadSettings();
        EXPECT_EQ(refused.m_settings, RememberedFields()) << text;
        EXPECT_THAT(user.TakeTexts(), ElementsAre(testing::StartsWith("ZenthraSetting.ini, line 2:")));
    }
}

TEST(FactoryData, SavesWhatItReadsBack)
{
    // A record holds the next counter, the end of the range and its start.
    Put("DeviceRecord.ini", "QA = 5,   100, 1\r\nQAL 7 8 9\r\n");
    CFactoryData data;
    ASSERT_TRUE(data.LoadDeviceRecords());
    // QA and QAL both occur in QAL_1, and the first record in the file wins.
    EXPECT_THAT(data.GetDeviceRecord("QAL_1"), FieldsAre("5", "100", "1"));
    // Without a record the range is 1, 0, 0, which has no room for any counter.
    EXPECT_THAT(data.GetDeviceRecord("QBS"), FieldsAre("1", "0", "0"));
    EXPECT_TRUE(data.SetDeviceRecord("QAL_1", {"0099", "100", "1"}));
    // An empty counter is refused, as is a change to a type that has no record. Neither may alter
    // what the line above has set.
    EXPECT_FALSE(data.SetDeviceRecord("QAL_1", {"", "100", "1"}));
    EXPECT_FALSE(data.SetDeviceRecord("QBS", {"1", "2", "1"}));
    data.m_settings = {"11", "2", "QAL_1", "", "123", "456", "山田 太郎", "1"};
    ASSERT_TRUE(data.SaveSettings());

    // A record that was not changed here stays as it stands.
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QA =  0099, 100, 1\r\nQAL 7 8 9\r\n");
    EXPECT_THAT(Contents("ZenthraSetting.ini"),
                testing::StartsWith("motorType =  11\r\ninterfaceType =  2\r\n"));
    // The file holds passwords, so other users of the machine must not read it.
    EXPECT_TRUE(IsOwnerOnly("ZenthraSetting.ini"));
    // A second object has nothing in memory and shows what the file alone gives back, including an
    // empty field and a name with a blank and characters beyond ASCII.
    CFactoryData again;
    again.LoadSettings();
    EXPECT_EQ(again.m_settings, data.m_settings);

    // Advancing turns 0099 into 0100 and keeps the four digits. As the end, 100, is exclusive, the
    // range is then used up.
    CounterRange range = data.GetDeviceRecord("QAL_1");
    EXPECT_TRUE(range.IsCounterInRange());
    range.AdvanceCounter();
    EXPECT_EQ(range.counter, "0100");
    EXPECT_FALSE(range.IsCounterInRange());
}

TEST(FactoryData, ReadsLinesWhateverEndsThem)
{
    // A lone carriage return ends a line too; otherwise the whole file would be one line and QBS
    // would not be found.
    Put("DeviceInfo.ini", "QAL 11\rQBS 22\r");
    Put("DeviceRecord.ini", "No 1\rQAL 7 8 1\rQBS 30 40 30\r");
    CFactoryData data;
    ASSERT_TRUE(data.LoadDeviceInfo());
    EXPECT_EQ(data.DeviceTypeNumber("QBS"), 22);
    ASSERT_TRUE(data.LoadDeviceRecords());
    EXPECT_THAT(data.GetDeviceRecord("QAL"), FieldsAre("7", "8", "1"));
    EXPECT_TRUE(data.SetDeviceRecord("QAL", {"0008", "8", "1"}));
    ASSERT_TRUE(data.SaveDeviceRecords());
    // The changed record is written anew with both end characters, while its neighbours keep the
    // single one they had.
    EXPECT_EQ(Contents("DeviceRecord.ini"), "No 1\rQAL =  0008, 8, 1\r\nQBS 30 40 30\r");
}

TEST(FactoryData, ReportsFilesThatItCannotReadOrSave)
{
    CScriptedPrompter user;
    // A record count of 0 makes the load fail, although a record follows.
    Put("DeviceRecord.ini", "No 0\nQAL 1 2 1\n");
    // A folder in the place of the settings file makes saving fail, whatever rights the user has.
    std::filesystem::create_directory(DataPath("ZenthraSetting.ini"));
    CFactoryData data;
    EXPECT_FALSE(data.LoadDeviceInfo());
    EXPECT_FALSE(data.LoadDeviceRecords());
    EXPECT_FALSE(data.SaveSettings());
    EXPECT_THAT(user.TakeTexts(),
                ElementsAre("DeviceInfo.ini does not exist, The application can not continue.",
                            "DeviceRecord does not exist. The application can not continue",
                            "ZenthraSetting.ini could not be saved."));
    // A load that fails must not write anything back.
    EXPECT_EQ(Contents("DeviceRecord.ini"), "No 0\nQAL 1 2 1\n");
}

TEST(ResetLog, KeepsItsFormatAndListsTheLastRecordFirst)
{
    const CResetLogRecord record{"11", "2", "0315250042", "03/15/25", "QAL.ZTK", "1", "2", "me", "NotSent"};
    // The log starts with a blank line and a short record. Reading skips the first and still lists
    // the second, and appending leaves both as they are.
    Put(kResetLogName, "\r\n7,0\r\n");
    ASSERT_TRUE(AppendResetLog(record));
    EXPECT_EQ(Contents(kResetLogName), "\r\n7,0\r\n11,2,0315250042,03/15/25, QAL.ZTK, 1,2,me,NotSent\r\n");
    // The record holds passwords, so the log is closed to other users.
    EXPECT_TRUE(IsOwnerOnly(kResetLogName));
    EXPECT_THAT(ReadResetLog(), testing::Optional(ElementsAre(record, CResetLogRecord{"7", "0"})));
}

TEST(FactoryData, ACounterThatK19CannotHoldIsNotTaken)
{
    // The day's tens go in front of the counter in K19, which holds 32767 at most. On the 30th and
    // 31st that leaves 2767 as the highest counter.
    Put("DeviceRecord.ini", "QAL =  2767, 3000, 2700\r\n");
    CFactoryData data;
    ASSERT_TRUE(data.LoadDeviceRecords());
    CText counter = "2767";
    EXPECT_EQ(data.TakeCounter("QAL_a", "03/31/25", counter), CounterTaken::Taken);
    EXPECT_EQ(counter, "2767");
    // 30 and 2768 would make 32768. On the 29th the same counter gives 22768 and fits, and the
    // refusal before it has not used it up.
    EXPECT_EQ(data.TakeCounter("QAL_a", "03/30/25", counter = "2768"), CounterTaken::BeyondRange);
    EXPECT_EQ(data.TakeCounter("QAL_a", "03/29/25", counter = "2768"), CounterTaken::Taken);
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  2769, 3000, 2700\r\n");
    // With 0 as the tens of the day, the four digits are the only limit.
    EXPECT_EQ(HighestCounter("03/09/25"), 9999);

    // A file without a record has no range: nothing is saved, so there is nothing that could not be.
    CScriptedPrompter user;
    EXPECT_EQ(data.TakeCounter("QBS_a", "03/15/25", counter = "1"), CounterTaken::BeyondRange);
    EXPECT_THAT(user.TakeTexts(), testing::IsEmpty());
}

/// A hand-edited record whose numbers are not numbers gives no serial number, and stays as it is.
TEST(FactoryData, TakesNoCounterFromARecordThatHoldsNoNumbers)
{
    // The records have a letter behind a number, two numbers instead of three, numbers too large
    // to hold, and words.
    for (const char* record : {"QAL =  2001x, 2101, 2001", "QAL =  2001, 2101",
                               "QAL =  99999999999, 99999999999, 1", "QAL =  counters, were, reset"}) {
        const std::string file = std::string("; note\r\n") + record + "\r\n";
        Put("DeviceRecord.ini", file);
        CFactoryData data;
        ASSERT_TRUE(data.LoadDeviceRecords()) << record;
        // Made after the load, which succeeds, so the message below comes from taking the counter.
        CScriptedPrompter user;
        CText counter = "1";
        EXPECT_EQ(data.TakeCounter("QAL_a", "03/15/25", counter), CounterTaken::NotSaved) << record;
        EXPECT_THAT(user.TakeTexts(), ElementsAre(testing::StartsWith("DeviceRecord.ini, line 2: \"" +
                                                                      std::string(record) + "\"")));
        EXPECT_EQ(Contents("DeviceRecord.ini"), file);
    }
}

/// Two programs on one machine share the files.
TEST(TwoInstances, TakeEachCounterOnceAndKeepWhatTheOtherChanged)
{
    // Both processes take from QAL, while one of them also changes QBS, which the other has loaded
    // with its old values and must not write back.
    Put("DeviceRecord.ini", "No 2\r\nQAL =  1, 1000, 1\r\nQBS =  30, 40, 30\r\n; note, kept\r\n");
    constexpr int kTakes = 40;
    // Both processes report the counters they took through this pipe. It is read only at the end:
    // 80 numbers fit into it, so no writer is held up.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // Failures are returned, not expected here, because one recorded in the child would not count
    // in the parent.
    const auto take = [&](bool changesQbs) {
        CFactoryData data;
        if (!data.LoadDeviceRecords())
            return false;
        if (changesQbs && (!data.SetDeviceRecord("QBS", {"35", "40", "30"}) || !data.SaveDeviceRecords()))
            return false;
        for (int round = 0; round < kTakes; ++round) {
            // This counter may be out of date, as the other process may have taken it. TakeCounter
            // puts the one it really took into the variable.
            CText counter = data.GetDeviceRecord("QAL").counter;
            if (data.TakeCounter("QAL_a", "03/15/25", counter) != CounterTaken::Taken)
                return false;
            const int taken = counter.ToInt();
            if (::write(pipe[1], &taken, sizeof taken) != sizeof taken)
                return false;
        }
        // As the view does when it closes.
        return data.SaveDeviceRecords();
    };
    // The child is started first and awaited last, so that the two loops overlap.
    const pid_t child = InChildProcess([&] { return take(true); });
    EXPECT_TRUE(take(false));
    ASSERT_TRUE(EndsWell(child));
    ::close(pipe[1]);
    std::set<int> taken;
    // Reading ends when no process holds the writing end any more: the child is gone, and this
    // process has just closed its own.
    for (int counter = 0; ::read(pipe[0], &counter, sizeof counter) == sizeof counter;)
        EXPECT_TRUE(taken.insert(counter).second) << counter << " was taken twice";
    ::close(pipe[0]);
    EXPECT_EQ(taken.size(), 2U * kTakes);
    // 80 counters taken from 1 on leave 81 as the next.
    EXPECT_EQ(Contents("DeviceRecord.ini"),
              "No 2\r\nQAL =  0081, 1000, 1\r\nQBS =  35, 40, 30\r\n; note, kept\r\n");
}

/// A record's new ending changes neither the counter that the other took meanwhile nor its own.
TEST(TwoInstances, AChangedRangeKeepsTheCounterThatTheOtherTook)
{
    Put("DeviceRecord.ini", "QAL =  1, 1000, 1\r\n");
    // Loaded before the child takes a counter, so this object still holds 1 when the file already
    // says 2.
    CFactoryData data;
    ASSERT_TRUE(data.LoadDeviceRecords());
    const pid_t child = InChildProcess([] {
        CFactoryData other;
        CText counter = "1";
        return other.LoadDeviceRecords() &&
               other.TakeCounter("QAL_a", "03/15/25", counter) == CounterTaken::Taken;
    });
    ASSERT_TRUE(EndsWell(child));
    // The counter is the one that was loaded, so the ending is the only change to be saved.
    ASSERT_TRUE(data.SetDeviceRecord("QAL_a", {"1", "2000", "1"}));
    ASSERT_TRUE(data.SaveDeviceRecords());
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  0002, 2000, 1\r\n");
    // Saving also brings the counter from the file into this object; the next save compares with
    // that.
    EXPECT_THAT(data.GetDeviceRecord("QAL_a"), FieldsAre("0002", "2000", "1"));

    // What this one changed is its own, though: here the counter.
    ASSERT_TRUE(data.SetDeviceRecord("QAL_a", {"0005", "2000", "1"}));
    ASSERT_TRUE(data.SaveDeviceRecords());
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  0005, 2000, 1\r\n");
}

TEST(TwoInstances, RegisteringLosesNoResetThatTheOtherLogs)
{
    constexpr int kResets = 40;
    // The child appends while this process reads and removes. A removal that wrote back an older
    // reading of the log would lose the records added since.
    const pid_t child = InChildProcess([] {
        for (int reset = 0; reset < kResets; ++reset) {
            // The last field is left to its default, which has to reach the file: a line of eight
            // fields would not be whole.
            if (!AppendResetLog({"11", "2", CText(reset), "03/15/25", "QAL.ZTK", "1", "2", "me"}))
                return false;
        }
        return true;
    });
    std::vector<CText> registered;
    const auto registerAll = [&] {
        for (const CResetLogRecord& record : ReadResetLog().value_or(std::vector<CResetLogRecord>())) {
            // A record read while it was being written would fail here.
            ASSERT_TRUE(record.IsWhole()) << record.line.Str();
            // Registered first and removed second, so that a record is not dropped when
            // registering it fails.
            ASSERT_TRUE(AppendRegisteredLog({record}) && RemoveFromResetLog({record}));
            registered.push_back(record.serialNumber);
        }
    };
    for (int round = 0; round < kResets; ++round)
        registerAll();
    ASSERT_TRUE(EndsWell(child));
    // Collects what the child logged after the last round above.
    registerAll();
    // Each reading lists the last record first, so the order across rounds means nothing. Once
    // sorted, a lost or doubled record shows as a difference.
    std::ranges::sort(registered, {}, [](const CText& serial) { return serial.ToInt(); });
    std::vector<CText> expected;
    for (int reset = 0; reset < kResets; ++reset)
        expected.emplace_back(reset);
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(Contents(kResetLogName), "");
}

TEST(ResetLog, ARecordStartsOnALineOfItsOwnAndAHalfLineStaysAsItIs)
{
    const CResetLogRecord record{"11", "2", "0315250042", "03/15/25", "QAL.ZTK", "1", "2", "me", "NotSent"};
    // The log ends in the middle of a record, without a line end. Appended right behind it, the
    // new record would be spoilt too.
    Put(kResetLogName, "1,0,0315250043,03/15/25, QAL.ZTK, 4,5,u,NotSent\r\n7,0,03");
    ASSERT_TRUE(AppendResetLog(record));
    // The last line comes first: the new record, the half line, then the old one.
    const std::vector<CResetLogRecord> records = ReadResetLog().value();
    ASSERT_EQ(records.size(), 3U);
    EXPECT_TRUE(records[0].IsWhole() && records[2].IsWhole());
    EXPECT_FALSE(records[1].IsWhole());
    ASSERT_TRUE(RemoveFromResetLog({records[0], records[2]}));
    // The half line stays, now with a line end of its own.
    EXPECT_EQ(Contents(kResetLogName), "7,0,03\r\n");
    // These are a second record run into the first, a missing last field, and a last field with an
    // unknown word.
    for (const char* line : {"1,2,3,4,5,6,7,8,NotSent1,2,3", "1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,8,Later"})
        EXPECT_FALSE(CResetLogRecord{.line = line}.IsWhole()) << line;
    // Of two records run together, neither shows its passwords.
    EXPECT_EQ(CResetLogRecord{.line = "1,2,3,4, 5, 6,7,8,NotSent1,2,3,4, 5, 6,7,8,NotSent"}.ShownLine(),
              "1,2,3,4, 5, ****,****,8,NotSent1,2,3,4, 5, ****,****,8,NotSent");
}

} // namespace
} // namespace zenthra
