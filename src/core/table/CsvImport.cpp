/*
 * Turns the bytes of a CSV file into an ExperimentRecord, or into a refusal that carries the
 * offending line. The bytes are first viewed as UTF-8: after a byte-order mark, as they are when
 * valid, or converted from GBK. A first line starting with the data-file key marks a raw-data
 * export. Its twelve header lines are cleaned, converted back to GBK and parsed by ParseDataFile,
 * and its samples are read from columns 1 to 3. Any other text is a plain table, whose last text
 * line before the data gives column positions and unit scales. Both paths apply the options, read
 * rows through SampleReader (field count, numbers, row limit, increasing time) and finish with
 * FinishRecord.
 */
#include "CsvImport.h"

#include "data/DataFile.h"
#include "data/Kinematics.h"
#include "data/PrintfText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <numbers>
#include <vector>

namespace quendral {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// The header lines of a raw-data export, as the loader reads them.
constexpr size_t kExportHeaderLines = 12;
// A data file stores times and displacements with six decimals.
constexpr double kStoredResolution = 1e6;
// Beyond this a value is no measurement of the rig, and its "%f" text alone
// would run to hundreds of digits.
constexpr double kLargestValue = 1e9;
// Parameters are stored in hundredths (0.01 g, 0.01 mm) as 32-bit integers.
constexpr double kHundredths = 100.0;

// --- Text ------------------------------------------------------------------

bool IsValidUtf8(std::string_view text)
{
    // Walks the text one encoded character at a time and fails at the first byte that breaks
    // UTF-8; an empty text is valid.
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned minimum = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes 0xC0, 0xC1 and those above 0xF4 only start overlong or out-of-range
        // sequences, so they fall to the refusal branch together with bare continuation bytes
        // 0x80–0xBF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails rather than reading past it.
        if (i + length > text.size())
            return false;
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. E.g. C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        unsigned code = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), UTF-16 surrogates and code
        // points past U+10FFFF.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The input as UTF-8: a view of it when it already is (the byte-order mark
// dropped), otherwise its conversion from GBK.
class Utf8Input {
public:
    explicit Utf8Input(std::string_view bytes)
    {
        // The mark wins over validation: what follows it is used as is. Plain ASCII passes the
        // validity test and is viewed directly; only text that is neither is converted from GBK.
        if (bytes.starts_with(kUtf8Bom)) {
            m_text = bytes.substr(kUtf8Bom.size());
        } else if (IsValidUtf8(bytes)) {
            m_text = bytes;
        } else {
            m_converted = ToUtf8(GbkText(std::string(bytes)));
            m_text = m_converted;
        }
    }
    // m_text may point into m_converted, so a copy's view would still point into the source
    // object; copying is therefore deleted.
    Utf8Input(const Utf8Input&) = delete;
    Utf8Input& operator=(const Utf8Input&) = delete;

    std::string_view text() const { return m_text; }

private:
    std::string m_converted;
    std::string_view m_text;
};

// Lines end at LF, CR LF or a lone CR.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    // Returns the next line without its terminator and moves past it. After a final line break no
    // extra empty line is returned, since the position then equals the size: "a\r\nb\r" yields "a"
    // and "b".
    bool Next(std::string_view& line)
    {
        if (m_pos >= m_text.size())
            return false;
        size_t end = m_pos;
        while (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r')
            ++end;
        line = m_text.substr(m_pos, end - m_pos);
        // A CR directly followed by LF is one terminator; a lone CR or a lone LF ends the line by
        // itself.
        if (end < m_text.size() && m_text[end] == '\r' && end + 1 < m_text.size() &&
            m_text[end + 1] == '\n')
            ++end;
        m_pos = end + 1;
        // Every line returned is counted, blank ones too, so number() is the 1-based line number
        // of the line just read.
        ++m_number;
        return true;
    }

    size_t number() const { return m_number; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    size_t m_number = 0;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text, bool keepTabs = false)
{
    // With keepTabs, as when tab is the separator, a tab is data and only spaces are trimmed.
    const auto blank = [keepTabs](char c) { return c == ' ' || (!keepTabs && c == '\t'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The fields of one line. A field in double quotes may hold separators and
// doubled quotes; blanks around a field are dropped (tabs too, unless they
// separate). Trailing empty fields, which spreadsheets pad rows with, are
// dropped as well.
class FieldSplitter {
public:
    const std::vector<std::string_view>& Split(std::string_view line, char separator)
    {
        m_fields.clear();
        m_unescaped.clear();
        const bool keepTabs = separator == '\t';
        size_t pos = 0;
        // Each pass reads one field starting at pos. A line ending in a separator yields a final
        // empty field, which is dropped below with the other trailing empties.
        for (;;) {
            size_t start = pos;
            // Leading blanks are skipped up to, not past, a separator, so an all-blank field stays
            // empty.
            while (start < line.size() && line[start] != separator &&
                   (line[start] == ' ' || (!keepTabs && line[start] == '\t')))
                ++start;
            // A quote counts only as the first character after the blanks; a quote later in a
            // field is kept as text.
            if (start < line.size() && line[start] == '"') {
                pos = SplitQuoted(line, start, separator);
            } else {
                size_t end = line.find(separator, start);
                if (end == std::string_view::npos)
                    end = line.size();
                m_fields.push_back(Trim(line.substr(start, end - start), keepTabs));
                pos = end;
            }
            if (pos >= line.size())
                break;
            ++pos; // past the separator
        }
        // An empty or all-separator line ends with no fields at all.
        while (!m_fields.empty() && m_fields.back().empty())
            m_fields.pop_back();
        return m_fields;
    }

private:
    size_t SplitQuoted(std::string_view line, size_t quote, char separator)
    {
        std::string field;
        // Scans to the closing quote and collapses each doubled quote to one; without a closing
        // quote the field runs to the end of the line.
        size_t pos = quote + 1;
        bool doubled = false;
        while (pos < line.size()) {
            if (line[pos] == '"') {
                if (pos + 1 < line.size() && line[pos + 1] == '"') {
                    field += '"';
                    doubled = true;
                    pos += 2;
                    continue;
                }
                break;
            }
            field += line[pos++];
        }
        const size_t close = pos;
        // Anything between the closing quote and the separator is ignored.
        size_t end = line.find(separator, std::min(close, line.size()));
        if (end == std::string_view::npos)
            end = line.size();
        // Only a field that held doubled quotes needs its own string; every other field is a view
        // into the line. E.g. "a""b" becomes a"b, kept in m_unescaped.
        if (doubled) {
            m_unescaped.push_back(std::move(field));
            m_fields.emplace_back(m_unescaped.back());
        } else {
            m_fields.push_back(line.substr(quote + 1, std::min(close, line.size()) - quote - 1));
        }
        return end;
    }

    std::vector<std::string_view> m_fields;
    // Unescaped fields; a deque keeps them in place as it grows.
    std::deque<std::string> m_unescaped;
};

bool IsEmptyLine(std::string_view line)
{
    // Lines of only blanks, commas and semicolons, such as a spreadsheet's padding rows, count as
    // empty.
    for (char c : line)
        if (!IsBlank(c) && c != ',' && c != ';')
            return false;
    return true;
}

// A sample row starts with a number; header lines start with text.
bool LooksNumeric(std::string_view line)
{
    // A leading quote is skipped so that a quoted number still counts; "1e3" and "-.5" look
    // numeric, "nan" does not.
    line = Trim(line);
    if (!line.empty() && line.front() == '"')
        line.remove_prefix(1);
    if (line.empty())
        return false;
    const char c = line.front();
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

char SeparatorOf(std::string_view sampleRow)
{
    // Decided from the first sample row, tab before semicolon before comma, so "0,5;1,2" gives ';'
    // with decimal commas.
    if (sampleRow.find('\t') != std::string_view::npos)
        return '\t';
    if (sampleRow.find(';') != std::string_view::npos)
        return ';';
    return ',';
}

enum class NumberStatus {
    Ok,
    NotNumber,
    NotFinite,
    TooLarge,
};

NumberStatus ParseNumber(std::string_view field, bool decimalComma, double& value)
{
    // A leading '+' is removed because std::from_chars does not accept one.
    field = Trim(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    if (field.empty())
        return NumberStatus::NotNumber;
    char small[64];
    std::string large;
    std::string_view text = field;
    // With decimal commas, every comma becomes a point in a copy: the stack buffer for fields
    // under 64 characters, a string otherwise. "1,25" reads 1.25, while "1,000,5" becomes
    // "1.000.5", which is not a number.
    if (decimalComma && field.find(',') != std::string_view::npos) {
        char* copy = small;
        if (field.size() >= sizeof small) {
            large.assign(field);
            copy = large.data();
        } else {
            field.copy(small, field.size());
        }
        for (size_t k = 0; k < field.size(); ++k)
            if (copy[k] == ',')
                copy[k] = '.';
        text = std::string_view(copy, field.size());
    }
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole field must be consumed: "1.5x" is not a number.
    if (end != text.data() + text.size())
        return NumberStatus::NotNumber;
    if (error == std::errc::result_out_of_range) {
        // Overflow is not finite; underflow reads as the tiny value it is.
        const std::string copy(text);
        value = std::strtod(copy.c_str(), nullptr);
    } else if (error != std::errc()) {
        return NumberStatus::NotNumber;
    }
    // Infinities and NaN that from_chars accepts end here, as does an overflow read back by
    // strtod.
    if (!std::isfinite(value))
        return NumberStatus::NotFinite;
    if (std::fabs(value) > kLargestValue)
        return NumberStatus::TooLarge;
    return NumberStatus::Ok;
}

// --- Units -------------------------------------------------------------------

struct Unit {
    std::string_view name;
    double scale;
};
// Scales to seconds and metres, in symbols and in their Chinese names; the match is exact after
// trimming, so case matters.
constexpr Unit kTimeUnits[] = {{"s", 1.0}, {"ms", 0.001}, {"秒", 1.0}, {"毫秒", 0.001}};
constexpr Unit kLengthUnits[] = {{"m", 1.0},  {"cm", 0.01},   {"mm", 0.001},
                                 {"米", 1.0}, {"厘米", 0.01}, {"毫米", 0.001}};

template <size_t N>
std::optional<double> ScaleOf(std::string_view unit, const Unit (&units)[N])
{
    unit = Trim(unit);
    for (const Unit& known : units)
        if (unit == known.name)
            return known.scale;
    return std::nullopt;
}

// The scale a header cell names: the first bracketed unit that is known
// ("Time (s)", "x [cm]", "位移（毫米）"), else the text after its last '/'
// ("t/ms"); 1 when it names none.
template <size_t N>
double UnitScale(std::string_view cell, const Unit (&units)[N])
{
    static constexpr std::string_view kOpen[] = {"(", "[", "（"};
    static constexpr std::string_view kClose[] = {")", "]", "）"};
    // Each position is tried against every bracket pair in order. A bracket whose content is no
    // known unit is passed over and the search goes on: "x [cm]" gives 0.01, "Time (ms)" 0.001.
    for (size_t pos = 0; pos < cell.size(); ++pos)
        for (size_t k = 0; k < std::size(kOpen); ++k) {
            if (cell.substr(pos, kOpen[k].size()) != kOpen[k])
                continue;
            const size_t start = pos + kOpen[k].size();
            const size_t close = cell.find(kClose[k], start);
            if (close == std::string_view::npos)
                continue;
            if (const std::optional<double> scale =
                    ScaleOf(cell.substr(start, close - start), units))
                return *scale;
        }
    // Used only when no bracket names a unit: "t/ms" gives 0.001. A cell with neither, or an empty
    // cell, keeps scale 1.
    const size_t slash = cell.rfind('/');
    if (slash != std::string_view::npos)
        if (const std::optional<double> scale = ScaleOf(cell.substr(slash + 1), units))
            return *scale;
    return 1.0;
}

// --- Options -----------------------------------------------------------------

std::optional<ImportRefusal> ApplyParameter(const std::optional<double>& value, const char* what,
                                            std::int32_t& stored)
{
    // An absent option leaves the record's value as it was.
    if (!value)
        return std::nullopt;
    if (!std::isfinite(*value) || *value < 0.0 || *value > kLargestImportParameter)
        return ImportRefusal{0,
                             PrintfText("%s必须在 0 到 %.2f 之间", what, kLargestImportParameter)};
    // Stored as rounded hundredths: 12.34 g becomes 1234.
    stored = static_cast<std::int32_t>(std::lround(*value * kHundredths));
    return std::nullopt;
}

std::optional<ImportRefusal> ApplyOptions(const ImportOptions& options, ExperimentRecord& record)
{
    // The kind is set first, so IsMomentum already sees the chosen kind when the callers lay out
    // the columns.
    if (options.kind)
        record.experimentName = KindName(*options.kind);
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
    // Parameters are applied in table order, and the first refusal stops the rest; those before it
    // are already stored in the record.
    for (const auto& parameter : parameters)
        if (std::optional<ImportRefusal> refusal =
                ApplyParameter(parameter.value, parameter.what, parameter.stored))
            return refusal;
    if (options.angleDegrees) {
        const double degrees = *options.angleDegrees;
        // The open interval excludes ±kImportAngleLimit itself. The angle is stored in radians, 30
        // degrees as about 0.5236.
        if (!std::isfinite(degrees) || degrees <= -kImportAngleLimit ||
            degrees >= kImportAngleLimit)
            return ImportRefusal{0, "导轨倾角(度)必须在 -90 到 90 之间"};
        record.railAngle = degrees * std::numbers::pi / 180.0;
    }
    return std::nullopt;
}

// --- Samples -------------------------------------------------------------------

struct Columns {
    // The defaults read time, ball 1 and ball 2 from the first three fields; a sample-number
    // column shifts each by one.
    size_t time = 0;
    size_t disp1 = 1;
    size_t disp2 = 2;
    bool twoBalls = false;
    double timeScale = 1.0;
    double disp1Scale = 1.0;
    double disp2Scale = 1.0;
};

class SampleReader {
public:
    SampleReader(const Columns& columns, char separator, std::int32_t maxRows,
                 ExperimentRecord& record)
        : m_columns(columns), m_separator(separator), m_maxRows(maxRows), m_record(record)
    {
    }

    std::optional<ImportRefusal> Read(size_t lineNumber, std::string_view line)
    {
        const std::vector<std::string_view>& fields = m_splitter.Split(line, m_separator);
        // One more than the highest column read. Trailing empty fields were dropped, so a row
        // whose last needed cell is empty counts as too short.
        const size_t needed = (m_columns.twoBalls ? m_columns.disp2 : m_columns.disp1) + 1;
        if (fields.size() < needed)
            return ImportRefusal{lineNumber, m_columns.twoBalls
                                                 ? "碰撞实验每行需要时间、球1位移和球2位移三列数据"
                                                 : "少于两列数据(时间和位移)"};
        // Checked before parsing: maxRows rows are accepted and the next one is refused.
        if (m_record.time.size() >= static_cast<size_t>(m_maxRows))
            return ImportRefusal{lineNumber, PrintfText("数据超过 %d 行", m_maxRows)};

        double time = 0.0;
        double disp1 = 0.0;
        double disp2 = 0.0;
        if (auto refusal = Number(lineNumber, fields, m_columns.time, m_columns.timeScale, time))
            return refusal;
        if (auto refusal = Number(lineNumber, fields, m_columns.disp1, m_columns.disp1Scale, disp1))
            return refusal;
        if (m_columns.twoBalls)
            if (auto refusal =
                    Number(lineNumber, fields, m_columns.disp2, m_columns.disp2Scale, disp2))
                return refusal;

        // Compared as the data file will hold them, in whole microseconds.
        const double stored = std::nearbyint(time * kStoredResolution);
        // Times are compared after scaling and rounding: 0.1000001 s and 0.10000014 s both store
        // as 100000 µs, so the second row is refused. The first row has nothing to compare with.
        if (!m_record.time.empty() && stored <= m_lastStoredTime)
            return ImportRefusal{lineNumber, "时间没有增加(相邻两行的时间至少相差 1 微秒)"};
        m_lastStoredTime = stored;
        m_record.time.push_back(time);
        m_record.disp1.push_back(disp1);
        // disp2 is filled for one-ball records too, with 0, keeping the three series the same
        // length.
        m_record.disp2.push_back(disp2);
        return std::nullopt;
    }

private:
    std::optional<ImportRefusal> Number(size_t lineNumber,
                                        const std::vector<std::string_view>& fields, size_t column,
                                        double scale, double& value) const
    {
        // Decimal commas are read only when the separator is not a comma; the column numbers in
        // the messages are 1-based.
        switch (ParseNumber(fields[column], m_separator != ',', value)) {
        case NumberStatus::Ok:
            value *= scale;
            return std::nullopt;
        case NumberStatus::NotNumber:
            return ImportRefusal{lineNumber, PrintfText("第 %zu 列不是数值", column + 1)};
        case NumberStatus::NotFinite:
            return ImportRefusal{lineNumber, PrintfText("第 %zu 列的值不是有限数", column + 1)};
        case NumberStatus::TooLarge:
            // A value that is too large falls through to the out-of-range refusal after the
            // switch.
            break;
        }
        return ImportRefusal{lineNumber, PrintfText("第 %zu 列的值超出范围", column + 1)};
    }

    Columns m_columns;
    char m_separator;
    std::int32_t m_maxRows;
    ExperimentRecord& m_record;
    FieldSplitter m_splitter;
    double m_lastStoredTime = 0.0;
};

// Reads every sample row from `reader` on; the first row is `firstRow`.
std::optional<ImportRefusal> ReadSamples(LineReader& reader, size_t firstNumber,
                                         std::string_view firstRow, const Columns& columns,
                                         char separator, std::int32_t maxRows,
                                         ExperimentRecord& record)
{
    SampleReader samples(columns, separator, maxRows, record);
    // FindFirstRow has already consumed the first row, so it is read here with its own line
    // number.
    if (auto refusal = samples.Read(firstNumber, firstRow))
        return refusal;
    std::string_view line;
    while (reader.Next(line)) {
        // Empty lines between rows are skipped. Every other line, text included, must parse as a
        // sample, and the first refusal ends the import.
        if (IsEmptyLine(line))
            continue;
        if (auto refusal = samples.Read(reader.number(), line))
            return refusal;
    }
    return std::nullopt;
}

void FinishRecord(ExperimentRecord& record)
{
    record.sampleCount = static_cast<std::int32_t>(record.time.size());
    // halfCount is the integer half: 7 samples give 3.
    record.halfCount = record.sampleCount / 2;
    // The derived series are emptied; only time and displacements are imported.
    record.vel1.clear();
    record.vel2.clear();
    record.acc1.clear();
    record.acc2.clear();
}

ImportRefusal NoRows()
{
    return ImportRefusal{0, "没有数值数据行"};
}

// Finds the first sample row after the current line: text lines before it
// are kept in `headers` (the column header is the last one).
bool FindFirstRow(LineReader& reader, std::string_view& row, std::string_view* lastHeader)
{
    // Leaves the reader just after the first numeric row, so reader.number() is that row's line.
    // With lastHeader, the last non-empty text line before it is kept as the column header.
    std::string_view line;
    while (reader.Next(line)) {
        if (IsEmptyLine(line))
            continue;
        if (LooksNumeric(line)) {
            row = line;
            return true;
        }
        if (lastHeader)
            *lastHeader = line;
    }
    return false;
}

// A header line of a raw-data export as the program wrote it: without the
// separators a spreadsheet pads a row with, and unquoted when a spreadsheet
// quoted the whole line because it holds a separator.
std::string CleanHeaderLine(std::string_view line)
{
    // Trailing separators are removed first; then a line wrapped in quotes is unwrapped with
    // doubled quotes collapsed, so "a,b" padded with ",," gives a,b.
    while (!line.empty() && (line.back() == ',' || line.back() == ';' || line.back() == '\t'))
        line.remove_suffix(1);
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return std::string(line);
    std::string unquoted;
    for (size_t k = 1; k + 1 < line.size(); ++k) {
        if (line[k] == '"') {
            // A lone inner quote, or a doubled quote whose second half is the closing one, means
            // the line is not one quoted field, and the trimmed line is returned as it is.
            if (line[k + 1] != '"' || k + 2 == line.size())
                return std::string(line); // not one quoted field
            ++k;
        }
        unquoted += line[k];
    }
    return unquoted;
}

std::variant<ExperimentRecord, ImportRefusal>
ImportExport(std::string_view text, const ImportOptions& options, std::int32_t maxRows)
{
    // The header lines as the loader reads them, cleaned of what a spreadsheet
    // adds: quotes around a line and separators padding it.
    LineReader reader(text);
    std::string headerText;
    size_t headerLines = 0;
    std::string_view line;
    // Empty lines are skipped only before the first header line; after it every line counts toward
    // the twelve.
    while (headerLines < kExportHeaderLines && reader.Next(line)) {
        if (headerLines == 0 && IsEmptyLine(line))
            continue;
        // Each cleaned line is converted back to GBK bytes, and the lines are joined with '\n' for
        // ParseDataFile.
        headerText += GbkText::FromUtf8(CleanHeaderLine(line)).bytes();
        headerText += '\n';
        ++headerLines;
    }
    // The refusal names the last line read.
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
    if (!FindFirstRow(reader, firstRow, nullptr))
        return NoRows();
    const size_t firstNumber = reader.number();
    Columns columns;
    // In an export the sample columns start at 1; column 0 is not read.
    columns.time = 1;
    columns.disp1 = 2;
    columns.disp2 = 3;
    // Ball 2's column is required only for the collision kind, whether the header or the options
    // named it.
    columns.twoBalls = IsMomentum(record);
    // Drops any samples ParseDataFile put in, so only the rows read below are kept.
    record.time.clear();
    record.disp1.clear();
    record.disp2.clear();
    if (auto refusal = ReadSamples(reader, firstNumber, firstRow, columns, SeparatorOf(firstRow),
                                   maxRows, record))
        return *refusal;
    FinishRecord(record);
    return record;
}

std::variant<ExperimentRecord, ImportRefusal>
ImportTable(std::string_view text, const ImportOptions& options, std::int32_t maxRows)
{
    ExperimentRecord record;
    // A plain table defaults to the other-experiment kind; the options may set another kind and
    // its parameters.
    record.experimentName = KindName(ExperimentKind::OtherExperiment);
    if (auto refusal = ApplyOptions(options, record))
        return *refusal;

    LineReader reader(text);
    std::string_view header;
    std::string_view firstRow;
    if (!FindFirstRow(reader, firstRow, &header))
        return NoRows();
    const size_t firstNumber = reader.number();
    // The separator taken from the first sample row also splits the header.
    const char separator = SeparatorOf(firstRow);

    Columns columns;
    columns.twoBalls = IsMomentum(record);
    FieldSplitter splitter;
    const std::vector<std::string_view>& cells = splitter.Split(header, separator);
    // A header starting with the sample-number caption, the same first caption ResultList::Columns
    // uses, shifts every column by one.
    if (!cells.empty() && cells.front() == "序号") {
        columns.time = 1;
        columns.disp1 = 2;
        columns.disp2 = 3;
    }
    // Header cells beyond the header's length read as empty, which keeps scale 1.
    const auto cell = [&cells](size_t column) {
        return column < cells.size() ? cells[column] : std::string_view();
    };
    // A time header "t/ms" multiplies every time by 0.001 before the increasing-time check.
    columns.timeScale = UnitScale(cell(columns.time), kTimeUnits);
    columns.disp1Scale = UnitScale(cell(columns.disp1), kLengthUnits);
    columns.disp2Scale = UnitScale(cell(columns.disp2), kLengthUnits);

    if (auto refusal =
            ReadSamples(reader, firstNumber, firstRow, columns, separator, maxRows, record))
        return *refusal;
    FinishRecord(record);
    return record;
}

// The first non-empty line's key, UTF-8, without the quotes a spreadsheet may add.
bool StartsWithDataFileKey(std::string_view text)
{
    // Only the first non-empty line decides; it is trimmed and one leading quote is dropped before
    // the key test.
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
    // Without a kind, the other-experiment kind's parameters decide what is kept.
    const KindParameters used =
        ParametersUsedBy(options.kind.value_or(ExperimentKind::OtherExperiment));
    // Options the kind does not use are dropped, so they are neither checked nor stored.
    if (!used.secondBall) {
        options.massGrams2.reset();
        options.diameterMm2.reset();
    }
    if (!used.pendulumLength)
        options.lengthMm.reset();
    if (!used.railAngle)
        options.angleDegrees.reset();
    return options;
}

std::string RefusalText(const ImportRefusal& refusal)
{
    if (refusal.line == 0)
        return refusal.reason;
    return PrintfText("第 %zu 行: ", refusal.line) + refusal.reason;
}

CsvLayout DetectCsvLayout(std::string_view bytes)
{
    // Decodes and tests exactly as ImportCsv does, so the detected layout is the one the import
    // takes.
    const Utf8Input input(bytes);
    return StartsWithDataFileKey(input.text()) ? CsvLayout::RawDataExport : CsvLayout::PlainTable;
}

std::variant<ExperimentRecord, ImportRefusal>
ImportCsv(std::string_view bytes, const ImportOptions& options, std::int32_t maxRows)
{
    const Utf8Input input(bytes);
    if (StartsWithDataFileKey(input.text()))
        return ImportExport(input.text(), options, maxRows);
    return ImportTable(input.text(), options, maxRows);
}

} // namespace quendral
