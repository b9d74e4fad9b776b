#pragma once

#include "core/charts/ChartTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace quendral {

/// Consecutive samples whose times fall in one pixel column: [begin, end)
/// at x.
struct ColumnRun {
    int begin = 0;
    int end = 0;
    int x = 0;
    /// The run's times never fall.
    bool rising = true;
};

/// The samples of a chart split into column runs, x = originX + the scaled
/// pixel of each time. Every curve of a chart shares its times, so the runs
/// are found once per chart. Nothing when some time has no pixel (not finite,
/// or too far): such a chart is drawn sample by sample.
std::optional<std::vector<ColumnRun>> MapColumnRuns(const double* times, int count, int originX,
                                                    double xScale);

/// The row of a value as a report curve maps it: origin.y − trunc(yScale·v + 0.5),
/// kept within one pixel above `top` and one below `bottom`. Only for a
/// finite, non-zero yScale, where the row falls as the value grows (or rises,
/// for a negative scale) and only NaN has no row.
class ValueRows {
public:
    ValueRows(int originY, double yScale, int top, int bottom)
        : m_originY(originY), m_yScale(yScale),
          // trunc() of a scaled value below m_low or above m_high would put
          // the row beyond one pixel below `bottom` or above `top`, where it
          // is clamped; cutting the scaled value to them first gives those
          // rows, and keeps the value in int range, where the conversion
          // truncates as trunc() does.
          m_low(static_cast<double>(originY) - bottom - 1),
          m_high(static_cast<double>(originY) - top + 1)
    {
    }

    static bool Usable(double yScale) { return std::isfinite(yScale) && yScale != 0.0; }

    int operator()(double value) const
    {
        const double scaled = std::clamp(m_yScale * value + 0.5, m_low, m_high);
        return m_originY - static_cast<int>(scaled);
    }

private:
    int m_originY;
    double m_yScale;
    double m_low;
    double m_high;
};

/// Appends to `out` the points CurvePolyline keeps of one column run of a
/// curve (valueAt(i) for i in the run, NaN left out), in one pass over the
/// run without building a point per sample. The points are the same, in the
/// same order, as adding every sample's point to a CurvePolyline.
template <typename ValueAt>
void AppendColumnPoints(const ColumnRun& run, const ValueAt& valueAt, const ValueRows& rows,
                        std::vector<Point>& out);

/// AppendColumnPoints for a run whose values never rise or never fall and are
/// never NaN: rows change one way only, so the kept points are the run's
/// ends and where its second row starts and its next-to-last row starts,
/// each found by bisection.
template <typename ValueAt>
void AppendMonotoneColumnPoints(const ColumnRun& run, const ValueAt& valueAt, const ValueRows& rows,
                                std::vector<Point>& out)
{
    const int first = run.begin;
    const int last = run.end - 1;
    const int firstRow = rows(valueAt(first));
    const int lastRow = rows(valueAt(last));
    // Rows change one way only, so the samples on the first row form a head
    // of the run and those on the last row a tail.
    const auto firstWhere = [](int from, int to, const auto& holds) {
        int low = from;
        int high = to;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (holds(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    const int start1 =
        firstWhere(first + 1, last + 1, [&](int i) { return rows(valueAt(i)) != firstRow; });
    if (start1 > last) {
        out.push_back({run.x, firstRow});
        return;
    }
    const int endPenultimate =
        firstWhere(first, last, [&](int i) { return rows(valueAt(i)) == lastRow; }) - 1;
    out.push_back({run.x, firstRow});
    if (endPenultimate < start1) {
        out.push_back({run.x, lastRow});
        return;
    }
    const int row1 = rows(valueAt(start1));
    const int penultimateRow = rows(valueAt(endPenultimate));
    out.push_back({run.x, row1});
    // Rows never come back, so one row is one element.
    if (penultimateRow != row1)
        out.push_back({run.x, penultimateRow});
    out.push_back({run.x, lastRow});
}

/// The points CurvePolyline keeps of a whole curve, run by run, into `out`
/// (emptied first). A curve whose values can say that they never rise or
/// never fall over a run (valueAt.MonotoneOver(run)) is bisected there.
/// False when a run whose values are all NaN lay between two runs of one
/// column (times that go back): the line would join those two into one, so
/// such a curve must be drawn sample by sample.
template <typename ValueAt>
bool KeptCurvePoints(const std::vector<ColumnRun>& runs, const ValueAt& valueAt,
                     const ValueRows& rows, std::vector<Point>& out)
{
    out.clear();
    for (const ColumnRun& run : runs) {
        const std::size_t before = out.size();
        const bool sameColumn = before > 0 && out.back().x == run.x;
        bool monotone = false;
        if constexpr (requires { valueAt.MonotoneOver(run); })
            monotone = valueAt.MonotoneOver(run);
        if (monotone)
            AppendMonotoneColumnPoints(run, valueAt, rows, out);
        else
            AppendColumnPoints(run, valueAt, rows, out);
        if (sameColumn && out.size() > before)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

template <typename ValueAt>
void AppendColumnPoints(const ColumnRun& run, const ValueAt& valueAt, const ValueRows& rows,
                        std::vector<Point>& out)
{
    // The rows of a run, consecutive repeats merged, are its elements; the
    // line keeps element 0, element 1, the last elements of the interior
    // (elements 1 … n−2) at its top and bottom rows, element n−2 and element
    // n−1. Each element is named here by one of its sample indices.
    int first = run.begin;
    while (first < run.end && std::isnan(valueAt(first)))
        ++first;
    if (first == run.end)
        return;
    int last = run.end - 1;
    while (std::isnan(valueAt(last)))
        --last;
    const int firstRow = rows(valueAt(first));
    const int lastRow = rows(valueAt(last));

    // Element 1 starts at the first sample off the first row.
    int start1 = first + 1;
    for (; start1 <= last; ++start1) {
        const double v = valueAt(start1);
        if (!std::isnan(v) && rows(v) != firstRow)
            break;
    }
    if (start1 > last) {
        out.push_back({run.x, firstRow});
        return;
    }
    // Element n−2 ends at the last sample off the last row.
    int endPenultimate = last - 1;
    for (;; --endPenultimate) {
        const double v = valueAt(endPenultimate);
        if (!std::isnan(v) && rows(v) != lastRow)
            break;
    }
    if (endPenultimate < start1) {
        // Two elements: the first row and the last.
        out.push_back({run.x, firstRow});
        out.push_back({run.x, lastRow});
        return;
    }
    const int row1 = rows(valueAt(start1));
    const int penultimateRow = rows(valueAt(endPenultimate));

    // One pass over the interior finds the last sample at its top row and
    // the last at its bottom row, where element 1 ends (the last sample of
    // the stretch on row 1 from its start) and the last sample off the row of
    // element n−2 (element n−2 starts at the next sample).
    int topRow = row1;
    int bottomRow = row1;
    int lastTop = start1;
    int lastBottom = start1;
    int end1 = start1;
    bool inElement1 = true;
    int lastOffPenultimate = row1 != penultimateRow ? start1 : start1 - 1;
    for (int i = start1 + 1; i <= endPenultimate; ++i) {
        const double v = valueAt(i);
        if (std::isnan(v))
            continue;
        const int row = rows(v);
        inElement1 = inElement1 && row == row1;
        end1 = inElement1 ? i : end1;
        lastOffPenultimate = row != penultimateRow ? i : lastOffPenultimate;
        lastTop = row <= topRow ? i : lastTop;
        topRow = row <= topRow ? row : topRow;
        lastBottom = row >= bottomRow ? i : lastBottom;
        bottomRow = row >= bottomRow ? row : bottomRow;
    }
    int startPenultimate = start1;
    if (lastOffPenultimate >= start1) {
        startPenultimate = lastOffPenultimate + 1;
        while (std::isnan(valueAt(startPenultimate)))
            ++startPenultimate;
    }
    const auto element = [&](int i) {
        if (i <= end1)
            return start1;
        if (i >= startPenultimate)
            return startPenultimate;
        return i;
    };

    struct Kept {
        int name;
        int row;
    };
    std::array<Kept, 6> kept{{{first, firstRow},
                              {start1, row1},
                              {element(lastTop), topRow},
                              {element(lastBottom), bottomRow},
                              {startPenultimate, penultimateRow},
                              {last, lastRow}}};
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.name < b.name; });
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (k > 0 && kept[k].name == kept[k - 1].name)
            continue;
        out.push_back({run.x, kept[k].row});
    }
}

} // namespace quendral
