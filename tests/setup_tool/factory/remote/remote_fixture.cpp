/*
 * Works an Ombrix through its widgets, as the remote tests need it: joining a session, typing
 * commands and chat, and reading the text panes. Start has to come first, as it sets the relay's
 * address and the maker of sessions before it connects to the simulated motor.
 */
#include "tests/setup_tool/factory/remote/remote_fixture.h"

#include "setup_tool/factory/remote/remote_session.h"
#include "setup_tool/factory/site_settings.h"
#include "setup_tool/shell/terminal/text_pane.h"

#include <QComboBox>

namespace zenthra {

void CRemoteFixture::Start(const CText& relayUrl)
{
    kRelayUrlSetting.Write(relayUrl);
    m_tools.remoteRelay = [] { return std::make_unique<CRemoteSession>(); };
    ConnectTo({.timeScale = 20});
}

void CRemoteFixture::Join(const QString& user, const QString& mode, const std::optional<QString>& sessionId)
{
    // Set up before the click that opens the dialog.
    WhenDialog([&](QDialog& dialog) {
        FillIn(user, mode, sessionId);
        Click("ok", &dialog);
    });
    Click("connect");
}

void CRemoteFixture::FillIn(const QString& user, const QString& mode, const std::optional<QString>& sessionId)
{
    Type("userName", user);
    // Answered before the ID is typed, as its field is hidden until then.
    Find<QComboBox>("haveId").setCurrentText(sessionId ? "Yes" : "No");
    if (sessionId)
        Type("sessionId", *sessionId);
    Find<QComboBox>("controlMode").setCurrentText(mode);
}

void CRemoteFixture::TypeCommand(const QString& line)
{
    Type("commandLine", line + '\n');
}

void CRemoteFixture::Chat(const CText& text)
{
    Find<CTextPane>("script").SetText(text);
    Click("send");
}

CText CRemoteFixture::Pane(const QString& name)
{
    return Find<CTextPane>(name).Text();
}

} // namespace zenthra
