/*
 * Lays a report out on paper, from sections through lines to pages. Print opens the painter on the
 * printer, works out the area within the margins and sends each section to PrintText, which sets
 * the font and passes single lines to PrintLine. The cursor runs on across sections, and the first
 * failure stops the rest.
 */
#include "motor_sizing/windows/print_job.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"

#include <algorithm>

namespace zenthra {
namespace {

// In points.
constexpr QMarginsF kReportMargins(25, 25, 10, 25);
constexpr double kLineSpacing = 2;
constexpr double kTabIndent = 24;
constexpr int kSmallType = 10;
constexpr int kLargeType = 16;

QFont ReportFont(ReportStyle style)
{
    const bool large = style == ReportStyle::Title || style == ReportStyle::Heading;
    const bool bold = style == ReportStyle::Title || style == ReportStyle::Header;
    return {"Arial", large ? kLargeType : kSmallType, bold ? QFont::Bold : QFont::Normal};
}

} // namespace

bool CPrintJob::ChoosePrinter()
{
    return Prompter().ChoosePrinter(m_printer);
}

bool CPrintJob::Print(const std::vector<ReportSection>& report)
{
    if (!m_painter.begin(&m_printer))
        return false;
    // The rectangle starts at the origin because painting coordinates begin at the corner of the
    // printable area, so these margins are added to the printer's own.
    m_body = QRectF({}, m_printer.pageRect(QPrinter::DevicePixel).size()) - kReportMargins * FromPoints(1);
    m_cursor = m_body.top();
    const bool printed =
        std::ranges::all_of(report, [this](const auto& section) { return PrintText(section); });
    // The painter is ended first, so the job is closed even when a line failed.
    return m_painter.end() && printed && m_printer.printerState() != QPrinter::Error;
}

bool CPrintJob::PrintText(const ReportSection& section)
{
    m_painter.setFont(ReportFont(section.style));
    // The last character is dropped whatever it is, so the text must not be empty and should end
    // in a newline; that newline would otherwise yield an extra blank line.
    const QStringList lines = ToWidgetText(section.text).chopped(1).split('\n');
    return std::ranges::all_of(lines, [this](const QString& line) { return PrintLine(line); });
}

bool CPrintJob::PrintLine(const QString& line)
{
    // A long name wraps where it would run off the paper.
    constexpr int kFlags = Qt::TextWordWrap | Qt::TextDontClip;
    // One leading tab becomes an indent of the whole rectangle, so wrapped lines are indented too.
    const bool indented = line.startsWith('\t');
    const QString text = line.mid(indented ? 1 : 0);
    QRectF area = m_body.adjusted(indented ? FromPoints(kTabIndent) : 0, 0, 0, 0);
    // An empty line has no height of its own, so it borrows that of a letter.
    const double advance =
        m_painter.boundingRect(area, kFlags, text.isEmpty() ? "A" : text).height() + FromPoints(kLineSpacing);

    // An empty line turns no page: the last one would cost a blank sheet.
    if (!text.isEmpty() && m_cursor + advance > m_body.bottom()) {
        if (!m_printer.newPage())
            return false;
        m_cursor = m_body.top();
    }
    area.moveTop(m_cursor);
    m_painter.drawText(area, kFlags, text);
    m_cursor += advance;
    return true;
}

// At 1200 dots per inch, 24 points become 24 * 1200 / 72 = 400 device units.
double CPrintJob::FromPoints(double points) const
{
    constexpr double kPointsPerInch = 72;
    return points * m_printer.resolution() / kPointsPerInch;
}

} // namespace zenthra
