#pragma once

#include "core/app/Profile.h"

#include <QSettings>
#include <QString>

namespace quendral {

/// The program's profile as an INI file: by default in the user's
/// configuration directory (Quendral/quendral.ini under it), or at a path of
/// the caller's. Values are decimal integers, parsed as the C library parses
/// them; a file that cannot be read answers every key with its default.
/// Flush() leaves only KnownProfileKeys() in the file, with their values.
class QSettingsProfile final : public Profile {
public:
    QSettingsProfile();
    explicit QSettingsProfile(const QString& fileName);

    int ReadInt(const std::string& section, const std::string& key,
                int defaultValue) const override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void Flush() override;

    QString fileName() const { return m_settings.fileName(); }

private:
    mutable QSettings m_settings;
};

} // namespace quendral
