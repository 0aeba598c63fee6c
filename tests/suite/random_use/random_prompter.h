#pragma once

#include "platform/qt/dialog_prompter.h"
#include "tests/suite/support/dice.h"

namespace zenthra {

/// Shows messages in real boxes, so that things can happen behind them. It answers the other prompts itself:
/// their dialogs lead to the machine's files and printers.
class CRandomPrompter final : public CPrompter {
public:
    explicit CRandomPrompter(CDice& dice) : m_dice(dice) { SetPrompter(this); }

    Answer Ask(const MessagePrompt& prompt) override;
    std::optional<std::filesystem::path> ChooseFile(const FilePrompt& prompt) override;
    std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override;
    std::optional<FontDescription> ChooseFont(const FontDescription& initial) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    CDice& m_dice;
    /// Puts the earlier prompter back when it goes.
    CDialogPrompter m_boxes;
};

} // namespace zenthra
