/*
 * Runs the main window and joins the form, the worksheet and the list of actuator presets. A
 * command first reads the fields it needs into m_sheet, then works on m_sheet, and last shows what
 * changed: OnCalculate sends the inputs through Calculate and the results to the result pages. A
 * preset takes the same way back, from its record through the worksheet to the pages. The entries
 * of the actuator box and the records share their positions, so whatever adds or removes one has
 * to do the same to the other.
 */
#include "motor_sizing/windows/parvex_dialog.h"

#include "motor_sizing/model/calculation.h"
#include "motor_sizing/windows/about_dialog.h"
#include "motor_sizing/windows/indicator.h"
#include "motor_sizing/windows/maker.h"
#include "motor_sizing/windows/page.h"
#include "motor_sizing/windows/print_job.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "platform/qt/modal.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zenthra {
namespace {

/// The names of the presets that come from the maker hold this.
constexpr std::string_view kPredefinedMark = "PA";

// localtime_r fills a struct of the caller, where localtime would return a shared one.
std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    localtime_r(&now, &time);
    return time;
}

} // namespace

// The commands are connected last, so that filling the form and the actuator box does not set them
// off. The worksheet already holds its defaults when the pages are first shown, and the first
// preset, if there is one, then replaces its inputs.
CParvexDlg::CParvexDlg() : m_form(*this, m_sheet)
{
    setObjectName("parvexDialog");
    setWindowTitle("Parvex");
    setWindowIcon(LoadPicture("parvex-icon.gif"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_form.ShowDrive(m_sheet.drive);
    ShowPages();
    LoadActuators();
    ConnectCommands();
}

CParvexDlg::~CParvexDlg()
{
    // A field that loses the focus writes to the worksheet, which goes before the pages do.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void CParvexDlg::ConnectCommands()
{
    connect(m_form.print, &QAction::triggered, this, &CParvexDlg::OnPrint);
    connect(m_form.exit, &QAction::triggered, this, &CParvexDlg::close);
    // Both unit actions end in OnUnitsChange, which ignores the system that is already in use.
    connect(m_form.metric, &QAction::triggered, this, [this] { OnUnitsChange(UnitSystem::Metric); });
    connect(m_form.imperial, &QAction::triggered, this, [this] { OnUnitsChange(UnitSystem::Imperial); });
    connect(m_form.about, &QAction::triggered, this, [this] {
        CParvexAboutDlg about(this);
        RunModal(about);
    });

    connect(m_form.calculate, &QPushButton::clicked, this, &CParvexDlg::OnCalculate);
    // clicked comes from the user and not from setChecked, so code that sets a button does not
    // start a change of drive.
    connect(m_form.beltDrive, &QRadioButton::clicked, this, [this] { OnDriveChange(DriveType::Belt); });
    connect(m_form.ballScrew, &QRadioButton::clicked, this, [this] { OnDriveChange(DriveType::BallScrew); });
    // The number of the new tab is dropped; only the typed name is taken.
    connect(m_form.inputTabs, &QTabWidget::currentChanged, this, &CParvexDlg::ReadName);
    connect(m_form.actuators, &QComboBox::activated, this, &CParvexDlg::OnActuatorChange);
    connect(m_form.addUpdate, &QPushButton::clicked, this, &CParvexDlg::OnAddUpdate);
    connect(m_form.remove, &QPushButton::clicked, this, &CParvexDlg::OnDelete);
}

// Escape, the close button and the Exit command all end here, since QDialog turns a close into a
// reject. The question comes up only when saving fails, and any answer but yes keeps the window
// open.
void CParvexDlg::reject()
{
    if (m_actuators.Save() || Confirms("The actuators could not be saved to " +
                                           CActuatorList::Path().string() + ".\r\nExit without saving them?",
                                       Buttons::YesNo, Icon::Warning))
        QDialog::reject();
}

void CParvexDlg::ReadName()
{
    // A pasted line break would cut the preset's line in two.
    m_sheet.actuatorName = m_form.actuators->currentText().remove('\r').replace('\n', ' ').toStdString();
}

// Each page reports at most one bad field in a call, and the pages after it are still read.
void CParvexDlg::ReadInputs()
{
    ReadName();
    for (CSizingPage* page : m_form.inputPages)
        page->Read();
}

void CParvexDlg::ShowPages(PagesShown which)
{
    (m_sheet.units == UnitSystem::Metric ? m_form.metric : m_form.imperial)->setChecked(true);
    // With Relabelled the input fields keep their text, while the results are shown again because
    // SwitchUnits has converted them.
    for (CSizingPage* page : m_form.inputPages) {
        page->ShowLabels();
        if (which == PagesShown::All)
            page->ShowValues();
    }
    for (CSizingPage* page : m_form.resultPages) {
        page->ShowLabels();
        page->ShowValues();
    }
}

void CParvexDlg::OnDriveChange(DriveType drive)
{
    ReadName();
    m_sheet.drive = drive;
    m_form.ShowDrive(drive);
}

void CParvexDlg::OnUnitsChange(UnitSystem units)
{
    if (units == m_sheet.units)
        return;
    m_sheet.SwitchUnits(units);
    // Inputs are not converted, so a field that is still being typed keeps its text and is read later.
    ShowPages(PagesShown::Relabelled);
}

void CParvexDlg::OnCalculate()
{
    // A refused field keeps its previous number in the worksheet, and the calculation goes on with
    // that.
    ReadInputs();
    // Calculate must not get a divisor of 0, so this check has to stay ahead of it.
    if (const std::optional<Divisor> zero = FindZeroDivisor(m_sheet)) {
        ShowMessage(std::string(zero->name) + " must not be 0.", {}, Icon::Warning);
        // The pages that do not hold the field ignore the call, so there is no need to know which
        // one does.
        for (CSizingPage* page : m_form.inputPages)
            page->FocusField(zero->value);
        return;
    }
    // Replaces only the results; the inputs in the same object stay as they are.
    m_sheet.SetResults(Calculate(m_sheet));
    for (CSizingPage* page : m_form.resultPages)
        page->ShowValues();
}

void CParvexDlg::OnPrint()
{
    CPrintJob job;
    // Without a printer nothing is read, so no field is reported either.
    if (!job.ChoosePrinter())
        return;
    ReadInputs();
    // The report shows the inputs just read beside the results already in the worksheet, as
    // printing does not calculate.
    if (!job.Print(BuildReport(m_sheet, ConfiguredMaker(), LocalTimeNow())))
        ShowMessage("The report could not be printed.", {}, Icon::Warning);
}

void CParvexDlg::LoadActuators()
{
    // A failed load is reported, and the window opens all the same with whatever records there
    // are.
    if (!m_actuators.Load())
        ShowMessage("actuator.txt cannot be read. Changes to the actuators will not be saved.", {},
                    Icon::Warning);
    // Such a preset is what it always was, but the values that it makes up could size a motor too small.
    std::string cutShort;
    // Gathers all the incomplete presets into one message, a line for each, such as "Name: first,
    // second".
    for (const CActuatorRecord& record : m_actuators.Records()) {
        if (record.MissingFields().empty())
            continue;
        cutShort += "\r\n" + record.Name() + ":";
        std::string_view separator = " ";
        for (const std::string_view field : record.MissingFields()) {
            cutShort.append(separator).append(field);
            separator = ", ";
        }
    }
    if (!cutShort.empty())
        ShowMessage("These lines of actuator.txt are cut short. Each of these presets takes the last value "
                    "of its line for what the line lacks:" +
                        cutShort,
                    {}, Icon::Warning);
    for (const CActuatorRecord& record : m_actuators.Records())
        m_form.actuators->addItem(ToQString(record.Name()));
    // Selects the first preset. With no records the call returns at once and the defaults stay.
    OnActuatorChange(0);
}

void CParvexDlg::OnActuatorChange(int position)
{
    // Also catches the position -1, which Qt uses for no selection.
    if (position < 0 || position >= std::ssize(m_actuators.Records()))
        return;
    m_actuators.Records()[position].ApplyTo(m_sheet);
    // The index goes before the text, because selecting an entry puts that entry's text in the
    // box.
    m_form.actuators->setCurrentIndex(position);
    m_form.actuators->setEditText(ToQString(m_sheet.actuatorName));
    // Before the tabs change: that can move the focus, which reads the fields.
    ShowPages();
    m_form.ShowDrive(m_sheet.drive);
}

// Looks up the name in the worksheet, not the text in the box, so ReadName has to run first for a
// newly typed name to count.
std::optional<int> CParvexDlg::FindNamedActuator() const
{
    return m_actuators.Find(m_sheet.actuatorName, m_form.actuators->currentIndex());
}

void CParvexDlg::OnAddUpdate()
{
    ReadInputs();
    const std::string name = m_sheet.actuatorName;
    // A preset is made from the input half of the worksheet; the results are not part of it.
    const SizingInputs& inputs = m_sheet;
    // The default name is reserved: it can be neither stored here nor removed in OnDelete.
    if (name.empty() || name == kDefaultActuatorName) {
        ShowMessage("Please type in an actuator name.");
    } else if (name.find(',') != std::string::npos) {
        ShowMessage("',' not allowed in the actuator name.");
    } else if (const std::optional<int> position = FindNamedActuator()) {
        if (Confirms("Update " + name + "?"))
            m_actuators.Update(*position, CActuatorRecord(inputs));
    } else {
        // Add returns the position of the new record, and the entry goes to the same place in the
        // box, which keeps the two lists in step.
        m_form.actuators->insertItem(m_actuators.Add(CActuatorRecord(inputs)), ToQString(name));
        // When the selected entry moves down, Qt puts its text in place of the typed one.
        m_form.actuators->setEditText(ToQString(name));
    }
}

void CParvexDlg::OnDelete()
{
    const std::string name = m_sheet.actuatorName;
    if (name == kDefaultActuatorName)
        return;
    // The mark counts anywhere in the name and in capitals only: "SPARE" holds it and cannot be
    // deleted, "Spare" can.
    if (name.find(kPredefinedMark) != std::string::npos) {
        ShowMessage("Cannot delete predefined actuators");
        return;
    }
    if (!Confirms("Delete " + name + "?"))
        return;
    // A name that is not listed removes nothing, and leaves the pages alone.
    if (const std::optional<int> position = FindNamedActuator()) {
        // Record and entry go together, or each later entry would stand for the wrong record.
        m_actuators.Remove(*position);
        m_form.actuators->removeItem(*position);
        // The pages still show the removed preset, so the first one takes its place.
        OnActuatorChange(0);
    }
}

} // namespace zenthra
