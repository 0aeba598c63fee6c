/*
 * Scans the link for motors, lists them in a tree, and reads a motor's values when a node of it is
 * first selected. Both the scan and the reading run inside WhileExchanging, which locks the form
 * and marks the exchange. The last scan is in `m_scanned`, where motor 1 has index 0, while
 * `m_read` is keyed by motor number and outlives scans. A power-on, which can arrive in the middle
 * of an exchange, empties `m_read` and sets `m_bAbortScan`, so a running job checks that flag
 * before it stores or builds anything.
 */
#include "setup_tool/parameters/browser/motor_browser.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "setup_tool/parameters/motor/exchange.h"
#include "setup_tool/parameters/motor/motor_reader.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"
#include "setup_tool/shell/settings.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace zenthra {
namespace {

// Compares sizes only, the one in `m_sizeB` included, so tables of equal size with other contents
// count as the same.
bool HasSameTables(const CTableLayout& layout, const CTableLayout& other)
{
    return std::ranges::all_of(kTables,
                               [&](TableId table) { return layout.Size(table) == other.Size(table); }) &&
           layout.m_sizeB == other.m_sizeB;
}

} // namespace

CMotorBrowser::CMotorBrowser() : m_form(new CBrowserForm(this))
{
    setObjectName("motorBrowser");
    m_form->setObjectName("browserForm");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_form);
    setFocusProxy(m_form->m_tree);

    // Reading pumps and may empty the tree, so it waits until the tree has finished with the click.
    m_selectionTimer.setSingleShot(true);
    // Starting the timer again restarts it, so several selection changes in a row lead to one call
    // of OnSelectNode.
    Connect(m_form->m_tree, &QTreeWidget::itemSelectionChanged, this, [this] { m_selectionTimer.start(0); });
    Connect(&m_selectionTimer, &QTimer::timeout, this, &CMotorBrowser::OnSelectNode);

    Connect(m_form->m_list, &QTableWidget::cellDoubleClicked, this, &CMotorBrowser::OnListDblClk);
    Connect(m_form->m_nextBanks, &QPushButton::clicked, this, &CMotorBrowser::OnNextBanks);
    Connect(m_form->m_saveToFile, &QPushButton::clicked, this, &CMotorBrowser::SaveToFile);
    Connect(m_form->m_applyAll, &QPushButton::clicked, this, &CMotorBrowser::OnApplyAll);
    Connect(m_form->m_apply, &QPushButton::clicked, this, &CMotorBrowser::OnApply);
    m_form->m_banks->onEdited = [this](int index, const CText& text) { OnBankEdited(index, text); };
    // A list in the middle of a reading is not the motor's.
    HandleCommand(
        Command::DumpParameters, [this] { SaveToFile(); }, [this] { return !m_bExchanging; });
}

void CMotorBrowser::OnInitialUpdate()
{
    ScanMotors();
}

void CMotorBrowser::OnFactoryModeChanged()
{
    // A scan started now would replace `m_scanned` under the running job, so WhileExchanging makes
    // up for it at its end.
    if (m_bExchanging)
        m_bScanAgain = true;
    else
        ScanMotors();
}

void CMotorBrowser::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& /*record*/)
{
    // The flag is set only if the event is a power-on. The first one does the work below, and
    // later ones return here until ScanMotors clears the flag.
    if (motorEvent != MotorEvent::PowerOn || std::exchange(m_bAbortScan, true))
        return;
    m_frame.m_hEventTarget = nullptr;
    ClearTree();
    // This drops unapplied changes too, for listed and unlisted motors alike.
    m_read.clear();
    m_nShownMotor = 0;
    m_form->m_apply->setEnabled(false);
    m_form->m_applyAll->setEnabled(false);
    ShowMessage(LoadString(IDS_BROWSER_POWER_ON));
}

void CMotorBrowser::OnDestroy()
{
    const CBusyGuard busy;
    // A selection still waiting in the timer would otherwise start a reading while the question
    // below is open.
    m_selectionTimer.stop();
    m_form->setEnabled(false);
    OfferToSaveChanges();
    // The end of the program would drop the lines that are still queued.
    m_link.WaitUntilSent();
    m_link.ReadReply();
}

void CMotorBrowser::ForgetMotor(int motor)
{
    // Nothing was held of this motor, so the view cannot depend on it and stays as it is.
    if (!m_read.erase(motor))
        return;
    m_form->m_applyAll->setEnabled(false);
    if (m_nShownMotor != motor)
        return;
    m_nShownMotor = 0;
    // Without a selection the same node can be picked again.
    m_form->m_tree->clearSelection();
    ShowGroup(std::nullopt);
    m_form->m_apply->setEnabled(false);
}

void CMotorBrowser::ScanMotors()
{
    // Must be cleared before the exchange, since a power-on during the scan sets it again and is
    // then noticed below.
    m_bAbortScan = false;
    m_frame.m_hEventTarget = this;
    ClearTree();
    WhileExchanging([this] {
        ScanResult result = ScanLink(m_link, {.vendorVersions = m_frame.m_strVendorVersions,
                                              .familyVersions = m_frame.m_strFamilyVersions,
                                              .powerOnText = m_frame.m_strPowerOnText,
                                              .language = kLanguageSetting.Read(),
                                              .vendorMotor = m_frame.IsVendorMotor()});
        for (const CText& complaint : result.complaints)
            ShowMessage(complaint, {}, Icon::Warning);
        // A failed scan leaves the tree disabled even after WhileExchanging enables the form,
        // because Qt keeps a child disabled that was disabled by itself.
        m_form->m_tree->setEnabled(result.motors.has_value());
        m_scanned = std::move(result.motors).value_or(std::vector<ScannedMotor>());
        // Needs the new `m_scanned`, and must precede the checks below, which have to see the
        // motors that it erases.
        ForgetMotorsWithOtherTables();
        // If motor 3 was shown and the scan found two, ShownCatalog would index past the end of
        // `m_scanned`.
        if (!IsListed(m_nShownMotor)) {
            m_nShownMotor = 0;
            m_form->m_apply->setEnabled(false);
        }
        if (!IsEveryListedMotorRead())
            m_form->m_applyAll->setEnabled(false);
        if (!m_bAbortScan)
            BuildTree();
    });
}

void CMotorBrowser::ForgetMotorsWithOtherTables()
{
    // What was read of such a motor has the shape of other tables: it lacks some of the motor's values,
    // or holds some that the motor has not. Changes that the user has not yet applied are kept all the same.
    for (int motor = 1; motor <= std::ssize(m_scanned); ++motor) {
        const CTableLayout& layout = m_scanned[motor - 1].layout;
        const auto held = m_read.find(motor);
        if (held != m_read.end() && layout.m_bReported && !HasSameTables(layout, held->second.m_layout) &&
            !held->second.HasChanges())
            ForgetMotor(motor);
    }
}

void CMotorBrowser::BuildTree()
{
    const CTreeJP labels(m_frame.IsJapanese() ? Language::Japanese : Language::English);
    for (int motor = 1; motor <= std::ssize(m_scanned); ++motor)
        m_form->AddMotor(motor, TreeOfMotor(motor, Conditions()), labels);
}

void CMotorBrowser::ClearTree()
{
    m_form->m_tree->clear();
    ShowGroup(std::nullopt);
}

void CMotorBrowser::OnSelectNode()
{
    // Clearing the selection also fires the timer, and ends here with no node.
    const std::optional<BrowserNode> node = m_form->SelectedNode();
    if (!node || m_bExchanging)
        return;
    // Stays 0 if the reading fails, and while it runs, so that nothing refers to a motor that is
    // not held.
    m_nShownMotor = 0;
    if (!m_read.contains(node->motor) && !ReadMotor(node->motor)) {
        // Without a selection the same node can be picked again.
        m_form->m_tree->clearSelection();
        m_form->m_apply->setEnabled(false);
        return;
    }

    m_nShownMotor = node->motor;
    // A new scan may have replaced the tree meanwhile.
    ShowGroup(m_form->SelectedNode() ? node->group : std::nullopt);
    if (ShownMotor().HasChanges())
        m_form->m_apply->setEnabled(true);
    if (IsEveryListedMotorRead())
        m_form->m_applyAll->setEnabled(true);
}

bool CMotorBrowser::ReadMotor(int motor)
{
    ShowGroup(std::nullopt);
    WhileExchanging([this, motor] {
        m_frame.SetMessageText(LoadString(IDS_READING_MOTOR));
        CMotorReader reader(m_link, motor, m_scanned.at(motor - 1).layout, Conditions().generation);
        std::optional<CMotorData> held = reader.ReadForBrowser();
        m_frame.SetMessageText(LoadString(IDS_BROWSER_READY));
        // What was read before the power-on no longer counts, so it is neither stored nor
        // complained about.
        if (m_bAbortScan)
            return;
        if (held)
            m_read[motor] = std::move(*held);
        else
            ShowMessage(reader.Complaint(), {}, Icon::Warning);
    });
    // Looks in the map rather than at the reader's result, because a postponed scan at the end of
    // WhileExchanging may have changed it.
    return m_read.contains(motor);
}

void CMotorBrowser::WhileExchanging(const std::function<void()>& job)
{
    {
        const CBusyGuard busy;
        const QScopedValueRollback exchanging(m_bExchanging, true);
        // Declared after `exchanging`, so the form is enabled before the flag is restored, also
        // when the job throws.
        const auto enable = qScopeGuard([this] { m_form->setEnabled(true); });
        m_form->setEnabled(false);
        job();
    }
    // Has to wait for the end of the block, as a disabled widget cannot take the focus.
    m_form->m_tree->setFocus();
    // The flag is cleared before the scan, so a change of mode during that scan can ask for yet
    // another.
    if (std::exchange(m_bScanAgain, false))
        ScanMotors();
}

// With a group, `m_nShownMotor` must already be a motor held in `m_read`. Both lists are filled in
// step, so a row's position also finds its parameter.
void CMotorBrowser::ShowGroup(std::optional<GroupId> group)
{
    m_shownParameters.clear();
    m_shownRows.clear();
    if (group) {
        m_shownParameters = ParametersOf(*group, ShownMotor().m_layout, Conditions());
        for (const Parameter& parameter : m_shownParameters)
            m_shownRows.push_back(ShownSheet().Row(parameter));
    }
    m_form->ShowRows(m_shownRows);

    if (const std::optional<ProgramKind> programs = group ? ProgramsShownBy(*group) : std::nullopt) {
        m_shownPrograms = *programs;
        ShowBankPage();
    }
}

void CMotorBrowser::ShowBankPage()
{
    // The second page starts at cell index `kCells`. The page chosen stays when another group or
    // motor is shown.
    m_form->m_banks->ShowPrograms(ShownMotor().ProgramsOf(m_shownPrograms).texts,
                                  m_bFirstPage ? 0 : CBankGrid::kCells);
    m_form->ShowBankGrid();
}

void CMotorBrowser::OnNextBanks()
{
    m_bFirstPage = !m_bFirstPage;
    m_form->OfferPage(m_bFirstPage);
    ShowBankPage();
}

bool CMotorBrowser::IsEveryListedMotorRead() const
{
    for (int motor = 1; motor <= std::ssize(m_scanned); ++motor) {
        if (!m_read.contains(motor))
            return false;
    }
    // With no motors the loop finds none unread, and "apply to all" would be offered for nothing.
    return !m_scanned.empty();
}

std::vector<CMotorData*> CMotorBrowser::ListedMotorsRead()
{
    // Ordered by motor number, as the map is. The pointers survive insertions into the map, but
    // not the erasing of their entries by ForgetMotor or a power-on.
    std::vector<CMotorData*> motors;
    for (auto& [motor, held] : m_read) {
        if (IsListed(motor))
            motors.push_back(&held);
    }
    return motors;
}

TreeConditions CMotorBrowser::Conditions() const
{
    return {.factoryMode = m_frame.IsFactoryMode(),
            .vendorMotor = m_frame.IsVendorMotor(),
            .generation = GenerationOf(m_frame.m_strFirmwareVersion)};
}

} // namespace zenthra
