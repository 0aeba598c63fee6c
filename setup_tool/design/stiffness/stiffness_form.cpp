#include "setup_tool/design/stiffness/stiffness_form.h"

#include "setup_tool/resources/string_table.h"

namespace zenthra {

CStiffnessForm::CStiffnessForm(QWidget& view)
    : send(Named<QPushButton>("send", Caption("design", "Send"))), tests(new QButtonGroup(&view)),
      startTest(Named<QPushButton>("startTest", Caption("design", "Start"))), chart(NewDesignChart(" "))
{
    motorId->setEditable(true);
    motorId->setInsertPolicy(QComboBox::NoInsert);
    motorType->addItems({"100W", "200W", "400W", ""});
    motorType->hide();

    auto* layout = new QVBoxLayout(&view);
    layout->setSpacing(12);
    layout->addLayout(ArrangeStiffness());
    layout->addWidget(ArrangeTests(), 1);
}

QLayout* CStiffnessForm::ArrangeStiffness() const
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Caption("design", "Motor ID")), 0, 0);
    grid->addWidget(new QLabel(Caption("design", "Stiffness")), 0, 3, Qt::AlignHCenter);
    grid->addLayout(Row({motorId, motorType}), 1, 0);
    grid->setColumnMinimumWidth(1, 24);
    grid->addWidget(new QLabel(Caption("design", "Low")), 1, 2);
    grid->addWidget(slider, 1, 3);
    grid->addWidget(new QLabel(Caption("design", "High")), 1, 4);
    grid->addWidget(stiffness, 1, 5);
    grid->addWidget(send, 1, 6);
    grid->setColumnStretch(3, 1);
    grid->setVerticalSpacing(4);
    return grid;
}

QWidget* CStiffnessForm::ArrangeTests() const
{
    QWidget* kinds =
        Group("plotTypeGroup", Caption("design", "Plot Type"),
              Row({NewTestButton(*tests, TestKind::Step, "stepTest", Caption("design", "Step Response")),
                   NewTestButton(*tests, TestKind::Frequency, "frequencyTest",
                                 Caption("design", " Frequency Response"))}));
    QBoxLayout* choice = Row({kinds, startTest, Stretch()});
    choice->setSpacing(12);
    choice->setAlignment(startTest, Qt::AlignBottom);
    return Group("testGroup", Caption("design", "Response Test"), Column({choice, chart}));
}

} // namespace zenthra
