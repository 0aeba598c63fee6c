#pragma once

#include "common/text/text.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QPlainTextEdit;

namespace zenthra {

/// Edit boxes for a motor's programs, fifteen to a page.
class CBankGrid final : public QWidget {
public:
    static constexpr int kCells = 15;

    explicit CBankGrid(QWidget* parent);

    /// A box beyond the last program is disabled, since nothing typed there could be written.
    void ShowPrograms(const std::vector<CText>& programs, int first);

    /// The user has changed the program at this index.
    std::function<void(int index, const CText& text)> onEdited;

private:
    std::array<QPlainTextEdit*, kCells> m_cells{};
    int m_nFirst = 0;
};

} // namespace zenthra
