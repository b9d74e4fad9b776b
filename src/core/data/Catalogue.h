#pragma once

#include <string>
#include <string_view>

namespace quendral {

/// The fixed set of data slots the user can open, 0 … kSlotCount − 1.
inline constexpr int kSlotCount = 24;
inline constexpr int kSlotsPerGroup = 4;
inline constexpr int kGroupCount = kSlotCount / kSlotsPerGroup;

/// File name of a slot's data file: "VelocityData" + two digits + ".txt".
std::string DataFileName(int slot);

/// Caption of the group a slot belongs to, in UTF-8 (e.g. "单摆运动实验").
std::string_view GroupCaption(int group);

/// Caption of a slot's radio button, in UTF-8: "实验1" … "实验4".
std::string SlotCaption(int slot);

} // namespace quendral
