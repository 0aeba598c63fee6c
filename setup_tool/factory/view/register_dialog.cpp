#include "setup_tool/factory/view/register_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/factory/web/registration.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zenthra {
namespace {

struct LogColumn {
    Translatable heading;
    CText CResetLogRecord::*field;
    bool secret = false;
};

constexpr LogColumn kLogColumns[] = {
    {OMBRIX_TEXT("factory", "Type"), &CResetLogRecord::productId},
    {OMBRIX_TEXT("factory", "Interface"), &CResetLogRecord::interfaceIndex},
    {OMBRIX_TEXT("factory", "SerialNo"), &CResetLogRecord::serialNumber},
    {OMBRIX_TEXT("factory", "Date"), &CResetLogRecord::date},
    {OMBRIX_TEXT("factory", "KFile"), &CResetLogRecord::kFile},
    {OMBRIX_TEXT("factory", "MPWD"), &CResetLogRecord::motorPassword, true},
    {OMBRIX_TEXT("factory", "APWD"), &CResetLogRecord::agentPassword, true},
    {OMBRIX_TEXT("factory", "UserID"), &CResetLogRecord::userId},
    {OMBRIX_TEXT("factory", "Sent"), &CResetLogRecord::state},
};

} // namespace

CRegisterWebDbDlg::CRegisterWebDbDlg(QWidget* parent)
    : CWebDialog(Caption("factory", "Register to Web DB"), parent), m_list(Named<QTreeWidget>("records")),
      m_records(ReadResetLog())
{
    auto* address = new QGroupBox(Caption("factory", "Web URL"));
    (new QHBoxLayout(address))->addWidget(m_url);
    auto* registerButton = Named<QPushButton>("register", Caption("factory", "Register"));
    QPushButton* doneButton = NewOkButton(*this);
    doneButton->setText(Caption("factory", "Done"));

    auto* bottom = new QHBoxLayout;
    m_layout->addWidget(m_list);
    m_layout->addLayout(bottom);
    bottom->addWidget(address, 1);
    bottom->addWidget(registerButton, 0, Qt::AlignBottom);
    bottom->addWidget(doneButton, 0, Qt::AlignBottom);
    resize(820, 400);

    CreateColumns();
    RefreshList();
    RememberUrlOnClose();
    Connect(registerButton, &QPushButton::clicked, this, &CRegisterWebDbDlg::OnRegister);
}

void CRegisterWebDbDlg::CreateColumns()
{
    QStringList headings;
    for (const LogColumn& column : kLogColumns)
        headings << Caption(column.heading);
    m_list->setHeaderLabels(headings);
    m_list->setRootIsDecorated(false);
}

void CRegisterWebDbDlg::RefreshList()
{
    m_list->clear();
    if (m_records) {
        for (const CResetLogRecord& record : *m_records)
            AddRow(record);
    }
    for (int column = 0; column < m_list->columnCount(); ++column) {
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, m_list->columnWidth(column) + fontMetrics().height());
    }
}

void CRegisterWebDbDlg::AddRow(const CResetLogRecord& record)
{
    QStringList cells;
    for (const LogColumn& column : kLogColumns) {
        const CText& value = record.*column.field;
        cells << (column.secret && !value.IsEmpty() ? "****" : ToQString(value));
    }
    m_list->addTopLevelItem(new QTreeWidgetItem(cells));
}

void CRegisterWebDbDlg::OnRegister()
{
    // Another instance may have logged resets since the dialog opened.
    m_records = ReadResetLog();
    RefreshList();
    if (!m_records) {
        ShowMessage(FormatString(IDS_FACTORY_FILE_NOT_READ, kResetLogName));
        ShowMessage(LoadString(IDS_REGISTER_FAILED));
        return;
    }
    WithDatabase(Caption("factory", "Uploading the data..."), [this](CFactoryDatabase& database) {
        const int count = m_list->topLevelItemCount();
        if (RegisterRecords(database, *m_records, [this] { RefreshList(); }))
            ShowMessage(FormatText("%s(%d files)!", LoadString(IDS_REGISTER_SUCCEEDED), count));
        else
            ShowMessage(LoadString(IDS_REGISTER_FAILED));
    });
}

} // namespace zenthra
