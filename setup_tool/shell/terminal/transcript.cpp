#include "setup_tool/shell/terminal/transcript.h"

#include "platform/files.h"
#include "setup_tool/resources/strings/terminal.h"

#include <QDateTime>

namespace zenthra {

CText ComposeTranscript(const QDateTime& time, const CText& sent, const CText& response)
{
    return FormatText("=================== %s ===================\r\n",
                      time.toString("M/d/yyyy H:m:s").toStdString()) +
           LoadString(IDS_TRANSCRIPT_SENT) + sent + LoadString(IDS_TRANSCRIPT_RESPONSE) + response;
}

bool WriteTranscript(const std::filesystem::path& path, CText transcript)
{
    transcript.Replace("\n", "\r\n");
    return ReplaceFile(path, transcript);
}

} // namespace zenthra
