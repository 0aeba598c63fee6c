// Two processes, each an Ombrix with a motor, joined through the simulated database.

#include "platform/folders.h"
#include "platform/qt/convert.h"
#include "setup_tool/factory/web/web_query.h"
#include "simulator/web/web_database.h"
#include "tests/setup_tool/factory/remote/remote_fixture.h"

#include <QProcess>

namespace zenthra {
namespace {

/// This process is Ann, the other Bob.
class TwoParties : public CRemoteFixture {
protected:
    // Bob() returns only once Bob has answered, so he has already joined the database when Ann
    // does.
    void Meet(const char* annsMode, const char* bobsMode)
    {
        m_bob.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_bob.start(ToQString((ProgramFolder() / "remote_party").string()), {});
        Bob("start", m_database.Url());
        Bob("join", bobsMode);
        Start(m_database.Url());
        Join("ann", annsMode);
    }

    // Each request is one line. The argument is percent-encoded, so a line break inside it cannot
    // end the request early. Lines that do not begin with '=' are skipped as no answer.
    CText Bob(const CText& verb, const CText& argument = {})
    {
        m_bob.write((verb + ' ' + PercentEncode(argument) + '\n').CStr());
        while (Eventually([this] { return m_bob.canReadLine(); })) {
            if (const QByteArray line = m_bob.readLine().trimmed(); line.startsWith('='))
                return QByteArray::fromPercentEncoding(line.mid(1)).toStdString();
        }
        throw std::runtime_error("Bob does not answer " + verb.Str());
    }

    // Asks anew at each try, so the verb has to be one that may be repeated, such as "pane" or
    // "value"; "type" would enter its line again and again.
    [[nodiscard]] bool BobComesToSay(const CText& verb, const CText& argument, const CText& text)
    {
        return Eventually([&] { return Bob(verb, argument).Contains(text); });
    }

    [[nodiscard]] static bool AnnComesToSee(const char* pane, const CText& text)
    {
        return Eventually([&] { return Pane(pane).Contains(text); });
    }

    void TearDown() override
    {
        // The end of his input is what lets Bob exit; without it waitForFinished would run into
        // its time limit.
        m_bob.closeWriteChannel();
        EXPECT_TRUE(m_bob.waitForFinished());
        EXPECT_TRUE(m_bob.exitStatus() == QProcess::NormalExit && m_bob.exitCode() == 0)
            << m_bob.readAll().toStdString();
        CRemoteFixture::TearDown();
    }

    // Declared before m_bob and therefore destroyed after it, so the database outlives the process
    // that was given its address.
    sim::CWebDatabase m_database;
    QProcess m_bob;
};

TEST_F(TwoParties, AHelperMovesTheOtherMotorAndSeesItsAnswer)
{
    Meet(kRemoteMotor, kLocalMotor);
    Rig().ClearLines();
    for (const char* line : {"P.1=4321", "S.1=100", "A.1=100", "^.1"})
        TypeCommand(line);
    ASSERT_TRUE(BobComesToSay("position", "", "4321"));
    EXPECT_EQ(Bob("pane", "sent"), "P.1=4321\r\nS.1=100\r\nA.1=100\r\n^.1\r\n");

    // Bob keeps his own motor, and Ann sees what it answers to either of them.
    Bob("type", "P1.1=55");
    TypeCommand("?96.1");
    EXPECT_TRUE(AnnComesToSee("response", "Px.1=4321\r\n")) << Pane("response").Str();
    EXPECT_EQ(Bob("value", "P1"), "55");
    EXPECT_THAT(Rig().Lines(), testing::IsEmpty());
}

TEST_F(TwoParties, InControlOfBothMotorsALineReachesEachOnce)
{
    Meet(kBothMotors, kBothMotors);
    TypeCommand("P1.1=111");
    Bob("type", "P2.1=222");
    EXPECT_TRUE(BobComesToSay("value", "P1", "111"));
    EXPECT_TRUE(Eventually([&] { return Rig().Value("P2") == 222; }));
    EXPECT_EQ(Rig().Value("P1"), 111);
    EXPECT_EQ(Bob("value", "P2"), "222");
    // One entry for each typed line. A side that passed on what it had received would add a third.
    EXPECT_EQ(m_database.Tables().sent.size(), 2U);
}

TEST_F(TwoParties, ChatArrivesBothWaysWhateverItHoldsAndHoweverLong)
{
    Meet(kRemoteMotor, kLocalMotor);
    const CText awkward = "100% > a < b | c + d & e=f #g?\r\n位置";
    Chat(awkward);
    Bob("chat", awkward);
    EXPECT_TRUE(BobComesToSay("pane", "sent", "ann:\r\n" + awkward + "\r\n"));
    EXPECT_TRUE(AnnComesToSee("sent", "bob:\r\n" + awkward + "\r\n"));
    EXPECT_THAT(Pane("sent").Str(), testing::StartsWith(("ann:\r\n" + awkward + "\r\n").Str()));

    // Every piece has a percent sign before a number, so text that is decoded once too often comes
    // out changed.
    CText lengthy;
    for (int count = 0; count < 40; ++count)
        lengthy += "速度%" + CText(count);
    Chat(lengthy);
    Bob("chat", lengthy);
    // Each piece is shown on a line of its own.
    const auto holds = [&](CText pane, const CText& sender) {
        // The pane comes by value, so the line breaks are taken out of a copy. The sender and the
        // pieces then run together, and a piece lost, doubled or out of order breaks the match.
        pane.Replace("\r\n", "");
        return pane.Contains(sender + lengthy);
    };
    EXPECT_TRUE(
        Eventually([&] { return holds(Bob("pane", "sent"), "ann:") && holds(Pane("sent"), "bob:"); }));
    // Two short and two long chats make at least four entries; a long one sent in pieces makes
    // more.
    EXPECT_GE(m_database.Tables().sent.size(), 4U);
}

} // namespace
} // namespace zenthra
