#include "setup_tool/design/forms/experiment.h"

#include "platform/prompt.h"
#include "setup_tool/design/model/motor_commands.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/link/stopping.h"

#include <QTimer>

namespace zenthra {

void QueueLine(int motor, const CText& line)
{
    TheLink().m_pComm->SendZTL(AddressLine(line, motor), "*", 0, 0);
}

void StopExperiment(int motor)
{
    SendStop(TheLink(), AddressLine("]", motor), "*", 0, 0);
}

void RunScriptOn(int motor, const CText& script)
{
    TheLink().m_pComm->RunScript(AddressScript(script, motor));
}

void AfterThisEvent(QObject* owner, const std::function<void()>& handler)
{
    QTimer::singleShot(0, owner, [owner, handler] { RunHandler(owner, handler); });
}

void ReportNegativeFrequency(QObject* owner)
{
    AfterThisEvent(owner, [] { ShowMessage(LoadString(IDS_IDENTIFICATION_WRONG)); });
}

} // namespace zenthra
