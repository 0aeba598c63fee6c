#pragma once

#include "platform/message_queue.h"
#include "platform/prompt.h"

namespace zenthra {

/// Answers prompts with Qt's dialogs for as long as it lives. Make it on the GUI thread; prompts of other
/// threads are shown there.
class CDialogPrompter final : public CPrompter {
public:
    CDialogPrompter() : m_previous(SetPrompter(this)) {}
    ~CDialogPrompter() override { SetPrompter(m_previous); }

    Answer Ask(const MessagePrompt& prompt) override;
    std::optional<std::filesystem::path> ChooseFile(const FilePrompt& prompt) override;
    std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override;
    std::optional<FontDescription> ChooseFont(const FontDescription& initial) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    template <class Reply, class Dialog>
    Reply OnGuiThread(Reply declined, Dialog dialog);

    CMessageWindow m_window;
    CPrompter* m_previous;
};

} // namespace zenthra
