#pragma once

#include "setup_tool/parameters/browser/browser_form.h"
#include "setup_tool/parameters/browser/parameter_editor.h"
#include "setup_tool/parameters/motor/motor_scan.h"
#include "setup_tool/shell/form_view.h"

#include <QTimer>

#include <map>

namespace zenthra {

/// The view of the parameters and programs of all motors on the link. A motor is read when it is first
/// selected, and is written to only when the user applies the changes.
class CMotorBrowser final : public CFormView {
public:
    CMotorBrowser();

    void OnInitialUpdate() override;
    void OnFactoryModeChanged() override;
    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;
    void OnDestroy() override;

    /// Something else has written to the motor, so what was read of it, and what the user changed in it,
    /// no longer holds. It is read again when it is next shown.
    void ForgetMotor(int motor);

private:
    // motor_browser.cpp: finding, reading and showing.
    void ScanMotors();
    /// Kept motors whose tables the scan found to be of other sizes are read again when next shown.
    void ForgetMotorsWithOtherTables();
    void BuildTree();
    void ClearTree();
    void OnSelectNode();
    bool ReadMotor(int motor);
    void WhileExchanging(const std::function<void()>& job);
    void ShowGroup(std::optional<GroupId> group);
    void ShowBankPage();
    void OnNextBanks();
    TreeConditions Conditions() const;
    bool IsListed(int motor) const { return motor >= 1 && motor <= std::ssize(m_scanned); }
    bool IsEveryListedMotorRead() const;
    /// What has been read of the motors that the last scan found. Motors that it did not find keep what
    /// was read of them, in case a later scan finds them again, but are never written.
    std::vector<CMotorData*> ListedMotorsRead();
    CMotorData& ShownMotor() { return m_read.at(m_nShownMotor); }
    const CKParamCatalog& ShownCatalog() const { return m_scanned.at(m_nShownMotor - 1).catalog; }
    CParameterSheet ShownSheet() { return {ShownMotor(), ShownCatalog()}; }

    // motor_browser_changes.cpp: editing and writing.
    void OnListDblClk(int position, int column);
    void OnBankEdited(int index, const CText& text);
    void OnApply();
    void OnApplyAll();
    bool ApplyToMotor(CMotorData& held);
    void OfferToSaveChanges();
    void SaveToFile();

    CBrowserForm* m_form;
    CParameterEditor m_editor;
    QTimer m_selectionTimer;

    /// From motor 1 on.
    std::vector<ScannedMotor> m_scanned;
    /// By motor number. A motor is here only once it has been read whole, and then stays through new scans.
    std::map<int, CMotorData> m_read;

    /// 0 while none is shown. Otherwise a motor of the last scan, held in `m_read`.
    int m_nShownMotor = 0;
    std::vector<Parameter> m_shownParameters;
    std::vector<ParameterRow> m_shownRows;
    ProgramKind m_shownPrograms = ProgramKind::Bank;
    bool m_bFirstPage = true;

    bool m_bExchanging = false;
    bool m_bScanAgain = false;
    /// A motor has been switched on, so nothing that was read can be trusted any more.
    bool m_bAbortScan = false;
};

} // namespace zenthra
