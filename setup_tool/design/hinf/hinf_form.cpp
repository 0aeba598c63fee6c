/*
 * Creates and arranges the controls of the H-infinity design view in two columns and hangs a
 * context menu on the results and on the load inertia. The plain input controls already exist when
 * the constructor body runs, through the member initializers of the class. The large buttons, the
 * button that determines the load and the menu actions are still null at that point and are set by
 * the Arrange and Add functions, so those pointers can be used only once the constructor is done.
 * The only signals connected here serve the menus themselves; the design logic has to be connected
 * from outside.
 */
#include "setup_tool/design/hinf/hinf_form.h"

#include "setup_tool/resources/string_table.h"

#include <QActionGroup>

namespace zenthra {
namespace {

// Runs in the order of kGraphForms in graphs.cpp, which GraphType indexes, so an entry's place in
// the list equals the number of its graph type: "Eigenvalues" is entry 4 in both. A new graph
// needs the same place in both tables.
constexpr Translatable kGraphNames[] = {
    OMBRIX_TEXT("design", "W1 and W2 frequency response"),
    OMBRIX_TEXT("design", "Sensitivity (S)"),
    OMBRIX_TEXT("design", "Complementary sensitivity (T)"),
    OMBRIX_TEXT("design", "S and T"),
    OMBRIX_TEXT("design", "Eigenvalues"),
    OMBRIX_TEXT("design", "Step response"),
};

CkButton* NewLargeButton(const char* name, const Translatable& caption)
{
    auto* button = new CkButton({.name = name, .caption = LoadString(caption).Str()});
    button->setMinimumHeight(36);
    // The fixed vertical policy keeps the button at its preferred height, so spare height goes to
    // other controls.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return button;
}

// Qt emits customContextMenuRequested only under the custom policy, which also keeps a text
// control from opening its own edit menu. The signal gives the point in the control's coordinates
// while popup() wants screen coordinates, hence the mapping. The menu is the context object of the
// connection, so the connection ends with it.
QMenu* NewContextMenu(const char* name, QWidget& control)
{
    auto* menu = Named<QMenu>(name, &control);
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&control, &QWidget::customContextMenuRequested, menu,
                     [menu, &control](const QPoint& point) { menu->popup(control.mapToGlobal(point)); });
    return menu;
}

QAction* AddItem(QMenu& menu, const char* name, const QString& caption)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    return item;
}

// A QActionGroup is exclusive by default, so checking one item unchecks the others. None is
// checked at first. The menu owns the group.
void MakeAlternatives(QMenu& menu, std::initializer_list<QAction*> items)
{
    auto* group = new QActionGroup(&menu);
    for (QAction* item : items)
        group->addAction(item)->setCheckable(true);
}

} // namespace

CHinfForm::CHinfForm(QWidget& view)
    : chart(NewDesignChart(LoadString(OMBRIX_TEXT("design", "Bode, Mangnitude")))),
      tests(new QButtonGroup(&view))
{
    results->setReadOnly(true);
    results->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Graph listings separate their columns by tabs. A stop eight digits wide leaves room for a
    // value such as "-123.45", which has seven characters, so the columns stay in line. The width
    // is measured once, with the font that the control has now.
    results->setTabStopDistance(results->fontMetrics().horizontalAdvance("00000000"));

    QBoxLayout* left =
        Column({ArrangeMotorAndLoad(), ArrangeButtons(),
                Group("resultsGroup", Caption("design", "Instructions and Results"), Column({results})),
                ArrangeSimulation()});
    QBoxLayout* right = Column({ArrangeParameters(), chart, ArrangeTests()});
    // The chart takes the spare height of this column. The call finds the chart only because it is
    // a direct item of the layout, not inside a group box.
    right->setStretchFactor(chart, 1);
    // Installing the layout on the view makes the view the owner of the controls, directly or
    // through their group boxes. Spare width is shared 2 to 3 between the columns.
    auto* layout = new QHBoxLayout(&view);
    layout->addLayout(left, 2);
    layout->addLayout(right, 3);

    AddDisplayMenu();
    AddUnitsMenu();
}

QLayout* CHinfForm::ArrangeMotorAndLoad()
{
    designMode->addItems({Caption("design", "Standard"), Caption("design", "Professional")});
    determineLoad =
        Named<QPushButton>("determineLoadInertia", Caption("design", "Determine\r\nLoad Inertia"));
    return Row({Column({Group("modeGroup", Caption("design", "Design Mode"), Column({designMode})),
                        Group("loadGroup", Caption("design", "Load inertia for design"),
                              Column({Row({loadInertia, loadInertiaUnit}), determineLoad}))}),
                Group("motorGroup", Caption("design", "Motor"),
                      Column({motorType, new QLabel(Caption("design", "Current - Torque\r\nCoefficient:")),
                              torqueCoefficient, new QLabel(Caption("design", "Inertia:")),
                              Row({motorInertia, motorInertiaUnit})}))});
}

QLayout* CHinfForm::ArrangeButtons()
{
    designGains = NewLargeButton("designGains", OMBRIX_TEXT("design", "Design Gains"));
    send = NewLargeButton("send", OMBRIX_TEXT("design", "Send to Motor"));
    startTest = NewLargeButton("startTest", OMBRIX_TEXT("design", "Start Test"));
    return Row({designGains, send, startTest});
}

QWidget* CHinfForm::ArrangeSimulation()
{
    // A combo box selects the first entry that it is given, so the list now stands at the weights,
    // while HinfSettings starts with the step response. The selection has to be set from the
    // settings afterwards.
    for (const Translatable& name : kGraphNames)
        graphType->addItem(Caption(name));
    return Group("simulationGroup", Caption("design", "Simulation settings"),
                 Column({Row({new QLabel(Caption("design", "Load inertia for simulation")), simulatedLoad}),
                         simulationSlider, new QLabel(Caption("design", "Graph type")), graphType}));
}

QWidget* CHinfForm::ArrangeParameters() const
{
    // The three columns share one build: title, editor, a row with name and value, slider. In that
    // row only the value stretches, so the name keeps its natural width.
    const auto column = [](const QString& title, QWidget* editor, const QString& name, QWidget* value,
                           QWidget* slider) {
        QBoxLayout* field = Row({new QLabel(name), value});
        field->setStretchFactor(value, 1);
        return Column({new QLabel(title), editor, field, slider});
    };
    QBoxLayout* columns = Row({column(Caption("design", "Nornimal Motor Model:"), plant,
                                      Caption("design", "Gamma"), gamma, gammaSlider),
                               column(Caption("design", "Weight Function W1:"), w1, "d1", d1, d1Slider),
                               column(Caption("design", "Weight Function W2:"), w2, "d2", d2, d2Slider)});
    return Group("parametersGroup", Caption("design", "Control Design Parameters"), columns);
}

QWidget* CHinfForm::ArrangeTests() const
{
    auto* frequency =
        NewTestButton(*tests, TestKind::Frequency, "frequencyTest", Caption("design", "Frequency Response"));
    auto* step = NewTestButton(*tests, TestKind::Step, "stepTest", Caption("design", "Step response"));
    // Only a settings file can select these two.
    auto* frequencyFeedforward =
        NewTestButton(*tests, TestKind::FrequencyFeedforward, "frequencyFeedforwardTest",
                      Caption("design", "Frequency Response, with feedward"));
    auto* stepFeedforward = NewTestButton(*tests, TestKind::StepFeedforward, "stepFeedforwardTest",
                                          Caption("design", "Step response, with feedward"));
    // An explicit hide() stays in force when the view is shown, and a hidden button takes no room
    // in the layout.
    frequencyFeedforward->hide();
    stepFeedforward->hide();

    QBoxLayout* row =
        Row({Column({frequency, step, frequencyFeedforward, stepFeedforward, Stretch()}),
             Column({new QLabel(Caption("design", "Test conditions:")), Stretch()}), testConditions});
    // The gap becomes item 1 and moves the later items up by one, so the stretch factor below is
    // set by widget and not by index.
    row->insertSpacing(1, 16);
    row->setStretchFactor(testConditions, 1);
    return Group("testGroup", Caption("design", "Test settings"), row);
}

void CHinfForm::AddDisplayMenu()
{
    QMenu& menu = *NewContextMenu("displayMenu", *results);
    showHParameters = AddItem(menu, "showHParameters", Caption("design", "Show H - Parameters"));
    showGraphData = AddItem(menu, "showGraphData", Caption("design", "Show graph data"));
    MakeAlternatives(menu, {showHParameters, showGraphData});
    AddItem(menu, "showGraphDescriptions", Caption("design", "Show graph descriptions"))->setEnabled(false);
    menu.addSeparator();
    // The custom menu replaces the built-in one of the text control, so copying needs an item of
    // its own. It copies the selected text and does nothing without a selection.
    QObject::connect(AddItem(menu, "copyResults", Caption("design", "Copy")), &QAction::triggered, results,
                     &QPlainTextEdit::copy);
}

void CHinfForm::AddUnitsMenu()
{
    QMenu& menu = *NewContextMenu("unitsMenu", *loadInertia);
    holdMaxLoad = AddItem(menu, "holdMaxLoad",
                          Caption("design", "Hold the plant to the max inertial load of the motor"));
    // The hold is an independent switch. It stays out of the group below, where checking a unit
    // would otherwise clear it.
    holdMaxLoad->setCheckable(true);
    menu.addSeparator();
    metric = AddItem(menu, "metric", Caption("design", "Metric"));
    imperial = AddItem(menu, "imperial", Caption("design", "Imperial"));
    MakeAlternatives(menu, {metric, imperial});
}

} // namespace zenthra
