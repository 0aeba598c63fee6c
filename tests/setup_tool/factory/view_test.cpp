/*
 * Drives the motor reset view through its own widgets, with a simulated motor and web database
 * behind it, and checks shown fields, prompts, saved files and motor state. A test first lays out
 * its files with Put, then calls Connect and opens the view, since the view takes its starting
 * values from those files. Work inside a modal dialog goes into a callback given to InDialog.
 * Prompts pile up in m_prompter until TakeTexts hands them over, so each check covers those since
 * the last take. Settle and Eventually wait for work that ends later than the click that started
 * it.
 */
#include "setup_tool/factory/web/web_client.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/guards.h"
#include "tests/setup_tool/factory/factory_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <future>
#include <thread>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ResetView : public CFactoryTest {
protected:
    // Joins three fields into one text, such as "7 in 5-10" for counter 7 in a range from 5 to 10,
    // so that one comparison covers them all.
    static std::string ShownRange()
    {
        return Field("counter") + " in " + Field("startingValue") + '-' + Field("endingValue");
    }
};

TEST_F(ResetView, RemembersItsFieldsAndEachDevicesRange)
{
    // A second K file is needed so that the test can switch devices and come back.
    Put("KFile/QBS_b.ZTK", "K20=1");
    Connect();
    OpenAsFactory();
    EXPECT_EQ(Find<QLineEdit>("motorPassword").echoMode(), QLineEdit::Password);
    EXPECT_EQ(ShownRange(), "7 in 5-10");
    Type("counter", "8");
    // With overwriteNo the counter typed above stays out of the serial number, which ends in 0042
    // and not in 0008.
    Click("overwriteNo");
    EXPECT_EQ(Field("serialNumber"), "0315250041");
    Choose("QBS_b");
    Click("overwriteYes");
    EXPECT_EQ(ShownRange(), "30 in 30-40");
    Type("counter", "31");

    // Leaving for the terminal and coming back must restore the selected device, its counter and
    // the typed fields. With overwriteYes still in force, the serial number now ends in the
    // counter, 0031.
    Frame().ShowTerminal();
    OpenView();
    EXPECT_EQ(ShownRange(), "31 in 30-40");
    EXPECT_THAT(Field("serialNumber"), testing::EndsWith("0031"));
    EXPECT_THAT(
        (std::vector{Field("productId"), Field("interfaceType"), Field("motorPassword"), Field("userId")}),
        ElementsAre("22", "Voltage", "4711", "R&D 100% 山田"));
    // The 8 typed for this device earlier was not kept when the other one was chosen, so the range
    // reads 7 again.
    Choose("QAL_a");
    EXPECT_EQ(ShownRange(), "7 in 5-10");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    // None of the three entries is usable. They bring two prompts in all, and counter, start and
    // end each finish at 1.
    Type("counter", "12345");
    Type("startingValue", "x");
    Type("endingValue", "12345");
    EXPECT_EQ(ShownRange(), "1 in 1-1");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("too large"), HasSubstr("The intial value")));
}

TEST_F(ResetView, AProductIdIsTakenWhateverStandsBeforeItOrRefused)
{
    // One line has an equals sign and the other only spaces. Both forms must be read, and the
    // number must reach the motor as well as the field: the reset stores 1 in K13.
    Put("DeviceInfo.ini", "QAL = 1\r\nQBS  22\r\n");
    Connect();
    OpenAsFactory();
    EXPECT_EQ(Field("productId"), "1");
    Click("resetMotor");
    Settle();
    EXPECT_EQ(Rig().StoredMemory().values.at("K13"), 1);

    Frame().ShowTerminal();
    Put("DeviceInfo.ini", "QAL 1\r\nQBS -3\r\n");
    OpenView();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("DeviceInfo.ini, line 2: \"QBS -3\"")));
    EXPECT_FALSE(Find("resetMotor").isEnabled());
}

TEST_F(ResetView, ARememberedFieldThatIsMissingShiftsNoOther)
{
    // The file has no line for the motor password. Values must be matched by name: read by
    // position, 5678 would land in the wrong field.
    Put("ZenthraSetting.ini", "motorType =  11\r\ninterfaceType =  1\r\nproductName =  QAL_a\r\n"
                              "productionDate =  03/15/25\r\npasswordAgent =  5678\r\nUserID =  me\r\n"
                              "OverWrite =  0\r\n");
    Connect();
    Frame().EnterFactoryPassword("MossCrab");
    OpenView();
    EXPECT_EQ(Field("motorPassword"), "");
    EXPECT_EQ(Field("agentPassword"), "5678");
    EXPECT_EQ(Field("userId"), "me");
}

TEST_F(ResetView, KeepsTheDeviceRecordsThatItDoesNotRead)
{
    constexpr const char* kHeader = "Records No = 1\r\n";
    constexpr const char* kUnread = "QBS, 30, 40, 30\r\n\r\n QCL 1 2 1\r\n";
    // A record holds counter, end and start in that order, so "7, 10, 5" shows as 7 in 5-10. The
    // reset turns 7 into 0008 and must keep the rest byte for byte: the header, the line with a
    // comma for the equals sign, the blank line and the indented one.
    Put("DeviceRecord.ini", std::string(kHeader) + "QAL =  7, 10, 5\r\n" + kUnread);
    Connect();
    OpenAsFactory();
    Click("resetMotor");
    Settle();
    EXPECT_EQ(Contents("DeviceRecord.ini"), std::string(kHeader) + "QAL =  0008, 10, 5\r\n" + kUnread);
    // Closing is a second chance to write the file, so the contents are compared again.
    CloseFrame();
    EXPECT_EQ(Contents("DeviceRecord.ini"), std::string(kHeader) + "QAL =  0008, 10, 5\r\n" + kUnread);
}

TEST_F(ResetView, LeavesTheMotorLocked)
{
    const auto isLocked = [this] { return Rig().State().access == sim::Access::Locked; };
    Connect();
    OpenView();
    // Without this check the wait below would also pass if the view had never unlocked the motor.
    ASSERT_FALSE(isLocked());
    Frame().ShowTerminal();
    EXPECT_TRUE(Eventually(isLocked));

    // The view can be left in two ways, by switching to the terminal or by closing the frame, and
    // each must lock the motor.
    OpenView();
    ASSERT_FALSE(isLocked());
    CloseFrame();
    EXPECT_TRUE(Eventually(isLocked));
}

TEST_F(ResetView, KeepsPasswordsOutOfTheTrafficLogWhenItIsMadeAnew)
{
    Connect();
    m_app->m_settings.m_nLogFile = 1;
    OpenView();
    // Changing the language replaces the open view. Logging must stay off across the change,
    // whichever of the old and new views finishes last, and come back to 1 only when the view is
    // left.
    Trigger(Command::Japanese);
    Settle();
    EXPECT_EQ(Link().m_pComm->Getm_WriteToLogFile(), 0);
    Frame().ShowTerminal();
    EXPECT_EQ(Link().m_pComm->Getm_WriteToLogFile(), 1);
}

TEST_F(ResetView, ASlowMotorDoesNotPassForOneWithoutPower)
{
    Connect();
    // Set before the view opens, so that its first exchange with the motor already meets the late
    // answer. A delay of 300 ms must not bring up the prompt about missing power.
    Rig().Inject({.kind = sim::FaultKind::Late, .at = "?99", .delay = std::chrono::milliseconds(300)});
    OpenView();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(ResetView, WithoutAMotorNothingWorksAndNothingIsForgotten)
{
    Put("ZenthraSetting.ini", "motorType =  11\r\n");
    Connect();
    Rig().PowerOff();
    OpenView();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("Motor is not powered on")));
    EXPECT_FALSE(Find("resetMotor").isEnabled() || Find("downloadKParamRange").isEnabled());
    // The view never got its values from a motor, so closing must not write blank fields over the
    // remembered ones.
    CloseFrame();
    EXPECT_EQ(Contents("ZenthraSetting.ini"), "motorType =  11\r\n");
}

TEST_F(ResetView, WithoutKFilesItDownloadsThemIntoTheirFolderOnly)
{
    std::filesystem::remove(DataPath("KFile/QAL_a.ZTK"));
    m_database.ChangeTables([](sim::WebTables& tables) {
        // Only the last part of a path may name a file on disk. "..\\..\\QBS.ZTK" becomes QBS,
        // "../.." leaves no name and gives no file, and the registration keeps just QAL and 7 from
        // its two paths.
        tables.files = {{.name = "..\\..\\QBS.ZTK", .text = "K20=1\r\nK21=2"}, {.name = "../.."}};
        tables.registrations = {{.serial = "/../../7", .hardware = "../QAL", .text = "K20=3"}};
    });
    Connect();
    OpenView();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("No K parameter files exist")));
    EXPECT_FALSE(Find("resetMotor").isEnabled());
    Screenshot(Frame(), "factory_without_files");

    InDialog("downloadKParamRange", [](QDialog& dialog) {
        Type("serialNumber", "/../../7", &dialog);
        Click("download");
    });
    EXPECT_THAT(KFileNames(), ElementsAre("QAL_1_7", "QBS"));
    EXPECT_EQ(Contents("KFile/QBS.ZTK"), "K20=1\r\nK21=2");
    // The reset becomes available as soon as files arrive, without reopening the view.
    EXPECT_TRUE(Find("resetMotor").isEnabled());
}

TEST_F(ResetView, EscapeEndsARequestAtOnce)
{
    Connect();
    OpenAsFactory();
    m_database.SetFault({sim::WebFault::Kind::Hang});
    // Stays empty if the callback never runs, which the ASSERT below tells apart from a quick
    // cancel.
    std::optional<Clock::duration> took;
    bool closed = false;
    InDialog("downloadKParamRange", [&](QDialog& dialog) {
        // The click does not return while the request is pending, so Escape has to be scheduled
        // beforehand. With the dialog as context, the timer cannot fire once the dialog is gone.
        QTimer::singleShot(200, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        const Clock::time_point start = Clock::now();
        Click("download");
        took = Clock::now() - start;
        closed = !dialog.isVisible();
        // If Escape did not close the dialog, it is closed here so that the test can go on and
        // report the failure.
        if (!closed)
            dialog.reject();
    });
    ASSERT_TRUE(took);
    // Well before the request would have timed out by itself.
    EXPECT_LT(*took, std::chrono::seconds(5));
    EXPECT_TRUE(closed);
    // Once, for the files of all hardware: the files of the motor are not asked for after a cancel.
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(LoadString(IDS_DOWNLOAD_FAILED).Str(), HasSubstr("set range data manually"),
                            "Noting is changed!"));
}

TEST_F(ResetView, ARangeIsReservedOrTypedButNeverAssumed)
{
    Connect();
    OpenAsFactory();
    // Downloading files without reserving numbers must leave the range alone.
    InDialog("downloadKParamRange", [](QDialog&) { Click("download"); });
    EXPECT_EQ(ShownRange(), "7 in 5-10");
    m_prompter.TakeTexts();

    m_database.SetFault({sim::WebFault::Kind::ErrorStatus, "UpdateMaxserialNo.lasso"});
    InDialog("downloadKParamRange", [](QDialog&) { Click("reserve"); });
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(HasSubstr("Try again later"), HasSubstr("set range data manually"),
                            "Noting is changed!"));
    EXPECT_EQ(ShownRange(), "7 in 5-10");

    // A folder in place of the file makes saving fail.
    std::filesystem::remove(DataPath("DeviceRecord.ini"));
    std::filesystem::create_directory(DataPath("DeviceRecord.ini"));
    m_prompter.WillAnswer(Answer::Ok);
    // Accepting without a reservation leads to a prompt, answered Ok in advance, and then to a
    // second dialog for typing the range. Its handler must be set in here, because that dialog
    // opens before InDialog returns.
    InDialog("downloadKParamRange", [this](QDialog& dialog) {
        dialog.accept();
        WhenDialog([](QDialog&) {
            EXPECT_FALSE(Find("reserve").isEnabled());
            Find<QSpinBox>("start").setValue(1);
            Find<QSpinBox>("range").setValue(100);
            Click("ok");
        });
    });
    // The typed range takes effect even though saving it failed. Its end lies 100 past its start,
    // and the counter begins at the start.
    EXPECT_EQ(ShownRange(), "101 in 101-201");
    EXPECT_EQ(m_prompter.TakeTexts().back(), "DeviceRecord.ini could not be saved.");
}

TEST_F(ResetView, AFileThatCannotBeReadLeavesTheSelectionAsItWas)
{
    Put("KFile/QBS_b.ZTK", "%Hardware Version = QBS\r\nK20=1");
    Connect();
    OpenAsFactory();
    // Deleted only after the view has listed it, so the name can still be chosen.
    std::filesystem::remove(DataPath("KFile/QBS_b.ZTK"));
    Choose("QBS_b");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("KFile does not exist!"));
    EXPECT_EQ(Find<QComboBox>("kFiles").currentText(), "QAL_a");
    EXPECT_EQ(Field("productId"), "11");
    EXPECT_EQ(ShownRange(), "7 in 5-10");

    // An upload shows which file the view really works with: it must still be QAL_a and its
    // hardware, not just the name in the box.
    InDialog("uploadKParam", [](QDialog&) { Click("submit"); });
    ASSERT_FALSE(m_database.Tables().files.empty());
    EXPECT_EQ(m_database.Tables().files.back().name, "QAL_a.ZTK");
    EXPECT_EQ(m_database.Tables().files.back().hardware, "QAL");
}

TEST_F(ResetView, ATypedRangeWithNoUsableCounterChangesNothing)
{
    Connect();
    OpenAsFactory();
    const std::string records = Contents("DeviceRecord.ini");
    // Past the last counter, or of no length at all.
    for (const auto& [start, count] : {std::pair(9990, 100), std::pair(1, 0)}) {
        SCOPED_TRACE(start);
        m_prompter.WillAnswer(Answer::Ok);
        InDialog("downloadKParamRange", [this, start, count](QDialog& dialog) {
            dialog.accept();
            WhenDialog([start, count](QDialog&) {
                Find<QSpinBox>("start").setValue(start);
                Find<QSpinBox>("range").setValue(count);
                Click("ok");
            });
        });
        EXPECT_EQ(m_prompter.TakeTexts().back(), "Noting is changed!");
        EXPECT_EQ(ShownRange(), "7 in 5-10");
        EXPECT_EQ(Contents("DeviceRecord.ini"), records);
    }
}

TEST_F(ResetView, ARangeNearTheLastCounterEndsWithIt)
{
    m_database.ChangeTables([](sim::WebTables& tables) { tables.nextSerial["QAL"] = 9950; });
    Connect();
    OpenAsFactory();
    // On the 30th and 31st K19 cannot hold such counters at all, and the range starts over.
    const bool startsOver = Field("productDate")[3] == '3';
    // In a date such as 03/15/25, character 3 is the first digit of the day, which is how the 30th
    // and 31st are told apart.
    InDialog("downloadKParamRange", [&](QDialog&) {
        Find<QSpinBox>("range").setValue(100);
        Click("reserve");
        // Asking for 100 from 9950 would end at 10050, so the count is cut to 50 and the range
        // ends at 10000. When it starts over at 1, all 100 fit and it ends at 101.
        EXPECT_EQ(Find<QSpinBox>("range").value(), startsOver ? 100 : 50);
        Click("ok");
    });
    EXPECT_EQ(m_database.Tables().nextSerial["QAL"], startsOver ? 101 : 10000);
    EXPECT_EQ(ShownRange(), startsOver ? "1 in 1-101" : "9950 in 9950-10000");
    EXPECT_THAT(Contents("DeviceRecord.ini"),
                HasSubstr(startsOver ? "QAL =  1, 101, 1" : "QAL =  9950, 10000, 9950"));
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    Click("resetMotor");
    Settle();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_EQ(Field("counter"), startsOver ? "0002" : "9951");
}

TEST_F(ResetView, ALogThatCannotBeReadIsLeftAlone)
{
    std::filesystem::create_directory(DataPath(kResetLogName));
    kDatabaseUrlSetting.Write("");
    Connect();
    OpenView();
    EXPECT_EQ(kDatabaseUrlSetting.Read(), "https://db.zenthra.example/");
    InDialog("uploadLogFile", [this](QDialog&) {
        Type("url", ToQString(m_database.Url()));
        Click("register");
    });
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre("Log/ZTLLog.log could not be read.", "Registering of log file is failed!"));
    // The typed address is kept even though registering failed.
    EXPECT_EQ(kDatabaseUrlSetting.Read(), m_database.Url());
}

TEST_F(ResetView, AWorkersFailedRequestReachesTheEventTarget)
{
    struct Target : QObject, IEventTarget {
        void OnWebError() override { threads.push_back(std::this_thread::get_id()); }
        std::vector<std::thread::id> threads;
    } target;
    Connect();
    // Declared after the target, so it is destroyed first and never outlives the object it points
    // to.
    const CEventTargetGuard guard(&target);
    // The temporary database is gone at the end of this statement, which leaves an address where
    // nothing answers.
    const std::string refusing = sim::CWebDatabase().Url();
    CWebClient client;
    std::future<CText> reply = std::async(std::launch::async, [&] { return client.HttpGet(refusing); });
    // The event arrives on this thread, so wait for it before reply.get(), which would block the
    // thread. Reading m_bFailed after get() is sound because the worker has finished by then.
    EXPECT_TRUE(Eventually([&] { return !target.threads.empty(); }));
    EXPECT_THAT(reply.get().Str(), HasSubstr("refused"));
    EXPECT_TRUE(client.m_bFailed);
    EXPECT_THAT(target.threads, ElementsAre(std::this_thread::get_id()));
}

TEST_F(ResetView, APowerOnBehindADialogLeavesTheViewToItUntilItCloses)
{
    Connect();
    Frame().EnterFactoryPassword("MossCrab");
    OpenView();
    // The register dialog keeps the link busy, and behind it the frame only identifies the motor.
    for (const char* opener : {"downloadKParamRange", "uploadKParam", "uploadLogFile"}) {
        InDialog(opener, [this, opener](QDialog&) {
            Rig().PowerCycle();
            // Past the frame's second of patience after a power-on.
            PumpFor(std::chrono::milliseconds(1500));
            EXPECT_EQ(Frame().m_nViewKind, ViewKind::ResetMotor) << opener;
        });
        // For the first two dialogs the view gives way to the terminal once they close. The third
        // is left out because its motor was not merely identified behind it but kept busy.
        if (std::string_view(opener) != "uploadLogFile") {
            EXPECT_TRUE(Eventually([this] { return Frame().m_nViewKind == ViewKind::Terminal; })) << opener;
        }
        OpenView();
    }
}

TEST_F(ResetView, TabGoesDownOneColumnAndThenTheOther)
{
    Connect();
    OpenAsFactory();
    Find("kFiles").setFocus();
    QStringList visited;
    // Fourteen steps match the fourteen names below. The focus check ends the loop early if no
    // widget has the focus.
    for (int tab = 0; tab < 14 && QApplication::focusWidget(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_THAT(visited, ElementsAre("hardwareVersion", "firmwareVersion", "memo", "kText", "save",
                                     "motorPassword", "agentPassword", "vType", "overwriteYes", "userId",
                                     "counter", "startingValue", "endingValue", "downloadKParamRange"));
}

TEST_F(ResetView, SpeaksJapanese)
{
    Put(kResetLogName, "11,1,0315250042,03/15/25, QAL_a.ZTK, 1,2,山田,NotSent\r\n");
    Connect();
    Trigger(Command::Japanese);
    // Lets the language change finish before the view is opened, so that the titles below come
    // from dialogs made in Japanese.
    Settle();
    OpenAsFactory();
    Screenshot(Frame(), "factory_view_ja");
    QStringList titles;
    for (const char* opener : {"downloadKParamRange", "uploadKParam", "uploadLogFile"}) {
        InDialog(opener, [&](QDialog& dialog) {
            titles << dialog.windowTitle();
            Screenshot(dialog, QString(opener) + "_ja");
        });
    }
    EXPECT_THAT(titles, ElementsAre("K パラメータ ダウンロードマネージャー", "アップロードマネージャー",
                                    "Web データベースへの登録"));
}

} // namespace
} // namespace zenthra
