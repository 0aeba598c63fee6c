#pragma once

#include "platform/folders.h"
#include "setup_tool/parameters/browser/motor_browser.h"
#include "setup_tool/parameters/copy/copy_motor_dialog.h"
#include "setup_tool/resources/strings/parameters.h"
#include "tests/setup_tool/support/ombrix_test.h"

#include <QComboBox>

#include <memory>

namespace zenthra {

using Texts = std::vector<std::string>;

/// Ombrix with the parameter tools and the simulator's catalogue files.
class CParametersTest : public COmbrixTest {
protected:
    CParametersTest()
    {
        m_tools.Add<CMotorBrowser>(ViewKind::MotorBrowser);
        m_tools.Add<CCopyMotorDlg>(DialogKind::CopyMotor);
        for (const std::filesystem::path& file : ListFolder(ShippedFolder().parent_path() / "zenthra-sim")) {
            if (file.filename().string().starts_with("MotorBrowser"))
                std::filesystem::copy(file, DataPath(file.filename().string()));
        }
    }

    /// What the motors have heard since the last call, once all that was queued has reached them.
    Texts TakeLines()
    {
        // They answer in turn, so the answer to one more line shows that they have had the others.
        Settle();
        CText reply;
        std::int32_t value = 0;
        Link().SendAndCollect("?96.1", "Px.1*", reply, value);
        EXPECT_TRUE(Eventually([this] { return Rig().Received("?96.1"); }));
        Texts lines = Rig().Lines();
        std::erase(lines, "?96.1");
        Rig().ClearLines();
        return lines;
    }

    /// As a user who stops `other` from the toolbox as soon as the motors have heard `select`, while what was
    /// queued behind it waits for a tick that slow polling has stretched: the stop goes straight out, ahead
    /// of the rest. The tick is back to its usual pace then.
    std::unique_ptr<CAsSoonAs> StopFromToolboxBehind(const std::string& select, int other)
    {
        Frame().RunCommand(Command::Toolbox);
        Link().m_pComm->SetTimerInterval(20 * kUsualTick);
        return std::make_unique<CAsSoonAs>([this, select] { return Rig().Received(select); },
                                           [this, other] {
                                               QWidget& toolbox = *FindWidget("toolbox");
                                               auto& list = Find<QComboBox>("motor", &toolbox);
                                               list.setCurrentText(QString::number(other));
                                               emit list.activated(list.currentIndex());
                                               Click("stop", &toolbox);
                                               Link().m_pComm->SetTimerInterval(kUsualTick);
                                           });
    }

    static std::string NotRead(int motor, const char* command)
    {
        return FormatString(IDS_MOTOR_NOT_READ, motor, command).Str();
    }
};

/// Each test for each kind of motor.
inline const auto kEveryKind =
    testing::Values(sim::MotorKind::Maker, sim::MotorKind::Family, sim::MotorKind::ThirdGeneration);

inline std::string KindName(const testing::TestParamInfo<sim::MotorKind>& kind)
{
    constexpr const char* kNames[] = {"Maker", "Family", "ThirdGeneration"};
    return kNames[static_cast<int>(kind.param)];
}

} // namespace zenthra
