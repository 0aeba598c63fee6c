#include "motor_sizing/windows/about_dialog.h"

#include "motor_sizing/windows/indicator.h"
#include "motor_sizing/windows/maker.h"
#include "platform/qt/convert.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace zenthra {

CParvexAboutDlg::CParvexAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("aboutDialog");
    setWindowTitle("About Parvex");

    auto* icon = new CIndicator1({64, 64});
    icon->setObjectName("icon");
    icon->SetImage("parvex-icon.gif");

    const Maker maker = ConfiguredMaker();
    auto* text = new QLabel(
        QString("Parvex Version %1\nSizing of Zenthra motors\n\n%2\n%3")
            .arg(QCoreApplication::applicationVersion(), ToQString(maker.name), ToQString(maker.webAddress)));
    text->setObjectName("version");
    text->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setObjectName("buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(16);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(text, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
}

} // namespace zenthra
