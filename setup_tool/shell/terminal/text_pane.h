#pragma once

#include "common/text/text.h"

#include <QPlainTextEdit>

namespace zenthra {

/// One of the terminal's multi-line windows. Its text comes and goes with the motors' CR LF line ends.
class CTextPane final : public QPlainTextEdit {
public:
    CTextPane();

    CText Text() const;
    void SetText(std::string_view text);

    /// Adds text at the end and scrolls there.
    void Append(std::string_view text);

    /// As Append(), and drops the oldest characters beyond a limit. A line end counts as two.
    void AppendWithin(int limit, std::string_view text);

    void ScrollToEnd();

    /// An invalid colour stands for the desktop's own.
    void SetBackground(const QColor& color);
};

} // namespace zenthra
