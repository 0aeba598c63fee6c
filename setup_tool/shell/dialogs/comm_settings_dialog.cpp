/*
 * Lets the user choose a port, baud rate and serial or TCP/IP link, stores the choice and connects
 * with it. The constructor lays out the fields, fills them from the stored settings and connects
 * the signals last. Open COM runs OnOpen(), which closes the dialog unless the port could not be
 * opened; Exit and closing the window go through GiveUpUnlessOpen(). Connecting pumps messages, so
 * m_bConnecting keeps the dialog from being dismissed meanwhile, and m_bOpened carries the result
 * to the caller.
 */
#include "setup_tool/shell/dialogs/comm_settings_dialog.h"

#include "platform/com_ports.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/dialogs/number_entry.h"
#include "setup_tool/shell/frame/connection.h"
#include "setup_tool/shell/frame/tool_bar_icons.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"
#include "setup_tool/shell/pictures/pictures.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace zenthra {
namespace {

// kBaudIndexSetting stores a position in this list, not a rate, so inserting or reordering entries
// changes what stored settings mean. LoadSettings() also labels the fallback position as 38400,
// which is index 2 here.
constexpr int kBaudRates[] = {9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
constexpr int kTcpCommType = 1;

class CBanner final : public QWidget {
public:
    CBanner() { setMinimumSize(400, 96); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The image is made at the first paint and again when the pixel ratio changes, for example
        // from 1 to 2 on a denser screen. This relies on BannerName() returning an image that
        // carries the ratio it was given; otherwise every paint would build a new one.
        if (m_name.isNull() || m_name.devicePixelRatio() != devicePixelRatioF())
            m_name = BannerName(devicePixelRatioF());
        DrawBanner(painter, rect(), m_name);
    }

    QImage m_name;
};

QString PresentPorts()
{
    QStringList lines;
    for (const ComPort& port : ListComPorts())
        lines << ToQString(port.Name() + ": " + port.device.string());
    return lines.isEmpty() ? Caption("shell", "No COM port is present.") : lines.join('\n');
}

} // namespace

CCommSettingsDlg::CCommSettingsDlg(QWidget* parent)
    : QDialog(parent), m_fields(Named<QWidget>("fields")), m_baud(Named<QComboBox>("baudRate")),
      m_port(Named<QLineEdit>("port")), m_serial(Named<QRadioButton>("serial", Caption("shell", "Serial"))),
      m_tcp(Named<QRadioButton>("tcp", Caption("shell", "TCP/IP"))),
      m_addressLabel(Named<QLabel>("addressLabel", Caption("shell", "IP, Mac, MotorID"))),
      m_address(Named<QLineEdit>("address")),
      m_open(Named<QPushButton>("open", Caption("shell", "Open COM"))),
      m_exit(Named<QPushButton>("exit", Caption("shell", "Exit")))
{
    setObjectName("commSettingsDialog");
    setWindowTitle("Ombrix");
    LayOut();
    LoadSettings();

    m_port->installEventFilter(this);
    // The link takes the type only when Open COM connects with it: a cancelled choice leaves it alone.
    Connect(m_tcp, &QRadioButton::toggled, this, &CCommSettingsDlg::ShowCommType);
    Connect(m_open, &QPushButton::clicked, this, &CCommSettingsDlg::OnOpen);
    Connect(m_exit, &QPushButton::clicked, this, [this] {
        GiveUpUnlessOpen();
        accept();
    });
}

void CCommSettingsDlg::LayOut()
{
    auto* types = new QHBoxLayout;
    types->addWidget(m_serial);
    types->addWidget(m_tcp, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_open);
    buttons->addWidget(m_exit);

    auto* form = new QFormLayout(m_fields);
    form->setContentsMargins(22, 14, 22, 16);
    form->setSpacing(10);
    form->addRow(Caption("shell", "COM Port"), m_port);
    form->addRow(Caption("shell", "BaudRate"), m_baud);
    form->addRow(Caption("shell", "Communication Type"), types);
    form->addRow(m_addressLabel, m_address);
    form->addRow(buttons);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins({});
    column->addWidget(new CBanner);
    column->addWidget(m_fields);
    m_open->setDefault(true);
    m_port->setFocus();
}

void CCommSettingsDlg::LoadSettings()
{
    for (const int rate : kBaudRates)
        m_baud->addItem(QString::number(rate), rate);
    // Only the text of the entry changes. Its data stays the plain number, which is why OnOpen()
    // takes the rate from currentData() and not from the text.
    m_baud->setItemText(kBaudIndexSetting.fallback, Caption("shell", "38400 = Default"));
    const int baudIndex = kBaudIndexSetting.Read();
    // The stored index may not fit the list: with eight rates, -1 or 8 selects the fallback, while
    // 0 to 7 are taken as they are.
    m_baud->setCurrentIndex(baudIndex >= 0 && baudIndex < m_baud->count() ? baudIndex
                                                                          : kBaudIndexSetting.fallback);

    m_port->setText(QString::number(kCommPortSetting.Read()));
    m_port->selectAll();
    m_port->setToolTip(PresentPorts());
    m_address->setText(ToQString(kAddressSetting.Read()));
    (kCommTypeSetting.Read() == kTcpCommType ? m_tcp : m_serial)->setChecked(true);
    // Called directly because the toggled signal is not connected yet when the constructor loads
    // the settings.
    ShowCommType();

    // An empty setting counts like one with an 'N' in it: both hide the TCP/IP choice and the row
    // of its address.
    if (const CText card = kEthernetCardSetting.Read(); card.IsEmpty() || card.Contains('N')) {
        m_tcp->hide();
        static_cast<QFormLayout*>(m_fields->layout())->setRowVisible(m_address, false);
    }
}

void CCommSettingsDlg::ShowCommType()
{
    m_address->setEnabled(m_tcp->isChecked());
    m_baud->setEnabled(!m_tcp->isChecked());
}

// An empty result means that the user has already been told what is wrong, so the caller just
// returns. An empty field gets its own message, apart from the one for text that is not an
// integer.
std::optional<int> CCommSettingsDlg::ReadPortNumber()
{
    if (const std::optional<double> port = NumberIn(*m_port, NumberKind::Integer))
        return static_cast<int>(*port);
    ComplainOf(*m_port, m_port->text().isEmpty() ? LoadString(IDS_INPUT_AN_INTEGER)
                                                 : NoNumberMessage(NumberKind::Integer));
    return std::nullopt;
}

void CCommSettingsDlg::OnOpen()
{
    const std::optional<int> port = ReadPortNumber();
    if (!port)
        return;
    const ConnectionSettings settings{.tcp = m_tcp->isChecked(),
                                      .port = *port,
                                      .baud = m_baud->currentData().toInt(),
                                      .address = m_address->text().toStdString()};
    // Stored before the attempt, so the entries come up again next time even if connecting fails.
    kCommPortSetting.Write(settings.port);
    kBaudIndexSetting.Write(m_baud->currentIndex());
    kCommTypeSetting.Write(settings.tcp ? kTcpCommType : 0);
    kAddressSetting.Write(settings.address);

    // Connecting pumps, and must not be started twice or left half done.
    const auto setConnecting = [this](bool connecting) {
        m_bConnecting = connecting;
        m_fields->setEnabled(!connecting);
        setCursor(connecting ? Qt::WaitCursor : Qt::ArrowCursor);
        m_port->setFocus();
    };
    // Disabling m_fields also disables Open COM and Exit, which lie in its form. The guard is set
    // up right after, so that the fields come back on every way out, including an exception from
    // ConnectToMotors().
    setConnecting(true);
    const auto finished = qScopeGuard([&] { setConnecting(false); });
    // Only PortNotOpened keeps the dialog up for another try; every other outcome closes it.
    // accept() works although m_bConnecting is still true here, because only reject() and
    // closeEvent() look at that flag.
    m_bOpened = ConnectToMotors(TheFrame(), settings) != ConnectionOutcome::PortNotOpened;
    if (m_bOpened)
        accept();
}

void CCommSettingsDlg::GiveUpUnlessOpen()
{
    // With an open link, leaving the dialog keeps the connection and m_bOpened as they are.
    if (TheLink().IsOpen())
        return;
    m_bOpened = false;
    TheFrame().ClosePort();
}

void CCommSettingsDlg::reject()
{
    // QDialog sends both the Escape key and the closing of the window through here, so this one
    // test holds the dialog open while connecting.
    if (!m_bConnecting)
        QDialog::reject();
}

void CCommSettingsDlg::closeEvent(QCloseEvent* event)
{
    if (!m_bConnecting)
        RunHandler(this, [this] { GiveUpUnlessOpen(); });
    // The base class calls reject(). While connecting that leaves the dialog visible, and QDialog
    // then ignores the close event.
    QDialog::closeEvent(event);
}

void CCommSettingsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a window manager nobody else would give it the keyboard.
    activateWindow();
}

bool CCommSettingsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // An adapter may have been plugged in since the dialog came up.
    if (watched == m_port && event->type() == QEvent::ToolTip)
        m_port->setToolTip(PresentPorts());
    // The event is passed on after the update, so the tip that is about to appear already shows
    // the new list.
    return QDialog::eventFilter(watched, event);
}

} // namespace zenthra
