/*
 * Gives the chart tests a connected rig with the motion chart open, and short ways to set its
 * controls and read its points. Controls are found by name, so the helpers need the view to exist
 * already.
 */
#pragma once

#include "setup_tool/shell/controls/dig.h"
#include "tests/setup_tool/shell/terminal/terminal_fixture.h"

namespace zenthra {

class CChartFixture : public CTerminalFixture {
protected:
    void StartChart(const sim::RigSetup& setup = {})
    {
        ConnectTo(setup);
        Show(Command::MotionChart);
    }

    void Show(Command view)
    {
        Trigger(view);
        Settle();
        // Drops what was sent while the view opened, so that a test's next TakeLines starts with
        // its own traffic.
        TakeLines();
    }

    static CDig& Chart() { return Find<CDig>("chart"); }

    static void ChooseData(const QString& axis, int motor, const QString& type)
    {
        // The motor goes first, because the type is kept for the motor chosen at that moment.
        Choose(axis + "Motor", QString::number(motor));
        Choose(axis + "Type", type);
    }

    /// The first point of the chart, once it has one with the last line not 0.
    static std::vector<double> FirstPoint()
    {
        std::vector<double> point(Chart().Getm_nTotalLineNumber());
        EXPECT_TRUE(Eventually([&] {
            for (std::int16_t line = 0; line < std::ssize(point); ++line)
                point[line] = Chart().Getm_nPointValue(line, 0);
            // 0 means not yet charted, so motors must stand elsewhere. NaN passes as a value, and
            // a chart without lines returns at once.
            return point.empty() || point.back() != 0;
        }));
        return point;
    }

    static std::string TextOf(const QString& name, const char* property = "text")
    {
        return Find(name).property(property).toString().toStdString();
    }

    static std::string Chosen(const QString& list) { return TextOf(list, "currentText"); }

    static std::string Items(const QString& list)
    {
        const auto& box = Find<QComboBox>(list);
        QStringList items;
        for (int index = 0; index < box.count(); ++index)
            items += box.itemText(index);
        return items.join('|').toStdString();
    }
};

} // namespace zenthra
