#include "FilePath.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace quendral {

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(PathToUtf8(std::filesystem::path(wide[i])));
        LocalFree(wide);
    }
    (void)argc;
#else
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

void UseUtf8Console()
{
#ifdef _WIN32
    // The messages are UTF-8 text; a console left on the ANSI code page
    // (936 on a Chinese Windows) would show them garbled.
    SetConsoleOutputCP(CP_UTF8);
#endif
}

} // namespace quendral
