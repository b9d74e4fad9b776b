#pragma once

#include "core/analysis/FitQuality.h"
#include "core/analysis/FitRange.h"
#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"

#include <string>
#include <string_view>

namespace quendral {

/// The texts the result output dialog prepares and the report page prints,
/// all UTF-8.
struct ReportTexts {
    std::string experimentName;
    /// The comma form of the ball summary (ReportBallSummary()); empty until
    /// the dialog's result list has been filled.
    std::string ballSummary;
    /// "直线拟合", "抛物线拟合" or "正弦拟合".
    std::string fitMethod;
    /// "S=…", "V=…", "a=…"; empty for the collision experiment, for a record
    /// without samples and when the fit could not be made.
    std::string formulaS;
    std::string formulaV;
    std::string formulaA;
    /// Pendulum length, frequency and g; empty for every other experiment.
    std::string extraText;
    /// "拟合区间: t1–t2 s" when the fit took only a chosen time range; empty
    /// when it took every sample.
    std::string rangeText;
    /// FitNoticeText() of the fit quality: why the figures above are not a
    /// measurement (a poor fit's R², or the notice of a fit not made);
    /// empty for a fit that explains its samples.
    std::string fitNotice;
};

inline constexpr std::string_view kLineFitMethod = "直线拟合";
inline constexpr std::string_view kParabolaFitMethod = "抛物线拟合";
inline constexpr std::string_view kSineFitMethod = "正弦拟合";

/// What the result output command hands to its dialog.
struct ResultOutput {
    ReportTexts texts;
    /// The fits the list and the page show: a copy of FitResults after the
    /// refit, in which the coefficients of a fit that could not be made
    /// (too few distinct times, no pendulum period, a collision too close to
    /// an end of the record) are not-a-number, so that every value derived
    /// from them shows as such instead of as a plausible number.
    FitResults fits;
    /// R² and the measured figure with its uncertainty, for the overview.
    FitQuality quality;
    /// The time range the fit took; nothing when it took every sample.
    std::optional<FitRange> range;
};

/// Fits the record again by its kind and builds the texts: a line for
/// uniform motion, the sine estimate for the pendulum, the collision fits
/// for the momentum experiment and a parabola for every other name. Stores
/// the new fit in `results` as the analyses do (a pendulum without a
/// measurable period leaves results.sine as it was; a collision too close to
/// an end leaves the collision block). A record without samples is not fitted
/// and gets no formulas. ballSummary is left empty.
///
/// With a range (and a kind that takes one, see RangeApplies()) the fit, the
/// formulas and the fit quality come from the samples in the range alone and
/// rangeText names it; a range with too few samples fails the fit.
ResultOutput PrepareResultOutput(const ExperimentRecord& record, FitResults& results,
                                 const std::optional<FitRange>& range = std::nullopt);

/// The formulas of a line fit: "S=<intercept><±slope>*t", "V=<±slope>", "a=0".
/// Every number "%f"; a "+" goes before a term that is not negative.
void SetLineFormulas(const LineFit& fit, ReportTexts& texts);
/// "S=<c0><±c1>*t<±c2>*t*t", "V=<±c1><±2·c2>*t", "a=<±2·c2>".
void SetParabolaFormulas(const ParabolaFit& fit, ReportTexts& texts);
/// The pendulum's formulas over the argument "(<ω>*t<±phase>)", ω = 2·PI·f:
/// "S=<offset>+<amplitude>sin…", "V=<ω·amplitude>cos…",
/// "a=-<ω·ω·amplitude>sin…" (the "+" and "-" written whatever the signs),
/// and extraText with the pendulum length (0.01 mm), f and g = 4·PI²·L·f².
void SetSineFormulas(const SineFit& sine, int pendulumLength, ReportTexts& texts);

/// The fit method the kind uses: "正弦拟合" for the pendulum, "直线拟合" for
/// uniform motion, "抛物线拟合" for every other name.
std::string_view FitMethodText(const ExperimentRecord& record);

/// Piece `index` of the ball text cut at every "#", UTF-8; empty when the
/// text has fewer pieces.
std::string BallTextPiece(const ExperimentRecord& record, std::size_t index);

/// The ball summary as the dialog's overview shows it: for the collision
/// "球1:<piece 0><g1>g" + eight spaces + "球2:<piece 1><g2>g", otherwise
/// "实验球:<piece 0><d1>mm/<g1>g", grams and millimetres with two decimals.
std::string BallSummaryText(const ExperimentRecord& record);

/// The summary's report form: every run of seven spaces removed (left to
/// right, not overlapping), then every remaining space replaced by ",".
std::string ReportBallSummary(std::string_view summary);

} // namespace quendral
