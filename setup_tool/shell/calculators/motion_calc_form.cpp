/*
 * Fills the dialog it is given with the controls of the motion calculator and keeps pointers to
 * those that are read or written later. The constructor lays out a grid of two columns and calls
 * one builder for each group; a builder also sets the pointers for its group, so these are null
 * until it has run. The captions and units of the inputs and of the solution stay empty here, as
 * they depend on the unknown and on the motion type. Nothing is connected to a signal here.
 */
#include "setup_tool/shell/calculators/motion_calc_form.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/calculators/move_picture.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/dialogs/number_edit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <span>

namespace zenthra {
namespace {

struct CalculatorChoice {
    const char* name;
    Translatable caption;
};

// The position in this array becomes the button id, and so must match MoveQuantity: "time" is at
// 3, as is MoveQuantity::Time.
constexpr CalculatorChoice kUnknownChoices[] = {
    {"distance", OMBRIX_TEXT("chart", "Distance")},
    {"speed", OMBRIX_TEXT("chart", "Speed")},
    {"acceleration", OMBRIX_TEXT("chart", "Acceleration")},
    {"time", OMBRIX_TEXT("chart", "Time")},
};

// In the order of MotionType, for the same reason: 0 is Rotary and 1 is Linear.
constexpr CalculatorChoice kMotionChoices[] = {
    {"rotation", OMBRIX_TEXT("chart", "Rotation")},
    {"linear", OMBRIX_TEXT("chart", "Linear")},
};

/// Radio buttons with the ids 0, 1 and so on, of which the first is checked.
void AddChoices(std::span<const CalculatorChoice> choices, QButtonGroup& group, QLayout& layout)
{
    for (int id = 0; const CalculatorChoice& choice : choices) {
        auto* button = Named<QRadioButton>(choice.name, Caption(choice.caption));
        // Checking the first button agrees with the values a new CMotionCalculator starts with,
        // Distance and Rotary.
        button->setChecked(id == 0);
        group.addButton(button, id++);
        layout.addWidget(button);
    }
}

// The minimum width leaves room for a long row of decimals, which a result often has.
CNumberEdit* NewResultBox(const char* name)
{
    auto* edit = new CNumberEdit(name, NumberKind::Real);
    edit->setReadOnly(true);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("0.00000000000000000"));
    return edit;
}

/// With room for the longest unit, so that the boxes stay where they are.
CMotionCalcForm::Field WithLabels(CNumberEdit* edit)
{
    // The labels have no parent yet. They get one when the caller puts them into a layout that
    // belongs to a widget, so every field made here has to be laid out.
    const CMotionCalcForm::Field field{new QLabel, edit, new QLabel};
    // The names follow from that of the box: for input1 they are input1Caption and input1Unit.
    field.caption->setObjectName(edit->objectName() + "Caption");
    field.unit->setObjectName(edit->objectName() + "Unit");
    field.unit->setMinimumWidth(field.unit->fontMetrics().horizontalAdvance("mm/s^2 "));
    return field;
}

} // namespace

CMotionCalcForm::CMotionCalcForm(QDialog& dialog)
    : unknown(new QButtonGroup(&dialog)), motion(new QButtonGroup(&dialog)), info(Named<QLabel>("info"))
{
    dialog.setObjectName("motionCalculator");
    dialog.setWindowTitle(Caption("chart", "Distance, Speeed, Acceleration and Time Calculator"));
    dialog.setWindowFlag(Qt::WindowMinimizeButtonHint);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignTop);
    // Four lines are reserved from the start, so that a change from a short advice to a longer one
    // does not move the other controls.
    info->setMinimumHeight(4 * info->fontMetrics().lineSpacing());

    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(NewUnknownGroup(), 0, 0, 1, 2);
    grid->addLayout(NewInputs(), 1, 0, 1, 2);
    grid->addWidget(NewSolutionGroup(), 2, 0);
    grid->addWidget(NewMotionGroup(), 3, 0);
    grid->addWidget(NewUnitsGroup(), 4, 0);

    auto* explanation = new QVBoxLayout;
    // Only the picture has a stretch factor, so it takes the spare height and the text below it
    // keeps to what it needs.
    explanation->addWidget(new CMovePicture, 1);
    explanation->addWidget(info);
    // Starts in row 2 and spans three rows, which puts it beside the solution, motion and units
    // groups.
    grid->addLayout(explanation, 2, 1, 3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(NewOkButton(dialog));
    buttons->addWidget(NewCancelButton(dialog));
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    // Lets Enter press Calculate as long as no other button takes it by having the focus.
    // NewInputs must have run by now, as it creates the button.
    calculate->setDefault(true);
}

QGroupBox* CMotionCalcForm::NewUnknownGroup()
{
    auto* group = Named<QGroupBox>("unknownGroup", Caption("chart", "Calculate"));
    // The layout is installed on the group by its constructor, so the group owns it and the
    // buttons that go into it.
    AddChoices(kUnknownChoices, *unknown, *new QHBoxLayout(group));
    return group;
}

QLayout* CMotionCalcForm::NewInputs()
{
    // The range is for the first two boxes. The third holds the time, or the acceleration when the
    // time is the unknown, and is built without one.
    constexpr NumberRange kRange{0, 1e9};
    inputs = {WithLabels(new CNumberEdit("input1", NumberKind::Real, kRange)),
              WithLabels(new CNumberEdit("input2", NumberKind::Real, kRange)),
              WithLabels(new CNumberEdit("input3", NumberKind::Real))};
    calculate = Named<QPushButton>("calculate", Caption("chart", "Calculate"));

    auto* grid = new QGridLayout;
    // Each input takes two columns, with the caption above the box and the unit to its right. The
    // boxes land in columns 0, 2 and 4, which leaves column 6 for the button after the loop.
    int column = 0;
    for (const Field& input : inputs) {
        grid->addWidget(input.caption, 0, column);
        grid->addWidget(input.edit, 1, column++);
        grid->addWidget(input.unit, 1, column++);
    }
    grid->addWidget(calculate, 1, column);
    return grid;
}

QGroupBox* CMotionCalcForm::NewSolutionGroup()
{
    solution = WithLabels(NewResultBox("solution"));
    t1 = NewResultBox("t1");
    t2 = NewResultBox("t2");

    auto* group = Named<QGroupBox>("solutionGroup", Caption("chart", "Solution and Time Periods"));
    auto* grid = new QGridLayout(group);
    // The labels of t1 and t2 never change, so no pointer to them is kept; the solution's labels
    // stay reachable through its field.
    const Field rows[] = {
        solution, {new QLabel("t1:"), t1, new QLabel("s")}, {new QLabel("t2:"), t2, new QLabel("s")}};
    for (int row = 0; const Field& field : rows) {
        grid->addWidget(field.caption, row, 0);
        grid->addWidget(field.edit, row, 1);
        grid->addWidget(field.unit, row++, 2);
    }
    // Holds the column at the width of a long caption, so that the boxes do not shift when another
    // unknown is chosen.
    grid->setColumnMinimumWidth(0, group->fontMetrics().horizontalAdvance("Acceleration: "));
    return group;
}

QGroupBox* CMotionCalcForm::NewMotionGroup()
{
    // The range includes 0, which CMotionCalculator::SetMotionType answers with NoPitch instead of
    // converting.
    pitch = new CNumberEdit("pitch", NumberKind::Real, {{0, 1000}});
    note = Named<QLabel>("note");

    auto* types = new QHBoxLayout;
    // This layout has no widget yet. The buttons get the group as their parent when the layout is
    // added to the grid below.
    AddChoices(kMotionChoices, *motion, *types);

    auto* group = Named<QGroupBox>("motionGroup", Caption("chart", "Motion Type"));
    auto* grid = new QGridLayout(group);
    grid->addLayout(types, 0, 0, 1, 2);
    grid->addWidget(Named<QLabel>("pitchLabel", Caption("chart", "pitch(mm/rot):")), 1, 0);
    grid->addWidget(pitch, 1, 1);
    grid->addWidget(note, 2, 0, 1, 2);
    return group;
}

QGroupBox* CMotionCalcForm::NewUnitsGroup()
{
    units = Named<QComboBox>("units");
    // The code goes along as item data, so that an entry can be found by its code, whatever its
    // row.
    for (const MotorUnits& entry : AllMotorUnits())
        units->addItem(ToQString(entry.Description()), entry.code);

    auto* group = Named<QGroupBox>("unitsGroup", Caption("chart", "Resolution + speed unit"));
    (new QVBoxLayout(group))->addWidget(units);
    return group;
}

} // namespace zenthra
