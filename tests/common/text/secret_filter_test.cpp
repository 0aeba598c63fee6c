/*
 * Feeds CSecretFilter command streams in two pieces and checks that the values of password
 * commands come out as asterisks, with part of the name dropped.
 */
#include "common/text/secret_filter.h"

#include "tests/support/testing.h"

namespace zenthra {
namespace {

TEST(SecretFilter, MasksPasswordsWhereverTheStreamIsCut)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"W=1234\r\n", "=****\r\n"},
        {"w.12 = 1234,K1.1=5\r", ".12 =****,K1.1=5\r"},
        {"KK0.1=1234\r", "K.1=****\r"},
        {"k15=-5678, K16=3\r", "k15=****, K16=3\r"},
        {"K150.1=7,K10.1=8,K15.1\rP=9\r", "K150.1=7,K10.1=8,K15.1\rP=9\r"},
        {"%85.1,%84.1\r", ".1,%84.1\r"},
        {"K0=1234,iaOffset=2051,\r\n", "=****,iaOffset=2051,\r\n"},
        // Names that no value follows are text.
        {"Power on. Wait for W.1\r\nK0\r\n", "Power on. Wait for W.1\r\nK0\r\n"},
    };
    for (const auto& [stream, passed] : cases) {
        // Each cut gets a fresh filter, and the first one, at 0, passes an empty piece. Text held
        // back at a cut must come out with the second piece, or the sum falls short.
        for (std::size_t cut = 0; cut < stream.size(); ++cut) {
            CSecretFilter filter;
            const std::string first = filter.Filter(stream.substr(0, cut));
            EXPECT_EQ(first + filter.Filter(stream.substr(cut)), passed) << "cut at " << cut;
        }
    }
}

} // namespace
} // namespace zenthra
