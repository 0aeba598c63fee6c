/*
 * Builds the whole About box in its constructor, as one row of icon, version text and OK button.
 * NewOkButton() already connects the button to accept(), so no slot is needed.
 */
#include "setup_tool/shell/dialogs/about_dialog.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/frame/tool_bar_icons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zenthra {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("aboutDialog");
    setWindowTitle(Caption("shell", "About Ombrix"));
    auto* icon = Named<QLabel>("icon");
    icon->setPixmap(ProgramIcon().pixmap(48));

    auto* row = new QHBoxLayout(this);
    // Ties the dialog to the size its content needs, so the user cannot resize it.
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(20);
    row->addWidget(icon);
    row->addWidget(Named<QLabel>("version", Caption("shell", "Ombrix Version 4.3.3")));
    row->addWidget(NewOkButton(*this));
}

} // namespace zenthra
