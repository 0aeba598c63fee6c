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
    // A value is kept only for the row that was asked about, or it would land in another motor's row.
    const bool stillShown = !m_bAbortScan && m_nShownMotor == motor &&
                            position < std::ssize(m_shownParameters) &&
                            m_shownParameters[position].Name() == parameter.Name();
    if (!entered || !stillShown)
        return;

    if (ShownSheet().Enter(parameter, *entered))
        m_form->m_apply->setEnabled(true);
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
    if (Confirms(FormatText("%s %d? ", LoadString(IDS_ASK_APPLY_MOTOR), m_nShownMotor), Buttons::OkCancel) &&
        !m_bAbortScan)
        ApplyToMotor(ShownMotor());
}

void CMotorBrowser::OnApplyAll()
{
    if (!Confirms(LoadString(IDS_ASK_APPLY_ALL), Buttons::OkCancel))
        return;
    for (auto& [motor, held] : m_read) {
        if (!ApplyToMotor(held))
            return;
    }
}

bool CMotorBrowser::ApplyToMotor(CMotorData& held)
{
    if (!SendLines(m_link, PendingWrites(held, m_editor.Password(), std::ssize(m_scanned))))
        return false;
    held.ForgetChanges();
    m_form->m_apply->setEnabled(false);
    return true;
}

void CMotorBrowser::OfferToSaveChanges()
{
    const auto isChanged = [](const auto& entry) { return entry.second.HasChanges(); };
    if (std::ranges::none_of(m_read, isChanged) ||
        !Confirms(LoadString(IDS_ASK_SAVE_CHANGES), Buttons::OkCancel))
        return;
    for (auto& [motor, held] : m_read) {
        if (held.HasChanges() && !ApplyToMotor(held))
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
