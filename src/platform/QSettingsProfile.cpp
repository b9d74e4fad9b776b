#include "QSettingsProfile.h"

#include "core/app/Settings.h"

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
    m_settings.sync();
}

} // namespace quendral
