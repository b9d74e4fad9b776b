/*
 * Checks that a ScopedSelection, when it leaves scope, puts back the pen and font that were
 * current before it first selected each one, whatever was selected on the surface in between.
 * Whatever it never selected keeps its last setting. Nested selections unwind in turn.
 */
#include "core/charts/ScopedSelection.h"

#include "core/charts/RecordingSurface.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

const Pen kStartPen{PenStyle::Solid, 3, Rgb(1, 2, 3)};
const FontSpec kStartFont{"宋体", 14, 7, 500, 0, false};
const Pen kRed{PenStyle::Solid, 1, Rgb(255, 0, 0)};
const Pen kDottedBlue{PenStyle::Dotted, 2, Rgb(0, 0, 255)};
const FontSpec kTitleFont{"黑体", 20, 0, 700, 0, true};
const FontSpec kTurnedFont{"宋体", 12, 6, 400, 900, false};

// Every test starts from a known pen and font, so a restored value can be told apart from a
// default.
RecordingSurface StartedSurface()
{
    RecordingSurface surface;
    surface.SelectPen(kStartPen);
    surface.SelectFont(kStartFont);
    return surface;
}

TEST(ScopedSelection, PutsBackWhatWasCurrentBeforeItsFirstSelection)
{
    RecordingSurface surface = StartedSurface();
    {
        ScopedSelection selection(surface);
        selection.SelectPen(kRed);
        selection.SelectFont(kTitleFont);
        selection.SelectPen(kDottedBlue);
        selection.SelectFont(kTurnedFont);
        surface.MoveTo({0, 0});
        surface.LineTo({5, 5});
        // A callee that selects on the surface directly is undone as well.
        surface.SelectPen(kRed);
    }
    // MoveTo leaves no op, and the one LineTo used the pen selected last.
    ASSERT_EQ(surface.ops().size(), 1u);
    EXPECT_EQ(surface.ops()[0].pen, kDottedBlue);
    EXPECT_EQ(surface.pen(), kStartPen);
    EXPECT_EQ(surface.font(), kStartFont);
}

TEST(ScopedSelection, LeavesAloneWhatItNeverSelected)
{
    RecordingSurface surface = StartedSurface();
    {
        ScopedSelection selection(surface);
        selection.SelectPen(kRed);
        // The font goes straight to the surface, so the selection has nothing to restore for it.
        surface.SelectFont(kTitleFont);
    }
    EXPECT_EQ(surface.pen(), kStartPen);
    EXPECT_EQ(surface.font(), kTitleFont);
}

TEST(ScopedSelection, NestedSelectionsUnwindInTurn)
{
    RecordingSurface surface = StartedSurface();
    {
        ScopedSelection outer(surface);
        outer.SelectPen(kRed);
        outer.SelectFont(kTitleFont);
        {
            ScopedSelection inner(surface);
            inner.SelectPen(kDottedBlue);
            inner.SelectFont(kTurnedFont);
        }
        // Leaving the inner scope brings back the outer selection's choices, not the starting
        // ones.
        EXPECT_EQ(surface.pen(), kRed);
        EXPECT_EQ(surface.font(), kTitleFont);
    }
    EXPECT_EQ(surface.pen(), kStartPen);
    EXPECT_EQ(surface.font(), kStartFont);
}

} // namespace
} // namespace quendral
