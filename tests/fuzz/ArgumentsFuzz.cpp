// Feeds arbitrary command lines (the input split into arguments at NUL
// bytes) through what the commands do with them before reading a file: the
// import options are taken out, "--range" values are parsed, and the outputs
// ("-o", "--output", "--summary") are checked against the inputs. The names
// are looked up in a small folder made once: a few files, a symbolic and a
// hard link to one of them, a sub-folder. Whether two names are the same file
// is decided here on its own, so a missed clash is caught.
#include "core/data/ExperimentKind.h"
#include "core/files/OutputClash.h"
#include "core/import/ImportArguments.h"
#include "core/report/RangeArgument.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using quendral::ImportArguments;
using quendral::ImportOptions;

// The checks of outputs stat every pair of names: enough of them to combine
// links, "./" forms and repeats, few enough to keep each run short.
constexpr size_t kMostInputs = 6;
constexpr size_t kMostOutputs = 4;

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// The folder the names are looked up in: made on the first run, removed at
// exit.
class Sandbox {
public:
    Sandbox()
    {
        // A new folder of a random name (portable: no mkdtemp on Windows).
        std::random_device seed;
        do
            m_root = fs::temp_directory_path() / ("fuzz_arguments-" + std::to_string(seed()));
        while (!fs::create_directory(m_root));
        for (const char* name : {"a.csv", "b.txt", "out.pdf", "sub/c.csv"}) {
            fs::create_directories((m_root / name).parent_path());
            std::ofstream(m_root / name) << name << '\n';
        }
        // Links where the system has them (Windows may refuse them).
        std::error_code ignored;
        fs::create_symlink("a.csv", m_root / "link.csv", ignored);
        fs::create_symlink("../b.txt", m_root / "sub/up.txt", ignored);
        fs::create_directory_symlink("sub", m_root / "sublink", ignored);
        fs::create_hard_link(m_root / "a.csv", m_root / "hard.csv", ignored);
    }
    ~Sandbox()
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // A name of a command line as a path inside the folder; an absolute
    // name is taken as relative to it, so nothing outside is looked at.
    fs::path Place(const std::string& name) const
    {
        return m_root / fs::path(name).relative_path();
    }

private:
    fs::path m_root;
};

bool HasControlByte(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Both exist and are one file: the identity the system gives, whatever the
// spelling (links, "./", "..").
bool KnownSameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
}

void CheckOptions(const std::vector<std::string>& args)
{
    const auto taken = quendral::TakeImportOptions(args);
    if (const auto* refusal = std::get_if<std::string>(&taken)) {
        Check(!refusal->empty());
        return;
    }
    const ImportArguments& parsed = std::get<ImportArguments>(taken);
    // What is left is the other arguments, in their order.
    auto next = args.begin();
    for (const std::string& arg : parsed.rest) {
        next = std::find(next, args.end(), arg);
        Check(next != args.end());
        ++next;
    }
    for (const auto& number :
         {parsed.options.massGrams1, parsed.options.diameterMm1, parsed.options.massGrams2,
          parsed.options.diameterMm2, parsed.options.lengthMm, parsed.options.angleDegrees})
        Check(!number || std::isfinite(*number));
    if (parsed.options.kind)
        Check(std::find(quendral::kAllExperimentKinds.begin(), quendral::kAllExperimentKinds.end(),
                        *parsed.options.kind) != quendral::kAllExperimentKinds.end());
    // Nothing left is an import option: taking the options again takes none.
    const auto again = quendral::TakeImportOptions(parsed.rest);
    Check(std::holds_alternative<ImportArguments>(again));
    Check(std::get<ImportArguments>(again).rest == parsed.rest);
    Check(std::get<ImportArguments>(again).options == ImportOptions{});
}

std::string_view AsciiTrimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The time the C library reads from the whole of `text`, if it reads it all.
std::optional<double> LibraryNumber(std::string_view text)
{
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}

void CheckRange(const std::string& text)
{
    const auto parsed = quendral::ParseRange(text);
    if (const auto* refusal = std::get_if<std::string>(&parsed)) {
        Check(refusal->starts_with("--range " + text + ": ") && refusal->size() > text.size() + 10);
        return;
    }
    const quendral::FitRange range = std::get<quendral::FitRange>(parsed);
    Check(std::isfinite(range.t1) && std::isfinite(range.t2) && range.t1 < range.t2);
    // An accepted ASCII value holds the two numbers the C library reads.
    const size_t colon = text.find(':');
    Check(colon != std::string::npos);
    if (!IsAscii(text))
        return;
    const std::string_view view(text);
    Check(LibraryNumber(AsciiTrimmed(view.substr(0, colon))) == range.t1);
    Check(LibraryNumber(AsciiTrimmed(view.substr(colon + 1))) == range.t2);
}

void CheckOutputs(const Sandbox& sandbox, const std::vector<std::string>& inputNames,
                  const std::vector<std::string>& outputNames)
{
    std::vector<fs::path> inputs;
    std::vector<fs::path> outputs;
    for (const std::string& name : inputNames)
        inputs.push_back(sandbox.Place(name));
    for (const std::string& name : outputNames)
        outputs.push_back(sandbox.Place(name));

    // The first output that must be refused by what is known here.
    std::optional<size_t> mustRefuse;
    for (size_t k = 0; k < outputs.size() && !mustRefuse; ++k) {
        bool refuse = HasControlByte(outputNames[k]);
        for (const fs::path& input : inputs)
            refuse = refuse || KnownSameFile(input, outputs[k]);
        for (size_t j = 0; j < k; ++j)
            refuse = refuse || KnownSameFile(outputs[j], outputs[k]);
        if (refuse)
            mustRefuse = k;
    }

    const auto clash = quendral::FindOutputClash(inputs, outputs);
    if (!clash) {
        Check(!mustRefuse);
        return;
    }
    Check(!quendral::OutputClashText(*clash).empty());
    const auto at = std::find(outputs.begin(), outputs.end(), clash->output);
    Check(at != outputs.end());
    const size_t index = static_cast<size_t>(at - outputs.begin());
    Check(!mustRefuse || index <= *mustRefuse);
    switch (clash->kind) {
    case quendral::OutputClashKind::ControlCharacter:
        Check(HasControlByte(outputNames[index]));
        break;
    case quendral::OutputClashKind::OutputIsInput:
        Check(!inputs.empty());
        break;
    case quendral::OutputClashKind::OutputsAreSame:
        Check(index > 0 || std::count(outputs.begin(), outputs.end(), clash->output) > 1);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Sandbox sandbox;
    std::vector<std::string> args;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }

    CheckOptions(args);
    for (const std::string& arg : args)
        CheckRange(arg);

    // As the report command reads its arguments: import options before "--",
    // then "-o", "--output" and "--summary" name outputs, other options are
    // skipped and the remaining arguments are inputs.
    const auto dashes = std::find(args.begin(), args.end(), "--");
    const auto taken = quendral::TakeImportOptions(std::vector<std::string>(args.begin(), dashes));
    if (!std::holds_alternative<ImportArguments>(taken))
        return 0;
    std::vector<std::string> rest = std::get<ImportArguments>(taken).rest;
    rest.insert(rest.end(), dashes, args.end());
    std::vector<std::string> inputNames;
    std::vector<std::string> outputNames;
    bool namesOnly = false;
    for (size_t k = 0; k < rest.size(); ++k) {
        const std::string& arg = rest[k];
        const bool hasValue = k + 1 < rest.size();
        if (!namesOnly && (arg == "-o" || arg == "--output" || arg == "--summary") && hasValue) {
            if (outputNames.size() < kMostOutputs)
                outputNames.push_back(rest[k + 1]);
            ++k;
        } else if (!namesOnly && arg == "--range" && hasValue) {
            ++k;
        } else if (!namesOnly && arg == "--") {
            namesOnly = true;
        } else if (namesOnly || !arg.starts_with('-') || arg.size() == 1) {
            if (inputNames.size() < kMostInputs)
                inputNames.push_back(arg);
        }
    }
    CheckOutputs(sandbox, inputNames, outputNames);
    return 0;
}
