/*
 * Computes each cell of the result list only when asked, from a record and fits held by reference.
 * The constructor fixes the layout from the record's kind and the fitted method from the
 * fit-method text. It also converts both masses to SI units and, for the energy layout, makes one
 * pass to scale the potential energy. Value picks a formula by layout and, in the fitted layout,
 * by method. Text shifts the list column by one to make room for the row number and leaves
 * non-finite values empty.
 */
#include "core/report/ResultList.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/LeastSquares.h"
#include "core/data/ExperimentKind.h"
#include "core/data/Kinematics.h"
#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"
#include "core/report/ReportTexts.h"

#include <cmath>

namespace quendral {
namespace {

// Pixel widths of the sample-number and time columns, shared by all three layouts.
constexpr int kNumberWidth = 60;
constexpr int kTimeWidth = 80;

// A time equal to the switch time still uses the before-collision fit.
double Velocity(const ParabolaFit& before, const ParabolaFit& after, double t, double switchTime)
{
    return FittedVelocity(t <= switchTime ? before : after, t);
}

} // namespace

ResultList::ResultList(const ExperimentRecord& record, const FitResults& fits,
                       std::string_view fitMethod)
    : m_record(record), m_fits(fits), m_layout(LayoutOf(record)),
      m_rowCount(UsableSampleCount(record)), m_mass1(record.ballMass1 / kStoredUnitsPerSiUnit),
      m_mass2(record.ballMass2 / kStoredUnitsPerSiUnit)
{
    // Texts other than the line and sine method fall to the parabola; the momentum and energy
    // layouts never consult the method.
    m_method = fitMethod == kLineFitMethod   ? Method::Line
               : fitMethod == kSineFitMethod ? Method::Sine
                                             : Method::Parabola;

    // Only the energy layout with samples computes the scale; otherwise it stays 0.
    if (m_layout == Layout::Energy && m_rowCount > 0) {
        // The potential energy is scaled so that the largest measured
        // displacement stands for the largest kinetic energy.
        std::vector<double> kinetic(static_cast<std::size_t>(m_rowCount));
        for (int i = 0; i < m_rowCount; ++i) {
            // Kinetic energy comes from the fitted velocity, not from the measured displacements.
            const double v = FittedVelocity(fits.parabola, record.time[i]);
            kinetic[i] = m_mass1 * v * v / 2;
        }
        const double kineticMax = FindMaxMin(kinetic.data(), m_rowCount, true).maximum;
        const double displacementMax = FindMaxMin(record.disp1.data(), m_rowCount, true).maximum;
        // Scale is chosen so that m·g·(largest displacement)·scale equals the largest kinetic
        // energy. E.g. 0.2 J with m·kGravity = 1 N gives 0.2 m, which over a largest displacement
        // of 0.5 m makes a scale of 0.4; a fitted 0.5 m then gives 1·0.5·0.4 = 0.2 J.
        m_energyScale = (kineticMax / (m_mass1 * kGravity)) / displacementMax;
    }
}

ResultList::Layout ResultList::LayoutOf(const ExperimentRecord& record)
{
    // A record of no known kind gets the fitted layout.
    const std::optional<ExperimentKind> kind = kindOf(record);
    if (kind == ExperimentKind::MomentumConservation)
        return Layout::Momentum;
    if (kind == ExperimentKind::EnergyConservation)
        return Layout::Energy;
    return Layout::Fitted;
}

std::vector<ResultColumn> ResultList::Columns(const ExperimentRecord& record)
{
    // Decided by LayoutOf, as in the constructor, so the caption count is valueColumns() plus the
    // sample number: 5 for the collision, 6 otherwise.
    const Layout layout = LayoutOf(record);
    if (layout == Layout::Momentum)
        return {{"序号", kNumberWidth},
                {"时间(秒)", kTimeWidth},
                {"球1动量(kg.m/s)", 125},
                {"球2动量(kg.m/s)", 125},
                {"系统动量(kg.m/s)", 130}};
    if (layout == Layout::Energy)
        return {{"序号", kNumberWidth}, {"时间(秒)", kTimeWidth}, {"测量位移(米)", 90},
                {"动能(焦耳)", 90},     {"势能(焦耳)", 90},       {"机械能(焦耳)", 110}};
    return {{"序号", kNumberWidth}, {"时间(秒)", kTimeWidth}, {"测量位移(米)", 90},
            {"拟合位移(米)", 90},   {"速度(米/秒)", 90},      {"加速度(米/秒方)", 110}};
}

double ResultList::Value(int row, int column) const
{
    // A cell outside the list reads 0 without touching the record.
    if (row < 0 || row >= m_rowCount || column < 0 || column >= valueColumns())
        return 0.0;
    const double t = m_record.time[row];
    if (column == 0)
        return t;

    switch (m_layout) {
    case Layout::Momentum: {
        // The list switches both balls at ball 1's collision time.
        const double switchTime = m_fits.collisionTime1;
        const double momentum1 =
            m_mass1 * Velocity(m_fits.ball1Before, m_fits.ball1After, t, switchTime);
        const double momentum2 =
            m_mass2 * Velocity(m_fits.ball2Before, m_fits.ball2After, t, switchTime);
        // Column 1 is ball 1, column 2 is ball 2, and any later column is the system sum.
        return column == 1 ? momentum1 : column == 2 ? momentum2 : momentum1 + momentum2;
    }
    case Layout::Energy: {
        const ParabolaFit& fit = m_fits.parabola;
        const double v = FittedVelocity(fit, t);
        const double kinetic = m_mass1 * v * v / 2;
        // Potential energy uses the fitted displacement c0 + c1·t + c2·t², not the measured one,
        // times the constructor's scale.
        const double potential =
            m_mass1 * kGravity * ((t * fit.c1 + fit.c0) + t * fit.c2 * t) * m_energyScale;
        switch (column) {
        case 1:
            return m_record.disp1[row];
        case 2:
            return kinetic;
        case 3:
            return potential;
        default:
            // Column 4 is the mechanical energy.
            return potential + kinetic;
        }
    }
    case Layout::Fitted:
        break;
    }

    // In the fitted layout, column 1 is the measured displacement for every method.
    if (column == 1)
        return m_record.disp1[row];
    switch (m_method) {
    case Method::Line: {
        const LineFit& fit = m_fits.line;
        // Column 2 is the fitted displacement, column 3 the constant velocity (the slope) and
        // column 4 zero acceleration.
        return column == 2 ? t * fit.slope + fit.intercept : column == 3 ? fit.slope : 0.0;
    }
    case Method::Sine: {
        const SineFit& sine = m_fits.sine;
        // Column 2 is amplitude·sin(2πft + phase) + offset, column 3 its first derivative and
        // column 4 its second, matching SetSineFormulas.
        const double angle = kTwoPi * sine.frequency * t + sine.phase;
        if (column == 2)
            return std::sin(angle) * sine.amplitude + sine.offset;
        if (column == 3)
            return std::cos(angle) * (kTwoPi * sine.amplitude * sine.frequency);
        return std::sin(angle) *
               (-kTwoPiSquared * sine.frequency * sine.frequency * sine.amplitude);
    }
    case Method::Parabola: {
        const ParabolaFit& fit = m_fits.parabola;
        if (column == 2)
            return (t * fit.c1 + fit.c0) + t * fit.c2 * t;
        // Column 3 is the fitted velocity at t; column 4 is the constant 2·c2.
        return column == 3 ? FittedVelocity(fit, t) : 2 * fit.c2;
    }
    }
    return 0.0;
}

std::string ResultList::Text(int row, int listColumn) const
{
    if (listColumn == 0)
        return PrintfText("%d", row + 1);
    const double value = Value(row, listColumn - 1);
    // A not-a-number from a fit that could not be made, or an infinity, shows as an empty cell.
    return std::isfinite(value) ? PrintfText("%f", value) : std::string();
}

} // namespace quendral
