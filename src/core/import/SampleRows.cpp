/*
 * Reads the sample rows of a table into a record's time and displacement series. FindFirstRow
 * moves a shared LineReader past the header lines to the first line that looks like a row.
 * ReadSamples takes that row and its number, reserves the series, and passes it and every later
 * non-empty line to a SampleReader, which parses the chosen columns and appends them. FinishRecord
 * then sets the counts from the series.
 */
#include "SampleRows.h"

#include "FieldSplitter.h"
#include "NumberField.h"
#include "core/data/PrintfText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace quendral {
namespace {

// Holds a reference to the record it fills, so the record must outlive it; m_lastStoredTime
// carries the last kept row's time from one Read() to the next.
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
        // The limit counts kept rows but is checked before any cell is parsed: once 3 rows are
        // kept under maxRows 3, the next line is refused even if it would have been left out.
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
        // Every used column is parsed before this test, so a refusal in any of them wins over a
        // missing cell; one missing cell leaves the whole row out.
        if (missing) {
            ++m_leftOut;
            return std::nullopt;
        }

        // Compared as the data file will hold them, in whole microseconds.
        const double stored = WrittenMicroseconds(time);
        // 0.0000101 s and 0.0000104 s both store as 10 µs, so the second row is refused though its
        // double is larger. The first kept row has nothing to compare with.
        if (!m_record.time.empty() && stored <= m_lastStoredTime)
            return ImportRefusal{lineNumber, "时间没有增加(相邻两行的时间至少相差 1 微秒)"};
        m_lastStoredTime = stored;
        m_record.time.push_back(time);
        m_record.disp1.push_back(disp1);
        // With one ball disp2 stays 0, so the three series keep the same length.
        m_record.disp2.push_back(disp2);
        return std::nullopt;
    }

    size_t leftOut() const { return m_leftOut; }

private:
    std::optional<ImportRefusal> Number(size_t lineNumber,
                                        const std::vector<std::string_view>& fields, size_t column,
                                        double scale, double& value, bool& missing) const
    {
        // A row shorter than the chosen column gives an empty field, which reads as missing. A
        // comma is read as the decimal point whenever the separator is not a comma.
        const std::string_view field = column < fields.size() ? fields[column] : std::string_view();
        switch (ParseNumberField(field, m_separator != ',', value)) {
        case NumberStatus::Ok:
            // The limit is checked again after scaling: a cell of 2e8 with scale 10 gives 2e9 and
            // is refused as out of range, as TooLarge is.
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
    // Counts LF ends, or CR ends when there are none, plus one for a last line without an ending;
    // empty lines count too, so this may overestimate, and it is capped at maxRows.
    size_t lines = static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n'));
    if (lines == 0)
        lines = static_cast<size_t>(std::count(rest.begin(), rest.end(), '\r'));
    const size_t rows = std::min(lines + 1, static_cast<size_t>(maxRows));
    record.time.reserve(rows);
    record.disp1.reserve(rows);
    record.disp2.reserve(rows);
}

} // namespace

ImportRefusal TooManyFields(size_t line)
{
    return ImportRefusal{line, PrintfText("列数过多(一行至多 %zu 列)", kMaxFieldsPerLine)};
}

ImportRefusal NoRows()
{
    return ImportRefusal{0, "没有数值数据行"};
}

std::optional<ImportRefusal> ReadSamples(std::string_view text, LineReader& reader,
                                         size_t firstNumber, std::string_view firstRow,
                                         const ColumnChoice& columns, char separator,
                                         std::int32_t maxRows, ExperimentRecord& record,
                                         ImportSummary* summary)
{
    ReserveRows(text.substr(reader.position()), maxRows, record);
    SampleReader samples(columns, separator, maxRows, record);
    // FindFirstRow has already taken the first row from the reader, so it is read here with its
    // own line number before the loop goes on.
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

std::vector<double> ColumnSpans(std::string_view rows, char separator, std::size_t columns)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> lowest(columns, none);
    std::vector<double> highest(columns, none);
    LineReader reader(rows);
    FieldSplitter splitter;
    std::string_view line;
    while (reader.Next(line)) {
        if (IsEmptyLine(line))
            continue;
        // A line with too many fields ends the scan instead of being skipped.
        if (!splitter.Split(line, separator))
            break;
        const std::vector<std::string_view>& fields = splitter.fields();
        for (std::size_t k = 0; k < columns && k < fields.size(); ++k) {
            double value = 0.0;
            if (ParseNumberField(fields[k], separator != ',', value) != NumberStatus::Ok)
                continue;
            // NaN compares false: the first number sets both.
            if (!(value >= lowest[k]))
                lowest[k] = value;
            if (!(value <= highest[k]))
                highest[k] = value;
        }
    }
    std::vector<double> spans(columns, none);
    // A column without any number keeps NaN at both ends and so gets a NaN span; values 2, 5 and 3
    // give 5 - 2 = 3.
    for (std::size_t k = 0; k < columns; ++k)
        spans[k] = highest[k] - lowest[k];
    return spans;
}

void FinishRecord(ExperimentRecord& record)
{
    record.sampleCount = static_cast<std::int32_t>(record.time.size());
    // Integer half: 7 samples give 3. The int32 cast holds because the row count never exceeds
    // maxRows.
    record.halfCount = record.sampleCount / 2;
    record.vel1.clear();
    record.vel2.clear();
    record.acc1.clear();
    record.acc2.clear();
}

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
    // Otherwise only the first field decides; a quoted one is cut at its closing quote or the
    // separator.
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
    // Missing, non-finite and too-large values still make a row, so such a row is later refused
    // with its reason instead of being taken as a header line.
    return status != NumberStatus::NotNumber;
}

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
        // Each non-row line before the first row replaces the last header and its number, so the
        // caller gets the line just above the rows.
        if (lastHeader)
            *lastHeader = line;
        if (lastHeaderLine)
            *lastHeaderLine = reader.number();
    }
    return false;
}

} // namespace quendral
