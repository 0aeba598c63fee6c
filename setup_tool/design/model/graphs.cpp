/*
 * Turns a loop design into the samples of a chart and into the text listing of the same data.
 * ComputeGraph() joins the fixed layout of a graph type with samples computed from the design.
 * Listing() later reads those samples through the column order of the same table entry. The place
 * of a value within a sample is therefore an agreement between the sample builders and
 * kGraphForms, and the two have to change together.
 */
#include "setup_tool/design/model/graphs.h"

#include <algorithm>
#include <span>

namespace zenthra {
namespace {

// The line count includes the frequency in place 0 of each sample: 3 for two curves, 5 for four.
constexpr PlotLayout BodeLayout(int lines, Translatable title)
{
    return {PlotMode::Logarithmic,
            lines,
            title,
            {0, 3, 3, OMBRIX_TEXT("design", "Frequency (rad/sec)")},
            {-60, 40, 5, OMBRIX_TEXT("design", "Magnitude (dB)")}};
}

constexpr Translatable kComplementaryTitle = OMBRIX_TEXT("design", "Complementary Sensitivity and inv(W2)");

// What is fixed for one type of graph. Columns that an entry leaves out are 0; they are still
// passed to the formatting, but its row format has no place for them.
struct GraphForm {
    PlotLayout layout;
    Translatable heading;
    const char* rowFormat;
    /// The lines in the order of the listing's columns.
    std::array<int, 5> columns;
};

// Indexed by GraphType, so the entries must keep the order of that enum. The columns undo the
// order of drawing: a sensitivity sample holds the frequency, inv(W1) and S, so {10, 20, -3} is
// listed through {0, 2, 1} as 10.00, -3.00, 20.00.
constexpr GraphForm kGraphForms[] = {
    {.layout = BodeLayout(3, OMBRIX_TEXT("design", "W1 and W2")),
     .heading = OMBRIX_TEXT("design", "Data of Frequency Response\r\nW(rad/s)\t W1(db)\tW2(dB)\r\n"),
     .rowFormat = "%5.2f\t %5.2f\t%5.2f\r\n",
     .columns = {0, 1, 2}},
    {.layout = BodeLayout(3, OMBRIX_TEXT("design", "Sensitivity and inv(W1)")),
     .heading = OMBRIX_TEXT("design", "Data of Frequency Response\r\nW(rad/s)\tS(db)\tinv(W1)(dB)\r\n"),
     .rowFormat = "%5.2f\t%5.2f\t%5.2f\r\n",
     .columns = {0, 2, 1}},
    {.layout = BodeLayout(3, kComplementaryTitle),
     .heading = OMBRIX_TEXT("design", "Data of Frequency Response\r\nW(rad/s)\tT(db)\tinv(W2)(dB)\r\n"),
     .rowFormat = "%5.2f\t%5.2f\t%5.2f\r\n",
     .columns = {0, 2, 1}},
    {.layout = BodeLayout(5, kComplementaryTitle),
     .heading = OMBRIX_TEXT("design",
                            "Data of Frequency Response\r\nW(rad/s)\tS(dB)\tT(dB)  1/W1(dB) 1/W2(dB) \r\n"),
     .rowFormat = "%5.2f\t%5.2f\t%5.2f\t%5.2f\t%5.2f\r\n",
     .columns = {0, 3, 4, 1, 2}},
    {.layout = {PlotMode::Markers,
                2,
                OMBRIX_TEXT("design", "EigenValues"),
                {-200, 0, 5, OMBRIX_TEXT("design", "Real")},
                {-200, 200, 4, OMBRIX_TEXT("design", "Imag")}},
     .heading = OMBRIX_TEXT("design", "EigenValues\r\nReal\tImag\r\n"),
     .rowFormat = "%5.2f\t%5.2f\r\n",
     .columns = {0, 1}},
    {.layout =
         {PlotMode::Time, 1, OMBRIX_TEXT("design", "Step Response"), kTimeAxis, {0, 2000, 4, kPlainYLabel}},
     .heading = OMBRIX_TEXT("design", "Step Response\r\n  T(sec)\tY\r\n"),
     .rowFormat = "%5.4f\t%5.4f\r\n",
     .columns = {1, 0}},
};

const GraphForm& FormOf(GraphType type)
{
    return kGraphForms[static_cast<std::size_t>(type)];
}

PlotSamples BodeSamples(std::initializer_list<Curve> curves)
{
    // One curve that could not be computed empties the whole graph, since the loop below reads
    // every curve at each of the kFrequencyCount places.
    if (std::ranges::any_of(curves, &Curve::empty))
        return {};
    PlotSamples samples(kFrequencyCount);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i][0] = FrequencyAt(i);
        std::ranges::transform(curves, samples[i].begin() + 1, [i](const Curve& curve) { return curve[i]; });
    }
    return samples;
}

// Gives one sample more than there are poles, as the last is repeated: four poles make five
// samples. DistinctSamples() takes the repeat off again for listing and counting.
PlotSamples PoleSamples(const CLoopDesign& design)
{
    const auto poles = design.HasLoop() ? design.Engine().m_Acl.Spectrum() : std::nullopt;
    if (!poles)
        return {};
    PlotSamples samples;
    for (const CComplex& pole : *poles)
        samples.push_back({pole.re, pole.im});
    // The chart marks a point once the next one has come.
    samples.push_back(samples.back());
    return samples;
}

PlotSamples StepSamples(const Curve& positions)
{
    // The time rides along behind the only line, for the listing.
    PlotSamples samples;
    // The size is read before the sample is added, so the first position gets time 0 and the third
    // gets two sample periods.
    for (const double position : positions)
        samples.push_back({position, static_cast<double>(samples.size()) * kStepSamplePeriod});
    return samples;
}

PlotSamples ComputeSamples(GraphType type, CLoopDesign& design)
{
    switch (type) {
    case GraphType::Weights: return BodeSamples({W1Magnitudes(design), W2Magnitudes(design)});
    case GraphType::Sensitivity:
        return BodeSamples({Reciprocals(W1Magnitudes(design)), ComputeSensitivity(design)});
    case GraphType::ComplementarySensitivity:
        return BodeSamples({Reciprocals(W2Magnitudes(design)), ComputeComplementarySensitivity(design)});
    case GraphType::BothSensitivities:
        return BodeSamples({Reciprocals(W1Magnitudes(design)), Reciprocals(W2Magnitudes(design)),
                            ComputeSensitivity(design), ComputeComplementarySensitivity(design)});
    case GraphType::Eigenvalues: return PoleSamples(design);
    // The step response is handled below the switch because the simulation has to be ended after
    // its samples are taken.
    case GraphType::StepResponse: break;
    }
    PlotSamples samples = StepSamples(StepResponse(design, kSimulatedStepHeight));
    design.EndSimulation();
    return samples;
}

// Without this the repeated last pole would be listed and counted twice. The test for emptiness
// keeps size() - 1 from wrapping around. The span points into the graph and is valid only as long
// as its samples are.
std::span<const PlotSample> DistinctSamples(const Graph& graph)
{
    const std::span<const PlotSample> samples = graph.plot.samples;
    return graph.type == GraphType::Eigenvalues && !samples.empty() ? samples.first(samples.size() - 1)
                                                                    : samples;
}

} // namespace

CText Graph::Listing() const
{
    const GraphForm& form = FormOf(type);
    const CText rowFormat = form.rowFormat;
    CText listing = LoadString(form.heading);
    for (const PlotSample& sample : DistinctSamples(*this))
        listing +=
            std::apply([&](auto... line) { return FormatText(rowFormat, sample[line]...); }, form.columns);
    return listing;
}

int Graph::UnstablePoles() const
{
    // In the other graphs place 0 holds a frequency or a position, which says nothing about
    // stability.
    if (type != GraphType::Eigenvalues)
        return 0;
    // Poles with real parts -5, 3 and 3 count as 2, though four samples are stored. A pole exactly
    // on the imaginary axis is not counted.
    return static_cast<int>(
        std::ranges::count_if(DistinctSamples(*this), [](const PlotSample& pole) { return pole[0] > 0; }));
}

Graph ComputeGraph(GraphType type, CLoopDesign& design)
{
    return {type, {FormOf(type).layout, ComputeSamples(type, design)}};
}

// Gives positions that the caller already has the look of the simulated step response, without
// running a simulation.
Plot StepPlot(const Curve& positions)
{
    return {FormOf(GraphType::StepResponse).layout, StepSamples(positions)};
}

} // namespace zenthra
