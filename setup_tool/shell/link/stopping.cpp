#include "setup_tool/shell/link/stopping.h"

#include "setup_tool/shell/link/comm_link.h"

namespace zenthra {

void StopScript(CCommLink& link)
{
    constexpr int kScriptBank = 1;
    link.m_pComm->StopMScript(kScriptBank);
}

void SendStop(CCommLink& link, const CText& line, std::string_view wait, int slot, int id)
{
    // A script would take the stop for the end of its move, and start the next one.
    StopScript(link);

    // The queue moves with the tick, which slow polling stretches to seconds. The line is queued all the
    // same, for the starts that may be waiting there.
    constexpr int kLongestBearableTick = 5 * kUsualTick;
    if (link.IsOpen() && link.m_pComm->GetTimerInterval() > kLongestBearableTick)
        link.m_pComm->SendCommPort(line + "\r\n");
    link.m_pComm->SendZTL(line, wait, slot, id);
}

std::vector<CText> StreamingOffLines()
{
    std::vector<CText> lines;
    for (int motor = 15; motor >= 1; --motor)
        lines.push_back(FormatText("K66.%d=0\r", motor));
    return lines;
}

void AwaitStreamingOffEcho(CCommLink& link)
{
    constexpr int kMostReads = 200;
    const CText lastEcho = "K66.1=0";
    CText text;
    for (int reads = 0; reads < kMostReads && !text.Contains(lastEcho); ++reads) {
        link.Pause(std::chrono::milliseconds(10));
        // The echo may be split between two reads.
        text = text.Right(lastEcho.GetLength()) + link.ReadReply();
    }
}

} // namespace zenthra
