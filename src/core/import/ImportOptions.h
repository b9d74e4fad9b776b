#pragma once

#include "ImportRefusal.h"
#include "core/data/ExperimentKind.h"
#include "core/data/ExperimentRecord.h"
#include "core/data/RecordHeader.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace quendral {

/// The largest ball mass (g), ball diameter or pendulum length (mm) an
/// import accepts, the smallest being 0: a data file stores them in
/// hundredths as 32-bit integers.
inline constexpr double kLargestImportParameter =
    static_cast<double>(std::numeric_limits<std::int32_t>::max()) / 100.0;

/// An imported rail angle lies strictly between minus and plus this many degrees.
inline constexpr double kImportAngleLimit = 90.0;

/// The report's lines about who made a recording, when: UTF-8, each on one
/// line. An empty text leaves the record's text as it is.
struct ReportDetails {
    std::string school;
    std::string className;
    std::string teacher;
    std::string students;
    std::string testDate;

    friend bool operator==(const ReportDetails&, const ReportDetails&) = default;
};

/// A report detail and the header text of the record it sets; its name is
/// that of the header text (HeaderTextName()).
struct ReportDetailItem {
    std::string ReportDetails::*detail;
    GbkText RecordHeader::*text;
};

/// The report details in the order of their header lines.
inline constexpr std::array<ReportDetailItem, 5> kReportDetailItems = {{
    {&ReportDetails::school, &RecordHeader::school},
    {&ReportDetails::className, &RecordHeader::className},
    {&ReportDetails::teacher, &RecordHeader::teacher},
    {&ReportDetails::students, &RecordHeader::students},
    {&ReportDetails::testDate, &RecordHeader::testDate},
}};

/// What the user tells an import about the experiment. Values left unset
/// keep those of a raw-data export's header, or for a plain table the
/// defaults: 其他实验, every parameter 0, no details.
struct ImportOptions {
    std::optional<ExperimentKind> kind;
    std::optional<double> massGrams1;
    std::optional<double> diameterMm1;
    std::optional<double> massGrams2;
    std::optional<double> diameterMm2;
    std::optional<double> lengthMm;
    std::optional<double> angleDegrees;
    /// The columns of a plain table to take, each as its 1-based number or
    /// its header text; empty: as the header names them (ChooseColumns()).
    /// A raw-data export's columns are fixed and these are not used.
    std::string timeColumn;
    std::string positionColumn;
    std::string position2Column;
    /// Which run of a table of several to take, from 1 (TableRun); 0 for
    /// none chosen.
    std::size_t run = 0;
    ReportDetails details;

    friend bool operator==(const ImportOptions&, const ImportOptions&) = default;
};

/// `options` without the parameters that its kind (其他实验 when unset) does
/// not use (ParametersUsedBy()); ball 1's are always kept.
ImportOptions KeepUsedParameters(ImportOptions options);

/// Sets in `record` what `options` give: the kind's name, the report's
/// details (GBK), the parameters in the record's units; what they leave
/// unset stays as it is. Refused (line 0), with `record` partly set, for a
/// parameter outside 0 to kLargestImportParameter, a rail angle not strictly
/// between -kImportAngleLimit and kImportAngleLimit degrees, or a detail
/// holding a line break or a control character.
std::optional<ImportRefusal> ApplyImportOptions(const ImportOptions& options,
                                                ExperimentRecord& record);

} // namespace quendral
