#include "setup_tool/factory/view/upload_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zenthra {
namespace {

template <class Edit>
Edit* ReadOnly(const char* name, const CText& text)
{
    auto* edit = Named<Edit>(name, ToWidgetText(text));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

CUploadManagerDlg::CUploadManagerDlg(CText fileName, KFile file, QWidget* parent)
    : CWebDialog(Caption("factory", "Upload Manager"), parent), m_strFileName(std::move(fileName)),
      m_file(std::move(file))
{
    auto* memo = ReadOnly<QPlainTextEdit>("memo", m_file.memo);
    memo->setMaximumHeight(4 * fontMetrics().lineSpacing());
    auto* submit = Named<QPushButton>("submit", Caption("factory", "Submit"));

    auto* form = new QFormLayout;
    m_layout->addLayout(form);
    form->addRow(Caption("factory", "URL"), m_url);
    form->addRow(Caption("factory", "FileName"), ReadOnly<QLineEdit>("fileName", m_strFileName));
    form->addRow(Caption("factory", "Hardware Version"),
                 ReadOnly<QLineEdit>("hardwareVersion", m_file.hardwareVersion));
    form->addRow(Caption("factory", "Software Version"),
                 ReadOnly<QLineEdit>("softwareVersion", m_file.softwareVersion));
    form->addRow(Caption("factory", "Memo"), memo);
    form->addRow(Caption("factory", "K Parameters"), ReadOnly<QPlainTextEdit>("kText", m_file.parameters));
    m_layout->addWidget(submit, 0, Qt::AlignRight);
    resize(560, 440);

    RememberUrlOnClose();
    Connect(submit, &QPushButton::clicked, this, &CUploadManagerDlg::OnSubmit);
}

void CUploadManagerDlg::OnSubmit()
{
    WithDatabase(windowTitle(), [this](CFactoryDatabase& database) { ShowMessage(Submit(database)); });
}

CText CUploadManagerDlg::Submit(CFactoryDatabase& database) const
{
    switch (database.Upload(m_strFileName, m_file)) {
    case UploadOutcome::Stored: return LoadString(IDS_UPLOAD_SUCCEEDED);
    case UploadOutcome::NameTaken: return FormatString(IDS_ALREADY_ON_SERVER, m_strFileName);
    case UploadOutcome::Unconfirmed: return LoadString(IDS_UPLOAD_UNCONFIRMED);
    case UploadOutcome::Failed: break;
    }
    return database.Error();
}

} // namespace zenthra
