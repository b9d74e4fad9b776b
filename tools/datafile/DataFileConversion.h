#pragma once

#include <filesystem>

namespace quendral::datafile {

enum class Conversion {
    Decode, ///< stored (scrambled) data file to plain GBK text
    Encode, ///< plain GBK text to the stored form the program loads
};

enum class ConversionResult {
    Done,
    Unreadable,    ///< the input file cannot be read
    NotStoredFile, ///< decoding: the input does not unscramble to a data file
    NotPlainFile,  ///< encoding: the input is not a plain data file
    Unwritable,    ///< the output cannot be written; it is left as it was
};

/// Converts the data file `input` into `output` (which may be the same
/// path). The input must be a data file in the form the conversion starts
/// from, i.e. its plain text must begin with the key "数据文件", so a file
/// is never scrambled twice or unscrambled when it is already plain; on any
/// failure nothing is written. The output is replaced whole.
ConversionResult ConvertDataFile(Conversion conversion, const std::filesystem::path& input,
                                 const std::filesystem::path& output);

} // namespace quendral::datafile
