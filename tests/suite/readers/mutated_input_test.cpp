// Flawed input for every reader. The sanitizers judge most of it. Other seeds:
//
//     ZENTHRA_SEED=7 ctest --preset asan -R MutatedInput

#include "setup_tool/tools.h"
#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/suite/readers/readers.h"
#include "tests/suite/support/leaked_exception.h"
#include "tests/suite/support/site.h"
#include "tests/suite/support/time_out_watch.h"

#include <csignal>
#include <unistd.h>

namespace zenthra {
namespace {

constexpr unsigned kSecondsForOneInput = 60;
/// What a motor echoes of one script can still come in during the next ones.
constexpr int kRoundsOfAftermath = 3;

/// Says which input it was when the process dies of it, or is stuck in it.
class CEpitaph {
public:
    explicit CEpitaph(const std::string& input)
    {
        s_text = "\nThe input was " + testing::PrintToString(input) + '\n';
        std::signal(SIGABRT, [](int) { Write(); });
        std::signal(SIGALRM, [](int) { std::abort(); });
        alarm(kSecondsForOneInput);
    }

    ~CEpitaph()
    {
        alarm(0);
        s_text.clear();
    }

private:
    static void Write()
    {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, s_text.data(), s_text.size());
    }

    static inline std::string s_text;
};

std::vector<Reader> AllReaders()
{
    std::vector<Reader> readers;
    for (const std::vector<Reader>& group : {TrafficReaders(), ScriptReaders(), FileReaders()})
        readers.insert(readers.end(), group.begin(), group.end());
    return readers;
}

class MutatedInput : public COmbrixTest, public testing::WithParamInterface<Reader> {};

TEST_P(MutatedInput, NeverCrashesHangsThrowsOrShowsOrSavesATimeOut)
{
    const Reader& reader = GetParam();
    InstallSimulatedSite();
    if (reader.motor) {
        m_tools = OmbrixTools();
        ConnectTo({.motor = {.kind = *reader.motor}, .baud = 0, .timeScale = 20});
    }
    const Samples samples = reader.samples();
    ASSERT_THAT(samples, testing::Each(testing::Not(testing::IsEmpty())));

    CDice dice(SeedOfCase(reader.name));
    int roundsWithoutTimeOut = 0;
    for (int round = 0; round < reader.rounds && !HasFailure(); ++round) {
        const std::string input = Mutate(dice.Pick(samples), reader.content, dice);
        const CEpitaph epitaph(input);
        const std::vector<Sighting> shown = TimeOutsShown();
        const CWrites writes({DataFolder(), ConfigFolder()});
        EXPECT_NO_THROW(reader.read(input)) << testing::PrintToString(input);
        // Input that holds the time-out value may be shown or kept as it came, also a little later.
        roundsWithoutTimeOut = HoldsTimeOutInAnyForm(input) ? 0 : roundsWithoutTimeOut + 1;
        const bool mustNotSeeIt = roundsWithoutTimeOut > kRoundsOfAftermath;
        for (const std::string& message : m_prompter.TakeTexts()) {
            EXPECT_FALSE(IsLibraryException(message)) << message << " for " << testing::PrintToString(input);
            EXPECT_FALSE(mustNotSeeIt && HoldsTimeOut(message))
                << message << " for " << testing::PrintToString(input);
        }
        if (mustNotSeeIt) {
            EXPECT_THAT(NewSightings(shown, TimeOutsShown()), testing::IsEmpty())
                << testing::PrintToString(input);
            EXPECT_THAT(writes.TimeOuts(), testing::IsEmpty()) << testing::PrintToString(input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Suite, MutatedInput, testing::ValuesIn(AllReaders()),
                         [](const auto& reader) { return reader.param.name; });

} // namespace
} // namespace zenthra

// A sanitizer's finding ends in abort(), so that it gets an epitaph too.
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}
