/*
 * Builds the main dialog's menus, buttons and tabbed pages, and keeps them in step with the chosen
 * drive. The constructor lays everything out inside the dialog, and helpers fill in the public
 * pointers through which other code reaches the controls. Widgets are made without a parent and
 * get one when a layout or tab widget takes them in, so the dialog ends up owning them. ShowDrive
 * then switches tabs, drawing and labels, relying on each input page having the same position in
 * its vector as in the tab widget.
 */
#include "motor_sizing/windows/parvex_form.h"

#include "motor_sizing/windows/indicator.h"
#include "motor_sizing/windows/page.h"
#include "platform/qt/named.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zenthra {
namespace {

constexpr QSize kDrawingSize(320, 180);

// The layout is installed on the group box, so adding a widget to it also makes the group box that
// widget's parent.
QWidget* NewGroup(const char* title, std::initializer_list<QWidget*> widgets)
{
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    return group;
}

// Adds the pages of one role in the order of PageTable(). Vector and tabs grow together, so in a
// tab widget that starts empty, pages[i] is the page of tab i; ShowDrive depends on that.
std::vector<CSizingPage*> AddPages(QTabWidget* tabs, PageRole role, Worksheet& sheet)
{
    // Handed to each page so that it can ask to be shown. A page whose tab is hidden for the
    // current drive stays hidden.
    const auto bringForward = [tabs](QWidget* page) {
        if (tabs->isTabVisible(tabs->indexOf(page)))
            tabs->setCurrentWidget(page);
    };
    std::vector<CSizingPage*> pages;
    for (const PageDescription& description : PageTable()) {
        if (description.role == role) {
            pages.push_back(new CSizingPage(description, sheet, bringForward));
            tabs->addTab(pages.back(), description.title);
        }
    }
    return pages;
}

} // namespace

CParvexForm::CParvexForm(QDialog& dialog, Worksheet& sheet)
{
    auto* column = new QVBoxLayout(&dialog);
    // A QDialog has no menu bar of its own, so the layout holds it above the other content.
    column->setMenuBar(NewMenuBar());

    auto* top = new QHBoxLayout;
    column->addLayout(top);
    m_drawing = Named<CIndicator1>("drawing", kDrawingSize);
    top->addLayout(NewDriveColumn());
    top->addWidget(m_drawing, 1, Qt::AlignCenter);
    top->addWidget(NewSelectionGroup(), 0, Qt::AlignBottom);

    inputTabs = Named<QTabWidget>("inputTabs");
    inputPages = AddPages(inputTabs, PageRole::Input, sheet);
    // This group and the results group both have stretch 1 and share the spare height; the top row
    // keeps to what it needs.
    column->addWidget(NewGroup("Input", {inputTabs}), 1);

    auto* resultTabs = Named<QTabWidget>("resultTabs");
    resultPages = AddPages(resultTabs, PageRole::Result, sheet);
    column->addWidget(NewGroup("Results", {resultTabs}), 1);
}

QMenuBar* CParvexForm::NewMenuBar()
{
    auto* bar = Named<QMenuBar>("menuBar");
    QMenu* file = bar->addMenu("&File");
    for (const char* unavailable : {"New", "Open...", "Save", "Save As..."})
        file->addAction(unavailable)->setEnabled(false);
    file->addSeparator();
    print = WithName("print", file->addAction("Print..."));
    file->addAction("Print Setup...")->setEnabled(false);
    file->addSeparator();
    exit = WithName("exit", file->addAction("Exit"));

    QMenu* units = bar->addMenu("&Units");
    metric = WithName("metric", units->addAction("Metric"));
    imperial = WithName("imperial", units->addAction("Imperial"));
    // An action group is exclusive by default, so checking one unit system unchecks the other. The
    // menu owns the group.
    auto* systems = new QActionGroup(units);
    for (QAction* system : {metric, imperial})
        systems->addAction(system)->setCheckable(true);

    about = WithName("about", bar->addAction("&About"));
    return bar;
}

QLayout* CParvexForm::NewDriveColumn()
{
    calculate = Named<QPushButton>("calculate", "Calculate");
    // Enter presses Calculate unless another push button has the focus.
    calculate->setDefault(true);
    ballScrew = Named<QRadioButton>("ballScrew", "Ball screw");
    beltDrive = Named<QRadioButton>("beltDrive", "Belt drive");

    auto* column = new QVBoxLayout;
    column->addWidget(calculate);
    column->addStretch();
    // Radio buttons exclude each other only among siblings, so both must go into the same group
    // box.
    column->addWidget(NewGroup("Actuator type", {ballScrew, beltDrive}));
    return column;
}

QWidget* CParvexForm::NewSelectionGroup()
{
    addUpdate = Named<QPushButton>("addUpdate", "Add/Update");
    remove = Named<QPushButton>("delete", "Delete");
    actuators = Named<QComboBox>("actuators");
    // This must come first: it creates the line edit that the completer and the disconnect below
    // work on.
    actuators->setEditable(true);
    actuators->setInsertPolicy(QComboBox::NoInsert);
    actuators->setCompleter(nullptr);
    // The width follows a minimum length rather than the contents, so a long preset name does not
    // widen the dialog.
    actuators->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Qt would select a preset whose name was typed, and so replace the values about to be stored under it.
    QObject::disconnect(actuators->lineEdit(), &QLineEdit::editingFinished, actuators, nullptr);

    auto* group = new QGroupBox("Actuator selection");
    auto* grid = new QGridLayout(group);
    grid->addWidget(addUpdate, 0, 0);
    grid->addWidget(remove, 0, 1);
    grid->addWidget(actuators, 1, 0, 1, 2);
    return group;
}

void CParvexForm::ShowDrive(DriveType drive) const
{
    const bool belt = drive == DriveType::Belt;
    (belt ? beltDrive : ballScrew)->setChecked(true);
    m_drawing->SetImage(belt ? "beltforce.gif" : "screwforce.gif");

    // The new drive's pages come first, so that the first of them can take over from a page that goes.
    for (int tab = 0; tab < inputTabs->count(); ++tab) {
        // Tabs start visible, so the first call finds nothing to reveal here and only the second
        // loop has an effect.
        if (!inputPages[tab]->AppliesTo(drive) || inputTabs->isTabVisible(tab))
            continue;
        inputTabs->setTabVisible(tab, true);
        // Once a revealed page has taken over, the current page applies and this test fails for
        // the later ones, so the first revealed page wins. A current page that serves both drives
        // keeps its place.
        if (!inputPages[inputTabs->currentIndex()]->AppliesTo(drive))
            inputTabs->setCurrentIndex(tab);
    }
    for (int tab = 0; tab < inputTabs->count(); ++tab) {
        if (!inputPages[tab]->AppliesTo(drive))
            inputTabs->setTabVisible(tab, false);
    }
    // Result tabs are the same for both drives; only their labels are refreshed.
    for (CSizingPage* page : resultPages)
        page->ShowLabels();
}

} // namespace zenthra
