#pragma once

#include "setup_tool/shell/dialogs/number_entry.h"

#include <QLineEdit>

namespace zenthra {

/// An edit box for a number, which complains when it is read and holds something else.
class CNumberEdit : public QLineEdit {
public:
    CNumberEdit(const char* name, NumberKind kind, std::optional<NumberRange> range = std::nullopt);

    /// Takes the text for the value. After a message the result is false and the box has the focus: a number
    /// out of range has then become the value all the same, and any other text has not.
    bool Read();
    /// Whether the user has only cleared the box or typed a sign.
    bool IsUnfinished() const { return text().isEmpty() || text() == "-"; }

    double Value() const { return m_value; }
    /// The number that the box holds, when it is one that Read() would take without a word.
    std::optional<double> Acceptable() const;
    void SetValue(double value);
    /// Changes the value and leaves the text to the user.
    void Assume(double value) { m_value = value; }

private:
    bool InRange(double number) const;

    NumberKind m_kind;
    std::optional<NumberRange> m_range;
    double m_value = 0;
};

} // namespace zenthra
