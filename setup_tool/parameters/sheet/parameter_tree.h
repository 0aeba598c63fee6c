#pragma once

// The groups that the browser sorts a motor's parameters into.

#include "setup_tool/parameters/sheet/parameter_sheet.h"
#include "setup_tool/parameters/sheet/tree_labels.h"

#include <optional>

namespace zenthra {

/// These hold for all motors of a link alike.
struct TreeConditions {
    bool factoryMode = false;
    bool vendorMotor = false;
    Generation generation = Generation::Earlier;
};

struct TreeNode {
    /// 1 for a child of the motor's own node.
    int depth;
    GroupId group;
};

/// From top to bottom.
std::vector<TreeNode> TreeOfMotor(int motor, const TreeConditions& conditions);

/// The rows of a group, less those of values that the motor does not have.
std::vector<Parameter> ParametersOf(GroupId group, const CTableLayout& layout,
                                    const TreeConditions& conditions);

/// Nothing for a group that shows rows.
std::optional<ProgramKind> ProgramsShownBy(GroupId group);

} // namespace zenthra
