// Feeds an arbitrary profile text (an INI file, as a user may edit it by
// hand) through every reader of the profile (the settings, the view scale
// and the high-contrast switch), the window layout at a few sizes and every writer. Every pane must
// stay inside its window, the scale on one of its steps, only known keys may
// be read or written, and what is written must read back as what was used,
// from the same profile and from the file it would be written as.
#include "core/app/HighContrast.h"
#include "core/app/ProfileKeys.h"
#include "core/app/Settings.h"
#include "core/app/ViewScale.h"
#include "core/app/WindowLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

using quendral::Profile;
using Key = std::pair<std::string, std::string>;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A profile read from INI text as QSettings reads it: "[section]" lines open
// a section (a missing ']' ends it at the end of the line), "key=value" lines
// belong to the last one opened (or to the top level, which "[General]" also
// names), ';' starts a comment anywhere, blanks around names and values do
// not count and a later key wins. Writes keep integers; every key asked for
// or written is kept.
class IniProfile final : public Profile {
public:
    explicit IniProfile(std::string_view text)
    {
        std::string section;
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            line = Trimmed(line.substr(0, line.find(';')));
            if (line.empty())
                continue;
            if (line.front() == '[') {
                section = Trimmed(line.substr(1, line.rfind(']') - 1));
                if (section == "General")
                    section.clear();
                continue;
            }
            const size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                continue;
            m_texts[{section, std::string(Trimmed(line.substr(0, equals)))}] =
                std::string(Trimmed(line.substr(equals + 1)));
        }
    }

    int ReadInt(const std::string& section, const std::string& key, int defaultValue) const override
    {
        m_read.insert({section, key});
        if (const auto written = m_written.find({section, key}); written != m_written.end())
            return written->second;
        const auto found = m_texts.find({section, key});
        return found == m_texts.end() ? defaultValue
                                      : quendral::ProfileInteger(found->second, defaultValue);
    }

    void WriteInt(const std::string& section, const std::string& key, int value) override
    {
        m_written[{section, key}] = value;
        m_writesAfterFlush += m_flushes > 0 ? 1 : 0;
    }

    void Flush() override { ++m_flushes; }

    // The file the written keys make, as the profile writes it back.
    std::string WrittenText() const
    {
        std::string text;
        std::string section;
        bool first = true;
        for (const auto& [key, value] : m_written) {
            if (first || key.first != section) {
                section = key.first;
                text += "[" + section + "]\n";
                first = false;
            }
            text += key.second + "=" + std::to_string(value) + "\n";
        }
        return text;
    }

    const std::set<Key>& readKeys() const { return m_read; }
    const std::map<Key, int>& writtenKeys() const { return m_written; }
    int flushes() const { return m_flushes; }
    int writesAfterFlush() const { return m_writesAfterFlush; }

private:
    std::map<Key, std::string> m_texts;
    mutable std::set<Key> m_read;
    std::map<Key, int> m_written;
    int m_flushes = 0;
    int m_writesAfterFlush = 0;
};

bool Inside(const quendral::Rect& pane, const quendral::Rect& area)
{
    return pane.left >= area.left && pane.right <= area.right && pane.top >= area.top &&
           pane.bottom <= area.bottom && pane.left <= pane.right && pane.top <= pane.bottom;
}

bool OnAStep(int percent)
{
    return percent >= quendral::ViewScale::kSmallest && percent <= quendral::ViewScale::kLargest &&
           (percent - quendral::ViewScale::kSmallest) % quendral::ViewScale::kStep == 0;
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckKnown(const std::map<Key, int>& keys)
{
    for (const auto& entry : keys)
        Check(quendral::IsKnownProfileKey(entry.first.first, entry.first.second));
}

void CheckReadsBack(const Profile& profile, const quendral::Settings& used,
                    const quendral::ViewScale& scale, const quendral::HighContrast& contrast)
{
    Check(quendral::LoadHighContrast(profile) == contrast);
    const quendral::Settings again = quendral::LoadSettings(profile);
    Check(again.colorSlots == used.colorSlots);
    Check(again.fDistanceBottomScale == quendral::UsableRatio(used.fDistanceBottomScale));
    Check(again.fVelocityRightScale == quendral::UsableRatio(used.fVelocityRightScale));
    Check(quendral::LoadViewScale(profile) == scale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IniProfile profile(std::string_view(reinterpret_cast<const char*>(data), size));
    const quendral::Settings settings = quendral::LoadSettings(profile);
    const quendral::ViewScale scale = quendral::LoadViewScale(profile);
    const quendral::HighContrast contrast = quendral::LoadHighContrast(profile);
    for (const auto& [section, key] : profile.readKeys())
        Check(quendral::IsKnownProfileKey(section, key));

    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1000}}) {
        const quendral::WindowLayout layout = quendral::LayoutControls(
            width, height, settings.fDistanceBottomScale, settings.fVelocityRightScale);
        for (const quendral::Rect& pane :
             {layout.distanceRect, layout.velocityRect, layout.accelerRect})
            Check(Inside(pane, layout.maximisedRect));
    }

    // The scale is on a step, and every key moves it to a neighbouring step.
    Check(OnAStep(scale.percent));
    const int larger = quendral::LargerScale(scale.percent);
    const int smaller = quendral::SmallerScale(scale.percent);
    Check(OnAStep(larger) && OnAStep(smaller));
    Check(larger - scale.percent ==
          (scale.percent == quendral::ViewScale::kLargest ? 0 : quendral::ViewScale::kStep));
    Check(scale.percent - smaller ==
          (scale.percent == quendral::ViewScale::kSmallest ? 0 : quendral::ViewScale::kStep));

    // As the window saves on exit: the scale, the switch, then the settings,
    // flushed once after the last write, every known key and no other.
    quendral::SaveViewScale(scale, profile);
    quendral::SaveHighContrast(contrast, profile);
    quendral::SaveSettings(settings, profile);
    Check(profile.flushes() == 1 && profile.writesAfterFlush() == 0);
    CheckKnown(profile.writtenKeys());
    Check(profile.writtenKeys().size() == quendral::KnownProfileKeys().size());

    CheckReadsBack(profile, settings, scale, contrast);
    const std::string written = profile.WrittenText();
    CheckReadsBack(IniProfile(written), settings, scale, contrast);
    return 0;
}
