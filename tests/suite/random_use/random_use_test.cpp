// Random actions and mishaps. The sanitizers judge most of it. Other seeds:
//
//     ZENTHRA_SEED=7 ctest --preset asan -R RandomUse
//
// A seed fixes the choices, but not the moments at which the motors answer: the trail on standard error says
// what a run really did.

#include "setup_tool/factory/site_settings.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/tools.h"
#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/suite/random_use/gestures.h"
#include "tests/suite/random_use/mishaps.h"
#include "tests/suite/random_use/random_prompter.h"
#include "tests/suite/random_use/random_user.h"
#include "tests/suite/support/site.h"
#include "tests/suite/support/time_out_watch.h"
#include "tests/support/network_namespace.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>

#include <iostream>
#include <map>
#include <regex>

namespace zenthra {
namespace {

using namespace std::chrono_literals;
using sim::MotorKind;

enum class Extra { None, FactoryMode, OverTcp, RemoteHelp };

struct Sitting {
    const char* name;
    sim::MotorSetup motor;
    Command tool;
    Extra extra = Extra::None;
};

const Sitting kSittings[] = {
    {"MakerTerminal", {.kind = MotorKind::Maker}, Command::Terminal},
    {"MakerChart", {.kind = MotorKind::Maker}, Command::MotionChart},
    {"MakerBrowser", {.kind = MotorKind::Maker}, Command::MotorBrowser, Extra::FactoryMode},
    {"MakerHinf", {.kind = MotorKind::Maker}, Command::HinfDesign},
    {"MakerDesign", {.kind = MotorKind::Maker}, Command::DesignTest},
    {"MakerFactory", {.kind = MotorKind::Maker}, Command::ResetMotor, Extra::FactoryMode},
    {"MakerAgentOverTcp", {.kind = MotorKind::Maker}, Command::ResetMotor, Extra::OverTcp},
    {"MakerRemoteHelp", {.kind = MotorKind::Maker}, Command::Terminal, Extra::RemoteHelp},
    {"MakerRemoteHinf", {.kind = MotorKind::Maker}, Command::HinfDesign, Extra::RemoteHelp},
    {"MakerRemoteDesign", {.kind = MotorKind::Maker}, Command::DesignTest, Extra::RemoteHelp},
    {"MakerRemoteBrowser", {.kind = MotorKind::Maker}, Command::MotorBrowser, Extra::RemoteHelp},
    {"ThirdRemoteCopy", {.kind = MotorKind::ThirdGeneration}, Command::CopyMotorSettings, Extra::RemoteHelp},
    {"FamilyJog", {.kind = MotorKind::Family, .echo = false}, Command::Jog},
    {"FamilyChart", {.kind = MotorKind::Family}, Command::MotionChart},
    {"FamilyDesign", {.kind = MotorKind::Family}, Command::DesignTest},
    {"ThirdBrowser", {.kind = MotorKind::ThirdGeneration}, Command::MotorBrowser},
    {"ThirdCopy", {.kind = MotorKind::ThirdGeneration}, Command::CopyMotorSettings},
    {"ThirdStiffness", {.kind = MotorKind::ThirdGeneration}, Command::DesignTest},
};

constexpr int kActions = 400;
/// A slow machine does fewer.
constexpr auto kLongestSitting = 20s;
/// Enough for the longest procedure to run into all of its time-outs.
constexpr auto kLongestExit = 120s;

/// The offscreen platform's remarks on what it cannot do would bury the trail.
void PrintQtMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        std::cerr << "    Qt: " << text.toStdString() << '\n';
}

class RandomUse : public COmbrixTest, public testing::WithParamInterface<Sitting> {
protected:
    void SetUp() override
    {
        if (Has(Extra::OverTcp) && !m_network.IsAvailable())
            GTEST_SKIP() << "A mistyped address is looked for by broadcast, which needs a network namespace.";
        qInstallMessageHandler(PrintQtMessage);
        // With no program to be found, no viewer and no mailer can start.
        qputenv("PATH", ScratchFolder().c_str());
        InstallSimulatedSite();
        m_database.LoadFiles(SimulatedSite() / "KFile");
        for (const TextSetting& url : {kDatabaseUrlSetting, kDefaultDatabaseUrlSetting, kRelayUrlSetting})
            url.Write(m_database.Url());

        m_tools = OmbrixTools();
        sim::RigSetup setup{.motor = GetParam().motor, .motors = 2, .baud = 230400, .timeScale = 20};
        if (Has(Extra::OverTcp))
            setup.deviceServer.emplace();
        ConnectTo(setup);
        if (Has(Extra::FactoryMode))
            Frame().EnterFactoryPassword("MossCrab");
        if (Has(Extra::RemoteHelp))
            JoinRemoteSession();
        m_mishaps.emplace(Rig(), m_database, m_dice);
        m_user.emplace(Habits(), Rig(), m_dice);
    }

    void TearDown() override
    {
        COmbrixTest::TearDown();
        qputenv("PATH", m_path);
        qInstallMessageHandler(nullptr);
    }

    /// Starts the program again whenever it has been closed too early.
    void Sit()
    {
        const CRandomPrompter prompter(m_dice);
        m_end = Clock::now() + kLongestSitting;
        ScheduleTurn();
        for (m_loop.exec(); !IsOver(); m_loop.exec()) {
            std::cerr << "start again\n";
            m_app.reset();
            Launch();
            ScheduleTurn();
        }
    }

    /// What this Ombrix has posted to the remote help session's relay, both ways.
    std::vector<std::string> Posted() const
    {
        std::vector<std::string> posted;
        const sim::WebTables tables = m_database.Tables();
        for (const auto* table : {&tables.sent, &tables.received}) {
            for (const sim::RelayRecord& record : *table) {
                if (record.user == CMishaps::kUser)
                    posted.push_back(record.data);
            }
        }
        return posted;
    }

    int m_actionsInsideHandlers = 0;
    /// Looked for before every action, so that it is seen in windows that are gone by the end. The first
    /// sighting in each place.
    std::map<std::string, Sighting> m_timeOutsShown;

private:
    static bool Has(Extra extra) { return GetParam().extra == extra; }

    /// Chance alone seldom gets through this dialog.
    void JoinRemoteSession()
    {
        WhenDialog([](QDialog& dialog) {
            Type("userName", CMishaps::kUser, &dialog);
            Find<QComboBox>("haveId", &dialog).setCurrentIndex(1);
            Type("sessionId", QString::number(CMishaps::kSessionId), &dialog);
            Find<QComboBox>("controlMode", &dialog).setCurrentIndex(0);
            Click("ok", &dialog);
        });
        Click("connect");
        ASSERT_TRUE(Frame().m_bRemoteSession);
        // The terminal, in front as the session starts, runs them on the motor and relays what it says.
        m_database.ChangeTables([](sim::WebTables& tables) {
            for (const char* listing : CMishaps::kListings)
                tables.sent.push_back({CMishaps::kSessionId, "stranger", std::string("1,") + listing});
        });
        // Before the sitting's own window takes the front, which would hold them back for good.
        ASSERT_TRUE(Eventually([this] { return Rig().Received(std::end(CMishaps::kListings)[-1]); }));
    }

    CRandomUser::Habits Habits()
    {
        CRandomUser::Habits habits{GetParam().tool, {Command::Parvex}, Has(Extra::OverTcp)};
        if (!m_network.IsAvailable())
            habits.avoided.insert(Command::ScanEthernet);
        return habits;
    }

    bool IsOver() const { return m_actions >= kActions || Clock::now() > m_end; }

    void ScheduleTurn()
    {
        QTimer::singleShot(m_dice.Below(20), &m_loop, [this] { EXPECT_NO_THROW(TakeTurn()); });
    }

    /// The next turn is set before this one acts, so it comes inside any pause, exchange or dialog of this
    /// one.
    void TakeTurn()
    {
        if (!Frame().isVisible()) {
            m_loop.quit();
            return;
        }
        ScheduleTurn();
        for (const Sighting& sighting : TimeOutsShown())
            m_timeOutsShown.try_emplace(sighting.place, sighting);
        // In the trail where it happened, so that it shows which window sent it.
        const std::vector<sim::FlaggedCommand> flagged = Rig().Flagged();
        for (; m_flagsTold < flagged.size(); ++m_flagsTold)
            std::cerr << "flagged: " << flagged[m_flagsTold].command << ", " << flagged[m_flagsTold].why
                      << '\n';
        if (IsOver()) {
            Leave();
        } else if (!IsWaiting()) {
            m_actionsInsideHandlers += IsAnyHandlerRunning() ? 1 : 0;
            Act();
        }
    }

    /// Now and then the user lets the program finish, or the long procedures would never get far.
    bool IsWaiting() const
    {
        const QWidget* dialog = QApplication::activeModalWidget();
        return Clock::now() < m_patientUntil && IsAnyHandlerRunning() &&
               !(dialog && dialog->inherits("QMessageBox"));
    }

    void Act()
    {
        ++m_actions;
        m_patientUntil = Clock::now() + (m_dice.OneIn(12) ? 1000ms : 0ms);
        if (m_dice.OneIn(25))
            std::cerr << "mishap: " << m_mishaps->Cause() << '\n';
        // A window must read again what a power-on of its motor has changed, which is seldom seen unless
        // power-ons come often.
        else if (m_dice.OneIn(40))
            std::cerr << "mishap: " << m_mishaps->PowerCycleOneMotor() << '\n';
        else if (m_dice.OneIn(8))
            m_mishaps->MendAll();
        else
            m_user->Act();
    }

    void Leave()
    {
        // There is no way back from under loops that do not end.
        if (Clock::now() > m_end + kLongestExit) {
            std::cerr << "Ombrix does not close.\n";
            PrintServerState();
            std::abort();
        }
        m_mishaps->MendAll();
        m_user->Leave();
    }

    /// What the server was doing, for the report of a hang.
    void PrintServerState()
    {
        CCommManager& server = *Link().m_pComm;
        const QWidget* modal = QApplication::activeModalWidget();
        std::cerr << "    link open " << Link().IsOpen() << ", tick " << server.GetTimerInterval()
                  << " ms, ratio " << server.Getm_BackForeRatio() << ", queued " << server.Getm_QueForeCount()
                  << " foreground, " << server.Getm_QueBackCount() << " background, "
                  << server.Getm_QueSilentCount() << " silent; view " << static_cast<int>(Frame().m_nViewKind)
                  << ", busy " << Link().m_bBusy << ", modal "
                  << (modal ? modal->objectName().toStdString() : "none") << '\n';
    }

    const QByteArray m_path = qgetenv("PATH");
    CTestNetwork m_network{"02:00:00:00:00:01"};
    sim::CWebDatabase m_database;
    CDice m_dice{SeedOfCase(GetParam().name)};
    std::optional<CMishaps> m_mishaps;
    std::optional<CRandomUser> m_user;
    QEventLoop m_loop;
    Clock::time_point m_end;
    Clock::time_point m_patientUntil;
    int m_actions = 0;
    std::size_t m_flagsTold = 0;
};

/// A motor's secrets as they would stand in a record: its password asked for, a value that unlocks it that
/// the user did not type, and the values of its two passwords. Its serial number and production date are no
/// secret: the browser shows them to whoever reads a motor.
bool HoldsASecret(const std::string& record)
{
    static const std::regex kAsked("%85");
    static const std::regex kUnlocking(R"((^|[^A-Z0-9])W(\.\d+)?\s*=\s*([^,\r\n/*]*))", std::regex::icase);
    static const std::regex kPassword(R"((^|[^A-Z0-9])K(0|15)(\.\d+)?\s*=\s*[-+]?\d)", std::regex::icase);
    if (std::regex_search(record, kAsked) || std::regex_search(record, kPassword))
        return true;
    for (std::sregex_iterator unlocks(record.begin(), record.end(), kUnlocking), end; unlocks != end;
         ++unlocks) {
        const std::string value = (*unlocks)[3].str();
        if (value.find_first_of("123456789") != std::string::npos && !TypedPasswords().contains(value))
            return true;
    }
    return false;
}

TEST_P(RandomUse, NeverCrashesHangsOrShowsSavesOrSendsATimeOut)
{
    Sit();
    // Nothing of what this party posts to the relay gives a motor's secrets away.
    for (const std::string& record : Posted())
        EXPECT_FALSE(HoldsASecret(record)) << record;
    EXPECT_GT(m_actionsInsideHandlers, 0);
    EXPECT_FALSE(IsAnyHandlerRunning());
    for (const std::string& line : Rig().Lines())
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(std::to_string(kTimedOut))));
    EXPECT_THAT(m_timeOutsShown, testing::IsEmpty());
    EXPECT_THAT(TimeOutsSaved({DataFolder(), ConfigFolder(), ScratchFolder()}), testing::IsEmpty());
    // Each line reaches the motor of the window that sent it, and no motor is told to turn faster than it
    // can.
    for (const sim::FlaggedCommand& flagged : Rig().Flagged())
        ADD_FAILURE() << flagged.command << " in \"" << flagged.line << "\": " << flagged.why;
}

INSTANTIATE_TEST_SUITE_P(Suite, RandomUse, testing::ValuesIn(kSittings),
                         [](const auto& sitting) { return sitting.param.name; });

} // namespace
} // namespace zenthra
