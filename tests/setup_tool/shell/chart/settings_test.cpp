/*
 * Tests what the chart remembers: the file that keeps its settings, and the properties dialog that
 * edits them. The expected bytes are put together by hand, so a mistake shared by the archive's
 * reading and writing cannot cancel itself out. The view tests place such a file before the chart
 * opens, or change the settings live, and then compare the chart's look as a stored record. A look
 * is kept for each of the two plot kinds, so switching between them is part of the checks.
 */
#include "platform/archive.h"
#include "setup_tool/shell/chart/chart_file.h"
#include "tests/setup_tool/shell/chart/chart_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The bytes of the file, written without the archive.

std::string Words(int width, const std::vector<std::int64_t>& numbers)
{
    std::string bytes;
    for (const std::int64_t number : numbers) {
        for (int byte = 0; byte < width; ++byte)
            bytes += static_cast<char>(number >> 8 * byte);
    }
    return bytes;
}

std::string Texts(const std::vector<std::string>& texts)
{
    std::string bytes;
    for (const std::string& text : texts)
        bytes += static_cast<char>(text.size()) + text;
    return bytes;
}

/// Line n has the colour n + 1.
std::string LookBytes(const std::string& title, int colors)
{
    // The bits of 2.5 as a double: exponent 0x400 stands for a factor of 2, and the fraction for
    // 1.25.
    constexpr std::int64_t kTwoAndAHalf = 0x4004000000000000;
    std::string bytes = Texts({title, "x", "y"}) + Words(4, {0xEEDDCC});
    for (int line = 0; line < colors; ++line)
        bytes += Words(4, {line + 1});
    // 90000 is the font size in ten-thousandths of a point, here 9 points.
    return bytes + Texts({"Serif"}) + Words(4, {90000, 3}) + Words(8, {kTwoAndAHalf});
}

std::string RecordBytes(const std::string& title, int colors = 20)
{
    // Each range is stored with its end before its start: X runs from -50 to 700 and Y from -2000
    // to -1000. The number of colours goes ahead of them, so a record may hold more or fewer than
    // 20.
    return Words(4, {700, -50, -1000, -2000, 0x334455, 0, 7, 4, colors}) + LookBytes(title, colors);
}

/// Streaming an X-Y plot of motor 2's speed and motor 3's torque.
std::string FileBytes(std::int64_t typeOfMotor1 = 2)
{
    // The index is the motor, with entry 0 unused: X has type 3 for motor 2, and Y has type 7 for
    // motor 3. Both tables are filled up with zeros to 17 entries. The parameter lets a test store
    // a type that is out of range or not offered by the motor.
    std::vector<std::int64_t> typesX{0, typeOfMotor1, 3};
    std::vector<std::int64_t> typesY{0, 0, 0, 7};
    typesX.resize(17);
    typesY.resize(17);
    return Words(2, {700, -50, -1000, -2000}) + Words(4, {0x334455}) + Words(2, {1, 7, 4, 2, 5000}) +
           LookBytes("Pair", 2) + Texts({"P.1=5\r\n^.1", "35", "2", "3", "3:RealSpd", "7:Torque"}) +
           Words(4, {0, 1, 0, 1}) + Texts({"History", "x", "y", "Pair", "x", "y"}) + Words(4, typesX) +
           Words(4, typesY) + RecordBytes("History") + RecordBytes("Pair");
}

class ChartSettings : public CChartFixture {
protected:
    static CChartSettings Look()
    {
        // Read from the live chart and not from the dialog's fields, so it shows what the chart
        // really accepted.
        CChartSettings settings;
        settings.ReadFrom(Chart());
        return settings;
    }

    void EditProperties(const std::function<void(QDialog&)>& drive)
    {
        // The driver is registered before the click, since the click opens the dialog in which it
        // has to run.
        WhenDialog(drive);
        Click("properties");
    }

    // Sets the whole text at once, without the intermediate values that typing key by key passes
    // through.
    static void Enter(const QString& name, const QString& text) { Find(name).setProperty("text", text); }
};

TEST(ChartFile, ReadsARecordWithAnyNumberOfColors)
{
    CChartSettings settings;
    settings.m_clrLines.fill(99);
    ASSERT_TRUE(LoadArchive(RecordBytes("None", 0), settings));
    // With no colours in the record the earlier ones stay, so 99 is still in every place.
    EXPECT_THAT(settings.m_clrLines, testing::Each(99U));
    ASSERT_TRUE(LoadArchive(RecordBytes("Many", 25), settings));
    // Of 25 colours the last five are read and dropped. Left unread, they would be taken for the
    // font name; the record written back has 20 again.
    EXPECT_EQ(StoreArchive(settings), RecordBytes("Many"));
}

TEST(ChartFile, IgnoresAShortOrDamagedFileWhole)
{
    const std::string sound = FileBytes();
    // Types 8 and -1 lie just outside the valid 0 to 7. The loop adds every shorter length, from
    // the empty file to one byte less than the whole.
    std::vector<std::string> damaged{FileBytes(8), FileBytes(-1), std::string(sound.size(), '\0'),
                                     std::string(sound.size(), '\x7F')};
    for (std::size_t length = 0; length < sound.size(); ++length)
        damaged.push_back(sound.substr(0, length));

    CChartFile file;
    for (const std::string& bytes : damaged)
        EXPECT_FALSE(LoadArchive(bytes, file)) << bytes.size();
    // One object serves all the failed loads and still equals a new one, so a load that fails
    // halfway changes nothing. Bytes after a complete file are ignored.
    EXPECT_TRUE(file == CChartFile());
    EXPECT_TRUE(LoadArchive(sound + "more", file));
}

TEST_F(ChartSettings, TheFileRestoresTheViewAndIsWrittenBackByteForByte)
{
    ASSERT_TRUE(ReplaceFile(DataPath("Dig.ini"), FileBytes()));
    StartChart({.motors = 3});
    EXPECT_EQ(TextOf("data", "plainText"), "P.1=5\n^.1");
    EXPECT_EQ(TextOf("sampling"), "35");
    EXPECT_EQ(Chosen("xMotor") + Chosen("xType") + Chosen("yMotor") + Chosen("yType"), "23:RealSpd37:Torque");
    EXPECT_EQ(TextOf("streaming", "checked") + TextOf("xyPlot", "checked"), "truetrue");
    EXPECT_EQ(StoreArchive(Look()), RecordBytes("Pair"));
    Click("timeHistory");
    EXPECT_EQ(Chart().Getm_Title(), "History");
    // The kind of plot is saved too, so the view goes back to X-Y before the bytes are compared.
    Click("xyPlot");

    // Removed first, so that the file read below can only be the one written on closing.
    std::filesystem::remove(DataPath("Dig.ini"));
    CloseFrame();
    EXPECT_EQ(ReadFile(DataPath("Dig.ini")), FileBytes());
}

TEST_F(ChartSettings, AMotorCountThatWentUnansweredKeepsThePlotOfSeveralMotors)
{
    ASSERT_TRUE(ReplaceFile(DataPath("Dig.ini"), FileBytes()));
    ConnectTo({.motors = 3});
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%84"});
    Show(Command::MotionChart);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("There are no motors connected!"));
    // With one motor assumed there is no X-Y plot to show. Leaving the view in this state must not
    // replace the saved choice, which the second opening brings back.
    EXPECT_EQ(TextOf("xyPlot", "visible"), "false");
    Show(Command::Terminal);

    Rig().ClearFaults();
    Show(Command::MotionChart);
    EXPECT_EQ(TextOf("xyPlot", "checked"), "true");
    EXPECT_EQ(Chosen("xMotor") + Chosen("yMotor"), "23");
    EXPECT_EQ(Chart().Getm_Title(), "Pair");
}

TEST_F(ChartSettings, ATypeThatTheMotorDoesNotOfferIsNotSent)
{
    // Saved for a motor of the maker's own line.
    ASSERT_TRUE(ReplaceFile(DataPath("Dig.ini"), FileBytes(5)));
    StartChart({.motor = {.kind = sim::MotorKind::Family}, .motors = 3});
    Click("timeHistory");
    Click("polling");
    Click("draw");
    PumpFor(std::chrono::milliseconds(300));
    const WireLines lines = TakeLines();
    // Motor 1's saved type 5 would be polled as ?80, which this kind of motor does not offer.
    // Motor 2 is still polled, and the chart has a single line, so no point waits for motor 1.
    EXPECT_THAT(lines, testing::Contains("?98.2"));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("?80"))));
    EXPECT_EQ(Chart().Getm_nTotalLineNumber(), 1);
}

TEST_F(ChartSettings, CancelUndoesEveryLiveChange)
{
    StartChart({.motors = 3});
    const CChartSettings before = Look();
    EditProperties([&](QDialog&) {
        // Each new start is the old end, which the chart would not take back as it stands.
        const std::pair<const char*, const char*> entries[] = {
            {"title", "T"},     {"xLabel", "U"},  {"yLabel", "V"},    {"xEnd", "20000"},
            {"xStart", "1000"}, {"yEnd", "3000"}, {"yStart", "1000"}, {"xGrid", "8"},
            {"yGrid", "9"},     {"width", "2"},   {"scale", "0.5"}};
        for (const auto& [name, text] : entries)
            Enter(name, text);
        for (const OleColor color : {0x11, 0x22, 0x33})
            m_prompter.WillChooseColor(color);
        m_prompter.WillChooseFont({.face = "Serif", .points = 9, .italic = true});
        Choose("line", "3");
        // The second clicks on the grid colour and the font find no choice prepared, as when the
        // user cancels, and must leave the first choices standing.
        for (const char* button : {"lineColor", "backColor", "gridColor", "font", "gridColor", "font"})
            Click(button);

        CChartSettings expected{"T",     "U",  "V", 20000, 1000, 3000, 1000,
                                8,       9,    2,   0x33,  0x22, 0.5,  before.m_clrLines,
                                "Serif", 90000};
        expected.m_clrLines[2] = 0x11;
        EXPECT_EQ(StoreArchive(Look()), StoreArchive(expected));
        EXPECT_TRUE(Frame().m_bHoldPowerOn);
        Click("cancel");
    });

    EXPECT_EQ(StoreArchive(Look()), StoreArchive(before));
    EXPECT_EQ(Chart().Getm_nTotalPointNumber(), 9999);
    // The stored settings hold the font's name and size but not its slant, so comparing records
    // would miss an italic left behind. The chart is asked directly.
    FontDescription font;
    ASSERT_TRUE(IsOk(Chart().Chart().get_Font(font)));
    EXPECT_FALSE(font.italic);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(ChartSettings, TheDialogChecksANumberWhenItIsLeftAndShowsWhatTheChartTakes)
{
    // As the focus moves on.
    const auto leave = [](const QString& name) {
        // Checks that wait for the end of an entry hang on the loss of focus, so the event is sent
        // by hand.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&Find(name), &out);
    };
    StartChart({.motors = 2});
    EditProperties([&](QDialog& dialog) {
        Type("xStart", "500");
        Type("xEnd", "2000");
        EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty()) << "Not at the 2 of 2000.";
        leave("xEnd");
        EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
        // Start and end are packed into one number, so a single comparison covers both.
        EXPECT_EQ(Chart().Getm_nXStart() * 10000 + Chart().Getm_nXEnd(), 500 * 10000 + 2000);

        Type("xStart", "-");
        // A lone minus sign is not yet a number, so the chart keeps 500 until the 5 follows.
        EXPECT_EQ(Chart().Getm_nXStart(), 500);
        Type("xStart", "-5");
        EXPECT_EQ(Chart().Getm_nXStart(), -5);
        Type("xStart", "3000");
        leave("xStart");
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("XStart has to be less then XEnd"));
        // The start is pulled to one below the end, 2000 - 1 = 1999, in the field as well as in
        // the chart.
        EXPECT_EQ(TextOf("xStart"), "1999");
        EXPECT_EQ(Chart().Getm_nXStart() * 10000 + Chart().Getm_nXEnd(), 1999 * 10000 + 2000);

        // The chart divides by the scale, and so takes none of 0.
        Type("scale", "0");
        leave("scale");
        EXPECT_EQ(TextOf("scale") + ' ' + QString::number(Chart().Getm_Scale()).toStdString(), "0.001 0.001");

        Type("yEnd", "40000");
        // Typing the number raises no message; OK checks it, refuses it and leaves the dialog
        // open.
        EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
        Click("ok");
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Please enter an integer between -32767 and 32767."));
        EXPECT_TRUE(dialog.isVisible());

        Type("yEnd", "-2000");
        Click("ok");
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("YStart has to be less then YEnd"));
    });

    Click("xyPlot");
    // The X-Y plot has its own ranges, untouched by the edits. On the way back the time history
    // still has its own, with YStart pulled to -2000 - 1 = -2001 by the last OK.
    EXPECT_EQ(Chart().Getm_nXStart(), 0);
    Click("timeHistory");
    EXPECT_THAT((std::array{Look().m_nXStart, Look().m_nXEnd, Look().m_nYStart, Look().m_nYEnd}),
                ElementsAre(1999, 2000, -2001, -2000));
}

TEST_F(ChartSettings, SpeaksBothLanguages)
{
    StartChart({.motors = 2});
    for (const Command language : {Command::English, Command::Japanese}) {
        const QString suffix = language == Command::English ? "_en" : "_ja";
        Trigger(language);
        Settle();
        Show(Command::MotionChart);
        Screenshot(Frame(), "motion-chart" + suffix);
        EditProperties([&](QDialog& dialog) {
            Screenshot(dialog, "graph-properties" + suffix);
            if (language == Command::Japanese) {
                EXPECT_THAT(EnglishTextsShown(dialog), IsEmpty());
            }
        });
    }
    EXPECT_EQ(Find<QGroupBox>("selectionGroup").title(), "データ選択");
    EXPECT_THAT(EnglishTextsShown(Frame()), IsEmpty());
    Click("xyPlot");
    EXPECT_THAT(EnglishTextsShown(Frame()), IsEmpty());

    // The file keeps the chart's own texts in English, for either language to show.
    CloseFrame();
    // A file that cannot be read counts as empty and fails the next check.
    const std::string file = ReadFile(DataPath("Dig.ini")).value_or("");
    EXPECT_THAT(file, testing::HasSubstr("Time(sampling point)"));
    EXPECT_THAT(file, testing::Not(testing::HasSubstr("実験")));
}

} // namespace
} // namespace zenthra
