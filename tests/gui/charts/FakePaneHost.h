#pragma once

#include "gui/charts/PaneHost.h"

#include <deque>
#include <vector>

namespace quendral::testing {

/// A host for panes under test: keeps a record, ranges and the enlarged
/// flags the way the main window does, and logs what the panes ask of it.
class FakePaneHost final : public PaneHost {
public:
    const ExperimentRecord& Record() const override { return record; }
    const SeriesRange& VelocityRange() const override { return velocityRange; }
    const SeriesRange& AccelerRange() const override { return accelerRange; }

    bool IsPaneMaximised(PaneId pane) const override { return maximised[Index(pane)]; }

    void TogglePaneMaximised(PaneId pane) override
    {
        toggles.push_back(pane);
        const bool now = !maximised[Index(pane)];
        if (now)
            maximised = {false, false, false};
        maximised[Index(pane)] = now;
    }

    void RunAnalysis(AnalysisKind analysis) override { analyses.push_back(analysis); }
    void OpenRawData() override { ++rawDataOpened; }

    std::optional<PaneColours> ChoosePaneColours(PaneId pane, const PaneColours& current) override
    {
        colourRequests.push_back({pane, current});
        if (colourAnswers.empty())
            return std::nullopt;
        const std::optional<PaneColours> answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }

    const Exploration& Explored() const override { return exploration; }
    void DragRange(double from, double to, bool finished) override
    {
        drags.push_back({from, to, finished});
        SetExploredRange(exploration, record, MakeFitRange(from, to));
    }
    void PointAt(double time) override
    {
        pointedAt.push_back(time);
        const int count = static_cast<int>(record.time.size());
        const int index = NearestSample(record.time.data(), count, time);
        exploration.cursor = index >= 0 ? std::optional<int>(index) : std::nullopt;
    }
    void ZoomAt(double time, double factor) override { zooms.push_back({time, factor}); }
    void PanBy(double shift) override { pans.push_back(shift); }
    void Explore(ExploreAction action) override { actions.push_back(action); }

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

    struct Drag {
        double from;
        double to;
        bool finished;
    };
    Exploration exploration;
    std::vector<Drag> drags;
    std::vector<double> pointedAt;
    std::vector<ExploreAction> actions;
    std::vector<std::pair<double, double>> zooms;
    std::vector<double> pans;
};

} // namespace quendral::testing
