#pragma once

// Everything that the suite asks the user in a standard dialog. Any thread may ask, and waits for the answer.

#include "platform/font.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QPrinter;

namespace zenthra {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Stop };
enum class Answer { Ok, Cancel, Yes, No };

struct MessagePrompt {
    std::string text;
    /// Empty for the program's name.
    std::string caption;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

struct FilePrompt {
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;
    std::string caption;
    /// "Script Files (*.spt);;All Files (*)"
    std::string filter;
    /// Without the dot; added to a name that has none.
    std::string defaultExtension;
    /// The folder to start in, or the file to suggest.
    std::filesystem::path start;
};

/// As it stands it is the prompter of a program without windows: it writes messages to standard error, and
/// declines whatever can be declined.
class CPrompter {
public:
    virtual ~CPrompter() = default;

    virtual Answer Ask(const MessagePrompt& prompt);
    virtual std::optional<std::filesystem::path> ChooseFile(const FilePrompt&) { return std::nullopt; }
    /// Colours are 0x00BBGGRR.
    virtual std::optional<std::uint32_t> ChooseColor(std::uint32_t /*initial*/) { return std::nullopt; }
    virtual std::optional<FontDescription> ChooseFont(const FontDescription&) { return std::nullopt; }
    /// Sets the printer up; false when the user does not want to print.
    virtual bool ChoosePrinter(QPrinter&) { return false; }
};

/// The prompter in force.
CPrompter& Prompter();

/// Puts a prompter in force, null for the default, and returns the one that was set before.
CPrompter* SetPrompter(CPrompter* prompter);

/// The answer that changes nothing.
Answer DecliningAnswer(Buttons buttons);

/// A message with an OK button.
void ShowMessage(std::string_view text, std::string_view caption = {}, Icon icon = Icon::None);

/// A question with Yes and No, or with OK and Cancel: true for Yes or OK.
bool Confirms(std::string_view question, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question);

} // namespace zenthra
