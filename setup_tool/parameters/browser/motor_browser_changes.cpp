// Editing, and writing to the motors and to a file.

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prompt.h"
#include "setup_tool/parameters/browser/motor_browser.h"
#include "setup_tool/parameters/motor/exchange.h"
#include "setup_tool/parameters/motor/motor_writes.h"
#include "setup_tool/resources/strings/parameters.h"

#include <QPushButton>

#include <algorithm>

namespace zenthra {

void CMotorBrowser::OnListDblClk(int position, int /*column*/)
{
    // Copies, since a power-on, or a selection that was still on its way, may change the view behind any
    // question or dialog.
    const int motor = m_nShownMotor;
    const Parameter parameter = m_shownParameters.at(position);
    const CText shown = m_shownRows.at(position).value;
    const std::optional<CText> entered =
        parameter.IsCatalogued() ? m_editor.AskCatalogued(parameter, ShownCatalog().Find(parameter.Name()),
                                                          shown, ShownMotor().Value(kPulseType))
                                 : CParameterEditor::AskMotionValue(ShownSheet().EntryLabel(parameter),
                                                                    ShownMotor().Value(parameter.id));
    // The value belongs to the motor that was asked about, and another may be shown by now.
    if (!entered || m_bAbortScan || m_nShownMotor != motor)
        return;

    if (ShownSheet().Enter(parameter, *entered))
        m_form->m_apply->setEnabled(true);
    if (position >= std::ssize(m_shownParameters) || m_shownParameters[position].Name() != parameter.Name())
        return;
    // The row shows what will be written, which is not always what was typed.
    ParameterRow& row = m_shownRows[position] = ShownSheet().Row(parameter);
    if (row.value.IsEmpty())
        row.value = *entered;
    m_form->ShowRow(position, row);
}

void CMotorBrowser::OnBankEdited(int index, const CText& text)
{
    ShownMotor().ChangeProgram(m_shownPrograms, index, text);
    m_form->m_apply->setEnabled(true);
}

void CMotorBrowser::OnApply()
{
    // The motor that the question names is the one written, whatever is shown once it has been answered.
    const int motor = m_nShownMotor;
    if (!Confirms(FormatText("%s %d? ", LoadString(IDS_ASK_APPLY_MOTOR), motor), Buttons::OkCancel) ||
        m_bAbortScan)
        return;
    if (const auto held = m_read.find(motor); held != m_read.end())
        ApplyToMotor(held->second);
}

void CMotorBrowser::OnApplyAll()
{
    if (!Confirms(LoadString(IDS_ASK_APPLY_ALL), Buttons::OkCancel))
        return;
    for (CMotorData* held : ListedMotorsRead()) {
        if (!ApplyToMotor(*held))
            return;
    }
}

bool CMotorBrowser::ApplyToMotor(CMotorData& held)
{
    if (!SendLines(m_link, PendingWrites(held, m_editor.Password(), std::ssize(m_scanned))))
        return false;
    held.ForgetChanges();
    m_form->m_apply->setEnabled(m_read.contains(m_nShownMotor) && ShownMotor().HasChanges());
    return true;
}

void CMotorBrowser::OfferToSaveChanges()
{
    const std::vector<CMotorData*> listed = ListedMotorsRead();
    if (std::ranges::none_of(listed, &CMotorData::HasChanges) ||
        !Confirms(LoadString(IDS_ASK_SAVE_CHANGES), Buttons::OkCancel))
        return;
    // Each as it is now: a motor may have been switched on behind the question.
    for (CMotorData* held : ListedMotorsRead()) {
        if (held->HasChanges() && !ApplyToMotor(*held))
            return;
    }
}

void CMotorBrowser::SaveToFile()
{
    const std::filesystem::path path = DataPath("KParam.dat");
    if (ReplaceFile(path, ListAsText(m_shownRows)))
        ShowMessage(LoadString(IDS_LIST_WRITTEN) + path.string());
    else
        ShowMessage(FormatString(IDS_LIST_NOT_WRITTEN, path.string()), {}, Icon::Warning);
}

} // namespace zenthra
