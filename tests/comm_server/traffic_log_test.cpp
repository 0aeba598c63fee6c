/*
 * Checks what the traffic log leaves on disk, first by driving CTrafficLog directly, then through
 * a port and its m_WriteToLogFile property.
 */
#include "comm_server/transport/traffic_log.h"
#include "tests/comm_server/comm_port_fixture.h"

namespace zenthra {
namespace {

TEST(DatedLog, IsAppendedToAndClosedWithItsRecord)
{
    CTrafficLog log;
    ASSERT_TRUE(log.SetMode(CTrafficLog::kDatedFiles));
    for (int record = 0; record < 3; ++record) {
        ASSERT_TRUE(log.BeginRecord());
        log.EndRecord();
        log.Write("between records");
    }
    std::string all;
    // The three records are alike, so the sum is the same whether they share a file or not, in
    // whatever order the files are listed. Text written between records must not appear in it.
    for (const std::filesystem::path& file : ListFolder(DataFolder())) {
        EXPECT_THAT(file.filename().string(), testing::MatchesRegex("log[0-9]{8}_[0-9]{3,6}\\.dat"));
        all += ReadFile(file).value_or("");
    }
    const std::string record = "\r\nRecordBegin\r\n\r\nRecordEnd\r\n";
    EXPECT_EQ(all, record + record + record);
}

using TrafficLog = CCommPortFixture;

TEST_F(TrafficLog, RecordsALinkWithoutItsPasswordsUntilSwitchedOff)
{
    Open();
    // Split into single bytes, the password is not whole in any one piece, so it has to be
    // recognised across them.
    m_rig->Inject({.kind = FaultKind::ByteAtATime});
    m_port->SendCommPort("W=98765\r\n");
    ASSERT_TRUE(Reads("W=98765\r\n"));
    m_port->CloseCommPort();
    const std::string logged = Log();
    EXPECT_THAT(logged, testing::StartsWith("\r\nRecordBegin\r\n"));
    EXPECT_THAT(logged, HasSubstr("\n=****\r\n"));
    EXPECT_THAT(logged, Not(HasSubstr("98765")));
    EXPECT_THAT(logged, testing::EndsWith("\r\nRecordEnd\r\n"));

    m_port->put_m_WriteToLogFile(0);
    ASSERT_TRUE(IsOk(m_port->OpenCommPort(m_rig->SerialSetting())));
    EXPECT_EQ(Log(), logged);
}

TEST_F(TrafficLog, StaysOffWhenItsFileCannotBeOpened)
{
    m_port->put_m_WriteToLogFile(0);
    std::filesystem::remove(DataPath("log.dat"));
    // A folder of that name cannot be opened as a file, so switching on fails and the property
    // must read 0, not the 1 just put.
    std::filesystem::create_directory(DataPath("log.dat"));
    m_port->put_m_WriteToLogFile(1);
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Could not open the log file for writing !"));
    EXPECT_EQ(Get(&ICommPort::get_m_WriteToLogFile), 0);
}

} // namespace
} // namespace zenthra
