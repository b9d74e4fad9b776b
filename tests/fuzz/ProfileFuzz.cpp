// Feeds an arbitrary profile text (INI lines "key=value", as a user may edit
// it by hand) through the settings reader, the window layout at a few sizes
// and the settings writer. Every pane must stay inside its window, and what
// is written must read back as it was read.
#include "core/app/Settings.h"
#include "core/app/WindowLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {

using quendral::Profile;

// A profile whose values are the texts of the input; writes keep integers.
class TextProfile final : public Profile {
public:
    explicit TextProfile(std::string_view text)
    {
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            const size_t equals = line.find('=');
            if (equals != std::string_view::npos)
                m_texts[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        }
    }

    int ReadInt(const std::string&, const std::string& key, int defaultValue) const override
    {
        if (const auto written = m_written.find(key); written != m_written.end())
            return written->second;
        const auto found = m_texts.find(key);
        return found == m_texts.end() ? defaultValue
                                      : quendral::ProfileInteger(found->second, defaultValue);
    }

    void WriteInt(const std::string&, const std::string& key, int value) override
    {
        m_written[key] = value;
    }

private:
    std::map<std::string, std::string> m_texts;
    std::map<std::string, int> m_written;
};

bool Inside(const quendral::Rect& pane, const quendral::Rect& area)
{
    return pane.left >= area.left && pane.right <= area.right && pane.top >= area.top &&
           pane.bottom <= area.bottom && pane.left <= pane.right && pane.top <= pane.bottom;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TextProfile profile(std::string_view(reinterpret_cast<const char*>(data), size));
    const quendral::Settings settings = quendral::LoadSettings(profile);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1000}}) {
        const quendral::WindowLayout layout = quendral::LayoutControls(
            width, height, settings.fDistanceBottomScale, settings.fVelocityRightScale);
        for (const quendral::Rect& pane :
             {layout.distanceRect, layout.velocityRect, layout.accelerRect})
            if (!Inside(pane, layout.maximisedRect))
                std::abort();
    }
    quendral::SaveSettings(settings, profile);
    const quendral::Settings again = quendral::LoadSettings(profile);
    if (!(again.colorSlots == settings.colorSlots) ||
        again.fDistanceBottomScale != quendral::UsableRatio(settings.fDistanceBottomScale) ||
        again.fVelocityRightScale != quendral::UsableRatio(settings.fVelocityRightScale))
        std::abort();
    return 0;
}
