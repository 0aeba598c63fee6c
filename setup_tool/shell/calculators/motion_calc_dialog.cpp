#include "setup_tool/shell/calculators/motion_calc_dialog.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/chart.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/dialogs/number_edit.h"
#include "setup_tool/shell/handler.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zenthra {
namespace {

/// In the order of MoveQuantity, and of CMotionCalculator::Outcome.
constexpr StringResource kQuantityCaptions[] = {IDS_MOVE_DISTANCE, IDS_MOVE_SPEED, IDS_MOVE_ACCELERATION,
                                                IDS_MOVE_TIME};
constexpr Translatable kOutcomeTexts[] = {
    IDS_MOVE_GUIDANCE.text,
    IDS_MOVE_SOLVED.text,
    IDS_MOVE_SPEED_NOT_REACHED.text,
    kMoveTooFarForTheTime,
    kMoveTooFarForTheSpeed,
    kMoveSpeedNotReachedInTheTime,
    kMoveSpeedNotReachedInTheDistance,
};

/// Nothing when the motor did not answer.
std::optional<int> QueryResolutionCode()
{
    CText reply;
    std::int32_t code = kTimedOut;
    TheLink().SendAndCollect("K37.1", "*", reply, code);
    return code == kTimedOut ? std::nullopt : std::optional(code);
}

} // namespace

CMotionCalcDlg::CMotionCalcDlg()
{
    m_form.pitch->SetValue(m_calculator.m_dPitch);
    // As in the jog, an unread resolution is not taken for the usual one: the user chooses the motor's.
    if (const std::optional<int> code = QueryResolutionCode()) {
        SelectByCode(*code);
    } else {
        m_form.units->setPlaceholderText(Caption(kResolutionNotRead));
        m_form.units->setCurrentIndex(-1);
        m_calculator.ForgetMotorUnits();
    }
    ShowTexts();
    ConnectControls();
}

void CMotionCalcDlg::ConnectControls()
{
    Connect(m_form.unknown, &QButtonGroup::idClicked, this, &CMotionCalcDlg::OnUnknownChosen);
    Connect(m_form.motion, &QButtonGroup::idClicked, this, &CMotionCalcDlg::OnMotionChosen);
    Connect(m_form.units, &QComboBox::activated, this, &CMotionCalcDlg::OnResolutionChanged);
    Connect(m_form.calculate, &QPushButton::clicked, this, &CMotionCalcDlg::OnCalculate);
    Connect(m_form.pitch, &QLineEdit::textEdited, this, [this] {
        if (!m_form.pitch->IsUnfinished())
            m_form.pitch->Read();
    });
}

void CMotionCalcDlg::SelectByCode(int code)
{
    m_form.units->setCurrentIndex(m_form.units->findData(code));
    if (m_form.units->currentIndex() >= 0)
        OnResolutionChanged();
}

void CMotionCalcDlg::OnUnknownChosen(int id)
{
    m_calculator.SolveFor(static_cast<MoveQuantity>(id));
    ShowNumbers();
    ShowTexts();
}

void CMotionCalcDlg::OnMotionChosen(int id)
{
    const auto motion = static_cast<MotionType>(id);
    m_form.note->clear();
    if (motion != m_calculator.Motion()) {
        ReadNumbers();
        const CMotionCalculator::Conversion conversion = m_calculator.SetMotionType(motion);
        if (conversion == CMotionCalculator::Conversion::NoPitch)
            m_form.note->setText(Caption("chart", "Warning: Unable to convert as pitch = 0"));
        else if (conversion == CMotionCalculator::Conversion::NoResolution)
            m_form.note->setText(Caption(kResolutionNotRead));
        else if (motion == MotionType::Linear)
            m_form.note->setText(Caption("chart", "Converted from rotational to linear"));
        else
            m_form.note->setText(Caption("chart", "Converted from linear to rotational"));
        ShowNumbers();
    }
    ShowTexts();
}

void CMotionCalcDlg::OnResolutionChanged()
{
    ReadNumbers();
    m_calculator.SetMotorUnits(AllMotorUnits().at(m_form.units->currentIndex()));
    if (m_calculator.Motion() == MotionType::Rotary)
        m_form.note->clear();
    ShowNumbers();
    ShowTexts();
}

void CMotionCalcDlg::OnCalculate()
{
    // A number out of range would give a result that looks like an answer; the old one stays.
    if (!ReadNumbers())
        return;
    m_form.note->clear();
    m_calculator.Calculate();
    ShowNumbers();
    ShowTexts();
}

bool CMotionCalcDlg::ReadNumbers()
{
    bool valid = true;
    const auto read = [&valid](CNumberEdit& edit) {
        valid &= edit.Read();
        return edit.Value();
    };
    for (int input = 0; input < CMotionCalculator::kInputs; ++input)
        m_calculator.m_inputs[input] = read(*m_form.inputs[input].edit);
    m_calculator.m_dPitch = read(*m_form.pitch);
    return valid;
}

void CMotionCalcDlg::ShowNumbers()
{
    for (int input = 0; input < CMotionCalculator::kInputs; ++input)
        m_form.inputs[input].edit->SetValue(m_calculator.m_inputs[input]);
    const CMotionCalculator::Solution& solution = m_calculator.GetSolution();
    m_form.solution.edit->SetValue(solution.value);
    m_form.t1->SetValue(solution.t1);
    m_form.t2->SetValue(solution.t2);
}

void CMotionCalcDlg::ShowTexts()
{
    const auto label = [this](const CMotionCalcForm::Field& field, MoveQuantity quantity) {
        field.caption->setText(Caption(kQuantityCaptions[static_cast<int>(quantity)]));
        field.unit->setText(ToQString(m_calculator.UnitOf(quantity)));
    };
    for (int input = 0; input < CMotionCalculator::kInputs; ++input)
        label(m_form.inputs[input], m_calculator.RoleOf(input));
    label(m_form.solution, m_calculator.Unknown());
    m_form.info->setText(Caption(kOutcomeTexts[static_cast<int>(m_calculator.GetOutcome())]));
}

} // namespace zenthra
