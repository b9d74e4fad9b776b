/*
 * Checks that UsableSampleCount gives the smallest of a record's sampleCount and the lengths of
 * the series it is asked about, and never less than zero.
 */
#include "core/data/SampleCount.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

TEST(UsableSampleCount, SampleCountCutToTheShortestSeriesAsked)
{
    struct Case {
        int sampleCount;
        std::size_t time, disp1, disp2;
        int allThree;
        int timeOnly;
    };
    // Each row lists sampleCount, the lengths of time, disp1 and disp2, then the result for all
    // three series and for time alone. For example, {5, 5, 2, 5, 2, 5} gives 2 because of disp1,
    // but 5 from time alone.
    const Case cases[] = {
        {5, 5, 5, 5, 5, 5}, {5, 3, 5, 5, 3, 3}, {5, 5, 2, 5, 2, 5},  {5, 5, 5, 0, 0, 5},
        {2, 5, 5, 5, 2, 2}, {0, 5, 5, 5, 0, 0}, {-3, 5, 5, 5, 0, 0},
    };
    for (const Case& c : cases) {
        ExperimentRecord record;
        record.sampleCount = c.sampleCount;
        record.time.resize(c.time);
        record.disp1.resize(c.disp1);
        record.disp2.resize(c.disp2);
        EXPECT_EQ(UsableSampleCount(record), c.allThree) << "n=" << c.sampleCount;
        EXPECT_EQ(UsableSampleCount(record, {&record.time}), c.timeOnly) << "n=" << c.sampleCount;
    }
}

} // namespace
} // namespace quendral
