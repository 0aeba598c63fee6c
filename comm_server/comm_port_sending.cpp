// The members of CommPort that send lines.

#include "comm_server/comm_core.h"
#include "comm_server/comm_port.h"

#include <algorithm>
#include <cmath>

namespace zenthra {
namespace {

/// `dim`, but no more than the shortest of the arrays has.
template <class... Arrays>
std::size_t EntryCount(std::int32_t dim, const Arrays&... arrays)
{
    // The negative values have to go before the cast, since -1 as a size_t would be the largest
    // number there is. With arrays of 3 and 4 entries, a `dim` of 5 gives 3, 2 gives 2 and -1
    // gives 0.
    return std::min({static_cast<std::size_t>(std::max(dim, 0)), arrays.size()...});
}

// An address of 0 becomes a null pointer, which is how the members without a callback ask for
// none.
CompletionCallback CallbackAt(std::intptr_t address)
{
    return reinterpret_cast<CompletionCallback>(address);
}

} // namespace

// At once.

Result CommPort::SendCommPort(std::string_view text)
{
    return Core()->commands.SendCommPort(text);
}

Result CommPort::SendFile(std::string_view text, std::int32_t /*id*/)
{
    Core()->commands.SendFile(text);
    return {};
}

Result CommPort::ReadCommPort(std::string& text)
{
    text = m_core->link.Received().TakeClientText().Str();
    return {};
}

Result CommPort::SendZTLBlock(std::string_view ztl, std::string_view wait, std::int32_t& errorCode,
                              std::int32_t& value, std::string& echo)
{
    // Held for both calls: a sink may release the CommPort while the first one waits, and
    // CatchUpAfterBlock() still needs the window afterwards.
    const auto core = Core();
    if (const std::optional<Outcome> outcome = core->commands.SendZTLBlock(ztl, wait)) {
        errorCode = outcome->EndOf(vbDirect);
        // The caller's own number stays when the outcome has no value, so a reply without a number
        // does not look like a 0.
        value = outcome->value.value_or(value);
        echo = outcome->echo.Str();
    }
    // Runs without an outcome too, so it must stay outside the condition.
    core->window.CatchUpAfterBlock();
    return {};
}

Result CommPort::TestCommDelay(std::int32_t motor1, std::int32_t motor2, double& seconds)
{
    const auto core = Core();
    // The first motor is measured in a statement of its own, which fixes the order of the two
    // exchanges; within one expression the compiler could choose it.
    const double first = core->commands.RoundTrip(motor1);
    seconds = std::abs(core->commands.RoundTrip(motor2) - first);
    return {};
}

Result CommPort::get_m_ZTLCheck(std::int32_t& value)
{
    value = m_core->exchanger.m_ZTLCheck;
    return {};
}

Result CommPort::put_m_ZTLCheck(std::int32_t value)
{
    m_core->exchanger.m_ZTLCheck = value;
    return {};
}

// Queued.

Result CommPort::SendZTL(std::string_view ztl, std::string_view wait, std::int32_t slot, std::int32_t id)
{
    return Core()->commands.SendZTL(ztl, wait, slot, id);
}

Result CommPort::SendmZTL(std::span<const std::string> ztl, std::span<const std::string> wait,
                          std::int32_t dim, std::span<const std::int32_t> resultSlots, std::int32_t id)
{
    // One pointer serves for the whole loop. A line may let a sink release the CommPort, so the
    // loop calls the core and not the object's own SendZTL(), and EntryCount() looks at nothing
    // but the parameters.
    const auto core = Core();
    for (std::size_t line = 0; line < EntryCount(dim, ztl, wait, resultSlots); ++line)
        core->commands.SendZTL(ztl[line], wait[line], resultSlots[line], id);
    return {};
}

Result CommPort::SendcbZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                           std::intptr_t callback, std::int32_t id)
{
    // The callback is why this builds the task itself instead of going through SendZTL(), which
    // has no parameter for one.
    return m_core->commands.QueueForeground({ztl, wait, slot, id, vbForeGnd, CallbackAt(callback)});
}

Result CommPort::SendbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot, std::int32_t id)
{
    // The 0 stands for no callback.
    return SendcbbgZTL(ztl, wait, slot, 0, id);
}

Result CommPort::SendbgmZTL(std::span<const std::string> ztl, std::span<const std::string> wait,
                            std::int32_t dim, std::span<const std::int32_t> resultSlots, std::int32_t id)
{
    // The results of the single lines are dropped, so the call succeeds even if one of them was
    // refused.
    for (std::size_t line = 0; line < EntryCount(dim, ztl, wait, resultSlots); ++line)
        SendbgZTL(ztl[line], wait[line], resultSlots[line], id);
    return {};
}

Result CommPort::SendcbbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                             std::intptr_t callback, std::int32_t id)
{
    // The queue is chosen here, and the task is marked vbBackGnd. SendSbgZTL() uses the same mark
    // with the low-priority queue, so the mark alone does not tell the two apart.
    return m_core->commands.QueuePeriodic(m_core->queues.background,
                                          {ztl, wait, slot, id, vbBackGnd, CallbackAt(callback)});
}

Result CommPort::SendSbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot, std::int32_t id)
{
    return m_core->commands.QueuePeriodic(m_core->queues.lowPriority, {ztl, wait, slot, id, vbBackGnd});
}

Result CommPort::SendSilentZTL(std::span<const std::string> ztl, std::span<const std::string> wait,
                               std::int32_t timeOutSeconds, std::int32_t dim, std::int32_t id)
{
    // Both arrays are cut to the same length, so each line keeps the wait text of its own index.
    // first() requires a count no larger than the span, which EntryCount() ensures.
    const std::size_t count = EntryCount(dim, ztl, wait);
    Core()->commands.SendSilentZTL(ztl.first(count), wait.first(count), std::chrono::seconds(timeOutSeconds),
                                   id);
    return {};
}

Result CommPort::ExecuteZTL(std::string_view ztl, std::int32_t slot, std::int32_t id)
{
    return Core()->commands.ExecuteZTL(ztl, slot, id);
}

Result CommPort::ExecutemZTL(std::span<const std::string> ztl, std::span<const std::int32_t> resultSlots,
                             std::int32_t dim, std::span<const std::int32_t> ids)
{
    // Held over the loop for the same reason as in SendmZTL(). Slot and id are both taken per
    // line, so `ids` limits the count as well.
    const auto core = Core();
    for (std::size_t line = 0; line < EntryCount(dim, ztl, resultSlots, ids); ++line)
        core->commands.ExecuteZTL(ztl[line], resultSlots[line], ids[line]);
    return {};
}

Result CommPort::DeleteZTL()
{
    m_core->queues.foreground.RequestDelete();
    return {};
}

Result CommPort::DeletebgZTL()
{
    m_core->commands.DeleteBackgroundTasks();
    return {};
}

Result CommPort::DeleteZTLOnQues(EventConstant queue, std::int32_t id)
{
    m_core->commands.DeleteTask(queue, id);
    return {};
}

Result CommPort::get_m_QueForeCount(std::int32_t& value)
{
    value = m_core->queues.foreground.Count();
    return {};
}

Result CommPort::get_m_QueBackCount(std::int32_t& value)
{
    value = m_core->queues.background.Count();
    return {};
}

Result CommPort::get_m_QueSilentCount(std::int32_t& value)
{
    value = m_core->queues.silent.Count();
    return {};
}

// Lines for one motor.

Result CommPort::MotorStop(std::int32_t motor, std::int32_t id)
{
    // Motor 3 gets "].3" with an empty wait text. The result goes to the scratch slot, whereas
    // enabling and disabling name slot 0.
    return SendZTL(FormatText("].%d", motor), "", kScratchSlot, id);
}

Result CommPort::MotorEnable(std::int32_t motor, std::int32_t id)
{
    return SendZTL(FormatText("(.%d", motor), "", 0, id);
}

Result CommPort::MotorDisable(std::int32_t motor, std::int32_t id)
{
    return SendZTL(FormatText(").%d", motor), "", 0, id);
}

Result CommPort::MotorQuery(std::int32_t motor, std::int32_t slot, std::int32_t type, std::int32_t id)
{
    // The type comes before the motor in the text, the reverse of the parameters: motor 3 and type
    // 96 give "?96.3". The wait text is "*".
    return SendZTL(FormatText("?%d.%d", type, motor), "*", slot, id);
}

Result CommPort::MotorGoOrigin(std::int32_t motor, std::int32_t slot, std::int32_t id)
{
    // Goes through ExecuteZTL(), unlike the other short commands here, so there is no wait text to
    // give.
    return ExecuteZTL(FormatText("|.%d", motor), slot, id);
}

Result CommPort::MotorExecBank(std::int32_t motor, std::int32_t bank, std::int32_t dim,
                               MotorExecuteBankConstant type, std::int32_t id)
{
    // The text holds only the bank, "[100" for bank 100; the motor is passed on separately.
    // MotorDynaExec() and MotorCP() differ from this only in the text.
    Core()->commands.RunAndSample(FormatText("[%d", bank), motor, dim, type, id);
    return {};
}

Result CommPort::MotorDynaExec(std::int32_t motor, std::int32_t dim, MotorExecuteBankConstant type,
                               std::int32_t id)
{
    Core()->commands.RunAndSample("^", motor, dim, type, id);
    return {};
}

Result CommPort::MotorCP(std::int32_t motor, std::int32_t dim, MotorExecuteBankConstant type, std::int32_t id)
{
    Core()->commands.RunAndSample("~", motor, dim, type, id);
    return {};
}

Result CommPort::MotorResponse(std::int32_t motor, std::int32_t altitude, std::int32_t maxSpeed,
                               std::int32_t maxAcceleration, std::int32_t dim, MotorExecuteBankConstant type,
                               std::int32_t id)
{
    // The core has to outlast the first exchange, because the second call needs it even if the
    // CommPort has been released meanwhile.
    const auto core = Core();
    // The motor's number goes before each value again. Motor 3 with 1000, 500 and 50 gives
    // "|2.3,p0.3=1000,s0.3=500,a0.3=50".
    const CText move = FormatText("|2.%d,p0.%d=%d,s0.%d=%d,a0.%d=%d", motor, motor, altitude, motor, maxSpeed,
                                  motor, maxAcceleration);
    // The line serves as its own wait text. This exchange must come before RunAndSample(), or the
    // motor would start with its previous target, speed and acceleration.
    core->commands.Exchange({move, move});
    core->commands.RunAndSample("^", motor, dim, type, id);
    return {};
}

} // namespace zenthra
