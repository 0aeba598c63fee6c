#pragma once

// The six graphs of a design.

#include "setup_tool/design/model/loop_responses.h"
#include "setup_tool/design/model/plot.h"

namespace zenthra {

/// In the order of the graph list; the settings files hold these numbers.
enum class GraphType : std::int32_t {
    Weights,
    Sensitivity,
    ComplementarySensitivity,
    BothSensitivities,
    Eigenvalues,
    StepResponse
};

constexpr bool IsGraphType(GraphType type)
{
    return type >= GraphType::Weights && type <= GraphType::StepResponse;
}

struct Graph {
    GraphType type;
    Plot plot;

    /// The samples as a table under a heading.
    CText Listing() const;
    /// How many of the eigenvalues shown lie in the right half-plane.
    int UnstablePoles() const;
};

/// Ends a simulation with another load, if the graph is one that shows it.
Graph ComputeGraph(GraphType type, CLoopDesign& design);

/// A step response in the frame of the step graph.
Plot StepPlot(const Curve& positions);

} // namespace zenthra
