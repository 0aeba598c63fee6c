#include "setup_tool/shell/files/script_file.h"

#include "platform/files.h"
#include "setup_tool/resources/strings/shell.h"

namespace zenthra {

std::optional<CText> OpenScript(const FilePrompt& prompt)
{
    const std::optional<std::filesystem::path> path = Prompter().ChooseFile(prompt);
    if (!path)
        return std::nullopt;
    const std::optional<std::string> bytes = ReadFile(*path);
    if (!bytes) {
        ShowMessage(FormatString(IDS_FILE_NOT_OPENED, path->string()), {}, Icon::Warning);
        return std::nullopt;
    }
    return DecodeText(std::string_view(*bytes).substr(0, bytes->find('\0')));
}

} // namespace zenthra
