#include "setup_tool/shell/application.h"

#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QLocale>

namespace zenthra {
namespace {

COmbrixApp* g_app = nullptr;

/// The stored language; on the first start, the system's.
CText StartUpLanguage()
{
    CText language = kLanguageSetting.Read();
    if (language.IsEmpty()) {
        language = QLocale::system().language() == QLocale::Japanese ? "Japanese" : "English";
        kLanguageSetting.Write(language);
    }
    return language;
}

} // namespace

COmbrixApp& TheApp()
{
    return *g_app;
}

COmbrixApp::COmbrixApp(ToolTable tools) : m_tools(std::move(tools))
{
    g_app = this;
}

COmbrixApp::~COmbrixApp()
{
    QObject::disconnect(m_idle);
    // The session's thread uses the frame.
    m_link.m_bMirror = false;
    m_remote.reset();
    m_frame.reset();
    g_app = nullptr;
}

bool COmbrixApp::InitInstance()
{
    const CText language = StartUpLanguage();
    SetResourceLanguage(language == "Japanese" ? Language::Japanese : Language::English);
    m_settings.Load();

    m_frame = std::make_unique<CMainFrame>(*this);
    m_frame->m_strLanguage = language;
    if (!m_frame->Create())
        return false;

    m_idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                              [this] { OnIdle(); });
    m_frame->setWindowTitle(Caption(IDS_FRAME_CAPTION));
    m_frame->show();
    return true;
}

void COmbrixApp::OnIdle()
{
    if (m_link.m_bCloseRequest) {
        m_frame->RequestClose();
        m_link.m_bOpen = false;
    }
    m_frame->UpdateCommands();
}

} // namespace zenthra
