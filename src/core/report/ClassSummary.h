#pragma once

#include "core/data/ExperimentRecord.h"
#include "core/data/GbkText.h"
#include "core/report/ReportContent.h"

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// The results table of a class: one row per report, the key figures of every
// kind side by side, for a spreadsheet.

/// Columns of the table, in order.
enum class SummaryColumn {
    FileName,
    School,
    ClassName,
    Teacher,
    Students,
    TestDate,
    TestTime,
    ExperimentName,
    FitMethod,
    RangeStart,             ///< the fit range's start, s; empty without a range
    RangeEnd,               ///< and its end
    Speed,                  ///< v, uniform motion
    Acceleration,           ///< a = 2·c2: accelerated, decelerated, other
    Gravity,                ///< g: free fall (2·c2), pendulum (4·PI²·L·f²)
    GravityUncertainty,     ///< u(g)
    Period,                 ///< T, pendulum
    CollisionTime,          ///< the later collision time
    MomentumBefore,         ///< the system's, just before
    MomentumAfter,          ///< and just after
    MomentumChange,         ///< (after − before)/before, %
    MeasuredAcceleration,   ///< Newton: a = −2·c2
    RailAcceleration,       ///< Newton: g·sin θ
    AccelerationDifference, ///< Newton: (g·sin θ − a)/(g·sin θ), %
    Verdict,                ///< Newton: the verdict line of the report
    EnergySpread,           ///< (E_max − E_min)/mean E of the mechanical energy, %
    RSquared,
    /// Why the row's figures are no measurement or are missing: a poor
    /// fit's notice with its R², or the notice of a fit not made; after a
    /// fit that was made, the parameter missing for a figure
    /// (kNoLengthText, …), after "；". Empty otherwise.
    FitNotice,
    Count
};

/// The heading of every column (UTF-8).
std::vector<std::string> SummaryHeader();

/// A pendulum's g needs its length; the collision's momenta both masses; the
/// spread of the mechanical energy ball 1's mass.
inline constexpr std::string_view kNoLengthText = "未给出摆线长,无法算出g和u(g)";
inline constexpr std::string_view kNoMassesText = "未给出两球质量,无法算出动量";
inline constexpr std::string_view kNoMassText = "未给出球1质量,无法算出机械能";

/// The row of one report: the file name as given, the record's header texts
/// byte for byte, the fit method, the kind's figures and R². A figure cell
/// holds a number or nothing: cells of other kinds are empty, as is every
/// figure that was not measured (the fit failed, a parameter it needs is 0,
/// or it is not a finite number), and the reason stands in FitNotice alone.
/// Values "%f", R² "%.8f".
std::vector<GbkText> SummaryRow(std::string_view fileNameUtf8, const ExperimentRecord& record,
                                const ReportContent& content);

/// The table as a file: the heading and the rows, GBK, fields separated by
/// "," and quoted where they hold a comma, a quote or a line break, every
/// line ending in CR LF. A cell that a spreadsheet would take for a formula
/// (beginning with "=", "+", "-", "@", a tab or a carriage return, and not a
/// plain number such as "-0.5") gets a leading apostrophe, so that it is
/// shown as the text it is.
std::string FormatSummaryCsv(const std::vector<std::vector<GbkText>>& rows);

} // namespace quendral
