#include "setup_tool/shell/terminal/text_printing.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/terminal.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace zenthra {
namespace {

/// Sets paragraphs one under the other, and turns the page before a line that would not fit.
class CPageWriter {
public:
    CPageWriter(QPrinter& printer, QPainter& painter)
        : m_printer(printer), m_painter(painter), m_page(printer.pageRect(QPrinter::DevicePixel).size())
    {
    }

    [[nodiscard]] bool Write(const QString& paragraph)
    {
        QTextLayout layout(paragraph, m_font, &m_printer);
        BreakIntoLines(layout);
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            if (!MakeRoom(line.height()))
                return false;
            line.draw(&m_painter, {0, m_top});
            m_top += line.height();
        }
        return true;
    }

private:
    void BreakIntoLines(QTextLayout& layout) const
    {
        constexpr int kColumnsPerTab = 8;
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTabStopDistance(kColumnsPerTab * QFontMetricsF(layout.font()).averageCharWidth());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(m_page.width());
        layout.endLayout();
    }

    bool MakeRoom(qreal height)
    {
        if (m_top == 0 || m_top + height < m_page.height())
            return true;
        m_top = 0;
        return m_printer.newPage();
    }

    QPrinter& m_printer;
    QPainter& m_painter;
    const QSizeF m_page;
    const QFont m_font = ToQFont({.face = "MS Sans Serif", .points = 10});
    qreal m_top = 0;
};

bool PrintPages(QPrinter& printer, const QString& text)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    CPageWriter writer(printer, painter);
    // The break that ends the last line opens no new one, which might cost an empty page.
    for (const QString& paragraph : text.chopped(text.endsWith('\n') ? 1 : 0).split('\n')) {
        if (!writer.Write(paragraph)) {
            printer.abort();
            return false;
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

void PrintText(std::string_view text)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Ombrix");
    if (Prompter().ChoosePrinter(printer) && !PrintPages(printer, ToWidgetText(text)))
        ShowMessage(LoadString(kPrintingFailed), {}, Icon::Warning);
}

} // namespace zenthra
