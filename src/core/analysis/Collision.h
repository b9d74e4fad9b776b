#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// The two times at which two parabolas meet.
struct ParabolaCrossing {
    double r1;
    double r2;
};

/// Where the before fit P and the after fit Q of one ball meet. (−1, −1)
/// when they do not cross (or only touch). Each root is kept only when it
/// is finite, 0 ≤ r ≤ tMax and P's displacement there lies in 0 … sMax;
/// otherwise it becomes 0.
ParabolaCrossing IntersectParabolas(const ParabolaFit& before, const ParabolaFit& after,
                                    double sMax, double tMax);

/// Fewest samples the before and after ranges of a collision must each hold.
inline constexpr int kMinCollisionRangeSamples = 3;

/// Fits both balls before (samples 0 … h−6) and after (h+10 … count−1) the
/// collision sample h and stores the four fits and the three collision
/// times in `results`. The box of the crossing test is (dispSpan, time of
/// the last sample). Returns false, changing nothing, when either range
/// holds fewer than kMinCollisionRangeSamples samples (this includes
/// h ≤ 0, h ≥ count and count ≤ 0).
bool FitCollision(const double* disp1, const double* disp2, const double* times, int count,
                  int collisionSample, double dispSpan, FitResults& results);

/// FitCollision() of a record at its halfCount sample.
bool FitCollision(const ExperimentRecord& record, FitResults& results);

/// The series the momentum analysis draws, one value per sample.
struct CollisionSeries {
    /// Fitted velocities, m/s; each ball switches from its before fit to
    /// its after fit after its own collision time.
    std::vector<double> velocity1;
    std::vector<double> velocity2;
    /// Momenta, kg·m/s; both balls switch after collisionTime.
    std::vector<double> momentum1;
    std::vector<double> momentum2;
    std::vector<double> momentumTotal;
};

CollisionSeries ComputeCollisionSeries(const FitResults& results, const double* times, int count,
                                       int ballMass1, int ballMass2);

/// The system's momentum before and after the collision, kg·m/s: each ball's
/// mass (0.01 g) times its before and after velocities at its own collision
/// time, as the momentum table states them; NaN where a ball's fit failed.
struct SystemMomentum {
    double before;
    double after;
};
SystemMomentum CollisionMomentum(const FitResults& results, int ballMass1, int ballMass2);

/// The 4 × 6 value cells of the momentum table, row by row: velocity,
/// acceleration, mass, momentum; columns ball 1 before and after, ball 2
/// before and after, system before and after. Each value "%f"; the system
/// column is empty except for the momentum row. A failed fit's velocity,
/// acceleration and momentum cells, and the system momentum of its phase,
/// read "nan" rather than a value.
std::array<std::string, 24> MomentumTableCells(const FitResults& results, int ballMass1,
                                               int ballMass2);

/// The fixed texts of the momentum table's header pieces.
inline constexpr std::array<std::string_view, 3> kMomentumGroupTexts = {"实验球1", "实验球2",
                                                                        "系统"};
inline constexpr std::array<std::string_view, 6> kMomentumPhaseTexts = {
    "碰撞前", "碰撞后", "碰撞前", "碰撞后", "碰撞前", "碰撞后"};
inline constexpr std::array<std::string_view, 4> kMomentumRowTexts = {"速度(m/s)", "加速度(m/ss)",
                                                                      "质量(kg)", "动量(kg*m/s)"};

/// Titles and legends of the momentum analysis' velocity and momentum panes.
inline constexpr std::string_view kMomentumTitle = "动量--时间函数";
inline constexpr std::string_view kBall1VelocityLegend = "----球1速度";
inline constexpr std::string_view kBall2VelocityLegend = "----球2速度";
inline constexpr std::string_view kBall1MomentumLegend = "----球1动量";
inline constexpr std::string_view kBall2MomentumLegend = "----球2动量";
inline constexpr std::string_view kSystemMomentumLegend = "----系统动量";

} // namespace quendral
