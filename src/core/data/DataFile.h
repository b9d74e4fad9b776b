#pragma once

#include "ExperimentRecord.h"
#include "Kinematics.h"
#include "core/files/LargeBuffer.h"
#include "core/files/WholeFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// Every byte of a stored data file is the plain byte XOR this key.
inline constexpr std::uint8_t kScrambleKey = 0xA7;

/// The key a data file's line 0 must carry: "数据文件" in GBK.
const std::string& AcceptedFirstKey();

/// The directory of the running executable as UTF-8 text, with a trailing
/// separator; PathFromUtf8() makes it a path.
std::string GetProgramDir();

/// Full path of a slot's data file in the program directory.
std::filesystem::path DataFilePath(int slot);

/// Field `index` of `text` cut at every one-byte `separator` (field 0 is the
/// text before the first); empty past the last field. Allocates nothing, so
/// a line of a million separators costs no more than its own bytes.
std::string_view FieldOf(std::string_view text, char separator, std::size_t index);

/// XORs every byte with kScrambleKey, in place.
void ScrambleBytes(std::string& bytes);
void ScrambleBytes(char* bytes, std::size_t size);

/// Whether `bytes` start as every stored data file does: with the key of its
/// first line and the ':' after it ("数据文件:" in GBK), scrambled. A plain
/// data file, a table or any other file does not.
bool StartsAsStoredDataFile(std::string_view bytes);

/// Toggles the file at `path` between its stored and plain forms. Reads it
/// with ReadWholeFile() and writes it with SaveFileWhole(), so the file is
/// either toggled whole or left as it was. Returns false (file unchanged, no
/// temporary left) when reading, writing or renaming fails.
bool ScrambleFile(const std::filesystem::path& path);

enum class LoadStatus {
    Loaded,
    Missing,     ///< The file does not exist or cannot be read.
    NotAccepted, ///< Read, but line 0's key is not "数据文件": a damaged file.
    NoSamples,   ///< Accepted, but it holds no sample to analyse.
    OutOfMemory, ///< The system gave no memory to hold it.
};

/// The plain text of a data file and the lines it holds, kept as one buffer:
/// a line is a view into it, so a file of a million lines costs one
/// allocation for the text and one for the index, never one per line.
///
/// Lines end at LF; a CR before the LF is not part of the line; a last line
/// without a terminator is a line; an empty text gives one empty line. A
/// default-constructed DataLines holds no line at all. Moving keeps the
/// views valid; copying is not offered (the text can be tens of megabytes).
class DataLines {
public:
    DataLines() = default;
    /// Copies the plain bytes and indexes their lines.
    explicit DataLines(std::string_view plain);
    /// Takes the bytes of a stored data file read whole, unscrambles them
    /// where they are and indexes their lines: no copy.
    static DataLines FromStored(WholeFile&& file);

    DataLines(DataLines&&) noexcept = default;
    DataLines& operator=(DataLines&&) noexcept = default;

    std::size_t size() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }
    bool empty() const { return m_starts.empty(); }
    /// Line `index`, which must be below size().
    std::string_view operator[](std::size_t index) const
    {
        const std::size_t start = m_starts[index];
        std::size_t end = m_starts[index + 1] - 1; // the LF, or the end of the text
        if (end > start && end < m_size && m_bytes.data()[end - 1] == '\r')
            --end;
        return std::string_view(m_bytes.data() + start, end - start);
    }
    std::string_view front() const { return (*this)[0]; }

private:
    void IndexLines();

    LargeBuffer m_bytes;
    std::size_t m_size = 0;
    // Where each line starts, then one past the end of the text plus one, as
    // if an LF followed it; line i ends one byte before start i + 1.
    std::vector<std::size_t> m_starts;
};

/// Reads a stored data file (ReadWholeFile(): a regular file of at most
/// 1 GiB), unscrambles it in memory and replaces `lines` with its lines (see
/// DataLines). Never writes the file. When the file cannot be read `lines`
/// is left empty and the status is Missing (OutOfMemory when there was no
/// memory to hold it).
LoadStatus LoadDataFile(const std::filesystem::path& path, DataLines& lines);

/// The plain bytes of a data file split into lines, as LoadDataFile() does.
DataLines SplitLines(std::string_view plain);

/// The text before the first ':' of a header line; empty without a ':'.
std::string_view HeaderKey(std::string_view line);
/// The text after the first ':' of a header line; the whole line without one.
std::string_view HeaderValue(std::string_view line);

/// A load is accepted when line 0's key is exactly "数据文件".
bool IsAcceptedDataFile(const DataLines& lines);

/// The number of samples line 11 says the file holds (integer parse; the
/// samples actually held may be fewer).
std::int32_t DeclaredSampleCount(const DataLines& lines);

/// C-library integer conversion (leading blanks, sign, digits; 0 without
/// digits), clamped to the 32-bit range instead of overflowing.
std::int32_t ParseInteger(std::string_view field);
/// C-library floating-point conversion in the "C" locale; 0 when nothing parses.
double ParseDecimal(std::string_view field);

/// Fills `record` from the lines of an accepted data file, then derives the
/// kinematics (updating `velocityRange` and `accelerRange`).
///
/// Never reads past the lines or fields present: a missing header line or
/// field reads as empty text or 0; a negative sample count loads 0 samples; a
/// count larger than the sample lines present loads the samples present, less
/// a last sample line cut short (fewer fields than a sample has).
void ParseDataFile(const DataLines& lines, ExperimentRecord& record, SeriesRange& velocityRange,
                   SeriesRange& accelerRange);

} // namespace quendral
