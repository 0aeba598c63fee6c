/*
 * Runs the factory view's reset against a simulated motor, a simulated web database and a prompter
 * that answers and records messages. A test connects, opens the view, disturbs one thing such as a
 * file, a field, a timer or a fault, and resets. It then compares the motor's running and stored
 * memory, DeviceRecord.ini, the reset log and the messages with what they should be. Expected
 * memory is worked out from a snapshot, which has to be taken before the reset. The store command
 * "$" divides the failures in the tables at the end: before it the motor keeps its old parameters,
 * after it the file's.
 */
#include "platform/file_lock.h"
#include "platform/qt/profile.h"
#include "setup_tool/factory/site_settings.h"
#include "tests/setup_tool/factory/factory_fixture.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace zenthra {
namespace {

using sim::FaultKind;
using sim::FaultSpan;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The ampersand, percent sign, spaces and Japanese letters would not survive a query or a format
// string that took them as they are; the registrations must show this name unchanged.
constexpr const char* kUser = "R&D 100% 山田";
// The status of any failure before the store command, a refused parameter or bank included, and
// not only of a failed calibration.
constexpr const char* kNotSetStatus = "Calibration failed, K-parameter does not set !";

class FactoryReset : public CFactoryTest {
protected:
    /// What kQalFile makes of a motor, but for what identifies it.
    static sim::MotorMemory AfterReset(sim::MotorMemory memory,
                                       const std::map<std::string, std::int32_t>& identity)
    {
        // Neither insert nor merge replaces a key that is already there, so the order of these
        // steps sets the precedence: identity first, then the file, then the old memory. A motor
        // with K20=9 ends with K20=0, while its K19 stays unless identity names another.
        std::map<std::string, std::int32_t> values = identity;
        values.insert({{"K5", 450}, {"K14", 1}, {"K20", 0}, {"K42", 77}, {"K13", 11}});
        values.merge(memory.values);
        memory.values = values;
        memory.banks = {{1, "S1,A1,P3\r\nJB2\r\n"}, {2, "T2\r\n"}};
        return memory;
    }

    // Looks at what would survive a power cycle, and requires that the reset has locked the motor
    // again.
    void ExpectStored(const sim::MotorMemory& expected)
    {
        EXPECT_EQ(Rig().StoredMemory().values, expected.values);
        EXPECT_EQ(Rig().StoredMemory().banks, expected.banks);
        EXPECT_EQ(Rig().State().access, sim::Access::Locked);
    }

    /// Puts a motor on the line that has other values, and echoes again.
    void SwapMotor(const sim::MotorMemory& memory)
    {
        for (const auto& [name, value] : memory.values)
            Rig().SetValue(name, value);
        // Both banks now differ from the file's, so a reset that left one of them unwritten would
        // be noticed.
        Rig().SetBank(1, "T1");
        Rig().SetBank(2, "");
    }

    /// Of the date that the view shows, so that midnight does no harm.
    static std::int32_t K2()
    {
        // Takes the month, the last digit of the day and the year: 03/25/25 gives "03", "5" and
        // "25", so 3525. The tens of the day are missing here because K19 carries them.
        const std::string date = Field("productDate");
        return std::stoi(date.substr(0, 2) + date[4] + date.substr(6));
    }

    // The tens of the day stand before a counter of four digits: on 03/25/25 counter 7 gives 2 *
    // 10000 + 7 = 20007.
    static std::int32_t K19(int counter) { return (Field("productDate")[3] - '0') * 10000 + counter; }
};

TEST_F(FactoryReset, AFactorysDay)
{
    // Without this file the later Choose("QAL_a") can only succeed if the download has really
    // saved it.
    std::filesystem::remove(DataPath("KFile/QAL_a.ZTK"));
    Put("KFile/QAL_old.ZTK", "%Hardware Version = QAL\r\nK20=1");
    m_database.ChangeTables([](sim::WebTables& tables) {
        tables.nextSerial["QAL"] = 501;
        tables.files = {{.name = "QAL_a.ZTK", .text = kQalFile}};
    });
    Connect();
    const sim::MotorMemory fresh = Rig().Memory();
    OpenAsFactory();

    // Reserving 100 numbers from 501 moves the database on to 601. The local record then reads 501
    // for the next counter and 601 for the end, which is itself no longer part of the range.
    InDialog("downloadKParamRange", [](QDialog& dialog) {
        Find<QSpinBox>("range").setValue(100);
        Click("reserve");
        Click("download");
        Screenshot(dialog, "download");
        Click("ok");
    });
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre("1 files downloaded and saved.", "No file found for this motor.",
                            "0 files downloaded and saved."));
    EXPECT_EQ(m_database.Tables().nextSerial["QAL"], 601);
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  501, 601, 501\r\nQBS =  30, 40, 30\r\n");

    Choose("QAL_a");
    const std::string day = Field("serialNumber").substr(0, 6);
    // Two motors in a row from one open view: the second must get 502 without the file being
    // chosen again, and each must be reset in full although SwapMotor has put the old values back.
    for (const int counter : {501, 502}) {
        SwapMotor(fresh);
        ResetMotor();
        ExpectStored(
            AfterReset(fresh, {{"K0", 4711}, {"K15", 815}, {"K16", 1}, {"K2", K2()}, {"K19", K19(counter)}}));
        EXPECT_THAT(Status(), HasSubstr("OK. Before Changing"));
        // The record already names the next counter, padded to four digits: after 501 it reads
        // 0502.
        EXPECT_THAT(Contents("DeviceRecord.ini"),
                    HasSubstr("QAL =  0" + std::to_string(counter + 1) + ", 601, 501"));
    }
    Screenshot(Frame(), "factory_view");

    InDialog("uploadLogFile", [](QDialog& dialog) {
        Screenshot(dialog, "register");
        const auto& list = Find<QTreeWidget>("records");
        // The two password columns, each masked with four asterisks, whatever the length of the
        // password.
        EXPECT_EQ(list.topLevelItem(0)->text(5) + list.topLevelItem(0)->text(6), "********");
        Click("register");
        EXPECT_EQ(list.topLevelItemCount(), 0);
    });
    // The newest record is registered first, so 0502 comes before 0501. The passwords that the
    // list masks go to the database in full.
    EXPECT_THAT(m_database.Tables().registrations,
                ElementsAre(FieldsAre(day + "0502", "QAL-K2", "2.08", kUser, kQalFile, "4711", "815", "1"),
                            FieldsAre(day + "0501", "QAL-K2", "2.08", kUser, kQalFile, "4711", "815", "1")));

    Type("kText", "K20=2\nK21=3");
    // The name chosen here has the ending ".v2", yet the file is uploaded as QAL_new.ZTK. Saving
    // also puts the header lines before the text and turns each line feed into CR LF.
    m_prompter.WillChooseFile(KFileFolder() / "QAL_new.v2");
    Click("save");
    InDialog("uploadKParam", [](QDialog& dialog) {
        Screenshot(dialog, "upload");
        Click("submit");
    });
    EXPECT_THAT(
        m_database.Tables().files.back(),
        FieldsAre("QAL_new.ZTK", "QAL", "2.08", "OK",
                  "%Hardware Version = QAL\r\n%Software Version = 2.08\r\n%Memo = OK\r\nK20=2\r\nK21=3"));
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Registering of log file is successed.(2 files)!",
                                                    "Uploading of KParamter file is successed!"));
}

TEST_F(FactoryReset, AnAgentKeepsWhatIdentifiesTheMotor)
{
    // With the only QAL file renamed, the motor's file has to come from the registration in the
    // database, and its name then ends in that registration's serial number.
    std::filesystem::rename(DataPath("KFile/QAL_a.ZTK"), DataPath("KFile/QBS_a.ZTK"));
    m_database.ChangeTables([](sim::WebTables& tables) {
        tables.registrations = {{.serial = "0315250041", .hardware = "QAL", .text = kQalFile}};
    });
    Connect({.kind = sim::MotorKind::ThirdGeneration});
    // The menu offers the view for the maker's own motors only.
    Frame().ShowResetView();
    Settle();
    Type("userId", kUser);
    Screenshot(Frame(), "factory_agent");
    for (const char* control :
         {"save", "uploadKParam", "overwriteYes", "kText", "motorPassword", "counter", "pType"})
        EXPECT_FALSE(Find(control).isEnabled()) << control;
    // Nothing is selected before Click("download"); the file fetched must then be the current one
    // without a call to Choose.
    InDialog("downloadKParamRange", [](QDialog&) { Click("download"); });
    EXPECT_EQ(Find<QComboBox>("kFiles").currentText(), "QAL_1_0315250041");

    // Not the motor that was there when the view opened.
    Rig().SetValue("K19", 20007);
    // Changed after the view opened, so a reset that relied on values read at that time would put
    // the old identity back or register it.
    Rig().SetValue("K16", 0);
    const sim::MotorMemory before = Rig().Memory();
    ResetMotor();
    // An empty identity means that K0, K2, K15, K16 and K19 are all expected as they were in the
    // motor just before.
    ExpectStored(AfterReset(before, {}));

    m_prompter.WillAnswer(Answer::Ok);
    // Has to be set up before CloseFrame, because the dialog opens while the frame is closing and
    // the call does not return until it has been dealt with.
    WhenDialog([](QDialog&) { Click("register"); });
    CloseFrame();
    // The serial number is put together from the motor: K19=20007 gives the tens of the day, 2,
    // and the counter 0007. An agent's record holds 000 in place of the passwords, and
    // DeviceRecord.ini below shows that no counter was used.
    EXPECT_THAT(m_database.Tables().registrations.back(),
                FieldsAre("0325250007", "QAL-K2", "2.08", kUser, kQalFile, "000", "000", "0"));
    EXPECT_THAT(Contents("ZenthraSetting.ini"), HasSubstr("password =  000\r\npasswordAgent =  000\r\n"));
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  7, 10, 5\r\nQBS =  30, 40, 30\r\n");
}

TEST_F(FactoryReset, ReachesMotorOneWhateverIsNamedMeanwhile)
{
    ConnectTo({.motor = {}, .motors = 2, .timeScale = 20});
    const sim::MotorMemory fresh = Rig().Memory();
    const sim::MotorMemory other = Rig().StoredMemory(2);
    OpenAsFactory();
    Choose("QAL_a");
    // While the sensor calibrates, the toolbox enables motor 2.
    QTimer toolbox;
    // ResetMotor lets events run while it waits, so this timer fires in the middle of the reset.
    // It stops itself at the first "!85" it finds; otherwise the line, which stays in the list,
    // would make it send "(.2" at every tick.
    QObject::connect(&toolbox, &QTimer::timeout, [&] {
        const std::vector<std::string> lines = Rig().Lines();
        if (std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("!85"); })) {
            toolbox.stop();
            Link().m_pComm->SendZTL("(.2", "*", 0, 0);
        }
    });
    toolbox.start(5);
    ResetMotor();
    EXPECT_THAT(Status(), HasSubstr("OK. Before Changing"));
    const sim::MotorMemory reset = Rig().StoredMemory();
    const std::map<std::string, std::int32_t> written{
        {"K0", 4711}, {"K15", 815}, {"K5", 450}, {"K42", 77}, {"K13", 11}};
    for (const auto& [name, value] : written)
        EXPECT_EQ(reset.values.at(name), value) << name;
    EXPECT_EQ(reset.banks, AfterReset(fresh, {}).banks);
    // Neither the stored nor the running memory of motor 2 may change: a line without a motor
    // number would now reach it, as it was the last one named.
    EXPECT_TRUE(Rig().StoredMemory(2) == other);
    EXPECT_TRUE(Rig().Memory(2) == other);
    EXPECT_EQ(Rig().State(2).access, sim::Access::Locked);
}

TEST_F(FactoryReset, AMotorWithoutSerialNumberIsOfferedTheNextOne)
{
    Connect({.echo = false});
    Rig().SetValue("K2", kNoSerialNumber.k2);
    Rig().SetValue("K19", kNoSerialNumber.k19);
    OpenAsFactory();
    // The motor's own number is to be kept, but it has none. The reset therefore asks, and after
    // Yes it takes counter 7 from DeviceRecord.ini and moves the record on to 0008.
    Click("overwriteNo");
    Click("cType");
    m_prompter.WillAnswer(Answer::Yes);
    ResetMotor();

    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("The serial number has not been set")));
    EXPECT_EQ(Rig().Value("K2"), K2());
    EXPECT_EQ(Rig().Value("K19"), K19(7));
    EXPECT_THAT(Contents(kResetLogName), HasSubstr("0007," + Field("productDate")));
    EXPECT_THAT(Contents("DeviceRecord.ini"), HasSubstr("QAL =  0008, 10, 5"));

    EXPECT_EQ(Status(), "Click test_motor button to test motor !");
    Click("testMotor");
    Click("stopMotor");
    EXPECT_TRUE(Eventually([this] { return Rig().Received("[1.1") && Rig().Received("].1"); }));
}

/// The motor holds its serial number by then, and the log is the only way to register it.
TEST_F(FactoryReset, ARecordThatAnotherInstancesLockKeepsOutIsWrittenLater)
{
    Connect();
    OpenAsFactory();
    const auto resetWhileLocked = [this] {
        // The lock lasts until the lambda returns, so the reset inside it cannot write its record
        // but the next one can.
        const CFileLock another(DataPath(kResetLogName));
        ResetMotor();
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("is kept, and written to the log")));
    };
    resetWhileLocked();
    EXPECT_THAT(Contents(kResetLogName), Not(HasSubstr("0007,")));
    ResetMotor();
    std::string log = Contents(kResetLogName);
    // A missing "0007," is found at npos, the largest value, and fails this comparison. A missing
    // "0008," would pass it, which is why that one is checked by itself.
    EXPECT_LT(log.find("0007,"), log.find("0008,"));
    EXPECT_NE(log.find("0008,"), std::string::npos);

    resetWhileLocked();
    // Leaving the view writes the record that was kept, without waiting for another reset and
    // without a further message.
    Frame().ShowTerminal();
    Settle();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    log = Contents(kResetLogName);
    EXPECT_LT(log.find("0008,"), log.find("0009,"));
    EXPECT_NE(log.find("0009,"), std::string::npos);
}

TEST_F(FactoryReset, HoldsBackOnlyK14AndShowsNoPassword)
{
    // K140 and K150 begin with the names of the two parameters that are treated specially. A
    // comparison by prefix would hold back K140 or mask K150, so both have to arrive, and K150 has
    // to be shown with its value.
    Put("KFile/QAL_a.ZTK", "K14=1,K140=5,K15=9876,K150=6");
    Connect({.kParameters = 150});
    OpenAsFactory();
    std::vector<std::string> statuses;
    QTimer watch;
    // Samples the status every millisecond during the reset, since a password shown for a moment
    // would be gone from the final status.
    QObject::connect(&watch, &QTimer::timeout, [&] { statuses.push_back(Status()); });
    watch.start(1);
    ResetMotor();

    EXPECT_EQ(Rig().Value("K140"), 5);
    EXPECT_THAT(statuses, Contains("Sent = K150=6, Recv = K150.1=6"));
    EXPECT_THAT(statuses, Each(Not(HasSubstr("9876"))));
    const std::vector<std::string> lines = Rig().Lines();
    // K14=1 is sent only after the store command, though it stands first in the file.
    EXPECT_GT(std::ranges::find(lines, "K14.1=1"), std::ranges::find(lines, "$.1"));
}

TEST_F(FactoryReset, ABankGoesWholeAndIsCheckedAgainstTheFile)
{
    Connect();
    OpenAsFactory();
    const struct {
        const char* program;
        /// What the motor is to hold afterwards.
        const char* stored;
        // Null where the reset is to succeed; the motor then holds the program and the log gets a
        // record.
        const char* complaint;
    } cases[] = {{"S1,A1%\r\nT2", "S1,A1%\r\nT2\r\n", nullptr},
                 // A query is no step: the motor ends the program there, and keeps its old one.
                 {"S1\r\n%85\r\nT2\r\nEND", "T1\r\n", "B1 %85\r\nT2\r\nEND is not set properly"}};
    for (const auto& test : cases) {
        Put("KFile/QAL_a.ZTK", std::string("%Memo =a bank\r\nK20=0\r\nB1\r\n") + test.program);
        // Empties the log, so that a record from the case before cannot pass for one of this case.
        Put(kResetLogName, "");
        Rig().SetBank(1, "T1");
        ResetMotor();

        EXPECT_EQ(Rig().StoredMemory().banks.at(1), test.stored) << test.program;
        // The complaint starts at the first step that the motor's listing lacks: S1 was taken, so
        // it begins with %85 and runs to the end of the program.
        if (test.complaint) {
            EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(test.complaint));
            EXPECT_EQ(Status(), kNotSetStatus);
            EXPECT_THAT(Contents(kResetLogName), IsEmpty());
        } else {
            EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
            EXPECT_THAT(Status(), HasSubstr("OK. Before Changing"));
            EXPECT_THAT(Contents(kResetLogName), HasSubstr(", QAL_a.ZTK, "));
        }
    }
}

/// A motor that refused the bank's write lists what it held before.
TEST_F(FactoryReset, ABankMustListTheFilesStepsAndNothingMore)
{
    // The old program differs from the file's in both directions. Where the file has S1 and END,
    // the listing S1, A1, P3 goes on too long and the complaint names END. Where the file has four
    // steps and the listing only S1 and A1, it names P3 and JB2.
    Connect();
    OpenAsFactory();
    const struct {
        const char* program;
        const char* kept;
        const char* complaint;
    } cases[] = {{"S1\r\nEND", "S1,A1,P3", "B1 END is not set properly"},
                 {"END", "T1", "B1 END is not set properly"},
                 {"S1\r\nA1\r\nP3\r\nJB2", "S1,A1", "B1 P3\r\nJB2 is not set properly"}};
    for (const auto& test : cases) {
        Put("KFile/QAL_a.ZTK", std::string("%Memo =a bank\r\nK20=0\r\nB1\r\n") + test.program);
        // The old program has to be put in before the fault is injected, and the fault cleared at
        // the end of each round, so that each case starts from a motor that behaves.
        Rig().SetBank(1, test.kept);
        Rig().Inject({.kind = FaultKind::RefuseWrite, .at = "B1"});
        ResetMotor();
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(test.complaint)) << test.program;
        EXPECT_EQ(Status(), kNotSetStatus);
        EXPECT_THAT(Contents(kResetLogName), IsEmpty());
        // A bank that does not match stops the reset before the store command, so nothing wrong is
        // made permanent.
        EXPECT_FALSE(Rig().Received("$"));
        Rig().ClearFaults();
    }
}

TEST_F(FactoryReset, ASerialNumberIsCountedAsUsedBeforeItGoesToTheMotor)
{
    Connect();
    OpenAsFactory();
    const sim::MotorMemory before = Rig().Memory();
    // DeviceRecord.ini can no longer be replaced.
    std::filesystem::remove(DataPath("DeviceRecord.ini"));
    // A directory under the file's name makes the replacement fail on every platform, whatever the
    // rights of the user who runs the test.
    std::filesystem::create_directory(DataPath("DeviceRecord.ini"));
    ResetMotor();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("DeviceRecord.ini could not be saved."));
    // Only the query "?99" has gone out. Had the number been sent first, the motor would hold one
    // that the record still offers to the next motor.
    EXPECT_THAT(Rig().Lines(), Each(testing::StartsWith("?99")));
    EXPECT_EQ(Rig().Memory(), before);
    EXPECT_THAT(Contents(kResetLogName), IsEmpty());

    std::filesystem::remove(DataPath("DeviceRecord.ini"));
    Put("DeviceRecord.ini", "QAL =  7, 10, 5\r\n");
    // The attempt that failed did not use up counter 7: the next reset takes it, and the one after
    // that takes 8.
    for (const int counter : {7, 8}) {
        ResetMotor();
        EXPECT_EQ(Rig().StoredMemory().values.at("K19"), K19(counter));
    }
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  0009, 10, 5\r\n");
}

/// The last counter is 9999, or on the 30th and 31st the last that K19 can hold.
TEST_F(FactoryReset, AfterTheLastCounterTheRangeIsUsedUp)
{
    // K19 begins with the tens of the day and has 16 bits, so on the 30th and 31st its last counter is 2767.
    const int last = QDate::currentDate().day() >= 30 ? 2767 : 9999;
    // A range is used up when its next counter equals its end. On the 30th the last K19 is 3 *
    // 10000 + 2767 = 32767, the most that 16 bits with a sign can hold, so the end is 2768; on
    // other days it is 10000.
    const std::string end = std::to_string(last + 1);
    Put("DeviceRecord.ini", "QAL =  " + std::to_string(last) + ", " + end + ", 2000\r\n");
    Connect();
    OpenAsFactory();
    ResetMotor();
    EXPECT_EQ(Rig().StoredMemory().values.at("K19"), K19(last));
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  " + end + ", " + end + ", 2000\r\n");
    EXPECT_EQ(Field("counter"), "");
    EXPECT_EQ(Field("serialNumber"), "Range used up");
    Screenshot(Frame(), "factory_used_up");

    // The refusal comes before anything is written: the motor hears no more than the query "?99".
    ResetMotor();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("beyond the assigned range")));
    EXPECT_THAT(Rig().Lines(), Each(testing::StartsWith("?99")));

    // The view that the language makes anew says so too.
    Trigger(Command::Japanese);
    Settle();
    EXPECT_EQ(Field("serialNumber"), "範囲を使い切りました");
    Screenshot(Frame(), "factory_used_up_japanese");
}

/// Its counter is no counter of four digits, and must not start the range over when the file is left.
TEST_F(FactoryReset, ARangeUsedUpStaysUsedUpWhenItsFileIsChosenAgain)
{
    Put("DeviceRecord.ini", "QAL =  10000, 10000, 1\r\nQBS =  30, 40, 30\r\n");
    Put("KFile/QBS_b.ZTK", kQalFile);
    Connect();
    OpenAsFactory();
    EXPECT_EQ(Field("serialNumber"), "Range used up");
    // Every change of file leaves one range and takes up the other, so the QAL range is left and
    // read again twice, and must come back as used up each time.
    for (const char* file : {"QBS_b", "QAL_a", "QBS_b", "QAL_a"})
        Choose(file);
    EXPECT_EQ(Field("serialNumber"), "Range used up");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    ResetMotor();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("beyond the assigned range")));
    Frame().ShowTerminal();
    // The file is unchanged after the view is left as well, with the five digits of 10000 neither
    // cut nor replaced.
    EXPECT_EQ(Contents("DeviceRecord.ini"), "QAL =  10000, 10000, 1\r\nQBS =  30, 40, 30\r\n");
}

TEST_F(FactoryReset, AToolboxStopForAnotherMotorDoesNotTurnTheResetToIt)
{
    ConnectTo({.motors = 2, .timeScale = 20});
    OpenAsFactory();
    const sim::MotorMemory other = Rig().Memory(2);
    Trigger(Command::Toolbox);
    auto& toolbox = Find<QDialog>("toolbox");
    auto& motor = Find<QComboBox>("motor", &toolbox);
    motor.setCurrentIndex(motor.findText("2"));
    // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made by the
    // user, so the test emits it to let the toolbox know of motor 2.
    Q_EMIT motor.activated(motor.currentIndex());
    // Once the file's first parameter is on its way, the other motor is stopped.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto isFirstParameter = [](const std::string& line) { return line.starts_with("K5"); };
        if (std::ranges::any_of(Rig().Lines(), isFirstParameter)) {
            // Stopped before the click, so that the toolbox sends its stop for motor 2 just once.
            watch.stop();
            Click("stop", &toolbox);
        }
    });
    watch.start(1);
    ResetMotor();

    EXPECT_TRUE(Rig().Received("].2"));
    EXPECT_THAT(Status(), HasSubstr("OK. Before Changing"));
    // AfterReset is used for its banks alone, which do not depend on the memory passed in.
    EXPECT_EQ(Rig().StoredMemory().banks, AfterReset(Rig().StoredMemory(), {}).banks);
    EXPECT_EQ(Rig().StoredMemory().values.at("K42"), 77);
    EXPECT_EQ(Rig().Memory(2), other);
}

TEST_F(FactoryReset, ARecordStartsOnALineOfItsOwnAndAHalfLineIsNeverRegisteredOrLost)
{
    // A whole record whose line break is missing. The next one must begin with a line break of its
    // own, or the two would run together and neither could be read.
    constexpr const char* kCut = "11,1,0315250043,03/15/25, QAL_a.ZTK, 1,2,me,NotSent";
    Put(kResetLogName, kCut);
    Connect();
    OpenAsFactory();
    ResetMotor();
    const std::string serial = Field("productDate").substr(0, 2) + Field("productDate").substr(3, 2) +
                               Field("productDate").substr(6, 2) + "0007";
    EXPECT_THAT(Contents(kResetLogName), testing::StartsWith(std::string(kCut) + "\r\n11,1," + serial + ","));

    // Cut before its user ID: it is shown, but its passwords are not, as in the list.
    constexpr const char* kHalf = "11,1,0315250044,03/15/25, QAL_a.ZTK, 4711,815,m";
    ASSERT_TRUE(AppendToFile(DataPath(kResetLogName), kHalf));
    InDialog("uploadLogFile", [](QDialog&) { Click("register"); });
    // The record without a line break is whole and gets registered; the half one below is not,
    // though it has a serial number.
    EXPECT_THAT(m_database.Tables().registrations,
                ElementsAre(testing::Field(&sim::Registration::serial, serial),
                            testing::Field(&sim::Registration::serial, "0315250043")));
    EXPECT_THAT(
        m_prompter.TakeTexts(),
        ElementsAre(HasSubstr("\"11,1,0315250044,03/15/25, QAL_a.ZTK, ****,****,m\" is no whole record"),
                    "Registering of log file is failed!"));
    // What was registered has left the log, while the half record stays in it byte for byte,
    // passwords included, for someone to complete.
    EXPECT_EQ(Contents(kResetLogName), kHalf);
}

TEST_F(FactoryReset, ASiteSettingThatCannotBeWhatItIsReachesNoMotor)
{
    Connect();
    OpenAsFactory();
    const std::filesystem::path profile = CProfile("Ombrix").Path();
    // As a site may write them, in the profile's own syntax.
    for (const char* value : {R"("739\r\nK20=5")", "@ByteArray(739)", "739, 1", "7;39", "7390"}) {
        // Puts a known line of 18 characters, "FactoryWriteCode=x", into the profile, which is
        // then replaced as raw text. Writing the value through the setting would escape it, and
        // the syntax under test would not arise. It is done in each round because the round before
        // has replaced the line.
        kWriteEnableCodeSetting.Write("x");
        std::string text = ReadFile(profile).value();
        text.replace(text.find("FactoryWriteCode=x"), 18, std::string("FactoryWriteCode=") + value);
        ASSERT_TRUE(ReplaceFile(profile, text));
        ResetMotor();
        EXPECT_THAT(m_prompter.TakeTexts(),
                    ElementsAre(HasSubstr("The setting FactoryWriteCode of the profile cannot be used")))
            << value;
        // The first value holds a line break, so sent as it is it would give the motor a second
        // line, K20=5. No case may get beyond the query "?99".
        EXPECT_THAT(Rig().Lines(), Each(testing::StartsWith("?99"))) << value;
    }
}

TEST_F(FactoryReset, DoesNotStartOnBadInput)
{
    Connect();
    OpenAsFactory();
    const struct {
        const char* field;
        const char* typed;
        const char* complaint;
    } cases[] = {{"userId", "", "Fill in all"},
                 {"agentPassword", "12a", "has to be a number"},
                 {"userId", "Doe, J.", "A comma or a line break"},
                 {"counter", "10", "beyond the assigned range"},
                 {"kText", "K20=9", "Do you want to send the original"}};
    for (const auto& test : cases) {
        const auto* edit = qobject_cast<QLineEdit*>(&Find(test.field));
        // Kept so that the field can be put right after its case and the next one fails for its
        // own reason only. A field that is not a line edit, here kText, gets an empty text
        // instead, and so it comes last.
        const QString before = edit ? edit->text() : "";
        Type(test.field, test.typed);
        ResetMotor();
        EXPECT_THAT(m_prompter.TakeTexts(), Contains(HasSubstr(test.complaint)));
        EXPECT_THAT(Rig().Lines(), Each(testing::StartsWith("?99"))) << test.complaint;
        Type(test.field, before);
    }

    // The motor answers the state query with something other than a state that allows a reset, and
    // the view then disables its button as well.
    Rig().Inject({.kind = FaultKind::Answer, .at = "?99", .text = "Ux.1=0\r\n"});
    ResetMotor();
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(HasSubstr("Motor is running!"), HasSubstr("states are wrong")));
    EXPECT_FALSE(Find("resetMotor").isEnabled());
}

TEST_F(FactoryReset, ResetsTheFileOnShowWhateverIsTypedIntoTheList)
{
    Connect();
    OpenAsFactory();
    // Typing into the list changes its text but chooses no file. The view complains about the
    // name, and the reset goes on with QAL_a, as the K42 of that file and the log show.
    Find<QComboBox>("kFiles").setEditText("QBS_b");
    ResetMotor();
    EXPECT_THAT(m_prompter.TakeTexts(), Contains("Fatal error. The filename is wrong !"));
    EXPECT_EQ(Rig().StoredMemory().values.at("K42"), 77);
    EXPECT_THAT(Contents(kResetLogName), HasSubstr(", QAL_a.ZTK, "));
}

TEST_F(FactoryReset, ADriftingSensorGetsNoParameters)
{
    Connect();
    OpenAsFactory();
    const sim::MotorMemory before = Rig().Memory();
    Rig().SetSensorDrift(11);
    ResetMotor();
    EXPECT_EQ(Status(), kNotSetStatus);
    // The calibration comes before the first parameter is written, so both the stored and the
    // running memory are untouched.
    ExpectStored(before);
    EXPECT_EQ(Rig().Memory(), before);
}

TEST_F(FactoryReset, APulledCableIsNoSuccessAndItsReturnIsAWarning)
{
    Connect();
    OpenAsFactory();
    Rig().Inject({.kind = FaultKind::Unplug, .at = "K20.1=0"});
    ResetMotor();
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(HasSubstr("The port was closed or lost during the reset")));
    EXPECT_THAT(Contents(kResetLogName), IsEmpty());
    EXPECT_FALSE(Link().m_bBusy);

    // The motor may still be unlocked with the factory code.
    Rig().PlugIn();
    // Waits on Messages, which leaves the messages in place; TakeTexts empties the list, and the
    // check after it would find nothing. The port opens again by itself here, as the test does not
    // ask for it.
    EXPECT_TRUE(Eventually([&] { return !m_prompter.Messages().empty(); }));
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("may still be unlocked")));
}

/// The user closes the port that a pulled cable ended the reset on: the warning waits for the next open.
TEST_F(FactoryReset, APulledCableThatTheUserClosedWarnsWhenThePortIsOpenedAgain)
{
    using namespace std::chrono_literals;
    Connect();
    OpenAsFactory();
    const int port = Link().m_nPort;
    Rig().Inject({.kind = FaultKind::Unplug, .at = "K20.1=0"});
    ResetMotor();
    // Drops the message about the lost port, so that the check below sees only what comes after
    // the user closed it.
    m_prompter.TakeTexts();
    Frame().RunCommand(Command::ClosePort);
    Rig().PlugIn();
    // Time in which the port could be opened again by itself, which must not happen once the user
    // has closed it.
    PumpFor(1s);
    EXPECT_FALSE(Rig().HasClient());
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    Frame().OpenPort(port, Link().m_nBaud);
    ASSERT_TRUE(Link().IsOpen());
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("may still be unlocked")));
}

TEST_F(FactoryReset, AClosedPortEndsTheResetAndHearsNoMore)
{
    Connect();
    OpenAsFactory();
    const int port = Link().m_nPort;
    // Holds the number of lines heard when the port was closed. It also marks that the closing is
    // done, so that later ticks of the timer return at once.
    std::optional<std::size_t> heardAtClose;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (heardAtClose || !Rig().Received("K20.1=0"))
            return;
        heardAtClose = Rig().Lines().size();
        Frame().RunCommand(Command::ClosePort);
    });
    closer.start(1);
    ResetMotor();
    closer.stop();
    ASSERT_TRUE(heardAtClose);
    Settle();
    const std::vector<std::string> lines = Rig().Lines();
    // Starts one past the count, which allows for a single line that was already on its way when
    // the port closed. After that no further parameter, password or store-related line may turn
    // up.
    for (std::size_t line = *heardAtClose + 1; line < lines.size(); ++line)
        EXPECT_THAT(lines[line], Not(testing::AnyOf(HasSubstr("K37"), HasSubstr("K0="), HasSubstr("K0.1="),
                                                    HasSubstr("w."), HasSubstr("W="), HasSubstr("W.1="))));
    const std::vector<std::string> messages = m_prompter.TakeTexts();
    EXPECT_THAT(messages, Contains(HasSubstr("The port was closed or lost during the reset")));
    // With the port gone every parameter would fail its read-back; the user is to hear of the port
    // and not of parameters.
    EXPECT_THAT(messages, Not(Contains(HasSubstr("is not set properly"))));
    EXPECT_THAT(Contents(kResetLogName), IsEmpty());

    // A reset on the closed port reports no success either.
    Rig().ClearLines();
    Click("resetMotor");
    Settle();
    EXPECT_THAT(Status(), Not(HasSubstr("OK.")));
    EXPECT_THAT(Rig().Lines(), IsEmpty());
    EXPECT_THAT(Contents(kResetLogName), IsEmpty());
    m_prompter.TakeTexts();

    Frame().OpenPort(port, Link().m_nBaud);
    EXPECT_TRUE(Link().IsOpen());
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("may still be unlocked")));
}

// One row of a table: the fault, and what the view, the log and the counter must show after it.
// Rows leave out serialSent and logged where the defaults apply.
struct Mishap {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    sim::Fault fault;
    /// Of the message; null where there is only the status.
    const char* complaint;
    /// The new serial number had gone to the motor.
    bool serialSent = false;
    /// The passwords logged when the motor does not tell which it holds: those that it was given.
    const char* logged = nullptr;
};

/// The dump, the calibration, each kind of write and each read-back.
const Mishap kMishaps[] = {
    {"NoDump", {.kind = FaultKind::Unanswered, .at = "?87"}, "could not be read"},
    {"DumpCutShort", {.kind = FaultKind::CutShort, .at = "?87"}, "could not be read"},
    {"NoOffsets", {.kind = FaultKind::Answer, .at = "%85", .text = "K0=1234,Kt=1,\r\n"}, nullptr},
    {"SilentAtCalibration", {.at = "!85", .span = FaultSpan::FromThenOn}, "Time out"},
    {"RefusesParameter", {.kind = FaultKind::RefuseWrite, .at = "K42.1=77"}, "K42 is not set properly"},
    {"ZeroUnanswered", {.kind = FaultKind::Unanswered, .at = "K20.1"}, "K20 is not set properly"},
    {"SilentAtParameter", {.at = "K20.1=0", .span = FaultSpan::FromThenOn}, "K20 is not set properly"},
    {"Restarts",
     {.kind = FaultKind::Restart, .at = "K20.1=0", .span = FaultSpan::Once},
     "is not set properly"},
    {"RefusesBank", {.kind = FaultKind::RefuseWrite, .at = "JB2"}, "B1 JB2\r\nEND is not set properly"},
    {"NoListing", {.kind = FaultKind::Unanswered, .at = "?2.1"}, "B2 T2 is not set properly"},
    // Its echo, the program just sent, is no listing.
    {"ListingUnheard",
     {.at = "?1.1", .span = FaultSpan::Once},
     "B1 S1,A1,P3\r\nJB2\r\nEND is not set properly"},
    {"RefusesIdentity", {.kind = FaultKind::RefuseWrite, .at = "K13.1=11"}, "K13 is not set properly", true},
    {"SilentAtIdentity", {.at = "K19.1=", .span = FaultSpan::FromThenOn}, "K19 is not set properly", true},
};

/// What follows the store command.
const Mishap kMishapsAfterStore[] = {
    {"SilentAtStore",
     {.at = "$", .span = FaultSpan::FromThenOn},
     "K0 is not set properly",
     false,
     "4711,815"},
    {"RefusesPassword", {.kind = FaultKind::RefuseWrite, .at = "K0.1=4711"}, "K0 is not set properly"},
    {"RefusesAgentPassword", {.kind = FaultKind::RefuseWrite, .at = "K15.1=815"}, "K15 is not set properly"},
    {"RestartsWithNewPassword",
     {.kind = FaultKind::Restart, .at = "K15", .skip = 2, .span = FaultSpan::Once},
     "K0 is not set properly",
     false,
     "4711,815"},
    {"RefusesEchoMode", {.kind = FaultKind::RefuseWrite, .at = "K14.1=1"}, "K14 is not set properly"},
};

// Runs once for each row of kMishaps, all of which strike before the store command.
class FailingReset : public FactoryReset, public testing::WithParamInterface<Mishap> {};

TEST_P(FailingReset, LeavesTheOldParametersAndNoRecord)
{
    const Mishap& mishap = GetParam();
    Connect();
    OpenAsFactory();
    const sim::MotorMemory before = Rig().Memory();
    Rig().Inject(mishap.fault);
    ResetMotor();

    if (mishap.complaint) {
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr(mishap.complaint)));
    }
    EXPECT_EQ(Status(), kNotSetStatus);
    // A number that may be in the motor is registered, and given to no other.
    if (mishap.serialSent) {
        EXPECT_THAT(Contents(kResetLogName), HasSubstr("0007," + Field("productDate") + ", QAL_a.ZTK, "));
        EXPECT_EQ(Field("counter"), "0008");
    } else {
        EXPECT_THAT(Contents(kResetLogName), IsEmpty());
        EXPECT_EQ(Field("counter"), "7");
    }
    EXPECT_FALSE(Link().m_bBusy);
    // A motor that is silent from then on can be neither restored nor locked by the reset, so its
    // memory is checked only where it still listens.
    if (mishap.fault.span != FaultSpan::FromThenOn) {
        EXPECT_EQ(Rig().Memory().values, before.values);
        EXPECT_EQ(Rig().StoredMemory().values, before.values);
        EXPECT_EQ(Rig().State().access, sim::Access::Locked);
    }
}

INSTANTIATE_TEST_SUITE_P(Mishaps, FailingReset, testing::ValuesIn(kMishaps),
                         [](const auto& test) { return test.param.name; });

// Runs once for each row of kMishapsAfterStore. Here success means the file's contents and not the
// old ones, the reverse of FailingReset.
class FailingAfterStore : public FactoryReset, public testing::WithParamInterface<Mishap> {};

/// Old K parameters next to the file's banks would be neither, and the serial number is the motor's now.
TEST_P(FailingAfterStore, LeavesTheFileWholeAndItsSerialNumberTakenAndLogged)
{
    const Mishap& mishap = GetParam();
    Connect();
    OpenAsFactory();
    Rig().Inject(mishap.fault);
    ResetMotor();

    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr(mishap.complaint)));
    EXPECT_EQ(Status(), "Reseting is failed.");
    // The motor holds the file and the number, and is to be registered with the passwords that it holds.
    const sim::MotorMemory held = Rig().Memory();
    // Normally the passwords are read from the motor after the failure: where K0=4711 was refused,
    // the log must name the old K0 that is still in force. A row with a text in logged is one
    // where the motor cannot be asked, or restarted in between, and the passwords sent are logged.
    const CText passwords = mishap.logged ? CText(mishap.logged)
                                          : FormatText("%d,%d", held.values.at("K0"), held.values.at("K15"));
    EXPECT_THAT(
        Contents(kResetLogName),
        HasSubstr(FormatText("0007,%s, QAL_a.ZTK, %s,", CText(Field("productDate")), passwords).Str()));
    EXPECT_EQ(Field("counter"), "0008");
    EXPECT_THAT(Contents("DeviceRecord.ini"), HasSubstr("QAL =  0008, 10, 5"));
    EXPECT_FALSE(Link().m_bBusy);
    const sim::MotorMemory stored = Rig().StoredMemory();
    // Holds for every row, even for the motor that falls silent at "$": it has stored its serial
    // number, so the number may not be given to another.
    EXPECT_EQ(stored.values.at("K19"), K19(7));
    if (mishap.fault.span != FaultSpan::FromThenOn) {
        EXPECT_EQ(stored.banks, AfterReset(stored, {}).banks);
        EXPECT_EQ(stored.values.at("K42"), 77);
    }
}

INSTANTIATE_TEST_SUITE_P(Mishaps, FailingAfterStore, testing::ValuesIn(kMishapsAfterStore),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace zenthra
