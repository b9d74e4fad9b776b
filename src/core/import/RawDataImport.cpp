#include "RawDataImport.h"

#include "FieldSplitter.h"
#include "LineReader.h"
#include "SampleRows.h"
#include "core/data/DataFile.h"
#include "core/data/ExperimentKind.h"
#include "core/data/Kinematics.h"

namespace quendral {
namespace {

// The header lines of a raw-data export, as the loader reads them.
constexpr size_t kExportHeaderLines = 12;

// A header line of a raw-data export as the program wrote it: without the
// separators a spreadsheet pads a row with, and unquoted when a spreadsheet
// quoted the whole line because it holds a separator.
std::string CleanHeaderLine(std::string_view line)
{
    while (!line.empty() && (line.back() == ',' || line.back() == ';' || line.back() == '\t'))
        line.remove_suffix(1);
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return std::string(line);
    std::string unquoted;
    for (size_t k = 1; k + 1 < line.size(); ++k) {
        if (line[k] == '"') {
            if (line[k + 1] != '"' || k + 2 == line.size())
                return std::string(line); // not one quoted field
            ++k;
        }
        unquoted += line[k];
    }
    return unquoted;
}

} // namespace

std::variant<ExperimentRecord, ImportRefusal> ImportRawDataExport(std::string_view text,
                                                                  const ImportOptions& options,
                                                                  std::int32_t maxRows,
                                                                  ImportSummary* summary)
{
    // The header lines as the loader reads them, cleaned of what a spreadsheet
    // adds: quotes around a line and separators padding it.
    LineReader reader(text);
    std::string headerText;
    size_t headerLines = 0;
    std::string_view line;
    while (headerLines < kExportHeaderLines && reader.Next(line)) {
        if (headerLines == 0 && IsEmptyLine(line))
            continue;
        headerText += GbkText::FromUtf8(CleanHeaderLine(line)).bytes();
        headerText += '\n';
        ++headerLines;
    }
    if (headerLines < kExportHeaderLines)
        return ImportRefusal{reader.number(), "数据文件的表头不完整"};

    ExperimentRecord record;
    SeriesRange velocity;
    SeriesRange acceleration;
    ParseDataFile(SplitLines(headerText), record, velocity, acceleration);
    if (auto refusal = ApplyImportOptions(options, record))
        return *refusal;
    // A one-ball export writes only the text before the ball text's first '#':
    // stored as "ball#", the name shows and is exported again.
    const std::string& ballText = record.ballText.bytes();
    if (!IsMomentum(record) && !ballText.empty() && ballText.find('#') == std::string::npos)
        record.ballText = GbkText(ballText + '#');

    std::string_view firstRow;
    if (!FindFirstRow(reader, firstRow, nullptr, nullptr))
        return NoRows();
    const size_t firstNumber = reader.number();
    ColumnChoice columns;
    columns.time = 1;
    columns.disp1 = 2;
    columns.disp2 = 3;
    columns.twoBalls = IsMomentum(record);
    record.time.clear();
    record.disp1.clear();
    record.disp2.clear();
    if (auto refusal = ReadSamples(text, reader, firstNumber, firstRow, columns,
                                   SeparatorOf(firstRow), maxRows, record, summary))
        return *refusal;
    FinishRecord(record);
    return record;
}

bool StartsWithDataFileKey(std::string_view text)
{
    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        if (IsEmptyLine(line))
            continue;
        line = Trim(line);
        if (!line.empty() && line.front() == '"')
            line.remove_prefix(1);
        return line.starts_with("数据文件:");
    }
    return false;
}

} // namespace quendral
