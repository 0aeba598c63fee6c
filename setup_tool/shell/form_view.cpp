#include "setup_tool/shell/form_view.h"

#include "setup_tool/shell/application.h"
#include "setup_tool/shell/handler.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWhatsThis>

namespace zenthra {
namespace {

/// Every kind of edit box has slots of these names.
constexpr std::pair<Command, const char*> kEditSlots[] = {
    {Command::EditCut, "cut"},
    {Command::EditCopy, "copy"},
    {Command::EditPaste, "paste"},
    {Command::EditUndo, "undo"},
};

bool IsEditBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}

QWidget* NearestWithHelp(QWidget* widget)
{
    while (widget && widget->whatsThis().isEmpty())
        widget = widget->parentWidget();
    return widget;
}

} // namespace

CFormView::CFormView() : m_app(TheApp()), m_frame(TheFrame()), m_link(TheLink())
{
    Connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, &CFormView::ShowContextHelp);
}

bool CFormView::IsCommandEnabled(Command command) const
{
    const auto found = m_commands.find(command);
    return found != m_commands.end() && (!found->second.enabled || found->second.enabled());
}

void CFormView::RunCommand(Command command)
{
    if (IsCommandEnabled(command))
        RunHandler(this, m_commands.at(command).run);
}

void CFormView::HandleCommand(Command command, std::function<void()> run, std::function<bool()> enabled)
{
    m_commands[command] = {std::move(run), std::move(enabled)};
}

void CFormView::HandleEditCommands()
{
    for (const auto& edit : kEditSlots) {
        HandleCommand(edit.first, [this, slot = edit.second] {
            if (IsEditBox(focusWidget()))
                QMetaObject::invokeMethod(focusWidget(), slot);
        });
    }
}

void CFormView::ShowContextHelp()
{
    QWidget* control = NearestWithHelp(childAt(mapFromGlobal(QCursor::pos())));
    if (!control)
        control = NearestWithHelp(focusWidget());
    if (control)
        QWhatsThis::showText(control->mapToGlobal(control->rect().center()), control->whatsThis(), control);
}

void Describe(QWidget& control, const QString& tip, const QString& help)
{
    control.setToolTip(tip);
    control.setWhatsThis(help);
}

} // namespace zenthra
