/*
 * Runs a worker's question through a real Qt message box and stores profile settings on disk. The
 * worker blocks in Ask while the test's thread shows the box and pumps; a timer on that thread
 * finds the box and posts the clicks that answer it. The answer and the list of clicks are touched
 * on that thread alone.
 */
#include "platform/qt/dialog_prompter.h"
#include "platform/qt/modal.h"
#include "platform/qt/profile.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <thread>

namespace zenthra {
namespace {

TEST(QtHost, AWorkersQuestionBlocksTheMainWindowButNotTheToolboxOrTheQueue)
{
    QPushButton mainWindow;
    QPushButton toolbox;
    std::vector<QPushButton*> clicked;
    for (QPushButton* window : {&mainWindow, &toolbox}) {
        QObject::connect(window, &QPushButton::clicked, [&clicked, window] { clicked.push_back(window); });
        window->show();
    }
    SetMainWindow(&mainWindow);
    const CDialogPrompter prompter;
    CMessageWindow window;

    // Posted from within the box's event loop, which must therefore be running the queue.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before posting, so that the clicks are queued once however long the box stays
        // up.
        user.stop();
        window.Post([&, box] {
            // Clicking the window handle rather than the widget sends the event through Qt's modal
            // blocking, which is what decides who gets it.
            QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton);
            QTest::mouseClick(toolbox.windowHandle(), Qt::LeftButton);
            box->button(QMessageBox::Yes)->click();
        });
    });
    user.start(1);

    std::optional<Answer> answer;
    const std::jthread worker([&] {
        const Answer given = Prompter().Ask({.text = "Send?", .buttons = Buttons::YesNo});
        window.Post([&, given] { answer = given; });
    });
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }, std::chrono::seconds(30)));
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_THAT(clicked, testing::ElementsAre(&toolbox));
}

TEST(Profile, KeepsSettingsForItsOwnerAlone)
{
    constexpr CProfile kProfile("Ombrix");
    EXPECT_EQ(kProfile.GetInt("Settings", "Max Motor Number", 16), 16);
    EXPECT_EQ(kProfile.GetString("EMail", "To", "nobody"), "nobody");
    kProfile.WriteInt("Settings", "Max Motor Number", -3);
    // The leading @, the comma and the non-ASCII text must come back unchanged.
    kProfile.WriteString("EMail", "To", "@a, 速度");
    EXPECT_EQ(kProfile.GetInt("Settings", "Max Motor Number", 16), -3);
    EXPECT_EQ(kProfile.GetString("EMail", "To"), "@a, 速度");
    // Text that is no number gives the default.
    EXPECT_EQ(kProfile.GetInt("EMail", "To", 7), 7);

    using std::filesystem::perms;
    // Compared for equality: a single bit for group or others would fail.
    EXPECT_EQ(std::filesystem::status(kProfile.Path()).permissions(), perms::owner_read | perms::owner_write);
}

} // namespace
} // namespace zenthra
