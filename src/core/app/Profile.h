#pragma once

#include <string>

namespace quendral {

/// A key of the profile with the section it belongs to.
struct ProfileKey {
    std::string section;
    std::string key;

    friend bool operator==(const ProfileKey&, const ProfileKey&) = default;
    /// By section, then by key.
    friend bool operator<(const ProfileKey& a, const ProfileKey& b)
    {
        return a.section != b.section ? a.section < b.section : a.key < b.key;
    }
};

/// Integer settings stored by section and key, the way the program's profile
/// keeps them. Implementations never report failures: a profile that cannot
/// be read answers with the defaults, and a write that fails is lost.
class Profile {
public:
    virtual ~Profile() = default;

    /// The integer stored under `key` of `section`; `defaultValue` when the
    /// profile, the section or the key is missing.
    virtual int ReadInt(const std::string& section, const std::string& key,
                        int defaultValue) const = 0;

    /// Stores `value` as a decimal integer under `key` of `section`.
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;

    /// Makes earlier writes durable; called once after the last write.
    virtual void Flush() {}
};

} // namespace quendral
