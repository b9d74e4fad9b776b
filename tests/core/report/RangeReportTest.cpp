// A fit range in the result output, on the printed page and in the class
// summary.
#include "core/report/ClassSummary.h"
#include "core/report/ReportContent.h"
#include "core/report/ReportTexts.h"

#include "SameNumber.h"
#include "TestRecords.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/LeastSquares.h"
#include "core/charts/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quendral {
namespace {

using testing::MakeRecord;
using testing::SameNumber;

// This is a small ripple, at most 2e-4 m, that keeps the samples off an exact parabola.
double Jitter(double t)
{
    return 2e-4 * std::sin(977.0 * t);
}

// 300 samples 0.002 s apart follow s = 0.01 + 4.9t² plus the ripple, so the last time is 0.598 s.
ExperimentRecord Fall()
{
    return MakeRecord("自由落体运动实验", 300, 0.002,
                      [](double t) { return 0.01 + 4.9 * t * t + Jitter(t); });
}

TEST(RangeFit, ResultOutputFitsTheRangeAndNamesIt)
{
    const ExperimentRecord fall = Fall();
    FitResults results;
    // The expected fit runs FitParabola directly on the 151 samples from index 100, that is t =
    // 0.2 to 0.5 at 0.002 s. The range must reach both the returned fits and the caller's
    // FitResults.
    const ResultOutput output = PrepareResultOutput(fall, results, FitRange{0.2, 0.5});
    // Samples 100 … 250 lie in [0.2, 0.5].
    const ParabolaFit expected = FitParabola(fall.disp1.data() + 100, fall.time.data() + 100, 151);
    EXPECT_NEAR(output.fits.parabola.c2, expected.c2, 1e-12);
    EXPECT_NEAR(results.parabola.c1, expected.c1, 1e-12);
    EXPECT_EQ(output.texts.rangeText, "拟合区间: 0.200–0.500 s");
    ASSERT_TRUE(output.range.has_value());
    EXPECT_EQ(output.texts.experimentName, "自由落体运动实验");

    // Too few samples: no formulas, the fit's values not-a-number.
    const ResultOutput empty = PrepareResultOutput(fall, results, FitRange{0.2, 0.2021});
    EXPECT_TRUE(empty.texts.formulaS.empty());
    EXPECT_TRUE(std::isnan(empty.fits.parabola.c2));

    // No sample at all in the range: the failed fit's notice, not the
    // values of an earlier fit.
    FitResults earlier;
    // Filling `earlier` with a whole-record fit first shows that an empty range clears old values
    // instead of keeping them.
    PrepareResultOutput(fall, earlier);
    const ResultOutput none = PrepareResultOutput(fall, earlier, FitRange{5.0, 6.0});
    EXPECT_TRUE(std::isnan(none.fits.parabola.c2));
    EXPECT_FALSE(none.quality.fitted);
    EXPECT_EQ(none.quality.notice, kFitFailedText);

    // The collision keeps its own windows: a range changes nothing there.
    const ExperimentRecord collision = MakeRecord(
        "动量守恒定律实验", 200, 0.005, [](double t) { return t < 0.5 ? 0.3 * t : 0.15; },
        [](double t) { return t < 0.5 ? 0.6 : 0.6 + 0.2 * (t - 0.5); });
    // Each call gets its own FitResults, so neither run can see the other's values.
    FitResults whole;
    FitResults ranged;
    const ResultOutput a = PrepareResultOutput(collision, whole);
    const ResultOutput b = PrepareResultOutput(collision, ranged, FitRange{0.1, 0.2});
    EXPECT_TRUE(b.texts.rangeText.empty());
    EXPECT_FALSE(b.range.has_value());
    EXPECT_TRUE(SameNumber(a.fits.ball1Before.c1, b.fits.ball1Before.c1));
    EXPECT_TRUE(SameNumber(a.fits.ball2After.c1, b.fits.ball2After.c1));
    EXPECT_TRUE(SameNumber(a.fits.collisionTime, b.fits.collisionTime));
}

TEST(RangeFit, PrintedPageNamesAndMarksTheRange)
{
    const ExperimentRecord fall = Fall();
    const Rect page{0, 0, 2400, 3400};
    const auto render = [&](const std::optional<FitRange>& range) {
        FitResults results;
        const ReportContent content = PrepareReportContent(fall, results, range);
        RecordingSurface surface;
        const PageLayout layout = RenderPrintedReport(page, surface, fall, content);
        return std::pair{std::move(surface), layout};
    };
    const auto [plain, plainLayout] = render(std::nullopt);
    const auto [marked, layout] = render(FitRange{0.2, 0.5});
    EXPECT_TRUE(plain.TextsEqual("拟合区间: 0.200–0.500 s").empty());
    EXPECT_EQ(marked.TextsEqual("拟合区间: 0.200–0.500 s").size(), 1u);

    // Two dotted lines across the displacement chart, at the ends' times on
    // the chart's time scale (the last sample at its right edge).
    const Rect& chart = layout.charts[0];
    const double lastTime = fall.time.back();
    for (const double t : {0.2, 0.5}) {
        // A time maps to its x position proportionally, so that lastTime lands on the right edge,
        // rounded half up. For example, t = 0.2 falls about a third of the width in, since 0.2 /
        // 0.598 ≈ 0.334.
        const int x = chart.left + static_cast<int>(t * chart.width() / lastTime + 0.5);
        int dots = 0;
        for (const RecordedOp& op : marked.OpsOf(RecordedOp::Kind::Pixel))
            if (op.points[0].x == x && op.points[0].y > chart.top && op.points[0].y < chart.bottom)
                ++dots;
        int plainDots = 0;
        for (const RecordedOp& op : plain.OpsOf(RecordedOp::Kind::Pixel))
            if (op.points[0].x == x && op.points[0].y > chart.top && op.points[0].y < chart.bottom)
                ++plainDots;
        // The plain page already has some pixels in that column from axes or curves. The marked
        // page must add more than a quarter of the chart's height in dots.
        EXPECT_GT(dots, plainDots + chart.height() / 4) << t;
    }
}

TEST(RangeFit, ClassSummaryHasTheRangeInItsColumns)
{
    const ExperimentRecord fall = Fall();
    FitResults results;
    // The same FitResults is reused for both rows. The rows differ only through the range given to
    // PrepareReportContent.
    const std::vector<GbkText> ranged =
        SummaryRow("a.txt", fall, PrepareReportContent(fall, results, FitRange{0.2, 0.5}));
    const std::vector<GbkText> whole =
        SummaryRow("a.txt", fall, PrepareReportContent(fall, results));
    // A cell is found by casting the SummaryColumn enumerator to an index into the row.
    const auto cell = [](const std::vector<GbkText>& row, SummaryColumn column) {
        return row[static_cast<std::size_t>(column)].bytes();
    };
    EXPECT_EQ(cell(ranged, SummaryColumn::RangeStart), "0.200000");
    EXPECT_EQ(cell(ranged, SummaryColumn::RangeEnd), "0.500000");
    EXPECT_EQ(cell(whole, SummaryColumn::RangeStart), "");
    // A ranged fit gives a different gravity value, so the range affects the numbers as well as
    // the two range columns.
    EXPECT_NE(cell(ranged, SummaryColumn::Gravity), cell(whole, SummaryColumn::Gravity));
    EXPECT_EQ(SummaryHeader()[static_cast<std::size_t>(SummaryColumn::RangeStart)],
              "拟合区间起点(秒)");
}

} // namespace
} // namespace quendral
