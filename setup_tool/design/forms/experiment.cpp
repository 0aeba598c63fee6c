#include "setup_tool/design/forms/experiment.h"

#include "platform/prompt.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/link/stopping.h"

#include <QTimer>

namespace zenthra {

void QueueLine(const CText& line)
{
    TheLink().m_pComm->SendZTL(line, "*", 0, 0);
}

void StopExperiment()
{
    SendStop(TheLink(), "]", "*", 0, 0);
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
