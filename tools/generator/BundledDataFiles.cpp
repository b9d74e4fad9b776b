#include "BundledDataFiles.h"

#include "core/data/Catalogue.h"
#include "core/data/DataFile.h"
#include "core/data/ExperimentKind.h"
#include "core/files/SafeFileWriter.h"
#include "core/table/RawDataExport.h"

namespace quendral::generator {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kBallLine = 8;

// Offset of the first byte of line `index` in CR LF separated text.
size_t LineStart(const std::string& text, int index)
{
    size_t start = 0;
    // Skips `index` CR LF separators; index 0 gives 0, and for "a\r\nbc\r\n" index 1 gives 3.
    for (int line = 0; line < index; ++line)
        start = text.find(kLineEnd, start) + kLineEnd.size();
    return start;
}

} // namespace

std::string FormatBundledDataFile(const BundledExperiment& experiment, int slot)
{
    const ExperimentRecord& record = experiment.record;
    std::string plain = FormatRawDataFile(record, GbkText::FromUtf8(DataFileName(slot)));
    if (!IsMomentum(record)) {
        const size_t start = LineStart(plain, kBallLine);
        const size_t end = plain.find(kLineEnd, start);
        plain.replace(start, end - start,
                      GbkText::FromUtf8("实验球:").bytes() + record.ballText.bytes());
    }
    return plain;
}

bool WriteBundledDataFiles(const std::filesystem::path& directory, std::string& failedPath)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::string bytes = FormatBundledDataFile(MakeBundledExperiment(slot), slot);
        // Scrambled in place just before saving. The loop stops at the first failing slot, and
        // files already written stay in place.
        ScrambleBytes(bytes);
        const std::filesystem::path path = directory / DataFileName(slot);
        if (!SaveFileWhole(path, bytes)) {
            failedPath = path.string();
            return false;
        }
    }
    return true;
}

} // namespace quendral::generator
