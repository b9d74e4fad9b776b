#pragma once

#include "core/app/Profile.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace quendral::testing {

/// A profile held in memory; counts the writes so tests can see when the
/// settings were stored, and keeps every key asked for.
class MemoryProfile final : public Profile {
public:
    int ReadInt(const std::string& section, const std::string& key, int defaultValue) const override
    {
        reads.insert({section, key});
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
    mutable std::set<std::pair<std::string, std::string>> reads;
    int writes = 0;
    int flushes = 0;
};

} // namespace quendral::testing
