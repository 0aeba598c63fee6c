#pragma once

#include "platform/prompt.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace zenthra {

/// Stands in for the user while it lives: it records the messages and gives the replies that it was told to
/// give, in order. When they have run out it declines.
class CScriptedPrompter final : public CPrompter {
public:
    CScriptedPrompter() : m_previous(SetPrompter(this)) {}
    ~CScriptedPrompter() override { SetPrompter(m_previous); }

    /// For the next message that has more than an OK button.
    void WillAnswer(Answer answer) { Push(m_answers, answer); }
    void WillChooseFile(const std::filesystem::path& path) { Push(m_files, path); }
    void WillChooseColor(std::uint32_t color) { Push(m_colors, color); }
    void WillChooseFont(const FontDescription& font) { Push(m_fonts, font); }
    void WillPrint(const std::function<void(QPrinter&)>& setUp) { Push(m_printers, setUp); }

    std::vector<MessagePrompt> Messages() const;
    /// The texts of the messages so far, which are then forgotten.
    std::vector<std::string> TakeTexts();

    Answer Ask(const MessagePrompt& prompt) override;
    std::optional<std::filesystem::path> ChooseFile(const FilePrompt&) override { return Pop(m_files); }
    std::optional<std::uint32_t> ChooseColor(std::uint32_t) override { return Pop(m_colors); }
    std::optional<FontDescription> ChooseFont(const FontDescription&) override { return Pop(m_fonts); }
    bool ChoosePrinter(QPrinter& printer) override;

private:
    template <class T>
    void Push(std::deque<T>& list, const T& entry)
    {
        const std::lock_guard lock(m_mutex);
        list.push_back(entry);
    }

    template <class T>
    std::optional<T> Pop(std::deque<T>& list)
    {
        const std::lock_guard lock(m_mutex);
        if (list.empty())
            return std::nullopt;
        T entry = std::move(list.front());
        list.pop_front();
        return entry;
    }

    mutable std::mutex m_mutex;
    std::deque<MessagePrompt> m_messages;
    std::deque<Answer> m_answers;
    std::deque<std::filesystem::path> m_files;
    std::deque<std::uint32_t> m_colors;
    std::deque<FontDescription> m_fonts;
    std::deque<std::function<void(QPrinter&)>> m_printers;
    CPrompter* m_previous;
};

} // namespace zenthra
