#include "ProfileKeys.h"

#include "HighContrast.h"
#include "Settings.h"
#include "ViewScale.h"

#include <algorithm>

namespace quendral {

const std::vector<ProfileKey>& KnownProfileKeys()
{
    static const std::vector<ProfileKey> known = [] {
        std::vector<ProfileKey> keys = SettingsKeys();
        const std::vector<ProfileKey> view = ViewScaleKeys();
        keys.insert(keys.end(), view.begin(), view.end());
        const std::vector<ProfileKey> contrast = HighContrastKeys();
        keys.insert(keys.end(), contrast.begin(), contrast.end());
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    return known;
}

bool IsKnownProfileKey(const std::string& section, const std::string& key)
{
    const std::vector<ProfileKey>& known = KnownProfileKeys();
    return std::binary_search(known.begin(), known.end(), ProfileKey{section, key});
}

} // namespace quendral
