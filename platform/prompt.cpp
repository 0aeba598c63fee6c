/*
 * Sends each question to the prompter held in an atomic pointer or, while that is null, to a
 * fallback that prints the text and declines.
 */
#include "platform/prompt.h"

#include <atomic>
#include <cstdio>

namespace zenthra {
namespace {

std::atomic<CPrompter*> g_prompter{nullptr};

} // namespace

Answer CPrompter::Ask(const MessagePrompt& prompt)
{
    std::fprintf(stderr, "%s%s%s\n", prompt.caption.c_str(), prompt.caption.empty() ? "" : ": ",
                 prompt.text.c_str());
    return DecliningAnswer(prompt.buttons);
}

CPrompter& Prompter()
{
    static CPrompter fallback;
    CPrompter* prompter = g_prompter;
    return prompter ? *prompter : fallback;
}

CPrompter* SetPrompter(CPrompter* prompter)
{
    // The pointer is not owned: a prompter must outlive its time in force, and handing the
    // returned one back restores the earlier state.
    return g_prompter.exchange(prompter);
}

Answer DecliningAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

void ShowMessage(std::string_view text, std::string_view caption, Icon icon)
{
    Prompter().Ask({.text = std::string(text), .caption = std::string(caption), .icon = icon});
}

bool Confirms(std::string_view question, Buttons buttons, Icon icon)
{
    const Answer answer = Prompter().Ask({.text = std::string(question), .buttons = buttons, .icon = icon});
    // Cancel counts as a refusal just as No does, so the fallback confirms nothing that can be
    // declined.
    return answer == Answer::Yes || answer == Answer::Ok;
}

} // namespace zenthra
