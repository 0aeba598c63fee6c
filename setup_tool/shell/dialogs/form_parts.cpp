#include "setup_tool/shell/dialogs/form_parts.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/handler.h"

#include <QDialog>
#include <QPushButton>

namespace zenthra {

QPushButton* NewOkButton(QDialog& dialog)
{
    auto* button = Named<QPushButton>("ok", Caption("shell", "OK"), &dialog);
    button->setDefault(true);
    Connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

QPushButton* NewCancelButton(QDialog& dialog)
{
    auto* button = Named<QPushButton>("cancel", Caption("shell", "Cancel"), &dialog);
    Connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
    return button;
}

} // namespace zenthra
