#pragma once

#include "tests/setup_tool/support/ombrix_test.h"

#include <QComboBox>
#include <QTimer>

namespace zenthra {

using WireLines = std::vector<std::string>;

class CTerminalFixture : public COmbrixTest {
protected:
    /// Connects, and forgets the lines that it took.
    void Start(const sim::RigSetup& setup = {})
    {
        ConnectTo(setup);
        TakeLines();
    }

    /// What the motors have heard since the last call, less the lines that begin with `ignored`.
    WireLines TakeLines(const std::string& ignored = "no line")
    {
        // Lines keep their order, so when this one has arrived the others have too.
        const std::string marker = "MARK";
        Link().SendLine(marker);
        EXPECT_TRUE(Eventually([&] { return Rig().Received(marker); }));
        WireLines lines = Rig().Lines();
        Rig().ClearLines();
        std::erase_if(lines,
                      [&](const std::string& line) { return line == marker || line.starts_with(ignored); });
        return lines;
    }

    static void Choose(const QString& list, const QString& item, QWidget* root = nullptr)
    {
        auto& box = Find<QComboBox>(list, root);
        const int index = box.findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box.setCurrentIndex(index);
        Q_EMIT box.activated(index);
    }

    QDialog& ShowToolbox()
    {
        Trigger(Command::Toolbox);
        return Find<QDialog>("toolbox");
    }

    /// Opens the jog dialog, drives it once it is ready, and closes it.
    void Jog(const std::function<void(QDialog&)>& drive) { EXPECT_TRUE(COmbrixTest::Jog(drive)); }

    /// Returns during the first of two long moves of motor 1.
    void StartScriptOfTwoMoves()
    {
        Link().RunScript("P.1=100000000,S.1=8,A.1=20\r\n^.1\r\nP.1=-100000000\r\n^.1\r\n");
        ASSERT_TRUE(Eventually([&] { return Rig().State().position > 0; }));
        TakeLines();
    }

    [[nodiscard]] bool ScriptEnds()
    {
        return Eventually([&] { return Link().m_pComm->GetDisableBlock() == 0; });
    }

    [[nodiscard]] bool ComesToRest(int motor = 1)
    {
        return Eventually([&] { return Rig().State(motor).status == sim::MotorStatus::InPosition; });
    }
};

} // namespace zenthra
