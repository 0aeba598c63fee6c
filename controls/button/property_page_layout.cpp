/*
 * Builds the widgets of the button property page as two groups stacked in one column. Each maker
 * names its widget and connects its change signal to OnFieldChange(). MakeList() and MakeOption()
 * also record the widget with its property, while edits are recorded by the group that asks for
 * them.
 */
#include "controls/button/property_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zenthra {

CkButtonPage::CkButtonPage()
{
    auto* groups = new QVBoxLayout(this);
    groups->addWidget(MakeTextGroup());
    groups->addWidget(MakeAppearanceGroup());
    groups->addStretch();
}

QWidget* CkButtonPage::MakeTextGroup()
{
    // This has to come before the form rows, which pick their widgets from m_texts by position.
    m_texts = {{MakeEdit("textStatic"), button_id::kTextStatic},
               {MakeEdit("textHover"), button_id::kTextHover},
               {MakeEdit("textPush"), button_id::kTextPush}};

    auto* group = new QGroupBox("Text");
    auto* form = new QFormLayout(group);
    form->addRow("Static", m_texts[0].widget);
    form->addRow("Hover", m_texts[1].widget);
    form->addRow("Push", m_texts[2].widget);
    return group;
}

QWidget* CkButtonPage::MakeAppearanceGroup()
{
    // An item's place in its list is its value.
    const QStringList frames = {
        "0 - flat",   "1 - border",  "2 - 3d border raised",   "3 - 3d border sunken",
        "4 - 3d low", "5 - 3d high", "6 - 3d low with border", "7 - 3d high with border"};
    const QStringList focus = {"0 - None", "1 - DrawRect", "2 - SetHover", "3 - Both"};
    const QStringList alignments = {"0 - Left", "1 - Center", "2 - Right", "3 - Top", "4 - Bottom"};

    auto* group = new QGroupBox("Appearance");
    auto* form = new QFormLayout(group);
    form->addRow("Static", MakeList("appearanceStatic", button_id::kAppearanceStatic, frames));
    form->addRow("Hover", MakeList("appearanceHover", button_id::kAppearanceHover, frames));
    form->addRow("Push", MakeList("appearancePush", button_id::kAppearancePush, frames));
    form->addRow("Show Focus", MakeList("showFocus", button_id::kShowFocus, focus));
    form->addRow("Picture Alignment ",
                 MakeList("pictureAlignment", button_id::kPictureAlignment, alignments));
    // MakeEdit() records nothing, so the spacing edit is kept in a member of its own, apart from
    // the captions in m_texts.
    m_spacing = MakeEdit("pictureSpacing");
    form->addRow("Picture Spacing", m_spacing);
    form->addRow(MakeOption("hoverEnabled", button_id::kHoverEnabled, "&Hover Enabled"));
    form->addRow(MakeOption("showStateAsFlat", button_id::kShowStateAsFlat,
                            "&Change back color by flat or border style"));
    return group;
}

QLineEdit* CkButtonPage::MakeEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // QLineEdit stops at 32767 characters by default, which would cut a longer caption merely by
    // showing it.
    edit->setMaxLength(std::numeric_limits<int>::max());
    // textChanged also fires when code sets the text, unlike the signals used for lists and
    // options.
    connect(edit, &QLineEdit::textChanged, this, [this] { OnFieldChange(); });
    return edit;
}

QComboBox* CkButtonPage::MakeList(const char* name, DispId id, const QStringList& items)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(items);
    // addItems() selects the first item of an empty list. With -1 the list shows no value until
    // one is set.
    list->setCurrentIndex(-1);
    // activated fires only for a choice by the user, so setCurrentIndex() does not count as a
    // change.
    connect(list, &QComboBox::activated, this, [this] { OnFieldChange(); });
    m_lists.push_back({list, id});
    return list;
}

QCheckBox* CkButtonPage::MakeOption(const char* name, DispId id, const QString& label)
{
    auto* option = new QCheckBox(label);
    option->setObjectName(name);
    connect(option, &QCheckBox::clicked, this, [this] { OnFieldChange(); });
    m_options.push_back({option, id});
    return option;
}

} // namespace zenthra
