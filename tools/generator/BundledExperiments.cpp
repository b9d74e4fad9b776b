#include "BundledExperiments.h"

#include "CcdSensor.h"
#include "MotionModels.h"
#include "RigNoise.h"

#include "core/data/Catalogue.h"
#include "core/data/ExperimentKind.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quendral::generator {
namespace {

constexpr double kPi = 3.141592653589793;
// Gravity where the records were taken (a mid-latitude city); the program's
// analyses assume 9.8.
constexpr double kLocalGravity = 9.795;
// The analyses' own g, against which the Newton verdict is judged.
constexpr double kAnalysisGravity = 9.8;
constexpr double kNewtonTolerance = 0.1;

// The CCD: 0.1 mm pixels, read with a little jitter.
constexpr double kSensorResolution = 1e-4;
constexpr double kSensorNoise = 6e-5;
constexpr std::uint32_t kSeedBase = 20091013;

// File units: diameters and lengths in 丝 (0.01 mm), masses in 0.01 g, the
// rail angle in millionths of a radian.
constexpr double kUnitsPerMetre = 100000.0;
constexpr double kUnitsPerKilogram = 100000.0;
constexpr double kMicroradiansPerRadian = 1000000.0;

constexpr double kSteel = 7850.0; // kg/m³
constexpr double kAluminium = 2700.0;
constexpr double kGlass = 2500.0;
constexpr double kPlastic = 1410.0; // acetal, the usual "plastic" ball

struct Ball {
    const char* name;
    double diameterMillimetres;
    double density;
};

// A ball as its file describes it: integers in the file's units, and the
// mass the analyses will compute from them.
struct BallInFile {
    std::int32_t diameterUnits;
    std::int32_t massUnits;
    double diameter; // m
    double mass;     // kg, as the file states it
};

BallInFile Describe(const Ball& ball)
{
    const double diameter = ball.diameterMillimetres / 1000.0;
    const double volume = kPi / 6.0 * diameter * diameter * diameter;
    BallInFile described;
    described.diameterUnits = static_cast<std::int32_t>(std::llround(diameter * kUnitsPerMetre));
    described.massUnits =
        static_cast<std::int32_t>(std::llround(volume * ball.density * kUnitsPerKilogram));
    described.diameter = diameter;
    described.mass = described.massUnits / kUnitsPerKilogram;
    return described;
}

// A rail angle as it is typed into the rig: a whole number of microradians.
double RailAngle(double degrees)
{
    return std::llround(degrees * kPi / 180.0 * kMicroradiansPerRadian) / kMicroradiansPerRadian;
}

// Who did which experiment, when. Each group of four slots was recorded by
// one class in one lesson.
struct GroupHeader {
    const char* school;
    const char* className;
    const char* teacher;
    const char* date;
    int startMinute; // minutes after midnight of the first record
};

constexpr std::array<GroupHeader, kGroupCount> kGroupHeaders = {{
    {"临江市第一中学", "高一(3)班", "周文涛", "2009年10月13日", 14 * 60 + 10},
    {"青石县实验中学", "高一(7)班", "林秀英", "2009年11月5日", 9 * 60 + 5},
    {"东湖区育才中学", "高一(1)班", "韩志刚", "2009年11月19日", 10 * 60 + 20},
    {"临江市第一中学", "高二(2)班", "周文涛", "2010年3月9日", 15 * 60 + 0},
    {"南屿镇中学", "高一(5)班", "郑海燕", "2010年4月22日", 8 * 60 + 40},
    {"东湖区育才中学", "高二(4)班", "韩志刚", "2010年5月18日", 14 * 60 + 35},
}};

constexpr std::array<const char*, kSlotCount> kStudents = {
    "陈思远、刘雨桐", "王浩然、李佳怡", "张子涵、赵一鸣", "杨晨曦、黄志强", "吴欣怡、徐俊杰",
    "孙梓萱、马天宇", "朱雅琪、胡博文", "郭晓东、何静",   "高文博、林可欣", "罗嘉豪、梁思琪",
    "宋雨泽、郑佳琳", "谢宇航、韩梦瑶", "唐一帆、冯若曦", "于浩宇、董欣然", "萧楠、程子豪",
    "曹雨欣、袁志远", "邓明轩、许诗涵", "傅家乐、沈若彤", "曾俊熙、彭雪",   "吕嘉怡、苏振华",
    "卢天翔、蒋安琪", "蔡子轩、贾梦琪", "丁浩、魏思雨",   "薛凯、叶紫涵",
};

// Minutes between two records of the same lesson.
constexpr int kMinutesPerRecord = 9;

ExperimentRecord Header(int slot, ExperimentKind kind, const std::string& ballText)
{
    const GroupHeader& group = kGroupHeaders.at(static_cast<size_t>(slot / kSlotsPerGroup));
    const int minute = group.startMinute + (slot % kSlotsPerGroup) * kMinutesPerRecord;
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", minute / 60, minute % 60);

    ExperimentRecord record;
    record.school = GbkText::FromUtf8(group.school);
    record.className = GbkText::FromUtf8(group.className);
    record.teacher = GbkText::FromUtf8(group.teacher);
    record.students = GbkText::FromUtf8(kStudents.at(static_cast<size_t>(slot)));
    record.testDate = GbkText::FromUtf8(group.date);
    record.testTime = GbkText::FromUtf8(time);
    record.experimentName = KindName(kind);
    record.ballText = GbkText::FromUtf8(ballText);
    return record;
}

// One-ball records keep the ball before a "#", the form every reader of the
// ball text takes the first ball from.
ExperimentRecord OneBallHeader(int slot, ExperimentKind kind, const Ball& ball,
                               const BallInFile& described)
{
    ExperimentRecord record = Header(slot, kind, std::string(ball.name) + "#");
    record.ballDiameter1 = described.diameterUnits;
    record.ballMass1 = described.massUnits;
    return record;
}

CcdSensor SensorFor(int slot)
{
    return CcdSensor(kSensorResolution, kSensorNoise, kSeedBase + static_cast<std::uint32_t>(slot));
}

void SetTimes(ExperimentRecord& record, double interval, int count)
{
    record.sampleCount = count;
    record.time.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        record.time[static_cast<size_t>(i)] = i * interval;
}

// Reads the positions of one ball through the slot's sensor.
void SetOneBallSamples(ExperimentRecord& record, int slot, double interval,
                       const std::vector<MotionState>& states, double offset = 0.0)
{
    CcdSensor sensor = SensorFor(slot);
    SetTimes(record, interval, static_cast<int>(states.size()));
    record.disp1.clear();
    for (const MotionState& state : states)
        record.disp1.push_back(sensor.Read(offset + state.position));
}

// ---- Linear motion on the air rail (slots 0-3) ----

struct LinearRun {
    ExperimentKind kind;
    Ball ball;
    double angleDegrees;
    double friction; // sliding friction coefficient of the rail
    bool rolling;    // rolls in a groove: only 5/7 of g·sin θ drives it
    double startPosition;
    double startVelocity; // positive up the rail's axis
    double interval;
    int count;
};

constexpr std::array<LinearRun, 4> kLinearRuns = {{
    // Level rail, pushed once.
    {ExperimentKind::UniformMotion,
     {"钢球", 25.4, kSteel},
     0.0,
     0.0,
     false,
     0.152,
     0.386,
     0.010,
     281},
    // Rail tilted down along the axis, released with a nudge.
    {ExperimentKind::UniformAcceleration,
     {"钢球", 25.4, kSteel},
     1.2,
     0.0008,
     false,
     0.085,
     0.050,
     0.010,
     321},
    // Pushed up the tilted rail, recorded until shortly before it stops.
    {ExperimentKind::UniformDeceleration,
     {"铝球", 25.4, kAluminium},
     1.6,
     0.0008,
     false,
     0.120,
     0.780,
     0.010,
     241},
    // Rolled up a grooved incline, over the top of its path and back down.
    {ExperimentKind::OtherExperiment,
     {"钢球", 20.0, kSteel},
     2.5,
     0.0,
     true,
     0.140,
     0.620,
     0.020,
     191},
}};

BundledExperiment MakeLinearMotion(int slot)
{
    const LinearRun& run = kLinearRuns.at(static_cast<size_t>(slot));
    const BallInFile described = Describe(run.ball);
    const double angle = RailAngle(run.angleDegrees);

    // The rail falls towards larger displacements for the accelerated run and
    // rises for the other two, so gravity pulls along −axis there.
    const double downhill = run.kind == ExperimentKind::UniformAcceleration ? 1.0 : -1.0;
    const double drive = run.rolling ? 5.0 / 7.0 : 1.0;
    double acceleration = downhill * drive * kLocalGravity * std::sin(angle);
    // Friction opposes the motion, which is along +axis in all three runs
    // until the rolled ball turns; that one rolls without sliding friction.
    acceleration -= run.friction * kLocalGravity * std::cos(angle);

    BundledExperiment result;
    result.record = OneBallHeader(slot, run.kind, run.ball, described);
    result.record.railAngle = angle;
    const auto states = SampleMotion(
        {run.startPosition, run.startVelocity},
        [acceleration](const MotionState&) { return acceleration; }, run.interval, 0, run.count);
    SetOneBallSamples(result.record, slot, run.interval, states);

    result.model.sampleInterval = run.interval;
    if (run.kind == ExperimentKind::UniformMotion)
        result.model.velocity = run.startVelocity;
    else
        result.model.acceleration = acceleration;
    return result;
}

// ---- Pendulum (slots 4-7) ----

struct PendulumRun {
    Ball ball;
    double length;    // m, pivot to the bob's centre
    double amplitude; // rad at release
    double decayTime; // s, the amplitude falls by e in this time
    double centre;    // m, where the CCD sees the bob at rest
    double interval;
    int skippedSamples; // between the release and the first sample
    int count;
    int glitches; // single wrong readings (stray light on the CCD)
};

constexpr std::array<PendulumRun, 4> kPendulumRuns = {{
    {{"钢球", 25.4, kSteel}, 0.500, 0.14, 110.0, 0.70, 0.010, 53, 1150, 0},
    {{"钢球", 20.0, kSteel}, 0.750, 0.12, 95.0, 0.72, 0.010, 61, 1250, 4},
    {{"铝球", 30.0, kAluminium}, 1.000, 0.10, 70.0, 0.75, 0.010, 77, 1240, 0},
    {{"钢球", 30.0, kSteel}, 1.200, 0.09, 130.0, 0.68, 0.010, 40, 1350, 3},
}};

// Glitches land where the bob is between these fractions of the amplitude
// away from the centre, and point towards the centre: far from the extremes
// and from the centre band, where a wrong reading would shift the sine
// estimate instead of being removed.
constexpr double kGlitchInner = 0.5;
constexpr double kGlitchOuter = 0.8;
constexpr double kGlitchSmallest = 0.035; // m: at 10 ms, faster than 3 m/s
constexpr double kGlitchSpread = 0.025;

void AddGlitches(ExperimentRecord& record, const PendulumRun& run,
                 const std::vector<MotionState>& states, std::uint32_t seed)
{
    RigNoise noise(seed);
    const double reach = run.length * std::sin(run.amplitude);
    const int count = record.sampleCount;
    for (int g = 0; g < run.glitches; ++g) {
        int i = count * (g + 1) / (run.glitches + 1);
        for (; i < count - 3; ++i) {
            const double away =
                std::fabs(run.length * std::sin(states[static_cast<size_t>(i)].position));
            if (away > kGlitchInner * reach && away < kGlitchOuter * reach)
                break;
        }
        const double bob = run.length * std::sin(states[static_cast<size_t>(i)].position);
        const double size = kGlitchSmallest + kGlitchSpread * noise.Uniform();
        double& reading = record.disp1[static_cast<size_t>(i)];
        reading = std::llround((reading - (bob > 0 ? size : -size)) / kSensorResolution) *
                  kSensorResolution;
    }
}

BundledExperiment MakePendulum(int slot)
{
    const PendulumRun& run = kPendulumRuns.at(static_cast<size_t>(slot - 4));
    const BallInFile described = Describe(run.ball);

    BundledExperiment result;
    result.record = OneBallHeader(slot, ExperimentKind::Pendulum, run.ball, described);
    result.record.pendulumLength =
        static_cast<std::int32_t>(std::llround(run.length * kUnitsPerMetre));

    const double stiffness = kLocalGravity / run.length;
    const double damping = 2.0 / run.decayTime;
    const auto angles = SampleMotion(
        {run.amplitude, 0.0},
        [stiffness, damping](const MotionState& s) {
            return -stiffness * std::sin(s.position) - damping * s.velocity;
        },
        run.interval, run.skippedSamples, run.count);
    // The CCD lies horizontally under the swing and sees the bob's horizontal offset.
    std::vector<MotionState> horizontal;
    horizontal.reserve(angles.size());
    for (const MotionState& s : angles)
        horizontal.push_back({run.length * std::sin(s.position), 0.0});
    SetOneBallSamples(result.record, slot, run.interval, horizontal, run.centre);
    AddGlitches(result.record, run, angles, kSeedBase + 100 + static_cast<std::uint32_t>(slot));

    result.model.sampleInterval = run.interval;
    result.model.gravity = kLocalGravity;
    result.model.pendulumPeriod = 2 * kPi * std::sqrt(run.length / kLocalGravity);
    return result;
}

// ---- Falling balls (free fall, slots 8-11; dropped energy records) ----

struct Drop {
    Ball ball;
    double startPosition;
    double startVelocity; // the ball passes the top of the CCD already falling
    double interval;
    int count;
};

std::vector<MotionState> Fall(const Drop& drop, const BallInFile& described)
{
    const double drag = SphereDragPerMass(described.diameter, described.mass);
    return SampleMotion(
        {drop.startPosition, drop.startVelocity},
        [drag](const MotionState& s) {
            return kLocalGravity - drag * s.velocity * std::fabs(s.velocity);
        },
        drop.interval, 0, drop.count);
}

constexpr std::array<Drop, 4> kFreeFalls = {{
    {{"钢球", 25.4, kSteel}, 0.032, 0.0, 0.002, 260},
    {{"钢球", 20.0, kSteel}, 0.050, 0.45, 0.002, 240},
    {{"铝球", 30.0, kAluminium}, 0.040, 0.0, 0.002, 250},
    {{"玻璃球", 25.0, kGlass}, 0.060, 0.80, 0.002, 220},
}};

BundledExperiment MakeFreeFall(int slot)
{
    const Drop& drop = kFreeFalls.at(static_cast<size_t>(slot - 8));
    const BallInFile described = Describe(drop.ball);
    BundledExperiment result;
    result.record = OneBallHeader(slot, ExperimentKind::FreeFall, drop.ball, described);
    SetOneBallSamples(result.record, slot, drop.interval, Fall(drop, described));
    result.model.sampleInterval = drop.interval;
    result.model.gravity = kLocalGravity;
    result.model.acceleration = kLocalGravity;
    return result;
}

// ---- Two-ball collision on the level air rail (slots 12-15) ----

struct CollisionRun {
    Ball ball1;
    Ball ball2;
    double position1; // m, at the start of the simulation
    double velocity1; // m/s
    double position2;
    double velocity2;
    double restitution; // 1 elastic, 0 the balls stay together
    double interval;
    int count;
};

// Steel on steel bounces with e ≈ 0.95; balls wrapped in plasticine stick.
constexpr std::array<CollisionRun, 4> kCollisionRuns = {{
    {{"钢球", 25.4, kSteel}, {"钢球", 25.4, kSteel}, 0.080, 0.450, 0.620, 0.0, 0.96, 0.005, 400},
    {{"钢球", 25.4, kSteel},
     {"铝球", 25.4, kAluminium},
     0.100,
     0.350,
     0.560,
     0.0,
     0.95,
     0.005,
     420},
    {{"钢球(包橡皮泥)", 25.4, kSteel},
     {"钢球(包橡皮泥)", 25.4, kSteel},
     0.060,
     0.480,
     0.640,
     0.0,
     0.0,
     0.005,
     380},
    {{"钢球", 30.0, kSteel},
     {"塑料球", 30.0, kPlastic},
     0.090,
     0.400,
     1.100,
     -0.250,
     0.30,
     0.005,
     400},
}};

// A little drag is left on the air rail.
constexpr double kAirRailFriction = 0.0005;
// The impact falls this many sample intervals after the middle sample, well
// inside the stretch the collision analysis leaves out of its fits.
constexpr double kImpactAfterMiddle = 1.5;
constexpr double kImpactSearchStep = 1e-4;
constexpr double kLongestApproach = 10.0;

BundledExperiment MakeCollision(int slot)
{
    const CollisionRun& run = kCollisionRuns.at(static_cast<size_t>(slot - 12));
    const BallInFile ball1 = Describe(run.ball1);
    const BallInFile ball2 = Describe(run.ball2);
    const double contact = (ball1.diameter + ball2.diameter) / 2;
    const double braking = kAirRailFriction * kLocalGravity;

    const MotionState start1{run.position1, run.velocity1};
    const MotionState start2{run.position2, run.velocity2};
    auto gap = [&](double t) {
        return Slide(start2, braking, t).position - Slide(start1, braking, t).position - contact;
    };
    double before = 0.0;
    while (gap(before + kImpactSearchStep) > 0) {
        before += kImpactSearchStep;
        if (before > kLongestApproach)
            throw std::logic_error("collision model: the balls never meet");
    }
    double after = before + kImpactSearchStep;
    for (int i = 0; i < 60; ++i) {
        const double middle = (before + after) / 2;
        (gap(middle) > 0 ? before : after) = middle;
    }
    const double impact = after;

    // Newton's rule of restitution with momentum conserved.
    const MotionState hit1 = Slide(start1, braking, impact);
    const MotionState hit2 = Slide(start2, braking, impact);
    const double m1 = ball1.mass;
    const double m2 = ball2.mass;
    const double total = m1 * hit1.velocity + m2 * hit2.velocity;
    const double closing = hit1.velocity - hit2.velocity;
    const MotionState leave1{hit1.position, (total - m2 * run.restitution * closing) / (m1 + m2)};
    const MotionState leave2{hit2.position, (total + m1 * run.restitution * closing) / (m1 + m2)};

    const int middle = run.count / 2;
    const double recordStart = impact - (middle + kImpactAfterMiddle) * run.interval;
    if (recordStart < 0)
        throw std::logic_error("collision model: impact too early for the record");

    BundledExperiment result;
    result.record = Header(slot, ExperimentKind::MomentumConservation,
                           std::string(run.ball1.name) + "#" + run.ball2.name);
    result.record.ballDiameter1 = ball1.diameterUnits;
    result.record.ballMass1 = ball1.massUnits;
    result.record.ballDiameter2 = ball2.diameterUnits;
    result.record.ballMass2 = ball2.massUnits;
    SetTimes(result.record, run.interval, run.count);

    // One CCD sees both balls; each sample reads ball 1, then ball 2.
    CcdSensor sensor = SensorFor(slot);
    for (int i = 0; i < run.count; ++i) {
        const double t = recordStart + i * run.interval;
        const bool hit = t >= impact;
        const MotionState s1 = hit ? Slide(leave1, braking, t - impact) : Slide(start1, braking, t);
        const MotionState s2 = hit ? Slide(leave2, braking, t - impact) : Slide(start2, braking, t);
        if (s2.position - s1.position < contact - 1e-9)
            throw std::logic_error("collision model: the balls pass through each other");
        result.record.disp1.push_back(sensor.Read(s1.position));
        result.record.disp2.push_back(sensor.Read(s2.position));
    }

    result.model.sampleInterval = run.interval;
    result.model.impactTime = impact - recordStart;
    result.model.elastic = run.restitution > 0.9;
    result.model.momentumBefore = total;
    result.model.momentumAfter = m1 * leave1.velocity + m2 * leave2.velocity;
    return result;
}

// ---- Ball sliding down the tilted air rail (Newton, slots 16-19; energy) ----

struct RailRun {
    Ball ball;
    double angleDegrees;
    double friction; // the rough rail's is ten times the others'
    double startPosition;
    double startVelocity;
    double interval;
    int count;
};

// Newton: the rail is tilted down towards the sensor, so the displacement
// shrinks as the ball slides.
constexpr std::array<RailRun, 4> kNewtonRuns = {{
    {{"钢球", 25.4, kSteel}, 2.0, 0.0012, 1.320, -0.020, 0.010, 270},
    {{"钢球", 20.0, kSteel}, 3.0, 0.0012, 1.340, -0.015, 0.010, 220},
    {{"铝球", 25.4, kAluminium}, 4.5, 0.0012, 1.350, -0.030, 0.010, 170},
    // Half the air holes were blocked: the ball drags on the rail.
    {{"钢球", 22.0, kSteel}, 3.5, 0.0110, 1.330, -0.010, 0.010, 215},
}};

double DownRail(double angle, double friction)
{
    return kLocalGravity * (std::sin(angle) - friction * std::cos(angle));
}

BundledExperiment MakeNewton(int slot)
{
    const RailRun& run = kNewtonRuns.at(static_cast<size_t>(slot - 16));
    const BallInFile described = Describe(run.ball);
    const double angle = RailAngle(run.angleDegrees);
    const double downRail = DownRail(angle, run.friction);

    BundledExperiment result;
    result.record = OneBallHeader(slot, ExperimentKind::NewtonSecondLaw, run.ball, described);
    result.record.railAngle = angle;
    const auto states = SampleMotion(
        {run.startPosition, run.startVelocity},
        [downRail](const MotionState&) { return -downRail; }, run.interval, 0, run.count);
    SetOneBallSamples(result.record, slot, run.interval, states);

    const double alongRail = kAnalysisGravity * std::sin(angle);
    result.model.sampleInterval = run.interval;
    result.model.acceleration = -downRail;
    result.model.newtonVerified = std::fabs(alongRail - downRail) / alongRail <= kNewtonTolerance;
    return result;
}

// ---- Energy (slots 20-23): released on the rail, or dropped ----

// The CCD's zero is the lowest point of the ball's travel (the bottom of the
// rail, the catch point under a drop), so it reads the ball's height above
// that point, along the rail on the rail. The ball comes in near the top,
// at rest or slowly, and the record ends a little above the zero: the
// largest displacement then goes with the largest kinetic energy, the
// scaling the energy analysis gives its potential energy.
struct EnergyRun {
    Ball ball;
    double angleDegrees;  // of the rail; 0 for a drop
    double startVelocity; // m/s, downwards, at the first sample
    double endHeight;     // m above the zero at the last sample
    double interval;
    int count;
};

constexpr double kEnergyRailFriction = 0.0010;

constexpr std::array<EnergyRun, 4> kEnergyRuns = {{
    {{"钢球", 25.4, kSteel}, 2.5, 0.030, 0.012, 0.010, 240},
    {{"铝球", 30.0, kAluminium}, 4.0, 0.020, 0.015, 0.010, 190},
    {{"钢球", 25.4, kSteel}, 0.0, 0.0, 0.010, 0.002, 255},
    {{"钢球", 30.0, kSteel}, 0.0, 0.30, 0.020, 0.002, 240},
}};

BundledExperiment MakeEnergy(int slot)
{
    const EnergyRun& run = kEnergyRuns.at(static_cast<size_t>(slot - 20));
    const BallInFile described = Describe(run.ball);
    BundledExperiment result;
    result.record = OneBallHeader(slot, ExperimentKind::EnergyConservation, run.ball, described);

    // The distance travelled from the first sample, downwards.
    std::vector<MotionState> travelled;
    if (run.angleDegrees > 0) {
        const double angle = RailAngle(run.angleDegrees);
        const double downRail = DownRail(angle, kEnergyRailFriction);
        result.record.railAngle = angle;
        travelled = SampleMotion(
            {0.0, run.startVelocity}, [downRail](const MotionState&) { return downRail; },
            run.interval, 0, run.count);
        result.model.acceleration = -downRail;
    } else {
        travelled = Fall({run.ball, 0.0, run.startVelocity, run.interval, run.count}, described);
        result.model.acceleration = -kLocalGravity;
    }
    const double top = travelled.back().position + run.endHeight;
    std::vector<MotionState> heights;
    heights.reserve(travelled.size());
    for (const MotionState& s : travelled)
        heights.push_back({top - s.position, -s.velocity});
    SetOneBallSamples(result.record, slot, run.interval, heights);

    const double lastVelocity = travelled.back().velocity;
    result.model.sampleInterval = run.interval;
    result.model.finalKineticEnergy = described.mass * lastVelocity * lastVelocity / 2;
    return result;
}

} // namespace

BundledExperiment MakeBundledExperiment(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        throw std::out_of_range("no bundled experiment for this slot");
    switch (slot / kSlotsPerGroup) {
    case 0:
        return MakeLinearMotion(slot);
    case 1:
        return MakePendulum(slot);
    case 2:
        return MakeFreeFall(slot);
    case 3:
        return MakeCollision(slot);
    case 4:
        return MakeNewton(slot);
    default:
        return MakeEnergy(slot);
    }
}

} // namespace quendral::generator
