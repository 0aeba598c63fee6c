#include "comm_server/protocol/ztl_checker.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr std::int32_t kEveryModel = -1;

/// The first row that fits holds. "%s" is the motor.
struct QueryReply {
    std::string_view query;
    const char* pattern;
    std::int32_t model = kEveryModel;
};

// clang-format off
constexpr QueryReply kQueryReplies[] = {
    {"?50", "OUT.%s="},
    {"?70", "IN.%s="},
    {"?71", "Temp.%s="},
    {"?72", "VSEN.%s="},
    {"?73", "ADC1.%s="},
    {"?74", "ADC2.%s=", 1}, {"?74", "ADI0.%s=", 2}, {"?74", "="},
    {"?75", "CNT1%s="},
    {"?76", "CNT2%s=", 1},  {"?76", "Ecnt.%s=", 2}, {"?76", "="},
    {"?80", "Tv.%s="},
    {"?95", "Pe.%s="},
    {"?96", "Px.%s="},
    {"?97", "Sx.%s="},
    {"?98", "Ix.%s="},
    {"?99", "Uq.%s="},
    {"%84", "maxAxisNo="},
};
// clang-format on

constexpr std::string_view kRegisterQueries[] = {"?A", "?S", "?T", "?P"};
constexpr std::string_view kRegisterLetters = "KSTAPMNRV";

CText WithoutTrailingWords(const CText& motor)
{
    return motor.Str().substr(0, motor.Str().find_last_of("0123456789+-") + 1);
}

} // namespace

CText CZTLChecker::DeriveReplyPattern(CText line, std::int32_t motor, std::int32_t model)
{
    line.Trim();
    CText last = line.Str().substr(line.Str().find_last_of(",\r") + 1);
    CText suffix = last;
    const CText command = suffix.SplitAt('.');
    suffix = last.Contains('.') ? WithoutTrailingWords(suffix) : CText(motor);

    for (const QueryReply& reply : kQueryReplies) {
        if (command == reply.query && (reply.model == kEveryModel || reply.model == model))
            return FormatText(reply.pattern, suffix);
    }
    if (std::ranges::any_of(kRegisterQueries,
                            [&](std::string_view query) { return command.Contains(query); }))
        return last.SplitAt('=').Mid(1) + '=';
    if (command.Str().find_first_of(kRegisterLetters) != std::string::npos)
        return last.SplitAt('=') + '=';
    return command + '.' + suffix;
}

} // namespace zenthra
