#include "setup_tool/factory/view/reset_form.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zenthra {
namespace {

constexpr int kLongestMotorPassword = 5;

struct InterfaceChoice {
    const char* name;
    Translatable caption;
    const char* type;
};

/// In the order of their codes.
constexpr InterfaceChoice kInterfaceChoices[] = {
    {"pType", OMBRIX_TEXT("factory", "P Type"), "Pulse"},
    {"vType", OMBRIX_TEXT("factory", "V Type"), "Voltage"},
    {"cType", OMBRIX_TEXT("factory", "C Type"), "Computer"},
};

QPushButton* AddButton(QWidget& group, const char* name, const QString& caption)
{
    auto* button = Named<QPushButton>(name, caption);
    group.layout()->addWidget(button);
    return button;
}

void AddRadio(QWidget& group, QButtonGroup& radios, int id, const char* name, const QString& caption)
{
    auto* radio = Named<QRadioButton>(name, caption);
    radios.addButton(radio, id);
    group.layout()->addWidget(radio);
}

/// What cannot be edited, such as the serial number, must still be easy to read.
void KeepLegible(QWidget& edit)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    edit.setPalette(palette);
}

} // namespace

CTextField::CTextField(const char* name) : m_edit(Named<QLineEdit>(name))
{
    KeepLegible(*m_edit);
}

CText CTextField::Get() const
{
    return m_edit->text().toStdString();
}

void CTextField::Set(const CText& text) const
{
    // Setting the same text would move the cursor of a user who is typing it.
    if (text != Get())
        m_edit->setText(ToQString(text));
}

CResetForm::CResetForm(QWidget& view)
    : m_kFiles(Named<QComboBox>("kFiles")), m_kText(Named<QPlainTextEdit>("kText")),
      m_interface(new QButtonGroup(&view)), m_overwrite(new QButtonGroup(&view)),
      m_status(Named<QLabel>("status"))
{
    auto* left = new QVBoxLayout;
    left->addWidget(CreateFileGroup(), 1);
    left->addWidget(CreatePasswordGroup());
    auto* right = new QVBoxLayout;
    right->addWidget(CreateInterfaceGroup());
    right->addWidget(CreateOverwriteGroup());
    right->addWidget(CreateInformationGroup(), 1);

    m_status->setTextFormat(Qt::PlainText);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* grid = new QGridLayout(&view);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addWidget(CreateWebButtons(), 1, 0);
    grid->addWidget(CreateMotorButtons(), 1, 1);
    grid->addWidget(m_status, 2, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    EnableNothing();
}

QGroupBox* CResetForm::NewLockableGroup(const QString& title)
{
    return m_lockable.emplace_back(new QGroupBox(title));
}

QWidget* CResetForm::CreateFileGroup()
{
    m_kFiles->setEditable(true);
    m_kFiles->setInsertPolicy(QComboBox::NoInsert);
    m_kFiles->setCompleter(nullptr);
    m_kText->setTabChangesFocus(true);
    KeepLegible(*m_kText);
    m_save = Named<QPushButton>("save", Caption("factory", "Save"));

    QGroupBox* group = NewLockableGroup(Caption("factory", "MotorType and KSetting File"));
    auto* layout = new QVBoxLayout(group);
    auto* header = new QFormLayout;
    layout->addWidget(m_kFiles);
    layout->addLayout(header);
    header->addRow(Caption("factory", "Hardware Version"), m_strHardwareVersion.Edit());
    header->addRow(Caption("factory", "Software Version"), m_strFirmwareVersion.Edit());
    header->addRow(Caption("factory", "Memo"), m_strMemo.Edit());
    layout->addWidget(m_kText);
    layout->addWidget(m_save, 0, Qt::AlignRight);
    return group;
}

QWidget* CResetForm::CreateInterfaceGroup()
{
    QGroupBox* group = NewLockableGroup(Caption("factory", "Interface Type"));
    group->setLayout(new QHBoxLayout);
    for (int id = 0; const InterfaceChoice& choice : kInterfaceChoices)
        AddRadio(*group, *m_interface, id++, choice.name, Caption(choice.caption));
    return group;
}

QWidget* CResetForm::CreateOverwriteGroup()
{
    QGroupBox* group = NewLockableGroup(Caption("factory", "Overwrite SN"));
    group->setLayout(new QHBoxLayout);
    AddRadio(*group, *m_overwrite, kOverwriteSerial, "overwriteYes", Caption("factory", "Yes"));
    AddRadio(*group, *m_overwrite, kKeepSerial, "overwriteNo", Caption("factory", "No"));
    return group;
}

QWidget* CResetForm::CreatePasswordGroup()
{
    m_strMotorPassword.Edit()->setMaxLength(kLongestMotorPassword);
    m_strMotorPassword.Edit()->setEchoMode(QLineEdit::Password);
    m_strAgentPassword.Edit()->setEchoMode(QLineEdit::Password);

    QGroupBox* group = NewLockableGroup(Caption("factory", "Password"));
    auto* form = new QFormLayout(group);
    form->addRow(Caption("factory", "Zenthra Pwd"), m_strMotorPassword.Edit());
    form->addRow(Caption("factory", "Agent Pwd"), m_strAgentPassword.Edit());
    return group;
}

QWidget* CResetForm::CreateInformationGroup()
{
    QGroupBox* group = NewLockableGroup(Caption("factory", "Motor Information"));
    auto* form = new QFormLayout(group);
    form->addRow(Caption("factory", "Production Date"), m_strProductDate.Edit());
    form->addRow(Caption("factory", "Serial Number"), m_strSerialNumber.Edit());
    form->addRow(Caption("factory", "Product ID"), m_strProductID.Edit());
    form->addRow(Caption("factory", "Interface Type"), m_strInterfaceType.Edit());
    form->addRow(Caption("factory", "User ID"), m_strUserID.Edit());
    form->addRow(Caption("factory", "Counter"), m_strCounter.Edit());
    form->addRow(Caption("factory", "Starting Value"), m_strStartingValue.Edit());
    form->addRow(Caption("factory", "Ending Value"), m_strEndingValue.Edit());
    return group;
}

QWidget* CResetForm::CreateMotorButtons()
{
    auto* group = new QGroupBox(Caption("factory", "Set and Test"));
    group->setLayout(new QHBoxLayout);
    m_resetMotor = AddButton(*group, "resetMotor", Caption("factory", "Reset Motor"));
    m_testMotor = AddButton(*group, "testMotor", Caption("factory", "Test Motor"));
    m_stopMotor = AddButton(*group, "stopMotor", Caption("factory", "Stop Motor"));
    return group;
}

QWidget* CResetForm::CreateWebButtons()
{
    QGroupBox* group = NewLockableGroup(Caption("factory", "Using Web DB Data"));
    group->setLayout(new QHBoxLayout);
    m_download = AddButton(*group, "downloadKParamRange", Caption("factory", "DnloadKParam_Range"));
    m_upload = AddButton(*group, "uploadKParam", Caption("factory", "UpLoadKParam"));
    m_register = AddButton(*group, "uploadLogFile", Caption("factory", "UploadLogFile"));
    return group;
}

void CResetForm::EnableAll(bool enabled)
{
    for (const QGroupBox* group : m_lockable) {
        for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->setEnabled(enabled);
    }
    for (QPushButton* button : {m_resetMotor, m_testMotor, m_stopMotor})
        button->setEnabled(enabled);
}

void CResetForm::EnableNothing(bool butDownload)
{
    EnableAll(false);
    m_download->setEnabled(butDownload);
}

void CResetForm::EnableFor(bool factoryMode)
{
    EnableAll(true);
    m_testMotor->setEnabled(false);
    for (const CTextField& field : {m_strProductDate, m_strSerialNumber, m_strProductID, m_strInterfaceType})
        field.Edit()->setEnabled(false);

    for (const CTextField& field :
         {m_strHardwareVersion, m_strFirmwareVersion, m_strMemo, m_strMotorPassword, m_strAgentPassword})
        field.Edit()->setEnabled(factoryMode);
    for (QAbstractButton* button :
         m_interface->buttons() + m_overwrite->buttons() + QList<QAbstractButton*>{m_save, m_upload})
        button->setEnabled(factoryMode);
    m_kText->setEnabled(factoryMode);
    EnableRange(factoryMode);
}

void CResetForm::EnableRange(bool enabled)
{
    for (const CTextField& field : {m_strCounter, m_strStartingValue, m_strEndingValue})
        field.Edit()->setEnabled(enabled);
}

void CResetForm::SetLocked(bool locked)
{
    for (QGroupBox* group : m_lockable)
        group->setEnabled(!locked);
}

KFile CResetForm::File() const
{
    return {.hardwareVersion = m_strHardwareVersion.Get(),
            .softwareVersion = m_strFirmwareVersion.Get(),
            .memo = m_strMemo.Get(),
            .parameters = FromWidgetText(m_kText->toPlainText()),
            .tails = m_headerTails};
}

void CResetForm::ShowFile(const KFile& file)
{
    m_strHardwareVersion.Set(file.hardwareVersion);
    m_strFirmwareVersion.Set(file.softwareVersion);
    m_strMemo.Set(file.memo);
    m_headerTails = file.tails;
    m_kText->setPlainText(ToWidgetText(file.parameters));
    m_kText->document()->setModified(false);
}

void CResetForm::ShowFileNames(const std::vector<CText>& names, const CText& selected)
{
    m_kFiles->clear();
    for (const CText& name : names)
        m_kFiles->addItem(ToQString(name));
    // The list is sorted, so the name itself comes before longer ones that start with it.
    m_kFiles->setCurrentIndex(std::max(m_kFiles->findText(ToQString(selected), Qt::MatchStartsWith), 0));
}

CounterRange CResetForm::Range() const
{
    return {.counter = m_strCounter.Get(),
            .ending = m_strEndingValue.Get(),
            .starting = m_strStartingValue.Get()};
}

void CResetForm::ShowRange(const CounterRange& range)
{
    m_strCounter.Set(range.counter);
    m_strEndingValue.Set(range.ending);
    m_strStartingValue.Set(range.starting);
}

int CResetForm::InterfaceIndex() const
{
    return m_interface->checkedId();
}

void CResetForm::ShowInterface(int index)
{
    m_interface->setExclusive(false);
    for (QAbstractButton* radio : m_interface->buttons())
        radio->setChecked(m_interface->id(radio) == index);
    m_interface->setExclusive(true);
    if (InterfaceIndex() >= 0)
        m_strInterfaceType.Set(kInterfaceChoices[index].type);
}

} // namespace zenthra
