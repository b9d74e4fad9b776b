/*
 * Builds the texts and refitted values that the result output shows and the report prints.
 * PrepareResultOutput picks the fit by the record's kind and refits it. It writes the new fit back
 * into the caller's FitResults, then copies it into the output, where the coefficients of a failed
 * fit become not-a-number. The Set…Formulas helpers turn a successful fit into S, V and a
 * formulas. With a range, it calls itself once on the cut record and then overrides the result
 * when the range held no samples.
 */
#include "core/report/ReportTexts.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/Collision.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/LeastSquares.h"
#include "core/analysis/SineEstimate.h"
#include "core/data/DataFile.h"
#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"

#include <limits>

namespace quendral {
namespace {

// Written into each coefficient of a fit that could not be made, so every value derived from it is
// not-a-number too and shows as an empty cell.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// Stored masses (0.01 g) and diameters (0.01 mm) over this give g and mm.
constexpr double kStoredPerDisplayUnit = 100.0;
// ReportBallSummary removes runs of this: of the eight spaces BallSummaryText puts between the
// balls, seven go and one stays, which then becomes a comma.
constexpr std::string_view kSevenSpaces = "       ";

std::string Signed(double value)
{
    return FormatTerm(value, value, "");
}

void Unfit(ParabolaFit& fit)
{
    fit.c0 = fit.c1 = fit.c2 = kNotANumber;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    std::string out;
    std::size_t start = 0;
    // Appends the text up to each match and then the replacement, and resumes after the match, so
    // matches never overlap; the tail after the last match is appended afterwards.
    for (std::size_t found; (found = text.find(from, start)) != std::string::npos;
         start = found + from.size())
        out.append(text, start, found - start).append(to);
    out.append(text, start);
    return out;
}

} // namespace

void SetLineFormulas(const LineFit& fit, ReportTexts& texts)
{
    texts.formulaS = "S=" + FormatFixed(fit.intercept) + Signed(fit.slope) + "*t";
    texts.formulaV = "V=" + Signed(fit.slope);
    texts.formulaA = "a=0";
}

void SetParabolaFormulas(const ParabolaFit& fit, ReportTexts& texts)
{
    texts.formulaS = "S=" + FormatFixed(fit.c0) + Signed(fit.c1) + "*t" + Signed(fit.c2) + "*t*t";
    // V and a are the derivatives of S = c0 + c1·t + c2·t²: c1 + 2·c2·t and 2·c2.
    texts.formulaV = "V=" + Signed(fit.c1) + Signed(2 * fit.c2) + "*t";
    texts.formulaA = "a=" + Signed(2 * fit.c2);
}

void SetSineFormulas(const SineFit& sine, int pendulumLength, ReportTexts& texts)
{
    // The fit gives the frequency in hertz and the formulas need ω = 2π·f; f = 0.5 gives ω ≈ 3.14.
    const double omega = kTwoPi * sine.frequency;
    const std::string argument = "(" + FormatFixed(omega) + "*t" + Signed(sine.phase) + ")";
    texts.formulaS =
        "S=" + FormatFixed(sine.offset) + PrintfText("+%f", sine.amplitude) + "sin" + argument;
    texts.formulaV = "V=" + FormatFixed(omega * sine.amplitude) + "cos" + argument;
    texts.formulaA = "a=" + PrintfText("-%f", omega * (omega * sine.amplitude)) + "sin" + argument;
    // g = 4π²·L·f², with L converted from its stored units to metres; a one-metre pendulum at 0.5
    // Hz gives 4π²·0.25 ≈ 9.87 m/s².
    const double gravity =
        pendulumLength * kTwoPiSquared / kStoredUnitsPerSiUnit * sine.frequency * sine.frequency;
    // The stored length in 0.01 mm is printed in millimetres: a stored 100000 shows as 1000.00mm.
    texts.extraText = PrintfText("摆线长度:%.2fmm,单摆频率:%fHz,",
                                 pendulumLength / kStoredPerDisplayUnit, sine.frequency) +
                      PrintfText("重力加速度:%fm/ss", gravity);
}

std::string_view FitMethodText(const ExperimentRecord& record)
{
    // Any kind other than the pendulum or uniform motion, unrecognised names included, gets the
    // parabola, the same fit PrepareResultOutput makes.
    const auto kind = kindOf(record);
    if (kind == ExperimentKind::Pendulum)
        return kSineFitMethod;
    if (kind == ExperimentKind::UniformMotion)
        return kLineFitMethod;
    return kParabolaFitMethod;
}

ResultOutput PrepareResultOutput(const ExperimentRecord& record, FitResults& results,
                                 const std::optional<FitRange>& range)
{
    // Only kinds that RangeApplies accepts use the range. The nested call has no range, so the
    // recursion is one level deep, and its fits, formulas and quality come from the cut samples
    // alone.
    if (range && RangeApplies(record)) {
        const ExperimentRecord cut = CutToRange(record, *range);
        ResultOutput output = PrepareResultOutput(cut, results);
        if (cut.sampleCount <= 0 && UsableSampleCount(record) > 0) {
            // A range without samples is a fit that could not be made, not
            // a record without samples: no earlier fit may show through.
            FitResults& fits = output.fits;
            fits.line.intercept = fits.line.slope = kNotANumber;
            Unfit(fits.parabola);
            fits.sine.offset = fits.sine.amplitude = kNotANumber;
            fits.sine.frequency = fits.sine.phase = kNotANumber;
            output.quality.notice = std::string(kFitFailedText);
            output.texts.fitNotice = FitNoticeText(output.quality);
        }
        // Set after the nested call, which never fills these.
        output.texts.rangeText = FitRangeText(*range);
        output.range = range;
        return output;
    }
    ResultOutput output;
    ReportTexts& texts = output.texts;
    texts.experimentName = ToUtf8(record.experimentName);
    texts.fitMethod = FitMethodText(record);

    output.quality = EvaluateFitQuality(record);
    texts.fitNotice = FitNoticeText(output.quality);
    const int count = UsableSampleCount(record);
    // Without samples nothing is fitted: results is left untouched, the output shows it as it is,
    // and no formulas are written.
    if (count <= 0) {
        output.fits = results;
        return output;
    }

    const auto kind = kindOf(record);
    FitResults& fits = output.fits;
    if (kind == ExperimentKind::UniformMotion) {
        // The new fit goes into results before the copy, so the caller keeps it even when it
        // failed; only the output copy gets not-a-number.
        results.line = FitLine(record.disp1.data(), record.time.data(), count);
        fits = results;
        if (results.line.failed)
            fits.line.intercept = fits.line.slope = kNotANumber;
        else
            SetLineFormulas(results.line, texts);
    } else if (kind == ExperimentKind::Pendulum) {
        // FitSine works on a copy that starts from the previous sine. results.sine takes the copy
        // only when a period was measured, so a failed estimate leaves the earlier values for the
        // caller.
        SineFit sine = results.sine;
        CrossingList crossings{};
        const bool measured =
            FitSine(record.disp1.data(), record.time.data(), count, sine, crossings);
        if (measured)
            results.sine = sine;
        fits = results;
        if (measured) {
            SetSineFormulas(sine, record.pendulumLength, texts);
        } else {
            fits.sine.offset = fits.sine.amplitude = kNotANumber;
            fits.sine.frequency = fits.sine.phase = kNotANumber;
        }
    } else if (kind == ExperimentKind::MomentumConservation) {
        // FitCollision writes into results itself. In the copy, each of the four segment fits
        // becomes not-a-number when the whole fit failed or when that segment did.
        const bool fitted = FitCollision(record, results);
        fits = results;
        for (ParabolaFit* fit :
             {&fits.ball1Before, &fits.ball1After, &fits.ball2Before, &fits.ball2After}) {
            if (!fitted || fit->failed)
                Unfit(*fit);
        }
    } else {
        results.parabola = FitParabola(record.disp1.data(), record.time.data(), count);
        fits = results;
        if (results.parabola.failed)
            Unfit(fits.parabola);
        else
            SetParabolaFormulas(results.parabola, texts);
    }
    return output;
}

std::string BallTextPiece(const ExperimentRecord& record, std::size_t index)
{
    // The ball text is cut at '#' on its stored bytes, and only the chosen piece is converted to
    // UTF-8.
    return ToUtf8(GbkText(std::string(FieldOf(record.ballText.bytes(), '#', index))));
}

std::string BallSummaryText(const ExperimentRecord& record)
{
    // Stored hundredths of a gram over 100: a stored 1234 becomes 12.34 g.
    const double grams1 = record.ballMass1 / kStoredPerDisplayUnit;
    if (IsMomentum(record)) {
        const double grams2 = record.ballMass2 / kStoredPerDisplayUnit;
        return "球1:" + BallTextPiece(record, 0) + PrintfText("%.2fg        ", grams1) +
               "球2:" + BallTextPiece(record, 1) + PrintfText("%.2fg", grams2);
    }
    const double millimetres = record.ballDiameter1 / kStoredPerDisplayUnit;
    return "实验球:" + BallTextPiece(record, 0) + PrintfText("%.2fmm/%.2fg", millimetres, grams1);
}

std::string ReportBallSummary(std::string_view summary)
{
    // Seven-space runs go first, so the eight spaces between the balls leave one space that
    // becomes a comma; any space inside a ball's text becomes a comma too.
    return ReplaceAll(ReplaceAll(std::string(summary), kSevenSpaces, ""), " ", ",");
}

} // namespace quendral
