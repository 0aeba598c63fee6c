#include "setup_tool/design/controller/controller_form.h"

#include "setup_tool/resources/strings/design.h"
#include "setup_tool/shell/form_view.h"

namespace zenthra {
namespace {

void DescribeRow(const SliderRow& row, const QString& help)
{
    for (QWidget* control : std::initializer_list<QWidget*>{row.label, row.slider, row.value})
        Describe(*control, {}, help);
}

QLabel* NewRefusalLabel()
{
    auto* label = Named<QLabel>("refusal", Caption(IDS_LOOP_NOT_STABLE));
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(0xD0, 0x20, 0x20));
    label->setPalette(palette);
    // It comes and goes during the drag of a slider, which must not move under the pointer.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->hide();
    return label;
}

} // namespace

SliderRow::SliderRow(const char* name, const QString& caption, const SliderScale& scale)
    : label(new QLabel(caption)), slider(NewSlider(name, scale)), value(NewReadOnlyField(name, 7))
{
    label->setObjectName(QString(name) + "Label");
    slider->setObjectName(QString(name) + "Slider");
    slider->setMinimumWidth(140);
    value->setFocusPolicy(Qt::ClickFocus);
}

CControllerForm::CControllerForm(QWidget& view)
    : refusal(NewRefusalLabel()), tests(new QButtonGroup(&view)),
      chart(NewDesignChart(LoadString(OMBRIX_TEXT("design", "The Simulated and Experimental Results"))))
{
    instruction->setReadOnly(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{stopIdentification, acceptEstimate, stopTest, instruction})
        control->hide();

    QBoxLayout* upper = Row({Column({new QLabel(Caption("design", "Motor\r\nID")), motorId, Stretch()}),
                             ArrangeIdentification(), ArrangeDesign()});
    upper->setStretch(2, 1);
    QBoxLayout* lower = Row({Column({ArrangeTests(), instruction, Stretch()}), chart});
    lower->setStretchFactor(chart, 1);
    auto* layout = new QVBoxLayout(&view);
    layout->addLayout(upper);
    layout->addLayout(lower, 1);
    DescribeControls();
}

QWidget* CControllerForm::ArrangeIdentification() const
{
    QGridLayout* fields = Table({{new QLabel(Caption("design", "Motor\nType")), motorType}}, 1);
    sweep.AddTo(*fields);
    AddRow(*fields, {new QLabel(Caption("design", "Estimated Inertia(gcm^2)")), estimate});
    return Group("identificationGroup", Caption("design", "Identify System Inertia"),
                 Column({fields, Stretch(),
                         Row({Stretch(), startIdentification, stopIdentification, acceptEstimate})}));
}

QWidget* CControllerForm::ArrangeDesign() const
{
    QGridLayout* fields = Table({{new QLabel(Caption("design", "Load Inertia(g.cm^2)")), loadInertia},
                                 {new QLabel(Caption("design", "Viscosity Coef(g/cm/s)")), viscosity}},
                                1);
    for (const SliderRow* row : {&robustness, &response, &velocityI, &simulatedInertia})
        AddRow(*fields, {row->label, row->slider, row->value});
    return Group("designGroup", Caption("design", "Control Design and Simulation"),
                 Column({fields, Stretch(), refusal, Row({Stretch(), designControl, simulation, send})}));
}

QWidget* CControllerForm::ArrangeTests() const
{
    QWidget* kinds =
        Group("plotTypeGroup", Caption("design", "Plot Type"),
              Column({NewTestButton(*tests, TestKind::Step, "stepTest", Caption("design", "Step Test")),
                      NewTestButton(*tests, TestKind::Frequency, "frequencyTest",
                                    Caption("design", "Freq Test"))}));
    return Group("testGroup", Caption("design", "Test Controller"), Column({kinds, startTest, stopTest}));
}

void CControllerForm::UseHinfControls() const
{
    velocityI.label->hide();
    velocityI.slider->hide();
    velocityI.value->hide();
    DescribeRow(
        robustness,
        Caption(
            "design",
            "A larger value lets the controller bear more dynamics that the model leaves out, such as resonances."));
    DescribeRow(response, Caption("design", "A larger value makes the motor follow its command faster."));
}

void CControllerForm::UsePpiControls() const
{
    designControl->hide();
    simulation->hide();
    refusal->clear();
    robustness.label->setText(Caption("design", "Pos P Gain"));
    response.label->setText(Caption("design", "Speed P Gain"));
    velocityI.label->setText(Caption("design", "Speed I Gain"));
    SetScale(*robustness.slider, kPositionPScale);
    SetScale(*response.slider, kSpeedPScale);
    DescribeRow(robustness, Caption("design", "The proportional gain of the position loop (K52)."));
    DescribeRow(response, Caption("design", "The proportional gain of the speed loop (K53)."));
    DescribeRow(velocityI, Caption("design", "The integral gain of the speed loop (K54)."));
}

void CControllerForm::DescribeControls() const
{
    const struct {
        QWidget* control;
        StringResource tip;
        Translatable help;
    } descriptions[] = {
        {motorType, IDS_TIP_MOTOR_TYPE,
         OMBRIX_TEXT("design",
                     "The type sets the inertia of the rotor and the torque for a unit of current.")},
        {sweep.startFrequency, IDS_TIP_START_FREQUENCY,
         OMBRIX_TEXT("design", "The motor shakes its load at every whole frequency from this one upwards.")},
        {sweep.endFrequency, IDS_TIP_END_FREQUENCY,
         OMBRIX_TEXT(
             "design",
             "The identification ends at this frequency, unless the current reaches its limit first.")},
        {sweep.amplitude, IDS_TIP_SWEEP_AMPLITUDE,
         OMBRIX_TEXT("design", "How far the shaft swings to either side. A turn has 50,000 pulses.")},
        {sweep.maxCurrent, IDS_TIP_MAX_CURRENT,
         OMBRIX_TEXT("design", "The motor is stopped as soon as it reports a current above this value.")},
        {estimate, IDS_TIP_ESTIMATED_INERTIA,
         OMBRIX_TEXT("design", "The inertia of the rotor and the load together.")},
        {startIdentification, IDS_TIP_START_IDENTIFICATION,
         OMBRIX_TEXT("design", "Shakes the load to measure its inertia. Keep clear of the machine.")},
        {stopIdentification, IDS_TIP_STOP_IDENTIFICATION, IDS_TIP_STOP_IDENTIFICATION.text},
        {acceptEstimate, IDS_TIP_ACCEPT_INERTIA, IDS_TIP_ACCEPT_INERTIA.text},
        {loadInertia, IDS_TIP_LOAD_INERTIA,
         OMBRIX_TEXT("design", "The inertia of the load without the rotor. An identification fills it in.")},
        {viscosity, IDS_TIP_VISCOSITY,
         OMBRIX_TEXT("design", "The friction that grows with speed. 0 suits most machines.")},
        {designControl, IDS_TIP_DESIGN_CONTROL,
         OMBRIX_TEXT("design", "Computes the gains for the values shown, and draws their step response.")},
        {simulation, IDS_TIP_SIMULATION,
         OMBRIX_TEXT("design",
                     "The chart shows the simulation after every design and every move of a slider.")},
        {send, IDS_TIP_SEND_DESIGN,
         OMBRIX_TEXT("design",
                     "Writes the gains into the motor. A design that is not stable cannot be sent.")},
        {startTest, IDS_TIP_START_TEST,
         OMBRIX_TEXT("design", "Moves the motor, and draws what it does over what the model predicts.")},
        {stopTest, IDS_TIP_STOP_TEST, IDS_TIP_STOP_TEST.text},
        {instruction, IDS_TIP_INSTRUCTION, IDS_TIP_INSTRUCTION.text},
    };
    for (const auto& description : descriptions)
        Describe(*description.control, Caption(description.tip), Caption(description.help));

    Describe(*motorId, {}, Caption("design", "The motor that is identified, tuned and tested."));
    Describe(*chart, {},
             Caption("design", "The simulated response, and during a test the measured one too."));
    DescribeRow(simulatedInertia,
                Caption("design", "Shows how the same controller would behave with another load."));
    for (QAbstractButton* button : tests->buttons())
        Describe(
            *button, {},
            Caption(
                "design",
                "A step test makes the motor jump to a position; a frequency test shakes it from 1 to 100 Hz."));
}

} // namespace zenthra
