// quendral-datafile decode|encode IN OUT
// quendral-datafile import [options] IN.csv OUT.txt
// quendral-datafile --help
//
// Turns a stored data file into plain GBK text that a teacher can edit, an
// edited plain file back into the stored form the program loads, and a table
// of measurements from another tool (or a raw-data export) into a stored
// data file.

#include "DataFileConversion.h"
#include "core/files/FilePath.h"
#include "core/files/OutputClash.h"
#include "core/files/SafeFileWriter.h"
#include "core/import/ImportArguments.h"
#include "core/open/OpenFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Defaults to stderr so that usage shown after a bad command goes with the error output; only an
// explicit help request passes stdout.
void PrintUsage(std::FILE* stream = stderr)
{
    std::fprintf(stream,
                 "用法: quendral-datafile --help\n"
                 "      quendral-datafile decode 数据文件 明文文件\n"
                 "      quendral-datafile encode 明文文件 数据文件\n"
                 "      quendral-datafile import [选项] 表格.csv 数据文件\n"
                 "decode 把程序目录中的数据文件还原为可编辑的 GBK 文本,\n"
                 "encode 把编辑好的文本加密为程序能读取的数据文件,\n"
                 "import 把其他软件或电子表格的测量数据(时间、位移)转换为数据文件。\n"
                 "import 的选项:\n%s",
                 quendral::ImportOptionsUsage().c_str());
}

// Maps a conversion result to the process exit code: 0 only for Done, 1 for every other result.
// The read status is consulted only for Unreadable and the write failure only for Unwritable.
int ReportFailure(quendral::datafile::ConversionResult result, quendral::FileReadStatus read,
                  quendral::SaveFailure write, const char* input, const char* output)
{
    using quendral::datafile::ConversionResult;
    switch (result) {
    case ConversionResult::Done:
        return 0;
    case ConversionResult::Unreadable:
        // The read failure text is built from the status together with the input path converted
        // back from UTF-8.
        std::fprintf(stderr, "%s\n",
                     quendral::FileReadText(read, quendral::PathFromUtf8(input)).c_str());
        break;
    case ConversionResult::NotStoredFile:
        std::fprintf(stderr, "%s 不是加密的数据文件(也许已经是明文)\n", input);
        break;
    case ConversionResult::NotPlainFile:
        std::fprintf(stderr, "%s 不是明文数据文件: 第一行应以\"数据文件:\"开头(也许已经加密)\n",
                     input);
        break;
    case ConversionResult::Unwritable:
        std::fprintf(stderr, "无法写入 %s: %s\n", output, quendral::SaveFailureText(write).c_str());
        break;
    // Refused prints nothing here; Import reports a refusal with its reason before it would reach
    // this call.
    case ConversionResult::Refused:
        break;
    }
    return 1;
}

// An output that would destroy the input (or could not be opened again) is
// refused before anything is read or written.
bool RefusedOutput(const std::filesystem::path& input, const std::filesystem::path& output)
{
    // The clash check takes lists of inputs and outputs, so one input and one output are each
    // wrapped in a single-element list.
    const std::optional<quendral::OutputClash> clash = quendral::FindOutputClash({input}, {output});
    if (clash)
        std::fprintf(stderr, "%s\n", quendral::OutputClashText(*clash).c_str());
    return clash.has_value();
}

// Exit codes: 2 for arguments that cannot be parsed (after usage), 1 for a clash, refusal or
// failure, 0 when the import is done.
int Import(const std::vector<std::string>& args)
{
    using namespace quendral::datafile;
    const auto parsed = ParseImportArguments(args);
    // Parsing yields either an error message or a complete ImportCommand; the message is shown
    // before usage.
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        PrintUsage();
        return 2;
    }
    const ImportCommand& command = std::get<ImportCommand>(parsed);
    // Checked before ImportCsvFile, so a clashing output stops the import before the table is
    // read.
    if (RefusedOutput(command.input, command.output))
        return 1;
    const ImportOutcome outcome = ImportCsvFile(command.input, command.options, command.output);
    const std::string input = quendral::PathToUtf8(command.input);
    // A refusal returns here with its reason, never reaching ReportFailure.
    if (outcome.result == ConversionResult::Refused) {
        std::fprintf(stderr, "%s 无法导入: %s\n", input.c_str(),
                     quendral::RefusalText(outcome.refusal).c_str());
        return 1;
    }
    // The warning about rows left out goes to stderr and only on success; the informational lines
    // below go to stdout.
    if (outcome.result == ConversionResult::Done && outcome.rowsLeftOut > 0)
        std::fprintf(stderr, "%s: %s\n", input.c_str(),
                     quendral::RowsLeftOutText(outcome.rowsLeftOut).c_str());
    // These notices are printed whenever the outcome carries them, before ReportFailure, so they
    // can appear ahead of a write failure message.
    if (!outcome.run.empty())
        std::printf("%s: %s\n", input.c_str(), quendral::RunTakenText(outcome.run).c_str());
    if (!outcome.columnsTaken.empty())
        std::printf("%s: %s。可用 --position 指定其他列\n", input.c_str(),
                    outcome.columnsTaken.c_str());
    if (!outcome.notice.empty())
        std::printf("%s: %s\n", input.c_str(), outcome.notice.c_str());
    return ReportFailure(outcome.result, outcome.read, outcome.write, input.c_str(),
                         quendral::PathToUtf8(command.output).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    using quendral::datafile::Conversion;

    quendral::UseUtf8Console();
    // The converted list holds no program name: arguments[0] is the subcommand.
    const std::vector<std::string> arguments = quendral::Utf8Arguments(argc, argv);
    // Help is honoured only when it is the sole argument; for example "--help x" falls through to
    // usage on stderr with exit code 2.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    // Import is dispatched before the count check because its option count varies; the rest of the
    // list is passed on without the word "import".
    if (!arguments.empty() && arguments[0] == "import")
        return Import(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    // Decode and encode take exactly the subcommand, an input and an output.
    if (arguments.size() != 3 || (arguments[0] != "decode" && arguments[0] != "encode")) {
        PrintUsage();
        return 2;
    }
    const Conversion conversion =
        arguments[0] == "decode" ? Conversion::Decode : Conversion::Encode;
    const std::string& input = arguments[1];
    const std::string& output = arguments[2];
    // Refused before ConvertDataFile, so an output that would overwrite the input leaves both
    // untouched.
    if (RefusedOutput(quendral::PathFromUtf8(input), quendral::PathFromUtf8(output)))
        return 1;
    const quendral::datafile::ConversionOutcome outcome = quendral::datafile::ConvertDataFile(
        conversion, quendral::PathFromUtf8(input), quendral::PathFromUtf8(output));
    return ReportFailure(outcome.result, outcome.read, outcome.write, input.c_str(),
                         output.c_str());
}
