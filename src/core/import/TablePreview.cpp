/*
 * Reads the start of a plain table as the import would, for a column dialog. LocateTable() finds
 * the header and first sample row; their lines, cells, run names, column spans and first rows are
 * then copied out of the views. ShapeOf() rebuilds a TableShape from those copies, narrowed to a
 * run, so that ChooseColumns() and DecideColumns() decide as they would on the file.
 */
#include "TablePreview.h"

#include "FieldSplitter.h"
#include "InputText.h"
#include "LineReader.h"
#include "RawDataImport.h"
#include "SampleRows.h"
#include "TableImport.h"
#include "TableRuns.h"

#include <limits>

namespace quendral {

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
    for (const TableRun& run : FindRuns(start.shape.header))
        preview.runs.push_back(run.name);
    const std::string_view text = input.text();
    // firstRow views into this same text, so the pointer difference is its offset; the spans cover
    // every row to the end, not only those previewed.
    preview.spans =
        ColumnSpans(text.substr(static_cast<std::size_t>(start.firstRow.data() - text.data())),
                    start.separator, preview.columns);
    FieldSplitter splitter;
    std::string_view line = start.firstRow;
    // `line` already holds the first row, so the body runs before any Next(); an empty line
    // continues into the check, a row of too many fields ends the preview, and maxRows 0 gives no
    // rows.
    for (bool more = maxRows > 0; more; more = preview.rows.size() < maxRows && reader.Next(line)) {
        if (IsEmptyLine(line))
            continue;
        if (!splitter.Split(line, start.separator))
            break;
        preview.rows.emplace_back(splitter.fields().begin(), splitter.fields().end());
    }
    return preview;
}

namespace {

TableShape ShapeOf(const TablePreview& table, std::size_t run)
{
    TableShape shape;
    shape.header.assign(table.header.begin(), table.header.end());
    shape.columns = table.columns;
    shape.headerLine = table.headerLine;
    shape.firstRowLine = table.firstRowLine;
    // The span reads `table` itself, so the shape is only for use while `table` lives, as in the
    // two calls below.
    shape.span = [&table](std::size_t column) {
        return column < table.spans.size() ? table.spans[column]
                                           : std::numeric_limits<double>::quiet_NaN();
    };
    // A run beyond those there are leaves the whole table to choose from.
    (void)TakeRun(shape, run, true, nullptr);
    return shape;
}

} // namespace

std::variant<ColumnChoice, ImportRefusal>
ChooseColumns(const TablePreview& table, const ColumnRequest& request, std::size_t run)
{
    return ChooseColumns(ShapeOf(table, run), request);
}

DecidedColumns DecideColumns(const TablePreview& table, const ColumnRequest& request,
                             std::size_t run)
{
    return DecideColumns(ShapeOf(table, run), request);
}

} // namespace quendral
