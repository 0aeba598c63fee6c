#pragma once

#include "setup_tool/factory/remote/device_list.h"
#include "setup_tool/factory/remote/poll_thread.h"
#include "setup_tool/factory/remote/record_player.h"
#include "setup_tool/shell/remote_relay.h"
#include "setup_tool/shell/terminal/remote_help.h"

namespace zenthra {

class CCommLink;
class CMainFrame;

/// Remote help: two installations of Ombrix, joined through the web database, so that an engineer at one can
/// drive and watch a motor at the other. One for the application, made once the frame exists. GUI thread.
class CRemoteSession final : public IRemoteRelay, public IRemoteHelp, private IRecordSink {
public:
    CRemoteSession();

    void BeginSession(CMotorView& terminal) override;
    void EndSession() override;

    void AddSent(const CText& line) override;
    bool RelayReceived(const CText& rawText) override;
    CText SendChat(const CText& text) override;

    CDeviceList m_deviceList;

private:
    void StartRemoteSession(const RelayAddress& address, ControlMode mode);
    void SetLinkMode(ControlMode mode);
    bool Post(RecordType type, const CText& payload);

    bool CanRunSentRecords() const override;
    Delivery Deliver(const RemoteRecord& record) override;
    void OnRequestFailed(const CText& error) override;

    CMotorView* Terminal() const;
    Delivery ProcessRemoteItem(const RemoteRecord& record);
    Delivery DeliverReceived(const RemoteRecord& record);

    CMainFrame& m_frame;
    CCommLink& m_link;
    CRecordPlayer m_player;
    /// Outlives its session, to finish posting.
    std::optional<CRemotePollThread> m_thread;
};

} // namespace zenthra
