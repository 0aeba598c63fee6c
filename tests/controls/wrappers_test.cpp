#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/controls/k_button.h"
#include "tests/support/testing.h"

#include <QHBoxLayout>
#include <QTest>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ChartWrapper, StartsWithItsPropertiesAndThrowsWhatTheControlRefuses)
{
    CDig chart(
        {.mode = kLogPlot, .points = 100, .xStart = 1, .xEnd = 280, .yStart = 1, .yEnd = 0, .title = "Step"});
    EXPECT_THAT((std::array{chart.Getm_nTotalPointNumber(), chart.Getm_nXStart(), chart.Getm_nXEnd(),
                            chart.Getm_nYStart(), chart.Getm_nYEnd()}),
                ElementsAre(100, 1, 280, 1, 0));
    EXPECT_EQ(chart.Getm_Title(), "Step");
    chart.AddData({3, 4});
    EXPECT_EQ(chart.Getm_nPointValue(1, 0), 4);
    EXPECT_THAT([&] { chart.Setm_nTotalLineNumber(21); },
                ThrowsMessage<CDispatchException>(StrEq("Too many lines, Max is 20")));
}

TEST(ButtonWrapper, AHandlerMayPumpDestroyTheFormAndThrow)
{
    CScriptedPrompter prompter;
    for (const bool byKey : {false, true}) {
        auto form = std::make_unique<QWidget>();
        auto* button = new CkButton({.caption = "Close"}, form.get());
        button->OnClick([&] {
            form.reset();
            PumpMessages();
            throw std::runtime_error("Gone");
        });
        form->show();
        if (byKey)
            QTest::keyClick(button, Qt::Key_Space);
        else
            QTest::mouseClick(button->focusProxy(), Qt::LeftButton);
        EXPECT_THAT(prompter.TakeTexts(), ElementsAre("Gone"));
    }
}

TEST(ButtonWrapper, ClicksOnlyWhileEnabledAndGrowsWithItsCaption)
{
    int clicks = 0;
    QWidget form;
    auto* button = new CkButton({.caption = "Go", .enabled = false, .onClick = [&] { ++clicks; }});
    (new QHBoxLayout(&form))->addWidget(button);
    form.show();
    QTest::mouseClick(button, Qt::LeftButton);
    button->SetEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    button->SetCaption("リモートセッションを切断する");
    EXPECT_TRUE(Eventually([&] { return button->focusProxy()->width() > 150; }));
}

TEST(Wrappers, AMissingServerIsAnErrorOfEveryMember)
{
    qputenv("ZENTHRA_SERVERS", ScratchFolder().c_str());
    CkButton button({.caption = "Stop"});
    CDig chart;
    qunsetenv("ZENTHRA_SERVERS");

    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_THAT([&] { button.SetEnabled(true); },
                ThrowsMessage<CDispatchException>(StrEq("Class not registered.")));
    EXPECT_THROW(chart.Clear(), CDispatchException);
}

} // namespace
} // namespace zenthra
