#include "setup_tool/shell/link/log_file.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <QDateTime>

namespace zenthra {

void CLogFile::Open()
{
    m_bFileOpen = AppendToFile(DataPath(m_name), {});
}

void CLogFile::WriteLine(std::string_view text)
{
    const std::string stamp = QDateTime::currentDateTime().toString("yyyy-M-d H:m:s: ").toStdString();
    m_bFileOpen = AppendToFile(DataPath(m_name), stamp + std::string(text) + "\r\n");
}

void CLogFile::WriteAndClose(std::string_view text)
{
    if (m_bFileOpen)
        WriteLine(text);
    Close();
}

} // namespace zenthra
