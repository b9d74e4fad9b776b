#pragma once

#include "core/data/ExperimentRecord.h"
#include "core/data/RecordHeader.h"
#include "core/files/SafeFileWriter.h"

#include <string>

namespace quendral {

/// The plain bytes of a raw-data export, which are also the plain layout of a
/// data file: GBK, every line ending in CR LF.
///
/// Lines: "数据文件:" + `filePath`; the seven labelled header texts; "实验球:"
/// with the whole `ballText` for a collision, otherwise the part before its
/// first '#'; the ball parameters as stored integers; the pendulum length and
/// the rail angle in millionths of a radian ("%.8f"); "采集数据数量:" and the
/// number of samples; an empty line; the column heading; then one line per
/// sample: number, time and displacement(s), each value "%f".
///
/// Texts are written byte for byte as they are, never used as a format. The
/// number of samples written (and stated) is RawSampleCount(), so a record
/// whose series are shorter than its count still gives a consistent file.
std::string FormatRawDataFile(const RecordHeader& header, const ExperimentRecord& samples,
                              const GbkText& filePath);

/// Hands the same bytes to `sink` in pieces of about 64 KiB, made as they are
/// written, so that saving a long record never holds its export whole. False
/// when the sink refused a piece.
bool WriteRawDataFile(const RecordHeader& header, const ExperimentRecord& samples,
                      const GbkText& filePath, const ByteSink& sink);

/// The same for a whole record: header texts and samples from `record`.
std::string FormatRawDataFile(const ExperimentRecord& record, const GbkText& filePath);

} // namespace quendral
