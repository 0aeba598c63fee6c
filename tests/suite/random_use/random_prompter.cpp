/*
 * Answers the program's prompts during a random sitting. Messages go on to real boxes once their
 * text has been checked for a leaked library exception or a time-out value, while file, colour,
 * font and printer choices are drawn from the dice, with paths built on the scratch folder.
 */
#include "tests/suite/random_use/random_prompter.h"

#include "platform/qt/convert.h"
#include "tests/suite/support/leaked_exception.h"
#include "tests/suite/support/time_out_watch.h"
#include "tests/support/testing.h"

#include <QPrinter>

#include <iostream>

namespace zenthra {

Answer CRandomPrompter::Ask(const MessagePrompt& prompt)
{
    std::cerr << "    message " << testing::PrintToString(prompt.text.substr(0, 120)) << '\n';
    EXPECT_FALSE(IsLibraryException(prompt.text)) << prompt.text;
    EXPECT_FALSE(HoldsTimeOut(prompt.text)) << prompt.text;
    return m_boxes.Ask(prompt);
}

std::optional<std::filesystem::path> CRandomPrompter::ChooseFile(const FilePrompt&)
{
    // What one tool has saved, another opens.
    constexpr const char* kNames[] = {"one.txt", "two.txt", "no such folder/three.txt"};
    return m_dice.OneIn(4) ? std::nullopt : std::optional(ScratchFolder() / m_dice.Pick(kNames));
}

std::optional<std::uint32_t> CRandomPrompter::ChooseColor(std::uint32_t)
{
    return m_dice.Below(0x1000000);
}

std::optional<FontDescription> CRandomPrompter::ChooseFont(const FontDescription&)
{
    // Below(96) ends at 95, so sizes run from 1 to 96 points.
    return FontDescription{.face = "Serif", .points = 1.0 + m_dice.Below(96)};
}

bool CRandomPrompter::ChoosePrinter(QPrinter& printer)
{
    // Set before the draw: with an output file name, QPrinter writes a PDF and reaches no real
    // printer.
    printer.setOutputFileName(ToQString((ScratchFolder() / "printed.pdf").string()));
    return !m_dice.OneIn(4);
}

} // namespace zenthra
