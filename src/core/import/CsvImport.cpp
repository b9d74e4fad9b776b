/*
 * Entry points of CSV import. Bytes that are not text are refused, and the rest are decoded
 * through Utf8Input. Decoded text that starts with the data-file key goes to the raw-data export
 * reader; any other text goes to the plain-table reader.
 */
#include "CsvImport.h"

#include "InputText.h"
#include "RawDataImport.h"
#include "TableImport.h"
#include "core/data/PrintfText.h"

namespace quendral {

std::string RefusalText(const ImportRefusal& refusal)
{
    if (refusal.line == 0)
        return refusal.reason;
    return PrintfText("第 %zu 行: ", refusal.line) + refusal.reason;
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
        return ImportRawDataExport(input.text(), options, maxRows, summary);
    return ImportTable(input.text(), options, maxRows, summary);
}

} // namespace quendral
