/*
 * Turns slot and group numbers into the data file name and the captions shown for experiment
 * groups and slots.
 */
#include "Catalogue.h"

#include <array>
#include <cstdio>

namespace quendral {

std::string DataFileName(int slot)
{
    char name[32];
    // Slots below 10 get a leading zero, so 3 gives VelocityData03.txt and 12 gives
    // VelocityData12.txt.
    std::snprintf(name, sizeof name, slot < 10 ? "VelocityData0%d.txt" : "VelocityData%d.txt",
                  slot);
    return name;
}

std::string_view GroupCaption(int group)
{
    static constexpr std::array<std::string_view, kGroupCount> kCaptions = {
        "直线运动实验",     "单摆运动实验",     "自由落体运动实验",
        "动量守恒定律实验", "牛顿第二定律实验", "能量守恒定律实验",
    };
    // at() throws std::out_of_range for a group outside 0 … kGroupCount − 1.
    return kCaptions.at(static_cast<size_t>(group));
}

std::string SlotCaption(int slot)
{
    // The number counts from 1 within the slot's group, so the first slot of every group reads the
    // same.
    return "实验" + std::to_string(slot % kSlotsPerGroup + 1);
}

} // namespace quendral
