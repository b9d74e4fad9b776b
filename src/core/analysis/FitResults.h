#pragma once

namespace quendral {

/// Straight-line fit of displacement over time: s = intercept + slope·t.
struct LineFit {
    double intercept = 0.0; ///< m
    double slope = 0.0;     ///< m/s
    /// The samples did not determine a finite fit (fewer than two distinct
    /// times, or values that are not finite). The coefficients are then 0 and
    /// nothing derived from them may be shown.
    bool failed = false;
};

/// Parabola fit of displacement over time: s = c0 + c1·t + c2·t²; the
/// velocity is c1 + 2·c2·t and the acceleration 2·c2.
struct ParabolaFit {
    double c0 = 0.0; ///< m
    double c1 = 0.0; ///< m/s
    double c2 = 0.0; ///< m/s²
    /// As LineFit::failed, with fewer than three distinct times.
    bool failed = false;
};

/// Pendulum estimate: s = offset + amplitude·sin(2·PI·frequency·t + phase).
struct SineFit {
    double offset = 0.0;    ///< m
    double amplitude = 0.0; ///< m, never negative
    double frequency = 0.0; ///< Hz
    double phase = 0.0;     ///< rad
};

/// What the analyses leave for the report. Each analysis overwrites only its
/// own fields; the values stay until that analysis runs again.
struct FitResults {
    LineFit line;
    ParabolaFit parabola;
    SineFit sine;

    // The collision block, written by FitCollision().
    ParabolaFit ball1Before;
    ParabolaFit ball1After;
    ParabolaFit ball2Before;
    ParabolaFit ball2After;
    /// Where a ball's two parabolas meet, s: 0 when they meet only outside
    /// the plot, −1 when they do not meet at all.
    double collisionTime1 = 0.0;
    double collisionTime2 = 0.0;
    /// The later of the two collision times.
    double collisionTime = 0.0;
};

} // namespace quendral
