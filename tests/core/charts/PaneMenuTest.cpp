/*
 * Checks the context menus that PaneMenuItems returns for each pane, small or enlarged: their
 * captions in order, that each command id appears once within a menu, which analysis each analysis
 * item starts, and which items IsEnabled allows for a record of a given experiment name and sample
 * count. Records come from Recording, so the name and the presence of samples are the only things
 * that vary.
 */
#include "core/charts/PaneMenu.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quendral {
namespace {

using Texts = std::vector<std::string>;

// The captions of a menu, "-" for a separator.
Texts Captions(std::span<const PaneMenuItem> items)
{
    // Separators become "-" so a menu's layout can be compared as one list of strings.
    Texts texts;
    for (const PaneMenuItem& item : items)
        texts.emplace_back(item.kind == PaneCommand::Separator ? "-" : std::string(item.text));
    return texts;
}

// Keeps only enabled captions. The expected lists hold neither "-" nor an empty string, so every
// row also requires separators to be disabled.
Texts EnabledCaptions(std::span<const PaneMenuItem> items, const ExperimentRecord& record)
{
    Texts texts;
    for (const PaneMenuItem& item : items)
        if (IsEnabled(item, record))
            texts.emplace_back(item.text);
    return texts;
}

ExperimentRecord Recording(const char* name, int samples)
{
    // Samples 0.01 s apart with displacement 0.1 + t; zero samples gives a record that only has a
    // name.
    return testing::MakeRecord(name, samples, 0.01, [](double t) { return 0.1 + t; });
}

struct ItemsCase {
    PaneId pane;
    bool maximised;
    Texts captions;
};

TEST(PaneMenu, EachPaneAndStateHasItsItemsInOrder)
{
    // The full displacement menu: colour and grid, saved data, then six analyses, each group set
    // off by separators.
    const Texts distance = {"-",
                            "选择颜色",
                            "显示坐标线",
                            "-",
                            "显示保存数据",
                            "-",
                            "直线拟合(F8)",
                            "抛物线拟合(F8)",
                            "正弦拟合(F8)",
                            "动量守恒计算(F8)",
                            "牛顿第二定律(F8)",
                            "能量守恒定律(F8)",
                            "-"};
    // The small velocity and acceleration panes offer only colour and grid between two separators.
    const Texts small = {"-", "选择颜色", "显示坐标线", "-"};
    const ItemsCase cases[] = {
        {PaneId::Distance, false, distance},
        // The displacement pane's menu does not change when it is enlarged.
        {PaneId::Distance, true, distance},
        {PaneId::Velocity, false, small},
        {PaneId::Velocity, true, {"-", "拟合曲线(F8)", "-"}},
        {PaneId::Acceler, false, small},
        {PaneId::Acceler,
         true,
         {"-", "直线拟合(F8)", "抛物线拟合(F8)", "正弦拟合(F8)", "动量守恒定律(F8)",
          "牛顿第二定律(F8)", "能量守恒定律(F8)", "-"}},
    };
    // The failure message names the pane index and state, since rows share captions.
    for (const ItemsCase& c : cases)
        EXPECT_EQ(Captions(PaneMenuItems(c.pane, c.maximised)), c.captions)
            << "pane " << PaneIndex(c.pane) << " maximised " << c.maximised;
}

TEST(PaneMenu, CommandsAreUniqueWithinAMenuAndSeparatorsHaveNone)
{
    for (const PaneId pane : kAllPanes) {
        for (const bool maximised : {false, true}) {
            // std::set::insert reports false in .second for an id already seen, which flags a
            // repeated command.
            std::set<int> commands;
            for (const PaneMenuItem& item : PaneMenuItems(pane, maximised)) {
                // A separator must carry command 0 and no text, so it can never be mistaken for a
                // real command.
                if (item.kind == PaneCommand::Separator) {
                    EXPECT_EQ(item.command, 0);
                    EXPECT_TRUE(item.text.empty());
                } else {
                    EXPECT_TRUE(commands.insert(item.command).second)
                        << item.text << " repeats command " << item.command;
                }
            }
        }
    }
}

TEST(PaneMenu, AnalysisItemsStartTheirOwnAnalysis)
{
    const AnalysisKind inOrder[] = {AnalysisKind::LineFit, AnalysisKind::ParabolaFit,
                                    AnalysisKind::SineFit, AnalysisKind::Momentum,
                                    AnalysisKind::Newton,  AnalysisKind::Energy};
    // Both the displacement pane and the enlarged acceleration pane must list the six analyses in
    // the same order, each starting its own kind.
    for (const PaneId pane : {PaneId::Distance, PaneId::Acceler}) {
        std::vector<AnalysisKind> started;
        for (const PaneMenuItem& item : PaneMenuItems(pane, true))
            if (item.kind == PaneCommand::RunAnalysis)
                started.push_back(item.analysis);
        EXPECT_EQ(started, std::vector<AnalysisKind>(std::begin(inOrder), std::end(inOrder)))
            << "pane " << PaneIndex(pane);
    }
    const std::span<const PaneMenuItem> velocity = PaneMenuItems(PaneId::Velocity, true);
    // Index 1 is the enlarged velocity pane's only command, just after its leading separator; it
    // runs whichever analysis suits the record.
    EXPECT_EQ(velocity[1].kind, PaneCommand::RunSuitedAnalysis);
}

// label names a failing row; name and samples build the record that is checked.
struct EnabledCase {
    const char* label;
    PaneId pane;
    bool maximised;
    const char* name;
    int samples;
    Texts enabled;
};

// The pendulum row with no samples shows that the grid and saved-data items need samples, while
// the suited analysis on the displacement pane does not. With an empty name and no samples, only
// the colour item stays enabled.
TEST(PaneMenu, EnabledItemsFollowTheLoadedExperiment)
{
    const EnabledCase cases[] = {
        // The displacement pane offers the suited analysis whether or not
        // the record holds samples, and none for a name of no kind.
        {"distance uniform",
         PaneId::Distance,
         false,
         "匀速直线运动实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据", "直线拟合(F8)"}},
        {"distance accelerated",
         PaneId::Distance,
         false,
         "匀加速直线运动实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据", "抛物线拟合(F8)"}},
        {"distance other",
         PaneId::Distance,
         false,
         "其他实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据", "抛物线拟合(F8)"}},
        {"distance pendulum",
         PaneId::Distance,
         false,
         "单摆运动实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据", "正弦拟合(F8)"}},
        {"distance collision",
         PaneId::Distance,
         false,
         "动量守恒定律实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据", "动量守恒计算(F8)"}},
        {"distance newton",
         PaneId::Distance,
         false,
         "牛顿第二定律实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据", "牛顿第二定律(F8)"}},
        {"distance energy",
         PaneId::Distance,
         false,
         "能量守恒定律实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据", "能量守恒定律(F8)"}},
        {"distance unknown name",
         PaneId::Distance,
         false,
         "未知实验",
         20,
         {"选择颜色", "显示坐标线", "显示保存数据"}},
        {"distance pendulum without samples",
         PaneId::Distance,
         false,
         "单摆运动实验",
         0,
         {"选择颜色", "正弦拟合(F8)"}},
        {"distance nothing loaded", PaneId::Distance, false, "", 0, {"选择颜色"}},
        // Small panes: the grid needs samples.
        {"velocity nothing loaded", PaneId::Velocity, false, "", 0, {"选择颜色"}},
        {"velocity loaded",
         PaneId::Velocity,
         false,
         "自由落体运动实验",
         20,
         {"选择颜色", "显示坐标线"}},
        {"acceleration nothing loaded", PaneId::Acceler, false, "", 0, {"选择颜色"}},
        {"acceleration loaded",
         PaneId::Acceler,
         false,
         "单摆运动实验",
         20,
         {"选择颜色", "显示坐标线"}},
        // Enlarged velocity pane: its one command is never greyed.
        {"velocity enlarged, nothing loaded", PaneId::Velocity, true, "", 0, {"拟合曲线(F8)"}},
        // Enlarged acceleration pane: the suited analysis with samples, the
        // parabola fit for a name of no kind.
        {"acceleration enlarged free fall",
         PaneId::Acceler,
         true,
         "自由落体运动实验",
         20,
         {"抛物线拟合(F8)"}},
        {"acceleration enlarged collision",
         PaneId::Acceler,
         true,
         "动量守恒定律实验",
         20,
         {"动量守恒定律(F8)"}},
        {"acceleration enlarged unknown name",
         PaneId::Acceler,
         true,
         "未知实验",
         20,
         {"抛物线拟合(F8)"}},
        {"acceleration enlarged pendulum without samples",
         PaneId::Acceler,
         true,
         "单摆运动实验",
         0,
         {}},
        {"acceleration enlarged nothing loaded", PaneId::Acceler, true, "", 0, {}},
    };
    // Each row builds its own record, so enabling depends only on that row's name and sample
    // count.
    for (const EnabledCase& c : cases)
        EXPECT_EQ(EnabledCaptions(PaneMenuItems(c.pane, c.maximised), Recording(c.name, c.samples)),
                  c.enabled)
            << c.label;
}

} // namespace
} // namespace quendral
