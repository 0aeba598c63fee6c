#include "setup_tool/shell/terminal/text_pane.h"

#include "platform/qt/convert.h"

namespace zenthra {

CTextPane::CTextPane()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

CText CTextPane::Text() const
{
    return FromWidgetText(toPlainText());
}

void CTextPane::SetText(std::string_view text)
{
    setPlainText(ToWidgetText(text));
}

void CTextPane::Append(std::string_view text)
{
    moveCursor(QTextCursor::End);
    insertPlainText(ToWidgetText(text));
    // Undo is for what the user types, not for the record of the traffic.
    document()->clearUndoRedoStacks();
    ScrollToEnd();
}

void CTextPane::AppendWithin(int limit, std::string_view text)
{
    QString all = toPlainText() + ToWidgetText(text);
    qsizetype first = all.size();
    for (int room = limit; first > 0; --first) {
        room -= all[first - 1] == '\n' ? 2 : 1;
        if (room < 0)
            break;
    }
    if (first == 0) {
        Append(text);
        return;
    }
    setPlainText(all.remove(0, first));
    ScrollToEnd();
}

void CTextPane::ScrollToEnd()
{
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

void CTextPane::SetBackground(const QColor& color)
{
    QPalette colors;
    if (color.isValid()) {
        colors.setColor(QPalette::Base, color);
        // A dark desktop's light text could not be read on it.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colors.setColor(group, QPalette::Text, Qt::black);
    }
    setPalette(colors);
}

} // namespace zenthra
