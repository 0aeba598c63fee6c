#include "setup_tool/shell/dialogs/number_entry.h"

#include "platform/prompt.h"
#include "setup_tool/resources/string_table.h"

#include <QLineEdit>

#include <cmath>

namespace zenthra {

std::optional<double> NumberIn(const QLineEdit& edit, NumberKind kind)
{
    bool valid = false;
    const double number =
        kind == NumberKind::Integer ? edit.text().toInt(&valid) : edit.text().toDouble(&valid);
    return valid && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

CText NumberText(double number)
{
    return FormatText("%.15g", number);
}

CText NoNumberMessage(NumberKind kind)
{
    return LoadString(kind == NumberKind::Integer ? OMBRIX_TEXT("numbers", "Please enter an integer.")
                                                  : OMBRIX_TEXT("numbers", "Please enter a number."));
}

CText OutOfRangeMessage(NumberKind kind, const NumberRange& range)
{
    const Translatable message =
        kind == NumberKind::Integer ? OMBRIX_TEXT("numbers", "Please enter an integer between %.0f and %.0f.")
                                    : OMBRIX_TEXT("numbers", "Please enter a number between %.0f and %.0f.");
    return FormatText(LoadString(message), range.lowest, range.highest);
}

void ComplainOf(QLineEdit& edit, std::string_view message)
{
    ShowMessage(message, {}, Icon::Warning);
    edit.setFocus();
    edit.selectAll();
}

} // namespace zenthra
