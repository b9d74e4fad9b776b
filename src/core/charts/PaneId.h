#pragma once

#include <array>
#include <cstddef>

namespace quendral {

/// Which of the three chart panes: displacement, velocity or acceleration.
enum class PaneId {
    Distance,
    Velocity,
    Acceler
};

inline constexpr std::size_t kPaneCount = 3;

/// The panes in their order on screen and in the tab chain.
inline constexpr std::array<PaneId, kPaneCount> kAllPanes = {PaneId::Distance, PaneId::Velocity,
                                                             PaneId::Acceler};

/// Position of a pane in kAllPanes and in a PerPane.
constexpr std::size_t PaneIndex(PaneId pane)
{
    return static_cast<std::size_t>(pane);
}

/// One value for each pane, looked up by the pane.
template <typename T>
struct PerPane {
    std::array<T, kPaneCount> values{};

    constexpr T& operator[](PaneId pane) { return values[PaneIndex(pane)]; }
    constexpr const T& operator[](PaneId pane) const { return values[PaneIndex(pane)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    friend bool operator==(const PerPane&, const PerPane&) = default;
};

} // namespace quendral
