// What the terminal and the jog dialog are made of, without a motor.

#include "platform/files.h"
#include "setup_tool/resources/strings/terminal.h"
#include "setup_tool/shell/terminal/jog.h"
#include "setup_tool/shell/terminal/jog_slider.h"
#include "setup_tool/shell/terminal/motor_view.h"
#include "setup_tool/shell/terminal/resolution.h"
#include "setup_tool/shell/terminal/text_pane.h"
#include "setup_tool/shell/terminal/text_printing.h"
#include "setup_tool/shell/terminal/transcript.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QDateTime>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QWheelEvent>

#include <regex>

namespace zenthra {
namespace {

// The limit is 50 turns a second in the code's unit: code 0 gives 50 * 200 / 100 = 100, and code
// 30 gives 50 * 50000 / 10 = 250000, cut to 32767. Numbers that are no code, such as 9 or -17,
// give 0 for both, which allows no speed.
TEST(Resolution, GivesPulsesAndTheJogSpeedLimit)
{
    const struct {
        int k37, pulses, maxSpeed;
    } cases[] = {{0, 200, 100},  {3, 1000, 500},  {23, 1000, 5000},   {10, 50000, 25000},  {30, 50000, 32767},
                 {43, 800, 400}, {63, 800, 4000}, {70, 12000, 32767}, {100, 50000, 32767}, {9, 0, 0},
                 {11, 0, 0},     {71, 0, 0},      {-17, 0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(PulsesPerRevolution(each.k37), each.pulses) << each.k37;
        EXPECT_EQ(MaxJogSpeed(each.k37), each.maxSpeed) << each.k37;
    }
}

TEST(Resolution, EveryCodeIsWrittenAsItIsRead)
{
    const std::vector<std::int32_t> codes = AllK37Codes();
    EXPECT_EQ(codes.size(), 43U);
    // Runs one past either end of the codes, which lie between 0 and 100.
    for (std::int32_t code = -1; code <= 101; ++code) {
        const std::optional<K37Setting> setting = DecodeK37(code);
        const bool valid = std::ranges::find(codes, code) != codes.end();
        // An empty setting makes the left side false before it is dereferenced, so a number
        // outside the list must fail to decode or to encode back.
        EXPECT_EQ(setting && EncodeK37(*setting) == code, valid) << code;
        if (valid) {
            // Choosing what is already set must give the same code, also where two codes share a
            // unit and a resolution.
            EXPECT_EQ(K37For(setting->speedUnit, setting->PulsesPerRevolution(), code), code) << code;
        }
    }
}

// 400ppr at 10pps is both 21 and 61. The present code decides: 41 leads to 61, while 1 or an
// unknown code leads to 21. A pair that has no code, such as 800ppr at 1pps, gives nothing.
TEST(Resolution, AChoiceKeepsTheResolutionOfItsSeries)
{
    const struct {
        int speedUnit, pulses;
        std::optional<std::int32_t> present, k37;
    } cases[] = {
        {kTenPps, 400, 41, 61},        {kTenPps, 400, 1, 21},         {kTenPps, 400, std::nullopt, 21},
        {kHundredPps, 50000, 100, 10}, {kOnePps, 50000, 30, 100},     {kOnePps, 800, 43, std::nullopt},
        {kHundredPps, 12000, 23, 50},  {kTenPps, 0, 9, std::nullopt}, {kTenPps, 700, 3, std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(K37For(each.speedUnit, each.pulses, each.present), each.k37)
            << each.speedUnit << " " << each.pulses;
}

// No dot gives -1, but a dot with nothing after it gives 0. Reading stops at the first character
// that is no digit and after three digits, so ].1234 is motor 123.
TEST(TerminalText, NamesItsMotorAfterTheFirstDot)
{
    const std::pair<const char*, int> cases[] = {{"?96.12", 12}, {"A.1x", 1},  {"].1234", 123}, {"].", 0},
                                                 {"?96", -1},    {"P.-1", -1}, {"S.2=5,^.3", 2}};
    for (const auto& each : cases)
        EXPECT_EQ(CMotorView::ParseMotorNumber(each.first), each.second) << each.first;
}

// The text holds \r\n and the file \r\r\n, so the comparison has to be made on the bytes of the
// file. The date is month first, and neither date nor time is padded with zeros.
TEST(TerminalText, TranscriptHasItsHeadingsAndIsSavedWithDoubledCarriageReturns)
{
    const CText transcript = ComposeTranscript(QDateTime({2011, 3, 5}, {9, 4, 7}), "?96.1\r\n", "Px.1=0\r\n");
    ASSERT_TRUE(WriteTranscript(ScratchFolder() / "t.txt", transcript));
    EXPECT_EQ(ReadFile(ScratchFolder() / "t.txt"),
              "=================== 3/5/2011 9:4:7 ===================\r\r\n"
              "\r\r\nThe following are sent ZTL commands:\r\r\n?96.1\r\r\n"
              "\r\r\nThe following is the response from the motor:\r\r\nPx.1=0\r\r\n");
}

TEST(TextPane, KeepsExactlyTheNewestCharacters)
{
    CTextPane pane;
    pane.AppendWithin(8, "ab\r\ncd");
    pane.AppendWithin(8, "\r\n");
    EXPECT_EQ(pane.Text(), "ab\r\ncd\r\n");
    pane.AppendWithin(8, "e");
    EXPECT_EQ(pane.Text(), "b\r\ncd\r\ne");
    // Ten characters are two too many. Dropping b and \r would leave a lone \n in front, so that
    // goes too and seven remain instead of eight.
    pane.AppendWithin(8, "fg");
    EXPECT_EQ(pane.Text(), "cd\r\nefg") << "half a line end is not kept";
    pane.AppendWithin(8, "0123456789");
    EXPECT_EQ(pane.Text(), "23456789");
}

class Printing : public testing::Test {
protected:
    void PrintTo(const std::filesystem::path& file, const std::string& text)
    {
        // Stands in for the user's print dialog and sends the job to a PDF file. The path is
        // captured by value because the function runs later, within PrintText.
        m_user.WillPrint([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file.c_str());
        });
        PrintText(text);
    }

    /// Each page ends in a form feed.
    std::string Printed(const std::string& text)
    {
        const std::filesystem::path file = ScratchFolder() / "print.pdf";
        PrintTo(file, text);
        QProcess reader;
        // Needs pdftotext on the machine; without it the wait below fails.
        reader.start("pdftotext", {"-raw", file.c_str(), "-"});
        EXPECT_TRUE(reader.waitForFinished());
        return reader.readAllStandardOutput().toStdString();
    }

    // Wrapping and tabs change the white space on paper, so the texts are compared without it.
    static std::string Ink(const std::string& text)
    {
        return std::regex_replace(text, std::regex("\\s"), "");
    }

    CScriptedPrompter m_user;
};

TEST_F(Printing, GivesEveryCharacterOnce)
{
    // Three ways to fill a page: many short lines with tabs, words that can wrap at spaces, and
    // one run of digits without any place to break.
    std::string lines;
    std::string words;
    std::string unbroken;
    for (int number = 0; number < 200; ++number)
        lines += FormatText("K%d.1=\t%d\r\n", number, number * 7);
    for (int number = 0; number < 3000; ++number) {
        words += FormatText("%d ", number);
        unbroken += CText(number);
    }
    for (const std::string& text : {lines, words, unbroken}) {
        const std::string printed = Printed(text);
        EXPECT_EQ(Ink(printed), Ink(text));
        // More than one form feed means more than one page, so the comparison above also covers
        // the page breaks.
        EXPECT_GT(std::ranges::count(printed, '\f'), 1);
    }
    // The line end at the close of the text must not bring out an empty second page.
    EXPECT_EQ(Printed("Px.1=5\r\n"), "Px.1=5\n\f");
    EXPECT_THAT(m_user.TakeTexts(), testing::IsEmpty());
}

TEST_F(Printing, ReportsAFailedJobButNotACancelledOne)
{
    // No WillPrint came before, so this job counts as cancelled and must stay silent.
    PrintText("text");
    EXPECT_THAT(m_user.TakeTexts(), testing::IsEmpty());
    // The folder does not exist, so the printer cannot open its file.
    PrintTo(ScratchFolder() / "missing" / "print.pdf", "text");
    EXPECT_THAT(m_user.TakeTexts(), testing::ElementsAre(LoadString(kPrintingFailed).Str()));
}

class JogSlider : public testing::Test {
protected:
    JogSlider()
    {
        m_slider.SetTravel(500, 100);
        m_slider.resize(400, 30);
        m_slider.show();
        // Connected after the travel is set, so m_changes counts only what a test causes.
        QObject::connect(&m_slider, &QSlider::valueChanged, [this] { ++m_changes; });
    }

    // As in Qt, button is the one that caused the event and held are those still down after it. A
    // move with none held therefore means that the release went unseen.
    void Mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF where(x, m_slider.height() / 2.0 - 2);
        QMouseEvent event(type, where, where, button, held, {});
        QApplication::sendEvent(&m_slider, &event);
    }

    void Send(QEvent&& event) { QApplication::sendEvent(&m_slider, &event); }

    CJogSlider m_slider;
    int m_changes = 0;
};

TEST_F(JogSlider, IgnoresWheelKeysAndGroove)
{
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(&m_slider, key);
    Send(QWheelEvent({}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false));
    // The handle rests in the middle, near 200 of 400, so a press at 380 meets the groove.
    Mouse(QEvent::MouseButtonPress, 380, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, 390, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(m_changes, 0);
    EXPECT_EQ(m_slider.sliderPosition(), 0);
}

TEST_F(JogSlider, SpringsBackHoweverTheHoldEnds)
{
    // The first two release the left button, the second while the right one is still down. Hiding
    // must come last, because the slider is not shown again.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"release", [&] { Mouse(QEvent::MouseButtonRelease, 300, Qt::LeftButton, Qt::NoButton); }},
        {"release under another button",
         [&] { Mouse(QEvent::MouseButtonRelease, 300, Qt::LeftButton, Qt::RightButton); }},
        {"release unseen", [&] { Mouse(QEvent::MouseMove, 310, Qt::NoButton, Qt::NoButton); }},
        {"focus", [&] { Send(QFocusEvent(QEvent::FocusOut)); }},
        {"other window", [&] { Send(QEvent(QEvent::WindowDeactivate)); }},
        {"message box", [&] { Send(QEvent(QEvent::WindowBlocked)); }},
        {"hidden", [&] { m_slider.hide(); }},
    };
    for (const auto& ending : endings) {
        Mouse(QEvent::MouseButtonPress, 200, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, 300, Qt::NoButton, Qt::LeftButton);
        // Proves that the hold took effect, or the 0 below would say nothing.
        ASSERT_GT(m_slider.value(), 200) << ending.first;
        ending.second();
        EXPECT_EQ(m_slider.value(), 0) << ending.first;
        // A move with the button still down must not take up the ended hold again.
        Mouse(QEvent::MouseMove, 350, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(m_slider.value(), 0) << ending.first << " and a further move";
    }
}

} // namespace
} // namespace zenthra
