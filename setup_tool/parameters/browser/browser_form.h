#pragma once

#include "setup_tool/parameters/browser/bank_grid.h"
#include "setup_tool/parameters/sheet/parameter_tree.h"

class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;

namespace zenthra {

/// A node of the browser's tree.
struct BrowserNode {
    int motor = 0;
    /// Nothing for the motor's own node.
    std::optional<GroupId> group;
};

/// The controls of the motor browser: the tree, and beside it either the list or the bank grid.
class CBrowserForm final : public QWidget {
public:
    explicit CBrowserForm(QWidget* parent);

    void AddMotor(int motor, const std::vector<TreeNode>& nodes, const CTreeJP& labels);
    std::optional<BrowserNode> SelectedNode() const;

    void ShowRows(const std::vector<ParameterRow>& rows);
    void ShowRow(int position, const ParameterRow& row);
    void ShowBankGrid();
    /// Has the button that turns the page name the other one.
    void OfferPage(bool second);

    QTreeWidget* m_tree;
    QStackedWidget* m_pages;
    QTableWidget* m_list;
    CBankGrid* m_banks;
    QPushButton* m_nextBanks;
    QPushButton* m_saveToFile;
    QPushButton* m_applyAll;
    QPushButton* m_apply;

private:
    void SetUpList();
    void LayOut();
    void DescribeControls();
    void SetRow(int position, const ParameterRow& row);
    bool eventFilter(QObject* list, QEvent* event) override;
    int WidthOfTexts(int column) const;
    void AutoSizeColumns();
};

} // namespace zenthra
