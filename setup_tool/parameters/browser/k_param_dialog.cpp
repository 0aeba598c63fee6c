/*
 * Lets the user change one parameter, by typing or by picking an offered option, beside read-only
 * facts about it. The field and the option list are kept in step by two connections that must not
 * set each other off. On OK, accept() passes the text through CheckValue and leaves the outcome in
 * m_strEdit for the caller.
 */
#include "setup_tool/parameters/browser/k_param_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/parameters/catalog/value_check.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zenthra {
namespace {

void AddLabelled(QVBoxLayout& column, const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption);
    // The label's name derives from the field's, as "value" gives "valueLabel", so the field must
    // be named beforehand.
    label->setObjectName(field->objectName() + "Label");
    column.addWidget(label);
    column.addWidget(field);
}

QLineEdit* NewFact(const char* name, const CText& text)
{
    auto* field = Named<QLineEdit>(name, ToQString(text));
    field->setReadOnly(true);
    // A click still allows the text to be selected and copied, while the Tab key passes the field
    // by.
    field->setFocusPolicy(Qt::ClickFocus);
    field->setCursorPosition(0);
    QPalette grey = field->palette();
    grey.setBrush(QPalette::Base, grey.window());
    field->setPalette(grey);
    return field;
}

} // namespace

CKParamDlg::CKParamDlg(CText name, CKParamInfo info, const CText& value, std::int32_t pulseType)
    : m_strName(std::move(name)), m_info(std::move(info)), m_strHeld(value),
      m_value(Named<QLineEdit>("value", ToQString(value), this)),
      m_options(Named<QListWidget>("options", this))
{
    setObjectName("kParamDialog");
    setWindowTitle(Caption("parameters", "K Param Setting Window"));
    for (const CText& option : OfferedOptions(m_strName, m_info, pulseType)) {
        m_options->addItem(ToQString(option));
        if (option == value)
            m_options->setCurrentRow(m_options->count() - 1);
    }
    LayOut();
    m_value->selectAll();
    m_value->setFocus();

    const auto takeOption = [this] {
        // Clearing the selection also fires this handler; the loop then finds nothing, and the
        // typed text stays.
        for (const QListWidgetItem* option : m_options->selectedItems())
            m_value->setText(option->text());
    };
    Connect(m_options, &QListWidget::itemSelectionChanged, this, takeOption);
    // textEdited reports the user's typing but not setText, so an option copied into the field
    // keeps its selection.
    Connect(m_value, &QLineEdit::textEdited, this, [this] { m_options->clearSelection(); });
}

void CKParamDlg::LayOut()
{
    constexpr int kMargin = 24;
    const int character = fontMetrics().averageCharWidth();
    // Measures the options, so they must already be in the list when LayOut runs.
    m_options->setMinimumWidth(std::max(48 * character, m_options->sizeHintForColumn(0) + kMargin));
    auto* choice = new QVBoxLayout;
    AddLabelled(*choice, Caption("parameters", "CurrentVal"), m_value);
    choice->addWidget(m_options);

    auto* facts = new QVBoxLayout;
    AddLabelled(*facts, Caption("parameters", "Max"), NewFact("max", CText(m_info.m_nMax)));
    AddLabelled(*facts, Caption("parameters", "Min"), NewFact("min", CText(m_info.m_nMin)));
    AddLabelled(*facts, Caption("parameters", "Unit"),
                NewFact("unit", m_info.m_strUnit.IsEmpty() ? "N/A" : m_info.m_strUnit));
    facts->addStretch();
    facts->addWidget(NewOkButton(*this));
    facts->addWidget(NewCancelButton(*this));

    auto* columns = new QHBoxLayout;
    columns->addLayout(choice, 1);
    columns->addSpacing(character);
    columns->addLayout(facts);

    QLineEdit* description = NewFact("description", m_info.m_strDescription);
    description->setMinimumWidth(fontMetrics().horizontalAdvance(description->text()) + kMargin);
    auto* page = new QVBoxLayout(this);
    AddLabelled(*page, Caption("parameters", "Parameter Description"), description);
    page->addLayout(columns);
}

// Warnings inform but do not hold the dialog open: whatever text CheckValue returns is taken. It
// is stored before QDialog::accept ends the dialog, so that it is ready for whoever waits for
// that.
void CKParamDlg::accept()
{
    const CheckedValue checked = CheckValue(m_strName, m_info, m_value->text().toStdString(), m_strHeld);
    for (const CText& warning : checked.warnings)
        ShowMessage(warning, {}, Icon::Warning);
    m_strEdit = checked.text;
    QDialog::accept();
}

} // namespace zenthra
