/*
 * Builds the controls of the motion chart, lays them out in the view, and translates between the
 * lists and plain motor numbers and data types. The constructor lets each group builder create its
 * controls and keep the pointers in the public members, then describes them, which needs all of
 * them to exist. The lists stay empty and no method or plot type is checked until ListMotors,
 * ShowMethod and ShowPlotType are called. No signals are connected here.
 */
#include "setup_tool/shell/chart/chart_form.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/chart.h"
#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/form_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zenthra {

// Goes by the text and not by the row, because ListMotors may leave a number out. An empty text
// converts to 0.
int CChartForm::Selection::Motor() const
{
    return motor->currentText().toInt();
}

// The row is the data type itself, so the order of DataTypeItems matters. With no row chosen the
// index is -1, which is raised to kNoDataType.
std::int32_t CChartForm::Selection::DataType() const
{
    return std::max(type->currentIndex(), kNoDataType);
}

void CChartForm::Selection::ChooseMotor(int number) const
{
    // The whole text must match, so 1 does not find 10. A number that is not listed gives -1,
    // which becomes row 0.
    motor->setCurrentIndex(std::max(motor->findText(QString::number(number)), 0));
}

// Refills the list and keeps the chosen motor if it is still there. With 4 motors and `except` 2,
// row 1 goes and 1, 3 and 4 remain; if 2 was chosen, the choice falls to 1.
void CChartForm::Selection::ListMotors(int motorCount, int except) const
{
    const int chosen = Motor();
    ListNumbers(*motor, motorCount);
    // For an `except` of 0 this is row -1, which Qt ignores, so nothing is removed.
    motor->removeItem(except - 1);
    ChooseMotor(chosen);
}

CChartForm::CChartForm(QWidget& view) : chart(new CDig({.title = LoadString(kChartTitle).Str()}))
{
    auto* side = new QVBoxLayout;
    side->addWidget(NewDataGroup(), 1);
    side->addLayout(NewChartButtons());

    auto* top = new QHBoxLayout;
    top->addWidget(chart, 3);
    top->addLayout(side, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(NewMethodGroup());
    bottom->addWidget(NewSamplingGroup());
    bottom->addWidget(NewPlotGroup());
    bottom->addWidget(NewSelectionGroup(), 1);

    // The controls have had no parent in the view so far. Adding the finished rows to the view's
    // own layout makes the view their owner.
    auto* layout = new QVBoxLayout(&view);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    DescribeControls();
}

QGroupBox* CChartForm::NewDataGroup()
{
    data = Named<QPlainTextEdit>("data");
    data->setLineWrapMode(QPlainTextEdit::NoWrap);
    data->setTabChangesFocus(true);
    // The editor's own preferred width is ignored, so the buttons below it and the rest of the
    // column set the width, and the chart keeps its share.
    data->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    run = Named<QPushButton>("run", Caption("chart", "Run"));
    stop = Named<QPushButton>("stop", Caption("chart", "Stop"));

    auto* group = Named<QGroupBox>("dataGroup", Caption("chart", "ZTL Data"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(data, 0, 0, 1, 2);
    grid->addWidget(run, 1, 0);
    grid->addWidget(stop, 1, 1);
    return group;
}

// The layout comes back without an owner, so the caller has to add it to another one.
QLayout* CChartForm::NewChartButtons()
{
    draw = Named<QPushButton>("draw", Caption("chart", "Draw"));
    stopDraw = Named<QPushButton>("stopDraw", Caption("chart", "Stop Draw"));
    properties = Named<QPushButton>("properties", Caption("chart", "Graph Prop"));
    clear = Named<QPushButton>("clear", Caption("chart", "Clear Graph"));

    auto* grid = new QGridLayout;
    grid->addWidget(draw, 0, 0);
    grid->addWidget(stopDraw, 0, 1);
    grid->addWidget(properties, 1, 0);
    grid->addWidget(clear, 1, 1);
    return grid;
}

// The two radio buttons exclude each other because they share the group box as parent. Moving one
// to another box would let both be checked.
QGroupBox* CChartForm::NewMethodGroup()
{
    streaming = Named<QRadioButton>("streaming", Caption("chart", "Streaming"));
    polling = Named<QRadioButton>("polling", Caption("chart", "Polling"));

    auto* group = Named<QGroupBox>("methodGroup", Caption("chart", "Setting"));
    auto* column = new QVBoxLayout(group);
    column->addWidget(streaming);
    column->addWidget(polling);
    return group;
}

QGroupBox* CChartForm::NewSamplingGroup()
{
    sampling = Named<QLineEdit>("sampling");
    // This limits the width to that of eight digits in the box's own font, not the length of the
    // text: a longer one scrolls.
    sampling->setMaximumWidth(sampling->fontMetrics().horizontalAdvance("00000000"));

    auto* group = Named<QGroupBox>("samplingGroup", Caption("chart", "SamplingTime"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(sampling);
    row->addWidget(Named<QLabel>("samplingUnit", "ms"));
    return group;
}

QGroupBox* CChartForm::NewPlotGroup()
{
    timeHistory = Named<QPushButton>("timeHistory", Caption("chart", "Time History Plot"));
    xyPlot = Named<QPushButton>("xyPlot", Caption("chart", "X-Y Plot"));

    auto* group = Named<QGroupBox>("plotGroup", Caption("chart", "Plot Type"));
    auto* column = new QVBoxLayout(group);
    // These push buttons act like radio buttons: checking one releases the other, and a click on
    // the checked one leaves it down. Like radio buttons, they need a common parent for this.
    for (QAbstractButton* button : {timeHistory, xyPlot}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        column->addWidget(button);
    }
    return group;
}

QGroupBox* CChartForm::NewSelectionGroup()
{
    // The labels of X start empty because their text depends on the plot type, and ShowPlotType
    // sets it. Those of Y never change.
    x = {Named<QComboBox>("xMotor"), Named<QComboBox>("xType"), Named<QLabel>("xMotorLabel"),
         Named<QLabel>("xTypeLabel")};
    y = {Named<QComboBox>("yMotor"), Named<QComboBox>("yType"), Named<QLabel>("yMotorLabel", "Y"),
         Named<QLabel>("yTypeLabel", "Y")};

    auto* group = Named<QGroupBox>("selectionGroup", Caption("chart", "Data Selection"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(Named<QLabel>("motorHeading", Caption("chart", "Motor ID")), 0, 1);
    grid->addWidget(Named<QLabel>("typeHeading", Caption("chart", "Data Type")), 0, 3);
    // The loop goes over copies of the two selections, but these hold just pointers, so it is the
    // real controls that are placed. Row 0 holds the headings.
    for (int row = 1; const Selection& axis : {x, y}) {
        // ShowMethod refills these lists, and their width has to follow the new items.
        axis.type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        grid->addWidget(axis.motorLabel, row, 0);
        grid->addWidget(axis.motor, row, 1);
        grid->addWidget(axis.typeLabel, row, 2);
        grid->addWidget(axis.type, row, 3);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    return group;
}

void CChartForm::DescribeControls() const
{
    const struct {
        QWidget* control;
        const StringResource* tip;
        Translatable help;
    } descriptions[] = {
        {chart, &IDS_CHART_TIP_CHART,
         OMBRIX_TEXT("chart", "Shows the samples. The legend gives the newest value of each curve.")},
        {data, &IDS_CHART_TIP_DATA,
         OMBRIX_TEXT("chart", "The ZTL lines that Run sends. File > Open loads them from a script file.")},
        {run, &IDS_CHART_TIP_RUN,
         OMBRIX_TEXT("chart", "Sends the lines above to the motors, which may then move.")},
        {stop, &IDS_CHART_TIP_STOP,
         OMBRIX_TEXT("chart", "Stops motor 1. Other motors are stopped from the ZT Toolbox.")},
        {draw, &IDS_CHART_TIP_DRAW,
         OMBRIX_TEXT("chart", "Clears the chart and starts sampling the selected data.")},
        {stopDraw, &IDS_CHART_TIP_STOP_DRAW,
         OMBRIX_TEXT("chart", "Stops sampling. The motors go on moving.")},
        {properties, &IDS_CHART_TIP_PROPERTIES,
         OMBRIX_TEXT("chart", "Sets the ranges, labels and colours of the present plot type.")},
        {clear, &IDS_CHART_TIP_CLEAR, OMBRIX_TEXT("chart", "Erases the curves. Sampling goes on.")},
        {streaming, nullptr,
         OMBRIX_TEXT("chart", "The motors send their samples by themselves, at a steady rate.")},
        {polling, nullptr, OMBRIX_TEXT("chart", "Ombrix asks the motors for every sample.")},
        {sampling, &IDS_CHART_TIP_SAMPLING,
         OMBRIX_TEXT("chart", "The time between two samples, from the next Draw on.")},
        {timeHistory, &IDS_CHART_TIP_TIME_HISTORY,
         OMBRIX_TEXT("chart", "Plots one curve over time for each motor that has a data type.")},
        {xyPlot, &IDS_CHART_TIP_XY_PLOT,
         OMBRIX_TEXT("chart", "Plots the data of one motor against that of another.")},
        {x.motor, &IDS_CHART_TIP_X_MOTOR,
         OMBRIX_TEXT("chart", "The motor whose data type is shown beside it. Each motor keeps its own.")},
        {x.type, &IDS_CHART_TIP_X_TYPE,
         OMBRIX_TEXT("chart", "What is sampled of this motor. Choosing it starts drawing.")},
        {y.motor, &IDS_CHART_TIP_Y_MOTOR, OMBRIX_TEXT("chart", "The motor for the Y axis of the X-Y plot.")},
        {y.type, &IDS_CHART_TIP_Y_TYPE,
         OMBRIX_TEXT("chart", "What is sampled of this motor. Choosing it starts drawing.")},
    };
    // An entry without a tip, as for the two methods, passes an empty string.
    for (const auto& entry : descriptions)
        Describe(*entry.control, entry.tip ? Caption(*entry.tip) : QString(), Caption(entry.help));
}

// Checks the button of the method and fills both type lists with what it offers. The previous
// types are lost: row 0 becomes current as soon as the first item is added, so a caller that wants
// to keep a type has to choose it again. The lists emit their index signals meanwhile, as they
// would for a user's choice.
void CChartForm::ShowMethod(SamplingMethod method, bool vendorMotor) const
{
    (method == SamplingMethod::Polling ? polling : streaming)->setChecked(true);
    for (QComboBox* list : {x.type, y.type}) {
        list->clear();
        for (const CText& item : DataTypeItems(method, vendorMotor))
            list->addItem(ToQString(item));
    }
}

void CChartForm::ShowPlotType(PlotType plot) const
{
    const bool xy = plot == PlotType::XY;
    (xy ? xyPlot : timeHistory)->setChecked(true);
    // The time plot uses one row of lists, so Y is disabled, though its choice is kept, and the X
    // labels go blank.
    y.motor->setEnabled(xy);
    y.type->setEnabled(xy);
    x.motorLabel->setText(xy ? "X" : "");
    x.typeLabel->setText(xy ? "X" : "");
}

} // namespace zenthra
