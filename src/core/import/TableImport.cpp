#include "TableImport.h"

#include "ColumnHeader.h"
#include "SampleRows.h"
#include "TableRuns.h"
#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace quendral {
namespace {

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

// The marks a tool writes before a header it keeps as a comment.
constexpr std::string_view kCommentMarks[] = {"//", "#", "%"};

// `header` without its comment mark; `marked` says whether it had one.
std::string_view WithoutCommentMark(std::string_view header, bool& marked)
{
    const std::string_view trimmed = Trim(header);
    for (std::string_view mark : kCommentMarks)
        if (trimmed.starts_with(mark)) {
            marked = true;
            return trimmed.substr(mark.size());
        }
    marked = false;
    return header;
}

// Names set apart by blanks, when that gives `columns` of them: first at
// every run of blanks, then at runs of two or more.
bool SplitAtBlanks(std::string_view names, std::size_t columns,
                   std::vector<std::string_view>& cells)
{
    for (bool wide : {false, true}) {
        std::vector<std::string_view> spaced = SpacedCells(names, wide);
        if (spaced.size() == columns) {
            cells = std::move(spaced);
            return true;
        }
    }
    return false;
}

// The column header's cells. A header may be written as a comment ("# t(s)
// x(cm)", "% t x", "// t x"): the mark is not part of the first name. A
// header set apart by spaces keeps a unit with its name ("Time (s) x
// (cm)"), and where that does not give the sample rows' `columns`, is split
// at runs of two or more blanks; so is a header of one cell above rows set
// apart by tabs, semicolons or commas, where that gives `columns` names of
// which one at least says what its column holds.
// False for a line of more than kMaxFieldsPerLine fields.
bool SplitHeader(std::string_view header, char separator, std::size_t columns,
                 FieldSplitter& splitter, std::vector<std::string_view>& cells)
{
    bool marked = false;
    header = WithoutCommentMark(header, marked);
    if (separator != ' ') {
        if (!splitter.Split(header, separator))
            return false;
        cells = splitter.fields();
        // "#" then the separator: the mark stood in a cell of its own.
        if (marked && cells.size() == columns + 1 && cells.front().empty())
            cells.erase(cells.begin());
        std::vector<std::string_view> names;
        if (cells.size() == 1 && columns > 1 &&
            SplitAtBlanks(Trim(cells.front()), columns, names) &&
            std::any_of(names.begin(), names.end(), [](std::string_view name) {
                return SaysWhatItHolds(ReadColumnHeader(name));
            }))
            cells = std::move(names);
        return true;
    }
    header = Trim(header);
    if (!SplitAtBlanks(header, columns, cells))
        cells = SpacedCells(header, false);
    return cells.size() <= kMaxFieldsPerLine;
}

} // namespace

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

std::optional<ImportRefusal> TakeRun(TableShape& shape, std::size_t run, bool columnsAsked,
                                     std::string* name)
{
    const std::vector<TableRun> runs = FindRuns(shape.header);
    if (runs.empty()) {
        if (run > 1)
            return ImportRefusal{shape.headerLine,
                                 PrintfText("表格中只有一次记录,没有第 %zu 次运行", run)};
        return std::nullopt;
    }
    if (run == 0) {
        if (columnsAsked)
            return std::nullopt;
        return ImportRefusal{shape.headerLine,
                             PrintfText("表格中并排有 %zu 次运行: ", runs.size()) + RunList(runs) +
                                 "。请选择导入哪一次(命令行: --run 序号)"};
    }
    if (run > runs.size())
        return ImportRefusal{shape.headerLine,
                             PrintfText("没有第 %zu 次运行,表格中有: ", run) + RunList(runs)};
    const TableRun& taken = runs[run - 1];
    for (std::size_t k : taken.columns)
        shape.header[k] = WithoutRun(shape.header[k]);
    shape.only = taken.columns;
    if (name)
        *name = taken.name;
    return std::nullopt;
}

std::variant<ExperimentRecord, ImportRefusal> ImportTable(std::string_view text,
                                                          const ImportOptions& options,
                                                          std::int32_t maxRows,
                                                          ImportSummary* summary)
{
    ExperimentRecord record;
    record.experimentName = KindName(ExperimentKind::OtherExperiment);
    if (auto refusal = ApplyImportOptions(options, record))
        return *refusal;

    LineReader reader(text);
    TableStart start;
    if (auto refusal = LocateTable(reader, start))
        return *refusal;
    std::string run;
    if (auto refusal =
            TakeRun(start.shape, options.run,
                    !options.timeColumn.empty() || !options.positionColumn.empty(), &run))
        return *refusal;
    ColumnRequest request;
    request.time = options.timeColumn;
    request.position = options.positionColumn;
    request.position2 = options.position2Column;
    request.twoBalls = IsMomentum(record);
    request.freeFall = kindOf(record) == ExperimentKind::FreeFall;
    // The rows are measured only where the header leaves the position open.
    std::vector<double> spans;
    start.shape.span = [&](std::size_t column) {
        if (spans.empty())
            spans = ColumnSpans(
                text.substr(static_cast<std::size_t>(start.firstRow.data() - text.data())),
                start.separator, start.shape.columns);
        return column < spans.size() ? spans[column] : std::numeric_limits<double>::quiet_NaN();
    };
    auto chosen = ChooseColumns(start.shape, request);
    if (auto* refusal = std::get_if<ImportRefusal>(&chosen))
        return std::move(*refusal);

    if (auto refusal =
            ReadSamples(text, reader, start.shape.firstRowLine, start.firstRow,
                        std::get<ColumnChoice>(chosen), start.separator, maxRows, record, summary))
        return *refusal;
    if (record.time.empty())
        return NoRows();
    if (summary)
        summary->run = run;
    FinishRecord(record);
    return record;
}

} // namespace quendral
