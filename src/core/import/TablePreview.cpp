#include "TablePreview.h"

#include "FieldSplitter.h"
#include "InputText.h"
#include "LineReader.h"
#include "RawDataImport.h"
#include "TableImport.h"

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

} // namespace quendral
