/*
 * Runs the dialogs for new values and keeps the password once typed, so later protected parameters
 * open their dialog directly.
 */
#include "setup_tool/parameters/browser/parameter_editor.h"

#include "platform/prompt.h"
#include "platform/qt/modal.h"
#include "setup_tool/parameters/browser/k_param_dialog.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/dialogs/entry_dialogs.h"
#include "setup_tool/shell/guards.h"

namespace zenthra {
namespace {

bool IsAcceptedUndisturbed(QDialog& dialog)
{
    // Lives until the dialog has closed and its result is known.
    const CPowerOnHold hold;
    return RunModal(dialog) == QDialog::Accepted;
}

} // namespace

std::optional<CText> CParameterEditor::AskCatalogued(const Parameter& parameter, CKParamInfo info,
                                                     const CText& shown, std::int32_t pulseType)
{
    if (parameter.id.IsProtected() && m_strPassword.IsEmpty()) {
        AskPassword(parameter.id);
        // Still empty after Cancel or an empty entry, and then the value is not asked for at all.
        if (m_strPassword.IsEmpty())
            return std::nullopt;
    }
    CKParamDlg dialog(parameter.Name(), std::move(info), shown, pulseType);
    return IsAcceptedUndisturbed(dialog) ? std::optional(dialog.m_strEdit) : std::nullopt;
}

std::optional<CText> CParameterEditor::AskMotionValue(const CText& label, std::int32_t value)
{
    CValueDlg dialog;
    dialog.m_strLabel = label;
    dialog.m_strValue = CText(value);
    return IsAcceptedUndisturbed(dialog) ? std::optional(dialog.m_strValue) : std::nullopt;
}

void CParameterEditor::AskPassword(ValueId id)
{
    // Entry 14 still asks for the motor's password, entry 15 is the first to ask for the agent's.
    // Both answers go into the same `m_strPassword`.
    constexpr int kFirstAgentParameter = 15;
    if (!Confirms(
            LoadString(id.entry < kFirstAgentParameter ? IDS_ASK_MOTOR_PASSWORD : IDS_ASK_AGENT_PASSWORD),
            Buttons::OkCancel))
        return;
    CPasswordDlg dialog;
    if (IsAcceptedUndisturbed(dialog))
        m_strPassword = dialog.m_strPassword;
}

} // namespace zenthra
