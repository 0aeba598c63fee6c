#pragma once

#include "motor_sizing/model/report.h"

#include <QPainter>
#include <QPrinter>

namespace zenthra {

/// Prints one report: it knows the margins, the fonts, the line advance and the page breaks.
class CPrintJob {
public:
    /// False when the user cancels.
    [[nodiscard]] bool ChoosePrinter();
    [[nodiscard]] bool Print(const std::vector<ReportSection>& report);

private:
    bool PrintText(const ReportSection& section);
    bool PrintLine(const QString& line);
    double FromPoints(double points) const;

    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    /// The page within its margins, and where the next line goes; in device units.
    QRectF m_body;
    double m_cursor = 0;
};

} // namespace zenthra
