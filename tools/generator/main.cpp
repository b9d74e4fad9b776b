// quendral_generate_data DIRECTORY
//
// Writes the 24 bundled data files VelocityData00.txt … VelocityData23.txt,
// scrambled as the program stores them, into DIRECTORY. The files are made
// from fixed physical models and fixed noise seeds, so every run writes the
// same bytes.

#include "BundledDataFiles.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n",
                     argc > 0 ? argv[0] : "quendral_generate_data");
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        std::filesystem::create_directories(directory);
        std::string failedPath;
        if (!quendral::generator::WriteBundledDataFiles(directory, failedPath)) {
            std::fprintf(stderr, "cannot write %s\n", failedPath.c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
