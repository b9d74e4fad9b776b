#include "CsvImport.h"

#include "FieldSplitter.h"
#include "InputText.h"
#include "LineReader.h"
#include "NumberField.h"
#include "core/data/DataFile.h"
#include "core/data/Kinematics.h"
#include "core/data/PrintfText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quendral {
namespace {

// The header lines of a raw-data export, as the loader reads them.
constexpr size_t kExportHeaderLines = 12;
// Parameters are stored in hundredths (0.01 g, 0.01 mm) as 32-bit integers.
constexpr double kHundredths = 100.0;

ImportRefusal TooManyFields(size_t line)
{
    return ImportRefusal{line, PrintfText("列数过多(一行至多 %zu 列)", kMaxFieldsPerLine)};
}

// --- Options -----------------------------------------------------------------

std::optional<ImportRefusal> ApplyParameter(const std::optional<double>& value, const char* what,
                                            std::int32_t& stored)
{
    if (!value)
        return std::nullopt;
    if (!std::isfinite(*value) || *value < 0.0 || *value > kLargestImportParameter)
        return ImportRefusal{0,
                             PrintfText("%s必须在 0 到 %.2f 之间", what, kLargestImportParameter)};
    stored = static_cast<std::int32_t>(std::lround(*value * kHundredths));
    return std::nullopt;
}

// A detail becomes one header line of the data file: a control character
// would break the line or hide in it.
std::optional<ImportRefusal> ApplyDetail(const std::string& text, const char* what, GbkText& stored)
{
    if (text.empty())
        return std::nullopt;
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return ImportRefusal{0, PrintfText("%s不能含换行或控制字符", what)};
    stored = GbkText::FromUtf8(text);
    return std::nullopt;
}

std::optional<ImportRefusal> ApplyOptions(const ImportOptions& options, ExperimentRecord& record)
{
    if (options.kind)
        record.experimentName = KindName(*options.kind);
    const struct {
        const std::string& text;
        const char* what;
        GbkText& stored;
    } details[] = {
        {options.details.school, "学校", record.school},
        {options.details.className, "班级", record.className},
        {options.details.teacher, "指导教师", record.teacher},
        {options.details.students, "实验同学", record.students},
        {options.details.testDate, "实验日期", record.testDate},
    };
    for (const auto& detail : details)
        if (std::optional<ImportRefusal> refusal =
                ApplyDetail(detail.text, detail.what, detail.stored))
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
        if (!std::isfinite(degrees) || degrees <= -kImportAngleLimit ||
            degrees >= kImportAngleLimit)
            return ImportRefusal{0, "导轨倾角(度)必须在 -90 到 90 之间"};
        record.railAngle = degrees * std::numbers::pi / 180.0;
    }
    return std::nullopt;
}

// --- Samples -------------------------------------------------------------------

class SampleReader {
public:
    SampleReader(const ColumnChoice& columns, char separator, std::int32_t maxRows,
                 ExperimentRecord& record)
        : m_columns(columns), m_separator(separator), m_maxRows(maxRows), m_record(record)
    {
    }

    std::optional<ImportRefusal> Read(size_t lineNumber, std::string_view line)
    {
        if (!m_splitter.Split(line, m_separator))
            return TooManyFields(lineNumber);
        const std::vector<std::string_view>& fields = m_splitter.fields();
        if (m_record.time.size() >= static_cast<size_t>(m_maxRows))
            return ImportRefusal{lineNumber, PrintfText("数据超过 %d 行", m_maxRows)};

        double time = 0.0;
        double disp1 = 0.0;
        double disp2 = 0.0;
        bool missing = false;
        if (auto refusal =
                Number(lineNumber, fields, m_columns.time, m_columns.timeScale, time, missing))
            return refusal;
        if (auto refusal =
                Number(lineNumber, fields, m_columns.disp1, m_columns.disp1Scale, disp1, missing))
            return refusal;
        if (m_columns.twoBalls)
            if (auto refusal = Number(lineNumber, fields, m_columns.disp2, m_columns.disp2Scale,
                                      disp2, missing))
                return refusal;
        if (missing) {
            ++m_leftOut;
            return std::nullopt;
        }

        // Compared as the data file will hold them, in whole microseconds.
        const double stored = WrittenMicroseconds(time);
        if (!m_record.time.empty() && stored <= m_lastStoredTime)
            return ImportRefusal{lineNumber, "时间没有增加(相邻两行的时间至少相差 1 微秒)"};
        m_lastStoredTime = stored;
        m_record.time.push_back(time);
        m_record.disp1.push_back(disp1);
        m_record.disp2.push_back(disp2);
        return std::nullopt;
    }

    size_t leftOut() const { return m_leftOut; }

private:
    std::optional<ImportRefusal> Number(size_t lineNumber,
                                        const std::vector<std::string_view>& fields, size_t column,
                                        double scale, double& value, bool& missing) const
    {
        const std::string_view field = column < fields.size() ? fields[column] : std::string_view();
        switch (ParseNumberField(field, m_separator != ',', value)) {
        case NumberStatus::Ok:
            value *= scale;
            if (std::fabs(value) > kLargestImportValue)
                break;
            return std::nullopt;
        case NumberStatus::Missing:
            missing = true;
            return std::nullopt;
        case NumberStatus::NotNumber:
            return ImportRefusal{lineNumber, PrintfText("第 %zu 列不是数值", column + 1)};
        case NumberStatus::NotFinite:
            return ImportRefusal{lineNumber, PrintfText("第 %zu 列的值不是有限数", column + 1)};
        case NumberStatus::TooLarge:
            break;
        }
        return ImportRefusal{lineNumber, PrintfText("第 %zu 列的值超出范围", column + 1)};
    }

    ColumnChoice m_columns;
    char m_separator;
    std::int32_t m_maxRows;
    ExperimentRecord& m_record;
    FieldSplitter m_splitter;
    double m_lastStoredTime = 0.0;
    size_t m_leftOut = 0;
};

// Room for the rows still to come, so that the series are allocated once.
void ReserveRows(std::string_view rest, std::int32_t maxRows, ExperimentRecord& record)
{
    size_t lines = static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n'));
    if (lines == 0)
        lines = static_cast<size_t>(std::count(rest.begin(), rest.end(), '\r'));
    const size_t rows = std::min(lines + 1, static_cast<size_t>(maxRows));
    record.time.reserve(rows);
    record.disp1.reserve(rows);
    record.disp2.reserve(rows);
}

// Reads every sample row from `reader` on; the first row is `firstRow`.
std::optional<ImportRefusal> ReadSamples(std::string_view text, LineReader& reader,
                                         size_t firstNumber, std::string_view firstRow,
                                         const ColumnChoice& columns, char separator,
                                         std::int32_t maxRows, ExperimentRecord& record,
                                         ImportSummary* summary)
{
    ReserveRows(text.substr(reader.position()), maxRows, record);
    SampleReader samples(columns, separator, maxRows, record);
    if (auto refusal = samples.Read(firstNumber, firstRow))
        return refusal;
    std::string_view line;
    while (reader.Next(line)) {
        if (IsEmptyLine(line))
            continue;
        if (auto refusal = samples.Read(reader.number(), line))
            return refusal;
    }
    if (summary) {
        summary->columns = columns;
        summary->rowsLeftOut = samples.leftOut();
    }
    return std::nullopt;
}

void FinishRecord(ExperimentRecord& record)
{
    record.sampleCount = static_cast<std::int32_t>(record.time.size());
    record.halfCount = record.sampleCount / 2;
    record.vel1.clear();
    record.vel2.clear();
    record.acc1.clear();
    record.acc2.clear();
}

ImportRefusal NoRows()
{
    return ImportRefusal{0, "没有数值数据行"};
}

// A sample row starts with a number (or a cell a tool marks as missing);
// metadata and header lines start with text.
bool IsSampleRow(std::string_view line)
{
    const char separator = SeparatorOf(line);
    if (separator == ' ') {
        // Words between spaces ("12 frames per second") make a note, not a row.
        FieldSplitter splitter;
        double value = 0.0;
        return splitter.Split(line, separator) && !splitter.fields().empty() &&
               std::all_of(splitter.fields().begin(), splitter.fields().end(),
                           [&value](std::string_view field) {
                               return ParseNumberField(field, true, value) !=
                                      NumberStatus::NotNumber;
                           });
    }
    std::string_view first = Trim(line.substr(0, line.find(separator)));
    if (!first.empty() && first.front() == '"') {
        first.remove_prefix(1);
        const size_t quote = first.find('"');
        first = Trim(first.substr(0, std::min(quote, first.find(separator))));
    }
    if (first.empty())
        return false;
    double value = 0.0;
    const NumberStatus status = ParseNumberField(first, separator != ',', value);
    return status != NumberStatus::NotNumber;
}

// The cells of a header set apart by spaces, each from its first to its
// last byte: runs of blanks separate, unless `wide` (then only runs of two
// or more, or a tab), and a bracketed unit stays with the name before it.
std::vector<std::string_view> SpacedCells(std::string_view header, bool wide)
{
    std::vector<std::string_view> cells;
    std::size_t pos = 0;
    while (pos < header.size() && cells.size() <= kMaxFieldsPerLine) {
        std::size_t end = pos;
        for (;;) {
            while (end < header.size() && header[end] != ' ' && header[end] != '\t')
                ++end;
            std::size_t next = end;
            while (next < header.size() && header[next] == ' ')
                ++next;
            const bool oneBlank = next == end + 1;
            const std::string_view rest = header.substr(next);
            const bool unit = rest.starts_with('(') || rest.starts_with('[') ||
                              rest.starts_with("\xEF\xBC\x88"); // （
            if (next >= header.size() || header[next] == '\t' || !(unit || (wide && oneBlank)))
                break;
            end = next;
        }
        cells.push_back(header.substr(pos, end - pos));
        pos = end;
        while (pos < header.size() && (header[pos] == ' ' || header[pos] == '\t'))
            ++pos;
    }
    return cells;
}

// The column header's cells. A header set apart by spaces loses the '#'
// that marks it as a comment (numpy's savetxt), keeps a unit with its name
// ("Time (s) x (cm)"), and where that does not give the sample rows'
// `columns`, is split at runs of two or more blanks. False for a line of
// more than kMaxFieldsPerLine fields.
bool SplitHeader(std::string_view header, char separator, std::size_t columns,
                 FieldSplitter& splitter, std::vector<std::string_view>& cells)
{
    if (separator != ' ') {
        if (!splitter.Split(header, separator))
            return false;
        cells = splitter.fields();
        return true;
    }
    header = Trim(header);
    if (header.starts_with('#'))
        header = Trim(header.substr(1));
    cells = SpacedCells(header, false);
    if (cells.size() != columns) {
        std::vector<std::string_view> wide = SpacedCells(header, true);
        if (wide.size() == columns)
            cells = std::move(wide);
    }
    return cells.size() <= kMaxFieldsPerLine;
}

// Finds the first sample row after the current line; the text line just
// before it (the column header) is kept in `lastHeader`.
bool FindFirstRow(LineReader& reader, std::string_view& row, std::string_view* lastHeader,
                  size_t* lastHeaderLine)
{
    std::string_view line;
    while (reader.Next(line)) {
        if (IsEmptyLine(line))
            continue;
        if (IsSampleRow(line)) {
            row = line;
            return true;
        }
        if (lastHeader)
            *lastHeader = line;
        if (lastHeaderLine)
            *lastHeaderLine = reader.number();
    }
    return false;
}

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

std::variant<ExperimentRecord, ImportRefusal> ImportExport(std::string_view text,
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
    if (auto refusal = ApplyOptions(options, record))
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

// Where a plain table's samples start, and its header.
struct TableStart {
    std::string_view firstRow;
    char separator = ',';
    // The header cells are views into the text or into `headerSplitter`.
    FieldSplitter headerSplitter;
    TableShape shape;
};

// Reads the lines up to the first sample row into `start`, whose views point
// into the text and into its own header splitter.
std::optional<ImportRefusal> LocateTable(LineReader& reader, TableStart& start)
{
    std::string_view header;
    size_t headerLine = 0;
    if (!FindFirstRow(reader, start.firstRow, &header, &headerLine))
        return NoRows();
    const size_t firstNumber = reader.number();
    start.separator = SeparatorOf(start.firstRow);

    FieldSplitter splitter;
    if (!splitter.Split(start.firstRow, start.separator))
        return TooManyFields(firstNumber);
    TableShape& shape = start.shape;
    shape.columns = splitter.fields().size();
    shape.firstRowLine = firstNumber;
    if (headerLine != 0) {
        if (!SplitHeader(header, start.separator, shape.columns, start.headerSplitter,
                         shape.header))
            return TooManyFields(headerLine);
        if (start.separator == ' ' && !shape.header.empty() && shape.header.size() != shape.columns)
            return ImportRefusal{headerLine,
                                 PrintfText("表头有 %zu 个列名,数据行有 %zu 列,无法对应"
                                            "(以空格分隔的表格,列名之间请用两个以上空格分开)",
                                            shape.header.size(), shape.columns)};
        if (!shape.header.empty())
            shape.headerLine = headerLine;
        shape.columns = std::max(shape.columns, shape.header.size());
    }
    return std::nullopt;
}

std::variant<ExperimentRecord, ImportRefusal> ImportTable(std::string_view text,
                                                          const ImportOptions& options,
                                                          std::int32_t maxRows,
                                                          ImportSummary* summary)
{
    ExperimentRecord record;
    record.experimentName = KindName(ExperimentKind::OtherExperiment);
    if (auto refusal = ApplyOptions(options, record))
        return *refusal;

    LineReader reader(text);
    TableStart start;
    if (auto refusal = LocateTable(reader, start))
        return *refusal;
    ColumnRequest request;
    request.time = options.timeColumn;
    request.position = options.positionColumn;
    request.position2 = options.position2Column;
    request.twoBalls = IsMomentum(record);
    auto chosen = ChooseColumns(start.shape, request);
    if (auto* refusal = std::get_if<ImportRefusal>(&chosen))
        return std::move(*refusal);

    if (auto refusal =
            ReadSamples(text, reader, start.shape.firstRowLine, start.firstRow,
                        std::get<ColumnChoice>(chosen), start.separator, maxRows, record, summary))
        return *refusal;
    if (record.time.empty())
        return NoRows();
    FinishRecord(record);
    return record;
}

// The first non-empty line's key, UTF-8, without the quotes a spreadsheet may add.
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

} // namespace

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
    if (!used.secondBall)
        options.position2Column.clear();
    return options;
}

std::string RefusalText(const ImportRefusal& refusal)
{
    if (refusal.line == 0)
        return refusal.reason;
    return PrintfText("第 %zu 行: ", refusal.line) + refusal.reason;
}

std::variant<TablePreview, ImportRefusal> PreviewTable(std::string_view bytes, std::size_t maxRows)
{
    if (std::optional<std::string> reason = NotTextReason(bytes))
        return ImportRefusal{0, std::move(*reason)};
    const Utf8Input input(bytes);
    if (StartsWithDataFileKey(input.text()))
        return ImportRefusal{0, "这是本程序导出的原始数据,列已确定"};
    LineReader reader(input.text());
    TableStart start;
    if (auto refusal = LocateTable(reader, start))
        return *refusal;

    TablePreview preview;
    preview.header.assign(start.shape.header.begin(), start.shape.header.end());
    preview.columns = start.shape.columns;
    preview.headerLine = start.shape.headerLine;
    preview.firstRowLine = start.shape.firstRowLine;
    FieldSplitter splitter;
    std::string_view line = start.firstRow;
    for (bool more = maxRows > 0; more; more = preview.rows.size() < maxRows && reader.Next(line)) {
        if (IsEmptyLine(line))
            continue;
        if (!splitter.Split(line, start.separator))
            break;
        preview.rows.emplace_back(splitter.fields().begin(), splitter.fields().end());
    }
    return preview;
}

std::variant<ColumnChoice, ImportRefusal> ChooseColumns(const TablePreview& table,
                                                        const ColumnRequest& request)
{
    TableShape shape;
    shape.header.assign(table.header.begin(), table.header.end());
    shape.columns = table.columns;
    shape.headerLine = table.headerLine;
    shape.firstRowLine = table.firstRowLine;
    return ChooseColumns(shape, request);
}

CsvLayout DetectCsvLayout(std::string_view bytes)
{
    const Utf8Input input(bytes);
    return StartsWithDataFileKey(input.text()) ? CsvLayout::RawDataExport : CsvLayout::PlainTable;
}

std::variant<ExperimentRecord, ImportRefusal> ImportCsv(std::string_view bytes,
                                                        const ImportOptions& options,
                                                        std::int32_t maxRows,
                                                        ImportSummary* summary)
{
    if (std::optional<std::string> reason = NotTextReason(bytes))
        return ImportRefusal{0, std::move(*reason)};
    const Utf8Input input(bytes);
    if (StartsWithDataFileKey(input.text()))
        return ImportExport(input.text(), options, maxRows, summary);
    return ImportTable(input.text(), options, maxRows, summary);
}

} // namespace quendral
