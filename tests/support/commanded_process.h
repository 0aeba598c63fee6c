#pragma once

// A second instance of a program, in a process of its own, for what two instances do to the files that they
// share.

#include "platform/folders.h"
#include "platform/qt/convert.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace zenthra {

/// Starts a helper of the build's program folder that reads one command a line and answers each with "ok" or
/// "failed". It shares the test's data and configuration folders.
class CCommandedProcess {
public:
    explicit CCommandedProcess(const char* program)
    {
        m_process.start(ToQString((ProgramFolder() / program).string()), {});
        EXPECT_TRUE(m_process.waitForStarted());
    }
    CCommandedProcess(const CCommandedProcess&) = delete;
    CCommandedProcess& operator=(const CCommandedProcess&) = delete;
    ~CCommandedProcess()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

    /// Whether the command has been carried out.
    bool Do(const std::string& command)
    {
        constexpr int kLongestAnswerMs = 10000;
        m_process.write((command + '\n').c_str());
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(kLongestAnswerMs))
                return false;
        }
        return m_process.readLine().trimmed() == "ok";
    }

private:
    QProcess m_process;
};

} // namespace zenthra
