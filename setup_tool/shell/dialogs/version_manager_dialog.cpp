#include "setup_tool/shell/dialogs/version_manager_dialog.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/files/version_file.h"
#include "setup_tool/shell/handler.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zenthra {
namespace {

QStringList SplitVersions(const QString& text)
{
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

CText JoinVersions(const QListWidget& list)
{
    QStringList versions;
    for (int row = 0; row < list.count(); ++row)
        versions << list.item(row)->text();
    return versions.join(' ').toStdString();
}

} // namespace

CVersionManagerDlg::CVersionManagerDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("versionManagerDialog");
    setWindowTitle(Caption("shell", "Version Management"));
    const VersionLists versions = LoadVersionLists();

    auto* column = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    auto* changes = new QHBoxLayout;
    auto* endings = new QHBoxLayout;
    for (QLayout* row : {sides, changes, endings})
        column->addLayout(row);
    sides->addLayout(LayOutSide(m_family, "family", Caption("shell", "Zenthra Version"), versions.family));
    sides->addLayout(LayOutSide(m_vendor, "vendor", Caption("shell", "Velkora Version"), versions.vendor));
    changes->addWidget(NewButton("delete", Caption("shell", "Delete"), &CVersionManagerDlg::OnDelete));
    changes->addWidget(NewButton("edit", Caption("shell", "Edit"), &CVersionManagerDlg::OnEdit));
    changes->addWidget(NewButton("add", Caption("shell", "Add"), &CVersionManagerDlg::OnAdd));
    endings->addWidget(NewButton("save", Caption("shell", "Save"), &CVersionManagerDlg::Save));
    endings->addWidget(NewOkButton(*this));
    resize(320, 340);

    m_vendor.list->setCurrentRow(0);
    m_vendor.list->setFocus();
}

QLayout* CVersionManagerDlg::LayOutSide(Side& side, const QString& name, const QString& caption,
                                        const CText& versions)
{
    side.edit = Named<QLineEdit>(qPrintable(name + "Version"), this);
    side.list = Named<QListWidget>(qPrintable(name + "List"), this);
    side.list->setSortingEnabled(true);
    side.list->addItems(SplitVersions(ToQString(versions)));
    side.edit->installEventFilter(this);
    side.list->installEventFilter(this);
    Connect(side.list, &QListWidget::itemSelectionChanged, this, [this, &side] {
        m_active = &side;
        for (const QListWidgetItem* item : side.list->selectedItems())
            side.edit->setText(item->text());
    });

    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption));
    column->addWidget(side.edit);
    column->addWidget(side.list);
    return column;
}

QPushButton* CVersionManagerDlg::NewButton(const char* name, const QString& caption,
                                           void (CVersionManagerDlg::*handler)())
{
    auto* button = Named<QPushButton>(name, caption, this);
    Connect(button, &QPushButton::clicked, this, handler);
    return button;
}

bool CVersionManagerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        m_active = watched == m_family.edit || watched == m_family.list ? &m_family : &m_vendor;
    return QDialog::eventFilter(watched, event);
}

void CVersionManagerDlg::OnAdd()
{
    m_active->list->addItems(SplitVersions(m_active->edit->text()));
}

void CVersionManagerDlg::OnEdit()
{
    OnDelete();
    OnAdd();
}

void CVersionManagerDlg::OnDelete()
{
    const QList<QListWidgetItem*> selected = m_active->list->selectedItems();
    // Otherwise the list would select a neighbour, and that would replace the text being edited.
    m_active->list->setCurrentItem(nullptr);
    m_active->list->clearSelection();
    qDeleteAll(selected);
}

void CVersionManagerDlg::Save()
{
    SaveVersionLists({.family = JoinVersions(*m_family.list), .vendor = JoinVersions(*m_vendor.list)});
}

} // namespace zenthra
