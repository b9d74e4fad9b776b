/*
 * Checks that CurvePolyline, fed points one at a time, keeps only some of each x column's points
 * and draws what it kept as one polyline. The table test compares the retained points with
 * expected lists. The drawing test records the surface's calls to check the pen used, the point
 * count and that the earlier pen is put back.
 */
#include "core/charts/CurvePolyline.h"
#include "core/charts/RecordingSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace quendral {
namespace {

using Points = std::vector<Point>;

// Builds a fresh polyline per call and adds the input in order, so each table row starts from an
// empty line.
Points Kept(const Points& input)
{
    CurvePolyline line;
    for (Point point : input)
        line.Add(point);
    return line.points();
}

TEST(CurvePolyline, KeepsEndsAndInnerExtremesOfEachColumnInOrder)
{
    // name labels a failing row through SCOPED_TRACE; kept is the exact retained sequence, order
    // included.
    const struct {
        const char* name;
        Points input;
        Points kept;
    } cases[] = {
        {"empty", {}, {}},
        {"one point", {{3, 4}}, {{3, 4}}},
        {"repeats dropped", {{1, 1}, {1, 1}, {2, 2}, {2, 2}}, {{1, 1}, {2, 2}}},
        {"one point per column kept whole", {{0, 5}, {1, 9}, {2, 1}}, {{0, 5}, {1, 9}, {2, 1}}},
        {"a straight run keeps its two first and two last",
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}},
         {{0, 1}, {0, 2}, {0, 5}, {0, 6}, {1, 0}}},
        {"inner top and bottom in the order they came",
         {{0, 5}, {0, 6}, {0, 9}, {0, 7}, {0, 1}, {0, 3}, {0, 8}, {0, 4}},
         {{0, 5}, {0, 6}, {0, 9}, {0, 1}, {0, 8}, {0, 4}}},
        {"the latest turn at an extreme is the one kept",
         {{0, 5}, {0, 9}, {0, 6}, {0, 9}, {0, 7}, {0, 8}, {0, 6}},
         {{0, 5}, {0, 9}, {0, 6}, {0, 9}, {0, 8}, {0, 6}}},
        {"columns apart",
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 4}, {1, 2}, {0, 3}},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 4}, {1, 2}, {0, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Kept(c.input), c.kept);
    }
}

TEST(CurvePolyline, DrawsWithAOnePixelSolidPenAndRestoresThePen)
{
    CurvePolyline line;
    // i / 100 puts the 1000 points in ten columns, x = 0 to 9, with 100 points each; y = (i * 37)
    // % 50 stays within 0 to 49.
    for (int i = 0; i < 1000; ++i)
        line.Add(Point{i / 100, (i * 37) % 50});
    RecordingSurface surface;
    const Pen before{PenStyle::Dotted, 3, Rgb(1, 2, 3)};
    // A dotted 3-wide pen is selected first so that a Draw which left its own pen behind would be
    // caught.
    surface.SelectPen(before);
    line.Draw(surface, Rgb(0, 0, 255));

    const auto polylines = surface.OpsOf(RecordedOp::Kind::Polyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].pen, (Pen{PenStyle::Solid, 1, Rgb(0, 0, 255)}));
    // 1000 points in ten columns must come down to at most 60, six per column on average.
    EXPECT_LE(polylines[0].points.size(), 60u);
    // Selecting a blank pen hands back the pen in place after Draw, which must be the dotted one
    // selected before.
    EXPECT_EQ(surface.SelectPen(Pen{}), before);

    // A lone point is expected to draw no polyline at all.
    RecordingSurface none;
    CurvePolyline single;
    single.Add(Point{1, 1});
    single.Draw(none, Rgb(0, 0, 255));
    EXPECT_TRUE(none.OpsOf(RecordedOp::Kind::Polyline).empty());
}

} // namespace
} // namespace quendral
