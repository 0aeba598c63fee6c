/*
 * Builds the fields and buttons of the graph properties dialog and arranges them in titled groups.
 * The constructor first creates the controls and then hands them to small helpers that wrap them
 * in group boxes; the dialog's grid takes ownership of the result. The form sets the limits of the
 * number boxes, while CGraphPropertiesDlg fills in the values, lists the lines and connects the
 * controls to the chart.
 */
#include "setup_tool/shell/chart/graph_properties_form.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zenthra {
namespace {

// The dialog casts these values to 16 bits. The lowest is -32767, so a start corrected to one
// below its end is at least -32768, which still fits.
CNumberEdit* NewCoordinateEdit(const char* name)
{
    return new CNumberEdit(name, NumberKind::Integer, {{-INT16_MAX, INT16_MAX}});
}

// Counts begin at 1, so the grids and the line width cannot be given as 0.
CNumberEdit* NewCountEdit(const char* name)
{
    return new CNumberEdit(name, NumberKind::Integer, {{1, INT16_MAX}});
}

// Puts the fields under one caption, a row for each in the order given. The box becomes their
// parent, so a field can be in one group only.
QGroupBox* NewFieldGroup(const QString& caption, std::initializer_list<std::pair<QString, QWidget*>> fields)
{
    auto* group = new QGroupBox(caption);
    auto* form = new QFormLayout(group);
    for (const auto& [label, field] : fields)
        form->addRow(label, field);
    return group;
}

QGroupBox* NewRangeGroup(const QString& caption, const CGraphPropertiesForm::AxisRange& range)
{
    return NewFieldGroup(caption,
                         {{Caption("chart", "Start"), range.start}, {Caption("chart", "End"), range.end}});
}

} // namespace

// The number boxes are passed to the groups below, so they have to be created here, ahead of the
// layout. The list of lines is still empty; the dialog fills it once it knows the line count.
CGraphPropertiesForm::CGraphPropertiesForm(QDialog& dialog)
    : title(Named<QLineEdit>("title")), xLabel(Named<QLineEdit>("xLabel")),
      yLabel(Named<QLineEdit>("yLabel")), x{NewCoordinateEdit("xStart"), NewCoordinateEdit("xEnd")},
      y{NewCoordinateEdit("yStart"), NewCoordinateEdit("yEnd")}, xGrid(NewCountEdit("xGrid")),
      yGrid(NewCountEdit("yGrid")), width(NewCountEdit("width")),
      scale(new CNumberEdit("scale", NumberKind::RoughReal, {{0, 1000}})), line(Named<QComboBox>("line")),
      lineColor(Named<QPushButton>("lineColor", Caption("chart", "Color"))),
      backColor(Named<QPushButton>("backColor", Caption("chart", "Background Color"))),
      gridColor(Named<QPushButton>("gridColor", Caption("chart", "Grid Color"))),
      font(Named<QPushButton>("font", Caption("chart", "Font"))), ok(NewOkButton(dialog)),
      cancel(NewCancelButton(dialog))
{
    dialog.setObjectName("graphProperties");
    dialog.setWindowTitle(Caption("chart", "Setting of Graph Properties"));

    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(NewFieldGroup(Caption("chart", "Labels"), {{Caption("chart", "Title"), title},
                                                               {Caption("chart", "XLabel"), xLabel},
                                                               {Caption("chart", "YLabel"), yLabel}}),
                    0, 0, 1, 2);
    grid->addWidget(NewRangeGroup(Caption("chart", "X Axis Range"), x), 1, 0);
    grid->addWidget(NewRangeGroup(Caption("chart", "Y Axis Range"), y), 1, 1);
    grid->addWidget(NewFieldGroup(Caption("chart", "Grids"), {{Caption("chart", "Horn. Grid No."), xGrid},
                                                              {Caption("chart", "Vert. Grid No."), yGrid}}),
                    2, 0);
    // The scale box takes 0 although the chart does not. The dialog then shows the scale that the
    // chart has kept.
    grid->addWidget(
        NewFieldGroup(Caption("chart", "Width and Scale"),
                      {{Caption("chart", "Line Width"), width}, {Caption("chart", "Graph Scale"), scale}}),
        2, 1);
    grid->addWidget(NewColorGroup(), 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    // The stretch takes up the free width and keeps both buttons at the end of the row.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
}

QGroupBox* CGraphPropertiesForm::NewColorGroup() const
{
    // Qt takes a single ampersand in a title as the mark of a shortcut key, so it is doubled to
    // show one.
    auto* group = new QGroupBox(Caption("chart", "Color && Font"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(Caption("chart", "Line No.")));
    row->addWidget(line);
    // The line number before these buttons matters to the first of them alone; the others act on
    // the whole chart.
    for (QAbstractButton* button : {lineColor, backColor, gridColor, font})
        row->addWidget(button);
    return group;
}

} // namespace zenthra
