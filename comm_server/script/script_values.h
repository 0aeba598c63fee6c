#pragma once

#include "comm_server/result_slots.h"
#include "common/text/text.h"

#include <functional>
#include <optional>

namespace zenthra {

/// The numbers of a script: operands, conditions and variables.
class CScriptValues {
public:
    /// Sends a query to a motor and returns its value.
    using Query = std::function<std::int32_t(const CText&)>;
    /// Shows a message to the user.
    using Complain = std::function<void(const CText&)>;

    CScriptValues(CResultSlots& variables, Query query, Complain complain)
        : m_variables(variables), m_query(std::move(query)), m_complain(std::move(complain))
    {
    }

    /// A number, a variable with at most one operation, or a motor's query with an optional bit number.
    /// A time-out when there is none: text that is no query, or a variable past 1023.
    std::int32_t Evaluate(CText operand);
    /// As Evaluate(), for what follows the first "=" of a line.
    std::int32_t AssignedValue(CText line);
    /// The condition of an "If" line. Nothing when an operand did not arrive: neither branch may go on
    /// as if the motor had answered. A comparison with the time-out value as written is the script's own
    /// test for a missing answer, and is made.
    std::optional<bool> Holds(CText line);

    /// These two carry out "sVar3=..." and "?sVar3", and return what is to be printed.
    CText Assign(const CText& line);
    CText Show(CText line);
    /// An operand's value as a script prints it. A time-out is said in words, so that it is not taken for
    /// a reading.
    CText Printed(const CText& operand);
    /// How a script says that an operand has no value, and why: the motor did not answer, the operand is no
    /// query of a motor, or it names a variable past 1023.
    static CText NoValue(const CText& what, const CText& operand);
    static CText OutOfRange(const CText& what);

    /// A ZTL line with the values of the variables in place of their names. Nothing when one of them holds a
    /// time-out, which a motor would take for a number, has no number from 0 to 1023, or stands for a motor
    /// and holds none from 1 to 16.
    std::optional<CText> Substitute(CText line);

private:
    std::int32_t Variable(std::int32_t index);
    std::int32_t EvaluateVariable(CText expression);
    std::int32_t EvaluateQuery(CText expression);

    CResultSlots& m_variables;
    Query m_query;
    Complain m_complain;
};

} // namespace zenthra
