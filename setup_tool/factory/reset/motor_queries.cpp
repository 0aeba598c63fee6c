#include "setup_tool/factory/reset/motor_queries.h"

#include "platform/message_queue.h"
#include "setup_tool/factory/records/lines.h"
#include "setup_tool/shell/link/comm_link.h"

#include <algorithm>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

/// A motor that has said nothing for this long has finished.
constexpr auto kQuietTime = 500ms;
constexpr auto kLookInterval = 20ms;
/// Ends the wait for a motor that never stops talking.
constexpr auto kLongestAnswer = 15s;

constexpr const char* kAlwaysDumped[] = {"K2", "K15", "K16", "K19"};

/// An exchange ends at its time-out, which a long answer on a slow line outlasts.
template <class Condition>
void CollectUntil(CCommLink& link, CText& reply, Condition isComplete)
{
    const Clock::time_point deadline = Clock::now() + kLongestAnswer;
    for (auto quiet = 0ms; quiet < kQuietTime && !isComplete() && Clock::now() < deadline;) {
        link.Pause(kLookInterval);
        const CText more = link.ReadReply();
        quiet = more.IsEmpty() ? quiet + kLookInterval : 0ms;
        reply += more;
    }
}

/// The fields of a reply, less a last one that was cut short.
std::vector<CText> WholeFields(std::string_view reply)
{
    return NonBlankFields(reply.substr(0, reply.find_last_of(",\r\n") + 1));
}

std::optional<std::int32_t> NumberBehindEquals(CText field)
{
    field.SplitAt('=');
    field.Trim();
    return field.IsNumber() ? std::optional(field.ToLong()) : std::nullopt;
}

/// The last field of the reply that starts with the key and ends in a number.
std::optional<ParameterReading> FindReading(const CText& reply, const CText& key)
{
    std::optional<ParameterReading> reading;
    for (const CText& field : WholeFields(reply)) {
        if (const auto value = field.StartsWith(key) ? NumberBehindEquals(field) : std::nullopt)
            reading = {.line = field, .value = *value};
    }
    return reading;
}

std::optional<ParameterReading> AwaitReading(CCommLink& link, CText& reply, const CText& key)
{
    CollectUntil(link, reply, [&] { return FindReading(reply, key).has_value(); });
    return FindReading(reply, key);
}

/// With the echo on, the answer follows the echo of its query. What comes before that, such as the echo of an
/// assignment to the same parameter, is no answer.
CText BehindEcho(const CText& reply, const CText& query)
{
    const std::string echo = query.Str() + "\r\n";
    for (std::size_t at = reply.Str().rfind(echo); at != std::string::npos;
         at = at == 0 ? std::string::npos : reply.Str().rfind(echo, at - 1)) {
        if (at == 0 || reply[static_cast<int>(at) - 1] == '\n')
            return reply.Mid(static_cast<int>(at + echo.size()));
    }
    return reply;
}

std::optional<std::int32_t> ReadMotorPassword(CCommLink& link, const CText& query)
{
    CText reply = link.Ask(kResetMotor, query, ",");
    const std::optional<ParameterReading> password = AwaitReading(link, reply, "K0");
    return password ? std::optional(password->value) : std::nullopt;
}

} // namespace

MotorStatus ReadMotorStatus(CCommLink& link, const CText& query)
{
    constexpr std::int32_t kInPosition = 8;
    CText reply = link.Ask(kResetMotor, query);
    // "Ux" or "Uq", depending on the firmware.
    const std::optional<ParameterReading> status = AwaitReading(link, reply, "U");
    return {.powered = !reply.IsEmpty(), .inPosition = status && status->value == kInPosition};
}

std::optional<ParameterReading> ReadParameter(CCommLink& link, const CText& name)
{
    const CText query = AddressLine(name, kResetMotor);
    CText reply = link.Ask(query);
    const auto reading = [&] { return FindReading(BehindEcho(reply, query), name + '.'); };
    CollectUntil(link, reply, [&] { return reading().has_value(); });
    return reading();
}

std::optional<SerialParameters> ReadSerialParameters(CCommLink& link)
{
    const std::optional<ParameterReading> k2 = ReadParameter(link, "K2");
    const std::optional<ParameterReading> k19 = ReadParameter(link, "K19");
    if (!k2 || !k19)
        return std::nullopt;
    return SerialParameters{.k2 = k2->value, .k19 = k19->value};
}

std::vector<CText> ListBank(CCommLink& link, const CText& number)
{
    // A listing has no end mark, so the exchange waits for a text that never comes.
    const CText query = AddressLine("?" + number, kResetMotor);
    CText listing = link.Ask(query, "aaaa");
    CollectUntil(link, listing, [] { return false; });
    listing = BehindEcho(listing, query);
    listing.Replace(".1", "");
    std::vector<CText> steps = WholeFields(listing);
    // The third generation heads its listing with the bank's name.
    if (!steps.empty() && steps.front() == "B" + number)
        steps.erase(steps.begin());
    return steps;
}

std::optional<MotorBackup> ReadMotorKValues(CCommLink& link)
{
    const std::optional<std::int32_t> password = ReadMotorPassword(link, "%85.1");
    if (!password)
        return std::nullopt;
    link.SendLine(kResetMotor, "w=" + CText(*password));

    CText reply = link.Ask(kResetMotor, "?87");
    CollectUntil(link, reply, [] { return false; });
    reply.SplitAt('K');
    MotorBackup backup{.m_nK = {{"K0", *password}}, .m_strMotorDump = "K" + reply};
    for (const CText& field : WholeFields(backup.m_strMotorDump)) {
        if (const auto value = field.Contains(".1=") ? NumberBehindEquals(field) : std::nullopt)
            backup.m_nK.emplace(field.Left(field.Find('.')), *value);
    }

    const bool cutShort = WholeFields(reply) != NonBlankFields(reply);
    const auto isDumped = [&](const char* name) { return backup.m_nK.contains(name); };
    if (cutShort || !std::ranges::all_of(kAlwaysDumped, isDumped))
        return std::nullopt;
    return backup;
}

std::optional<MotorPasswords> ReadMotorPasswords(CCommLink& link)
{
    const std::optional<std::int32_t> motor = ReadMotorPassword(link, "%85");
    if (!motor)
        return std::nullopt;
    link.Ask(kResetMotor, "w=" + CText(*motor));
    const std::optional<ParameterReading> agent = ReadParameter(link, "K15");
    if (!agent)
        return std::nullopt;
    return MotorPasswords{.motor = CText(*motor), .agent = CText(agent->value)};
}

std::optional<CurrentOffsets> ReadCurrentOffsets(CCommLink& link)
{
    CText reply = link.Ask(kResetMotor, "%85", ",K*");
    const std::optional<ParameterReading> ia = AwaitReading(link, reply, "iaOffset=");
    const std::optional<ParameterReading> ib = AwaitReading(link, reply, "ibOffset=");
    if (!ia || !ib)
        return std::nullopt;
    return CurrentOffsets{.ia = ia->value, .ib = ib->value};
}

} // namespace zenthra
