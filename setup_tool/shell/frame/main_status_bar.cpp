#include "setup_tool/shell/frame/main_status_bar.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/link/comm_link.h"

#include <QLabel>
#include <QStatusTipEvent>

#include <climits>

namespace zenthra {
namespace {

CText EchoText(bool echoOn)
{
    return LoadString(echoOn ? OMBRIX_TEXT("shell", "Echo On") : OMBRIX_TEXT("shell", "Echo Off"));
}

CText SerialPortText(int port)
{
    constexpr int kHighestPortWithCommand = 6;
    if (port == 0)
        return LoadString(IDS_USB_OPENED);
    return port >= 1 && port <= kHighestPortWithCommand ? FormatString(IDS_COM_OPENED, port) : CText();
}

/// A few hours at full speed would overflow the total.
void AddBytes(int& total, int bytes)
{
    total += std::min(bytes, INT_MAX - total);
}

} // namespace

CMainStatusBar::CMainStatusBar(QWidget* parent) : QStatusBar(parent), m_message(Named<QLabel>("messagePane"))
{
    setObjectName("statusBar");
    setSizeGripEnabled(false);
    parent->installEventFilter(this);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);

    m_message->setTextFormat(Qt::PlainText);
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_message->setMinimumWidth(m_message->fontMetrics().horizontalAdvance("Ready") * 2);
    addWidget(m_message, 1);
    m_motor = AddPane("motorPane");
    m_port = AddPane("portPane");
    m_received = AddPane("receivedPane");
    m_transmitted = AddPane("transmittedPane");

    SetMessageText(LoadString(IDS_READY));
    Show(m_motor, [] { return LoadString(IDS_RESPONSE_MODE); });
}

CMainStatusBar::Pane CMainStatusBar::AddPane(const char* name)
{
    auto* label = Named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(int{QFrame::StyledPanel} | QFrame::Sunken);
    addPermanentWidget(label);
    label->hide();
    return {label, [] { return CText(); }};
}

void CMainStatusBar::Show(Pane& pane, std::function<CText()> text)
{
    pane.text = std::move(text);
    pane.label->setText(ToQString(pane.text()));
    pane.label->setVisible(!pane.label->text().isEmpty());
}

int CMainStatusBar::ComfortableWidth() const
{
    constexpr int kCharacters = 155;
    return kCharacters * fontMetrics().averageCharWidth();
}

void CMainStatusBar::SetMessageText(const CText& text)
{
    m_messageText = ToQString(text);
    m_message->setText(m_messageText);
}

/// Prompts go into the message pane: QStatusBar's own are painted over it once the bar is laid out anew.
bool CMainStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return QStatusBar::eventFilter(watched, event);
    const QString prompt = static_cast<QStatusTipEvent*>(event)->tip();
    m_message->setText(prompt.isEmpty() ? m_messageText : prompt);
    return true;
}

void CMainStatusBar::ShowVersion(const CText& version, bool echoOn)
{
    Show(m_motor, [=] { return version + ", " + EchoText(echoOn); });
}

void CMainStatusBar::ShowResponseMode(const CText& version, bool echoOn)
{
    Show(m_motor,
         [=] { return "FirmVer=" + version + ", " + LoadString(IDS_RESPONSE_MODE) + EchoText(echoOn); });
}

void CMainStatusBar::ShowPortStatus(int port, const CCommLink& link)
{
    if (link.m_nMode == CCommLink::Mode::Custom)
        Show(m_port, [setting = link.m_strCustomSetting] { return "IP=" + setting; });
    else
        Show(m_port, [port] { return SerialPortText(port); });
}

void CMainStatusBar::CountReceived(int bytes)
{
    AddBytes(m_nRxBytes, bytes);
    Show(m_received, [this] { return FormatString(IDS_RECEIVED, m_nRxBytes); });
}

void CMainStatusBar::CountTransmitted(int bytes)
{
    AddBytes(m_nTxBytes, bytes);
    Show(m_transmitted, [this] { return FormatString(IDS_TRANSMITTED, m_nTxBytes); });
}

void CMainStatusBar::Retranslate()
{
    SetMessageText(LoadString(IDS_READY));
    for (Pane* pane : {&m_motor, &m_port, &m_received, &m_transmitted})
        Show(*pane, pane->text);
}

} // namespace zenthra
