#pragma once

// What nearly every test needs. Each test runs in a CSandbox of its own.

#include "common/text/text.h"
#include "platform/message_queue.h"
#include "platform/result.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_prompter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace zenthra {

inline void PrintTo(const CText& text, std::ostream* stream)
{
    *stream << testing::PrintToString(text.Str());
}

inline testing::AssertionResult IsOk(const Result& result)
{
    if (result.Succeeded())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << FormatText("0x%08X %s", result.code, result.description).Str();
}

/// Pumps until a condition holds, whichever thread brings it about. The limit only ends a test that has
/// failed.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30))
{
    for (const Clock::time_point deadline = Clock::now() + limit; Clock::now() < deadline;) {
        if (PumpUntil(condition, std::chrono::milliseconds(5)))
            return true;
        // A slow condition uses up the whole round before anything has been pumped.
        PumpMessages();
    }
    return false;
}

/// For the two main() functions.
inline int RunSandboxedTests()
{
    class CListener : public testing::EmptyTestEventListener {
        void OnTestStart(const testing::TestInfo&) override { m_sandbox.emplace(); }
        void OnTestEnd(const testing::TestInfo&) override { m_sandbox.reset(); }

        std::optional<CSandbox> m_sandbox;
    };
    testing::UnitTest::GetInstance()->listeners().Append(new CListener);
    return RUN_ALL_TESTS();
}

} // namespace zenthra
