#pragma once

#include "core/data/ExperimentRecord.h"

#include <limits>
#include <string>
#include <string_view>

namespace quendral {

/// The quality of the fit an experiment's kind uses, and the figure that fit
/// measures with its standard uncertainty.
struct FitQuality {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    /// False when the record has no samples or the fit could not be made;
    /// `notice` then says why (empty for a record without samples) and every
    /// number is not-a-number.
    bool fitted = false;
    std::string notice;

    /// R² of the fit; for the pendulum that of the sine estimate against the
    /// samples. None for the collision: a ball at rest leaves no motion for
    /// R² to explain.
    double rSquared = kNone;

    /// The measured figure: "v" (uniform motion, m/s), "a" (accelerated,
    /// decelerated, other and Newton's law, m/s²) or "g" (free fall and
    /// pendulum, m/s²); empty for the collision and the energy experiment.
    std::string_view symbol;
    std::string_view unit;
    double value = kNone;
    double uncertainty = kNone;

    /// Pendulum only: the mean period and u(T), s.
    double period = kNone;
    double periodUncertainty = kNone;
};

/// Fits the record by its kind, as the result output does (a line for
/// uniform motion, the sine estimate for the pendulum, the two-ball fits for
/// the collision, a parabola for every other name), and measures the fit:
/// R² and standard errors from the residuals; for the pendulum u(T) from the
/// spread of the crossing intervals (never below the sampling's resolution,
/// PeriodResolution()) and u(g) = 2·g·u(T)/T; for the measured acceleration
/// and free fall's g, 2·u(c2).
FitQuality EvaluateFitQuality(const ExperimentRecord& record);

/// Below this R² a fit explains too little of its samples for its figures
/// to be taken as measured.
inline constexpr double kPoorFitRSquared = 0.9;

/// True when R² is below kPoorFitRSquared; false for not-a-number (no R²
/// judges the fit).
bool IsPoorFit(double rSquared);

/// "拟合较差 R²=-2.24": the poor fit's notice, R² with two decimals.
std::string PoorFitText(double rSquared);

/// What must stand beside a fit's figures: the notice when nothing was
/// fitted, PoorFitText() for a poor fit, otherwise empty.
std::string FitNoticeText(const FitQuality& quality);

/// `equation` followed by two spaces and PoorFitText() when the fit is poor.
std::string WithPoorFitNotice(std::string equation, double rSquared);

/// "R²=0.99998  g=(9.79±0.02)m/s²": R² with five decimals (PoorFitText() in
/// its place for a poor fit), then the figure
/// with its uncertainty rounded to one significant digit (two when that
/// digit would be 1) and the value to the same place; each part only when
/// it is known. The notice when nothing was fitted.
std::string FitQualityText(const FitQuality& quality);

/// "(9.79±0.02)" as FitQualityText() rounds it; the value alone with three
/// decimals when the uncertainty is not known.
std::string MeasurementText(double value, double uncertainty);

} // namespace quendral
