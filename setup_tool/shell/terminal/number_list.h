#pragma once

#include <QComboBox>

namespace zenthra {

/// The motors that the terminal and the toolbox offer.
inline constexpr int kListedMotors = 15;

/// Makes "1" to `last` the items of a list, all in view when it drops down.
inline void ListNumbers(QComboBox& list, int last)
{
    list.clear();
    for (int number = 1; number <= last; ++number)
        list.addItem(QString::number(number));
    list.setMaxVisibleItems(last + 1);
}

} // namespace zenthra
