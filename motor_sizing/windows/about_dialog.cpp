/*
 * Builds the About box in its constructor: the icon and the version text side by side, with the OK
 * button below them.
 */
#include "motor_sizing/windows/about_dialog.h"

#include "motor_sizing/windows/indicator.h"
#include "motor_sizing/windows/maker.h"
#include "platform/qt/convert.h"
#include "platform/qt/named.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace zenthra {

CParvexAboutDlg::CParvexAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("aboutDialog");
    setWindowTitle("About Parvex");

    auto* icon = Named<CIndicator1>("icon", QSize(64, 64));
    icon->SetImage("parvex-icon.gif");

    const Maker maker = ConfiguredMaker();
    // One arg() call fills all three places at once, so a "%1" inside the maker's name would stay
    // as it is.
    const QString version =
        QString("Parvex Version %1\nSizing of Zenthra motors\n\n%2\n%3")
            .arg(QCoreApplication::applicationVersion(), ToQString(maker.name), ToQString(maker.webAddress));
    auto* text = Named<QLabel>("version", version);
    // The name and address come from the settings, and QLabel would otherwise show text that looks
    // like markup as rich text.
    text->setTextFormat(Qt::PlainText);

    auto* buttons = Named<QDialogButtonBox>("buttons", QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(16);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(text, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
}

} // namespace zenthra
