#pragma once

#include "core/data/ExperimentRecord.h"
#include "core/data/RecordHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quendral {

/// The two ball names held in `ballText` ("ball 1#ball 2").
struct BallNames {
    /// The text before the first '#'; empty when there is no '#'.
    GbkText ball1;
    /// The text after the last '#'; the whole text when there is no '#'.
    GbkText ball2;
};

BallNames SplitBallText(const GbkText& ballText);

/// The ball lines of the description box, UTF-8, lines joined by "\r\n".
/// Collision: "实验球1:" ball 1, its diameter/mass in mm/g, "实验球2:" ball 2
/// and its diameter/mass; otherwise "实验球:" ball 1 and its diameter/mass.
std::string BallDescription(const RecordHeader& header);

/// The whole description box text, UTF-8: the seven header texts, each
/// labelled and followed by a blank line ("\r\n\r\n"), then BallDescription().
std::string DescriptionText(const RecordHeader& header);

/// Number of samples the table lists and the export writes: `sampleCount`,
/// but never more than the series hold (time and disp1, and disp2 when
/// `twoBalls`), and 0 for a negative count.
std::int32_t RawSampleCount(const ExperimentRecord& samples, bool twoBalls);

/// A column of the sample table: its caption (UTF-8) and width in pixels.
struct RawDataColumn {
    std::string caption;
    int width;
};

/// "序号", "时间(秒)", "位移(米)", or for a collision "序号", "时间(秒)",
/// "球1位移(米)", "球2位移(米)".
std::vector<RawDataColumn> RawDataColumns(bool twoBalls);

/// The text of one table cell: column 0 the sample number (row + 1), column 1
/// the time in s, column 2 ball 1's displacement in m, column 3 ball 2's,
/// each number with six decimals. `row` must be below RawSampleCount() and
/// `column` below the column count; anything else gives an empty text.
std::string RawDataCell(const ExperimentRecord& samples, std::int32_t row, int column);

} // namespace quendral
