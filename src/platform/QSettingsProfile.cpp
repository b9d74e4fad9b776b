#include "QSettingsProfile.h"

#include "core/app/ProfileKeys.h"
#include "core/app/Settings.h"

#include <utility>
#include <vector>

namespace quendral {
namespace {

QString KeyPath(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

} // namespace

QSettingsProfile::QSettingsProfile()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quendral"),
                 QStringLiteral("quendral"))
{
}

QSettingsProfile::QSettingsProfile(const QString& fileName)
    : m_settings(fileName, QSettings::IniFormat)
{
}

int QSettingsProfile::ReadInt(const std::string& section, const std::string& key,
                              int defaultValue) const
{
    const QVariant value = m_settings.value(KeyPath(section, key));
    if (!value.isValid())
        return defaultValue;
    return ProfileInteger(value.toString().toStdString(), defaultValue);
}

void QSettingsProfile::WriteInt(const std::string& section, const std::string& key, int value)
{
    m_settings.setValue(KeyPath(section, key), value);
}

void QSettingsProfile::Flush()
{
    // The file is written back with the known keys alone. Removing the other
    // keys one by one could take known ones with them (removing a top-level
    // key "quorvexia" removes the whole section of that name), so the known
    // values are set aside, the file emptied and the values put back.
    std::vector<std::pair<QString, QVariant>> kept;
    for (const ProfileKey& known : KnownProfileKeys()) {
        const QString path = KeyPath(known.section, known.key);
        if (m_settings.contains(path))
            kept.emplace_back(path, m_settings.value(path));
    }
    m_settings.clear();
    for (const auto& [path, value] : kept)
        m_settings.setValue(path, value);
    m_settings.sync();
}

} // namespace quendral
