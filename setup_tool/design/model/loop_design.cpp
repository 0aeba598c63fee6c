#include "setup_tool/design/model/loop_design.h"

#include "platform/prompt.h"
#include "setup_tool/design/model/transfer_function.h"
#include "setup_tool/resources/strings/design.h"

#include <algorithm>
#include <cmath>

namespace zenthra {
namespace {

constexpr double kW2Pole = 150;
constexpr std::array kMul{1.0, 41.5, 987.0};
constexpr double kMulTolerance = 1;
constexpr double kHighestUsualH4 = 200;
constexpr double kHighestUsualH5 = 100;

constexpr Translatable kWrongMulForm = OMBRIX_TEXT("design", "mul for W2 must be equal to mul=[1 41.5 987]");
constexpr Translatable kGainsHeading = OMBRIX_TEXT("design", "The Gains of Hinf Controller\r\n");
constexpr Translatable kDesignSucceeded = OMBRIX_TEXT("design", "Hinf Controller is designed successed\r\n");
constexpr Translatable kNegativeH7Text = OMBRIX_TEXT(
    "design",
    "h7 < 0 is not implemented in the firmware.\r\n Choose other d1 and d2 parameters and redesign the controller again.");

bool HasOrder(const CPolynomial& numerator, const CPolynomial& denominator, int order)
{
    return numerator.Count() > order && denominator.Count() > order;
}

bool HasMulForm(const CPolynomial& mul)
{
    return mul.Count() >= std::ssize(kMul) &&
           std::equal(kMul.begin(), kMul.end(), mul.Coefficients().begin(),
                      [](double wanted, double given) { return std::abs(given - wanted) <= kMulTolerance; });
}

} // namespace

void CLoopDesign::ReadEditors(const DesignInputs& inputs)
{
    // A key without coefficients keeps the polynomial that was read before it.
    CPolynomial numerator(1);
    CPolynomial denominator(1);
    const auto read = [&](const CText& text) {
        ParseTransferFunction(text, numerator, "NUM");
        ParseTransferFunction(text, denominator, "DEN");
        return std::pair(numerator, denominator);
    };
    CHinfEngine& e = m_engine;
    std::tie(e.m_PlantNum, e.m_PlantDen) = read(inputs.plantText);
    std::tie(e.m_W1Num, e.m_W1Den) = read(inputs.w1Text);
    std::tie(e.m_W2Num, e.m_W2Den) = read(inputs.w2Text);
    ParseTransferFunction(inputs.w2Text, numerator, "MUL");
    e.m_Mul = numerator;

    m_complete = HasOrder(e.m_PlantNum, e.m_PlantDen, 2) && HasOrder(e.m_W1Num, e.m_W1Den, 1) &&
                 HasOrder(e.m_W2Num, e.m_W2Den, 1) && e.m_Mul.Count() >= std::ssize(kMul);
    if (m_complete) {
        e.m_PlantNum[2] = inputs.plantGain;
        e.m_W1Num[1] = inputs.d1;
        e.m_W2Num[1] /= inputs.d2;
        e.m_dW2Scale = e.m_W2Num[1] / e.m_W2Den[1] * 986.9 * 500;
    }
    e.m_dGamma = inputs.gamma;
    e.m_dCurrentScale = inputs.currentScale;
    CheckEditors();
}

void CLoopDesign::CheckEditors() const
{
    const CHinfEngine& e = m_engine;
    if (!HasOrder(e.m_PlantNum, e.m_PlantDen, 2) || e.m_PlantDen[2] != 0 || e.m_PlantNum[0] != 0 ||
        e.m_PlantNum[1] != 0)
        ShowMessage(LoadString(IDS_WRONG_MODEL_FORM));
    if (!HasOrder(e.m_W1Num, e.m_W1Den, 1) || e.m_W1Den[1] != 0)
        ShowMessage(LoadString(IDS_WRONG_W1_FORM));
    if (!HasOrder(e.m_W2Num, e.m_W2Den, 1) || e.m_W2Den[0] != 1 || e.m_W2Den[1] != kW2Pole)
        ShowMessage(LoadString(IDS_WRONG_W2_FORM));
    if (!HasMulForm(e.m_Mul))
        ShowMessage(LoadString(kWrongMulForm), "ErrorInfo");
}

void CLoopDesign::DesignGains()
{
    EndSimulation();
    m_engine.SetOrder(CHinfEngine::kOrder);
    DesignStatus status = DesignStatus::MalformedInput;
    if (m_complete) {
        m_engine.BuildGeneralizedPlant();
        status = m_engine.Synthesize();
    }
    m_hasLoop = status == DesignStatus::Valid || status == DesignStatus::UnstableLoop;
    m_verdict = status == DesignStatus::Valid ? CheckDesign() : Verdict::UnstableOrInvalid;
}

Verdict CLoopDesign::CheckDesign() const
{
    // A negative inertia or torque coefficient turns the gains' signs: the model is stable, the motor runs
    // away.
    if (m_engine.m_PlantNum[2] < 0 || m_engine.m_dCurrentScale < 0)
        return Verdict::UnstableOrInvalid;
    // The firmware has no negative h7, in either view.
    if (m_engine.m_F.Elements().back() > 0)
        return Verdict::NegativeH7;
    if (m_engine.m_gains[3] > kHighestUsualH4 || m_engine.m_gains[4] > kHighestUsualH5)
        return Verdict::ForHeavyLoadOnly;
    return Verdict::Good;
}

std::optional<Gains> CLoopDesign::SendableGains() const
{
    if (m_verdict != Verdict::Good && m_verdict != Verdict::ForHeavyLoadOnly)
        return std::nullopt;
    Gains gains{};
    std::ranges::transform(m_engine.m_gains.Coefficients(), gains.begin(), TruncateToInt);
    return gains;
}

CText CLoopDesign::Report(bool listGains) const
{
    switch (m_verdict) {
    case Verdict::UnstableOrInvalid: return LoadString(IDS_LOOP_NOT_STABLE);
    case Verdict::NegativeH7: return LoadString(kNegativeH7Text);
    case Verdict::ForHeavyLoadOnly:
    case Verdict::Good: break;
    }
    CText report = LoadString(listGains ? kGainsHeading : kDesignSucceeded);
    for (int i = 0; listGains && i < CHinfEngine::kGainCount; ++i)
        report += FormatText("H%d = %d\r\n", i + 1, TruncateToInt(m_engine.m_gains[i]));
    // The warning does not hide the gains that would be sent.
    if (m_verdict == Verdict::ForHeavyLoadOnly)
        report += LoadString(IDS_GAIN_FOR_HEAVY_LOAD);
    return report;
}

CMatrix CLoopDesign::ClosedLoop() const
{
    if (!m_simulatedGain)
        return m_engine.m_Acl;
    return m_engine.m_A + CMatrix::Column({0, *m_simulatedGain, 0, 0}) * m_engine.m_F;
}

} // namespace zenthra
