#pragma once

#include "platform/qt/convert.h"
#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/view/reset_motor_factory.h"
#include "simulator/web/web_database.h"
#include "tests/setup_tool/factory/data_files.h"
#include "tests/setup_tool/support/ombrix_test.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace zenthra {

/// Its header holds a K, and its first bank a B.
inline constexpr const char* kQalFile =
    "%Hardware Version = QAL-K2\r\n%Software Version = 2.08\r\n%Memo =OK\r\n"
    "K5.1=450,K14.1=1,K20.1=0\r\nK42.1=77\r\nB1\r\nS1,A1,P3\r\nJB2\r\nEND\r\nB2\r\nT2";

/// Ombrix at a site with two device types, a motor and the web database.
class CFactoryTest : public COmbrixTest {
protected:
    void SetUp() override
    {
        m_tools.Add<CResetMotorFactory>(ViewKind::ResetMotor);
        Put("DeviceInfo.ini", "QAL 11\r\nQBS 22\r\n");
        Put("DeviceRecord.ini", "QAL =  7, 10, 5\r\nQBS =  30, 40, 30\r\n");
        Put("KFile/QAL_a.ZTK", kQalFile);
        kDatabaseUrlSetting.Write(m_database.Url());
    }

    void Connect(const sim::MotorSetup& motor = {}) { ConnectTo({.motor = motor, .timeScale = 20}); }

    /// With all that a reset needs filled in.
    void OpenAsFactory()
    {
        Frame().EnterFactoryPassword("MossCrab");
        OpenAsAgent();
        Type("motorPassword", "4711");
        Type("agentPassword", "815");
        Click("vType");
        Click("overwriteYes");
    }

    void OpenAsAgent()
    {
        OpenView();
        Type("userId", "R&D 100% 山田");
    }

    /// From the menu, as the user would.
    void OpenView()
    {
        QAction& item = Action(Command::ResetMotor);
        ASSERT_TRUE(item.isEnabled());
        item.trigger();
        Settle();
    }

    /// Returns when the motor has heard every line.
    void ResetMotor()
    {
        Rig().ClearLines();
        Click("resetMotor");
        Settle();
    }

    static void Choose(const char* file)
    {
        auto& list = Find<QComboBox>("kFiles");
        list.setCurrentIndex(list.findText(file));
        Q_EMIT list.activated(list.currentIndex());
    }

    /// Presses buttons of the dialog that a button of the view opens.
    void InDialog(const char* opener, const std::function<void(QDialog&)>& drive)
    {
        WhenDialog(drive);
        Click(opener);
    }

    static std::string Field(const char* name) { return Find<QLineEdit>(name).text().toStdString(); }
    std::string Status() { return Find<QLabel>("messagePane", &Frame()).text().toStdString(); }

    sim::CWebDatabase m_database;
};

} // namespace zenthra
