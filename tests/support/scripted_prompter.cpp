/*
 * Replies to prompts from queues filled beforehand and records the messages. Push() and Pop() lock
 * the mutex themselves, so their callers must not hold it.
 */
#include "tests/support/scripted_prompter.h"

namespace zenthra {

std::vector<MessagePrompt> CScriptedPrompter::Messages() const
{
    const std::lock_guard lock(m_mutex);
    return {m_messages.begin(), m_messages.end()};
}

std::vector<std::string> CScriptedPrompter::TakeTexts()
{
    std::vector<std::string> texts;
    while (std::optional<MessagePrompt> message = Pop(m_messages))
        texts.push_back(std::move(message->text));
    return texts;
}

Answer CScriptedPrompter::Ask(const MessagePrompt& prompt)
{
    Push(m_messages, prompt);
    // A message with only OK uses up no queued answer.
    return prompt.buttons == Buttons::Ok ? Answer::Ok
                                         : Pop(m_answers).value_or(DecliningAnswer(prompt.buttons));
}

bool CScriptedPrompter::ChoosePrinter(QPrinter& printer)
{
    const auto setUp = Pop(m_printers);
    // Pop() has released the mutex by now, so the function may call the prompter.
    if (setUp)
        (*setUp)(printer);
    return setUp.has_value();
}

} // namespace zenthra
