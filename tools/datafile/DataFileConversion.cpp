#include "DataFileConversion.h"

#include "data/DataFile.h"
#include "table/SafeFileWriter.h"

#include <fstream>
#include <iterator>
#include <string>

namespace quendral::datafile {
namespace {

bool IsPlainDataFile(const std::string& bytes)
{
    return IsAcceptedDataFile(SplitLines(bytes));
}

} // namespace

ConversionResult ConvertDataFile(Conversion conversion, const std::filesystem::path& input,
                                 const std::filesystem::path& output)
{
    std::ifstream in(input, std::ios::binary);
    if (!in)
        return ConversionResult::Unreadable;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return ConversionResult::Unreadable;
    in.close();

    if (conversion == Conversion::Encode && !IsPlainDataFile(bytes))
        return ConversionResult::NotPlainFile;
    ScrambleBytes(bytes);
    if (conversion == Conversion::Decode && !IsPlainDataFile(bytes))
        return ConversionResult::NotStoredFile;

    return SaveFileWhole(output, bytes) ? ConversionResult::Done : ConversionResult::Unwritable;
}

} // namespace quendral::datafile
