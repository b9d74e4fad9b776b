#pragma once

#include "core/app/Profile.h"

#include <map>
#include <string>
#include <utility>

namespace quendral::testing {

/// A profile held in memory; counts the writes so tests can see when the
/// settings were stored.
class MemoryProfile final : public Profile {
public:
    int ReadInt(const std::string& section, const std::string& key, int defaultValue) const override
    {
        const auto found = values.find({section, key});
        return found == values.end() ? defaultValue : found->second;
    }

    void WriteInt(const std::string& section, const std::string& key, int value) override
    {
        values[{section, key}] = value;
        ++writes;
    }

    void Flush() override { ++flushes; }

    std::map<std::pair<std::string, std::string>, int> values;
    int writes = 0;
    int flushes = 0;
};

} // namespace quendral::testing
