#include "simulator/line/fault_list.h"

#include "simulator/motor/command.h"

#include <algorithm>

namespace zenthra::sim {

std::optional<Fault> CFaultList::Strike(const std::string& line)
{
    std::optional<Fault> striking;
    for (Entry& entry : m_entries) {
        const Fault& fault = entry.fault;
        const bool matches = Capitals(line).find(Capitals(fault.at)) != std::string::npos;
        const bool spent = fault.span == FaultSpan::Once && entry.HasBegun();
        entry.matches += matches ? 1 : 0;
        if (!striking && !spent && entry.HasBegun() && (matches || fault.span == FaultSpan::FromThenOn))
            striking = fault;
    }
    return striking;
}

bool CFaultList::HasSilenced() const
{
    return std::ranges::any_of(m_entries, [](const Entry& entry) {
        const Fault& fault = entry.fault;
        const bool atOnce = fault.at.empty() && fault.skip == 0;
        return fault.kind == FaultKind::Silent && fault.span == FaultSpan::FromThenOn &&
               (atOnce || entry.HasBegun());
    });
}

} // namespace zenthra::sim
