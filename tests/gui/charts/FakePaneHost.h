/*
 * Stands in for the pane host in chart pane tests. It answers the host's queries from public
 * fields that a test fills in, and it logs each request a pane makes, in order, so the test can
 * check it later. Maximising keeps at most one pane enlarged. Colour choices are answered from a
 * queue that the test preloads. Each explore input is folded through ApplyExplore, so Explored
 * always reflects every input received so far.
 */
#pragma once

#include "gui/charts/PaneHost.h"

#include <deque>
#include <variant>
#include <vector>

namespace quendral::testing {

/// A host for panes under test: keeps a record, ranges, the enlarged flags
/// and what is explored the way the main window does, and logs what the
/// panes ask of it.
class FakePaneHost final : public PaneHost {
public:
    const ExperimentRecord& Record() const override { return record; }
    const SeriesRange& VelocityRange() const override { return velocityRange; }
    const SeriesRange& AccelerRange() const override { return accelerRange; }

    bool IsPaneMaximised(PaneId pane) const override { return maximised[Index(pane)]; }

    void TogglePaneMaximised(PaneId pane) override
    {
        toggles.push_back(pane);
        // Maximising a pane first clears all three flags, while un-maximising clears only this
        // one; e.g. flags {true,false,false} and a toggle of pane 1 give {false,true,false}, and a
        // second toggle of pane 1 gives all false.
        const bool now = !maximised[Index(pane)];
        if (now)
            maximised = {false, false, false};
        maximised[Index(pane)] = now;
    }

    void RunAnalysis(AnalysisKind analysis) override { analyses.push_back(analysis); }
    void OpenRawData() override { ++rawDataOpened; }

    std::optional<PaneColours> ChoosePaneColours(PaneId pane, const PaneColours& current) override
    {
        // The request is logged before the answer is looked up, so cancelled picks are recorded
        // too.
        colourRequests.push_back({pane, current});
        // An empty answer queue behaves like a cancelled picker and yields nullopt; otherwise
        // answers are used front-first, one per call, and a queued nullopt also reads as
        // cancelled.
        if (colourAnswers.empty())
            return std::nullopt;
        const std::optional<PaneColours> answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }

    PaneColours PaneColoursOf(PaneId pane) const override { return colours[pane]; }
    void SetPaneColours(PaneId pane, const PaneColours& chosen) override { colours[pane] = chosen; }

    const Exploration& Explored() const override { return exploration; }
    void Explore(const ExploreInput& input) override
    {
        inputs.push_back(input);
        // Only the state part of ApplyExplore's result is kept. Each input builds on the previous
        // exploration and the current record, so changing record mid-test affects only later
        // inputs.
        exploration = ApplyExplore(exploration, record, input).state;
    }

    /// The commands of exploring among the inputs, in order.
    std::vector<ExploreAction> Actions() const
    {
        std::vector<ExploreAction> actions;
        for (const ExploreInput& input : inputs)
            if (const auto* action = std::get_if<ExploreAction>(&input))
                actions.push_back(*action);
        return actions;
    }

    // Casts PaneId to its underlying value; maximised has three entries, so only values 0 to 2 are
    // in range.
    static std::size_t Index(PaneId pane) { return static_cast<std::size_t>(pane); }

    ExperimentRecord record;
    SeriesRange velocityRange;
    SeriesRange accelerRange;
    std::vector<bool> maximised = {false, false, false};

    std::vector<PaneId> toggles;
    std::vector<AnalysisKind> analyses;
    int rawDataOpened = 0;
    std::vector<std::pair<PaneId, PaneColours>> colourRequests;
    std::deque<std::optional<PaneColours>> colourAnswers;
    PerPane<PaneColours> colours;

    Exploration exploration;
    // Holds every explore input in arrival order; Actions filters this down to its ExploreAction
    // alternatives.
    std::vector<ExploreInput> inputs;
};

} // namespace quendral::testing
