#pragma once

// How every form reads a number from an edit box, writes one into it, and objects to what it holds.

#include "common/text/text.h"

#include <optional>

class QLineEdit;

namespace zenthra {

enum class NumberKind {
    /// Of 32 bits.
    Integer,
    Real,
    /// A real number of which only the integer part must lie in a range.
    RoughReal,
};

struct NumberRange {
    double lowest;
    double highest;
};

/// Nothing unless the whole text is a finite number of the kind.
std::optional<double> NumberIn(const QLineEdit& edit, NumberKind kind);
CText NumberText(double number);

CText NoNumberMessage(NumberKind kind);
CText OutOfRangeMessage(NumberKind kind, const NumberRange& range);

/// Shows the message, and then hands the box back to the user with its text selected.
void ComplainOf(QLineEdit& edit, std::string_view message);

} // namespace zenthra
