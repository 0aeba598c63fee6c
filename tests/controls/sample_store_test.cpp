#include "controls/chart/sample_store.h"

#include "tests/support/testing.h"

namespace zenthra {
namespace {

using testing::ElementsAre;

/// Adds the numbers `first` to `last` to line 0, and their negatives to line 1.
void AddCounting(CSampleStore& store, const StoreRules& rules, int first, int last)
{
    for (int number = first; number <= last; ++number)
        store.Add(std::array{1.0 * number, -1.0 * number}, rules);
}

std::vector<double> Positions(const CSampleStore& store, int line, int count)
{
    std::vector<double> values(count);
    for (int position = 0; position < count; ++position)
        values[position] = store.At(line, position);
    return values;
}

TEST(SampleStore, WrapsAndShiftsAsTheModeSays)
{
    const struct {
        const char* name;
        StoreRules rules;
        int added;
        std::int64_t writeIndex;
        std::vector<double> kept;
    } cases[] = {
        {"time, last of a screen", {kTimePlot, 2, 99, 0, 30}, 29, 29, {1, 2, 3, 4}},
        {"time, new screen", {kTimePlot, 2, 99, 0, 30}, 30, 3, {28, 29, 30, 4}},
        {"gauge, new screen", {kBarGauge, 2, 99, 10, 30}, 21, 3, {19, 20, 21, 4}},
        {"time, short screen", {kTimePlot, 2, 99, 0, 9}, 10, 1, {10, 2}},
        {"time, no screen", {kTimePlot, 2, 99, 5, 0}, 3, 0, {3, 0}},
        {"time, store shorter than screen", {kTimePlot, 2, 3, 0, 20}, 8, 8, {6, 7, 8, 0}},
        {"time, that screen's end", {kTimePlot, 2, 3, 0, 20}, 20, 2, {19, 20}},
        {"x-y", {kXYPlot, 2, 5}, 6, 1, {6, 2, 3, 4, 5, 0}},
        {"decades", {kLogPlot, 2, 5}, 10, 0, {6, 7, 8, 9, 10, 0}},
        {"scatter", {kScatterPlot, 2, 3}, 7, 7, {5, 6, 7, 0}},
        {"scaled", {kScatterPlot, 2, 3, 0, 1, 2.0}, 2, 2, {0.5, 1}},
        {"no points", {kScatterPlot, 2, -4}, 2, 0, {0}},
        {"too many lines and points", {kScatterPlot, 25, 1 << 30}, 32770, 32770, {3, 4}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CSampleStore store;
        AddCounting(store, test.rules, 1, test.added);
        EXPECT_EQ(store.WriteIndex(), test.writeIndex);
        EXPECT_EQ(Positions(store, 0, std::ssize(test.kept)), test.kept);
        EXPECT_EQ(store.At(1, 0), -test.kept[0]);
    }
}

TEST(SampleStore, NewRulesLeaveShiftedSamplesWhereTheyAre)
{
    CSampleStore store;
    AddCounting(store, {kScatterPlot, 2, 4}, 1, 5);
    AddCounting(store, {kScatterPlot, 1, 4}, 6, 6);
    EXPECT_THAT(Positions(store, 0, 4), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(Positions(store, 1, 4), ElementsAre(-2, -3, -4, -5));

    const StoreRules shorter = {kScatterPlot, 1, 3};
    AddCounting(store, shorter, 7, 7);
    EXPECT_THAT(Positions(store, 0, 4), ElementsAre(4, 5, 7, 6));

    const SampleRun run = store.Run(0, store.WriteIndex(), shorter);
    EXPECT_EQ(run.first, 4);
    EXPECT_THAT(std::vector(run.lines[0].begin(), run.lines[0].end()), ElementsAre(4, 5, 7));
}

TEST(SampleStore, ClearsSamplesThatRemainAfterAWrap)
{
    CSampleStore store;
    AddCounting(store, {kXYPlot, 2, 3}, 1, 3);
    ASSERT_EQ(store.WriteIndex(), 0);
    EXPECT_EQ(store.Newest(1), -3);

    EXPECT_TRUE(store.Clear());
    EXPECT_THAT(Positions(store, 0, 3), ElementsAre(0, 0, 0));
    EXPECT_FALSE(store.Clear());
}

} // namespace
} // namespace zenthra
