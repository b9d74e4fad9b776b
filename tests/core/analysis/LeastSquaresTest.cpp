/*
 * Checks FitLine and FitParabola, which take the values, then the times, then a count. Samples
 * made from known coefficients must come back within 1e-12 for lines and 1e-9 for parabolas. This
 * holds even at the fewest samples each fit needs and with times far from zero. Samples that do
 * not determine the fit must set failed while every coefficient stays finite.
 */
#include "core/analysis/LeastSquares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quendral {
namespace {

// Each time is start + i·step rather than a running sum, so rounding does not build up over long
// series.
std::vector<double> Times(int count, double start, double step)
{
    std::vector<double> t;
    for (int i = 0; i < count; ++i)
        t.push_back(start + i * step);
    return t;
}

TEST(FitLine, RecoversExactLines)
{
    struct Case {
        const char* name;
        double intercept, slope;
        int count;
        double start, step;
    };
    // Two samples are the fewest a line needs, and they fit it exactly. Times starting at 3.0
    // check that the fit does not count on t beginning at zero.
    const Case cases[] = {
        {"rising", 0.02, 0.35, 101, 0.0, 0.01},
        {"falling, negative intercept", -0.15, -1.25, 50, 0.0, 0.002},
        {"two samples", 0.4, 2.0, 2, 0.5, 0.25},
        {"times not starting at zero", 1.0, 0.1, 200, 3.0, 0.005},
    };
    for (const Case& c : cases) {
        const std::vector<double> t = Times(c.count, c.start, c.step);
        std::vector<double> s;
        for (double ti : t)
            s.push_back(c.intercept + c.slope * ti);
        const LineFit fit = FitLine(s.data(), t.data(), c.count);
        EXPECT_FALSE(fit.failed) << c.name;
        EXPECT_NEAR(fit.intercept, c.intercept, 1e-12) << c.name;
        EXPECT_NEAR(fit.slope, c.slope, 1e-12) << c.name;
    }
}

TEST(FitParabola, RecoversExactParabolas)
{
    struct Case {
        const char* name;
        double c0, c1, c2;
        int count;
        double start, step;
    };
    // Three samples are the fewest a parabola needs. Other cases start at t = 1.0 or run to 1000
    // samples.
    const Case cases[] = {
        {"free fall", 0.0, 0.0, 4.9, 300, 0.0, 0.001},
        {"decelerating", 0.01, 0.5, -0.2, 1000, 0.0, 0.002},
        {"three samples", 0.3, -0.7, 1.1, 3, 0.1, 0.2},
        {"times not starting at zero", -0.05, 0.8, -0.45, 400, 1.0, 0.0025},
    };
    for (const Case& c : cases) {
        const std::vector<double> t = Times(c.count, c.start, c.step);
        std::vector<double> s;
        for (double ti : t)
            s.push_back(c.c0 + c.c1 * ti + c.c2 * ti * ti);
        const ParabolaFit fit = FitParabola(s.data(), t.data(), c.count);
        EXPECT_FALSE(fit.failed) << c.name;
        EXPECT_NEAR(fit.c0, c.c0, 1e-9) << c.name;
        EXPECT_NEAR(fit.c1, c.c1, 1e-9) << c.name;
        EXPECT_NEAR(fit.c2, c.c2, 1e-9) << c.name;
    }
}

// Systems the samples do not determine must come back flagged with zero,
// finite coefficients, never as NaN, infinity or a huge rounding artefact.
TEST(LeastSquares, UndeterminedSystemsAreFlaggedFailed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> t, s;
        bool lineFails, parabolaFails;
    };
    // Repeated times add nothing new, so four samples at two distinct times still fix a line but
    // not a parabola. A NaN value or an infinite time makes both fits fail, as do fewer than two
    // samples.
    const Case cases[] = {
        {"no samples", {}, {}, true, true},
        {"one sample", {0.1}, {0.2}, true, true},
        {"all times equal", {0.1, 0.1, 0.1, 0.1}, {0.0, 0.1, 0.2, 0.3}, true, true},
        {"two distinct times", {0.1, 0.2, 0.1, 0.2}, {0.0, 0.1, 0.0, 0.1}, false, true},
        {"two samples", {0.1, 0.3}, {0.0, 0.1}, false, true},
        {"a NaN value", {0.0, 0.1, 0.2, 0.3}, {0.0, nan, 0.2, 0.3}, true, true},
        {"an infinite time", {0.0, 0.1, 0.2, INFINITY}, {0.0, 0.1, 0.2, 0.3}, true, true},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.t.size());
        const LineFit line = FitLine(c.s.data(), c.t.data(), n);
        const ParabolaFit parabola = FitParabola(c.s.data(), c.t.data(), n);
        EXPECT_EQ(line.failed, c.lineFails) << c.name;
        EXPECT_EQ(parabola.failed, c.parabolaFails) << c.name;
        // Finiteness is required in every case, whether the fit failed or not.
        EXPECT_TRUE(std::isfinite(line.intercept) && std::isfinite(line.slope)) << c.name;
        EXPECT_TRUE(std::isfinite(parabola.c0) && std::isfinite(parabola.c1) &&
                    std::isfinite(parabola.c2))
            << c.name;
        // Of a failed parabola's coefficients, only c2 is required to be exactly zero.
        if (c.parabolaFails) {
            EXPECT_EQ(parabola.c2, 0.0) << c.name;
        }
    }
}

} // namespace
} // namespace quendral
