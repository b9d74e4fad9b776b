#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quendral::testing {

/// The bytes of the fixture file `name` in `folder`; a test failure (and no
/// bytes) when it cannot be read.
inline std::string ReadFixture(const std::filesystem::path& folder, const std::string& name)
{
    std::ifstream in(folder / name, std::ios::binary);
    EXPECT_TRUE(in) << (folder / name).string();
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace quendral::testing
