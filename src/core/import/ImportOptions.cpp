/*
 * Carries import options into an experiment record, and prunes the options a kind does not use.
 * ApplyImportOptions sets the kind's name, then the detail texts, then the numeric parameters,
 * then the rail angle. It stops at the first refusal, so a refused record may already hold the
 * values applied before it. KeepUsedParameters resets the second-ball, pendulum-length and
 * rail-angle options, and clears the second position column, whenever the chosen kind does not use
 * them. OtherExperiment counts as the kind when none is chosen.
 */
#include "ImportOptions.h"

#include "core/data/PrintfText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quendral {
namespace {

// Parameters are stored in hundredths (0.01 g, 0.01 mm) as 32-bit integers.
constexpr double kHundredths = 100.0;

std::optional<ImportRefusal> ApplyParameter(const std::optional<double>& value, const char* what,
                                            std::int32_t& stored)
{
    if (!value)
        return std::nullopt;
    // An unset value leaves the record's field as it was. A set value must be finite and lie
    // within 0 to kLargestImportParameter, both ends included.
    if (!std::isfinite(*value) || *value < 0.0 || *value > kLargestImportParameter)
        return ImportRefusal{0,
                             PrintfText("%s必须在 0 到 %.2f 之间", what, kLargestImportParameter)};
    // Stored in rounded hundredths; for example, 16.7 g is stored as 1670.
    stored = static_cast<std::int32_t>(std::lround(*value * kHundredths));
    return std::nullopt;
}

// A detail becomes one header line of the data file: a control character
// would break the line or hide in it.
std::optional<ImportRefusal> ApplyDetail(const std::string& text, const char* what, GbkText& stored)
{
    if (text.empty())
        return std::nullopt;
    // The check runs on the UTF-8 bytes before conversion. Bytes of non-ASCII characters are all
    // 0x80 or above, so only ASCII control characters and DEL match.
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return ImportRefusal{0, PrintfText("%s不能含换行或控制字符", what)};
    stored = GbkText::FromUtf8(text);
    return std::nullopt;
}

} // namespace

std::optional<ImportRefusal> ApplyImportOptions(const ImportOptions& options,
                                                ExperimentRecord& record)
{
    if (options.kind)
        record.experimentName = KindName(*options.kind);
    // Each item pairs a detail field of options.details with a header text of the record through
    // member pointers, so one loop applies them all.
    for (const ReportDetailItem& item : kReportDetailItems)
        if (std::optional<ImportRefusal> refusal = ApplyDetail(
                options.details.*item.detail, HeaderTextName(item.text), record.*item.text))
            return refusal;
    const struct {
        const std::optional<double>& value;
        const char* what;
        std::int32_t& stored;
    } parameters[] = {
        {options.massGrams1, "球1质量(克)", record.ballMass1},
        {options.diameterMm1, "球1直径(毫米)", record.ballDiameter1},
        {options.massGrams2, "球2质量(克)", record.ballMass2},
        {options.diameterMm2, "球2直径(毫米)", record.ballDiameter2},
        {options.lengthMm, "摆线长(毫米)", record.pendulumLength},
    };
    for (const auto& parameter : parameters)
        if (std::optional<ImportRefusal> refusal =
                ApplyParameter(parameter.value, parameter.what, parameter.stored))
            return refusal;
    if (options.angleDegrees) {
        const double degrees = *options.angleDegrees;
        // Both ends are open, so exactly plus or minus kImportAngleLimit is refused. The angle is
        // stored in radians; for example, 30 degrees becomes about 0.5236.
        if (!std::isfinite(degrees) || degrees <= -kImportAngleLimit ||
            degrees >= kImportAngleLimit)
            return ImportRefusal{0, "导轨倾角(度)必须在 -90 到 90 之间"};
        record.railAngle = degrees * std::numbers::pi / 180.0;
    }
    return std::nullopt;
}

ImportOptions KeepUsedParameters(ImportOptions options)
{
    const KindParameters used =
        ParametersUsedBy(options.kind.value_or(ExperimentKind::OtherExperiment));
    if (!used.secondBall) {
        options.massGrams2.reset();
        options.diameterMm2.reset();
    }
    if (!used.pendulumLength)
        options.lengthMm.reset();
    if (!used.railAngle)
        options.angleDegrees.reset();
    // The second position column is dropped together with the second ball's mass and diameter.
    if (!used.secondBall)
        options.position2Column.clear();
    return options;
}

} // namespace quendral
