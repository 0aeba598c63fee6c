/*
 * Makes the standard buttons and number lists for dialogs. The buttons are children of the dialog,
 * which deletes them, but the caller still has to place them in a layout.
 */
#include "setup_tool/shell/dialogs/form_parts.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/handler.h"

#include <QComboBox>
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

// A `last` of 3 gives "1", "2" and "3" at indexes 0 to 2, so a number is its index plus one. Zero
// or less leaves the list empty.
void ListNumbers(QComboBox& list, int last)
{
    list.clear();
    for (int number = 1; number <= last; ++number)
        list.addItem(QString::number(number));
    list.setMaxVisibleItems(last + 1);
}

} // namespace zenthra
