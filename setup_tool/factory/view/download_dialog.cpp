#include "setup_tool/factory/view/download_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/factory/records/serial_number.h"
#include "setup_tool/factory/view/reset_form.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace zenthra {
namespace {

QSpinBox* NewCounterBox(const char* name, int value)
{
    auto* box = Named<QSpinBox>(name);
    box->setRange(0, kHighestCounter);
    box->setValue(value);
    return box;
}

QLineEdit* NewDisabledEdit(const char* name, const CText& text)
{
    const CTextField field(name);
    field.Set(text);
    field.Edit()->setEnabled(false);
    return field.Edit();
}

void ReportDownloaded(int count)
{
    ShowMessage(FormatText("%d %s", count, LoadString(IDS_FILES_DOWNLOADED)));
}

} // namespace

CKDownloadDlg::CKDownloadDlg(DownloadSetup setup, QWidget* parent)
    : CWebDialog(Caption("factory", "KParameter Download Manager"), parent), m_setup(std::move(setup)),
      m_serialNumber(Named<QLineEdit>("serialNumber", ToQString(m_setup.serialNumber))),
      m_files(Named<QListWidget>("files")),
      m_download(Named<QPushButton>("download", Caption("factory", "Download K Files"))),
      m_start(NewCounterBox("start", m_setup.range.start)),
      m_range(NewCounterBox("range", m_setup.range.count)),
      m_reserve(Named<QPushButton>("reserve", Caption("factory", "Get Starting No and  Register Range")))
{
    m_layout->addWidget(CreateFileGroup());
    m_layout->addWidget(NewOkButton(*this), 0, Qt::AlignRight);
    resize(560, 520);

    m_bDone = m_setup.oneMotorOnly || !m_setup.rangeAllowed;
    for (QWidget* control : std::initializer_list<QWidget*>{m_start, m_range, m_reserve})
        control->setEnabled(!m_bDone);
    m_serialNumber->setEnabled(!m_setup.oneMotorOnly);

    const auto onClick = [this](QPushButton* button, void (CKDownloadDlg::*requests)(CFactoryDatabase&)) {
        Connect(button, &QPushButton::clicked, this, [this, requests] {
            WithDatabase(Caption("factory", "Downloading ...."), std::bind_front(requests, this));
        });
    };
    onClick(m_download, &CKDownloadDlg::OnDownload);
    onClick(m_reserve, &CKDownloadDlg::ReserveSerialRange);
}

QWidget* CKDownloadDlg::CreateFileGroup()
{
    auto* path = Named<QLineEdit>("path", ToQString((KFileFolder() / "").string()));
    path->setReadOnly(true);

    auto* group = new QGroupBox(Caption("factory", "K Parameter File Download"));
    auto* layout = new QVBoxLayout(group);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    form->addRow(Caption("factory", "URL"), m_url);
    form->addRow(Caption("factory", "Path to save K files"), path);
    form->addRow(Caption("factory", "SerialNo"), m_serialNumber);
    form->addRow(Caption("factory", "HardwareType"), NewDisabledEdit("hardwareType", m_setup.hardwareType));
    form->addRow(Caption("factory", "Firmware Type"), NewDisabledEdit("firmwareType", m_setup.firmwareType));
    form->addRow(Caption("factory", "File Name List"), m_files);
    layout->addWidget(m_download, 0, Qt::AlignRight);
    AddRangeControls(*layout);
    return group;
}

void CKDownloadDlg::AddRangeControls(QVBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    layout.addLayout(row);
    row->addWidget(new QLabel(Caption("factory", "Starting Number")));
    row->addWidget(m_start, 1);
    row->addWidget(new QLabel(Caption("factory", "Desired Range")));
    row->addWidget(m_range, 1);

    auto* note =
        new QLabel(Caption("factory", "The serial numbers run from today's date with the starting "
                                      "number to today's date with the starting number plus the range."));
    note->setWordWrap(true);
    layout.addWidget(note);
    layout.addWidget(m_reserve, 0, Qt::AlignRight);
}

void CKDownloadDlg::SetManualRange()
{
    m_reserve->setEnabled(false);
}

SerialRange CKDownloadDlg::ShownRange() const
{
    return {.start = m_start->value(), .count = m_range->value()};
}

void CKDownloadDlg::ReserveSerialRange(CFactoryDatabase& database)
{
    const auto range = database.ReserveRange(m_setup.hardwareType, m_range->value(), TodaysDate());
    if (!range)
        return ShowMessage(LoadString(IDS_DOWNLOAD_FAILED));
    m_start->setValue(range->start);
    // Near the highest counter the range may be shorter than the one asked for.
    m_range->setValue(range->count);
    m_reservedRange = range;
    m_bDone = true;
}

void CKDownloadDlg::OnDownload(CFactoryDatabase& database)
{
    m_files->clear();
    if (!m_setup.oneMotorOnly)
        DownloadAllHwFiles(database);
    if (!IsClosing())
        DownloadKFiles(database);
}

void CKDownloadDlg::DownloadAllHwFiles(CFactoryDatabase& database)
{
    const auto files = database.FilesOfAllHardware();
    if (!files)
        return ShowMessage(LoadString(IDS_DOWNLOAD_FAILED));
    int count = 0;
    for (const ListedFile& file : *files) {
        const CText name = ConfinedFileName(file.label);
        if (name.IsEmpty())
            continue;
        if (!SaveFile(name, file.content))
            return;
        ++count;
    }
    m_bDone = true;
    ReportDownloaded(count);
}

void CKDownloadDlg::DownloadKFiles(CFactoryDatabase& database)
{
    const CText serial = m_serialNumber->text().toStdString();
    const auto files = database.FilesOfSerial(serial);
    if (!files)
        return ShowMessage(LoadString(IDS_DOWNLOAD_FAILED));
    int count = 0;
    for (const ListedFile& file : *files) {
        const CText hardwareType = ConfinedFileName(file.label);
        if (hardwareType.IsEmpty())
            continue;
        const CText name = FormatText("%s_%d_%s", hardwareType, count + 1, ConfinedFileName(serial));
        if (!SaveFile(name + kKFileExtension, file.content))
            return;
        ++count;
        m_strFileName = name;
        m_bDone = true;
    }
    if (count == 0)
        ShowMessage(LoadString(IDS_NO_FILE_FOR_MOTOR));
    ReportDownloaded(count);
}

bool CKDownloadDlg::SaveFile(const CText& name, const CText& content)
{
    if (!WriteKFileText(name, content)) {
        ShowMessage(FormatString(IDS_FACTORY_FILE_NOT_SAVED, name));
        return false;
    }
    m_files->addItem(ToQString(name));
    return true;
}

} // namespace zenthra
